#pragma once

#include "engine/scene/Owner.h"

namespace highway {

/// A component that shows the stored options. The gameplay manager refreshes the scene's one, if
/// it has one, when the scene starts.
class IOptionsScreen : public virtual engine::Owner {
public:
    virtual void RefreshOptions() = 0;
};

} // namespace highway
