/*
 * Keeps one quality level for each run, in which a level that was set takes precedence over the
 * default.
 */
#include "engine/render/Quality.h"

#include <algorithm>

#include "engine/scene/Runtime.h"

namespace engine {

int Quality::Level() {
    const Quality& quality = PerRun<Quality>();
    return quality._chosen.value_or(quality._default);
}

void Quality::SetLevel(int level) {
    PerRun<Quality>()._chosen = std::clamp(level, LOWEST, HIGHEST);
}

} // namespace engine
