/*
 * Shows popups and tracks them on a stack. `ShowAsync` gets a popup from the loader, and `Present`
 * makes it current, pushes it and listens for its closing. That event leads to `Unstack`, which
 * removes the popup, brings back the one beneath through `Present` with `ShowPrevious`, and hands
 * the closed one to the loader. `OnCreate` must have found the loader before a popup is requested.
 */
#include "ui/popups/PopupService.h"

#include <ranges>
#include <utility>

#include "engine/log/Log.h"
#include "ui/signals/SceneContextReadySignal.h"

namespace ui {

using engine::Handle;

void PopupService::CloseAllPopups() {
    engine::LogInfo("PopupManager: CloseAllPopups");
    if (_popups.empty()) {
        engine::LogInfo("PopupManager: No open popups");
        return;
    }

    // The stack is emptied first and the subscriptions dropped, so discarding doesn't go through
    // `Unstack`. An in-scene popup is only deactivated, and a subscription left on it would still
    // be there at its next showing.
    const auto discarded = std::exchange(_popups, {});
    for (const Handle<BasePopup>& popup : discarded | std::views::reverse) {
        if (popup) {
            popup->OnPopupClosed.Unsubscribe(this);
            _popupAssetsLoader->DisposePopup(*popup);
        }
    }

    _current = nullptr;
    OnAllPopupsClosed.Invoke();
}

void PopupService::CloseCurrentPopup() {
    engine::LogInfo("PopupManager: CloseCurrentPopup");
    if (!_current) {
        engine::LogError("PopupManager: CloseCurrentPopup > current is null");
        return;
    }

    _current->Close();
}

void PopupService::ClosePopup(const std::string& type) {
    if (_current && _current->GetID() == type) {
        _current->Close();
    }
}

// Counts hidden popups too, and a replaced one until its closing animation ends: replacing a lone
// popup that has an `outAnimation` gives 2 for that time.
int PopupService::GetOpenPopupsCount() const {
    return static_cast<int>(_popups.size());
}

std::vector<std::string> PopupService::OpenPopupIds() const {
    std::vector<std::string> ids;
    for (const Handle<BasePopup>& popup : _popups) {
        if (popup) {
            ids.push_back(popup->GetID());
        }
    }
    return ids;
}

void PopupService::OnCreate() {
    FindLoader();

    _signalBus->On<SceneContextReadySignal>().Subscribe(
        this, [this](const SceneContextReadySignal& signal) {
            if (engine::Container* container = signal.FindContainer()) {
                _popupAssetsLoader->UpdateDiContainer(*container);
            }
        });
}

engine::Task<Handle<BasePopup>> PopupService::ShowAsync(PopupRequest request, PopupData data) {
    engine::LogInfo("Try show popup: {}", request.popupId);

    auto loading = _popupAssetsLoader->LoadPopupAsync(request);
    const Handle<BasePopup> popup = co_await loading;

    // Listeners wait for whatever is announced to close, which a refused popup never does.
    if (!Present(popup.Get(), request.option, data)) {
        co_return nullptr;
    }

    // A listener to the first event may already have closed the popup or shown another.
    if (popup == _current) {
        OnPopupOpened.Invoke(*popup);
    }
    co_return popup;
}

void PopupService::FindLoader() {
    if (!popupAssetsLoaderObject) {
        engine::LogError("PopupService initialization error! Asset loader is null");
        return;
    }

    _popupAssetsLoader = popupAssetsLoaderObject->Get<IPopupAssetsLoader>();
    if (!_popupAssetsLoader) {
        engine::LogError(
            "PopupService initialization error! Attached asset loader doesn't have "
            "any suitable provider");
    }
}

bool PopupService::Present(BasePopup* popup, PopupShow option, const PopupData& data) {
    if (popup == nullptr) {
        engine::LogError("PopupManager: Try to show null popup!");
        return false;
    }
    // The in-scene loader can hand out the popup that is already showing; disposing of it here
    // would hide it.
    if (_current == popup) {
        engine::LogError("PopupManager: Try to show current popup!");
        return false;
    }
    if (option == PopupShow::DontShowIfOthersShowing && _current) {
        _popupAssetsLoader->DisposePopup(*popup);
        return false;
    }

    // Current and stack are updated before `previous` is told to close. With no closing animation
    // `Unstack` runs inside that call, and it must find the new popup in place, or it would bring
    // back an older one or announce that all are closed.
    const Handle<BasePopup> previous = std::exchange(_current, popup);

    if (option == PopupShow::ShowPrevious) {
        popup->UnHide();
    } else {
        _popups.emplace_back(popup);

        if (previous && option == PopupShow::ReplaceCurrent) {
            previous->Close();
        } else if (previous && option == PopupShow::Stack) {
            previous->TemporarilyHide();
        }

        popup->OnPopupClosed.Subscribe(this, &PopupService::Unstack);
        popup->Show(data);
    }

    OnPopupOpened.Invoke(*popup);
    return true;
}

void PopupService::Unstack(BasePopup& closed) {
    closed.OnPopupClosed.Unsubscribe(this);
    // Dead handles go too, so the `back` used below is a living popup.
    std::erase_if(_popups, [&closed](const auto& popup) { return !popup || popup == &closed; });

    if (_current == &closed) {
        _current = nullptr;
        if (!_popups.empty()) {
            Present(_popups.back().Get(), PopupShow::ShowPrevious, {});
        }
    }

    if (_popups.empty()) {
        OnAllPopupsClosed.Invoke();
    }

    // Disposal comes last, as it may destroy the object that `closed` refers to.
    _popupAssetsLoader->DisposePopup(closed);
}

} // namespace ui
