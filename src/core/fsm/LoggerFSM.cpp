/*
 * Puts each entered state with the local time on a new first line; the text grows until Clear.
 */
#include "core/fsm/LoggerFSM.h"

#include <fmt/chrono.h>

namespace core {

void LoggerFSM::Note(const BaseStateFSM& state) {
    output = fmt::format("{:%H:%M:%S}:{}\n{}", fmt::localtime(std::time(nullptr)),
                         engine::TypeName(typeid(state)), output);
}

} // namespace core
