/*
 * Draws small scenes into an offscreen window and checks single pixels, draw counts and object
 * positions. Tests on the Render fixture place objects, let SeenAt draw a frame and look up the
 * pixel where a world point lands, and many repeat this at each quality level. The Drawing tests
 * build what they need themselves, because they look at what lasts across runs or scenes, or at
 * mesh data without a window. Expected places and colours follow from the scene's geometry, so
 * moving an object usually means working them out again.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/assets/AssetFiles.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraDirector.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/render/gltf/MeshAssembler.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr Screen SIZE{120, 160};
constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};

MATCHER_P(LooksLike, color, color.ToHex()) {
    *result_listener << arg.ToHex();
    const Color gap = arg + color * -1;
    // The gap is the length of the difference over the four channels; 0.03 is roughly 8 steps of
    // 255, enough for rounding but not for a different shade.
    return glm::length(Vec4{gap.r, gap.g, gap.b, gap.a}) < 0.03F;
}

MATCHER_P(IsAt, point, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, point) < 0.01F;
}

std::shared_ptr<Material> Unlit(Color color) {
    auto material = Material::Create(color);
    // Unlit surfaces show their own colour whatever the light, so pixels can be compared with it
    // directly.
    material->unlit = 1;
    return material;
}

SceneObject& Place(Vec3 position) {
    SceneObject& object = SceneObject::Create("object");
    object.SetPosition(position);
    return object;
}

MeshRenderer& AddBox(Vec3 position, float size, std::shared_ptr<Material> material) {
    return Place(position).Add<MeshRenderer>(Mesh::Box(Vec3{size}), std::move(material));
}

/// A file whose one red triangle faces -z and lies, by its node and its corners, at glTF's -x.
std::string TriangleFile(int vertexCount = 3) {
    std::string json = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],
        "nodes":[{"name":"Batch","extras":{"batch":true,"range":50},"children":[1,2]},
                 {"mesh":0,"translation":[-1,0,0]},{"name":"Mark","translation":[-1,2,3]}],
        "materials":[{"name":"Paint","extras":{"emission":1},
                      "pbrMetallicRoughness":{"baseColorFactor":[1,0,0,1]}}],
        "meshes":[{"primitives":[{"attributes":{"POSITION":0},"material":0}]}],
        "buffers":[{"byteLength":36}],"bufferViews":[{"buffer":0,"byteLength":36}],
        "accessors":[{"bufferView":0,"componentType":5126,"type":"VEC3","count":)" +
                       std::to_string(vertexCount) + "}]}";
    // Pads with spaces to a multiple of 4 before the size is written, so that the binary chunk
    // starts aligned.
    json.resize((json.size() + 3) / 4 * 4, ' ');

    const auto bytes = [](const auto& value) {
        return std::string(reinterpret_cast<const char*>(&value), sizeof(value));
    };
    const auto word = [&](std::size_t value) { return bytes(static_cast<std::uint32_t>(value)); };
    // Together with the node's translation of -1 the corners span x from -3 to -1, which the
    // reader's mirroring turns into 1 to 3. The three corners fill exactly the 36 bytes that the
    // JSON states; the helper `bytes` takes the array by reference, so it copies all of them.
    const float corners[] = {0, 0, 0, -2, 0, 0, 0, 2, 0};
    const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof(corners)) +
                               std::string("BIN\0", 4) + bytes(corners);
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

class Render : public testing::Test {
protected:
    // Empty pixels then have a plain colour, which the tests can compare with.
    Render() { camera.background = Camera::Background::Color; }

    // Draws a new frame on each call, so changes made since the last one show. The point has to
    // lie within the window, and the answer is the colour of whatever is in front along that line
    // of sight, not necessarily of something at the point.
    Color SeenAt(Vec3 point) {
        renderer.Draw();
        const Vec3 pixel = camera.WorldToScreen(point);
        // Screen y counts from the bottom and bitmap rows from the top: y = 87 becomes row 160 - 1
        // - 87 = 72.
        return window.ReadPixels().At(static_cast<int>(pixel.x),
                                      SIZE.height - 1 - static_cast<int>(pixel.y));
    }

    void LookDownOnFloor() {
        camera.Object().SetPose({0, 20, 0}, Euler(90, 0, 0));
        Place({}).Add<MeshRenderer>(Mesh::Plane({30, 30}), Material::Create(WHITE));
    }

    // The order matters: the renderer needs the window, and the camera's object needs the run.
    Runtime runtime;
    Window window{{.size = SIZE, .offscreen = true}};
    Renderer renderer{window};
    Camera& camera = Place({}).Add<Camera>();
};

TEST_F(Render, AModelIsNotMirroredAtAnyQuality) {
    const Model model("triangle", TriangleFile());
    model.Instantiate(Place({0, 0, 10}));
    EXPECT_THAT(model.Node("Mark").position, IsAt(Vec3{1, 2, 3}));

    for (int level = Quality::LOWEST; level <= Quality::HIGHEST; ++level) {
        Quality::SetLevel(level);
        renderer.Draw();
        const Bitmap picture = window.ReadPixels();
        // The centre is (60, 80), so (84, 72) is to the right and above, where the triangle lies.
        // (36, 72) is its mirror image from left to right and (84, 88) the one from top to bottom;
        // both must stay empty.
        EXPECT_THAT(picture.At(84, 72), LooksLike(RED)) << level;
        EXPECT_THAT(picture.At(36, 72), LooksLike(BLACK)) << level;
        EXPECT_THAT(picture.At(84, 88), LooksLike(BLACK)) << level;
    }
}

TEST_F(Render, PostProcessingSpreadsLightAtEveryQualityAndIsFreeWhileOff) {
    AddBox({0, 2, 10}, 2, Unlit(WHITE));
    // The box ends at x = 1 and its front is at z = 9, so this point lies 0.1 beside it and is lit
    // only by light that spreads.
    const Vec3 beside{1.1F, 2, 9};
    auto& volume = camera.Object().Add<PostProcessVolume>();

    for (int level = Quality::LOWEST; level <= Quality::HIGHEST; ++level) {
        Quality::SetLevel(level);
        volume.SetEnabled(false);
        EXPECT_THAT(SeenAt(beside), LooksLike(BLACK)) << level;
        const int plainDraws = renderer.Statistics().draws;

        volume.SetEnabled(true);
        EXPECT_GT(SeenAt(beside).g, 0.04F) << level;
        // At the lowest quality the plain picture is drawn without a copy to the window, so
        // switching effects on costs one draw more there than at the other levels.
        EXPECT_EQ(renderer.Statistics().draws - plainDraws, level == Quality::LOWEST ? 5 : 4);
    }
}

TEST_F(Render, AFlareShowsOverNearerThingsUnlessTheyHideItsLamp) {
    Place({0, 0, 10}).Add<LensFlare>();
    // This lies just before the front of the post, which covers x from 0.1 to 0.4 and so leaves
    // the line from the camera to the lamp open. Once the post moves to x = 0 it hides the lamp,
    // and the streak must go with it.
    const Vec3 onStreak{0.25F, 0, 4.8F};
    SceneObject& post = AddBox({0.25F, 0, 5}, 0.3F, Unlit(BLACK)).Object();
    EXPECT_GT(SeenAt(onStreak).g, 0.1F);

    post.SetPosition({0, 0, 5});
    EXPECT_THAT(SeenAt(onStreak), LooksLike(BLACK));
}

TEST_F(Render, ABrokenModelIsAnAssetError) {
    // Four vertices would need 48 bytes, but the buffer holds 36.
    EXPECT_THROW(Model("short", TriangleFile(4)), AssetError);
    EXPECT_THROW(Model("text", "not a model, though long enough for one"), AssetError);
    EXPECT_THROW((void)Model::Load("missing"), AssetError);
}

TEST_F(Render, TheSunCastsShadowsFromQualityTwoAndABlobAlways) {
    LookDownOnFloor();
    // The direction points towards the sun, so shadows fall the other way, along (1, -1, 0). The
    // box at (-2, 5, 0) therefore darkens the floor around x = -2 + 5 = 3.
    Environment::Current().sky.sunDirection = {-1, 1, 0};
    AddBox({-2, 5, 0}, 2, Material::Create(WHITE));
    Place({0, 0, 6}).Add<BlobShadow>();

    for (int level = Quality::LOWEST; level <= Quality::HIGHEST; ++level) {
        Quality::SetLevel(level);
        const float sunny = SeenAt({3, 0, -6}).r;
        EXPECT_GT(sunny, 0.9F) << level;
        // Compares two truths: the box's shadow must be there from SHADOW_MAP upwards and must be
        // missing below it. The blob's shadow is expected at each level.
        EXPECT_EQ(SeenAt({3, 0, 0}).r < sunny - 0.2F, level >= Quality::SHADOW_MAP) << level;
        EXPECT_LT(SeenAt({0, 0, 6}).r, sunny - 0.3F) << level;
    }
}

TEST_F(Render, GlossShinesAtEveryQuality) {
    // The sun stands behind the camera and a little above it, so the side of the ball that is seen
    // is the lit one.
    Environment::Current().sky.sunDirection = Normalized(Vec3{0, 0.3F, -1});
    auto paint = Material::Create(Color{0.3F, 0.3F, 0.3F});
    Place({0, 0, 8}).Add<MeshRenderer>(Mesh::Sphere(2), paint);

    // Searches the whole picture, so the test does not depend on where the highlight falls.
    const auto brightest = [this] {
        renderer.Draw();
        const Bitmap picture = window.ReadPixels();
        float most = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                most = std::max(most, picture.At(x, y).g);
            }
        }
        return most;
    };

    for (int level = Quality::LOWEST; level <= Quality::HIGHEST; ++level) {
        Quality::SetLevel(level);
        paint->gloss = 0;
        const float matt = brightest();
        // The renderer shares this material, so changing it here is enough for the next frame.
        paint->gloss = 1;
        EXPECT_GT(brightest(), matt + 0.2F) << level;
    }
}

TEST_F(Render, ASpotLightsOnlyItsCone) {
    LookDownOnFloor();
    Quality::SetLevel(Quality::SHADOW_MAP);
    // With sun and ambient light off, whatever brightness is left comes from the lamp.
    Environment::Current().Apply({.sunIntensity = 0, .ambientIntensity = 0});
    auto& light = Place({0, 4, 0}).Add<Light>();
    light.Object().SetRotation(Euler(90, 0, 0));
    // The point is 4 below and 4 beside the lamp, 45 degrees off its axis: lit by the default
    // type, outside the cone of the spot.
    EXPECT_GT(SeenAt({4, 0, 0}).r, 0.4F);

    light.type = Light::Type::Spot;
    EXPECT_GT(SeenAt({}).r, 0.7F);
    EXPECT_THAT(SeenAt({4, 0, 0}), LooksLike(BLACK));
}

TEST_F(Render, FogGrowsWithDistanceButSparesTheBackdrop) {
    Environment::Current().fogColor = GREEN;
    SceneObject& box = AddBox({}, 10, Unlit(RED)).Object();
    // The nearest face is 5 closer than the distance given. In the middle case the shares add up
    // to more than 1 because the mix happens in linear light: 0.635 and 0.812 to the power 2.2 are
    // about 0.37 and 0.63.
    const struct {
        float distance;
        Color color;
    } cases[] = {{20, RED}, {260, {0.635F, 0.812F, 0}}, {448, GREEN}};
    for (const auto& [distance, color] : cases) {
        box.SetPosition(FORWARD * distance);
        EXPECT_THAT(SeenAt(FORWARD), LooksLike(color)) << distance;
    }

    // At x = 900 the hill would be far out of view, so it shows only if the backdrop goes along
    // with the camera.
    SceneObject& backdrop = Place({900, 0, 0});
    backdrop.Add<Backdrop>();
    SceneObject& hill = backdrop.AddChild("hill");
    hill.SetLocalPosition({0, 0, 300});
    hill.Add<MeshRenderer>(Mesh::Box(Vec3{100}), Unlit(WHITE));
    // The box at 448 still covers the hill, whose front is at 250, so the backdrop has to lie
    // behind the scene whatever its depth. The second point looks past the small box, and the hill
    // there is free of fog.
    EXPECT_THAT(SeenAt(FORWARD), LooksLike(GREEN));
    EXPECT_THAT(SeenAt({0.1F, 0, 1}), LooksLike(WHITE));
}

TEST_F(Render, WhatCannotBeSeenIsNotDrawn) {
    Quality::SetLevel(Quality::LOWEST);
    AddBox({0, 0, 10}, 1, Unlit(RED));
    // Behind the camera, off to the side and too far away.
    for (const Vec3& outside : {Vec3{0, 0, -10}, Vec3{20, 0, 10}, Vec3{0, 0, 500}}) {
        AddBox(outside, 1, Unlit(RED));
    }
    AddBox({0, 0, 30}, 1, Unlit(RED)).range = 20;
    AddBox({0, 0, 5}, 1, Unlit(RED)).SetEnabled(false);
    AddBox({0, 0, 5}, 1, Unlit(RED)).Object().SetLayer(Layer::Named("Other"));
    camera.cullingMask = ~LayerMask::Of({"Other"});

    renderer.Draw();
    EXPECT_EQ(renderer.Statistics().draws, 1);
    // One box has 6 sides of 2 triangles each.
    EXPECT_EQ(renderer.Statistics().triangles, 12);

    // The lowest quality sees less far than the camera would.
    AddBox({0, 0, camera.farPlane * 0.9F}, 1, Unlit(RED));
    renderer.Draw();
    EXPECT_EQ(renderer.Statistics().draws, 1);
    // Now the distant box counts as well: two boxes and one copy make three draws.
    Quality::SetLevel(Quality::FXAA);
    renderer.Draw();
    EXPECT_EQ(renderer.Statistics().draws, 3) << "with the copy to the window";
}

TEST_F(Render, ARenderTextureIsUprightAndSeeThroughWhereEmpty) {
    // The studio stands 1000 up, so that neither camera sees the other's objects.
    auto& studio = Place({0, 1000, 0}).Add<Camera>();
    studio.background = Camera::Background::Color;
    studio.backgroundColor = CLEAR;
    studio.targetTexture = std::make_shared<RenderTexture>(64, 64);
    MeshRenderer& subject = AddBox({2, 1002, 10}, 3, Unlit(RED));

    auto material = Unlit(WHITE);
    material->texture = studio.targetTexture;
    material->blend = BlendMode::Alpha;
    AddBox({0, 0, 10}, 4, material);
    camera.backgroundColor = GREEN;

    // The subject is up and to the right of the studio camera, so just that quarter of the
    // textured box may be red. A picture upside down or mirrored would show red at one of the next
    // two points instead.
    EXPECT_THAT(SeenAt({0.8F, 0.8F, 8}), LooksLike(RED));
    EXPECT_THAT(SeenAt({0.8F, -0.8F, 8}), LooksLike(GREEN));
    EXPECT_THAT(SeenAt({-0.8F, 0.8F, 8}), LooksLike(GREEN));

    // The texture has to be cleared and drawn afresh, or the red of the last frame would stay.
    subject.SetEnabled(false);
    EXPECT_THAT(SeenAt({0.8F, 0.8F, 8}), LooksLike(GREEN));
}

TEST_F(Render, ParticlesAreDrawnFollowTheOriginAndLeaveTheGamesChanceAlone) {
    auto& sparks = Place({0, 0, 10}).Add<ParticleSystem>();
    sparks.bursts = {{0, 5}};
    sparks.rate = 10;
    // Slow enough that after 1.5 s a particle is at most 0.0015 from its start, well within the
    // tolerance of IsAt.
    sparks.startSpeed = {0, 0.001F};
    sparks.startColor = RED;
    sparks.lifetime = 2;

    runtime.RunFor(1.5);
    EXPECT_NEAR(sparks.Particles().size(), 15, 1);
    EXPECT_THAT(SeenAt({0, 0, 10}), LooksLike(RED));
    // The game's generator must still give the first value of a fresh Chance(1), though particles
    // were emitted in the meantime.
    EXPECT_EQ(Random().Value(), Chance(1).Value());

    runtime.OriginShifted.Invoke({0, 0, -100});
    EXPECT_THAT(sparks.Particles().front().position, IsAt(Vec3{0, 0, -90}));

    runtime.RunFor(2);
    EXPECT_FALSE(sparks.IsPlaying());
}

TEST_F(Render, TheCameraFollowsTheLiveVirtualCameraAndBlendsToAnother) {
    camera.Object().Add<CameraDirector>().blendSeconds = 1;
    SceneObject& car = Place({0, 0, 100});
    auto& chase = Place({}).Add<VirtualCamera>();
    chase.follow = chase.lookAt = car;
    chase.followOffset = {0, 0, -12};
    chase.followDamping = Vec3{1};
    chase.aimOffset = {12, 0, 0};
    runtime.RunFor(0.1);
    // Damping must not act on the first placement: the camera is at 100 - 12 = 88 at once. It
    // looks at (12, 0, 100), 12 to the side and 12 ahead, which makes 45 degrees.
    EXPECT_THAT(camera.Object().Position(), IsAt(Vec3{0, 0, 88}));
    EXPECT_THAT(camera.Object().EulerAngles(), IsAt(Vec3{0, 45, 0}));

    car.SetPosition({});
    // The shift carries the camera's own memory along with the car; without it, damping would
    // leave the camera trailing far behind.
    runtime.OriginShifted.Invoke({0, 0, -100});
    runtime.RunFor(0.1);
    EXPECT_THAT(camera.Object().Position(), IsAt(Vec3{0, 0, -12}));

    auto& closeUp = Place({0, 0, -2}).Add<VirtualCamera>();
    runtime.RunFor(0.5);
    // Halfway through a blend of 1 s the camera is midway between -12 and -2.
    EXPECT_THAT(camera.Object().Position(), IsAt(Vec3{0, 0, -7}));

    // Going back is governed by the camera that is left: with 0 it is a cut, so 0.1 s is enough to
    // arrive.
    closeUp.blendSeconds = 0;
    closeUp.Object().SetActive(false);
    runtime.RunFor(0.1);
    EXPECT_THAT(camera.Object().Position(), IsAt(Vec3{0, 0, -12}));
}

TEST(Drawing, AMeshOutlivesOneRunAndIsDrawnInTheNext) {
    // The mesh is made before either run, so whatever drawing it in the first window set up must
    // not be relied on in the second.
    const auto mesh = Mesh::Sphere(2);
    for (int run = 0; run < 2; ++run) {
        Runtime runtime;
        Window window({.size = SIZE, .offscreen = true});
        Renderer renderer(window);
        Place({0, 0, 10}).Add<MeshRenderer>(mesh, Unlit(RED));
        EXPECT_THAT(renderer.Capture(Place({}).Add<Camera>(), {32, 32}).At(16, 16), LooksLike(RED));
    }
}

TEST(Drawing, EachSceneStartsWithTheDefaultSky) {
    Runtime runtime;
    Scenes().Add("Night", [] { Environment::Current().Apply(Sky::Load("neon")); });
    Scenes().Add("Plain", [] {});

    Scenes().LoadNow("Night");
    // Makes sure that the first scene really changed the fog, or the check on the second would
    // prove nothing.
    EXPECT_NE(Environment::Current().fogColor, Sky{}.horizon);
    Scenes().LoadNow("Plain");
    EXPECT_EQ(Environment::Current().fogColor, Sky{}.horizon);
}

TEST(Drawing, ALongFoggedTriangleIsCutWithoutCracksAndAnUnfoggedOneIsLeft) {
    // A square of land whose diagonal runs 420 m, in two triangles that face up.
    constexpr float SIDE = 300;
    const MeshData square{.positions = {{0, 0, 0}, {0, 0, SIDE}, {SIDE, 0, SIDE}, {SIDE, 0, 0}},
                          .normals = {UP, UP, UP, UP},
                          .colors = {Vec4{1}, Vec4{1}, Vec4{1}, Vec4{1}},
                          .indices = {0, 1, 2, 0, 2, 3}};

    for (const bool isFogged : {true, false}) {
        auto material = Material::Create(WHITE);
        material->fog = isFogged;
        MeshAssembler assembler;
        assembler.Add(square, material, Mat4{1});
        ModelNode node;
        // Finish is called on an rvalue and uses the assembler up, which is why each round makes
        // its own.
        std::move(assembler).Finish(node);

        const MeshData& data = node.mesh->Data();
        const auto corner = [&](std::size_t index) { return data.positions[data.indices[index]]; };
        float area = 0;
        float longest = 0;
        // A side that only one triangle has lies on the square's rim, or a crack opens there.
        std::map<std::pair<std::tuple<float, float>, std::tuple<float, float>>, int> sides;
        for (std::size_t first = 0; first < data.indices.size(); first += 3) {
            const Vec3 a = corner(first);
            const Vec3 b = corner(first + 1);
            const Vec3 c = corner(first + 2);
            EXPECT_GT(glm::cross(b - a, c - a).y, 0) << "a triangle turned over";
            // Adds up to 300 * 300 = 90000 if the pieces neither overlap nor leave a hole.
            area += glm::length(glm::cross(b - a, c - a)) / 2;
            for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
                longest = std::max(longest, glm::distance(from, to));
                const std::tuple<float, float> start{from.x, from.z};
                const std::tuple<float, float> end{to.x, to.z};
                // Sorting the ends makes a side the same key in both directions, so one shared by
                // two triangles counts 2. Keys compare floats exactly: neighbours must cut their
                // common side at the very same point.
                ++sides[{std::min(start, end), std::max(start, end)}];
            }
        }

        EXPECT_NEAR(area, SIDE * SIDE, 1);
        if (!isFogged) {
            EXPECT_EQ(data.indices.size(), 6U);
            continue;
        }

        EXPECT_LE(longest, LONGEST_VERTEX_FOG_EDGE);
        for (const auto& [side, count] : sides) {
            const auto onRim = [](std::tuple<float, float> point) {
                const auto [x, z] = point;
                return x == 0 || x == SIDE || z == 0 || z == SIDE;
            };
            if (count == 1) {
                // Both ends on the rim are not enough: a side from (0, 150) to (150, 0) cuts
                // across a corner. A side along the rim also has the same x or the same z at both
                // ends.
                EXPECT_TRUE(onRim(side.first) && onRim(side.second) &&
                            (std::get<0>(side.first) == std::get<0>(side.second) ||
                             std::get<1>(side.first) == std::get<1>(side.second)));
            }
        }
    }
}

} // namespace
} // namespace engine
