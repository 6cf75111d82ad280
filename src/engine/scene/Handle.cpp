#include "engine/scene/Handle.h"

#include <stdexcept>
#include <string_view>

namespace engine {

void ThrowEmptyHandle(const char* accessor) {
    // The target's type may be incomplete, so its name is cut from the accessor's signature.
    std::string_view type = accessor;
    type = type.substr(type.rfind("= ") + 2);
    type = type.substr(0, type.rfind(']'));
    throw std::logic_error("Followed an empty handle to " + std::string(type));
}

} // namespace engine
