#pragma once

#include <string>

#include "core/fsm/BaseBrainFSM.h"
#include "engine/scene/Component.h"

namespace core {

/// A debugging aid: lists the states that a machine enters.
class LoggerFSM final : public engine::Component {
public:
    void Init(BaseBrainFSM& fsm) { fsm.OnEnter.Subscribe(this, &LoggerFSM::Note); }
    void Clear() { output.clear(); }

    /// Lines such as "14:05:09:IdleState", the newest first.
    std::string output;

private:
    void Note(const BaseStateFSM& state);
};

} // namespace core
