#pragma once

#include "content/theme/Theme.h"

// What the showroom and the run's screens have in common.

namespace demos {

/// Calls `action` on every click, for as long as the button lives.
void OnClick(const content::ButtonView& view, std::function<void()> action);

/// A screen-filling group that starts switched off.
engine::SceneObject& AddMenu(engine::SceneObject& parent, std::string name);

/// The options in a frame, as a menu. Its close button calls `close`.
engine::SceneObject& AddOptionsMenu(engine::SceneObject& parent, std::function<void()> close);

void AddToast(engine::SceneObject& canvas);

} // namespace demos
