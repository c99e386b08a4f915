/*
 * Runs the premium roulette event, whose prizes are characters. ParseEventData takes a window from
 * the configuration, and StartEvent checks its characters, builds the prizes with their pictures
 * and enables the event. Two lists are kept: _eventCharacters holds the event's whole set, while
 * _eventUnlockableCharacters is a copy from which characters that the player has unlocked are
 * dropped whenever it is read. The free spin lives in the preferences, so it outlasts the launch.
 */
#include "meta/shop/roulette/PremiumRouletteEventManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/UserPrefs.h"
#include "config/GameBackendConfiguration.h"
#include "data/common/CachedSprite.h"
#include "data/common/Pictures.h"
#include "data/common/WebImageHelper.h"
#include "data/events/EventWindow.h"
#include "data/events/MetEntry.h"
#include "data/rewards/RewardData.h"
#include "engine/core/math/Random.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/util/OutsideValues.h"
#include "meta/MetaTokenEvent.h"
#include "meta/collection/CharacterManager.h"
#include "platform/analytics/BigQueryEventBuilder.h"

#include <set>

namespace Korvalen::Brisklane {

namespace {

/// A window is met by its start alone.
std::pair<std::string, int64_t> WindowStart(const Config::PremiumRouletteEvent& event) {
    return {std::string(), event.StartingTime};
}

// Both the base class and the free spin methods below are given this key, so they have to keep
// sharing the one constant.
constexpr const char* FreeSpinKey = "PREFreeSpin";
// The highest probability that a single character may have; FaultOf accepts 1 to 1000. The sum
// over an event's characters is not checked.
constexpr int MaxProbability = 1000;
constexpr size_t MaxPreviews = 3;

} // namespace

PremiumRouletteEventManager::PremiumRouletteEventManager()
    : RouletteEventManager({"premium-roulette", "PREHashId", "PRETutorial", FreeSpinKey}) {}

void PremiumRouletteEventManager::Init() {
    UndoIfPutRight();
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this,
                                                                        &PremiumRouletteEventManager::ParseEventData);
}

std::string PremiumRouletteEventManager::CachePath() {
    return WebImageHelper::GetCachePath();
}

bool PremiumRouletteEventManager::IsActive() {
    // A token event takes precedence: while it is enabled this event is not active, though
    // IsEnabled may still be true, and that is what the doubler event asks.
    return IsEnabled() && !TokenEventManager->Enabled();
}

bool PremiumRouletteEventManager::FreeSpin() const {
    // The debug flag wins over the stored value, so SetFreeSpin(false) does not end a free spin
    // that is forced.
    return DbgForceFreeSpin || UserPrefs::GetBool(FreeSpinKey);
}

void PremiumRouletteEventManager::SetFreeSpin(bool available) {
    UserPrefs::SetBool(FreeSpinKey, available);
}

// Drops the characters unlocked since the last call, then returns the member itself, not a copy. A
// later call may shorten the same list, so don't hold iterators into it across calls. Only
// StartEvent fills it again.
const PremiumRouletteEventManager::Characters& PremiumRouletteEventManager::EventUnlockableCharacters() {
    std::erase_if(_eventUnlockableCharacters,
                  [this](const auto& prize) { return CharacterManager->IsCharacterUnlocked(prize->CharacterId); });
    return _eventUnlockableCharacters;
}

bool PremiumRouletteEventManager::CharacterCreativesReady() {
    // True as well when no character is left to unlock, as all_of is for an empty list.
    return std::ranges::all_of(EventUnlockableCharacters(),
                               [](const auto& prize) { return prize->CharacterCreative != nullptr; });
}

bool PremiumRouletteEventManager::IsEventCharacter(std::string_view characterId) {
    const auto isIt = [=](const auto& prize) { return prize->CharacterId == characterId; };
    // IsActive comes first, so outside the event no character counts as the event's, even though
    // the lists may still hold some.
    return IsActive() && std::ranges::any_of(EventUnlockableCharacters(), isIt);
}

std::shared_ptr<CharacterVideoReward> PremiumRouletteEventManager::GetIntroEventCharacter() {
    const Characters& characters = EventUnlockableCharacters();
    // The first character in the configuration's order that the player still lacks, or null when
    // none is left.
    return characters.empty() ? nullptr : characters.front();
}

