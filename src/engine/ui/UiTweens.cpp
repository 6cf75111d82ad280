/*
 * Builds tweens that read and write one value of a component through a pair of lambdas, with that
 * component as the tween's owner. Plain fields go through `TweenField`, while the anchored
 * position uses its getter and setter.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/WorldText.h"

namespace engine {
namespace {

/// `field` is a part of `owner`.
template <class T>
Tween TweenField(const Owner& owner, T& field, T target, float seconds) {
    // The lambdas hold a reference to the field, not a copy. A local variable passed here would
    // dangle as soon as its function returned.
    return TweenTo(
        &owner, [&field] { return field; }, [&field](T value) { field = value; }, target, seconds);
}

} // namespace

Tween TweenFade(CanvasGroup& group, float alpha, float seconds) {
    return TweenField(group, group.alpha, alpha, seconds);
}

Tween TweenFade(Graphic& graphic, float alpha, float seconds) {
    return TweenField(graphic, graphic.color.a, alpha, seconds);
}

Tween TweenFade(WorldText& text, float alpha, float seconds) {
    return TweenField(text, text.color.a, alpha, seconds);
}

// Writes the alpha as well, so it competes with a `TweenFade` that runs on the same graphic.
Tween TweenColor(Graphic& graphic, Color color, float seconds) {
    return TweenField(graphic, graphic.color, color, seconds);
}

Tween TweenFill(Image& image, float fillAmount, float seconds) {
    return TweenField(image, image.fillAmount, fillAmount, seconds);
}

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 position, float seconds) {
    return TweenTo(
        &rect, [&rect] { return rect.AnchoredPosition(); },
        [&rect](Vec2 now) { rect.SetAnchoredPosition(now); }, position, seconds);
}

} // namespace engine
