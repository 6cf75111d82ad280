/*
 * Spreads one colour over the car. The manager keeps the colour for WriteTo and passes it to its
 * enabled painters and then to the spoiler manager; each painter writes it to the material slots
 * it has found. Initialize, Restore and Paint share PaintWithoutSave, and Paint alone commits.
 */
#include "vehicle/customization/Drovik_VehicleUpgrade_PaintManager.h"

#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/customization/Accessories.h"
#include "vehicle/customization/Drovik_Customizer.h"

namespace vehicle {

void Drovik_VehicleUpgrade_Paint::UpdatePaint(engine::Color color) {
    if (!bodyMaterial) {
        engine::LogError("Body material is not selected for this painter, disabling this painter!");
        // The manager skips disabled painters, so the error isn't logged again at its next colour.
        SetEnabled(false);
        return;
    }

    // Slots are looked for once and then reused. If none were found, the next call searches again.
    if (_surfaces.empty()) {
        FindSurfaces();
    }

    for (const auto& [renderer, index] : _surfaces) {
        // A renderer may have gone since the search.
        if (renderer) {
            renderer->OwnMaterial(index).baseColor =
                IsUnpainted(color) ? bodyMaterial->baseColor : color;
        }
    }
}

void Drovik_VehicleUpgrade_Paint::FindSurfaces() {
    for (auto* renderer : CarController().Object().GetAllInChildren<engine::MeshRenderer>(
             engine::Search::IncludeInactive)) {
        // Whether a spoiler takes the body's colour is its own manager's business.
        if (renderer->Object().GetInParent<Drovik_VehicleUpgrade_Spoiler>() != nullptr) {
            continue;
        }

        // A renderer can hold the material in several slots, and each becomes a surface of its
        // own.
        for (int index = 0; index < std::ssize(renderer->materials); ++index) {
            if (renderer->materials[index] == bodyMaterial) {
                _surfaces.push_back({renderer, index});
            }
        }
    }
}

void Drovik_VehicleUpgrade_PaintManager::Initialize() {
    PaintWithoutSave(Loadout().paint);
}

void Drovik_VehicleUpgrade_PaintManager::Restore() {
    PaintWithoutSave(UNPAINTED);
}

void Drovik_VehicleUpgrade_PaintManager::Paint(engine::Color newColor) {
    PaintWithoutSave(newColor);
    Commit();
}

void Drovik_VehicleUpgrade_PaintManager::PaintWithoutSave(engine::Color newColor) {
    color = newColor;
    for (const auto& painter : paints) {
        if (painter && painter->IsEnabled()) {
            painter->UpdatePaint(color);
        }
    }

    const auto* customizer = Object().GetInParent<Drovik_Customizer>();
    if (customizer != nullptr && customizer->SpoilerManager() != nullptr) {
        customizer->SpoilerManager()->Paint(color);
    }
}

} // namespace vehicle
