#include "backend/persistence/Preferences.h"
#include "backend/persistence/UserPrefs.h"
#include "foundation/json/OutsideForms.h"
#include "player/UserDifficultyManager.h"
#include "player/currency/PlayerBalances.h"
#include "player/record/BrskPersistenceManager.h"
#include "playtest/Extensions.h"

// What the game has stored. The record is read as it was last saved, which is what a restart would find.
namespace Korvalen::Playtest {
namespace {

Reading SavedRecord() {
    return Preferences(PersistenceManagerBase::StoreName).GetStringOrNull(PersistenceManagerBase::OnlyUserId);
}

const Value Preference("pref.", [](std::string_view key) { return UserPrefs::GetStringOrNull(std::string(key)); });

const Value RecordKey("record.", [](std::string_view key) -> Reading {
    const JSONNode value = Json::ReadOutside<JSONNode>(SavedRecord().value_or(""), "The saved record")[key];
    return value.IsObject() || value.IsArray() ? value.ToString() : value.Text();
});

const Value Balance("currency.", [](std::string_view id) -> Reading {
    const auto user = Json::ReadOutside<Brisklane::BrskUser>(SavedRecord().value_or("{}"), "The saved record");
    return std::to_string(Brisklane::PlayerBalances::ReadFrom(user)->GetBalance(id));
});

/// How the game has ranked the player's skill by their first runs: none, easy, medium or hard.
const Value Skill("skill", [](std::string_view) -> Reading {
    constexpr std::array names{"none", "easy", "medium", "hard"};
    return names.at(static_cast<size_t>(Brisklane::UserDifficultyManager::StaticDifficultyRaking()));
});

} // namespace
} // namespace Korvalen::Playtest
