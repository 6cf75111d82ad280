/*
 * Turns JSON text into a tree of Json values and writes such a tree back as text. Parse leaves the
 * syntax to nlohmann's parser and then copies its result through Convert, so the library's types
 * stay out of the engine's interface. Compact recurses over the tree by itself, while Pretty goes
 * through Indented, which hands plain values and empty containers back to Compact. Reals are made
 * finite when a value is constructed, so the writers never meet infinity or NaN.
 */
#include "engine/assets/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Parsed = nlohmann::ordered_json;

constexpr int MAX_DEPTH = 100;
constexpr std::size_t INDENT = 4;
constexpr std::size_t MAX_INLINE_LIST_LENGTH = 72;

/// JSON cannot spell infinity or NaN; the nearest number keeps the text readable.
template <class T>
T Finite(T value) {
    // NaN is tested first because clamp cannot order it; it becomes 0, and infinity becomes the
    // largest finite value.
    constexpr T LARGEST = std::numeric_limits<T>::max();
    return std::isnan(value) ? 0 : std::clamp(value, -LARGEST, LARGEST);
}

// Widening 0.1F directly would give 0.10000000149011612. Printing the float as "0.1" and reading
// that text back as a double gives 0.1 instead.
double ShortestDecimal(float value) {
    const std::string text = fmt::format("{}", Finite(value));
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

// An unsigned number above the int64 maximum, such as 9223372036854775808, does not fit, so
// Convert keeps it as a real and accepts the rounding.
bool FitsInteger(const Parsed& number) {
    return number.is_number_unsigned()
               ? number.get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max()
               : number.is_number_integer();
}

// The root has depth 0, so values down to depth 100 are accepted and one at depth 101 throws. The
// bound also limits how deep the recursive writers go for a parsed tree.
Json Convert(const Parsed& parsed, int depth) {
    if (depth > MAX_DEPTH) {
        throw JsonError("nested too deeply");
    }

    if (parsed.is_array()) {
        Json array = Json::Array();
        for (const Parsed& item : parsed) {
            array.Add(Convert(item, depth + 1));
        }
        return array;
    }

    if (parsed.is_object()) {
        Json object = Json::Object();
        for (const auto& member : parsed.items()) {
            object.Set(member.key(), Convert(member.value(), depth + 1));
        }
        return object;
    }

    if (parsed.is_number()) {
        return FitsInteger(parsed) ? Json(parsed.get<std::int64_t>()) : Json(parsed.get<double>());
    }
    if (parsed.is_string()) {
        return parsed.get<std::string>();
    }
    return parsed.is_boolean() ? Json(parsed.get<bool>()) : Json();
}

std::string Quoted(const std::string& text) {
    // Bytes that are not valid UTF-8 are replaced, where the library's default would throw. Other
    // non-ASCII characters are written as they are.
    return Parsed(text).dump(-1, ' ', false, Parsed::error_handler_t::replace);
}

// A whole real such as 2.0 formats as "2" and would be parsed back as an integer, so ".0" is
// added. Text with an exponent, such as "1e+20", already reads as a real.
std::string RealText(double value) {
    const std::string text = fmt::format("{}", value);
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

bool IsContainer(const Json& value) {
    return value.GetKind() == Json::Kind::Array || value.GetKind() == Json::Kind::Object;
}

std::string Indented(const Json& value, std::size_t indent);

// `indent` is the column of the closing bracket; the entries stand INDENT further in. Only the
// first line of each entry is indented here, since nested blocks already carry their own
// indentation.
std::string Block(char open, const std::vector<std::string>& lines, char close,
                  std::size_t indent) {
    const std::string lineBreak = "\n" + std::string(indent + INDENT, ' ');
    return fmt::format("{}{}{}\n{}{}", open, lineBreak, fmt::join(lines, "," + lineBreak),
                       std::string(indent, ' '), close);
}

std::string IndentedArray(const std::vector<Json>& items, std::size_t indent) {
    std::vector<std::string> lines;
    for (const Json& item : items) {
        lines.push_back(Indented(item, indent + INDENT));
    }

    // The length counts brackets and separators but not the indentation or the member name before
    // the list. A nested container, even an empty one, forces a block: [[1,2],[3,4]] is split,
    // while each inner pair stays on one line.
    const std::string oneLine = fmt::format("[{}]", fmt::join(lines, ", "));
    const bool staysInline =
        oneLine.size() <= MAX_INLINE_LIST_LENGTH && std::ranges::none_of(items, IsContainer);
    return staysInline ? oneLine : Block('[', lines, ']', indent);
}

std::string Indented(const Json& value, std::size_t indent) {
    if (!value.Items().empty()) {
        return IndentedArray(value.Items(), indent);
    }
    if (value.Members().empty()) {
        return value.Compact();
    }

    std::vector<std::string> lines;
    for (const Json::Member& member : value.Members()) {
        lines.push_back(Quoted(member.name) + ": " + Indented(member.value, indent + INDENT));
    }
    return Block('{', lines, '}', indent);
}

} // namespace

Json::Json() = default;
// Array and Object start from here, so the kind is set even while the container is empty.
Json::Json(Kind kind) : _kind(kind) {}
Json::Json(bool value) : _kind(Kind::Bool), _integer(value ? 1 : 0) {}
Json::Json(double value) : _kind(Kind::Real), _real(Finite(value)) {}
Json::Json(float value) : Json(ShortestDecimal(value)) {}
Json::Json(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(const char* text) : Json(std::string(text)) {}

// These are defaulted here because Member is only declared inside the class, and copying, moving
// or destroying a vector of it needs the complete type.
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

Json Json::Array() {
    return Json(Kind::Array);
}

Json Json::Object() {
    return Json(Kind::Object);
}

Json Json::Parse(std::string_view text) {
    try {
        return Convert(Parsed::parse(text), 0);
    } catch (const Parsed::exception& error) {
        // The parser's messages open with its own error code in brackets.
        const std::string message = error.what();
        // Cuts everything up to the first blank. Without a blank, npos + 1 wraps to 0 and the
        // whole message is kept.
        throw JsonError(message.substr(message.find(' ') + 1));
    }
}

Json& Json::Add(Json item) {
    _items.push_back(std::move(item));
    return *this;
}

Json& Json::Set(std::string_view name, Json value) {
    // The search is linear, and a replaced member keeps its old position.
    const auto existing = std::ranges::find(_members, name, &Member::name);
    if (existing != _members.end()) {
        existing->value = std::move(value);
    } else {
        _members.push_back({std::string(name), std::move(value)});
    }
    return *this;
}

double Json::Number() const {
    return _kind == Kind::Integer ? static_cast<double>(_integer) : _real;
}

// The pointer leads into this value's member list, so adding a member afterwards may leave it
// dangling.
const Json* Json::Find(std::string_view name) const {
    const auto member = std::ranges::find(_members, name, &Member::name);
    return member != _members.end() ? &member->value : nullptr;
}

std::string Json::Compact() const {
    std::vector<std::string> parts;
    switch (_kind) {
        case Kind::Null:
            break;
        case Kind::Bool:
            return Bool() ? "true" : "false";
        case Kind::Integer:
            return std::to_string(_integer);
        case Kind::Real:
            return RealText(_real);
        case Kind::Text:
            return Quoted(_text);
        case Kind::Array:
            for (const Json& item : _items) {
                parts.push_back(item.Compact());
            }
            return fmt::format("[{}]", fmt::join(parts, ","));
        case Kind::Object:
            for (const Member& member : _members) {
                parts.push_back(Quoted(member.name) + ":" + member.value.Compact());
            }
            // Doubled braces are fmt's escape for a literal one, so the innermost pair is the
            // placeholder.
            return fmt::format("{{{}}}", fmt::join(parts, ","));
    }
    return "null";
}

std::string Json::Pretty() const {
    return Indented(*this, 0);
}

} // namespace engine
