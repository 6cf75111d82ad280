#pragma once

#include "core/save/ISaveService.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

class CurrencySavable;

/// The money label at the top of the screen.
class UIMoneyView final : public engine::Component {
public:
    void Construct(core::ISaveService& saveService);

    engine::Handle<engine::Text> valueText;

private:
    void OnFirstFrame() override;
    void Redraw();

    CurrencySavable* _currency = nullptr;
};

} // namespace game
