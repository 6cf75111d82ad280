#pragma once

#include <algorithm>
#include <string_view>

#include "core/save/SavableData.h"

namespace game {

struct CurrencyData {
    /// Only a damaged record holds a debt.
    void AfterRead() { money = std::max(money, 0.0F); }

    /// Kept in the record, but neither earned nor spent.
    float goldBars = 0;
    float money = 0;
};
BOOST_DESCRIBE_STRUCT(CurrencyData, (), (goldBars, money))

/// The player's money, shared by all cars.
class CurrencySavable final : public core::SavableData<CurrencyData> {
public:
    static constexpr std::string_view STORE_KEY =
        "_Project.IdleFeatures.Economy.Data.CurrencySavable";
};

} // namespace game
