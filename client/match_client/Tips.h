#pragma once
// An in-match tip: what it is (`IdTip`), its texts and media, its speech bubble and how it is
// pointed at. A tip is one `Tip` or one of its kinds, which name what it points at: a unit
// (`TipUnit`), a tile (`TipTile`), a city (`TipCity`), an interface element (`TipUi`) or an info
// popup's place (`TipInfoPopup`). Two tips are equal when their title, description, clip and
// picture are.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/enums/TechnologyEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/state/Tile.h"
#include "platform/Vector3.h"

namespace Torvane::CommonsEntity::CoreGame {
class Unit;
class City;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::Quarn::Game::MapRender {
class MapDimension;
}

namespace Torvane::MatchClient {

enum class TipId : std::int32_t {
  Non = 0,
  CanMoveUnit = 1,
  HasFirstStartWithNeutralCityVisible = 2,
  Harvest = 3,
  Build = 4,
  MoveToTile = 5,
  Shoot = 6,
  MoveToCapture = 7,
  NeedSelectUnitForCapture = 8,
  SelectCaptureButton = 9,
  FirstAvailableCaptureCity = 10,
  Capture = 11,
  HasCapturedCity = 12,
  HasCityLevelThreeBonus = 13,
  HarvestAnimal = 14,
  HarvestFriut = 15,
  CanUnitDeploy = 16,
  EndTurnHightlight = 17,
  CanResearch = 18,
  Start1stQuest = 19,
  Finish1stQuest = 20,
  Finish2stQuest = 21,
  Finish3stQuest = 22,
};

enum class TipTypeUI : std::int32_t {
  Research = 0,
  EndTurn = 1,
  ActionBottomMenuItem = 2,
  Welcome = 3,
  TipFtueTaskInfo = 4,
  Capture = 5,
};

class Tip {
 public:
  virtual ~Tip() = default;

  TipId IdTip = TipId::Non;
  // Run when the tip's goal is reached, and before it closes.
  std::function<void()> ActionComplete;
  std::function<void()> ActionCompleteBeforeClose;
  std::string Title;
  std::string Description;
  std::string ClipName;
  std::string ImageName;
  // The speech bubble's text (none when empty) and its offset.
  std::string BubbleMessage;
  Platform::Vector3 BubbleMessageMargin{0, 0, 0};
  bool IsShowOnlyFinger = false;
  bool IsShowFingerAndWarning = true;
  bool IsMoveCamera = true;

  bool Equals(const Tip& other) const {
    return Title == other.Title && Description == other.Description && ClipName == other.ClipName && ImageName == other.ImageName;
  }
};

class TipUnit final : public Tip {
 public:
  std::shared_ptr<CommonsEntity::CoreGame::Unit> Unit;
};

class TipTile final : public Tip {
 public:
  CommonsEntity::CoreGame::Tile Tile{CommonsEntity::CoreGame::Tile::None};
};

class TipCity final : public Tip {
 public:
  std::shared_ptr<CommonsEntity::CoreGame::City> City;
};

class TipUi final : public Tip {
 public:
  std::string UiElementId;
  TipTypeUI TypeUIElement = TipTypeUI::Research;
  CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum::Default;
  CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::None;
};

// Where an info popup's speech bubble points: the tile, the offsets, whether the bubble hangs
// above the tile (`Top`) or stands below it (`Bottom`), and the map geometry the tile's world
// point comes from (none: the bubble stays where it is laid out).
enum class TipAnchor : std::int32_t { Top = 0, Bottom = 1 };
struct TipSettings {
  std::int32_t LocaleId = 0;
  CommonsEntity::CoreGame::Tile TilePosition{CommonsEntity::CoreGame::Tile::None};
  Platform::Vector3 PositionVector{0, 0, 0};
  Platform::Vector3 MarginVector{0, 0, 0};
  TipAnchor Anchor = TipAnchor::Top;
  const Quarn::Game::MapRender::MapDimension* MapDimension = nullptr;
};

class TipInfoPopup final : public Tip {
 public:
  TipTypeUI TypeUIElement = TipTypeUI::Research;
  CommonsEntity::CoreGame::Tile Tile{CommonsEntity::CoreGame::Tile::None};
  // None: the bubble is not placed at a tile.
  std::shared_ptr<MatchClient::TipSettings> TipSettings;
};

}  // namespace Torvane::MatchClient
