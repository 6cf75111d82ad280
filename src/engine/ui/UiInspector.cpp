/*
 * Reports which controls a touch would reach and which texts are drawn, in one walk over a fresh,
 * laid-out `UiTree`. The paths are worked out beforehand for all root canvases, hidden objects
 * included, so that a number in a path does not depend on what is shown. A control counts only
 * when a hit test at one of its probe points leads back to it, so covering and clipping follow the
 * same rules as `UiTree::HitTest`.
 */
#include "engine/ui/UiInspector.h"

#include <cctype>
#include <optional>
#include <unordered_map>

#include <fmt/core.h>

#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasFrame.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/text/Markup.h"

namespace engine {
namespace {

/// Shares of a control's width and height at which a touch is tried, the middle first.
constexpr float PROBES[] = {0.5F, 0.25F, 0.75F, 0.08F, 0.92F};

constexpr float FAINTEST_VISIBLE = 0.01F;

/// The paths of all controls and texts.
class Paths {
public:
    Paths() {
        for (const Handle<Canvas>& canvas : PerRun<CanvasList>().canvases) {
            if (canvas && canvas->IsRoot()) {
                Name(canvas->Object(), "");
            }
        }
    }

    // Throws for an object without a path, so ask only for those with a pointer handler or a
    // `Text`; `Name` stores one for each of these.
    [[nodiscard]] const std::string& Of(const SceneObject& object) const {
        return _paths.at(&object);
    }

private:
    // The prefix is a copy, so what one child adds does not reach its siblings. An object that is
    // no step hands its own prefix on: below "SettingsPopup/", a plain "panel" adds nothing. A
    // mere text gets a path, but its children do not carry its name.
    void Name(const SceneObject& object, std::string prefix) {
        const std::string& name = object.Name();
        const bool isScreenPart =
            std::isupper(static_cast<unsigned char>(name[0])) != 0 && !name.ends_with("Canvas");
        const bool isStep = isScreenPart || object.Get<IPointerHandler>() != nullptr;

        if (isStep || object.Get<Text>() != nullptr) {
            const std::string& path = _paths[&object] = MakeUnique(prefix + name);
            prefix = isStep ? path + "/" : prefix;
        }

        for (const SceneObject* child : object.Children()) {
            Name(*child, prefix);
        }
    }

    std::string MakeUnique(const std::string& path) {
        // The count starts at 0 for a new path, so the first use stays plain and the second
        // becomes "path[2]".
        const int uses = ++_uses[path];
        return uses == 1 ? path : fmt::format("{}[{}]", path, uses);
    }

    std::unordered_map<const SceneObject*, std::string> _paths;
    std::unordered_map<std::string, int> _uses;
};

bool Answers(const SceneObject& object) {
    // One willing handler is enough, and a handler that is no `Control` is always willing. Without
    // enabled handlers the answer is false.
    return std::ranges::any_of(HandlersOn<IPointerHandler>(object), [](IPointerHandler* handler) {
        const auto* control = dynamic_cast<const Control*>(handler);
        return control == nullptr || control->CanInteract();
    });
}

std::optional<Vec2> FindTouchPoint(const UiTree& tree, const UiNode& node) {
    const CanvasFrame frame = CanvasFrame::Current();
    for (const float y : PROBES) {
        for (const float x : PROBES) {
            // Rounded before the test, so that the very pixel that is reported has been tried.
            const Vec2 pixel = glm::round(frame.ToPixels(node.VisibleBounds().PointAt({x, y})));
            // A hit on a child without a handler, such as a label, climbs to the control and
            // counts for it.
            if (NearestWith<IPointerHandler>(tree.HitTest(frame.FromPixels(pixel))) ==
                node.object) {
                // Turns y around, from bottom-up to top-down: in a window 720 high, 700 becomes
                // 20.
                return Vec2(pixel.x, static_cast<float>(PerRun<Screen>().height) - pixel.y);
            }
        }
    }

    return std::nullopt;
}

bool IsVisible(const Text& text, const UiNode& node) {
    // A label may hang on a rectangle of no size, but not on an object scaled to nothing.
    const Vec2 overlap = node.VisibleBounds().Size();
    const Vec3 scale = node.object->WorldScale();
    return !text.text.empty() && text.color.a * node.state.alpha >= FAINTEST_VISIBLE &&
           overlap.x >= 0.0F && overlap.y >= 0.0F && scale.x * scale.y != 0.0F;
}

} // namespace

UiReport InspectUi() {
    const UiTree tree;
    const Paths paths;

    UiReport report;
    for (const UiNode& node : tree.Nodes()) {
        if (const auto point = Answers(*node.object) ? FindTouchPoint(tree, node) : std::nullopt) {
            report.controls.push_back({paths.Of(*node.object), *point});
        }

        const auto* text = node.object->Get<Text>();
        if (text != nullptr && text->IsEnabled() && IsVisible(*text, node)) {
            report.texts.push_back({paths.Of(*node.object), StripMarkup(text->text)});
        }
    }

    return report;
}

} // namespace engine
