#pragma once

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

    std::string id;

    BOOST_DESCRIBE_CLASS(BindableConfigAsset, (), (id), (), ())
};

} // namespace core
