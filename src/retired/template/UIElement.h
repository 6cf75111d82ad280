#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace retired {

/// A screen that is shown and hidden, with a fade or at once. Hiding switches its object off.
class UIElement : public engine::Component {
public:
    void Show();
    void Hide();
    void ShowInstantly();
    void HideInstantly();

private:
    /// The group that fades, with any running fade stopped.
    [[nodiscard]] engine::CanvasGroup& Group();
};

} // namespace retired
