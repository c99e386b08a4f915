/*
 * Builds the shop's catalogue from its asset and answers questions about packs by id or by
 * address. The Roles table drives both the asset description and the lists, so a role's name
 * matters as much as its pointer. Instantiate publishes the catalogue and fills All and the yard
 * and character lists; lookups through All find nothing until then. ObsoletedPacks is not added to
 * All.
 */
#include "data/shop/IapPacks.h"

#include "data/common/FindAsset.h"
#include "engine/assets/Describe.h"
#include "engine/core/Error.h"
#include "engine/core/Static.h"
#include "platform/native/Publishing.h"

#include <algorithm>

namespace Korvalen::Brisklane {

DESCRIBE(CharacterIapPackPair) {
    FIELD(Name);
    FIELD(DefaultIap);
    FIELD(SpecialIap);
    FIELD(DiscountBTypeIap);
    FIELD(DiscountCTypeIap);
}

namespace {

// Holds the catalogue that Instantiate publishes and Instance returns.
struct State {
    IapPacks* Instance = nullptr;
};

// Pairs a role's name with a pointer to the member that holds its pack, so one table can serve any
// catalogue object.
struct Role {
    const char* Name;
    BrskIapPack* IapPacks::* Pack;
};

/// The packs that every store has, in the order of `All`.
constexpr Role Roles[] = {
    {"DynamiteXS", &IapPacks::DynamiteXS},
    {"DynamiteS", &IapPacks::DynamiteS},
    {"DynamiteM", &IapPacks::DynamiteM},
    {"DynamiteL", &IapPacks::DynamiteL},
    {"DynamiteXL", &IapPacks::DynamiteXL},
    {"DynamiteXXL", &IapPacks::DynamiteXXL},
    {"DynamiteSDiscounted50", &IapPacks::DynamiteSDiscounted50},
    {"DynamiteMDiscounted60", &IapPacks::DynamiteMDiscounted60},
    {"DynamiteLDiscounted60", &IapPacks::DynamiteLDiscounted60},
    {"DynamiteXLDiscounted60", &IapPacks::DynamiteXLDiscounted60},
    {"DynamiteXXLDiscounted60", &IapPacks::DynamiteXXLDiscounted60},
    {"DynamiteSUpsale", &IapPacks::DynamiteSUpsale},
    {"DynamiteMUpsale", &IapPacks::DynamiteMUpsale},
    {"DynamiteLUpsale", &IapPacks::DynamiteLUpsale},
    {"DynamiteXLUpsale", &IapPacks::DynamiteXLUpsale},
    {"DynamiteXSB", &IapPacks::DynamiteXSB},
    {"DynamiteSB", &IapPacks::DynamiteSB},
    {"DynamiteMB", &IapPacks::DynamiteMB},
    {"DynamiteLB", &IapPacks::DynamiteLB},
    {"DynamiteXLB", &IapPacks::DynamiteXLB},
    {"DynamiteXXLB", &IapPacks::DynamiteXXLB},
    {"DynamiteXSC", &IapPacks::DynamiteXSC},
    {"DynamiteSC", &IapPacks::DynamiteSC},
    {"DynamiteMC", &IapPacks::DynamiteMC},
    {"DynamiteLC", &IapPacks::DynamiteLC},
    {"DynamiteXLC", &IapPacks::DynamiteXLC},
    {"DynamiteXXLC", &IapPacks::DynamiteXXLC},
    {"DynamiteSCN", &IapPacks::DynamiteSCN},
    {"DiamondsS", &IapPacks::DiamondsS},
    {"DiamondsM", &IapPacks::DiamondsM},
    {"DiamondsL", &IapPacks::DiamondsL},
    {"DiamondsSB", &IapPacks::DiamondsSB},
    {"DiamondsMB", &IapPacks::DiamondsMB},
    {"DiamondsLB", &IapPacks::DiamondsLB},
    {"DiamondsSC", &IapPacks::DiamondsSC},
    {"DiamondsMC", &IapPacks::DiamondsMC},
    {"DiamondsLC", &IapPacks::DiamondsLC},
    {"ObstacleArenaTicketsS", &IapPacks::ObstacleArenaTicketsS},
    {"ObstacleArenaTicketsM", &IapPacks::ObstacleArenaTicketsM},
    {"ObstacleArenaTicketsL", &IapPacks::ObstacleArenaTicketsL},
    {"DiamondVault", &IapPacks::DiamondVault},
    {"UnlockLumi", &IapPacks::UnlockLumi},
    {"UnlockBodo", &IapPacks::UnlockBodo},
    {"UnlockPip", &IapPacks::UnlockPip},
    {"UnlockFerro", &IapPacks::UnlockFerro},
    {"UnlockOrrin2", &IapPacks::UnlockOrrin2},
    {"UnlockBodo2", &IapPacks::UnlockBodo2},
    {"UnlockLumiB", &IapPacks::UnlockLumiB},
    {"UnlockBodoB", &IapPacks::UnlockBodoB},
    {"UnlockPipB", &IapPacks::UnlockPipB},
    {"UnlockFerroB", &IapPacks::UnlockFerroB},
    {"UnlockOrrin2B", &IapPacks::UnlockOrrin2B},
    {"UnlockLumi2B", &IapPacks::UnlockLumi2B},
    {"UnlockBodo2B", &IapPacks::UnlockBodo2B},
    {"BuildOrrin", &IapPacks::BuildOrrin},
    {"BuildLumi", &IapPacks::BuildLumi},
    {"BuildBodo", &IapPacks::BuildBodo},
    {"BuildPip", &IapPacks::BuildPip},
    {"BuildFerro", &IapPacks::BuildFerro},
    {"BuildOrrin2", &IapPacks::BuildOrrin2},
    {"BuildLumi2", &IapPacks::BuildLumi2},
    {"StarterPack", &IapPacks::StarterPack},
    {"StarterPackDiscounted70", &IapPacks::StarterPackDiscounted70},
    {"SpecialPackA", &IapPacks::SpecialPackA},
    {"SpecialPackADiscounted75", &IapPacks::SpecialPackADiscounted75},
    {"SpecialPackB", &IapPacks::SpecialPackB},
    {"SpecialPackBDiscounted90", &IapPacks::SpecialPackBDiscounted90},
    {"SpecialPackC", &IapPacks::SpecialPackC},
    {"SpecialPackCDiscounted60", &IapPacks::SpecialPackCDiscounted60},
    {"SpecialPackD", &IapPacks::SpecialPackD},
    {"SpecialPackDDiscounted70", &IapPacks::SpecialPackDDiscounted70},
    {"SpecialPackE", &IapPacks::SpecialPackE},
    {"SpecialPackEDiscounted80", &IapPacks::SpecialPackEDiscounted80},
    {"SaveMeBonus1", &IapPacks::SaveMeBonus1},
    {"InfiniteSaveMe", &IapPacks::InfiniteSaveMe},
    {"FullGamePackLow", &IapPacks::FullGamePackLow},
    {"FullGamePackMedium", &IapPacks::FullGamePackMedium},
    {"FullGamePackHigh", &IapPacks::FullGamePackHigh},
    {"VipCharacters", &IapPacks::VipCharacters},
    {"AllYards", &IapPacks::AllYards},
    {"MegaSale", &IapPacks::MegaSale},
    {"DinoBundleCharacters", &IapPacks::DinoBundleCharacters},
    {"DinoBundleCharactersB", &IapPacks::DinoBundleCharactersB},
    {"DinoBundleCharactersC", &IapPacks::DinoBundleCharactersC},
    {"RemoveAdsPack", &IapPacks::RemoveAdsPack},
    {"RemoveAdsPackB", &IapPacks::RemoveAdsPackB},
    {"RemoveAdsPackC", &IapPacks::RemoveAdsPackC},
};

// Skips null entries but keeps duplicates. The two lists must be different objects, since
// appending may move the storage being read.
void AppendSet(IapPacks::Packs& packs, const IapPacks::Packs& more) {
    std::ranges::copy_if(more, std::back_inserter(packs), [](const BrskIapPack* pack) { return pack != nullptr; });
}

// Selects by the role's name in the table, not by the pack's id or type, and keeps the table's
// order. A role left null goes into the result as null.
IapPacks::Packs PacksNamed(const IapPacks& catalogue, std::string_view prefix) {
    IapPacks::Packs packs;
    for (const Role& role : Roles) {
        if (std::string_view(role.Name).starts_with(prefix)) packs.push_back(catalogue.*role.Pack);
    }
    return packs;
}

// Matches the id of this build's store: on Amazon, the id from AmazonId and not the plain Id. The
// view must point into the cached record; one made from IapId() would refer to a temporary string
// that is already gone.
BrskIapPack* Find(const IapPacks::Packs& packs, std::string_view id) {
    return FindAsset(packs, id, [](const BrskIapPack& pack) -> std::string_view { return pack.IapPack()->Id; });
}

} // namespace

DESCRIBE(IapPacks, Engine::Asset) {
    // Every role in the table is registered as required under its table name, so renaming an entry
    // also changes the name under which the asset supplies it.
    for (const Role& role : Roles) type.Required(role.Name, role.Pack);
    // Kept out of Roles because whatever stands there joins All in every store, while the two Zh
    // packs belong to one store group only.
    type.Required("StarterPackZh", &IapPacks::StarterPackZh);
    type.Required("StarterPackZhDiscounted70", &IapPacks::StarterPackZhDiscounted70);
    type.Required("InfiniteSaveMeB", &IapPacks::InfiniteSaveMeB);
    type.Required("InfiniteSaveMeC", &IapPacks::InfiniteSaveMeC);
    // The lists are registered as plain fields, not as required ones.
    type.Field("CharactersList", &IapPacks::CharactersList);
    type.Field("GenericSpecialOffers", &IapPacks::GenericSpecialOffers);
    type.Field("OneTimeOfferPacks", &IapPacks::OneTimeOfferPacks);
    type.Field("FloorIsLavaPasses", &IapPacks::FloorIsLavaPasses);
    type.Field("ObsoletedPacks", &IapPacks::ObsoletedPacks);
}

// Publishes this catalogue, then builds its derived lists. The lists are copies of pointers, so
// later changes to the roles or source lists do not reach them.
void IapPacks::Instantiate() {
    IapPacks*& instance = Engine::Static<State>().Instance;
    // Thrown before anything is changed, so the first catalogue and its lists stay as they were.
    // Even a second call on the same object throws.
    if (instance) throw Engine::Error("Multiple instantiation should not be called!");
    instance = this;

    // Role names choose the members: "UnlockLumi" and "UnlockLumiB" both land in this list,
    // "BuildLumi" in the next. A new role that begins with either word joins that list too.
    UnlockYardIaps = PacksNamed(*this, "Unlock");
    BuildYardIaps = PacksNamed(*this, "Build");
    // The loop only appends, so the list has to start empty, whereas the assignments above replace
    // theirs.
    UnlockCharacterIaps.clear();
    for (const CharacterIapPackPair& pair : CharactersList) {
        // Adds up to four packs for each character; one with only a default and a special pack
        // adds two.
        AppendSet(UnlockCharacterIaps,
                  {pair.DefaultIap, pair.SpecialIap, pair.DiscountBTypeIap, pair.DiscountCTypeIap});
    }

    // An empty prefix matches every name, so this takes the whole table. The assignment also drops
    // earlier content, so it must come before the appends below.
    All = PacksNamed(*this, "");
    AppendSet(All, FloorIsLavaPasses);
    // In other store groups these two packs stay out of All, and a lookup by their ids through All
    // gives null.
    if (Publishing::Group() == StoreGroup::ChinaAndroid) AppendSet(All, {StarterPackZh, StarterPackZhDiscounted70});
    // Needs the character loop above to have run; otherwise the character packs would be missing
    // from All.
    AppendSet(All, UnlockCharacterIaps);
    AppendSet(All, GenericSpecialOffers);
    AppendSet(All, OneTimeOfferPacks);
}

IapPacks& IapPacks::Instance() {
    IapPacks* instance = Engine::Static<State>().Instance;
    if (!instance) throw Engine::InvalidOperationError("IapPacks has not been instantiated");
    return *instance;
}

BrskIapPack* IapPacks::FindBrskIapFromId(std::string_view id) const {
    return Find(All, id);
}

// Goes through the asset to its cached record, so repeated calls for one id return the same
// address.
const Enterprise::IapPack* IapPacks::FindFromId(std::string_view id) const {
    const BrskIapPack* pack = FindBrskIapFromId(id);
    return pack ? pack->IapPack() : nullptr;
}

bool IapPacks::IsSpecialOfferPack(const Enterprise::IapPack& iap) const {
    // Compares addresses, not ids: a copy of a record with the same Id is not found and throws
    // below. Pass the pointer that IapPack or FindFromId gave.
    const BrskIapPack* pack = FindAsset(All, &iap, &BrskIapPack::IapPack);
    if (!pack) throw Engine::Error("Unknown IAP {}", iap.ToString());
    // Decided by the pack's type, so membership in GenericSpecialOffers alone does not make it a
    // special offer.
    return pack->Type == BrskIapPack::IapPackType::Special || pack->Type == BrskIapPack::IapPackType::Starter;
}

// Searches the source list itself and not All, so the answer does not depend on Instantiate.
bool IapPacks::IsOneTimeOfferPack(std::string_view id) const {
    return Find(OneTimeOfferPacks, id) != nullptr;
}

bool IapPacks::IsLavaPass(std::string_view id) const {
    return Find(FloorIsLavaPasses, id) != nullptr;
}

bool IapPacks::IsInfiniteSaveMe(std::string_view id) const {
    return Find({InfiniteSaveMe}, id) != nullptr;
}

// Tests for the three dedicated packs only. A bundle whose RemoveAds flag is set still gives false
// here.
bool IapPacks::IsRemoveAds(std::string_view id) const {
    return Find({RemoveAdsPack, RemoveAdsPackB, RemoveAdsPackC}, id) != nullptr;
}

// An id that is not in All gives false rather than an error, so the offer tests built on this
// accept any text.
bool IapPacks::HasType(std::string_view id, BrskIapPack::IapPackType type) const {
    const BrskIapPack* pack = FindBrskIapFromId(id);
    return pack && pack->Type == type;
}

} // namespace Korvalen::Brisklane
