/*
 * Feeds hostile JSON to the typed reader and to the key-by-key tree, then checks what was kept and
 * which refusals were logged. Sample records declare a form for their keys; a bad value drops the
 * nearest element of a refusing list or, read through ReadOutside, leaves the field at its
 * default, while Deserialize throws where no such list surrounds it. Later tests cover the limits
 * on bytes, values, refusals and list length, the compile-time bans on bare numbers, and the gate
 * for the game's own content. The fixture's log gathers reports across reads, so a test that
 * counts per pass clears it first.
 */
#include "foundation/json/OutsideForms.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "foundation/json/JSONNode.h"

#include "support/EngineTest.h"
#include "support/HostileForms.h"
#include "support/ReportLog.h"

namespace Korvalen::Json {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// One field of each form, with defaults that no hostile value could read as.
struct Entry {
    int Amount = 11;
    int Whole32 = 12;
    std::int64_t Whole64 = 13;
    float Fraction = 1.5f;
    Text Name = "default";
    bool Flag = true;
    JSON_RECORD(Entry);
};

// Holds the same record in two places, so that one bad value can be tried in both: under "e" a
// refused element is dropped from the list, under "s" there is no list to drop it from. "o" lies
// outside both and shows whether reading went on after a refusal.
struct Document {
    std::vector<Entry> Entries;
    Entry Section;
    int Other = 0;
    JSON_RECORD(Document);
};

// The key table decides how each member is read, and absence is not treated alike. "a" must be
// sent, while "f" names 1.5 for a missing key and the rest may stay out, as the {"a": 1} entries
// below show. Take away IfAbsent and those entries would be refused for lacking "f".
JSON_KEYS(Entry) {
    keys.AddAs<Json::Amount>("a", &Entry::Amount);
    keys.AddAs<Json::Signed>("w", &Entry::Whole32);
    keys.AddAs<Json::Signed>("l", &Entry::Whole64);
    keys.AddAs<Json::IfAbsent<1.5f>::Finite>("f", &Entry::Fraction);
    keys.Add("n", &Entry::Name);
    keys.Add("b", &Entry::Flag);
}

JSON_KEYS(Document) {
    keys.AddAs<Json::Refusing>("e", &Document::Entries);
    keys.Add("s", &Document::Section);
    keys.AddAs<Json::Signed>("o", &Document::Other);
}

struct Field {
    const char* Key;
    FieldForm Form;
    bool (*IsDefault)(const Entry&);
};

const Field Fields[] = {
    {"a", FieldForm::Amount, [](const Entry& e) { return e.Amount == 11; }},
    {"w", FieldForm::Whole32, [](const Entry& e) { return e.Whole32 == 12; }},
    {"l", FieldForm::Whole64, [](const Entry& e) { return e.Whole64 == 13; }},
    {"f", FieldForm::Fraction, [](const Entry& e) { return e.Fraction == 1.5f; }},
    {"n", FieldForm::Text, [](const Entry& e) { return e.Name == "default"; }},
    {"b", FieldForm::Flag, [](const Entry& e) { return e.Flag; }},
};

class OutsideFormsTest : public EngineTest {
protected:
    ReportLog Log;
};

/// An entry that holds `form` under the field's key and a sound amount beside it, which every entry must send.
std::string EntryWith(const Field& field, const HostileForm& form) {
    // The amount gets a template of its own, because the general one already sends "a": 1: with
    // key "a" the member would stand twice and be refused as a repeat, whatever the form. In the
    // format string the doubled braces turn into single ones, and the @ is left for WithHostile to
    // replace.
    const std::string_view key = field.Key;
    return WithHostile(key == "a" ? R"({"a": @})" : fmt::format(R"({{"a": 1, "{}": @}})", key), form);
}

TEST_F(OutsideFormsTest, AValueOfAnotherFormRefusesItsEntryAloneAndNamesItsPath) {
    for (const Field& field : Fields) {
        for (const HostileForm& form : HostileForms()) {
            Log.Messages.clear();
            const std::string entry = EntryWith(field, form);
            const auto document = Deserialize<Document>(fmt::format(R"({{"e": [{{"a": 1}}, {}], "o": 3}})", entry));
            const std::string name = fmt::format("{} for \"{}\"", form.Name, field.Key);
            EXPECT_EQ(document.Other, 3) << name;
            if (!form.Refuses(field.Form)) {
                EXPECT_EQ(document.Entries.size(), 2u) << name;
                EXPECT_TRUE(Log.Messages.empty()) << name;
                continue;
            }
            EXPECT_EQ(document.Entries.size(), 1u) << name;
            ASSERT_EQ(Log.Messages.size(), 1u) << name;
            EXPECT_THAT(Log.Messages[0], HasSubstr(fmt::format("The entry \"e\"[1] was refused: \"{}\": ", field.Key)))
                << name;
        }
    }
}

TEST_F(OutsideFormsTest, AnEntryWithoutItsIdOrWithAnEmptyOneIsRefused) {
    struct Named {
        Text Id;
        int Count = 0;
        JSON_RECORD(Named) {
            keys.AddAs<Json::Id>("id", &Named::Id);
            keys.AddAs<Json::Signed>("c", &Named::Count);
        }
    };
    struct Names {
        std::vector<Named> All;
        JSON_RECORD(Names) { keys.AddAs<Json::Refusing>("n", &Names::All); }
    };
    for (const HostileForm& form : HostileForms()) {
        Log.Messages.clear();
        const std::string named = WithHostile(R"({"c": 1, "id": @})", form);
        const auto names = Deserialize<Names>(fmt::format(R"({{"n": [{{"id": "x"}}, {}]}})", named));
        EXPECT_EQ(names.All.size(), form.Refuses(FieldForm::Id) ? 1u : 2u) << form.Name;
        EXPECT_EQ(Log.Messages.size(), form.Refuses(FieldForm::Id) ? 1u : 0u) << form.Name;
    }
    // Each pass clears the log, so this sees what the last form left: the one with no value, for
    // which WithHostile removes the key. That is why the message speaks of a missing key; a form
    // added at the end of the list would break this line.
    EXPECT_THAT(Log.Messages, ElementsAre(HasSubstr(R"(The entry "n"[1] was refused: "id": the key is missing)")));
    EXPECT_THROW(Deserialize<Named>("{}"), Engine::FormatError);
}

TEST_F(OutsideFormsTest, OutsideEveryEntryAnOutsideDocumentKeepsTheFieldsDefault) {
    for (const Field& field : Fields) {
        for (const HostileForm& form : HostileTo(field.Form)) {
            Log.Messages.clear();
            // Good values beside the bad one, the amount that a section sends among them.
            const std::string beside = field.Form == FieldForm::Whole32  ? R"("a": 5)"
                                       : field.Form == FieldForm::Amount ? R"("w": 5)"
                                                                         : R"("a": 1, "w": 5)";
            // The tested key must not stand twice, so it is left out of its neighbours: for "w"
            // they are just "a": 5, for "a" just "w": 5, and for the rest both. The 5 is what the
            // check on Amount or Whole32 below looks for, which proves that one refusal did not
            // discard the section.
            const std::string section = WithHostile(fmt::format(R"({{{}, "{}": @}})", beside, field.Key), form);
            const std::string text = fmt::format(R"({{"s": {}, "o": 3}})", section);
            const std::string name = fmt::format("{} for \"{}\"", form.Name, field.Key);
            // The same text goes through two entrances: Deserialize has no refusing list to fall
            // back on at "s" and throws, while ReadOutside gives up the single value, keeps its
            // default and reports it once.
            EXPECT_THROW(Deserialize<Document>(text), Engine::FormatError) << name << ", read as a save would be";

            const auto document = ReadOutside<Document>(text, "The document");
            EXPECT_TRUE(field.IsDefault(document.Section)) << name;
            EXPECT_EQ(document.Other, 3) << name;
            EXPECT_EQ(field.Form == FieldForm::Whole32 ? document.Section.Amount : document.Section.Whole32, 5) << name;
            EXPECT_THAT(Log.Messages,
                        ElementsAre(HasSubstr(fmt::format("The value \"s\".\"{}\" was refused: ", field.Key))))
                << name;
        }
    }
}

TEST_F(OutsideFormsTest, TheRefusalSaysWhatWasWrittenCutShortAndEscaped) {
    // Each bad member gets one message, in the order sent. The value of "w" is a line feed and 60
    // x's, 61 characters; its report keeps the first 40, the line feed in escaped form and 39 x's,
    // with three dots after the closing quote.
    ReadOutside<Document>(
        fmt::format(R"({{"s": {{"w": "\n{}", "a": 0.5, "b": null, "n": [1]}}}})", std::string(60, 'x')),
        "The document");
    EXPECT_THAT(Log.Messages,
                ElementsAre(HasSubstr(fmt::format(R"(expected a whole number, not "\n{}"...)", std::string(39, 'x'))),
                            HasSubstr("expected a whole number, not 0.5"),
                            HasSubstr("expected true or false, not null"),
                            HasSubstr("expected a string, not an array")));
}

TEST_F(OutsideFormsTest, AnEntryThatIsNoRecordIsDroppedAlone) {
    // Five elements, three reports: 5, "x" and [] are no records and are dropped. The null is kept
    // without a report, even though an object that lacks "a" would be refused.
    const auto document = Deserialize<Document>(R"({"e": [5, {"a": 1}, "x", null, []]})");
    EXPECT_EQ(document.Entries.size(), 2u) << "null is an empty record";
    EXPECT_EQ(Log.Messages.size(), 3u);
}

TEST_F(OutsideFormsTest, AReportNamesEveryIndexAndKeyOnTheWayToTheValue) {
    // Rows and Named are added plainly, Inner as a refusing list, so the same Entry is met inside
    // and outside an element that can be dropped. In "r" and "m" the bad member alone is lost. In
    // "i" the -1 lies two lists deep, yet the whole second Nested goes, because the nearest
    // refusing list is "i"; its report gives the inner path after the entry's own.
    struct Nested {
        std::vector<std::vector<Entry>> Rows;
        std::map<std::string, Entry> Named;
        std::vector<Nested> Inner;
        JSON_RECORD(Nested) {
            keys.Add("r", &Nested::Rows);
            keys.Add("m", &Nested::Named);
            keys.AddAs<Json::Refusing>("i", &Nested::Inner);
        }
    };
    const auto read = ReadOutside<Nested>(R"({"r": [[], [{"a": 1}, {"a": 1, "w": "x"}]], "m": {"k": {"a": 1, "b": 1}},
        "i": [{}, {"r": [[{"a": 1}], [{"a": 2}, {"a": -1}]]}]})",
                                          "The document");
    EXPECT_THAT(Log.Messages,
                ElementsAre(HasSubstr(R"(The value "r"[1][1]."w" was refused: expected a whole number, not "x")"),
                            HasSubstr(R"(The value "m"."k"."b" was refused: expected true or false, not 1)"),
                            HasSubstr(R"(The entry "i"[1] was refused: "r"[1][1]."a": an amount is -1)")));
    EXPECT_EQ(read.Rows.at(1).size(), 2u) << "outside every entry, the field keeps its default";
    EXPECT_EQ(read.Inner.size(), 1u);
}

