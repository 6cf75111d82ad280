#pragma once

#include "game/car/IUserInput.h"

namespace game {

/// Follows the first finger.
class MobileUserInput final : public IUserInput {
public:
    void Tick() override;
};

/// Follows the left mouse button, UI or not, and taps in every frame in which it is held.
class EditorUserInput final : public IUserInput {
public:
    void Tick() override;
};

} // namespace game
