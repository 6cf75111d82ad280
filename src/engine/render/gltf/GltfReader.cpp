/*
 * Turns the bytes of a binary glTF file into a tree of model nodes and a list of materials.
 * Materials are read before nodes, because meshes look them up by index. The node walk goes depth
 * first and hands down inherited settings, the current batch and a matrix into that batch's space.
 * Geometry is decoded in the file's own axes, cached, and mirrored in x as it enters a mesh, while
 * poses are mirrored on their own, so that the two agree when combined.
 */
#include "engine/render/gltf/GltfReader.h"

#include <cstring>
#include <map>
#include <numeric>
#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include "engine/render/Texture.h"
#include "engine/render/gltf/MeshAssembler.h"

namespace engine {
namespace {

constexpr Vec3 MIRROR{-1, 1, 1};
constexpr double GAMMA = 2.2;
constexpr int DEEPEST_NODE = 100;

float NumberExtra(const tinygltf::Value& extras, const std::string& key, float otherwise) {
    return extras.Has(key) ? static_cast<float>(extras.Get(key).GetNumberAsDouble()) : otherwise;
}

// Takes a real boolean or a number, where anything but 0 means true, so an extra of 1 sets the
// flag.
bool FlagExtra(const tinygltf::Value& extras, const std::string& key, bool otherwise) {
    if (extras.Has(key) && extras.Get(key).IsBool()) {
        return extras.Get(key).Get<bool>();
    }

    return NumberExtra(extras, key, otherwise ? 1 : 0) != 0;
}

// Colour channels are encoded and alpha is kept as it is: a linear 0.5 becomes about 0.73. Fewer
// than three channels throw.
Color FromLinear(const std::vector<double>& linear) {
    const auto encode = [&](std::size_t channel) {
        return static_cast<float>(std::pow(linear.at(channel), 1 / GAMMA));
    };

    return {encode(0), encode(1), encode(2), linear.size() > 3 ? static_cast<float>(linear[3]) : 1};
}

/// A normalized signed integer stands for [-1, 1], its lowest value for -1 as well.
template <typename Stored>
double ReadStored(const unsigned char* bytes, bool isNormalized) {
    Stored value{};
    std::memcpy(&value, bytes, sizeof(value));
    if (!isNormalized) {
        return value;
    }

    // For 8 bits, 127 gives 1 and -128 gives -1.008, which is raised to -1.
    return std::max(static_cast<double>(value) / std::numeric_limits<Stored>::max(), -1.0);
}

double ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return ReadStored<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return ReadStored<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return ReadStored<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return ReadStored<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return ReadStored<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return ReadStored<std::uint32_t>(bytes, false);
        default:
            throw std::runtime_error("an accessor holds an unsupported type");
    }
}

// Fields that the file leaves out keep the defaults of `ModelNode`. A matrix is taken apart first,
// so separate translation, scale or rotation entries win over it.
void ReadPose(const tinygltf::Node& source, ModelNode& node) {
    if (!source.matrix.empty()) {
        Mat4 matrix;
        for (int index = 0; index < 4 * 4; ++index) {
            matrix[index / 4][index % 4] = static_cast<float>(source.matrix.at(index));
        }

        Vec3 skew;
        Vec4 perspective;
        glm::decompose(matrix, node.scale, node.rotation, node.position, skew, perspective);
    }

    if (source.translation.size() == 3) {
        node.position = glm::make_vec3(source.translation.data());
    }

    if (source.scale.size() == 3) {
        node.scale = glm::make_vec3(source.scale.data());
    }

    // The file stores w last, while the quaternion's constructor takes it first.
    if (const auto& xyzw = source.rotation; xyzw.size() == 4) {
        node.rotation = Quat{glm::dquat{xyzw[3], xyzw[0], xyzw[1], xyzw[2]}};
    }

    // Mirroring the space in x flips the position's x and the turns about y and z. A turn about x
    // looks the same in the mirror, and scale has no side to change, so both stay.
    node.position *= MIRROR;
    node.rotation = {node.rotation.w, node.rotation.x, -node.rotation.y, -node.rotation.z};
}

class Reader {
public:
    explicit Reader(std::string_view bytes) {
        std::string error;
        std::string warning;
        if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(
                &_file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                static_cast<unsigned>(bytes.size()))) {
            throw std::runtime_error(error);
        }
    }

    GltfContents Read() {
        // `Assemble` finds materials by their index here, so they must be in place before the
        // first node is read.
        for (const tinygltf::Material& material : _file.materials) {
            _contents.materials.push_back(ReadMaterial(material));
        }

        // A file without a default scene has -1 there and gets its first scene; a file without
        // scenes throws.
        for (const int node : _file.scenes.at(std::max(_file.defaultScene, 0)).nodes) {
            _contents.nodes.push_back(ReadNode(node, {}, nullptr, Mat4{1}, 0));
        }

        return std::move(_contents);
    }

