#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "showroom/menu/Vexar_MainMenuManager.h"

namespace showroom {

/// The showroom's screen: its menus, the player's name and money, the shown car's name and bars,
/// and the cart's list.
class Vexar_UI_MainmenuPanel final : public engine::Component {
public:
    /// Null in a scene without one.
    [[nodiscard]] static Vexar_UI_MainmenuPanel* Instance();
    [[nodiscard]] Vexar_MainMenuManager& MainMenuManager() const;

    /// Shows one of the menus in place of the others.
    void EnableMenu(engine::SceneObject& menu) const;
    void SetPanelTitleText(std::string title) const { panelTitleText->text = std::move(title); }
    void SetModsPanel(bool state) const { carStatsPanel->SetActive(state); }

    void BestScores() const;
    void EnterPlayerName() const;
    /// Names the car, and offers to buy it or to select it.
    void CheckCurrentVehicle(int carIndex) const;

    // Each puts an item into the cart, or takes its kind out when the item is already owned.
    void CheckItemPurchased(const Vexar_CartItem& item) const;
    void CheckUpgradePurchased(const Vexar_CartItem& item) const;
    void UpdateCartItemsList();

    // For the buttons: each is the manager's operation of the same name.
    void BuyCar() const { MainMenuManager().BuyCar(); }
    void SelectCar() const { MainMenuManager().SelectCar(); }
    void PositiveCarIndex() const { MainMenuManager().PositiveCarIndex(); }
    void NegativeCarIndex() const { MainMenuManager().NegativeCarIndex(); }
    void SelectScene(const std::string& name) const { MainMenuManager().SelectScene(name); }
    void SelectMode(int modeIndex) const { MainMenuManager().SelectMode(modeIndex); }
    void StartRace() const { MainMenuManager().StartRace(); }
    void QuitGame() const { MainMenuManager().QuitGame(); }
    void SaveCustomization() const { MainMenuManager().SaveCustomization(); }
    void LoadCustomization() const { MainMenuManager().LoadCustomization(); }
    void ApplyCustomization() const { MainMenuManager().ApplyCustomization(); }
    void AddItemToCart(const Vexar_CartItem& item) const;
    void RemoveItemFromCart(const Vexar_CartItem& item) const;
    void ClearCart() const { MainMenuManager().ClearCart(); }
    void PurchaseCart() const { MainMenuManager().PurchaseCart(); }
    void Testing_AddMoney() const { MainMenuManager().Testing_AddMoney(); }
    void Testing_UnlockAllCars() const { MainMenuManager().Testing_UnlockAllCars(); }
    void Testing_ResetSave() const { MainMenuManager().Testing_ResetSave(); }

    engine::Handle<engine::SceneObject> welcomeMenu;
    engine::Handle<engine::SceneObject> mainMenu;
    engine::Handle<engine::SceneObject> carSelectionMenu;
    engine::Handle<engine::SceneObject> customizationSelectionMenu;
    engine::Handle<engine::SceneObject> modsSelectionMenu;
    engine::Handle<engine::SceneObject> sceneSelectionMenu;
    engine::Handle<engine::SceneObject> carStatsPanel;
    engine::Handle<engine::SceneObject> optionsMenu;
    engine::Handle<engine::SceneObject> loadingScreen;
    engine::Handle<engine::Slider> loadingBar;

    /// Its first text shows the price.
    engine::Handle<engine::SceneObject> buyCarButton;
    engine::Handle<engine::SceneObject> selectCarButton;

    engine::Handle<engine::Text> playerName;
    engine::Handle<engine::Text> currency;
    engine::Handle<engine::Text> panelTitleText;
    engine::Handle<engine::Text> vehicleNameText;
    engine::Handle<engine::Text> bestScoreOneWay;
    engine::Handle<engine::Text> bestScoreTwoWay;
    engine::Handle<engine::Text> bestScoreTimeLeft;
    engine::Handle<engine::Text> bestScoreBomb;
    engine::Handle<engine::TextInput> playerNameInputField;

    // The car as it is, and as it would be with every upgrade.
    engine::Handle<engine::Image> vehicleStats_Engine;
    engine::Handle<engine::Image> vehicleStats_Handling;
    engine::Handle<engine::Image> vehicleStats_Speed;
    engine::Handle<engine::Image> vehicleStats_Engine_Upgraded;
    engine::Handle<engine::Image> vehicleStats_Handling_Upgraded;
    engine::Handle<engine::Image> vehicleStats_Speed_Upgraded;

    engine::Handle<engine::SceneObject> cartPanel;
    /// Its first text shows the total.
    engine::Handle<engine::SceneObject> purchaseCartButton;
    engine::Handle<engine::SceneObject> cartItemsContent;
    /// A row of the list, with a Vexar_UI_CartItem on top.
    engine::Template cartItemReference;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    void ShowPlayerName() const;
    void ShowMoney() const;
    void ShowStats(const highway::Vexar_Player& player) const;
    void ShowUpgradedStats(const highway::Vexar_Player& player) const;
    void OfferUnlessOwned(const Vexar_CartItem& item, const std::string& ownershipKey) const;

    mutable engine::Handle<Vexar_MainMenuManager> _mainMenuManager;
    std::vector<Vexar_CartItem> _listedItems;
};

} // namespace showroom
