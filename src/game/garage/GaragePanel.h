#pragma once

#include "core/scenes/ISceneService.h"
#include "engine/injection/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "game/garage/GarageCameraTargetPositions.h"

namespace core {
class ISaveService;
} // namespace core

namespace engine {
class Button;
} // namespace engine

namespace game {

class CarAttachments;
class TuningFolderButton;
struct CarAttachmentItem;

/// The garage's screen: a tab and a folder for each of the car's slots, one of them open.
class GaragePanel final : public engine::Component {
public:
    void Construct(engine::Container& container, core::ISceneService& sceneService);

    void Init(const CarAttachments& carAttachments, core::ISaveService& saveService);

    engine::Template tuningFolderButtonTemplate;
    engine::Handle<engine::SceneObject> tuningFolderButtonContent;
    engine::Template tuningFolderTemplate;
    engine::Handle<engine::SceneObject> tuningFolderContent;
    engine::Handle<engine::Button> backToIdleSceneButton;

    /// The player opened a tab, whose part is seen from this view.
    engine::Event<GarageCameraTargetPositions> OnFolderOpened;

private:
    void AddFolder(const CarAttachmentItem& item, core::ISaveService& saveService);
    void OnTuningFolderOpened(TuningFolderButton& tab);

    std::vector<engine::Handle<TuningFolderButton>> _tuningFolderButtons;
    engine::Handle<TuningFolderButton> _currentTuningFolderOpened;
    engine::Container* _container = nullptr;
    core::ISceneService* _sceneService = nullptr;
};

} // namespace game
