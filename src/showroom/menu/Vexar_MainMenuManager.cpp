/*
 * Runs the car showroom: browsing, buying, customizing and starting a race. OnCreate builds one
 * inactive car for each catalogue entry, and from then on `carIndex` picks both the entry and its
 * car. Browsing, buying and the stored selection all end in SpawnCar, which shows a car that
 * already exists, makes it `currentCar` and announces it. The customization and cart methods work
 * on `currentCar`, so a car must have been shown before they are called. Choices for the race go
 * through the preferences store.
 */
#include "showroom/menu/Vexar_MainMenuManager.h"

#include <numeric>

#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/scene/Find.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "highway/player/Vexar_Events.h"
#include "highway/player/Vexar_Player.h"
#include "highway/profile/Vexar_API.h"
#include "highway/profile/Vexar_PlayerCars.h"
#include "highway/profile/Vexar_Settings.h"
#include "showroom/options/Vexar_UIOptionsManager.h"
#include "showroom/shop/CartButtons.h"
#include "showroom/widgets/Vexar_UI_InfoDisplayer.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/customization/Drovik_Customizer.h"
#include "vehicle/customization/Drovik_VehicleUpgrade_PaintManager.h"
#include "vehicle/customization/Drovik_VehicleUpgrade_WheelManager.h"
#include "vehicle/services/Drovik.h"
#include "vehicle/visuals/Drovik_Lights.h"

