/*
 * Registers the four prototype scenes and holds the helpers that they share: the tabbed screen,
 * its tray of actions, the camera, the road, the floor and the cars. A scene calls AddTabs before
 * AddAction, because AddAction looks up the tray that AddTabs makes. AddRoad loads its pieces by
 * template key, so the templates are registered before the scenes.
 */
#include "demos/prototypes/PrototypesDemo.h"

#include "app/ProjectContext.h"
#include "content/Catalogue.h"
#include "content/road/Roads.h"
#include "content/theme/Theme.h"
#include "content/vehicle/ProvingGround.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "highway/road/Vexar_CurvedRoadManager.h"
#include "retired/prototypes/UiSwitcher.h"

namespace demos {
namespace {

using namespace content;

constexpr Vec2 TAB_SIZE{250, 96};
constexpr Vec2 ACTION_SIZE{330, 90};
// Room for five rows of buttons, 450 units, before the gaps between the rows are counted.
constexpr float TRAY_HEIGHT = 5 * ACTION_SIZE.y;
constexpr engine::Vec3 CAR_SIZE{1.8F, 1.4F, 4.2F};

/// Chains the pieces before any other first-frame hook looks for the road.
class RoadBuilder final : public engine::Component {
public:
    [[nodiscard]] int ExecutionOrder() const override { return -1; }

    std::vector<highway::Vexar_CurvedRoad*> pieces;

private:
    void OnFirstFrame() override { highway::Vexar_CurvedRoadManager::Instance()->Init(pieces); }
};

} // namespace

void SetUpPrototypesDemo() {
    RegisterTemplates();
    engine::Scenes().BuildProject(app::BuildProjectContext);
    engine::Scenes().Add("Runner", prototypes::BuildRunnerScene);
    engine::Scenes().Add("Testers", prototypes::BuildTestersScene);
    engine::Scenes().Add("Ragdoll", prototypes::BuildRagdollScene);
    engine::Scenes().Add("Camera", prototypes::BuildCameraScene);
}

SceneObject& prototypes::AddTabs(std::string hint) {
    SceneObject& screen = AddScreen("PrototypeCanvas");
    SceneObject& tabs =
        AddRow(screen, "tabs", Along(Side::Top, TAB_SIZE.y, {0, MARGIN, 0, 0}), GAP / 2).Object();

    // The tabs come from the registered scenes, so one more scene in SetUpPrototypesDemo gets its
    // tab without a change here. The index is captured by value, because the loop variable is gone
    // by the time a tab is tapped.
    for (int index = 0; index < engine::Scenes().Count(); ++index) {
        const std::string& scene = engine::Scenes().NameOf(index);
        const Tone tone = index == engine::Scenes().ActiveIndex() ? Tone::Gold : Tone::Navy;
        AddTextButton(tabs, scene + "Tab", scene, tone, Sized(TAB_SIZE), LABEL)
            .button.onClick.Subscribe(&tabs, [index] { engine::Scenes().Load(index); });
    }

    // The tabs stand one MARGIN below the top and are 96 high; the second MARGIN keeps the hint
    // clear of them.
    const Insets belowTabs{MARGIN, TAB_SIZE.y + 2 * MARGIN, MARGIN, 0};
    auto& switcher = screen.Add<retired::UiSwitcher>();
    switcher.target = AddLabel(screen, "hintText", std::move(hint), LABEL,
                               Along(Side::Top, LABEL.size * 2, belowTabs))
                          .Object();

    auto& tray = AddAt<engine::GridLayout>(screen, "tray",
                                           Along(Side::Bottom, TRAY_HEIGHT, Insets::All(MARGIN)));
    tray.cellSize = ACTION_SIZE;
    tray.spacing = Vec2(GAP / 2);
    tray.alignment = anchor::BOTTOM;
    // This has to follow the tray, which AddAction finds by its name below the screen.
    AddAction(screen, "Hint", [&switcher] { switcher.Toggle(); });
    return screen;
}

void prototypes::AddAction(SceneObject& screen, const std::string& name,
                           std::function<void()> action) {
    AddTextButton(screen.Descendant("tray"), name, name, Tone::Blue, Sized(ACTION_SIZE), CAPTION)
        .button.onClick.Subscribe(&screen, std::move(action));
}

engine::Camera& prototypes::AddCamera(engine::Vec3 position, engine::Vec3 aim) {
    SceneObject& eye = SceneObject::Create("Eye");
    eye.SetPosition(position);
    eye.LookAt(aim);
    return eye.Add<engine::Camera>();
}

SceneObject& prototypes::AddRoad() {
    AddBackdrop("desert");

    auto& builder = AddHighway().Add<RoadBuilder>();
    // The pieces are stored in the order of the keys, and the manager receives them in that order
    // on the first frame.
    for (const char* key : {"Roads/desert/0", "Roads/desert/1", "Roads/desert/2"}) {
        builder.pieces.push_back(
            &engine::Instantiate(engine::LoadTemplate(key)).Require<highway::Vexar_CurvedRoad>());
    }
    return builder.pieces.front()->Object();
}

void prototypes::AddFloor(Vec2 size) {
    AddGround("Asphalt", {}, size)
        .Add<engine::MeshRenderer>(engine::Mesh::Plane(size),
                                   engine::Material::Create(palette::SLATE));
}

void prototypes::AddCarBody(SceneObject& object) {
    auto& box = object.Add<engine::BoxCollider>();
    box.size = CAR_SIZE;
    // Raised by half the height, 0.7, so that the box reaches from the object's origin up to 1.4
    // and stands on the ground with it.
    box.center = engine::UP * (CAR_SIZE.y / 2);
    object.Add<engine::Rigidbody>();
}

SceneObject& prototypes::AddVehicleModel(SceneObject& object, const std::string& id) {
    SceneObject& model = engine::Model::Load("traffic/" + id).Instantiate(object);
    // Each model loaded here needs a descendant named Flash, which is switched off for these
    // scenes.
    model.Descendant("Flash").SetActive(false);
    model.Add<engine::BlobShadow>();
    return model;
}

} // namespace demos
