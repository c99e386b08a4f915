/*
 * Runs the roulette's progression bar, whose sections unlock one per spin and pay their rewards. A
 * configuration update passes through OnGridUpdate, which rebuilds the bar, tests the list of
 * final rewards and resets the place in that list when its id changes. UnlockNextSection moves the
 * stored position, then builds the bar through GetRouletteProgressionSections and pays the section
 * reached. The position, the pass count and the place in the final list are kept in Preferences,
 * so the bar's look is worked out anew from them on each call.
 */
#include "meta/shop/roulette/RouletteProgressionManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "config/GameBackendConfiguration.h"
#include "engine/core/math/Hash.h"
#include "flow/BrskGameStateManager.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/VaultManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/PrizeRoom.h"

namespace Korvalen::Brisklane {

namespace {

using SectionType = RouletteProgressionSectionType;
using RewardState = RouletteProgressionRewardState;
using RewardPtr = RouletteProgressionManager::RewardPtr;

/// How a refused progression is named in its report.
constexpr const char* ProgressionEntry = R"(The roulette's progression ("ckv"."rPC"))";
// Names the bar that the stored position and iteration belong to; SetConfig drops both when the
// mark is another bar's.
constexpr const char* HashKey = "RouletteProgressionManager.CurrentConfigurationHash";
constexpr const char* PositionKey = "RouletteProgressionManager.LastUnlockedSectionPosition";
constexpr const char* IterationKey = "RouletteProgressionManager.Iteration";
// The id of the final reward list that the stored final position counts in.
constexpr const char* FinalRewardListKey = "RouletteProgressionManager.CurrentImprovementConfigId";
// A zero-based index into the final reward list. It outlasts a change of bar, as SetConfig does
// not touch it; a new list id clears it.
constexpr const char* FinalRewardPositionKey = "RouletteProgressionManager.LastFinalRewardPosition";

// The id is a character's id for a character and the reward type's own name otherwise. It ends up
// in CurrencyId in both cases, which is why Pay unlocks a character by CurrencyId.
RewardPtr LockedReward(std::string id, int amount, RewardType type) {
    return std::make_shared<RouletteProgressionReward>(std::move(id), amount, type, RewardState::Locked);
}

} // namespace

// The configuration reaches this class through OnGridUpdate alone; until that has run there is no
// bar, and the public queries give empty results.
void RouletteProgressionManager::Init() {
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this,
                                                                        &RouletteProgressionManager::OnGridUpdate);
}

// Positions count from 1, and 0 means that no section is unlocked yet. The section last unlocked
// is thus at index position - 1 and the next one at index position.
int RouletteProgressionManager::LastUnlockedSectionPosition() const {
    return SavedDataDamage::ReadInt(*Preferences, PositionKey, 0, 0, Outside::Cap);
}

int RouletteProgressionManager::Iteration() const {
    return SavedDataDamage::ReadInt(*Preferences, IterationKey, 0, 0, Outside::Cap);
}

// Returns the section that was unlocked, or null without a bar or when the stored position lies
// outside it. With 5 sections, position 5 and iteration 0, the spin gives iteration 1 and position
// 1, and pays the first section with one pass's increase.
RouletteProgressionManager::Section RouletteProgressionManager::UnlockNextSection(bool isDouble) {
    if (!Configuration) return nullptr;
    if (IsFull()) {
        Preferences->Set(IterationKey, Iteration() + 1);
        Preferences->Set(PositionKey, 1);
    } else {
        Preferences->Set(PositionKey, LastUnlockedSectionPosition() + 1);
    }
    // The final reward moves on only when a spin completes the bar, so that the prize shown is the prize paid.
    if (IsFull() && FinalRewardIndex(false) >= 0)
        SavedDataDamage::WriteClaimedPosition(*Preferences, FinalRewardPositionKey, FinalRewardIndex(false));
    // The moved position is saved before Pay runs, so the section does not depend on the payment
    // to count as unlocked.
    Preferences->Save();

    // The bar as this spin left it, read before the reward is paid: a character still shows as itself.
    const Sections sections = GetRouletteProgressionSections(true);
    const int position = LastUnlockedSectionPosition();
    if (position < 1 || position > std::ssize(sections)) return nullptr;
    // The section is a copy made for this call, and Pay marks its reward as doubled where that
    // applies, so the caller can show what was paid.
    const Section section = sections[position - 1];
    if (section->Reward) Pay(*section->Reward, isDouble);
    return section;
}

