/*
 * Keeps multiplayer switched off and records nothing about a run. StartRun, SaveMove and EndRun
 * have empty bodies, so a run may call them in its usual order without leaving moves behind. The
 * tutorial state is the type's default, whatever SetTutorialState was given.
 */
#include "modes/race/MultiplayerManager.h"

namespace Korvalen::Brisklane {

void MultiplayerManager::Init() {}

bool MultiplayerManager::IsMultiplayerEnabled() const {
    return false;
}

// Compare this value but do not add to it: one more than the largest int overflows.
int MultiplayerManager::NumberOfRunsLeftToShowMultiplayer() const {
    return std::numeric_limits<int>::max();
}

MultiplayerButtonStatus MultiplayerManager::StatusOfMultiplayerButtonOnCurrentYard() const {
    return {};
}

// False does not mean that multiplayer takes the button's place, as IsMultiplayerEnabled is false
// too.
bool MultiplayerManager::CanShowSingleplayerButtonOnCurrentYard() const {
    return false;
}

Brisklane::MultiplayerTutorialState MultiplayerManager::MultiplayerTutorialState() const {
    return {};
}

void MultiplayerManager::SetTutorialState(Brisklane::MultiplayerTutorialState newState) {}

void MultiplayerManager::RefreshTutorialState() {}

void MultiplayerManager::DoTutorialShowAnalytics() {}

void MultiplayerManager::AddEventMultiplayerUnlocked() {}

void MultiplayerManager::LoadRandomBotPlayers() {}

// Null comes back even after LoadRandomBotPlayers, so test it before use.
const Player* MultiplayerManager::GetRandomLoadedPlayer(int index) const {
    return nullptr;
}

std::string MultiplayerManager::GetRandomName() const {
    return {};
}

std::string MultiplayerManager::GetRandomChineseName() const {
    return {};
}

void MultiplayerManager::StartRun(int stageIndex) {}

void MultiplayerManager::SaveMove(MoveActions move, int startLane, float speed, float z) {}

void MultiplayerManager::EndRun() {}

} // namespace Korvalen::Brisklane