// A key from outside may be as long as a document: a report names it cut short, as it does a value.
TEST_F(OutsideFormsTest, AReportCutsALongKeyShort) {
    const std::string key = "k" + std::string(100'000, 'e');
    ReadOutside<std::map<std::string, int>>(fmt::format(R"({{"{}": "x", "ok": 1}})", key), "The map");
    ASSERT_EQ(Log.Messages.size(), 1u);
    EXPECT_THAT(Log.Messages[0], HasSubstr(fmt::format(R"(The entry "k{}"... was refused)", std::string(39, 'e'))));
    EXPECT_LT(Log.Messages[0].size(), 200u);
}

TEST_F(OutsideFormsTest, ADocumentThatIsAListOrAMapRefusesEachElementAlone) {
    // At the root, a map's members are treated as entries: "level" and "bad" vanish one by one,
    // the latter because a lone half of a surrogate pair has no UTF-8 form. The repeated "name"
    // keeps its first value, Zed, and is reported as a value, not as an entry.
    const auto stored = ReadOutside<std::map<std::string, std::string>>(
        R"({"name": "Zed", "level": 5, "bad": "\udc00", "sound": "on", "name": "Zoe"})", "The stored preferences");
    EXPECT_EQ(stored, (std::map<std::string, std::string>{{"name", "Zed"}, {"sound", "on"}}));
    EXPECT_THAT(Log.Messages, ElementsAre(HasSubstr(R"(The entry "level" was refused: expected a string, not 5)"),
                                          HasSubstr(R"(The entry "bad" was refused: expected a text in UTF-8)"),
                                          HasSubstr(R"(The value "name" was refused: the key appears twice)")));
    Log.Messages.clear();
    const auto entries = ReadOutside<std::vector<Entry>>(R"([{"a": 1}, {"a": -1}, [], {"a": 2}])", "The entries");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].Amount, 2);
    EXPECT_THAT(Log.Messages, ElementsAre(HasSubstr(R"(The entry [1] was refused: "a": an amount is -1)"),
                                          HasSubstr("The entry [2] was refused: expected an object, not an array")));
}

