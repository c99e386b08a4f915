/*
 * Declares the shop's catalogue: one member for each role a pack plays, lists for the open-ended
 * groups, and questions to ask about a pack. The members and source lists come from the asset,
 * while All and the three lists after it are derived by Instantiate. Most questions take a product
 * id and look it up in All, in a source list or among a few roles. IsSpecialOfferPack instead
 * takes a record and finds it by address.
 */
#pragma once

#include "data/shop/BrskIapPack.h"
#include "engine/assets/Assets.h"

#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Enterprise {
struct IapPack;
}

namespace Korvalen::Brisklane {

/// A character's regular pack and its variants; any may be null.
struct CharacterIapPackPair {
    /// A label for whoever edits the catalogue.
    std::string Name;
    // Instantiate gathers this and the three variants below into UnlockCharacterIaps in this
    // order, leaving out the null ones.
    BrskIapPack* DefaultIap = nullptr;
    BrskIapPack* SpecialIap = nullptr;
    BrskIapPack* DiscountBTypeIap = nullptr;
    BrskIapPack* DiscountCTypeIap = nullptr;
};

/// The catalogue of every pack, by its role. The suffixes B and C mark price variants.
class IapPacks : public Engine::Asset {
public:
    using Packs = std::vector<BrskIapPack*>;

    // Each single pack from here to RemoveAdsPackC also has an entry in the Roles table of the
    // source file. A new member needs one as well, or it is neither described to the asset system
    // nor added to All.
    BrskIapPack* DynamiteXS = nullptr;
    BrskIapPack* DynamiteS = nullptr;
    BrskIapPack* DynamiteM = nullptr;
    BrskIapPack* DynamiteL = nullptr;
    BrskIapPack* DynamiteXL = nullptr;
    BrskIapPack* DynamiteXXL = nullptr;
    BrskIapPack* DynamiteSDiscounted50 = nullptr;
    BrskIapPack* DynamiteMDiscounted60 = nullptr;
    BrskIapPack* DynamiteLDiscounted60 = nullptr;
    BrskIapPack* DynamiteXLDiscounted60 = nullptr;
    BrskIapPack* DynamiteXXLDiscounted60 = nullptr;
    BrskIapPack* DynamiteSUpsale = nullptr;
    BrskIapPack* DynamiteMUpsale = nullptr;
    BrskIapPack* DynamiteLUpsale = nullptr;
    BrskIapPack* DynamiteXLUpsale = nullptr;
    BrskIapPack* DynamiteXSB = nullptr;
    BrskIapPack* DynamiteSB = nullptr;
    BrskIapPack* DynamiteMB = nullptr;
    BrskIapPack* DynamiteLB = nullptr;
    BrskIapPack* DynamiteXLB = nullptr;
    BrskIapPack* DynamiteXXLB = nullptr;
    BrskIapPack* DynamiteXSC = nullptr;
    BrskIapPack* DynamiteSC = nullptr;
    BrskIapPack* DynamiteMC = nullptr;
    BrskIapPack* DynamiteLC = nullptr;
    BrskIapPack* DynamiteXLC = nullptr;
    BrskIapPack* DynamiteXXLC = nullptr;
    BrskIapPack* DynamiteSCN = nullptr;

    BrskIapPack* DiamondsS = nullptr;
    BrskIapPack* DiamondsM = nullptr;
    BrskIapPack* DiamondsL = nullptr;
    BrskIapPack* DiamondsSB = nullptr;
    BrskIapPack* DiamondsMB = nullptr;
    BrskIapPack* DiamondsLB = nullptr;
    BrskIapPack* DiamondsSC = nullptr;
    BrskIapPack* DiamondsMC = nullptr;
    BrskIapPack* DiamondsLC = nullptr;
    BrskIapPack* ObstacleArenaTicketsS = nullptr;
    BrskIapPack* ObstacleArenaTicketsM = nullptr;
    BrskIapPack* ObstacleArenaTicketsL = nullptr;
    BrskIapPack* DiamondVault = nullptr;

    // The role names from here to UnlockBodo2B begin with "Unlock", which is what puts these packs
    // into UnlockYardIaps.
    BrskIapPack* UnlockLumi = nullptr;
    BrskIapPack* UnlockBodo = nullptr;
    BrskIapPack* UnlockPip = nullptr;
    BrskIapPack* UnlockFerro = nullptr;
    BrskIapPack* UnlockOrrin2 = nullptr;
    BrskIapPack* UnlockBodo2 = nullptr;
    BrskIapPack* UnlockLumiB = nullptr;
    BrskIapPack* UnlockBodoB = nullptr;
    BrskIapPack* UnlockPipB = nullptr;
    BrskIapPack* UnlockFerroB = nullptr;
    BrskIapPack* UnlockOrrin2B = nullptr;
    BrskIapPack* UnlockLumi2B = nullptr;
    BrskIapPack* UnlockBodo2B = nullptr;
    // The role names from here to BuildLumi2 begin with "Build", which puts these packs into
    // BuildYardIaps.
    BrskIapPack* BuildOrrin = nullptr;
    BrskIapPack* BuildLumi = nullptr;
    BrskIapPack* BuildBodo = nullptr;
    BrskIapPack* BuildPip = nullptr;
    BrskIapPack* BuildFerro = nullptr;
    BrskIapPack* BuildOrrin2 = nullptr;
    BrskIapPack* BuildLumi2 = nullptr;

