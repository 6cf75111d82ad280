/*
 * Attaches particle effects and floating income texts to a car that already has its model. Exhaust
 * pipes are found by a mark in their node names, so AddExhaustEffects must run after the model is
 * built. The particle systems are made idle and handed back, directly or inside
 * ExhaustAccelerationEffects, for other code to play. Income texts are made from a template held
 * by the spawner.
 */
#include "content/cars/CarEffects.h"

#include "content/stage/Particles.h"
#include "content/theme/Palette.h"
#include "core/helpers/Billboard.h"
#include "engine/ui/WorldText.h"
#include "game/idle/ExhaustAccelerationEffects.h"
#include "game/idle/IncomeText.h"
#include "game/idle/IncomeTextSpawner.h"

namespace content {

using engine::Color;
using engine::ParticleSystem;
using engine::SceneObject;
using engine::Vec3;

namespace {

constexpr std::string_view PIPE_MARK = "_tip";

constexpr Vec3 SPARKLE_CENTER{0, 0.8F, 0};

// One unit to either side and 1.7 up, measured from the spawner's object, which stays at the car's
// origin.
constexpr Vec3 RIGHT_INCOME_POINT{1.0F, 1.7F, 0};
constexpr Vec3 LEFT_INCOME_POINT{-1.0F, 1.7F, 0};
constexpr float INCOME_TEXT_SIZE = 0.38F;
constexpr float INCOME_TEXT_OUTLINE = 0.14F;

// Quick enough for one text to be gone when the next arrives.
constexpr float INCOME_RISE = 1.1F;
constexpr float INCOME_RISE_SECONDS = 0.5F;

ParticleSystem& AddEffect(SceneObject& parent, std::string name, const std::string& picture) {
    ParticleSystem& effect = AddParticles(parent.AddChild(std::move(name)), picture);
    // Without this the effect would go off whenever the car is enabled.
    effect.playOnEnable = false;
    effect.startRotation = {0, 360};
    return effect;
}

ParticleSystem& AddPipeEffect(SceneObject& pipe, const std::string& picture) {
    ParticleSystem& effect = AddEffect(pipe, picture, picture);
    // The half turn about y points the effect's forward axis opposite to the pipe's.
    effect.Object().SetLocalRotation(engine::Euler(0, 180, 0));
    effect.space = ParticleSystem::Space::Local;
    return effect;
}

ParticleSystem& AddSmoke(SceneObject& pipe) {
    ParticleSystem& smoke = AddPipeEffect(pipe, "smoke");
    smoke.duration = 0.45F;
    smoke.rate = 24;
    smoke.coneAngle = 14;
    smoke.lifetime = {0.4F, 0.65F};
    smoke.startSpeed = {2.5F, 4};
    smoke.startSize = {0.5F, 0.75F};
    smoke.spin = {-90, 90};
    smoke.gravity = -1.5F;
    smoke.startColor = Color::Hex(0xE6EBF5).WithAlpha(0.6F);
    smoke.sizeOverLife = {0.3F, 1, 1.4F};
    smoke.colorOverLife = {engine::WHITE, engine::WHITE.WithAlpha(0)};
    return smoke;
}

// Far denser and shorter than the smoke: 90 over 0.3 seconds is about 27 particles. At most 7
// units a second for 0.2 seconds keeps the flame within 1.4 units of the pipe.
ParticleSystem& AddFire(SceneObject& pipe) {
    ParticleSystem& fire = AddPipeEffect(pipe, "flame");
    fire.duration = 0.3F;
    fire.rate = 90;
    fire.coneAngle = 5;
    fire.lifetime = {0.12F, 0.2F};
    fire.startSpeed = {5, 7};
    fire.startSize = {0.4F, 0.55F};
    fire.blend = engine::BlendMode::Additive;
    fire.sizeOverLife = {0.5F, 1, 0.3F};
    fire.colorOverLife = {Color::Hex(0xFFF0B0), Color::Hex(0xFF9214),
                          Color::Hex(0xEE2F1C).WithAlpha(0)};
    return fire;
}

void BuildIncomeText(SceneObject& root) {
    auto& label = root.Add<engine::WorldText>();
    label.style.size = INCOME_TEXT_SIZE;
    label.color = palette::GOLD;
    label.effects = {.outline = INCOME_TEXT_OUTLINE, .outlineColor = palette::INK};

    auto& income = root.Add<game::IncomeText>();
    income.text = label;
    income.height = INCOME_RISE;
    income.durationSec = INCOME_RISE_SECONDS;
    income.billboard = root.Add<core::Billboard>();
}

} // namespace

game::ExhaustAccelerationEffects& AddExhaustEffects(SceneObject& car) {
    auto& effects = car.Add<game::ExhaustAccelerationEffects>();

    for (SceneObject* pipe : car.Subtree()) {
        if (pipe->Name().find(PIPE_MARK) == std::string::npos) {
            continue;
        }

        // The exhaust is the pipe's parent, so pipes with the same parent share one component.
        auto& exhaust = pipe->Parent()->GetOrAdd<game::Exhaust>();
        // No smoke yet means this is the exhaust's first pipe, so the test must come before the
        // smoke is added. With two pipes, the first lists the exhaust and the second finds one
        // smoke and skips it, leaving one entry with two smokes and two fires.
        if (exhaust.smokeEffects.empty()) {
            effects.exhausts.emplace_back(exhaust);
        }
        exhaust.smokeEffects.emplace_back(AddSmoke(*pipe));
        exhaust.fireEffects.emplace_back(AddFire(*pipe));
    }
    return effects;
}

ParticleSystem& AddSparkle(SceneObject& car, std::string name, Color color) {
    ParticleSystem& stars = AddEffect(car, std::move(name), "sparkle");
    stars.Object().SetLocalPosition(SPARKLE_CENTER);
    stars.space = ParticleSystem::Space::Local;
    // Runs on unscaled time, so the stars still move when game time is slowed or stopped.
    stars.clock = engine::Clock::Unscaled;
    stars.shape = ParticleSystem::Shape::Sphere;
    stars.radius = 1.5F;
    stars.duration = 0.3F;
    // Both bursts fall inside the duration of 0.3 and give 65 stars in all, the last gone by about
    // 1.05 seconds.
    stars.bursts = {{0, 40}, {0.15F, 25}};
    stars.lifetime = {0.5F, 0.9F};
    stars.startSpeed = {1, 3.5F};
    stars.startSize = {0.3F, 0.7F};
    stars.spin = {-180, 180};
    stars.palette = {color, engine::WHITE};
    stars.sizeOverLife = {0.2F, 1, 0.7F, 0};
    stars.speedOverLife = {1, 0.2F};
    return stars;
}

void AddIncomeTexts(SceneObject& car) {
    SceneObject& holder = car.AddChild("IncomeTextSpawner");

    auto& spawner = holder.Add<game::IncomeTextSpawner>();
    // A name and a build function rather than a finished object, so the spawner can make texts as
    // it needs them.
    spawner.text = {"IncomeText", BuildIncomeText};
    spawner.leftSpawnPoint = holder.AddChild("leftSpawnPoint");
    spawner.leftSpawnPoint->SetLocalPosition(LEFT_INCOME_POINT);
    spawner.rightSpawnPoint = holder.AddChild("rightSpawnPoint");
    spawner.rightSpawnPoint->SetLocalPosition(RIGHT_INCOME_POINT);
}

} // namespace content
