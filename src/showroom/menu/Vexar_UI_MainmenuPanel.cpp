/*
 * Keeps the showroom's screen in step with the profile, the manager and the shown car. Input is
 * passed on to Vexar_MainMenuManager or the profile, and results come back in two ways: events
 * refresh the name, the money and the car's offer, while OnFrame polls the bars, the open cart and
 * the loading progress. Between frames the panel remembers only a handle to the manager and a copy
 * of the cart as last listed. OnCreate picks the first menu, OnEnable subscribes, and OnFirstFrame
 * draws the values that no event has announced yet.
 */
#include "showroom/menu/Vexar_UI_MainmenuPanel.h"

#include "engine/scene/Find.h"
#include "engine/scene/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "highway/player/Vexar_Events.h"
#include "highway/player/Vexar_Player.h"
#include "highway/profile/Vexar_API.h"
#include "highway/profile/Vexar_PlayerCars.h"
#include "showroom/shop/CartRows.h"
#include "showroom/widgets/Vexar_UI_InfoDisplayer.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/aids/Drovik_Stability.h"
#include "vehicle/customization/Drovik_Customizer.h"
#include "vehicle/customization/Drovik_VehicleUpgrade_UpgradeManager.h"
#include "vehicle/drivetrain/Drovik_Differential.h"
#include "vehicle/drivetrain/Drovik_Engine.h"

