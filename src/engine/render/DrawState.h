#pragma once

namespace engine {

/// How a drawn colour meets what is there. Shaders write colour premultiplied by alpha.
enum class BlendMode { Opaque, Alpha, Additive };

/// Which triangles are drawn. The front is the side from which the corners run clockwise.
enum class Faces { Both, Front, Back };

/// The fixed-function settings of a draw. The defaults suit flat UI.
struct DrawState {
    BlendMode blend = BlendMode::Alpha;
    bool depthTest = false;
    bool depthWrite = false;
    Faces faces = Faces::Both;

    bool operator==(const DrawState&) const = default;
};

} // namespace engine