// Foretells what UnlockNextSection would pay, without changing the stored progress. Gives nothing
// when the next reward is no currency.
std::optional<std::pair<std::string, int>> RouletteProgressionManager::NextSectionCurrency(bool isDouble) {
    if (!Configuration) return std::nullopt;
    // A full bar starts a new pass at its first section, which that pass pays more for.
    const Sections sections = GetRouletteProgressionSections(false);
    const int position = IsFull() ? 0 : LastUnlockedSectionPosition();
    if (position < 0 || position >= std::ssize(sections)) return std::nullopt;
    const RewardPtr& reward = sections[position]->Reward;
    if (!reward || reward->Type != RewardType::Currency) return std::nullopt;
    int64_t amount = reward->Amount;
    // The sections hold the increases of the passes so far, and the spin on a full bar begins one
    // more. With a base of 100, an increase of 10 and iteration 2, the section shows 120 and the
    // spin pays 130.
    if (IsFull()) {
        const auto& increases = Configuration->RewardsAmountIterationIncrease;
        if (const auto more = increases.find(reward->CurrencyType()); more != increases.end()) amount += more->second;
    }
    if (isDouble) amount *= 2;
    // The sum is done in 64 bits and cut to the cap before it is narrowed to int.
    return std::pair{reward->CurrencyId, static_cast<int>(std::min<int64_t>(amount, Outside::Cap))};
}

bool RouletteProgressionManager::NextSectionLandsWhole(bool isDouble) {
    const auto prize = NextSectionCurrency(isDouble);
    // A next section that pays no currency counts as landing whole, since there is no balance for
    // it to overflow.
    return !prize || PrizeRoom::PaysWhole(*CurrencyManager, prize->first, prize->second);
}

// Doubling changes the amount of a currency only: 50 becomes 100, while a character or a vault is
// given once, although IsDouble is set for them too.
void RouletteProgressionManager::Pay(RouletteProgressionReward& reward, bool isDouble) {
    reward.IsDouble = isDouble;
    switch (reward.Type) {
    case RewardType::Currency: {
        const int amount = isDouble ? reward.Amount * 2 : reward.Amount;
        CurrencyManager->GotFreeCurrency(reward.CurrencyId, amount, "roulette-progression", reward.CurrencyId);
        return;
    }
    case RewardType::Character: CharacterManager->UnlockCharacterCustomization(reward.CurrencyId); return;
    case RewardType::DiamondVault: VaultManager->AdjustPremiumVaultCount(1); return;
    case RewardType::FreeVault: VaultManager->AddFreeVault(VaultOpenType::Video); return;
    // Lucky cards reach this branch and are not paid here; the caller still gets the section from
    // UnlockNextSection and can tell them by their type.
    default: return;
    }
}

// A count above 0 also proves that both configurations and the list itself are present, which
// other methods rely on before they dereference them.
int RouletteProgressionManager::FinalRewardCount() const {
    if (!_backendConfig || !_improvementConfig || !_improvementConfig->FinalRewardConfig) return 0;
    return static_cast<int>(Json::OrEmpty(_improvementConfig->FinalRewardConfig->FinalRewardList).size());
}

// Takes an index outside the list, such as the -1 from FinalRewardIndex, and answers false.
bool RouletteProgressionManager::IsFinalRewardPayable(int index) const {
    return index >= 0 && index < std::ssize(_payableFinalRewards) && _payableFinalRewards[index];
}

