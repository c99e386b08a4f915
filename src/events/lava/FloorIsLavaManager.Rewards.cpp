/*
 * Takes the ladder's rewards from locked to claimed, pays them, and keeps a snapshot of what is
 * owed for a launch without the event. UpdateRewardsState measures the rungs against the token
 * balance, sets their states and writes the snapshot, which SetUnclaimedRewards reads back into
 * the fields. Payment is either for one rung, through MarkClaimed, or for the whole debt, through
 * GetAllUnclaimedRewards, which draws on the live ladder or the snapshot. Both record the paid
 * rungs in the claimed lists, except when _unclaimedRewardsDamaged says that the snapshot could
 * not be read. The walk up the ladder needs rungs in ascending order of RequiredTokens.
 */
#include "events/lava/FloorIsLavaManager.h"

#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "data/common/CachedSprite.h"
#include "data/rewards/GachaConfig.h"
#include "engine/core/Enum.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Parse.h"
#include "engine/io/KeyValueStore.h"
#include "events/lava/FloorIsLavaBqEvents.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/localization/L10n.h"
#include "foundation/localization/ShortAmounts.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/VaultManager.h"
#include "meta/shop/gacha/GachaRewardManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "player/currency/PrizeRoom.h"
#include "player/record/BrskPersistenceManager.h"
#include "player/record/BrskUser.h"

namespace Korvalen::Brisklane {

namespace {

constexpr const char* LastUnlockedMilestoneIndexKey = "FloorIsLavaManager.LastUnlockedMilestoneIndex";
constexpr const char* LastCachedTokensAmountKey = "FloorIsLavaManager.LastCachedTokensAmount";
constexpr const char* ClaimedSkinsKey = "FloorIsLavaManager.CharacterSkinsClaimedDuringEvent";
// The rungs already paid, by MilestoneIndex: one list for first rewards and one for second
// rewards.
constexpr const char* ClaimedFreeKey = "FloorIsLavaManager.ClaimedMilestoneFreeRewardIndexes";
constexpr const char* ClaimedPassKey = "FloorIsLavaManager.ClaimedMilestonePassRewardIndexes";
// Parallel lists: an entry of one belongs to the entry at the same place in the other. They are
// written together, and a difference in length is read as damage.
constexpr const char* IdsKey = "FloorIsLavaManager.UnclaimedRewardsIds";
constexpr const char* AmountsKey = "FloorIsLavaManager.UnclaimedRewardAmounts";
constexpr const char* SkinsKey = "FloorIsLavaManager.UnclaimedCharacterSkinIds";
constexpr const char* ThemeKey = "FloorIsLavaManager.UnclaimedRewardsTheme";
// The rungs that the snapshot's prizes came from. Sums by currency no longer show this, and
// ClaimSnapshotRungs needs it to mark the right rungs as paid.
constexpr const char* UnclaimedFreeKey = "FloorIsLavaManager.UnclaimedMilestoneFreeRewardIndexes";
constexpr const char* UnclaimedPassKey = "FloorIsLavaManager.UnclaimedMilestonePassRewardIndexes";

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::ranges::find(list, value) != list.end();
}

} // namespace

int FloorIsLavaManager::GetCurrentTokensAmount() const {
    const auto state = CurrencyManager->CurrencyState();
    return state ? state->GetBalance(BrskCurrencyManager::FloorIsLavaTokenCurrencyId) : 0;
}

void FloorIsLavaManager::ResetTokenCurrency() {
    // An empty balance returns early, so that repeated resets record no take of nothing.
    const int balance = GetCurrentTokensAmount();
    if (balance <= 0) return;
    CurrencyManager->TakeBackAtEnd(BrskCurrencyManager::FloorIsLavaTokenCurrencyId, "reset", "reset", {},
                                   BrskCurrencyManager::FloorIsLavaTokenCurrencyId);
}

