/*
 * Fills one card of the list in one of two states. Both setters go through Show, which writes the
 * two names and switches the owned and locked parts as opposites, so calling the other setter
 * later turns the card over completely.
 */
#include "game/projects/UIProjectCard.h"

#include <fmt/format.h>

#include "engine/text/NumberFormat.h"

namespace game {

void UIProjectCard::SetUnlockData(const engine::Sprite& carSprite, int stamina, int power,
                                  int income, int projectNumber, const std::string& locationName,
                                  float percent, std::function<void()> onSelected) {
    Show(true, projectNumber, locationName);
    carIcon->sprite = carSprite;
    // Numbers on the card start at 1 and saved cars at 0, so project 3 selects car 2.
    selectButton->SetCarIndex(projectNumber - 1, std::move(onSelected));

    staminaText->text = std::to_string(stamina + 1);
    powerText->text = std::to_string(power + 1);
    incomeText->text = std::to_string(income + 1);

    // A share of 0.25 reads as 25%, while the bar takes the share as it is.
    percentText->text = fmt::format("{}%", engine::RoundToInt(percent * 100));
    sliderBar->fillAmount = percent;
}

void UIProjectCard::SetLockData(int projectIndex, const std::string& locationName, int race) {
    Show(false, projectIndex, locationName);
    // A `race` of 6 asks the player to beat level 5.
    tipText->text = fmt::format("beat level {} with previous car", race - 1);
}

void UIProjectCard::Show(bool isUnlocked, int projectNumber, const std::string& locationName) {
    projectNameText->text = "project " + engine::FormatPadded(projectNumber, 3);
    locationNameText->text = locationName;

    for (engine::SceneObject* part :
         {&*unlockBar, &*sliderGO, &*upgradeGroupGO, &selectButton->Object(), &carIcon->Object()}) {
        part->SetActive(isUnlocked);
    }
    for (engine::SceneObject* part : {&*lockBar, &*lockCarIcon, &*lockIcon, &tipText->Object()}) {
        part->SetActive(!isUnlocked);
    }
}

} // namespace game
