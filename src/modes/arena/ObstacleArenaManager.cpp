/*
 * Moves the player through the arena tournament and keeps its standing across a relaunch, besides
 * handling the unlock, the bots' looks and the player's arena name. ResetPlayerProgress starts or
 * resumes a tournament, TrySetNextStage advances it in memory, and SaveTournamentStanding stores
 * the stage reached. That stage is kept twice, under its own key and in the reward session, so
 * that ReadTournamentStanding can restore one from the other. PayOwedRewards relies on this to pay
 * what was won but not collected.
 */
#include "modes/arena/ObstacleArenaManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "config/GameBackendConfiguration.h"
#include "data/collection/TransportData.h"
#include "data/shop/IapPacks.h"
#include "engine/core/Error.h"
#include "engine/core/math/Random.h"
#include "engine/core/text/Parse.h"
#include "engine/io/KeyValueStore.h"
#include "flow/BrskGameStateManager.h"
#include "foundation/localization/L10n.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/YardManager.h"
#include "modes/arena/ObstacleArenaBqEvents.h"
#include "modes/arena/ObstacleArenaTicketManager.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/Publishing.h"
#include "player/TutorialManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "player/record/BrskUser.h"
#include "runner/world/UniverseConfig.h"

#include <fmt/format.h>

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

// The highest number itself can be drawn: the call passes one more, as Range leaves out its upper
// bound.
constexpr int MaxChineseNameNumber = 49999;
/// What the reward events name as the source of rewards paid after a relaunch.
constexpr const char* OwedRewardSource = "relaunch";

} // namespace

// Characters that GetLowFidelityBotCharacterIds takes out of the bots' choice.
const std::set<std::string, std::less<>>& ObstacleArenaManager::ExcludedBotCharacterIds() {
    static const std::set<std::string, std::less<>> ids{"dino_orrin",      "stone_age_bodo",    "snakeoff_orrin",
                                                        "pandaa_orrin",    "bunny_beauty_lumi", "smart_penguin_orrin",
                                                        "polar_bear_lumi", "phoenix_lumi",      "storm_nell"};
    return ids;
}

// The size is part of the type. With fewer names than 66 the rest of the array would be null
// pointers, so the size and the list have to change together.
const std::array<const char*, 66>& ObstacleArenaManager::RowRandomPlayerNames() {
    static constexpr std::array<const char*, 66> names{
        "BouncyBadger",   "TurboTurnip",   "PuddleJumper",   "ZippyZebra",     "CrumbleCookie", "SunnySprout",
        "MightyMuffin",   "LuckyLantern",  "PepperPanda",    "RocketRaccoon",  "WobblyWalrus",  "FizzyFerret",
        "JollyJaguar",    "CoconutComet",  "SneakySnail",    "DizzyDolphin",   "PickleParade",  "BubbleBeetle",
        "MarbleMoose",    "HoppyHedgehog", "NimbleNoodle",   "CheeryChipmunk", "SwiftSparrow",  "GiggleGoose",
        "TumbleTiger",    "WaffleWizard",  "PebblePenguin",  "SprinklesFox",   "MangoMeerkat",  "ThunderTortoise",
        "BreezyBison",    "ToastyToucan",  "JumpyJellybean", "CosmicCactus",   "PlumPelican",   "SparkySquid",
        "FluffyFalcon",   "SpeedySeal",    "BananaBandit",   "CloudCamel",     "MaplesMole",    "PogoPossum",
        "RustyRobin",     "CandyCoyote",   "DashingDuck",    "FrostyFinch",    "GingerGecko",   "HappyHippo",
        "InkyIguana",     "JazzyJackal",   "KiwiKoala",      "LemonLynx",      "MuddyMarmot",   "NuttyNewt",
        "OrbitOtter",     "PopcornPuffin", "QuirkyQuail",    "RadishRabbit",   "SaltySalmon",   "TwistyTapir",
        "UmbrellaUrchin", "VelvetVole",    "WhizzyWombat",   "YodelYak",       "ZestyZander",   "BlazingBeaver"};
    return names;
}