// With completedBar it gives the entry last claimed, otherwise the one that the next completed bar
// will pay. For four entries of which the second is not payable, a last index of 0 gives 2, and a
// last index of 3 gives 3 again. The result is -1 when no entry is payable.
int RouletteProgressionManager::FinalRewardIndex(bool completedBar) const {
    const int count = FinalRewardCount();
    // Where neither copy can be read the last final reward stands: none before it is paid again.
    const int last = SavedDataDamage::ReadClaimedPosition(*Preferences, FinalRewardPositionKey, -1, count - 1);
    if (completedBar) return std::clamp(last, 0, count - 1);
    // An entry that cannot be paid keeps its place in the list, so that the stored position still names the one paid,
    // and a pass steps over it; past the last payable entry, that one stands.
    for (int next = last + 1; next < count; ++next)
        if (IsFinalRewardPayable(next)) return next;
    for (int back = std::min(last, count - 1); back >= 0; --back)
        if (IsFinalRewardPayable(back)) return back;
    return -1;
}

// Fills one flag per list entry, in list order, so that the indexes match those in Preferences. An
// entry is tested by reading it as the bar's last section and dropping the result; a refusal costs
// that entry alone and not the whole list.
void RouletteProgressionManager::CheckFinalRewards() {
    _payableFinalRewards.clear();
    if (FinalRewardCount() == 0) return;
    const auto& rewards = *_improvementConfig->FinalRewardConfig->FinalRewardList;
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        // A reward that its keys refused has been told of at the door, and keeps its place unpaid.
        if (!rewards[index]) {
            _payableFinalRewards.push_back(false);
            continue;
        }
        try {
            ReadSection(*rewards[index], _backendConfig->Sections);
            _payableFinalRewards.push_back(true);
        } catch (const Engine::FormatError& refused) {
            Outside::Refuse(fmt::format(R"(The roulette's final reward ("ckv"."rPCI"."oTR"."lTR"[{}]))", index),
                            refused);
            _payableFinalRewards.push_back(false);
        }
    }
}

// Both pointers are replaced before the other steps, which read them. A missing configuration
// leaves them null, and the bar is then removed by SetConfig.
void RouletteProgressionManager::OnGridUpdate(const GameBackendConfiguration& configuration) {
    _backendConfig = configuration.ConfigKv ? configuration.ConfigKv->RouletteProgressionBackendConfig : nullptr;
    _improvementConfig =
        configuration.ConfigKv ? configuration.ConfigKv->RouletteProgressionImprovementConfig : nullptr;
    SetConfig(GameStateManager->CurrentState());
    CheckFinalRewards();
    OnImprovementConfigChanged();
}

void RouletteProgressionManager::SetConfig(const BaseGameState* gameState) {
    // The bar is not exchanged while a state other than home is current; a null state counts as
    // home.
    if (gameState && !gameState->IsHome()) return;

    const auto fresh = GetNewConfig();
    // The hash 0 stands for no bar, so a configuration that is missing or refused differs from a
    // running bar and replaces it with null.
    const int hash = fresh ? fresh->Hash : 0;
    if (Configuration && Configuration->Hash == hash) return;
    // The old bar is disposed of before the pointer to it is overwritten below.
    if (Configuration) Configuration->Dispose();

    // A digest that is no number is damage, read as the running bar's, so that it takes none of the bar's progress.
    if (!SavedDataDamage::MarksRunningEntry(*Preferences, HashKey, hash)) {
        Preferences->Remove(PositionKey);
        Preferences->Remove(IterationKey);
    }
    Configuration = fresh;
    // Pictures are fetched for the bar that was accepted, not for one that turned out to be the
    // same as the running one.
    if (Configuration) TrySetSectionRewardsCreatives();
    SavedDataDamage::WriteEntryMark(*Preferences, HashKey, hash);
    Preferences->Save();
}

