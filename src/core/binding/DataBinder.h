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

/// The field of a bound config that holds its row's id, which comes from the row's first cell.
inline constexpr std::string_view ID_FIELD = "id";

/// Log an error about a row, or the cell of `column` in it, naming its line when it has one.
void ReportRow(const SpreadsheetLine& row, std::string_view problem);
void ReportCell(const SpreadsheetLine& row, std::string_view column, std::string_view problem);

/// Whether a cell can fill a field of type `T`.
template <class T>
concept Bindable = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::string> ||
    engine::DescribedEnum<T>;

/// What a cell must hold for a field of type `T`, as an error names it.
template <Bindable T>
[[nodiscard]] std::string Expected() {
    if constexpr (std::same_as<T, int>) {
        return "a whole number";
    } else if constexpr (std::same_as<T, float>) {
        return "a number";
    } else if constexpr (std::same_as<T, std::string>) {
        return "text";
    } else {
        std::string names;
        for (const std::string_view name : engine::ENUM_NAMES<T>) {
            names += (names.empty() ? "one of " : ", ") + std::string(name);
        }
        return names;
    }
}

/// False, with the field left as it is, when the text does not convert. An enumeration takes the
/// name of a member or its number.
template <Bindable T>
[[nodiscard]] bool ParseField(T& field, const std::string& text) {
    if constexpr (std::same_as<T, int>) {
        const std::optional<int> number = ParseInt(text);
        field = number.value_or(field);
        return number.has_value();
    } else if constexpr (std::same_as<T, float>) {
        const std::optional<float> number = ParseFloat(text);
        field = number.value_or(field);
        return number.has_value();
    } else if constexpr (std::same_as<T, std::string>) {
        field = text;
        return true;
    } else {
        const std::optional<int> number = ParseInt(text);
        const std::optional<T> member =
            number ? std::optional(static_cast<T>(*number)) : engine::ParseEnum<T>(text);
        if (!member || engine::EnumName(*member).empty()) {
            return false;
        }
        field = *member;
        return true;
    }
}

/// An empty cell binds as "0". A column that names no field, a cell that does not convert and a
/// column named like the id are logged, and the field keeps its value.
template <class T>
void Bind(T& target, const SpreadsheetLine& data) {
    for (const SpreadsheetLine::Cell& cell : data.cells) {
        // Rows are found by their first cell; a later column of that name would rename them.
        if (cell.column == ID_FIELD) {
            ReportCell(data, cell.column, "a row's id is its first cell, and no other column");
            continue;
        }

        bool isBound = false;
        engine::ForEachField(target, [&]<class Field>(std::string_view name, Field& field) {
            if (name != cell.column) {
                return;
            }

            isBound = true;
            if constexpr (!Bindable<Field>) {
                ReportCell(data, cell.column, "this field is not filled from a sheet");
            } else if (!ParseField(field, cell.text.empty() ? "0" : cell.text)) {
                ReportCell(data, cell.column,
                           fmt::format("\"{}\" is not {}", cell.text, Expected<Field>()));
            }
        });

        if (!isBound) {
            ReportCell(
                data, cell.column,
                fmt::format("CSV binding cannot find field/property = {} in target class = {}",
                            cell.column, engine::TypeName(typeid(T))));
        }
    }
}

} // namespace core::DataBinder
