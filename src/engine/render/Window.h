#pragma once

#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Screen.h"

namespace engine {

class GraphicsDevice;

struct WindowSettings {
    std::string title;
    Screen size;

    /// Draws with no display. The graphics context is then opened only when first needed.
    bool offscreen = false;
};

/// The surface that the game is drawn on, with its OpenGL ES 3.0 context. One at a time.
class Window {
public:
    /// Throws when there is no display, or no driver for OpenGL ES 3.0.
    explicit Window(WindowSettings settings);
    ~Window();

    /// In pixels; follows the player's resizing.
    [[nodiscard]] Screen Size() const;

    [[nodiscard]] GraphicsDevice& Device();

    /// Shows the frame that was drawn. Offscreen, it waits until the frame is finished.
    void Present();

    /// The frame that was drawn. Call it before `Present`.
    [[nodiscard]] Bitmap ReadPixels();

private:
    class Surface;

    WindowSettings _settings;
    std::unique_ptr<Surface> _surface;
    std::unique_ptr<GraphicsDevice> _device;
};

} // namespace engine
