#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/ui/UiInspector.h"

namespace playtest {

/// The real game with no display and a stepped clock, reached only as a player reaches it: through
/// touches and keys. What cannot be done throws std::runtime_error.
class Playtest {
public:
    Playtest(const engine::Program& program, engine::LaunchOptions options,
             int framesPerSecond = 60);

    /// Runs without drawing.
    void Step(double seconds);

    /// Steps frame by frame until `isReached`; false when `timeout` seconds were not enough.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& isReached, double timeout = 10);

    /// Runs, drawing and finishing every frame.
    void Draw(double seconds);

    /// The finger, in window pixels from the top left. Each takes one frame.
    void Down(engine::Vec2 point);
    void Move(engine::Vec2 point);
    void Up();

    /// Touches and releases the first reachable control whose path ends with `name`.
    void Tap(std::string_view name);

    /// A key by its SDL name. Takes one frame.
    void Key(const std::string& name, bool isDown);

    void Shot(const std::string& file);

    /// Where a touch reaches the first control whose path ends with `name`, if any does.
    [[nodiscard]] std::optional<engine::Vec2> PointOf(std::string_view name) const;
    [[nodiscard]] bool CanTap(std::string_view name) const { return PointOf(name).has_value(); }

    /// The first visible label whose path ends with `name`.
    [[nodiscard]] std::optional<std::string> Text(std::string_view name) const;

    [[nodiscard]] std::vector<std::string> Errors() const { return _errors.Errors(); }
    [[nodiscard]] engine::Application& App() { return _application; }

private:
    [[nodiscard]] long FramesIn(double seconds) const;
    void StepFrame() { _application.StepFrame(_frameSeconds); }

    engine::LogRecorder _errors{engine::LogLevel::Error};
    engine::Application _application;
    double _frameSeconds;
    engine::Vec2 _finger;
};

} // namespace playtest
