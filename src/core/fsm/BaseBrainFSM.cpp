/*
 * Keeps the registered states and carries out the changes that the Enter templates ask for. Both
 * EnterPlain and EnterWithPayload turn down an unusable state before Switch runs, so a refused
 * change leaves the current state without an OnExit.
 */
#include "core/fsm/BaseBrainFSM.h"

#include "engine/log/Log.h"

namespace core {

// The state must not be null. It gets its machine before Init, so Init may already use
// StateMachine(). Replacing the current state's entry does not end that state; it stays current
// until the next change.
void BaseBrainFSM::Add(const std::type_info& type, std::shared_ptr<BaseStateFSM> state) {
    _states[type] = state;
    state->SetStateMachine(*this);
    Trace("FSM. + Added state: ", typeid(*state));
    state->Init();
}

BaseStateFSM* BaseBrainFSM::Find(const std::type_info& type) const {
    const auto entry = _states.find(type);
    return entry != _states.end() ? entry->second.get() : nullptr;
}

void BaseBrainFSM::EnterPlain(const std::type_info& type) {
    BaseStateFSM* state = Find(type);
    if (state == nullptr) {
        engine::LogInfo("State is not registered: {}", engine::TypeName(type));
        return;
    }

    Switch(type, [state] { state->OnEnter(); });
    Trace("FSM. >> Enter: ", type);
}

// `state` comes from a dynamic_cast in Enter, so a missing state and one with another payload type
// both arrive as null.
void BaseBrainFSM::EnterWithPayload(const std::type_info& type, const BaseStateFSM* state,
                                    const std::function<void()>& enter) {
    if (state == nullptr) {
        engine::LogInfo("State is not registered or incorrect payload type: {}",
                        engine::TypeName(type));
        return;
    }

    Switch(type, enter);
    Trace("FSM. >> Enter with payload: ", type);
}

void BaseBrainFSM::Switch(const std::type_info& type, const std::function<void()>& enter) {
    // Shared ownership keeps the state alive even if OnExit or OnEnter replaces its entry in the
    // map.
    const std::shared_ptr<BaseStateFSM> next = _states.at(type);
    if (const auto leaving = _currentState) {
        leaving->OnExit();
    }

    // Set before entering, so the state's OnEnter already finds itself in CurrentState().
    _currentState = next;
    enter();
    OnEnter.Invoke(*next);
}

void BaseBrainFSM::Update() {
    // The copy keeps the state alive until its Update returns, even if that call changes the
    // state.
    if (const auto state = _currentState) {
        state->Update();
    }
}

void BaseBrainFSM::Trace(const char* step, const std::type_info& type) const {
    if (_isDebug) {
        engine::LogInfo("{}{}", step, engine::TypeName(type));
    }
}

} // namespace core
