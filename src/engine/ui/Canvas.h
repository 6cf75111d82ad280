#pragma once

#include <string>

#include "engine/ui/UiComponent.h"

namespace engine {

/// The top of a tree of UI; see `CanvasFrame` for its size. Later siblings draw on top and are
/// touched first. Disabling it hides all below it. One below another canvas lifts its part of the
/// tree to its own sort order, and out of any clipping.
class Canvas final : public UiComponent {
public:
    /// Higher draws on top; of equals, the one created later.
    int sortOrder = 0;

    [[nodiscard]] bool IsRoot() const;

private:
    void OnCreate() override;
    void Arrange() override;
    void PassDown(UiState& state) const override;
};

/// A canvas on a new object at the top of the active scene.
Canvas& CreateCanvas(std::string name, int sortOrder = 0);

} // namespace engine