std::shared_ptr<FloorIsLavaMilestone> FloorIsLavaManager::FirstMilestone() const {
    // Null both without an event and with an empty ladder, so one check covers the two for a
    // caller.
    const auto event = FloorIsLavaConfig();
    return event && !event->FloorIsLavaMilestones.empty() ? event->FloorIsLavaMilestones.front() : nullptr;
}

std::shared_ptr<FloorIsLavaMilestone> FloorIsLavaManager::EndMilestone() const {
    const auto event = FloorIsLavaConfig();
    return event && !event->FloorIsLavaMilestones.empty() ? event->FloorIsLavaMilestones.back() : nullptr;
}

// Can be run again at any balance. Only Locked rewards are raised, so a rung is reported as
// reached once and not at each call, and the snapshot is rebuilt from nothing rather than added
// to. Claimed rewards, and those that wait for a video, stay out of it.
void FloorIsLavaManager::UpdateRewardsState(bool sendBqEvents) {
    const auto event = FloorIsLavaConfig();
    if (!event) return;
    _rewardsClaimed = false;
    const int balance = GetCurrentTokensAmount();
    const int count = static_cast<int>(event->FloorIsLavaMilestones.size());
    // Where the pass sells for hard currency there are no videos, so without the pass the second
    // reward has no way to open and stays Locked.
    const bool passReachable = _isLavaPassBought || !CanBuyLavaPassForHardCurrency();
    Totals totals;
    std::vector<std::string> characters;
    std::vector<std::string> owedFree;
    std::vector<std::string> owedPass;
    for (const auto& milestone : event->FloorIsLavaMilestones) {
        // With 120 tokens and rungs at 50, 100 and 200, the first two are handled and the walk
        // stops at the third. A rung out of order would hide the reached ones behind it.
        if (milestone->RequiredTokens > balance) break;
        FloorIsLavaReward& first = *milestone->FirstReward;
        FloorIsLavaReward& second = *milestone->SecondReward;
        if (first.RewardState == FloorIsLavaRewardState::Locked) {
            first.RewardState = FloorIsLavaRewardState::Unclaimed;
            if (sendBqEvents)
                FloorIsLavaBqEvents::AddBqEventMilestoneReached(*event, milestone->MilestoneIndex + 1, count,
                                                                PersistenceManager->UserEntity()->Multiplier, balance);
        }
        // Covers only rewards that are still Locked. One already at WatchAdToClaim when the pass
        // is bought is raised by TryGiveLavaPassRewards instead.
        if (second.RewardState == FloorIsLavaRewardState::Locked && passReachable)
            second.RewardState =
                _isLavaPassBought ? FloorIsLavaRewardState::Unclaimed : FloorIsLavaRewardState::WatchAdToClaim;
        const std::string index = std::to_string(milestone->MilestoneIndex);
        // The rung is noted only if its prize went into the totals. A reward that could not be
        // counted stays off the owed list, so it is not marked as paid later without having been
        // paid.
        if (first.RewardState == FloorIsLavaRewardState::Unclaimed &&
            AccumulateRewardAmount(totals, characters, first, false))
            owedFree.push_back(index);
        if (second.RewardState == FloorIsLavaRewardState::Unclaimed &&
            AccumulateRewardAmount(totals, characters, second, false))
            owedPass.push_back(index);
        // Ends as the highest rung reached. TryGiveLavaPassRewards takes its next target from
        // here.
        _lastUnlockedMilestone = milestone;
    }

    // Stored by name, so that the theme can be told at a launch where the event itself is gone.
    Preferences->Set(ThemeKey, std::string(Engine::EnumName(event->Theme)));
    SetList(SkinsKey, characters);
    std::vector<std::string> ids;
    std::vector<std::string> amounts;
    // Both lists are filled in the same turn, which keeps the places matched: totals of 150 for A
    // and 2 for B become the ids A, B and the amounts "150", "2".
    for (const auto& [id, amount] : totals) {
        ids.push_back(id);
        amounts.push_back(std::to_string(amount));
    }
    SetList(IdsKey, ids);
    SetList(AmountsKey, amounts);
    SetList(UnclaimedFreeKey, owedFree);
    SetList(UnclaimedPassKey, owedPass);
    // Reads back what was just written, so the fields hold what a relaunch would load from the
    // same lists. It has to follow the SetList calls.
    SetUnclaimedRewards();
    Preferences->Save();

    // The end rung's second reward follows the pass and not the tokens. Whatever the loop made of
    // it, it ends Claimed with the pass and Locked without, so it is not offered for a video.
    const auto last = event->FloorIsLavaMilestones.back();
    if (last->MilestoneType == FloorIsLavaMilestoneType::End)
        last->SecondReward->RewardState =
            _isLavaPassBought ? FloorIsLavaRewardState::Claimed : FloorIsLavaRewardState::Locked;
}

