/*
 * Turns touches and the mouse into calls on UI handlers, once in each input phase. Follow keeps a
 * Finger for each touch and takes it through Press, Drag and Lift; the mouse hovers and wheels
 * only while there are no touches. Targets come from hit tests, and each event goes to the nearest
 * object at or above the target that has the right handler.
 */
#include "engine/ui/UiEvents.h"

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasFrame.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

/// In canvas units: how far a finger may slip on a button before a scroll view takes it over.
constexpr float DRAG_THRESHOLD = 20.0F;

/// A hit test lays out all UI, which is too dear for every frame of a long hold.
constexpr int FRAMES_BETWEEN_HIT_TESTS = 15;

// A handler may destroy its own object, so the handle is checked again after each call before the
// next handler is touched.
template <class Handler, class Argument>
void Send(const Handle<SceneObject>& object, void (Handler::*method)(Argument),
          std::type_identity_t<Argument> argument) {
    if (!object) {
        return;
    }

    for (Handler* handler : HandlersOn<Handler>(*object)) {
        Guarded(object->Path(), [&] { (handler->*method)(argument); });
        if (!object) {
            return;
        }
    }
}

} // namespace

bool IsPointerOverUi() {
    const auto touches = PerRun<Input>().Touches();
    return !touches.empty() && PerRun<UiEvents>().IsFingerOverUi(touches.front().fingerId);
}

bool IsOverUi(Vec2 pixel) {
    return UiTree().HitTest(CanvasFrame::Current().FromPixels(pixel)) != nullptr;
}

UiEvents::UiEvents() {
    // Input must have subscribed first, so that it has the frame's touches by the time we look.
    std::ignore = PerRun<Input>();
    Runtime::Current().On(Phase::Input).Subscribe(this, &UiEvents::Dispatch);
}

bool UiEvents::IsFingerOverUi(int fingerId) const {
    return std::ranges::any_of(_fingers, [fingerId](const Finger& finger) {
        return finger.event.fingerId == fingerId && finger.target.isUi;
    });
}

void UiEvents::Target::Track(Vec2 point, bool hasChanged) {
    // A still finger reuses its target for 14 frames and is tested again on the 15th, in case the
    // UI beneath it has changed.
    if (hasChanged || --framesLeft <= 0) {
        object = UiTree().HitTest(point);
        isUi = static_cast<bool>(object);
        framesLeft = FRAMES_BETWEEN_HIT_TESTS;
    }
}

void UiEvents::Dispatch() {
    // Lifted fingers stay until the next dispatch, so IsFingerOverUi still answers in the frame of
    // the lift.
    std::erase_if(_fingers, [](const Finger& finger) { return finger.hasLifted; });

    const auto touches = PerRun<Input>().Touches();
    for (const Touch& touch : touches) {
        Follow(touch, &touch == &touches.front());
    }

    if (touches.empty()) {
        FollowMouse();
    }
}

void UiEvents::Follow(const Touch& touch, bool isFirst) {
    const Vec2 position = CanvasFrame::Current().FromPixels(touch.position);

    auto finger = std::ranges::find(_fingers, touch.fingerId,
                                    [](const Finger& known) { return known.event.fingerId; });
    if (finger == _fingers.end()) {
        finger = _fingers.insert(finger, {.event = {touch.fingerId, position, {}, position}});
    }

    // Must come before the position is overwritten. A new finger starts at its own position, so
    // its first delta is zero.
    finger->event.delta = position - finger->event.position;
    finger->event.position = position;
    finger->target.Track(position, touch.phase != TouchPhase::Stationary);

    if (isFirst) {
        Hover(finger->target.object.Get(), finger->event);
    }

    if (touch.phase == TouchPhase::Began) {
        Press(*finger);
        // A press on nothing that handles pointers clears the selection.
        _selected = finger->pressed;
        return;
    }

    // Comes before Lift, so the last movement reaches OnDrag ahead of OnEndDrag. A touch that
    // lifts in any phase but Ended cannot click.
    Drag(*finger);
    if (touch.HasLifted()) {
        Lift(*finger, touch.phase == TouchPhase::Ended);
    }
}

void UiEvents::FollowMouse() {
    const Input& input = PerRun<Input>();
    if (!input.CanHover()) {
        Hover(nullptr, {});
        return;
    }

    const Vec2 position = CanvasFrame::Current().FromPixels(input.PointerPosition());
    const bool isWheeled = input.WheelDelta() != Vec2();
    // The wheel forces a fresh test, as the content under a resting pointer may have scrolled
    // away.
    _mouseTarget.Track(position, isWheeled || input.PointerDelta() != Vec2());
    Hover(_mouseTarget.object.Get(), {Input::MOUSE_FINGER_ID, position, {}, position});

    if (isWheeled) {
        Send(NearestWith<IDragHandler>(_mouseTarget.object.Get()), &IDragHandler::OnWheel,
             input.WheelDelta());
    }
}

void UiEvents::Hover(SceneObject* object, const PointerEvent& event) {
    SceneObject* handler = NearestWith<IPointerHandler>(object);
    // Compares handlers, not hit objects, so moving between the parts of one button sends no exit
    // or enter.
    if (handler != _hovered.Get()) {
        Send(std::exchange(_hovered, handler), &IPointerHandler::OnPointerExit, event);
        Send(_hovered, &IPointerHandler::OnPointerEnter, event);
    }
}

void UiEvents::Press(Finger& finger) {
    // The two may differ: on a button in a scroll view the button is pressed and the view is
    // grabbed, until Drag settles who gets the finger.
    finger.pressed = NearestWith<IPointerHandler>(finger.target.object.Get());
    finger.grabbed = NearestWith<IDragHandler>(finger.target.object.Get());

    Send(finger.grabbed, &IDragHandler::OnGrab, finger.event);
    Send(finger.pressed, &IPointerHandler::OnPointerDown, finger.event);
}

void UiEvents::Drag(Finger& finger) {
    if (!finger.grabbed) {
        return;
    }

    if (!finger.isDragging) {
        const bool dragsPressed = finger.pressed == finger.grabbed;
        const float travel = glm::distance(finger.event.position, finger.event.pressPosition);
        // An object that is both pressed and grabbed, such as a slider, drags at the first
        // movement. Otherwise a slip of 15 units can still be a click, while 25 starts a drag.
        if (travel <= (dragsPressed ? 0.0F : DRAG_THRESHOLD)) {
            return;
        }

        if (!dragsPressed) {
            // Emptying the handle releases the button without a click, since Lift then has nothing
            // to send to.
            Send(std::exchange(finger.pressed, {}), &IPointerHandler::OnPointerUp, finger.event);
        }

        finger.isDragging = true;
        Send(finger.grabbed, &IDragHandler::OnBeginDrag, finger.event);
    }

    Send(finger.grabbed, &IDragHandler::OnDrag, finger.event);
}

void UiEvents::Lift(Finger& finger, bool mayClick) {
    finger.hasLifted = true;
    // Worked out before OnPointerUp is sent, as that handler may change or destroy the objects
    // compared.
    const bool isOnPressed =
        finger.pressed.Get() == NearestWith<IPointerHandler>(finger.target.object.Get());

    Send(finger.pressed, &IPointerHandler::OnPointerUp, finger.event);
    if (mayClick && isOnPressed) {
        Send(finger.pressed, &IPointerHandler::OnPointerClick, finger.event);
    }

    if (finger.isDragging) {
        Send(finger.grabbed, &IDragHandler::OnEndDrag, finger.event);
    }
}

} // namespace engine
