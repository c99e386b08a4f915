/*
 * Keeps one loader and one manager for the whole program and picks the first language. Whatever
 * needs either goes through Usable, which asserts that a loader is set.
 */
#include "foundation/localization/L10n.h"

#include "engine/core/Static.h"
#include "foundation/localization/LanguageCodes.h"
#include "foundation/util/Assert.h"

namespace Korvalen::Enterprise {
namespace {

struct Localization {
    std::shared_ptr<ILocalizationLoader> Loader;
    std::optional<LocalizationManager> Manager;
};

Localization& Usable() {
    auto& localization = Engine::Static<Localization>();
    Assert::State(localization.Loader,
                  "Can't use any of L10n features until InitAsync() is called with a valid loader!");
    return localization;
}

} // namespace

Engine::Task<> L10n::InitAsync(std::shared_ptr<ILocalizationLoader> loader, std::string_view deviceLanguageCode,
                               const LocalizationHelper::TextMeasure& measure) {
    // Has to come first, since the next line reaches the manager through Usable.
    SetLoader(std::move(loader));

    const std::string& chosen = LocalizationManagerInstance().OverriddenLanguage();
    const std::string code = LanguageCodes::Parse(chosen.empty() ? deviceLanguageCode : chosen);
    // An empty measure skips the drawing check; with one, "ko" becomes "en" if its probe text
    // measures under 0.01.
    return ChangeLanguageAsync(measure ? LocalizationHelper::CheckLanguageRendering(code, measure) : code);
}

ILocalizationLoader& L10n::Loader() {
    return *Usable().Loader;
}

void L10n::SetLoader(std::shared_ptr<ILocalizationLoader> loader) {
    Engine::Static<Localization>().Loader = std::move(loader);
}

LocalizationManager& L10n::LocalizationManagerInstance() {
    auto& manager = Usable().Manager;
    // The manager is made on first use and then kept, even when SetLoader replaces the loader.
    return manager ? *manager : manager.emplace();
}

bool L10n::IsLocalizationManagerInitialised() {
    return Engine::Static<Localization>().Manager.has_value();
}

} // namespace Korvalen::Enterprise