// Adds what a reward is worth to the totals and the character list. False means that nothing was
// added and the state is unchanged. Currencies are not credited here even with immediatelyClaim,
// which marks the reward Claimed and unlocks a character; the caller pays the totals.
bool FloorIsLavaManager::AccumulateRewardAmount(Totals& totals, std::vector<std::string>& characterIds,
                                                FloorIsLavaReward& reward, bool immediatelyClaim) {
    switch (reward.Type) {
    // Rewards of one currency are summed: rungs worth 100 and 50 become a single entry of 150.
    case RewardType::Currency: totals[reward.CurrencyId] += reward.Amount; break;
    case RewardType::DiamondVault:
    case RewardType::FreeVault: {
        if (!VaultManager) return false;
        // A vault enters the totals as the items drawn from it, so that the snapshot can later be
        // paid in currencies alone. PayClaimed, in contrast, hands over the vault itself.
        VaultManager->LastVaultOpenType =
            reward.Type == RewardType::DiamondVault ? VaultOpenType::Diamond : VaultOpenType::Free;
        VaultManager->LastVaultOpenSubtype = static_cast<VaultOpenType>(3);
        // Only drawn here: the totals are what gets paid, so a credited draw would pay a vault at every look.
        const std::vector<VaultItem> items = VaultManager->GetReceivedItems(true);
        // Put back right after the draw, so that a mere look at the prizes does not leave a vault
        // recorded as the last one opened.
        VaultManager->LastVaultOpenType = VaultManager->LastVaultOpenSubtype = VaultOpenType::None;
        for (const VaultItem& item : items)
            totals[BrskCurrencyManager::GetCurrencyId(item.CurrencyType)] += item.Amount;
        break;
    }
    case RewardType::Character:
        // For a character reward CurrencyId holds the character's id.
        characterIds.push_back(reward.CurrencyId);
        if (immediatelyClaim) CharacterManager->UnlockCharacterCustomization(reward.CurrencyId);
        break;
    case RewardType::LuckyCards: {
        if (!GachaRewardManager) return false;
        const GachaRewards fillers = GachaRewardManager->SelectFillerRewards(1, true);
        // Only the first filler is counted. An empty selection adds nothing, yet the reward still
        // passes as handled.
        if (!fillers.empty()) totals[fillers.front()->Id] += fillers.front()->Value;
        break;
    }
    default: return false;
    }
    // Reached only by types that were counted above; the others have returned already and keep
    // their state.
    if (immediatelyClaim) reward.RewardState = FloorIsLavaRewardState::Claimed;
    return true;
}