TEST_F(OutsideFormsTest, ATreeReadKeyByKeyIsParsedStrictlyAndLeavesOutWhatItCannotTell) {
    // The text starts with a byte order mark, which is passed over. In the second element "n"
    // holds a byte that is not UTF-8 and the second "m" repeats a key: both are reported and left
    // out, and the first "m" stays. The empty "e" is missing from the output without a report, as
    // the tree does not write empty strings.
    const auto tree = ReadOutside<Enterprise::JSONNode>(
        "\xEF\xBB\xBF{\"a\": [{\"n\": \"ok\"}, {\"n\": \"\xFF\", \"m\": 1, \"m\": 2, \"e\": \"\"}], \"\\n\\\"\": 3}",
        "The tree");
    EXPECT_EQ(tree.ToString(), R"({"a":[ {"n":"ok"}, {"m":"1"} ], "\n\"":"3"})");
    EXPECT_THAT(Log.Messages, ElementsAre(HasSubstr(R"(The value "a"[1]."n" was refused: expected a text in UTF-8)"),
                                          HasSubstr(R"(The value "a"[1]."m" was refused: the key appears twice)")));
    // A key from outside is written escaped in a report, so that it cannot end the report's line or its quotes.
    Log.Messages.clear();
    ReadOutside<Document>("{\"s\": {\"a\": 1, \"w\": 1}, \"o\": \"x\", \"e\": [{\"w\": true}]}", "The document");
    ReadOutside<std::map<std::string, int>>("{\"a\\n\\\"b\": \"x\", \"\": true}", "The map");
    EXPECT_THAT(Log.Messages,
                ElementsAre(HasSubstr(R"(The value "o" was refused)"),
                            HasSubstr(R"(The entry "e"[0] was refused: "w": expected a whole number)"),
                            HasSubstr(R"(The entry "a\n\"b" was refused)"), HasSubstr(R"(The entry "" was refused)")));
}

TEST_F(OutsideFormsTest, ATreeThatTheGameWroteReadsBackThroughTheDoor) {
    std::string every;
    // Collects characters that are easily damaged on the way: the control characters 0 to 31, NUL
    // among them, then a quote, a backslash and a two-byte UTF-8 letter. The string serves as a
    // value and as a key, so both places must escape it and read it back whole.
    for (int character = 0; character < 0x20; ++character) every += static_cast<char>(character);
    every += "\"\\\xC3\xA9";
    Enterprise::JSONClass tree;
    tree["name"] = every;
    tree[every] = "key";
    const auto read = ReadOutside<Enterprise::JSONNode>(tree.ToString(), "The tree");
    EXPECT_EQ(read["name"].Value(), every);
    EXPECT_EQ(read[every].Value(), "key");
    EXPECT_THAT(Log.Messages, IsEmpty());
}

TEST_F(OutsideFormsTest, TextThatIsNoDocumentIsReportedUnderItsNameAndThrown) {
    for (const char* text : {"", "{\"a\": ", "[1]", "nonsense"}) {
        Log.Messages.clear();
        EXPECT_THROW(ReadOutside<Document>(text, "The lamp's answer"), Engine::FormatError) << text;
        EXPECT_THAT(Log.Messages, ElementsAre(HasSubstr("The lamp's answer was refused: "))) << text;
    }
    Log.Messages.clear();
    for (const char* text : {"{\"a\": ", "no tree", "{\"a\": 1} tail", "{\"a\": nan}", "{\"a\": 1,}"}) {
        Log.Messages.clear();
        EXPECT_THROW(ReadOutside<Enterprise::JSONNode>(text, "The tree"), Engine::FormatError) << text;
        EXPECT_THAT(Log.Messages, ElementsAre(HasSubstr("The tree was refused: "))) << text;
    }
    Log.Messages.clear();
    // For the tree, an empty or blank text, a bare number and null are no failure: the node that
    // comes back is false when tested, and nothing is logged. A caller has to test the node, since
    // these cases do not throw.
    for (const char* text : {"", " \n", "5", "null"}) EXPECT_FALSE(ReadOutside<Enterprise::JSONNode>(text, "The tree"));
    EXPECT_THAT(Log.Messages, IsEmpty());
}

// Every class of text that is no JSON, as a conformance suite sorts them, is refused whole by every reader of the door,
// the door's own pass before the parser included: it hands a number past every double over as a string only where a
// value goes, and sees past a NUL, which the parser takes for the end of its text.
TEST_F(OutsideFormsTest, EveryTextThatIsNoJsonIsRefusedWhole) {
    using namespace std::string_literals;
    // The s suffix on the NUL cases matters: it builds the string from the literal's full length,
    // whereas a plain literal converted to std::string would end at the first NUL, and the first
    // of these cases would shrink to the valid text 123.
    const std::string invalid[] = {
        // structure
        "\xEF\xBB\xBF", "\xEF\xBB{}", "[1]x", "[1]]", "{}}", "1 2", "[1] [2]", "]", "[", "{", "<null>", "*", "\xE5",
        "\xC2\xA0[]", "[\f]", "[\xE2\x81\xA0]", "[\xFF]",
        std::string(Value::MaxDepth + 1, '[') + "1" + std::string(Value::MaxDepth + 1, ']'), "{\"a\": [", "[1]/**/",
        "{}//", "{}#",
        // a NUL, where the parser sees the end of its text
        "123\0"s, "123\0abc"s, "[1]\0"s, "{\"a\": 1}\0{}"s, "\0"s, "\0[1]"s, "[\0]"s, "[\"a\0b\"]"s, "[1,\0 2]"s,
        // arrays
        "[1 true]", "[,1]", "[1,,2]", "[1,]", "[\"\": 1]", "[1:2]", "[-]", "[a]", "[\"x\"", "[1,",
        // literals
        "[nul]", "[tru]", "[fals]", "[True]", "[NaN]", "[Infinity]", "[-Infinity]", "[null1]",
        // numbers
        "[+1]", "[01]", "[-01]", "[.1]", "[1.]", "[1.e1]", "[0x1]", "[1e]", "[1e+]", "[0e]", "[- 1]", "[1.2a]", "[1ea]",
        "[1 000]", "[0.1.2]", "[1eE2]", "[\xEF\xBC\x91]", "[\xD9\xA1]", "[1e999x]", "[01e999]", "[-1e999.]",
        // objects
        "{\"a\" \"b\"}", "{\"a\":}", "{:\"b\"}", "{\"a\":\"b\",}", "{\"a\":1,,\"c\":1}", "{1:1}", "{9999E9999:1}",
        "{-1e999: 1}", "{\"a\": 1, 1e400 : 2}", "{null:null}", "{'a':0}", "{a:1}", "{\"a\":1 \"b\":2}", "{\"a\"",
        "{\"x\", null}", "{\"a\":/* c */\"b\"}", "{[: \"x\"}", "{\"a\":\"b\"}x",
        // strings
        "[\"a\tb\"]", "[\"new\nline\"]", "[\"\\a\"]", "[\"\\u00A\"]", "[\"\\uqqqq\"]", "[\"\\x41\"]", "['single']",
        "[\"abc]", "\"", "[\"\\\"]", "[\"\\UA66D\"]", "[\"\\\xF0\x9F\x8C\x80\"]", "[\"\\uD800\\u\"]",
        "[\"\\uD800\\u1x\"]", "[\"\\uD800\\uD800\\x\"]", "[\"\\\xE5\"]"};
    for (const std::string& text : invalid) {
        Log.Messages.clear();
        EXPECT_THROW(ReadOutside<Value>(text, "The text"), Engine::FormatError) << testing::PrintToString(text);
        EXPECT_THROW(ReadOutsideTree(text, "The text", {}), Engine::FormatError) << testing::PrintToString(text);
        EXPECT_THAT(Log.Messages, ElementsAre(HasSubstr("The text was refused: "), HasSubstr("The text was refused: ")))
            << testing::PrintToString(text);
    }
    // What only looks like them is JSON, and reads.
    Log.Messages.clear();
    const std::string valid[] = {"123",
                                 "123 \n",
                                 "[\"\\u0000\"]",
                                 "{\"\\u0000\": 0}",
                                 "{\"9999E9999\": 1}",
                                 "[-1e999, 1E+400]",
                                 "{\"a\": 1e999}",
                                 "\xEF\xBB\xBF[1]",
                                 "[1e-999]"};
    for (const std::string& text : valid) EXPECT_NO_THROW(ReadOutside<Value>(text, "The text")) << text;
    EXPECT_THAT(Log.Messages, IsEmpty());
}

// Whatever way a document came in (a stored preference, a native call's answer, a file, a reply), the door weighs it
// before a byte of it is read: one past a document's weight is refused whole, however well it reads.
TEST_F(OutsideFormsTest, ADocumentHeavierThanTheBoundIsRefusedUnread) {
    // Spaces after the document add weight without changing its meaning. The size wanted must be
    // no less than the text's own, as the subtraction is unsigned and would wrap to a huge count.
    const auto padded = [](std::string text, size_t bytes) { return text + std::string(bytes - text.size(), ' '); };
    const std::string within = padded(R"({"o": 5})", Enterprise::Outside::MaxDocumentBytes);
    const std::string past = within + ' ';
    EXPECT_EQ(ReadOutside<Document>(within, "The lamp's answer").Other, 5);
    EXPECT_EQ(ReadOutside<Enterprise::JSONNode>(within, "The tree")["o"].AsInt(), 5);
    EXPECT_TRUE(Log.Messages.empty());

    // One more space takes the text from 2097152 bytes to 2097153, the number in both messages.
    // The document in it is the one just read, so weight is the sole ground for refusal.
    EXPECT_THROW(ReadOutside<Document>(past, "The lamp's answer"), Engine::FormatError);
    EXPECT_THROW(ReadOutside<Enterprise::JSONNode>(past, "The tree"), Engine::FormatError);
    EXPECT_THAT(Log.Messages, ElementsAre(HasSubstr("The lamp's answer was refused: it weighs 2097153 bytes"),
                                          HasSubstr("The tree was refused: it weighs 2097153 bytes")));
}

// A document within its weight may still hold a million refused values: the first few are reported one by one, and
// the rest in one report as the document ends, while every entry that reads is kept.
// Lists nested deep, each within its bound, keep a value for every two bytes: at the weight, a million.
TEST_F(OutsideFormsTest, ADocumentThatKeepsMoreValuesThanADocumentMayIsRefusedWholeAsItIsParsed) {
    const auto nested = [](std::size_t entries) {
        const std::string entry = std::string(100, '[') + std::string(100, ']');
        std::string document = "[";
        for (std::size_t i = 0; i < entries; ++i) document += (i ? "," : "") + entry;
        return document + "]";
    };
    constexpr std::size_t Most = Enterprise::Outside::MostValuesOfADocument;
    // With Most at 100000, this has 999 entries of 100 lists each, 99,900 and the outer one; the
    // next line has 1001 entries, which makes 100,100 and one. Both texts are about 200 KB, far
    // below the limit of 2 MiB, so the count of values is what decides.
    const std::string within = nested(Most / 100 - 1);
    const std::string past = nested(Most / 100 + 1);
    EXPECT_EQ(ReadOutside<Enterprise::JSONNode>(within, "The tree").Count(), Most / 100 - 1);
    EXPECT_EQ(ReadOutside<std::vector<Value>>(within, "The list").size(), Most / 100 - 1);
    EXPECT_THAT(Log.Messages, IsEmpty());
    EXPECT_THROW(ReadOutside<Enterprise::JSONNode>(past, "The tree"), Engine::FormatError);
    EXPECT_THROW(ReadOutside<std::vector<Value>>(past, "The list"), Engine::FormatError);
    EXPECT_THAT(Log.Messages, ElementsAre(HasSubstr("The tree was refused: it holds more than the 100000 values"),
                                          HasSubstr("The list was refused: it holds more than the 100000 values")));
    // The game's own files are not bounded so.
    EXPECT_EQ(Value::Parse(nested(Most / 50)).Elements().size(), Most / 50);
}

TEST_F(OutsideFormsTest, ADocumentOfManyRefusalsReportsAFewAndCountsTheRest) {
    std::string entries;
    for (int i = 0; i < 1000; ++i) entries += R"({"a": -1},)";
    const auto read = ReadOutside<Document>(R"({"e": [)" + entries + R"({"a": 5}], "o": "x"})", "The lamp's answer");
    ASSERT_EQ(read.Entries.size(), 1u);
    EXPECT_EQ(read.Entries[0].Amount, 5);
    // The 1000 entries and the text under "o" make 1001 refusals. The closing report speaks of
    // 981, so the first 20 had a message each, and with the closing one the log holds 21.
    ASSERT_EQ(Log.Messages.size(), Enterprise::Outside::MostReportsOfADocument + 1u);
    EXPECT_THAT(Log.Messages.front(), HasSubstr(R"(The entry "e"[0] was refused)"));
    EXPECT_THAT(Log.Messages.back(), HasSubstr("The lamp's answer had 981 more values refused"));

    // One that holds more refusals than any document the game is meant to read is refused whole, before its reader
    // has spent seconds on them: here a list as long as a list from outside may be, all refused, and one value more.
    Log.Messages.clear();
    entries.clear();
    // The count starts at 1, so the loop adds 9999 refused entries and the literal below adds the
    // 10,000th, just at the limit. The bad "o" is the one that passes it. The log still holds no
    // more than the single reports and one last message, since the final refusal takes the place
    // of the summary.
    for (int i = 1; i < Enterprise::Outside::MostRefusalsOfADocument; ++i) entries += R"({"a": -1},)";
    EXPECT_THROW(ReadOutside<Document>(R"({"e": [)" + entries + R"({"a": -1}], "o": "x"})", "The lamp's answer"),
                 Engine::FormatError);
    ASSERT_EQ(Log.Messages.size(), Enterprise::Outside::MostReportsOfADocument + 1u);
    EXPECT_THAT(Log.Messages.back(),
                HasSubstr("The lamp's answer was refused: it holds more than 10000 values that cannot be used"));

    // Each document counts its own.
    Log.Messages.clear();
    ReadOutside<Document>(R"({"e": [{"a": -1}]})", "The lamp's answer");
    EXPECT_THAT(Log.Messages, ElementsAre(HasSubstr(R"(The entry "e"[0] was refused)")));
}

/// A record's whole number that pays, as a new event's gift would hold its gold bars.
struct Gift {
    int Bars = 0;
    std::string Note;
    JSON_RECORD(Gift);
};

JSON_KEYS(Gift) {
    keys.AddAs<Json::Amount>("b", &Gift::Bars);
    keys.Add("n", &Gift::Note);
}

// Tells whether a key for a member of this type can be added without a form. A requires-expression
// turns an unusable call into false rather than a build error, provided that the ban sits in the
// declaration of Add; an assertion inside its body would not be seen here.
template <class Member>
concept AddedThePlainWay = requires(KeyTable<Gift>& keys, Member Gift::* member) { keys.Add("b", member); };
template <template <class> class MemberForm, class Member>
concept AddedAs = requires(KeyTable<Gift>& keys, Member Gift::* member) { keys.AddAs<MemberForm>("b", member); };

// A whole number cannot be added without saying what it is, so that no gift's bars are read as any number at all: not
// plainly, not in a list or a map, and not through a form that reads any number, such as a list's own.
static_assert(!AddedThePlainWay<int> && !AddedThePlainWay<std::optional<std::int64_t>>);
static_assert(!AddedThePlainWay<std::map<std::string, int>> && !AddedThePlainWay<std::vector<std::optional<int>>>);
static_assert(!AddedThePlainWay<std::shared_ptr<const int>>);
static_assert(!AddedAs<Form, int> && !AddedAs<Refusing, std::vector<int>> && !AddedAs<RefusingWhole, int>);
static_assert(!AddedAs<SkippingNulls, std::vector<int>> && !AddedAs<AtMost<3>::Listed, List<int>>);
static_assert(AddedThePlainWay<std::string> && AddedAs<Refusing, std::vector<std::string>>);
static_assert(AddedAs<Amount, int> && AddedAs<IfAbsent<0>::Amount, int> && AddedAs<Signed, std::vector<int>>);

TEST_F(OutsideFormsTest, AGiftsAmountIsHeldToTheRuleAndNoneSentIsNoGift) {
    struct Case {
        const char* Gifts;
        std::size_t Kept;
    };
    const Case cases[] = {
        {R"([{"b": 50}])", 1},  {R"([{"b": -50}])", 0},  {R"([{"b": -0}])", 0},   {R"([{"b": "50"}])", 0},
        {R"([{"b": 1.0}])", 0}, {R"([{"b": null}])", 0}, {R"([{"n": "hi"}])", 0}, // no bars sent are no gift of none
    };
    for (const Case& each : cases) {
        Log.Messages.clear();
        const auto gifts = ReadOutside<std::vector<Gift>>(each.Gifts, "The gifts");
        EXPECT_EQ(gifts.size(), each.Kept) << each.Gifts;
        // Each text is a list of one gift, so Kept is 0 or 1 and the difference is the number of
        // reports expected. A case that kept two gifts would wrap this unsigned subtraction.
        EXPECT_EQ(Log.Messages.size(), 1 - each.Kept) << each.Gifts;
    }
}

TEST_F(OutsideFormsTest, AnAmountThatMayBeNoneIsNoneWhenRefused) {
    struct Reward {
        // Starting at 0 and not at none gives the check below its force: a reader that left the
        // field alone after a refusal would leave 0, which differs from nullopt.
        std::optional<int> Amount = 0;
        int Other = 0;
        JSON_RECORD(Reward) {
            keys.AddAs<Json::AmountOrNone>("a", &Reward::Amount);
            keys.AddAs<Json::Signed>("o", &Reward::Other);
        }
    };
    EXPECT_EQ(Deserialize<Reward>(R"({"a": 7})").Amount, 7);
    std::size_t sent = 0;
    for (const HostileForm& form : HostileTo(FieldForm::Amount)) {
        const auto reward = Deserialize<Reward>(WithHostile(R"({"a": @, "o": 1})", form));
        // None sent is none too, whatever the field starts at, but it is no refusal.
        EXPECT_EQ(reward.Amount, std::nullopt) << form.Name;
        EXPECT_EQ(reward.Other, 1) << form.Name;
        // Counts the forms that put a value in the text; the one that removes the key adds
        // nothing. The log is not cleared in this test, so the total at the end is this count and
        // two more for -1 and 1000000001, which lie outside an amount's range.
        sent += form.Json.has_value();
    }
    for (const char* outside : {"-1", "1000000001"})
        EXPECT_EQ(Deserialize<Reward>(fmt::format(R"({{"a": {}}})", outside)).Amount, std::nullopt) << outside;
    EXPECT_EQ(Log.Messages.size(), sent + 2);
}

/// A trial whose user indexes its times by track, and charges its price: a record that states what it needs.
struct Trial {
    std::vector<float> Times;
    int Price = 0;
    JSON_RECORD(Trial) {
        keys.AddAs<Json::Amount>("t", &Trial::Times);
        keys.AddAs<Json::Amount>("p", &Trial::Price);
        // A need is a test on the filled record: the times may each be sound while there are too
        // few of them. Its text is what the report puts after "the record lacks", so it has to
        // read on from there.
        keys.Needs("a time on each of 3 tracks", [](const Trial& trial) { return trial.Times.size() >= 3; });
        keys.Needs("a price that is paid", [](const Trial& trial) { return trial.Price > 0; });
    }
};

struct TrialOfTheDay : Trial {
    int Day = 0;
    JSON_RECORD(TrialOfTheDay) {
        keys.AddAs<Json::Signed>("d", &TrialOfTheDay::Day);
        // Inherit brings over the base's keys and its needs too: "t" and "p" are read into the
        // derived record, and a trial of the day with two times is refused by the test written in
        // Trial.
        keys.Inherit<Trial>();
    }
};

struct Trials {
    std::vector<Trial> Listed;
    std::shared_ptr<TrialOfTheDay> Today;
    int Other = 0;
    JSON_RECORD(Trials) {
        keys.AddAs<Json::Refusing>("l", &Trials::Listed);
        keys.Add("today", &Trials::Today);
        keys.AddAs<Json::Signed>("o", &Trials::Other);
    }
};

TEST_F(OutsideFormsTest, ARecordThatItsUserCannotServeWithIsRefusedWhereItStandsAndReported) {
    // Of the five trials, the first and the last meet both needs. Index 1 has one time and index 2
    // none. At index 3 the price of 0 is a valid amount, so it takes the second need to stop it.
    // The four times at index 4 pass, as the need asks for at least three.
    const auto read = ReadOutside<Trials>(R"({"l": [{"t": [1, 2, 3], "p": 5}, {"t": [70], "p": 5}, {"t": [], "p": 5},
        {"t": [1, 2, 3], "p": 0}, {"t": [4, 5, 6, 7], "p": 1}], "today": {"d": 2, "t": [1, 2], "p": 3}, "o": 9})",
                                          "The trials");
    ASSERT_EQ(read.Listed.size(), 2u);
    EXPECT_THAT(read.Listed[0].Times, ElementsAre(1, 2, 3));
    EXPECT_THAT(read.Listed[1].Times, ElementsAre(4, 5, 6, 7));
    // A record that is a field, not an entry, keeps the field's default: an inherited need holds there too.
    EXPECT_EQ(read.Today, nullptr);
    EXPECT_EQ(read.Other, 9);
    EXPECT_THAT(Log.Messages,
                ElementsAre(HasSubstr(R"("l"[1] was refused: the record lacks a time on each of 3 tracks)"),
                            HasSubstr(R"("l"[2] was refused: the record lacks a time on each of 3 tracks)"),
                            HasSubstr(R"("l"[3] was refused: the record lacks a price that is paid)"),
                            HasSubstr(R"("today" was refused: the record lacks a time on each of 3 tracks)")));
    EXPECT_EQ(ReadOutside<Trials>(R"({"today": {"d": 2, "t": [1, 2, 3], "p": 3}})", "The trials").Today->Day, 2);
}

