/*
 * Builds the missions chapter of the menu: texts that show missions, a slider that selects one by
 * index, and buttons that step, set, complete or reset them. Small helpers turn pointers to
 * MissionManager members into menu items, and their closures ask the registry for the manager when
 * they run instead of holding on to it. Button presses go through DebugInvokeOnMission with the
 * button's title as label. Whether a button is blocked is decided while the chapter is built, so
 * the debug state has to be initialized before the items are made.
 */
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "modes/missions/MissionManager.h"

namespace Korvalen::Brisklane {

namespace {

using Registry = BrskDeveloperMenuRegistry;
using Item = BrskDeveloperMenuItemDefinition;
using Missions = MissionManager;

// The closure keeps the pointer to member, not a manager, so one helper serves each text field and
// follows the manager that is current when the label is read.
Item::Pointer MissionText(std::string id, std::string title, std::string Missions::* text) {
    return Item::Label(
        std::move(id), std::move(title),
        [text] {
            const MissionManager* missions = Registry::GetMissionManager();
            // The parentheses are needed, since the dot binds tighter than the pointer-to-member
            // operator. An empty text reads the same as no manager.
            return missions && !(missions->*text).empty() ? missions->*text : "Unavailable";
        },
        {}, true);
}

// Both label and step are stored in the returned closure by value, because it outlives this call.
std::function<void()> OnMissions(const std::string& label, std::function<void(MissionManager&)> step) {
    return [label, step = std::move(step)] { Registry::DebugInvokeOnMission(label, step); };
}

// The title is used twice, as the button's text and as the label of the call, so it is copied and
// not moved. Only methods without parameters or result fit here.
Item::Pointer MissionAction(std::string id, const std::string& title, void (Missions::*step)(),
                            const Registry::ReasonProvider& reason) {
    return Registry::CreateMissionActionItem(
        std::move(id), title, OnMissions(title, [step](MissionManager& missions) { (missions.*step)(); }), reason);
}

// Constructing this object at static initialization pairs the chapter id with the address of its
// builder method.
const BrskDeveloperMenuChapterBuilder Chapter(BrskDeveloperMenuChapterId::Missions, &Registry::BuildMissionsItems);

} // namespace

void BrskDeveloperMenuRegistry::EnsureMissionDebugInitialized() {
    if (MissionManager* missions = GetMissionManager()) missions->InitDebug();
}

// An empty reason means the action is allowed. The provider is called once, here, so the choice
// between a working and a blocked item stands until the chapter is built again. A null provider
// counts as no reason.
BrskDeveloperMenuItemDefinition::Pointer
BrskDeveloperMenuRegistry::CreateMissionActionItem(std::string id, std::string title, std::function<void()> action,
                                                   const ReasonProvider& blockedReason, std::string section) {
    std::string reason = blockedReason ? blockedReason() : std::string();
    if (reason.empty()) return Item::Action(std::move(id), std::move(title), std::move(action), std::move(section));
    return Item::BlockedAction(std::move(id), std::move(title), std::move(reason), std::move(section));
}

std::string BrskDeveloperMenuRegistry::GetMissionBaseBlockedReason() {
    const MissionManager* missions = GetMissionManager();
    if (!missions) return "Unavailable";
    return missions->AreAllMissionsValid() ? "" : "Missions are not initialized";
}

// The base reason goes first, so a missing manager reads "Unavailable" and not as a selection
// problem. The last text appears only when the missions are valid but none can be selected.
std::string BrskDeveloperMenuRegistry::GetMissionSelectionBlockedReason() {
    std::string reason = GetMissionBaseBlockedReason();
    if (!reason.empty()) return reason;
    return CanSelectSpecificMission() ? "" : "Mission selection unavailable";
}

bool BrskDeveloperMenuRegistry::CanSelectSpecificMission() {
    const MissionManager* missions = GetMissionManager();
    return missions && missions->DbgHasSelectableMission();
}

BrskDeveloperMenuItems BrskDeveloperMenuRegistry::BuildMissionsItems() {
    // Must come before the maximum index is read and before the blocked reasons are evaluated, as
    // both ask the manager about its missions.
    EnsureMissionDebugInitialized();
    const MissionManager* manager = GetMissionManager();
    // Keeps the slider's range from turning upside down: a maximum of -1 becomes 0, which leaves
    // the range 0 to 0. The bound is fixed for this build of the chapter.
    const int32_t maxIndex = manager ? std::max(0, manager->DbgMissionSelectionMaxIndex()) : 0;
    // Setting a mission uses the stricter selection reason; creating, completing and resetting
    // need only the base reason.
    const ReasonProvider base = &GetMissionBaseBlockedReason;
    const ReasonProvider selection = &GetMissionSelectionBlockedReason;
    BrskDeveloperMenuItems items{
        MissionText("missions-easy", "Easy", &Missions::DbgEasyMission),
        MissionText("missions-hard", "Hard", &Missions::DbgHardMission),
        MissionText("missions-mystery", "Mystery", &Missions::DbgMysteryMission),
        Item::IntSlider(
            "missions-selected-mission-index", "Selected Mission Index",
            [] {
                const MissionManager* missions = GetMissionManager();
                return missions ? missions->DbgSelectedMissionIndex() : 0;
            },
            [](int32_t index) {
                if (MissionManager* missions = GetMissionManager()) missions->DbgSelectMissionByIndex(index);
            },
            0, maxIndex, {}, &CanSelectSpecificMission),
        MissionText("missions-selected-config", "Mission Config", &Missions::DbgSelectedMissionLabel),
        Item::Action("missions-previous", "Previous",
                     OnMissions("Previous", [](MissionManager& missions) { missions.PreviousMission(); })),
        Item::Action("missions-next", "Next",
                     OnMissions("Next", [](MissionManager& missions) { missions.NextMission(); })),
        MissionAction("missions-set-easy", "Set Easy Mission", &Missions::SetEasyMission, selection),
        MissionAction("missions-set-hard", "Set Hard Mission", &Missions::HardEasyMission, selection),
        MissionAction("missions-set-mystery", "Set Mystery Mission", &Missions::SetMysteryMission, selection),
        MissionAction("missions-create-new", "Create New Missions", &Missions::DbgSelectNextMission, base),
        MissionAction("missions-complete-easy", "Complete Easy", &Missions::DbgCompleteEasyMission, base),
        MissionAction("missions-complete-hard", "Complete Hard", &Missions::DbgCompleteHardMission, base),
        MissionAction("missions-complete-mystery", "Complete Mystery", &Missions::DbgCompleteMysteryMission, base),
        MissionAction("missions-complete-all", "Complete All", &Missions::DbgCompleteAllMissions, base),
        MissionAction("missions-reset-progress", "Reset Mission Progress", &Missions::DbgResetMissions, base),
        MissionAction("missions-end-time-in-15", "End Missions In 15 Seconds", &Missions::SetMissionEndTimeIn15, base),
        MissionAction("missions-skip-ftue", "Skip FTUE Missions", &Missions::SkipFTUEMissionTutorial, base),
    };
    // These indices count the entries of the list above from zero: 6 is "Next", 9 is "Set Mystery
    // Mission" and 14 is "Complete All". Adding, removing or moving an entry before them shifts
    // the gaps, so adjust the numbers with the list.
    items[6]->WithSpacingAfter();
    items[9]->WithSpacingAfter();
    items[14]->WithSpacingAfter();
    return BuildChapterItems(items);
}

} // namespace Korvalen::Brisklane
