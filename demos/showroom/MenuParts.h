#pragma once

#include "content/theme/Theme.h"

// What the showroom and the run's screens have in common.

namespace demos {

/// A canvas whose buttons click with the highway's own sound, which a pause does not hold.
engine::SceneObject& AddShowroomScreen(std::string name);

/// Calls `action` on every click, for as long as the button lives.
void OnClick(const content::ButtonView& view, std::function<void()> action);

/// A screen-filling group that starts switched off.
engine::SceneObject& AddMenu(engine::SceneObject& parent, std::string name);

/// A title over a row of choices, which share its width.
engine::SceneObject& AddChoiceRow(engine::SceneObject& column, const char* title);
content::ButtonView AddChoice(engine::SceneObject& row, std::string name, std::string caption);

/// The options in a frame, as a menu. Its close button calls `close`.
engine::SceneObject& AddOptionsMenu(engine::SceneObject& parent, std::function<void()> close);

void AddToast(engine::SceneObject& canvas);

} // namespace demos
