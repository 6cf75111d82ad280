#pragma once

#include <array>

#include "engine/scene/Event.h"

namespace highway {

class Vexar_Player;

/// The money that a run paid for distance, near misses, high speed and driving against the traffic.
using RunRewards = std::array<int, 4>;

/// What happens on the highway, for whoever cares. The events outlive scenes.
struct Vexar_Events {
    [[nodiscard]] static Vexar_Events& Instance();

    static void Event_OnCountDownStarted() { Instance().OnCountDownStarted.Invoke(); }
    static void Event_OnRaceStarted() { Instance().OnRaceStarted.Invoke(); }
    static void Event_OnPlayerSpawned(Vexar_Player& player);
    static void Event_OnPlayerDied(Vexar_Player& player, const RunRewards& scores);
    static void Event_OnPaused() { Instance().OnPaused.Invoke(); }
    static void Event_OnResumed() { Instance().OnResumed.Invoke(); }
    static void Event_OnVehicleChanged(int carIndex);
    static void Event_OnOptionsChanged() { Instance().OnOptionsChanged.Invoke(); }

    engine::Event<> OnCountDownStarted;
    engine::Event<> OnRaceStarted;
    engine::Event<Vexar_Player&> OnPlayerSpawned;
    engine::Event<Vexar_Player&, const RunRewards&> OnPlayerDied;
    engine::Event<> OnPaused;
    engine::Event<> OnResumed;

    /// With the car's place in the catalogue.
    engine::Event<int> OnVehicleChanged;
    engine::Event<> OnOptionsChanged;
};

} // namespace highway
