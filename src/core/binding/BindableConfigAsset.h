#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "core/binding/DataBinder.h"

namespace core {

/// A config that a row of a spreadsheet page fills.
class IDataBindable {
public:
    virtual ~IDataBindable() = default;

    /// The id of its row.
    [[nodiscard]] virtual const std::string& Id() const = 0;
    virtual void SetId(std::string id) = 0;
    virtual void Parse(const SpreadsheetLine& spreadsheetData) = 0;

    /// What the game would refuse in the config as it now stands; none when it would take it.
    [[nodiscard]] virtual std::optional<std::string> Refusal() const = 0;
};

/// The base of a config `T` whose described fields are named like the sheet's columns. Override
/// Parse to go on after the binding.
///
///     struct ChestData : core::BindableConfigAsset<ChestData> { int freeUpgradeValue = 0; };
///     BOOST_DESCRIBE_STRUCT(ChestData, (core::BindableConfigAsset<ChestData>), (freeUpgradeValue))
template <class T>
class BindableConfigAsset : public IDataBindable {
public:
    [[nodiscard]] const std::string& Id() const final { return id; }
    void SetId(std::string rowId) final { id = std::move(rowId); }

    void Parse(const SpreadsheetLine& spreadsheetData) override {
        DataBinder::Bind(static_cast<T&>(*this), spreadsheetData);
    }

    [[nodiscard]] std::optional<std::string> Refusal() const final {
        if constexpr (requires(const T& config) { config.AfterRead(); }) {
            try {
                static_cast<const T&>(*this).AfterRead();
            } catch (const std::invalid_argument& refusal) {
                return refusal.what();
            }
        }
        return std::nullopt;
    }

    std::string id;

    BOOST_DESCRIBE_CLASS(BindableConfigAsset, (), (id), (), ())
};

} // namespace core
