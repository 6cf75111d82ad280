#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/Owner.h"

namespace engine {

/// The bookkeeping that all events share, whatever they carry.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) noexcept = default;
    EventBase& operator=(EventBase&&) noexcept = default;

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Owner* owner);
    void UnsubscribeAll();

    [[nodiscard]] bool HasListeners() const;
    [[nodiscard]] int ListenerCount() const;

protected:
    /// Takes a pointer to the tuple of the arguments.
    using Callback = std::function<void(void*)>;

    void Add(const Owner* owner, Callback callback);
    void Raise(void* arguments) const;

private:
    struct Listeners;
    std::shared_ptr<Listeners> _listeners;
};

/// A multicast notification. Listeners are called in the order in which they subscribed, and a
/// subscription ends with its owner. A listener may subscribe, unsubscribe or destroy anything,
/// the event included; one that is added meanwhile waits for the next call.
///
///     stamina.OnStaminaChanged.Subscribe(this, &UiSpeedPanel::ShowStamina);
///     button->onClick.Subscribe(this, [this] { Close(); });
template <class... Args>
class Event : public EventBase {
public:
    /// The listener takes the event's arguments, or none.
    template <class Listener>
    requires(!std::is_member_function_pointer_v<Listener>) void Subscribe(const Owner* owner,
                                                                          Listener listener) {
        Add(owner, [listener = std::move(listener)]([[maybe_unused]] void* arguments) mutable {
            if constexpr (std::is_invocable_v<Listener&, Args&...>) {
                std::apply(listener, *static_cast<std::tuple<Args&...>*>(arguments));
            } else {
                listener();
            }
        });
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(T* owner, Method method) {
        if constexpr (std::is_invocable_v<Method, T*, Args&...>) {
            Subscribe(owner, [owner, method](Args&... args) { (owner->*method)(args...); });
        } else {
            Subscribe(owner, [owner, method] { (owner->*method)(); });
        }
    }

    void Invoke(Args... args) const {
        std::tuple<Args&...> arguments{args...};
        Raise(&arguments);
    }
};

} // namespace engine
