#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/SavableData.h"
#include "game/tuning/UnlockedTuningItem.h"

namespace game {

/// Everything bought and won for one car.
struct CarDataItem {
    void SetTuning(const std::string& slotId, const std::string& itemId);
    [[nodiscard]] bool IsTuningSelected(std::string_view slotId, std::string_view itemId) const;

    /// Whether the slot was bought. Owning one of its variants is not enough.
    [[nodiscard]] bool IsTuningAvailable(std::string_view slotId) const;

    /// Null when the variant is not owned. Good until the next AddNewTuning.
    [[nodiscard]] UnlockedTuningItem* GetTuningItem(std::string_view slotId,
                                                    std::string_view attachmentId);
    void AddNewTuning(UnlockedTuningItem value) { ownedTuning.push_back(std::move(value)); }

    void BeforeWrite();
    void AfterRead();

    /// Upgrade levels; `speed` is that of Power.
    int stamina = 0;
    int speed = 0;
    int income = 0;
    int armor = 0;

    int raceRating = 1;

    /// The number of the next race.
    int raceDone = 1;
    int nitroOwned = 1;

    /// The stored form of SelectedTuning.
    std::vector<UnlockedTuningItem> tuningSerialized;

    /// In the order acquired.
    std::vector<UnlockedTuningItem> ownedTuning;

    /// The variant shown in each bought slot, by the slot's id.
    std::map<std::string, std::string, std::less<>> SelectedTuning;
};
BOOST_DESCRIBE_STRUCT(CarDataItem, (),
                      (stamina, speed, income, armor, raceRating, raceDone, nitroOwned,
                       tuningSerialized, ownedTuning))

struct CarData {
    /// Makes the first car on a fresh install.
    [[nodiscard]] CarDataItem& CurrentCar();

    /// Brings a stored index back into the list.
    void AfterRead();

    int selectedCarIndex = 0;

    /// One for each project reached, in project order. A deque, so that references to a car
    /// survive the next project's arrival.
    std::deque<CarDataItem> cars;
};
BOOST_DESCRIBE_STRUCT(CarData, (), (selectedCarIndex, cars))

class CarSavable final : public core::SavableData<CarData> {
public:
    static constexpr std::string_view STORE_KEY = "_Project.IdleFeatures.Data.CarSavable";
};

} // namespace game
