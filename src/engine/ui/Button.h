#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// Answers a finger that comes down and lifts in its rectangle.
class Button final : public Control {
public:
    Event<> onClick;

private:
    void OnClicked() override { onClick.Invoke(); }
};

} // namespace engine
