#pragma once

#include "core/audio/IAudioService.h"
#include "core/save/ISaveService.h"
#include "ui/popups/BasePopup.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

/// The gift that ends the tuning tutorial.
class CardCashPopup final : public ui::BasePopup {
public:
    void Construct(core::IAudioService& audioService) { _audioService = audioService; }

    void Show(const ui::PopupData& inData) override;
    void Close() override;

private:
    engine::Handle<core::IAudioService> _audioService;
};

/// Pays the gift, once each time its popup is shown, and closes the popup.
class GetFreeGardCashButton final : public engine::Component {
public:
    void Construct(core::ISaveService& saveService) { _saveService = saveService; }

    engine::Handle<ui::BasePopup> popup;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Text> countText;
    int moneyToAdd = 0;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    void AddCashAndClose();

    engine::Handle<core::ISaveService> _saveService;
    bool _isPaid = false;
};

} // namespace game
