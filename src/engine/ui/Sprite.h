#pragma once

#include <string>
#include <utility>

#include "engine/math/Math.h"

namespace engine {

class Json;
class JsonReader;
enum class JsonDialect;

/// A picture by name: "icons/coin" is assets/images/icons/coin.png, with the border that
/// assets/images/slices.json gives it. The file is read when it is first needed.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string name) : _name(std::move(name)) {}
    Sprite(const char* name) : _name(name) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    explicit operator bool() const { return !_name.empty(); }

    /// In canvas units, which are the pixels of its file.
    [[nodiscard]] Vec2 Size() const;

    /// Reads the file now, so that the frame that first shows it need not.
    void Preload() const;

    auto operator<=>(const Sprite&) const = default;

private:
    std::string _name;
};

void ReadJson(const JsonReader& reader, Sprite& sprite);
[[nodiscard]] Json WriteJson(const Sprite& sprite, JsonDialect dialect);

} // namespace engine