void RouletteProgressionManager::OnImprovementConfigChanged() {
    if (!_improvementConfig || !_improvementConfig->FinalRewardConfig) return;
    const std::string id = _improvementConfig->FinalRewardConfig->Id.value_or("");
    if (id == Preferences->GetString(FinalRewardListKey)) return;
    // The old index means nothing in another list. Once it is gone, the search in FinalRewardIndex
    // begins at the first entry.
    SavedDataDamage::RemoveWithCopy(*Preferences, FinalRewardPositionKey);
    Preferences->Set(FinalRewardListKey, id);
    Preferences->Save();
}

// Returns null when there is no configuration or when it is refused. One faulty section or
// increase refuses the whole bar, unlike the final rewards, which are refused singly.
std::shared_ptr<RouletteProgressionConfiguration> RouletteProgressionManager::GetNewConfig() const {
    const GlobalRouletteProgressionConfig& global = *GlobalConfiguration;
    if (!_backendConfig) return nullptr;
    if (_backendConfig->Sections < global.MinSections || _backendConfig->Sections > global.MaxSections) {
        Outside::Refuse(ProgressionEntry,
                        Outside::RefusedError("It has {} sections (\"s\"), outside {} to {}", _backendConfig->Sections,
                                              global.MinSections, global.MaxSections));
        return nullptr;
    }

    const auto bar = std::make_shared<RouletteProgressionConfiguration>();
    try {
        bar->Sections = ReadSections();
        bar->RewardsAmountIterationIncrease = ReadIncreases();
    } catch (const Engine::FormatError& refused) {
        Outside::Refuse(ProgressionEntry, refused);
        return nullptr;
    }
    // The hash covers the serialized backend configuration, so a change to it restarts the bar.
    // The final reward list is not part of it and can change while the bar's progress stays.
    bar->Hash = Engine::StableHash(Json::Serialize(_backendConfig));
    bar->GachaBackground = global.LuckyCardsBackground;
    bar->GachaCardBackIcon = global.LuckyCardsBackIcon;
    bar->GachaCardBack = global.LuckyCardsCardBack;
    bar->GachaTitleTextColor = {global.LuckyCardsTitleColor, global.LuckyCardsTitleOutlineColor};
    return bar;
}

// Makes an empty section for each position first, so that sections without a configured reward
// exist and can be unlocked without paying. SectionIndex counts from 0: with 5 sections, index 4
// fills position 5, the final one.
RouletteProgressionManager::Sections RouletteProgressionManager::ReadSections() const {
    const int count = _backendConfig->Sections;
    Sections sections;
    for (int position = 1; position <= count; ++position) {
        const SectionType type = position == count ? SectionType::Final : SectionType::Regular;
        sections.push_back(std::make_shared<RouletteProgressionSection>(position, type, nullptr, nullptr));
    }
    for (const auto& configured : Json::OrEmpty(_backendConfig->Rewards)) {
        const int index = configured.SectionIndex;
        // A section that already has a reward is not free, so two rewards for one index refuse the
        // bar instead of the later one winning.
        if (index < 0 || index >= count || sections[index]->Reward)
            throw Engine::FormatError("No free section {}", index);
        sections[index] = ReadSection(configured, index + 1);
    }
    return sections;
}

RouletteProgressionManager::Section
RouletteProgressionManager::ReadSection(const Config::RouletteProgressionBackendConfigReward& configured,
                                        int position) const {
    const auto read = [this](const auto& entry) { return GetReward(entry.Type.value_or(""), entry.Value); };
    const RewardPtr reward = read(configured);
    // An empty reward is an error here because the returned section must have one; ReadSections
    // tells a taken section by its reward.
    if (!reward) throw Engine::FormatError("Section {} has an empty reward", position);

    RewardPtr fallback = configured.Fallback ? read(*configured.Fallback) : nullptr;
    // A character may already be owned when its section is shown, so it gets the default fallback
    // where none is configured or the configured one is empty.
    if (!fallback && reward->Type == RewardType::Character) fallback = GetDefaultFallbackReward();
    const SectionType type = position == _backendConfig->Sections ? SectionType::Final : SectionType::Regular;
    return std::make_shared<RouletteProgressionSection>(position, type, reward, fallback);
}

