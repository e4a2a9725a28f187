#pragma once
// The records the fuzz targets of the model read, and the one-byte selector in front of every
// fuzz input that chooses the declared type of its root: the generator of the seed corpus and
// the targets share it.
//
// Every intent kind and settings part is included so that the type registry knows them all.
#include <cstdint>

#include "model/intents/IIntent.h"
#include "model/intents/IntentContainer.h"
#include "model/intents/items/BuildIntent.h"
#include "model/intents/items/CaptureIntent.h"
#include "model/intents/items/ChangeTypeIntent.h"
#include "model/intents/items/CityTaxesIntent.h"
#include "model/intents/items/CoreCheatIntent.h"
#include "model/intents/items/CoreCheatTypeEnum.h"
#include "model/intents/items/CreateRoadIntent.h"
#include "model/intents/items/CreateUnitIntent.h"
#include "model/intents/items/DestroyBuildingIntent.h"
#include "model/intents/items/DestroyCityIntent.h"
#include "model/intents/items/DisassembleBuildingIntent.h"
#include "model/intents/items/ExploreRuinsIntent.h"
#include "model/intents/items/HealUnitIntent.h"
#include "model/intents/items/InspirationIntent.h"
#include "model/intents/items/MoveIntent.h"
#include "model/intents/items/RangeAttackIntent.h"
#include "model/intents/items/ResearchTechnologyIntent.h"
#include "model/intents/items/ResourceGatheringIntent.h"
#include "model/intents/items/RewardPerDestroyCityIntent.h"
#include "model/intents/items/RewardPerUpCityIntent.h"
#include "model/intents/items/SelectFirstUnitIntent.h"
#include "model/intents/items/TeleportIntent.h"
#include "model/intents/items/TerraformingIntent.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/settings/VersionSettingsData.h"
#include "model/state/game/GameState.h"

namespace Torvane::Fuzz {

// Roots of the JSON target (read with type names; "$type" picks the concrete class).
enum class JsonRoot : std::uint8_t { State = 0, Intent = 1, IntentContainer = 2, SettingsPart = 3 };
inline constexpr std::uint8_t kJsonRoots = 4;

// Roots of the object-graph target.
enum class GraphRoot : std::uint8_t { State = 0, IntentContainer = 1, Intent = 2 };
inline constexpr std::uint8_t kGraphRoots = 3;

}  // namespace Torvane::Fuzz
