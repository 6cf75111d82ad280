#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Event.h"

namespace engine {

/// The moments of a frame at which the engine's own systems do their work, in order.
enum class Phase {
    Input,
    BeforePhysicsStep, ///< Before the components' OnPhysicsStep, once for each step.
    Simulate,          ///< After them, once for each step.
    AfterPhysics,      ///< Once a frame, however many steps it held.
    Animate,           ///< After frame hooks and tasks.
    AfterLateFrame,
    Draw,
    EndOfFrame,
};

/// One run of the game: its objects, its clock and everything that PerRun holds. There is one at
/// a time, and all of it ends with this object. It needs no window, so a test can make one, build
/// a few objects and call RunFor.
class Runtime final : public Owner {
public:
    explicit Runtime(std::uint64_t seed = 1);
    ~Runtime() override;

    [[nodiscard]] static Runtime& Current();

    /// Runs one frame that took `seconds` of wall time. Throws an AssetError raised during it.
    void RunFrame(double seconds);

    /// Runs as many frames as `seconds` of wall time hold.
    void RunFor(double seconds, double framesPerSecond = 60);

    [[nodiscard]] Event<>& On(Phase phase) { return _phases[static_cast<std::size_t>(phase)]; }

    /// Logs an exception that ended a hook, a task or a callback, so that the game goes on.
    void Report(const std::exception_ptr& error, std::string_view where);

    /// Asks whoever runs the frames to stop.
    void Quit() { _isQuitting = true; }
    [[nodiscard]] bool IsQuitting() const { return _isQuitting; }

    /// The game goes to the background or is about to end: the last safe moment to save.
    Event<> OnSuspend;

    /// The whole world was moved by this offset to stay near the origin. Whatever remembers a world
    /// position adds the offset to it.
    Event<Vec3> OriginShifted;

private:
    template <class T>
    friend T& PerRun();

    [[nodiscard]] static std::size_t NewSlot();
    void Keep(std::size_t slot, std::shared_ptr<void> value);
    void RunPhase(Phase phase);
    void RunPhysicsSteps();

    std::array<Event<>, static_cast<std::size_t>(Phase::EndOfFrame) + 1> _phases;
    std::vector<void*> _slots;
    std::vector<std::shared_ptr<void>> _values;
    std::exception_ptr _fatalError;
    bool _isQuitting = false;
};

/// The run's one `T`, default-constructed on first use: what would otherwise be a static. These
/// end after all objects and services, the youngest first.
template <class T>
[[nodiscard]] T& PerRun() {
    static const std::size_t slot = Runtime::NewSlot();

    Runtime& runtime = Runtime::Current();
    if (slot >= runtime._slots.size() || runtime._slots[slot] == nullptr) {
        runtime.Keep(slot, std::shared_ptr<T>(new T()));
    }
    return *static_cast<T*>(runtime._slots[slot]);
}

/// Calls `action`; an exception ends only that call and is logged.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (...) {
        Runtime::Current().Report(std::current_exception(), where);
    }
}

} // namespace engine
