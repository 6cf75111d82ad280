/*
 * Switches a camera and a set of chest models so that one chest at a time is drawn into an
 * off-screen texture. The texture is made on the first frame, after everything is hidden, and
 * stays the camera's target from then on.
 */
#include "game/chests/ChestRenderService.h"

#include <algorithm>

#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"

namespace game {

namespace {

constexpr int TEXTURE_PIXELS = 1024;

} // namespace

void ChestRenderService::ShowByType(LootRarity rarity) {
    HideAll();
    renderCamera->SetEnabled(true);

    // The first matching entry wins; a rarity without an entry leaves the camera on with no chest
    // in view.
    const auto match = std::ranges::find(mapping, rarity, &ChestRenderMapping::rarity);
    if (match != mapping.end()) {
        match->chest->SetActive(true);
    }
}

void ChestRenderService::HideAll() {
    renderCamera->SetEnabled(false);
    for (const ChestRenderMapping& entry : mapping) {
        entry.chest->SetActive(false);
    }
}

void ChestRenderService::OnFirstFrame() {
    HideAll();
    _renderTexture = std::make_shared<engine::RenderTexture>(TEXTURE_PIXELS, TEXTURE_PIXELS);
    renderCamera->targetTexture = _renderTexture;
}

} // namespace game
