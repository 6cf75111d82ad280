#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Text that is not JSON, or JSON that does not fit the type it is read into.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their members in the order they were added.
/// Records are read and written through Serialization.h; use this directly for loose data:
///
///     const Json line = Json::Object().Set("event", "start_racing").Set("race", 1);
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };
    struct Member;

    Json();
    Json(bool value);
    Json(double value);
    /// Keeps the float's shortest decimal form, so 0.1F is written as 0.1.
    Json(float value);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    template <std::integral T>
    Json(T value) : Json(Kind::Integer) {
        _integer = static_cast<std::int64_t>(value);
    }

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    [[nodiscard]] static Json Array();
    [[nodiscard]] static Json Object();

    /// Throws a JsonError that gives the line and the column of the first mistake.
    [[nodiscard]] static Json Parse(std::string_view text);

    /// Appends to an array.
    Json& Add(Json item);
    /// Adds a member to an object, or replaces the one of that name.
    Json& Set(std::string_view name, Json value);

    [[nodiscard]] Kind GetKind() const { return _kind; }
    [[nodiscard]] bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }

    // Each of these reads as zero or empty when the value is of another kind.
    [[nodiscard]] bool Bool() const { return _kind == Kind::Bool && _integer != 0; }
    [[nodiscard]] std::int64_t Integer() const { return _kind == Kind::Integer ? _integer : 0; }
    [[nodiscard]] double Number() const;
    [[nodiscard]] const std::string& Text() const { return _text; }
    [[nodiscard]] const std::vector<Json>& Items() const { return _items; }
    [[nodiscard]] const std::vector<Member>& Members() const { return _members; }

    /// The member of that name, or null.
    [[nodiscard]] const Json* Find(std::string_view name) const;

    /// On one line, with no blanks.
    [[nodiscard]] std::string Compact() const;
    /// Indented, one member a line; short lists of plain values stay on one line.
    [[nodiscard]] std::string Pretty() const;

private:
    explicit Json(Kind kind);

    Kind _kind = Kind::Null;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

struct Json::Member {
    std::string name;
    Json value;
};

} // namespace engine
