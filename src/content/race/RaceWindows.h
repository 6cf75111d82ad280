/*
 * Declares the functions that fill the race's windows and pause popup.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

void AddLoseWindow(engine::SceneObject& canvas);
void AddWinWindow(engine::SceneObject& canvas);
void BuildPausePopup(engine::SceneObject& root);

} // namespace content
