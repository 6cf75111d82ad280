#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace devtools {

/// One row of the command panel: a command with its button, or the header of a group.
class UiCheatListItem final : public engine::UiComponent {
public:
    void SetTitle(std::string text) { title->text = std::move(text); }
    void SetValue(std::string text) { buttonValue->text = std::move(text); }

    /// Replaces the listeners of OnClicked.
    void SetCallback(std::function<void()> callback);
    void ToHeader();

    [[nodiscard]] float Height() const { return Rect().Size().y; }

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> buttonValue;
    engine::Handle<engine::Button> button;
    engine::Event<> OnClicked;

private:
    void OnFirstFrame() override;
};

} // namespace devtools
