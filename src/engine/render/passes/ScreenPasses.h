#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderFeature.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/View.h"

namespace engine {

class PostProcessVolume;

/// The textures that screen passes draw into by turns, kept from frame to frame.
struct SpareTextures {
    using Pair = std::array<std::unique_ptr<RenderTexture>, 2>;

    Pair full;
    Pair small;
};

/// What is to be done to one finished picture: the passes of the render features, and then the
/// camera's post-processing.
class ScreenPasses final : private ColorTarget {
public:
    ScreenPasses(GraphicsDevice& device, const View& view, SpareTextures& spares);

    [[nodiscard]] bool IsEmpty() const { return _passes.empty() && _volume == nullptr; }

    /// Returns a spare texture with the result, or `picture` when nothing was done to it.
    [[nodiscard]] const RenderTexture& Run(const RenderTexture& picture);

private:
    [[nodiscard]] const View& GetView() const override { return _view; }
    void Blit(const Material& material) override;

    void PostProcess(const PostProcessVolume& volume);
    [[nodiscard]] const RenderTexture& DrawBloom(float threshold);

    /// Draws `source` through the program in use into the one of `pair` that it is not.
    const RenderTexture& Draw(const RenderTexture& source, SpareTextures::Pair& pair, Screen size);

    GraphicsDevice& _device;
    const View& _view;
    SpareTextures& _spares;
    std::vector<RenderPass*> _passes;
    const PostProcessVolume* _volume = nullptr;
    const RenderTexture* _picture = nullptr;
};

} // namespace engine
