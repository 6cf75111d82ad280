/*
 * Assembles the slot scene: services and dialogs, then the stage and the screen, then three flow
 * objects. All three flows share one machine, one button and one car controller, and the two
 * tutorials also point to the plain flow, which is therefore made first.
 */
#include "content/reveal/SlotScene.h"

#include "content/reveal/RevealStage.h"
#include "content/reveal/SlotMachineScreen.h"
#include "content/shell/Dialogs.h"
#include "content/shell/Shell.h"
#include "game/reveal/RevealTutorial.h"

namespace content {
namespace {

template <class Flow>
Flow& AddFlow(const SlotMachineView& screen, game::CarSlotController& stage) {
    // Flow can be any component that has these three fields; its object is named after the type.
    auto& flow = engine::SceneObject::Create(engine::TypeName(typeid(Flow))).Add<Flow>();
    flow.slotMachine = screen.slotMachine;
    flow.button = screen.spinButton;
    flow.carSlotController = stage;
    return flow;
}

} // namespace

void BuildSlotScene() {
    AddSceneServices();
    AddDialogSystem();

    game::CarSlotController& stage = AddRevealStage();
    const SlotMachineView screen = AddSlotMachineScreen();

    auto& plainFlow = AddFlow<game::SlotMachineSceneController>(screen, stage);
    AddFlow<game::SlotMachineSceneFirstTutorial>(screen, stage).slotMachineSceneController =
        plainFlow;
    AddFlow<game::SlotMachineSecondTutorial>(screen, stage).slotMachineSceneController = plainFlow;
}

} // namespace content
