#pragma once

#include "engine/injection/SceneContext.h"
#include "engine/scene/Handle.h"

namespace ui {

/// A scene's container has resolved. Services that outlive scenes inject what they create from it
/// from now on.
struct SceneContextReadySignal {
    engine::Handle<engine::SceneContext> sceneContext;

    /// The scene's container; null, with a warning, when the signal names no scene.
    [[nodiscard]] engine::Container* FindContainer() const;
};

} // namespace ui
