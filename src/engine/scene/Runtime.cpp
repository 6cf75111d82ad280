/*
 * Runs frames in a fixed order and holds the one current Runtime with its per-run values. RunFrame
 * alternates component hooks, the scheduler's wait points and the engine's phases. A phase's
 * exceptions go through Guarded to Report, which keeps an AssetError until the frame is over and
 * logs any other std::exception. Per-run values are made on demand through NewSlot and Keep, and
 * the destructor ends them in reverse order.
 */
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/assets/AssetFiles.h"
#include "engine/async/Scheduler.h"
#include "engine/log/Log.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Runtime* current = nullptr;

} // namespace

Runtime::Runtime(std::uint64_t seed) {
    if (current != nullptr) {
        throw std::logic_error("Only one Runtime can exist at a time");
    }

    // Must come before PerRun, which finds its slots through Current().
    current = this;
    PerRun<Chance>() = Chance(seed);
}

Runtime::~Runtime() {
    Guarded("Suspending", [this] { OnSuspend.Invoke(); });
    Scenes().UnloadEverything();
    PerRun<Scheduler>().Clear();

    while (!_values.empty()) {
        const std::shared_ptr<void> youngest = std::move(_values.back());
        _values.pop_back();
        // The slot is emptied before the value's destructor runs at the end of this round. A
        // PerRun call from that destructor then makes a new value, which the loop ends too,
        // instead of reaching the dying one.
        std::ranges::replace(_slots, youngest.get(), nullptr);
    }
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (current == nullptr) {
        throw std::logic_error("There is no Runtime");
    }
    return *current;
}

void Runtime::RunFrame(double seconds) {
    World& world = PerRun<World>();
    Scheduler& scheduler = PerRun<Scheduler>();

    PerRun<FrameClock>().BeginFrame(seconds);
    Scenes().AdvanceLoad();
    RunPhase(Phase::Input);
    RunPhysicsSteps();

    world.RunFirstFrameHooks();
    world.RunHooks(Hook::Frame);
    Scenes().TickServices();
    scheduler.Resume(WaitPoint::Frame);
    RunPhase(Phase::Animate);

    // What was made during this frame starts before it is first drawn.
    world.RunFirstFrameHooks();
    world.RunHooks(Hook::LateFrame);
    RunPhase(Phase::AfterLateFrame);
    RunPhase(Phase::Draw);

    scheduler.Resume(WaitPoint::EndOfFrame);
    RunPhase(Phase::EndOfFrame);
    world.CollectDestroyed();

    if (_fatalError) {
        // Cleared as it is thrown, so that the next frame does not throw it again.
        std::rethrow_exception(std::exchange(_fatalError, nullptr));
    }
}

void Runtime::RunFor(double seconds, double framesPerSecond) {
    // RunFor(0.5) runs 30 frames; RunFor(0.01) holds 0.6 of a frame and is rounded up to 1.
    for (auto frames = std::llround(seconds * framesPerSecond); frames > 0; --frames) {
        RunFrame(1 / framesPerSecond);
    }
}

void Runtime::Report(const std::exception_ptr& error, std::string_view where) {
    try {
        std::rethrow_exception(error);
    } catch (const AssetError&) {
        // The first AssetError wins; later ones are dropped until RunFrame has thrown it.
        _fatalError = _fatalError ? _fatalError : error;
    } catch (const std::exception& exception) {
        LogError("{}: {}", where, exception.what());
    }
}

std::size_t Runtime::NewSlot() {
    // Counts for the whole process, since PerRun keeps each type's slot in a static that outlives
    // a run.
    static std::size_t slots = 0;
    return slots++;
}

void Runtime::Keep(std::size_t slot, std::shared_ptr<void> value) {
    // Slot 5 in a table of 2 grows it to 6; the gaps stay null until their types are used.
    _slots.resize(std::max(_slots.size(), slot + 1));
    _slots[slot] = value.get();
    _values.push_back(std::move(value));
}

void Runtime::RunPhase(Phase phase) {
    Guarded("Frame", [&] { On(phase).Invoke(); });
}

void Runtime::RunPhysicsSteps() {
    FrameClock& clock = PerRun<FrameClock>();
    while (clock.BeginPhysicsStep()) {
        RunPhase(Phase::BeforePhysicsStep);
        PerRun<World>().RunHooks(Hook::PhysicsStep);
        RunPhase(Phase::Simulate);
        PerRun<Scheduler>().Resume(WaitPoint::PhysicsStep);
    }
    RunPhase(Phase::AfterPhysics);
}

} // namespace engine
