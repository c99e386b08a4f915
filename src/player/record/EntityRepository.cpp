/*
 * Gives records their shared `id` key, which derived records build on.
 */
#include "player/record/EntityRepository.h"

namespace Korvalen::Brisklane {

JSON_KEYS(BaseEntity) {
    keys.AddAs<Json::Id>("id", &BaseEntity::Id);
}

} // namespace Korvalen::Brisklane
