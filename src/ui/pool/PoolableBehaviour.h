#pragma once

#include "engine/scene/SceneObject.h"

namespace ui {

class IResettable : public virtual engine::Owner {
public:
    virtual void ResetState() = 0;
};

/// What the root of a pooled object carries.
class IPoolable : public IResettable {
public:
    [[nodiscard]] virtual engine::SceneObject& PooledObject() const = 0;

    /// Gives the object back to its pool. A second call is harmless.
    virtual void Release() = 0;

    /// Raised by `Release`; the pool listens.
    engine::Event<IPoolable&> Destroyed;
};

/// The usual base of a pooled component. Pooled objects outlive scenes, so a subclass holds a
/// scene's services by Handle.
class PoolableBehaviour : public engine::Component, public IPoolable {
public:
    [[nodiscard]] engine::SceneObject& PooledObject() const final { return Object(); }

    void Release() override {
        if (Life().IsAlive()) {
            Destroyed.Invoke(*this);
        }
    }

    /// Called on the way out of the pool and on the way back.
    void ResetState() override { Object().SetActive(false); }
};

} // namespace ui