// The default configuration is set before the backend callback is registered, so there is already
// one to work with when the first update comes.
void ObstacleArenaManager::Init() {
    AreBotsEnabledDebug = GlobalObstacleArenaConfig->AreBotsEnabled;
    _configuration = GetDefaultConfiguration(false, -1);
    ResetCnPlayerNameOnceIfNeeded();
    GameStateManager->OnStateExit.Add(this, &ObstacleArenaManager::OnStateExit);
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &ObstacleArenaManager::OnGridUpdate);
}

// The tournament

bool ObstacleArenaManager::Enabled() const {
    return TutorialManager->AreInitialTutorialsDone() && _configuration && _configuration->Enabled;
}

bool ObstacleArenaManager::EnoughRunsCompleted() const {
    return _configuration &&
           TutorialManager->NumberOfRunsSinceVaultTutorialCompleted() >= _configuration->RequiredNumberOfRuns;
}

// The static key is built once instead of on each call.
bool ObstacleArenaManager::WasUnlocked() const {
    // Asked every frame at home.
    static const std::string key = UnlockedKey;
    return Preferences->GetBool(key);
}

void ObstacleArenaManager::SetWasUnlocked(bool unlocked) {
    SetAndSave(UnlockedKey, unlocked);
}

bool ObstacleArenaManager::CanShowEntryButton() const {
    return Enabled() && YardManager->IsCurrentYardUnlockedAndDownloaded() && !YardManager->IsOnObstacleArenaYard();
}

// A stored session keeps its drawn stage rewards; the new configuration counts for later draws and
// for the check of the final reward.
void ObstacleArenaManager::SetConfiguration(std::shared_ptr<ObstacleArenaConfiguration> configuration) {
    _configuration = std::move(configuration);
}

int ObstacleArenaManager::CurrentStageTotalPlayers() const {
    return GlobalObstacleArenaConfig->GetPlayersForStage(_currentStage);
}

float ObstacleArenaManager::CurrentStageEliminatedPlayerUpdateInterval() const {
    return GlobalObstacleArenaConfig->GetEliminatedPlayerUpdateIntervalForStage(_currentStage);
}

float ObstacleArenaManager::VerticalDistanceBetweenBots() const {
    return GlobalObstacleArenaConfig->VerticalDistanceBetweenBots;
}

// Empty after Reward, which ends the tournament. The throw is reached only by a value outside the
// enum, such as one cast from a number.
std::optional<ObstacleArenaStage> ObstacleArenaManager::NextStage() const {
    switch (_currentStage) {
    case ObstacleArenaStage::Stage1: return ObstacleArenaStage::Stage2;
    case ObstacleArenaStage::Stage2: return ObstacleArenaStage::Stage3;
    case ObstacleArenaStage::Stage3: return ObstacleArenaStage::Reward;
    case ObstacleArenaStage::Reward: return std::nullopt;
    }
    throw Engine::OutOfRangeError("CurrentStage: {}", static_cast<int>(_currentStage));
}

int ObstacleArenaManager::NextStageTotalPlayers() const {
    const auto next = NextStage();
    return next ? GlobalObstacleArenaConfig->GetPlayersForStage(*next) : 1;
}

bool ObstacleArenaManager::AreBotsEnabled() const {
    return GlobalObstacleArenaConfig->AreBotsEnabled;
}

// True only on the one call that unlocks the arena, so a caller can use it to show the unlock
// once. Later calls stop at WasUnlocked, and the tickets and the event are not repeated.
bool ObstacleArenaManager::TryUnlock() {
    if (WasUnlocked() || !EnoughRunsCompleted() || !Enabled()) return false;
    SetWasUnlocked(true);
    TicketManager->GrantInitialTicketsIfNeeded();
    const auto user = PersistenceManager->UserEntity();
    ObstacleArenaBqEvents::AddBqEventObstacleArenaUnlock(user->Multiplier, user->NumberOfAllRuns);
    return true;
}

