/*
 * Fades a mark's colour and opacity together on the global clock, while a timer of its own counts
 * towards the end of its object.
 */
#include "highway/effects/Vexar_ResetDecal.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace highway {
namespace {

/// From red to nothing, and as long again back.
constexpr float FADE_SECONDS = 0.2F;

} // namespace

void Vexar_ResetDecal::OnEnable() {
    _mark = Object().GetInChildren<engine::MeshRenderer>();
    _timer = 0;
}

void Vexar_ResetDecal::OnFrame() {
    if (_mark) {
        const auto now = static_cast<float>(engine::Time::Now());
        // At 0.1 seconds this is 1 - 0.5 = 0.5, at 0.2 it is 0, and at 0.4 it is 1 again.
        const float shown = 1 - engine::PingPong(now / FADE_SECONDS, 1);
        _mark->OwnMaterial().baseColor = {shown, 0, 0, shown};
    }

    _timer += engine::Time::Delta();
    if (_timer >= lifeTime) {
        Object().Destroy();
    }
}

} // namespace highway