TEST_F(OutsideFormsTest, AnElementRefusedInPlaceLeavesNoneWhereItWasAndTheOthersKeepTheirPlaces) {
    struct Chain {
        // The element is optional so that a refused link can be left as a hole. With a form that
        // drops elements, the link sent at index 4 would move down, and an index such as Start
        // would point to the wrong place.
        List<std::optional<Entry>> Links;
        int Start = 0;
        JSON_RECORD(Chain) {
            keys.AddAs<RefusingInPlace>("l", &Chain::Links);
            keys.AddAs<Json::Signed>("s", &Chain::Start);
        }
    };
    const auto chain = ReadOutside<Chain>(R"({"l": [{"a": 1}, {"a": -1}, null, 7, {"a": 5}], "s": 4})", "The chain");
    ASSERT_TRUE(chain.Links);
    ASSERT_EQ(chain.Links->size(), 5u);
    EXPECT_EQ(chain.Links->at(0)->Amount, 1);
    // The null counts as refused here and has its own report, "l"[2], unlike in the plain refusing
    // list, where null became an empty record and was kept.
    EXPECT_FALSE(chain.Links->at(1) || chain.Links->at(2) || chain.Links->at(3));
    EXPECT_EQ(chain.Links->at(4)->Amount, 5) << "the index that the chain names still finds its link";
    EXPECT_EQ(chain.Start, 4);
    EXPECT_THAT(Log.Messages,
                ElementsAre(HasSubstr(R"(The entry "l"[1] was refused)"), HasSubstr(R"(The entry "l"[2] was refused)"),
                            HasSubstr(R"(The entry "l"[3] was refused)")));
    // Written, the holes are left out, so that what was read is written as it would have been sent without them.
    EXPECT_EQ(Serialize(chain), Serialize(ReadOutside<Chain>(R"({"l": [{"a": 1}, {"a": 5}], "s": 4})", "The chain")));
    EXPECT_FALSE(ReadOutside<Chain>(R"({"l": null})", "The chain").Links);
}

