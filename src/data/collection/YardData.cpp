/*
 * Describes yards, their element pictures and their catalogue for the asset system.
 */
#include "data/collection/YardData.h"

#include "data/shop/BrskIapPack.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/sprites/Sprite.h"

namespace Korvalen::Brisklane {

DESCRIBE(YardData::YardElementLevel) {
    FIELD(UISprite);
    type.Shorthand({"UISprite"});
}

DESCRIBE(YardData::YardElement) {
    FIELD(YardLevels);
    type.Shorthand({"YardLevels"});
}

DESCRIBE(YardData, BaseData) {
    FIELD(Yard);
    FIELD(UIAsset);
    FIELD(YardTemplates);
    FIELD(YardASMs);
    FIELD(YardElementImages);
    FIELD(InvertDownloadSizeColor);
    FIELD(AssetBundleName);
    FIELD(DynamiteUnlockPrice);
    FIELD(CharacterUnlockID);
    FIELD(YardUnlockID);
    FIELD(BuildIaps);
    FIELD(UnlockIaps);
}

DESCRIBE(YardCustomizationList, Engine::Asset) {
    FIELD(List);
    // Yards are passed in list order, not sorted by index, so each one's CustomizationIndex must
    // equal its position in the list. Moving a yard within the list makes the check throw.
    type.Check([](const YardCustomizationList& list) { CheckCatalogue(list.GetCustomizations()); });
}

} // namespace Korvalen::Brisklane