// Resumes a tournament that has a stored stage, otherwise starts one. Either way a reward session
// exists afterwards.
void ObstacleArenaManager::ResetPlayerProgress() {
    TournamentSaveMeCount = 0;
    if (const auto stage = TournamentUnderWay()) {
        // A stage was won and the game ended before the next one began: the tournament goes on from there.
        _currentStage = *stage;
        _currentStatus = ObstacleArenaStatus::Alive;
        EnsureTournamentRewardSession();
        return;
    }
    // A run was started but no stage is stored, so the old rewards belong to a finished attempt
    // and are dropped. If no run was started, the drawn rewards stay, and the player meets the
    // same ones again. This has to happen before the Ensure call below, which would keep the old
    // session.
    if (Preferences->GetBool(TournamentRunStartedKey)) ClearTournamentRewardSession();
    _currentStage = OverrideStartingStageDebug ? StartingStageDebug : ObstacleArenaStage::Stage1;
    _currentStatus = OverrideStartingStatusDebug ? StartingStatusDebug : ObstacleArenaStatus::Alive;
    EnsureTournamentRewardSession();
}

// Reads only the stage's own key and repairs nothing, unlike ReadTournamentStanding.
std::optional<ObstacleArenaStage> ObstacleArenaManager::TournamentUnderWay() const {
    // Asked every frame at home.
    static const std::string key = TournamentStageKey;
    // The default of -1 lies below the accepted range, so a missing key ends up as no tournament.
    const int stage = Preferences->GetInt(key, -1);
    // Only a stage that a win leads to is kept; anything else is no tournament.
    if (stage < static_cast<int>(ObstacleArenaStage::Stage2) || stage > static_cast<int>(ObstacleArenaStage::Reward))
        return std::nullopt;
    return static_cast<ObstacleArenaStage>(stage);
}

void ObstacleArenaManager::SaveTournamentStanding() {
    // Stage 1 is never stored, since no win leads to it, and an eliminated player has no standing
    // to keep.
    if (_currentStatus != ObstacleArenaStatus::Alive || _currentStage == ObstacleArenaStage::Stage1) return;
    const Engine::KeyValueStore::Step step;
    Preferences->Set(TournamentStageKey, static_cast<int>(_currentStage));
    if (auto session = GetTournamentRewardSession()) {
        // The second copy, from which the stage is recovered if its own key is damaged.
        session->Reached = _currentStage;
        SaveTournamentRewardSession(*session);
    }
    // Still needed when there is no session, as then nothing above has saved the stage.
    Preferences->Save();
}

// Clears both copies. With Reached left in the session, ReadTournamentStanding would bring the
// tournament back. The drawn rewards themselves stay.
void ObstacleArenaManager::ForgetTournamentStanding() {
    const Engine::KeyValueStore::Step step;
    if (auto session = GetTournamentRewardSession(); session && session->Reached) {
        session->Reached.reset();
        SaveTournamentRewardSession(*session);
    }
    if (Preferences->CheckAndRemove(TournamentStageKey)) Preferences->Save();
}

