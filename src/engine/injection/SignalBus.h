#pragma once

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Event.h"

namespace engine {

/// Carries signals, which are plain records, between services that do not know each other. Using a
/// signal that was not declared throws.
class SignalBus final : public Owner {
public:
    template <class Signal>
    void Declare() {
        _events.emplace(typeid(Signal), std::make_shared<Event<const Signal&>>());
    }

    /// The event to subscribe to, or to unsubscribe from.
    template <class Signal>
    [[nodiscard]] Event<const Signal&>& On() {
        const auto found = _events.find(typeid(Signal));
        if (found == _events.end()) {
            throw std::logic_error("The signal " + TypeName(typeid(Signal)) + " is not declared");
        }
        return static_cast<Event<const Signal&>&>(*found->second);
    }

    template <class Signal>
    void Fire(const Signal& signal) {
        On<Signal>().Invoke(signal);
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<EventBase>> _events;
};

} // namespace engine
