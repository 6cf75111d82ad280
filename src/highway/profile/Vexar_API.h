#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Event.h"

namespace highway {

/// The profile and the options of the highway's own menus, kept in the preferences. The game's
/// progress is elsewhere, in its save records.
class Vexar_API {
public:
    /// One for each Vexar_GamePlayManager::Mode.
    using HighScores = std::array<int, 4>;

    [[nodiscard]] static engine::Event<>& OnPlayerMoneyChanged();
    [[nodiscard]] static engine::Event<>& OnPlayerNameChanged();

    [[nodiscard]] static int GetCurrency();
    static void AddCurrency(int add);

    /// The caller checks the balance.
    static void ConsumeCurrency(int consume) { AddCurrency(-consume); }

    [[nodiscard]] static std::string GetPlayerName();
    static void SetPlayerName(const std::string& newPlayerName);

    /// In seconds.
    [[nodiscard]] static float GetTotalPlayedTime();

    /// Adds the time in this scene that has not been counted yet.
    static void SetTotalPlayedTime();
    [[nodiscard]] static bool IsFirstGameplay() { return GetTotalPlayedTime() <= 1; }

    // Cars, by their place in Vexar_PlayerCars.
    static void UnlockVehicle(int index);
    static void LockVehicle(int index);
    static void UnlockAllVehicles();
    [[nodiscard]] static bool OwnedVehicle(int index);
    [[nodiscard]] static std::vector<int> UnlockedVehicles();

    [[nodiscard]] static HighScores GetHighScores();
    static void SaveHighScores(const HighScores& scores);

    /// Stores one mode's score unless the stored one is higher. An unknown mode stores nothing.
    static void SubmitScore(int mode, int score);

    static void MainMenu();
    static void RestartGame();

    /// Deletes everything that is stored, the game's save records too, and loads the main menu.
    static void ResetGame();

    // Options. Every setter raises Vexar_Events::OnOptionsChanged.

    [[nodiscard]] static float GetAudioVolume();
    static void SetAudioVolume(float volume);

    [[nodiscard]] static float GetMusicVolume();
    static void SetMusicVolume(float volume);

    [[nodiscard]] static float GetDrawDistance();
    static void SetDrawDistance(float distance);

    /// The setter toggles it.
    [[nodiscard]] static bool GetShadows();
    static void SetShadows();

    /// Post-processing; the setter toggles it.
    [[nodiscard]] static bool GetPP();
    static void SetPP();

    /// A vehicle::MobileController by its number. The setter ignores any other.
    [[nodiscard]] static int GetControllerType();
    static void SetControllerType(int controllerIndex);

    [[nodiscard]] static int GetQuality();
    static void SetQuality(int qualityIndex);
};

} // namespace highway
