#pragma once

#include "engine/scene/SceneObject.h"
#include "game/tuning/VariantSlot.h"

namespace game {

struct SwitchableSlotItem : SlotVariant {
    engine::Handle<engine::SceneObject> attachmentObject;
};

/// A slot whose variants are objects, of which only the matching ones are switched on.
class SwitchableSlot : public VariantSlot<SwitchableSlotItem> {
public:
    void Change(const std::string& id) override;

    /// For a template: makes a variant of each child, named after it and without flags.
    void FillContent();
};

/// The wheels of one variant, in the order of the slot's mounts.
class WheelsGroup final : public engine::Component {
public:
    /// For a template: takes the object's children.
    void FillContent();

    std::vector<engine::Handle<engine::SceneObject>> list;
};

/// Moves the wheels of a variant, whose object carries a WheelsGroup, onto the car's wheel mounts.
/// On a car without mounts it shows them where they stand.
class SwitchableWheelsSlot final : public SwitchableSlot {
public:
    void Change(const std::string& id) override;

    std::vector<engine::Handle<engine::SceneObject>> wheelPivots;

private:
    void Mount(const WheelsGroup& wheels) const;
};

} // namespace game
