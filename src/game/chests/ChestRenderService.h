#pragma once

#include <memory>
#include <vector>

#include "engine/injection/Installer.h"
#include "engine/render/Camera.h"
#include "game/chests/LootRarity.h"

namespace game {

struct ChestRenderMapping {
    LootRarity rarity = LootRarity::None;
    engine::Handle<engine::SceneObject> chest;
};

/// Films one chest model at a time into a texture, for the chest popup.
class ChestRenderService final : public engine::Component {
public:
    void ShowByType(LootRarity rarity);
    void HideAll();

    /// Null before the first frame.
    [[nodiscard]] const std::shared_ptr<engine::RenderTexture>& RenderTexture() const {
        return _renderTexture;
    }

    /// Runs only while a chest is shown. It must start disabled, or it would draw to the window.
    engine::Handle<engine::Camera> renderCamera;
    std::vector<ChestRenderMapping> mapping;

private:
    void OnFirstFrame() override;

    std::shared_ptr<engine::RenderTexture> _renderTexture;
};

class ChestRenderInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override {
        container.BindInstance(*chestRender);
    }

    engine::Handle<ChestRenderService> chestRender;
};

} // namespace game
