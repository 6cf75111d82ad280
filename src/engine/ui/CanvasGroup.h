#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// Fades or switches off its object and all below it as one.
class CanvasGroup final : public UiComponent {
public:
    float alpha = 1.0F;

    /// Off: the controls still stop touches, but do not answer them.
    bool interactable = true;

    /// Off: touches pass through. Being transparent does not let them pass.
    bool blocksTouches = true;

private:
    void PassDown(UiState& state) const override {
        if (IsEnabled()) {
            state.alpha *= Clamp01(alpha);
            state.blocksTouches = state.blocksTouches && blocksTouches;
        }
    }
};

} // namespace engine
