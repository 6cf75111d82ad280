#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/VertexStream.h"
#include "engine/render/View.h"

namespace engine {

class ParticleSystem;

/// Draws what is made of rectangles built anew each frame: blob shadows and particles.
class EffectPainter {
public:
    void DrawBlobShadows(GraphicsDevice& device, const View& view);
    void DrawParticles(GraphicsDevice& device, const View& view, const ParticleSystem& system);

private:
    template <typename Vertex>
    void DrawRectangles(GraphicsDevice& device, VertexStream& stream,
                        const std::vector<Vertex>& corners);

    VertexStream _blobs{{3, 4, 1}};
    VertexStream _particles{{3, 2, 4}};
    std::vector<std::uint32_t> _indices;
};

} // namespace engine
