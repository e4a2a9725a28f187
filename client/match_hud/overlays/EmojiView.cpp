/*
 * Fills a unit's emoji bubble from its table row and works out where it belongs on the screen.
 * OnBind sets the text and the optional picture before starting the bubble. Where searches the
 * unit layer on each call and hands the view's position, if any, to Place along with the unit's
 * tile.
 */
#include "match_hud/overlays/EmojiView.h"

#include "match_hud/overlays/BubbleView.h"
#include "match_hud/overlays/BubbleViews.h"
#include "match_hud/overlays/BubbleViewsHelpers.h"
#include "map_scene/MapCommonRenderer.h"
#include "map_scene/CitiesRender.h"
#include "map_scene/units/UnitView.h"
#include "map_scene/units/UnitsRender.h"
#include "model/state/city/City.h"
#include "model/state/unit/Unit.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui {
using BubbleViewsHelpers::Place;

void EmojiView::MissingReferences(std::vector<std::string>& out) const {
  // Named through the base because this class's own MissingLinks hides that function; leaving it
  // out would miss the links all bubbles share.
  BubbleView::MissingLinks(out);
  MissingLinks(out);
}

void EmojiView::OnBind() {
  // The row alone is not enough: without an event there is no unit to follow, so the bubble is not
  // started.
  if (!Model() || !Model()->EmojiActionData) return;
  if (labelMessage != nullptr) labelMessage->SetText(Model()->Row.Message);
  if (emojiImage != nullptr) {
    // The table's rows carry their picture in the text (a glyph) unless they name a sprite.
    const bool sprite = !Model()->Row.Icon.empty();
    emojiImage->Object().SetActive(sprite);
    if (sprite) emojiImage->SetSprite(std::make_shared<const Platform::UI::Sprite>(Model()->Row.Icon, Platform::Vector2{64, 64}));
  }
  StartBubble();
}

std::optional<Platform::Vector2> EmojiView::Where() const {
  // A tool's sample bubble has no event to place.
  if (!Model() || !Model()->EmojiActionData) return std::nullopt;
  const auto& data = *Model();
  const auto& unit = data.EmojiActionData->Unit;
  if (!unit) return std::nullopt;
  std::optional<Platform::Vector3> view;
  if (data.Units != nullptr) {
    const auto it = data.Units->elements.find(unit->Id);
    if (it != data.Units->elements.end()) {
      // A unit can have an entry in the layer and still no view. Then, as when the entry is
      // missing, view stays empty and the bubble sits over the unit's tile.
      if (auto* v = it->second.GetUnitView()) view = v->GetTransform().Position();
    }
  }
  return Place(Host(), data.MapDimension, view, unit->Position);
}

}  // namespace Torvane::Quarn::Game::Ui
