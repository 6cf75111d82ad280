/*
 * Follows spreadsheet pages on their way into the JSON configs: CSV text becomes rows, rows are
 * bound to config types, and changed values are edited into the existing file text. The parser and
 * the text editor are first tested alone. The SheetSync fixture then runs the whole path on a
 * copied config folder, with pages from a loopback server or a CSV file. File text is compared as
 * well as parsed values, because a sync must leave everything it was not asked to change exactly
 * as it stood.
 */
#include <filesystem>
#include <map>
#include <sstream>

#include <gmock/gmock.h>

#include "devtools/sheets/SpreadsheetSyncer.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/Config.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/chests/ChestData.h"
#include "game/race/RaceLevelConfig.h"
#include "game/tuning/TuningConfig.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"
#include "tools/sheet_sync/JsonEdit.h"
#include "tools/sheet_sync/SheetSync.h"

namespace devtools {
namespace {

namespace fs = std::filesystem;
using Cells = std::vector<std::string>;
using testing::HasSubstr;

TEST(CsvParser, SplitsALineIntoCells) {
    // An empty line is still one empty cell, and a comma outside quotes adds another, so "c,,"
    // gives three. Inside quotes a comma is plain text and a doubled quote is one quote. Spaces
    // around a cell are kept.
    const struct {
        std::string line;
        Cells cells;
    } cases[] = {
        {"", {""}},
        {"c,,", {"c", "", ""}},
        {R"(a,"1,5", b)", {"a", "1,5", " b"}},
        {R"("a ""big"" one","")", {R"(a "big" one)", ""}},
    };
    for (const auto& [line, cells] : cases) {
        EXPECT_EQ(CsvParser::ParseCsvLine(line), cells) << line;
    }
}

TEST(CsvParser, TakesAnyLineBreakShortRowsAndBlankLines) {
    const auto page = CsvParser::ParseCsv("id,level,time\r\na,1,30\r\n\r , \nb,2\n,,\n").value();

    ASSERT_EQ(page.rows.size(), 2);
    EXPECT_EQ(page.Find("a")->cells.back(), (core::SpreadsheetLine::Cell{"time", "30"}));
    // The id is not among the cells, and a short row has no entry for the columns it lacks, so "b"
    // holds just its level.
    EXPECT_EQ(page.Find("b")->cells.size(), 1);
    EXPECT_EQ(page.Find("b")->line, 5);
}

TEST(CsvParser, RandomBytesNeverCrashItOrTheBinder) {
    // Characters with a meaning in CSV or in numbers, some repeated to come up more often. A pick
    // beyond the end gives an arbitrary byte instead.
    constexpr std::string_view LIKELY = "\",,,;\r\n\n019.e-($";
    engine::Chance chance;

    int boundRows = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string text = "id,timeSecArray,cash,chestType,leftTrafficMargin\n";
        for (int length = chance.Range(0, 40); length > 0; --length) {
            const int pick = chance.Range(0, static_cast<int>(LIKELY.size()) + 3);
            text +=
                pick < std::ssize(LIKELY) ? LIKELY[pick] : static_cast<char>(chance.Range(0, 256));
        }

        // Only SheetError counts as a refusal. Another kind of exception passes the catch and
        // fails the test.
        try {
            const SpreadsheetPage page = CsvParser::ParseCsv(text).value();
            for (const SpreadsheetPage::Row& row : page.rows) {
                game::RaceLevelConfig().Parse(row.line);
                ++boundRows;
            }
        } catch (const SheetError&) {
            // A refusal is a fine answer to noise.
        }
    }
    // Makes sure that the noise gets as far as the binder often enough, and is not nearly all
    // refused by the parser.
    EXPECT_GT(boundRows, 1000);
}

TEST(JsonEdit, RewritesOnlyWhatChangedInTheFilesOwnStyle) {
    const struct {
        // The text is what the file holds, before and after are the values around the change, and
        // edited is the expected file. In the second case 1.50 keeps its spelling because its
        // value is unchanged, and "c" has to be added since only the value before the change has
        // it. In the third, a one-line list of objects is spread over lines when it grows.
        std::string text, before, after, edited;
    } cases[] = {
        {"{\n\t\"a\": 1,\n\t\"b\": [1, 2]\n}\n", R"({"a": 1, "b": [1, 2]})",
         R"({"a": 1, "b": [1, 2, 3]})", "{\n\t\"a\": 1,\n\t\"b\": [1, 2, 3]\n}\n"},
        {"{\r\n  \"a\": 1.50,\r\n  \"b\": 2\r\n}", R"({"a": 1.5, "b": 2, "c": {}})",
         R"({"a": 1.5, "b": 3, "c": {"d": 7}})",
         "{\r\n  \"a\": 1.50,\r\n  \"b\": 3,\r\n  \"c\": {\r\n    \"d\": 7\r\n  }\r\n}"},
        {R"({"a": [{"b": 1}]})", R"({"a": [{"b": 1}]})", R"({"a": [{"b": 1}, {"b": 2}]})",
         "{\"a\": [\n    {\n        \"b\": 1\n    },\n    {\n        \"b\": 2\n    }\n]}"},
    };
    for (const auto& [text, before, after, edited] : cases) {
        EXPECT_EQ(
            sheet_sync::EditJsonText(text, engine::Json::Parse(before), engine::Json::Parse(after)),
            edited)
            << text;
    }
}

/// Works on a copy of the configs, with a server on loopback as the spreadsheet's host.
class SheetSync : public testing::Test {
protected:
    void SetUp() override {
        fs::copy(shipped / "config", assets.File("config"), fs::copy_options::recursive);
        // The images are a link to the shipped folder, so a test must not write below it.
        fs::create_directory_symlink(shipped / "images", assets.File("images"));
        SetHost(server.Host());
        // From here on, configs are read from and written to the copy.
        setenv("MILEPOST_ASSETS", assets.Path().c_str(), 1);
    }

