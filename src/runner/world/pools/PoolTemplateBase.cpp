/*
 * Describes the pooled templates for asset loading, and switches an activatable object off when
 * created or returned and on when handed out.
 */
#include "runner/world/pools/PoolTemplateBase.h"

#include "engine/assets/Describe.h"
#include "engine/core/math/Hash.h"

namespace Korvalen::Brisklane {

DESCRIBE(PoolTemplateBase, Engine::Component) {
    FIELD(HashId);
}

DESCRIBE(ActivatablePoolTemplateBase, PoolTemplateBase) {}

void PoolTemplateBase::Identify(std::string_view origin) {
    // An id that is already set wins, so identifying a template again does not move it to another
    // pool.
    if (HashId == 0) HashId = Engine::StableHash(origin);
}

void ActivatablePoolTemplateBase::OnInit(TemplatePoolManager& pools) {
    Owner().SetActive(false);
}

void ActivatablePoolTemplateBase::OnSpawn(TemplatePoolManager& pools) {
    Owner().SetActive(true);
}

void ActivatablePoolTemplateBase::OnDeSpawn(TemplatePoolManager& pools) {
    Owner().SetActive(false);
}

} // namespace Korvalen::Brisklane
