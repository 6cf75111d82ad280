/*
 * Builds the race's particle effects from code: the hit, the explosion and the nitro flame. The
 * first two are one-shot bursts on a pooled root with a fixed duration, and they share the flash
 * and the sparks at different sizes. The flame is a looping pair of jets that hangs on the car and
 * is switched on and off with its sound. AddBurst sets what the one-shot systems have in common,
 * and its callers then override the look, so their settings must come after it.
 */
#include "content/race/RaceEffects.h"

#include "content/stage/Particles.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "ui/pool/PoolableParticle.h"

namespace content {

using engine::BlendMode;
using engine::Color;
using engine::ParticleSystem;
using engine::SceneObject;
using engine::Vec3;

namespace {

// The hot colours run from the hottest to the coolest, and the colour lists below go through them
// in that order, so a particle seems to cool as it ages.
constexpr Color WHITE_HOT = Color::Hex(0xFFF6C8);
constexpr Color YELLOW_HOT = Color::Hex(0xFFC430);
constexpr Color ORANGE_HOT = Color::Hex(0xFF7A14);
constexpr Color RED_HOT = Color::Hex(0xF5481A);
constexpr Color SOOT = Color::Hex(0x2B2A36);
constexpr Color JET_CORE = Color::Hex(0xD8F6FF);
constexpr Color JET_BLUE = Color::Hex(0x2F9BFF);
constexpr Color JET_TIP = Color::Hex(0x8646EE);

// These are both the pooled durations and the upper limit of the particles' lifetimes. A particle
// that lived longer would outlast the duration given to the pool.
constexpr float HIT_SECONDS = 0.7F;
constexpr float EXPLOSION_SECONDS = 1.6F;
constexpr float JET_SPACING = 0.9F;
constexpr float JET_VOLUME = 0.7F;

/// Flies apart all at once. Its space is its own, since the pool places an effect after waking it.
ParticleSystem& AddBurst(SceneObject& parent, std::string name, std::string_view picture,
                         int count) {
    ParticleSystem& system = AddParticles(parent.AddChild(std::move(name)), picture);
    // The whole count leaves at time 0, and the random rotation below keeps copies of one picture
    // from looking alike.
    system.bursts = {{0, count}};
    system.shape = ParticleSystem::Shape::Sphere;
    system.space = ParticleSystem::Space::Local;
    system.startRotation = {0, 360};
    return system;
}

ParticleSystem& AddFlash(SceneObject& effect, float metres) {
    ParticleSystem& flash = AddBurst(effect, "flash", "flare", 1);
    flash.blend = BlendMode::Additive;
    flash.lifetime = 0.22F;
    flash.startSpeed = 0;
    flash.startSize = metres;
    // A factor on the start size: a flash of 7 metres opens at 2.8, swells to 7 and ends at 5.6,
    // by which time it has faded out.
    flash.sizeOverLife = {0.4F, 1, 0.8F};
    flash.colorOverLife = {WHITE_HOT, WHITE_HOT, YELLOW_HOT.WithAlpha(0)};
    return flash;
}

void AddSparks(SceneObject& effect, int count, float seconds) {
    ParticleSystem& sparks = AddBurst(effect, "sparks", "dot", count);
    sparks.blend = BlendMode::Additive;
    // The spread keeps the sparks from dying together: for a hit of 0.7 seconds they last from
    // 0.35 to 0.7.
    sparks.lifetime = {seconds / 2, seconds};
    sparks.startSpeed = {5, 12};
    sparks.startSize = {0.1F, 0.2F};
    sparks.gravity = 9;
    sparks.stretch = 0.05F;
    sparks.colorOverLife = {WHITE_HOT, YELLOW_HOT, RED_HOT.WithAlpha(0)};
}

ParticleSystem& AddBillows(SceneObject& effect, std::string name, int count) {
    ParticleSystem& billows = AddBurst(effect, std::move(name), "smoke", count);
    billows.radius = 0.7F;
    billows.spin = {-70, 70};
    // The cloud shoots out and then hangs: smoke that starts at 5 metres a second ends at 0.5.
    billows.speedOverLife = {1, 0.45F, 0.2F, 0.1F};
    billows.sizeOverLife = {0.45F, 0.9F, 1, 1.1F};
    // Negative gravity lifts the cloud, whereas the sparks and the debris have a positive value
    // and fall.
    billows.gravity = -5;
    return billows;
}

void AddSmoke(SceneObject& effect) {
    ParticleSystem& smoke = AddBillows(effect, "smoke", 12);
    smoke.lifetime = {1.2F, EXPLOSION_SECONDS};
    smoke.startSpeed = {3, 5};
    smoke.startSize = {2.0F, 3.0F};
    // Soot starts transparent, so it does not hide the flash and the fire in the first moments.
    smoke.colorOverLife = {SOOT.WithAlpha(0), SOOT.WithAlpha(0.85F), SOOT.WithAlpha(0.7F),
                           SOOT.WithAlpha(0)};
}

/// It is still at its height half a second on, when the slow motion begins.
void AddFireball(SceneObject& effect) {
    ParticleSystem& fire = AddBillows(effect, "fire", 18);
    fire.lifetime = {1.0F, 1.5F};
    fire.startSpeed = {1, 4};
    fire.startSize = {1.4F, 2.4F};
    fire.colorOverLife = {YELLOW_HOT, ORANGE_HOT, ORANGE_HOT, RED_HOT, RED_HOT.WithAlpha(0)};

    // The core is a little smaller and slower than the fire around it, so it stays inside.
    // Additive blending makes it glow where its particles overlap.
    ParticleSystem& core = AddBillows(effect, "core", 14);
    core.blend = BlendMode::Additive;
    core.lifetime = {1.0F, 1.4F};
    core.startSpeed = {0.5F, 2.5F};
    core.startSize = {1.2F, 2.2F};
    core.colorOverLife = {WHITE_HOT, YELLOW_HOT, YELLOW_HOT, ORANGE_HOT, RED_HOT.WithAlpha(0)};
}

void AddDebris(SceneObject& effect) {
    ParticleSystem& debris = AddBurst(effect, "debris", "confetti", 22);
    debris.lifetime = {1.0F, EXPLOSION_SECONDS};
    debris.startSpeed = {4, 9};
    debris.startSize = {0.15F, 0.4F};
    debris.spin = {-500, 500};
    debris.gravity = 6;
    debris.startColor = SOOT;
}

engine::AudioSource& AddSound(SceneObject& effect, std::string_view name) {
    auto& sound = effect.Add<engine::AudioSource>();
    sound.clip = engine::AudioClip(std::string(name));
    sound.mixerGroup = engine::Audio::MASTER;
    // Sound is tied to being enabled, so a pooled effect is heard again on reuse, and the nitro
    // roars whenever its flame is switched on.
    sound.playOnEnable = true;
    return sound;
}

void MakePooled(SceneObject& root, float seconds) {
    auto& pooled = root.Add<ui::PoolableParticle>();
    pooled.isCustomDuration = true;
    pooled.duration = seconds;
}

void AddJet(SceneObject& flame, float x) {
    ParticleSystem& jet = AddParticles(flame.AddChild("jet"), "dot");
    jet.Object().SetLocalPosition({x, 0, 0});
    // Half a turn about the vertical axis points the jet behind the car.
    jet.Object().SetLocalRotation(engine::Euler(0, 180, 0));

    jet.loop = true;
    // In local space the flame travels with the car. In world space a fast car would leave its
    // particles behind.
    jet.space = ParticleSystem::Space::Local;
    jet.blend = BlendMode::Additive;
    // With lifetimes around 0.19 seconds, this rate keeps about 25 particles alive in a jet. At 7
    // to 10 metres a second they reach roughly 1 to 2.4 metres.
    jet.rate = 130;
    jet.coneAngle = 4;
    jet.lifetime = {0.14F, 0.24F};
    jet.startSpeed = {7, 10};
    jet.startSize = {0.45F, 0.65F};
    jet.sizeOverLife = {0.6F, 1, 0.7F, 0.2F};
    jet.colorOverLife = {JET_CORE, JET_BLUE, JET_BLUE, JET_TIP.WithAlpha(0)};
}

} // namespace

void BuildHitEffect(SceneObject& root) {
    MakePooled(root, HIT_SECONDS);
    AddFlash(root, 3);
    AddSparks(root, 36, HIT_SECONDS);
}

void BuildExplosionEffect(SceneObject& root) {
    MakePooled(root, EXPLOSION_SECONDS);
    AddSound(root, "explosion");

    AddSmoke(root);
    AddFireball(root);
    AddDebris(root);
    AddSparks(root, 60, EXPLOSION_SECONDS);

    // Any lower, and the road would cut it off in a straight line.
    AddFlash(root, 7).Object().SetLocalPosition(engine::UP * 1.5F);
}

SceneObject& AddNitroFlame(SceneObject& car, Vec3 tail) {
    SceneObject& flame = car.AddChild("fireEffect");
    flame.SetLocalPosition(tail);
    // Switched off before the roar is added, because a sound that plays on enable could otherwise
    // start while the car is being built.
    flame.SetActive(false);

    AddJet(flame, -JET_SPACING / 2);
    AddJet(flame, JET_SPACING / 2);

    engine::AudioSource& roar = AddSound(flame, "nitrous");
    roar.loop = true;
    roar.volume = JET_VOLUME;
    return flame;
}

} // namespace content
