/*
 * Fills the cards on the first frame from the saved cars: a project with a car at its index is
 * shown as owned, the rest as locked. Working out an owned card's percentage asks the loader for
 * that project's config, so the loader is told to load again after the loop. Opening and closing
 * add a sound to what the base popup does.
 */
#include "game/projects/UIProjectPanel.h"

#include "core/audio/SoundKeys.h"
#include "game/tuning/TuningConfig.h"

namespace game {

void UIProjectPanel::Construct(core::ISaveService& saveService,
                               const RaceRatingConfig& ratingConfig,
                               core::IAudioService& audioService, LevelConfigLoader& configLoader) {
    _saveService = &saveService;
    _ratingConfig = &ratingConfig;
    _audioService = &audioService;
    _configLoader = &configLoader;
}

void UIProjectPanel::Show(const ui::PopupData& inData) {
    _audioService->PlaySound(core::SoundKeys::OPEN_POPUP);
    BasePopup::Show(inData);
}

void UIProjectPanel::Close() {
    _audioService->PlaySound(core::SoundKeys::CLOSE_POPUP);
    BasePopup::Close();
}

void UIProjectPanel::OnFirstFrame() {
    const auto& cars = _saveService->GetData<CarSavable>().Value().cars;
    // With 2 cars saved and 5 cards, cards 0 and 1 are owned and 2 to 4 are locked. `locations`
    // needs an entry for each card, `carSprites` one for each owned card.
    for (int project = 0; project < std::ssize(cards); ++project) {
        if (project < std::ssize(cars)) {
            ShowOwned(project, cars[project]);
        } else {
            cards[project]->SetLockData(project + 1, carUIData->locations.at(project),
                                        _ratingConfig->newCarLevelThreshold);
        }
    }

    // Looking at the other projects left one of them in the loader's cache.
    _configLoader->Load();
}

void UIProjectPanel::ShowOwned(int project, const CarDataItem& car) {
    cards[project]->SetUnlockData(carUIData->carSprites.at(project), car.stamina, car.speed,
                                  car.income, project + 1, carUIData->locations.at(project),
                                  TuningShare(project, car), [this] { Close(); });
}

float UIProjectPanel::TuningShare(int project, const CarDataItem& car) const {
    const auto& slots = _configLoader->Get(project).tuningConfig->List();
    const auto filled = std::ranges::count_if(slots, [&car](const TuningItemConfig& slot) {
        return car.IsTuningAvailable(slot.id) && !car.IsTuningSelected(slot.id, "");
    });
    // With 3 of 4 slots filled the share is 0.75; a project without slots gives 0 instead of a
    // division by zero.
    return slots.empty() ? 0 : static_cast<float>(filled) / static_cast<float>(slots.size());
}

} // namespace game
