#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/GpuObject.h"

namespace engine {

class GraphicsDevice;

/// Fog that is worked out at the corners and blended between corners further apart than this is
/// visibly wrong, so longer triangles are fogged pixel by pixel.
inline constexpr float LONGEST_VERTEX_FOG_EDGE = 120;

/// A run of a mesh's indices that is culled and drawn as one.
struct MeshPart {
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;

    /// A place in the renderer's material array.
    std::size_t material = 0;

    // Measured by the mesh.
    Bounds bounds;
    float longestEdge = 0;
};

/// Triangles whose corners run clockwise seen from outside, so that (b - a) x (c - a) points out.
/// Each list of vertex attributes is as long as `positions`, or empty.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals; ///< Up when empty.
    std::vector<Vec4> colors;  ///< Linear; white when empty.
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;

    /// When empty, everything is drawn with the first material.
    std::vector<MeshPart> parts;
};

/// Geometry that renderers share. It stays readable, and is sent to the device when first drawn.
class Mesh {
public:
    explicit Mesh(MeshData data = {}) { SetData(std::move(data)); }

    /// A box around the origin.
    [[nodiscard]] static std::shared_ptr<Mesh> Box(Vec3 size);

    /// A rectangle around the origin that faces up, with texture coordinates.
    [[nodiscard]] static std::shared_ptr<Mesh> Plane(Vec2 size);

    [[nodiscard]] static std::shared_ptr<Mesh> Sphere(float radius);

    [[nodiscard]] const MeshData& Data() const { return _data; }

    /// Replaces the geometry. Throws when the lists do not fit each other.
    void SetData(MeshData data);

    [[nodiscard]] const Bounds& LocalBounds() const { return _bounds; }

    /// Draws one of its parts with the program and state in use.
    void Draw(GraphicsDevice& device, const MeshPart& part) const;

private:
    void Upload(GraphicsDevice& device) const;

    MeshData _data;
    Bounds _bounds;
    mutable GpuObject _vertexArray;
    mutable std::vector<GpuObject> _buffers;
};

} // namespace engine
