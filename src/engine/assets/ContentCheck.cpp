#include "engine/assets/ContentCheck.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentFiles.h"
#include "engine/assets/TypeInfo.h"
#include "engine/core/ClassName.h"

#include <algorithm>
#include <ranges>

namespace Korvalen::Engine {
namespace {

using Mistakes = std::vector<std::string>;

std::vector<void (*)(Mistakes&)>& Rules() {
    static std::vector<void (*)(Mistakes&)> rules;
    return rules;
}

/// "Some/File.ext:12: ..."
bool StartsWithFileAndLine(const std::string& message) {
    const std::string first = message.substr(0, message.find(' '));
    const size_t dot = first.find('.');
    const size_t colon = first.find(':', dot == std::string::npos ? 0 : dot);
    return dot != std::string::npos && colon != std::string::npos && colon > dot + 1 && colon + 1 < first.size() &&
           std::isdigit(static_cast<unsigned char>(first[colon + 1]));
}

/// Notes what `step` throws, under `place` unless the message starts with a file and line of its own.
template <class Step>
void Attempt(Mistakes& mistakes, const std::string& place, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        const std::string message = error.what();
        // A record with several mistakes names them together, a line each, with its own file and line.
        std::vector<std::string> lines;
        for (const auto line : std::views::split(message, '\n')) lines.emplace_back(line.begin(), line.end());
        if (lines.size() > 1 && std::ranges::all_of(lines, StartsWithFileAndLine)) {
            mistakes.insert(mistakes.end(), lines.begin(), lines.end());
            return;
        }
        mistakes.push_back(StartsWithFileAndLine(message) ? message : place + ": " + message);
    }
}

void LoadFile(Mistakes& mistakes, const std::string& path) {
    ContentFile& file = *ContentFiles::Instance().Locate(path).File;
    Attempt(mistakes, path + file.Extension(), [&] {
        Assets::LoadObject(path);
        for (const std::string& entry : file.EntryNames())
            Attempt(mistakes, path + '/' + entry, [&] { Assets::LoadObject(path + '/' + entry); });
    });
}

/// A gap in the chain of descriptions would hide the fields of everything above it.
void CheckDescriptions(Mistakes& mistakes) {
    for (const TypeInfo* type : TypeInfo::All()) {
        if (type->CreateObject && type->ToBase && !type->Base() && *type->BaseType != typeid(Object))
            mistakes.push_back(fmt::format("{}: its base {} has no DESCRIBE", type->Name, ClassName(*type->BaseType)));
    }
}

} // namespace

ContentRule::ContentRule(void (*check)(Mistakes&)) {
    Rules().push_back(check);
}

Mistakes CheckContent() {
    Mistakes mistakes;
    CheckDescriptions(mistakes);

    auto& checks = AssetStore::Instance().Checks.emplace();
    for (const std::string& path : ContentFiles::Instance().FilePaths()) LoadFile(mistakes, path);
    // A check may load more.
    while (!checks.empty()) {
        for (const auto& check : std::exchange(checks, {})) Attempt(mistakes, check.Where, check.Run);
    }
    AssetStore::Instance().Checks.reset();
    for (const auto rule : Rules()) Attempt(mistakes, "content", [&] { rule(mistakes); });

    // A mistake in a shared file is met once by each of its users.
    std::ranges::sort(mistakes);
    mistakes.erase(std::ranges::unique(mistakes).begin(), mistakes.end());
    return mistakes;
}

} // namespace Korvalen::Engine
