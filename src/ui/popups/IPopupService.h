#pragma once

#include "engine/async/Task.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupRequest.h"

namespace ui {

/// Opens popups by id and keeps them on a stack. It closes nothing when the scene changes.
///
///     auto opening = popups.ShowPopupAsync<UiClaimBoxPopup>(PopupKeys::CLAIM_CHEST_POPUP);
///     const auto popup = co_await opening;
class IPopupService : public virtual engine::Owner {
public:
    /// Yields an empty handle when the popup failed to load or was refused.
    template <class TPopup = BasePopup>
    engine::Task<engine::Handle<TPopup>> ShowPopupAsync(std::string popupId,
                                                        PopupShow option = PopupShow::ShowOver,
                                                        PopupData data = PopupData()) {
        auto showing = ShowAsync(PopupRequest::For<TPopup>(popupId, option), std::move(data));
        const engine::Handle<BasePopup> popup = co_await showing;
        co_return static_cast<TPopup*>(popup.Get());
    }

    /// Discards them at once, with no animation and no `Close`.
    virtual void CloseAllPopups() = 0;
    virtual void CloseCurrentPopup() = 0;

    /// Closes the current popup if it has this id.
    virtual void ClosePopup(const std::string& type) = 0;

    [[nodiscard]] virtual int GetOpenPopupsCount() const = 0;
    [[nodiscard]] virtual BasePopup* GetCurrentPopup() const = 0;

    /// From the bottom of the stack to its top.
    [[nodiscard]] virtual std::vector<std::string> OpenPopupIds() const = 0;

    engine::Event<> OnAllPopupsClosed;

    /// Raised twice for a new popup, and again whenever the one above it closes.
    engine::Event<BasePopup&> OnPopupOpened;

private:
    virtual engine::Task<engine::Handle<BasePopup>> ShowAsync(PopupRequest request,
                                                              PopupData data) = 0;
};

} // namespace ui
