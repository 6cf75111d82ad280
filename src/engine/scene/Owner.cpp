/*
 * Demangles a type's name and drops its leading scopes.
 */
#include "engine/scene/Owner.h"

#include <boost/core/demangle.hpp>

namespace engine {

std::string TypeName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    // Searching back from the first '<' spares the arguments: "a::B<c::D>" gives "B<c::D>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace engine
