#pragma once

#include "engine/core/Cast.h"
#include "engine/core/Dep.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace Korvalen::Brisklane {

class BaseDialogState;
enum class RunnerMode;
class AutoNewsDialogState;
class BuyOfferInfiniteSaveMeDialogState;
class BuyOfferRemoveAdsDialogState;
class CharacterUpgradeWatchVideoDialogState;
class ChooseNicknameDialogState;
class ComplianceDialogState;
class DoubleBricksWatchVideoDialogState;
class EnterCouponDialogState;
class ExitGameDialogState;
class FreeVaultNoInternetConnectionDialogState;
class DamagedSaveDialogState;
class PartlyDamagedSaveDialogState;
class SetAsideDialogState;
class MissingSaveDialogState;
class NoSpaceDialogState;
class GamePausedDialogState;
class InfoDialogState;
class InterstitialDialogState;
class LeaderboardDialogState;
class LoadingSpinnerDialogState;
class MissionCompleteDialogState;
class MissionDialogState;
class MysteryMissionWatchVideoDialogState;
class NewsDialogState;
class NoCurrencyDialogState;
class NoDynamiteCurrencyDialogState;
class NoInternetConnectionDialogState;
class NoVideoFillDialogState;
class OpenFreeVaultWatchVideoDialogState;
class OpenVaultWatchVideoDialogState;
class PostLoadingDialogState;
class PowerInfoDialogState;
class RateThisAppDialogState;
class RemoveAdsOfferDialogState;
class RewardDialogState;
class RewardWatchVideoDialogState;
class SaveMeDialogState;
class SaveMeWatchVideoDialogState;
class ToastDialogState;
class UpsaleDialogState;
class VaultInfoDialogState;
class VaultOpeningDialogState;
class VideoGalleryDialogState;
class YardUnlockedDialogState;
class YardUpgradeWatchVideoDialogState;

/// A dialog that a mode or timed event adds through its join (app/joins/). A dialog that a kind of run opens says so,
/// for the kind's rules, which name it so without including it.
struct JoinedDialog {
    BaseDialogState* Dialog = nullptr;
    /// The kind of run that it pauses.
    std::optional<RunnerMode> Pauses;
    /// The kind of run that it offers to leave, where the runner has reached a way out.
    std::optional<RunnerMode> ExitsFrom;
    /// Opens by itself as soon as it may, after the screens that open so at start.
    bool OpensByItself = false;
};

/// Every dialog state, as `BrskDialogStateManager` offers them. To use one, include its header.
struct DialogStates {
    Dep<Brisklane::VideoGalleryDialogState> VideoGalleryDialogState;
    Dep<Brisklane::NoInternetConnectionDialogState> NoInternetConnectionDialogState;
    Dep<Brisklane::FreeVaultNoInternetConnectionDialogState> FreeVaultNoInternetConnectionDialogState;
    Dep<Brisklane::DamagedSaveDialogState> DamagedSaveDialogState;
    Dep<Brisklane::PartlyDamagedSaveDialogState> PartlyDamagedSaveDialogState;
    Dep<Brisklane::SetAsideDialogState> SetAsideDialogState;
    Dep<Brisklane::MissingSaveDialogState> MissingSaveDialogState;
    Dep<Brisklane::NoSpaceDialogState> NoSpaceDialogState;
    Dep<Brisklane::NoVideoFillDialogState> NoVideoFillDialogState;
    Dep<Brisklane::NoCurrencyDialogState> NoCurrencyDialogState;
    Dep<Brisklane::InfoDialogState> InfoDialogState;
    Dep<Brisklane::NoDynamiteCurrencyDialogState> NoDynamiteCurrencyDialogState;
    Dep<Brisklane::GamePausedDialogState> GamePausedDialogState;
    Dep<Brisklane::SaveMeDialogState> SaveMeDialogState;
    Dep<Brisklane::VaultOpeningDialogState> VaultOpeningDialogState;
    Dep<Brisklane::VaultInfoDialogState> VaultInfoDialogState;
    Dep<Brisklane::YardUnlockedDialogState> YardUnlockedDialogState;
    Dep<Brisklane::ChooseNicknameDialogState> ChooseNicknameDialogState;
    Dep<Brisklane::RewardWatchVideoDialogState> RewardWatchVideoDialogState;
    Dep<Brisklane::SaveMeWatchVideoDialogState> SaveMeWatchVideoDialogState;
    Dep<Brisklane::RewardDialogState> RewardDialogState;
    Dep<Brisklane::DoubleBricksWatchVideoDialogState> DoubleBricksWatchVideoDialogState;
    Dep<Brisklane::MysteryMissionWatchVideoDialogState> MysteryMissionWatchVideoDialogState;
    Dep<Brisklane::OpenFreeVaultWatchVideoDialogState> OpenFreeVaultWatchVideoDialogState;
    Dep<Brisklane::OpenVaultWatchVideoDialogState> OpenVaultWatchVideoDialogState;
    Dep<Brisklane::YardUpgradeWatchVideoDialogState> YardUpgradeWatchVideoDialogState;
    Dep<Brisklane::CharacterUpgradeWatchVideoDialogState> CharacterUpgradeWatchVideoDialogState;
    Dep<Brisklane::RateThisAppDialogState> RateThisAppDialogState;
    Dep<Brisklane::InterstitialDialogState> InterstitialDialogState;
    Dep<Brisklane::ExitGameDialogState> ExitGameDialogState;
    Dep<Brisklane::LeaderboardDialogState> LeaderboardDialogState;
    Dep<Brisklane::PowerInfoDialogState> PowerInfoDialogState;
    Dep<Brisklane::LoadingSpinnerDialogState> LoadingSpinnerDialogState;
    Dep<Brisklane::MissionDialogState> MissionDialogState;
    Dep<Brisklane::UpsaleDialogState> UpsaleDialogState;
    Dep<Brisklane::MissionCompleteDialogState> MissionCompleteDialogState;
    Dep<Brisklane::ToastDialogState> ToastDialogState;
    Dep<Brisklane::EnterCouponDialogState> EnterCouponDialogState;
    Dep<Brisklane::NewsDialogState> ManualNewsDialogState;
    Dep<Brisklane::AutoNewsDialogState> AutoNewsDialogState;
    Dep<Brisklane::ComplianceDialogState> ComplianceDialogState;
    Dep<Brisklane::PostLoadingDialogState> PostLoadingDialogState;
    Dep<Brisklane::BuyOfferInfiniteSaveMeDialogState> BuyOfferInfiniteSaveMeDialogState;
    Dep<Brisklane::BuyOfferRemoveAdsDialogState> BuyOfferRemoveAdsDialogState;
    Dep<Brisklane::RemoveAdsOfferDialogState> RemoveAdsOfferDialogState;
    /// The modes' and events' own dialogs, which their joins made (app/joins/), in the order of the joins.
    std::vector<JoinedDialog> JoinedDialogs;

    /// The joined dialog of class `Dialog` (include its header); throws when no join made one.
    template <class Dialog>
    Dialog* Joined() const {
        for (const JoinedDialog& joined : JoinedDialogs)
            if (auto* dialog = Engine::CastTo<Dialog>(joined.Dialog)) return dialog;
        throw std::logic_error("no join made this dialog");
    }
    /// The joined dialog that pauses runs of `kind`, or none.
    BaseDialogState* JoinedPauseOf(RunnerMode kind) const;
    /// The joined dialog that offers to leave runs of `kind`, or none.
    BaseDialogState* JoinedExitFrom(RunnerMode kind) const;
};

} // namespace Korvalen::Brisklane
