#include "engine/ui/Sprite.h"

#include "engine/scene/Runtime.h"
#include "engine/ui/draw/SpriteLibrary.h"

namespace engine {

Vec2 Sprite::Size() const {
    return _name.empty() ? Vec2() : PerRun<SpriteLibrary>().Size(*this);
}

} // namespace engine
