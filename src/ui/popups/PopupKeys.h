#pragma once

namespace ui {

/// The ids of the game's popups. Each one's template is registered as "Popups/" and its id.
struct PopupKeys {
    static constexpr const char* CARD_CASH_POPUP = "CardCashPopup";
    static constexpr const char* CHEST_REWARD_POPUP = "ChestRewardPopup";
    static constexpr const char* CLAIM_CHEST_POPUP = "ClaimChestPopup";
    static constexpr const char* LOW_RACE_RATING_POP_UP = "LowRaceRatingPopUp";
    static constexpr const char* PAUSE_POPUP = "PausePopup";
    static constexpr const char* PROJECTS_PANEL_POPUP = "ProjectsPanelPopup";
    static constexpr const char* SETTINGS_POPUP = "SettingsPopup";
    static constexpr const char* TUTORIAL_POP_UP1 = "TutorialPopUp1";
    static constexpr const char* TUTORIAL_POP_UP2 = "TutorialPopUp2";
};

} // namespace ui
