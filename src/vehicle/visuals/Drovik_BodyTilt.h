#pragma once

#include "vehicle/aids/Addon.h"
#include "vehicle/visuals/Drovik_BodyTilt_Anchor.h"

namespace vehicle {

/// Leans the visible body out of a turn. It turns an anchor, which the body's pieces are bound to;
/// the vehicle drives the same without it.
class Drovik_BodyTilt final : public Addon<Drovik_BodyTilt> {
public:
    /// Made when there is none below this part, and kept at the centre of mass.
    Drovik_BodyTilt_Anchor& Anchor();

    void Reload() override;

    /// In degrees.
    float maxTiltAngle = 2;
    float tiltMultiplier = 1;

private:
    void OnPhysicsStep() override;
    void OnFrame() override;

    engine::Handle<Drovik_BodyTilt_Anchor> _anchor;

    /// The roll that the anchor is heading for.
    float _currentAngle = 0;
};

} // namespace vehicle
