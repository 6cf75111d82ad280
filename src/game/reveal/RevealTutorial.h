#pragma once

#include "core/analytics/IAnalyticsService.h"
#include "game/reveal/RevealFlow.h"
#include "ui/dialog/IDialogTutorialSystem.h"

namespace game {

/// A reveal that the mechanic talks the player through. For its own project it takes the place of
/// the plain flow; for any other it switches itself off.
class RevealTutorial : public RevealFlow {
public:
    void Construct(core::ISaveService& saveService, ui::IDialogTutorialSystem& dialogTutorialSystem,
                   core::ISceneService& sceneService, core::IAnalyticsService& analyticsService);

    engine::Handle<SlotMachineSceneController> slotMachineSceneController;

protected:
    struct Script {
        int project;
        int dialog;
        int analyticsTutorial;

        /// The message after which the cars are spun; the locations follow the next one.
        int lastMessageBeforeCars;
    };

    explicit RevealTutorial(const Script& script) : _script(script) {}

private:
    void OnCreate() override;
    void Begin() override;
    void OnCarArrived() override { ResumeDialog(); }
    void OnLocationsStopped() override { ResumeDialog(); }

    void OnAskedForNextAction(int message);
    void PauseDialogFor(void (RevealFlow::*spin)());
    void ResumeDialog();
    void ReportNextStep();

    Script _script;
    ui::IDialogTutorialSystem* _dialogTutorialSystem = nullptr;
    core::IAnalyticsService* _analyticsService = nullptr;
    int _step = 0;
};

/// The reveal of the first launch.
class SlotMachineSceneFirstTutorial final : public RevealTutorial {
public:
    SlotMachineSceneFirstTutorial()
        : RevealTutorial(
              {.project = 0, .dialog = 0, .analyticsTutorial = 1, .lastMessageBeforeCars = 2}) {}
};

/// The reveal of the second car.
class SlotMachineSecondTutorial final : public RevealTutorial {
public:
    SlotMachineSecondTutorial()
        : RevealTutorial(
              {.project = 1, .dialog = 2, .analyticsTutorial = 5, .lastMessageBeforeCars = 0}) {}
};

} // namespace game
