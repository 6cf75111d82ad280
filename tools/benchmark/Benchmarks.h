#pragma once

#include <benchmark/benchmark.h>

namespace benchmarks {

/// One frame that holds one physics step of one car at speed. The budget is 30 microseconds.
void CarPhysicsStep(benchmark::State& state);

/// One physics step of a dozen boxes that are pushed along a road, the dearest way to move traffic.
/// At 100 times real time, a whole step of the game has 200 microseconds.
void TrafficPhysicsStep(benchmark::State& state);

/// From the start of a returning player's game to the road, and then its first popups. The budgets:
/// a picture within 1 s, driving within 2.5 s, no later frame over 50 ms, and 200 MB.
void Launch(benchmark::State& state);

/// Both should run at 100 times real time or more.
void IdleWithoutDrawing(benchmark::State& state);
void RaceWithoutDrawing(benchmark::State& state);

/// One frame of the idle drive at a quality level. Over all threads it may cost 45 ms of CPU at
/// level 0 and 170 ms at level 3; level 1 should take under 16.7 ms of wall time. Its frames a
/// second, of wall time, compare with another game's at its own lowest and default settings.
void DrawnFrame(benchmark::State& state);

} // namespace benchmarks
