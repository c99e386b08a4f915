#include "desktop/plugins/NativeCard.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "foundation/localization/L10n.h"
#include "foundation/localization/LocalizationLoader.h"
#include "foundation/localization/TextFiles.h"
#include "services/SupportedLanguages.h"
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

    static Engine::Text& Body() {
        const auto cards = Engine::Scenes::FindAll<Desktop::NativeCard>();
        EXPECT_EQ(cards.size(), 1);
        return *cards.front()->Body;
    }
};

// Each of the desktop's texts in Arabic, as the body of a card at the phone's sizes and a tablet's, reads from its top
// line down, each line from its right: a line too wide for the card leaves its last words, not its first, to the next
// line. The help card's long first line used to put "لا" (not) alone under the rest, so that it said the opposite.
TEST_F(CardTest, WrappedArabicNoticesReadFromTheirTopLine) {
    LoadLanguage("ar");
    int wrapped = 0;
    for (const auto [width, height] : {std::pair(540, 960), std::pair(1080, 2400), std::pair(1200, 1500)}) {
        Engine::Screen::SetSize(width, height);
        for (const auto& [key, text] : Enterprise::TextFiles::TextsOf("ar")) {
            if (!key.starts_with("DEVICE_")) continue;
            Desktop::NativeCard::ShowNotice(key);
            Frames(3);
            const Engine::TextLayout& layout = Body().CurrentLayout();
            std::string read;
            for (size_t line = 0; line < layout.Lines().size(); ++line) {
                read += (line > 0 ? " " : "") + layout.LineAsRead(line);
            }
            std::string spaced = text;
            std::ranges::replace(spaced, '\n', ' ');
            EXPECT_EQ(read, spaced) << key << " at " << width << "x" << height;
            wrapped += layout.Lines().size() > static_cast<size_t>(std::ranges::count(text, '\n')) + 1;
            const auto cards = Engine::Scenes::FindAll<Desktop::NativeCard>();
            const Vector2 middle(cards.front()->AcceptButton->GetTransform().Position());
            Engine::InputFeed::FingerDown(0, middle);
            Engine::InputFeed::FingerUp(0, middle);
            Frames(5);
        }
    }
    EXPECT_GT(wrapped, 0) << "no card was narrow enough to wrap a line";
}

// The device's settings card names the option to start the game with: in every language and at the phone's sizes
// and a tablet's, no line of the card starts inside "--help", which Japanese once broke after its dashes.
TEST_F(CardTest, TheOptionThatTheCardNamesIsNeverBroken) {
    for (const std::string_view language : Brisklane::SupportedLanguageCodes) {
        LoadLanguage(std::string(language).c_str());
        for (const auto [width, height] : {std::pair(540, 960), std::pair(1080, 2400), std::pair(1200, 1500)}) {
            Engine::Screen::SetSize(width, height);
            Desktop::NativeCard::ShowNotice("DEVICE_SETTINGS");
            Frames(3);
            const Engine::TextLayout& layout = Body().CurrentLayout();
            std::string lines;
            for (size_t line = 0; line < layout.Lines().size(); ++line) lines += layout.LineAsRead(line) + " / ";
            EXPECT_THAT(lines, testing::HasSubstr("--help")) << language << " at " << width << "x" << height;
            const auto cards = Engine::Scenes::FindAll<Desktop::NativeCard>();
            const Vector2 middle(cards.front()->AcceptButton->GetTransform().Position());
            Engine::InputFeed::FingerDown(0, middle);
            Engine::InputFeed::FingerUp(0, middle);
            Frames(5);
        }
    }
}

} // namespace
} // namespace Korvalen
