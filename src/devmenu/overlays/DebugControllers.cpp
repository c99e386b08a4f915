/*
 * Backs two debug overlays: one skips the tutorials and renews the missions, the other lists the
 * current yard's elements and changes their levels. Both fetch their managers from
 * BrskDeveloperMenuRegistry at each call instead of keeping them, and leave the game as it is when
 * one is null.
 */
#include "devmenu/overlays/DebugControllers.h"

#include "devmenu/DebugHelper.h"
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/text/Unicode.h"
#include "engine/scene/SceneObject.h"
#include "meta/collection/YardManager.h"
#include "meta/collection/yard/YardController.h"
#include "meta/collection/yard/YardElementController.h"
#include "modes/missions/MissionManager.h"
#include "player/TutorialManager.h"

namespace Korvalen::Brisklane {

namespace {

/// An element's object has a prefix and a suffix of this length around its own name.
constexpr size_t AffixLength = 7;

std::string ShortNameOf(const YardElementController& element) {
    const std::string& name = element.ObjectName();
    // A name of 20 characters keeps the 6 from position 7 on. One of 14 or fewer stays whole;
    // without that test the unsigned length would wrap below 14.
    return Engine::ToUpper(name.size() > 2 * AffixLength ? name.substr(AffixLength, name.size() - 2 * AffixLength)
                                                         : name);
}

} // namespace

DESCRIBE(SkipTutorialDebugController, Engine::Component) {
    FIELD(Label);
    METHOD(SkipTutorial);
}

void SkipTutorialDebugController::SkipTutorial() {
    // Comes before the null check, so the overlay closes even when nothing can be skipped.
    Owner().SetActive(false);
    TutorialManager* tutorials = BrskDeveloperMenuRegistry::GetTutorialManager();
    MissionManager* missions = BrskDeveloperMenuRegistry::GetMissionManager();
    if (!tutorials || !missions) return;
    tutorials->SkipRunTutorial();
    tutorials->SkipBuildTutorial();
    tutorials->SkipVaultTutorial();
    tutorials->SkipCharacterSelectionTutorial();
    tutorials->SkipMissionAutoOpen();
    tutorials->SkipMissionTutorial();

    // The old missions are timed out before new ones are made, and the event is raised last, when
    // both calls are done.
    missions->ForceMissionsTimeout();
    missions->CreateNewMissions();
    DebugHelper::OnTutorialSkipped().Raise();
}

DESCRIBE(YardDebugController, Engine::Component) {
    FIELD(Labels);
    METHOD(ToggleYardDebug);
    METHOD(IncreaseLevel);
    METHOD(DecreaseLevel);
}

void YardDebugController::OnCreated() {
    Owner().SetActive(false);
}

void YardDebugController::ToggleYardDebug() {
    Owner().SetActive(!Owner().IsActiveSelf());
    // Names are read only on opening, so they do not follow a change of yard while the overlay
    // stays open.
    if (!Owner().IsActiveSelf()) return;
    const YardManager* yards = BrskDeveloperMenuRegistry::GetYardManager();
    if (!yards) return;
    const auto& elements = yards->CurrentYardController->YardElements;
    // Runs over the labels, not the elements: with 5 labels and 3 elements the last two read NONE,
    // and elements beyond the last label are not shown.
    for (size_t index = 0; index < Labels.size(); ++index)
        Labels[index]->SetContent(index < elements.size() ? ShortNameOf(*elements[index]) : "NONE");
}

// The index counts in the order of YardElements, as the labels do. The yard is passed explicitly
// here, while DecreaseLevel passes just the element.
void YardDebugController::IncreaseLevel(int elementIndex) {
    if (YardManager* yards = BrskDeveloperMenuRegistry::GetYardManager())
        yards->IncreaseYardElementLevel(elementIndex, yards->CurrentSelectedIndex, true);
}

void YardDebugController::DecreaseLevel(int elementIndex) {
    if (YardManager* yards = BrskDeveloperMenuRegistry::GetYardManager())
        yards->DecreaseCurrentYardElementLevel(elementIndex);
}

} // namespace Korvalen::Brisklane
