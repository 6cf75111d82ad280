#pragma once

#include <array>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Owner.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen. It is listed for one more frame after it has lifted.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;

    /// Window pixels from the bottom left corner.
    Vec2 position{0.0F, 0.0F};

    /// Since the frame before.
    Vec2 delta{0.0F, 0.0F};

    [[nodiscard]] bool HasLifted() const {
        return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
    }
};

enum class MouseButton { Left, Right, Middle };

/// What a window or a test reports to `Input`. Positions are window pixels from the top left.
namespace input_events {

struct Finger {
    enum class Action { Down, Move, Up };

    Action action = Action::Down;
    Vec2 position{0.0F, 0.0F};
    int id = 0;
};

struct MouseMove {
    Vec2 position{0.0F, 0.0F};
};

struct MousePress {
    MouseButton button = MouseButton::Left;
    bool down = true;
};

/// Notches; positive y is away from the player.
struct Wheel {
    Vec2 delta{0.0F, 0.0F};
};

struct Key {
    std::string name;
    bool down = true;
};

struct Typing {
    std::string text;
};

/// The window has lost the player: fingers are cancelled, keys and buttons released.
struct Interruption {};

} // namespace input_events

using InputEvent = std::variant<input_events::Finger, input_events::MouseMove,
                                input_events::MousePress, input_events::Wheel, input_events::Key,
                                input_events::Typing, input_events::Interruption>;

/// Touches, mouse and keys as they stand in this frame: `PerRun<Input>().Touches()`.
/// The left mouse button is a finger, and the first finger is the left mouse button.
/// Positions are window pixels from the bottom left corner.
class Input final : public Owner {
public:
    static constexpr int MOUSE_FINGER_ID = -1;

    Input();

    /// In the order in which they came down.
    [[nodiscard]] std::span<const Touch> Touches() const { return _touches; }

    /// Where the first finger or the mouse is, or was last.
    [[nodiscard]] Vec2 PointerPosition() const { return _pointer; }
    [[nodiscard]] Vec2 PointerDelta() const { return _pointerDelta; }

    /// Whether the pointer is a mouse, which also points while nothing is pressed.
    [[nodiscard]] bool CanHover() const { return _canHover; }

    [[nodiscard]] bool IsMouseHeld(MouseButton button = MouseButton::Left) const;
    [[nodiscard]] bool WasMousePressed(MouseButton button = MouseButton::Left) const;
    [[nodiscard]] bool WasMouseReleased(MouseButton button = MouseButton::Left) const;

    /// Notches in this frame; positive y is away from the player.
    [[nodiscard]] Vec2 WheelDelta() const { return _wheel; }

    /// Keys go by their SDL names ("W", "Space", "Left Shift"), in any case.
    [[nodiscard]] bool IsKeyHeld(std::string_view name) const;
    [[nodiscard]] bool IsAnyKeyHeld() const;
    [[nodiscard]] bool WasKeyPressed(std::string_view name) const;
    [[nodiscard]] bool WasKeyReleased(std::string_view name) const;

    /// A key that went down in this frame; empty when none did.
    [[nodiscard]] std::string PressedKey() const;

    /// UTF-8 typed in this frame, with '\b' for each backspace.
    [[nodiscard]] const std::string& TypedText() const { return _typedText; }

    /// Queues an event for the next frame.
    void Post(InputEvent event);

private:
    struct Switch {
        bool held = false;
        bool changed = false;

        /// False when it has already changed in this frame.
        bool Set(bool down);
    };

    struct KeyState {
        std::string name;
        Switch state;
    };

    /// Takes the queued events. A second change of one finger, button or key waits for the frame
    /// after, with all that follows it, so that the shortest press is seen.
    void BeginFrame();
    void ForgetLastFrame();

    /// Each returns false when the event has to wait.
    bool Apply(const input_events::Finger& finger);
    bool Apply(const input_events::MouseMove& move);
    bool Apply(const input_events::MousePress& press);
    bool Apply(const input_events::Wheel& wheel);
    bool Apply(const input_events::Key& key);
    bool Apply(const input_events::Typing& typing);
    bool Apply(const input_events::Interruption& interruption);

    void MovePointer(Vec2 position);
    [[nodiscard]] Switch ButtonState(MouseButton button) const;
    [[nodiscard]] Switch StateOfKey(std::string_view name) const;

    std::deque<InputEvent> _queue;
    std::vector<Touch> _touches;
    std::vector<KeyState> _keys;
    std::array<Switch, 3> _buttons;
    Vec2 _mouseInWindow{0.0F, 0.0F};
    Vec2 _pointer{0.0F, 0.0F};
    Vec2 _pointerDelta{0.0F, 0.0F};
    Vec2 _wheel{0.0F, 0.0F};
    std::string _typedText;
    bool _canHover = false;
};

} // namespace engine
