#pragma once

#include <utility>

namespace core {

class BaseBrainFSM;

/// One state of a BaseBrainFSM.
class BaseStateFSM {
public:
    virtual ~BaseStateFSM() = default;

    /// Null until the state is added to one.
    [[nodiscard]] BaseBrainFSM* StateMachine() const { return _stateMachine; }
    void SetStateMachine(BaseBrainFSM& fsm) { _stateMachine = &fsm; }

    /// Once, when it is added.
    virtual void Init() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void Update() {}

private:
    BaseBrainFSM* _stateMachine = nullptr;
};

/// A state that can be entered with an argument.
template <class TCustomPayload>
class BaseStateFsmWithPayload : public BaseStateFSM {
public:
    using BaseStateFSM::OnEnter;
    virtual void OnEnter(TCustomPayload payload) { Payload = std::move(payload); }

    TCustomPayload Payload{};
};

} // namespace core
