/*
 * Sets up a run around the Runtime and drives its frames. Run sleeps until the next frame is due,
 * handles the window's events and then draws a frame, unless the window is in the background.
 * StepFrame and DrawFrame advance the same Runtime and differ in the _isDrawing flag, which the
 * Draw phase reads to decide whether to render and present.
 */
#include "engine/app/Application.h"

#include <chrono>
#include <thread>

#include <SDL_events.h>

#include "engine/audio/Audio.h"
#include "engine/device/Rumble.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Quality.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/UiRenderer.h"

namespace engine {
namespace {

using WallClock = std::chrono::steady_clock;
using WallSeconds = std::chrono::duration<double>;

/// A display that paces the frames itself may run this much faster than the target rate; sleeping
/// on top of that would miss its next refresh.
constexpr double REFRESH_TOLERANCE = 0.97;

} // namespace

Application::Application(const Program& program, const LaunchOptions& options)
    : _runtime(options.seed),
      _window({program.name, options.size, options.headless}),
      _renderer(_window),
      _uiRenderer(std::make_unique<UiRenderer>()) {
    PerRun<LaunchOptions>() = options;
    PerRun<DataFolder>().Open(options.dataDir.empty() ? DataFolder::DefaultPath(program.name)
                                                      : options.dataDir);
    if (!options.headless) {
        PerRun<Audio>().OpenSoundCard();
        PerRun<Rumble>().Open();
    }
    if (options.quality) {
        Quality::SetLevel(*options.quality);
    }

    _renderer.OnOverlay.Subscribe(_uiRenderer.get(), &UiRenderer::DrawCanvases);
    _renderer.OnWorldOverlay.Subscribe(this, [this](GraphicsDevice& device, const View& view) {
        _uiRenderer->DrawWorldTexts(device, view.viewProjection);
    });
    _runtime.On(Phase::Draw).Subscribe(this, [this] {
        if (_isDrawing) {
            _renderer.Draw();
            _window.Present();
        }
    });

    // The order matters: the options and the data folder are in place before the program's own
    // setup runs, and that setup adds the scenes of which number 0 is the default.
    program.setUp();
    Scenes().LoadNow(options.scene.empty() ? Scenes().NameOf(0) : options.scene);
}

// Defined here because the header only declares UiRenderer, and its unique_ptr needs the complete
// type to delete it.
Application::~Application() = default;

void Application::Run() {
    auto frameStart = WallClock::now();
    while (!_runtime.IsQuitting()) {
        // At a target of 60 frames a second this is 0.97 / 60, about 16.2 ms, just short of the
        // 16.7 ms between refreshes. It counts from the start of the last frame, so a frame that
        // took 10 ms sleeps for about 6 ms, and one that took longer than the period does not
        // sleep.
        const WallSeconds period{REFRESH_TOLERANCE / Time::TargetFrameRate()};
        std::this_thread::sleep_until(frameStart + period);
        HandleWindowEvents();

        // Moves on in the background as well, so the first frame after a return covers one turn of
        // this loop and not the whole time away.
        const auto lastFrameStart = std::exchange(frameStart, WallClock::now());
        if (!_isInBackground) {
            DrawFrame(WallSeconds(frameStart - lastFrameStart).count());
        }
    }
}

void Application::StepFrame(double seconds) {
    _isDrawing = false;
    _runtime.RunFrame(seconds);
}

void Application::DrawFrame(double seconds) {
    _isDrawing = true;
    _runtime.RunFrame(seconds);
}

Bitmap Application::Screenshot() {
    // Draws anew, since the last frame may have come from StepFrame, which renders nothing.
    _renderer.Draw();
    return _window.ReadPixels();
}

void Application::HandleWindowEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        PostSdlEvent(event, PerRun<Input>());

        // SDL_Event is a union, so its window part means something for window events only; 0
        // matches none of the changes below.
        const int change = event.type == SDL_WINDOWEVENT ? event.window.event : 0;
        if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) {
            // SDL reports SIGINT and SIGTERM as SDL_QUIT too.
            _runtime.Quit();
        } else if (event.type == SDL_APP_WILLENTERBACKGROUND ||
                   change == SDL_WINDOWEVENT_MINIMIZED) {
            SetInBackground(true);
        } else if (event.type == SDL_APP_DIDENTERFOREGROUND || change == SDL_WINDOWEVENT_RESTORED ||
                   change == SDL_WINDOWEVENT_MAXIMIZED) {
            SetInBackground(false);
        }
    }
}

void Application::SetInBackground(bool isInBackground) {
    _isInBackground = isInBackground;
    if (isInBackground) {
        // Invoked on every call with true, even when already in the background, so subscribers
        // must cope with repeats. Coming back does not invoke it.
        _runtime.OnSuspend.Invoke();
    }
}

} // namespace engine
