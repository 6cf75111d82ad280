/*
 * Builds a studio far below the road, with a camera and one chest for each of four rarities, and
 * hands them to the render service. The studio's position and layer are set before anything is
 * added, because the camera takes its aim and its culling mask from them. The camera and the
 * chests start switched off. Enabling a chest runs its ChestOpening, which in turn sets off the
 * particles built here.
 */
#include "content/chests/ChestOpening.h"
#include "content/chests/Chests.h"
#include "content/stage/Particles.h"
#include "content/theme/Palette.h"
#include "engine/assets/EnumNames.h"
#include "engine/render/Model.h"
#include "engine/scene/SceneObject.h"
#include "game/chests/ChestRenderService.h"

namespace content {

using engine::ParticleSystem;
using engine::SceneObject;
using engine::Vec3;
using game::LootRarity;

namespace {

constexpr const char* STUDIO_LAYER = "ChestStudio";

/// Further below the road than the game's camera can see.
constexpr Vec3 STUDIO_POSITION{0, -1000, 0};
// This position and the target below are local to the studio, so moving the studio keeps the
// framing.
constexpr Vec3 CAMERA_POSITION{0, 2.5F, -5.0F};
constexpr Vec3 CAMERA_TARGET{0, 0.85F, 0};
constexpr float FIELD_OF_VIEW = 34.0F;

engine::Camera& AddCamera(SceneObject& studio) {
    SceneObject& eye = studio.AddChild("renderCamera");
    eye.SetLocalPosition(CAMERA_POSITION);
    // LookAt is given a world point: the local target (0, 0.85, 0) becomes (0, -999.15, 0). The
    // eye must already stand in its place.
    eye.LookAt(studio.TransformPoint(CAMERA_TARGET));

    auto& camera = eye.Add<engine::Camera>();
    // Left disabled so that it does not draw along with the scene's own camera; the render service
    // holds it.
    camera.SetEnabled(false);
    camera.fieldOfView = FIELD_OF_VIEW;
    camera.cullingMask = engine::LayerMask::Of(studio.GetLayer());
    camera.background = engine::Camera::Background::Color;
    camera.backgroundColor = engine::CLEAR;
    camera.rendersShadows = false;
    camera.ownSky = engine::Sky();
    return camera;
}

/// Shoots up out of the chest.
ParticleSystem& AddFountain(SceneObject& parent, std::string name, const std::string& image) {
    ParticleSystem& fountain = AddParticles(parent.AddChild(std::move(name)), image);
    // ChestOpening starts the burst after the crouch. Playing on enable would throw the confetti
    // while the chest is still arriving.
    fountain.playOnEnable = false;
    fountain.radius = 0.3F;
    fountain.coneAngle = 26;
    fountain.startRotation = {0, 360};
    fountain.sizeOverLife = {0.4F, 1, 1, 1, 0};
    return fountain;
}

ParticleSystem& AddBurst(SceneObject& chest) {
    ParticleSystem& confetti = AddFountain(chest, "burst", "confetti");
    confetti.Object().SetLocalPosition({0, 0.7F, 0});
    // Tips the cone from facing forward to facing straight up.
    confetti.Object().SetLocalRotation(engine::Euler({-90, 0, 0}));
    // Sixty pieces at once and thirty more 0.2 s later, ninety in all.
    confetti.bursts = {{0, 60}, {0.2F, 30}};
    confetti.lifetime = {0.9F, 1.3F};
    confetti.startSpeed = {2.2F, 4.2F};
    confetti.startSize = {0.1F, 0.18F};
    confetti.spin = {-540, 540};
    confetti.gravity = 5.5F;
    confetti.palette = {palette::GOLD, palette::BLUE, palette::GREEN, palette::PURPLE,
                        palette::RED};

    // As a child of the confetti it shares its place and upward aim, so neither is set again.
    ParticleSystem& sparkles = AddFountain(confetti.Object(), "sparkles", "sparkle");
    sparkles.rate = 36;
    sparkles.lifetime = {0.5F, 0.8F};
    sparkles.startSpeed = {1.0F, 2.2F};
    sparkles.startSize = {0.16F, 0.36F};
    sparkles.palette = {palette::WHITE, palette::GOLD};
    return confetti;
}

SceneObject& AddChest(SceneObject& studio, LootRarity rarity) {
    SceneObject& chest =
        engine::Model::Load("stages/chests").Node(engine::EnumName(rarity)).Instantiate(studio);
    // Puts each chest on the studio's origin, where the camera is aimed. They all share that spot,
    // so one at a time should be on.
    chest.ResetLocalPose();
    // Must come before ChestOpening is added: its OnEnable uses the lid and glow at once, and they
    // are assigned only afterwards.
    chest.SetActive(false);

    auto& opening = chest.Add<ChestOpening>();
    opening.lid = chest.Descendant("Lid");
    opening.glow = chest.Descendant("Glow");
    opening.burst = AddBurst(chest);
    return chest;
}

} // namespace

void AddChestRender() {
    SceneObject& studio = SceneObject::Create("ChestRender");
    studio.SetPosition(STUDIO_POSITION);
    studio.SetLayer(engine::Layer::Named(STUDIO_LAYER));

    auto& render = studio.Add<game::ChestRenderService>();
    render.renderCamera = AddCamera(studio);
    for (const LootRarity rarity :
         {LootRarity::Common, LootRarity::Rare, LootRarity::Epic, LootRarity::Legendary}) {
        render.mapping.push_back({rarity, AddChest(studio, rarity)});
    }

    studio.Add<game::ChestRenderInstaller>().chestRender = render;
}

} // namespace content
