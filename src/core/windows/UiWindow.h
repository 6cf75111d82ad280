#pragma once

#include "engine/ui/CanvasGroup.h"

namespace core {

/// One of the full-screen windows of a UiBaseMainCanvas. It fades on unscaled time and stays active
/// while hidden. Its object carries a canvas group.
class UiWindow : public engine::Component {
public:
    void Init();

    /// Called at the start of every `Show`.
    virtual void ResetState() = 0;
    virtual void Show();
    virtual void Hide();

private:
    void Fade(bool isShown, float seconds);

    engine::Handle<engine::CanvasGroup> _canvasGroup;
};

} // namespace core
