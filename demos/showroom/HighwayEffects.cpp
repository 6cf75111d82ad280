#include "demos/showroom/HighwayEffects.h"

#include <cmath>

#include "demos/showroom/RoadDressing.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "highway/effects/VexarLightRaysEffect.h"
#include "highway/effects/VexarMotionBlurEffect.h"
#include "highway/effects/Vexar_EngineSmoke.h"
#include "highway/player/Vexar_Events.h"
#include "highway/player/Vexar_Player.h"
#include "highway/road/Vexar_CurvedRoadManager.h"

namespace demos {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using highway::VexarLightRaysEffect;
using highway::VexarMotionBlurEffect;

namespace {

constexpr Color RAY_COLOR = Color::Hex(0xfff2c8);
constexpr float RAY_INTENSITY = 2;

/// The km/h at which the picture begins to blur, and at which it is blurred most.
constexpr Vec2 BLUR_SPEEDS{90, 200};
constexpr float STRONGEST_BLUR = 0.7F;

/// A smaller change of the blur cannot be seen, so its pass is only made again past this one.
constexpr float BLUR_STEP = 0.02F;

// The car and the road ahead of it stay sharp. In shares of the picture, from its top left.
constexpr Vec2 SHARP_CENTER{0.5F, 0.52F};
constexpr Vec2 SHARP_RADII{0.2F, 0.3F};
constexpr float FULLY_BLURRED_RADII = 2.2F;
constexpr int MASK_PIXELS = 32;

constexpr engine::Vec3 BONNET{0, 0.9F, 1.3F};
/// Up and back, as the wind over the car takes it.
constexpr float SMOKE_PITCH = -125;
constexpr Color SMOKE_COLOR = Color::Hex(0xb4b4bc);

std::shared_ptr<engine::Material> ScreenMaterial(std::string shader) {
    auto material = std::make_shared<engine::Material>();
    material->screenShader = std::move(shader);
    return material;
}

std::shared_ptr<engine::Texture> EdgeMask() {
    engine::Bitmap mask(MASK_PIXELS, MASK_PIXELS, 1);
    for (int pixel = 0; pixel < MASK_PIXELS * MASK_PIXELS; ++pixel) {
        const Vec2 point = Vec2{pixel % MASK_PIXELS, pixel / MASK_PIXELS} / (MASK_PIXELS - 1.0F);
        const float radii = glm::length((point - SHARP_CENTER) / SHARP_RADII);
        mask.pixels[pixel] = static_cast<std::uint8_t>(
            engine::InverseLerp(1, FULLY_BLURRED_RADII, radii) * UINT8_MAX);
    }

    return std::make_shared<engine::Texture>(std::move(mask));
}

void AddEngineSmoke(SceneObject& car) {
    SceneObject& vent = car.AddChild("EngineSmoke");
    vent.SetLocalPosition(BONNET);
    vent.SetLocalRotation(engine::Euler(SMOKE_PITCH, 0, 0));

    auto& smoke = vent.Add<engine::ParticleSystem>();
    smoke.texture = engine::Texture::Load("images/particles/smoke.png");
    // Smoke that stayed behind would be past the camera before it could be seen.
    smoke.space = engine::ParticleSystem::Space::Local;
    smoke.loop = true;
    smoke.emissionEnabled = false;
    smoke.rate = 22;
    smoke.radius = 0.2F;
    smoke.coneAngle = 12;
    smoke.lifetime = {0.6F, 0.9F};
    smoke.startSpeed = {2.4F, 3.4F};
    smoke.startSize = {1.3F, 1.8F};
    smoke.startRotation = {0, 360};
    smoke.spin = {-60, 60};
    smoke.startColor = SMOKE_COLOR;
    smoke.sizeOverLife = {0.4F, 1, 1.4F};
    smoke.colorOverLife = {{0.6F, 0.6F, 0.6F, 1}, {1, 1, 1, 0.7F}, {1, 1, 1, 0}};
    vent.Add<highway::Vexar_EngineSmoke>();
}

/// Dresses the road and the car as they appear, and switches the costly effects together with the
/// post-processing on its object.
class EffectsDirector final : public engine::Component {
public:
    bool isNight = false;
    engine::Handle<VexarLightRaysEffect> rays;
    engine::Handle<VexarMotionBlurEffect> blur;

private:
    void OnCreate() override {
        highway::Vexar_CurvedRoadManager::OnAllRoadsAligned().Subscribe(
            this, [this](const highway::RoadList& roads) { DressRoads(roads); });
        highway::Vexar_Events::Instance().OnPlayerSpawned.Subscribe(
            this, [this](highway::Vexar_Player& player) {
                _player = player;
                engine::BuildWhole([&player] { AddEngineSmoke(player.Object()); });
            });
    }

    void OnLateFrame() override {
        const bool isOn = Object().Require<engine::PostProcessVolume>().IsEnabled();
        const float speed = _player ? _player->speed : 0;
        const float rush = engine::InverseLerp(BLUR_SPEEDS.x, BLUR_SPEEDS.y, speed);

        rays->SetEnabled(isOn && !isNight);
        blur->SetEnabled(isOn && rush > 0);
        if (std::abs(rush * STRONGEST_BLUR - blur->settings.blurAmount) >= BLUR_STEP) {
            blur->settings.blurAmount = rush * STRONGEST_BLUR;
            blur->Create();
        }

        for (const auto& grain : _grains) {
            grain->SetActive(isOn);
        }
    }

    void DressRoads(const highway::RoadList& roads) {
        engine::BuildWhole([&] {
            for (const auto& road : roads) {
                _grains.emplace_back(AddRoadGrain(*road));
                if (isNight) {
                    AddStreetLamps(*road);
                }
            }
        });
    }

    engine::Handle<highway::Vexar_Player> _player;
    std::vector<engine::Handle<SceneObject>> _grains;
};

} // namespace

void AddHighwayEffects(SceneObject& eye, bool isNight) {
    auto& director = eye.Add<EffectsDirector>();
    director.isNight = isNight;

    director.rays = eye.Add<VexarLightRaysEffect>();
    director.rays->settings = {.lightRaysMaterial = ScreenMaterial(VexarLightRaysEffect::SHADER),
                               .intensity = RAY_INTENSITY,
                               .rayColor = RAY_COLOR};

    director.blur = eye.Add<VexarMotionBlurEffect>();
    director.blur->settings = {.motionBlurMaterial = ScreenMaterial(VexarMotionBlurEffect::SHADER),
                               .maskTexture = EdgeMask()};
}

} // namespace demos
