#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "core/fsm/BaseStateFSM.h"
#include "engine/scene/Event.h"

namespace core {

/// A state machine with one state of each type. A change that it refuses is logged.
class BaseBrainFSM : public virtual engine::Owner {
public:
    /// Registers the state under exactly `T`, in place of an earlier one.
    template <class T>
    void AddState(std::shared_ptr<T> state) {
        Add(typeid(T), std::move(state));
    }

    /// Does nothing when the current state is a `T` already.
    template <class T>
    void Enter() {
        if (!IsAlreadyIn<T>()) {
            EnterPlain(typeid(T));
        }
    }

    template <class T, class TCustomPayload>
    void Enter(TCustomPayload customPayload) {
        if (IsAlreadyIn<T>()) {
            return;
        }

        auto* state = dynamic_cast<BaseStateFsmWithPayload<TCustomPayload>*>(Find(typeid(T)));
        EnterWithPayload(typeid(T), state, [&] { state->OnEnter(std::move(customPayload)); });
    }

    void Update();
    void SetDebug(bool status) { _isDebug = status; }

    /// Null before the first Enter.
    [[nodiscard]] BaseStateFSM* CurrentState() const { return _currentState.get(); }

    engine::Event<BaseStateFSM&> OnEnter;

private:
    template <class T>
    [[nodiscard]] bool IsAlreadyIn() const {
        const bool isCurrent = dynamic_cast<T*>(CurrentState()) != nullptr;
        if (isCurrent) {
            Trace("FSM. State already active: ", typeid(T));
        }
        return isCurrent;
    }

    void Add(const std::type_info& type, std::shared_ptr<BaseStateFSM> state);
    [[nodiscard]] BaseStateFSM* Find(const std::type_info& type) const;
    void EnterPlain(const std::type_info& type);
    void EnterWithPayload(const std::type_info& type, const BaseStateFSM* state,
                          const std::function<void()>& enter);
    void Switch(const std::type_info& type, const std::function<void()>& enter);
    void Trace(const char* step, const std::type_info& type) const;

    std::shared_ptr<BaseStateFSM> _currentState;
    std::map<std::type_index, std::shared_ptr<BaseStateFSM>> _states;
    bool _isDebug = false;
};

} // namespace core
