/*
 * Builds rows for the commands of the service passed to Init, grouped by category, and lets a
 * button show or hide the content. Rendering adds rows and removes none, so a second Init would
 * list the commands again below the first set.
 */
#include "devtools/panel/UiCheatPanel.h"

#include <cctype>

#include <fmt/format.h>

namespace devtools {
namespace {

constexpr float CONTENT_MARGIN = 60;

std::string Describe(const CheatParameter& parameter) {
    const auto describe = []<class T>(const T& value) -> std::string {
        // Decided at compile time, so that the formatter is not instantiated for the empty
        // alternative.
        if constexpr (std::is_same_v<T, std::monostate>) {
            return "null";
        } else {
            return fmt::format("{}", value);
        }
    };
    return std::visit(describe, parameter);
}

std::vector<std::string> Categories(const std::vector<ICheatCommands::Command>& commands) {
    std::vector<std::string> categories;
    for (const ICheatCommands::Command& command : commands) {
        // Keeps the order in which categories first appear, which is the order of the groups on
        // the panel.
        if (std::ranges::find(categories, command.category) == categories.end()) {
            categories.push_back(command.category);
        }
    }
    return categories;
}

} // namespace

void UiCheatPanel::Init(CheatsService cheatsService) {
    _cheatsService = std::move(cheatsService);
    Render();
}

std::string UiCheatPanel::FormatCamelCase(const std::string& input) {
    std::string words;
    // Unsigned, because the `<cctype>` functions are undefined for negative values other than EOF.
    unsigned char last = 0;
    for (const unsigned char letter : input) {
        // A space goes only between a lower-case letter and a capital: "AddMoney_10K" becomes "Add
        // Money_10K", as the K follows a digit.
        if (std::islower(last) != 0 && std::isupper(letter) != 0) {
            words += ' ';
        }
        words += static_cast<char>(letter);
        last = letter;
    }
    return words;
}

void UiCheatPanel::OnFirstFrame() {
    toggleButton->onClick.Subscribe(this, &UiCheatPanel::OnToggleClicked);
}

void UiCheatPanel::OnToggleClicked() {
    content->SetActive(!content->IsActiveSelf());
}

void UiCheatPanel::Render() {
    const auto& commands = _cheatsService->Commands();
    const std::vector<std::string> categories = Categories(commands);

    float rowHeight = 0;
    for (const std::string& category : categories) {
        DrawHeader(category);
        for (const ICheatCommands::Command& command : commands) {
            if (command.category == category) {
                // Rows come from one template, so the height of the last one stands for all.
                // Without commands it stays 0.
                rowHeight = DrawButton(command).Height();
            }
        }
    }

    // Allows one spare row besides the headers and commands. Two named categories with five
    // commands make 8 rows; at a height of 40 the panel is 40 * 8 + 60 = 380 high.
    const auto rows = static_cast<float>(1 + categories.size() + commands.size());
    buttonsPanel->SetHeight(rowHeight * rows + CONTENT_MARGIN);
}

void UiCheatPanel::DrawHeader(const std::string& group) {
    // Commands without a category are still drawn, just with no header above them.
    if (group.empty()) {
        return;
    }

    UiCheatListItem& row = AddRow(group);
    row.SetTitle("● " + group);
    row.ToHeader();
}

UiCheatListItem& UiCheatPanel::DrawButton(const ICheatCommands::Command& entry) {
    UiCheatListItem& row = AddRow(entry.name);
    row.SetTitle("\t" + FormatCamelCase(entry.name));
    row.SetValue(Describe(entry.parameter));
    // The lambda holds its own copy of the entry, so a click does not depend on the reference
    // passed in here. The command gets the same fixed parameter each time.
    row.SetCallback([entry] { entry.method(entry.parameter); });
    return row;
}

UiCheatListItem& UiCheatPanel::AddRow(const std::string& name) {
    engine::SceneObject& row = engine::Instantiate(rowTemplate, &buttonsPanel->Object());
    row.SetName(name);
    // The template must carry a UiCheatListItem on its root object.
    return row.Require<UiCheatListItem>();
}

} // namespace devtools
