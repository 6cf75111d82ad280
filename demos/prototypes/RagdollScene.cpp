/*
 * Builds a zombie out of eight jointed boxes, a taxi to run into it, and the buttons that work
 * both. AddZombie makes the spine first and then the limbs in the order of their table, and calls
 * Bind once every body exists. The scene then takes the trigger from the spine for two of the
 * buttons, while the others reach the car's body and the ragdoll directly.
 */
#include "content/theme/Palette.h"
#include "demos/prototypes/PrototypesDemo.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "retired/prototypes/CarController.h"
#include "retired/prototypes/ZombieRagdoll.h"

namespace demos::prototypes {
namespace {

using engine::Rigidbody;
using engine::SceneObject;
using engine::Vec3;

constexpr float FLESH_DENSITY = 700;
constexpr float CAR_MASS = 1300;
constexpr Vec3 CAR_VELOCITY{0, 0, 9};

/// A box of the figure, and where and how far it swings on the one that carries it.
struct Limb {
    const char* name;
    const char* carrier;
    Vec3 center;
    Vec3 size;
    // A height in the figure's space, like the center, and not an offset from the box.
    float pivotHeight;
    Vec3 swing;
};

// The root of the figure: with no carrier it gets no joint, so its pivot and swing are left at
// zero.
constexpr Limb SPINE{"Spine", nullptr, {0, 1.25F, 0}, {0.46F, 0.62F, 0.26F}};
// A carrier has to stand before whatever hangs on it, since AddLimb looks it up among the parts
// already made; the thighs therefore precede the shins.
constexpr Limb LIMBS[] = {
    {"Head", "Spine", {0, 1.73F, 0}, {0.26F, 0.28F, 0.26F}, 1.58F, {35, 40, 25}},
    {"LeftArm", "Spine", {-0.33F, 1.2F, 0}, {0.14F, 0.66F, 0.14F}, 1.5F, {110, 20, 70}},
    {"RightArm", "Spine", {0.33F, 1.2F, 0}, {0.14F, 0.66F, 0.14F}, 1.5F, {110, 20, 70}},
    {"LeftThigh", "Spine", {-0.13F, 0.71F, 0}, {0.18F, 0.44F, 0.18F}, 0.93F, {70, 10, 25}},
    {"RightThigh", "Spine", {0.13F, 0.71F, 0}, {0.18F, 0.44F, 0.18F}, 0.93F, {70, 10, 25}},
    {"LeftShin", "LeftThigh", {-0.13F, 0.25F, 0}, {0.16F, 0.44F, 0.16F}, 0.48F, {80, 0, 0}},
    {"RightShin", "RightThigh", {0.13F, 0.25F, 0}, {0.16F, 0.44F, 0.16F}, 0.48F, {80, 0, 0}},
};

/// The standing figure's whole animation.
class Sway final : public engine::Component {
private:
    void OnFrame() override {
        constexpr float DEGREES = 4;
        // The sine runs at twice the clock, so a full sway of 4 degrees to either side takes about
        // 3.1 seconds. It turns the root, and the limbs below lean with it.
        const auto lean = static_cast<float>(std::sin(2 * engine::Time::Now()));
        Object().SetLocalRotation(engine::Euler(0, 0, DEGREES * lean));
    }
};

Rigidbody& AddLimb(retired::ZombieRagdoll& ragdoll, const Limb& limb) {
    SceneObject& part = ragdoll.Object().AddChild(limb.name);
    part.SetLocalPosition(limb.center);
    part.Add<engine::MeshRenderer>(engine::Mesh::Box(limb.size),
                                   engine::Material::Create(content::palette::GREEN));
    part.Add<engine::BoxCollider>().size = limb.size;

    auto& body = part.Add<Rigidbody>();
    // Mass follows volume: the spine's 0.46 by 0.62 by 0.26 gives about 52, the head's box about
    // 13.
    body.SetMass(FLESH_DENSITY * limb.size.x * limb.size.y * limb.size.z);
    body.SetAngularDrag(1);
    part.Add<retired::ZombieTrigger>().ragdoll = ragdoll;

    if (limb.carrier != nullptr) {
        auto& joint = part.Add<engine::Joint>();
        joint.connectedBody = ragdoll.Object().Descendant(limb.carrier).Require<Rigidbody>();
        // The joint wants the pivot measured from the part's own centre: 1.5 - 1.2 puts an arm's
        // 0.3 above it, 1.58 - 1.73 puts the head's 0.15 below.
        joint.anchor = engine::UP * (limb.pivotHeight - limb.center.y);
        joint.angularLimits = limb.swing;
    }
    return body;
}

retired::ZombieRagdoll& AddZombie() {
    SceneObject& figure = SceneObject::Create("Zombie");
    auto& ragdoll = figure.Add<retired::ZombieRagdoll>();
    ragdoll.animator = figure.Add<Sway>();
    ragdoll.impulseDir = engine::RIGHT;

    ragdoll.spine = AddLimb(ragdoll, SPINE);
    for (const Limb& limb : LIMBS) {
        AddLimb(ragdoll, limb);
    }
    ragdoll.Bind();
    return ragdoll;
}

Rigidbody& AddPlayer() {
    SceneObject& car = SceneObject::Create("Player");
    car.SetPosition({0, 0, -5});
    car.Add<retired::PlayerTag>();
    AddVehicleModel(car, "taxi");
    AddCarBody(car);

    auto& body = car.Require<Rigidbody>();
    body.SetMass(CAR_MASS);
    return body;
}

} // namespace

void BuildRagdollScene() {
    SceneObject& screen = AddTabs("R lets the zombie fall");
    AddCamera({9, 4, 8}, {0, 0.5F, -0.5F});
    AddFloor({80, 80});

    retired::ZombieRagdoll& zombie = AddZombie();
    auto& trigger = zombie.spine->Object().Require<retired::ZombieTrigger>();
    // The capture calls AddPlayer once, while the button is made, and keeps a reference to the
    // car's body. Each tap sets the velocity instead of adding to it, so repeated taps do not
    // build up speed.
    AddAction(screen, "Drive", [&car = AddPlayer()] { car.SetVelocity(CAR_VELOCITY); });
    AddAction(screen, "Drop", [&trigger] { trigger.Test1(); });
    AddAction(screen, "Push", [&trigger] { trigger.Test2(); });
    AddAction(screen, "Freeze", [&zombie] { zombie.Freeze(); });
}

} // namespace demos::prototypes
