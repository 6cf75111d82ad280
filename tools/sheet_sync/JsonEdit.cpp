/*
 * Changes a JSON text so that it says what `after` says, while the parts that stay equal keep
 * their layout. Scanner finds where each value stands in the text; Editor walks the old value, the
 * new value and those places together and notes a replacement wherever they differ. It goes as
 * deep as the structures match and rewrites a whole value where they do not. Nothing is changed
 * until the walk is over, because every place refers to the text as it was. `before` has to be the
 * content of `text`, though it may hold defaults the text leaves out.
 */
#include "tools/sheet_sync/JsonEdit.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

namespace sheet_sync {
namespace {

using engine::Json;

constexpr std::string_view BLANKS = " \t\r\n";

/// Where a value stands in the text, and where its members or items stand.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
    // In the order of the text, so the last one here is also the last one written, below which new
    // members go.
    std::vector<std::pair<std::string, Span>> members;
    std::vector<Span> items;

    /// Null when the object does not write that member.
    [[nodiscard]] const Span* Member(std::string_view name) const {
        const auto member = std::ranges::find(members, name, &std::pair<std::string, Span>::first);
        return member != members.end() ? &member->second : nullptr;
    }
};

/// Finds the values of a JSON text without decoding them.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _text(text) {}

    // Gives a half-open range without the blanks around it, calling itself for nested values.
    // Numbers and words are only measured, not checked: they run up to the next comma, closing
    // bracket or blank.
    Span Value() {
        SkipBlanks();
        Span span{.begin = _at};
        if (Peek() == '{') {
            List('}', [&] {
                std::string name = Name();
                Expect(':');
                span.members.emplace_back(std::move(name), Value());
            });
        } else if (Peek() == '[') {
            List(']', [&] { span.items.push_back(Value()); });
        } else if (Peek() == '"') {
            String();
        } else {
            // A value that ends the text has no such symbol after it; the search then gives npos,
            // which is cut to the text's length.
            _at = std::min(_text.find_first_of(",]}" + std::string(BLANKS), _at), _text.size());
        }

        span.end = _at;
        // Catches a value that is not there, such as after the comma in "[1,]", where the scan
        // stops at the bracket it started on.
        if (span.end == span.begin) {
            Fail();
        }
        return span;
    }

private:
    // Past the end it gives a character that matches none of the symbols asked for, so callers
    // need no bounds check.
    [[nodiscard]] char Peek() const { return _at < _text.size() ? _text[_at] : '\0'; }

    void SkipBlanks() { _at = std::min(_text.find_first_not_of(BLANKS, _at), _text.size()); }

    [[noreturn]] void Fail() const {
        throw engine::JsonError(fmt::format("unexpected text at offset {}", _at));
    }

    void Expect(char symbol) {
        SkipBlanks();
        if (Peek() != symbol) {
            Fail();
        }
        ++_at;
    }

    /// The entries of an object or an array, after its opening bracket.
    template <class Entry>
    void List(char close, Entry entry) {
        ++_at;
        SkipBlanks();
        if (Peek() == close) {
            ++_at;
            return;
        }

        // Blanks are skipped before each look for a comma, and another entry is read only after
        // one. Whatever else follows an entry must be the closing bracket.
        for (entry(); (SkipBlanks(), Peek() == ','); entry()) {
            ++_at;
        }
        Expect(close);
    }

    void String() {
        Expect('"');
        while (_at < _text.size() && _text[_at] != '"') {
            // Steps over an escaped character together with its backslash, so an escaped quote
            // does not end the string. A backslash at the very end carries the position past the
            // text; the Expect below brings it back and fails.
            _at += _text[_at] == '\\' ? 2 : 1;
        }
        Expect('"');
    }

    std::string Name() {
        SkipBlanks();
        const std::size_t begin = _at;
        String();
        // Decoded, unlike the values, because names are compared with those of the parsed JSON,
        // and the text may write them with escapes.
        return Json::Parse(_text.substr(begin, _at - begin)).Text();
    }

    std::string_view _text;
    std::size_t _at = 0;
};

