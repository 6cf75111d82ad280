/*
 * Moves the camera's object to the virtual camera with the highest priority and eases over when
 * that choice changes. A switch stores the current view relative to the new camera, and later
 * frames shrink that offset to nothing as the blend time runs out.
 */
#include "engine/render/CameraDirector.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void CameraDirector::OnLateFrame() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : VirtualCamera::All()) {
        candidate->Advance(Time::Delta());
        // `>=` lets the later one in the list win among equal priorities.
        if (best == nullptr || candidate->priority >= best->priority) {
            best = candidate;
        }
    }

    if (best == nullptr) {
        return;
    }

    if (_live != best) {
        SwitchTo(*best);
    }

    _blendLeft = std::max(_blendLeft - Time::Delta(blendClock), 0.0F);
    const Shot shot = CurrentShot();
    Object().SetPose(shot.position, shot.rotation);
    Object().Require<Camera>().fieldOfView = shot.fieldOfView;
}

void CameraDirector::SwitchTo(VirtualCamera& next) {
    _blendLength = 0;
    if (_live) {
        // Must be read before `_live` and the blend fields change. During a blend it is the
        // half-way view, so a second switch starts from there without a jump.
        const Shot from = CurrentShot();
        const Quat toLocal = glm::inverse(next.Object().Rotation());
        _blendStart = {toLocal * (from.position - next.Object().Position()),
                       toLocal * from.rotation, from.fieldOfView};
        // The new camera's own time comes first, then that of the one being left, then the
        // director's.
        _blendLength = next.blendSeconds.value_or(_live->blendSeconds.value_or(blendSeconds));
    }

    _blendLeft = _blendLength;
    _live = next;
}

CameraDirector::Shot CameraDirector::CurrentShot() const {
    // Falls from 1 to 0: with 0.15 of 0.6 seconds left, 0.25 eases to about 0.16. The test also
    // keeps a cut, whose length is 0, from dividing by zero.
    const float left = IsBlending() ? SmoothStep(0, 1, _blendLeft / _blendLength) : 0;
    const SceneObject& view = _live->Object();
    return {view.Position() + view.Rotation() * (_blendStart.position * left),
            view.Rotation() * Slerp(Quat{}, _blendStart.rotation, left),
            Lerp(_live->fieldOfView, _blendStart.fieldOfView, left)};
}

} // namespace engine
