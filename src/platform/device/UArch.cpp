/*
 * Lists the names of the UArch values for the engine's enum support, through which DeviceManager
 * turns a core's design into text for the analytics record.
 */
#include "platform/device/UArch.h"

#include "engine/core/Enum.h"

namespace Korvalen::Enterprise {

// DeviceManager sends the result of EnumName for these values, so the spelling of an entry matters
// outside the program too: renaming one can split a design's figures between two names. Unknown is
// also what Describe reports for a processor that has no core.
DESCRIBE_ENUM(UArch, Unknown, P5, Quark, P6, Dothan, Yonah, Conroe, Penryn, Nehalem, SandyBridge, IvyBridge, Haswell,
              Broadwell, SkyLake, KabyLake, PalmCove, SunnyCove, Willamette, Prescott, Bonnell, Saltwell, Silvermont,
              Airmont, Goldmont, GoldmontPlus, KnightsFerry, KnightsCorner, KnightsLanding, KnightsHill, KnightsMill,
              Xscale, K5, K6, K7, K8, K10, Bulldozer, Piledriver, Steamroller, Excavator, Zen, Zen2, Zen3, Geode,
              Bobcat, Jaguar, Puma, Arm7, Arm9, Arm11, CortexA5, CortexA7, CortexA8, CortexA9, CortexA12, CortexA15,
              CortexA17, CortexA32, CortexA35, CortexA53, CortexA55R0, CortexA55, CortexA57, CortexA65, CortexA72,
              CortexA73, CortexA75, CortexA76, CortexA77, CortexA78, NeoverseN1, NeoverseE1, NeoverseV1, NeoverseN2,
              CortexX1, CortexX2, CortexA510, CortexA710, Scorpion, Krait, Kryo, Falkor, Saphira, Denver, Denver2,
              Carmel, ExynosM1, ExynosM2, ExynosM3, ExynosM4, ExynosM5, CortexA76AE, MongooseM1, MongooseM2, MeerkatM3,
              MeerkatM4, Swift, Cyclone, Typhoon, Twister, Hurricane, Monsoon, Mistral, Vortex, Tempest, Lightning,
              Thunder, Firestorm, Icestorm, Avalanche, Blizzard, Thunderx, Thunderx2, Pj4, BrahmaB15, BrahmaB53, Xgene,
              Dhyana, TaishanV110);

} // namespace Korvalen::Enterprise
