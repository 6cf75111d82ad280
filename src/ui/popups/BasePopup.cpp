/*
 * Runs a popup's opening and closing: `Show` activates the object before an optional animation,
 * `Close` deactivates it afterwards, and both end by raising an event. `_isPerformingAnimation` is
 * set while an animation runs, and calls made in between are dropped. Without an animation the
 * whole sequence finishes inside the call.
 */
#include "ui/popups/BasePopup.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "ui/popups/UIAnimation.h"

namespace ui {

void BasePopup::Show(const PopupData& /*inData*/) {
    if (RefusesWhileAnimating()) {
        return;
    }

    Object().SetActive(true);
    Animate(inAnimation.get(), true, [this] { OnPopupOpened.Invoke(*this); });
}

void BasePopup::Close() {
    if (RefusesWhileAnimating()) {
        return;
    }

    Animate(outAnimation.get(), false, [this] {
        // Hidden before the event, as a listener may bring back another popup or dispose of this
        // one.
        Object().SetActive(false);
        DestroyPopup();
    });
}

void BasePopup::DestroyPopup() {
    if (!Life().IsAlive()) {
        engine::LogError("Failed to destroy the popup because it no longer exists");
        return;
    }

    OnPopupClosed.Invoke(*this);
}

void BasePopup::UnHide() {
    Object().SetActive(true);
    engine::LogInfo("Popup: UnHide : {}", _id);
}

void BasePopup::TemporarilyHide() {
    Object().SetActive(false);
    engine::LogInfo("Popup: Temporarily Hide : {}", _id);
}

bool BasePopup::RefusesWhileAnimating() const {
    if (_isPerformingAnimation) {
        engine::LogWarning("Haven't finished previous animation yet!");
    }

    return _isPerformingAnimation;
}

void BasePopup::Animate(UIAnimation* animation, bool isOpening, std::function<void()> onDone) {
    if (animation == nullptr) {
        onDone();
        return;
    }

    _isPerformingAnimation = true;
    animation->ActivateAsync(&Object(), isOpening,
                             [popup = engine::Handle<BasePopup>(this), onDone = std::move(onDone)] {
                                 // The animation can outlast the popup, and `onDone` uses the
                                 // popup unchecked. The flag drops first so that a listener may
                                 // call `Close` at once.
                                 if (popup) {
                                     popup->_isPerformingAnimation = false;
                                     onDone();
                                 }
                             });
}

} // namespace ui
