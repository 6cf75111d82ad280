#pragma once

#include "engine/scene/Event.h"

namespace core {

/// Stops and resumes the game through the time scale. It does not track others who set the scale:
/// a scene switch resumes time and leaves IsPaused true until the next Unpause.
class IPauseService : public virtual engine::Owner {
public:
    virtual void Pause() = 0;
    virtual void Unpause() = 0;
    [[nodiscard]] virtual bool IsPaused() const = 0;

    engine::Event<bool> OnPauseChanged;
};

} // namespace core
