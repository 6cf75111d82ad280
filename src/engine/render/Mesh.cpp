/*
 * Checks and measures triangle geometry, keeps it readable in memory and sends it to OpenGL
 * lazily. Geometry comes in through SetData, which the constructor and so Box, Plane and Sphere
 * also use. It validates the lists, measures the parts and drops the vertex array, whose absence
 * makes the next Draw call Upload. Draw and Upload are const because the GPU objects are only a
 * mutable cache of _data; both need a current GL context.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/render/GraphicsDevice.h"

namespace engine {
namespace {

// The values are the attribute locations given to GL, 0 to 3, so the vertex shaders' inputs must
// use the same numbers.
enum Attribute : GLuint { POSITION, NORMAL, COLOR, UV };

constexpr std::uint32_t SPHERE_RINGS = 12;
constexpr std::uint32_t SPHERE_SEGMENTS = 24;

// With 6 indices, a part that starts at 3 and has 3 ends at 6 and fits; one that starts at 3 and
// has 6 ends at 9 and does not.
bool IsConsistent(const MeshData& data) {
    const std::size_t count = data.positions.size();
    const auto fits = [count](const auto& list) { return list.empty() || list.size() == count; };
    const auto isInside = [&](const MeshPart& part) {
        return part.indexCount % 3 == 0 && part.firstIndex + part.indexCount <= data.indices.size();
    };

    return fits(data.normals) && fits(data.colors) && fits(data.uvs) &&
           std::ranges::all_of(data.indices, [count](auto index) { return index < count; }) &&
           std::ranges::all_of(data.parts, isInside);
}

// Reads corner 0 before the loop, so the part must not be empty and its indices must already have
// been checked.
void Measure(const MeshData& data, MeshPart& part) {
    const auto corner = [&](std::size_t index) {
        return data.positions[data.indices[part.firstIndex + index]];
    };

    float longestSquared = 0;
    part.bounds = {corner(0), corner(0)};
    for (std::size_t index = 0; index < part.indexCount; ++index) {
        // Steps around one triangle: 3 leads to 4, 4 to 5, and 5 back to 3, which closes it.
        const std::size_t next = index % 3 == 2 ? index - 2 : index + 1;
        part.bounds.Encapsulate(corner(index));
        longestSquared = std::max(longestSquared, SquaredLength(corner(next) - corner(index)));
    }

    part.longestEdge = std::sqrt(longestSquared);
}

/// `across` and `down` are half the rectangle's sides, as its texture lies.
void AddRectangle(MeshData& data, Vec3 center, Vec3 across, Vec3 down) {
    const auto first = static_cast<std::uint32_t>(data.positions.size());
    for (const Vec2& uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        // Maps 0 and 1 to -1 and +1, so the uv (1, 0) lands at center + across - down.
        data.positions.push_back(center + across * (uv.x * 2 - 1) + down * (uv.y * 2 - 1));
        data.normals.push_back(glm::normalize(glm::cross(across, down)));
        data.uvs.push_back(uv);
    }

    // Both triangles turn the same way as the normal, across x down. With first at 4 they are 4,
    // 5, 6 and 4, 6, 7.
    data.indices.insert(data.indices.end(),
                        {first, first + 1, first + 2, first, first + 2, first + 3});
}

// Leaves the buffer bound, which Upload relies on: glVertexAttribPointer takes the bound array
// buffer, and the bound vertex array records the element buffer.
template <typename Element>
GpuObject CreateBuffer(GraphicsDevice& device, GLenum target, const std::vector<Element>& list) {
    GpuObject buffer = device.Create(GpuObject::Kind::Buffer);
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(list.size() * sizeof(Element)), list.data(),
                 GL_STATIC_DRAW);
    return buffer;
}

} // namespace

std::shared_ptr<Mesh> Mesh::Box(Vec3 size) {
    const Vec3 half = size / 2.0F;
    MeshData data;
    for (const Vec3& normal : {RIGHT, -RIGHT, UP, -UP, FORWARD, -FORWARD}) {
        // Must not be parallel to the normal, or the cross product below would be zero; hence
        // another axis for the top and bottom.
        const Vec3 down = normal.y == 0 ? -UP : -FORWARD;
        AddRectangle(data, normal * half, glm::cross(down, normal) * half, down * half);
    }

    return std::make_shared<Mesh>(std::move(data));
}

std::shared_ptr<Mesh> Mesh::Plane(Vec2 size) {
    MeshData data;
    AddRectangle(data, {}, RIGHT * (size.x / 2), -FORWARD * (size.y / 2));
    return std::make_shared<Mesh>(std::move(data));
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius) {
    MeshData data;
    for (std::uint32_t ring = 0; ring <= SPHERE_RINGS; ++ring) {
        for (std::uint32_t segment = 0; segment < SPHERE_SEGMENTS; ++segment) {
            const float pitch = 180.0F * static_cast<float>(ring) / SPHERE_RINGS;
            const float yaw = 360.0F * static_cast<float>(segment) / SPHERE_SEGMENTS;
            data.normals.push_back(Euler(pitch, yaw, 0) * UP);
            data.positions.push_back(data.normals.back() * radius);

            // The last ring only closes the band above it and starts none of its own.
            if (ring < SPHERE_RINGS) {
                const std::uint32_t here = ring * SPHERE_SEGMENTS + segment;
                // Wraps the seam: after segment 23 comes segment 0 of the same ring.
                const std::uint32_t next = ring * SPHERE_SEGMENTS + (segment + 1) % SPHERE_SEGMENTS;
                // At each pole a whole ring shares one point, so one triangle of each pair there
                // has no area.
                data.indices.insert(data.indices.end(),
                                    {here, here + SPHERE_SEGMENTS, next, next,
                                     here + SPHERE_SEGMENTS, next + SPHERE_SEGMENTS});
            }
        }
    }

    return std::make_shared<Mesh>(std::move(data));
}

void Mesh::SetData(MeshData data) {
    if (data.parts.empty()) {
        data.parts.push_back({.indexCount = data.indices.size()});
    }

    // Checked before _data is touched, so a throw leaves the old geometry in place.
    if (!IsConsistent(data)) {
        throw std::invalid_argument("The vertices, indices and parts of a mesh do not match");
    }

    _data = std::move(data);
    // Measure cannot take empty parts. Erasing them moves later parts forward, so a part's place
    // here may differ from the one passed in.
    std::erase_if(_data.parts, [](const MeshPart& part) { return part.indexCount == 0; });
    for (MeshPart& part : _data.parts) {
        Measure(_data, part);
    }

    // Starts from a real part, so that a default Bounds is not merged into the result.
    _bounds = _data.parts.empty() ? Bounds{} : _data.parts.front().bounds;
    for (const MeshPart& part : _data.parts) {
        _bounds.Encapsulate(part.bounds);
    }

    _vertexArray = {};
    _buffers.clear();
}

void Mesh::Draw(GraphicsDevice& device, const MeshPart& part) const {
    if (!_vertexArray) {
        Upload(device);
    }

    // The values of absent attributes belong to the context, which does not promise to keep them.
    if (_data.normals.empty()) {
        glVertexAttrib3f(NORMAL, 0, 1, 0);
    }

    if (_data.colors.empty()) {
        glVertexAttrib4f(COLOR, 1, 1, 1, 1);
    }

    glBindVertexArray(_vertexArray.Id());
    // With an element buffer bound, the last argument is an offset in bytes: firstIndex 6 becomes
    // 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(part.firstIndex * sizeof(std::uint32_t)));
    device.CountDraw(static_cast<int>(part.indexCount / 3));
}

void Mesh::Upload(GraphicsDevice& device) const {
    _vertexArray = device.Create(GpuObject::Kind::VertexArray);
    // Bound before the buffers are made, so that it records the element buffer and the attribute
    // layout.
    glBindVertexArray(_vertexArray.Id());

    _buffers.clear();
    _buffers.push_back(CreateBuffer(device, GL_ELEMENT_ARRAY_BUFFER, _data.indices));

    const auto send = [&]<typename Vector>(Attribute attribute, const std::vector<Vector>& list) {
        // An absent list leaves its attribute disabled, and GL then uses the constant value, such
        // as those that Draw sets.
        if (!list.empty()) {
            _buffers.push_back(CreateBuffer(device, GL_ARRAY_BUFFER, list));
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, Vector::length(), GL_FLOAT, GL_FALSE, 0, nullptr);
        }
    };
    send(POSITION, _data.positions);
    send(NORMAL, _data.normals);
    send(COLOR, _data.colors);
    send(UV, _data.uvs);
}

} // namespace engine
