/*
 * Edits one line of text, fed by each frame's typed characters between a click and the end of the
 * edit. OnFrame types, then checks for the end, then rewrites the label, so a value set without
 * notice also appears.
 */
#include "engine/ui/TextInput.h"

#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

constexpr double BLINK_SECONDS = 1.0;

} // namespace

void TextInput::SetValue(const std::string& value) {
    if (value != _value) {
        _value = value;
        onValueChanged.Invoke(_value);
    }
}

void TextInput::OnFrame() {
    if (_isEditing) {
        const Input& input = PerRun<Input>();
        Type(input.TypedText());

        // Checked after Type, so characters that arrive with Return are part of what onEndEdit
        // gets.
        if (input.WasKeyPressed("Return") || input.WasKeyPressed("Keypad Enter") ||
            (input.WasMousePressed() && !IsPressed())) {
            EndEdit();
        }
    }

    Show();
}

void TextInput::OnDisable() {
    Control::OnDisable();
    EndEdit();
}

void TextInput::OnClicked() {
    _isEditing = true;
    ShowScreenKeyboard(true);
}

// Works on code points, so a backspace never leaves half a UTF-8 sequence and the limit does not
// count bytes. With a limit of 3, "abc" followed by a backspace and "d" becomes "abd". Other
// control characters are dropped.
void TextInput::Type(const std::string& typed) {
    std::u32string characters = DecodeUtf8(_value);
    for (const char32_t character : DecodeUtf8(typed)) {
        if (character == U'\b' && !characters.empty()) {
            characters.pop_back();
        } else if (character >= U' ' && characters.size() < characterLimit) {
            characters += character;
        }
    }

    SetValue(EncodeUtf8(characters));
}

void TextInput::EndEdit() {
    // Clears the flag first, so a second call, such as OnDisable after Return, raises no second
    // event.
    if (std::exchange(_isEditing, false)) {
        ShowScreenKeyboard(false);
        onEndEdit.Invoke(_value);
    }
}

void TextInput::Show() const {
    // The caret keeps its room while it is dark, so that the line stands still.
    const bool isCaretLit = std::fmod(Time::Now(Clock::Wall), BLINK_SECONDS) < BLINK_SECONDS / 2;
    label->text = _value + (!_isEditing ? "" : isCaretLit ? "|" : "<color=#00000000>|");

    if (placeholder) {
        placeholder->SetActive(_value.empty() && !_isEditing);
    }
}

} // namespace engine
