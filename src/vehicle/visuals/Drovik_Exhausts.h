#pragma once

#include <vector>

#include "vehicle/aids/Addon.h"

namespace vehicle {

class Drovik_Exhaust;

/// Knows a vehicle's tail pipes.
class Drovik_Exhausts final : public Addon<Drovik_Exhausts> {
public:
    /// Looks the pipes up anew: all of the vehicle's, inactive ones included.
    const std::vector<engine::Handle<Drovik_Exhaust>>& Exhaust();

    /// The same for those below this part alone.
    void GetAllExhausts() { ListPipesBelow(Object()); }

    /// Whether the first pipe is burning.
    [[nodiscard]] bool IsPopping() const;

private:
    void OnFirstFrame() override { Exhaust(); }

    void ListPipesBelow(engine::SceneObject& top);

    std::vector<engine::Handle<Drovik_Exhaust>> _exhausts;
};

} // namespace vehicle
