#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Beside a trigger collider: destroys the race car that enters it.
class DeathTrigger final : public engine::Component {
private:
    void OnCreate() override;
};

} // namespace game
