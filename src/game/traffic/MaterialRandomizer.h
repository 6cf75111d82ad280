#pragma once

#include "core/helpers/GeneralExtensions.h"
#include "engine/render/MeshRenderer.h"

namespace game {

/// Gives a mesh one of several materials, in place of its first.
class MaterialRandomizer final : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Material>> materials;
    engine::Handle<engine::MeshRenderer> mesh;

private:
    void OnFirstFrame() override {
        mesh->materials.at(0) = core::GeneralExtensions::GetRandom(materials);
    }
};

} // namespace game
