/*
 * Flies token icons into the match screen's token counter. OnBind ties the flights to three
 * sources: a destroyed unit that the user's statistics list as a kill, the playback's summon
 * reward, and the end of the upkeep. ShowKillReward and ShowGrantedTokens build their icons with
 * NewToken under effectsRoot and pass them to Fly. On landing, Fly's callback destroys the icon
 * and fires SummonTokenCompleteAction, unless the match serial has changed since the launch.
 */
#include "match_hud/TokenRewardAnimationView.h"
#include "match_hud/EconomyParametersView.h"

#include "match_hud/RewardFlyHelpers.h"
#include "app/Log.h"
#include "map_scene/MapCommonRenderer.h"
#include "map_scene/CameraNavigation.h"
#include "match_client/PhaseSequencer.h"
#include "match_hud/TopBar.h"
#include "match_hud/actions/ActionsBar.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStatisticsManager.h"
#include "model/state/unit/Unit.h"
#include "platform/Engine.h"
#include "platform/ObjectRef.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/Image.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Quarn::Game::Ui {

namespace Tw = Platform::Tweening;
using MatchClient::AnimationIncomeEventType;
using MatchClient::AnimationsEventType;
using MatchClient::UnitsEventType;
using RewardFlyHelpers::LiveChildren;

void TokenRewardAnimationView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

// Counts the children of effectsRoot, so a granted token still waiting out its delay is included,
// and a landed one drops out when its callback destroys it.
int TokenRewardAnimationView::Flying() const { return LiveChildren(effectsRoot); }

void TokenRewardAnimationView::OnBind() {
  if (!Live()) return;
  // Tokens left over from an earlier showing go.
  if (effectsRoot != nullptr) {
    const auto children = effectsRoot->GetTransform().Children();
    for (auto* t : children) Host().Destroy(t->Object());
  }
  CorePlay& play = Play();
  BindEnumEvent(play.UnitEvents, [this](const UnitsEventType& type, const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit) {
    // Kills count only while the match plays.
    if (type != UnitsEventType::DestroyUnit || !Play().Playing.Get()) return;
    if (!unit) {
      // A destroy without its unit has no tile to fly from; it is logged and the playback goes on.
      if (Core::Log::Logger() != nullptr) Core::Log::Error("No created unit for token reward effect");
      return;
    }
    const auto& stats = Play().UserPlayer().StatisticsManager;
    if (!stats) return;
    // The kill record must already be in the statistics when DestroyUnit fires, or no token flies.
    // The loop does not stop at a match, so two records with the same id launch two tokens.
    for (const auto& kill : stats->KilledUnits) {
      if (kill && kill->IdUnit == unit->Id) ShowKillReward(*unit);
    }
  });
  BindEnumEvent(play.AnimationController->AnimationEvent, [this](const AnimationsEventType& type, const std::any& payload) {
    if (type != AnimationsEventType::SummonReward) return;
    // The pointer form of any_cast gives null instead of throwing when the payload is empty or
    // holds a type other than int32; the reward then counts as one token.
    const auto* count = std::any_cast<std::int32_t>(&payload);
    ShowGrantedTokens(count != nullptr ? *count : 1);
  });
  BindHolderEvent(&play.State, [this](auto&, const CorePlayState& state, const CorePlayState& old) {
    // After the upkeep the counter catches up with the tokens the player holds.
    if (old != CorePlayState::Upkeep || state == CorePlayState::Upkeep || economyParametersView == nullptr) return;
    // With 3 on the indicator and 5 held, 2 tokens fly; an indicator level with the held count or
    // above it starts nothing.
    const int shown = economyParametersView->GetTokensValueOnIndicator();
    const int held = Play().UserPlayer().SummonToken.Get();
    if (shown < held) ShowGrantedTokens(held - shown);
  });
}

