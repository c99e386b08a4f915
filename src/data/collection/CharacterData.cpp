/*
 * Registers the fields of characters and of their list with the engine, then answers questions
 * about price, packs and bundles from them. A character's own packs give its store ids, while the
 * shared bundle list decides whether it counts as a VIP, mega sale or dinosaur world character.
 * The list searches the same packs in the other direction, from a store id to its character.
 */
#include "data/collection/CharacterData.h"

#include "data/common/FindAsset.h"
#include "data/shop/BrskIapPack.h"
#include "data/shop/IapBundlesList.h"
#include "data/shop/IapPacks.h"
#include "engine/assets/Describe.h"
#include "platform/native/Publishing.h"

namespace Korvalen::Brisklane {

DESCRIBE(CharacterData, BaseData) {
    FIELD(Character);
    FIELD(LowFidelityCharacter);
    FIELD(Addons);
    FIELD(EarsHidden);
    FIELD(EarsHiddenOnHelmet);
    FIELD(ExtraLives);
    FIELD(AirplaneReference);
    FIELD(AirplanePickupPropPosition);
    FIELD(AirplaneSpriteName);
    FIELD(MagnetReference);
    FIELD(HelmetReference);
    FIELD(HelmetPickupPropPosition);
    FIELD(HelmetSpriteName);
    FIELD(HelmetYOffset);
    FIELD(HideAirplaneAndHelmet);
    FIELD(IapPack2);
    FIELD(IapPacks);
    FIELD(SpecialOfferPacks);
    FIELD(UseGoldBarCurrency);
    FIELD(DynamitePrice);
    FIELD(ChinaDynamitePrice);
    FIELD(BotOverlayColor);
    FIELD(CharacterOutlineColor);
    FIELD(CharacterTextColor);
    FIELD(OutlineThickness);
    FIELD(IsHidden);
    FIELD(ShowDuringEventOnly);
    FIELD(ShowDuringSevenDaysSignInOnly);
    FIELD(ShowTokenIconInUnlockPage);
    FIELD(BoundTokenEventId);
    FIELD(BoundSevenDaysSignInId);
}

DESCRIBE(CharacterCustomizationList, Engine::Asset) {
    FIELD(List);
    type.Check([](const CharacterCustomizationList& list) { CheckCatalogue(list.GetCustomizations()); });
}

// Only the first pack counts: if that entry is null, the result is empty even when a later pack is
// set.
std::string CharacterData::DefaultIapId() const {
    return IapPacks.empty() || !IapPacks.front() ? "" : IapPacks.front()->IapId();
}

int CharacterData::DynamitePricePerStore() const {
    // With prices of 100 and 80 for China, the Chinese Android stores get 80 and others 100; a
    // China price of 0 gives 100 everywhere. The number may be in gold bars, so callers read
    // UseGoldBarCurrency beside it.
    const bool hasChinaPrice = ChinaDynamitePrice > 0 && Publishing::Group() == StoreGroup::ChinaAndroid;
    return hasChinaPrice ? ChinaDynamitePrice : DynamitePrice;
}

float CharacterData::CharacterOutlineThickness() const {
    // A thickness of 0 or less falls back to 3, so an asset cannot switch the outline off this
    // way.
    return OutlineThickness > 0 ? OutlineThickness : DefaultCharacterOutlineThickness;
}

// Membership is looked up by skin id at each call, here and in the two methods below; the bundle
// must be set, as its pointer is used untested.
bool CharacterData::IsVip() const {
    return IapBundlesList::Instance().VIPCharactersBundle->HasSkin(Customization.Id);
}

bool CharacterData::IsMegaSaleCharacter() const {
    return IapBundlesList::Instance().MegaSaleBundle->HasSkin(Customization.Id);
}

bool CharacterData::IsDinoCharacter() const {
    return IapBundlesList::Instance().DinoWorldBundle->HasSkin(Customization.Id);
}

CharacterData* CharacterCustomizationList::GetByIapId(std::string_view id) const {
    for (CharacterData* character : List) {
        // Characters are tried in list order, so the first wins if two share a pack. The entries
        // of List must not be null.
        if (FindAsset(character->IapPacks, id, &BrskIapPack::IapId)) return character;
    }
    return nullptr;
}

std::vector<std::string> CharacterCustomizationList::GetAllIapIds() const {
    std::vector<std::string> ids;
    for (const CharacterData* character : List) {
        for (const BrskIapPack* pack : character->IapPacks) {
            // Null packs are skipped, but a pack shared by two characters adds its id twice.
            // IapPack2 and SpecialOfferPacks are left out.
            if (pack) ids.push_back(pack->IapId());
        }
    }
    return ids;
}

} // namespace Korvalen::Brisklane
