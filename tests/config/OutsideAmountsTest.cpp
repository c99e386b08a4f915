#include "config/GameBackendConfiguration.h"
#include "foundation/json/OutsideForms.h"
#include "support/EngineTest.h"
#include "support/HostileForms.h"
#include "support/ReportLog.h"

namespace Korvalen::Brisklane::Config {
namespace {

using Document = std::shared_ptr<GameBackendConfiguration>;

/// Each reader of a price, an amount or a count, with where a refusal lands: the section or the element that holds the
/// value. A good value in the same place reads; a bad one, or none sent, refuses that alone, and the weekly race beside
/// it still reads. A few may soundly send none, and then read as what their key names.
struct Case {
    const char* Name;
    const char* Ext; ///< the members of "ext", with @ for the value
    const char* Ckv; ///< or those of "ckv"
    bool (*Kept)(const GameBackendConfiguration&);
    /// What a record that sends none holds there, where it may soundly send none.
    std::optional<int> NoneSent = std::nullopt;
    int (*Read)(const GameBackendConfiguration&) = nullptr;
    /// The least that its reader takes: 1 for a price that a record's user needs paid, where 0 is refused too.
    int Least = 0;
};

bool HasExt(const GameBackendConfiguration& document) {
    return document.Ext != nullptr;
}

const Config::NewLiveOpsEvents& LiveOps(const GameBackendConfiguration& document) {
    return *document.ConfigKv->NewLiveOpsEvents;
}

/// A ride that is refused goes alone, and keeps the price that the game gives it.
bool HasRide(const GameBackendConfiguration& document) {
    const auto& collection = document.ConfigKv->TransportMetaCollectionBackendConfig;
    return collection && !Json::OrEmpty(collection->TransportsConfigurations).empty();
}

const Case Cases[] = {
    // A vault priced 0 would be bought, or opened at once, for nothing: the game keeps its own prices.
    {"a vault's price", R"("vS": {"p": @, "pVP": 5, "sUP": 5})", nullptr,
     [](const auto& d) { return d.Ext->VaultSettings != nullptr; }, std::nullopt, nullptr, 1},
    {"a premium vault's price", R"("vS": {"p": 5, "pVP": @, "sUP": 5})", nullptr,
     [](const auto& d) { return d.Ext->VaultSettings != nullptr; }, std::nullopt, nullptr, 1},
    {"the price of opening a vault at once", R"("vS": {"p": 5, "pVP": 5, "sUP": @})", nullptr,
     [](const auto& d) { return d.Ext->VaultSettings != nullptr; }, std::nullopt, nullptr, 1},
    // A yard, a character or the diamond vault priced 0 dynamite would be had for nothing, at every tap.
    {"a shop item's price", R"("iC": [{"id": "x", "a": @}])", nullptr,
     [](const auto& d) { return !Json::OrEmpty(d.Ext->BuildAndUnlockPrices).empty(); }, std::nullopt, nullptr, 1},
    // A race's power-up priced 0 would be taken before every race for nothing.
    {"a race consumable's price", R"("rCPs": [{"a": @, "co": "magnet"}])", nullptr,
     [](const auto& d) { return !Json::OrEmpty(d.Ext->RaceConsumablePrices).empty(); }, std::nullopt, nullptr, 1},
    // A difficulty refused goes alone, and keeps the contest's own terms.
    {"a daily contest's price", R"("pR": {"dSs": {"easy": {"tTBs": [70, 66, 62], "pIDs": @}}})", nullptr,
     [](const auto& d) { return d.Ext->PremiumRace && d.Ext->PremiumRace->DifficultySettings->Easy; }, std::nullopt,
     nullptr, 1},
    {"a daily contest's prize", R"("pR": {"dSs": {"hard": {"tTBs": [60, 56, 53], "pIDs": 5, "pRs": [{"a": @}]}}})",
     nullptr, [](const auto& d) { return d.Ext->PremiumRace && d.Ext->PremiumRace->DifficultySettings->Hard; }},
    {"a race's prize", R"("rRs": [{"bar-gold": 10}, {"dynamite": @}])", nullptr,
     [](const auto& d) { return Json::OrEmpty(d.Ext->BackendRaceRewards).size() == 2; }, 0,
     [](const auto& d) { return d.Ext->BackendRaceRewards->at(1).Dynamite; }},
    {"the raccoon's loot", R"("cFL": [{"bar-gold": 10, "diamond": @}])", nullptr,
     [](const auto& d) { return !Json::OrEmpty(d.Ext->CoonFightLoot).empty(); }, 0,
     [](const auto& d) { return d.Ext->CoonFightLoot->at(0).Diamond; }},
    {"the boss fight's prize", R"("gE": {"nORUM": 3, "nORUMs": 7, "vRRT": 60, "bFR": {"win": [{"a": @}]}})", nullptr,
     [](const auto& d) { return d.Ext->GameConfig->BossFightRewards != nullptr; }},
    {"a save-me's price", nullptr, R"("sMC": {"sMSC": [{"p": @}]})",
     [](const auto& d) { return d.ConfigKv->SaveMeBackendConfig != nullptr; }},
    {"a ride's price", nullptr, R"("tMCC": {"tCs": [{"id": "trip_bike", "p": @}]})", HasRide},
    {"a ride's videos", nullptr, R"("tMCC": {"tCs": [{"id": "trip_bike", "vR": @}]})", HasRide},
    {"the start world's price", nullptr, R"("sWED": {"p": @})",
     [](const auto& d) { return d.ConfigKv->StartWorldSelectionConfig != nullptr; }},
    // A rung of 0 tokens would be reached with the one before it, or by the first run of none.
    {"a rung's tokens to floor is lava's", nullptr,
     R"("loe": {"lOFILEs": [{"id": "x", "dID": 7, "aFAC": 3, "fCD": 2, "fLMC": [{"tRTU": 5}, {"tRTU": @}]}]})",
     [](const auto& d) {
         const auto& events = Json::OrEmpty(LiveOps(d).LiveOpsFloorIsLavaEvents);
         return !events.empty() && Json::OrEmpty(events[0].FloorIsLavaMilestones).size() == 2;
     },
     std::nullopt, nullptr, 1},
    // A stage refused goes alone, and the arena plays its own in its place.
    {"an arena stage's count of prizes", nullptr, R"("oABC": {"sRs": [{"s": 1, "gRA": @}]})",
     [](const auto& d) {
         const auto& arena = d.ConfigKv->ObstacleArenaBackendConfig;
         return arena && !Json::OrEmpty(arena->StageRewards).empty();
     }},
    {"the runs before the arena", nullptr, R"("oABC": {"rNOR": @})",
     [](const auto& d) { return d.ConfigKv->ObstacleArenaBackendConfig != nullptr; }, 2,
     [](const auto& d) { return d.ConfigKv->ObstacleArenaBackendConfig->RequiredNumberOfRuns; }},
    // A prize of the extraction's tracks priced 0 parts would be taken at every tap.
    {"an extraction prize's parts", nullptr,
     R"("loe": {"eM": [{"eid": "x", "r": [[{"t": "CURRENCY", "v": "diamond", "amt": 5, "p": @}]]}]})",
     [](const auto& d) { return !Json::OrEmpty(LiveOps(d).ExtractionModeConfig).empty(); }, std::nullopt, nullptr, 1},
    {"a roulette bar's increase of a prize", nullptr, R"("rPC": {"s": 3, "rIIs": [{"t": "bar-gold", "a": @}]})",
     [](const auto& d) { return d.ConfigKv->RouletteProgressionBackendConfig != nullptr; }},
    {"the runs before floor is lava", nullptr,
     R"("loe": {"lOFILEs": [{"id": "x", "dID": 7, "aFAC": 3, "fCD": 2, "rNOR": @}]})",
     [](const auto& d) { return !Json::OrEmpty(LiveOps(d).LiveOpsFloorIsLavaEvents).empty(); }, 6,
     [](const auto& d) { return LiveOps(d).LiveOpsFloorIsLavaEvents->at(0).RequiredNumberOfRuns; }},
};

/// `section` with `form` in place of its `@`, within a configuration that also holds the weekly race.
std::string Configuration(const Case& each, const HostileForm& form) {
    const std::string section = WithHostile(each.Ext ? each.Ext : each.Ckv, form);
    return fmt::format(R"({{"ext": {{"rC": {{"rRC": 30}}{}{}}}, "ckv": {{{}}}}})", each.Ext ? ", " : "",
                       each.Ext ? section : "", each.Ext ? "" : section);
}

class OutsideAmountsTest : public EngineTest {
protected:
    ReportLog Log;
};

TEST_F(OutsideAmountsTest, AValueOutsideTheRuleOrNoneSentRefusesWhatHoldsItAndNothingElse) {
    for (const Case& each : Cases) {
        const auto read = [&](const HostileForm& form) {
            return Json::Deserialize<Document>(Configuration(each, form));
        };
        Log.Messages.clear();
        const std::string least = std::to_string(each.Least);
        for (const char* good : {least.c_str(), "7", "1000000000"}) {
            const Document document = read({good, good, 0});
            EXPECT_TRUE(each.Kept(*document)) << each.Name << " of " << good;
        }
        EXPECT_TRUE(Log.Messages.empty()) << each.Name;
        std::vector<HostileForm> bad = {
            {"-1", "-1", 1}, {"-500", "-500", 1}, {"past the cap", "1000000001", 1}, {"2^31-1", "2147483647", 1}};
        if (each.Least > 0) bad.push_back({"0", "0", 1});
        for (const HostileForm& form : HostileTo(FieldForm::Amount))
            if (form.Json || !each.NoneSent) bad.push_back(form);
        for (const HostileForm& form : bad) {
            const Document document = read(form);
            EXPECT_FALSE(HasExt(*document) && each.Kept(*document)) << each.Name << " of " << form.Name;
            ASSERT_TRUE(HasExt(*document) && document->Ext->WeeklyRacingConfigs) << each.Name << " of " << form.Name;
        }
        EXPECT_EQ(Log.Messages.size(), bad.size()) << each.Name;

        if (!each.NoneSent) continue;
        Log.Messages.clear();
        const Document document = read(HostileForms().back());
        ASSERT_TRUE(each.Kept(*document)) << each.Name << " with none sent";
        EXPECT_EQ(each.Read(*document), *each.NoneSent) << each.Name << " with none sent";
        EXPECT_TRUE(Log.Messages.empty()) << each.Name << " with none sent";
    }
}

/// A value of another form, where the manager reads the document: an entry that holds it goes alone, and a field of a
/// section outside every entry keeps its default.
struct FormCase {
    const char* Name;
    FieldForm Form;
    const char* Ext; ///< the members of "ext" beside the weekly race, with @ for the value
    const char* Ckv; ///< or those of "ckv"
    bool (*Kept)(const GameBackendConfiguration&);
};

const FormCase FormCases[] = {
    {"a token deal's amount", FieldForm::Amount,
     R"("tLOEs": [{"t": "x", "sT": 1, "eT": 2, "dID": 7, "tEOC": {"d": [{"r": {"a": 5}}, {"r": {"a": @}}]}}])", nullptr,
     [](const auto& d) {
         return Json::OrEmpty(d.Ext->TokenLiveOpsEvents).at(0).OverrideConfiguration->Deals->size() == 1;
     }},
    {"a roulette event's start", FieldForm::Whole64, R"("rEs": [{"sT": 1, "eT": 2}, {"sT": @, "eT": 2}])", nullptr,
     [](const auto& d) { return Json::OrEmpty(d.Ext->PremiumRouletteEvents).size() == 1; }},
    {"a football window's start", FieldForm::Whole64, nullptr, R"("loe": {"mWFR": [{"sT": 1}, {"sT": @}]})",
     [](const auto& d) { return Json::OrEmpty(d.ConfigKv->NewLiveOpsEvents->MiniWorldFootballReskin).size() == 1; }},
    {"a tournament's start", FieldForm::Whole64, R"("rC": {"rRC": 30, "cT": {"id": "w", "sD": @}})", nullptr,
     [](const auto& d) { return !d.Ext->WeeklyRacingConfigs->CurrentTournament; }},
    {"the vaults' timer", FieldForm::Whole32, R"("gE": {"vRRT": @, "nORUM": 3, "nORUMs": 7, "aE": true})", nullptr,
     [](const auto& d) { return d.Ext->GameConfig->VaultRewardResetTimer == 0 && d.Ext->GameConfig->AdsEnabled; }},
    {"the rankings' cooldown", FieldForm::Whole32, R"("rC": {"rRC": @})", nullptr,
     [](const auto& d) { return d.Ext->WeeklyRacingConfigs->RankingsRefreshCooldown == 0; }},
};

TEST_F(OutsideAmountsTest, AValueOfAnotherFormCostsItsEntryOrItsFieldAlone) {
    for (const FormCase& each : FormCases) {
        for (const HostileForm& form : HostileTo(each.Form)) {
            if (!form.Json) continue;
            Log.Messages.clear();
            const std::string section = WithHostile(each.Ext ? each.Ext : each.Ckv, form);
            // A section of the races' own stands in place of theirs, since a key written twice is refused.
            const bool isRaces = section.starts_with(R"("rC")");
            const auto document =
                Json::ReadOutside<Document>(fmt::format(R"({{"ext": {{{}"uGRs": true{}{}}}, "ckv": {{{}}}}})",
                                                        isRaces ? "" : R"("rC": {"rRC": 30}, )", each.Ext ? ", " : "",
                                                        each.Ext ? section : "", each.Ext ? "" : section),
                                            "The configuration");
            const std::string name = fmt::format("{} of {}", each.Name, form.Name);
            ASSERT_TRUE(HasExt(*document) && document->Ext->WeeklyRacingConfigs) << name;
            EXPECT_TRUE(document->Ext->UploadGhostRuns) << name;
            EXPECT_TRUE(each.Kept(*document)) << name;
            EXPECT_EQ(Log.Messages.size(), 1u) << name;
        }
    }
}

/// A number with a fraction that cools or draws a chance, where the manager reads the document: past its rule, or not
/// sent where it must be, it costs its entry or its field alone, reported.
struct FractionCase {
    const char* Name;
    const char* Document; ///< with @ for the value
    std::optional<std::string_view> Value;
    bool IsKept;
};

bool HasLava(const GameBackendConfiguration& d) {
    return !Json::OrEmpty(LiveOps(d).LiveOpsFloorIsLavaEvents).empty();
}

bool HasTrash(const GameBackendConfiguration& d) {
    return d.Ext->GameConfig && d.Ext->GameConfig->TrashSegmentsSpawnProbability > 0;
}

const char* const LavaEntry =
    R"({"ext": {"rC": {"rRC": 30}}, "ckv": {"loe": {"lOFILEs": [{"id": "x", "dID": 7, "aFAC": 3, "rNOR": 6, "fCD": @}]}}})";
const char* const VaultTime = R"({"ext": {"rC": {"rRC": 30}, "vS": {"p": 5, "pVP": 5, "sUP": 5, "cT": @}}})";
const char* const FreeVaultTime = R"({"ext": {"rC": {"rRC": 30}, "vS": {"p": 5, "pVP": 5, "sUP": 5, "fVPU": @}}})";
const char* const TrashChance =
    R"({"ext": {"rC": {"rRC": 30}, "gE": {"nORUM": 3, "nORUMs": 7, "vRRT": 60, "trSSP": @}}})";

TEST_F(OutsideAmountsTest, ACooldownOrAChancePastItsRuleOrNoneSentCostsWhatHoldsIt) {
    const FractionCase cases[] = {
        {"free runs that cool down for 2 hours", LavaEntry, "2", true},
        {"free runs that cool down for half an hour", LavaEntry, "0.5", true},
        {"free runs that never cool down", LavaEntry, "0", false},
        {"free runs that cool down for -5 hours", LavaEntry, "-5", false},
        {"free runs that cool down for a minute", LavaEntry, "0.0166667", true},
        {"free runs that cool down for a week", LavaEntry, "168", true},
        {"free runs that cool down for 1e-40 hours", LavaEntry, "1e-40", false},
        {"free runs that cool down for 0.36 ms", LavaEntry, "1e-7", false},
        {"free runs that cool down for a month", LavaEntry, "720", false},
        {"free runs with no cooldown sent", LavaEntry, std::nullopt, false},
        {"a vault that cracks for half an hour", VaultTime, "1800", true},
        {"a vault with its own crack time", VaultTime, std::nullopt, true},
        {"a vault that cracks for ten seconds", VaultTime, "10", false},
        {"a vault that cracks for 1e-40 seconds", VaultTime, "1e-40", false},
        {"a vault that cracks for a year", VaultTime, "31536000", false},
        {"a free vault without videos that keeps its time", FreeVaultTime, "0", true},
        {"a free vault without videos for four hours", FreeVaultTime, "14400", true},
        {"a free vault without videos for a second", FreeVaultTime, "1", false},
        {"a free vault without videos for -0 seconds", FreeVaultTime, "-0", false},
        {"rubbish on every block", TrashChance, "1", true},
        {"rubbish with a chance of 1.5", TrashChance, "1.5", false},
        {"rubbish with a chance below 0", TrashChance, "-0.25", false},
    };
    for (const FractionCase& each : cases) {
        Log.Messages.clear();
        const auto document =
            Json::ReadOutside<Document>(WithHostile(each.Document, {each.Name, each.Value, 0}), "The configuration");
        ASSERT_TRUE(HasExt(*document) && document->Ext->WeeklyRacingConfigs) << each.Name;
        const bool kept = each.Document == LavaEntry ? HasLava(*document)
                          : each.Document == VaultTime || each.Document == FreeVaultTime
                              ? document->Ext->VaultSettings != nullptr
                              : HasTrash(*document);
        EXPECT_EQ(kept, each.IsKept) << each.Name;
        EXPECT_EQ(Log.Messages.size(), each.IsKept ? 0u : 1u) << each.Name;
    }
}

} // namespace
} // namespace Korvalen::Brisklane::Config
