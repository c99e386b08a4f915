/*
 * Draws the rewards of an arena tournament, keeps them in one stored session and pays them out.
 * EnsureTournamentRewardSession has to run first, since the reading and marking methods have
 * nothing to work on until a session is stored. They load the session from Preferences on every
 * call, so a change lasts only once SaveTournamentRewardSession has written it. Paying and marking
 * are separate steps: a Grant method hands out the reward and sends its event, and the caller then
 * records it with the matching Mark method, or it stays owed.
 */
#include "modes/arena/ObstacleArenaManager.h"

#include "backend/persistence/IPreferences.h"
#include "backend/persistence/UserPrefs.h"
#include "engine/core/Error.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/StaticRandom.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/shop/VaultManager.h"
#include "modes/arena/ObstacleArenaBqEvents.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"

#include <fmt/format.h>

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

// The Reward stage is left out: it has no drawn list, only the session's single final reward.
constexpr std::array SessionStages{ObstacleArenaStage::Stage1, ObstacleArenaStage::Stage2, ObstacleArenaStage::Stage3};

// Both vault currencies are turned away here, so a stage can pay plain currency only.
bool IsStageRewardOf(RewardType type, const std::string& id) {
    return type == RewardType::Currency && id != BrskCurrencyManager::VaultCurrencyId &&
           id != BrskCurrencyManager::DiamondVaultCurrencyId;
}

// True for an empty list as well, as all_of finds nothing that fails.
bool AreAllRewardsCollected(const std::vector<ObstacleArenaSelectedReward>& rewards) {
    return std::ranges::all_of(rewards, &ObstacleArenaSelectedReward::Collected);
}

} // namespace

bool ObstacleArenaManager::IsStageReward(const Reward& reward) {
    return IsStageRewardOf(reward.Type, reward.CurrencyId);
}

bool ObstacleArenaManager::IsStageReward(const ObstacleArenaSelectedReward& reward) {
    return IsStageRewardOf(reward.Type, reward.CurrencyId);
}

bool ObstacleArenaManager::AreSameReward(const Reward& a, const Reward& b) {
    return a.Type == b.Type && a.CurrencyId == b.CurrencyId && a.Amount == b.Amount;
}

// Used to drop duplicates before a draw. The weight is not part of the key, so two entries that
// differ only in weight count as one.
std::string ObstacleArenaManager::GetRewardKey(const Reward& reward) {
    return fmt::format("{}:{}:{}", Engine::EnumName(reward.Type), reward.CurrencyId, reward.Amount);
}

// Lower numbers are collected first: currency, then vaults, then everything else.
int ObstacleArenaManager::GetCollectionOrder(RewardType type) {
    switch (type) {
    case RewardType::Currency: return 0;
    case RewardType::DiamondVault:
    case RewardType::FreeVault: return 1;
    default: return 2;
    }
}

// The stored session

std::shared_ptr<ObstacleArenaTournamentRewardSession> ObstacleArenaManager::GetTournamentRewardSession() const {
    // Null means that nothing is stored or that the text cannot be read; callers treat both as no
    // session.
    const std::string text = Preferences->GetString(TournamentRewardSessionKey);
    if (text.empty()) return nullptr;
    try {
        return Json::ReadKept<std::shared_ptr<ObstacleArenaTournamentRewardSession>>(
            text, "The arena's stored reward session");
    } catch (const std::exception&) {
        // A damaged session is drawn again.
        return nullptr;
    }
}

void ObstacleArenaManager::SaveTournamentRewardSession(const ObstacleArenaTournamentRewardSession& session) {
    Preferences->Set(TournamentRewardSessionKey, Json::Serialize(session));
    Preferences->Save();
}

// The three keys go together. A stage left behind without its session would still read as a
// tournament under way.
void ObstacleArenaManager::ClearTournamentRewardSession() {
    Preferences->CheckAndRemove(TournamentRewardSessionKey);
    Preferences->CheckAndRemove(TournamentRunStartedKey);
    Preferences->CheckAndRemove(TournamentStageKey);
    Preferences->Save();
}

// Can be called repeatedly: a valid stored session keeps its drawn rewards, so asking again does
// not reroll them. Only a missing, unreadable or invalid session is drawn from nothing.
void ObstacleArenaManager::EnsureTournamentRewardSession() {
    auto session = GetTournamentRewardSession();
    if (session && IsTournamentRewardSessionValid(*session)) {
        // Both results are taken before the test, so that a changed final reward does not skip the
        // sorting.
        const bool finalChanged = EnsureFinalRewardSelected(*session);
        const bool sorted = SortSelectedRewardsForCollection(*session);
        if (!finalChanged && !sorted) return;
    } else {
        session = std::make_shared<ObstacleArenaTournamentRewardSession>();
        for (const ObstacleArenaStage stage : SessionStages) AddStageRewardSelection(*session, stage);
        EnsureFinalRewardSelected(*session);
    }
    SaveTournamentRewardSession(*session);
}

