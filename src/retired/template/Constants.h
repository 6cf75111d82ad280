#pragma once

namespace retired {

/// The template's keys in the store.
struct Constants {
    static constexpr const char* LEVEL = "Level";
    static constexpr const char* TOTAL_LEVEL = "Total_Level";
    static constexpr const char* CURRENCY = "Currency";
};

} // namespace retired
