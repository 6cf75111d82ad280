#pragma once

#include <string>

union SDL_Event;

namespace engine {

class Input;

/// Posts what an event of the window says about touches, mouse and keys; ignores other events.
void PostSdlEvent(const SDL_Event& event, Input& input);

/// Whether a keyboard can have a key of this name.
[[nodiscard]] bool IsKeyName(const std::string& name);

/// Raises or lowers the on-screen keyboard, on a device that has one.
void ShowScreenKeyboard(bool shown);

} // namespace engine
