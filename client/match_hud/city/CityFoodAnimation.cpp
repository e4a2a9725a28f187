/*
 * Turns a city's food gain into icons that fly from the source tile to the indicator. The city's
 * IncFoodStart event starts OnFoodStart, which builds one tween sequence per icon, and each
 * landing calls the indicator's AddFood to fill one step of its row. The indicator links itself
 * and the match to this object before binding it. The sequences are kept in flights_ so that
 * unbinding can stop them.
 */
#include "match_hud/city/CityFoodAnimation.h"

#include "match_hud/city/CityIndicatorView.h"
#include <algorithm>
#include "map_scene/MapCommonRenderer.h"
#include "map_scene/CameraNavigation.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/RectTransform.h"
#include "rules/cities/AddFoodDetail.h"
#include "rules/cities/CityFoodExtention.h"
#include "ui_toolkit/ISounds.h"
#include "match_hud/actions/ActionsBar.h"

namespace Torvane::Quarn::Game::Ui {

namespace Tw = Platform::Tweening;
using namespace CommonsEntity::CoreGame;

void CityFoodAnimation::OnBind() {
  if (!Model()) return;
  BindEnumEvent(Model()->Events, [this](const CityEventType& e, const std::any& payload) {
    if (e != CityEventType::IncFoodStart) return;
    // The pointer form of any_cast gives null for a payload of another type, so such an event is
    // ignored instead of throwing.
    const auto* detail = std::any_cast<CoreGameLogic::Extentions::AddFoodDetail>(&payload);
    if (detail != nullptr) OnFoodStart(detail->tile, detail->food);
  });
}

// The landing callbacks capture this object and touch the indicator, so they must not run after
// the unbind. The count is reset by hand because it is otherwise lowered only in those callbacks.
void CityFoodAnimation::OnUnbind() {
  for (auto& f : flights_) {
    if (f) f->Kill();
  }
  flights_.clear();
  flying_ = 0;
}

void CityFoodAnimation::OnFoodStart(const Tile& from, int amount) {
  if (cityIndicator == nullptr) return;
  // Food without a source tile has nowhere to fly from and is added to the row at once, one step
  // per unit.
  if (from.IsNone()) {
    for (int i = 0; i < amount; ++i) cityIndicator->AddFood();
    return;
  }
  // Counts how much food the shown level can still take, from what the indicator shows and not
  // from the city. With 4 needed and 3 shown the room is 1, so a gain of 3 sends one icon; with 2
  // owed, shown as -2, the room is 6. A level outside the table gives 0, and so no flights.
  const int room = cityIndicator->corePlay != nullptr ? std::max(0, [&] {
    const auto& cities = corePlay->Settings().Core->Cities;
    const int level = cityIndicator->ShowingLevel();
    if (!cities || !cities->Levels || level < 0 || level >= static_cast<int>(cities->Levels->size())) return 0;
    return (*cities->Levels)[static_cast<std::size_t>(level)]->FoodForUp - cityIndicator->ShowingFood();
  }()) : 0;
  const int k = std::min(amount, room);
  const auto start = tileOnScreen ? tileOnScreen(from) : std::nullopt;
  if (!start || effectsRoot == nullptr) return;
  const auto& icons = ActionsBar::HudIcons();
  auto& tweens = Host().System<Tw::TweenManager>();
  for (int i = 0; i < k; ++i) {
    auto& icon = Host().NewObject("Food", effectsRoot);
    auto& rect = icon.AddComponent<Platform::UI::RectTransform>();
    rect.SetSizeDelta({28, 28});
    auto& image = icon.AddComponent<Platform::UI::Image>();
    image.SetSprite(icons.corn);
    // Keeps the flying icon from catching taps meant for what lies under it.
    image.RaycastTarget = false;
    icon.GetTransform().SetPosition({start->x, start->y, 0});
    // Read once per icon when the flight is built, so the target stays fixed during the flight.
    const Platform::Vector3 end = cityIndicator->GetTransform().Position();
    auto seq = tweens.NewSequence();
    // The icons are created together but leave one after another: with the defaults the third
    // waits 0.24 s, flies 0.6 s and lands after 0.84 s.
    seq->AppendInterval(delayBetweenFood * static_cast<float>(i));
    seq->Append(Tw::Tweens::JumpTo(icon.GetTransform(), end, curveFactor * 10, 1, flyDuration));
    // The callback holds a reference that can be tested, not a raw pointer, because the icon may
    // be gone before the flight ends.
    Platform::ObjectRef<Platform::SceneObject> flying(icon);
    ++flying_;
    // The sound plays once per landed icon.
    seq->AppendCallback([this, flying] {
      --flying_;
      if (auto* o = flying.Get()) o->Host().Destroy(*o);
      if (cityIndicator != nullptr) cityIndicator->AddFood();
      if (corePlay != nullptr && corePlay->Services().Sounds != nullptr) corePlay->Services().Sounds->PlaySound(Core::Audio::SoundType::CityFood);
    });
    seq->SetLink(Object());
    flights_.push_back(seq);
  }
}

}  // namespace Torvane::Quarn::Game::Ui
