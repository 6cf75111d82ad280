/*
 * Uploads a whole batch of vertices and indices and then draws runs of it as triangles. The
 * buffers are made on the first upload, which must therefore come before any Draw. The vertex
 * array remembers the attributes and the index buffer, so that drawing only has to bind that one
 * object.
 */
#include "engine/render/VertexStream.h"

#include <numeric>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/GraphicsDevice.h"

namespace engine {

VertexStream::VertexStream(std::vector<int> layout) : _layout(std::move(layout)) {}

void VertexStream::Draw(GraphicsDevice& device, std::size_t firstIndex,
                        std::size_t indexCount) const {
    glBindVertexArray(_vertexArray.Id());
    // With an index buffer bound, the pointer is an offset in bytes: index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    device.CountDraw(static_cast<int>(indexCount / 3));
}

void VertexStream::UploadBytes(GraphicsDevice& device, std::span<const std::byte> vertices,
                               std::span<const std::uint32_t> indices) {
    if (!_vertexArray) {
        CreateBuffers(device);
    }

    glBindVertexArray(_vertexArray.Id());
    // The vertex array does not keep this binding, unlike that of the index buffer, so it is made
    // again for each upload.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()),
                 indices.data(), GL_STREAM_DRAW);
}

void VertexStream::CreateBuffers(GraphicsDevice& device) {
    _vertexArray = device.Create(GpuObject::Kind::VertexArray);
    _vertices = device.Create(GpuObject::Kind::Buffer);
    _indices = device.Create(GpuObject::Kind::Buffer);

    glBindVertexArray(_vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Id());

    // The layout {2, 2, 4} gives a stride of 32 bytes and offsets of 0, 8 and 16.
    const int stride = std::reduce(_layout.begin(), _layout.end()) * int{sizeof(float)};
    std::size_t offset = 0;
    GLuint location = 0;
    for (const int floats : _layout) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
        offset += static_cast<std::size_t>(floats) * sizeof(float);
        ++location;
    }
}

} // namespace engine
