#pragma once
// Helpers that several of the views beside this header share.
#include <cctype>
#include <stdexcept>
#include "app/LangIds.h"
#include "app/StringHelper.h"
#include "data_keepers/Guid.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "match_client/ActionsBarController.h"
#include "match_client/CityMenuController.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "match_hud/units/UnitInfo.h"
#include "model/intents/items/TerraformingIntent.h"
#include "model/queries/GameStateExtention.h"
#include "model/queries/PlayerExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerRoundData.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/Unit.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/buildings/CreateBuildingRules.h"
#include "rules/cities/CityFoodExtention.h"
#include "rules/cities/CityLevelUpRules.h"
#include "rules/tiles/ResourceGatheringRules.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/units/CreateUnitAction.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::ActionsBar {

namespace ActionsBarHelpers {
using namespace CommonsEntity::CoreGame;
using namespace CoreGameLogic::CoreRules;
using Common::Quarn::Utils::ViewsUtils;

inline void SetSprite(Platform::UI::Image* i, const SpriteRef& s) {
  if (i != nullptr) i->SetSprite(s);
}
inline std::string Colored(const std::string& text, const Platform::Color& c) { return ViewsUtils::GetColoredString(text, c); }

template <class E>
std::string Localized(const CorePlay& play, E value) {
  return LocalizedValue(play, Common::IO::Serialize::EnumName(value));
}

inline constexpr float kLockedShade = 0.55f;

// The lock state both kinds of item share: the lock sign, the grey material and the price's
// transparency.
inline void ShowLock(bool locked, Platform::UI::Image* lockSign, std::initializer_list<Platform::UI::Image*> greyed,
              Platform::UI::Label* cost, const Platform::Color& base, float lockedAlpha, float freeAlpha,
              const Ui::IconsHolder& icons) {
  Show(lockSign, locked);
  // The grey material, and a dimmer tint for the renderers that draw no materials. Only
  // pictures are tinted: a plain panel (no sprite) keeps its own colour, which a white tint would
  // replace, leaving the card's white texts on white.
  for (auto* image : greyed) {
    if (image == nullptr) continue;
    image->Material = locked ? icons.GetGrayscaleMaterial() : std::string();
    if (!image->GetSprite()) continue;
    Platform::Color c = image->GetColor();
    const float k = locked ? kLockedShade : 1.0f;
    image->SetColor({k, k, k, c.a});
  }
  if (cost != nullptr) {
    Platform::Color c = base;
    c.a = locked ? lockedAlpha : freeAlpha;
    cost->SetColor(c);
  }
}

}  // namespace ActionsBarHelpers

}  // namespace Torvane::Quarn::Game::ActionsBar
