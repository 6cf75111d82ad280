/*
 * Builds a mesh of the picture at the first frame and shows it through a renderer added to the
 * projector's own object. The receiver's triangles are brought into the projector's space, dropped
 * if they slant away too far, clipped to the box and given texture coordinates from their x and y.
 * Without a receiver, a flat rectangle takes the same path. Later frames only hand on the current
 * material.
 */
#include "engine/render/DecalProjector.h"

#include "engine/math/Clipping.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

/// Metres between the picture and the surface, so that the depth test tells them apart.
constexpr float LIFT = 0.006F;

/// The cosine of the steepest slant that still takes the picture.
constexpr float MIN_FACING = 0.3F;

/// Convex, in the projector's space.
using Polygon = std::vector<Vec3>;

void AddPolygon(MeshData& picture, Polygon polygon, Vec3 size) {
    const Vec3 normal = Normalized(glm::cross(polygon[1] - polygon[0], polygon[2] - polygon[0]));
    // The picture travels along +z, so a surface that faces it has a normal with negative z. The
    // limit of 0.3 lets through slants up to about 72 degrees.
    if (-normal.z < MIN_FACING) {
        return;
    }

    const Bounds box = Bounds::Around(FORWARD * size.z / 2.0F, size);
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // The second cut flips the sign to reach the lower side: -x <= -min is the same as x >=
        // min.
        polygon = Clipped(Clipped(polygon, axis, 1, box.max[axis]), axis, -1, -box.min[axis]);
    }

    const auto first = static_cast<std::uint32_t>(picture.positions.size());
    for (const Vec3& corner : polygon) {
        picture.positions.push_back(corner - FORWARD * LIFT);
        picture.normals.push_back(normal);
        // Across the width u runs from 0 to 1; v is turned over, so the top edge at y = height / 2
        // gets 0.
        picture.uvs.emplace_back(0.5F + corner.x / size.x, 0.5F - corner.y / size.y);
    }
    // A fan around the first corner: five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4). If
    // clipping leaves fewer than three, no triangle is added.
    for (std::uint32_t corner = 2; corner < polygon.size(); ++corner) {
        picture.indices.insert(picture.indices.end(), {first, first + corner - 1, first + corner});
    }
}

MeshData CutFrom(const MeshRenderer& receiver, const SceneObject& projector, Vec3 size) {
    const MeshData& surface = receiver.mesh->Data();
    const Mat4 toProjector =
        glm::inverse(projector.WorldMatrix()) * receiver.Object().WorldMatrix();
    const auto corner = [&](std::size_t index) {
        return Vec3{toProjector * Vec4{surface.positions[surface.indices[index]], 1}};
    };

    MeshData picture;
    for (std::size_t i = 0; i + 2 < surface.indices.size(); i += 3) {
        AddPolygon(picture, {corner(i), corner(i + 1), corner(i + 2)}, size);
    }
    return picture;
}

MeshData FarEnd(Vec3 size) {
    const float x = size.x / 2;
    const float y = size.y / 2;
    const float z = size.z - LIFT;

    MeshData picture;
    // The corners run so that the normal points to -z, back at the projector; in the other order
    // `AddPolygon` would drop the rectangle.
    AddPolygon(picture, {{-x, y, z}, {x, y, z}, {x, -y, z}, {-x, -y, z}}, size);
    return picture;
}

} // namespace

void DecalProjector::OnFirstFrame() {
    auto mesh =
        std::make_shared<Mesh>(receiver ? CutFrom(*receiver, Object(), size) : FarEnd(size));
    _picture = Object().Add<MeshRenderer>(std::move(mesh), material);
    _picture->castsShadows = false;
}

void DecalProjector::OnLateFrame() {
    _picture->materials.at(0) = material;
}

} // namespace engine
