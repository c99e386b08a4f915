/*
 * Reads many kinds of document through the game's own readers and checks what is kept and what is
 * reported when something in them is wrong. Each reader function boils a parsed document down to a
 * short line of text, and each row of the table pairs such a function with a text that has one
 * open field. Two tests walk the whole table, one with values the field refuses and one with
 * changes to the text as a whole; the other two bring their own texts. The fixture's log is
 * cleared before each reading whose messages are checked.
 */
#include "backend/config/GameWallConfiguration.h"
#include "backend/coupons/Coupon.h"
#include "backend/persistence/UserEntityFormat.h"
#include "config/records/ItemTableRecords.h"
#include "config/records/ServiceRecords.h"
#include "foundation/json/OutsideForms.h"
#include "hubmap/core/HubMapConfiguration.h"
#include "modes/race/RankingsReply.h"
#include "platform/native/DisplayObstructionsManager.h"
#include "player/record/BrskUser.h"
#include "support/EngineTest.h"
#include "support/HostileForms.h"
#include "support/ReportLog.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <regex>

namespace Korvalen {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What a reader keeps of a document, as text that a test can compare.
using Reader = std::string (*)(std::string_view text);

/// One document from outside as the game's own reader takes it, with one field written `@`: a value of a form that the
/// field refuses is refused alone and reported where it lies, and the reader keeps what lies beside it.
struct Document {
    const char* Name;
    std::string Text;
    // Decides, through HostileTo, which values are tried in the field.
    FieldForm Form;
    /// The start of the report, which names the refused value's path with every index on the way.
    const char* Report;
    // Also identifies the row: the second test compares this pointer with StoredPreferences to
    // make an exception.
    Reader Read;
    /// What the reader keeps when the field is refused.
    const char* Kept;
    /// A value that the field takes.
    const char* Good;
    /// The field's path in the document, every key and index on the way.
    const char* Path;
};

// Shows title, plot and zoom but not the picture, so a refused "url" leaves the line as it would
// be anyway and only the report tells. A refused plot or title costs the whole entry, while a
// refused zoom merely loses the word " zoomed".
std::string Hub(std::string_view text) {
    const auto hub = Enterprise::HubMapConfiguration::Read(text);
    std::vector<std::string> entries;
    // Entries are followed without a null check, which relies on a refused entry being taken out
    // of the list, not left in it as null.
    for (const auto& entry : Json::OrEmpty(hub->HubConfig))
        entries.push_back(
            fmt::format("{}@{}{}", Json::OrEmpty(entry->AppTitle), entry->PlotId, entry->ZoomIn ? " zoomed" : ""));
    return fmt::format("{}{}", fmt::join(entries, ", "), hub->ShowAdLabel ? " labelled" : "");
}

/// The hub's document with `hostile` written `@`, and its other fields as a server writes them.
std::string HubText(const std::string& hostile) {
    std::map<std::string, std::string> field = {{"showAdLabel", "true"},
                                                {"appTitle", R"("Comet Kart")"},
                                                {"plotId", "2"},
                                                {"zoomIn", "true"},
                                                {"url", R"("https://x.example/k.webp")"}};
    // An unknown name makes `at` throw while the table is being filled, so a misspelt row cannot
    // pass as a document without an open field.
    field.at(hostile) = "@";
    // Doubled braces come out as single ones. The open field lies in the second entry or at the
    // root, so the first entry must survive in each row, and reports on an entry carry the index
    // [1].
    return fmt::format(R"({{"showAdLabel": {}, "hubConfig": [
        {{"appTitle": "Sky Ferry", "appId": "sky", "plotId": 1, "zoomIn": true}},
        {{"appTitle": {}, "appId": "kart", "plotId": {}, "zoomIn": {}, "url": {}}}]}})",
                       field["showAdLabel"], field["appTitle"], field["plotId"], field["zoomIn"], field["url"]);
}

