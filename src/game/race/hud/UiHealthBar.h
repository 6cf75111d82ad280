#pragma once

#include "core/shared/IDamageable.h"
#include "engine/ui/Image.h"
#include "game/car/IPlayerCarService.h"

namespace game {

/// The car's health. The back bar lags behind the front one, to show what a hit has cost.
class UiHealthBar final : public engine::Component {
public:
    void Construct(IPlayerCarService& carService);

    engine::Handle<engine::Image> backBar;
    engine::Handle<engine::Image> frontBar;

private:
    void OnFrame() override;
    void ShowChange();
    [[nodiscard]] float Share() const;

    engine::Handle<core::IDamageable> _health;
    engine::Handle<IPlayerCarService> _carService;
};

} // namespace game
