/*
 * Opens an SDL window with an OpenGL ES 3.0 context, shows finished frames and reads them back.
 * Surface holds the video system, the native window and the context; the GraphicsDevice is made on
 * top of it at the first call of Device. A visible window gets its surface at once, an offscreen
 * one only when the device is first asked for, so a run that never draws needs no graphics at all.
 */
#include "engine/render/Window.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/Framebuffer.h"
#include "engine/render/GraphicsDevice.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded, or the leak checker would report what its globals point to.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// SDL talks to the desktop through D-Bus, whose library keeps a buffer until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus";
}
#endif

namespace engine {
namespace {

constexpr int COLOR_BITS = 8;
constexpr int DEPTH_BITS = 24;
constexpr int SMALLEST_SIDE = 160;

// SDL_GetError tells of the latest failure, so call this before SDL is used for anything that
// could fail in turn.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Keeps SDL's video running for as long as it lives.
class Video {
public:
    explicit Video(bool offscreen) {
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Nobody reads the events of a hidden window, so a signal must not become one.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }

        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // The hint has to be read before it is reset. SDL also answers with the environment
        // variable of that name, so a driver chosen there counts as chosen too.
        const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        // Takes back the override, so that it does not decide the driver of a visible window
        // opened later in the same process.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!started) {
            Fail("There is no display to open a window on");
        }

        // Left to itself SDL falls back on a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!driverWasChosen && (driver == "offscreen" || driver == "dummy")) {
            // The destructor does not run for an object whose constructor throws, so the video
            // system is shut down here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("There is no display to open a window on");
        }
    }

    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// SDL reads these attributes when it creates the window and the context, so they must be set
// before both.
void RequestContextFormat() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, COLOR_BITS);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, COLOR_BITS);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, COLOR_BITS);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DEPTH_BITS);
}

} // namespace

class Window::Surface {
public:
    explicit Surface(const WindowSettings& settings) : _video(settings.offscreen) {
        RequestContextFormat();
        _window.reset(SDL_CreateWindow(
            settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
            settings.size.width, settings.size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
        if (!_window) {
            Fail("Cannot open a window");
        }

        _context.reset(SDL_GL_CreateContext(_window.get()));
        if (!_context) {
            Fail("Cannot start OpenGL ES 3.0");
        }

        if (!settings.offscreen) {
            SDL_SetWindowMinimumSize(_window.get(), SMALLEST_SIDE, SMALLEST_SIDE);
            // Makes each swap wait for the display's refresh, which sets the pace of a loop that
            // presents every frame.
            SDL_GL_SetSwapInterval(1);
        }
    }

    [[nodiscard]] SDL_Window* Native() const { return _window.get(); }

private:
    // The order matters: members are destroyed from last to first, so the context goes before its
    // window, and the window before the video system.
    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> _context{nullptr, &SDL_GL_DeleteContext};
};

Window::Window(WindowSettings settings) : _settings(std::move(settings)) {
    if (!_settings.offscreen) {
        _surface = std::make_unique<Surface>(_settings);
    }
}

Window::~Window() = default;

Screen Window::Size() const {
    // Answered from the settings, so that asking for the size does not open the surface.
    if (_settings.offscreen) {
        return _settings.size;
    }

    Screen size;
    // This is in pixels, which on a dense display can be more than the window's own units. Sides
    // are kept at 1 or more, as the aspect ratio divides by the height.
    SDL_GL_GetDrawableSize(_surface->Native(), &size.width, &size.height);
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

GraphicsDevice& Window::Device() {
    // The surface comes first, because OpenGL calls need a current context, and creating one makes
    // it current.
    if (!_surface) {
        _surface = std::make_unique<Surface>(_settings);
    }

    if (!_device) {
        _device = std::make_unique<GraphicsDevice>();
    }

    return *_device;
}

void Window::Present() {
    if (!_settings.offscreen) {
        SDL_GL_SwapWindow(_surface->Native());
    } else if (_device) {
        // There is nothing to swap, but waiting for the device makes the frame as complete as a
        // presented one. Without a device nothing was drawn.
        glFinish();
    }
}

Bitmap Window::ReadPixels() {
    Framebuffer::BindWindow(Device(), Size());
    Bitmap image = Framebuffer::ReadBound(Size());
    // OpenGL gives a window's rows from the bottom up, while a Bitmap starts at the top.
    image.FlipVertically();

    // Whatever blending left in alpha, a window is opaque.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += Bitmap::RGBA) {
        image.pixels[alpha] = UINT8_MAX;
    }

    return image;
}

} // namespace engine
