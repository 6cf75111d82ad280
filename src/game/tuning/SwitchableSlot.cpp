/*
 * Shows a slot's choice by switching scene objects on and off or, for wheels, by moving them to
 * the car's mounts. The FillContent methods build the lists from child objects, and the Change
 * methods ask each variant whether it matches the id. The wheel slot first undoes its previous
 * choice.
 */
#include "game/tuning/SwitchableSlot.h"

#include "engine/text/LetterCase.h"

namespace game {

using engine::Keep;
using engine::SceneObject;

namespace {

// A child named Sport-Wheel-01 gets the id sport_wheel_01.
std::string AsVariantId(std::string name) {
    std::ranges::replace(name, '-', '_');
    return engine::ToLower(std::move(name));
}

} // namespace

void SwitchableSlot::Change(const std::string& id) {
    for (const SwitchableSlotItem& variant : list) {
        // Off first, so that a variant which stays on is enabled anew.
        variant.attachmentObject->SetActive(false);
        variant.attachmentObject->SetActive(variant.Matches(id));
    }
}

void SwitchableSlot::FillContent() {
    list.clear();
    for (SceneObject* child : Object().Children()) {
        list.push_back({{AsVariantId(child->Name())}, child});
    }
}

void WheelsGroup::FillContent() {
    const std::vector<SceneObject*> children = Object().Children();
    list.assign(children.begin(), children.end());
}

void SwitchableWheelsSlot::Change(const std::string& id) {
    for (const SwitchableSlotItem& variant : list) {
        // Mounted wheels hang below the car's mounts, where switching off the variant's object
        // would not reach them, so they are brought back first.
        for (const auto& wheel : variant.attachmentObject->Require<WheelsGroup>().list) {
            wheel->SetParent(variant.attachmentObject.Get(), Keep::LocalPose);
        }
        variant.attachmentObject->SetActive(false);
    }

    // The first mount alone decides: an empty list or an empty first handle means that the car has
    // none.
    const bool hasMounts = !wheelPivots.empty() && wheelPivots.front();
    for (const SwitchableSlotItem& variant : list) {
        if (!variant.Matches(id)) {
            continue;
        }

        if (!hasMounts) {
            variant.attachmentObject->SetActive(true);
            return;
        }
        Mount(variant.attachmentObject->Require<WheelsGroup>());
    }
}

void SwitchableWheelsSlot::Mount(const WheelsGroup& wheels) const {
    for (std::size_t i = 0; i < wheelPivots.size(); ++i) {
        // A group with fewer wheels than there are mounts makes at() throw std::out_of_range.
        SceneObject& wheel = *wheels.list.at(i);
        wheel.SetActive(true);

        if (wheelPivots[i]) {
            wheel.SetParent(wheelPivots[i].Get(), Keep::LocalPose);
            wheel.SetLocalPosition({});
        }
    }
}

} // namespace game
