/*
 * Keeps a list of canvases for the run, holds root canvases at the world's origin, and starts
 * afresh the state that is handed down the tree.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasFrame.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiTree.h"

namespace engine {

bool Canvas::IsRoot() const {
    return Object().Parent() == nullptr || Object().Parent()->GetInParent<Canvas>() == nullptr;
}

void Canvas::OnCreate() {
    auto& canvases = PerRun<CanvasList>().canvases;
    // Clears entries equal to an empty handle. The others keep their order, so the list runs from
    // the oldest canvas to the newest.
    std::erase(canvases, Handle<Canvas>());
    canvases.emplace_back(this);

    std::ignore = PerRun<UiEvents>();
}

void Canvas::Arrange() {
    // Whatever carries the canvas, or shifts the world, must not move it off the window.
    if (Object().Position() != Vec3() && IsRoot()) {
        Object().SetPosition({});
    }
}

void Canvas::PassDown(UiState& state) const {
    // These are assigned, not combined with what came from above, so a nested canvas drops the
    // clip that a `ClipMask` over it had narrowed.
    state.isShown = IsEnabled();
    state.sortOrder = sortOrder;
    state.clip = CanvasFrame::Current().window;
}

Canvas& CreateCanvas(std::string name, int sortOrder) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.Add<RectTransform>().Stretch();

    auto& canvas = object.Add<Canvas>();
    canvas.sortOrder = sortOrder;
    return canvas;
}

} // namespace engine
