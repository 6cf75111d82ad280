/*
 * Paints renderers by putting the material of each matching variant into the configured places of
 * their material lists.
 */
#include "game/tuning/PaintableSlot.h"

#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

void Paint(const std::vector<PaintableApplyItem>& places,
           const std::vector<PaintableSlotItem>& variants, const std::string& id) {
    for (const PaintableSlotItem& variant : variants) {
        if (!variant.Matches(id)) {
            continue;
        }

        for (const auto& [index, mesh] : places) {
            // A place outside the renderer's list is skipped: with 2 materials, indices 0 and 1
            // are painted, while -1 and 2 are not.
            if (index >= 0 && index < std::ssize(mesh->materials)) {
                mesh->materials[index] = variant.material;
            }
        }
    }
}

} // namespace

void PaintableSlot::Change(const std::string& id) {
    Paint(applyTo, list, id);
}

void PaintableWheelSlot::Change(const std::string& id) {
    PaintableSlot::Change(id);
    Paint(applyToWheel, listWheel, id);
}

} // namespace game
