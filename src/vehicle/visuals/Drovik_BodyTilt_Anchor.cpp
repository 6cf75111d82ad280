/*
 * Targets are gathered in two lists without duplicates, and CheckParentConsts then gives each a
 * component that swings it about the anchor. Being listed moves nothing until that call, and
 * removal from a list does not undo a binding. Each late frame the component starts again from the
 * rest pose it took at creation, so that the swing does not build up from frame to frame.
 */
#include "vehicle/visuals/Drovik_BodyTilt_Anchor.h"

namespace vehicle {

using engine::Handle;
using engine::SceneObject;

namespace {

template <class T>
bool AddOnce(std::vector<Handle<T>>& list, T& item) {
    const bool isNew = std::ranges::find(list, &item, &Handle<T>::Get) == list.end();
    if (isNew) {
        list.emplace_back(item);
    }
    return isNew;
}

// False for null too, which passes over nodes that have no parent.
bool IsUnbound(const SceneObject* object) {
    return object != nullptr && object->Get<Drovik_ParentConst>() == nullptr;
}

} // namespace

void Drovik_ParentConst::Restore() {
    // Takes the lean out of this object before its children are handed over.
    ReturnToRest();
    for (SceneObject* child : Object().Children()) {
        child->SetParent(Object().Parent());
    }
    Object().Destroy();
}

void Drovik_ParentConst::OnCreate() {
    _restPosition = Object().LocalPosition();
    _restRotation = Object().LocalRotation();
}

void Drovik_ParentConst::OnLateFrame() {
    // Done before the anchor is tested, so a body whose anchor is gone stands upright instead of
    // staying tilted.
    ReturnToRest();
    if (!_anchor) {
        return;
    }

    // The anchor's local rotation expressed in world space; it is the identity when the anchor is
    // not tilted. The pose is then turned about the pivot: with the pivot at (0, 1, 0), a point at
    // (0, 2, 0) and a swing of 90 degrees about z, the point lands at (-1, 1, 0).
    const engine::Quat swing = _anchor->Rotation() * glm::inverse(_anchor->Parent()->Rotation());
    const engine::Vec3 pivot = _anchor->Position();
    Object().SetPose(pivot + swing * (Object().Position() - pivot), swing * Object().Rotation());
}

void Drovik_ParentConst::ReturnToRest() {
    Object().SetLocalPosition(_restPosition);
    Object().SetLocalRotation(_restRotation);
}

bool Drovik_BodyTilt_Anchor::AddTarget(SceneObject& node) {
    return AddOnce(targetTransforms, node);
}

bool Drovik_BodyTilt_Anchor::AddComponentTarget(Drovik_Component& part) {
    return AddOnce(targetComponents, part);
}

bool Drovik_BodyTilt_Anchor::RemoveTarget(SceneObject& node) {
    return std::erase(targetTransforms, Handle(node)) > 0;
}

bool Drovik_BodyTilt_Anchor::RemoveComponentTarget(Drovik_Component& part) {
    return std::erase(targetComponents, Handle(part)) > 0;
}

void Drovik_BodyTilt_Anchor::ClearTargets() {
    targetTransforms.clear();
    targetComponents.clear();
}

bool Drovik_BodyTilt_Anchor::CheckParentConsts() {
    bool hasBound = false;
    for (const auto& part : targetComponents) {
        if (part && IsUnbound(&part->Object())) {
            part->Object().Add<Drovik_ParentConst>(Object());
            hasBound = true;
        }
    }

    for (const auto& node : targetTransforms) {
        // The mark of a bound node is on its parent, the holder made below, so a second call does
        // not wrap it again.
        if (node && IsUnbound(node->Parent())) {
            SceneObject& holder = node->Parent()->AddChild("ParentConstraint_" + node->Name());
            // The holder takes the swing, and the node keeps its own local pose beneath it.
            node->SetParent(&holder, engine::Keep::LocalPose);
            holder.Add<Drovik_ParentConst>(Object());
            hasBound = true;
        }
    }
    return hasBound;
}

} // namespace vehicle
