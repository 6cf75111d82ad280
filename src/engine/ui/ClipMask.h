#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// What lies outside this rectangle's upright bounds, on the object or below it, is neither seen
/// nor touched.
class ClipMask : public UiComponent {
private:
    void PassDown(UiState& state) const override {
        if (IsEnabled()) {
            state.clip = state.clip.Intersection(CurrentWorldRect());
        }
    }
};

} // namespace engine
