/*
 * Translates SDL events into the engine's own input events and posts them to the Input that the
 * caller hands over. PostSdlEvent chooses by event type; its helpers drop the copies that SDL
 * makes of touches as mouse events and the reverse, and bring positions to screen pixels before
 * posting. No state is kept between calls, so Input gets events in the order in which they are
 * passed in.
 */
#include "engine/input/SdlInput.h"

#include <SDL_events.h>
#include <SDL_keyboard.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

using Action = input_events::Finger::Action;

Vec2 ScreenPixels() {
    const Screen& screen = PerRun<Screen>();
    return {screen.width, screen.height};
}

/// The mouse is reported in the window's points, which on a dense display are not pixels.
Vec2 MousePixels(Uint32 windowId, int x, int y) {
    // SDL gives null for an id that no window has; the point is then passed on unscaled.
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (window == nullptr) {
        return {x, y};
    }

    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // In a window of 800 by 600 points on a screen of 1600 by 1200 pixels, point (100, 50) becomes
    // pixel (200, 100).
    return Vec2(x, y) * ScreenPixels() / Vec2(width, height);
}

void PostFinger(const SDL_TouchFingerEvent& finger, Action action, Input& input) {
    // Without this test, a click that SDL also reports as a touch would be posted both as a mouse
    // press and as a finger.
    if (finger.touchId != SDL_MOUSE_TOUCHID) {
        // SDL gives touches as fractions of the window, so (0.5, 0.25) on 1600 by 1200 pixels is
        // (800, 300).
        const Vec2 position = Vec2(finger.x, finger.y) * ScreenPixels();
        input.Post(input_events::Finger{action, position, static_cast<int>(finger.fingerId)});
    }
}

void PostMouseMotion(const SDL_MouseMotionEvent& motion, Input& input) {
    if (motion.which != SDL_TOUCH_MOUSEID) {
        input.Post(input_events::MouseMove{MousePixels(motion.windowID, motion.x, motion.y)});
    }
}

void PostMouseButton(const SDL_MouseButtonEvent& press, Input& input) {
    // SDL numbers the buttons left, middle, right and then the extra ones, which would otherwise
    // count as Middle below.
    if (press.which == SDL_TOUCH_MOUSEID || press.button > SDL_BUTTON_RIGHT) {
        return;
    }

    const MouseButton button = press.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                               : press.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                  : MouseButton::Middle;
    // The move goes first, so that the press finds the pointer where the button changed even if no
    // motion event came before it.
    input.Post(input_events::MouseMove{MousePixels(press.windowID, press.x, press.y)});
    input.Post(input_events::MousePress{button, press.state == SDL_PRESSED});
}

} // namespace

void PostSdlEvent(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_FINGERDOWN:
            PostFinger(event.tfinger, Action::Down, input);
            break;
        case SDL_FINGERMOTION:
            PostFinger(event.tfinger, Action::Move, input);
            break;
        case SDL_FINGERUP:
            PostFinger(event.tfinger, Action::Up, input);
            break;
        case SDL_MOUSEMOTION:
            PostMouseMotion(event.motion, input);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            PostMouseButton(event.button, input);
            break;
        case SDL_MOUSEWHEEL:
            input.Post(input_events::Wheel{{event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the key-down event while a key is held, so one key can be posted as down
            // several times before its release.
            input.Post(input_events::Key{SDL_GetScancodeName(event.key.keysym.scancode),
                                         event.type == SDL_KEYDOWN});
            break;
        case SDL_TEXTINPUT:
            input.Post(input_events::Typing{event.text.text});
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input.Post(input_events::Interruption{});
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            input.Post(input_events::Interruption{});
            break;
        default:
            break;
    }
}

bool IsKeyName(const std::string& name) {
    // SDL ignores case in this lookup, and gives the unknown scancode for an empty name.
    return SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN;
}

void ShowScreenKeyboard(bool shown) {
    // Without this return, hiding the keyboard on a desktop would stop text input there, and with
    // it the events that become Typing.
    if (SDL_HasScreenKeyboardSupport() == SDL_FALSE) {
        return;
    }

    if (shown) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

} // namespace engine
