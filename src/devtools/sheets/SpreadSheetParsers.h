#pragma once

#include "devtools/sheets/SheetFiller.h"

namespace devtools {

/// Fills configs from CSV text that it is handed. A faulty page throws SheetError and fills
/// nothing.
class ISpreadSheetParser : public SheetFiller {
public:
    void ParseAndFill(std::string_view csvContent);

protected:
    using SheetFiller::SheetFiller;

private:
    virtual void Fill(const SpreadsheetPage& page) = 0;
};

/// For configs and tables of any types; rows that match none are ignored.
class SpreadSheetLinesParser final : public ISpreadSheetParser {
public:
    SpreadSheetLinesParser() : ISpreadSheetParser("SpreadSheetLinesParser") {}

    std::vector<ConfigAsset> dataToUpdate;

private:
    void Fill(const SpreadsheetPage& page) override { FillDifferentTypes(page, dataToUpdate); }
};

/// For one table that can make new members.
class SpreadSheetPageParser final : public ISpreadSheetParser {
public:
    SpreadSheetPageParser() : ISpreadSheetParser("SpreadSheetPageParser") {}

    core::IConfigAssetGroup* dataToUpdate = nullptr;

private:
    void Fill(const SpreadsheetPage& page) override { FillSingleType(page, dataToUpdate); }
};

} // namespace devtools
