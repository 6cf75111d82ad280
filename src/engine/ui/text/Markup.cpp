/*
 * Splits marked-up text into plain characters and a style for each of them. ParseMarkup walks the
 * text from the front and offers each bracketed piece to OpenTags. What that accepts changes the
 * current style and disappears; the rest is decoded as text in the style of the moment.
 */
#include "engine/ui/text/Markup.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

constexpr std::string_view SIZE_TAG = "size=";
constexpr std::string_view COLOR_TAG = "color=";

constexpr std::pair<std::string_view, Color> NAMED_COLORS[] = {
    {"black", Color::Hex(0x000000)},  {"blue", Color::Hex(0x0000FF)},
    {"green", Color::Hex(0x00FF00)},  {"orange", Color::Hex(0xFF8000)},
    {"red", Color::Hex(0xFF0000)},    {"white", Color::Hex(0xFFFFFF)},
    {"yellow", Color::Hex(0xFFFF00)},
};

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, color] : NAMED_COLORS) {
        if (value == name) {
            return color;
        }
    }

    return Color::Parse(value);
}

// In a text of size 50, "35" gives 0.7 and "80%" gives 0.8. The whole value must be a number. An
// empty or overflowing one leaves `number` at zero and is refused with the negative ones.
std::optional<float> ParseScale(std::string_view value, float size) {
    const bool isPercent = value.ends_with('%');
    value.remove_suffix(isPercent ? 1 : 0);

    float number = 0.0F;
    const char* end = value.data() + value.size();
    if (std::from_chars(value.data(), end, number).ptr != end || !std::isfinite(number) ||
        number <= 0.0F) {
        return std::nullopt;
    }

    return number / (isPercent ? 100.0F : size);
}

/// The tags that are open at a point of the text.
class OpenTags {
public:
    explicit OpenTags(float size) : _size(size) {}

    /// Takes what stands between the brackets. False when it is no tag.
    bool Apply(std::string_view tag) {
        if (tag.starts_with(SIZE_TAG)) {
            return Open(_scales, ParseScale(tag.substr(SIZE_TAG.size()), _size));
        }

        if (tag.starts_with(COLOR_TAG)) {
            return Open(_colors, ParseColor(tag.substr(COLOR_TAG.size())));
        }

        // Close accepts a closing tag even when nothing is open, so a stray one vanishes from the
        // text.
        return (tag == "/size" && Close(_scales)) || (tag == "/color" && Close(_colors));
    }

    [[nodiscard]] CharacterStyle Style() const {
        // The innermost tag counts alone: 80% within 50% is 0.8 of the text's size, not 0.4. Sizes
        // and colours have stacks of their own, so their tags may overlap.
        return {_scales.empty() ? 1.0F : _scales.back(),
                _colors.empty() ? std::nullopt : std::optional(_colors.back())};
    }

private:
    template <typename Value>
    static bool Open(std::vector<Value>& values, const std::optional<Value>& value) {
        if (value) {
            values.push_back(*value);
        }

        return value.has_value();
    }

    template <typename Value>
    static bool Close(std::vector<Value>& values) {
        if (!values.empty()) {
            values.pop_back();
        }

        return true;
    }

    float _size;
    std::vector<float> _scales;
    std::vector<Color> _colors;
};

} // namespace

StyledText ParseMarkup(std::string_view markup, float size) {
    StyledText text;
    OpenTags tags(size);

    while (!markup.empty()) {
        const std::size_t tagEnd = markup.starts_with('<') ? markup.find('>') : markup.npos;
        // In "<size=35>" the bracket ends at 8, and the 7 characters from 1 on are the tag.
        if (tagEnd != markup.npos && tags.Apply(markup.substr(1, tagEnd - 1))) {
            markup.remove_prefix(tagEnd + 1);
            continue;
        }

        // The search starts at 1, so a "<" that opened no tag is taken as text and each round
        // consumes something. "a<b>c" yields "a" and then "<b>c".
        const std::string_view plain = markup.substr(0, markup.find('<', 1));
        text.characters += DecodeUtf8(plain);
        // Only the characters just added get this style; earlier ones keep theirs.
        text.styles.resize(text.characters.size(), tags.Style());
        markup.remove_prefix(plain.size());
    }

    return text;
}

std::string StripMarkup(std::string_view markup) {
    // Any size would do here, as the styles are dropped.
    return EncodeUtf8(ParseMarkup(markup, 1.0F).characters);
}

} // namespace engine