void FloorIsLavaManager::SetUnclaimedRewards() {
    const auto theme = Preferences->GetStringOrNull(ThemeKey);
    // A theme that is absent or not recognised becomes Lava and does not count as damage, as no
    // payment depends on it.
    _unclaimedRewardsTheme =
        theme ? Engine::ParseEnum<FloorIsLavaTheme>(*theme).value_or(FloorIsLavaTheme::Lava) : FloorIsLavaTheme::Lava;
    _unclaimedCharacterSkins = GetList(SkinsKey);
    // An empty result can mean that nothing is owed or that the text did not read. The raw text
    // tells them apart below: no text, or a properly written empty list, passes, and other text
    // that yields no entries is damage.
    const std::vector<std::string> ids = GetList(IdsKey);
    const std::vector<std::string> amounts = GetList(AmountsKey);
    _unclaimedRewardsDamaged = false;
    // The prizes left behind cannot be paid from lists that do not read, or that disagree (an amount for each
    // currency): the player is told, and the rungs that they stood for stay the event's to pay should it come back.
    // An amount is one as much as any other the game keeps: none below 0, none past the cap, and no sum that wraps.
    const auto damaged = [&](const char* key, const std::string& why) {
        Enterprise::SavedDataDamage::Report(key, why + ": the prizes left behind are paid only by the event itself");
        _unclaimedRewardsDamaged = true;
    };
    // Each list is read once, as a refusal of it is told as it is read.
    for (const auto& [key, list] : {std::pair{IdsKey, &ids}, {AmountsKey, &amounts}})
        if (const auto text = Preferences->GetStringOrNull(key);
            text && !text->empty() && list->empty() && *text != Json::Serialize(std::vector<std::string>()))
            return damaged(key, "it is no list");
    // With three currencies and two amounts there is no telling which amount is absent, so the
    // lists are refused as a whole.
    if (ids.size() != amounts.size())
        return damaged(AmountsKey, fmt::format("it holds {} amounts for {} currencies", amounts.size(), ids.size()));
    // Collected apart and moved into the field only after the last check, so a refusal halfway
    // leaves no partly filled totals there.
    Totals loaded;
    for (size_t i = 0; i < ids.size(); ++i) {
        const auto amount = Engine::TryParseInt(amounts[i]);
        if (!amount || !Outside::IsAmount(*amount))
            return damaged(AmountsKey, fmt::format("\"{}\" is no amount", Outside::Shown(amounts[i])));
        // An id that occurs twice is added up: 10 and 5 for the same currency give 15, as a new
        // entry starts from 0.
        loaded[ids[i]] = Outside::Credit(loaded[ids[i]], *amount);
    }
    _unclaimedRewards = std::move(loaded);
}

FloorIsLavaManager::Rewards FloorIsLavaManager::GetAllUnclaimedRewards(bool useCurrentConfiguration) {
    // What is paid and the claims that it makes reach the save together.
    const Engine::KeyValueStore::Step step;
    Totals totals;
    std::vector<std::string> characters;
    // The live ladder is used only if it is asked for and the event exists. Without an event the
    // snapshot pays, whatever the caller asked for.
    const auto event = useCurrentConfiguration ? FloorIsLavaConfig() : nullptr;
    if (event) {
        // Counting with true also sets each counted reward to Claimed, which the claimed lists are
        // rebuilt from further down. Rewards that wait for a video are not Unclaimed and so are
        // passed over.
        for (const auto& milestone : event->FloorIsLavaMilestones)
            for (const auto& reward : {milestone->FirstReward, milestone->SecondReward})
                if (reward && reward->RewardState == FloorIsLavaRewardState::Unclaimed)
                    AccumulateRewardAmount(totals, characters, *reward, true);
    } else {
        totals = _unclaimedRewards;
        characters = _unclaimedCharacterSkins;
    }
    Rewards result;
    // Each currency is credited once with its sum. The returned rewards name these currencies
    // alone; characters are unlocked but not listed in the result.
    for (const auto& [id, amount] : totals) {
        CurrencyManager->GotFreeCurrency(id, amount, "limited-time-event", id);
        result.push_back(std::make_shared<FloorIsLavaReward>(id, amount, RewardType::Currency, false));
    }
    for (const auto& id : characters)
        if (!CharacterManager->IsCharacterUnlocked(id)) CharacterManager->UnlockCharacterCustomization(id);
    // Has to come before the keys are removed, since ClaimSnapshotRungs still reads the owed
    // lists. A damaged snapshot marks no rung, which leaves the rungs for the event to pay.
    if (event)
        UpdateRewardStatesPreferences();
    else if (!_unclaimedRewardsDamaged)
        ClaimSnapshotRungs();
    // The snapshot is what a relaunch without the event would pay, so it goes whichever source paid.
    _unclaimedRewards.clear();
    _unclaimedCharacterSkins.clear();
    for (const char* key : {ThemeKey, IdsKey, AmountsKey, SkinsKey, UnclaimedFreeKey, UnclaimedPassKey})
        Preferences->CheckAndRemove(key);
    Preferences->Save();
    // Holds until the next UpdateRewardsState, which sets it back as it looks for new debts.
    _rewardsClaimed = true;
    return result;
}

