/*
 * Equips a car with its customizer and fills the managers below it with what they choose from:
 * paint, spoilers, a siren bar, decals and neons. AddCustomizer reads the car's model for
 * materials and spoiler nodes, and measures the mesh of the stock body so that the siren and the
 * decals fit each car's shape. The added spoilers, light bar and projectors all start switched
 * off, so the car looks stock until something is chosen. The positions are in the body mesh's own
 * space, which is why those objects hang from the shell and not from their managers.
 */
#include "content/vehicle/CustomizerKit.h"

#include <fmt/core.h>

#include "content/vehicle/VehicleKit.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "vehicle/aids/Drovik_Nos.h"
#include "vehicle/customization/Accessories.h"
#include "vehicle/customization/Drovik_VehicleUpgrade_CustomizationManager.h"
#include "vehicle/customization/Drovik_VehicleUpgrade_PaintManager.h"
#include "vehicle/customization/Drovik_VehicleUpgrade_UpgradeManager.h"
#include "vehicle/customization/Drovik_VehicleUpgrade_WheelManager.h"
#include "vehicle/customization/Projections.h"
#include "vehicle/visuals/Drovik_PoliceLights.h"

namespace content {

using engine::Bounds;
using engine::Color;
using engine::Material;
using engine::MeshRenderer;
using engine::SceneObject;
using engine::Vec3;

namespace {

constexpr std::string_view PAINT = "paint";
constexpr float LOOKING_DOWN = 90;

constexpr Vec3 DOOR_DECAL_SIZE{0.56F, 0.56F, 0.5F};
constexpr float DOOR_DECAL_HEIGHT = 0.58F;
constexpr Vec3 LID_DECAL_SIZE{0.8F, 0.8F, 1};

/// From the nose and the tail to the middle of the decals there.
constexpr float LID_DECAL_INSET = 0.75F;

/// It ends just above the road.
constexpr Vec3 NEON_SIZE{5, 8, 0.25F};
constexpr float NEON_HEIGHT = 0.3F;

constexpr Vec3 BEACON_SIZE{0.45F, 0.12F, 0.22F};
constexpr float BEACON_SETBACK = 0.4F;
constexpr float BEACON_RANGE = 7;

/// Lets a lens glow as brightly as the Light on the same object shines.
class BeaconLens final : public engine::Component {
private:
    // Runs late in the frame, so that a change made to the light in the ordinary update shows in
    // the lens at once. At intensity 0 the emission is black and only the dark base colour is
    // left.
    void OnLateFrame() override {
        const auto& light = Object().Require<engine::Light>();
        Object().Require<MeshRenderer>().OwnMaterial().emissionColor =
            light.color * light.intensity;
    }
};

// Makes a new material at each call, so a caller can change one picture without touching the
// others. "icons/star" loads images/icons/star.png.
std::shared_ptr<Material> Picture(std::string_view sprite, Color tint, engine::BlendMode blend) {
    auto material = Material::Create(tint);
    material->texture = engine::Texture::Load(fmt::format("images/{}.png", sprite));
    material->blend = blend;
    return material;
}

void AddPaint(SceneObject& holder, const engine::Model& model) {
    auto& manager = AddPart<vehicle::Drovik_VehicleUpgrade_PaintManager>(holder);
    auto& painter = AddPart<vehicle::Drovik_VehicleUpgrade_Paint>(manager.Object());
    // Looked up in the model by name, so a car's model has to call its body paint "paint".
    painter.bodyMaterial = model.FindMaterial(PAINT);
    manager.paints = {painter};
}

void AddSpoilers(SceneObject& holder, SceneObject& body, const engine::Model& model) {
    // The others take its place.
    body.Descendant("spoiler_stock").SetActive(false);

    auto& manager = AddPart<vehicle::Drovik_VehicleUpgrade_SpoilerManager>(holder);
    for (const std::string_view name : KIT_SPOILERS) {
        // Taken from the same model as the body and placed below it, so each spoiler needs a node
        // of its name in every car's model.
        SceneObject& object = model.Node(name).Instantiate(body);
        object.SetActive(false);

        auto& spoiler = object.Add<vehicle::Drovik_VehicleUpgrade_Spoiler>();
        spoiler.bodyRenderer = object.Require<MeshRenderer>();
        // The place of the paint among this renderer's materials, which tells the spoiler which of
        // them to colour and leaves the rest alone.
        spoiler.index = spoiler.bodyRenderer->FindMaterial(PAINT);
        manager.spoilers.emplace_back(spoiler);
    }
}

engine::Light& AddBeacon(SceneObject& bar, Color color, float side) {
    SceneObject& beacon = bar.AddChild("beacon");
    // Half the box to the given side and half its height up: for side -1 this is (-0.225, 0.06,
    // 0). The two beacons therefore meet in the middle of the bar and stand on its origin.
    beacon.SetLocalPosition(Vec3{side, 1, 0} * BEACON_SIZE / 2.0F);
    // Half darkened, so that an unlit lens looks dull and the glow comes from the emission.
    beacon.Add<MeshRenderer>(engine::Mesh::Box(BEACON_SIZE),
                             Material::Create(engine::Lerp(color, engine::BLACK, 0.5F)));
    // Needs the light that is added next, but looks for it only when it runs.
    beacon.Add<BeaconLens>();

    auto& light = beacon.Add<engine::Light>();
    light.color = color;
    light.range = BEACON_RANGE;
    return light;
}

void AddSiren(SceneObject& holder, const MeshRenderer& shell) {
    const Bounds& bounds = shell.mesh->LocalBounds();
    SceneObject& bar = shell.Object().AddChild("LightBar");
    // At the highest point of the shell and 0.4 behind its middle.
    bar.SetLocalPosition({0, bounds.max.y, bounds.Center().z - BEACON_SETBACK});
    bar.SetActive(false);

    auto& lights = bar.Add<vehicle::Drovik_PoliceLights>();
    lights.redLights = {AddBeacon(bar, Color::Hex(0xFF2418), -1)};
    lights.blueLights = {AddBeacon(bar, Color::Hex(0x2060FF), 1)};
    // Set while the bar is still off, so the lights are already in siren mode when the bar is
    // switched on.
    lights.SetSiren(vehicle::Drovik_PoliceLights::SirenMode::On);

    AddPart<vehicle::Drovik_VehicleUpgrade_SirenManager>(holder).sirens = {
        bar.Add<vehicle::Drovik_VehicleUpgrade_Siren>()};
}

// Puts an upgrade on a new child of `parent` and gives it a projector. Position and angles are
// relative to `parent`, and the projector looks along its own forward axis.
template <class Upgrade>
Upgrade& AddProjector(SceneObject& parent, Vec3 position, Vec3 angles, Vec3 size) {
    auto& upgrade = AddPart<Upgrade>(parent);
    SceneObject& object = upgrade.Object();
    object.SetLocalPosition(position);
    object.SetLocalRotation(engine::Euler(angles));
    object.SetActive(false);

    auto& projector = object.Add<engine::DecalProjector>();
    projector.size = size;
    // Uses Get and not Require, since only the decals have the shell as their parent. The neon
    // hangs from its manager, which is given no renderer here.
    projector.receiver = parent.Get<MeshRenderer>();
    return upgrade;
}

void AddDecals(SceneObject& holder, const MeshRenderer& shell) {
    const Bounds& bounds = shell.mesh->LocalBounds();
    const auto add = [&](Vec3 position, Vec3 angles, Vec3 size) -> auto& {
        return AddProjector<vehicle::Drovik_VehicleUpgrade_Decal>(shell.Object(), position, angles,
                                                                  size);
    };

    auto& manager = AddPart<vehicle::Drovik_VehicleUpgrade_DecalManager>(holder);
    // Measured back from the nose: if that is at z = 2.25, the middle of the decal is at 1.5 and
    // its 0.8 spans 1.1 to 1.9. The turn by 180 makes it face the opposite way to the one on the
    // tail.
    manager.decalFront = add({0, bounds.max.y, bounds.max.z - LID_DECAL_INSET},
                             {LOOKING_DOWN, 180, 0}, LID_DECAL_SIZE);
    manager.decalBack = add({0, bounds.max.y, bounds.min.z + LID_DECAL_INSET}, {LOOKING_DOWN, 0, 0},
                            LID_DECAL_SIZE);
    // Each door decal starts at its own side and looks inwards: 90 degrees turns forward to +x
    // from the left side, and -90 turns it to -x from the right.
    manager.decalLeft = add({bounds.min.x, DOOR_DECAL_HEIGHT, 0}, {0, 90, 0}, DOOR_DECAL_SIZE);
    manager.decalRight = add({bounds.max.x, DOOR_DECAL_HEIGHT, 0}, {0, -90, 0}, DOOR_DECAL_SIZE);

    // One list serves all four places, so any picture can go on any of them.
    for (const std::string_view sprite : KIT_DECALS) {
        manager.decals.push_back(Picture(sprite, engine::WHITE, engine::BlendMode::Alpha));
    }
}

void AddNeon(SceneObject& holder) {
    auto& manager = AddPart<vehicle::Drovik_VehicleUpgrade_NeonManager>(holder);
    AddProjector<vehicle::Drovik_VehicleUpgrade_Neon>(manager.Object(), engine::UP * NEON_HEIGHT,
                                                      {LOOKING_DOWN, 0, 0}, NEON_SIZE);

    for (const Color& color : KIT_NEONS) {
        manager.neons.push_back(Picture("skin/glow", color, engine::BlendMode::Additive));
        // Keeps the colour independent of the scene's lighting, so with additive blending the glow
        // is as strong at night as by day.
        manager.neons.back()->unlit = 1;
    }
}

} // namespace

vehicle::Drovik_Customizer& AddCustomizer(vehicle::Drovik_CarController& car, SceneObject& body,
                                          const std::string& carId, std::string saveFileName) {
    const engine::Model& model = engine::Model::Load("cars/" + carId);
    // The siren and the decals are both measured from this mesh, so the model needs a node "Body"
    // with a renderer of its own.
    const auto& shell = body.Descendant("Body").Require<MeshRenderer>();
    // A car that already has nitrous keeps it and does not get a second one.
    if (car.OtherAddonsManager()->Nos() == nullptr) {
        AddPart<vehicle::Drovik_Nos>(car.OtherAddonsManager()->Object());
    }

    auto& customizer = AddPart<vehicle::Drovik_Customizer>(car.Object());
    customizer.saveFileName = std::move(saveFileName);

    // The managers each get an object of their own below this one, so a car's customization forms
    // a single branch.
    SceneObject& holder = customizer.Object();
    AddPaint(holder, model);
    AddPart<vehicle::Drovik_VehicleUpgrade_WheelManager>(holder);
    AddPart<vehicle::Drovik_VehicleUpgrade_UpgradeManager>(holder);
    AddSpoilers(holder, body, model);
    AddSiren(holder, shell);
    AddPart<vehicle::Drovik_VehicleUpgrade_CustomizationManager>(holder);
    AddDecals(holder, shell);
    AddNeon(holder);
    return customizer;
}

} // namespace content
