#pragma once

namespace Korvalen::Brisklane {

/// The player's skill, as the first endless runs ranked it. The player's record stores the number.
enum class UserDifficulty { None, Easy, Medium, Hard };

/// The ranking of the record in force, for code that has no manager, such as the content's records; only
/// `UserDifficultyManager` sets it.
class UserDifficultyRanking {
public:
    static UserDifficulty StaticDifficultyRaking();

private:
    friend class UserDifficultyManager;

    static void SetStaticDifficultyRaking(UserDifficulty ranking);
};

} // namespace Korvalen::Brisklane