/// The blanks that begin the line of `at`, up to `at`.
std::string_view IndentAt(std::string_view text, std::size_t at) {
    // The search starts before `at`, and at 0 there is nothing before it to search.
    const std::size_t lineBreak = at == 0 ? std::string_view::npos : text.rfind('\n', at - 1);
    const std::size_t start = lineBreak == std::string_view::npos ? 0 : lineBreak + 1;
    // Stops at the first character that is no blank, which need not be `at`: for the 5 in a line
    // that reads "speed": 5 after four blanks, the result is those four.
    const std::size_t end = std::min(text.find_first_not_of(" \t", start), at);
    return text.substr(start, end - start);
}

/// The blanks that begin the first indented line.
std::string_view IndentStep(std::string_view text, std::string_view fallback) {
    for (std::size_t lineBreak = text.find('\n'); lineBreak != std::string_view::npos;
         lineBreak = text.find('\n', lineBreak + 1)) {
        const std::size_t start = lineBreak + 1;
        const std::size_t end = text.find_first_not_of(" \t", start);
        // Passes over lines that hold nothing but blanks, as their width says nothing about the
        // step.
        if (end != std::string_view::npos && end > start &&
            BLANKS.find(text[end]) == std::string_view::npos) {
            return text.substr(start, end - start);
        }
    }
    return fallback;
}

bool Same(const Json& one, const Json& other) {
    // Compares the compact form, so spacing in the source makes no difference.
    return one.Compact() == other.Compact();
}

/// Whether every member of `one` has a namesake in `other`.
bool NamesAreIn(const Json& one, const Json& other) {
    return std::ranges::all_of(one.Members(), [&other](const Json::Member& member) {
        return other.Find(member.name) != nullptr;
    });
}