// Only a form that says what its numbers are reads a list of them: the other lists' forms, which read any number at
// all, hold flags.
struct Lists {
    std::vector<int> Plain;
    List<bool> Few;
    std::vector<Entry> FewEntries;
    std::map<std::string, double> Named;
    List<bool> WithoutNulls;
    JSON_RECORD(Lists) {
        keys.AddAs<Json::Signed>("p", &Lists::Plain);
        keys.AddAs<AtMost<3>::Listed>("f", &Lists::Few);
        keys.AddAs<AtMost<3>::Refusing>("e", &Lists::FewEntries);
        keys.AddAs<Json::Finite>("m", &Lists::Named);
        keys.AddAs<SkippingNulls>("n", &Lists::WithoutNulls);
    }
};

/// A list of `count` elements that its forms can read, and then one that every form refuses.
std::string Many(std::size_t count, std::string_view element, std::string_view refused) {
    // The result has count + 1 elements, the refused one last, so with count at a bound the bad
    // value is the first thing past it. The comma before the last element is written in any case,
    // hence count must be at least 1.
    std::string list = "[";
    for (std::size_t i = 0; i < count; ++i) list += fmt::format("{}{}", i ? "," : "", element);
    return fmt::format("{},{}]", list, refused);
}

std::string ManyMembers(std::size_t count) {
    std::string map = "{";
    for (std::size_t i = 0; i < count; ++i) map += fmt::format(R"({}"k{}": 1)", i ? "," : "", i);
    return map + R"(, "last": "refused"})";
}

