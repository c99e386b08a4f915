/*
 * Turns a character's id into the asset paths and web address of its pictures, and looks up the
 * colours and outline thickness of its name. Portraits and downloaded icons share one naming step,
 * in which the table of exceptions is tried before the rule that capitalises each word, while
 * backgrounds use that rule alone. A portrait found among the game's assets is preferred to a
 * download. The style getters fall back to fixed defaults when the character list has no entry for
 * the id.
 */
#include "meta/collection/CharacterManager.h"

#include "data/common/CachedSprite.h"
#include "data/common/WebImageHelper.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/text/Unicode.h"
#include "platform/native/AppPlugin.h"

#include <ranges>

namespace Korvalen::Brisklane {
namespace {

constexpr const char* CharactersSpritePath = "UI/RewardCharacters/{}_UI_TEX";
constexpr const char* CharactersBackgroundSpritePath = "UI/CharacterBackgrounds/img_IAP_{}_UI_TEX";
constexpr const char* CharacterIconUrl = "https://{}/apps/{}/premium-roulette/{}_UI_TEX.png";

/// The characters whose pictures are not named after their ids.
constexpr std::pair<std::string_view, std::string_view> CharacterIconUrlExceptions[] = {
    {"police_orrin", "OfficerOrrin"},  {"police_lumi", "AgentLumi"},
    {"police_bodo", "DeputyBodo"},     {"lumi2", "NeonLumi"},
    {"explorer_bodo", "BodoExplorer"}, {"streamer_orrin", "OrrinHighTech"},
    {"cyclist_lumi", "BikerLumi"},     {"mighty_orrin", "AnimeOrrin"},
    {"mighty_lumi", "AnimeLumi"},
};

/// "flower_nell" gives "FlowerNell".
std::string CapitalisedWords(std::string_view id) {
    std::string name;
    for (const auto part : std::views::split(id, '_')) {
        const std::string_view word(part.begin(), part.end());
        // A leading, trailing or doubled underscore yields an empty word, so "flower_" throws
        // instead of passing for "Flower". An id that is itself empty has no words at all and
        // gives an empty name.
        if (word.empty()) throw Engine::ArgumentError("The character id \"{}\" has an empty word", id);
        name += Engine::ToUpper(word.substr(0, 1));
        name += word.substr(1);
    }
    return name;
}

std::string PortraitPath(std::string_view id) {
    return fmt::format(CharactersSpritePath, CharacterManager::GetCharacterName(id));
}

} // namespace

std::string CharacterManager::GetCharacterName(std::string_view id) {
    for (const auto& [exception, name] : CharacterIconUrlExceptions) {
        // The table wins over the rule: "lumi2" gives "NeonLumi" here, where the rule would give
        // "Lumi2".
        if (exception == id) return std::string(name);
    }
    return CapitalisedWords(id);
}

Engine::Sprite* CharacterManager::GetLocalCharacterSprite(std::string_view id) {
    return Engine::Assets::Load<Engine::Sprite>(PortraitPath(id));
}

std::shared_ptr<CachedSprite> CharacterManager::GetLocalSpriteForCharacter(std::string_view id) {
    return std::make_shared<CachedSprite>(PortraitPath(id));
}

std::shared_ptr<CachedSprite> CharacterManager::GetSpriteForCharacter(const std::string& id) {
    // The load only answers whether the portrait exists among the assets; the sprite returned to
    // the caller is made separately from the same path.
    if (GetLocalCharacterSprite(id)) return GetLocalSpriteForCharacter(id);

    const std::string url = fmt::format(CharacterIconUrl, AppPlugin::BuildSetting("cdn.host"),
                                        AppPlugin::BuildSetting("cdn.product"), GetCharacterName(id));
    return std::make_shared<CachedSprite>(url, CachePath(), MainExecutor.Get(), true);
}

std::shared_ptr<CachedSprite> CharacterManager::GetBackgroundSpriteForCharacter(std::string_view id) {
    // The exceptions do not apply to backgrounds: "police_orrin" is looked for as
    // "img_IAP_PoliceOrrin_UI_TEX". There is no download to fall back on, so the caller gets null
    // when the asset is missing.
    const std::string path = fmt::format(CharactersBackgroundSpritePath, CapitalisedWords(id));
    return Engine::Assets::Load<Engine::Sprite>(path) ? std::make_shared<CachedSprite>(path) : nullptr;
}

std::string CharacterManager::CachePath() {
    return WebImageHelper::GetCachePath();
}

Color CharacterManager::GetCharacterNameOutline(std::string_view id) const {
    const CharacterData* character = CharacterList->TryGetById(id);
    return character ? character->CharacterOutlineColor : Color::Black;
}

float CharacterManager::GetCharacterNameOutlineThickness(std::string_view id) const {
    const CharacterData* character = CharacterList->TryGetById(id);
    return character ? character->CharacterOutlineThickness() : CharacterData::DefaultCharacterOutlineThickness;
}

Color CharacterManager::GetCharacterNameTextColor(std::string_view id) const {
    const CharacterData* character = CharacterList->TryGetById(id);
    return character ? character->CharacterTextColor : Color::White;
}

} // namespace Korvalen::Brisklane
