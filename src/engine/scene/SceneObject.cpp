/*
 * Keeps the tree of objects and the state that flows down it. A parent owns its children, and
 * top-level objects hang from World's shelves, which Parent() hides although _parent points to
 * them. World poses are lazy: a setter changes the local pose and marks the subtree stale, and a
 * later read recomputes it from the parent's. Activity is pushed down at once instead, after which
 * World refreshes the affected components. Destruction is handed to World.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>

#include "engine/scene/Runtime.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// A scale of zero cannot be undone; it gives zero rather than infinity.
Vec3 Unscale(Vec3 vector, Vec3 scale) {
    // The mix picks per axis and does not blend, so an infinite quotient leaves no trace: (6, 4,
    // 2) by a scale of (2, 0, 1) gives (3, 0, 2).
    return glm::mix(vector / scale, Vec3{}, glm::equal(scale, Vec3{}));
}

} // namespace

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name) {
    return PerRun<World>().SceneShelf().AddChild(std::move(name));
}

SceneObject* SceneObject::FindInScene(std::string_view name) {
    const auto objects = PerRun<World>().Objects(Search::ActiveOnly);
    const auto found = std::ranges::find(objects, name, &SceneObject::_name);
    return found != objects.end() ? *found : nullptr;
}

std::string SceneObject::Path() const {
    return Parent() != nullptr ? Parent()->Path() + "/" + _name : _name;
}

void SceneObject::SetLayerRecursively(Layer layer) {
    for (SceneObject* object : Subtree()) {
        object->_layer = layer;
    }
}

void SceneObject::SetActive(bool isActive) {
    // Remembered even below an inactive parent, where it takes effect once the parent becomes
    // active.
    _isActiveSelf = isActive;
    RefreshActive();
}

void SceneObject::Destroy() {
    PerRun<World>().DestroyLater(*this);
}

void SceneObject::DestroyNow() {
    PerRun<World>().DestroyNow({this});
}

void SceneObject::DestroyChildren() {
    for (const auto& child : _children) {
        child->Destroy();
    }
}

void SceneObject::KeepAcrossScenes() {
    MoveUnder(PerRun<World>().LastingShelf(), Keep::WorldPose);
}

SceneObject& SceneObject::AddChild(std::string name) {
    // The list holds pointers, so the returned reference survives the list's growth.
    SceneObject& child = *_children.emplace_back(new SceneObject(std::move(name)));
    child._parent = this;
    child._layer = _layer;
    child._isActive = _isActive;
    return child;
}

SceneObject* SceneObject::Parent() const {
    // Hiding the shelf makes paths, roots and poses end at the top-level object.
    return _parent != nullptr && !_parent->_isShelf ? _parent : nullptr;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    // IsChildOf counts the object itself, so this also rejects an object as its own parent. A
    // cycle would make the recursive walks endless.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        throw std::logic_error(Path() + " cannot be put below itself");
    }

    // Without a parent the object goes to the shelf that holds its root, so what lasts across
    // scenes goes on lasting. A shelf has no holder and stays put.
    SceneObject* holder = parent != nullptr ? parent : Root()._parent;
    if (holder != nullptr) {
        MoveUnder(*holder, keep);
    }
}

SceneObject& SceneObject::Root() {
    return Parent() != nullptr ? Parent()->Root() : *this;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    // Follows _parent rather than Parent(), so a shelf counts as an ancestor too.
    return this == &ancestor || (_parent != nullptr && _parent->IsChildOf(ancestor));
}

std::vector<SceneObject*> SceneObject::Children() const {
    // A snapshot, so the caller may move children while looping over it.
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.push_back(child.get());
    }
    return children;
}

std::vector<SceneObject*> SceneObject::Subtree(Search search) {
    std::vector<SceneObject*> objects;
    CollectSubtree(search, objects);
    return objects;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &SceneObject::_name);
    return found != _children.end() ? found->get() : nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    // Direct children go first, then each child's subtree in turn. With children A and X, where A
    // has its own X, the direct X is found.
    SceneObject* found = FindChild(name);
    for (auto child = _children.begin(); found == nullptr && child != _children.end(); ++child) {
        found = (*child)->FindDescendant(name);
    }
    return found;
}

SceneObject& SceneObject::Descendant(std::string_view name) const {
    SceneObject* found = FindDescendant(name);
    if (found == nullptr) {
        ThrowMissing(name);
    }
    return *found;
}

int SceneObject::SiblingIndex() const {
    if (_parent == nullptr) {
        return 0;
    }

    const auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    return static_cast<int>(place - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (_parent == nullptr) {
        return;
    }

    const auto from = _parent->_children.begin() + SiblingIndex();
    // Clamping lets SetAsLastSibling pass the largest int. The count is at least 1, since this
    // object is in the list.
    const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    // The siblings in between shift by one and keep their order. In A B C D, moving A to 2 gives B
    // C A D, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void SceneObject::SetLocalPosition(Vec3 position) {
    _local.position = position;
    InvalidateWorldPose();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    // The inverse transforms use the conjugate, which undoes a rotation only at unit length.
    _local.rotation = glm::normalize(rotation);
    InvalidateWorldPose();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    _local.scale = scale;
    InvalidateWorldPose();
}

void SceneObject::ResetLocalPose() {
    _local = {};
    InvalidateWorldPose();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() != nullptr ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // Takes the parent's turn off first: with the parent at 30 degrees and 90 wanted about the
    // same axis, the local rotation is 60.
    SetLocalRotation(Parent() != nullptr ? glm::conjugate(_parent->Rotation()) * rotation
                                         : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Mat4 SceneObject::WorldMatrix() const {
    const Pose& pose = WorldPose();
    return Compose(pose.position, pose.rotation, pose.scale);
}

std::uint32_t SceneObject::PoseVersion() const {
    // Brings a pending change into the count. Several moves with no pose read between them raise
    // the version by one, because it counts recomputations.
    if (_isWorldPoseStale) {
        UpdateWorldPose();
    }
    return _poseVersion;
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    // A point at the object's own position gives no direction, so the rotation is left as it is.
    if (point != Position()) {
        SetRotation(LookRotation(point - Position(), up));
    }
}

Vec3 SceneObject::TransformPoint(Vec3 localPoint) const {
    const Pose& pose = WorldPose();
    // Scale, then rotation, then position; InverseTransformPoint undoes them backwards. Unrotated
    // at (5, 0, 0) with scale 2, the local (1, 0, 0) becomes (7, 0, 0), and back.
    return pose.position + pose.rotation * (localPoint * pose.scale);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 worldPoint) const {
    return Unscale(InverseTransformDirection(worldPoint - Position()), WorldScale());
}

Vec3 SceneObject::TransformDirection(Vec3 localDirection) const {
    return Rotation() * localDirection;
}

Vec3 SceneObject::InverseTransformDirection(Vec3 worldDirection) const {
    return glm::conjugate(Rotation()) * worldDirection;
}

void SceneObject::UpdateWorldPose() const {
    _world = _local;
    if (Parent() != nullptr) {
        _world.position = _parent->TransformPoint(_local.position);
        _world.rotation = _parent->Rotation() * _local.rotation;
        // Scales multiply axis by axis, so a turned child of an unevenly scaled parent is not
        // sheared.
        _world.scale = _parent->WorldScale() * _local.scale;
    }

    _isWorldPoseStale = false;
    ++_poseVersion;
}

void SceneObject::InvalidateWorldPose() {
    // Everything below a stale object is stale already.
    if (_isWorldPoseStale) {
        return;
    }

    _isWorldPoseStale = true;
    for (const auto& child : _children) {
        child->InvalidateWorldPose();
    }
}

void SceneObject::CollectSubtree(Search search, std::vector<SceneObject*>& objects) {
    // Added without asking IsSeenBy, so the starting object is in the result even when inactive.
    // RefreshActive needs this to switch an object on.
    objects.push_back(this);
    for (const auto& child : _children) {
        if (child->IsSeenBy(search)) {
            child->CollectSubtree(search, objects);
        }
    }
}

void SceneObject::Attach(Component* component, Injector injector) {
    _components.emplace_back(component);
    // Set before Admit, so that World receives a component that already knows its object and
    // injector.
    component->_object = this;
    component->_injector = injector;
    PerRun<World>().Admit(*component);
}

void SceneObject::MoveUnder(SceneObject& parent, Keep keep) {
    // Moving to the present parent keeps the sibling order, and a dying object stays where it is.
    if (&parent == _parent || _isDying) {
        return;
    }

    // A copy taken under the old parent; a reference would change with the cached pose during the
    // move.
    const Pose world = WorldPose();
    parent._children.push_back(Detach());
    _parent = &parent;
    InvalidateWorldPose();

    if (keep == Keep::WorldPose) {
        SetPose(world.position, world.rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local 3. On an axis where the
        // parent's scale is zero it becomes 0.
        SetLocalScale(Unscale(world.scale, parent.WorldScale()));
    }
    // The new parent's activity may differ from the old one's.
    RefreshActive();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // Needs a parent. The pointer is moved out before the erase, which would otherwise destroy
    // this object.
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    _parent->_children.erase(place);
    _parent = nullptr;
    return self;
}

void SceneObject::RefreshActive() {
    // An object is active when both its own flag and its parent's state say so. If that result is
    // unchanged, nothing below it changes either.
    if (_isActive == (_isActiveSelf && (_parent == nullptr || _parent->_isActive))) {
        return;
    }

    // The whole subtree changes before the first hook can look at it.
    std::vector<Component*> components;
    // Parents come before their children in this list, so each object reads a parent state that is
    // already up to date.
    for (SceneObject* object : Subtree(Search::ActiveOnly)) {
        const SceneObject* parent = object->_parent;
        object->_isActive = object->_isActiveSelf && (parent == nullptr || parent->_isActive);
        object->Collect(components);
    }
    World::RefreshInOrder(std::move(components));
}

void SceneObject::ThrowMissing(std::string_view what) const {
    throw std::logic_error(Path() + " has no " + std::string(what));
}

} // namespace engine
