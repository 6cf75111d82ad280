#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// Pixels in main memory, one byte a channel, in rows from the top.
struct Bitmap {
    static constexpr int RGBA = 4;

    Bitmap() = default;

    /// A transparent black image. `channelCount` is 1 or `RGBA`.
    Bitmap(int columns, int rows, int channelCount = RGBA);

    /// Reads a PNG or JPEG as RGBA. Throws when it is missing or malformed.
    [[nodiscard]] static Bitmap Load(const std::filesystem::path& file);

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    /// The pixel of an RGBA image, counted from the top left.
    [[nodiscard]] Color At(int x, int y) const;

    /// Copies an image with the same channels in, its top left corner at (x, y). It must fit.
    void Paste(const Bitmap& source, int x, int y);

    void FlipVertically();

    /// Multiplies colour by alpha, so that filtering leaves no dark fringe.
    void Premultiply();

    int width = 0;
    int height = 0;
    int channels = RGBA;
    std::vector<std::uint8_t> pixels;
};

} // namespace engine
