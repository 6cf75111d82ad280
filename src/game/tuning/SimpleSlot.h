#pragma once

#include "game/tuning/ATuningSlot.h"

namespace game {

/// A slot with nothing to show: it is there for its shop row and that row's bonus.
class SimpleSlot final : public ATuningSlot {
public:
    [[nodiscard]] std::vector<std::string> GetIds(bool isIncludeDefault) const override {
        return isIncludeDefault ? ids : std::vector<std::string>{};
    }

    void Change(const std::string& /*id*/) override {}

    [[nodiscard]] std::string GetDefaultBuyId() const override { return "default_buy"; }
    [[nodiscard]] std::string GetDefaultEnableId() const override { return "default_enable"; }
    [[nodiscard]] std::string GetDefaultExceptionId() const override { return "default_exception"; }

    std::vector<std::string> ids{"default"};
};

} // namespace game
