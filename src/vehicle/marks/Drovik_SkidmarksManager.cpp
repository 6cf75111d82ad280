/*
 * Passes each tyre mark to the mesh for the ground it lies on. OnCreate adds one child per entry
 * of the friction table, so a ground's place in that table is its index here.
 */
#include "vehicle/marks/Drovik_SkidmarksManager.h"

#include "engine/scene/Find.h"
#include "vehicle/wheels/Drovik_GroundMaterials.h"

namespace vehicle {

Drovik_SkidmarksManager& Drovik_SkidmarksManager::Instance() {
    return engine::FindOrCreateInstance<Drovik_SkidmarksManager>();
}

int Drovik_SkidmarksManager::AddSkidMark(engine::Vec3 pos, engine::Vec3 normal, float intensity,
                                         float width, int lastIndex, int groundIndex) {
    // An index outside the table throws. Section numbers are counted separately for each ground,
    // so lastIndex has meaning only together with the groundIndex it came from.
    return _skidmarks.at(groundIndex)->AddSkidMark(pos, normal, intensity, width, lastIndex);
}

void Drovik_SkidmarksManager::CleanSkidmarks() {
    for (const auto& marks : _skidmarks) {
        marks->Clean();
    }
}

void Drovik_SkidmarksManager::CleanSkidmarks(int index) {
    _skidmarks.at(index)->Clean();
}

void Drovik_SkidmarksManager::OnCreate() {
    for (const GroundMaterialFrictions& ground : Drovik_GroundMaterials::Instance().frictions) {
        engine::SceneObject& object = Object().AddChild("Skidmarks_" + ground.groundMaterial);
        _skidmarks.emplace_back(object.Add<Drovik_Skidmarks>(ground.skidmark));
    }
}

} // namespace vehicle