class Editor {
public:
    explicit Editor(std::string_view text)
        : _text(text),
          _lineBreak(text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n"),
          _step(IndentStep(text, "    ")) {}

    void Compare(const Json& before, const Json& after, const Span& span) {
        // Equal values get no edit, which is what keeps their spacing and the way their numbers
        // are written.
        if (Same(before, after)) {
            return;
        }

        if (before.GetKind() == Json::Kind::Object && after.GetKind() == Json::Kind::Object &&
            CanEditMembers(before, after, span)) {
            EditMembers(before, after, span);
        } else if (before.GetKind() == Json::Kind::Array && after.GetKind() == Json::Kind::Array &&
                   CanEditItems(before, after, span)) {
            EditItems(before, after, span);
        } else {
            Replace(span, after);
        }
    }

    [[nodiscard]] std::string Apply() {
        // Works from the back, so an edit that changes the length does not shift the places still
        // to come: one at 40 is made before one at 10.
        std::ranges::sort(_edits, std::greater(), &Edit::begin);
        std::string text(_text);
        for (const Edit& edit : _edits) {
            text.replace(edit.begin, edit.end - edit.begin, edit.text);
        }
        return text;
    }

private:
    // A half-open range of the original text. Where `begin` equals `end`, the text is inserted.
    struct Edit {
        std::size_t begin;
        std::size_t end;
        std::string text;
    };

    /// Whether `span` puts its first entry on a line of its own, below its bracket.
    [[nodiscard]] bool IsBlock(const Span& span, std::size_t firstEntry) const {
        return _text.substr(span.begin, firstEntry - span.begin).find('\n') != std::string::npos;
    }

    /// Members are only ever changed, or added below the last when the file left them out.
    [[nodiscard]] bool CanEditMembers(const Json& before, const Json& after,
                                      const Span& span) const {
        // Both must have the same names. If one was added or dropped, the whole object is written
        // anew.
        if (!NamesAreIn(before, after) || !NamesAreIn(after, before)) {
            return false;
        }

        // True if a member that the text leaves out has changed, and so has to be written now.
        const bool appends = std::ranges::any_of(after.Members(), [&](const auto& member) {
            return span.Member(member.name) == nullptr &&
                   !Same(*before.Find(member.name), member.value);
        });
        // A new line needs a written member to follow, in an object spread over lines. An empty or
        // one-line object is replaced instead.
        return !appends ||
               (!span.members.empty() && IsBlock(span, span.members.front().second.begin));
    }

    void EditMembers(const Json& before, const Json& after, const Span& span) {
        for (const Json::Member& member : after.Members()) {
            // Find cannot give null here, because CanEditMembers has found every name of one in
            // the other.
            const Json& old = *before.Find(member.name);
            if (const Span* written = span.Member(member.name)) {
                Compare(old, member.value, *written);
            } else if (!Same(old, member.value)) {
                // The file left the member out, to take its default.
                Append(span.members.back().second, Json(member.name).Compact() + ": ",
                       member.value);
            }
        }
    }

    /// Items are changed where they stand, and new ones go below the last.
    [[nodiscard]] static bool CanEditItems(const Json& before, const Json& after,
                                           const Span& span) {
        // Items are matched by position, so a shorter list is replaced whole. The text must also
        // hold as many items as `before`, or the places would not belong to them.
        return after.Items().size() >= before.Items().size() &&
               span.items.size() == before.Items().size();
    }

    void EditItems(const Json& before, const Json& after, const Span& span) {
        const std::size_t kept = before.Items().size();
        // An array that grows from empty, or that stands on one line, is written anew. The test
        // for zero comes first, as items[0] exists only after it.
        if (after.Items().size() > kept && (kept == 0 || !IsBlock(span, span.items[0].begin))) {
            Replace(span, after);
            return;
        }

        for (std::size_t i = 0; i < kept; ++i) {
            Compare(before.Items()[i], after.Items()[i], span.items[i]);
        }
        for (std::size_t i = kept; i < after.Items().size(); ++i) {
            Append(span.items.back(), "", after.Items()[i]);
        }
    }

    void Replace(const Span& span, const Json& value) {
        // Further lines of the value are indented from the line it starts on, so its closing
        // bracket lines up with that line.
        _edits.push_back({span.begin, span.end, Format(value, IndentAt(_text, span.begin))});
    }

    /// Puts a new entry on the lines after `last`, the entry before it.
    void Append(const Span& last, const std::string& name, const Json& value) {
        const std::string_view indent = IndentAt(_text, last.begin);
        // Inserts right behind the last entry, comma first, so the line break and the bracket that
        // follow it stay where they are.
        _edits.push_back(
            {last.end, last.end,
             fmt::format(",{}{}{}{}", _lineBreak, indent, name, Format(value, indent))});
    }

    /// The value as Json::Pretty writes it, moved to the file's indent step and below `indent`.
    [[nodiscard]] std::string Format(const Json& value, std::string_view indent) const {
        const std::string pretty = value.Pretty();
        // A value that fits on one line has no indented line. The fallback then gives a step of 1,
        // which keeps the division below from dividing by zero.
        const std::size_t prettyStep = IndentStep(pretty, " ").size();

        std::string text;
        std::size_t start = 0;
        for (std::size_t lineEnd = pretty.find('\n'); lineEnd != std::string::npos;
             lineEnd = pretty.find('\n', start)) {
            text += pretty.substr(start, lineEnd - start) + _lineBreak + std::string(indent);
            start = lineEnd + 1;
            // Counts the blanks of the next line, which are then swapped for the file's own steps.
            // If Pretty indents by 2 and the file by 4, a line with 4 blanks is at level 2 and
            // gets 8, after `indent`.
            const std::size_t depth =
                std::min(pretty.find_first_not_of(' ', start), pretty.size()) - start;
            for (std::size_t level = 0; level < depth / prettyStep; ++level) {
                text += _step;
            }
            start += depth;
        }
        // The last line has no break after it. The first got no indent either, as it goes where
        // the old value or the name already stands.
        return text + pretty.substr(start);
    }

    std::string_view _text;
    std::string _lineBreak;
    std::string _step;
    std::vector<Edit> _edits;
};

} // namespace

std::string EditJsonText(std::string_view text, const Json& before, const Json& after) {
    Editor editor(text);
    // The text is scanned even when nothing differs, so one that cannot be read throws JsonError
    // in any case. With no difference it comes back unchanged.
    editor.Compare(before, after, Scanner(text).Value());
    return editor.Apply();
}

} // namespace sheet_sync