// Settles on one stage from the two stored copies, brings both into line and makes sure that a
// usable reward session belongs to it. If the key holds "abc" and the session says Stage3, the
// damage is reported, Stage3 is returned and the key is set to it.
std::optional<ObstacleArenaStage> ObstacleArenaManager::ReadTournamentStanding() {
    const auto isStanding = [](int64_t stage) {
        return stage >= static_cast<int>(ObstacleArenaStage::Stage2) &&
               stage <= static_cast<int>(ObstacleArenaStage::Reward);
    };
    // Read as text and not as a number, so that a damaged value can be told from a missing one and
    // quoted in the report.
    const std::optional<std::string> text = Preferences->GetStringOrNull(TournamentStageKey);
    const std::optional<int64_t> number = text ? Engine::TryParseLong(*text) : std::nullopt;
    const std::optional<ObstacleArenaStage> stored =
        number && isStanding(*number) ? std::optional(static_cast<ObstacleArenaStage>(*number)) : std::nullopt;
    // The reader reports a session that it cannot read; one that it reads and the tournament cannot use, or none, is
    // reported below.
    const auto read = GetTournamentRewardSession();
    const bool unreadable = !read && Preferences->HasKey(TournamentRewardSessionKey);
    // A session that can be read but fails the check counts as none and is drawn again below.
    auto session = read && IsTournamentRewardSessionValid(*read) ? read : nullptr;
    const std::optional<ObstacleArenaStage> kept =
        session && session->Reached && isStanding(static_cast<int>(*session->Reached)) ? session->Reached
                                                                                       : std::nullopt;
    if (text && !stored)
        Enterprise::SavedDataDamage::Report(TournamentStageKey,
                                            fmt::format("\"{}\" is no stage that a win leads to{}", *text,
                                                        kept ? ", and the reward session's stage is read" : ""));
    // The stage's own key wins when both copies are usable but differ.
    const std::optional<ObstacleArenaStage> reached = stored ? stored : kept;
    if (!reached) {
        // Removes the unusable value, so that it is not reported again on the next call.
        if (text) ForgetTournamentStanding();
        return std::nullopt;
    }
    const Engine::KeyValueStore::Step step;
    if (!stored) Preferences->Set(TournamentStageKey, static_cast<int>(*reached));
    if (!session) {
        if (!unreadable)
            Enterprise::SavedDataDamage::Report(TournamentRewardSessionKey,
                                                "the tournament under way has no drawn rewards that can be read: the "
                                                "stages ahead are drawn again, and those won pay nothing again");
        session = std::make_shared<ObstacleArenaTournamentRewardSession>();
        for (const ObstacleArenaStage stage :
             {ObstacleArenaStage::Stage1, ObstacleArenaStage::Stage2, ObstacleArenaStage::Stage3}) {
            AddStageRewardSelection(*session, stage);
            // It is no longer known what was paid for the stages already won, so they count as
            // collected. With Stage3 reached, stages 1 and 2 are closed and stage 3 stays open.
            // The reference to back() is right because AddStageRewardSelection has just appended
            // this stage.
            if (stage < *reached)
                for (ObstacleArenaSelectedReward& reward : session->StageRewards.back().Rewards)
                    reward.Collected = true;
        }
        EnsureFinalRewardSelected(*session);
    } else if (session->Reached == reached) {
        // Both copies agree and the rewards are usable, so the session need not be written.
        return reached;
    }
    session->Reached = reached;
    SaveTournamentRewardSession(*session);
    return reached;
}

// Pays the uncollected rewards of each stage before the one reached. With Stage3 reached, those
// are stages 1 and 2, and the tournament stays open for ResetPlayerProgress to resume. Only with
// Reward reached is the final reward paid too and the tournament closed.
void ObstacleArenaManager::PayOwedRewards() {
    const auto reached = ReadTournamentStanding();
    if (!reached) return;
    const Engine::KeyValueStore::Step step;
    // Set before the first grant, as GrantReward takes the stage for its event from here.
    _currentStage = *reached;
    for (const ObstacleArenaStage stage :
         {ObstacleArenaStage::Stage1, ObstacleArenaStage::Stage2, ObstacleArenaStage::Stage3}) {
        if (stage >= *reached) break;
        // The loop runs over a list of its own, while each mark loads and saves the stored
        // session. The indices stay right because marking does not reorder anything.
        for (const auto& [index, reward] : GetUncollectedSelectedRewardsForStage(stage)) {
            GrantStageCompletionReward(OwedRewardSource, stage, index, *reward);
            // Marked right after its payment, so that a later call does not find it owed again.
            MarkSelectedRewardCollected(stage, index);
        }
    }
    if (*reached != ObstacleArenaStage::Reward) return;
    if (const auto final = TryGetUncollectedFinalReward()) {
        GrantFinalReward(OwedRewardSource, *final);
        MarkFinalRewardCollected();
    }
    // The last stage was won: with its final reward paid, the tournament is over.
    ClearTournamentRewardSession();
    // Nothing is under way any more, so the stage must not stay at Reward, from which there is no
    // next one.
    _currentStage = ObstacleArenaStage::Stage1;
}

// Changes only the stage in memory; SaveTournamentStanding has to follow for it to outlast the
// game.
bool ObstacleArenaManager::TrySetNextStage() {
    const auto next = NextStage();
    if (!next) return false;
    _currentStage = *next;
    return true;
}

// Writes only the first time. ResetPlayerProgress reads the flag to tell a used reward session
// from one that was only drawn.
void ObstacleArenaManager::MarkTournamentRunStarted() {
    if (!Preferences->GetBool(TournamentRunStartedKey)) SetAndSave(TournamentRunStartedKey, true);
}

bool ObstacleArenaManager::CanUseFreeSaveMeContinue() const {
    return !Enterprise::SavedDataDamage::ReadFlag(*Preferences, FreeSaveMeContinueUsedKey, true);
}

