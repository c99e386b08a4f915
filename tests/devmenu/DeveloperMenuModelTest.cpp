/*
 * Exercises the parts of the developer menu that need no drawn screen: menu elements, pages, the
 * context tracker, the remembered state, the chapter registry and the helpers that compute
 * positions and figures. Elements are driven through Invoke, as a user's choice, or through their
 * setters, as a change made by code, and the two differ in what they report and whether they mark
 * the element dirty. Recent actions and the last chapter go through UserPrefs, so the tests that
 * compare whole lists depend on starting with none stored. The registry tests also run without a
 * game, which decides the context and which actions find their target.
 */
#include "backend/persistence/UserPrefs.h"
#include "devmenu/debug/BrskRuntimeDebugHudController.h"
#include "devmenu/framework/DeveloperMenuAnimation.h"
#include "devmenu/framework/DeveloperMenuPage.h"
#include "devmenu/framework/DeveloperMenuRenderers.h"
#include "devmenu/overlays/FpsController.h"
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "devmenu/shell/BrskDebugPage.h"
#include "devmenu/shell/BrskDeveloperMenuLauncher.h"
#include "devmenu/shell/BrskDeveloperMenuState.h"
#include "engine/core/Enum.h"
#include "support/BackendTest.h"

namespace Korvalen::Brisklane {

namespace {

using namespace DeveloperMenu;
using DeveloperMenuModelTest = BackendTest;

// AB names the combination of A and B, while A with C gives 5, which has no name; the flag test
// uses both kinds.
enum class Flags { None = 0, A = 1, B = 2, AB = 3, C = 4 };
DESCRIBE_ENUM(Flags, None, A, B, AB, C);

/// A page that counts its builds.
class CountingPage : public DeveloperMenuPage {
public:
    using DeveloperMenuPage::DeveloperMenuPage;
    int Builds = 0;
    // Cleared by a test to hold back a requested rebuild.
    bool Buildable = true;
    bool CanBuild() override { return Buildable; }

protected:
    void Build() override {
        ++Builds;
        // One element is added per build, so a count of 1 after two builds shows that a rebuild
        // replaces the old elements instead of adding to them.
        AddButton("x", {});
    }
};

// The starting value may stretch the range, since the constructor takes it as given; every value
// after that is held inside the range.
TEST_F(DeveloperMenuModelTest, SlidersWidenTheirRangeToTheFirstValueAndClampLaterOnes) {
    // 15 lies above 0 to 10, so the maximum becomes 15 and the value is kept.
    const DeveloperMenuIntSlider above("s", 15, 0, 10, SliderCallbackMode::OnRelease, {});
    EXPECT_EQ(above.MinValue(), 0);
    EXPECT_EQ(above.MaxValue(), 15);
    EXPECT_EQ(above.Value(), 15);
    const DeveloperMenuIntSlider below("s", -3, 0, 10, SliderCallbackMode::OnRelease, {});
    EXPECT_EQ(below.MinValue(), -3);

    std::vector<int> reported;
    DeveloperMenuIntSlider slider("s", 5, 0, 10, SliderCallbackMode::OnRelease,
                                  [&](int value) { reported.push_back(value); });
    // Cleared first so that the next check sees only what Invoke does to the flag.
    slider.ClearDirty();
    // Invoke stands for the user's move: 12 is stored as 10, the callback receives 12 and the
    // slider stays undirtied.
    slider.Invoke(12);
    EXPECT_EQ(slider.Value(), 10);
    EXPECT_FALSE(slider.IsDirty()) << "the user's own change needs no redraw";
    // SetValue is the route for code: it clamps and marks the slider dirty, but does not call
    // back, which is why 12 stays the only value reported.
    slider.SetValue(-5);
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_TRUE(slider.IsDirty());
    // The minimum is now 10 and the maximum 0, so 5 lies outside both bounds; the minimum wins and
    // gives 10.
    slider.SetRange(10, 0);
    slider.SetValue(5);
    EXPECT_EQ(slider.Value(), 10) << "a reversed range clamps to its minimum";
    EXPECT_EQ(reported, std::vector<int>{12}) << "the value given is reported, not the clamped one";
}

// Toggle, check list and removable list each change their own state on Invoke and pass the choice
// to their callback.
TEST_F(DeveloperMenuModelTest, ChoiceElementsKeepWhatTheUserPicked) {
    std::vector<bool> states;
    // The callback receives the state after the flip, so starting from false the first report is
    // true.
    DeveloperMenuToggleButton toggle("t", false, [&](bool state) { states.push_back(state); });
    toggle.Invoke();
    toggle.Invoke();
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_FALSE(toggle.State());

    std::vector<int> picked;
    DeveloperMenuCheckListString checks("c", {"a", "b", "c"}, {},
                                        [&](int index, const std::string&) { picked.push_back(index); });
    // Picking 2, then 0, then 2 again leaves only 0 checked. The callback runs for unchecking as
    // well, so it sees three picks.
    for (const int index : {2, 0, 2}) checks.Invoke(index, checks.Options[index]);
    EXPECT_EQ(checks.SelectedIndexes(), std::vector<int>{0});
    EXPECT_EQ(picked, (std::vector<int>{2, 0, 2}));

    std::vector<std::pair<int, std::string>> removed;
    DeveloperMenuList list("l", {"A", "B", "C"},
                           [&](int index, const std::string& entry) { removed.emplace_back(index, entry); });
    // Invoking an entry removes it. The callback gets the index the entry had before removal, so B
    // is reported at 1 although C holds that place afterwards.
    list.Invoke(1, list.List()[1]);
    EXPECT_EQ(list.List(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(removed, (std::vector<std::pair<int, std::string>>{{1, "B"}}));
    // Index 7 is past the end of the two remaining entries, and the list is left as it is.
    list.Invoke(7, "Z");
    EXPECT_EQ(list.List().size(), 2u);
}

// Choosing a value that shares a bit with the current state clears its bits, otherwise they are
// added, and None empties the set.
TEST_F(DeveloperMenuModelTest, AFlagSetTogglesTheChosenBits) {
    const auto* info = &Engine::EnumInfo::Of(typeid(Flags));
    const auto value = [&](Flags flag) { return EnumValue{info, static_cast<int64_t>(flag)}; };
    struct Case {
        Flags From, Chosen, To;
    };
    // 3 with 2 chosen leaves 1, and 1 with 4 chosen gives 5. The third case rules out a plain
    // exclusive or: 1 with 3 chosen must give 0, not 2. The fourth does too, as None would then
    // leave 3 unchanged.
    for (const Case& each : {Case{Flags::AB, Flags::B, Flags::A}, Case{Flags::A, Flags::C, Flags(5)},
                             Case{Flags::A, Flags::AB, Flags::None}, Case{Flags::AB, Flags::None, Flags::None}}) {
        DeveloperMenuDropdownEnumFlags flags("f", value(each.From));
        flags.Invoke(value(each.Chosen));
        EXPECT_EQ(flags.State().Value, static_cast<int64_t>(each.To));
    }
    // None and the combination AB count as values of their own beside A, B and C.
    EXPECT_EQ(value(Flags::AB).AllValues().size(), 5u);
    EXPECT_EQ(value(Flags::AB).Name(), "AB");
}

TEST_F(DeveloperMenuModelTest, APageBuildsOnceForManyRequestsAndOnlyWhenItCan) {
    auto page = std::make_shared<CountingPage>("p", "p");
    // Spelled in full because the using directive makes the class and the namespace of the same
    // name both visible, so the short name would be ambiguous.
    Korvalen::DeveloperMenu::DeveloperMenu menu;
    menu.Initialize(page);
    menu.Open(page);
    EXPECT_EQ(page->Builds, 1) << "a new page builds when it first opens";
    page->RequestRebuild();
    page->RequestRebuild();
    // Two requests and two updates add a single build: the requests merge into one, and once it is
    // served the next update has nothing to do.
    page->OnUpdate();
    page->OnUpdate();
    EXPECT_EQ(page->Builds, 2);
    // A refused build must happen before the old elements are dropped, or the page would be left
    // empty.
    page->Buildable = false;
    page->RequestRebuild();
    page->OnUpdate();
    EXPECT_EQ(page->Builds, 2);
    EXPECT_EQ(page->Elements().size(), 1u) << "a page that cannot build keeps its elements";
    EXPECT_EQ(menu.SettingsPage()->Parent(), page);

    auto child = std::make_shared<CountingPage>("c", "c");
    auto other = std::make_shared<CountingPage>("o", "o");
    page->AddPage(child);
    // Adding the child to a second page moves its parent link there; the latest AddPage wins.
    other->AddPage(child);
    EXPECT_EQ(child->Parent(), other);
    // The test holds the only strong reference to this page, so resetting it destroys the page and
    // the child's link reads as null.
    other.reset();
    EXPECT_EQ(child->Parent(), nullptr) << "a child keeps its parent weakly";
}

TEST_F(DeveloperMenuModelTest, TheContextTrackerKeepsNothingAliveAndStartsAfreshWithTheMenu) {
    auto first = std::make_shared<int>(1);
    auto second = std::make_shared<int>(2);
    ActiveContextTracker::Instance()->Register("x", first);
    // Registering under a key already in use replaces the earlier entry.
    ActiveContextTracker::Instance()->Register("x", second);
    EXPECT_EQ(ActiveContextTracker::Instance()->Find("x"), second);
    // Once second is gone, Find gives null and does not fall back to first, which is still alive.
    second.reset();
    EXPECT_EQ(ActiveContextTracker::Instance()->Find("x"), nullptr);
    ActiveContextTracker::Instance()->Register("y", first);
    // Initialising any menu empties the tracker. first is still held here, so the null for "y"
    // comes from that clearing and not from an expired object.
    Korvalen::DeveloperMenu::DeveloperMenu().Initialize(std::make_shared<CountingPage>("p", "p"));
    EXPECT_EQ(ActiveContextTracker::Instance()->Find("y"), nullptr);
}

TEST_F(DeveloperMenuModelTest, TheMenuRemembersRecentActionsNewestFirst) {
    // Recording A again moves it to the front instead of listing it twice, so three records give
    // two entries, joined by "|||" in the stored text.
    for (const char* label : {"A", "B", "A"}) BrskDeveloperMenuState::RecordRecentAction(label);
    EXPECT_EQ(Enterprise::UserPrefs::GetString(BrskDeveloperMenuState::RecentActionsKey), "A|||B");
    BrskDeveloperMenuState::RecordRecentAction("");
    EXPECT_EQ(BrskDeveloperMenuState::RecentActions(), (std::vector<std::string>{"A", "B"}));
    // The list holds five entries: 6 pushes out 1, after A and B have already dropped off the end.
    for (const char* label : {"1", "2", "3", "4", "5", "6"}) BrskDeveloperMenuState::RecordRecentAction(label);
    EXPECT_EQ(BrskDeveloperMenuState::RecentActions(), (std::vector<std::string>{"6", "5", "4", "3", "2"}));
    // The separator is not escaped, so a label that contains it is split on reading and only "x"
    // stands at the front.
    BrskDeveloperMenuState::RecordRecentAction("x|||y");
    EXPECT_EQ(BrskDeveloperMenuState::RecentActions().front(), "x");
}

// Text that is neither an exact name nor a number makes the lookup return false and set the id to
// MostUsed.
TEST_F(DeveloperMenuModelTest, AStoredChapterParsesByItsExactNameOrItsNumber) {
    using Id = BrskDeveloperMenuChapterId;
    const auto stored = [](const char* text) {
        Enterprise::UserPrefs::SetString(BrskDeveloperMenuState::LastRunnerChapterKey, text);
        // Starts at Ads, a value none of the cases expects, so a MostUsed result proves that the
        // failed call wrote to the id.
        Id id = Id::Ads;
        const bool found = BrskDeveloperMenuState::TryGetLastOpenedChapter(BrskDeveloperMenuContext::Runner, id);
        return std::pair(found, id);
    };
    EXPECT_EQ(stored("Runner"), std::pair(true, Id::Runner));
    EXPECT_EQ(stored("6"), std::pair(true, Id::Runner));
    EXPECT_EQ(stored("runner"), std::pair(false, Id::MostUsed));
    EXPECT_EQ(stored("Runner|Ads"), std::pair(false, Id::MostUsed));
    EXPECT_EQ(stored(""), std::pair(false, Id::MostUsed));

    // Home and Runner are stored apart: clearing the Runner chapter must leave the one just saved
    // for Home.
    BrskDeveloperMenuState::SaveLastOpenedChapter(BrskDeveloperMenuContext::Home, Id::ShopOffers);
    BrskDeveloperMenuState::ClearLastOpenedChapter(BrskDeveloperMenuContext::Runner);
    EXPECT_EQ(BrskDeveloperMenuState::GetLastOpenedChapter(BrskDeveloperMenuContext::Home), "ShopOffers");
    BrskDeveloperMenuState::SaveSelectedSection(Id::LiveOps, "Token Event");
    // Saving an empty section leaves the earlier choice in place.
    BrskDeveloperMenuState::SaveSelectedSection(Id::LiveOps, "");
    EXPECT_EQ(BrskDeveloperMenuState::GetSelectedSection(Id::LiveOps), "Token Event");
    // The first call stores its value as the initial one; the later call with 9 still gets 5 back.
    EXPECT_EQ(BrskDeveloperMenuState::GetOrCaptureInitialIntSliderValue("x", 5), 5);
    EXPECT_EQ(BrskDeveloperMenuState::GetOrCaptureInitialIntSliderValue("x", 9), 5);
}

// A chapter's presence depends on the context passed in, for the full list and for a lookup by id
// alike.
TEST_F(DeveloperMenuModelTest, TheRegistryOffersTheRunnerChapterOnlyInARun) {
    const auto titles = [](BrskDeveloperMenuContext context) {
        std::vector<std::string> names;
        for (const auto& chapter : BrskDeveloperMenuRegistry::GetChapters(context)) names.push_back(chapter.Title);
        return names;
    };
    EXPECT_EQ(titles(BrskDeveloperMenuContext::Home),
              (std::vector<std::string>{"General Game", "General Tech", "Ads", "LiveOps", "Tutorial", "Dialogs",
                                        "Progression", "Missions", "Shop & Offers", "Competition", "Diagnostics"}));
    // Runner takes the sixth place, where the Home list has Dialogs.
    EXPECT_EQ(titles(BrskDeveloperMenuContext::Runner).at(5), "Runner");
    for (const auto context : {BrskDeveloperMenuContext::Home, BrskDeveloperMenuContext::Runner}) {
        std::vector<BrskDeveloperMenuChapterId> ids;
        for (const auto& chapter : BrskDeveloperMenuRegistry::GetChapters(context)) ids.push_back(chapter.Id);
        // The vectors must agree in order as well as content, so a chapter added, removed or moved
        // in one has to change in the other too.
        EXPECT_EQ(BrskDeveloperMenuRegistry::GetChapterIds(context), ids) << "the root page's cheap signature";
    }
    EXPECT_FALSE(
        BrskDeveloperMenuRegistry::GetChapter(BrskDeveloperMenuChapterId::Runner, BrskDeveloperMenuContext::Home));
    EXPECT_EQ(BrskDeveloperMenuRegistry::GetCurrentContext(), BrskDeveloperMenuContext::Home) << "without a game";
    EXPECT_TRUE(BrskDeveloperMenuRegistry::UsesGroupedLayout(BrskDeveloperMenuChapterId::Diagnostics));
    EXPECT_FALSE(BrskDeveloperMenuRegistry::UsesGroupedLayout(BrskDeveloperMenuChapterId::Runner));
}

TEST_F(DeveloperMenuModelTest, GroupedSectionsPutThePreferredOrderFirstAndTheRestAlphabetically) {
    using Item = BrskDeveloperMenuItemDefinition;
    // Item b names no section and falls under "General"; Zeta is used twice but listed once. With
    // no preferred name among them, the three come out alphabetically.
    const BrskDeveloperMenuItems items{Item::Action("a", "A", {}, "Zeta"), Item::Action("b", "B", {}),
                                       Item::Action("c", "C", {}, "Alpha"), Item::Action("d", "D", {}, "Zeta")};
    EXPECT_EQ(BrskDeveloperMenuRegistry::GetGroupedSections(BrskDeveloperMenuChapterId::Runner, items),
              (std::vector<std::string>{"Alpha", "General", "Zeta"}));
    // The alphabet alone would put "Build Store Features" before "Core", so this result shows the
    // preferred order of the Ads chapter at work.
    const BrskDeveloperMenuItems ads{Item::Action("a", "A", {}, "Build Store Features"),
                                     Item::Action("b", "B", {}, "Core")};
    EXPECT_EQ(BrskDeveloperMenuRegistry::GetGroupedSections(BrskDeveloperMenuChapterId::Ads, ads),
              (std::vector<std::string>{"Core", "Build Store Features"}));
}

TEST_F(DeveloperMenuModelTest, ActionsRecordTheirLabelUnlessTheirTargetIsMissing) {
    // With no action to run, the label is still recorded.
    BrskDeveloperMenuRegistry::DebugInvoke("Nothing");
    // No currency manager exists here, so the callback must not run, and "Gold" is missing from
    // the list below.
    BrskDeveloperMenuRegistry::DebugInvokeOnCurrency("Gold", [](BrskCurrencyManager&) { FAIL(); });
    BrskDeveloperMenuRegistry::DebugUnlockAllTransports();
    BrskDeveloperMenuRegistry::DebugCurrencySome();
    EXPECT_EQ(BrskDeveloperMenuState::RecentActions(), (std::vector<std::string>{"Currency Some", "Nothing"}));
    // The exception reaches the caller, and the label is recorded only after the action has
    // succeeded, so "Broken" never enters the list.
    EXPECT_THROW(BrskDeveloperMenuRegistry::DebugInvoke("Broken", [] { throw std::runtime_error("no"); }),
                 std::runtime_error);
    EXPECT_EQ(BrskDeveloperMenuState::RecentActions().front(), "Currency Some");
    // Starts opaque so that an alpha of 0 afterwards shows that the failed call overwrote it.
    Engine::Color color{1, 1, 1, 1};
    EXPECT_FALSE(BrskDeveloperMenuRegistry::TryGetItemButtonColor(nullptr, color));
    EXPECT_EQ(color.a, 0);
    EXPECT_EQ(BrskDeveloperMenuRegistry::GetCurrentSessionIdLabel(), "Unavailable");
}

TEST_F(DeveloperMenuModelTest, ChoiceLabelsReadAsWords) {
    // Dashes and underscores both part words, a run of them counts as one ("a--b" gives "A B"),
    // and each word gets a capital.
    for (const auto& [raw, shown] : std::vector<std::pair<std::string, std::string>>{{"zh-hant", "Zh Hant"},
                                                                                     {"floor_is_lava", "Floor Is Lava"},
                                                                                     {"en", "En"},
                                                                                     {"a--b", "A B"},
                                                                                     {"   ", ""},
                                                                                     {"x", "X"},
                                                                                     {"", ""}})
        EXPECT_EQ(BrskDeveloperMenuRegistry::FormatChoiceLabel(raw), shown) << raw;
}

TEST_F(DeveloperMenuModelTest, PagesSpaceLabelsFromTheControlsOfTheirSectionAndSignTheirItems) {
    using Item = BrskDeveloperMenuItemDefinition;
    // Label 0 is followed by a control of its section and gets spacing. Label 2 is followed by
    // another label and label 3 by nothing, so neither does.
    BrskDeveloperMenuItems items{Item::Label("l", "L", {}, "S"), Item::Action("a", "A", {}, "S"),
                                 Item::Label("m", "M", {}, "S"), Item::Label("n", "N", {}, "S")};
    EXPECT_TRUE(BrskDebugPage::ShouldAddSpacingAfter(items, 0));
    EXPECT_FALSE(BrskDebugPage::ShouldAddSpacingAfter(items, 2));
    EXPECT_FALSE(BrskDebugPage::ShouldAddSpacingAfter(items, 3));
    // An action gets spacing only on request, here through the item's own setting.
    items[1]->WithSpacingAfter();
    EXPECT_TRUE(BrskDebugPage::ShouldAddSpacingAfter(items, 1));

    bool shown = true;
    int choice = 2;
    // The label's last argument replaces its key in the signature, where it appears as "l2"
    // instead of "l".
    BrskDeveloperMenuItems signed_{Item::Action("a", "A", {}, "", [&] { return shown; }),
                                   Item::Choice("c", "C", {{"one", 1}, {"two", 2}}, [&] { return choice; }, {}),
                                   Item::Label("l", "L", {}, "", false, {}, std::string("l2"))};
    EXPECT_EQ(BrskDebugPage::Signature(signed_, true), "Action:a::False::|ChoiceButtons:c::False::2|Label:l2::False::");
    // A hidden item drops out of the signature. The choice's new value does not show, because
    // passing false leaves current values out; with true, the 2 was there.
    shown = false;
    choice = 1;
    EXPECT_EQ(BrskDebugPage::Signature(signed_, false), "ChoiceButtons:c::False:|Label:l2::False:");
    EXPECT_EQ(BrskDebugPage::ToNearestInt(2.5f), 2);
    EXPECT_EQ(BrskDebugPage::ToNearestInt(3.5f), 4);
}

TEST_F(DeveloperMenuModelTest, TimersReportNormalisedTimeAfterTheirDelay) {
    std::vector<float> times;
    DeveloperMenuAnimationTimer timer;
    // The duration is 1, so seconds and normalised time are the same number.
    timer.Start(1, [&](float t) { times.push_back(t); });
    for (int frame = 0; frame < 5; ++frame) timer.Update(0.4f);
    // Five updates give four reports: one before 0.4, then 0.4, 0.8 and a last one held at 1
    // instead of 1.2. A finished timer reports nothing more.
    ASSERT_EQ(times.size(), 4u);
    EXPECT_FLOAT_EQ(times[1], 0.4f);
    EXPECT_FLOAT_EQ(times[2], 0.8f);
    EXPECT_NEAR(times[3], 1, 1e-6);
    EXPECT_FALSE(timer.IsPlaying());

    times.clear();
    timer.Start(1, 0.5f, [&](float t) { times.push_back(t); });
    // The updates add up to 0.8, beyond the delay of 0.5, yet the one report is 0: time overrun in
    // the delay is not carried into the animation.
    for (int frame = 0; frame < 4; ++frame) timer.Update(0.2f);
    EXPECT_EQ(times, std::vector<float>{0});
}

TEST_F(DeveloperMenuModelTest, FiguresRoundHalvesToEven) {
    EXPECT_EQ(FpsController::RateOf(30, 0.5f), 60);
    // 125 / 2 is 62.5 and goes to 62, while 127 / 2 is 63.5 and goes to 64.
    EXPECT_EQ(FpsController::RateOf(125, 2), 62);
    EXPECT_EQ(FpsController::RateOf(127, 2), 64);
    EXPECT_FLOAT_EQ(DeveloperMenuFloatSliderUiComponent::Rounded(0.125f, 2), 0.12f);
    EXPECT_FLOAT_EQ(DeveloperMenuFloatSliderUiComponent::Rounded(0.135f, 2), 0.14f);
    // Minutes run past 59 without turning into hours, and 5.9 seconds are cut to 05, not rounded
    // to 06.
    EXPECT_EQ(BrskRuntimeDebugHudController::ElapsedText(75 * 60 + 5.9f), "75:05");
    EXPECT_EQ(BrskRuntimeDebugHudController::ElapsedText(0), "00:00");
}

TEST_F(DeveloperMenuModelTest, TheLauncherStaysInsideTheCanvasWithTheFrameRateButtonAboveIt) {
    const Vector2 canvas{960, 1440};
    // The drag point counts from the canvas centre; the result counts x from the left edge and y
    // from the centre. The margin is 58, so x stays within 58 to 902 and y starts at -720 + 58 =
    // -662.
    EXPECT_EQ(BrskDeveloperMenuLauncher::DragTarget({-2000, -2000}, canvas, 0), Vector2(58, -662));
    // The top limit keeps another 108 free for the button above: 720 - 58 - 108 = 554.
    EXPECT_EQ(BrskDeveloperMenuLauncher::DragTarget({2000, 2000}, canvas, 0), Vector2(902, 554));
    // The last argument is taken off y, so a drag that began 108 above the launcher puts the
    // launcher 108 below the finger.
    EXPECT_EQ(BrskDeveloperMenuLauncher::DragTarget({0, 0}, canvas, 108), Vector2(480, -108))
        << "a drag on the frame-rate button keeps that button under the finger";
}

} // namespace
} // namespace Korvalen::Brisklane
