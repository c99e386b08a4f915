#pragma once

#include "data/common/UserDifficulty.h"
#include "engine/core/Dep.h"
#include "engine/core/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

class BrskPersistenceManager;

/// Ranks the player's skill, once, by how long the first five endless runs lasted.
class UserDifficultyManager {
public:
    Dep<BrskPersistenceManager> PersistenceManager;
    /// Raised with the ranking as the player is ranked, before the ranking is reported.
    Event<UserDifficulty> Ranked;

    /// The ranking of the record in force, for code that has no manager.
    static UserDifficulty StaticDifficultyRaking() { return UserDifficultyRanking::StaticDifficultyRaking(); }

    void Init();
    /// Takes the ranking of a record that was restored or reset.
    void Restore() { Init(); }
    UserDifficulty DifficultyRanking() const;
    void SetDifficultyRanking(UserDifficulty ranking);

    /// Takes the time until a run's first crash. The result goes out with the record's next save.
    void CalculateUserDifficulty(float lastRunTimeInSeconds);

    /// Judges by the second-longest time, so that one lucky run does not count.
    static UserDifficulty CalculateFinalRanking(const std::vector<std::string>& runTimes);
    static std::optional<float> TryParseRunTime(std::string_view text);

private:
    void SetRanking(const std::vector<std::string>& runTimes);
};

} // namespace Korvalen::Brisklane
