#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/GpuObject.h"

namespace engine {

class GraphicsDevice;

/// Triangles that are built anew for every frame, such as UI and particles.
class VertexStream {
public:
    /// A vertex is a struct of floats; `layout` gives the floats of each attribute, in the order
    /// of their locations: {2, 2, 4} for a position, texture coordinates and a colour.
    explicit VertexStream(std::vector<int> layout);

    template <typename Vertex>
    void Upload(GraphicsDevice& device, const std::vector<Vertex>& vertices,
                std::span<const std::uint32_t> indices) {
        UploadBytes(device, std::as_bytes(std::span(vertices)), indices);
    }

    /// Draws a run of the uploaded indices with the program and state in use.
    void Draw(GraphicsDevice& device, std::size_t firstIndex, std::size_t indexCount) const;

private:
    void UploadBytes(GraphicsDevice& device, std::span<const std::byte> vertices,
                     std::span<const std::uint32_t> indices);
    void CreateBuffers(GraphicsDevice& device);

    std::vector<int> _layout;
    GpuObject _vertexArray;
    GpuObject _vertices;
    GpuObject _indices;
};

} // namespace engine
