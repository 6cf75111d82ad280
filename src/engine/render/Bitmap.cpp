/*
 * Loads, edits and saves images held as one tightly packed byte array. Offset maps a pixel to its
 * byte, and the constructor, reading, pasting and flipping rely on it. The stb library decodes and
 * encodes, and its failures become exceptions.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/assets/AssetFiles.h"

namespace engine {
namespace {

constexpr int FULL = 255;

// `decoded` must hold width * height RGBA pixels. It is owned from the start, so it is freed even
// if allocating the image throws.
Bitmap AdoptPixels(stbi_uc* decoded, int width, int height) {
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> owner(decoded, &stbi_image_free);

    Bitmap image(width, height);
    std::copy_n(decoded, image.pixels.size(), image.pixels.begin());
    return image;
}

// With 10 RGBA columns, (3, 2) is pixel 23 and starts at byte 92.
std::size_t Offset(const Bitmap& image, int x, int y) {
    return static_cast<std::size_t>(y * image.width + x) * static_cast<std::size_t>(image.channels);
}

void WriteToStream(void* stream, void* bytes, int count) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
}

} // namespace

// `pixels` is sized through the other members, so it must stay declared after them.
Bitmap::Bitmap(int columns, int rows, int channelCount)
    : width(columns), height(rows), channels(channelCount), pixels(Offset(*this, 0, rows)) {}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    int columns = 0;
    int rows = 0;
    stbi_uc* decoded = stbi_load(file.c_str(), &columns, &rows, nullptr, RGBA);
    if (decoded == nullptr) {
        throw AssetError(
            fmt::format("Cannot read the image {}: {}", file.string(), stbi_failure_reason()));
    }

    return AdoptPixels(decoded, columns, rows);
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::ofstream stream(file, std::ios::binary);
    const bool encoded = stbi_write_png_to_func(&WriteToStream, &stream, width, height, channels,
                                                pixels.data(), width * channels) != 0;
    // Closing flushes what is still buffered, so a late write error shows in the check below.
    stream.close();

    if (!encoded || stream.fail()) {
        throw std::runtime_error(fmt::format("Cannot write the image {}", file.string()));
    }
}

Color Bitmap::At(int x, int y) const {
    const auto channel = [&](std::size_t index) {
        return static_cast<float>(pixels.at(Offset(*this, x, y) + index)) / FULL;
    };

    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    if (source.channels != channels || x < 0 || y < 0 || x + source.width > width ||
        y + source.height > height) {
        throw std::out_of_range("A pasted image does not fit");
    }

    for (int row = 0; row < source.height; ++row) {
        std::copy_n(source.pixels.data() + Offset(source, 0, row), source.width * channels,
                    pixels.data() + Offset(*this, x, y + row));
    }
}

void Bitmap::FlipVertically() {
    const auto row = [this](int y) { return pixels.data() + Offset(*this, 0, y); };
    // An odd middle row stays where it is: of 5 rows, 0 and 4, then 1 and 3 change places.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    }
}

// Needs an RGBA image, and should run once: a second call would darken the colours again. Adding
// half of FULL rounds to the nearest value: 3 at alpha 128 is about 1.5 and becomes 2.
void Bitmap::Premultiply() {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += RGBA) {
        const int alpha = pixels[pixel + 3];
        for (std::size_t index = pixel; index < pixel + 3; ++index) {
            pixels[index] = static_cast<std::uint8_t>((pixels[index] * alpha + FULL / 2) / FULL);
        }
    }
}

} // namespace engine
