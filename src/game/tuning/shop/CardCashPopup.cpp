#include "game/tuning/shop/CardCashPopup.h"

#include <fmt/format.h>

#include "core/audio/SoundKeys.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/CurrencySavable.h"

namespace game {

void CardCashPopup::Show(const ui::PopupData& inData) {
    _audioService->PlaySound(core::SoundKeys::OPEN_POPUP);
    BasePopup::Show(inData);
}

void CardCashPopup::Close() {
    _audioService->PlaySound(core::SoundKeys::CLOSE_POPUP);
    BasePopup::Close();
}

void GetFreeGardCashButton::OnEnable() {
    // The popup's object is enabled each time it is shown, and a popup may be shown again.
    _isPaid = false;
    button->onClick.Subscribe(this, &GetFreeGardCashButton::AddCashAndClose);
}

void GetFreeGardCashButton::OnFirstFrame() {
    countText->text = fmt::format("+{}", moneyToAdd);
}

void GetFreeGardCashButton::OnDisable() {
    button->onClick.Unsubscribe(this);
}

void GetFreeGardCashButton::AddCashAndClose() {
    // The button can be pressed again while the popup fades in or out.
    if (!std::exchange(_isPaid, true)) {
        auto& currency = _saveService->GetData<CurrencySavable>();
        currency.Value().money += static_cast<float>(moneyToAdd);
        _saveService->SaveData(currency);
        currency.NotifyChanges();
    }

    popup->Close();
}

} // namespace game
