/*
 * Slows game time by shortcut keys while the target frame rate stays at 60.
 */
#include "core/helpers/FpsChanger.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"

namespace core {
namespace {

constexpr int NORMAL_FPS = 60;

constexpr struct {
    const char* key;
    int fps;
} SHORTCUTS[] = {{"F1", 1}, {"F2", 5}, {"F3", 10}, {"F4", 30}, {"F5", NORMAL_FPS}};

} // namespace

void FpsChanger::SetFPS(int value) {
    engine::Time::SetTargetFrameRate(NORMAL_FPS);
    // A value of 30 gives 30 / 60 = 0.5, half speed. Without the cast the integer division would
    // give 0.
    engine::Time::SetScale(static_cast<float>(value) / NORMAL_FPS);
    engine::LogInfo("FPS changed: {0}", value);
}

void FpsChanger::OnFrame() {
    // The loop does not stop at a match, so of several keys pressed in one frame the last in the
    // list wins.
    for (const auto& [key, fps] : SHORTCUTS) {
        if (engine::PerRun<engine::Input>().WasKeyPressed(key)) {
            SetFPS(fps);
        }
    }
}

} // namespace core