bool FloorIsLavaManager::ClaimMilestoneReward(const Leave&, const FloorIsLavaMilestone& milestone,
                                              FloorIsLavaReward& reward) {
    // The overload with a Leave lets a reward at WatchAdToClaim through; the one without it turns
    // that state away.
    return MarkClaimed(milestone, reward);
}

bool FloorIsLavaManager::ClaimMilestoneReward(const FloorIsLavaMilestone& milestone, FloorIsLavaReward& reward) {
    // A rung that waits for its video is no claim of what the player earned: only the video's leave takes it.
    return reward.RewardState != FloorIsLavaRewardState::WatchAdToClaim && MarkClaimed(milestone, reward);
}

// Pays one reward at most once. The checks come before the first change, so false means that
// neither the state, the saved lists nor the balance was touched.
bool FloorIsLavaManager::MarkClaimed(const FloorIsLavaMilestone& milestone, FloorIsLavaReward& reward) {
    const FloorIsLavaRewardState previous = reward.RewardState;
    // One taken already, or not yet reached, pays nothing, whichever screen offered it.
    if (previous == FloorIsLavaRewardState::Claimed || previous == FloorIsLavaRewardState::Locked) return false;
    // Bars that the cap would cut stay on the rung, for when the balance has room.
    if (!RewardLandsWhole(reward)) return false;
    // The state and the saved lists change before the payment, so a second claim arriving while
    // the first is being paid finds the reward Claimed and gets nothing.
    reward.RewardState = FloorIsLavaRewardState::Claimed;
    UpdateRewardStatesPreferences();
    if (reward.Type == RewardType::Character) TryUpdateClaimedSkinsPreference(reward.CurrencyId);
    PayClaimed(reward);
    // Indexes start at 0 and are reported from 1. The balance is read after the payment, and the
    // last argument tells a plain claim (true) from one that waited for a video (false), which is
    // why the previous state was kept.
    if (const auto event = FloorIsLavaConfig())
        FloorIsLavaBqEvents::AddBqEventMilestoneClaimed(
            *event, milestone.MilestoneIndex + 1, static_cast<int>(event->FloorIsLavaMilestones.size()),
            PersistenceManager->UserEntity()->Multiplier, GetCurrentTokensAmount(),
            previous == FloorIsLavaRewardState::Unclaimed);
    return true;
}

bool FloorIsLavaManager::RewardLandsWhole(const FloorIsLavaReward& reward) const {
    return PrizeRoom::PaysWhole(*CurrencyManager, reward);
}

