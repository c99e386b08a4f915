/*
 * Holds one difficulty ranking in a state that the getter and the setter both reach through
 * `Engine::Static`. It reads as `None` until a ranking is set.
 */
#include "data/common/UserDifficulty.h"

#include "engine/core/Enum.h"
#include "engine/core/Static.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(UserDifficulty, None, Easy, Medium, Hard);

namespace {

struct State {
    UserDifficulty Ranking = UserDifficulty::None;
};

} // namespace

UserDifficulty UserDifficultyRanking::StaticDifficultyRaking() {
    return Engine::Static<State>().Ranking;
}

void UserDifficultyRanking::SetStaticDifficultyRaking(UserDifficulty ranking) {
    Engine::Static<State>().Ranking = ranking;
}

} // namespace Korvalen::Brisklane