// Every one of the three stages needs a selection, and each reward in it must be one a stage may
// pay. An empty reward list passes. The final reward is not looked at, as
// EnsureFinalRewardSelected repairs that by itself.
bool ObstacleArenaManager::IsTournamentRewardSessionValid(const ObstacleArenaTournamentRewardSession& session) {
    return std::ranges::all_of(SessionStages, [&](ObstacleArenaStage stage) {
        const auto* selection = GetStageRewardSelection(session, stage);
        return selection && std::ranges::all_of(selection->Rewards, [](const ObstacleArenaSelectedReward& reward) {
                   return IsStageReward(reward);
               });
    });
}

// The pointer leads into session.StageRewards: it ends with the session and may dangle once
// another selection is pushed.
ObstacleArenaStageRewardSelection*
ObstacleArenaManager::GetStageRewardSelection(ObstacleArenaTournamentRewardSession& session, ObstacleArenaStage stage) {
    const auto found = std::ranges::find(session.StageRewards, stage, &ObstacleArenaStageRewardSelection::Stage);
    return found == session.StageRewards.end() ? nullptr : &*found;
}

const ObstacleArenaStageRewardSelection*
ObstacleArenaManager::GetStageRewardSelection(const ObstacleArenaTournamentRewardSession& session,
                                              ObstacleArenaStage stage) {
    // The cast only shares the lookup above, which writes nothing; the result is const again.
    return GetStageRewardSelection(const_cast<ObstacleArenaTournamentRewardSession&>(session), stage);
}

// Appends without looking for an existing selection of the stage, so it belongs on a fresh
// session, once per stage.
void ObstacleArenaManager::AddStageRewardSelection(ObstacleArenaTournamentRewardSession& session,
                                                   ObstacleArenaStage stage) {
    ObstacleArenaStageRewardSelection selection{.Stage = stage};
    for (const auto& reward : GetRewardsForStage(stage)) selection.Rewards.emplace_back(*reward);
    // Sorted before it is stored, because a reward is later marked by its position in this list.
    SortSelectedRewardsForCollection(selection.Rewards);
    session.StageRewards.push_back(std::move(selection));
}

// Falls back to the default configuration, so that a draw also works before one has been set.
ObstacleArenaConfiguration& ObstacleArenaManager::ActiveConfiguration() {
    if (!_configuration) _configuration = GetDefaultConfiguration(false, -1);
    return *_configuration;
}

// Draws without putting back: a chosen reward leaves the candidates, so none comes twice. With
// three distinct candidates and a GivenRewardsAmount of 5, the loop ends after three.
RewardList ObstacleArenaManager::GetRewardsForStage(ObstacleArenaStage stage) {
    const ObstacleArenaConfiguration& configuration = ActiveConfiguration();
    if (stage == ObstacleArenaStage::Reward) return {};
    const ObstacleArenaStageRewards& stageRewards = configuration.GetRewardsForStage(stage);

    std::vector<std::shared_ptr<ObstacleArenaReward>> candidates;
    // The first entry with a given key stays, and its weight is the one that counts.
    std::set<std::string> keys;
    for (const auto& reward : stageRewards.Rewards)
        if (keys.insert(GetRewardKey(*reward)).second)
            candidates.push_back(std::make_shared<ObstacleArenaReward>(*reward));

    RewardList result;
    while (std::ssize(result) < stageRewards.GivenRewardsAmount && !candidates.empty()) {
        const int index = SelectWeightedRewardIndex(candidates);
        const ObstacleArenaReward& chosen = *candidates.at(index);
        // Copied before the erase below, which can destroy the object that chosen refers to.
        result.push_back(std::make_shared<Reward>(chosen.CurrencyId, chosen.Amount, chosen.Type));
        candidates.erase(candidates.begin() + index);
    }
    return result;
}

// Picks an index with a chance in proportion to its weight. For weights 1, 3 and 6 the total is
// 10; a random 0.35 gives a roll of 3.5, the running sums are 1 and then 4, and index 1 is
// returned.
int ObstacleArenaManager::SelectWeightedRewardIndex(
    const std::vector<std::shared_ptr<ObstacleArenaReward>>& candidates) {
    float total = 0;
    for (const auto& candidate : candidates) total += candidate->Weight;
    const float roll = Enterprise::StaticRandom::NextFloat() * total;
    float sum = 0;
    for (int i = 0; i < std::ssize(candidates); ++i) {
        sum += candidates[i]->Weight;
        if (sum >= roll) return i;
    }
    // Taken when no running sum reaches the roll. For an empty list this would be -1, so the
    // caller checks for candidates first.
    return static_cast<int>(candidates.size()) - 1;
}

