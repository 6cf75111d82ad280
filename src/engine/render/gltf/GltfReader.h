#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Model.h"

namespace engine {

struct GltfContents {
    std::vector<ModelNode> nodes;
    std::vector<std::shared_ptr<Material>> materials;
};

/// Reads a binary glTF file and mirrors it in x. Throws when it is malformed.
[[nodiscard]] GltfContents ReadGltf(std::string_view bytes);

} // namespace engine
