#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/assets/EnumNames.h"
#include "engine/assets/JsonReader.h"
#include "engine/math/Color.h"

/// Records to and from JSON. A record lists its fields once, after its definition:
///
///     struct Chest : Reward { LootRarity rarity{}; int cards = 1; };
///     BOOST_DESCRIBE_STRUCT(Chest, (Reward), (rarity, cards))
///
/// A field may be a number, a bool, a string, an enum, a record, an optional, a vector, an array or
/// a map of those, or any type with these two functions in its namespace:
///
///     void ReadJson(const JsonReader& reader, T& value);
///     Json WriteJson(const T& value, JsonDialect dialect);
///
/// A record's `AfterRead()` runs once its fields are read and may throw std::invalid_argument to
/// refuse them. Its `BeforeWrite()` runs on a copy that is about to be written.
namespace engine {

void ReadJson(const JsonReader& reader, Vec2& vector);
void ReadJson(const JsonReader& reader, Vec3& vector);
void ReadJson(const JsonReader& reader, Color& color);
[[nodiscard]] Json WriteJson(Vec2 vector, JsonDialect dialect);
[[nodiscard]] Json WriteJson(Vec3 vector, JsonDialect dialect);
[[nodiscard]] Json WriteJson(Color color, JsonDialect dialect);

/// Members that the JSON leaves out keep the values they have.
template <class T>
void Deserialize(const JsonReader& reader, T& value);

template <class T>
[[nodiscard]] Json Serialize(const T& value, JsonDialect dialect);

/// Calls `visit(name, field)` for every described field of the record, inherited ones first.
template <class Record, class Visitor>
void ForEachField(Record& record, Visitor visit) {
    using Fields = boost::describe::describe_members<std::remove_const_t<Record>,
                                                     boost::describe::mod_any_access |
                                                         boost::describe::mod_inherited>;
    boost::mp11::mp_for_each<Fields>(
        [&](auto field) { visit(std::string_view(field.name), record.*field.pointer); });
}

namespace serialization {

template <class T>
concept Custom = requires(const JsonReader& reader, T& value) {
    ReadJson(reader, value);
};

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

template <class T>
concept List = requires(T& list) {
    list.push_back(std::declval<typename T::value_type>());
};

template <class T>
[[nodiscard]] T ReadInteger(const JsonReader& reader) {
    using Limits = std::numeric_limits<T>;
    constexpr auto MAX = std::min<std::uint64_t>(Limits::max(), INT64_MAX);
    return static_cast<T>(reader.Integer(Limits::min(), MAX));
}

template <DescribedEnum E>
[[nodiscard]] E ReadEnum(const JsonReader& reader) {
    if (reader.Dialect() == JsonDialect::Save && reader.Value().IsNumber()) {
        return static_cast<E>(ReadInteger<std::underlying_type_t<E>>(reader));
    }
    return ENUM_VALUES<E>[reader.OneOf(ENUM_NAMES<E>)];
}

template <Record T>
void ReadRecord(const JsonReader& reader, T& record) {
    std::vector<std::string_view> names;
    ForEachField(record, [&](std::string_view name, auto& field) {
        names.push_back(name);
        if (reader.Has(name)) {
            Deserialize(reader.Member(name), field);
        }
    });
    reader.RejectUnknownMembers(names);

    if constexpr (requires { record.AfterRead(); }) {
        try {
            record.AfterRead();
        } catch (const std::invalid_argument& refusal) {
            reader.Fail(refusal.what());
        }
    }
}

template <Map T>
void ReadMap(const JsonReader& reader, T& map) {
    map.clear();
    for (const Json::Member& member : reader.Members()) {
        const JsonReader entry = reader.Member(member.name);
        const Json name = member.name;

        typename T::key_type key{};
        Deserialize(entry.Reading(name), key);
        Deserialize(entry, map[key]);
    }
}

template <List T>
void ReadList(const JsonReader& reader, T& list) {
    list.clear();
    for (std::size_t i = 0; i < reader.ItemCount(); ++i) {
        typename T::value_type item{};
        Deserialize(reader.Item(i), item);
        list.push_back(std::move(item));
    }
}

template <Record T>
[[nodiscard]] Json WriteFields(const T& record, JsonDialect dialect) {
    Json object = Json::Object();
    ForEachField(record, [&](std::string_view name, const auto& field) {
        object.Set(name, Serialize(field, dialect));
    });
    return object;
}

} // namespace serialization

template <class T>
void Deserialize(const JsonReader& reader, T& value) {
    if constexpr (serialization::Custom<T>) {
        ReadJson(reader, value);
    } else if constexpr (std::same_as<T, bool>) {
        value = reader.Bool();
    } else if constexpr (std::integral<T>) {
        value = serialization::ReadInteger<T>(reader);
    } else if constexpr (std::same_as<T, float>) {
        value = reader.Float();
    } else if constexpr (std::same_as<T, double>) {
        value = reader.Number();
    } else if constexpr (std::same_as<T, std::string>) {
        value = reader.Text();
    } else if constexpr (std::is_enum_v<T>) {
        value = serialization::ReadEnum<T>(reader);
    } else if constexpr (serialization::Record<T>) {
        serialization::ReadRecord(reader, value);
    } else if constexpr (serialization::Optional<T>) {
        value.reset();
        if (!reader.Is(Json::Kind::Null)) {
            Deserialize(reader, value.emplace());
        }
    } else if constexpr (serialization::Map<T>) {
        serialization::ReadMap(reader, value);
    } else if constexpr (serialization::List<T>) {
        serialization::ReadList(reader, value);
    } else {
        static_assert(
            requires { value.size(); }, "Describe this type's fields");
        reader.RequireItems(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            Deserialize(reader.Item(i), value[i]);
        }
    }
}

template <class T>
Json Serialize(const T& value, JsonDialect dialect) {
    if constexpr (serialization::Custom<T>) {
        return WriteJson(value, dialect);
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return dialect == JsonDialect::Save ? Json(static_cast<std::int64_t>(value))
                                            : Json(EnumName(value));
    } else if constexpr (requires(T & copy) { copy.BeforeWrite(); }) {
        T copy = value;
        copy.BeforeWrite();
        return serialization::WriteFields(copy, dialect);
    } else if constexpr (serialization::Record<T>) {
        return serialization::WriteFields(value, dialect);
    } else if constexpr (serialization::Optional<T>) {
        return value ? Serialize(*value, dialect) : Json();
    } else if constexpr (serialization::Map<T>) {
        Json object = Json::Object();
        for (const auto& [key, item] : value) {
            object.Set(Serialize(key, JsonDialect::Config).Text(), Serialize(item, dialect));
        }
        return object;
    } else {
        Json array = Json::Array();
        for (const auto& item : value) {
            array.Add(Serialize(item, dialect));
        }
        return array;
    }
}

/// Reads stored text into `value`. Throws JsonError, in which `source` names the text.
template <class T>
void FromSaveText(std::string_view text, T& value, std::string source) {
    const Json document = Json::Parse(text);
    Deserialize(JsonReader(document, JsonDialect::Save, std::move(source)), value);
}

} // namespace engine
