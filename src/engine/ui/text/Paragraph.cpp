/*
 * Shapes one paragraph, measures its characters and breaks it into lines. The constructor settles
 * the direction, shapes the whole range once and sums the advances for each character. Lines and
 * LineFrom work on those sums alone, so trying another width costs no shaping. Glyphs then gives
 * what to draw for a line that Lines returned.
 */
#include "engine/ui/text/Paragraph.h"

#include <algorithm>

#include "engine/scene/Runtime.h"

namespace engine {
namespace {

struct CharacterRange {
    char32_t first;
    char32_t last;

    [[nodiscard]] constexpr bool Holds(char32_t character) const {
        return character >= first && character <= last;
    }
};

constexpr CharacterRange HEBREW_AND_ARABIC = {0x0590, 0x08FF};
constexpr CharacterRange LEFT_TO_RIGHT_LETTERS[] = {
    {U'A', U'Z'}, {U'a', U'z'}, {0x00C0, 0x058F}, {0x0900, 0x1FFF}};
constexpr CharacterRange THAI_LEADING_VOWELS = {0x0E40, 0x0E44};

/// The first letter decides the direction of a paragraph.
bool IsRightToLeft(std::u32string_view characters) {
    for (const char32_t character : characters) {
        if (HEBREW_AND_ARABIC.Holds(character)) {
            return true;
        }

        const auto holds = [character](CharacterRange range) { return range.Holds(character); };
        if (std::ranges::any_of(LEFT_TO_RIGHT_LETTERS, holds)) {
            return false;
        }
    }

    return false;
}

/// Thai puts no blanks between its words, but a leading vowel always starts a syllable.
bool CanEndLineBetween(char32_t before, char32_t after) {
    // In a run of blanks only the place before the first is a break: "ab  cd" can end at 2, and
    // Lines skips the blanks after it.
    return before != U' ' && (after == U' ' || THAI_LEADING_VOWELS.Holds(after));
}

} // namespace

Paragraph::Paragraph(const StyledText& text, std::size_t begin, std::size_t end,
                     const TextStyle& style)
    : _text(&text),
      _style(&style),
      _begin(begin),
      _end(end),
      _rightToLeft(IsRightToLeft(std::u32string_view(text.characters).substr(begin, end - begin))),
      _glyphs(Shape(begin, end)),
      _advances(end - begin, 0.0F) {
    for (const ShapedGlyph& glyph : _glyphs) {
        // Several glyphs may stand for one character, so their advances add up. A cluster of
        // several characters puts its whole advance on the first.
        _advances[glyph.character - begin] += glyph.advance * text.styles[glyph.character].scale;
    }
}

std::vector<Paragraph::Line> Paragraph::Lines(float maxWidth) const {
    std::vector<Line> lines;
    std::size_t next = _begin;

    // The body runs at least once, so an empty paragraph still takes up a line. At the end of the
    // text the search gives `npos`, which also ends the loop.
    do {
        lines.push_back(LineFrom(next, maxWidth));
        next = _text->characters.find_first_not_of(U' ', lines.back().end);
    } while (next < _end);

    return lines;
}

std::vector<ShapedGlyph> Paragraph::Glyphs(const Line& line) const {
    // Runs of mixed direction are put in order line by line, so a broken paragraph is shaped again.
    return line.begin == _begin && line.end == _end ? _glyphs : Shape(line.begin, line.end);
}

std::vector<ShapedGlyph> Paragraph::Shape(std::size_t begin, std::size_t end) const {
    const auto characters = std::u32string_view(_text->characters).substr(begin, end - begin);

    std::vector<ShapedGlyph> glyphs =
        PerRun<FontLibrary>().Shape(characters, *_style, _rightToLeft);
    for (ShapedGlyph& glyph : glyphs) {
        // Shaping counts from the start of the range, while the styles are indexed by the whole
        // text.
        glyph.character += begin;
    }

    return glyphs;
}

Paragraph::Line Paragraph::LineFrom(std::size_t begin, float maxWidth) const {
    const std::u32string& characters = _text->characters;
    std::size_t lastBreak = begin;
    float width = 0.0F;

    for (std::size_t i = begin; i < _end; ++i) {
        if (i > begin && CanEndLineBetween(characters[i - 1], characters[i])) {
            lastBreak = i;
        }

        width += Advance(i);
        // The first character is taken however narrow the width, or Lines would never get on. One
        // without an advance may belong to the cluster before it, so no line is cut there.
        if (i > begin && Advance(i) > 0.0F && width > maxWidth) {
            // With advances of 0.5 and a width of 2, "ab cd" overflows at 4 and ends at the break
            // at 2. "abcde" has no break, so it is cut at 4 and marked as split.
            Line line = Measure(begin, lastBreak > begin ? lastBreak : i);
            line.splitsWord = lastBreak == begin;
            return line;
        }
    }

    return Measure(begin, _end);
}

Paragraph::Line Paragraph::Measure(std::size_t begin, std::size_t end) const {
    // An empty line keeps the height of normal text. Otherwise the scale starts at zero, so that a
    // line of only small characters gets a small height.
    Line line{.begin = begin, .end = end, .scale = begin == end ? 1.0F : 0.0F};
    for (std::size_t i = begin; i < end; ++i) {
        line.width += Advance(i);
        line.scale = std::max(line.scale, _text->styles[i].scale);
    }

    return line;
}

float Paragraph::Advance(std::size_t character) const {
    // Takes an index into the whole text, which must lie within this paragraph.
    return _advances[character - _begin];
}

} // namespace engine
