#pragma once

#include "engine/ui/ScrollView.h"

namespace core {

/// Scrolls sideways until `child` is in the middle, or as near as the ends of the content allow.
void EnsureCentered(engine::ScrollView& scrollRect, engine::RectTransform& child);

/// Scrolls sideways just far enough to bring `child` into view.
void EnsureVisibility(engine::ScrollView& scrollRect, engine::RectTransform& child, float padding);

} // namespace core