// Dereferences effectsRoot, so callers check it for null first. The returned token lives until the
// landing callback in Fly destroys it.
Platform::SceneObject& TokenRewardAnimationView::NewToken(float scale, const Platform::Color& tint) {
  auto& token = Host().NewObject("Token", &effectsRoot->GetTransform());
  auto& rect = token.AddComponent<Platform::UI::RectTransform>();
  rect.SetSizeDelta({iconSize, iconSize});
  auto& image = token.AddComponent<Platform::UI::Image>();
  image.SetSprite(ActionsBar::HudIcons().GetSummonTokenIcon());
  image.SetColor(tint);
  image.PreserveAspect = true;
  // The icon crosses other controls on its way and must not catch their pointer input.
  image.RaycastTarget = false;
  token.GetTransform().SetLocalPosition({0, 0, 0});
  token.GetTransform().SetLocalScale({scale, scale, 0});
  return token;
}

void TokenRewardAnimationView::Fly(Platform::SceneObject& token, float delay, float time) {
  // The target is read once at launch, so a counter that moves during the flight does not bend the
  // path.
  const Platform::Vector3 target = indicatorObject->GetTransform().Position();
  auto seq = Host().System<Tw::TweenManager>().NewSequence();
  seq->AppendInterval(delay);
  seq->Append(Tw::Tweens::JumpTo(token.GetTransform(), target, curveFactor, 1, time));
  seq->SetEase(Tw::Ease::Linear);
  CorePlay* play = Model();
  const auto serial = play->MatchSerial();
  Platform::ObjectRef<Platform::SceneObject> ref(&token);
  // The callback holds the play, the serial and a weak reference to the token, not the view. The
  // token may already be gone when it runs, hence the check before Destroy.
  seq->AppendCallback([play, serial, ref] {
    if (auto* o = ref.Get()) o->Host().Destroy(*o);
    if (play->MatchSerial() == serial && play->AnimationController) {
      play->AnimationController->AnimationIncomeEvent.Fire(AnimationIncomeEventType::SummonTokenCompleteAction, std::any());
    }
  });
  seq->SetLink(token);
}

void TokenRewardAnimationView::ShowGrantedTokens(int count) {
  if (count < 1 || effectsRoot == nullptr || indicatorObject == nullptr) return;
  for (int i = 0; i < count; ++i) {
    auto& token = NewToken(0.4f, {1, 1, 1, 1});
    // Starts are staggered: with the default 0.3 delay and 2 second flight, 3 tokens leave at 0,
    // 0.3 and 0.6, and the last lands at 2.6 seconds.
    Fly(token, delayBetweenSummonEffects * static_cast<float>(i), movingTimeFromScreenMiddle);
    // Each shrinks away as it goes.
    auto shrink = Host().System<Tw::TweenManager>().NewSequence();
    // A sequence plays its appended steps one after another, so the shrink needs its own sequence
    // to overlap the flight. The same delay and duration bring the scale to zero just as the token
    // arrives.
    shrink->AppendInterval(delayBetweenSummonEffects * static_cast<float>(i));
    shrink->Append(Tw::Tweens::ScaleTo(token.GetTransform(), {0, 0, 0}, movingTimeFromScreenMiddle));
    shrink->SetEase(Tw::Ease::Linear);
    shrink->SetLink(token);
  }
}

void TokenRewardAnimationView::ShowKillReward(const CommonsEntity::CoreGame::Unit& unit) {
  if (effectsRoot == nullptr || indicatorObject == nullptr) return;
  auto& token = NewToken(0.5f, glowColor);
  if (mapDimension != nullptr && camera != nullptr) {
    // The tile's screen point is used directly as the token's position, with z flattened to 0.
    // Without a map or camera the token keeps its start at the centre of effectsRoot.
    const auto p = camera->CurrentCamera().WorldToScreenPoint(mapDimension->GetTilePosition(unit.Position.X, unit.Position.Y));
    token.GetTransform().SetPosition({p.x, p.y, 0});
  }
  Fly(token, 0, movingToIndicatorTimeFromUnit);
}
TokenRewardAnimationView::TokenRewardAnimationView() = default;
TokenRewardAnimationView::~TokenRewardAnimationView() = default;

}  // namespace Torvane::Quarn::Game::Ui
