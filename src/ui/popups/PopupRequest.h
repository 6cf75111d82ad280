#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "ui/popups/BasePopup.h"

namespace ui {

struct UIConstants {
    /// What happens to the current popup when another one is shown.
    enum class PopupShow {
        DontShowIfOthersShowing,
        ReplaceCurrent,
        Stack,        ///< It is hidden until the new one closes.
        ShowPrevious, ///< The service's own: brings back a popup that is already on the stack.
        ShowOver,     ///< It stays visible beneath.
    };
};

using PopupShow = UIConstants::PopupShow;

/// Which popup is wanted, and the component that it must carry.
struct PopupRequest {
    template <class TPopup>
    [[nodiscard]] static PopupRequest For(std::string popupId, PopupShow option) {
        const auto find = [](engine::SceneObject& root) -> BasePopup* {
            return root.Get<TPopup>();
        };
        return {std::move(popupId), option, engine::TypeName(typeid(TPopup)), find};
    }

    std::string popupId;
    PopupShow option;
    std::string typeName;
    BasePopup* (*findComponent)(engine::SceneObject& root);
};

} // namespace ui