TEST_F(OutsideFormsTest, EveryListFromOutsideStopsAtItsBoundAndLeavesTheRestUnread) {
    constexpr std::size_t Most = Enterprise::Outside::MostEntriesOfAList;
    std::vector<std::string> warnings;
    // Warnings are gathered apart from the fixture's Log, which must stay empty here: cutting a
    // list is a warning and not a refusal. The listener holds a reference to the local vector, so
    // it is removed below before that vector is gone.
    const int listener = Engine::Log::AddListener([&](const Engine::LogEntry& entry) {
        if (entry.Level == Engine::LogLevel::Warning) warnings.push_back(entry.Message);
    });
    // Each list carries its one bad value past its limit, so a report would mean that a reader
    // went too far. In "n" the nulls use up the limit although none is kept: Most of them are
    // passed over, the x after them is not reached, and the list comes out empty.
    const std::string document = fmt::format(
        R"({{"p": {}, "f": {}, "e": {}, "m": {}, "n": {}}})", Many(Most, "1", R"("x")"), Many(5, "true", R"("x")"),
        Many(5, R"({"a": 1})", R"({"a": -1})"), ManyMembers(Most), Many(Most, "null", R"("x")"));
    const auto outside = ReadOutside<Lists>(document, "The document");
    // Deserialize sets no limit for "p", so all Most + 1 elements arrive, but "f" still stops at
    // 3, because that limit belongs to its form and not to the door.
    const auto own =
        Deserialize<Lists>(fmt::format(R"({{"p": {}, "f": {}}})", Many(Most, "1", "1"), Many(5, "true", "true")));
    const auto tree = ReadOutside<Enterprise::JSONNode>(document, "The tree");
    const auto top = ReadOutside<std::vector<int>>(Many(5, "1", R"("x")"), "The stored list", 3);
    // A reply whose rows take one bound and whose claims, of which the first is used, another.
    const auto reply = ReadOutsideTree(
        fmt::format(R"({{"rows": {}, "claims": [{{"prizes": {}}}, {{}}, {{}}, {{}}], "more": [{}], "named": {}}})",
                    Many(300, "1", "1"), Many(40, "1", "1"), Many(300, "1", "1"), ManyMembers(300)),
        "The reply", {.ByKey = {{"rows", 200}, {"claims", 2}, {"prizes", 8}, {"named", 5}}});
    // A record is no list: however many members come before its own, past any list's bound, they are all read.
    const std::string members = ManyMembers(Most + 1);
    // Cuts off the closing brace and adds "o" as the last member, so the record's own field comes
    // after Most + 2 others. Were a record counted like a list, reading would stop before it and
    // Other would stay 0 instead of 5.
    const std::string record = members.substr(0, members.size() - 1) + R"(, "o": 5})";
    const auto typed = ReadOutside<Document>(record, "The record");
    const auto recordTree = ReadOutsideTree(record, "The record", {.ByKey = {{"rows", 200}}});
    Engine::Log::RemoveListener(listener);

    struct Case {
        const char* Name;
        std::size_t Read, Expected;
    };
    // Limits by key also hold below the top level: "claims" keeps 2 of 4 elements, and "prizes"
    // within it 8 of 41. The list inside "more" has no key of its own, so its 301 elements stay.
    // An object is cut where its key is listed: "named" keeps 5 of 301 members, while "m" keeps
    // Most + 1.
    const Case cases[] = {
        {"a list of the door's bound", outside.Plain.size(), Most},
        {"a list of its own bound", outside.Few->size(), 3},
        {"a list of its own bound, refusing alone", outside.FewEntries.size(), 3},
        {"a map", outside.Named.size(), Most},
        {"a list without its nulls", outside.WithoutNulls->size(), 0},
        {"a tree's list", static_cast<std::size_t>(tree["p"].Count()), Most},
        {"a tree's object, which no reader names as a map", static_cast<std::size_t>(tree["m"].Count()), Most + 1},
        {"a tree's map, named so", static_cast<std::size_t>(reply["named"].Count()), 5},
        {"a record's own field after more members than a list holds", static_cast<std::size_t>(typed.Other), 5},
        {"a tree's record's field after as many", static_cast<std::size_t>(recordTree["o"].AsInt()), 5},
        {"a document that is a list", top.size(), 3},
        {"a tree's rows", static_cast<std::size_t>(reply["rows"].Count()), 200},
        {"a tree's list of its own bound", static_cast<std::size_t>(reply["claims"].Count()), 2},
        {"a tree's list within it, of its own bound", static_cast<std::size_t>(reply["claims"][0]["prizes"].Count()),
         8},
        {"a tree's list within a list, of no bound by name", static_cast<std::size_t>(reply["more"][0].Count()), 301},
        {"a list of the game's own, past the door's bound", own.Plain.size(), Most + 1},
        {"a list of the game's own, of its own bound", own.Few->size(), 3},
    };
    for (const Case& each : cases) EXPECT_EQ(each.Read, each.Expected) << each.Name;
    // What lies past a bound is never read, so the values that would be refused there cost no refusal.
    EXPECT_THAT(Log.Messages, IsEmpty());
    EXPECT_THAT(warnings,
                testing::Contains(HasSubstr(fmt::format(
                    R"(The document lists {} entries at "p", and only the first {} are read)", Most + 1, Most))));
    EXPECT_THAT(warnings, testing::Contains(HasSubstr(R"(The document lists 6 entries at "e", and only the first 3)")));
    EXPECT_THAT(warnings,
                testing::Contains(HasSubstr("The stored list lists 6 entries, and only the first 3 are read")));
}

