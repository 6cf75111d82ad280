/*
 * Dresses a car model by finding its nodes by name and hanging kit components on them.
 * AddVehicleLooks gives each lens a glowing lamp, pairs calipers with wheel colliders, then moves
 * the sprung nodes under a new shell that the tilt component leans. AddHeadlightBeams and
 * AddKitExhausts are separate extras that build on the same helpers. Lamps are placed in their
 * lens's space, so they follow it when it moves to the shell. The tilt and the exhausts live on
 * the car's add-ons object, not on the body.
 */
#include "content/vehicle/VehicleLooks.h"

#include "content/stage/Particles.h"
#include "content/vehicle/VehicleKit.h"
#include "engine/render/LensFlare.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "vehicle/visuals/Drovik_BodyTilt.h"
#include "vehicle/visuals/Drovik_Caliper.h"
#include "vehicle/visuals/Drovik_Exhaust.h"
#include "vehicle/visuals/Drovik_Exhausts.h"
#include "vehicle/visuals/Drovik_Light.h"
#include "vehicle/wheels/Drovik_WheelCollider.h"

namespace content {

using engine::Color;
using engine::ParticleSystem;
using engine::SceneObject;
using vehicle::Drovik_CarController;
using vehicle::LightType;

namespace {

// One row for each lens node that AddLamps must find in the body; the node needs a MeshRenderer.
struct Lamp {
    std::string_view lens;
    LightType type;
    Color glow;

