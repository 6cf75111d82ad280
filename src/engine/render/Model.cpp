/*
 * Reads models into trees of nodes and builds scene objects from them. Load looks in a cache that
 * lives for the run, and reads and parses the file only on a miss. The constructor hangs the
 * file's top nodes under a root named after the model, so searches and instantiation start from
 * one node.
 */
#include "engine/render/Model.h"

#include <map>

#include <fmt/format.h>

#include "engine/assets/AssetFiles.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gltf/GltfReader.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// A map keeps its elements in place as it grows, so references returned by Load stay valid.
// `std::less<>` allows lookup by string_view.
struct ModelCache {
    std::map<std::string, Model, std::less<>> byName;
};

} // namespace

// Searches depth first: a child's whole subtree comes before its next sibling, which decides
// between nodes of the same name.
const ModelNode* ModelNode::Find(std::string_view wanted) const {
    const ModelNode* match = name == wanted ? this : nullptr;
    for (auto child = children.begin(); match == nullptr && child != children.end(); ++child) {
        match = child->Find(wanted);
    }

    return match;
}

const ModelNode& ModelNode::Descendant(std::string_view wanted) const {
    const ModelNode* node = Find(wanted);
    if (node == nullptr) {
        throw AssetError(fmt::format("The model {} has no node named {}", name, wanted));
    }

    return *node;
}

SceneObject& ModelNode::Instantiate(SceneObject& parent) const {
    SceneObject& object = parent.AddChild(name);
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
    object.SetLocalScale(scale);

    if (mesh) {
        auto& renderer = object.Add<MeshRenderer>();
        renderer.mesh = mesh;
        // Copies the pointers, not the materials, so OwnMaterial clones before a renderer changes
        // one.
        renderer.materials = materials;
        renderer.range = range;
        renderer.castsShadows = castsShadows;
        renderer.SetEnabled(!isHidden);
    }

    for (const ModelNode& child : children) {
        child.Instantiate(object);
    }

    return object;
}

const Model& Model::Load(std::string_view name) {
    auto& models = PerRun<ModelCache>().byName;
    if (const auto found = models.find(name); found != models.end()) {
        return found->second;
    }

    const std::string bytes = ReadAsset(fmt::format("models/{}.glb", name));
    // If reading or parsing throws, nothing is cached, and the next call tries again.
    return models.try_emplace(std::string(name), name, bytes).first->second;
}

Model::Model(std::string_view name, std::string_view bytes) {
    try {
        GltfContents contents = ReadGltf(bytes);
        _root.children = std::move(contents.nodes);
        _materials = std::move(contents.materials);
    } catch (const std::exception& error) {
        throw AssetError(fmt::format("Cannot read the model {}: {}", name, error.what()));
    }

    _root.name = name;
}

std::shared_ptr<Material> Model::FindMaterial(std::string_view name) const {
    const auto found = std::ranges::find(_materials, name, &Material::name);
    return found != _materials.end() ? *found : nullptr;
}

} // namespace engine
