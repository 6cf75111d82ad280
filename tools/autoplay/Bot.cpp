/*
 * Plays the game by itself through the buttons that a player sees, until a goal is reached. Time
 * advances in short turns: the bot takes a picture of the screen, does the first useful thing it
 * finds, lets the game step on and then updates its log. Buttons come before driving, and a race
 * is driven to its end within one turn. The log also serves as a watchdog, because too long a wait
 * without progress ends the run with an error.
 */
#include "tools/autoplay/Bot.h"

#include <stdexcept>

#include "core/save/ISaveService.h"
#include "engine/injection/Container.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"
#include "game/config/LevelConfigLoader.h"
#include "game/idle/CarStaminaSystem.h"
#include "game/idle/CarUpgradesService.h"
#include "game/idle/EarnMoneySystem.h"
#include "game/progress/CarSavable.h"
#include "game/progress/CurrencySavable.h"
#include "game/race/RaceSceneService.h"
#include "game/race/RatingService.h"
#include "game/tuning/CarTuningService.h"
#include "tools/playtest/Observations.h"
#include "ui/popups/PopupKeys.h"

namespace autoplay {
namespace {

using game::UpgradeType;

constexpr double TURN_SECONDS = 0.5;
// A race needs its own limit, because the checks in PlayUntil are not reached until it is over.
constexpr double LONGEST_RACE_SECONDS = 300;

/// The bot gives up after this long with no reward, or in one project.
constexpr double STUCK_SECONDS = 600;
constexpr double ENDLESS_PROJECT_SECONDS = 3 * 3600;

/// The buttons that a player presses on sight.
constexpr std::string_view PROMPTS[] = {
    "acceptButton",          "spinButton",
    "GetFreeGardCashButton", "ChestRewardPopup/claimButton",
    "FreeCard/claimButton",  "TuningTutorial/goTuningButton",
    "freeCollectButton",     "exitButton",
};

// Looks the service up anew at each call, in the container of the scene that is active now. Don't
// keep the reference across a step, as the scene may change.
template <class T>
T& Service() {
    return engine::Scenes().ActiveContainer().Resolve<T>();
}

template <class Record>
auto& Saved() {
    return Service<core::ISaveService>().GetData<Record>().Value();
}

float Money() {
    return Saved<game::CurrencySavable>().money;
}

// The saved index starts at zero and project numbers at one.
int ProjectNumber() {
    return Saved<game::CarSavable>().selectedCarIndex + 1;
}

// Also requires the curtain to be fully open, so a scene change still under way does not count.
bool IsOnTheRoad() {
    return playtest::Scene() == "Idle" && playtest::Curtain() == 0;
}

const std::vector<game::TuningItemConfig>& Parts() {
    return Service<game::LevelConfigLoader>().GetCached().tuningConfig->List();
}

bool CanAffordAPart() {
    return std::ranges::any_of(Parts(), [](const game::TuningItemConfig& part) {
        return static_cast<float>(part.price) <= Money() &&
               !Service<game::CarTuningService>().IsBought(part);
    });
}

// Takes the dearest part, bought or not, and the next price of each upgrade: parts up to 500 and
// upgrades at 120, 300 and 80 give 500. The list of parts must not be empty.
float HighestPrice() {
    const auto& upgrades = Service<game::CarUpgradesService>();
    const int part = std::ranges::max(Parts(), {}, &game::TuningItemConfig::price).price;

    return std::max({static_cast<float>(part), upgrades.GetPrice(UpgradeType::Stamina),
                     upgrades.GetPrice(UpgradeType::Power),
                     upgrades.GetPrice(UpgradeType::Income)});
}

} // namespace

void Bot::PlayToProject(int number) {
    // The road is asked for first, so the run ends only back in the idle scene. If the project is
    // already reached, nothing is played.
    PlayUntil([number] { return IsOnTheRoad() && ProjectNumber() >= number; });
}

void Bot::PlayAllProjects() {
    PlayUntil([] {
        return IsOnTheRoad() &&
               ProjectNumber() == Service<game::LevelConfigLoader>().GetMaxProjects() &&
               Service<game::RatingService>().GetRaceDone() >=
                   Service<game::RaceRatingConfig>().newCarLevelThreshold;
    });
}

void Bot::PlayUntil(const std::function<bool()>& isDone) {
    while (!isDone()) {
        // Behind the curtain no button is pressed, but the game still steps, or the curtain would
        // not open.
        if (playtest::Curtain() == 0) {
            TakeTurn();
        }
        _game.Step(TURN_SECONDS);
        KeepLog();

        // KeepLog must come first, as it notes the first project and back() needs one.
        if (_log.SecondsWaited() > STUCK_SECONDS ||
            _log.Projects().back().seconds > ENDLESS_PROJECT_SECONDS) {
            throw std::runtime_error(
                fmt::format("Stuck in the scene {}, under [{}]\n{}", playtest::Scene(),
                            fmt::join(playtest::Popups(), ", "), _log.Report()));
        }
    }
}

void Bot::TakeTurn() {
    _screen = engine::InspectUi();
    // The first action that taps something ends the turn. The picture of the screen is out of date
    // after a tap, so a second one could hit a button that has gone.
    if (AnswerPrompt() || MoveOn() || Shop() || Tap("clickable")) {
        return;
    }

    if (IsOnTheRoad()) {
        Drive();
    } else if (PointOf("pauseButton") && !game::RaceSceneService::IsGameOver()) {
        Race();
    }
}

void Bot::KeepLog() {
    _log.AdvanceTo(engine::Time::Now(engine::Clock::Unscaled));

    // Notes one project per turn at most, when the saved number has passed those in the log.
    if (ProjectNumber() > std::ssize(_log.Projects())) {
        _log.NoteProject();
    }

    const bool isChestOpen =
        std::ranges::count(playtest::Popups(), ui::PopupKeys::CHEST_REWARD_POPUP) > 0;
    // The exchange stores the new state and gives the old one. A chest is therefore noted when it
    // appears and not again in the turns during which it stays open.
    if (!std::exchange(_isChestOpen, isChestOpen) && isChestOpen) {
        _log.NoteChest();
    }

    if (IsOnTheRoad()) {
        const float income = Service<game::CarUpgradesService>().GetValue(UpgradeType::Income);
        _log.NoteIncome(income * game::EarnMoneySystem::SIDES, std::max(Money(), HighestPrice()));
    }
}

bool Bot::AnswerPrompt() {
    return std::ranges::any_of(PROMPTS, [this](std::string_view name) { return Tap(name); });
}

bool Bot::MoveOn() {
    // A race is entered only when the rating already covers it. Until then the bot goes on driving
    // and shopping.
    return Tap("changeSceneButton") ||
           (IsOnTheRoad() && Service<game::RatingService>().CoversNextRace() &&
            Tap("goRaceButton"));
}

// Buying whatever the money reaches first comes to buying the cheapest thing on offer.
bool Bot::Shop() {
    // The order matters, as the first success ends the search. The way back from the parts comes
    // after buying there, and the way in needs a part that the money covers, or the bot would walk
    // to and fro. Stamina is bought last.
    return Buy("buyButton") || Tap("goHudButton") || Buy("IncomeUpgrade/currencyBuy") ||
           Buy("PowerUpgrade/currencyBuy") ||
           (PointOf("goTuningButton") && CanAffordAPart() && Tap("goTuningButton")) ||
           Buy("StaminaUpgrade/currencyBuy");
}

// Answers whether the button was tapped, which ends the turn even if nothing was bought. A
// purchase is noted only when the tap itself lowered the money.
bool Bot::Buy(std::string_view button) {
    const float before = Money();
    if (!Tap(button)) {
        return false;
    }

    if (Money() < before) {
        _log.NotePurchase();
    }
    return true;
}

bool Bot::Tap(std::string_view name) {
    const std::optional<engine::Vec2> point = PointOf(name);
    if (point) {
        // Lets go of the held pedal first, so that the tap is a press of its own. When the button
        // is absent, the hold is left as it was.
        _driver.Hold(false);
        _game.Down(*point);
        _game.Up();
    }
    return point.has_value();
}

void Bot::Drive() {
    const auto& stamina = Service<game::CarStaminaSystem>();
    // While stamina is in use, the current hold must go on, so nothing is touched.
    if (stamina.InUse()) {
        return;
    }

    _driver.Hold(false);
    if (stamina.Stamina() == 0) {
        // Pressed after a release, so the game sees a new press and not the old one continued.
        _driver.Hold(true);
        _log.NoteDriving();
    }
}

void Bot::Race() {
    bool isWon = false;
    const engine::Owner listener;
    // The win arrives as an event and the loss as a state, so the win has to be remembered for the
    // check below. The handler writes to a local, so it must not be called after this method ends.
    Service<game::RaceSceneService>().OnWinOver.Subscribe(&listener, [&] { isWon = true; });

    _log.NoteRaceStart();
    const auto isOver = [&] { return isWon || game::RaceSceneService::IsGameOver(); };
    if (!_driver.DriveUntil(isOver, LONGEST_RACE_SECONDS)) {
        throw std::runtime_error("The race does not end");
    }
    _log.NoteRaceEnd(isWon);
}

// Matches the end of the path, so a name can include its parent to tell equal buttons apart, as
// with the two claim buttons. The first match in the picture from the start of the turn wins.
std::optional<engine::Vec2> Bot::PointOf(std::string_view name) const {
    for (const auto& [path, point] : _screen.controls) {
        if (path.ends_with(name)) {
            return point;
        }
    }
    return std::nullopt;
}

} // namespace autoplay