// Expects a reward that MarkClaimed has already checked and marked; it looks at neither the state
// nor the room left in the balance.
void FloorIsLavaManager::PayClaimed(const FloorIsLavaReward& reward) {
    const auto event = FloorIsLavaConfig();
    switch (reward.Type) {
    case RewardType::Currency:
        CurrencyManager->GotFreeCurrency(reward.CurrencyId, reward.Amount, "limited-time-event",
                                         event ? event->Id : std::string());
        return;
    case RewardType::DiamondVault:
    case RewardType::FreeVault:
        if (!VaultManager) throw std::logic_error("A vault of floor is lava's ladder has no VaultManager to count it");
        if (reward.Type == RewardType::DiamondVault)
            VaultManager->AdjustPremiumVaultCount(1);
        else
            VaultManager->AddFreeVault(VaultOpenType::Free);
        return;
    case RewardType::Character:
        CharacterManager->UnlockCharacterCustomization(reward.CurrencyId);
        if (!reward.IsFromPass && event)
            FloorIsLavaBqEvents::AddBqEventSpecialCharacterUnlocked(*event, event->FreeCharacterId);
        return;
    // Lucky cards are dealt by the cards' own screen, before the rung is claimed.
    default: return;
    }
}

// Writes both lists anew from the states in memory instead of adding to the saved ones. It needs
// the event to be loaded: without one there are no states to read, and both lists are written
// empty.
void FloorIsLavaManager::UpdateRewardStatesPreferences() {
    std::vector<std::string> free;
    std::vector<std::string> pass;
    if (const auto event = FloorIsLavaConfig()) {
        for (const auto& milestone : event->FloorIsLavaMilestones) {
            // The same text form that UpdateRewardsState gives the owed lists, which lets
            // ClaimSnapshotRungs compare entries as strings.
            const std::string index = std::to_string(milestone->MilestoneIndex);
            if (milestone->FirstReward && milestone->FirstReward->RewardState == FloorIsLavaRewardState::Claimed)
                free.push_back(index);
            if (milestone->SecondReward && milestone->SecondReward->RewardState == FloorIsLavaRewardState::Claimed)
                pass.push_back(index);
        }
    }
    Enterprise::SavedDataDamage::WritePaidList(*Preferences, ClaimedFreeKey, free);
    Enterprise::SavedDataDamage::WritePaidList(*Preferences, ClaimedPassKey, pass);
}

void FloorIsLavaManager::ClaimSnapshotRungs() {
    // Paid without its event, the snapshot's rungs count as claimed for the event's hash: should the same entry come
    // back, they are not paid a second time.
    for (const auto& [owed, claimedKey] :
         {std::pair{UnclaimedFreeKey, ClaimedFreeKey}, {UnclaimedPassKey, ClaimedPassKey}}) {
        // A list of neither copy whole already reads as every rung claimed.
        auto claimed = Enterprise::SavedDataDamage::ReadPaidList(*Preferences, claimedKey,
                                                                 Enterprise::Outside::MostEntriesOfAList);
        if (!claimed) continue;
        // Merges without repeats: claimed 0, 1 and owed 1, 2 become 0, 1, 2. The rungs claimed
        // earlier have to be kept, as there is no ladder here to rebuild them from.
        for (const auto& index : GetList(owed))
            if (!Contains(*claimed, index)) claimed->push_back(index);
        Enterprise::SavedDataDamage::WritePaidList(*Preferences, claimedKey, *claimed);
    }
}

void FloorIsLavaManager::TryUpdateClaimedSkinsPreference(const std::string& characterId) {
    std::vector<std::string> claimed = GetList(ClaimedSkinsKey);
    // A skin is listed once, and a repeated call writes nothing. Both the pass character and the
    // ladder's characters come through here.
    if (Contains(claimed, characterId)) return;
    claimed.push_back(characterId);
    SetList(ClaimedSkinsKey, claimed);
    Preferences->Save();
}

