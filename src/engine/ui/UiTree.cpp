/*
 * Flattens the active canvases into a list of laid-out nodes, parents before children, and then
 * orders it by `sortOrder`. Drawing reads the list forwards and the hit test reads it backwards,
 * so what is drawn last is touched first.
 */
#include "engine/ui/UiTree.h"

#include <ranges>

#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
namespace {

bool StopsTouches(const SceneObject& object) {
    return std::ranges::any_of(HandlersOn<Graphic>(object), &Graphic::blocksTouches) ||
           !HandlersOn<IPointerHandler>(object).empty() ||
           !HandlersOn<IDragHandler>(object).empty();
}

} // namespace

UiTree::UiTree() {
    for (const Handle<Canvas>& canvas : PerRun<CanvasList>().canvases) {
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRoot()) {
            Collect(canvas->Object(), {});
        }
    }

    // Must be stable: nodes of equal order keep the order of the walk, or a label could fall
    // behind its own panel.
    std::ranges::stable_sort(_nodes, {}, [](const UiNode& node) { return node.state.sortOrder; });
}

SceneObject* UiTree::HitTest(Vec2 point) const {
    for (const UiNode& node : std::views::reverse(_nodes)) {
        // The upright bounds of a rotated object include corners that it does not fill, so the
        // point is also tested in the object's own space.
        if (node.state.blocksTouches && node.VisibleBounds().Contains(point) &&
            node.rect.Contains(node.object->InverseTransformPoint(Vec3(point, 0.0F))) &&
            StopsTouches(*node.object)) {
            return node.object;
        }
    }

    return nullptr;
}

// The state is a copy, so changes made by one child's components reach its descendants but not its
// siblings.
void UiTree::Collect(SceneObject& object, UiState state) {
    const std::vector<UiComponent*> components = object.GetAll<UiComponent>();

    if (auto* rect = components.empty() ? object.Get<RectTransform>() : &components[0]->Rect()) {
        // Comes before the rectangles are read below, and before the children, whose turn follows
        // their parent's.
        rect->Arrange();
        for (const UiComponent* component : components) {
            component->PassDown(state);
        }

        // Leaves out the whole subtree, not just this object.
        if (!state.isShown) {
            return;
        }

        _nodes.push_back({&object, rect->CurrentRect(), rect->CurrentWorldRect(), state});
    }

    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActive()) {
            Collect(object.Child(i), state);
        }
    }
}

} // namespace engine
