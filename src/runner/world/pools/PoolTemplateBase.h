#pragma once

#include "engine/scene/SceneObject.h"

namespace Korvalen::Brisklane {

class TemplatePoolManager;

/// Base of a pooled template and of every instance cloned from it.
class PoolTemplateBase : public Engine::Component {
public:
    /// Names the template's pool. `Identify` derives it from where the template is written.
    int HashId = 0;

    /// Gives a template that has no id yet a stable one, made from `origin`.
    void Identify(std::string_view origin);

    /// Once, when the pool has created the instance.
    virtual void OnInit(TemplatePoolManager& pools) {}
    virtual void OnSpawn(TemplatePoolManager& pools) {}
    virtual void OnDeSpawn(TemplatePoolManager& pools) {}
};

/// A pooled object that is switched off while it waits in its pool.
class ActivatablePoolTemplateBase : public PoolTemplateBase {
public:
    void OnInit(TemplatePoolManager& pools) override;
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;
};

} // namespace Korvalen::Brisklane