std::shared_ptr<CharacterVideoReward> PremiumRouletteEventManager::GetRandomEventUnlockableCharacter() {
    const Characters& characters = EventUnlockableCharacters();
    // Picks by position alone: the prizes' probabilities are not read here. The empty list is
    // answered first, as it has no position to draw.
    return characters.empty() ? nullptr : characters[Engine::Random::Range(0, static_cast<int>(characters.size()))];
}

std::vector<Engine::Sprite*> PremiumRouletteEventManager::GetPreviewCharacterSprites() const {
    std::vector<Engine::Sprite*> sprites;
    // Goes through the event's whole set, so characters already unlocked are shown too. Pictures
    // that are not ready are passed over without using up a place: of five characters whose second
    // is not ready, the first, third and fourth are shown.
    for (const auto& prize : _eventCharacters) {
        if (sprites.size() < MaxPreviews && prize->CharacterCreative->Ready()) {
            sprites.push_back(prize->CharacterCreative->Sprite());
        }
    }
    return sprites;
}

// The prize lists are not touched here; the next call of EventUnlockableCharacters drops the
// character once CharacterManager reports it as unlocked.
void PremiumRouletteEventManager::UnlockCharacter(const std::string& characterId) {
    CharacterManager->UnlockCharacterCustomization(characterId);
    CharacterManager->SelectCharacter(characterId, true);
    AddCharacterUnlockedEvent(characterId);
}

void PremiumRouletteEventManager::AddCharacterUnlockedEvent(const std::string& characterId) {
    BigQueryEventBuilder::Create("unlock", "special-character", true)
        .SetP1("premium-roulette")
        .SetP2(characterId)
        .Add();
}

void PremiumRouletteEventManager::AddIntroDialogShowEvent() {
    BigQueryEventBuilder::Create("premium-roulette", "show").Add();
}

// Builds a one-day event from now, on the local clock as in the doubler event, and sends it
// through ParseEventData, so it passes the same checks as a served one. Its probabilities add up
// to 400 + 350 + 250 = 1000.
void PremiumRouletteEventManager::ForceEnableTestEvent() {
    Config::PremiumRouletteEvent event;
    event.StartingTime = EventWindow::LocalClockMilliseconds(EventTime::Now());
    event.EndingTime = EventWindow::LocalClockMilliseconds(EventTime::Now() + TimeSpan::FromDays(1));
    event.FreeSpin = false;
    std::vector<Config::RouletteCharacter> characters;
    for (const auto& [id, probability] : std::initializer_list<std::pair<const char*, int>>{
             {"police_lumi", 400}, {"police_bodo", 350}, {"gymnast_lumi", 250}}) {
        Config::RouletteCharacter character;
        character.Id = id;
        character.Probability = probability;
        character.IconUrl = std::string("https://content.brisklane.example/Roulette/") + id + ".svg";
        characters.push_back(std::move(character));
    }
    event.Characters = std::move(characters);
    GameBackendConfiguration configuration;
    configuration.Ext = std::make_shared<Config::Ext>();
    configuration.Ext->PremiumRouletteEvents = std::vector{event};
    ParseEventData(configuration);
}

void PremiumRouletteEventManager::OpenCharacterRewardDialog() {
    // Taken from the whole set, which keeps a character after it is unlocked, so there is still a
    // picture once every prize is won. With no event characters the dialog is given a null
    // picture.
    Engine::Sprite* picture =
        _eventCharacters.empty() ? nullptr : _eventCharacters.front()->CharacterCreative->Sprite();
    DialogStateManager->AutoOpenRewardDialog(std::make_shared<CharacterRewardData>(picture));
}

void PremiumRouletteEventManager::ParseEventData(const GameBackendConfiguration& configuration) {
    if (!configuration.Ext) return;
    const auto& listed = Json::OrEmpty(configuration.Ext->PremiumRouletteEvents);
    for (const Config::PremiumRouletteEvent& event : WithMetEntry(listed, Met(), EntryKind, WindowStart)) {
        // The first window accepted ends the search, even if StartEvent then finds nothing to
        // offer and leaves the event as it was.
        if (TryTakeWindow(event.StartingTime, event.EndingTime, Json::Serialize(event))) return StartEvent(event);
    }
}

