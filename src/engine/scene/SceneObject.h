#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/injection/Injection.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Whether a search looks at inactive objects too.
enum class Search { ActiveOnly, IncludeInactive };

/// Whether an object that changes its parent stays where it is in the world.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene's tree: a name, a pose and components. The scene owns it; everyone else
/// holds a Handle. Lists are returned as copies, so the tree may be edited while one is walked.
class SceneObject final : public Owner {
public:
    ~SceneObject() override;

    /// A new object at the top of the active scene.
    static SceneObject& Create(std::string name);

    /// The first active object of this name, or null.
    [[nodiscard]] static SceneObject* FindInScene(std::string_view name);

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// The names from the top of the tree down to this one, joined by "/".
    [[nodiscard]] std::string Path() const;

    [[nodiscard]] Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    void SetLayerRecursively(Layer layer);

    /// True when it and all its ancestors are switched on.
    [[nodiscard]] bool IsActive() const { return _isActive; }
    [[nodiscard]] bool IsActiveSelf() const { return _isActiveSelf; }
    void SetActive(bool isActive);

    /// Destroys the object and all below it at the end of the frame.
    void Destroy();

    /// The same at once. Plain pointers to it stay safe until the end of the frame.
    void DestroyNow();
    void DestroyChildren();

    /// Moves the object to the top of the tree, where scene loads leave it alone.
    void KeepAcrossScenes();

    // The tree

    /// A new last child, at this object's pose and on its layer.
    SceneObject& AddChild(std::string name);

    [[nodiscard]] SceneObject* Parent() const;
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    [[nodiscard]] SceneObject& Root();

    /// True for the object itself too.
    [[nodiscard]] bool IsChildOf(const SceneObject& ancestor) const;

    [[nodiscard]] int ChildCount() const { return static_cast<int>(_children.size()); }
    [[nodiscard]] SceneObject& Child(int index) const { return *_children.at(index); }
    [[nodiscard]] std::vector<SceneObject*> Children() const;

    /// This object and all below it, each parent before its children.
    [[nodiscard]] std::vector<SceneObject*> Subtree(Search search = Search::IncludeInactive);

    [[nodiscard]] SceneObject* FindChild(std::string_view name) const;
    [[nodiscard]] SceneObject* FindDescendant(std::string_view name) const;

    /// As FindDescendant, but throws when there is none.
    [[nodiscard]] SceneObject& Descendant(std::string_view name) const;

    [[nodiscard]] int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // The pose

    [[nodiscard]] Vec3 LocalPosition() const { return _local.position; }
    [[nodiscard]] Quat LocalRotation() const { return _local.rotation; }
    [[nodiscard]] Vec3 LocalScale() const { return _local.scale; }
    [[nodiscard]] Vec3 LocalEulerAngles() const { return engine::EulerAngles(_local.rotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    /// Back to the parent's position and rotation, at scale 1.
    void ResetLocalPose();

    [[nodiscard]] Vec3 Position() const { return WorldPose().position; }
    [[nodiscard]] Quat Rotation() const { return WorldPose().rotation; }
    [[nodiscard]] Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);

    /// The product of the scales above. An uneven scale never skews a rotated child.
    [[nodiscard]] Vec3 WorldScale() const { return WorldPose().scale; }
    [[nodiscard]] Mat4 WorldMatrix() const;

    /// Changes whenever the world pose may have, so that a cache of it can be checked cheaply.
    [[nodiscard]] std::uint32_t PoseVersion() const;

    [[nodiscard]] Vec3 Right() const { return Rotation() * RIGHT; }
    [[nodiscard]] Vec3 Up() const { return Rotation() * UP; }
    [[nodiscard]] Vec3 Forward() const { return Rotation() * FORWARD; }

    void LookAt(Vec3 point, Vec3 up = UP);

    /// Turns the object about its own axes.
    void Rotate(Vec3 eulerAngles) { SetLocalRotation(_local.rotation * Euler(eulerAngles)); }

    [[nodiscard]] Vec3 TransformPoint(Vec3 localPoint) const;
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    [[nodiscard]] Vec3 TransformDirection(Vec3 localDirection) const;
    [[nodiscard]] Vec3 InverseTransformDirection(Vec3 worldDirection) const;

    // Components. `T` may be a base class or an interface.

    /// Inside a scene's or a template's function the component waits until all is built; anywhere
    /// else it is injected and its first hooks run at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component, InjectorOf<T>());
        return *component;
    }

    template <class T>
    [[nodiscard]] T* Get() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// As Get, but throws when there is none.
    template <class T>
    [[nodiscard]] T& Require() const {
        T* component = Get<T>();
        if (component == nullptr) {
            ThrowMissing(TypeName(typeid(T)));
        }
        return *component;
    }

    template <class T>
    T& GetOrAdd() {
        T* component = Get<T>();
        return component != nullptr ? *component : Add<T>();
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetAll() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }

    /// The first one on this object or below it.
    template <class T>
    [[nodiscard]] T* GetInChildren(Search search = Search::ActiveOnly) const {
        T* match = Get<T>();
        for (auto child = _children.begin(); match == nullptr && child != _children.end();
             ++child) {
            if ((*child)->IsSeenBy(search)) {
                match = (*child)->template GetInChildren<T>(search);
            }
        }
        return match;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<T*> matches;
        for (const SceneObject* object : Subtree(search)) {
            object->Collect(matches);
        }
        return matches;
    }

    /// The nearest one on this object or above it, active or not.
    template <class T>
    [[nodiscard]] T* GetInParent() const {
        T* match = Get<T>();
        return match != nullptr || _parent == nullptr ? match : _parent->GetInParent<T>();
    }

private:
    friend class World;

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1, 1, 1};
    };

    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                matches.push_back(match);
            }
        }
    }

    [[nodiscard]] bool IsSeenBy(Search search) const {
        return _isActiveSelf || search == Search::IncludeInactive;
    }

    [[nodiscard]] const Pose& WorldPose() const {
        if (_isWorldPoseStale) {
            UpdateWorldPose();
        }
        return _world;
    }

    void UpdateWorldPose() const;
    void InvalidateWorldPose();
    void CollectSubtree(Search search, std::vector<SceneObject*>& objects);
    void Attach(Component* component, Injector injector);
    void MoveUnder(SceneObject& parent, Keep keep);
    [[nodiscard]] std::unique_ptr<SceneObject> Detach();
    void RefreshActive();
    [[noreturn]] void ThrowMissing(std::string_view what) const;

    std::string _name;
    Layer _layer;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Pose _local;
    mutable Pose _world;
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _isWorldPoseStale = true;
    bool _isActiveSelf = true;
    bool _isActive = true;
    bool _isDying = false;

    /// One of the World's unseen objects that hold the tops of the tree.
    bool _isShelf = false;
};

} // namespace engine
