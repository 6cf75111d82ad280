/*
 * Turns the signal's scene handle into a container; callers must test the pointer before they
 * inject from it.
 */
#include "ui/signals/SceneContextReadySignal.h"

#include "engine/log/Log.h"

namespace ui {

engine::Container* SceneContextReadySignal::FindContainer() const {
    if (!sceneContext) {
        engine::LogWarning("No SceneContext found in the loaded scene.");
        return nullptr;
    }

    return &sceneContext->GetContainer();
}

} // namespace ui
