#include "engine/core/text/Unicode.h"
#include "foundation/localization/TextFiles.h"
#include "support/EngineTest.h"

#include <regex>

namespace Korvalen {
namespace {

using Enterprise::TextFiles::TextsOf;

/// The game's own texts, as the content holds them.
class Wording : public EngineTest {};

/// A form that readers of the language found wrong, in one key or, without a key, in any: each game term is one
/// word per language, and each text says what the English one says.
struct Unwanted {
    const char* Language;
    const char* Key;
    const char* Form;
    const char* Why;
};

constexpr Unwanted UnwantedForms[] = {
    {"pt", "dialog.reward.taken", "Devolvido", "'given back', over an amount taken away"},
    {"es", "obstacle_arena.map.crashed", "caído", "'you fell', where the runner crashed"},
    {"es", "", "Crucero", "a cruise ship: the bikes are cruisers"},
    {"es", "", "Carpincho", "the River Plate's word: Spain says capibara"},
    {"es", "", "¡Escapaste!", "the Americas' past: Spain says ¡Has escapado!"},
    {"es", "", "atraparon", "the Americas' past: Spain says ¡Te han pillado!"},
    {"es", "", "lograste", "the Americas' past: Spain says ¡Lo has conseguido!"},
    {"fr", "", "Croiseur", "a warship: the bikes are cruisers"},
    {"fr", "tokenevent.character_agent_lumi", "Agent ", "Lumi is a she: agente"},
    {"ru", "", "заб.", "an abbreviation that nobody reads as runs"},
    {"ru", "cascadeoffer.expired", "Всё", "'that's all', not 'over'"},
    {"ru", "7daysignin.expired", "Всё", "'that's all', not 'over'"},
    {"ja", "", "続け", "つづける is written in kana"},
    {"ja", "", "あなた", "the player is きみ"},
    {"it", "", "rrend", "'surrender': giving up is abbandonare"},
    {"it", "shop.sale", "Saldi", "the seasonal sales"},
    {"tr", "", "Kruvazör", "a warship: the bikes are cruisers"},
    {"tr", "", "Bileti", "the pass is a paso: a bilet is a ticket"},
    {"tr", "hud.high-score", "skor", "a high score is a rekor everywhere else"},
    {"tr", "", "Bayram", "a religious holiday: the festive tree is a New Year's one"},
    {"vi", "", "Vé Dung Nham", "the pass is a thẻ: a vé is a ticket"},
    {"vi", "", "Thẻ may", "the lucky cards are lá bài, so that the pass alone is a thẻ"},
    {"vi", "", "MIỀN TÂY", "the Mekong Delta: the Wild West is viễn Tây"},
    {"vi", "", "KIỂM TRA", "the checkpoint is a cột mốc everywhere else"},
    {"vi", "", "Điểm cao", "a high score is a kỷ lục everywhere else"},
    {"ar", "", "طرّادة", "a warship: the bikes are cruisers"},
    {"ar", "", "بطاقة الحمم", "the pass is a جواز: a بطاقة is a lucky card"},
    {"ar", "", "الساحات", "the arena is the ساحة: a yard is a حديقة"},
    {"ar", "tokenevent.character_deputy_bodo", "النائب", "a member of parliament, not the sheriff's deputy"},
};

/// A word that a text must hold: a title or rank that the English one has.
struct Wanted {
    const char* Language;
    const char* Key;
    const char* Word;
};

constexpr Wanted WantedWords[] = {
    {"pt", "tokenevent.character_deputy_bodo", "Subxerife"},
    {"ko", "tokenevent.character_deputy_bodo", "부보안관"},
    {"ar", "tokenevent.character_deputy_bodo", "نائب الشريف"},
};

TEST_F(Wording, NoTextUsesAFormThatItsReadersFoundWrong) {
    for (const auto& [language, key, form, why] : UnwantedForms) {
        for (const auto& [textKey, text] : TextsOf(language)) {
            if (*key && textKey != key) continue;
            EXPECT_EQ(text.find(form), std::string::npos) << language << " " << textKey << ": " << form << ", " << why;
        }
    }
    for (const auto& [language, key, word] : WantedWords)
        EXPECT_NE(TextsOf(language).at(key).find(word), std::string::npos) << language << " " << key << ": " << word;
}

bool IsNoBreakSpace(char32_t character) {
    return character == U'\u00A0' || character == U'\u202F';
}

// A plain space lets the mark start a line of its own; a mark with no space at all reads as English.
TEST_F(Wording, FrenchPutsANoBreakSpaceBeforeItsTallMarksAndInsideItsQuotes) {
    constexpr std::u32string_view Tall = U"!?;:»";
    for (const auto& [key, text] : TextsOf("fr")) {
        const std::u32string letters = Engine::ToUtf32(text);
        for (size_t at = 1; at < letters.size(); ++at) {
            const char32_t mark = letters[at], before = letters[at - 1];
            // A time between digits or values takes no space: "12:30", "{0}:{1}".
            const bool isTime = mark == U':' && ((before >= U'0' && before <= U'9') || before == U'}');
            if (Tall.find(mark) != Tall.npos && !isTime && !IsNoBreakSpace(before) && Tall.find(before) == Tall.npos)
                ADD_FAILURE() << key << ": no no-break space before " << Engine::ToUtf8(letters.substr(at - 1, 2));
            if (before == U'«' && !IsNoBreakSpace(mark)) ADD_FAILURE() << key << ": no no-break space after «";
        }
    }
}

/// The lines of a text without its markup.
std::vector<std::u32string> LinesOf(const std::string& text) {
    std::vector<std::u32string> lines(1);
    for (const char32_t character : Engine::ToUtf32(std::regex_replace(text, std::regex("<[^<>]*>"), "")))
        if (character == U'\n') {
            lines.emplace_back();
        } else {
            lines.back().push_back(character);
        }
    return lines;
}

// The game wraps a plain Arabic paragraph itself, line by line from the top. A text with markup is left to its label,
// whose wrapping would put the last line on top, and the desktop's own texts are broken by hand like the others: each
// line of those must be short enough to stand alone.
TEST_F(Wording, ArabicThatTheGameDoesNotWrapIsBrokenByHand) {
    constexpr size_t Longest = 36;
    for (const auto& [key, text] : TextsOf("ar")) {
        const bool isLeftToTheLabel = text.find('<') != std::string::npos || text.find('\n') != std::string::npos;
        if (!isLeftToTheLabel && !key.starts_with("DEVICE_")) continue;
        for (const std::u32string& line : LinesOf(text))
            EXPECT_LE(line.size(), Longest) << key << ": " << Engine::ToUtf8(line);
    }
}

} // namespace
} // namespace Korvalen
