/*
 * Converts between UTF-8 bytes and 32-bit characters. Decoding takes one character at a time off
 * the front of a view until nothing is left, and bad input gives U+FFFD instead of ending the
 * work. Encoding appends a marked first byte and then the remaining bits in groups of six.
 */
#include "engine/ui/text/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;
constexpr int LONGEST_SEQUENCE = 4;
constexpr int CONTINUATION_BITS = 6;
constexpr unsigned CONTINUATION_MARK = 0x80;
constexpr unsigned CONTINUATION_MASK = 0x3F;

/// 0 for ASCII, 1 for a continuation, otherwise the length of the sequence that the byte starts.
int LeadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

// The text must not be empty. At least one byte is removed on every path, so the loop in
// DecodeUtf8 ends.
char32_t TakeCharacter(std::string_view& text) {
    const int length = LeadingOnes(text.front());
    // The shift clears the length marks: 0xC3 has two leading ones, so 0xC3 & 0x3F leaves 0x03.
    // With 0xA9 next, the result is 0x03 << 6 | 0x29 = 0xE9.
    char32_t character = static_cast<unsigned char>(text.front()) & (0xFFU >> length);
    text.remove_prefix(1);

    if (length == 1 || length > LONGEST_SEQUENCE) {
        return REPLACEMENT;
    }

    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the view and is read as the start of the next
        // character, so a cut-off sequence before "A" does not swallow the "A".
        if (text.empty() || LeadingOnes(text.front()) != 1) {
            return REPLACEMENT;
        }

        character = (character << CONTINUATION_BITS) | (text.front() & CONTINUATION_MASK);
        text.remove_prefix(1);
    }

    return character <= LAST_CHARACTER ? character : REPLACEMENT;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }

    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned FIRST_BYTE_MARKS[] = {0x00, 0xC0, 0xE0, 0xF0};

    std::string bytes;
    for (const char32_t character : text) {
        // The comparisons add up to the number of continuation bytes. 0x20AC passes two of them
        // and becomes E2 82 AC.
        const int following = (character > 0x7F) + (character > 0x7FF) + (character > 0xFFFF);
        bytes += static_cast<char>(FIRST_BYTE_MARKS[following] |
                                   (character >> (following * CONTINUATION_BITS)));

        for (int i = following - 1; i >= 0; --i) {
            const unsigned bits = (character >> (i * CONTINUATION_BITS)) & CONTINUATION_MASK;
            bytes += static_cast<char>(CONTINUATION_MARK | bits);
        }
    }

    return bytes;
}

} // namespace engine
