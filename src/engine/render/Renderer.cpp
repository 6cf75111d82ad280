/*
 * Draws one frame in a fixed order: first the cameras that have a target texture, so that the main
 * scene can show those textures as they are in this frame, then the main camera, then the overlay.
 * Both drawing paths build a View, paint the shadow map and the scene into a framebuffer, resolve
 * it and hand the texture to ScreenPasses. They share one painter and one set of spare textures.
 * Passes may leave their result in a different texture, so each path ends by copying it to where
 * it belongs.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Window.h"
#include "engine/render/passes/ScenePainter.h"
#include "engine/render/passes/ScreenPasses.h"

namespace engine {
namespace {

/// Fills the bound target. `defines` are those of present.frag.
void Copy(GraphicsDevice& device, const RenderTexture& picture, std::string_view defines) {
    ShaderProgram& program = device.UseProgram("present", defines);
    program.Set("uTexel", 1.0F / Vec2{picture.Width(), picture.Height()});
    picture.Bind(device);
    device.SetState({.blend = BlendMode::Opaque});
    device.DrawScreen();
}

} // namespace

Renderer::Renderer(Window& window)
    : _window(window),
      _painter(std::make_unique<ScenePainter>()),
      _spares(std::make_unique<SpareTextures>()) {
    // Measured once here, so that the size is right before the first Input phase, and again in
    // each of those phases.
    const auto measure = [this] { PerRun<Screen>() = _window.Size(); };
    measure();
    Runtime::Current().On(Phase::Input).Subscribe(this, measure);
}

// Defaulted here because ScenePainter, SpareTextures and RenderTexture are only declared in the
// header, and a unique_ptr needs the whole type to delete it.
Renderer::~Renderer() = default;

void Renderer::Draw() {
    GraphicsDevice& device = _window.Device();
    device.BeginFrame();
    PerRun<Quality>()._default = device.IsSoftware() ? Quality::FXAA : Quality::HIGHEST;

    for (const Camera* camera : Camera::All()) {
        if (camera->targetTexture) {
            DrawToTexture(device, *camera, *camera->targetTexture);
        }
    }

    if (const Camera* camera = Camera::Main()) {
        DrawToWindow(device, *camera);
    } else {
        Framebuffer::BindWindow(device, _window.Size());
        Framebuffer::Clear(device, BLACK);
    }

    // A rasteriser that works in threads starts on the world while the interface is put together.
    device.Flush();
    OnOverlay.Invoke(device);
    _statistics = device.Statistics();
}

Bitmap Renderer::Capture(const Camera& camera, Screen size) {
    GraphicsDevice& device = _window.Device();
    device.BeginFrame();

    // A new target is not marked blank, so even an empty view is really drawn. ReadBound reads
    // whatever framebuffer DrawToTexture left bound, so nothing may bind another in between.
    RenderTexture target(size.width, size.height);
    DrawToTexture(device, camera, target);
    return Framebuffer::ReadBound(size);
}

void Renderer::DrawToTexture(GraphicsDevice& device, const Camera& camera, RenderTexture& target) {
    const View view(camera, target.Size(), true);
    const DrawList list(view);
    const bool isBlank = list.IsEmpty() && camera.background == Camera::Background::Color &&
                         camera.backgroundColor == CLEAR;
    // The new state is stored whether or not the picture is drawn. When a view becomes empty the
    // exchange returns false, and one more draw wipes the old picture; from the next empty frame
    // on it returns true and the work is skipped.
    if (std::exchange(target._isBlank, isBlank) && isBlank) {
        return;
    }

    _painter->DrawShadowMap(device, view);
    const bool isMultisampled = Quality::Level() == Quality::HIGHEST;
    target._framebuffer.Bind(device, target, isMultisampled);
    _painter->Draw(device, view, list);
    target._framebuffer.Resolve(target);

    const RenderTexture& result = ScreenPasses(device, view, *_spares).Run(target);
    // Whoever shows the target samples that very texture, so a result that ended up elsewhere is
    // copied back. When it is the target already, a copy would read the texture that it draws
    // into.
    if (&result != &target) {
        target._framebuffer.Bind(device, target, isMultisampled);
        Copy(device, result, "KEEP_ALPHA");
        target._framebuffer.Resolve(target);
    }
}

void Renderer::DrawToWindow(GraphicsDevice& device, const Camera& camera) {
    const int quality = Quality::Level();
    const View view(camera, _window.Size(), false);
    _painter->DrawShadowMap(device, view);

    ScreenPasses passes(device, view, *_spares);
    if (passes.IsEmpty()) {
        *_spares = {};
    }

    // Without passes the lowest quality draws straight into the window. Resetting the picture also
    // steers the code below, which takes a remaining picture as the sign that there is something
    // to copy.
    if (quality == Quality::LOWEST && passes.IsEmpty()) {
        _picture.reset();
        Framebuffer::BindWindow(device, view.size);
    } else {
        if (!_picture || _picture->Size() != view.size) {
            _picture = std::make_unique<RenderTexture>(view.size.width, view.size.height);
        }
        _picture->_framebuffer.Bind(device, *_picture, quality == Quality::HIGHEST);
    }

    _painter->Draw(device, view, DrawList(view));
    OnWorldOverlay.Invoke(device, view);

    if (_picture) {
        // A handler of OnWorldOverlay may have left a scissor, which would cut off the full-screen
        // steps that follow.
        device.SetScissor({});
        _picture->_framebuffer.Resolve(*_picture);
        const RenderTexture& result = passes.Run(*_picture);

        // The highest quality is multisampled already, and levels below FXAA go without smoothing.
        const bool withFxaa = quality >= Quality::FXAA && quality < Quality::HIGHEST;
        Framebuffer::BindWindow(device, view.size);
        Copy(device, result, withFxaa ? "FXAA" : "");
    }
}

} // namespace engine
