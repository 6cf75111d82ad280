/*
 * Keeps a picture in memory and brings its copy on the device up to date when it is bound. Paste
 * changes only the bitmap and widens a range of changed rows; Bind creates the device texture on
 * first use and then sends that range. An empty range, whose two ends are equal, means that
 * nothing is waiting.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <map>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/assets/AssetFiles.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

struct TextureCache {
    std::map<std::string, std::shared_ptr<Texture>> byPath;
};

GLenum PixelFormat(const Bitmap& image) {
    return image.channels == Bitmap::RGBA ? GL_RGBA : GL_RED;
}

} // namespace

Texture::Texture(Bitmap image, TextureOptions options)
    : _bitmap(std::move(image)), _options(options) {}

Texture::Texture(int width, int height) {
    _bitmap.width = width;
    _bitmap.height = height;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    // This refers to the slot in the cache, so filling it below is what stores the texture. If
    // loading throws, the slot stays empty and the next call tries again.
    auto& texture = PerRun<TextureCache>().byPath[path];
    if (!texture) {
        Bitmap image = Bitmap::Load(AssetPath(path));
        image.Premultiply();
        texture = std::make_shared<Texture>(std::move(image), TextureOptions{.mipmaps = true});
    }

    return texture;
}

void Texture::Paste(const Bitmap& source, int x, int y) {
    _bitmap.Paste(source, x, y);

    // The range is a single one, so rows between two pastes are sent too: 20 rows at 10 and then 5
    // rows at 50 give 10 to 55.
    const bool unchanged = _firstChangedRow == _changedRowsEnd;
    _firstChangedRow = unchanged ? y : std::min(_firstChangedRow, y);
    _changedRowsEnd = std::max(_changedRowsEnd, y + source.height);
}

void Texture::Bind(GraphicsDevice& device, int unit) const {
    const bool isNew = !_gpu;
    if (isNew) {
        _gpu = device.Create(GpuObject::Kind::Texture);
    }

    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, _gpu.Id());

    // This has to follow glBindTexture, since Allocate and SendChangedRows work on whatever
    // texture is bound to the active unit.
    if (isNew) {
        Allocate();
    }

    if (_firstChangedRow != _changedRowsEnd) {
        SendChangedRows();
    }
}

void Texture::Allocate() const {
    const GLint wrap = _options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    _options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, _bitmap.channels == Bitmap::RGBA ? GL_RGBA8 : GL_R8,
                 _bitmap.width, _bitmap.height, 0, PixelFormat(_bitmap), GL_UNSIGNED_BYTE, nullptr);

    // Marks the whole picture as changed, which also covers pastes made before the first bind. A
    // texture that exists only on the device has no pixels, so its range stays empty and nothing
    // is sent.
    _firstChangedRow = 0;
    _changedRowsEnd = _bitmap.pixels.empty() ? 0 : _bitmap.height;
}

void Texture::SendChangedRows() const {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _firstChangedRow, _bitmap.width,
                    _changedRowsEnd - _firstChangedRow, PixelFormat(_bitmap), GL_UNSIGNED_BYTE,
                    _bitmap.pixels.data() + _firstChangedRow * _bitmap.width * _bitmap.channels);
    // The smaller levels are derived from the full picture and would otherwise still show the old
    // rows.
    if (_options.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }

    _firstChangedRow = 0;
    _changedRowsEnd = 0;
}

} // namespace engine
