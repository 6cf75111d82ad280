/*
 * Keeps the listeners of an event and calls them in the order in which they were added.
 * Unsubscribing only cuts an entry's lifeline; the entry itself is erased by a later Add, once no
 * call is in progress. Listeners can therefore add, remove or raise again while Raise walks the
 * list.
 */
#include "engine/scene/Event.h"

#include <algorithm>

namespace engine {

struct EventBase::Listeners {
    struct Listener {
        Lifeline owner;
        Callback callback;
    };

    /// Listeners that have ended stay in place while a call walks the list.
    void DropEnded() {
        if (callsInProgress == 0) {
            std::erase_if(list, [](const auto& listener) { return !listener->owner.IsAlive(); });
        }
    }

    // Held by pointer, so that a callback that is running stays in place when an Add makes the
    // vector grow.
    std::vector<std::unique_ptr<Listener>> list;
    // A count and not a flag, since a listener may raise the same event again.
    int callsInProgress = 0;
};

void EventBase::Unsubscribe(const Owner* owner) {
    if (_listeners == nullptr) {
        return;
    }

    for (const auto& listener : _listeners->list) {
        // Ends all subscriptions of this owner, however many it has.
        if (listener->owner == owner->Life()) {
            listener->owner = {};
        }
    }
}

void EventBase::UnsubscribeAll() {
    if (_listeners == nullptr) {
        return;
    }

    for (const auto& listener : _listeners->list) {
        listener->owner = {};
    }
}

bool EventBase::HasListeners() const {
    return ListenerCount() > 0;
}

int EventBase::ListenerCount() const {
    if (_listeners == nullptr) {
        return 0;
    }

    const auto isAlive = [](const auto& listener) { return listener->owner.IsAlive(); };
    return static_cast<int>(std::ranges::count_if(_listeners->list, isAlive));
}

void EventBase::Add(const Owner* owner, Callback callback) {
    if (_listeners == nullptr) {
        _listeners = std::make_shared<Listeners>();
    }

    _listeners->DropEnded();
    _listeners->list.push_back(
        std::make_unique<Listeners::Listener>(owner->Life(), std::move(callback)));
}

void EventBase::Raise(void* arguments) const {
    if (_listeners == nullptr) {
        return;
    }

    // The call holds the list itself, since a listener may destroy the event.
    struct Call {
        // Runs on an exception too. Otherwise the count would stay above zero, and ended listeners
        // would pile up.
        ~Call() { --listeners->callsInProgress; }
        std::shared_ptr<Listeners> listeners;
    };
    const Call call{_listeners};
    ++call.listeners->callsInProgress;

    // Fixed at the start, so a listener added during the call waits for the next one: with three
    // listeners, a new one gets index 3 and is not reached. The list cannot shrink meanwhile,
    // which keeps the indices valid.
    const std::size_t count = call.listeners->list.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Listeners::Listener& listener = *call.listeners->list[i];
        // Asked just before each turn, so a listener that an earlier one has unsubscribed is
        // skipped.
        if (listener.owner.IsAlive()) {
            listener.callback(arguments);
        }
    }
}

} // namespace engine
