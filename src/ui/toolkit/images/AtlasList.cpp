/*
 * Finds the picture for a store pack. A table ties each picture to the catalogue roles that show
 * it, and GetIAPTexture searches it before falling back on the pack's type. While loading, each
 * picture that the content leaves out is taken from the shared atlas, and one found in neither
 * place is an error.
 */
#include "ui/toolkit/images/AtlasList.h"

#include "data/common/CurrencyTable.h"
#include "data/shop/IapPack.h"
#include "data/shop/IapPacks.h"
#include "engine/assets/Describe.h"
#include "ui/toolkit/images/CanvasAtlas.h"

namespace Korvalen::Brisklane {

namespace {

// Both sides are member pointers, so one static table serves any list and follows whatever the
// catalogue holds at the time of the call.
struct PackPicture {
    Engine::Sprite* AtlasList::* Picture;
    std::vector<BrskIapPack * IapPacks::*> Packs;
};

/// An upsale shows the picture of the next larger size.
const std::vector<PackPicture>& PackPictures() {
    using P = IapPacks;
    // A pack belongs in one row only, since the first match wins. For example, DynamiteSUpsale
    // stands in the DynamitePile row beside DynamiteM, not in the DynamiteBatch row with
    // DynamiteS.
    static const std::vector<PackPicture> pictures = {
        {&AtlasList::DynamitePack, {&P::DynamiteXS, &P::DynamiteXSB, &P::DynamiteXSC}},
        {&AtlasList::DynamiteBatch,
         {&P::DynamiteS, &P::DynamiteSB, &P::DynamiteSC, &P::DynamiteSCN, &P::DynamiteSDiscounted50, &P::SaveMeBonus1}},
        {&AtlasList::DynamitePile,
         {&P::DynamiteM, &P::DynamiteMB, &P::DynamiteMC, &P::DynamiteMDiscounted60, &P::DynamiteSUpsale}},
        {&AtlasList::DynamiteBox,
         {&P::DynamiteL, &P::DynamiteLB, &P::DynamiteLC, &P::DynamiteLDiscounted60, &P::DynamiteMUpsale}},
        {&AtlasList::DynamiteCrate,
         {&P::DynamiteXL, &P::DynamiteXLB, &P::DynamiteXLC, &P::DynamiteXLDiscounted60, &P::DynamiteLUpsale}},
        {&AtlasList::DynamiteTruck,
         {&P::DynamiteXXL, &P::DynamiteXXLB, &P::DynamiteXXLC, &P::DynamiteXXLDiscounted60, &P::DynamiteXLUpsale}},
        {&AtlasList::DiamondsSmall, {&P::DiamondsS, &P::DiamondsSB, &P::DiamondsSC}},
        {&AtlasList::DiamondsMedium, {&P::DiamondsM, &P::DiamondsMB, &P::DiamondsMC}},
        {&AtlasList::DiamondsBig, {&P::DiamondsL, &P::DiamondsLB, &P::DiamondsLC}},
        {&AtlasList::ObstacleArenaTicketPackSmall, {&P::ObstacleArenaTicketsS}},
        {&AtlasList::ObstacleArenaTicketPackMedium, {&P::ObstacleArenaTicketsM}},
        {&AtlasList::ObstacleArenaTicketPackLarge, {&P::ObstacleArenaTicketsL}},
    };
    return pictures;
}

/// A list that names no picture of its own takes the shared atlas's.
void DescribePicture(Engine::TypeBuilder<AtlasList>& type, const char* name, Engine::Sprite* AtlasList::* picture) {
    // The name must be a string literal or live as long: the callback below keeps only the pointer
    // and runs later.
    type.Field(name, picture);
    type.AfterRead([=](AtlasList& list, const Engine::Node& node, Engine::LoadContext&) {
        // DynamitePack, for instance, is looked up as "DynamitePack_TEX_RGB". Only the sprite is
        // taken, so any material of that entry is dropped. The test is repeated below because the
        // atlas may lack the name too.
        if (!(list.*picture)) list.*picture = CanvasAtlas::Shared()->GetSprite(std::string(name) + "_TEX_RGB");
        if (!(list.*picture)) node.Fail(fmt::format("AtlasList needs \"{}\"", name));
    });
}

} // namespace

DESCRIBE(AtlasList, Engine::Component) {
    DescribePicture(type, "DynamitePack", &AtlasList::DynamitePack);
    DescribePicture(type, "DynamiteBatch", &AtlasList::DynamiteBatch);
    DescribePicture(type, "DynamitePile", &AtlasList::DynamitePile);
    DescribePicture(type, "DynamiteBox", &AtlasList::DynamiteBox);
    DescribePicture(type, "DynamiteCrate", &AtlasList::DynamiteCrate);
    DescribePicture(type, "DynamiteTruck", &AtlasList::DynamiteTruck);
    DescribePicture(type, "DiamondsSmall", &AtlasList::DiamondsSmall);
    DescribePicture(type, "DiamondsMedium", &AtlasList::DiamondsMedium);
    DescribePicture(type, "DiamondsBig", &AtlasList::DiamondsBig);
    DescribePicture(type, "ObstacleArenaTicket", &AtlasList::ObstacleArenaTicket);
    DescribePicture(type, "ObstacleArenaTicketPackSmall", &AtlasList::ObstacleArenaTicketPackSmall);
    DescribePicture(type, "ObstacleArenaTicketPackMedium", &AtlasList::ObstacleArenaTicketPackMedium);
    DescribePicture(type, "ObstacleArenaTicketPackLarge", &AtlasList::ObstacleArenaTicketPackLarge);
    DescribePicture(type, "SpecialOffer", &AtlasList::SpecialOffer);
    DescribePicture(type, "StarterPack", &AtlasList::StarterPack);
}

// Null tells the caller that this list has no picture of its own for the currency, so it is no
// error.
Engine::Sprite* AtlasList::OwnCurrencyPicture(std::string_view currencyId) const {
    return currencyId == CurrencyTable::ObstacleArenaTicketCurrencyId ? ObstacleArenaTicket : nullptr;
}

Engine::Sprite* AtlasList::GetIAPTexture(const Enterprise::IapPack* pack) const {
    const IapPacks& catalogue = IapPacks::Instance();
    const auto isThePack = [&](BrskIapPack* IapPacks::* role) {
        // A role may be empty in the catalogue, so it is tested before use. Packs are compared by
        // address, not by id: a copy of a pack would not match.
        return catalogue.*role && (catalogue.*role)->IapPack() == pack;
    };
    for (const auto& [picture, packs] : PackPictures()) {
        if (std::ranges::any_of(packs, isThePack)) return this->*picture;
    }

    // Special and starter packs have no fixed role in the table and are told apart by their type,
    // looked up by id. The table has come first, so a pack named there, such as SaveMeBonus1,
    // keeps that picture whatever its type. An unlisted pack, or one of another type, ends in the
    // exception.
    const BrskIapPack* listed = catalogue.FindBrskIapFromId(Need(pack).Id);
    if (listed && listed->Type == BrskIapPack::IapPackType::Special) return SpecialOffer;
    if (listed && listed->Type == BrskIapPack::IapPackType::Starter) return StarterPack;
    throw Engine::ArgumentError("Unknown IAP {}", pack->ToString());
}

} // namespace Korvalen::Brisklane