void PremiumRouletteEventManager::StartEvent(const Config::PremiumRouletteEvent& event) {
    if (Json::OrEmpty(event.Characters).empty()) return ReportFault("no-characters-data");
    const ConfiguredCharacters characters = UsableCharacters(*event.Characters);

    // When the same ids come in the same order, the prizes and the pictures they already hold are
    // kept. Otherwise the old pictures are disposed of first, while the list still leads to them,
    // and then the list is replaced.
    if (!CheckCharactersMatch(characters)) {
        for (const auto& prize : _eventCharacters) DisposePicture(prize->CharacterCreative);
        _eventCharacters = ParseCharacters(characters);
    }
    // Starts again from the whole set, and the call on the next line drops what the player owns. A
    // player who owns every character gets no intro and no free spin, and the event is not
    // enabled.
    _eventUnlockableCharacters = _eventCharacters;
    if (EventUnlockableCharacters().empty()) return;

    // The free spin is written only when the intro is armed for a new window. The configuration
    // can be parsed again during an event, and writing it each time would give back a spin already
    // used.
    if (ArmIntroForNewWindow()) SetFreeSpin(event.FreeSpin);
    EventEnabled = true;
}

bool PremiumRouletteEventManager::CheckCharactersMatch(const ConfiguredCharacters& characters) const {
    // Lists of different lengths do not match, nor do the same ids in another order. Two empty
    // lists do match, and StartEvent then stops at its check for characters left to unlock.
    return std::ranges::equal(_eventCharacters, characters, [](const auto& prize, const auto& character) {
        return prize->CharacterId == character.Id;
    });
}

PremiumRouletteEventManager::ConfiguredCharacters
PremiumRouletteEventManager::UsableCharacters(const ConfiguredCharacters& characters) const {
    // Each character is read alone: one that this game lacks (a server's newer character), one listed again or one
    // that cannot be drawn costs its own section, told of, and the wheel turns with the others.
    ConfiguredCharacters usable;
    std::set<std::string, std::less<>> listed;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const Config::RouletteCharacter& character = characters[index];
        const char* fault = FaultOf(character);
        // An id is noted only when its entry has no other fault, so a faulty entry does not block
        // a later good one: "a" with probability 0 is refused, and "a" with 300 after it is used.
        // A third "a" would be refused as repeated.
        if (!fault && !listed.insert(*character.Id).second) fault = "repeated-character-id";
        if (!fault) {
            usable.push_back(character);
            continue;
        }
        ReportFault(fault);
        // The index is the place in the served list, refused entries included, so it points at the
        // entry as the configuration has it.
        Outside::Refuse(fmt::format(R"(The premium wheel's character "cs"[{}])", index),
                        Outside::RefusedError("{} ({:?})", fault, Outside::Shown(character.Id.value_or(""))));
    }
    return usable;
}

// Takes only characters that UsableCharacters let through, since the id and the picture's address
// are dereferenced without a test.
PremiumRouletteEventManager::Characters
PremiumRouletteEventManager::ParseCharacters(const ConfiguredCharacters& characters) const {
    Characters prizes;
    for (const Config::RouletteCharacter& character : characters) {
        // The character's own portrait, drawn from its model, wherever the game has one; the served picture only
        // for a character that it lacks.
        const auto picture =
            CharacterManager->GetLocalCharacterSprite(*character.Id)
                ? CharacterManager->GetLocalSpriteForCharacter(*character.Id)
                : std::make_shared<CachedSprite>(*character.IconUrl, CachePath(), MainExecutor.Get(), true);
        prizes.push_back(std::make_shared<CharacterVideoReward>(character.Probability, *character.Id, picture));
    }
    return prizes;
}

// Gives the first fault found, or null for a usable character. The empty id has to be ruled out
// first, because the next check dereferences it. Probabilities 1 and 1000 pass; 0 has a fault name
// of its own, and -5 or 1001 is a wrong probability.
const char* PremiumRouletteEventManager::FaultOf(const Config::RouletteCharacter& character) const {
    if (character.Id.value_or("").empty()) return "no-character-id";
    if (!CharacterManager->CharacterCustomizationExists(*character.Id)) return "wrong-character-id";
    if (character.Probability == 0) return "no-probability-set";
    if (character.Probability < 0 || character.Probability > MaxProbability) return "wrong-probability";
    if (character.IconUrl.value_or("").empty()) return "no-character-icon-url";
    return nullptr;
}

} // namespace Korvalen::Brisklane
