#pragma once
// What the battle tutorial's views share: their context's controller and match, the texts of
// localisation keys, the screen points of tiles and interface objects and the tools' models.
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "app/StringHelper.h"
#include "match_client/CorePlay.h"
#include "match_client/PhaseSequencer.h"
#include "match_hud/HudView.h"
#include "match_hud/toasts/Toasts.h"
#include "match_hud/tutorial/TutorialBattleViews.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/EventSystem.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/utils/ViewExtensions.h"

namespace Torvane::Quarn::View::Toast::TutorialBattleViewsHelpers {

namespace Tw = Platform::Tweening;
using Core::View::ViewType;

inline Sc::ScenarioController* Controller() { return TutorialViewContext::Current().controller; }
inline MatchClient::CorePlay* Play() {
  auto* c = Controller();
  return c != nullptr ? c->Play() : nullptr;
}
inline void HideView(ViewType type) {
  if (auto* c = Controller()) c->Views().Hide(type);
}

// The text of a localisation key; a key without a text shows itself, so a scenario written
// before its texts still says something.
inline std::string Local(const std::string& key) {
  if (key.empty()) return {};
  auto* play = Play();
  std::string text = play != nullptr ? Quarn::Game::Ui::LocalText(*play, Core::StringHelper::Hash(key)) : std::string();
  return text.empty() ? key : text;
}

inline void SetRichText(Platform::UI::Label* label, std::string text) {
  if (label == nullptr) return;
  label->RichTextEnabled = true;
  label->SetText(std::move(text));
}

// The screen point of a tile's content.
inline Platform::Vector2 TilePoint(Platform::Engine& engine, const Sc::IntPair& tile) {
  return Quarn::Game::Ui::TileScreenPoint(engine, TutorialViewContext::Current().map, {tile.x, tile.y})
      .value_or(Platform::Vector2{0, 0});
}

// The centre of the named interface object on the screen; none when it cannot be found. Of
// several shown objects of that name (a menu page kept aside and the match's HUD both have a
// "TechTreeButton"; a popup's "ActionButton" stands over a rails item's), the one a touch at its
// centre reaches (the topmost there), else the first whose centre is inside the screen.
inline std::optional<Platform::Vector2> UIPoint(Platform::Engine& engine, const std::string& name) {
  const auto& screen = engine.GetScreen();
  const auto& events = engine.System<Platform::UI::EventSystem>();
  const auto reaches = [&events](const Platform::Vector2& at, const Platform::SceneObject& object) {
    const Platform::SceneObject* hit = events.RaycastTop(at);
    for (const Platform::Transform* t = hit != nullptr ? &hit->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
      if (&t->Object() == &object) return true;
    }
    return false;
  };
  std::optional<Platform::Vector2> first;
  for (const auto* rect : engine.FindAll<Platform::UI::RectTransform>()) {
    std::array<Platform::Vector2, 4> corners;
    if (rect->Object().Name() != name || !rect->ScreenCorners(corners)) continue;
    const Platform::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    if (centre.x < 0 || centre.y < 0 || centre.x >= static_cast<float>(screen.Width) || centre.y >= static_cast<float>(screen.Height)) continue;
    if (reaches(centre, rect->Object())) return centre;
    if (!first) first = centre;
  }
  if (first) return first;
  const auto p = Quarn::Game::MapRender::Units::ViewExtensions::GetUIPositionByName(engine, name);
  if (std::isinf(p.x) || std::isinf(p.y)) return std::nullopt;
  return p;
}

inline Platform::Vector2 Plus(Platform::Vector2 p, const Sc::IntPair& offset) {
  return {p.x + static_cast<float>(offset.x), p.y + static_cast<float>(offset.y)};
}

// The tools' models: a scenario of one listed task with one listed step, and a step with a
// message, a tip and an action tip; made once for the process.
inline const ScenarioPtr& SampleScenario() {
  static const ScenarioPtr scenario = [] {
    auto step = std::make_shared<Sc::ScenarioTaskStepSettings>();
    step->DescriptionKey = "Step";
    step->ShowInPopup = true;
    auto task = std::make_shared<Sc::ScenarioTaskSettings>();
    task->DescriptionKey = "Task";
    task->ShowInPopup = true;
    task->Steps = {step};
    auto settings = std::make_shared<Sc::ScenarioSettings>();
    settings->Tasks = {task};
    return std::make_shared<Sc::Scenario>(settings);
  }();
  return scenario;
}
inline const StepPtr& SampleStep() {
  static const StepPtr step = [] {
    auto s = std::make_shared<Sc::ScenarioTaskStepSettings>();
    s->Message = {{"Title", "Message"}};
    s->Tip = {Sc::Tip{}};
    s->Tip[0].Description = "Tip";
    s->ActionTip = {Sc::ActionTip{}};
    s->ActionTip[0].Description = "Action";
    return s;
  }();
  return step;
}

inline void Kill(Tw::TweenPtr& tween) {
  if (auto t = std::move(tween)) t->Kill();
}

}  // namespace Torvane::Quarn::View::Toast::TutorialBattleViewsHelpers
