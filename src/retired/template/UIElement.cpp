/*
 * Shows and hides a screen through the alpha of its canvas group. Each method gets the group from
 * Group(), which stops a running fade first, so a Show during a Hide is not switched off at the
 * end.
 */
#include "retired/template/UIElement.h"

#include "engine/ui/UiTweens.h"

namespace retired {
namespace {

constexpr float FADE_SECONDS = 0.25F;

} // namespace

void UIElement::Show() {
    Group().alpha = 0;
    engine::TweenFade(Group(), 1, FADE_SECONDS);
}

void UIElement::Hide() {
    engine::TweenFade(Group(), 0, FADE_SECONDS).OnComplete([this] { HideInstantly(); });
}

void UIElement::ShowInstantly() {
    Group().alpha = 1;
}

void UIElement::HideInstantly() {
    Group().alpha = 0;
    Object().SetActive(false);
}

engine::CanvasGroup& UIElement::Group() {
    auto& group = Object().GetOrAdd<engine::CanvasGroup>();
    engine::KillTweens(&group);
    return group;
}

} // namespace retired
