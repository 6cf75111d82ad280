/*
 * Fills the pool ahead of the first payments, then places one label at each spawn point for every
 * sum.
 */
#include "game/idle/IncomeTextSpawner.h"

#include "game/idle/IncomeText.h"

namespace game {

void IncomeTextSpawner::OnFirstFrame() {
    _pool->WarmupPoolAsync(text, warmUpCount);
}

void IncomeTextSpawner::Spawn(const std::string& value) {
    for (const auto& point : {leftSpawnPoint, rightSpawnPoint}) {
        if (auto* label = _pool->GetObject<IncomeText>(text)) {
            label->Object().SetParent(point.Get());
            // Comes before SetText, whose rise is measured from the local pose.
            label->Object().ResetLocalPose();
            label->SetText(value);
        }
    }
}

} // namespace game
