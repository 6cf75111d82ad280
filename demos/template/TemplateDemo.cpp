/*
 * Builds a small game loop out of the retired managers and screens: play, choose to win or lose,
 * then go on or retry. The project context holds the currency and level managers, which the level
 * builder reads through their instances, so it has to be built before any level. Each level scene
 * makes its own game manager, sounds, wallet and four hidden screens, and gives the screens to a
 * UIController. The buttons then drive everything: the in-game ones change the game's state, while
 * those of the last two screens move coins and ask the level manager for a scene.
 */
#include "demos/template/TemplateDemo.h"

#include "app/ProjectContext.h"
#include "content/theme/Theme.h"
#include "engine/async/Wait.h"
#include "engine/scene/SceneLoader.h"
#include "retired/template/CurrencyManager.h"
#include "retired/template/LevelManager.h"
#include "retired/template/SoundManager.h"
#include "retired/template/UIController.h"
#include "ui/widgets/ClaimCoins.h"

namespace demos {
namespace {

using namespace content;
using retired::CurrencyManager;
using retired::GameState;
using retired::LevelManager;
using retired::SoundManager;

constexpr int COINS_FOR_LEVEL = 25;
constexpr int RETRY_PRICE = 10;
constexpr int FLYING_COINS = 12;
constexpr float COIN_SIZE = 80;
constexpr float COIN_SCATTER = 220;
// Only the wait between the claim and the next level. ClaimCoins is not given this value, so a
// change here does not alter the coins' own flight.
constexpr float COIN_FLIGHT_SECONDS = 2.5F;
constexpr float LOADING_SECONDS = 0.5F;
constexpr Vec2 FRAME_SIZE{FRAME_WIDTH, 760};

engine::Button& AddAction(SceneObject& column, std::string name, std::string text, Tone tone) {
    return AddTextButton(column, std::move(name), std::move(text), tone, Sized(WIDE_BUTTON_SIZE))
        .button;
}

/// A screen with a framed column of widgets, which is returned.
template <class Screen>
SceneObject& AddWindow(SceneObject& canvas, engine::Handle<Screen>& screen, std::string title) {
    // Fills in the caller's handle, with the object named after the screen's type. The caller
    // needs the handle for the screen's own fields, and the returned column for its widgets.
    screen = AddAt<Screen>(canvas, engine::TypeName(typeid(Screen)));
    // Each screen starts hidden, so that showing one is left to whoever holds the screens.
    screen->Object().SetActive(false);
    return AddColumn(AddFrame(screen->Object(), std::move(title), FRAME_SIZE).body, "column")
        .Object();
}

// The getter and setter come as member pointers, so the same row serves both the sound and the
// music.
void AddSwitch(SceneObject& column, const std::string& name, SoundManager& sounds,
               bool (SoundManager::*get)() const, void (SoundManager::*set)(bool)) {
    SceneObject& row = AddRow(column, "row", Sized({WIDE_BUTTON_SIZE.x, TOGGLE_SIZE.y})).Object();
    AddInlineLabel(row, "label", name, LABEL);

    engine::Toggle& toggle = AddToggle(row, name + "Toggle", Sized(TOGGLE_SIZE));
    // Shows the current setting without raising onValueChanged, so building the menu never counts
    // as a change by the player.
    toggle.SetOnWithoutNotify((sounds.*get)());
    toggle.onValueChanged.Subscribe(&sounds, set);
}

retired::UIElement& AddMainMenu(SceneObject& canvas, SoundManager& sounds) {
    engine::Handle<retired::MainMenuUI> menu;
    SceneObject& column = AddWindow(canvas, menu, "MENU");

    AddSwitch(column, "Sound", sounds, &SoundManager::SoundEnable, &SoundManager::SetSoundEnable);
    AddSwitch(column, "Music", sounds, &SoundManager::MusicEnable, &SoundManager::SetMusicEnable);
    menu->playButton = AddAction(column, "playButton", "PLAY", Tone::Green);
    menu->playButton->onClick.Subscribe(&sounds,
                                        [&sounds] { sounds.PlayMusic("music_driving", 1); });
    return *menu;
}

retired::UIElement& AddInGameScreen(SceneObject& canvas, SoundManager& sounds) {
    engine::Handle<retired::InGameUI> screen;
    SceneObject& column = AddWindow(canvas, screen, "HOW DID IT GO?");

    // The inner handler outlives this call, so it copies the outcome and the sound's pointer. That
    // pointer must be to text that lasts, as the literals below do.
    const auto endOn = [&sounds](engine::Button& button, GameState outcome, const char* sound) {
        button.onClick.Subscribe(&sounds, [&sounds, outcome, sound] {
            sounds.PlaySound(sound, 1);
            retired::GameManager::Instance()->ChangeState(outcome);
        });
    };
    endOn(AddAction(column, "winButton", "WIN", Tone::Gold), GameState::Victory, "upgrade");
    endOn(AddAction(column, "loseButton", "LOSE", Tone::Red), GameState::Defeat, "crash_1");
    return *screen;
}

// Run through the coin template in AddVictoryScreen, for the coins that fly to the wallet.
void BuildCoin(SceneObject& coin) {
    RectOf(coin).SetSize(Vec2(COIN_SIZE));
    coin.Add<engine::Image>().sprite = "icons/coin";
    coin.Add<ui::UICoin>();
}

retired::UIElement& AddVictoryScreen(SceneObject& canvas, SceneObject& wallet) {
    engine::Handle<retired::VictoryScreen> screen;
    SceneObject& column = AddWindow(canvas, screen, "VICTORY");

    auto& claim = screen->Object().Add<ui::ClaimCoins>();
    claim.coinsForLevelText = AddInlineLabel(column, "coinsForLevelText", "", HERO);
    claim.totalCoinsText = AddInlineLabel(column, "totalCoinsText", "", LABEL);
    // The same button goes to the screen and to the claim, so both act on one widget.
    claim.nextButton = screen->nextLevelButton =
        AddAction(column, "nextLevelButton", "NEXT", Tone::Green);
    // The coins start from the reward's label and end at the wallet, which is why the wallet has
    // to be built before this screen.
    claim.coinsSpawnPosition = claim.coinsForLevelText->Rect();
    claim.coinsDestination = RectOf(wallet);
    claim.coinTemplate = {"coin", BuildCoin};
    claim.coinsSpawnAmount = FLYING_COINS;
    claim.coinsCircleRadius = COIN_SCATTER;
    // The same constant is paid out in the click handler below, which keeps the amount shown and
    // the amount credited equal.
    claim.CoinsForLevel = COINS_FOR_LEVEL;

    claim.nextButton->onClick.Subscribe(&claim, [&claim] {
        // Comes first, so that a second click during the 2.5 seconds before the next level cannot
        // pay the 25 coins again.
        claim.nextButton->SetInteractable(false);
        // The coins are credited on the click and do not wait for the flight or the next scene.
        CurrencyManager::Instance()->AddCurrency(COINS_FOR_LEVEL);
        // The timer belongs to the claim, and so to this scene's canvas, and not to the level
        // manager it calls.
        engine::CallAfter(&claim, COIN_FLIGHT_SECONDS,
                          [] { LevelManager::Instance()->LoadNextLevel(); });
    });
    return *screen;
}

retired::UIElement& AddDefeatScreen(SceneObject& canvas) {
    engine::Handle<retired::DefeatScreen> screen;
    SceneObject& column = AddWindow(canvas, screen, "DEFEAT");

    screen->restartLevelButton = AddAction(column, "restartLevelButton", "RETRY", Tone::Blue);
    screen->restartLevelButton->onClick.Subscribe(&*screen, [] {
        CurrencyManager::Instance()->SpendCurrency(RETRY_PRICE);
        LevelManager::Instance()->RestartLevel();
    });
    return *screen;
}

SceneObject& AddWallet(SceneObject& canvas) {
    const PillView wallet = AddPill(canvas, "wallet", "balanceText", "icons/coin",
                                    At(anchor::TOP, {0, -MARGIN}, MONEY_PILL_SIZE));
    // Binds to the label in the scene and not to the local `wallet`, so the handler can still use
    // it after this function returns.
    const auto show = [&label = wallet.value](unsigned balance) {
        label.text = std::to_string(balance);
    };
    // The event reports changes only, so the balance carried over from the last level is shown by
    // hand first.
    show(CurrencyManager::Instance()->Balance());
    CurrencyManager::MoneyChangedEvent().Subscribe(&wallet.value, show);
    return wallet.root;
}

SceneObject& AddBackdrop() {
    SceneObject& canvas = AddScreen("TemplateCanvas");
    AddImage(canvas, "backdrop", "brand/landscape", WholeWindow());
    return canvas;
}

void BuildLevel() {
    SceneObject& managers = SceneObject::Create("Managers");
    managers.Add<retired::GameManager>();
    auto& sounds = managers.Add<SoundManager>();

    SceneObject& canvas = AddBackdrop();
    SceneObject& wallet = AddWallet(canvas);
    // The count starts from zero, so a total of 0 reads "LEVEL 1". The text is made once for each
    // scene and is not updated while it runs.
    AddLabel(canvas, "levelText",
             fmt::format("LEVEL {}", LevelManager::Instance()->TotalLevels() + 1), TITLE,
             At(anchor::TOP, {0, -2 * MONEY_PILL_SIZE.y}, WIDE_BUTTON_SIZE));

    // The wallet and the sounds are already there by now, as the screens' handlers and fields
    // refer to them.
    auto& screens = canvas.Add<retired::UIController>();
    screens.mainMenu = AddMainMenu(canvas, sounds);
    screens.mainGame = AddInGameScreen(canvas, sounds);
    screens.victoryScreen = AddVictoryScreen(canvas, wallet);
    screens.defeatScreen = AddDefeatScreen(canvas);
}

void BuildLoadingScene() {
    SceneObject& canvas = AddBackdrop();
    AddLabel(canvas, "loadingText", "LOADING", TITLE);
    canvas.Add<retired::LoadingScene>().secondsToLoad = LOADING_SECONDS;
}

} // namespace

void SetUpTemplateDemo() {
    engine::Scenes().BuildProject([] {
        app::BuildProjectContext();
        SceneObject::Create("CurrencyManager").Add<CurrencyManager>();
        // Made with the project and not with a level, so the list and the progress through it are
        // not rebuilt by BuildLevel.
        SceneObject::Create("LevelManager").Add<LevelManager>().playableLevel = {1, 2, 3};
    });

    // One more level than is listed, since the loading scene opens the one after the listed one.
    engine::Scenes().Add("Loading", BuildLoadingScene);
    // All four names share one builder, so the levels differ only in what the managers hold when
    // the scene is built.
    for (const char* level : {"Level1", "Level2", "Level3", "Level4"}) {
        engine::Scenes().Add(level, BuildLevel);
    }
}

} // namespace demos
