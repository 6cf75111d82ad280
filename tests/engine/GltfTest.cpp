/*
 * Builds a small binary glTF file in memory, one triangle with packed normals and colours, and
 * checks that ReadGltf turns the packed integers back into floats. Each case gives component types
 * and raw bytes; PackedTriangleFile lays them out behind the positions, describes them in JSON and
 * wraps both in chunks. The sizes in the JSON, the chunk headers and the file header are all taken
 * from the finished strings, so a change of layout must come before they are measured.
 */
#include <cstdint>
#include <cstring>

#include <gmock/gmock.h>

#include "engine/render/gltf/GltfReader.h"

namespace engine {
namespace {

// Copies the values as they lie in memory, so multi-byte values come out in the host's byte order,
// which matches glTF on a little-endian host.
template <typename Stored>
std::string Bytes(std::initializer_list<Stored> values) {
    std::string bytes(values.size() * sizeof(Stored), '\0');
    std::memcpy(bytes.data(), std::data(values), bytes.size());
    return bytes;
}

std::string Word(std::size_t value) {
    return Bytes({static_cast<std::uint32_t>(value)});
}

/// One triangle in the xy plane whose corners share a normal and a colour, each stored as the
/// given bytes: the normal as a VEC3 that starts every 4 bytes, the colour as a VEC4.
std::string PackedTriangleFile(int normalType, const std::string& normal, int colorType,
                               const std::string& color) {
    const std::string positions = Bytes<float>({0, 0, 0, 1, 0, 0, 0, 1, 0});
    // Rounds up to a multiple of 4: three int8 give (3 + 3) / 4 * 4 = 4 bytes, three int16 give 8.
    // The reader has to step over the zeros that fill the gap.
    const std::size_t normalStride = (normal.size() + 3) / 4 * 4;
    std::string normals;
    std::string colors;
    for (int corner = 0; corner < 3; ++corner) {
        normals += normal + std::string(normalStride - normal.size(), '\0');
        colors += color;
    }

    const std::string buffer = positions + normals + colors;
    const auto view = [](std::size_t offset, std::size_t length, int stride) {
        return fmt::format(R"({{"buffer":0,"byteOffset":{},"byteLength":{},"byteStride":{}}})",
                           offset, length, stride);
    };
    std::string json = fmt::format(
        R"({{"asset":{{"version":"2.0"}},"scenes":[{{"nodes":[0]}}],"nodes":[{{"mesh":0}}],
        "meshes":[{{"primitives":[{{"attributes":{{"POSITION":0,"NORMAL":1,"COLOR_0":2}}}}]}}],
        "buffers":[{{"byteLength":{}}}],"bufferViews":[{},{},{}],
        "accessors":[{{"bufferView":0,"componentType":5126,"type":"VEC3","count":3}},
            {{"bufferView":1,"componentType":{},"normalized":true,"type":"VEC3","count":3}},
            {{"bufferView":2,"componentType":{},"normalized":true,"type":"VEC4","count":3}}]}})",
        buffer.size(), view(0, positions.size(), 12),
        view(positions.size(), normals.size(), static_cast<int>(normalStride)),
        view(positions.size() + normals.size(), colors.size(), static_cast<int>(color.size())),
        normalType, colorType);
    // Padding keeps the binary chunk on a 4-byte boundary, and has to happen before the chunk
    // header takes the JSON's size.
    json.resize((json.size() + 3) / 4 * 4, ' ');

    // The explicit length keeps the zero byte of the chunk type, which a plain C string would
    // lose.
    const std::string chunks =
        Word(json.size()) + "JSON" + json + Word(buffer.size()) + std::string("BIN\0", 4) + buffer;
    // The total counts the header's own 12 bytes too: magic, version and length, 4 bytes each.
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

TEST(Gltf, PackedNormalsAndColoursReadAsTheValuesTheyStandFor) {
    constexpr int BYTE = 5120;
    constexpr int UNSIGNED_BYTE = 5121;
    constexpr int SHORT = 5122;
    constexpr int UNSIGNED_SHORT = 5123;
    // Normalized integers are divided by the largest value of their type, so 51 / 255 and 13107 /
    // 65535 both stand for 0.2.
    const struct {
        int normalType;
        std::string normal;
        int colorType;
        std::string color;
        Vec3 expectedNormal; // mirrored in x, as everything that the reader reads
        Vec4 expectedColor;
    } cases[] = {
        {BYTE,
         Bytes<std::int8_t>({0, 127, 0}),
         UNSIGNED_BYTE,
         Bytes<std::uint8_t>({255, 0, 51, 255}),
         {0, 1, 0},
         {1, 0, 0.2F, 1}},
        // The file's -x is the game's +x, and the lowest value stands for -1.
        {BYTE,
         Bytes<std::int8_t>({-128, 0, 0}),
         UNSIGNED_BYTE,
         Bytes<std::uint8_t>({0, 0, 0, 0}),
         {1, 0, 0},
         {0, 0, 0, 0}},
        {SHORT,
         Bytes<std::int16_t>({0, 0, -32767}),
         UNSIGNED_SHORT,
         Bytes<std::uint16_t>({65535, 13107, 0, 65535}),
         {0, 0, -1},
         {1, 0.2F, 0, 1}},
    };

    for (const auto& test : cases) {
        const GltfContents contents =
            ReadGltf(PackedTriangleFile(test.normalType, test.normal, test.colorType, test.color));
        const MeshData& mesh = contents.nodes.at(0).mesh->Data();
        ASSERT_EQ(mesh.normals.size(), 3U);
        for (std::size_t corner = 0; corner < 3; ++corner) {
            EXPECT_LT(glm::distance(mesh.normals[corner], test.expectedNormal), 1e-4F)
                << test.normalType;
            EXPECT_LT(glm::distance(mesh.colors[corner], test.expectedColor), 1e-4F)
                << test.colorType;
        }
    }
}

} // namespace
} // namespace engine
