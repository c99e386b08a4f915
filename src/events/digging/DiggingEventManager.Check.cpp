/*
 * Checks the digging levels and each event's data against one another and appends a line of text
 * for each mistake found. The assets are loaded and the level file parsed first; if either fails,
 * the check stops there, as nothing is left to compare. After that mistakes accumulate: the level
 * count is judged once, then each event has its rewards checked and every level built with its own
 * artifacts.
 */
#include "events/digging/DiggingEventManager.h"
#include "config/records/DiggingEventRecords.h"
#include "data/common/DefaultGridConfig.h"
#include "data/events/DiggingEventData.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "foundation/json/OutsideForms.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

/// The strip of rewards shows a window of this many levels and points at its two big rewards.
constexpr int FewestLevels = 4;
/// The chest holds four locks on its left chain and three on its right.
constexpr int MostArtifacts = 7;

/// Each digging event's data against the one level file, as the game builds them: every level's cells parse and
/// name known artifacts, and the rewards, the level count and the locks agree with what the screens assume.
void CheckDiggingEvents(std::vector<std::string>& mistakes) {
    const std::string file = fmt::format("{}.json", DiggingEventManager::LevelsPath);
    const auto* text = Engine::Assets::Load<Engine::TextAsset>(DiggingEventManager::LevelsPath);
    const auto* defaults = Engine::Assets::Load<DefaultGridConfig>("Data/DefaultGridConfig");
    const auto* global = Engine::Assets::Load<GlobalDiggingEventConfig>("Data/GlobalDiggingEventConfig");
    // The order matters: defaults is tested before its member is read through it.
    if (!text || !defaults || !global || !defaults->DiggingEventDataConfig) {
        mistakes.push_back(fmt::format("{}:1: the digging levels, their tuning or their events are missing", file));
        return;
    }
    // Declared outside the try because the records are still read from it after parsing.
    Config::DiggingEventConfiguration levels;
    try {
        levels = Json::ReadContent<Config::DiggingEventConfiguration>(*text);
    } catch (const std::exception& error) {
        mistakes.push_back(fmt::format("{}:1: {}", file, error.what()));
        return;
    }
    const auto& records = Json::OrEmpty(levels.Levels);
    const int count = std::ssize(records);
    // Both conditions must hold: 3 levels are reported even when MaxLevelCount is 3, and 9 are
    // reported when it is 10. The checks below go on with the file's own count.
    if (count < FewestLevels || count != global->MaxLevelCount)
        mistakes.push_back(fmt::format("{}:1: {} levels, while the tuning's last level is level {} and the strip needs "
                                       "at least {}",
                                       file, count, global->MaxLevelCount, FewestLevels));

    for (const DiggingEventData* event : defaults->DiggingEventDataConfig->DiggingEvents) {
        // Mistakes in an event's data are filed under that event's yaml, those in a level under
        // the shared json.
        const auto note = [&](const std::string& what) {
            mistakes.push_back(fmt::format("{}.yaml:1: {}", event->Path, what));
        };
        if (std::ssize(event->RewardConfig) != count)
            note(fmt::format("{} level rewards for {} levels", event->RewardConfig.size(), count));
        for (const auto& reward : event->RewardConfig) {
            const auto kind = reward.DiggingRewardType;
            // LevelIndex counts from 0 and the messages from 1, so index 4 is reported as level 5.
            if (kind == DiggingRewardType::Roulette || kind == DiggingRewardType::PremiumRoulette)
                note(fmt::format("level {} pays a roulette, which a chest cannot give", reward.LevelIndex + 1));
            // Fallbacks are matched by LevelIndex, not by position, so their list may be shorter
            // than the rewards and in another order.
            const bool hasFallback = std::ranges::any_of(event->RewardFallbackConfig, [&](const auto& fallback) {
                return fallback.LevelIndex == reward.LevelIndex;
            });
            if (kind == DiggingRewardType::Character && !hasFallback)
                note(fmt::format("level {} gives a character but nothing to those who own it", reward.LevelIndex + 1));
        }
        // Built anew for each event, so an artifact known only to another event does not count
        // here.
        std::vector<Artifact> templates;
        for (const auto& kind : event->ArtifactsConfig) {
            Artifact artifact;
            artifact.Type = kind.Id;
            templates.push_back(std::move(artifact));
        }
        for (int index = 0; index < count; ++index) {
            const auto& record = records[index];
            LevelData level(record.Width, record.Height, Json::OrEmpty(record.Data), false, index, count);
            try {
                level.SetTileObjects(templates, {});
            } catch (const std::exception& error) {
                // Caught per level, so one bad level does not hide the next; its artifacts are not
                // counted. A level that fails for several events is reported for each.
                mistakes.push_back(fmt::format("{}:1: {}", file, error.what()));
                continue;
            }
            // Seven artifacts pass, eight are reported.
            if (std::ssize(level.ArtifactList) > MostArtifacts)
                mistakes.push_back(fmt::format("{}:1: level {} buries {} artifacts, more than a chest has locks", file,
                                               index + 1, level.ArtifactList.size()));
        }
    }
}

const Engine::ContentRule Rule(&CheckDiggingEvents);

} // namespace

} // namespace Korvalen::Brisklane
