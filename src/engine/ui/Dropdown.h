#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

/// Shows one of several options; a click opens the list of all, above every other canvas.
class Dropdown final : public Control {
public:
    std::vector<std::string> options;

    /// Shows the chosen option.
    Handle<Text> caption;

    /// Adds the button of one option to the list, which gives it the size of the dropdown.
    std::function<Button&(SceneObject& list, const std::string& option, bool isChosen)> addItem;

    /// The index of the chosen option.
    [[nodiscard]] int Value() const { return _value; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    [[nodiscard]] bool IsOpen() const { return static_cast<bool>(_overlay); }
    void Close();

    Event<int> onValueChanged;

private:
    void OnFirstFrame() override { SetValueWithoutNotify(_value); }
    void OnDisable() override;
    void OnClicked() override;

    void AddList(SceneObject& overlay);

    int _value = 0;
    Handle<SceneObject> _overlay;
};

} // namespace engine
