/*
 * Lays out and paints a text at its object's origin, and enters each new text in its run's list.
 */
#include "engine/ui/WorldText.h"

#include "engine/scene/Runtime.h"
#include "engine/ui/draw/TextPainting.h"

namespace engine {

void WorldText::Paint(UiPainter& painter) {
    _layout.Update(text, style, {});
    PaintText(painter, _layout, {}, color, effects);
}

void WorldText::OnCreate() {
    auto& texts = PerRun<WorldTextList>().texts;
    // Drops empty handles first, so that they do not pile up.
    std::erase(texts, Handle<WorldText>());
    texts.emplace_back(this);
}

} // namespace engine
