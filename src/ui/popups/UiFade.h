#pragma once

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/popups/IPopupService.h"

namespace ui {

/// The backdrop of a scene's popups: dims and shields the HUD from the first one that opens until
/// the last one has closed.
class UiFade final : public engine::Component {
public:
    engine::Handle<engine::CanvasGroup> canvasGroup;

    /// Of the fade in; the fade out takes a third of it.
    float durationSec = 0.35F;

    /// The ids of the popups that leave the HUD in use.
    std::vector<std::string> IgnoredForKeys;

    void Constructor(IPopupService& popupService) { _popupService = popupService; }

    void Show();
    void Hide();

private:
    void OnCreate() override;
    void FollowOpened(BasePopup& popup);
    void FollowClosed();
    void SetVisible(bool isVisible, float seconds);
    [[nodiscard]] bool IsIgnored(const std::string& popupId) const;

    engine::Handle<IPopupService> _popupService;
    engine::Tween _fade;
    bool _isVisible = false;
};

} // namespace ui
