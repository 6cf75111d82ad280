#pragma once

#include <vector>

#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/Markup.h"

namespace engine {

/// The characters between two line feeds, shaped once and then broken into lines at any width.
/// Lengths are in ems of the text's size.
class Paragraph {
public:
    struct Line {
        /// Indices into the whole text. Blanks at a break belong to neither line.
        std::size_t begin = 0;
        std::size_t end = 0;

        float width = 0.0F;

        /// Of its largest character.
        float scale = 1.0F;

        bool splitsWord = false;
    };

    /// `text` and `style` must outlive the paragraph.
    Paragraph(const StyledText& text, std::size_t begin, std::size_t end, const TextStyle& style);

    /// There is at least one.
    [[nodiscard]] std::vector<Line> Lines(float maxWidth) const;

    /// From left to right; their characters count from the start of the whole text.
    [[nodiscard]] std::vector<ShapedGlyph> Glyphs(const Line& line) const;

private:
    [[nodiscard]] std::vector<ShapedGlyph> Shape(std::size_t begin, std::size_t end) const;
    [[nodiscard]] Line LineFrom(std::size_t begin, float maxWidth) const;
    [[nodiscard]] Line Measure(std::size_t begin, std::size_t end) const;
    [[nodiscard]] float Advance(std::size_t character) const;

    const StyledText* _text;
    const TextStyle* _style;
    std::size_t _begin;
    std::size_t _end;
    bool _rightToLeft;
    std::vector<ShapedGlyph> _glyphs;

    /// For each character; zero for one that is part of the cluster before it.
    std::vector<float> _advances;
};

} // namespace engine