// Absent increases mean the global ones, while a list that is present but empty means no increase
// at all.
std::map<CurrencyType, int> RouletteProgressionManager::ReadIncreases() const {
    std::map<CurrencyType, int> increases;
    if (!_backendConfig->RewardsIterationIncreases) {
        for (const auto& [type, amount] : GlobalConfiguration->RewardIterationCurrenciesIncrease)
            increases[type] = amount;
        return increases;
    }
    for (const auto& increase : *_backendConfig->RewardsIterationIncreases) {
        const std::string id = increase.Type.value_or("");
        const bool isValid = increase.Amount > 0 && BrskCurrencyManager::IsValidCurrency(id);
        // The id is checked first, so that CurrencyById is not asked for an invalid one. The
        // emplace then fails for a currency listed twice, which refuses the bar as well.
        if (!isValid ||
            !increases.emplace(BrskCurrencyManager::CurrencyById(id).CurrencyType, increase.Amount).second) {
            throw Engine::FormatError("Invalid increase of {}", id);
        }
    }
    return increases;
}

// Null means an empty reward, which the caller may accept for a fallback; an unknown type or
// character throws instead. Vaults and lucky cards need a value to be present, but it is not read
// and the amount is 1.
RewardPtr RouletteProgressionManager::GetReward(const std::string& rewardType,
                                                const std::optional<Json::AmountOrName>& rewardValue) const {
    if (rewardType.empty() || !rewardValue || rewardValue->Text.empty()) return nullptr;
    if (rewardType == "free-vault") return LockedReward(rewardType, 1, RewardType::FreeVault);
    if (rewardType == "diamond-vault") return LockedReward(rewardType, 1, RewardType::DiamondVault);
    if (rewardType == "lucky-cards") return LockedReward(rewardType, 1, RewardType::LuckyCards);
    if (BrskCurrencyManager::IsValidCurrency(rewardType)) {
        // The section's keys hold a currency's amount to at least 1, in plain digits.
        const int amount = Outside::Paid(rewardValue->Amount.value_or(0), "The section");
        return LockedReward(rewardType, amount, RewardType::Currency);
    }
    if (rewardType == "character") {
        if (!CharacterManager->CharacterCustomizationExists(rewardValue->Text))
            throw Engine::FormatError("The character \"{}\" is unknown", rewardValue->Text);
        return LockedReward(rewardValue->Text, 1, RewardType::Character);
    }
    throw Engine::FormatError("Unknown reward type: {}", rewardType);
}

// Goes through GetReward so that the default follows the same rules as a configured reward. The
// amount is also given as text because GetReward treats an empty text as no reward. For a free
// vault the configured amount has no effect, as that reward is fixed at 1.
RewardPtr RouletteProgressionManager::GetDefaultFallbackReward() const {
    const CurrencyType currency = GlobalConfiguration->DefaultFallbackRewardCurrency;
    const std::string type =
        currency == CurrencyType::Vault ? "free-vault" : BrskCurrencyManager::GetCurrencyId(currency);
    const int amount = GlobalConfiguration->DefaultFallbackRewardAmount;
    return GetReward(type, Json::AmountOrName{std::to_string(amount), amount});
}

void RouletteProgressionManager::TrySetSectionRewardsCreatives() {
    for (const Section& section : Configuration->Sections) {
        TrySetRewardCreative(section->Reward);
        TrySetRewardCreative(section->FallbackReward);
    }
}

