#pragma once

#include <optional>
#include <string>
#include <vector>

namespace autoplay {

/// What happened while one car was the player's. Times are seconds of play.
struct ProjectFigures {
    double reachedAt = 0;
    double seconds = 0;
    int purchases = 0;
    int chests = 0;
    int racesWon = 0;
    int racesLost = 0;

    /// The longest stretch with nothing bought or claimed, and the longest with nothing bought.
    double longestWait = 0;
    double longestSaving = 0;

    /// The largest share of an income tick that the money's float could have rounded away.
    float incomeError = 0;
};

/// The figures of one play from a fresh folder, and the targets that they are held against.
class PacingLog {
public:
    /// Moves the log's clock; whatever is noted next happened at this time.
    void AdvanceTo(double seconds);

    void NoteProject();
    void NoteDriving();
    void NotePurchase();
    void NoteChest();
    void NoteRaceStart();
    void NoteRaceEnd(bool isWon);

    /// `balance` is the most money that the player has reason to hold now.
    void NoteIncome(float tick, float balance);

    [[nodiscard]] const std::vector<ProjectFigures>& Projects() const { return _projects; }
    [[nodiscard]] double SecondsWaited() const { return _now - _lastReward; }

    /// A line for each target that was missed or not yet reached.
    [[nodiscard]] std::vector<std::string> MissedTargets() const;

    /// The first purchase, chest and race, and a table of the projects.
    [[nodiscard]] std::string Report() const;

private:
    [[nodiscard]] double SecondsSinceFirstDrive() const {
        return _now - _firstDrive.value_or(_now);
    }

    double _now = 0;
    double _lastReward = 0;
    double _lastPurchase = 0;

    std::optional<double> _firstDrive;

    /// The purchase and the chest are counted from the first drive, the race from the launch.
    std::optional<double> _firstPurchase;
    std::optional<double> _firstChest;
    std::optional<double> _firstRace;

    std::vector<ProjectFigures> _projects{1};
};

} // namespace autoplay
