/*
 * Gives checked access to a Json tree and turns each mismatch into a JsonError that tells where it
 * lies. A reader is a pointer to one value together with the dialect, the source name and the path
 * walked so far. Item and Member return a copy moved to the child with the path extended, so
 * nested reads build up paths such as cars[2].name. Failed checks go through Expected or straight
 * to Fail, which throws.
 */
#include "engine/assets/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace engine {
namespace {

/// Beyond this a double no longer holds every whole number.
constexpr double LARGEST_EXACT_WHOLE = 9007199254740992.0;

// Containers are only summed up, so that an error message does not quote a whole document.
std::string Summary(const Json& value) {
    switch (value.GetKind()) {
        case Json::Kind::Array:
            return fmt::format("a list of {}", value.Items().size());
        case Json::Kind::Object:
            return "an object";
        default:
            return value.Compact();
    }
}

} // namespace

JsonReader::JsonReader(const Json& document, JsonDialect dialect, std::string source)
    : _value(&document), _dialect(dialect), _source(std::move(source)) {}

bool JsonReader::Bool() const {
    if (!Is(Json::Kind::Bool)) {
        Expected("true or false");
    }
    return _value->Bool();
}

std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const {
    const double number = _value->Number();
    // A real such as 3.0 passes as 3, while 3.5 fails the truncation test. The bound also keeps
    // the cast below within the range of int64.
    const bool isWholeReal = Is(Json::Kind::Real) && std::trunc(number) == number &&
                             std::abs(number) <= LARGEST_EXACT_WHOLE;
    if (!Is(Json::Kind::Integer) && !isWholeReal) {
        Expected("a whole number");
    }

    const std::int64_t value = isWholeReal ? static_cast<std::int64_t>(number) : _value->Integer();
    if (value < min || value > max) {
        Expected(fmt::format("a whole number from {} to {}", min, max));
    }
    return value;
}

double JsonReader::Number() const {
    if (!_value->IsNumber()) {
        Expected("a number");
    }
    return _value->Number();
}

float JsonReader::Float() const {
    constexpr double LARGEST = std::numeric_limits<float>::max();
    // Converting a double beyond the float range is undefined, so 1e300 is read as the largest
    // float.
    return static_cast<float>(std::clamp(Number(), -LARGEST, LARGEST));
}

const std::string& JsonReader::Text() const {
    if (!Is(Json::Kind::Text)) {
        Expected("a text");
    }
    return _value->Text();
}

std::size_t JsonReader::OneOf(std::span<const std::string_view> choices) const {
    // A value of another kind has an empty text, so it fails here unless the choices contain an
    // empty name.
    const auto choice = std::ranges::find(choices, _value->Text());
    if (choice == choices.end()) {
        Expected(fmt::format("one of {}", fmt::join(choices, ", ")));
    }
    return static_cast<std::size_t>(choice - choices.begin());
}

std::size_t JsonReader::ItemCount() const {
    if (!Is(Json::Kind::Array)) {
        Expected("a list");
    }
    return _value->Items().size();
}

void JsonReader::RequireItems(std::size_t count) const {
    // The kind is tested first so that a value that is no list is reported with the wanted count,
    // not with ItemCount's plainer message.
    if (!Is(Json::Kind::Array) || ItemCount() != count) {
        Expected(fmt::format("a list of {}", count));
    }
}

JsonReader JsonReader::Item(std::size_t index) const {
    if (index >= ItemCount()) {
        // Index 2 in a list of two items reports "a list of at least 3".
        Expected(fmt::format("a list of at least {}", index + 1));
    }

    JsonReader item = Reading(_value->Items()[index]);
    item._field += fmt::format("[{}]", index);
    return item;
}

const std::vector<Json::Member>& JsonReader::Members() const {
    if (!Is(Json::Kind::Object)) {
        Expected("an object");
    }
    return _value->Members();
}

bool JsonReader::Has(std::string_view name) const {
    const auto member = std::ranges::find(Members(), name, &Json::Member::name);
    // In a config a null counts as given and reaches the field's own reader, where it empties an
    // optional. In a save it counts as absent, and the field keeps its value.
    return member != Members().end() &&
           (_dialect == JsonDialect::Config || member->value.GetKind() != Json::Kind::Null);
}

JsonReader JsonReader::Member(std::string_view name) const {
    // Find returns null for a value that is no object too, so this one check covers both a wrong
    // kind and a missing member.
    const Json* value = _value->Find(name);
    if (value == nullptr) {
        Expected(fmt::format("an object with the member \"{}\"", name));
    }

    JsonReader member = Reading(*value);
    member._field += fmt::format("{}{}", _field.empty() ? "" : ".", name);
    return member;
}

void JsonReader::RejectUnknownMembers(std::span<const std::string_view> known) const {
    for (const Json::Member& member : Members()) {
        const bool isKnown = std::ranges::find(known, member.name) != known.end();
        if (!isKnown && _dialect == JsonDialect::Config) {
            // Failing through the member's own reader puts the unknown name at the end of the
            // reported path.
            Member(member.name)
                .Fail(fmt::format("unknown member, expected one of {}", fmt::join(known, ", ")));
        }
    }
}

// Only the address of `value` is kept, so it must outlive the returned reader. ReadMap uses this
// to parse a key while errors still point at its entry.
JsonReader JsonReader::Reading(const Json& value) const {
    JsonReader reader = *this;
    reader._value = &value;
    return reader;
}

void JsonReader::Expected(std::string_view what) const {
    Fail(fmt::format("expected {}, found {}", what, Summary(*_value)));
}

void JsonReader::Fail(std::string_view problem) const {
    // At the root the path is empty and its part of the message is left out.
    throw JsonError(_field.empty() ? fmt::format("{}: {}", _source, problem)
                                   : fmt::format("{}: {}: {}", _source, _field, problem));
}

} // namespace engine
