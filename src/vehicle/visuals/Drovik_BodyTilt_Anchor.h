#pragma once

#include <vector>

#include "vehicle/Drovik_Component.h"

namespace vehicle {

/// Swings its object about an anchor by the anchor's local rotation, as if it were the anchor's
/// child, while it stays where it is in the tree and is hidden and scaled with its real parent.
class Drovik_ParentConst final : public engine::Component {
public:
    explicit Drovik_ParentConst(engine::SceneObject& anchor) : _anchor(anchor) {}

    /// Hands the children, upright, to this object's parent, and destroys this object.
    void Restore();

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void ReturnToRest();

    engine::Handle<engine::SceneObject> _anchor;
    engine::Vec3 _restPosition;
    engine::Quat _restRotation;
};

/// The pivot of a body's tilt, and the list of what leans with it.
class Drovik_BodyTilt_Anchor final : public engine::Component {
public:
    // Each answers whether it changed the list.
    bool AddTarget(engine::SceneObject& node);
    bool AddComponentTarget(Drovik_Component& part);
    bool RemoveTarget(engine::SceneObject& node);
    bool RemoveComponentTarget(Drovik_Component& part);
    void ClearTargets();

    /// Binds the targets that are not bound yet, and answers whether there were any. A node gets a
    /// new parent for this; a part's own object is bound.
    bool CheckParentConsts();

    std::vector<engine::Handle<engine::SceneObject>> targetTransforms;
    std::vector<engine::Handle<Drovik_Component>> targetComponents;
};

} // namespace vehicle
