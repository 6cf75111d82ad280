#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/app/LaunchOptions.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"

namespace engine {

class UiRenderer;

/// What an Application runs: the game, or one of the demos.
struct Program {
    /// The window's title, and the name of the user's data folder.
    std::string name;

    /// Registers the templates, builds the project and adds the scenes.
    std::function<void()> setUp;
};

/// A run with everything around it: a window, the data folder and sound. Making one starts the
/// program's first scene; it throws when there is no display or an asset is missing.
class Application final : public Owner {
public:
    Application(const Program& program, const LaunchOptions& options);
    ~Application() override;

    /// Plays in real time until the player, the program or a signal ends it.
    void Run();

    /// One frame of `seconds`, for whoever keeps the clock themselves.
    void StepFrame(double seconds);
    void DrawFrame(double seconds);

    /// The game as it stands, without advancing it.
    [[nodiscard]] Bitmap Screenshot();

    /// Of the last frame drawn.
    [[nodiscard]] const FrameStatistics& Statistics() const { return _renderer.Statistics(); }

private:
    void HandleWindowEvents();
    void SetInBackground(bool isInBackground);

    Runtime _runtime;
    Window _window;
    Renderer _renderer;
    std::unique_ptr<UiRenderer> _uiRenderer;
    bool _isDrawing = false;
    bool _isInBackground = false;
};

} // namespace engine
