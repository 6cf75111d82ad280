/*
 * Gathers independent helpers for layers, angles, UI, particles, meshes and removal, which keep no
 * state of their own.
 */
#include "core/helpers/GeneralExtensions.h"

#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UiEvents.h"

namespace core::GeneralExtensions {

std::uint32_t NameToLayerBitmask(std::string_view name) {
    const std::optional<engine::Layer> layer = engine::Layer::Find(name);
    return layer ? engine::LayerMask::Of(*layer).bits : 1U << (engine::Layer::COUNT - 1);
}

float AsNegativeAngle(float angle) {
    // Only angles above 180 change: 270 becomes -90, while 180 stays 180.
    return angle > 180 ? angle - 360 : angle;
}

bool IsBlockedByUI(std::string_view uiLayerName) {
    const engine::SceneObject* selected = engine::PerRun<engine::UiEvents>().Selected();
    // With nothing selected the answer is false, and the layer name is not looked up.
    return selected != nullptr && selected->GetLayer() == engine::Layer::Named(uiLayerName);
}

void SetRate(engine::ParticleSystem& system, float rate) {
    system.rate = rate;
}

void SetMeshVertexColor(engine::Mesh& mesh, engine::Color color) {
    // The change is made on a copy, so the mesh has the new colours only once SetData takes it
    // back.
    engine::MeshData data = mesh.Data();
    // Sized by the positions, so each vertex gets a colour even if the mesh had none before.
    data.colors.assign(data.positions.size(), color.Linear());
    mesh.SetData(std::move(data));
}

void Destroy(const engine::Handle<engine::SceneObject>& value) {
    if (value) {
        value->Destroy();
    }
}

void DestroyComponent(const engine::Handle<engine::Component>& component) {
    if (component) {
        component->DestroyComponent();
    }
}

} // namespace core::GeneralExtensions
