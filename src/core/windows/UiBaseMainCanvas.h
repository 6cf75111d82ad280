#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/windows/UiWindow.h"

namespace core {

/// Shows one of its windows at a time. They are registered on its first frame.
class UiBaseMainCanvas : public engine::Component {
public:
    std::vector<engine::Handle<UiWindow>> allWindows;
    engine::Handle<UiWindow> defaultEnabled;

    void Show(UiWindow& newWindow);

    /// The window of exactly this type; null, with a warning, when there is none.
    template <class T>
    T* Show() {
        return static_cast<T*>(ShowOfType(typeid(T)));
    }

    void HideActive();

    /// Sets `allWindows` to every window below this object.
    void FillContent();

protected:
    void OnFirstFrame() override;

private:
    UiWindow* ShowOfType(const std::type_info& type);

    std::unordered_map<std::type_index, engine::Handle<UiWindow>> _windows;
    engine::Handle<UiWindow> _currentVisible;
};

} // namespace core