// ClearTournamentRewardSession does not remove this key, so the free continue does not come back
// with the next tournament.
void ObstacleArenaManager::MarkFreeSaveMeContinueUsed() {
    if (CanUseFreeSaveMeContinue()) SetAndSave(FreeSaveMeContinueUsedKey, true);
}

bool ObstacleArenaManager::CanUseTransports() const {
    return _currentStage == ObstacleArenaStage::Stage2 || _currentStage == ObstacleArenaStage::Stage3;
}

// Reward counts as 3, since no further stage is played after stage 3.
int ObstacleArenaManager::GetCurrentStageInt() const {
    switch (_currentStage) {
    case ObstacleArenaStage::Stage1: return 1;
    case ObstacleArenaStage::Stage2: return 2;
    case ObstacleArenaStage::Stage3:
    case ObstacleArenaStage::Reward: return 3;
    }
    throw Engine::OutOfRangeError("CurrentStage: {}", static_cast<int>(_currentStage));
}

// Returns the enum's own number, unlike GetCurrentStageInt, which maps each stage by name. Values
// outside 0 to 3 throw.
int ObstacleArenaManager::GetCurrentStageIntAfterFinish() const {
    const int stage = static_cast<int>(_currentStage);
    if (stage < 0 || stage > 3) throw Engine::OutOfRangeError("CurrentStage: {}", stage);
    return stage;
}

// Runs one stage behind: once stage 1 is won the current stage is Stage2, and the name is still
// "stage1". Stage1 has nothing before it and gives its own name.
std::string ObstacleArenaManager::GetCurrentStageString() const {
    switch (_currentStage) {
    case ObstacleArenaStage::Stage1:
    case ObstacleArenaStage::Stage2: return "stage1";
    case ObstacleArenaStage::Stage3: return "stage2";
    case ObstacleArenaStage::Reward: return "stage3";
    }
    throw Engine::OutOfRangeError("CurrentStage: {}", static_cast<int>(_currentStage));
}

int ObstacleArenaManager::GetTotalStageRuns() const {
    return Preferences->GetInt(TotalStageRunsKey);
}

int ObstacleArenaManager::GetTotalTournamentsStarted() const {
    return Preferences->GetInt(TotalTournamentsStartedKey);
}

int ObstacleArenaManager::GetTotalTournamentsCompleted() const {
    return Preferences->GetInt(TotalTournamentsCompletedKey);
}

void ObstacleArenaManager::Increase(const char* key) {
    Preferences->Set(key, Preferences->GetInt(key) + 1);
    Preferences->Save();
}

void ObstacleArenaManager::SetAndSave(const std::string& key, bool value) {
    Preferences->Set(key, value);
    Preferences->Save();
}

// A predefined list, if there is one, is used alone; otherwise any usable transport of the
// customization list can come up.
TransportData* ObstacleArenaManager::GetRandomBotTransport() const {
    const auto& predefined = GlobalObstacleArenaConfig->PredefinedBotTransports;
    if (!predefined.empty()) return predefined.at(Engine::Random::Range(0, static_cast<int>(predefined.size())));
    // The content check makes sure that the list holds a transport of some type, so that this ends.
    const auto& all = Need(GlobalObstacleArenaConfig->TransportCustomizationList).List;
    // Without a usable entry the loop below would never end. An empty list is caught here too, as
    // none_of is true for it.
    if (std::ranges::none_of(all, [](const TransportData* t) { return t && t->TransportType != TransportType::None; }))
        throw Engine::InvalidOperationError("No bot transport: every transport of the arena's list is of type None");
    // Draws again on an empty entry or one of type None, which leaves the same chance for each
    // usable entry.
    while (true) {
        TransportData* transport = all.at(Engine::Random::Range(0, static_cast<int>(all.size())));
        if (transport && transport->TransportType != TransportType::None) return transport;
    }
}

// The easy world is for players without the played flag, and only if the universe has one.
WorldConfig* ObstacleArenaManager::GetStartWorld(const UniverseConfig* universe) const {
    if (!universe) throw Engine::ArgumentError("universeConfig");
    const bool hasPlayed = Preferences->GetBool(HasPlayedObstacleArenaKey);
    if (!hasPlayed && universe->ObstacleArenaEasyWorld) return universe->ObstacleArenaEasyWorld;
    return universe->ObstacleArenaWorld;
}