// A refused delay reads as 0. Without an "embeddedAdConfig" the action is empty, and the line ends
// in a comma and a space.
std::string Promotion(std::string_view text) {
    const auto promotion = Enterprise::EmbeddedPromotionConfiguration::Read(text);
    return fmt::format("close after {}, {}", promotion->ShowCloseButtonAfter,
                       Json::OrEmpty(promotion->AdConfig ? promotion->AdConfig->ActionType : std::nullopt));
}

// Writes "none" for an absent amount, so that a pack without one cannot be mistaken for a pack of
// 0. CouponReply and SaveReply share it.
std::string Packs(const std::vector<Enterprise::BackendRewardPack>& packs) {
    std::vector<std::string> read;
    for (const auto& pack : packs)
        read.push_back(
            fmt::format("{} {}", Json::OrEmpty(pack.Value), pack.Amount ? fmt::to_string(*pack.Amount) : "none"));
    return fmt::format("{}", fmt::join(read, ", "));
}

// A reply without a code shows as 0, and one without rewards ends after the colon.
std::string CouponReply(std::string_view text) {
    const Enterprise::Coupon coupon = Enterprise::Coupon::Read(text);
    return fmt::format("{}: {}", coupon.ResponseCode.value_or(0), Packs(Json::OrEmpty(coupon.Rewards)));
}

// Looks only at the adjustment in the reply. One refused pack leaves the adjustment and its other
// packs standing: "200: gift bar-gold 50".
std::string SaveReply(std::string_view text) {
    const auto reply = Enterprise::UserEntityFormat::Of<Brisklane::BrskUser>().ReadReply(text);
    if (!reply.Adjustment) return fmt::format("{}: no adjustment", reply.ResponseCode);
    return fmt::format("{}: {} {}", reply.ResponseCode, Json::OrEmpty(reply.Adjustment->Id),
                       Packs(Json::OrEmpty(reply.Adjustment->AdjustmentPacks)));
}

// Parses with the same call as SaveReply but looks at the user's record. A refused field is named
// in LeftOut and the rest of the record is still read, so with "gBB" refused the high score of
// 12000 remains.
std::string RestoreReply(std::string_view text) {
    const auto reply = Enterprise::UserEntityFormat::Of<Brisklane::BrskUser>().ReadReply(text);
    if (!reply.User) return fmt::format("{}: no record", reply.ResponseCode);
    // The cast holds because the format was asked for with BrskUser, which makes that the type of
    // the record behind the base reference.
    return fmt::format("{}: {} left out, high score {}", reply.ResponseCode, fmt::join(reply.LeftOut, ", "),
                       static_cast<const Brisklane::BrskUser&>(*reply.User).HighScore);
}

// Unlike the hub's list, this one keeps an entry whose field is refused and reads the field as 0:
// the second obstruction becomes "0+7".
std::string Obstructions(std::string_view text) {
    const auto info = Enterprise::DisplayObstructionsManager::ParseInfo(text);
    std::vector<std::string> read;
    for (const auto& each : info.Obstructions) read.push_back(fmt::format("{}+{}", each.X, each.Width));
    return fmt::format("{}: {}, top {}", Json::OrEmpty(info.Orientation), fmt::join(read, ", "), info.SafeArea.Top);
}

// A null icon would show as "none". The expected line has no such word, so a refused icon has to
// leave the list altogether.
std::string WallIcons(std::string_view text) {
    std::vector<std::string> read;
    for (const auto& ad : Json::ReadOutside<std::vector<std::shared_ptr<Enterprise::GameWallAd>>>(text, "The icons"))
        read.push_back(ad ? ad->Id() + "=" + ad->Name().Written() : "none");
    return fmt::format("{}", fmt::join(read, ", "));
}

// The map sorts by key, so the line follows the alphabet and not the document: an accepted "name"
// comes before "sound".
std::string StoredPreferences(std::string_view text) {
    const auto stored = Json::ReadOutside<std::map<std::string, std::string>>(text, "The stored preferences");
    std::vector<std::string> read;
    for (const auto& [key, value] : stored) read.push_back(key + "=" + value);
    return fmt::format("{}", fmt::join(read, ", "));
}

