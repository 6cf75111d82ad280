#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/UiInspector.h"
#include "tools/autoplay/PacingLog.h"
#include "tools/playtest/RaceDriver.h"

namespace autoplay {

/// Plays a freshly launched game as a keen player who watches no videos: follows the tutorials,
/// drives, buys what the money allows, claims every chest, races once the rating covers the next
/// race, and takes each new project. It reads the game's state, but acts only by touch.
class Bot {
public:
    explicit Bot(playtest::Playtest& game) : _game(game), _driver(game) {}

    /// Until the player drives the car of project `number`, counted from 1. Like the next, it
    /// throws std::runtime_error when the game leads nowhere.
    void PlayToProject(int number);

    /// Until the last project's car has won as many races as opened each project before it.
    void PlayAllProjects();

    [[nodiscard]] const PacingLog& Log() const { return _log; }

private:
    void PlayUntil(const std::function<bool()>& isDone);
    void TakeTurn();
    void KeepLog();

    /// Each says whether it found something to do.
    bool AnswerPrompt();
    bool MoveOn();
    bool Shop();
    bool Buy(std::string_view button);
    bool Tap(std::string_view name);

    void Drive();
    void Race();

    [[nodiscard]] std::optional<engine::Vec2> PointOf(std::string_view name) const;

    playtest::Playtest& _game;
    playtest::RaceDriver _driver;
    PacingLog _log;

    /// As it was at the beginning of this turn.
    engine::UiReport _screen;
    bool _isChestOpen = false;
};

} // namespace autoplay
