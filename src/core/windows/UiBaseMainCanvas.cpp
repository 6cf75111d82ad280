/*
 * Hides the current window before it shows another, and remembers the one on show. The first frame
 * prepares and hides the listed windows, files them by type and then opens the default. Lookup by
 * type depends on that table, so it finds nothing earlier.
 */
#include "core/windows/UiBaseMainCanvas.h"

#include "engine/log/Log.h"

namespace core {

void UiBaseMainCanvas::Show(UiWindow& newWindow) {
    HideActive();

    _currentVisible = newWindow;
    newWindow.Show();
}

void UiBaseMainCanvas::HideActive() {
    if (_currentVisible) {
        _currentVisible->Hide();
    }

    _currentVisible = nullptr;
}

void UiBaseMainCanvas::FillContent() {
    const auto windows = Object().GetAllInChildren<UiWindow>(engine::Search::IncludeInactive);
    allWindows.assign(windows.begin(), windows.end());
}

void UiBaseMainCanvas::OnFirstFrame() {
    for (const engine::Handle<UiWindow>& entry : allWindows) {
        if (UiWindow* window = entry.Get()) {
            // Must come before Hide, which fades the canvas group that Init fetches.
            window->Init();
            window->Hide();
            // The key is the window's dynamic type, so of two windows with one type the later is
            // found.
            _windows[typeid(*window)] = window;
        }
    }

    Show(*defaultEnabled);
}

UiWindow* UiBaseMainCanvas::ShowOfType(const std::type_info& type) {
    engine::LogInfo("ShowWindow:{}", engine::TypeName(type));

    const auto found = _windows.find(type);
    if (found == _windows.end()) {
        engine::LogWarning("Window of type {} is not registered.", engine::TypeName(type));
        return nullptr;
    }

    // A window already on show is left alone, so its state is not reset.
    if (found->second != _currentVisible) {
        Show(*found->second);
    }
    return found->second.Get();
}

} // namespace core
