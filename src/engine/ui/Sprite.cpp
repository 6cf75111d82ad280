/*
 * Looks sprites up by name in the library of the current run, and stores them in JSON as that name
 * alone.
 */
#include "engine/ui/Sprite.h"

#include <tuple>

#include "engine/assets/JsonReader.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/draw/SpriteLibrary.h"

namespace engine {

Vec2 Sprite::Size() const {
    return _name.empty() ? Vec2() : PerRun<SpriteLibrary>().Size(*this);
}

void Sprite::Preload() const {
    // Asking for the size makes the library read the file.
    std::ignore = Size();
}

void ReadJson(const JsonReader& reader, Sprite& sprite) {
    sprite = reader.Text();
}

Json WriteJson(const Sprite& sprite, JsonDialect) {
    return sprite.Name();
}

} // namespace engine