// The final reward

bool ObstacleArenaManager::IsFinalRewardAvailable(const Reward& reward) const {
    switch (reward.Type) {
    case RewardType::Transport:
        return TransportMetaCollectionManager->CheckTransportExists(reward.CurrencyId) &&
               !TransportMetaCollectionManager->IsTransportUnlocked(reward.CurrencyId);
    case RewardType::Character:
        return CharacterManager->CharacterCustomizationExists(reward.CurrencyId) &&
               !CharacterManager->IsCharacterUnlocked(reward.CurrencyId);
    default: return false;
    }
}

// Not a random draw: the first available entry wins, so the order of FinalRewards is the order of
// preference. It reads _configuration directly, which must be set by then.
std::shared_ptr<Reward> ObstacleArenaManager::SelectFinalReward() const {
    const ObstacleArenaConfiguration& configuration = *_configuration;
    for (const auto& reward : configuration.FinalRewards)
        if (IsFinalRewardAvailable(*reward))
            return std::make_shared<Reward>(reward->CurrencyId, reward->Amount, reward->Type);
    const Reward& fallback = *configuration.FinalRewardFallbackReward;
    return std::make_shared<Reward>(fallback.CurrencyId, fallback.Amount, fallback.Type);
}

// A drawn item that the player has since unlocked in another way fails here and is replaced. The
// fallback passes without the availability test, which it could not meet as currency.
bool ObstacleArenaManager::IsFinalRewardSelectionValid(const std::optional<ObstacleArenaSelectedReward>& reward) const {
    if (!reward || reward->Amount < 1 || reward->CurrencyId.empty()) return false;
    const auto asReward = reward->ToReward();
    return AreSameReward(*asReward, *_configuration->FinalRewardFallbackReward) || IsFinalRewardAvailable(*asReward);
}

// Returns true when the session was changed and the caller has to save it.
bool ObstacleArenaManager::EnsureFinalRewardSelected(ObstacleArenaTournamentRewardSession& session) const {
    // Must come before the validity test: a collected item is unlocked and so no longer available,
    // and without this line a second final reward would be chosen.
    if (session.FinalReward && session.FinalReward->Collected) return false;
    if (IsFinalRewardSelectionValid(session.FinalReward)) return false;
    session.FinalReward = ObstacleArenaSelectedReward(*SelectFinalReward());
    return true;
}

bool ObstacleArenaManager::SortSelectedRewardsForCollection(ObstacleArenaTournamentRewardSession& session) {
    bool moved = false;
    // The sort stands left of the ||, so it runs for every stage even after one has moved.
    for (auto& selection : session.StageRewards) moved = SortSelectedRewardsForCollection(selection.Rewards) || moved;
    return moved;
}

// A stable insertion sort: the strict comparison leaves equal ranks in their drawn order. Ranks 2,
// 0, 1 become 0, 2, 1 and then 0, 1, 2. Returns whether anything moved; positions taken before
// that no longer hold.
bool ObstacleArenaManager::SortSelectedRewardsForCollection(std::vector<ObstacleArenaSelectedReward>& rewards) {
    bool moved = false;
    for (size_t i = 1; i < rewards.size(); ++i) {
        for (size_t j = i; j > 0 && GetCollectionOrder(rewards[j - 1].Type) > GetCollectionOrder(rewards[j].Type);
             --j) {
            std::swap(rewards[j - 1], rewards[j]);
            moved = true;
        }
    }
    return moved;
}

// Collecting

RewardList ObstacleArenaManager::GetSelectedRewardsForStage(ObstacleArenaStage stage, bool includeCollected) const {
    RewardList rewards;
    const auto session = GetTournamentRewardSession();
    const auto* selection = session ? GetStageRewardSelection(*session, stage) : nullptr;
    if (!selection) return rewards;
    for (const auto& reward : selection->Rewards)
        if (includeCollected || !reward.Collected) rewards.push_back(reward.ToReward());
    return rewards;
}

// Each index is the position in the whole list, not among the uncollected: with the first of three
// collected, the result holds 1 and 2. MarkSelectedRewardCollected expects exactly these.
ObstacleArenaManager::IndexedRewards
ObstacleArenaManager::GetUncollectedSelectedRewardsForStage(ObstacleArenaStage stage) const {
    IndexedRewards rewards;
    const auto session = GetTournamentRewardSession();
    const auto* selection = session ? GetStageRewardSelection(*session, stage) : nullptr;
    if (!selection) return rewards;
    for (int i = 0; i < std::ssize(selection->Rewards); ++i)
        if (!selection->Rewards[i].Collected) rewards.emplace_back(i, selection->Rewards[i].ToReward());
    return rewards;
}

