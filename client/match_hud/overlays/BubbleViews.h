#pragma once
// The speech bubbles on screen: an emoji bubble over a unit for the match's emoji events
// (UnitEmojiViews makes one EmojiView per bubble) and a message bubble over a city for a
// development picked there (CityMessagesViews, one CityMessageView per bubble). Each unit and
// city has its queue (BubbleQueue): one bubble at a time, the next a delay later. A bubble
// grows, its text rises, and it goes after its time; it follows its unit (city) every frame, or
// its tile once the unit's view is gone. The two layers are the HUD's, bound with the map.
//
// Each view has its own header beside this one (BubbleView.h, EmojiView.h, CityMessageView.h,
// UnitEmojiViews.h, CityMessagesViews.h); this one keeps the bubbles' models.
#include <memory>
#include <string>
#include <vector>
#include "data_keepers/Guid.h"
#include "match_client/CoreEmojiUnits.h"
#include "match_hud/HudView.h"
#include "match_hud/overlays/Bubbles.h"
#include "platform/ObjectRef.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::Game::MapRender {
class MapDimension;
class CitiesRender;

namespace Units {
class UnitsRender;

}  // namespace Units

}  // namespace Torvane::Quarn::Game::MapRender

namespace Torvane::Quarn::Game::Ui {

// What an emoji bubble shows and where: the event, its row of the emoji table, the map and the
// unit layer (the unit's view is looked up there each frame, so a view that goes is noticed).
struct EmojiViewData {
  std::shared_ptr<MatchClient::EmojiActionData> EmojiActionData;
  EmojiTriggerData Row;
  const MapRender::MapDimension* MapDimension = nullptr;
  const MapRender::Units::UnitsRender* Units = nullptr;
};

struct CityMessageViewData {
  std::shared_ptr<MatchClient::CityMessageActionData> CityMessageActionData;
  const MapRender::MapDimension* MapDimension = nullptr;
  const MapRender::CitiesRender* Cities = nullptr;
};

}  // namespace Torvane::Quarn::Game::Ui
