#include "player/record/EntityRepository.h"

namespace Korvalen::Brisklane {

void BaseEntity::Deserialize(const JSONNode& json) {
    Id = json["id"].Value();
}

JSONClass BaseEntity::Serialize() const {
    JSONClass json;
    json["id"] = Id;
    return json;
}

} // namespace Korvalen::Brisklane
