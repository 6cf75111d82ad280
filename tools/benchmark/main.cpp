#include "tools/benchmark/Benchmarks.h"

BENCHMARK(benchmarks::CarPhysicsStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(benchmarks::TrafficPhysicsStep)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
