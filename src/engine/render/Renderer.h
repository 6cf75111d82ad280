#pragma once

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/View.h"
#include "engine/scene/Event.h"

namespace engine {

class RenderTexture;
class ScenePainter;
class Window;
struct SpareTextures;

/// Draws the run's cameras, and then the UI, into a window. It must not outlive the window or the
/// run. A frame that is not drawn costs nothing, and drawing never changes the game.
///
///     renderer.Draw();
///     window.Present();
class Renderer final : public Owner {
public:
    explicit Renderer(Window& window);
    ~Renderer() override;

    /// Draws the cameras that have a target texture, the main camera and the overlay.
    void Draw();

    /// What a camera sees, at any size and without the overlay. Colour is premultiplied by alpha.
    [[nodiscard]] Bitmap Capture(const Camera& camera, Screen size);

    /// Of the last `Draw`.
    [[nodiscard]] const FrameStatistics& Statistics() const { return _statistics; }

    /// For what stands in the world: raised for the main camera after its scene is drawn, while
    /// the depth buffer still holds it.
    Event<GraphicsDevice&, const View&> OnWorldOverlay;

    /// For the UI: raised with the window as the target, after anti-aliasing.
    Event<GraphicsDevice&> OnOverlay;

private:
    void DrawToTexture(GraphicsDevice& device, const Camera& camera, RenderTexture& target);
    void DrawToWindow(GraphicsDevice& device, const Camera& camera);

    Window& _window;
    std::unique_ptr<ScenePainter> _painter;
    std::unique_ptr<SpareTextures> _spares;

    /// The main camera's picture before anti-aliasing.
    std::unique_ptr<RenderTexture> _picture;
    FrameStatistics _statistics;
};

} // namespace engine
