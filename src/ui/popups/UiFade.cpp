/*
 * Keeps a canvas group's alpha and touch blocking in step with the popup service. A popup that
 * opens and isn't ignored starts the fade in and gets a subscription to its closing; that closing,
 * or the service's all-closed event, leads to the fade out. Both directions end in SetVisible,
 * which holds the one running tween.
 */
#include "ui/popups/UiFade.h"

#include <algorithm>

#include "engine/ui/UiTweens.h"

namespace ui {

namespace {

constexpr float HIDE_SPEEDUP = 3.0F;

} // namespace

void UiFade::Show() {
    SetVisible(true, durationSec);
}

void UiFade::Hide() {
    SetVisible(false, durationSec / HIDE_SPEEDUP);
}

void UiFade::OnCreate() {
    _popupService->OnPopupOpened.Subscribe(this, &UiFade::FollowOpened);
    _popupService->OnAllPopupsClosed.Subscribe(this, &UiFade::Hide);

    if (canvasGroup) {
        canvasGroup->blocksTouches = false;
        canvasGroup->alpha = 0.0F;
    }
}

void UiFade::FollowOpened(BasePopup& popup) {
    if (IsIgnored(popup.GetID())) {
        return;
    }

    // Dropping the old subscription first keeps a popup that opens again from being followed
    // twice.
    popup.OnPopupClosed.Unsubscribe(this);
    popup.OnPopupClosed.Subscribe(this, &UiFade::FollowClosed);

    if (!_isVisible) {
        Show();
    }
}

// A tutorial's bubble may stay open and point at a button, which the backdrop must not shield.
void UiFade::FollowClosed() {
    const auto isIgnored = [this](const std::string& id) { return IsIgnored(id); };

    // all_of also holds for an empty list, so closing the last popup hides the backdrop too.
    if (_isVisible && std::ranges::all_of(_popupService->OpenPopupIds(), isIgnored)) {
        Hide();
    }
}

void UiFade::SetVisible(bool isVisible, float seconds) {
    _isVisible = isVisible;
    if (!canvasGroup) {
        return;
    }

    canvasGroup->blocksTouches = isVisible;
    // A fade still under way is stopped first, or two tweens would pull at the same alpha.
    _fade.Kill();
    _fade = engine::TweenFade(*canvasGroup, isVisible ? 1.0F : 0.0F, seconds);
}

bool UiFade::IsIgnored(const std::string& popupId) const {
    return std::ranges::find(IgnoredForKeys, popupId) != IgnoredForKeys.end();
}

} // namespace ui
