#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/garage/GarageCameraTargetPositions.h"
#include "game/tuning/CarTuningService.h"

namespace game {

struct TuningItemConfig;

/// A place on a car that can be tuned: it knows its variants and how to show one of them.
class ATuningSlot : public engine::Component {
public:
    /// What a default id reads when no variant has the flag.
    static constexpr const char* NOT_FOUND = "no_found";

    void Constructor(CarTuningService* tuningService) { _tuningService = tuningService; }

    /// Shows the car's saved variant. In a scene without a tuning service the look stays as it is.
    void Init();

    [[nodiscard]] const std::string& SlotID() const;
    [[nodiscard]] CarTuningService* TuningService() const { return _tuningService; }

    /// Every variant, or only those that a car can unlock.
    [[nodiscard]] virtual std::vector<std::string> GetIds(bool isIncludeDefault) const = 0;

    /// Shows a variant; the empty id stands for the look of a slot that is not bought.
    virtual void Change(const std::string& id) = 0;

    /// The variant that the shop installs.
    [[nodiscard]] virtual std::string GetDefaultBuyId() const = 0;

    /// The variant shown while the slot is not bought.
    [[nodiscard]] virtual std::string GetDefaultEnableId() const = 0;

    /// The variant that the garage does not list.
    [[nodiscard]] virtual std::string GetDefaultExceptionId() const = 0;

    /// Whether it gets a folder in the garage, and the view that the folder opens with.
    bool IsIncludedInTuining = true;
    GarageCameraTargetPositions observeCameraTargetPosition{};

    const TuningItemConfig* config = nullptr;

private:
    CarTuningService* _tuningService = nullptr;
};

} // namespace game
