#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// What a player could touch and read at this moment, for tools and tests, in drawing order.
///
/// A path ends in the object's own name. Before that stand only those ancestors that are controls
/// or are named with a capital, as screens and components are: "SettingsPopup/closeButton".
/// Wrappers ("panel", "row") and names that end in "Canvas" stay out. The second and later objects
/// that come to the same path get a number, which counts hidden ones too and so stays the same:
/// "ProjectsPopup/UIProjectCard[2]/selectButton".
struct UiReport {
    struct ReachableControl {
        std::string path;

        /// Where a touch reaches it, in whole window pixels from the top left.
        Vec2 point;
    };

    struct VisibleText {
        std::string path;

        /// Without its tags.
        std::string text;
    };

    /// Those that would answer: not the covered, the clipped or the non-interactable.
    std::vector<ReachableControl> controls;

    /// Those that are drawn, even behind something else.
    std::vector<VisibleText> texts;
};

[[nodiscard]] UiReport InspectUi();

} // namespace engine
