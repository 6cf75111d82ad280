#pragma once

#include <string>

#include "ui/popups/IPopupService.h"

namespace ui {

/// Gives the button on its object something to do, for as long as this component is enabled.
class ButtonWrapper : public engine::Component {
public:
    /// After the click has been handled.
    engine::Event<> OnClicked;

private:
    virtual void OnClickHandler() = 0;

    void OnEnable() override;
    void OnDisable() override;
    void ClickLogicInvoke();
};

class ShowPopupButton final : public ButtonWrapper {
public:
    std::string popupId;

    void Construct(IPopupService& popupService) { _popupService = popupService; }

private:
    void OnClickHandler() override { _popupService->ShowPopupAsync(popupId); }

    engine::Handle<IPopupService> _popupService;
};

/// Closes the popup that it belongs to, whether or not that is the topmost.
class CloseCurrentPopupButton final : public ButtonWrapper {
public:
    engine::Handle<BasePopup> basePopup;

private:
    void OnClickHandler() override { basePopup->Close(); }
};

} // namespace ui
