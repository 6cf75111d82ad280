#pragma once

#include "tools/playtest/Playtest.h"

namespace playtest {

/// Races as a sensible player does: looks at the traffic ten times a second, holds the screen to
/// overtake when the left lane leaves room for it, and otherwise waits in the right lane.
class RaceDriver {
public:
    explicit RaceDriver(Playtest& game) : _game(game) {}

    /// Drives until `isReached`, and lets go. False when `timeout` seconds were not enough.
    [[nodiscard]] bool DriveUntil(const std::function<bool()>& isReached, double timeout);

    /// Puts the finger on the road, or lifts it.
    void Hold(bool isHolding);

private:
    [[nodiscard]] bool WantsLeftLane() const;

    Playtest& _game;
    bool _isHolding = false;
};

/// Makes race `number` of a project the player's next, in a car of just the rating that it asks
/// for. Call it before the first scene.
void QualifyForRace(int projectIndex, int number);

} // namespace playtest