void RouletteProgressionManager::TrySetRewardCreative(const RewardPtr& reward) {
    if (!reward || reward->Type != RewardType::Character) return;
    // The picture held so far is released before the new one takes its place, so the method can be
    // called again for the same reward.
    DisposePicture(reward->CachedSprite);
    reward->CachedSprite = CharacterManager->GetSpriteForCharacter(reward->CurrencyId);
}

std::map<CurrencyType, int> RouletteProgressionManager::GetCurrentIterationCurrencyIncrease() const {
    if (!Configuration || Iteration() < 1) return {};
    // A copy is scaled, so the bar's own increases stay those of a single pass.
    std::map<CurrencyType, int> increases = Configuration->RewardsAmountIterationIncrease;
    // However many passes, what they add stays within the cap.
    const int passes = Iteration();
    for (auto& [type, amount] : increases)
        amount = static_cast<int>(std::min<int64_t>(int64_t{amount} * passes, Outside::Cap));
    return increases;
}

// Null means that no final reward from the list applies, and the caller then keeps the bar's own
// final section.
RouletteProgressionManager::Section RouletteProgressionManager::GetNextFinalRewardSection(bool completedBar) {
    const int index = FinalRewardIndex(completedBar);
    if (!IsFinalRewardPayable(index)) return nullptr;
    const auto& rewards = *_improvementConfig->FinalRewardConfig->FinalRewardList;
    // The entry can be dereferenced because CheckFinalRewards flags a null one as not payable.
    const Section section = ReadSection(*rewards.at(index), _backendConfig->Sections);
    TrySetRewardCreative(section->Reward);
    TrySetRewardCreative(section->FallbackReward);
    return section;
}

// The flag matters for a full bar only. With 5 sections and position 5, true shows the finished
// pass, with 5 sections claimed and the final reward just won; false shows the pass to come, with
// none claimed and the next final reward.
RouletteProgressionManager::Sections
RouletteProgressionManager::GetRouletteProgressionSections(bool showPreviousState) {
    if (!Configuration) return {};
    std::map<CurrencyType, int> increases = GetCurrentIterationCurrencyIncrease();
    const bool completedBar = IsFull() && showPreviousState;
    const int reached = IsFull() && !showPreviousState ? 0 : LastUnlockedSectionPosition();

    Sections sections;
    for (const Section& configured : Configuration->Sections) {
        const Section replacement =
            configured->Type == SectionType::Final ? GetNextFinalRewardSection(completedBar) : nullptr;
        const auto section = std::make_shared<RouletteProgressionSection>(replacement ? *replacement : *configured);
        sections.push_back(section);

        RewardPtr& reward = section->Reward;
        // The fallback is taken out of the section, so the caller sees one reward and need not
        // choose between the two.
        const RewardPtr fallback = std::exchange(section->FallbackReward, nullptr);
        if (!reward) continue;
        if (reward->Type == RewardType::Character && CharacterManager->IsCharacterUnlocked(reward->CurrencyId)) {
            reward = fallback;
        }
        // Comes after the exchange for the fallback, so a fallback in a currency gets that
        // currency's increase. A currency without an increase adds 0, since the lookup inserts a
        // zero into the local map.
        reward->Amount += increases[reward->CurrencyType()];
        reward->State = reached >= section->Position ? RewardState::Claimed : RewardState::Locked;
    }
    return sections;
}

// Lists the character ids in bar order without repeats. For a full bar they are those of the next
// pass, and an owned character has by then given way to its section's fallback.
std::vector<std::string> RouletteProgressionManager::GetSectionsRewardsCharactersSkinsIds() {
    std::vector<std::string> ids;
    for (const Section& section : GetRouletteProgressionSections(false)) {
        const RewardPtr& reward = section->Reward;
        if (reward && reward->Type == RewardType::Character && std::ranges::count(ids, reward->CurrencyId) == 0) {
            ids.push_back(reward->CurrencyId);
        }
    }
    return ids;
}

} // namespace Korvalen::Brisklane
