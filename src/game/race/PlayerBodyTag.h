#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks the collider of the player's car, for gates and other triggers to know it by.
class PlayerBodyTag final : public engine::Component {};

} // namespace game
