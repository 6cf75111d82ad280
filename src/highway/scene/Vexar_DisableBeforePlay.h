#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Find.h"

namespace highway {

/// Lists the objects of a scene that are only authoring aids. It switches nothing off itself.
class Vexar_DisableBeforePlay final : public engine::Component {
public:
    /// Null in a scene without one.
    [[nodiscard]] static Vexar_DisableBeforePlay* Instance() {
        return engine::FindInstance<Vexar_DisableBeforePlay>();
    }

    std::vector<engine::Handle<engine::SceneObject>> targetGameobjectsToDisable;
};

} // namespace highway
