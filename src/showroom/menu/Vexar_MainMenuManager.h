#pragma once

#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "showroom/shop/Vexar_CartItem.h"

namespace highway {
class Vexar_Player;
}

namespace showroom {

/// The showroom: shows the catalogue's cars one at a time, sells them and their parts, and starts
/// a run with the one that is shown.
class Vexar_MainMenuManager final : public engine::Component {
public:
    // Keys of the preferences, for the scene that is started.
    static constexpr const char* SELECTED_CAR = "SelectedPlayerCarIndex";
    static constexpr const char* SELECTED_SCENE = "SelectedScene";
    static constexpr const char* SELECTED_MODE = "SelectedModeIndex";

    /// Null in a scene without one.
    [[nodiscard]] static Vexar_MainMenuManager* Instance();

    /// Shows the car at `carIndex` as it was last saved. A free one becomes the player's.
    void SpawnCar();
    void ShowSelectedCar();
    void PositiveCarIndex() { Browse(1); }
    void NegativeCarIndex() { Browse(-1); }
    void BuyCar();
    void SelectCar() const;

    static void SelectScene(const std::string& levelName);
    static void SelectMode(int modeIndex);
    /// With no scene chosen, or an unknown one, it logs an error and `async` stays null.
    void StartRace();
    static void QuitGame();

    void LoadCustomization() const;
    void ApplyCustomization() const;
    void SaveCustomization() const;

    /// In place of the cart's item of the same kind.
    void AddItemToCart(Vexar_CartItem item);
    /// Whichever item of its kind the cart holds.
    void RemoveItemFromCart(const Vexar_CartItem& item);
    /// Also takes what was being tried on off the car.
    void ClearCart();
    /// Does nothing when the money is short.
    void PurchaseCart();
    [[nodiscard]] int CartTotal() const;

    static void Testing_AddMoney();
    static void Testing_UnlockAllCars();
    static void Testing_ResetSave();

    /// For a scene: finds or makes the usual `carSpawnLocation`.
    void CreateSpawnLocation();

    engine::Handle<engine::SceneObject> carSpawnLocation;
    /// In the catalogue's order.
    std::vector<engine::Handle<engine::SceneObject>> createdCars;
    engine::Handle<highway::Vexar_Player> currentCar;
    bool headlightsOn = false;
    int carIndex = 0;
    std::vector<Vexar_CartItem> itemsInCart;
    /// The load that StartRace began.
    std::shared_ptr<engine::SceneLoad> async;

private:
    void OnCreate() override;

    void CreateCars();
    void Browse(int step);
    void RestoreUnchosenParts() const;
};

} // namespace showroom
