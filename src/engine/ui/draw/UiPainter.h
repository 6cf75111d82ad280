#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawState.h"
#include "engine/render/VertexStream.h"
#include "engine/ui/Rect2.h"

namespace engine {

class GraphicsDevice;
class Texture;

/// How a shape is filled.
struct Brush {
    /// Without one, the shape is plain.
    const Texture* texture = nullptr;

    /// Set for a distance field: coverage is its value times x, plus y.
    std::optional<Vec2> distanceToCoverage;

    bool additive = false;
};

struct Corner {
    Vec2 position;
    Vec2 texturePoint;
    Color color;
};

/// Gathers flat shapes and draws them in few calls. A shape joins an earlier call of its kind
/// when nothing since lies under it, so the picture is the same as if all were drawn in order.
class UiPainter {
public:
    /// Where the next shapes go.
    struct Space {
        /// From the shapes' own units to those of the painter.
        glm::mat3x2 transform{1.0F};

        /// What one of the shapes' units covers on the screen.
        float pixelsPerUnit = 1.0F;

        float alpha = 1.0F;

        /// For a painter whose units are the window's pixels.
        std::optional<Rect2> clip;
    };

    UiPainter();

    void SetSpace(const Space& space) { _space = space; }
    [[nodiscard]] float PixelsPerUnit() const { return _space.pixelsPerUnit; }

    /// The corners are those of a convex polygon.
    void Add(const Brush& brush, std::span<const Corner> corners);

    /// Draws all that was added and forgets it. `toClipSpace` takes the painter's units.
    void Flush(GraphicsDevice& device, const Mat4& toClipSpace, const DrawState& state = {});

private:
    struct Vertex {
        Vec2 position;
        Vec2 texturePoint;
        Vec4 color;
        Vec2 distanceToCoverage;
    };

    struct Batch {
        const Texture* texture = nullptr;
        bool isDistanceField = false;
        std::optional<Rect2> clip;
        Rect2 bounds;
        std::vector<std::uint32_t> indices;
    };

    Batch& BatchFor(const Brush& brush, const Rect2& bounds);

    Space _space;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    VertexStream _stream;
};

} // namespace engine