// Swaps a character reward for one diamond vault when being owned and being won in this event
// disagree. Owned but not won means that the player had the character already, so the rung would
// give nothing new. Neither means that it is still to be won, and both means that it was won here;
// the character stays in these two cases.
void FloorIsLavaManager::CheckRewardsForFallback() {
    const auto event = FloorIsLavaConfig();
    if (!event) return;
    auto replace = [](std::shared_ptr<FloorIsLavaReward>& reward, bool fromPass) {
        // The picture is let go while the old reward is still at hand, as the assignment below
        // drops this pointer to it.
        DisposePicture(reward->CachedSprite);
        const std::string id = reward->CurrencyId;
        // The new reward keeps the character's id but is of another type, so code that looks for
        // characters by type passes it over.
        reward = std::make_shared<FloorIsLavaReward>(id, 1, RewardType::DiamondVault, fromPass);
    };
    for (const auto& milestone : event->FloorIsLavaMilestones) {
        if (milestone->FirstReward && milestone->FirstReward->Type == RewardType::Character) {
            // Refers into the reward that replace gives up, so it must not be read after that
            // call.
            const std::string& id = milestone->FirstReward->CurrencyId;
            const bool owned = CharacterManager->IsCharacterUnlocked(id);
            const bool won = Contains(_skinsClaimedDuringEvent, id);
            if (!(owned && won) && (owned || won)) replace(milestone->FirstReward, false);
        }
        // The end rung is left out because its second reward follows the pass and is set by
        // UpdateRewardsState.
        if (milestone->SecondReward && milestone->SecondReward->Type == RewardType::Character &&
            milestone->MilestoneType != FloorIsLavaMilestoneType::End) {
            const std::string& id = milestone->SecondReward->CurrencyId;
            const bool owned = CharacterManager->IsCharacterUnlocked(id);
            const bool won = Contains(_skinsClaimedDuringEvent, id);
            // The same test as for the first reward, written shorter: true when exactly one of the
            // two holds.
            if (owned != won) replace(milestone->SecondReward, true);
        }
    }
}

// Lists the characters in ladder order, each once. A character that CheckRewardsForFallback has
// replaced is no longer among them, so the result depends on whether that has run.
std::vector<std::string> FloorIsLavaManager::GetProgressionRewardsCharactersSkinsIds() const {
    std::vector<std::string> ids;
    const auto event = FloorIsLavaConfig();
    if (!event) return ids;
    for (const auto& milestone : event->FloorIsLavaMilestones)
        for (const auto& reward : {milestone->FirstReward, milestone->SecondReward})
            if (reward && reward->Type == RewardType::Character && !Contains(ids, reward->CurrencyId))
                ids.push_back(reward->CurrencyId);
    return ids;
}

std::string FloorIsLavaManager::FormatTokenAmount(int64_t amount) {
    // 999 is written out in full and 1000 is the first to be shortened.
    return amount < 1000 ? std::to_string(amount) : Enterprise::ShortAmount(amount);
}

void FloorIsLavaManager::SaveLastCachedTokensAmount(int64_t amount) {
    // The field and the preference get the same number. No Save is called here, unlike in the
    // setter below, so a caller that needs it written at once has to save.
    LastCachedTokensAmount = amount;
    Preferences->Set(LastCachedTokensAmountKey, amount);
}

void FloorIsLavaManager::SavePreviousLastUnlockedMilestoneIndex(int index) {
    Preferences->Set(LastUnlockedMilestoneIndexKey, index);
    Preferences->Save();
}

int FloorIsLavaManager::GetPreviousLastUnlockedMilestoneIndex() const {
    const auto event = FloorIsLavaConfig();
    // The highest index that the ladder has: 9 for ten rungs, and -1 for an empty one, which
    // equals the lower bound passed below. Without an event the general cap stands in, as there is
    // no ladder to measure.
    const int64_t last = event ? std::ssize(event->FloorIsLavaMilestones) - 1 : Enterprise::Outside::Cap;
    return Enterprise::SavedDataDamage::ReadInt(*Preferences, LastUnlockedMilestoneIndexKey, 0, -1, last);
}

} // namespace Korvalen::Brisklane
