#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace ui {

class UIAnimation;

/// What the opener of a popup hands to its `Show`.
using PopupData = std::vector<std::any>;

/// The component at the root of every popup. Popups are opened through IPopupService and outlive
/// scenes, so a subclass holds a scene's services by Handle.
class BasePopup : public engine::Component {
public:
    /// Both optional. Of the animations only the fade moves while the game is paused.
    std::shared_ptr<UIAnimation> inAnimation;
    std::shared_ptr<UIAnimation> outAnimation;

    void Init(std::string id) { _id = std::move(id); }
    [[nodiscard]] const std::string& GetID() const { return _id; }

    /// Both are dropped, with a warning, while an animation runs.
    virtual void Show(const PopupData& inData);
    virtual void Close();

    /// Reports the popup as closed, upon which the service disposes of it.
    virtual void DestroyPopup();

    virtual void UnHide();
    virtual void TemporarilyHide();

    /// Each is raised once its animation has ended.
    engine::Event<BasePopup&> OnPopupOpened;
    engine::Event<BasePopup&> OnPopupClosed;

protected:
    /// Whether `Show` and `Close` would be dropped; warns if so. An override that does more than
    /// play a sound asks this first.
    [[nodiscard]] bool RefusesWhileAnimating() const;

private:
    void Animate(UIAnimation* animation, bool isOpening, std::function<void()> onDone);

    std::string _id;
    bool _isPerformingAnimation = false;
};

} // namespace ui
