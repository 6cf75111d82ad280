/*
 * Turns queued window events into the state that one frame sees. Post only queues; in the input
 * phase BeginFrame clears what lasted a single frame, then hands events to the Apply overloads
 * until one refuses. The left mouse button lives among the touches under its own finger id, and
 * ButtonState translates the first touch back into a button. All queries read this state and
 * change nothing.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>

#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

using Action = input_events::Finger::Action;

bool IsSameKey(std::string_view first, std::string_view second) {
    return std::ranges::equal(first, second, [](unsigned char a, unsigned char b) {
        return std::tolower(a) == std::tolower(b);
    });
}

Vec2 FromBottomLeft(Vec2 fromTopLeft) {
    // In a window 600 pixels high, a y of 100 from the top becomes 500 from the bottom.
    return {fromTopLeft.x, static_cast<float>(PerRun<Screen>().height) - fromTopLeft.y};
}

} // namespace

Input::Input() {
    Runtime::Current().On(Phase::Input).Subscribe(this, &Input::BeginFrame);
}

bool Input::IsMouseHeld(MouseButton button) const {
    return ButtonState(button).held;
}

bool Input::WasMousePressed(MouseButton button) const {
    const Switch state = ButtonState(button);
    return state.changed && state.held;
}

bool Input::WasMouseReleased(MouseButton button) const {
    const Switch state = ButtonState(button);
    return state.changed && !state.held;
}

bool Input::IsKeyHeld(std::string_view name) const {
    return StateOfKey(name).held;
}

bool Input::IsAnyKeyHeld() const {
    return std::ranges::any_of(_keys, [](const KeyState& key) { return key.state.held; });
}

bool Input::WasKeyPressed(std::string_view name) const {
    const Switch state = StateOfKey(name);
    return state.changed && state.held;
}

std::string Input::PressedKey() const {
    // Keys are listed in the order they went down, so the earliest of several wins.
    const auto key = std::ranges::find_if(
        _keys, [](const KeyState& known) { return known.state.changed && known.state.held; });
    return key != _keys.end() ? key->name : "";
}

bool Input::WasKeyReleased(std::string_view name) const {
    const Switch state = StateOfKey(name);
    return state.changed && !state.held;
}

void Input::Post(InputEvent event) {
    _queue.push_back(std::move(event));
}

void Input::BeginFrame() {
    ForgetLastFrame();

    const auto apply = [this](const auto& event) { return Apply(event); };
    // A refused event stays at the front, which keeps the order. A key's down, up and down posted
    // together are spread over three frames.
    while (!_queue.empty() && std::visit(apply, _queue.front())) {
        _queue.pop_front();
    }
}

bool Input::Switch::Set(bool down) {
    // A repeat of the present state is accepted but is no change, so a key that auto-repeats
    // counts as pressed once.
    if (held == down) {
        return true;
    }

    if (changed) {
        return false;
    }

    held = down;
    changed = true;
    return true;
}

void Input::ForgetLastFrame() {
    // Lifted touches go before new events are applied, so the same finger id can come down afresh
    // in this frame.
    std::erase_if(_touches, [](const Touch& touch) { return touch.HasLifted(); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0.0F);
    }

    // A released key has been seen for its one frame; those that remain are all held.
    std::erase_if(_keys, [](const KeyState& key) { return !key.state.held; });
    for (KeyState& key : _keys) {
        key.state.changed = false;
    }

    for (Switch& button : _buttons) {
        button.changed = false;
    }

    _pointerDelta = Vec2(0.0F);
    _wheel = Vec2(0.0F);
    _typedText.clear();
}

bool Input::Apply(const input_events::Finger& finger) {
    const Vec2 position = FromBottomLeft(finger.position);
    const auto touch = std::ranges::find(_touches, finger.id, &Touch::fingerId);

    // A move or lift of an unlisted finger is used up without effect. Each move of a mouse with no
    // left button down takes this way.
    if (touch == _touches.end()) {
        if (finger.action == Action::Down) {
            _touches.push_back({.fingerId = finger.id, .position = position});
            // Set directly, not through MovePointer, so that a finger landing far from the last
            // position adds no delta.
            _pointer = _touches.front().position;
            _canHover = finger.id == MOUSE_FINGER_ID;
        }

        return true;
    }

    // Even a move has to wait here, since it would overwrite the Began phase before anyone has
    // seen it.
    if (touch->phase == TouchPhase::Began || touch->HasLifted()) {
        return false;
    }

    if (position != touch->position) {
        // Moves within a frame add up: from x 10 to 14 to 20 gives a delta of 10.
        touch->delta += position - touch->position;
        touch->position = position;
        touch->phase = TouchPhase::Moved;
    }

    // Comes after the move, because a lift may bring a new position; its delta is kept, but Ended
    // replaces Moved.
    if (finger.action == Action::Up) {
        touch->phase = TouchPhase::Ended;
    }

    MovePointer(_touches.front().position);
    return true;
}

bool Input::Apply(const input_events::MouseMove& move) {
    // This moves the touch when the left button is down; otherwise it changes nothing and the
    // hover below takes over.
    if (!Apply(input_events::Finger{Action::Move, move.position, MOUSE_FINGER_ID})) {
        return false;
    }

    if (_touches.empty()) {
        // A mouse that takes over from a finger has not travelled from there.
        if (!_canHover) {
            _pointer = FromBottomLeft(move.position);
        }

        MovePointer(FromBottomLeft(move.position));
        _canHover = true;
    }

    _mouseInWindow = move.position;
    return true;
}

bool Input::Apply(const input_events::MousePress& press) {
    if (press.button != MouseButton::Left) {
        return _buttons[static_cast<int>(press.button)].Set(press.down);
    }

    const Action action = press.down ? Action::Down : Action::Up;
    // A press brings no position, so it uses that of the last mouse move, which is kept from the
    // top left as Finger expects.
    return Apply(input_events::Finger{action, _mouseInWindow, MOUSE_FINGER_ID});
}

bool Input::Apply(const input_events::Wheel& wheel) {
    _wheel += wheel.delta;
    return true;
}

bool Input::Apply(const input_events::Key& key) {
    auto known = std::ranges::find_if(
        _keys, [&key](const KeyState& other) { return IsSameKey(other.name, key.name); });
    if (known == _keys.end()) {
        // The release of an unlisted key is listed as neither held nor changed, and is dropped in
        // the next frame.
        known = _keys.insert(_keys.end(), {key.name, {}});
    }

    if (!known->state.Set(key.down)) {
        return false;
    }

    // Reached only once the event is accepted, so a waiting one is not typed twice. Repeats are
    // accepted too, so holding the key adds more.
    if (key.down && IsSameKey(key.name, "Backspace")) {
        _typedText += '\b';
    }

    return true;
}

bool Input::Apply(const input_events::Typing& typing) {
    _typedText += typing.text;
    return true;
}

bool Input::Apply(const input_events::Interruption& /*interruption*/) {
    for (Touch& touch : _touches) {
        touch.phase = touch.HasLifted() ? touch.phase : TouchPhase::Canceled;
    }

    bool allReleased = true;
    for (KeyState& key : _keys) {
        // Each key is tried even after one has refused. The event then comes again next frame, and
        // whatever is released by then simply accepts it.
        allReleased &= key.state.Set(false);
    }

    for (Switch& button : _buttons) {
        allReleased &= button.Set(false);
    }

    _canHover = false;
    return allReleased;
}

void Input::MovePointer(Vec2 position) {
    _pointerDelta += position - _pointer;
    _pointer = position;
}

Input::Switch Input::ButtonState(MouseButton button) const {
    if (button != MouseButton::Left || _touches.empty()) {
        // The left entry in _buttons is never pressed, so without touches the left button reads as
        // up.
        return _buttons[static_cast<int>(button)];
    }

    const Touch& first = _touches.front();
    // Only the first finger counts: a second one coming down is no new press.
    return {.held = !first.HasLifted(),
            .changed = first.phase == TouchPhase::Began || first.HasLifted()};
}

Input::Switch Input::StateOfKey(std::string_view name) const {
    for (const KeyState& key : _keys) {
        if (IsSameKey(key.name, name)) {
            return key.state;
        }
    }

    return {};
}

} // namespace engine
