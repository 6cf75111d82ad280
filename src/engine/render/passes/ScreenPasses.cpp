/*
 * Takes a finished picture through a chain of full-screen draws. Run hands this object to the
 * render passes as their target, and then applies the volume of the camera. _picture is the latest
 * result: each step reads it and moves it on to the texture just drawn. The spares belong to the
 * caller, so a result kept in them lasts only until they are drawn into again.
 */
#include "engine/render/passes/ScreenPasses.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// The glow is worked out at this height, so it spreads equally far on every screen.
constexpr int BLOOM_HEIGHT = 128;

/// Shaders get the time modulo this, since a float cannot count fine steps for long.
constexpr double TIME_PERIOD = 3600;

} // namespace

ScreenPasses::ScreenPasses(GraphicsDevice& device, const View& view, SpareTextures& spares)
    : _device(device), _view(view), _spares(spares) {
    for (RenderFeature* feature : RenderFeature::All()) {
        feature->AddRenderPasses(_passes);
    }

    const auto* volume = view.camera.Object().Get<PostProcessVolume>();
    if (volume != nullptr && volume->IsActiveAndEnabled()) {
        _volume = volume;
    }
}

const RenderTexture& ScreenPasses::Run(const RenderTexture& picture) {
    _picture = &picture;
    for (RenderPass* pass : _passes) {
        pass->Execute(*this);
    }

    if (_volume != nullptr) {
        PostProcess(*_volume);
    }

    return *_picture;
}

// The material's program must be in use before Draw, which draws with whatever program is current.
void ScreenPasses::Blit(const Material& material) {
    ShaderProgram& program = material.UseScreenShader(_device);
    program.Set("uScreenToDirection", Compose({}, _view.rotation, Vec3{_view.halfSize, 1}));
    program.Set("uIsUpsideDown", _view.isUpsideDown ? 1 : 0);
    // The remainder is taken in double precision, before the cast can lose the fraction: 3725.5
    // seconds become 125.5.
    program.Set("uTime", static_cast<float>(std::fmod(Time::Now(), TIME_PERIOD)));
    _picture = &Draw(*_picture, _spares.full, _view.size);
}

void ScreenPasses::PostProcess(const PostProcessVolume& volume) {
    // DrawBloom switches programs, so it has to finish before "grade" is taken into use. Unit 1 is
    // the one that uBloom names below.
    DrawBloom(volume.bloomThreshold).Bind(_device, 1);

    ShaderProgram& program = _device.UseProgram("grade");
    program.Set("uBloom", 1);
    program.Set("uGrade", Vec4{volume.bloom, volume.saturation, volume.contrast, volume.vignette});
    _picture = &Draw(*_picture, _spares.full, _view.size);
}

const RenderTexture& ScreenPasses::DrawBloom(float threshold) {
    // A picture of 16:9 gets a glow of 227 by 128. The lower limit of 1 keeps a very narrow one
    // from having no width.
    const Screen size{std::max(static_cast<int>(BLOOM_HEIGHT * _view.size.Aspect()), 1),
                      BLOOM_HEIGHT};
    const Vec2 texel = 1.0F / Vec2{size.width, size.height};

    ShaderProgram& pick = _device.UseProgram("bloom", "PICK");
    pick.Set("uStep", texel);
    pick.Set("uThreshold", threshold);
    const RenderTexture* glow = &Draw(*_picture, _spares.small, size);

    // Blurs along the rows and then along the columns. The picked light is in the first small
    // spare, so the glow goes to the second and back to the first.
    for (const Vec2& step : {Vec2{texel.x, 0}, Vec2{0, texel.y}}) {
        _device.UseProgram("bloom").Set("uStep", step);
        glow = &Draw(*glow, _spares.small, size);
    }

    return *glow;
}

const RenderTexture& ScreenPasses::Draw(const RenderTexture& source, SpareTextures::Pair& pair,
                                        Screen size) {
    // A picture from outside the pair goes into slot 0, the next draw into slot 1, and so on by
    // turns. The source is thus not the texture that is drawn into or replaced here.
    std::unique_ptr<RenderTexture>& target = pair[pair[0].get() == &source ? 1 : 0];
    if (!target || target->Size() != size) {
        target = std::make_unique<RenderTexture>(size.width, size.height);
    }

    target->_framebuffer.Bind(_device, *target, false);
    source.Bind(_device);
    _device.SetState({.blend = BlendMode::Opaque});
    _device.DrawScreen();
    return *target;
}

} // namespace engine