std::vector<std::string> ObstacleArenaManager::GetLowFidelityBotCharacterIds() const {
    std::vector<std::string> ids = CharacterManager->GetLowFidelityCharacterIds();
    std::erase_if(ids, [](const std::string& id) { return ExcludedBotCharacterIds().contains(id); });
    return ids;
}

bool ObstacleArenaManager::IsObstacleArenaCharacter(const std::string& characterId) {
    return ObstacleArenaRewardableSkins().contains(characterId);
}

bool ObstacleArenaManager::IsObstacleArenaConsumableIapPack(const BrskIapPack* pack) {
    // Needed before the comparisons, which go by pointer: a null pack would match a catalogue
    // entry that is itself null.
    if (!pack) return false;
    const IapPacks& packs = IapPacks::Instance();
    return pack == packs.ObstacleArenaTicketsS || pack == packs.ObstacleArenaTicketsM ||
           pack == packs.ObstacleArenaTicketsL;
}

// The player's arena name

std::optional<Nickname> ObstacleArenaManager::PlayerName() const {
    // Asked every frame on the arena's yard: the rule reads a saved name once.
    static const std::string key = PlayerNameKey;
    std::string saved = Preferences->GetString(key);
    // The name is read again only when the saved text has changed. The text is moved into the
    // cache within the same expression, so saved must not be used afterwards.
    if (saved != _savedPlayerName) _playerName = Nickname::Read(_savedPlayerName = std::move(saved));
    return _playerName;
}

// Any one of three signs is enough: the store group, the country code or the game's language.
// Chinese as the language therefore counts in every country.
bool ObstacleArenaManager::IsCnDevice() {
    if (Enterprise::Publishing::Group() == Enterprise::StoreGroup::ChinaAndroid) return true;
    std::string country = Enterprise::AppPlugin::CountryCode();
    // The unsigned char matters: toupper is undefined for negative values, which a plain char can
    // hold. A code given as "cn" matches as well.
    std::ranges::transform(country, country.begin(), [](unsigned char c) { return std::toupper(c); });
    if (country == "CN") return true;
    return L10n::IsLanguage("zh");
}

// value() throws if Nickname refuses the text, so each name in the list and each numbered name has
// to meet its rule.
Nickname ObstacleArenaManager::GetRandomPlayerName() {
    // The race's rule for a Chinese name: "玩家" and a number.
    if (IsCnDevice())
        return Nickname::Read(fmt::format("玩家{}", Engine::Random::Range(1, MaxChineseNameNumber + 1))).value();
    const auto& names = RowRandomPlayerNames();
    return Nickname::Read(names.at(Engine::Random::Range(0, static_cast<int>(names.size())))).value();
}

// Fills in a name only where none is saved; an existing one is left as it is.
void ObstacleArenaManager::AssignPlayerNameIfNeeded() {
    if (Preferences->GetString(PlayerNameKey).empty()) SetPlayerName(GetRandomPlayerName());
}

void ObstacleArenaManager::SetPlayerName(const Nickname& name) {
    Preferences->Set(PlayerNameKey, name.Letters());
    Preferences->Save();
}

// The edit rule applies to names typed by the player. Names that the game draws go to
// SetPlayerName directly.
void ObstacleArenaManager::SetPlayerNameFromUser(const Nickname& name) {
    if (CanEditPlayerName()) SetPlayerName(name);
}

// Replaces a saved name a single time on a device that counts as Chinese. Elsewhere the flag is
// not set, so the reset still happens if the device counts as Chinese later.
void ObstacleArenaManager::ResetCnPlayerNameOnceIfNeeded() {
    if (!IsCnDevice() || Preferences->GetBool(CnPlayerNameResetKey)) return;
    // With no saved name there is nothing to replace; AssignPlayerNameIfNeeded gives one when it
    // is needed.
    if (!Preferences->GetString(PlayerNameKey).empty()) SetPlayerName(GetRandomPlayerName());
    // Set even when no name was replaced, so that a name chosen later is not overwritten at the
    // next start.
    Preferences->Set(CnPlayerNameResetKey, true);
    Preferences->Save();
}

} // namespace Korvalen::Brisklane
