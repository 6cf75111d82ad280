/*
 * Checks in rendered pixels that six highway effects can really be seen. A Stage builds a stretch
 * of road with a parked car and a camera, runs for a second and draws into an offscreen window.
 * The test then takes one effect away, draws again with no time passing and counts the pixels that
 * changed. Each shot has a Stage of its own, so no effect carries over into the next. A second
 * test follows the render features as post-processing is switched off.
 */
#include <gmock/gmock.h>

#include "content/cars/CarModels.h"
#include "content/road/Roads.h"
#include "demos/showroom/HighwayEffects.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Find.h"
#include "highway/effects/VexarLightRaysEffect.h"
#include "highway/effects/VexarMotionBlurEffect.h"
#include "highway/effects/Vexar_Lightshaft.h"
#include "highway/player/Vexar_GamePlayManager.h"
#include "highway/player/Vexar_Player.h"
#include "highway/road/Vexar_CurvedRoadManager.h"

namespace demos {
namespace {

using engine::Bitmap;
using engine::SceneObject;
using engine::Vec3;

constexpr engine::Screen SIZE{270, 480};

/// A car that stays where it is put, and claims whatever speed and damage it is given.
class ParkedPlayer final : public highway::Vexar_Player {
    // These replace the base's hooks with nothing, so speed and damage keep the values that a test
    // writes.
    void OnCreate() override {}
    void OnEnable() override {}
    void OnFirstFrame() override {}
    void OnPhysicsStep() override {}
    void OnFrame() override {}
};

/// A dressed highway with a car on it, seen from behind.
class Stage {
public:
    // The order counts: templates are registered before they are loaded, the pieces exist before
    // the road manager receives them, and the camera comes last because its place is taken from
    // the car's.
    Stage(const std::string& location, bool isNight, Vec3 eyeOffset, float pitch) {
        content::RegisterRoadTemplates();
        engine::BuildWhole([&] {
            content::AddBackdrop(location);
            content::AddHighway();
            eye.Add<engine::Camera>();
            eye.Add<engine::PostProcessVolume>();
            AddHighwayEffects(eye, isNight);
        });

        std::vector<highway::Vexar_CurvedRoad*> pieces;
        for (const char* index : {"/0", "/1", "/2"}) {
            const auto& recipe = engine::LoadTemplate("Roads/" + location + index);
            pieces.push_back(&engine::Instantiate(recipe).Require<highway::Vexar_CurvedRoad>());
        }
        highway::Vexar_CurvedRoadManager::Instance()->Init(pieces);

        SceneObject& car = SceneObject::Create("Car");
        // A point 0.19 along the first piece's spline, moved 1.6 sideways.
        car.SetPosition(pieces.front()->splineContainer->spline.Position(0.19F) + Vec3{1.6F, 0, 0});
        content::AddStockModel(car, "dart");
        content::AddBlobShadow(car, "dart");
        player = car.Add<ParkedPlayer>();
        // The parked car's own hooks do nothing, so the stage hands it to the manager and
        // announces it. The manager knows the player before the listeners hear of it.
        highway::Vexar_GamePlayManager::Instance()->player = player;
        highway::Vexar_Events::Event_OnPlayerSpawned(*player);

        eye.SetPose(car.Position() + eyeOffset, engine::Euler(pitch, 0, 0));
    }

    // Fixed steps of a thirtieth keep the pictures independent of how fast the machine draws.
    void RunASecond() {
        for (int frame = 0; frame < 30; ++frame) {
            runtime.RunFrame(1.0 / 30);
        }
    }

    Bitmap Picture() {
        _renderer.Draw();
        return _window.ReadPixels();
    }