// Returns false and stores nothing when the session, the stage or the index does not exist.
// Marking a reward twice does no harm.
bool ObstacleArenaManager::MarkSelectedRewardCollected(ObstacleArenaStage stage, int rewardIndex) {
    const auto session = GetTournamentRewardSession();
    auto* selection = session ? GetStageRewardSelection(*session, stage) : nullptr;
    if (!selection || rewardIndex < 0 || rewardIndex >= std::ssize(selection->Rewards)) return false;
    selection->Rewards[rewardIndex].Collected = true;
    selection->Collected = AreAllRewardsCollected(selection->Rewards);
    SaveTournamentRewardSession(*session);
    // Set only once the last reward of stage 3 is marked. GetStartWorld looks up this key to
    // choose between the easy and the normal world.
    if (stage == ObstacleArenaStage::Stage3 && selection->Collected)
        UserPrefs::SetBool(HasPlayedObstacleArenaKey, true);
    return true;
}

// The reward is returned even when it is already collected; the flag tells the two cases apart.
// The call can also write, as a final reward that is no longer valid is replaced and saved first.
std::shared_ptr<Reward> ObstacleArenaManager::TryGetUncollectedFinalReward(bool& uncollected) {
    uncollected = false;
    const auto session = GetTournamentRewardSession();
    if (!session) return nullptr;
    if (EnsureFinalRewardSelected(*session)) SaveTournamentRewardSession(*session);
    if (!session->FinalReward) return nullptr;
    uncollected = !session->FinalReward->Collected;
    return session->FinalReward->ToReward();
}

std::shared_ptr<Reward> ObstacleArenaManager::TryGetUncollectedFinalReward() {
    bool uncollected = false;
    auto reward = TryGetUncollectedFinalReward(uncollected);
    return uncollected ? reward : nullptr;
}

bool ObstacleArenaManager::MarkFinalRewardCollected() {
    const auto session = GetTournamentRewardSession();
    if (!session || !session->FinalReward) return false;
    session->FinalReward->Collected = true;
    SaveTournamentRewardSession(*session);
    return true;
}

// Granting

std::shared_ptr<Reward> ObstacleArenaManager::GrantStageCompletionReward(const std::string& source, ObstacleArenaStage,
                                                                         int, const Reward& reward) {
    return IsStageReward(reward) ? GrantReward(source, reward) : nullptr;
}

std::shared_ptr<Reward> ObstacleArenaManager::GrantFinalReward(const std::string& source, const Reward& reward) {
    // The tournament screen shows a currency fallback as won, so it is paid like the others.
    switch (reward.Type) {
    case RewardType::Currency:
    case RewardType::DiamondVault:
    case RewardType::Character:
    case RewardType::FreeVault:
    case RewardType::Transport: return GrantReward(source, reward);
    default: return nullptr;
    }
}

// Pays by type and reports the payment. It does not check whether the reward was collected before,
// so calling it twice pays twice.
std::shared_ptr<Reward> ObstacleArenaManager::GrantReward(const std::string&, const Reward& reward) {
    const auto session = GetTournamentRewardSession();
    const std::string mainRewardId = session && session->FinalReward ? session->FinalReward->CurrencyId : "";
    const ObstacleArenaStage stage = _currentStage;
    // For currency this becomes the balance after the payment; for the other types the event
    // carries the amount.
    int64_t balance = reward.Amount;
    switch (reward.Type) {
    case RewardType::Currency:
        CurrencyManager->GotFreeCurrencyWithoutAnalytics(reward.CurrencyId, reward.Amount);
        balance = CurrencyManager->CurrencyState()->GetBalance(reward.CurrencyId);
        break;
    case RewardType::DiamondVault: VaultManager->AdjustPremiumVaultCount(reward.Amount); break;
    case RewardType::Character: CharacterManager->UnlockCharacterCustomization(reward.CurrencyId); break;
    case RewardType::FreeVault:
        for (int i = 0; i < reward.Amount; ++i) VaultManager->AddFreeVault(VaultOpenType::Free);
        break;
    case RewardType::Transport: TransportMetaCollectionManager->UnlockTransport(reward.CurrencyId); break;
    // Leaves before the event, so that nothing is reported that was not paid.
    default: return nullptr;
    }
    // The label follows _currentStage and not the reward, so the stage has to be set before
    // anything is granted.
    ObstacleArenaBqEvents::AddObstacleArenaRewardReceivedEvent(
        stage == ObstacleArenaStage::Reward ? "tournament" : "stage", reward.CurrencyId, reward.Amount, balance,
        mainRewardId, GetCurrentStageString());
    return std::make_shared<Reward>(reward.CurrencyId, reward.Amount, reward.Type);
}

} // namespace Korvalen::Brisklane
