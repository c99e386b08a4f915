#pragma once

#include "data/collection/Customization.h"
#include "engine/core/Payload.h"
#include "engine/core/math/Math.h"
#include "foundation/util/AssetReference.h"

#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Brisklane {

class BrskIapPack;

/// Who a loaded character is: the player's own, or a bot.
enum class BotType { None, Race, ObstacleArena };

/// Whether a loaded character of this kind may be handed out again. Arena bots never are: each has one of its own.
inline bool IsSharedBotType(BotType type) {
    return type != BotType::ObstacleArena;
}

/// A character, or an outfit of one.
struct CharacterData : BaseData {
    static constexpr float DefaultCharacterOutlineThickness = 3;

    AssetReference Character;
    AssetReference LowFidelityCharacter;
    std::vector<AssetReference> Addons;
    bool EarsHidden = false;
    bool EarsHiddenOnHelmet = true;
    int ExtraLives = 0;

    AssetReference AirplaneReference;
    Vector3 AirplanePickupPropPosition;
    std::string AirplaneSpriteName = "Rocket_UI_TEX";
    AssetReference MagnetReference;
    AssetReference HelmetReference;
    Vector3 HelmetPickupPropPosition;
    std::string HelmetSpriteName = "Shield_UI_TEX";
    float HelmetYOffset = 0;
    bool HideAirplaneAndHelmet = false;

    BrskIapPack* IapPack2 = nullptr;
    /// The packs that unlock it; the first is the regular one.
    std::vector<BrskIapPack*> IapPacks;
    std::vector<BrskIapPack*> SpecialOfferPacks;
    /// The price is in gold bars instead of dynamite.
    bool UseGoldBarCurrency = false;
    int DynamitePrice = 0;
    /// 0 for the same price as elsewhere.
    int ChinaDynamitePrice = 0;

    /// Its rim light as a bot.
    Color BotOverlayColor{0, 0, 0, 0};
    /// The name label.
    Color CharacterOutlineColor{0, 0, 0, 0};
    Color CharacterTextColor{1, 1, 1, 1};
    float OutlineThickness = DefaultCharacterOutlineThickness;

    /// These keep it out of the selection while the player does not own it.
    bool IsHidden = false;
    bool ShowDuringEventOnly = false;
    bool ShowDuringSevenDaysSignInOnly = false;
    bool ShowTokenIconInUnlockPage = false;
    std::string BoundTokenEventId;
    std::string BoundSevenDaysSignInId;

    /// Empty when no pack unlocks it.
    std::string DefaultIapId() const;
    int DynamitePricePerStore() const;
    float CharacterOutlineThickness() const;
    bool IsVip() const;
    bool IsMegaSaleCharacter() const;
    bool IsDinoCharacter() const;
};

struct CharacterCustomizationList : BaseCustomizationList<CharacterData> {
    CharacterData* GetByIapId(std::string_view id) const;
    std::vector<std::string> GetAllIapIds() const;
};

/// How a selection screen is entered.
enum class CharacterSelectionEntry { Idle, Animated, NotAnimated };

/// Enter data of the selection states.
struct CharacterSelectionData : Engine::Record {
    std::string CharacterId;
    CharacterSelectionEntry EntryMode = CharacterSelectionEntry::Idle;
};

} // namespace Korvalen::Brisklane
