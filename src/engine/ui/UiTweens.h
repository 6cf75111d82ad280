/*
 * Declares the functions that move a fade, colour, fill or position towards a target over a time
 * in seconds.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

// The functions take these by reference, so declarations are enough here.
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class WorldText;

/// Each belongs to the component that it changes.
Tween TweenFade(CanvasGroup& group, float alpha, float seconds);
Tween TweenFade(Graphic& graphic, float alpha, float seconds);
Tween TweenFade(WorldText& text, float alpha, float seconds);
Tween TweenColor(Graphic& graphic, Color color, float seconds);
Tween TweenFill(Image& image, float fillAmount, float seconds);
Tween TweenAnchoredPosition(RectTransform& rect, Vec2 position, float seconds);

} // namespace engine
