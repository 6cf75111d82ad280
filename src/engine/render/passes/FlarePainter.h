#pragma once

#include "engine/render/GraphicsDevice.h"
#include "engine/render/VertexStream.h"
#include "engine/render/View.h"

namespace engine {

/// Draws the lens flares of a view, over a scene whose depth is still in the target.
class FlarePainter {
public:
    void Draw(GraphicsDevice& device, const View& view);

private:
    VertexStream _stream{{3, 3, 4}};
};

} // namespace engine
