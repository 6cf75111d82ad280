#pragma once

#include <string_view>

#include "core/ads/AdTypes.h"
#include "engine/scene/Owner.h"

namespace core {

/// The events that the game reports. Each goes out at once and never fails.
class IAnalyticsService : public virtual engine::Owner {
public:
    /// Reports the launch; only once the player has given consent.
    virtual void Init() = 0;

    virtual void TutorialStartStep(int tutorialIndex, int step) = 0;
    virtual void TutorialCompleteStep(std::string_view blockName, int step) = 0;
    virtual void ConnectionLost(int counter) = 0;
    virtual void AdsStarted(AdsType type, PlacementType placementType) = 0;
    virtual void AdsAvailable(AdsType type, PlacementType placementType, bool isSuccess) = 0;
    virtual void AdsWatched(AdsType type, PlacementType placementType) = 0;
    virtual void CompleteRacing(int carIndex, int raceIndex) = 0;
    virtual void StartRacing(int carIndex, int raceIndex) = 0;
    virtual void CarTuningBought(int carIndex, int tuningIndex) = 0;
    virtual void IdleGetChest(int carIndex, int chestIndex) = 0;
};

} // namespace core
