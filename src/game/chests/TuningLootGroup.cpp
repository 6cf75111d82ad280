/*
 * Looks up tuning variants and paint colours by id, and joins the parts and the paints into one
 * list.
 */
#include "game/chests/TuningLootGroup.h"

#include <algorithm>

namespace game {

namespace {

// Searches from the front, so the first of two equal ids wins. The pointer leads into the vector
// and is valid only until that vector changes.
template <class Entry>
const Entry* FindById(const std::vector<Entry>& entries, std::string_view id) {
    const auto entry = std::ranges::find(entries, id, &Entry::id);
    return entry != entries.end() ? &*entry : nullptr;
}

} // namespace

const TuningLootConfig* TuningLootGroup::GetItemById(std::string_view id) const {
    return FindById(Data, id);
}

const TuningLootConfig* TuningLootGroup::GetPaintById(std::string_view id) const {
    return FindById(Paints, id);
}

engine::Color TuningLootGroup::GetPaintColorById(std::string_view id) const {
    const PaintPair* paint = FindById(PaintsColor, id);
    return paint != nullptr ? paint->color : engine::Color{0, 0, 0, 0};
}

std::vector<TuningLootConfig> TuningLootGroup::CloneAllData() const {
    std::vector<TuningLootConfig> all = Data;
    // ChestRewardService::Candidates lets later entries overwrite earlier ones, so a paint wins
    // over a part with the same id.
    all.insert(all.end(), Paints.begin(), Paints.end());
    return all;
}

} // namespace game