namespace showroom {

using engine::SceneObject;
using highway::Vexar_API;
using highway::Vexar_Events;

namespace {

constexpr int GUEST_NUMBERS = 999;

// What the empty and the full bar stand for.
constexpr engine::Vec2 TORQUE_RANGE{-400, 800};
constexpr engine::Vec2 TRACTION_RANGE{0, 0.5F};
// Runs downwards because a lower ratio means taller gearing and so a fuller speed bar: 5.31 is
// empty, 4.055 is half and 2.8 is full.
constexpr engine::Vec2 FINAL_DRIVE_RANGE{5.31F, 2.8F};
/// The share of the final drive ratio that the best speed upgrade leaves.
constexpr float TALLEST_GEARING = 0.6F;

// Gives 0 at range.x and 1 at range.y: a torque of 200 gives (200 + 400) / 1200 = 0.5.
float Share(engine::Vec2 range, float value) {
    return engine::InverseLerp(range.x, range.y, value);
}

// Includes inactive texts because captions are also written while their button is hidden. The
// button must have a text, as the result is dereferenced unchecked.
engine::Text& CaptionOf(const SceneObject& button) {
    return *button.GetInChildren<engine::Text>(engine::Search::IncludeInactive);
}

} // namespace

Vexar_UI_MainmenuPanel* Vexar_UI_MainmenuPanel::Instance() {
    return engine::FindInstance<Vexar_UI_MainmenuPanel>();
}

// Looks the manager up on first use and keeps it in a mutable handle, so that const methods can
// call this. The scene must hold a manager by then, since the result is a reference.
Vexar_MainMenuManager& Vexar_UI_MainmenuPanel::MainMenuManager() const {
    if (!_mainMenuManager) {
        _mainMenuManager = Vexar_MainMenuManager::Instance();
    }
    return *_mainMenuManager;
}

void Vexar_UI_MainmenuPanel::EnableMenu(SceneObject& menu) const {
    // The stats panel and the cart panel are not in this list, so switching menus leaves them as
    // they are.
    for (const auto& other :
         {welcomeMenu, mainMenu, optionsMenu, carSelectionMenu, customizationSelectionMenu,
          modsSelectionMenu, sceneSelectionMenu, loadingScreen}) {
        other->SetActive(false);
    }

    // Must follow the loop, which has just hidden this menu along with the rest.
    menu.SetActive(true);
    // The scores are read anew at each opening, so no event has to keep them current.
    if (modsSelectionMenu == &menu) {
        BestScores();
    }
}

void Vexar_UI_MainmenuPanel::BestScores() const {
    // The order must match that of HighScores, since the label at each position gets the score at
    // the same position.
    const std::array labels{bestScoreOneWay, bestScoreTwoWay, bestScoreTimeLeft, bestScoreBomb};
    const Vexar_API::HighScores scores = Vexar_API::GetHighScores();

    for (std::size_t mode = 0; mode < labels.size(); ++mode) {
        labels[mode]->text = fmt::format("BEST SCORE\n{}", scores[mode]);
    }
}

void Vexar_UI_MainmenuPanel::EnterPlayerName() const {
    Vexar_API::SetPlayerName(playerNameInputField->Value());
    // The name is read back from the profile, so the greeting shows what is stored there rather
    // than what was typed.
    Vexar_UI_InfoDisplayer::Announce(fmt::format("Welcome {}!", Vexar_API::GetPlayerName()));
    EnableMenu(*mainMenu);
}

// Runs on each OnVehicleChanged and once from OnFirstFrame. Ownership decides which one of the two
// buttons is visible, so a car can be bought or selected but not both.
void Vexar_UI_MainmenuPanel::CheckCurrentVehicle(int carIndex) const {
    const auto& entry = highway::Vexar_PlayerCars::Instance().cars.at(carIndex);
    const bool isOwned = Vexar_API::OwnedVehicle(carIndex);

    vehicleNameText->text = entry.vehicleName;
    CaptionOf(*buyCarButton).text = isOwned ? "" : fmt::format("$ {}", entry.price);
    buyCarButton->SetActive(!isOwned);
    selectCarButton->SetActive(isOwned);
}

void Vexar_UI_MainmenuPanel::CheckItemPurchased(const Vexar_CartItem& item) const {
    // The bare saveKey is looked up, so this kind of ownership does not depend on the car that is
    // shown.
    OfferUnlessOwned(item, item.saveKey);

    if (item.itemType == Vexar_CartItem::CartItemType::Customization) {
        Vexar_UI_InfoDisplayer::Announce(
            "Added Unlocker To The Cart, Purchase It To Use Customization");
    }
}

// The customizer's saveFileName goes in front of the item's key, so an upgrade counts as owned
// only under that file name. Needs a current car; one without a customizer leaves the cart alone.
void Vexar_UI_MainmenuPanel::CheckUpgradePurchased(const Vexar_CartItem& item) const {
    if (const auto* customizer = MainMenuManager().currentCar->CustomizerOrWarn()) {
        OfferUnlessOwned(item, customizer->saveFileName + item.saveKey);
    }
}

// OnFrame calls this on every frame while the cart panel is open, so the rows are rebuilt only
// when the manager's cart differs from the copy in _listedItems.
void Vexar_UI_MainmenuPanel::UpdateCartItemsList() {
    const Vexar_MainMenuManager& manager = MainMenuManager();

    // The rows stay while the cart does: one that was replaced under a finger could not be tapped.
    if (_listedItems != manager.itemsInCart) {
        _listedItems = manager.itemsInCart;
        for (const auto* row : cartItemsContent->GetAllInChildren<Vexar_UI_CartItem>(
                 engine::Search::IncludeInactive)) {
            // The old rows go at once, before the new ones are added, so the content does not hold
            // both lists together.
            row->Object().DestroyNow();
        }
        for (const Vexar_CartItem& item : _listedItems) {
            engine::Instantiate(cartItemReference, cartItemsContent.Get())
                .Require<Vexar_UI_CartItem>()
                .SetItem(item);
        }
    }

    // Refreshed on every call, outside the comparison above. A total of 0 hides the button.
    purchaseCartButton->SetActive(manager.CartTotal() > 0);
    CaptionOf(*purchaseCartButton).text = fmt::format("Purchase For\n$ {}", manager.CartTotal());
}

// Changes only the manager's cart; the row appears when UpdateCartItemsList next compares the
// lists.
void Vexar_UI_MainmenuPanel::AddItemToCart(const Vexar_CartItem& item) const {
    MainMenuManager().AddItemToCart(item);
}

void Vexar_UI_MainmenuPanel::RemoveItemFromCart(const Vexar_CartItem& item) const {
    MainMenuManager().RemoveItemFromCart(item);
}

void Vexar_UI_MainmenuPanel::OnCreate() {
    if (Vexar_API::IsFirstGameplay()) {
        // Only a suggestion: it is stored once EnterPlayerName runs, and filling it in does not
        // notify the field's listeners.
        playerNameInputField->SetValueWithoutNotify(
            fmt::format("New Player {}", engine::Random().Range(0, GUEST_NUMBERS)));
        EnableMenu(*welcomeMenu);
    } else {
        EnableMenu(*mainMenu);
    }
}

void Vexar_UI_MainmenuPanel::OnEnable() {
    Vexar_Events::Instance().OnVehicleChanged.Subscribe(
        this, &Vexar_UI_MainmenuPanel::CheckCurrentVehicle);
    Vexar_API::OnPlayerNameChanged().Subscribe(this, &Vexar_UI_MainmenuPanel::ShowPlayerName);
    Vexar_API::OnPlayerMoneyChanged().Subscribe(this, &Vexar_UI_MainmenuPanel::ShowMoney);
}

void Vexar_UI_MainmenuPanel::OnFirstFrame() {
    ShowPlayerName();
    ShowMoney();

    // The manager may have shown its first car before this panel listened.
    CheckCurrentVehicle(MainMenuManager().carIndex);
}

void Vexar_UI_MainmenuPanel::OnFrame() {
    const Vexar_MainMenuManager& manager = MainMenuManager();
    // There may be no car yet, in which case the bars keep their fill.
    if (manager.currentCar) {
        ShowStats(*manager.currentCar);
        ShowUpgradedStats(*manager.currentCar);
    }
    if (cartPanel->IsActive()) {
        UpdateCartItemsList();
    }
    // The load is null until StartRace has begun one, and the bar stops following it once it is
    // done.
    if (manager.async != nullptr && !manager.async->isDone) {
        loadingBar->SetValue(manager.async->progress);
    }
}

// Takes back the three subscriptions of OnEnable, which are keyed by this panel, so that no event
// calls it while it is disabled.
void Vexar_UI_MainmenuPanel::OnDisable() {
    Vexar_Events::Instance().OnVehicleChanged.Unsubscribe(this);
    Vexar_API::OnPlayerNameChanged().Unsubscribe(this);
    Vexar_API::OnPlayerMoneyChanged().Unsubscribe(this);
}

void Vexar_UI_MainmenuPanel::ShowPlayerName() const {
    playerName->text = Vexar_API::GetPlayerName();
}

void Vexar_UI_MainmenuPanel::ShowMoney() const {
    currency->text = fmt::format("$ {}", Vexar_API::GetCurrency());
}

void Vexar_UI_MainmenuPanel::ShowStats(const highway::Vexar_Player& player) const {
    const vehicle::Drovik_CarController& car = player.CarController();

    if (const auto* motor = car.Engine()) {
        vehicleStats_Engine->fillAmount = Share(TORQUE_RANGE, motor->maximumTorqueAsNM);
    }
    if (const auto* stability = car.Stability()) {
        vehicleStats_Handling->fillAmount =
            Share(TRACTION_RANGE, stability->tractionHelperStrength);
    }
    if (const auto* differential = car.Differential()) {
        vehicleStats_Speed->fillAmount = Share(FINAL_DRIVE_RANGE, differential->finalDriveRatio);
    }
}

void Vexar_UI_MainmenuPanel::ShowUpgradedStats(const highway::Vexar_Player& player) const {
    auto* customizer = player.CarController().Customizer();
    auto* upgrades = customizer != nullptr ? customizer->UpgradeManager() : nullptr;
    // Without upgrades the bars are emptied, or they would go on showing the previous car's
    // potential.
    if (upgrades == nullptr) {
        vehicleStats_Engine_Upgraded->fillAmount = 0;
        vehicleStats_Handling_Upgraded->fillAmount = 0;
        vehicleStats_Speed_Upgraded->fillAmount = 0;
        return;
    }

    const auto& motor = upgrades->Engine();
    const auto& handling = upgrades->Handling();
    const auto& speed = upgrades->Speed();
    // An efficiency of 1 keeps the default ratio and 2 leaves 0.6 of it. At 1.5 the factor is 0.8,
    // so a default of 4 becomes 3.2, which fills about 0.84 of the bar.
    const float ratio = speed.defRatio * engine::Lerp(1, TALLEST_GEARING, speed.efficiency - 1);

    // Torque and handling grow in direct proportion to efficiency: a default of 200 at 1.2 gives
    // 240, and (240 + 400) / 1200 fills about 0.53.
    vehicleStats_Engine_Upgraded->fillAmount =
        Share(TORQUE_RANGE, motor.defEngine * motor.efficiency);
    vehicleStats_Handling_Upgraded->fillAmount =
        Share(TRACTION_RANGE, handling.defHandling * handling.efficiency);
    vehicleStats_Speed_Upgraded->fillAmount = Share(FINAL_DRIVE_RANGE, ratio);
}

void Vexar_UI_MainmenuPanel::OfferUnlessOwned(const Vexar_CartItem& item,
                                              const std::string& ownershipKey) const {
    // The key's presence alone means owned; its value is not read. Choosing an owned item also
    // takes an unpaid one of the same kind out of the cart.
    if (engine::PerRun<engine::Preferences>().HasKey(ownershipKey)) {
        RemoveItemFromCart(item);
    } else {
        AddItemToCart(item);
    }
}

} // namespace showroom
