/*
 * Ties a manager to the Drovik_Customizer above it. Loadout and CarController look that customizer
 * up on each call and throw std::logic_error when there is none, while Refresh only logs it.
 * Commit refreshes before it saves, so that the manager has handed in its state by the time Save
 * runs.
 */
#include "vehicle/customization/Drovik_UpgradeComponent.h"

#include <stdexcept>
#include <utility>

#include "engine/log/Log.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/customization/Drovik_Customizer.h"

namespace vehicle {

namespace {

std::string MissingCustomizer(const std::string& name) {
    return fmt::format("Customizer component couldn't found on the {}!", name);
}

Drovik_Customizer& CustomizerAbove(const engine::SceneObject& object) {
    auto* customizer = object.GetInParent<Drovik_Customizer>();
    if (customizer == nullptr) {
        throw std::logic_error(MissingCustomizer(object.Name()));
    }
    return *customizer;
}

} // namespace

void Drovik_UpgradeComponent::Refresh() const {
    if (auto* customizer = Object().GetInParent<Drovik_Customizer>()) {
        customizer->loadout.UpdateLoadout(*this);
    } else {
        engine::Log(engine::LogLevel::Error, MissingCustomizer(Name()));
    }
}

Drovik_CustomizationLoadout& Drovik_UpgradeComponent::Loadout() const {
    return CustomizerAbove(Object()).loadout;
}

Drovik_CarController& Drovik_UpgradeComponent::CarController() const {
    return CustomizerAbove(Object()).CarController();
}

void Drovik_UpgradeComponent::Commit() const {
    Refresh();

    const auto* customizer = Object().GetInParent<Drovik_Customizer>();
    if (customizer != nullptr && customizer->autoSave) {
        customizer->Save();
    }
}

int Drovik_UpgradeComponent::CheckedIndex(int index, std::size_t count) const {
    // std::cmp_less compares the signed index with the unsigned count by value. With a count of 3,
    // indices 0 to 2 pass, while 3 is logged and turned into NOTHING_CHOSEN.
    if (index == NOTHING_CHOSEN || (index >= 0 && std::cmp_less(index, count))) {
        return index;
    }

    engine::LogError("{} has no item numbered {}", Name(), index);
    return NOTHING_CHOSEN;
}

} // namespace vehicle
