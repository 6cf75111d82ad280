#pragma once

#include <optional>

#include "engine/ui/text/TextLayout.h"

namespace engine {

class UiPainter;

/// Paints the shadow, the outline and the letters of a text whose box has its bottom left corner
/// at `corner`. The alpha of `color` fades all three.
void PaintText(UiPainter& painter, const TextLayout& layout, Vec2 corner, Color color,
               const TextEffects& effects, std::optional<std::size_t> visibleCharacters = {});

} // namespace engine
