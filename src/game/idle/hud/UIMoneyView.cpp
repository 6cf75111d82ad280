/*
 * Keeps the money label in step with the saved currency, which Construct must fetch before the
 * first frame.
 */
#include "game/idle/hud/UIMoneyView.h"

#include "core/shared/NumberShortener.h"
#include "game/progress/CurrencySavable.h"

namespace game {

void UIMoneyView::Construct(core::ISaveService& saveService) {
    _currency = &saveService.GetData<CurrencySavable>();
    Redraw();
}

void UIMoneyView::OnFirstFrame() {
    _currency->OnChanged.Subscribe(this, &UIMoneyView::Redraw);
    // Catches a change made between Construct and the subscription above.
    Redraw();
}

void UIMoneyView::Redraw() {
    valueText->text = core::NumberShortener::Convert(_currency->Value().money);
}

} // namespace game