// A refused id leaves "event " with its trailing space, which the expected text has to match.
std::string StorePromotion(std::string_view text) {
    const auto promotion = Json::ReadOutside<Brisklane::Config::StoreEventPromotionData>(text, "The promotion");
    return "event " + Json::OrEmpty(promotion.EventId);
}

// Null entries are passed over here and in the similar readers below. In this record "a" is the
// amount and "p" the weight; other records give the same short keys other meanings, so check the
// fields when adding a row.
std::string VaultLoot(std::string_view text) {
    std::vector<std::string> read;
    for (const auto& item : Brisklane::Config::VaultLootEntry::Read(text))
        if (item) read.push_back(fmt::format("{} {} by {}", item->Amount, item->Currency, item->Weight));
    return fmt::format("{}", fmt::join(read, ", "));
}

// Here the currency lies under "id", where a vault's loot has it under "cu".
std::string WheelSlices(std::string_view text) {
    std::vector<std::string> read;
    for (const auto& slice : Brisklane::Config::WheelSliceEntry::Read(text))
        if (slice) read.push_back(fmt::format("{} {} by {}", slice->Amount, slice->Currency, slice->Weight));
    return fmt::format("{}", fmt::join(read, ", "));
}

// The yard lies under "w" and the currency under "cId", the key that is left open in the table.
std::string YardMultipliers(std::string_view text) {
    std::vector<std::string> read;
    for (const auto& entry : Brisklane::Config::YardMultiplierEntry::Read(text))
        if (entry) read.push_back(fmt::format("{} {} x{}", entry->YardId, entry->Currency, entry->Multiplier));
    return fmt::format("{}", fmt::join(read, ", "));
}

// Shows only the first prize's value, or "none" for a card without prizes. A bad amount inside a
// prize costs the whole card, as opposed to a coupon, which loses just the one pack: the remaining
// line is "magnet by 1".
std::string LuckyCards(std::string_view text) {
    std::vector<std::string> read;
    for (const auto& card : Brisklane::Config::LuckyCardEntry::Read(text))
        if (card)
            read.push_back(
                fmt::format("{} by {}", card->Prizes.empty() ? "none" : card->Prizes[0].Value, card->Weight));
    return fmt::format("{}", fmt::join(read, ", "));
}

// In this record "w" is the track and "p" the price, so {"id": "yard_lumi", "w": 1, "c":
// "bar-gold", "p": 51} reads "yard_lumi/1 51 bar-gold".
std::string YardSteps(std::string_view text) {
    std::vector<std::string> read;
    for (const auto& step : Brisklane::Config::YardStepEntry::Read(text))
        if (step) read.push_back(fmt::format("{}/{} {} {}", step->YardId, step->Track, step->Price, step->Currency));
    return fmt::format("{}", fmt::join(read, ", "));
}

// Here "c" is the character, "r" the power and "a" the price.
std::string PowerLevels(std::string_view text) {
    std::vector<std::string> read;
    for (const auto& level : Brisklane::Config::PowerLevelEntry::Read(text))
        if (level) read.push_back(fmt::format("{} {} {}", level->CharacterId, level->Power, level->Price));
    return fmt::format("{}", fmt::join(read, ", "));
}

// Both levels above the rows may be absent, and the result is then empty. Points come from "ps"
// and the place from "p".
std::string RankingRows(std::string_view text) {
    const auto reply = Brisklane::RankingsReply::Read(text);
    std::vector<std::string> read;
    if (reply.Rankings && reply.Rankings->AllTime)
        for (const auto& row : reply.Rankings->AllTime->Global)
            if (row) read.push_back(fmt::format("{} {} at {}", Json::OrEmpty(row->Name), row->Points, row->Place));
    return fmt::format("{}", fmt::join(read, ", "));
}