    // Declared first, so it is built before the scene objects and the window and destroyed after
    // them. The renderer likewise follows the window it draws into.
    engine::Runtime runtime;
    SceneObject& eye = SceneObject::Create("Camera");
    engine::Handle<highway::Vexar_Player> player;

private:
    engine::Window _window{{.size = SIZE, .offscreen = true}};
    engine::Renderer _renderer{_window};
};

// Compares the green channel alone and ignores differences of up to 8: from 100 to 108 is no
// change, to 109 is one. Both pictures must have the same size.
int ChangedPixels(const Bitmap& before, const Bitmap& after) {
    int changed = 0;
    for (std::size_t green = 1; green < before.pixels.size(); green += Bitmap::RGBA) {
        changed += std::abs(before.pixels[green] - after.pixels[green]) > 8 ? 1 : 0;
    }
    return changed;
}

// Takes a stage it does not need, so that it fits the takeAway pointer in the table of shots.
template <class Effect>
void SwitchOff(Stage& /*stage*/) {
    for (Effect* effect : engine::FindComponents<Effect>()) {
        effect->SetEnabled(false);
    }
}

void StopRoadBlur(Stage& stage) {
    stage.player->speed = 0;
    // A frame of no length lets the blur take up the new speed while everything else stays put.
    stage.runtime.RunFrame(0);
}

void HideShafts(Stage& /*stage*/) {
    for (const auto* shaft : engine::FindComponents<highway::Vexar_Lightshaft>()) {
        shaft->Object().SetActive(false);
    }
}

void HideSmoke(Stage& stage) {
    stage.player->Object().Descendant("EngineSmoke").SetActive(false);
}

// With EFFECTS_SHEET set to a file, this also makes the picture that docs/rendering.md shows.
TEST(HighwayEffects, EachShowsInThePicture) {
    // Each row sets what brings its effect out, such as a speed of 200 or a damage of 60, and
    // names the function that removes that effect.
    const struct {
        const char* name;
        bool isNight;
        float speed, damage;
        Vec3 eye;
        float pitch;
        void (*takeAway)(Stage&);
    } cases[] = {
        {"rays", false, 0, 0, {0, 3.3F, -10}, 5, SwitchOff<highway::VexarLightRaysEffect>},
        {"blur", false, 200, 0, {0, 3.3F, -10}, 10, SwitchOff<highway::VexarMotionBlurEffect>},
        {"road blur", false, 90, 0, {0, 6, -9}, 32, StopRoadBlur},
        {"flare", true, 0, 0, {0, 2.5F, -10}, 3, SwitchOff<engine::LensFlare>},
        {"shaft", true, 0, 0, {1.5F, 2.8F, 1}, 0, HideShafts},
        {"smoke", false, 0, 60, {0, 3.3F, -9}, 12, HideSmoke},
    };

    Bitmap sheet(SIZE.width * 3, SIZE.height * 2);
    int place = 0;
    for (const auto& shot : cases) {
        Stage stage(shot.isNight ? "neon" : "coast", shot.isNight, shot.eye, shot.pitch);
        stage.player->speed = shot.speed;
        stage.player->damage = shot.damage;
        stage.RunASecond();

        const Bitmap with = stage.Picture();
        // Fills three columns and two rows: place 4 goes to column 1, row 1, at pixel (270, 480).
        sheet.Paste(with, place % 3 * SIZE.width, place / 3 * SIZE.height);
        ++place;

        shot.takeAway(stage);
        // The picture has 270 * 480 = 129600 pixels, so under one percent of them has to change.
        EXPECT_GT(ChangedPixels(with, stage.Picture()), 1000) << shot.name;
    }

    if (const char* file = std::getenv("EFFECTS_SHEET")) {
        sheet.SavePng(file);
    }
}

TEST(HighwayEffects, TheCostlyOnesGoWithPostProcessing) {
    Stage stage("coast", false, {0, 3.3F, -10}, 10);
    stage.player->speed = 200;
    stage.RunASecond();
    // Proves that the features were there, without which the empty list at the end would mean
    // nothing.
    EXPECT_THAT(engine::RenderFeature::All(), testing::SizeIs(2));

    stage.eye.Require<engine::PostProcessVolume>().SetEnabled(false);
    stage.RunASecond();
    EXPECT_THAT(engine::RenderFeature::All(), testing::IsEmpty());
}

} // namespace
} // namespace demos
