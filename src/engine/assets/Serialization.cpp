/*
 * Converts vectors and colours to and from JSON. Writing chooses the shape by dialect: objects
 * with one member per axis for a save, lists or a hex colour for a config. Reading goes by the
 * shape it finds instead, so either form loads in either dialect.
 */
#include "engine/assets/Serialization.h"

namespace engine {
namespace {

/// Reads a list of numbers, or an object whose members are named by the letters of `axes`.
void ReadAxes(const JsonReader& reader, std::string_view axes, std::vector<float*> values) {
    // A list must have exactly one number per axis. An object needs no count, because Member fails
    // on the first missing letter.
    if (!reader.Is(Json::Kind::Object)) {
        reader.RequireItems(axes.size());
    }

    for (std::size_t i = 0; i < axes.size(); ++i) {
        const bool isNamed = reader.Is(Json::Kind::Object);
        *values[i] = (isNamed ? reader.Member(axes.substr(i, 1)) : reader.Item(i)).Float();
    }
}

// `values` must hold one number per letter of `axes`, in the same order.
Json WriteAxes(std::string_view axes, std::vector<float> values, JsonDialect dialect) {
    Json json = dialect == JsonDialect::Save ? Json::Object() : Json::Array();
    for (std::size_t i = 0; i < axes.size(); ++i) {
        if (dialect == JsonDialect::Save) {
            json.Set(axes.substr(i, 1), values[i]);
        } else {
            json.Add(values[i]);
        }
    }
    return json;
}

} // namespace

void ReadJson(const JsonReader& reader, Vec2& vector) {
    ReadAxes(reader, "xy", {&vector.x, &vector.y});
}

void ReadJson(const JsonReader& reader, Vec3& vector) {
    ReadAxes(reader, "xyz", {&vector.x, &vector.y, &vector.z});
}

void ReadJson(const JsonReader& reader, Color& color) {
    // The object form needs all four members, alpha included.
    if (reader.Is(Json::Kind::Object)) {
        ReadAxes(reader, "rgba", {&color.r, &color.g, &color.b, &color.a});
        return;
    }

    const std::optional<Color> parsed = Color::Parse(reader.Value().Text());
    if (!parsed) {
        reader.Expected("a colour such as \"#2f8ff5\"");
    }
    // Assigned only after parsing succeeded, so a refused text leaves the colour as it was.
    color = *parsed;
}

Json WriteJson(Vec2 vector, JsonDialect dialect) {
    return WriteAxes("xy", {vector.x, vector.y}, dialect);
}

Json WriteJson(Vec3 vector, JsonDialect dialect) {
    return WriteAxes("xyz", {vector.x, vector.y, vector.z}, dialect);
}

Json WriteJson(Color color, JsonDialect dialect) {
    return dialect == JsonDialect::Save
               ? WriteAxes("rgba", {color.r, color.g, color.b, color.a}, dialect)
               : Json(color.ToHex());
}

} // namespace engine