    BrskIapPack* StarterPack = nullptr;
    BrskIapPack* StarterPackDiscounted70 = nullptr;
    BrskIapPack* SpecialPackA = nullptr;
    BrskIapPack* SpecialPackADiscounted75 = nullptr;
    BrskIapPack* SpecialPackB = nullptr;
    BrskIapPack* SpecialPackBDiscounted90 = nullptr;
    BrskIapPack* SpecialPackC = nullptr;
    BrskIapPack* SpecialPackCDiscounted60 = nullptr;
    BrskIapPack* SpecialPackD = nullptr;
    BrskIapPack* SpecialPackDDiscounted70 = nullptr;
    BrskIapPack* SpecialPackE = nullptr;
    BrskIapPack* SpecialPackEDiscounted80 = nullptr;

    BrskIapPack* SaveMeBonus1 = nullptr;
    BrskIapPack* InfiniteSaveMe = nullptr;
    BrskIapPack* FullGamePackLow = nullptr;
    BrskIapPack* FullGamePackMedium = nullptr;
    BrskIapPack* FullGamePackHigh = nullptr;
    BrskIapPack* VipCharacters = nullptr;
    BrskIapPack* AllYards = nullptr;
    BrskIapPack* MegaSale = nullptr;
    BrskIapPack* DinoBundleCharacters = nullptr;
    BrskIapPack* DinoBundleCharactersB = nullptr;
    BrskIapPack* DinoBundleCharactersC = nullptr;
    BrskIapPack* RemoveAdsPack = nullptr;
    BrskIapPack* RemoveAdsPackB = nullptr;
    BrskIapPack* RemoveAdsPackC = nullptr;
    // This pack and its discounted form are described apart from the table and join All only in
    // the ChinaAndroid store group.
    BrskIapPack* StarterPackZh = nullptr;
    BrskIapPack* StarterPackZhDiscounted70 = nullptr;
    BrskIapPack* InfiniteSaveMeB = nullptr;
    BrskIapPack* InfiniteSaveMeC = nullptr;

    // The source of UnlockCharacterIaps. Editing it after Instantiate changes neither that list
    // nor All.
    std::vector<CharacterIapPackPair> CharactersList;
    // This and the next two lists are copied into All without their null entries. A pack that also
    // has a role or stands in another list then appears in All more than once.
    Packs GenericSpecialOffers;
    Packs OneTimeOfferPacks;
    Packs FloorIsLavaPasses;
    /// No longer sold; they unlock nothing.
    Packs ObsoletedPacks;

    // Built by `Instantiate`
    Packs All;
    // Holds the regular packs and their price variants together, in table order; for example,
    // UnlockLumi comes before UnlockLumiB.
    Packs UnlockYardIaps;
    Packs BuildYardIaps;
    // Flat: it no longer shows which character or variant a pack came from. For that, go back to
    // CharactersList.
    Packs UnlockCharacterIaps;

    /// Makes this the catalogue. Called once, at start-up.
    void Instantiate();
    /// Throws before `Instantiate`.
    static IapPacks& Instance();

    /// These give null for an unknown id.
    BrskIapPack* FindBrskIapFromId(std::string_view id) const;
    // The record belongs to the pack and is the one to hand to IsSpecialOfferPack.
    const Enterprise::IapPack* FindFromId(std::string_view id) const;

    /// Throws for a pack that is not the catalogue's.
    bool IsSpecialOfferPack(const Enterprise::IapPack& iap) const;
    // Depends on membership in OneTimeOfferPacks, whatever the pack's type.
    bool IsOneTimeOfferPack(std::string_view id) const;
    // Depends on membership in FloorIsLavaPasses, whatever the pack's type.
    bool IsLavaPass(std::string_view id) const;
    // This test and the others based on HasType read the pack's type, not its role: any pack in
    // All with type FullGame counts, be it the low, medium or high one. They give false for every
    // id until Instantiate has filled All.
    bool IsFullGameOffer(std::string_view id) const { return HasType(id, BrskIapPack::IapPackType::FullGame); }
    bool IsVipCharactersOffer(std::string_view id) const {
        return HasType(id, BrskIapPack::IapPackType::VipCharacters);
    }
    bool IsAllYardsOffer(std::string_view id) const { return HasType(id, BrskIapPack::IapPackType::AllYards); }
    bool IsMegaSaleOffer(std::string_view id) const { return HasType(id, BrskIapPack::IapPackType::MegaSale); }
    bool IsDinoCharactersOffer(std::string_view id) const { return HasType(id, BrskIapPack::IapPackType::DinoBundle); }
    // Covers two types only; a FullGame, MegaSale or DinoBundle pack gives false.
    bool IsSecondaryOffer(std::string_view id) const { return IsVipCharactersOffer(id) || IsAllYardsOffer(id); }
    bool IsInfiniteSaveMe(std::string_view id) const;
    // Takes the id of this build's store, as the other id lookups do.
    bool IsRemoveAds(std::string_view id) const;

private:
    // Shared by the offer tests above. A pack has a single type, so for a given id at most one of
    // the five direct type tests is true.
    bool HasType(std::string_view id, BrskIapPack::IapPackType type) const;
};

} // namespace Korvalen::Brisklane
