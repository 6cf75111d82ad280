#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "ui/pool/PoolableBehaviour.h"

namespace core {
class Billboard;
}

namespace engine {
class WorldText;
}

namespace game {

/// A sum of money that floats up from the car, fades and goes back to its pool.
class IncomeText final : public ui::PoolableBehaviour {
public:
    void SetText(const std::string& value);
    void ResetState() override;

    engine::Handle<engine::WorldText> text;
    engine::Handle<core::Billboard> billboard;

    /// It rises by this many metres, in this time.
    float height = 2;
    float durationSec = 1;

private:
    engine::Tween FadeTo(float opacity, float seconds);

    engine::Sequence _sequence;
};

} // namespace game
