#pragma once

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

/// A label or a paragraph in any script. It is shaped only when drawn or measured, so writing
/// `text` in every frame costs no more than the string.
class Text final : public Graphic {
public:
    /// UTF-8 in reading order, with <size> and <color> tags; see `ParseMarkup`.
    std::string text;

    TextStyle style;
    TextEffects effects;

    /// Shows only so many characters, each where it stands in the whole text: for typing it out.
    std::optional<std::size_t> visibleCharacters;

    /// Gives the rectangle the size of the text, as a row or a column needs it.
    bool fitWidth = false;
    bool fitHeight = false;

    /// The text as it is set in its rectangle.
    [[nodiscard]] const TextLayout& Layout();

    void Paint(UiPainter& painter, const Rect2& rect) override;

private:
    void Arrange() override;

    TextLayout _layout;

    /// With no limit along the axes that are fitted.
    TextLayout _unboundedLayout;
};

} // namespace engine
