#pragma once

#include "engine/core/text/Format.h"
#include "engine/core/text/OutsideText.h"
#include "engine/scene/Component.h"
#include "foundation/Enterprise.h"
#include "foundation/localization/LocalizationHelper.h"

namespace Korvalen::Enterprise {

/// Puts a localised text into a text element. A static localizer translates its key, or else the text that the
/// element shows, on its first frame; a dynamic one waits for `Localize`.
class BaseLocalizer : public Engine::Component {
public:
    std::string Key;
    bool Dynamic = false;
    /// Of several case flags the later one wins.
    bool AllCaps = false;
    bool LowerCase = false;
    bool TitleCase = false;
    /// Bold in the Eastern languages.
    bool AsianBold = false;
    bool DisableRightToLeft = false;

    virtual std::string TextContent() const = 0;
    /// One of the game's texts, whose tags the label reads.
    virtual void SetTextContent(std::string text) = 0;
    /// What stands in for a key from code that names none of the game's texts, often made of a value from outside (a
    /// country that a server sent, an id): no text, which the localisation reports. The label shows it as letters.
    virtual void SetOutsideTextContent(const Engine::OutsideText& text) = 0;

    void LocalizeStatic();

    template <class... Args>
    void Localize(std::string_view key, const Args&... arguments) {
        const std::array<Engine::FormatArgument, sizeof...(Args)> list{Engine::FormatArgument(arguments)...};
        LocalizeWith(key, list);
    }
    virtual void LocalizeWith(std::string_view key, std::span<const Engine::FormatArgument> arguments);
    /// For a text with placeholders of its own ("[1]"): each is filled before the text is put into drawing order,
    /// which is the only way to put a value into one of the game's texts.
    void LocalizeFilled(std::string_view key, std::span<const LocalizationHelper::TextFill> fills);

protected:
    void OnFirstFrame() override { LocalizeStatic(); }
    virtual void ProcessText(std::string& text);

private:
    /// Takes the key, and complains where the localizer is not `Dynamic`.
    void LocalizeFromCode(std::string_view key);
    void ShowText(std::span<const Engine::FormatArgument> arguments,
                  std::span<const LocalizationHelper::TextFill> fills = {});

    bool _keyFromCode = false;
};

} // namespace Korvalen::Enterprise
