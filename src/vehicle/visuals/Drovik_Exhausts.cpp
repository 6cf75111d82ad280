/*
 * Keeps one list of pipes, which each lookup replaces whole, so a returned reference shows the
 * latest lookup, and IsPopping() is false until a lookup has found a pipe.
 */
#include "vehicle/visuals/Drovik_Exhausts.h"

#include "vehicle/visuals/Drovik_Exhaust.h"

namespace vehicle {

const std::vector<engine::Handle<Drovik_Exhaust>>& Drovik_Exhausts::Exhaust() {
    ListPipesBelow(CarController().Object());
    return _exhausts;
}

bool Drovik_Exhausts::IsPopping() const {
    return !_exhausts.empty() && _exhausts.front() && _exhausts.front()->popping;
}

void Drovik_Exhausts::ListPipesBelow(engine::SceneObject& top) {
    const auto pipes = top.GetAllInChildren<Drovik_Exhaust>(engine::Search::IncludeInactive);
    _exhausts.assign(pipes.begin(), pipes.end());
}

} // namespace vehicle