    // Without this the next fixture would take the removed copy for the shipped assets.
    void TearDown() override { unsetenv("MILEPOST_ASSETS"); }

    /// Every file of the configs, by its path.
    [[nodiscard]] std::map<std::string, std::string> ConfigFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& file : fs::recursive_directory_iterator(assets.File("config"))) {
            // Read expects a path relative to the asset folder, while the iterator yields full
            // ones.
            files[file.path()] = assets.Read(fs::relative(file.path(), assets.Path()));
        }
        return files;
    }

    // The host is itself stored in a config file, so a call changes what ConfigFiles returns.
    void SetHost(const std::string& host) const {
        assets.Write("config/spreadsheet.json", engine::ConfigText(SpreadsheetSettings{host}));
    }

    /// Each page is a spreadsheet of its own.
    std::vector<std::string> SyncFromWeb(const std::string& table, const std::string& page,
                                         int status = 200) {
        // A new number for each call gives the page an address of its own, so an earlier page
        // cannot answer for it.
        const std::string sheet = std::to_string(++sheetCount);
        server.Serve("/spreadsheets/d/" + sheet + "/pub", page, status);
        return sheet_sync::Sync(
            {.table = table, .project = "pebble", .sheetId = sheet, .pageId = "7"});
    }

    // Resolved while the fixture is constructed, before SetUp redirects the asset folder, so it
    // names the shipped files.
    const fs::path shipped = engine::AssetPath("");
    support::TempFolder assets;
    support::LoopbackServer server;
    int sheetCount = 0;
};

TEST_F(SheetSync, AChangedPriceReachesTheFileThatTheGameReads) {
    EXPECT_EQ(SyncFromWeb("tuning", "id,price\nspoiler,\"1,234\"\n").size(), 1);

    const auto rows = engine::ReadConfig<game::TuningConfig>("projects/pebble/tuning").List();
    // The result of the search is used unchecked, so the shipped tuning must contain a "spoiler".
    // The quoted cell "1,234" is read with its thousands separator as 1234.
    EXPECT_EQ(std::ranges::find(rows, "spoiler", &game::TuningItemConfig::id)->price, 1234);
}