TEST(HostileForms, ALeftOutKeyTakesItsCommaWithIt) {
    // The form without a value is taken from the end of the list, which the test of the missing id
    // relies on as well; the assertion stops the test at once if another form is appended after
    // it.
    const HostileForm& leftOut = HostileForms().back();
    ASSERT_FALSE(leftOut.Json);
    EXPECT_EQ(WithHostile(R"({"a": 1, "t": @, "b": 2})", leftOut), R"({"a": 1, "b": 2})");
    EXPECT_EQ(WithHostile(R"({"t": @, "b": 2})", leftOut), R"({"b": 2})");
    EXPECT_EQ(WithHostile(R"({"a": 1, "t": @})", leftOut), R"({"a": 1})");
    EXPECT_EQ(WithHostile(R"({"t": @})", leftOut), "{}");
}

// A number, whole or with a fraction, says what it is where its key is added: no form that reads any number at all
// takes one, nor an optional one, a list or a map of them.
struct Probe {
    // Gives the two concepts below a type to point into. Their requires-expressions are never
    // evaluated, so it needs no members.
    JSON_RECORD(Probe);
};

template <class Member>
concept AddsPlainly = requires(KeyTable<Probe>& keys, Member Probe::* member) { keys.Add("k", member); };

template <template <class> class MemberForm, class Member>
concept AddsAs =
    requires(KeyTable<Probe>& keys, Member Probe::* member) { keys.template AddAs<MemberForm>("k", member); };

static_assert(!AddsPlainly<float> && !AddsPlainly<double> && !AddsPlainly<std::optional<float>>);
static_assert(!AddsPlainly<std::vector<double>> && !AddsPlainly<List<float>>);
static_assert(!AddsPlainly<std::map<std::string, double>> && !AddsPlainly<std::shared_ptr<const double>>);
static_assert(!AddsPlainly<int> && AddsPlainly<bool> && AddsPlainly<Text> && AddsPlainly<std::vector<Text>>);
static_assert(!AddsAs<Json::Refusing, std::vector<float>> && !AddsAs<AtMost<3>::Listed, List<double>>);
static_assert(!AddsAs<SkippingNulls, std::vector<double>> && !AddsAs<Json::Id, float>);
static_assert(AddsAs<Json::Share, float> && AddsAs<Json::Amount, double> && AddsAs<Within<1, 2>::Interval, float>);
static_assert(AddsAs<Json::Finite, std::map<std::string, double>> && AddsAs<Within<1, 2>::Interval, List<float>>);
// An interval with a fraction names its floor and ceiling.
static_assert(!AddsAs<Json::Interval, float> && !AddsAs<Json::Interval, List<double>> && AddsAs<Json::Interval, int>);
static_assert(AddsAs<Json::ShareOrNone, std::optional<double>> && AddsAs<IfAbsent<0.5>::Share, float>);

// Describes fractions in several ways. "s", "a", "i" and "f" have to be sent; "o" and "t" may be
// absent because their types can be none, and "d" because its form names a value for that.
struct Fractions {
    float Chance = 0.5f;
    double Factor = 2;
    float Cooldown = 3;
    double Offset = 4;
    std::optional<float> Sometimes;
    List<float> Times;
    // The 0.25 here is not what an absent "d" leaves: IfAbsent<0.75> sets 0.75, and the case with
    // no members checks for that. With equal numbers the test could not tell the two apart.
    float Softly = 0.25f;
    JSON_RECORD(Fractions) {
        keys.AddAs<Json::Share>("s", &Fractions::Chance);
        keys.AddAs<Json::Amount>("a", &Fractions::Factor);
        keys.AddAs<Within<0.25, 10>::Interval>("i", &Fractions::Cooldown);
        keys.AddAs<Json::Finite>("f", &Fractions::Offset);
        keys.AddAs<Within<0.25, 10>::Interval>("o", &Fractions::Sometimes);
        keys.AddAs<Within<0.25, 10>::Interval>("t", &Fractions::Times);
        keys.AddAs<IfAbsent<0.75>::Share>("d", &Fractions::Softly);
    }
};

