#pragma once

namespace Korvalen::Brisklane {

class TemplatePoolsConfig;
class UniverseConfig;
class WorldConfig;

/// Finds in the content what would otherwise fail in the middle of a run. Each throws the first mistake.
namespace TrackCheck {

/// Every stage has a block to draw, and every block fits its meshes and the run's lists.
void World(WorldConfig& world);
/// A visit up from the subway keeps the way back out of view until the camera is out of the subway. A side or special
/// world is left after the stage that it was entered at, the robber's after all of its stages.
void WayUp(const WorldConfig& world, bool isLeftAfterEachStage);
/// Every block of each stage is as long as the others, as a track of set length needs.
void OneLengthPerStage(const WorldConfig& world);
/// The worlds have the stages and transitions that their roles call for.
void Universe(UniverseConfig& universe);
/// Every placeable of every world has a pool.
void Pools(const UniverseConfig& universe, const TemplatePoolsConfig& globalPools);

} // namespace TrackCheck

} // namespace Korvalen::Brisklane
