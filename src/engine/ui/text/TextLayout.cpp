#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/text/Markup.h"
#include "engine/ui/text/Paragraph.h"

namespace engine {
namespace {

/// In ems. Capitals are centred in their line, so that a label sits in the middle of its button.
constexpr float CAPITAL_HEIGHT = 0.727F;

/// In ems; keeps a text in a box of exactly its own width from wrapping on a rounding error.
constexpr float WIDTH_TOLERANCE = 0.001F;

constexpr int SHRINK_STEPS = 8;

/// The lines of a text at one font size.
struct Block {
    struct Line {
        const Paragraph* paragraph;
        Paragraph::Line span;
    };

    std::vector<Line> lines;
    float fontSize = 0.0F;
    Vec2 extent{0.0F, 0.0F};
    bool fits = true;
};

std::vector<Paragraph> SplitParagraphs(const StyledText& text, const TextStyle& style) {
    std::vector<Paragraph> paragraphs;
    for (std::size_t begin = 0; begin <= text.characters.size();) {
        const std::size_t end =
            std::min(text.characters.find(U'\n', begin), text.characters.size());
        paragraphs.emplace_back(text, begin, end, style);
        begin = end + 1;
    }

    return paragraphs;
}

Block BreakLines(const std::vector<Paragraph>& paragraphs, const TextStyle& style, Vec2 box,
                 float fontSize) {
    const float boxEms = box.x / fontSize + WIDTH_TOLERANCE;
    const float wrapEms = style.wrap ? boxEms : std::numeric_limits<float>::max();

    Block block;
    block.fontSize = fontSize;
    for (const Paragraph& paragraph : paragraphs) {
        for (const Paragraph::Line& line : paragraph.Lines(wrapEms)) {
            block.lines.push_back({&paragraph, line});
            block.extent.x = std::max(block.extent.x, line.width * fontSize);
            block.extent.y += line.scale * style.lineHeight * fontSize;
            block.fits = block.fits && !line.splitsWord && line.width <= boxEms;
        }
    }

    // The space above the first line and below the last may stand outside the box.
    const float leading = (style.lineHeight - 1.0F) * fontSize;
    block.fits = block.fits && block.extent.y - leading <= box.y + WIDTH_TOLERANCE;
    return block;
}

Block FitLines(const std::vector<Paragraph>& paragraphs, const TextStyle& style, Vec2 box) {
    Block block = BreakLines(paragraphs, style, box, style.size);
    if (block.fits || style.minSize <= 0.0F || style.minSize >= style.size) {
        return block;
    }

    float smallEnough = style.minSize;
    float tooLarge = style.size;
    for (int step = 0; step < SHRINK_STEPS; ++step) {
        const float middle = (smallEnough + tooLarge) / 2.0F;
        (BreakLines(paragraphs, style, box, middle).fits ? smallEnough : tooLarge) = middle;
    }

    return BreakLines(paragraphs, style, box, smallEnough);
}

/// The share of the spare room that comes before the text: none, half or all of it.
template <typename Align>
float ShareBefore(Align align) {
    return static_cast<float>(align) / 2.0F;
}

std::vector<PlacedGlyph> PlaceGlyphs(const Block& block, const StyledText& text,
                                     const TextStyle& style, Vec2 box) {
    std::vector<PlacedGlyph> placed;
    float top = box.y - (box.y - block.extent.y) * ShareBefore(style.verticalAlign);

    for (const auto& [paragraph, line] : block.lines) {
        const float lineSize = line.scale * block.fontSize;
        Vec2 pen((box.x - line.width * block.fontSize) * ShareBefore(style.align),
                 top - lineSize * (style.lineHeight + CAPITAL_HEIGHT) / 2.0F);

        for (const ShapedGlyph& glyph : paragraph->Glyphs(line)) {
            const CharacterStyle& look = text.styles[glyph.character];
            const float size = look.scale * block.fontSize;
            placed.push_back(
                {glyph.id, pen + glyph.offset * size, size, look.color, glyph.character});
            pen.x += glyph.advance * size;
        }

        top -= lineSize * style.lineHeight;
    }

    return placed;
}

} // namespace

void TextLayout::Update(std::string_view markup, const TextStyle& style, Vec2 box) {
    if (markup == _markup && style == _style && box == _box) {
        return;
    }

    const StyledText text = ParseMarkup(markup, style.size);
    const std::vector<Paragraph> paragraphs = SplitParagraphs(text, style);
    const Block block = FitLines(paragraphs, style, box);

    _glyphs = PlaceGlyphs(block, text, style, box);
    _extent = block.extent;
    _fontSize = block.fontSize;
    _lineCount = static_cast<int>(block.lines.size());

    _markup = markup;
    _style = style;
    _box = box;
}

} // namespace engine