    /// Black for none.
    Color halo = engine::BLACK;
};

constexpr Color AMBER{1.3F, 0.72F, 0.1F};
constexpr Color AMBER_HALO{1, 0.65F, 0.05F, 0.9F};
constexpr Lamp LAMPS[] = {
    {"LampHead", LightType::Headlight_LowBeam, {1, 0.95F, 0.8F}},
    {"LampBrake", LightType::Brakelight, {1.5F, 0.5F, 0.4F}, {1, 0.1F, 0.05F, 0.9F}},
    {"LampReverse", LightType::Reverselight, engine::WHITE},
    {"LampIndicatorLeft", LightType::IndicatorLeftLight, AMBER, AMBER_HALO},
    {"LampIndicatorRight", LightType::IndicatorRightLight, AMBER, AMBER_HALO},
};

/// In metres: how far a rear lamp's halo reaches past its lens, and how far behind it it floats.
constexpr float HALO_REACH = 0.3F;
constexpr float HALO_GAP = 0.12F;

// Pitch is in degrees. The low beam is tilted more than the high one, 8 against 2, and reaches
// less far.
struct Beam {
    LightType type;
    float range;
    float pitch;
};

constexpr Beam BEAMS[] = {{LightType::Headlight_LowBeam, 25, 8},
                          {LightType::Headlight_HighBeam, 60, 2}};
constexpr float BEAM_INTENSITY = 2;
constexpr float BEAM_FLARE_SIZE = 2;

/// The tyres grip so well that a lane change slips them by only a few hundredths.
constexpr float TILT_MULTIPLIER = 40;
// Both tilt numbers apply only when AddTilt creates the component; one that is already there keeps
// its own.
constexpr float MAX_TILT = 2.5F;

/// The nodes that stay level with the road while the body leans.
constexpr std::string_view UNSPRUNG[] = {"Wheel", "Caliper", "BlobShadow", "neon"};

/// A lamp in the middle of its lens, with which it leans and is hidden. It lights nothing yet.
vehicle::Drovik_Light& AddLamp(SceneObject& lens, LightType type) {
    auto& lamp = AddPart<vehicle::Drovik_Light>(lens);
    lamp.lightType = type;
    // A lamp is only a glow by default. AddHeadlightBeams switches the source back on for its own
    // lamps.
    lamp.LightSource().SetEnabled(false);
    // Mesh bounds are in the lens's own space, as is the lamp's local position, so the centre
    // needs no conversion.
    lamp.Object().SetLocalPosition(
        lens.Require<engine::MeshRenderer>().mesh->LocalBounds().Center());
    return lamp;
}

/// Around what a lens has at the back of the car on one side: -1 or 1.
std::optional<engine::Bounds> RearCorner(const engine::Mesh& lens, float side) {
    std::optional<engine::Bounds> corner;
    for (const engine::Vec3& point : lens.Data().positions) {
        // One mesh may hold the lamps of both sides, and front ones too. A point at x = -0.6
        // passes for side -1, as the product is 0.6, and fails for side 1. A point at exactly x =
        // 0 belongs to neither.
        if (point.z < 0 && point.x * side > 0) {
            // The first point starts the box. A default box could wrongly take in the origin.
            corner = corner.value_or(engine::Bounds{point, point});
            corner->Encapsulate(point);
        }
    }
    return corner;
}

/// The lenses are small on a phone, so those that the chase camera sees get a patch of light.
void AddHalo(SceneObject& lens, const Lamp& look, float side) {
    const auto corner = RearCorner(*lens.Require<engine::MeshRenderer>().mesh, side);
    // A lens on one side only, such as a left indicator, has no points for the other side and gets
    // a single halo.
    if (!corner) {
        return;
    }

    vehicle::Drovik_Light& lamp = AddLamp(lens, look.type);
    SceneObject& object = lamp.Object();
    // Replaces the centre that AddLamp chose, which for a lens spanning the car would lie between
    // the two corners.
    object.SetLocalPosition({corner->Center().x, corner->Center().y, corner->min.z - HALO_GAP});
    object.SetLocalRotation(engine::Euler(-90, 0, 0));

    // The patch starts transparent, and the lamp is pointed at its base colour instead of an
    // emission colour, so the halo's alpha counts as well.
    const auto light = engine::Material::Create(engine::CLEAR);
    light->texture = engine::Texture::Load("images/particles/dot.png");
    // Added light would turn white on a blue car.
    light->blend = engine::BlendMode::Alpha;
    light->unlit = 1;

    // The reach is added at both ends: a corner 0.2 wide and 0.1 high gets a patch of 0.8 by 0.7.
    const auto patch = engine::Mesh::Plane(engine::Vec2(corner->Size()) + 2 * HALO_REACH);
    lamp.emissiveRenderers = {{object.Add<engine::MeshRenderer>(patch, light)}};
    lamp.emissiveColor = look.halo;
    lamp.shaderKeywordEmissionColor = engine::Material::BASE_COLOR;
}

void AddLamps(SceneObject& body) {
    for (const Lamp& look : LAMPS) {
        SceneObject& lens = body.Descendant(look.lens);

        vehicle::Drovik_Light& lamp = AddLamp(lens, look.type);
        lamp.emissiveRenderers = {{lens.Require<engine::MeshRenderer>()}};
        lamp.emissiveColor = look.glow;

        // The head and reverse lamps keep the black default and get no halo.
        if (look.halo != engine::BLACK) {
            AddHalo(lens, look, -1);
            AddHalo(lens, look, 1);
        }
    }
}

void DressWheels(const Drovik_CarController& car, SceneObject& body) {
    for (const auto& wheel : car.AllWheelColliders()) {
        wheel->drawSkid = true;

        // The last two characters of the wheel model's name select the caliper: a name ending in
        // "FL" leads to "CaliperFL". The name must have at least two characters, or substr throws.
        const std::string& hub = wheel->wheelModel->Name();
        auto& caliper =
            body.Descendant("Caliper" + hub.substr(hub.size() - 2)).Add<vehicle::Drovik_Caliper>();
        caliper.wheelCollider = wheel;
        // With several bodies, the wheel model may belong to another one than this caliper does.
        caliper.followsHub = wheel->wheelModel->IsChildOf(body);
    }
}

void AddTilt(const Drovik_CarController& car, SceneObject& body) {
    SceneObject& addons = car.OtherAddonsManager()->Object();
    // A second body finds the tilt made for the first and adds its shell to it, so one component
    // leans them all.
    auto* tilt = addons.GetInChildren<vehicle::Drovik_BodyTilt>();
    if (tilt == nullptr) {
        tilt = &AddPart<vehicle::Drovik_BodyTilt>(addons);
        tilt->tiltMultiplier = TILT_MULTIPLIER;
        tilt->maxTiltAngle = MAX_TILT;
    }

    // Listed before the shell is added, so the shell is not moved into itself and reparenting
    // cannot disturb the loop.
    const std::vector<SceneObject*> nodes = body.Children();
    SceneObject& shell = body.AddChild("shell");
    for (SceneObject* node : nodes) {
        const auto names = [node](std::string_view start) {
            return node->Name().starts_with(start);
        };
        // Names are matched by their start: "WheelFL" stays on the body, while "LampHead" moves to
        // the shell.
        if (std::ranges::none_of(UNSPRUNG, names)) {
            node->SetParent(&shell, engine::Keep::LocalPose);
        }
    }

    tilt->Anchor().AddTarget(shell);
    tilt->Anchor().CheckParentConsts();
}

ParticleSystem& AddJet(SceneObject& object, const std::string& picture) {
    ParticleSystem& jet = AddParticles(object, picture);
    jet.loop = true;
    // Nothing comes out until emission is switched on.
    jet.emissionEnabled = false;
    jet.startRotation = {0, 360};
    jet.colorOverLife = {engine::WHITE, engine::WHITE.WithAlpha(0)};
    return jet;
}

void AddExhaust(SceneObject& pipe) {
    auto& exhaust = AddPart<vehicle::Drovik_Exhaust>(pipe);
    // Turns the exhaust's own object, so the smoke on it and the flame below it both blow
    // backwards out of the pipe.
    exhaust.Object().SetLocalRotation(engine::Euler(0, 180, 0));
    exhaust.flameOnCutOff = true;
    exhaust.flameColor = Color::Hex(0xFF8A1E);
    exhaust.boostFlameColor = Color::Hex(0x3C8CFF);
    exhaust.minSize = 0.25F;
    exhaust.maxSize = 0.7F;
    exhaust.minSpeed = 0.5F;
    exhaust.maxSpeed = 2;

    ParticleSystem& smoke = AddJet(exhaust.Object(), "smoke");
    smoke.startColor = engine::WHITE.WithAlpha(0.3F);
    smoke.sizeOverLife = {0.3F, 1, 1.5F};
    // Negative gravity lets the smoke rise.
    smoke.gravity = -0.6F;

    ParticleSystem& flame = AddJet(exhaust.Object().AddChild("flame"), "flame");
    // In local space the flame stays at the pipe instead of trailing behind a moving car.
    flame.space = ParticleSystem::Space::Local;
    flame.blend = engine::BlendMode::Additive;
    flame.rate = 90;
    flame.coneAngle = 4;
    // With the rate and speed here, about 13 particles are alive at once (90 * 0.14) and each
    // travels 0.7 before it fades (5 * 0.14).
    flame.lifetime = 0.14F;
    flame.startSpeed = 5;
    flame.startSize = 0.35F;
    exhaust.flame = flame;

    exhaust.flameLight = flame.Object().Add<engine::Light>();
    exhaust.flameLight->range = 1.5F;
    exhaust.flameLight->intensity = 0;
    exhaust.lensFlare = flame.Object().Add<engine::LensFlare>();
    exhaust.lensFlare->size = 0.8F;
}

} // namespace

void AddVehicleLooks(Drovik_CarController& car, SceneObject& body) {
    AddLamps(body);
    DressWheels(car, body);
    AddTilt(car, body);
}

void AddHeadlightBeams(SceneObject& body) {
    for (const auto& [type, range, pitch] : BEAMS) {
        // Each beam gets a lamp of its own on the same lens, beside the glowing one from AddLamps.
        vehicle::Drovik_Light& lamp = AddLamp(body.Descendant("LampHead"), type);
        lamp.Object().SetLocalRotation(engine::Euler(pitch, 0, 0));
        lamp.intensity = BEAM_INTENSITY;
        lamp.LightSource().type = engine::Light::Type::Spot;
        lamp.LightSource().range = range;
        lamp.LightSource().SetEnabled(true);
        lamp.Object().Add<engine::LensFlare>().size = BEAM_FLARE_SIZE;
    }
}

void AddKitExhausts(Drovik_CarController& car, SceneObject& body) {
    AddPart<vehicle::Drovik_Exhausts>(car.OtherAddonsManager()->Object());

    // Inactive exhausts are passed over, so the one to be used must be active before this call.
    for (SceneObject* node : body.Subtree(engine::Search::ActiveOnly)) {
        if (node->Name().find("_tip") != std::string::npos) {
            AddExhaust(*node);
        }
    }
}

} // namespace content
