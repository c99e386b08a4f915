/*
 * Builds the progression chapter: currency changes, high score and multiplier presets, yard
 * unlocks, achievement unlocks and a gacha switch. The currency buttons come from constant tables,
 * the achievement buttons from a list of enum values, and the rest are added by hand. The closures
 * store a title and a pointer to the step, and the step runs through a DebugInvoke method of the
 * registry that supplies the object to change. Currency items from joined sections are merged
 * between the two tables, which is why there are two. BuildProgressionItems fixes the order in
 * which the groups are appended.
 */
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#include "engine/core/Enum.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/gacha/GachaRewardManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/record/BrskUser.h"
#include "services/gamecenter/AchievementManager.h"

#include <limits>
#include <span>

namespace Korvalen::Brisklane {

namespace {

using Registry = BrskDeveloperMenuRegistry;
using Item = BrskDeveloperMenuItemDefinition;
using Currency = BrskCurrencyManager;
using ChapterId = BrskDeveloperMenuChapterId;

// One button of the currency tables. The row holds only pointers to literals and a pointer to
// member, so the tables can be constexpr.
struct CurrencyRow {
    const char* Id;
    const char* Title;
    const char* Section;
    // Takes no argument: the amount is part of the method chosen, not of the row. A new amount
    // therefore needs its own method on the currency manager.
    void (Currency::*Step)();
};

// The order of the rows is the order of the buttons, since ItemsOfRows walks the table from front
// to back. The ids should stay unique across both tables.
constexpr CurrencyRow CurrencyRows[] = {
    {"progression-currency-minus-1000-gc", "-1000 Gold Bars", "Gold Bars", &Currency::Lose1000Coins},
    {"progression-currency-minus-100-gc", "-100 Gold Bars", "Gold Bars", &Currency::Lose100Coins},
    {"progression-currency-zero-gc", "Set Gold Bars To 0", "Gold Bars", &Currency::Set0Coins},
    {"progression-currency-plus-10-gc", "+10 Gold Bars", "Gold Bars", &Currency::Get10Coins},
    {"progression-currency-plus-1k-gc", "+1K Gold Bars", "Gold Bars", &Currency::Get100Coins},
    {"progression-currency-plus-10k-gc", "+10K Gold Bars", "Gold Bars", &Currency::Get1000Coins},
    {"progression-currency-minus-10-diam", "-10 Diamonds", "Diamonds", &Currency::Loose10Stars},
    {"progression-currency-zero-diam", "Set Diamonds To 0", "Diamonds", &Currency::Set0Stars},
    {"progression-currency-plus-10-diam", "+10 Diamonds", "Diamonds", &Currency::Get10Stars},
    {"progression-currency-minus-100-dyn", "-100 Dynamite", "Dynamite", &Currency::Lose100Dynamite},
    {"progression-currency-zero-dyn", "Set Dynamite To 0", "Dynamite", &Currency::Set0Dynamite},
    {"progression-currency-plus-100-dyn", "+100 Dynamite", "Dynamite", &Currency::Get100Dynamite},
    {"progression-currency-minus-1k-tkn", "-1K Tokens", "Tokens", &Currency::Lose1000Token},
    {"progression-currency-zero-tkn", "Set Tokens To 0", "Tokens", &Currency::Set0Token},
    {"progression-currency-plus-10-tkn", "+10 Tokens", "Tokens", &Currency::Get10Token},
    {"progression-currency-plus-100-tkn", "+100 Tokens", "Tokens", &Currency::Get100Token},
    {"progression-currency-plus-1k-tkn", "+1K Tokens", "Tokens", &Currency::Get1000Token},
};

// Kept apart from the first table so that it can carry its own, later order in
// AddProgressionCurrencyItems.
constexpr CurrencyRow LaterCurrencyRows[] = {
    {"progression-currency-minus-10-mag", "-10 Magnets", "Powers", &Currency::Lose10Magnet},
    {"progression-currency-zero-mag", "Set Magnets To 0", "Powers", &Currency::Set0Magnet},
    {"progression-currency-plus-10-mag", "+10 Magnets", "Powers", &Currency::Get10Magnet},
    {"progression-currency-minus-10-hlm", "-10 Helmets", "Powers", &Currency::Lose10Helmet},
    {"progression-currency-zero-hlm", "Set Helmets To 0", "Powers", &Currency::Set0Helmet},
    {"progression-currency-plus-10-hlm", "+10 Helmets", "Powers", &Currency::Get10Helmet},
    {"progression-currency-minus-10-jp", "-10 Planes", "Powers", &Currency::Lose10Rocket},
    {"progression-currency-zero-jp", "Set Planes To 0", "Powers", &Currency::Set0Rocket},
    {"progression-currency-plus-10-jp", "+10 Planes", "Powers", &Currency::Get10Rocket},
    {"progression-currency-minus-10-db", "-10 Doublers", "Powers", &Currency::Lose10Boots},
    {"progression-currency-zero-db", "Set Doublers To 0", "Powers", &Currency::Set0Boots},
    {"progression-currency-plus-10-db", "+10 Doublers", "Powers", &Currency::Get10Boots},
    {"progression-currency-minus-1-vlt", "-1 Vault", "Vaults", &Currency::Lose1Vault},
    {"progression-currency-zero-vlt", "Set Vaults To 0", "Vaults", &Currency::Set0Vault},
    {"progression-currency-plus-1-vlt", "+1 Vault", "Vaults", &Currency::Get1Vault},
};

// The closure copies the label and the step out of the row, so it doesn't depend on the row once
// the item is made.
Item::Pointer CurrencyItem(const CurrencyRow& row, std::string label) {
    return Item::Action(
        row.Id, row.Title,
        [label = std::move(label), step = row.Step] {
            // The inner lambda captures the step again because it is a closure of its own, called
            // with the currency manager that the registry supplies.
            Registry::DebugInvokeOnCurrency(label, [step](Currency& currency) { (currency.*step)(); });
        },
        row.Section);
}

// The step is a plain function pointer, so only lambdas without captures can be passed. This keeps
// the presets free of outside state: the value to set has to be written in the lambda itself.
Item::Pointer UserItem(std::string id, const std::string& title, void (*step)(BrskUser&)) {
    return Item::Action(std::move(id), title, [title, step] { Registry::DebugInvokeOnUser(title, step); }, "User Data");
}

// For yard steps that are methods of YardManager. The yard buttons that call a registry method
// directly don't go through here and repeat the section name "Yards" themselves.
Item::Pointer YardItem(std::string id, const std::string& title, void (YardManager::*step)()) {
    return Item::Action(
        std::move(id), title,
        [title, step] { Registry::DebugInvokeOnYard(title, [step](YardManager& yards) { (yards.*step)(); }); },
        "Yards");
}

// The row's title doubles as the label of the debug call, so the button and its call carry the
// same text.
BrskDeveloperMenuItems ItemsOfRows(std::span<const CurrencyRow> rows) {
    BrskDeveloperMenuItems items;
    for (const CurrencyRow& row : rows) items.push_back(CurrencyItem(row, row.Title));
    return items;
}

// Has no parameters so that its address can serve as the Items callback of a section;
// PowerAndVaultItems does the same for the second table.
BrskDeveloperMenuItems BalanceItems() {
    return ItemsOfRows(CurrencyRows);
}

BrskDeveloperMenuItems PowerAndVaultItems() {
    return ItemsOfRows(LaterCurrencyRows);
}

/// "HighAchiever" becomes "high-achiever".
std::string HyphenatedLowerCase(const std::string& name) {
    std::string result;
    // The casts to unsigned char are needed because isupper and tolower have undefined behavior
    // for negative values, which a plain char may hold.
    for (const char c : name) {
        // The test for an empty result prevents a leading hyphen. Each later capital gets its own
        // hyphen, so a run of capitals is split up: "ABTest" would become "a-b-test".
        if (std::isupper(static_cast<unsigned char>(c)) && !result.empty()) result += '-';
        result += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

// Static initialization hands the builder's address over together with the id of the progression
// chapter.
const BrskDeveloperMenuChapterBuilder Chapter(BrskDeveloperMenuChapterId::Progression,
                                              &Registry::BuildProgressionItems);

} // namespace

// Appends to the caller's list: the three quick presets first, then the merged currency sections.
void BrskDeveloperMenuRegistry::AddProgressionCurrencyItems(BrskDeveloperMenuItems& items) {
    constexpr const char* Quick = "Currency Quick";
    items.push_back(Item::Action("progression-currency-zero", "Zero", &DebugCurrencyZero, Quick));
    items.push_back(Item::Action("progression-currency-some", "Some", &DebugCurrencySome, Quick));
    items.push_back(Item::Action("progression-currency-plenty", "Plenty", &DebugCurrencyPlenty, Quick));
    // The currencies of the modes and events, which their joins add, stand between the balances and the powers.
    const std::vector<BrskDeveloperMenuSection> own{
        {.Chapter = ChapterId::Progression, .Order = 0, .Choices = nullptr, .Items = &BalanceItems},
        {.Chapter = ChapterId::Progression, .Order = 100, .Choices = nullptr, .Items = &PowerAndVaultItems},
    };
    // Merges the two local sections with those joined to this chapter. The orders 0 and 100 leave
    // a gap for joined sections to settle in, so keep the distance when changing them.
    const BrskDeveloperMenuItems currencies = BrskDeveloperMenuSections::Joined().ItemsOf(ChapterId::Progression, own);
    items.insert(items.end(), currencies.begin(), currencies.end());
}

void BrskDeveloperMenuRegistry::AddProgressionUserDataItems(BrskDeveloperMenuItems& items) {
    items.push_back(UserItem("progression-user-hs-0", "HS: 0", [](BrskUser& user) { user.HighScore = 0; }));
    items.push_back(UserItem("progression-user-hs-1000", "HS: 1000", [](BrskUser& user) { user.HighScore = 1000; }));
    items.push_back(UserItem("progression-user-hs-max", "HS: max",
                             [](BrskUser& user) { user.HighScore = std::numeric_limits<int64_t>::max(); }));
    // A preset, not a ceiling: "Multi +10" pressed after it goes from 110 to 120.
    items.push_back(UserItem("progression-user-mul-max", "MUL: max", [](BrskUser& user) { user.Multiplier = 110; }));
    items.push_back(UserItem("progression-user-mul-min", "MUL: min", [](BrskUser& user) { user.Multiplier = 1; }));
    items.push_back(UserItem("progression-user-multi-minus-1", "Multi -1", [](BrskUser& user) {
        // Stops at 1: a multiplier of 2 becomes 1, and 1 stays as it is. Values below 1 are left
        // alone too, not raised.
        if (user.Multiplier >= 2) --user.Multiplier;
    }));
    items.push_back(UserItem("progression-user-multi-1", "Multi 1", [](BrskUser& user) { user.Multiplier = 1; }));
    // The test runs before the addition, because signed overflow is undefined and couldn't be
    // detected afterwards. With a 32-bit int the threshold is 2147483637: that value still gains
    // 10 and lands exactly on the maximum, while 2147483638 is set to the maximum.
    items.push_back(UserItem("progression-user-multi-plus-10", "Multi +10", [](BrskUser& user) {
        // No upper bound, but no wrap-around to a negative multiplier either.
        user.Multiplier = user.Multiplier > std::numeric_limits<int>::max() - 10 ? std::numeric_limits<int>::max()
                                                                                 : user.Multiplier + 10;
    }));
}

// Mixes two kinds of steps: registry methods that are passed as they are, and YardManager methods
// that YardItem wraps.
void BrskDeveloperMenuRegistry::AddProgressionYardItems(BrskDeveloperMenuItems& items) {
    items.push_back(Item::Action("progression-yards-unlock-all", "Unlock All", &DebugUnlockAllCustomizations, "Yards"));
    items.push_back(
        YardItem("progression-yards-unlock-build-all", "Unlock & Build All", &YardManager::UnlockAndBuildAll));
    items.push_back(YardItem("progression-yards-build-current-yard", "Build Current Yard", &YardManager::BuildYard));
    items.push_back(YardItem("progression-yards-unlock-selected-character", "Unlock Selected Character",
                             &YardManager::UnlockCenterCharacter));
    items.push_back(Item::Action("progression-yards-debug", "Yard DBG", &DebugYardDebug, "Yards"));
}

void BrskDeveloperMenuRegistry::AddProgressionAchievementItems(BrskDeveloperMenuItems& items) {
    using A = AchievementManager::Achievements;
    // The buttons follow this list, not the enum's own definition, so a new achievement gets a
    // button only once it is added here.
    for (const A achievement : {A::Lucky,        A::Ace,
                                A::Master,       A::Champ,
                                A::Player,       A::Achiever,
                                A::HighAchiever, A::OrrinsHome,
                                A::BodosHome,    A::LumisHome,
                                A::PipsHome,     A::Builder,
                                A::ProBuilder,   A::Engineer,
                                A::ProEngineer,  A::Runner,
                                A::ProRunner,    A::Shopper,
                                A::Crusher,      A::ProCrusher,
                                A::FerrosHome,   A::FrostyOrrinsHome,
                                A::NellsHome,    A::PipsFarm}) {
        // The enum's name is the title, the label of the call and the source of the id.
        // HighAchiever gives the id "progression-achievement-high-achiever", so renaming an enum
        // value changes the id as well.
        const std::string name = Engine::EnumName(achievement);
        items.push_back(Item::Action(
            "progression-achievement-" + HyphenatedLowerCase(name), name,
            [name, achievement] {
                // The value is captured by copy at both levels, as the loop variable is gone by
                // the time the button is pressed.
                DebugInvokeOnAchievement(name, [achievement](AchievementManager& achievements) {
                    achievements.UnlockAchievement(achievement);
                });
            },
            "Achievements"));
    }
}

BrskDeveloperMenuItems BrskDeveloperMenuRegistry::BuildProgressionItems() {
    BrskDeveloperMenuItems items;
    items.push_back(Item::Label(
        "progression-achievements-unlocked", "Unlocked Count",
        [] {
            const AchievementManager* achievements = GetAchievementManager();
            // Without a manager the text is "Unavailable", which keeps that case apart from a real
            // count of 0.
            return achievements ? std::to_string(achievements->GetNumberOfUnlockedAchievements()) : "Unavailable";
        },
        "Achievements"));
    items.push_back(Item::Toggle(
        "progression-gacha-force-character", "Force Character Reward",
        [] {
            const GachaRewardManager* gacha = GetGachaRewardManager();
            // A missing gacha manager reads as switched off, and the setter below then drops the
            // new value.
            return gacha && gacha->DbgForceCharacterReward;
        },
        [](bool value) {
            if (GachaRewardManager* gacha = GetGachaRewardManager()) gacha->DbgForceCharacterReward = value;
        },
        "Gacha Reward"));
    // The four calls append in this order, after the count and the gacha toggle. The count shares
    // its section name, "Achievements", with the unlock buttons that are added last.
    AddProgressionCurrencyItems(items);
    AddProgressionUserDataItems(items);
    AddProgressionYardItems(items);
    AddProgressionAchievementItems(items);
    return BuildChapterItems(items);
}

} // namespace Korvalen::Brisklane
