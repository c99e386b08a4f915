/*
 * Builds the dialogs that the manager owns and fills them with services in a separate step.
 * `CreateStates` constructs each one and stores it in `_states` together with a closure that
 * injects it later, so a dialog's constructor can't count on its services. The modes' joins get
 * the manager itself and can hand over dialogs of their own through `Adopt`. Reward dialogs go
 * another way: they are made on demand, injected at once and kept in a queue. `Services` must be
 * set before an injection runs, but not before the dialogs are made.
 */
#include "flow/dialogs/BrskDialogStateManager.h"

#include "app/Injection.h"
#include "app/joins/ModeJoin.h"
#include "dialogs/YardUnlockedDialogState.h"
#include "dialogs/currency/BuyOfferInfiniteSaveMeDialogState.h"
#include "dialogs/currency/NoCurrencyDialogState.h"
#include "dialogs/currency/NoDynamiteCurrencyDialogState.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/messages/ExitGameDialogState.h"
#include "dialogs/messages/InfoDialogState.h"
#include "dialogs/messages/PowerInfoDialogState.h"
#include "dialogs/messages/ToastDialogState.h"
#include "dialogs/missions/MissionCompleteDialogState.h"
#include "dialogs/missions/MissionDialogState.h"
#include "dialogs/native/ComplianceDialogState.h"
#include "dialogs/native/InterstitialDialogState.h"
#include "dialogs/native/LeaderboardDialogState.h"
#include "dialogs/native/VideoGalleryDialogState.h"
#include "dialogs/promo/NewsDialogStates.h"
#include "dialogs/rewards/RewardDialogState.h"
#include "dialogs/run/PauseDialogStates.h"
#include "dialogs/run/SaveMeDialogState.h"
#include "dialogs/run/SaveMeWatchVideoDialogState.h"
#include "dialogs/settings/ChooseNicknameDialogState.h"
#include "dialogs/settings/EnterCouponDialogState.h"
#include "dialogs/settings/RateThisAppDialogState.h"
#include "dialogs/shop/BuyOfferDialogStates.h"
#include "dialogs/shop/RemoveAdsOfferDialogState.h"
#include "dialogs/shop/UpsaleDialogState.h"
#include "dialogs/shop/VaultInfoDialogState.h"
#include "dialogs/shop/VaultOpeningDialogState.h"
#include "dialogs/video/FeatureWatchVideoDialogStates.h"
#include "dialogs/video/RewardWatchVideoDialogState.h"
#include "engine/core/Cast.h"
#include "flow/dialogs/LoadingSpinnerDialogState.h"
#include "flow/dialogs/PostLoadingDialogState.h"

namespace Korvalen::Brisklane {

// Called with a member that bears its class's name, so the class is deduced from the `Dep`:
// `Create(NoSpaceDialogState)` makes a `NoSpaceDialogState`.
template <class State>
void BrskDialogStateManager::Create(Dep<State>& state) {
    auto created = std::make_unique<State>(*this);
    // Has to come before the move below, which leaves `created` empty.
    state = created;
    // The closure holds its own copy of `state` and reads `Services` through `this` when it runs.
    _states.push_back({std::move(created), [this, state] { Inject(*Services, *state); }});
}

void BrskDialogStateManager::CreateStates() {
    Create(VideoGalleryDialogState);
    Create(NoInternetConnectionDialogState);
    Create(FreeVaultNoInternetConnectionDialogState);
    Create(DamagedSaveDialogState);
    Create(PartlyDamagedSaveDialogState);
    Create(SetAsideDialogState);
    Create(MissingSaveDialogState);
    Create(NoSpaceDialogState);
    Create(NoVideoFillDialogState);
    Create(NoCurrencyDialogState);
    Create(InfoDialogState);
    Create(NoDynamiteCurrencyDialogState);
    Create(GamePausedDialogState);
    Create(SaveMeDialogState);
    Create(VaultOpeningDialogState);
    Create(VaultInfoDialogState);
    Create(YardUnlockedDialogState);
    Create(ChooseNicknameDialogState);
    Create(RewardWatchVideoDialogState);
    Create(SaveMeWatchVideoDialogState);
    Create(RewardDialogState);
    Create(DoubleBricksWatchVideoDialogState);
    Create(MysteryMissionWatchVideoDialogState);
    Create(OpenFreeVaultWatchVideoDialogState);
    Create(OpenVaultWatchVideoDialogState);
    Create(YardUpgradeWatchVideoDialogState);
    Create(CharacterUpgradeWatchVideoDialogState);
    Create(RateThisAppDialogState);
    Create(InterstitialDialogState);
    Create(ExitGameDialogState);
    Create(LeaderboardDialogState);
    Create(PowerInfoDialogState);
    Create(LoadingSpinnerDialogState);
    Create(MissionDialogState);
    Create(UpsaleDialogState);
    Create(MissionCompleteDialogState);
    Create(ToastDialogState);
    Create(EnterCouponDialogState);
    Create(ManualNewsDialogState);
    Create(AutoNewsDialogState);
    Create(ComplianceDialogState);
    Create(PostLoadingDialogState);
    Create(BuyOfferInfiniteSaveMeDialogState);
    Create(BuyOfferRemoveAdsDialogState);
    Create(RemoveAdsOfferDialogState);
    for (const ModeJoin* join : ModeJoins()) join->CreateDialogs(*this);
}

// A mode's dialog is entered twice: in `_states`, which owns it, and in `JoinedDialogs`, which
// merely points to it.
void BrskDialogStateManager::Adopt(std::unique_ptr<BaseDialogState> dialog, std::function<void()> injectServices,
                                   JoinedDialog joined) {
    // Whatever the caller put here is replaced. The address is taken before the move and stays
    // good after it, since moving a `unique_ptr` doesn't move the dialog.
    joined.Dialog = dialog.get();
    JoinedDialogs.push_back(joined);
    _states.push_back({std::move(dialog), std::move(injectServices)});
}

BaseDialogState& BrskDialogStateManager::CreateRewardDialog() {
    // Qualified, because inside the class the plain name means the member.
    auto dialog = std::make_unique<Brisklane::RewardDialogState>(*this);
    Inject(*Services, *dialog);
    // The queue owns the dialog, so the reference lasts no longer than its entry there.
    return *_queuedRewardDialogs.emplace_back(std::move(dialog));
}

void BrskDialogStateManager::OnNativeDialogCancel() {
    if (auto* native = Engine::CastTo<NativeDialogState>(CurrentState())) native->OnCancel();
    // The current dialog is looked up again here, so this test sees the state of things after
    // `OnCancel` above.
    if (auto* video = Engine::CastTo<WatchVideoDialogState>(CurrentState())) video->OnCancel();
}

} // namespace Korvalen::Brisklane