// Writes one item for each prize, not for each claim, so a claim without prizes leaves no trace. A
// refused prize leaves its claim standing, while a refused "tId" takes the claim's prizes with it.
std::string RewardClaims(std::string_view text) {
    std::vector<std::string> read;
    // `value_or` returns the list by value and the loop keeps that value alive, so it does not
    // matter that the reply itself is a temporary.
    for (const auto& sent : Brisklane::RankingsReply::Read(text).Claims.value_or(Brisklane::WeeklyRacingClaimsSent()))
        if (sent) {
            const auto claim = sent->Claim();
            for (const auto& prize : claim->Rewards)
                read.push_back(fmt::format("{}: {} {}", claim->TournamentId, prize->Amount, prize->CurrencyId));
        }
    return fmt::format("{}", fmt::join(read, ", "));
}

// Each row's text is read by `Read` as the game reads it; `@` stands for the hostile value.
const Document Documents[] = {
    {"the hub's plot", HubText("plotId"), FieldForm::Whole64, R"(The entry "hubConfig"[1] was refused: "plotId": )",
     Hub, "Sky Ferry@1 zoomed labelled", "2", R"("hubConfig"[1]."plotId")"},
    {"the hub's app title", HubText("appTitle"), FieldForm::Text,
     R"(The entry "hubConfig"[1] was refused: "appTitle": )", Hub, "Sky Ferry@1 zoomed labelled", R"("Comet Kart")",
     R"("hubConfig"[1]."appTitle")"},
    {"the hub's zoom", HubText("zoomIn"), FieldForm::Flag, R"(The entry "hubConfig"[1]."zoomIn" was refused: )", Hub,
     "Sky Ferry@1 zoomed, Comet Kart@2 labelled", "true", R"("hubConfig"[1]."zoomIn")"},
    {"the hub's picture", HubText("url"), FieldForm::Text, R"(The entry "hubConfig"[1]."url" was refused: )", Hub,
     "Sky Ferry@1 zoomed, Comet Kart@2 zoomed labelled", R"("https://x.example/k.webp")", R"("hubConfig"[1]."url")"},
    {"the hub's ad label", HubText("showAdLabel"), FieldForm::Flag, R"(The value "showAdLabel" was refused: )", Hub,
     "Sky Ferry@1 zoomed, Comet Kart@2 zoomed", "true", R"("showAdLabel")"},
    {"the hub promotion's close button",
     R"({"showCloseButtonAfter": @, "embeddedAdConfig": {"actionType": "OPEN_STORE", "url": "https://x.example/b.webp"}})",
     FieldForm::Amount, R"(The value "showCloseButtonAfter" was refused: )", Promotion, "close after 0, OPEN_STORE",
     "3", R"("showCloseButtonAfter")"},
    {"a coupon's reward",
     R"({"responseCode": 200, "pRs": [{"t": "CURRENCY", "v": "dynamite", "a": @}, {"t": "CURRENCY", "v": "diamond", "a": 5}]})",
     FieldForm::Whole32, R"(The entry "pRs"[0] was refused: )", CouponReply, "200: diamond 5", "5", R"("pRs"[0]."a")"},
    {"an adjustment's pack",
     R"({"responseCode": 200, "aD": {"aId": "gift", "pRs": [{"t": "CURRENCY", "v": "bar-gold", "a": 50},
        {"t": "CURRENCY", "v": "dynamite", "a": @}]}})",
     FieldForm::Whole32, R"(The entry "aD"."pRs"[1] was refused: )", SaveReply, "200: gift bar-gold 50", "5",
     R"("aD"."pRs"[1]."a")"},
    {"a restored record's bars", R"({"responseCode": 409, "u": {"gBB": @, "hS": 12000}})", FieldForm::Whole32,
     R"(The field "u"."gBB" was refused: )", RestoreReply, "409: gBB left out, high score 12000", "5000",
     R"("u"."gBB")"},
    {"the screen's obstructions", R"({"orientation": "portrait", "obstructions": [{"x": 1, "width": 5},
        {"x": @, "width": 7}], "safeArea": {"top": 40}})",
     FieldForm::Whole32, R"(The value "obstructions"[1]."x" was refused: )", Obstructions, "portrait: 1+5, 0+7, top 40",
     "3", R"("obstructions"[1]."x")"},
    {"the game wall's icons",
     R"([{"aId": "sky", "n": "Sky Ferry"}, {"aId": "kart", "n": @}, {"aId": "owl", "n": "Owl"}])", FieldForm::Text,
     R"(The entry [1] was refused: "n": )", WallIcons, "sky=Sky Ferry, owl=Owl", R"("Comet Kart")", R"([1]."n")"},
    {"a stored preference", R"({"sound": "on", "name": @, "zone": "Europe/Oslo"})", FieldForm::Text,
     R"(The entry "name" was refused: )", StoredPreferences, "sound=on, zone=Europe/Oslo", R"("Zed")", R"("name")"},
    {"a vault's loot", R"([{"cu": "helmet", "a": 5, "p": 1}, {"cu": "bar-gold", "a": @, "p": 5}])", FieldForm::Amount,
     R"(The entry [1] was refused: "a": )", VaultLoot, "5 helmet by 1", "5", R"([1]."a")"},
    {"a wheel's slice", R"([{"id": "helmet", "a": 5, "p": 1}, {"id": "bar-gold", "a": @, "p": 6}])", FieldForm::Amount,
     R"(The entry [1] was refused: "a": )", WheelSlices, "5 helmet by 1", "5", R"([1]."a")"},
    {"a yard's multiplier", R"([{"w": "yard_lumi", "cId": @, "m": 2}, {"w": "yard_bodo", "cId": "bar-gold", "m": 3}])",
     FieldForm::Id, R"(The entry [0] was refused: "cId": )", YardMultipliers, "yard_bodo bar-gold x3", R"("bar-gold")",
     R"([0]."cId")"},
    {"a lucky card's prize",
     R"([{"w": 2, "pRs": [{"t": "CURRENCY", "v": "diamond", "a": @}]}, {"w": 1, "pRs": [{"t": "CURRENCY", "v": "magnet", "a": 9}]}])",
     FieldForm::Amount, R"(The entry [0] was refused: "pRs"[0]."a": )", LuckyCards, "magnet by 1", "4",
     R"([0]."pRs"[0]."a")"},
    {"a yard's step",
     R"([{"id": "yard_lumi", "w": 1, "c": "bar-gold", "p": 51}, {"id": "yard_lumi", "w": 2, "c": "bar-gold", "p": @}])",
     FieldForm::Amount, R"(The entry [1] was refused: "p": )", YardSteps, "yard_lumi/1 51 bar-gold", "61",
     R"([1]."p")"},
    {"a power's level", R"([{"c": "orrin", "r": "magnet", "a": 10}, {"c": @, "r": "magnet", "a": 20}])", FieldForm::Id,
     R"(The entry [1] was refused: "c": )", PowerLevels, "orrin magnet 10", R"("orrin")", R"([1]."c")"},
    {"a ranking's points",
     R"({"rM": {"ALL_TIME": {"g": [{"id": "a", "n": "Ana", "ps": 9, "p": 1}, {"id": "b", "n": "Ben", "ps": @, "p": 2}]}}})",
     FieldForm::Whole64, R"(The entry "rM"."ALL_TIME"."g"[1] was refused: "ps": )", RankingRows, "Ana 9 at 1", "7",
     R"("rM"."ALL_TIME"."g"[1]."ps")"},
    {"a weekly race's prize",
     R"({"rRs": [{"tId": "w1", "t": 1, "pRs": [{"v": "diamond", "a": 3}, {"v": "dynamite", "a": @}]}]})",
     FieldForm::Amount, R"(The entry "rRs"[0]."pRs"[1] was refused: "a": )", RewardClaims, "w1: 3 diamond", "5",
     R"("rRs"[0]."pRs"[1]."a")"},
    {"a weekly race's claim",
     R"({"rRs": [{"tId": @, "pRs": [{"v": "diamond", "a": 3}]}, {"tId": "w2", "pRs": [{"v": "dynamite", "a": 4}]}]})",
     FieldForm::Id, R"(The entry "rRs"[0] was refused: "tId": )", RewardClaims, "w2: 4 dynamite", R"("w1")",
     R"("rRs"[0]."tId")"},
    {"the store's promotion", R"({"event-id": @})", FieldForm::Text, R"(The value "event-id" was refused: )",
     StorePromotion, "event ", R"("lavaescape")", R"("event-id")"},
};

