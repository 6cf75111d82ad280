#pragma once

#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

/// Tells whether an Owner still lives, without keeping it alive.
class Lifeline {
public:
    Lifeline() = default;

    [[nodiscard]] bool IsAlive() const { return _alive != nullptr && *_alive; }

    bool operator==(const Lifeline&) const = default;

private:
    friend class Owner;
    std::shared_ptr<bool> _alive;
};

/// Anything that can be held by Handle and can own subscriptions, tasks, tweens and delayed calls:
/// they all end with it. Objects, components and the container's service interfaces already are
/// owners; any other class or interface derives from it with `public virtual`.
class Owner {
public:
    Owner() { _life._alive = std::make_shared<bool>(true); }
    virtual ~Owner() { EndLife(); }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    [[nodiscard]] const Lifeline& Life() const { return _life; }

protected:
    /// Ends the owner ahead of its destructor.
    void EndLife() { *_life._alive = false; }

private:
    Lifeline _life;
};

/// A type's name as it is written in the source, without its namespaces.
[[nodiscard]] std::string TypeName(const std::type_info& type);

} // namespace engine