TEST_F(OutsideFormsTest, ANumberWithAFractionIsHeldToWhatItIsAndMustBeSent) {
    const std::string sound = R"("s": 0.5, "a": 2, "i": 3, "f": 4)";
    // Read holds the value expected, and a case without one expects the read to throw. Field is
    // called just when Read is set, so the refusing cases can leave it null.
    struct Case {
        const char* Members; ///< beside the sound ones, whose key it names again in place of theirs
        std::optional<double> Read = std::nullopt;
        double (*Field)(const Fractions&) = nullptr;
    };
    const auto chance = [](const Fractions& f) { return double{f.Chance}; };
    const auto factor = [](const Fractions& f) { return f.Factor; };
    const auto cooldown = [](const Fractions& f) { return double{f.Cooldown}; };
    const auto offset = [](const Fractions& f) { return f.Offset; };
    // An absent value is shown as -1, which lies outside the range of 0.25 to 10 and so cannot be
    // mistaken for one that was read.
    const auto sometimes = [](const Fractions& f) { return double{f.Sometimes.value_or(-1)}; };
    const auto times = [](const Fractions& f) { return double{f.Times ? f.Times->back() : -1}; };
    const auto softly = [](const Fractions& f) { return double{f.Softly}; };
    // The limits themselves belong to the range: 0.25 and 10 pass for "i", 0.2 and 10.5 do not.
    // The sign counts for a share, as -0.0 is refused where 0 passes. 3.5e38 is more than a float
    // can hold (about 3.4e38), and 1e999 more than a double. In "t" one bad element fails the
    // whole read, since this form refuses no element alone.
    const Case cases[] = {
        {R"("s": 0)", 0, chance},
        {R"("s": 1)", 1, chance},
        {R"("s": 0.25)", 0.25, chance},
        {R"("s": 1.5)"},
        {R"("s": -0.1)"},
        {R"("s": -0.0)"},
        {R"("s": null)"},
        {R"("s": "0.5")"},
        {R"("a": 0)", 0, factor},
        {R"("a": 1e9)", 1e9, factor},
        {R"("a": -50.0)"},
        {R"("a": 1.5e9)"},
        {R"("i": 0.5)", 0.5, cooldown},
        {R"("i": 0.25)", 0.25, cooldown},
        {R"("i": 10)", 10, cooldown},
        {R"("i": 0)"},
        {R"("i": 1e-40)"},
        {R"("i": 0.2)"},
        {R"("i": 10.5)"},
        {R"("i": -5)"},
        {R"("i": 3.5e38)"},
        {R"("f": -50.5)", -50.5, offset},
        {R"("f": 0)", 0, offset},
        {R"("f": 1e999)"},
        {R"("f": true)"},
        {R"("o": 2)", 2, sometimes},
        {R"("o": null)", -1, sometimes},
        {R"("o": 0)"},
        {R"("t": [1, 2.5])", 2.5, times},
        {R"("t": [1, 0])"},
        {R"("t": [1, 1e-7])"},
        {R"("d": 1)", 1, softly},
        {R"("d": 2)"},
        {"", 0.75, softly},
    };
    for (const Case& each : cases) {
        const std::string_view members = each.Members;
        // Cuts out the key with its quotes, so that the loop can leave out the sound member of
        // that name; otherwise the key would stand twice and the read would throw whatever the
        // value. The empty case needs its own test, because starts_with("") is true for any text
        // and would drop all four.
        const std::string key = members.empty() ? "" : std::string(members.substr(0, members.find(':')));
        std::string fields;
        for (std::string_view field : {R"("s": 0.5)", R"("a": 2)", R"("i": 3)", R"("f": 4)"})
            if (!field.starts_with(key) || key.empty())
                fields += fmt::format("{}{}", fields.empty() ? "" : ", ", field);
        const std::string text = fmt::format("{{{}{}{}}}", fields, members.empty() ? "" : ", ", members);
        if (each.Read) {
            EXPECT_DOUBLE_EQ(each.Field(Deserialize<Fractions>(text)), *each.Read) << text;
        } else {
            EXPECT_THROW(Deserialize<Fractions>(text), Engine::FormatError) << text;
        }
    }
    // None sent is refused, but where the key names what none means.
    for (const char* leftOut : {R"({"a": 2, "i": 3, "f": 4})", R"({"s": 0.5, "i": 3, "f": 4})",
                                R"({"s": 0.5, "a": 2, "f": 4})", R"({"s": 0.5, "a": 2, "i": 3})"})
        EXPECT_THROW(Deserialize<Fractions>(leftOut), Engine::FormatError) << leftOut;
    EXPECT_EQ(Deserialize<Fractions>(fmt::format("{{{}}}", sound)).Sometimes, std::nullopt);
}

TEST_F(OutsideFormsTest, OnlyAFileThatTheAssetStoreReadIsReadAsTheGamesContent) {
    const std::string text = R"({"a": 1, "n": "lamp"})";
    Engine::Assets::AddFile("Data/OutsideFormsTest.json", text);
    const auto& file = Engine::Assets::Require<Engine::TextAsset>("Data/OutsideFormsTest");
    EXPECT_EQ(ReadContent<Entry>(file).Name, "lamp");
    EXPECT_TRUE(ReadContent<Enterprise::JSONNode>(file).HasKey("n"));

    // A reply, or any text made in code, put into a file of its own is no content whatever its text or its path; the
    // refusal names the line that reads it.
    Engine::TextAsset reply;
    reply.Text = text;
    auto& created = Engine::Assets::Create<Engine::TextAsset>(file.Path);
    created.Text = text;
    for (const Engine::TextAsset* made : {&reply, &created}) {
        // Holds the number of the line with the ReadContent call, two below this one; a line put
        // in between breaks the check on the message.
        const int line = __LINE__ + 2;
        try {
            ReadContent<Entry>(*made);
            // Without this, a call that did not throw would pass unnoticed, since the checks sit
            // in the catch block.
            ADD_FAILURE() << "read as content";
        } catch (const Engine::ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(fmt::format("tests/foundation/json/OutsideFormsTest.cpp:{}:", line)));
            EXPECT_THAT(error.what(), HasSubstr("Json::ReadOutside"));
        }
    }
    EXPECT_THROW(ReadContent<Enterprise::JSONNode>(reply), Engine::ContentError);
}

} // namespace
} // namespace Korvalen::Json
