/*
 * Drives a headless application in frames of one fixed length. Times in seconds are turned into
 * whole frames, and each touch or key is posted as an input event and followed by one frame that
 * lets the game take it in. Controls and labels are found by the end of their paths in a fresh
 * report of the UI, so a name is looked up as the screen stands at that moment.
 */
#include "tools/playtest/Playtest.h"

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"

namespace playtest {
namespace {

using engine::Vec2;
using engine::input_events::Finger;

// Overrides whatever the caller chose, so that no playtest opens a display.
engine::LaunchOptions Headless(engine::LaunchOptions options) {
    options.headless = true;
    return options;
}

void Post(engine::InputEvent event) {
    engine::PerRun<engine::Input>().Post(std::move(event));
}

} // namespace

Playtest::Playtest(const engine::Program& program, engine::LaunchOptions options,
                   int framesPerSecond)
    : _application(program, Headless(std::move(options))), _frameSeconds(1.0 / framesPerSecond) {}

void Playtest::Step(double seconds) {
    for (long frames = FramesIn(seconds); frames > 0; --frames) {
        StepFrame();
    }
}

bool Playtest::StepUntil(const std::function<bool()>& isReached, double timeout) {
    // The test runs before the first frame and again after the last. At 60 frames a second a
    // timeout of 10 allows 600 steps and 601 tests, and a timeout of 0 still tests once.
    for (long frames = FramesIn(timeout); !isReached(); --frames) {
        if (frames == 0) {
            return false;
        }
        StepFrame();
    }
    return true;
}

void Playtest::Draw(double seconds) {
    for (long frames = FramesIn(seconds); frames > 0; --frames) {
        _application.DrawFrame(_frameSeconds);
    }
}

void Playtest::Down(Vec2 point) {
    // Kept because Up() is given no point and lifts the finger where it last was.
    _finger = point;
    Post(Finger{Finger::Action::Down, _finger});
    StepFrame();
}

void Playtest::Move(Vec2 point) {
    _finger = point;
    Post(Finger{Finger::Action::Move, _finger});
    StepFrame();
}

void Playtest::Up() {
    Post(Finger{Finger::Action::Up, _finger});
    StepFrame();
}

void Playtest::Tap(std::string_view name) {
    const std::optional<Vec2> point = PointOf(name);
    if (!point) {
        throw std::runtime_error(fmt::format("No touch reaches a control named {}", name));
    }

    // Press and release fall in separate frames, so a tap takes two.
    Down(*point);
    Up();
}

void Playtest::Key(const std::string& name, bool isDown) {
    if (!engine::IsKeyName(name)) {
        throw std::runtime_error(fmt::format("There is no key named {}", name));
    }

    Post(engine::input_events::Key{name, isDown});
    StepFrame();
}

void Playtest::Shot(const std::string& file) {
    _application.Screenshot().SavePng(file);
}

std::optional<Vec2> Playtest::PointOf(std::string_view name) const {
    for (const auto& [path, point] : engine::InspectUi().controls) {
        // Compares plain endings: "Button" also fits a path that ends in "PlayButton". The first
        // match in the report's order wins, so a longer ending picks more exactly.
        if (path.ends_with(name)) {
            return point;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Playtest::Text(std::string_view name) const {
    for (const auto& [path, text] : engine::InspectUi().texts) {
        if (path.ends_with(name)) {
            return text;
        }
    }
    return std::nullopt;
}

long Playtest::FramesIn(double seconds) const {
    // Rounds to the nearest frame but never loses a positive time: at 60 frames a second 0.1 s is
    // 6 frames and 0.001 s is 1. Zero and less give none.
    return seconds > 0 ? std::max(std::lround(seconds / _frameSeconds), 1L) : 0;
}

} // namespace playtest
