/*
 * Shows a localised text and opens its link on request. OnEnter stores the address and the name of
 * the current game state, and OpenLink later uses the first to open the page and the second to
 * report the click.
 */
#include "dialogs/messages/InfoDialogState.h"

#include "data/common/DialogEnterData.h"
#include "engine/core/Application.h"
#include "flow/BrskGameStateManager.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/Publishing.h"
#include "services/analytics/SharedEventsManager.h"
#include "ui/toolkit/screens/CommonDialogControllers.h"

namespace Korvalen::Brisklane {

void InfoDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    const auto info = data.Shared<InfoDialogData>();
    if (!info) return;
    _infoUrl = info->ClickableTextUrl;
    const BaseGameState* screen = GameStateManager->CurrentState();
    // Copied on entry, so the click is reported under the screen where the dialog opened; with no
    // current state it stays empty.
    _currentScreen = screen ? std::optional(screen->Name()) : std::nullopt;
    DialogController()->SetData(info->LocalisationKey);
}

void InfoDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action == DialogAction::BackButton || action == DialogAction::Close)
        ChangeState(nullptr);
    else if (action == DialogAction::InfoLinkPressed)
        OpenLink();
    else
        CommonDialogState::OnAction(action, data);
}

void InfoDialogState::OpenLink() {
    SharedEventsManager->AddLootProbabilitiesClickEvent(_currentScreen);
    // For the ChinaAndroid store group a native page is shown, and _infoUrl goes unused.
    if (Publishing::Group() == StoreGroup::ChinaAndroid)
        AppPlugin::ShowNativeHtml("probabilities");
    else
        Engine::Application::OpenUrl(_infoUrl);
}

} // namespace Korvalen::Brisklane