TEST_F(SheetSync, AChangedCellChangesOnlyItsLine) {
    const struct {
        // The expected line includes indentation and a trailing comma, so the layout is checked
        // too. The column timeSecArray feeds the member timeSec, and its cell 20;16;23 becomes
        // [20.0, 16.0, 23.0].
        std::string table, file, page, line;
    } cases[] = {
        {"chests", "chests", "id,rvUpgradeValue\nLevel_02,7\n", R"(      "rvUpgradeValue": 7)"},
        {"races", "projects/pebble/races", "id,timeSecArray\nLevel_02,20;16;23\n",
         R"(            "timeSec": [20.0, 16.0, 23.0],)"},
        {"tuning", "projects/pebble/tuning", "id,price\nspoiler,\"1,234\"\n",
         R"(      "price": 1234,)"},
        {"upgrades", "projects/dart/upgrades", "id,speedStep\ndart,2.5\n",
         R"(  "speedStep": 2.5,)"},
    };
    const auto lines = [this](const std::string& file) {
        std::vector<std::string> lines;
        std::istringstream text(assets.Read("config/" + file + ".json"));
        for (std::string line; std::getline(text, line);) {
            lines.push_back(line);
        }
        return lines;
    };

    // Each sync names the project pebble, yet the upgrades row "dart" must change the file of
    // dart: in that table the row id chooses the file.
    for (const auto& one : cases) {
        const std::vector<std::string> before = lines(one.file);
        EXPECT_EQ(SyncFromWeb(one.table, one.page).size(), 1) << one.table;

        const std::vector<std::string> after = lines(one.file);
        // Stops the test on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(after.size(), before.size()) << one.table;
        std::vector<std::string> changed;
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (after[i] != before[i]) {
                changed.push_back(after[i]);
            }
        }
        EXPECT_THAT(changed, testing::ElementsAre(one.line)) << one.table;
    }
}

TEST_F(SheetSync, AChestRowThatIsNewIsAppended) {
    const std::string before = assets.Read("config/chests.json");
    SyncFromWeb("chests", "id,freeReward,rvReward\nbonus,Rare,Epic\n");

    const game::ChestData last =
        engine::ReadConfig<game::ChestsConfigAssets>("chests").List().back();
    EXPECT_EQ(last.id, "bonus");
    EXPECT_EQ(last.rvReward, game::LootRarity::Epic);

    // Cuts the old text just before the bracket that closes the list. The new text must begin with
    // this part unchanged, followed by a comma and the new member.
    const std::string lastMember = before.substr(0, before.rfind("\n  ]"));
    EXPECT_THAT(assets.Read("config/chests.json"),
                testing::StartsWith(lastMember + ",\n    {\n      \"id\": \"bonus\",\n"));
}

TEST_F(SheetSync, ABlankLineIsNoRow) {
    const auto chests = [] {
        return engine::ReadConfig<game::ChestsConfigAssets>("chests").List();
    };
    const std::size_t count = chests().size();

    // The empty line, the line with a lone comma and the one with a lone space must neither add a
    // chest nor raise an error. Only Level_01 takes effect.
    SyncFromWeb("chests", "id,freeReward\n\nLevel_01,Epic\n,\n \n");

    EXPECT_EQ(chests().size(), count);
    EXPECT_EQ(chests().front().freeReward, game::LootRarity::Epic);
}