class OutsideDocumentsTest : public EngineTest {
protected:
    // Collects the reports of one test. The checks match the whole list of messages, so anything
    // left from an earlier reading would make them fail.
    ReportLog Log;
};

TEST_F(OutsideDocumentsTest, AHostileValueInAnyDocumentIsRefusedAloneAndReportedWithItsPath) {
    for (const Document& document : Documents) {
        for (const HostileForm& form : HostileTo(document.Form)) {
            // A form without a value stands for the key left out, which is not a refusal; the next
            // test deals with that case.
            if (!form.Json) continue;
            const std::string name = fmt::format("{} as {}", document.Name, form.Name);
            Log.Messages.clear();
            std::string kept;
            const std::string text = WithHostile(document.Text, form);
            // If the reader throws, `kept` stays empty and the loop goes on, so one bad form does
            // not hide the results of the others.
            EXPECT_NO_THROW(kept = document.Read(text)) << name;
            EXPECT_EQ(kept, document.Kept) << name;
            // Exactly one message has to be there: a second report for the same value fails the
            // check just as silence does.
            EXPECT_THAT(Log.Messages, ElementsAre(HasSubstr(document.Report))) << name;
        }
    }
}

/// What `read` keeps of `text`, or "refused" when the document is refused whole.
std::string Outcome(Reader read, const std::string& text) {
    // Catches FormatError alone. Another exception passes through and fails the test, so a crash
    // of a different kind is not counted as a proper refusal.
    try {
        return read(text);
    } catch (const Engine::FormatError&) {
        return "refused";
    }
}

