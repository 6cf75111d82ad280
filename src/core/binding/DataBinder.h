#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/binding/SpreadsheetLine.h"
#include "engine/assets/Serialization.h"
#include "engine/log/Log.h"
#include "engine/scene/Owner.h"

/// Copies the cells of a spreadsheet row into the described fields named like their columns.
namespace core::DataBinder {

/// Numbers as a sheet shows them in en-US: "1,000", "$2.50", "(5)", "5-", "1e3".
[[nodiscard]] std::optional<float> ParseFloat(std::string_view text);

/// "3.0" is a whole number, "3.5" is not.
[[nodiscard]] std::optional<int> ParseInt(std::string_view text);

/// A cell that does not convert, and a field of any other type, leave the field as it is.
template <class T>
void ParseField(T& field, const std::string& text) {
    if constexpr (std::same_as<T, int>) {
        field = ParseInt(text).value_or(field);
    } else if constexpr (std::same_as<T, float>) {
        field = ParseFloat(text).value_or(field);
    } else if constexpr (std::same_as<T, std::string>) {
        field = text;
    } else if constexpr (engine::DescribedEnum<T>) {
        const std::optional<int> number = ParseInt(text);
        field = number ? static_cast<T>(*number) : engine::ParseEnum<T>(text).value_or(field);
    }
}

/// An empty cell binds as "0". A column that names no field is logged and skipped.
template <class T>
void Bind(T& target, const SpreadsheetLine& data) {
    for (const SpreadsheetLine::Cell& cell : data.cells) {
        bool isBound = false;
        engine::ForEachField(target, [&](std::string_view name, auto& field) {
            if (name == cell.column) {
                ParseField(field, cell.text.empty() ? "0" : cell.text);
                isBound = true;
            }
        });

        if (!isBound) {
            engine::LogError("CSV binding cannot find field/property = {} in target class = {}",
                             cell.column, engine::TypeName(typeid(T)));
        }
    }
}

} // namespace core::DataBinder
