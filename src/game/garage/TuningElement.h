#pragma once

#include <string>
#include <vector>

#include "core/audio/IAudioService.h"
#include "engine/scene/Event.h"
#include "game/chests/LootRarity.h"
#include "game/tuning/CarAttachments.h"
#include "game/tuning/PaintableSlot.h"

namespace core {
class ISaveService;
} // namespace core

namespace engine {
class Button;
class Image;
} // namespace engine

namespace game {

struct CarDataItem;
struct TuningLootConfig;
struct TuningLootGroup;

/// What a tile shows for one rarity.
struct TuningItemRarityText {
    engine::Handle<engine::SceneObject> label;
    LootRarity rarity{};
};

/// The sign on a paint's tile of what it colours.
struct AdditionalIconByAttachment {
    TuningAttachment attachment = TuningAttachment::None;
    engine::Handle<engine::SceneObject> IconGO;
};

/// The garage's tile for one variant. If the car owns it, a press equips it.
class TuningElement final : public engine::Component {
public:
    void Construct(core::IAudioService& audioService) { _audioService = &audioService; }

    /// A variant that the catalogue lacks gets a tile that does nothing.
    void Init(const CarAttachmentItem& item, std::string id, core::ISaveService& saveService,
              TuningAttachment attachment);

    [[nodiscard]] bool IsSelected() const { return _isSelected; }

    /// A variant that has been selected is no longer new.
    void SetSelected();
    void SetUnselected();
    void SetSelectedBorder(bool isShown) const;

    [[nodiscard]] bool IsNotifierActive() const;
    void ChangeNotifierState(bool isShown) const;
    void Lock() const;

    const TuningLootGroup* tuningLootGroup = nullptr;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> iconImage;
    engine::Handle<engine::Image> fullItemImage;
    engine::Handle<engine::SceneObject> lockedGO;

    /// Stands in for the icon of a plain colour; `paintImage` takes that colour.
    engine::Handle<engine::SceneObject> paintSwatch;
    engine::Handle<engine::Image> paintImage;

    /// Both optional.
    engine::Handle<engine::SceneObject> selectedBorder;
    engine::Handle<engine::SceneObject> notifier;

    std::vector<AdditionalIconByAttachment> additionalIcons;
    std::vector<TuningItemRarityText> tuningItemRarityTexts;

    engine::Event<TuningElement&> OnTuningEquipped;

private:
    void ShowAttachment(TuningAttachment attachment) const;
    void ShowEntry(const TuningLootConfig& entry) const;
    void ShowOwnership();
    void Equip();
    [[nodiscard]] CarDataItem& CurrentCar() const;

    std::string _id;
    CarAttachmentItem _item;
    bool _isSelected = false;
    core::ISaveService* _saveService = nullptr;
    core::IAudioService* _audioService = nullptr;
};

} // namespace game
