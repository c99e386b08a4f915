#include "desktop/plugins/NativeCard.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Scenes.h"
#include "foundation/localization/L10n.h"
#include "foundation/localization/LocalizationHelper.h"
#include "foundation/localization/LocalizationLoader.h"
#include "foundation/localization/TextFiles.h"
#include "foundation/util/StringUtils.h"
#include "support/DesktopTest.h"

namespace Korvalen {
namespace {

using Enterprise::L10n;

class CardTest : public DesktopTest {
protected:
    static void LoadLanguage(const char* code) {
        const Engine::Task<> loading =
            L10n::InitAsync(std::make_shared<Enterprise::ResourcesLocalizationLoader>(), code);
        ASSERT_TRUE(RunUntil([&] { return loading.IsDone(); }));
    }

    static const Engine::Text& Body() {
        const auto cards = Engine::Scenes::FindAll<Desktop::NativeCard>();
        EXPECT_EQ(cards.size(), 1);
        return *cards.front()->Body;
    }
};

// A notice long enough for two lines, in Arabic, that nobody has broken by hand: its first line is the start of the
// sentence, as it is read.
TEST_F(CardTest, AWrappedArabicNoticeStartsOnItsTopLine) {
    Engine::Assets::AddFile("Localizations/en/Notice.texts",
                            "T_NOTICE: On a phone the latest news from the makers of Brisklane would show here.\n");
    Engine::Assets::AddFile("Localizations/ar/Notice.texts",
                            "T_NOTICE: على الهاتف ستظهر هنا آخر الأخبار من صانعي Brisklane.\n");
    LoadLanguage("ar");
    Desktop::NativeCard::ShowNotice("T_NOTICE");
    Frames(3);
    const std::string& shown = Body().Content();
    ASSERT_NE(shown.find('\n'), std::string::npos) << shown;
    const std::string top = shown.substr(0, shown.find('\n'));

    const std::string raw = Enterprise::TextFiles::TextsOf("ar").at("T_NOTICE");
    const std::vector<std::string> words = Enterprise::StringUtils::Split(raw, " ");
    std::string start;
    bool found = false;
    for (const std::string& word : words) {
        start += (start.empty() ? "" : " ") + word;
        found = found || Enterprise::LocalizationHelper::FixArabic(start) == top;
    }
    EXPECT_TRUE(found) << "the top line is not the start of " << raw;
}

} // namespace
} // namespace Korvalen
