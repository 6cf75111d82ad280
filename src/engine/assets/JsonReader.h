#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/Json.h"

namespace engine {

/// Who a JSON text is written for.
enum class JsonDialect {
    /// A designer: enums by name, vectors as lists, colours as "#rrggbb"; an unknown member is a
    /// mistake.
    Config,
    /// The next start of the game: enums as numbers, vectors and colours member by member; unknown
    /// members and nulls are passed over, so that other versions' saves still load.
    Save,
};

/// A place in a JSON document that is being read. Every accessor checks the value's type, and
/// throws a JsonError that names the file, the field and what was expected. The document must
/// outlive its readers.
class JsonReader {
public:
    /// `source` names the document in error messages.
    JsonReader(const Json& document, JsonDialect dialect, std::string source);

    [[nodiscard]] const Json& Value() const { return *_value; }
    [[nodiscard]] JsonDialect Dialect() const { return _dialect; }
    [[nodiscard]] bool Is(Json::Kind kind) const { return _value->GetKind() == kind; }

    [[nodiscard]] bool Bool() const;
    [[nodiscard]] std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    [[nodiscard]] double Number() const;
    [[nodiscard]] float Float() const;
    [[nodiscard]] const std::string& Text() const;
    /// The index in `choices` of this text.
    [[nodiscard]] std::size_t OneOf(std::span<const std::string_view> choices) const;

    [[nodiscard]] std::size_t ItemCount() const;
    /// Fails unless this is a list of exactly `count` items.
    void RequireItems(std::size_t count) const;
    [[nodiscard]] JsonReader Item(std::size_t index) const;

    [[nodiscard]] const std::vector<Json::Member>& Members() const;
    /// Whether this object gives a value for the member.
    [[nodiscard]] bool Has(std::string_view name) const;
    [[nodiscard]] JsonReader Member(std::string_view name) const;
    /// Fails, in a config, when this object has a member that is not among `known`.
    void RejectUnknownMembers(std::span<const std::string_view> known) const;
    /// A reader that reports its errors at this place but reads another value.
    [[nodiscard]] JsonReader Reading(const Json& value) const;

    /// Throws "<file>: <field>: expected <what>, found <value>".
    [[noreturn]] void Expected(std::string_view what) const;
    /// Throws "<file>: <field>: <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    const Json* _value;
    JsonDialect _dialect;
    std::string _source;
    std::string _field;
};

} // namespace engine
