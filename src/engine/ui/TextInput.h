#pragma once

#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace engine {

/// One line that the player types, from a click on it until Return or a touch elsewhere.
/// The caret stays at the end.
class TextInput final : public Control {
public:
    Handle<Text> label;

    /// Optional; shown while the line is empty and not being edited.
    Handle<SceneObject> placeholder;

    std::size_t characterLimit = 64;

    [[nodiscard]] const std::string& Value() const { return _value; }
    void SetValue(const std::string& value);
    void SetValueWithoutNotify(std::string value) { _value = std::move(value); }

    [[nodiscard]] bool IsEditing() const { return _isEditing; }

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnClicked() override;

    void Type(const std::string& typed);
    void EndEdit();
    void Show() const;

    std::string _value;
    bool _isEditing = false;
};

} // namespace engine
