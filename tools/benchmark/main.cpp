/*
 * Registers the benchmarks and chooses the clock for each: real time for the simulated drives, the
 * CPU time of the whole process for drawn frames.
 */
#include "tools/benchmark/Benchmarks.h"

// First, while the process is as fresh as a player's.
BENCHMARK(benchmarks::Launch)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(benchmarks::IdleWithoutDrawing)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(benchmarks::RaceWithoutDrawing)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(benchmarks::DrawnFrame)
    ->ArgName("quality")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(300);
// With no count given, the library picks the iterations itself.
BENCHMARK(benchmarks::CarPhysicsStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(benchmarks::TrafficPhysicsStep)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