namespace showroom {

using engine::SceneObject;
using highway::Vexar_API;
using vehicle::Drovik_Customizer;

namespace {

constexpr const char* SPAWN_LOCATION_NAME = "Vexar_SpawnLocation";
constexpr int TESTING_MONEY = 10000;

engine::Preferences& Store() {
    return engine::PerRun<engine::Preferences>();
}

const auto& Catalogue() {
    return highway::Vexar_PlayerCars::Instance().cars;
}

void RefreshPriceTags() {
    // Inactive objects are included, so that tags on closed panels are up to date when they open.
    for (auto* item :
         engine::FindComponents<Vexar_UI_PurchaseItem>(engine::Search::IncludeInactive)) {
        item->CheckPurchase();
    }
    for (auto* upgrade :
         engine::FindComponents<Vexar_UI_PurchaseUpgrade>(engine::Search::IncludeInactive)) {
        upgrade->CheckPurchase();
    }
}

} // namespace

Vexar_MainMenuManager* Vexar_MainMenuManager::Instance() {
    return engine::FindInstance<Vexar_MainMenuManager>();
}

void Vexar_MainMenuManager::SpawnCar() {
    const auto& entry = Catalogue().at(carIndex);
    // A car that is free, or marked as unlocked in the catalogue, becomes owned as soon as it is
    // shown.
    if (entry.price <= 0 || entry.unlocked) {
        Vexar_API::UnlockVehicle(carIndex);
    }

    // Hides the whole row first, so that one car at most is active whichever was shown before.
    for (const auto& car : createdCars) {
        car->SetActive(false);
    }
    SceneObject& shown = *createdCars.at(carIndex);
    shown.SetActive(true);

    currentCar = shown.Require<highway::Vexar_Player>();
    vehicle::Drovik::RegisterPlayerVehicle(currentCar->CarController(), false, false);
    LoadCustomization();
    ApplyCustomization();
    highway::Vexar_Events::Event_OnVehicleChanged(carIndex);
}

void Vexar_MainMenuManager::ShowSelectedCar() {
    // The stored index may not fit the present catalogue: with five cars, 7 becomes 4 and -1
    // becomes 0. The outer max also turns the -1 of an empty list into 0, on which at() in
    // SpawnCar throws.
    carIndex = std::max(
        std::min(Store().GetInt(SELECTED_CAR), static_cast<int>(createdCars.size()) - 1), 0);
    SpawnCar();
}

void Vexar_MainMenuManager::BuyCar() {
    if (Vexar_API::OwnedVehicle(carIndex)) {
        engine::LogError("Car is already owned!");
        return;
    }

    const int price = Catalogue().at(carIndex).price;
    // At a price of 5000 and a balance of 3000, 2000 is missing; a balance equal to the price is
    // enough.
    if (const int missing = price - Vexar_API::GetCurrency(); missing > 0) {
        Vexar_UI_InfoDisplayer::Announce(
            fmt::format("You have to earn {} more money to buy this vehicle", missing));
        return;
    }

    Vexar_API::ConsumeCurrency(price);
    Vexar_API::UnlockVehicle(carIndex);
    // Shows the same car again, now owned, which also raises the vehicle-changed event for
    // listeners.
    SpawnCar();
}

void Vexar_MainMenuManager::SelectCar() const {
    // Browsing alone stores nothing. Until this runs, here or through StartRace, ShowSelectedCar
    // goes back to the car stored before.
    Store().SetInt(SELECTED_CAR, carIndex);
}

void Vexar_MainMenuManager::SelectScene(const std::string& levelName) {
    Store().SetString(SELECTED_SCENE, levelName);
}

void Vexar_MainMenuManager::SelectMode(int modeIndex) {
    Store().SetInt(SELECTED_MODE, modeIndex);
}

void Vexar_MainMenuManager::StartRace() {
    SelectCar();

    const std::string scene = Store().GetString(SELECTED_SCENE);
    // A negative index means that the stored name matches no scene, so nothing is loaded.
    if (engine::Scenes().IndexOf(scene) < 0) {
        engine::LogError("Cannot start the race: there is no scene named \"{}\"", scene);
        return;
    }
    async = engine::Scenes().Load(scene);
}

void Vexar_MainMenuManager::QuitGame() {
    engine::Runtime::Current().Quit();
}

void Vexar_MainMenuManager::LoadCustomization() const {
    if (Drovik_Customizer* customizer = currentCar->CustomizerOrWarn()) {
        customizer->Load();
    }
}

void Vexar_MainMenuManager::ApplyCustomization() const {
    if (Drovik_Customizer* customizer = currentCar->CustomizerOrWarn()) {
        customizer->Initialize();
    }
}

void Vexar_MainMenuManager::SaveCustomization() const {
    if (Drovik_Customizer* customizer = currentCar->CustomizerOrWarn()) {
        customizer->Save();
    }
}

void Vexar_MainMenuManager::AddItemToCart(Vexar_CartItem item) {
    // Keeps the cart to one item of a type: a second paint replaces the first. It has to come
    // before the move, which empties `item`.
    RemoveItemFromCart(item);
    itemsInCart.push_back(std::move(item));
}

void Vexar_MainMenuManager::RemoveItemFromCart(const Vexar_CartItem& item) {
    // Copies the type, because `item` may refer to an entry of the cart itself, which erase_if
    // moves about while it compares.
    std::erase_if(itemsInCart, [kind = item.itemType](const Vexar_CartItem& entry) {
        return entry.itemType == kind;
    });
}

void Vexar_MainMenuManager::ClearCart() {
    // Goes back to the saved customization. Parts for which nothing is chosen in it are restored
    // afterwards, as that can be told only once it is loaded.
    itemsInCart.clear();
    LoadCustomization();
    ApplyCustomization();
    RestoreUnchosenParts();
    RefreshPriceTags();
}

void Vexar_MainMenuManager::PurchaseCart() {
    // A total equal to the balance passes. If the money falls short, the cart stays as it is.
    if (Vexar_API::GetCurrency() < CartTotal()) {
        return;
    }

    // The total is summed from the cart, so it is charged before the cart is cleared. The tags are
    // refreshed last, once the keys are stored and the cart is empty.
    Vexar_API::ConsumeCurrency(CartTotal());
    for (const Vexar_CartItem& item : itemsInCart) {
        Store().SetInt(item.saveKey, 1);
    }

    SaveCustomization();
    itemsInCart.clear();
    RefreshPriceTags();
}

int Vexar_MainMenuManager::CartTotal() const {
    // Items at 300 and 450 make 750; an empty cart costs 0.
    return std::accumulate(itemsInCart.begin(), itemsInCart.end(), 0,
                           [](int sum, const Vexar_CartItem& item) { return sum + item.price; });
}

void Vexar_MainMenuManager::Testing_AddMoney() {
    Vexar_API::AddCurrency(TESTING_MONEY);
}

void Vexar_MainMenuManager::Testing_UnlockAllCars() {
    Vexar_API::UnlockAllVehicles();
}

void Vexar_MainMenuManager::Testing_ResetSave() {
    Vexar_API::ResetGame();
}

void Vexar_MainMenuManager::CreateSpawnLocation() {
    // A spawn location already in the scene is kept, with its place and rotation; otherwise a new
    // object gets the same name, so that a later call finds it.
    carSpawnLocation = SceneObject::FindInScene(SPAWN_LOCATION_NAME);
    if (!carSpawnLocation) {
        carSpawnLocation = SceneObject::Create(SPAWN_LOCATION_NAME);
    }
}

void Vexar_MainMenuManager::OnCreate() {
    // The time scale and the audio listener are not part of this scene, so a pause left over from
    // a race is undone here.
    engine::Time::SetScale(1);
    auto& audio = engine::PerRun<engine::Audio>();
    audio.listenerVolume = Store().GetFloat("MasterVolume", 1);
    audio.listenerPaused = false;

    if (auto* options = Vexar_UIOptionsManager::Instance()) {
        options->RefreshOptions();
    }
    // Tests for the key and not for the amount, so a player who has spent everything is not given
    // the initial money again.
    if (!Store().HasKey("Currency")) {
        Store().SetInt("Currency", highway::Vexar_Settings::Instance().initialMoney);
    }

    // The cars have to exist before one can be shown. `carSpawnLocation` must be set by now, as
    // each car is placed there.
    CreateCars();
    ShowSelectedCar();
}

void Vexar_MainMenuManager::CreateCars() {
    for (const auto& entry : Catalogue()) {
        vehicle::Drovik_CarController& car = vehicle::Drovik::SpawnJastel(
            engine::LoadTemplate(entry.playerCar), carSpawnLocation->Position(),
            carSpawnLocation->Rotation(), false, false, false);
        if (vehicle::Drovik_Lights* lights = car.Lights()) {
            lights->lowBeamHeadlights = headlightsOn;
        }

        // Appended in catalogue order, which is what lets `carIndex` serve for both lists.
        createdCars.emplace_back(car.Object());
        car.Object().SetActive(false);
    }
}

void Vexar_MainMenuManager::Browse(int step) {
    const int count = static_cast<int>(createdCars.size());
    // Adding `count` keeps a step back from going negative: with five cars, 0 and -1 give 4, and 4
    // and 1 give 0. It needs at least one car and a step no lower than -`count`.
    carIndex = (carIndex + step + count) % count;
    SpawnCar();
}

void Vexar_MainMenuManager::RestoreUnchosenParts() const {
    Drovik_Customizer* customizer = currentCar->CarController().Customizer();
    if (customizer == nullptr) {
        return;
    }

    // A wheel or colour that was chosen stays on the car; just a part without a choice is set
    // back, which takes off what was merely tried on.
    if (auto* wheels = customizer->WheelManager();
        wheels != nullptr && wheels->wheelIndex == vehicle::NOTHING_CHOSEN) {
        wheels->Restore();
    }
    if (auto* paint = customizer->PaintManager();
        paint != nullptr && vehicle::IsUnpainted(paint->color)) {
        paint->Restore();
    }
}

} // namespace showroom