// Forms of the document as a whole: a byte-order mark is read past; text after the document, a document nested
// past all use, a comma too many and an infinity leave no document, said under its name; a key written twice is read
// once, the first time, and said with its path.
TEST_F(OutsideDocumentsTest, EveryDocumentIsReadWholeOrRefusedWholeAsItsTextDeserves) {
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    for (const Document& document : Documents) {
        // Fills the open field with its accepted value; the name and the last member of the form
        // play no part here.
        const std::string clean = WithHostile(document.Text, {"", document.Good, 0});
        const std::string kept = Outcome(document.Read, clean);
        // `kept` is the yardstick for the checks below. Were it "refused", a reader that refuses
        // everything would match it.
        ASSERT_NE(kept, "refused") << document.Name;

        Log.Messages.clear();
        EXPECT_EQ(Outcome(document.Read, "\xEF\xBB\xBF " + clean + "\n"), kept) << document.Name;
        EXPECT_THAT(Log.Messages, IsEmpty()) << document.Name;

        // Each of these spoils the grammar, so the document goes as a whole, even where only the
        // one field is touched. The text with a NUL passes its length, 5, because the constructor
        // would otherwise stop at the NUL and yield just a quote and a Z.
        const std::pair<std::string, std::string> broken[] = {
            {"text after it", clean + " x"},
            {"a second document after it", clean + clean},
            {"a bracket too many", clean + "]"},
            {"a comma too many", WithHostile(document.Text, {"", std::string(document.Good) + ",", 0})},
            {"nesting past all use", WithHostile(document.Text, {"", deep, 0})},
            {"an infinity", WithHostile(document.Text, {"", "Infinity", 0})},
            {"a stray byte outside a text", WithHostile(document.Text, {"", std::string(document.Good) + "\xFF", 0})},
            {"a number in hexadecimal", WithHostile(document.Text, {"", "0x10", 0})},
            {"a NUL unescaped in a text", WithHostile(document.Text, {"", std::string("\"Z\0Z\"", 5), 0})},
        };
        // A document cut short where its hostile value begins, as a transfer or a write that stopped would leave it.
        const std::string cut = document.Text.substr(0, document.Text.find('@')) + document.Good;
        // Lists around the value, to the parser's bound counted from the document's root, and one past it.
        const std::string_view before = std::string_view(document.Text).substr(0, document.Text.find('@'));
        // Containers opened before the field less those closed again. For the hub's plot that is
        // four opened and one closed, the first entry, which leaves 3; MaxDepth - 3 lists around
        // the value then reach the bound exactly.
        const std::size_t depth = std::ranges::count_if(before, [](char c) { return c == '[' || c == '{'; }) -
                                  std::ranges::count_if(before, [](char c) { return c == ']' || c == '}'; });
        const auto nested = [&](std::size_t levels) {
            // With 2 levels around 5 this gives [[5]], which is valid JSON but a list where the
            // field wants a plain value.
            return WithHostile(document.Text,
                               {"", std::string(levels, '[') + document.Good + std::string(levels, ']'), 0});
        };
        const std::string pastTheBound = nested(Json::Value::MaxDepth - depth + 1);
        Log.Messages.clear();
        // At the bound the text still parses, so only the field is refused, with the same report
        // as for another value of the wrong form. One list more and the parser gives up the whole
        // document.
        EXPECT_NE(Outcome(document.Read, nested(Json::Value::MaxDepth - depth)), "refused")
            << document.Name << " nested to the bound";
        EXPECT_THAT(Log.Messages, ElementsAre(HasSubstr(document.Report))) << document.Name << " nested to the bound";
        // The cut text ends in a complete value, but the brackets around it are never closed: a
        // coupon stops after "a": 5.
        for (const auto& [form, text] : {std::pair<std::string, std::string>{"an end mid-way", cut},
                                         {"nesting one past the bound", pastTheBound}}) {
            Log.Messages.clear();
            EXPECT_EQ(Outcome(document.Read, text), "refused") << document.Name << " with " << form;
            EXPECT_THAT(Log.Messages, ElementsAre(HasSubstr(" was refused: Invalid JSON")))
                << document.Name << " with " << form;
        }
        for (const auto& [form, text] : broken) {
            Log.Messages.clear();
            EXPECT_EQ(Outcome(document.Read, text), "refused") << document.Name << " with " << form;
            EXPECT_THAT(Log.Messages, ElementsAre(HasSubstr(" was refused: Invalid JSON")))
                << document.Name << " with " << form;
        }

        Log.Messages.clear();
        // Captures the key in front of the open field and writes the pair out twice: "plotId": @
        // becomes "plotId": 2, "plotId": 2. Both copies hold the accepted value, so the result has
        // to equal the undisturbed reading.
        const std::string twice = std::regex_replace(document.Text, std::regex(R"(("[^"]*")\s*:\s*@)"),
                                                     fmt::format("$1: {0}, $1: {0}", document.Good));
        EXPECT_EQ(Outcome(document.Read, twice), kept) << document.Name << " with its key twice";
        // The full path is wanted here, not the start of the row's usual report, since this
        // refusal concerns the key and not the form of its value.
        EXPECT_THAT(Log.Messages, ElementsAre(HasSubstr(
                                      fmt::format("The value {} was refused: the key appears twice", document.Path))))
            << document.Name << " with its key twice";

        // A key that is the field's in another case is no key of the record: it reads as the key left out. (Another
        // record of the same document may hold it: the configuration's root and the framework's read one object.)
        std::smatch at;
        // The first group is the key without its quotes. Its position is used on the copy below,
        // which works because the copy has the same characters at the same offsets.
        ASSERT_TRUE(std::regex_search(document.Text, at, std::regex(R"x("([^"]*)"\s*:\s*@)x"))) << document.Name;
        std::string recased = document.Text;
        // Swaps the case of each letter, so "plotId" becomes "PLOTiD" and "gBB" becomes "Gbb"; a
        // hyphen, as in "event-id", stays as it is.
        for (auto letter = recased.begin() + at.position(1); letter != recased.begin() + at.position(1) + at.length(1);
             ++letter)
            *letter = static_cast<char>(std::isupper(*letter) ? std::tolower(*letter) : std::toupper(*letter));
        // A form without a value removes the field. The outcome may differ from row to row, even
        // to a refusal, so it is measured here instead of being taken from the table.
        const std::string leftOut = Outcome(document.Read, WithHostile(document.Text, {"", std::nullopt, 0}));
        // In the map, "NAME" would be an entry of its own, kept as NAME=Zed, and the two results
        // would differ.
        if (document.Read != StoredPreferences) // a map, whose keys are any
            EXPECT_EQ(Outcome(document.Read, WithHostile(recased, {"", document.Good, 0})), leftOut)
                << document.Name << " with its key in another case";
    }
}

// A pack that gives a currency pays its amount: one left out, or under "A", is refused beside the others, and said,
// where it would read as 0 and be confirmed as paid. A character's unlock needs none.
TEST_F(OutsideDocumentsTest, APackThatGivesACurrencyWithoutItsAmountIsRefusedAloneAndSaid) {
    // The last row mixes both cases: the gold with its amount under "A" is dropped, while the
    // unlock without an amount is kept and shows as "orrin none".
    const struct {
        const char* Name;
        Reader Read;
        std::string Text;
        const char* Kept;
        const char* Report;
    } cases[] = {
        {"a coupon's reward left out", CouponReply,
         R"({"responseCode": 200, "pRs": [{"t": "CURRENCY", "v": "dynamite"}, {"t": "CURRENCY", "v": "diamond", "a": 5}]})",
         "200: diamond 5", R"(The entry "pRs"[0] was refused)"},
        {"a coupon's reward under \"A\"", CouponReply,
         R"({"responseCode": 200, "pRs": [{"t": "CURRENCY", "v": "dynamite", "A": 10}, {"t": "CURRENCY", "v": "diamond", "a": 5}]})",
         "200: diamond 5", R"(The entry "pRs"[0] was refused)"},
        {"an adjustment's pack left out", SaveReply,
         R"({"responseCode": 200, "aD": {"aId": "gift", "pRs": [{"t": "CURRENCY", "v": "bar-gold", "a": 50},
            {"t": "CURRENCY", "v": "dynamite"}]}})",
         "200: gift bar-gold 50", R"(The entry "aD"."pRs"[1] was refused)"},
        {"an adjustment's pack under \"A\"", SaveReply,
         R"({"responseCode": 200, "aD": {"aId": "gift", "pRs": [{"t": "CURRENCY", "v": "bar-gold", "A": -50},
            {"t": "UNLOCK", "v": "orrin"}]}})",
         "200: gift orrin none", R"(The entry "aD"."pRs"[0] was refused)"},
    };
    for (const auto& row : cases) {
        Log.Messages.clear();
        EXPECT_EQ(Outcome(row.Read, row.Text), row.Kept) << row.Name;
        // One message must carry both the entry's path and the reason; two separate messages would
        // not do.
        EXPECT_THAT(Log.Messages, ElementsAre(AllOf(HasSubstr(row.Report), HasSubstr("an amount")))) << row.Name;
    }
}

TEST_F(OutsideDocumentsTest, TheHubPromotionNeverHidesItsCloseButtonForGood) {
    // A refused delay falls back to 0, so the button is there from the start. The largest 32-bit
    // int is refused as well, though it is a valid number, as a wait of that length would never
    // end in practice.
    for (const char* after : {"-1", "-5", "2147483647"}) {
        Log.Messages.clear();
        EXPECT_EQ(Promotion(fmt::format(R"({{"showCloseButtonAfter": {}}})", after)), "close after 0, ") << after;
        EXPECT_THAT(Log.Messages, ElementsAre(HasSubstr("\"showCloseButtonAfter\" was refused"))) << after;
    }
    // An ordinary delay passes unchanged, which shows that the 0 above comes from the refusal and
    // not from the reader ignoring the field.
    EXPECT_EQ(Promotion(R"({"showCloseButtonAfter": 3})"), "close after 3, ");
}

} // namespace
} // namespace Korvalen