TEST_F(SheetSync, AnyErrorNamesItsPlaceAndLeavesEveryFileAlone) {
    const struct {
        std::string table, page;
        int status;
        std::string message;
    } cases[] = {
        {"tuning", "id,price\nspoiler,1\n", 404, "404"},
        {"tuning", "id,price\nspoiler,1\nspoiler,2\n", 200,
         "Line 3: the row id \"spoiler\" is repeated"},
        {"tuning", "id,price\nspoiler,1\nhood,2,3\n", 200, "Line 3: the row \"hood\" has 3 cells"},
        {"tuning", "id,price\nspoiler,1\nhood,\"2\n", 200, "Line 3: a quote is left open"},
        {"tuning", "\nspoiler,1\n", 200, "Line 1: Missed csv keys"},
        {"tuning", "id,price,prize\nspoiler,1,2\n", 200,
         "Line 2, column prize: CSV binding cannot find field/property = prize"},
        {"tuning", "id,price\nspoiler,12O0\n", 200, R"(Line 2, column price: "12O0" is not)"},
        {"tuning", "id,upgradeType\nspoiler,Powr\n", 200, R"(Line 2, column upgradeType: "Powr")"},
        {"tuning", "id,upgradeType\nspoiler,9\n", 200, R"(Line 2, column upgradeType: "9")"},
        {"tuning", "id,icon\nspoiler,slots/hood\n", 200, "Line 2, column icon:"},
        {"chests", "id,freeReward\nLevel_01,Rare\n,Epic\n", 200, "Line 3: the row has no id"},
        {"chests", "id,freeReward,id\nLevel_01,Rare,Level_99\n", 200, "Line 2, column id:"},
        {"races", "id,cash\nLevel_01,2000\nLevel_02,12.5\n", 200, R"(Line 3, column cash: "12.5")"},
        {"races", "id,distanceArray\nLevel_01,0.2;O.3\n", 200,
         R"(Line 2, column distanceArray: "O.3")"},
        {"upgrades", "id,staminaBase\ndart,8\npebble,fast\n", 200,
         R"(Line 3, column staminaBase: "fast")"},
        {"upgrades", "id,staminaBase\ndart,8\npebble,0\n", 200,
         "Line 3: expected stamina times above 0"},
    };
    // Several pages hold a good row ahead of the bad one, such as cash 2000 before 12.5. Comparing
    // the whole folder shows that the good row was not written either.
    const std::map<std::string, std::string> before = ConfigFiles();
    const auto refuses = [](const std::string& message) {
        return testing::ThrowsMessage<SheetError>(HasSubstr(message));
    };

    for (const auto& one : cases) {
        EXPECT_THAT([&] { SyncFromWeb(one.table, one.page, one.status); }, refuses(one.message));
    }
    // Nothing is expected to listen on this port, so the download itself fails.
    SetHost("http://127.0.0.1:1");
    EXPECT_THAT([&] { SyncFromWeb("tuning", ""); }, refuses("Error downloading CSV"));

    // Puts the setting back as it was when the snapshot was taken, or the comparison would find a
    // changed spreadsheet.json.
    SetHost(server.Host());
    EXPECT_TRUE(ConfigFiles() == before) << "A config file was written";
}

TEST_F(SheetSync, AnEmptyListCellIsRefusedAndAMissingOneKeepsTheList) {
    const auto race = [] {
        return engine::ReadConfig<game::RaceLevelConfigGroup>("projects/pebble/races").Get(1);
    };
    const std::vector<float> times = race().timeSec;
    const std::string before = assets.Read("config/projects/pebble/races.json");

    // Cells that contain no number at all. The cash of 1 in the same row must not be written
    // either, as the comparison of the file text shows.
    for (const std::string cell : {"", " ", ";", "\" ; \""}) {
        EXPECT_THAT(
            [&] { SyncFromWeb("races", "id,cash,timeSecArray\nLevel_02,1," + cell + "\n"); },
            testing::ThrowsMessage<SheetError>(HasSubstr("Line 2, column timeSecArray:")))
            << cell;
    }
    EXPECT_EQ(assets.Read("config/projects/pebble/races.json"), before);

    // The row ends before the list column, so that column is left alone while the cash is still
    // applied.
    SyncFromWeb("races", "id,cash,timeSecArray\nLevel_02,1\n");
    EXPECT_EQ(race().cash, 1);
    EXPECT_EQ(race().timeSec, times);

    // Empty entries between or after separators are skipped, provided that some number remains.
    SyncFromWeb("races", "id,timeSecArray\nLevel_02,30;;12;\n");
    EXPECT_THAT(race().timeSec, testing::ElementsAre(30, 12));
}

TEST_F(SheetSync, TheSamplePagesChangeNothing) {
    for (const std::string& table : sheet_sync::Tables()) {
        // The sample pages must agree with the shipped configs, so a change to one needs the same
        // change in the other.
        const std::string page = shipped / "../docs/sheets" / (table + ".csv");
        EXPECT_THAT(sheet_sync::Sync({.table = table, .project = "pebble", .csvFile = page}),
                    testing::IsEmpty());
    }
}

TEST_F(SheetSync, IdsCannotChangeTheAddress) {
    // A host without a scheme gets https in front. No request is made here, as only the address is
    // built.
    SetHost("sheets.example");
    engine::Runtime runtime;
    auto& syncer = engine::SceneObject::Create("Syncer").Add<SpreadsheetSyncer>();
    // Unescaped, the slash would add a step to the path and "&x=2" would add a query parameter.
    syncer.sheetId = "../a b";
    syncer.pageId = "1&x=2";

    EXPECT_EQ(syncer.GetUrl(),
              "https://sheets.example/spreadsheets/d/..%2Fa%20b/"
              "pub?gid=1%26x%3D2&single=true&output=csv");
}

} // namespace
} // namespace devtools
