/*
 * Both requests go through SetPaused, which ignores a repeat, so pauses do not nest: one Unpause()
 * ends several Pause() calls.
 */
#pragma once

#include "core/pause/IPauseService.h"

namespace core {

class PauseService final : public IPauseService {
public:
    void Pause() override { SetPaused(true); }
    void Unpause() override { SetPaused(false); }
    [[nodiscard]] bool IsPaused() const override { return _isPaused; }

private:
    void SetPaused(bool isPaused);

    bool _isPaused = false;
};

} // namespace core
