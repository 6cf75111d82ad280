#pragma once

#include "engine/scene/SceneObject.h"

namespace retired {

/// Shows and hides an object in turn.
class UiSwitcher final : public engine::Component {
public:
    void Toggle() { target->SetActive(!target->IsActiveSelf()); }

    engine::Handle<engine::SceneObject> target;
};

} // namespace retired
