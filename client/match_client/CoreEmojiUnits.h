#pragma once
// Emoji bubbles over units and message bubbles over cities. CoreEmojiUnits turns match events
// into emoji requests (a unit deployed, shot, a kill in the gap, the last one standing after a
// melee, a capture of a city, a ruin or a building) on CorePlay::EmojiActionDataEvent; the HUD's
// city menu fires a CityMessageActionData on CorePlay::CityActionDataEvent when the player picks
// a development. The bubbles themselves are the HUD's: it picks the configured emoji of a
// request with EmojiTriggerData::Pick. Main thread only.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match_client/CorePlay.h"
#include "model/enums/UnitTypeEnum.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
}

namespace Torvane::MatchClient {

enum class EmojiTriggerEnum : std::int32_t {
  Non = 0,
  DeployUnit = 1,
  StandingLastUnitAfterMelee = 2,
  KillInGap = 3,
  CaptureCity = 4,
  CaptureRuin = 5,
  CaptureBuilding = 6,
  GetShotUnit = 7,
};

// One emoji request.
struct EmojiActionData {
  EmojiActionData() = default;
  EmojiActionData(std::shared_ptr<CommonsEntity::CoreGame::Unit> unit, EmojiTriggerEnum trigger)
      : Unit(std::move(unit)), Trigger(trigger) {}
  std::shared_ptr<CommonsEntity::CoreGame::Unit> Unit;
  EmojiTriggerEnum Trigger = EmojiTriggerEnum::Non;
};

// One configured emoji of the HUD.
struct EmojiTriggerData {
  // The sprite of the emoji picture.
  std::string Icon;
  std::string Message;
  // Carried with the entry; nothing reads them.
  std::int32_t ChancePercent = 100;
  CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum TypeUnit = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::None;
  EmojiTriggerEnum TypeTrigger = EmojiTriggerEnum::Non;
  bool IsEnable = true;

  // The first enabled entry answering the trigger; null without one.
  static const EmojiTriggerData* Pick(const std::vector<EmojiTriggerData>& entries, EmojiTriggerEnum trigger);
};

// One city message request.
struct CityMessageActionData {
  CityMessageActionData(std::shared_ptr<CommonsEntity::CoreGame::City> city, std::int32_t cost, std::string icon,
                        std::string message)
      : City(std::move(city)), Cost(cost), Icon(std::move(icon)), Message(std::move(message)) {}
  std::shared_ptr<CommonsEntity::CoreGame::City> City;
  // Shown with a coin sign.
  std::int32_t Cost = 0;
  // The sprite of the chosen development and its localized name.
  std::string Icon;
  std::string Message;
};

class CoreEmojiUnits final : public ListeningImplementer {
 public:
  using ListeningImplementer::ListeningImplementer;
  void OnStartGame() override;

 private:
  void OnUnitsEvent(UnitsEventType type, const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit);
  void OnMapEvent(MapEventType type, const std::any& argument);
  void Request(const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit, EmojiTriggerEnum trigger);
};

}  // namespace Torvane::MatchClient
