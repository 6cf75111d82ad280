#pragma once

#include <optional>
#include <vector>

#include "core/save/SavableValue.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/tuning/CarAttachments.h"

namespace core {
class ISaveService;
} // namespace core

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

class TuningFolder;

enum class TuningFolderState { None = -1, Locked, Unlocked, Selected };

/// What a tab shows in one state.
struct TuniningFolderStateGO {
    engine::Handle<engine::SceneObject> GO;
    TuningFolderState State = TuningFolderState::None;
};

/// The garage's tab for one slot. Its dot tells of a new variant, or of a folder never yet opened.
class TuningFolderButton final : public engine::Component {
public:
    void Init(const game::CarAttachmentItem& item, TuningFolder& folder,
              core::ISaveService& saveService);

    void OpenFolder();
    void CloseFolder();
    void SetNotification(bool isShown) const;

    /// A tab that is locked stays so for the whole visit.
    void SetState(TuningFolderState state);

    [[nodiscard]] const game::CarAttachmentItem& CarAttachmentItem() const {
        return _carAttachment;
    }

    /// Both optional.
    engine::Handle<engine::Button> button;
    engine::Handle<engine::SceneObject> notificationGO;

    std::vector<engine::Handle<engine::Image>> iconImages;
    std::vector<engine::Handle<engine::Text>> titles;
    std::vector<TuniningFolderStateGO> tuniningFolderStateGOs;

    engine::Event<TuningFolderButton&> OnTuningFolderOpened;

private:
    void ShowSlot() const;
    void ShowState(bool isShown) const;
    void OnClicked();

    TuningFolderState _state = TuningFolderState::None;
    engine::Handle<TuningFolder> _tuningFolder;
    game::CarAttachmentItem _carAttachment;

    /// True until the folder is first opened, in any visit and with any car.
    std::optional<core::SavableValue<bool>> _isUnlocked;
};

} // namespace game
