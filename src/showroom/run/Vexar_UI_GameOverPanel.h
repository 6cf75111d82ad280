#pragma once

#include "engine/async/Task.h"
#include "engine/ui/Text.h"
#include "highway/player/Vexar_Events.h"

namespace showroom {

/// The results of a scored run, a second after its end. It sets off the slides and the counters
/// below its object.
class Vexar_UI_GameOverPanel final : public engine::Component {
public:
    static void MainMenu();
    static void Restart();

    engine::Handle<engine::SceneObject> content;

    engine::Handle<engine::Text> totalScore;
    engine::Handle<engine::Text> totalMoney;

    engine::Handle<engine::Text> totalDistance;
    engine::Handle<engine::Text> totalNearMiss;
    engine::Handle<engine::Text> totalOverspeed;
    engine::Handle<engine::Text> totalOppositeDirection;

    engine::Handle<engine::Text> totalDistanceMoney;
    engine::Handle<engine::Text> totalNearMissMoney;
    engine::Handle<engine::Text> totalOverspeedMoney;
    engine::Handle<engine::Text> totalOppositeDirectionMoney;

    engine::Handle<engine::Text> winOrLoseText;

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Task<> DisplayResults(engine::Handle<highway::Vexar_Player> player,
                                  highway::RunRewards scores);
    void Fill(const highway::Vexar_Player& player, const highway::RunRewards& scores) const;
};

} // namespace showroom
