/*
 * Tests the visual effects and the bending of road meshes. Most tests build a few objects, change
 * the value an effect depends on, such as speed, damage or light, then run frames and read back
 * the material, emission flag or intensity it wrote. The render feature test compares captured
 * pixels instead, and the last one casts rays to see where the road's collider has gone.
 */
#include <gmock/gmock.h>

#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshSkin.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "highway/effects/VexarLightRaysEffect.h"
#include "highway/effects/VexarMotionBlurEffect.h"
#include "highway/effects/Vexar_BlurredRoadShader.h"
#include "highway/effects/Vexar_EngineSmoke.h"
#include "highway/effects/Vexar_LensFlare.h"
#include "highway/effects/Vexar_Lightshaft.h"
#include "highway/effects/Vexar_RandomizeColorOnEnable.h"
#include "highway/effects/Vexar_ResetDecal.h"
#include "tests/highway/HighwayDrive.h"

namespace highway {
namespace {

using engine::Color;
using engine::Material;
using engine::MeshRenderer;
using engine::SceneObject;
using engine::Vec3;

// A new material is made on each call, so meshes added this way don't share colours or shader
// values.
MeshRenderer& AddMesh(SceneObject& object) {
    return object.Add<MeshRenderer>(engine::Mesh::Plane({1, 1}), Material::Create(engine::WHITE));
}

TEST(Effects, TheRoadBlursWithSpeedAndTheEngineSmokesWithDamage) {
    HighwayDrive drive;
    const MeshRenderer& road = AddMesh(SceneObject::Create("Road"));
    road.Object().Add<Vexar_BlurredRoadShader>();
    const auto& smoke = drive.player->Object().AddChild("Smoke").Add<engine::ParticleSystem>();
    smoke.Object().Add<Vexar_EngineSmoke>();

    // Speed 80 gives half the blur, and 200 is held at 1. Smoke starts at a damage of exactly 60,
    // and the last row checks that both effects also go back to nothing.
    const struct {
        float speed, damage, blur;
        bool smokes;
    } cases[] = {{80, 59.9F, 0.5F, false}, {200, 60, 1, true}, {0, 0, 0, false}};
    for (const auto& [speed, damage, blur, smokes] : cases) {
        drive.player->speed = speed;
        drive.player->damage = damage;
        // A frame of zero length lets the effects read the new values without simulated time
        // passing.
        drive.runtime.RunFrame(0);

        EXPECT_FLOAT_EQ(road.materials[0]->GetFloat(Material::BLUR_INTENSITY), blur);
        EXPECT_EQ(smoke.emissionEnabled, smokes) << damage;
    }
}

TEST(Effects, AFlareAndAShaftFollowTheirLight) {
    engine::Runtime runtime;
    SceneObject& lamp = SceneObject::Create("Lamp");
    auto& light = lamp.Add<engine::Light>();
    light.intensity = 2;
    lamp.Add<Vexar_LensFlare>();
    const MeshRenderer& beam = AddMesh(lamp.AddChild("Beam"));
    auto& shaft = beam.Object().Add<Vexar_Lightshaft>();

    runtime.RunFrame(0.03);
    runtime.RunFrame(0.03);
    EXPECT_FLOAT_EQ(lamp.Require<engine::LensFlare>().intensity, 1.5F);

    // The shaft took its colour from the intensity of 2, so raising the light to 3 changes nothing
    // until updateAtRuntime is set.
    light.intensity = 3;
    runtime.RunFrame(0.03);
    EXPECT_EQ(beam.materials[0]->emissionColor, (Color{2, 2, 2, 2})) << "set only once";

    shaft.updateAtRuntime = true;
    runtime.RunFrame(0.03);
    EXPECT_FLOAT_EQ(beam.materials[0]->emissionColor.r, 0.6F);
}

TEST(Effects, RandomPaintIsEachRenderersOwnAndNeverGaudy) {
    using Paint = Vexar_RandomizeColorOnEnable;
    engine::Runtime runtime;
    MeshRenderer& body = AddMesh(SceneObject::Create("Body"));
    // The roof starts with the body's own material, so different colours after painting mean that
    // each renderer was given its own.
    auto& roof = body.Object().AddChild("Roof").Add<MeshRenderer>(body.mesh, body.materials[0]);
    auto& paint = body.Object().Add<Paint>();
    // The middle entry has no renderer and must simply be passed over.
    paint.paintableRenderers = {{.meshRenderer = body}, {}, {roof, 0, ""}};

    EXPECT_TRUE(Paint::IsColorCloseToMagenta({0.8F, 0.1F, 0.9F}));
    EXPECT_FALSE(Paint::IsColorCloseToMagenta({0.6F, 0.3F, 0.9F}));
    EXPECT_TRUE(Paint::IsColorTooBright({0.9F, 0.9F, 0.9F}));
    // The colours are random, so a single round could miss a forbidden one; switching off and on
    // repeats the pick.
    for (int round = 0; round < 100; ++round) {
        paint.SetEnabled(false);
        paint.SetEnabled(true);

        const Color color = roof.materials[0]->baseColor;
        ASSERT_NE(color, body.materials[0]->baseColor);
        ASSERT_FALSE(Paint::IsColorCloseToMagenta(color) || Paint::IsColorTooBright(color));
    }
}

TEST(Effects, AResetDecalBlinksForTwoSeconds) {
    engine::Runtime runtime;
    // Held by handle because the decal destroys itself during the test, and a handle can still be
    // asked whether its object exists.
    const engine::Handle<SceneObject> decal = SceneObject::Create("Decal");
    const MeshRenderer& mark = AddMesh(decal->AddChild("Mark"));
    decal->Add<Vexar_ResetDecal>();

    // 32 frames of 0.0625 make exactly 2 seconds, and binary fractions add up without rounding.
    // After 31 frames, at 1.9375, the decal must still be there.
    for (int frame = 1; frame < 32; ++frame) {
        runtime.RunFrame(0.0625);
        ASSERT_TRUE(decal);
        if (frame == 4) {
            EXPECT_NEAR(mark.materials[0]->baseColor.a, 0.25, 0.001) << "on its way back";
        }
    }

    runtime.RunFrame(0.0625);
    EXPECT_FALSE(decal);
}

TEST(Effects, ARenderFeatureNeedsItsMaterialWhenItIsCreated) {
    engine::Runtime runtime;
    engine::Window window({.size = {16, 16}, .offscreen = true});
    engine::Renderer renderer(window);
    SceneObject& eye = SceneObject::Create("Camera");
    const auto& camera = eye.Add<engine::Camera>();
    const auto picture = [&] { return renderer.Capture(camera, {16, 16}).pixels; };
    // Taken before an effect is added, as the picture to compare the later ones with.
    const auto plain = picture();

    const engine::LogRecorder log;
    auto& rays = eye.Add<VexarLightRaysEffect>();
    eye.Add<VexarMotionBlurEffect>();
    EXPECT_EQ(picture(), plain);

    rays.settings.lightRaysMaterial = std::make_shared<Material>();
    rays.settings.lightRaysMaterial->screenShader = VexarLightRaysEffect::SHADER;
    // The light rays pass was made during the first capture, without a material, so setting one
    // now doesn't reach it. That is why this capture logs the pass's own message, while the blur
    // reports its missing material a second time.
    EXPECT_EQ(picture(), plain);
    EXPECT_EQ(log.Count("Missing Light Rays Material"), 1);
    EXPECT_EQ(log.Count("Missing Motion Blur Material"), 2);
    EXPECT_EQ(log.Count("Material not set for LightRaysPass"), 1);

    // Builds the pass again, this time with the material in place.
    rays.Create();
    EXPECT_NE(picture(), plain);
}

TEST(BendableRoad, ItsMeshesAndCollidersFollowTheBones) {
    engine::Runtime runtime;
    // The templates have to be registered before one can be loaded by name.
    content::RegisterRoadTemplates();
    SceneObject& piece =
        engine::Instantiate(engine::LoadTemplate("Roads/desert/0"), {30, 0, 500}, engine::Quat{});
    content::MakeBendable(piece);

    auto& road = piece.Require<Vexar_CurvedRoad>();
    const SceneObject& middle = *road.bones[road.bones.size() / 2];
    const Vec3 unbent = middle.Position();
    // This reference follows the renderer's mesh when another one takes its place, while the copy
    // below keeps hold of the unbent mesh for comparison.
    const auto& ground = piece.Descendant("Ground3").GetInChildren<MeshRenderer>()->mesh;
    const auto unbentGround = ground;
    runtime.RunFrame(0.02);
    EXPECT_EQ(ground, unbentGround) << "nothing is baked while the bones rest";

    // The vector times 60 moves the road up to 60 sideways and 6 upwards, which is the height
    // expected of the hit below.
    road.randomVector = {1, 0.1F, 0};
    road.randomCurveInput = 60;
    road.UpdateEverything();
    runtime.RunFrame(0.02);

    // The ray runs from one above the point to one below it, so it finds only a surface close to
    // that height.
    const auto hit = [](Vec3 above) {
        return engine::Physics::Raycast(above + engine::UP, -engine::UP, 2);
    };
    ASSERT_TRUE(hit(middle.Position()));
    EXPECT_EQ(hit(middle.Position())->collider->Name(), "RoadCollider");
    EXPECT_NEAR(hit(middle.Position())->point.y, 6, 0.1);
    // Nothing may be left at the old place, which shows that the collider moved along with the
    // visible mesh.
    EXPECT_FALSE(hit(unbent));
    EXPECT_GT(ground->LocalBounds().Center().x - unbentGround->LocalBounds().Center().x, 30);
}

} // namespace
} // namespace highway
