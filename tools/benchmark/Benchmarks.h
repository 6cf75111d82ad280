#pragma once

#include <benchmark/benchmark.h>

namespace benchmarks {

/// One frame that holds one physics step of one car at speed. The budget is 30 microseconds.
void CarPhysicsStep(benchmark::State& state);

/// One physics step of a dozen boxes that are pushed along a road, the dearest way to move traffic.
/// At 100 times real time, a whole step of the game has 200 microseconds.
void TrafficPhysicsStep(benchmark::State& state);

} // namespace benchmarks
