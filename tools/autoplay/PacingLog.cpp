/*
 * Turns the events of one play into figures for each project and holds them against fixed targets.
 * The caller first moves the clock with AdvanceTo, and the notes that follow use that time and
 * count towards the last entry of _projects. That list begins with one entry, so back() has
 * something to return even before NoteProject. MissedTargets and Report only read what was
 * gathered.
 */
#include "tools/autoplay/PacingLog.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace autoplay {
namespace {

constexpr double MINUTE = 60;
// Stands for an event that has not happened: it lies above any upper bound, so its target counts
// as missed.
constexpr double NEVER = std::numeric_limits<double>::infinity();

constexpr double FIRST_PURCHASE_BY = 30;
constexpr double FIRST_CHEST_BY = 90;
constexpr double FIRST_RACE_BY = 5 * MINUTE;
constexpr double SECOND_CAR_FROM = 20 * MINUTE;
constexpr double SECOND_CAR_BY = 45 * MINUTE;
constexpr double LONGEST_WAIT = 3 * MINUTE;
constexpr double INCOME_ERROR_PERCENT = 1;

double Percent(float share) {
    return 100.0 * share;
}

} // namespace

void PacingLog::AdvanceTo(double seconds) {
    _now = seconds;

    ProjectFigures& project = _projects.back();
    project.seconds = _now - project.reachedAt;
    // The wait is measured before a note at this time can end it. After a reward at 100 s, moving
    // to 160 s records 60 s, and a chest noted then starts the next wait from 160 s.
    project.longestWait = std::max(project.longestWait, SecondsWaited());
    project.longestSaving = std::max(project.longestSaving, _now - _lastPurchase);
}

void PacingLog::NoteProject() {
    _projects.push_back({.reachedAt = _now});
}

void PacingLog::NoteDriving() {
    _firstDrive = _firstDrive.value_or(_now);
}

void PacingLog::NotePurchase() {
    _firstPurchase = _firstPurchase.value_or(SecondsSinceFirstDrive());
    // A purchase ends both the wait and the saving, a chest only the wait, so longestSaving is
    // never below longestWait.
    _lastReward = _lastPurchase = _now;
    ++_projects.back().purchases;
}

void PacingLog::NoteChest() {
    _firstChest = _firstChest.value_or(SecondsSinceFirstDrive());
    _lastReward = _now;
    ++_projects.back().chests;
}

void PacingLog::NoteRaceStart() {
    _firstRace = _firstRace.value_or(_now);
}

void PacingLog::NoteRaceEnd(bool isWon) {
    ++(isWon ? _projects.back().racesWon : _projects.back().racesLost);
}

void PacingLog::NoteIncome(float tick, float balance) {
    const float sum = balance + tick;
    const float halfStep = (std::nextafter(sum, std::numeric_limits<float>::max()) - sum) / 2;

    float& error = _projects.back().incomeError;
    error = std::max(error, halfStep / tick);
}

std::vector<std::string> PacingLog::MissedTargets() const {
    std::vector<std::string> missed;
    const auto expect = [&](const std::string& what, double value, double lowest, double highest) {
        // Both bounds are inclusive: a first purchase at exactly 30 s passes.
        if (value < lowest || value > highest) {
            missed.push_back(fmt::format("{}: {:.1f}, not {} to {}", what, value, lowest, highest));
        }
    };

    expect("Seconds to the first purchase", _firstPurchase.value_or(NEVER), 0, FIRST_PURCHASE_BY);
    expect("Seconds to the first chest", _firstChest.value_or(NEVER), 0, FIRST_CHEST_BY);
    expect("Seconds to the first race", _firstRace.value_or(NEVER), 0, FIRST_RACE_BY);
    // Entry 0 is the car that the player starts with, so the second car is entry 1.
    expect("Seconds to the second car", _projects.size() > 1 ? _projects[1].reachedAt : NEVER,
           SECOND_CAR_FROM, SECOND_CAR_BY);

    for (int number = 1; const ProjectFigures& project : _projects) {
        expect(fmt::format("Longest wait in project {}", number), project.longestWait, 0,
               LONGEST_WAIT);
        expect(fmt::format("Income error in project {}, in percent", number),
               Percent(project.incomeError), 0, INCOME_ERROR_PERCENT);
        ++number;
    }
    return missed;
}

std::string PacingLog::Report() const {
    std::string text = fmt::format(
        "First purchase {:.0f} s and first chest {:.0f} s into the drive; first race {:.0f} s "
        "after the launch.\n\n",
        _firstPurchase.value_or(NEVER), _firstChest.value_or(NEVER), _firstRace.value_or(NEVER));

    text +=
        "project    reached     played  bought  chests  won  lost  longest wait  longest saving"
        "  income error\n";
    for (int number = 1; const ProjectFigures& project : _projects) {
        text += fmt::format(
            "{:7} {:6.1f} min {:6.1f} min {:7} {:7} {:4} {:5} {:11.0f} s {:13.0f} s {:11.4f} %\n",
            number++, project.reachedAt / MINUTE, project.seconds / MINUTE, project.purchases,
            project.chests, project.racesWon, project.racesLost, project.longestWait,
            project.longestSaving, Percent(project.incomeError));
    }
    return text;
}

} // namespace autoplay
