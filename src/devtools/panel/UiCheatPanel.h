#pragma once

#include <optional>

#include "devtools/panel/CheatsService.h"
#include "devtools/panel/UiCheatListItem.h"
#include "engine/scene/Template.h"

namespace devtools {

/// The list of developer commands, grouped by category, and the button that shows and hides it.
class UiCheatPanel final : public engine::Component {
public:
    /// Keeps the commands and draws a row for each.
    void Init(CheatsService cheatsService);

    /// "AddMoney_10K" reads "Add Money_10K".
    [[nodiscard]] static std::string FormatCamelCase(const std::string& input);

    engine::Handle<engine::Button> toggleButton;

    /// What is shown and hidden.
    engine::Handle<engine::SceneObject> content;

    /// Holds the rows and grows with them, so it scrolls inside `content`.
    engine::Handle<engine::RectTransform> buttonsPanel;

    /// Builds a UiCheatListItem.
    engine::Template rowTemplate;

private:
    void OnFirstFrame() override;
    void OnToggleClicked();

    void Render();
    void DrawHeader(const std::string& group);
    UiCheatListItem& DrawButton(const ICheatCommands::Command& entry);
    [[nodiscard]] UiCheatListItem& AddRow(const std::string& name);

    std::optional<CheatsService> _cheatsService;
};

} // namespace devtools
