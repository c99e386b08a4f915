/*
 * Runs the whole menu with its components and looks at what is on screen: the rendered buttons,
 * their colours and the active page. Each test opens the menu through the initializer, acts
 * through a button, a menu handler or a feedback call, then lets frames pass before it looks
 * again. Buttons are found by key or by the name of their renderer's owner, since opening another
 * page replaces the renderers.
 */
#include "devmenu/framework/DeveloperMenuComponent.h"
#include "devmenu/framework/DeveloperMenuRenderers.h"
#include "devmenu/shell/BrskDebugPages.h"
#include "devmenu/shell/BrskDeveloperMenuInitializer.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "support/BackendTest.h"

namespace Korvalen::Brisklane {

namespace {

constexpr const char* Key = "most-used-currency-some";

class DeveloperMenuScreenTest : public BackendTest {
protected:
    /// The menu as the game makes it, open on its root page.
    static BrskDeveloperMenuInitializer& OpenMenu() {
        BrskDeveloperMenuInitializer::Create(nullptr);
        // Create returns nothing used here; the menu is reached through Instance, so Create has to
        // come first.
        BrskDeveloperMenuInitializer& initializer = *BrskDeveloperMenuInitializer::Instance();
        initializer.OpenDeveloperMenu();
        Frames(3);
        return initializer;
    }
};

Engine::Color ColorOf(const BrskDeveloperMenuInitializer& initializer, const std::string& key) {
    // A missing button yields the default colour, so two lookups that both fail compare equal. The
    // flash test is protected by its check that the colour changes.
    const Ref<Engine::Image> image = initializer.FindButtonImage(key);
    return image ? image->Color() : Engine::Color{};
}

TEST_F(DeveloperMenuScreenTest, TheRootPageShowsTheMostUsedItemsAndEveryChapterOfTheContext) {
    BrskDeveloperMenuInitializer& initializer = OpenMenu();
    ASSERT_TRUE(initializer.IsMenuVisible());
    std::vector<std::string> names;
    for (const auto& renderer : initializer.MenuComponent()->UiComponent->Renderers()) {
        if (renderer->Owner().Name.starts_with("chapter:") || renderer->Owner().Name.starts_with("most-used"))
            names.push_back(renderer->Owner().Name);
    }
    // Five most-used items plus the eleven chapters of the Home context. Renderers come in page
    // order, so index 5 is the first chapter.
    EXPECT_EQ(names.size(), 5u + 11u);
    EXPECT_EQ(names.at(5), "chapter:GeneralGame");
    EXPECT_TRUE(initializer.FindButtonImage(Key)) << "each keyed button is found by its text";
}

TEST_F(DeveloperMenuScreenTest, AFailedActionFlashesItsButtonRedAndASecondFailureStillEndsInItsOwnColour) {
    BrskDeveloperMenuInitializer& initializer = OpenMenu();
    const Engine::Color own = ColorOf(initializer, Key);
    initializer.NotifyActionFeedback(Key, false);
    Frames(2);
    EXPECT_NE(ColorOf(initializer, Key).g, own.g) << "red while it flashes";
    // This failure arrives while the button is still red. Were the current colour taken as the one
    // to restore, the button would stay red for good.
    initializer.NotifyActionFeedback(Key, false);
    Frames(3);
    // Long enough for the flash to finish before the colour is compared.
    RunFor(0.5f);
    const Engine::Color after = ColorOf(initializer, Key);
    EXPECT_FLOAT_EQ(after.r, own.r);
    EXPECT_FLOAT_EQ(after.g, own.g);
    EXPECT_FLOAT_EQ(after.b, own.b);

    initializer.NotifyActionFeedback(Key, true);
    // The menu closes right after a success was announced, so the colour checked below must be
    // free of that flash as well as of the failure sent while hidden.
    initializer.CloseDeveloperMenu();
    initializer.NotifyActionFeedback(Key, false);
    Frames(2);
    EXPECT_FLOAT_EQ(ColorOf(initializer, Key).g, own.g) << "a hidden menu does not flash";
}

TEST_F(DeveloperMenuScreenTest, AnOpenPageButtonOpensItsPageAndThePreviousPageReturns) {
    BrskDeveloperMenuInitializer& initializer = OpenMenu();
    auto& menu = *initializer.MenuComponent();
    // Searches the current renderers on every call, because the set changes with the page.
    const auto find = [&](std::string_view name) -> Ref<DeveloperMenu::DeveloperMenuElementUiComponent> {
        for (const auto& renderer : menu.UiComponent->Renderers())
            if (renderer->Owner().Name == name) return renderer;
        return nullptr;
    };
    const Ref<DeveloperMenu::DeveloperMenuElementUiComponent> tech = find("chapter:GeneralTech");
    ASSERT_TRUE(tech);
    // The click renders the chapter, which takes this renderer out of the page at once.
    tech->GetComponentInChildren<Engine::Button>()->OnSubmit();
    EXPECT_EQ(menu.Menu().ActivePage()->Name, "General Tech");
    // The parent link is what the previous-page button follows back to the root.
    EXPECT_EQ(menu.Menu().ActivePage()->Parent(), initializer.RootPage());
    Frames(2);
    EXPECT_TRUE(find("general-tech-session-id")) << "the chapter's own items";
    menu.UiComponent->OnPreviousPageButtonPressed();
    EXPECT_EQ(menu.Menu().ActivePage(), initializer.RootPage());
    menu.UiComponent->OnSettingsButtonPressed();
    // The second press comes with the settings page already active. Its parent must stay the root
    // page, or going back from settings would lead to settings again.
    menu.UiComponent->OnSettingsButtonPressed();
    EXPECT_EQ(menu.Menu().SettingsPage()->Parent(), initializer.RootPage()) << "settings opened from itself";
}

} // namespace
} // namespace Korvalen::Brisklane
