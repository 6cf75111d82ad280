#pragma once

#include <string>
#include <vector>

#include "vehicle/ui/KitButton.h"

namespace engine {
struct InputBinding;
class Text;
} // namespace engine

namespace vehicle {

/// Shows the key of one binding, and after a click takes the next key that is pressed in its place.
/// Escape or a second click leaves it as it was.
class Drovik_UI_RebindInput final : public KitButton {
public:
    void OnClick() override;
    void ResetToDefault();

    /// One of Drovik_InputActions, and the place of the binding in it.
    std::string actionName;
    int bindingIndex = 0;

    engine::Handle<engine::Text> bindingText;

private:
    void OnEnable() override { Listen(false); }
    void OnFrame() override;

    /// Null when the row names none.
    [[nodiscard]] engine::InputBinding* Binding() const;
    void Override(std::string path);
    void Listen(bool isListening);

    bool _isListening = false;
};

class Drovik_UI_RebindInputReset final : public KitButton {
public:
    void OnClick() override;

    std::vector<engine::Handle<Drovik_UI_RebindInput>> rebindInputs;
};

} // namespace vehicle
