/*
 * Fills a city's message bubble from its event and works out where it belongs on the screen.
 * OnBind writes the text, cost and icon and then starts the bubble; Where looks the city up afresh
 * on each call, so the place follows the current view. Both do nothing for a model without an
 * event.
 */
#include "match_hud/overlays/CityMessageView.h"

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

void CityMessageView::MissingReferences(std::vector<std::string>& out) const {
  // The base's function is named explicitly because this class's own MissingLinks hides it; both
  // sets of links have to be reported.
  BubbleView::MissingLinks(out);
  MissingLinks(out);
}

void CityMessageView::OnBind() {
  if (!Model() || !Model()->CityMessageActionData) return;
  const auto& data = *Model()->CityMessageActionData;
  if (labelMessage != nullptr) labelMessage->SetText(data.Message);
  // A cost of 5 shows as the digit 5 followed by the inline coin sprite.
  if (labelValue != nullptr) labelValue->SetText(std::to_string(data.Cost) + "<sprite name=\"coin\">");
  if (iconImage != nullptr) {
    const bool sprite = !data.Icon.empty();
    // The image is switched off when the event names no icon, so the template's own picture does
    // not show.
    iconImage->Object().SetActive(sprite);
    if (sprite) iconImage->SetSprite(std::make_shared<const Platform::UI::Sprite>(data.Icon, Platform::Vector2{128, 128}));
  }
  GetTransform().SetLocalPosition({0, 0, 0});
  StartBubble();
}

std::optional<Platform::Vector2> CityMessageView::Where() const {
  if (!Model() || !Model()->CityMessageActionData) return std::nullopt;
  const auto& data = *Model();
  const auto& city = data.CityMessageActionData->City;
  if (!city) return std::nullopt;
  std::optional<Platform::Vector3> view;
  // Without a city layer, or with no city view at that position, view stays empty and Place falls
  // back to the tile.
  if (data.Cities != nullptr) {
    if (const auto* town = data.Cities->CityAt(city->Position)) view = town->GetTransform().Position();
  }
  // At the city's own projected point (not the screen's middle).
  return Place(Host(), data.MapDimension, view, city->Position);
}

}  // namespace Torvane::Quarn::Game::Ui