private:
    /// `toBatch` takes the parent's space to that of the batch that the node is in, if any.
    ModelNode ReadNode(int index, const ModelNode& parent, MeshAssembler* batch,
                       const Mat4& toBatch, int depth) {
        // Roots have depth 0, so a chain of 101 nodes still passes. Without the limit, a cycle
        // would recurse until the stack ran out.
        if (depth > DEEPEST_NODE) {
            throw std::runtime_error("a node is its own ancestor");
        }

        const tinygltf::Node& source = _file.nodes.at(index);
        // Range, shadow and hidden pass from parent to child until a node sets its own; roots
        // start from the defaults of `ModelNode`.
        ModelNode node{.name = source.name,
                       .range = NumberExtra(source.extras, "range", parent.range),
                       .castsShadows = FlagExtra(source.extras, "shadow", parent.castsShadows),
                       .isHidden = FlagExtra(source.extras, "hidden", parent.isHidden)};
        ReadPose(source, node);

        MeshAssembler ownBatch;
        Mat4 matrix = toBatch * Compose(node.position, node.rotation, node.scale);
        const bool startsBatch = FlagExtra(source.extras, "batch", false);
        // A new batch is measured from this node, whose pose stays on the node; keeping the matrix
        // would apply that pose twice. A hidden node that starts no batch leaves the surrounding
        // one, so its mesh stays its own.
        if (startsBatch || node.isHidden) {
            batch = startsBatch ? &ownBatch : nullptr;
            matrix = Mat4{1};
        }

        if (source.mesh >= 0 && batch != nullptr) {
            Assemble(source.mesh, *batch, matrix);
        } else if (source.mesh >= 0) {
            ShareMesh(source.mesh, node);
        }

        for (const int childIndex : source.children) {
            ModelNode child = ReadNode(childIndex, node, batch, matrix, depth + 1);
            // A child whose mesh went into the batch has nothing left to show and is dropped,
            // unless it still has children that depend on its pose. A child without a mesh in the
            // file is kept.
            const bool wasMerged = _file.nodes[childIndex].mesh >= 0 && !child.mesh;
            if (!wasMerged || !child.children.empty()) {
                node.children.push_back(std::move(child));
            }
        }

        // The children have added their meshes by now. If this node started no batch, nothing was
        // added and a mesh from `ShareMesh` stays untouched.
        std::move(ownBatch).Finish(node);
        return node;
    }

    // Nodes that name the same mesh outside a batch point to one `Mesh`. The `ModelNode` in the
    // map only holds the mesh and its materials until they are copied.
    void ShareMesh(int mesh, ModelNode& node) {
        const auto [shared, isNew] = _sharedMeshes.try_emplace(mesh);
        if (isNew) {
            MeshAssembler assembler;
            Assemble(mesh, assembler, Mat4{1});
            std::move(assembler).Finish(shared->second);
        }

        node.mesh = shared->second.mesh;
        node.materials = shared->second.materials;
    }

    void Assemble(int mesh, MeshAssembler& assembler, const Mat4& matrix) {
        for (const tinygltf::Primitive& primitive : _file.meshes.at(mesh).primitives) {
            // Keyed by address, which holds because `_file` is not changed after loading. A
            // primitive used in several batches is decoded once.
            const auto [piece, isNew] = _pieces.try_emplace(&primitive);
            if (isNew) {
                piece->second = ReadPrimitive(primitive);
            }

            // The mirror stands on the right, so it acts on the vertices before the pose, which
            // `ReadPose` has already mirrored. Primitives without a material have -1 and share one
            // white material.
            assembler.Add(piece->second,
                          primitive.material >= 0 ? _contents.materials.at(primitive.material)
                                                  : _plainMaterial,
                          matrix * Compose({}, {}, MIRROR));
        }
    }

    /// In the file's own axes.
    [[nodiscard]] MeshData ReadPrimitive(const tinygltf::Primitive& primitive) const {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) {
            throw std::runtime_error("a mesh is not made of triangles");
        }

        const auto attribute = [&]<typename Vector>(const char* name, Vector blank) {
            const auto found = primitive.attributes.find(name);
            return found != primitive.attributes.end() ? ReadList(found->second, blank)
                                                       : std::vector<Vector>{};
        };

        MeshData data{.positions = attribute("POSITION", Vec3{}),
                      .normals = attribute("NORMAL", Vec3{}),
                      .colors = attribute("COLOR_0", Vec4{1}),
                      .uvs = attribute("TEXCOORD_0", Vec2{})};
        // `MeshAssembler::Add` reads a normal and a colour for each position, so missing ones are
        // filled in. Texture coordinates may stay empty, which marks the piece as having none.
        data.normals.resize(data.positions.size(), UP);
        data.colors.resize(data.positions.size(), Vec4{1});

        if (primitive.indices < 0) {
            data.indices.resize(data.positions.size());
            std::iota(data.indices.begin(), data.indices.end(), 0);
        } else {
            for (const auto& index : ReadList(primitive.indices, glm::vec<1, std::uint32_t>{})) {
                data.indices.push_back(index.x);
            }
        }

        return data;
    }

    /// Components that the file leaves out are those of `blank`.
    template <typename Vector>
    [[nodiscard]] std::vector<Vector> ReadList(int index, Vector blank) const {
        const tinygltf::Accessor& accessor = _file.accessors.at(index);
        const tinygltf::BufferView& view = _file.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& buffer = _file.buffers.at(view.buffer).data;
        const int width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // The smaller count wins: a three-part colour read into a `Vec4` fills three components
        // and keeps the alpha of `blank`.
        const int components =
            std::min(tinygltf::GetNumComponentsInType(accessor.type), Vector::length());
        const int stride = accessor.ByteStride(view);

        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last item needs only its own bytes, not a full stride: 3 items of 12 bytes at a
        // stride of 16 need 2 * 16 + 12 = 44. A count of 0 wraps around when 1 is subtracted and
        // is refused too.
        if (stride <= 0 || accessor.count - 1 > buffer.size() || start > buffer.size() ||
            start + (accessor.count - 1) * stride + components * width > buffer.size()) {
            throw std::runtime_error("an accessor reaches outside its buffer");
        }

        std::vector<Vector> list(accessor.count, blank);
        for (std::size_t item = 0; item < list.size(); ++item) {
            for (int component = 0; component < components; ++component) {
                list[item][component] = static_cast<typename Vector::value_type>(
                    ReadComponent(&buffer[start + item * stride + component * width], accessor));
            }
        }

        return list;
    }

    [[nodiscard]] std::shared_ptr<Material> ReadMaterial(const tinygltf::Material& source) const {
        const auto& surface = source.pbrMetallicRoughness;
        auto material = Material::Create(FromLinear(surface.baseColorFactor),
                                         NumberExtra(source.extras, "gloss", 0));
        material->name = source.name;
        material->unlit = NumberExtra(source.extras, "emission", 0);
        material->fog = FlagExtra(source.extras, "fog", true);
        material->doubleSided = source.doubleSided;

        if (FlagExtra(source.extras, "additive", false)) {
            material->blend = BlendMode::Additive;
        } else if (source.alphaMode == "BLEND") {
            material->blend = BlendMode::Alpha;
        }

        if (surface.baseColorTexture.index >= 0) {
            material->texture = ReadTexture(surface.baseColorTexture.index);
        }

        return material;
    }

    [[nodiscard]] std::shared_ptr<Texture> ReadTexture(int index) const {
        const tinygltf::Image& image = _file.images.at(_file.textures.at(index).source);
        // An undecoded image can carry a size of -1, which becomes an empty bitmap. The byte
        // counts are then compared, and a 16-bit image fails because it has twice as many.
        Bitmap bitmap(std::max(image.width, 0), std::max(image.height, 0));
        if (image.image.empty() || image.image.size() != bitmap.pixels.size()) {
            throw std::runtime_error("a texture is not an 8-bit image inside the file");
        }

        bitmap.pixels = image.image;
        bitmap.Premultiply();
        return std::make_shared<Texture>(std::move(bitmap),
                                         TextureOptions{.mipmaps = true, .repeat = true});
    }

    tinygltf::Model _file;
    GltfContents _contents;
    std::shared_ptr<Material> _plainMaterial = Material::Create(WHITE);
    std::map<const tinygltf::Primitive*, MeshData> _pieces;
    std::map<int, ModelNode> _sharedMeshes;
};

} // namespace

GltfContents ReadGltf(std::string_view bytes) {
    return Reader(bytes).Read();
}

} // namespace engine
