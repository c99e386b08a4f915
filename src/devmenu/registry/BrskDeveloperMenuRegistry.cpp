/*
 * Holds the developer menu's chapter table, the lookups that lead to live game objects, and the
 * wrappers that run debug actions on them. Chapter files enter their item builders in a map before
 * `main`, and the chapter queries combine that map with the fixed table, filtered by whether a run
 * is active. Object lookups start from one shared targets pointer that the game hands over through
 * `SetTargets`, and they yield null while it is unset. The rest formats labels, orders and colours
 * sections, and changes the language through a coroutine guarded by a shared flag.
 */
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"

#include "backend/timing/AppSession.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "devmenu/shell/BrskDeveloperMenuState.h"
#include "engine/core/Cast.h"
#include "engine/core/Static.h"
#include "engine/core/text/Unicode.h"
#include "flow/BrskGameStateManager.h"
#include "foundation/localization/L10n.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/util/ActiveComponent.h"
#include "player/record/BrskPersistenceManager.h"
#include "player/record/BrskUser.h"
#include "runner/GameController.h"
#include "runner/input/RunnerInputController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/world/environment/EnvironmentShaderController.h"
#include "services/SupportedLanguages.h"
#include "states/run/RunnerState.h"

namespace Korvalen::Brisklane {

namespace {

using ChapterId = BrskDeveloperMenuChapterId;
using Context = BrskDeveloperMenuContext;

/// Filled before `main` by the chapters' files and fixed from then on, so no test resets it.
std::map<ChapterId, BrskDeveloperMenuItems (*)()>& Builders() {
    // A function-local static is built on first use. The chapter files register from their own
    // static constructors, whose order across files is not fixed, so a map at namespace scope
    // might not exist yet when the first of them runs.
    static std::map<ChapterId, BrskDeveloperMenuItems (*)()> builders;
    return builders;
}

// The fixed facts about one chapter. Its items are not here; they come from the builder registered
// under the same id.
struct ChapterRow {
    ChapterId Id;
    const char* Title;
    int32_t SortOrder;
    // True hides the chapter unless the current context is `Runner`.
    bool RunnerOnly;
    // Read through `UsesGroupedLayout`; it has no influence on order or availability.
    bool Grouped;
};

// A chapter exists for the menu only if it has a row here: a builder registered under an id
// without a row is not reached by the queries below. Sort orders go in steps of ten, which leaves
// room to insert a chapter without renumbering the others.
constexpr ChapterRow ChapterTable[] = {
    {ChapterId::GeneralGame, "General Game", 10, false, false},
    {ChapterId::GeneralTech, "General Tech", 20, false, false},
    {ChapterId::Ads, "Ads", 30, false, true},
    {ChapterId::LiveOps, "LiveOps", 40, false, true},
    {ChapterId::Tutorial, "Tutorial", 50, false, false},
    {ChapterId::Runner, "Runner", 60, true, false},
    {ChapterId::Dialogs, "Dialogs", 70, false, false},
    {ChapterId::Progression, "Progression", 80, false, true},
    {ChapterId::Missions, "Missions", 90, false, false},
    {ChapterId::ShopOffers, "Shop & Offers", 100, false, false},
    {ChapterId::Competition, "Competition", 110, false, false},
    {ChapterId::Diagnostics, "Diagnostics", 120, false, true},
};

// States the same rule as the availability test in `MakeChapter`, without building a definition.
// Both must change together, or `GetChapterIds` and `GetChapters` would disagree about what is
// offered.
bool IsOffered(const ChapterRow& row, Context context) {
    return !row.RunnerOnly || context == Context::Runner;
}

BrskDeveloperMenuChapterDefinition MakeChapter(const ChapterRow& row) {
    BrskDeveloperMenuChapterDefinition::AvailabilityTest available;
    // Rows open to all contexts keep an empty test function.
    if (row.RunnerOnly) available = [](Context context) { return context == Context::Runner; };
    BrskDeveloperMenuChapterDefinition::ItemBuilder build;
    // `find` is used because `operator[]` would insert a null builder for a chapter that nobody
    // registered. Such a chapter keeps an empty `build`.
    if (const auto found = Builders().find(row.Id); found != Builders().end()) build = found->second;
    return {row.Id, row.Title, row.SortOrder, std::move(available), std::move(build)};
}

} // namespace

BrskDeveloperMenuChapterBuilder::BrskDeveloperMenuChapterBuilder(BrskDeveloperMenuChapterId id,
                                                                 BrskDeveloperMenuItems (*build)()) {
    // A second registration for the same id replaces the first. Between files the winner would
    // depend on static initialisation order, so each chapter should have one builder object.
    Builders()[id] = build;
}

// Returns a reference, so callers both read and set the switch through this one function. It
// starts out false.
bool& BrskDeveloperMenuRegistry::SaveMeDisableFreeText() {
    struct Switch {
        bool Value = false;
    };
    return Engine::Static<Switch>().Value;
}

// True from the moment a language change is accepted until `ChangeLanguage` has finished with it.
// `SetLocalizationLanguageChoice` refuses further changes while it is set.
bool& BrskDeveloperMenuRegistry::IsLocalizationChangeInProgress() {
    struct Guard {
        // The local struct gives this flag a type of its own, which keeps its `Engine::Static`
        // slot apart from that of the other bool switch.
        bool Value = false;
    };
    return Engine::Static<Guard>().Value;
}

// Answers `Runner` only if the current game state is a `RunnerState`. With no targets, no state
// manager or no current state it falls back to `Home`, so runner-only chapters stay hidden.
BrskDeveloperMenuContext BrskDeveloperMenuRegistry::GetCurrentContext() {
    BrskGameStateManager* states = GetGameStateManager();
    if (!states || !states->CurrentState()) return Context::Home;
    return Engine::CastTo<RunnerState>(states->CurrentState()) ? Context::Runner : Context::Home;
}

// Builds a full definition for each row, keeps those whose own test accepts the context, and sorts
// them. Use `GetChapterIds` or `OffersChapter` where the definitions are not needed.
std::vector<BrskDeveloperMenuChapterDefinition> BrskDeveloperMenuRegistry::GetChapters(Context context) {
    std::vector<BrskDeveloperMenuChapterDefinition> chapters;
    for (const ChapterRow& row : ChapterTable) {
        BrskDeveloperMenuChapterDefinition chapter = MakeChapter(row);
        if (chapter.IsAvailable(context)) chapters.push_back(std::move(chapter));
    }
    // The table is in id order, so ordering equal sort orders by id keeps it.
    std::ranges::sort(chapters, [](const auto& a, const auto& b) {
        // `std::ranges::sort` is not stable, so the id has to be part of the key to settle equal
        // sort orders. At present all sort orders differ and the first element decides.
        return std::tuple(a.SortOrder, a.Id) < std::tuple(b.SortOrder, b.Id);
    });
    return chapters;
}

// Gives the ids in the order of `GetChapters` but sorts pointers to table rows instead of making
// definitions. In `Home` the list has 11 ids, since `Runner` (sort order 60) is left out; in
// `Runner` it has all 12.
std::vector<BrskDeveloperMenuChapterId> BrskDeveloperMenuRegistry::GetChapterIds(Context context) {
    std::vector<const ChapterRow*> rows;
    for (const ChapterRow& row : ChapterTable)
        if (IsOffered(row, context)) rows.push_back(&row);
    // Must use the same key as the sort in `GetChapters`, or the two lists could differ in order.
    std::ranges::sort(rows, [](const ChapterRow* a, const ChapterRow* b) {
        return std::tuple(a->SortOrder, a->Id) < std::tuple(b->SortOrder, b->Id);
    });
    std::vector<ChapterId> ids;
    ids.reserve(rows.size());
    for (const ChapterRow* row : rows) ids.push_back(row->Id);
    return ids;
}

// An id without a table row counts as not offered.
bool BrskDeveloperMenuRegistry::OffersChapter(ChapterId id, Context context) {
    const auto row = std::ranges::find(ChapterTable, id, &ChapterRow::Id);
    return row != std::end(ChapterTable) && IsOffered(*row, context);
}

// Searches the already filtered list, so a chapter that exists but is not available in `context`
// gives `nullopt`, the same as an unknown id.
std::optional<BrskDeveloperMenuChapterDefinition> BrskDeveloperMenuRegistry::GetChapter(ChapterId id, Context context) {
    // The loop keeps the temporary vector alive and nothing else uses it, so the match can be
    // moved out instead of copied.
    for (BrskDeveloperMenuChapterDefinition& chapter : GetChapters(context))
        if (chapter.Id == id) return std::move(chapter);
    return std::nullopt;
}

bool BrskDeveloperMenuRegistry::UsesGroupedLayout(ChapterId id) {
    const auto row = std::ranges::find(ChapterTable, id, &ChapterRow::Id);
    return row != std::end(ChapterTable) && row->Grouped;
}

// The context is ignored: the root shows the same quick actions at home and during a run.
BrskDeveloperMenuItems BrskDeveloperMenuRegistry::GetRootItems(Context) {
    return BuildMostUsedItems();
}

BrskDeveloperMenuItems BrskDeveloperMenuRegistry::BuildMostUsedItems() {
    using Item = BrskDeveloperMenuItemDefinition;
    constexpr const char* Section = "Quick Actions";
    BrskDeveloperMenuItems items{
        Item::Action("most-used-send-all-logs", "Send All Logs", &DebugSendAllLogs, Section),
        Item::Action("most-used-native-settings", "Native Settings", &DebugOpenNativeSettings, Section),
        Item::Action("most-used-currency-zero", "Currency Zero", &DebugCurrencyZero, Section),
        Item::Action("most-used-currency-some", "Currency Some", &DebugCurrencySome, Section),
        Item::Action("most-used-currency-plenty", "Currency Plenty", &DebugCurrencyPlenty, Section),
    };
    // Index 1 is "Native Settings", so the gap divides the two tool actions from the currency
    // presets. The index goes by position and must follow if items are added or moved above it.
    items[1]->WithSpacingAfter();
    return BuildChapterItems(items);
}

// Items without a section are gathered under "General". Grouping compares names after this step,
// so an empty section and a literal "General" become one.
std::string BrskDeveloperMenuRegistry::GetNormalizedSectionName(const std::string& section) {
    return section.empty() ? "General" : section;
}

// The names must match the items' section texts exactly, including case. A name listed here
// without any item does no harm, because `GetGroupedSections` skips it; a section missing here is
// placed after the listed ones.
std::vector<std::string> BrskDeveloperMenuRegistry::GetPreferredSectionOrder(ChapterId id) {
    switch (id) {
    case ChapterId::Ads: return {"Core", "Main", "Video Reward", "Build Store Features"};
    case ChapterId::LiveOps: return GetLiveOpsSectionOrder();
    case ChapterId::Progression:
        return {"Currency Quick",
                "Gold Bars",
                "Diamonds",
                "Dynamite",
                "Tokens",
                "Live Ops Tokens",
                "Obstacle Arena Tickets",
                "Powers",
                "Vaults",
                "User Data",
                "Yards",
                "Achievements",
                "Gacha Reward"};
    case ChapterId::Diagnostics: return {"Main", "Misc", "Environment", "Input"};
    default: return {};
    }
}

// Lists each section in use once, preferred ones first and the others in collation order. For
// Diagnostics with items in "Input", "Zeta", an empty section and "Main", `present` is Input,
// Zeta, General, Main; the preferred pass picks Main and Input, and the sorted rest adds General
// and Zeta.
std::vector<std::string> BrskDeveloperMenuRegistry::GetGroupedSections(ChapterId id,
                                                                       const BrskDeveloperMenuItems& items) {
    std::vector<std::string> present;
    for (const auto& item : items) {
        if (!item) continue;
        const std::string name = GetNormalizedSectionName(item->Section);
        if (std::ranges::find(present, name) == present.end()) present.push_back(name);
    }
    std::vector<std::string> sections;
    for (const std::string& preferred : GetPreferredSectionOrder(id))
        if (std::ranges::find(present, preferred) != present.end()) sections.push_back(preferred);
    std::vector<std::string> others;
    for (const std::string& name : present)
        if (std::ranges::find(sections, name) == sections.end()) others.push_back(name);
    std::ranges::sort(others, [](const std::string& a, const std::string& b) {
        const int order = Engine::Collate(a, b);
        // Collation may rate two different names as equal. The plain comparison then decides, so
        // the result does not depend on the order of the items.
        return order != 0 ? order < 0 : a < b;
    });
    sections.insert(sections.end(), others.begin(), others.end());
    return sections;
}

// Only LiveOps colours its section buttons, by whether each section is active. Other chapters get
// an empty map, and the last parameter has no effect.
std::map<std::string, Engine::Color>
BrskDeveloperMenuRegistry::GetSectionButtonColors(ChapterId id, const std::vector<std::string>& sections,
                                                  const std::string&) {
    std::map<std::string, Engine::Color> colors;
    if (id != ChapterId::LiveOps) return colors;
    for (const std::string& section : sections)
        colors[section] = IsLiveOpsSectionActive(section) ? ActiveSectionColor : InactiveSectionColor;
    return colors;
}

bool BrskDeveloperMenuRegistry::TryGetItemButtonColor(const BrskDeveloperMenuItemDefinition* item,
                                                      Engine::Color& color) {
    // The output is cleared before the test, so a caller's earlier colour is overwritten even when
    // the result is false.
    color = {0, 0, 0, 0};
    if (!item || item->Id != "liveops-token-activate") return false;
    color = IsLiveOpsSectionActive("Token Event") ? ActiveSectionColor : InactiveSectionColor;
    return true;
}

bool BrskDeveloperMenuRegistry::IsScreenBackgroundRootItem(const std::string& itemId) {
    return itemId == "most-used-green-screen" || itemId == "most-used-magenta-screen" ||
           itemId == "most-used-cyan-screen";
}

// Copies the shared item pointers in their given order and drops null ones, which lets callers
// leave out an item by passing null. `blockedItems` follow at the end exactly as given.
BrskDeveloperMenuItems BrskDeveloperMenuRegistry::BuildChapterItems(const BrskDeveloperMenuItems& items,
                                                                    const BrskDeveloperMenuItems& blockedItems) {
    BrskDeveloperMenuItems result;
    for (const auto& item : items)
        if (item) result.push_back(item);
    result.insert(result.end(), blockedItems.begin(), blockedItems.end());
    return result;
}

void BrskDeveloperMenuRegistry::DebugInvoke(const std::string& actionLabel, const std::function<void()>& action) {
    // The action runs first, so one that throws leaves no entry among the recent actions. An empty
    // action is skipped, but its label is still recorded.
    if (action) action();
    BrskDeveloperMenuState::RecordRecentAction(actionLabel);
}

// This and the wrappers below differ only in the getter they use. Each looks up its object at the
// moment of the call, so menu items need not store pointers that could go stale when a run ends or
// the targets change.
void BrskDeveloperMenuRegistry::DebugInvokeOnMain(const std::string& label,
                                                  const std::function<void(BrskDeveloperMenuTargets&)>& action) {
    DebugInvokeOn(GetTargets(), label, action);
}

void BrskDeveloperMenuRegistry::DebugInvokeOnCurrency(const std::string& label,
                                                      const std::function<void(BrskCurrencyManager&)>& action) {
    DebugInvokeOn(GetCurrencyManager(), label, action);
}

void BrskDeveloperMenuRegistry::DebugInvokeOnUser(const std::string& label,
                                                  const std::function<void(BrskUser&)>& action) {
    // The temporary `shared_ptr` lives until the end of this full expression, so the user cannot
    // be destroyed while the action runs. Storing the raw pointer in a variable first would lose
    // that protection.
    DebugInvokeOn(GetUserEntity().get(), label, action);
}

void BrskDeveloperMenuRegistry::DebugInvokeOnYard(const std::string& label,
                                                  const std::function<void(YardManager&)>& action) {
    DebugInvokeOn(GetYardManager(), label, action);
}

void BrskDeveloperMenuRegistry::DebugInvokeOnAchievement(const std::string& label,
                                                         const std::function<void(AchievementManager&)>& action) {
    DebugInvokeOn(GetAchievementManager(), label, action);
}

void BrskDeveloperMenuRegistry::DebugInvokeOnMisc(const std::string& label,
                                                  const std::function<void(MiscDebugSettings&)>& action) {
    DebugInvokeOn(GetMiscDebugSettings(), label, action);
}

void BrskDeveloperMenuRegistry::DebugInvokeOnMission(const std::string& label,
                                                     const std::function<void(MissionManager&)>& action) {
    DebugInvokeOn(GetMissionManager(), label, action);
}

void BrskDeveloperMenuRegistry::DebugInvokeOnEnvironment(
    const std::string& label, const std::function<void(EnvironmentShaderController&)>& action) {
    DebugInvokeOn(GetEnvironmentShaderController(), label, action);
}

void BrskDeveloperMenuRegistry::DebugInvokeOnRunnerInput(const std::string& label,
                                                         const std::function<void(RunnerInputController&)>& action) {
    DebugInvokeOn(GetRunnerInputController(), label, action);
}

void BrskDeveloperMenuRegistry::DebugInvokeOnTutorial(const std::string& label,
                                                      const std::function<void(TutorialManager&)>& action) {
    DebugInvokeOn(GetTutorialManager(), label, action);
}

void BrskDeveloperMenuRegistry::DebugInvokeOnRunnerManager(const std::string& label,
                                                           const std::function<void(RunnerManager&)>& action) {
    DebugInvokeOn(GetRunnerManager(), label, action);
}

void BrskDeveloperMenuRegistry::DebugInvokeOnGameController(const std::string& label,
                                                            const std::function<void(GameController&)>& action) {
    DebugInvokeOn(GetGameController(), label, action);
}

void BrskDeveloperMenuRegistry::DebugInvokeOnRouletteProgressionDebug(
    const std::string& label, const std::function<void(RouletteProgressionDebugController&)>& action) {
    DebugInvokeOn(GetRouletteProgressionDebugController(), label, action);
}

void BrskDeveloperMenuRegistry::DebugInvokeOnTransportMetaCollectionDebug(
    const std::string& label, const std::function<void(TransportMetaCollectionDebugController&)>& action) {
    DebugInvokeOn(GetTransportMetaCollectionDebugController(), label, action);
}

void BrskDeveloperMenuRegistry::DebugInvokeOnPremiumRoulette(
    const std::string& label, const std::function<void(PremiumRouletteEventManager&)>& action) {
    DebugInvokeOn(GetPremiumRouletteManager(), label, action);
}

void BrskDeveloperMenuRegistry::DebugInvokeOnDoublerRoulette(
    const std::string& label, const std::function<void(DoublerRouletteEventManager&)>& action) {
    DebugInvokeOn(GetDoublerRouletteManager(), label, action);
}

namespace {

// Returns a reference to the stored pointer so that `SetTargets` can assign through it. It is null
// until the game hands over its targets.
BrskDeveloperMenuTargets*& GivenTargets() {
    struct Handed {
        BrskDeveloperMenuTargets* Targets = nullptr;
    };
    return Engine::Static<Handed>().Targets;
}

} // namespace

// The registry keeps a plain pointer and does not own the object. Whoever sets it must keep the
// targets alive until they are replaced or cleared with null; after clearing, the object getters
// below return null.
void BrskDeveloperMenuRegistry::SetTargets(BrskDeveloperMenuTargets* targets) {
    GivenTargets() = targets;
}

BrskDeveloperMenuTargets* BrskDeveloperMenuRegistry::GetTargets() {
    return GivenTargets();
}

namespace {

/// What the game gave the menu under `member`, or none without a game.
template <class Target>
Target* Given(Dep<Target> BrskDeveloperMenuTargets::* member) {
    // Taking a pointer to a member lets one null check serve all the getters built on this helper.
    // A new getter needs only the name of its `Dep` field.
    BrskDeveloperMenuTargets* targets = BrskDeveloperMenuRegistry::GetTargets();
    return targets ? (targets->*member).Get() : nullptr;
}

/// A debug controller that the game made for the menu, or none.
template <class Controller>
Controller* Made(Controller* (BrskDeveloperMenuTargets::*accessor)() const) {
    // Works like `Given`, but calls a const accessor method because these controllers are not
    // reached through a `Dep` field.
    BrskDeveloperMenuTargets* targets = BrskDeveloperMenuRegistry::GetTargets();
    return targets ? (targets->*accessor)() : nullptr;
}

} // namespace

BrskGameStateManager* BrskDeveloperMenuRegistry::GetGameStateManager() {
    return Given(&BrskDeveloperMenuTargets::GameStateManager);
}

BrskCurrencyManager* BrskDeveloperMenuRegistry::GetCurrencyManager() {
    return Given(&BrskDeveloperMenuTargets::CurrencyManager);
}

YardManager* BrskDeveloperMenuRegistry::GetYardManager() {
    return Given(&BrskDeveloperMenuTargets::YardManager);
}

AchievementManager* BrskDeveloperMenuRegistry::GetAchievementManager() {
    return Given(&BrskDeveloperMenuTargets::AchievementManager);
}

MiscDebugSettings* BrskDeveloperMenuRegistry::GetMiscDebugSettings() {
    return Given(&BrskDeveloperMenuTargets::MiscDebugSettings);
}

MissionManager* BrskDeveloperMenuRegistry::GetMissionManager() {
    return Given(&BrskDeveloperMenuTargets::MissionManager);
}

RunnerManager* BrskDeveloperMenuRegistry::GetRunnerManager() {
    return Given(&BrskDeveloperMenuTargets::RunnerManager);
}

TutorialManager* BrskDeveloperMenuRegistry::GetTutorialManager() {
    return Given(&BrskDeveloperMenuTargets::TutorialManager);
}

PremiumRouletteEventManager* BrskDeveloperMenuRegistry::GetPremiumRouletteManager() {
    return Given(&BrskDeveloperMenuTargets::PremiumRouletteEventManager);
}

DoublerRouletteEventManager* BrskDeveloperMenuRegistry::GetDoublerRouletteManager() {
    return Given(&BrskDeveloperMenuTargets::DoublerRouletteEventManager);
}

SaveMeManager* BrskDeveloperMenuRegistry::GetSaveMeManager() {
    return Given(&BrskDeveloperMenuTargets::SaveMeManager);
}

VideoRewardManager* BrskDeveloperMenuRegistry::GetVideoRewardManager() {
    return Given(&BrskDeveloperMenuTargets::VideoRewardManager);
}

VaultManager* BrskDeveloperMenuRegistry::GetVaultManager() {
    return Given(&BrskDeveloperMenuTargets::VaultManager);
}

VaultInfoDialogManager* BrskDeveloperMenuRegistry::GetVaultInfoDialogManager() {
    return Given(&BrskDeveloperMenuTargets::VaultInfoDialogManager);
}

Enterprise::ManualNewsManager* BrskDeveloperMenuRegistry::GetManualNewsManager() {
    return Given(&BrskDeveloperMenuTargets::ManualNewsManager);
}

Enterprise::UrlManager* BrskDeveloperMenuRegistry::GetUrlManager() {
    return Given(&BrskDeveloperMenuTargets::UrlManager);
}

BrskDialogStateManager* BrskDeveloperMenuRegistry::GetDialogStateManager() {
    return Given(&BrskDeveloperMenuTargets::DialogStateManager);
}

BrskMasterPopupManager* BrskDeveloperMenuRegistry::GetMasterPopupManager() {
    return Given(&BrskDeveloperMenuTargets::BrskMasterPopupManager);
}

GachaRewardManager* BrskDeveloperMenuRegistry::GetGachaRewardManager() {
    return Given(&BrskDeveloperMenuTargets::GachaRewardManager);
}

RouletteProgressionDebugController* BrskDeveloperMenuRegistry::GetRouletteProgressionDebugController() {
    return Made(&BrskDeveloperMenuTargets::GetRouletteProgressionDebugController);
}

TransportMetaCollectionDebugController* BrskDeveloperMenuRegistry::GetTransportMetaCollectionDebugController() {
    return Made(&BrskDeveloperMenuTargets::GetTransportMetaCollectionDebugController);
}

// Hands out shared ownership, so the user stays alive as long as the caller holds the result. Null
// means that there are no targets or no persistence manager.
std::shared_ptr<BrskUser> BrskDeveloperMenuRegistry::GetUserEntity() {
    BrskPersistenceManager* persistence = Given(&BrskDeveloperMenuTargets::PersistenceManager);
    return persistence ? persistence->UserEntity() : nullptr;
}

EnvironmentShaderController* BrskDeveloperMenuRegistry::GetEnvironmentShaderController() {
    // The controller comes from the active component factory, not from the targets. This check
    // still ties it to a running game, so the lookup is not made before the targets are set.
    if (!GetTargets()) return nullptr;
    return ActiveComponentFactory::GetActiveComponent<EnvironmentShaderController>().Get();
}

RunnerInputController* BrskDeveloperMenuRegistry::GetRunnerInputController() {
    // Reached through the game controller, so it is null whenever no run is the current state.
    GameController* game = GetGameController();
    return game ? game->RunnerInputController.Get() : nullptr;
}

// Follows the chain from state manager to current state to `RunnerState` to its logic controller.
// Outside a run the cast yields null and so does the result, which is why runner items must allow
// for a missing controller.
GameController* BrskDeveloperMenuRegistry::GetGameController() {
    BrskGameStateManager* states = GetGameStateManager();
    auto* run = states ? Engine::CastTo<RunnerState>(states->CurrentState()) : nullptr;
    return run ? run->LogicController().Get() : nullptr;
}

bool BrskDeveloperMenuRegistry::CanControlRunnerSpeed() {
    const GameController* game = GetGameController();
    // An active run is not enough: the game controller must also have its path kinematics.
    return game && game->CharacterPathKinematics;
}

bool BrskDeveloperMenuRegistry::CanAccessEnvironment() {
    return GetEnvironmentShaderController() != nullptr;
}

bool BrskDeveloperMenuRegistry::CanAccessRunnerInput() {
    return GetRunnerInputController() != nullptr;
}

// Turns a raw name into words with a capital first letter and the rest in lower case.
// "save_me-NOW" becomes "save me NOW" and then "Save Me Now".
std::string BrskDeveloperMenuRegistry::FormatChoiceLabel(const std::string& rawValue) {
    std::string spaced = rawValue;
    std::ranges::replace(spaced, '_', ' ');
    std::ranges::replace(spaced, '-', ' ');
    std::string result;
    size_t start = 0;
    while (start < spaced.size()) {
        // For the last word `find` returns `npos`, which `min` cuts down to the string's length.
        const size_t end = std::min(spaced.find(' ', start), spaced.size());
        const std::string word = spaced.substr(start, end - start);
        // Separators that lead, trail or repeat produce empty words. Skipping them means "a__b"
        // gives "A B" with a single space.
        if (!word.empty()) {
            std::string shown = word.size() == 1 ? Engine::ToUpper(word)
                                                 : Engine::ToUpper(word.substr(0, 1)) + Engine::ToLower(word.substr(1));
            result += (result.empty() ? "" : " ") + shown;
        }
        // Steps over the space. After the last word this is one past the size, which ends the
        // loop.
        start = end + 1;
    }
    return result;
}

std::string BrskDeveloperMenuRegistry::GetCurrentLanguageLabel() {
    // The language is read only once the localization manager is initialised. Before that, and for
    // an empty language, the label is "Default".
    if (!L10n::IsLocalizationManagerInitialised()) return "Default";
    const std::string& language = L10n::Language();
    return language.empty() ? "Default" : language;
}

// Gives the position of the current language in `SupportedLanguageCodes`, the same index that
// `SetLocalizationLanguageChoice` takes. It is -1 before initialisation and for a language that is
// not in the list.
int32_t BrskDeveloperMenuRegistry::GetLocalizationLanguageChoice() {
    if (!L10n::IsLocalizationManagerInitialised()) return -1;
    const std::span<const std::string_view> codes = SupportedLanguageCodes;
    const auto found = std::ranges::find(codes, std::string_view(L10n::Language()));
    return found == codes.end() ? -1 : static_cast<int32_t>(found - codes.begin());
}

namespace {

// `code` is taken by value because the coroutine can be suspended after its caller has returned,
// when a reference to the caller's temporary string would dangle.
Engine::Task<> ChangeLanguage(std::string code) {
    try {
        co_await L10n::LocalizationManagerInstance().ChangeOverriddenLanguageAsync(code);
        // Stands after the await, so only a change that went through is recorded.
        BrskDeveloperMenuState::RecordRecentAction("Language: " + code);
    } catch (const std::exception&) {
        // A failed change leaves the language as it was; the menu shows nothing for it.
    }
    // Placed after the `try` block so that both success and a caught failure release the guard.
    // Otherwise one failed change would block all later ones.
    BrskDeveloperMenuRegistry::IsLocalizationChangeInProgress() = false;
}

} // namespace

void BrskDeveloperMenuRegistry::SetLocalizationLanguageChoice(int32_t languageIndex) {
    if (IsLocalizationChangeInProgress()) return;
    const std::span<const std::string_view> codes = SupportedLanguageCodes;
    // Also rejects the -1 that `GetLocalizationLanguageChoice` returns for no match. With 5 codes,
    // 0 to 4 pass.
    if (languageIndex < 0 || languageIndex >= static_cast<int32_t>(codes.size())) return;
    // Must be set before the coroutine starts. If that finished without suspending, it would clear
    // the flag first, and setting it afterwards would leave it true for good.
    IsLocalizationChangeInProgress() = true;
    // The returned task is not kept, so the outcome shows only in the recent actions and in the
    // guard flag.
    ChangeLanguage(std::string(codes[languageIndex]));
}

std::string BrskDeveloperMenuRegistry::GetCurrentSessionIdLabel() {
    const Enterprise::AppSession* session = Given(&BrskDeveloperMenuTargets::AppSession);
    // "Unavailable" stands for a missing session, so it cannot be mistaken for a real id such as
    // 0.
    return session ? std::to_string(session->SessionId()) : "Unavailable";
}

std::string BrskDeveloperMenuRegistry::GetRunCountLabel() {
    // Holding the `shared_ptr` keeps the user alive while the count is read. The Tutorial chapter
    // shows this text beside its "Run +1" action.
    const std::shared_ptr<BrskUser> user = GetUserEntity();
    return user ? std::to_string(user->NumberOfAllRuns) : "Unavailable";
}

} // namespace Korvalen::Brisklane
