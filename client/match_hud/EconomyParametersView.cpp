/*
 * Shows the user's coins, summon tokens, income per turn and kill count. Coins and tokens are held
 * twice, as the player's real amounts and as the amounts on display: a loss is copied to the
 * display at once, while a gain is counted up by the income animation's events. Income is worked
 * out anew whenever the phase, the map, the set of cities or a city's level or bonus changes. The
 * city listeners and the icon tweens are tracked by hand here, so OnUnbind has to release them.
 */
#include "match_hud/EconomyParametersView.h"

#include "match_hud/TopBar.h"
#include "match_hud/TopBarHelpers.h"
#include "app/LangIds.h"
#include "match_client/PhaseSequencer.h"
#include "model/queries/PlayerExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/City.h"
#include "model/state/end_game/PlayerResultGame.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/RectTransform.h"
#include "rules/economy/CoinRules.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Quarn::Game::Ui {

namespace Tw = Platform::Tweening;
using Common::DataKeepers::ObsEventType;
using MatchClient::AnimationIncomeEventType;
using MatchClient::MapEventType;
using TopBarHelpers::TopBarTweens;

void EconomyParametersView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void EconomyParametersView::OnBind() {
  if (!Live()) return;
  auto& player = Play().UserPlayer();
  // Takes over losses alone. Going from 10 to 7 shows 7 immediately; going from 7 to 12 leaves 7
  // on display until the income events further down raise it.
  BindSecretHolderEvent(&player.Coins, [this](auto&, int value, int old) {
    if (value < old) currentCoinsNumber_.Set(value);
  });
  BindHolderEvent(&player.SummonToken, [this](auto&, const int& value, const int& old) {
    if (value < old) currentSummonTokensNumber_.Set(value);
  });
  // The labels follow the displayed amounts and not the player's own, otherwise a gain would
  // appear before its icons have landed.
  BindText(&currentCoinsNumber_, coinsValue);
  BindText(&currentSummonTokensNumber_, summonTokensValue);
  BindHolderEvent(&player.UnitKillCounterForSummon, [this](auto&, const int&, const int&) { UpdateKillsValueText(); });
  BindHolderEvent(&Play().State, [this](auto&, const auto&, const auto&) { UpdateCoinsPerTurnIndicator(); });
  // These are the map events after which the income is worked out again; a new kind of event that
  // alters income has to be added to this list.
  BindEnumEvent(Play().MapEvents, [this](const MapEventType& type, const std::any&) {
    switch (type) {
      case MapEventType::CreateBuilding:
      case MapEventType::DestroyBuilding:
      case MapEventType::FinishedCaptureCity:
      case MapEventType::CreateRoad:
      case MapEventType::CityLevelUpRewardSelected:
        UpdateCoinsPerTurnIndicator();
        break;
      default:
        break;
    }
  });
  BindDictEvent(&player.Cities, [this](const ObsEventType& type, const auto&) {
    if (type != ObsEventType::AddAfter && type != ObsEventType::RemoveAfter && type != ObsEventType::ClearAfter) return;
    // After the change, so that the listeners follow exactly the cities the player now holds.
    RemoveCitiesListeners();
    AddCitiesListeners();
    UpdateCoinsPerTurnIndicator();
  });
  // Each completed icon adds one, but never beyond what the player really holds: with 7 shown and
  // 12 held, five icons reach 12 and a sixth changes nothing except the icon's pulse.
  BindEnumEvent(Play().AnimationController->AnimationIncomeEvent, [this](const AnimationIncomeEventType& type, const std::any&) {
    const auto& p = Play().UserPlayer();
    switch (type) {
      case AnimationIncomeEventType::CoinCompleteAction:
        if (currentCoinsNumber_.Get() < p.Coins.GetValue()) currentCoinsNumber_.Set(currentCoinsNumber_.Get() + 1);
        ShowScaleAnimation(coinIcon);
        break;
      case AnimationIncomeEventType::SummonTokenCompleteAction:
        if (currentSummonTokensNumber_.Get() < p.SummonToken.Get()) currentSummonTokensNumber_.Set(currentSummonTokensNumber_.Get() + 1);
        ShowScaleAnimation(summonTokenIcon);
        break;
      case AnimationIncomeEventType::CoinsLastAnimationComplete:
        // The last icon settles the display on the real amount, which covers gains where the
        // number of icons differs from the number of coins.
        currentCoinsNumber_.Set(p.Coins.GetValue());
        break;
      case AnimationIncomeEventType::TokensLastAnimationComplete:
        currentSummonTokensNumber_.Set(p.SummonToken.Get());
        break;
      default:
        break;
    }
  });
  // The first amounts are set outright, since the listeners above ignore gains and no animation
  // will bring in what the player already has.
  currentCoinsNumber_.Set(player.Coins.GetValue());
  currentSummonTokensNumber_.Set(player.SummonToken.Get());
  UpdateKillsValueText();
  // The cities held at bind are followed from the start, so "+N" never goes stale.
  AddCitiesListeners();
  UpdateCoinsPerTurnIndicator();
}

// The city listeners capture this view, so they must be gone before it is; the pulses are stopped
// for the same reason of not outliving the binding.
void EconomyParametersView::OnUnbind() {
  RemoveCitiesListeners();
  for (auto& s : animationSequences_) {
    if (s) s->Kill();
  }
  animationSequences_.clear();
}

// Call it only after RemoveCitiesListeners or on an empty list, as a second run over the same
// cities would add a second pair of listeners to each.
void EconomyParametersView::AddCitiesListeners() {
  for (const auto& [id, city] : Play().UserPlayer().Cities) {
    // A weak pointer lets the stored remover outlive its city: if the city has been destroyed
    // there is nothing left to detach, and the remover does not keep it alive.
    std::weak_ptr<CommonsEntity::CoreGame::City> weak = city;
    auto update = [this](auto&, const int&, const int&) { UpdateCoinsPerTurnIndicator(); };
    const auto level = city->Level.AddListener(update);
    const auto bonus = city->BonusCoins.AddListener(update);
    cityListeners_.push_back([weak, level, bonus] {
      if (auto c = weak.lock()) {
        c->Level.RemoveListener(level);
        c->BonusCoins.RemoveListener(bonus);
      }
    });
  }
}

void EconomyParametersView::RemoveCitiesListeners() {
  // Emptying the list afterwards makes a repeated call harmless, such as an unbind that follows a
  // change of cities.
  for (auto& remove : cityListeners_) remove();
  cityListeners_.clear();
}

void EconomyParametersView::UpdateCoinsPerTurnIndicator() {
  coinsPerTurn_ = Ui::CoinsPerTurn(Play());
  if (coinsPerTurnValue != nullptr) coinsPerTurnValue->SetText("+" + std::to_string(coinsPerTurn_));
}

void EconomyParametersView::UpdateKillsValueText() {
  if (killsValue == nullptr) return;
  // With 2 kills counted and 5 needed for a summon this reads "2/5 " followed by the translated
  // word.
  killsValue->SetText(std::to_string(Play().UserPlayer().UnitKillCounterForSummon.Get()) + "/" +
                      std::to_string(Play().Settings().Core->CommandCoreParameters->CountKilledForAddSummon) + " " +
                      Text(Core::LangIds::TXT_KILLS));
}

void EconomyParametersView::ShowScaleAnimation(Platform::UI::Image* icon) {
  if (icon == nullptr) return;
  auto& t = icon->GetTransform();
  auto seq = TopBarTweens(*this).NewSequence();
  // With the default values the icon grows to 1.3 and shrinks to 0.9, each in 0.12 seconds, and
  // the callback then snaps it back to 1.
  seq->Append(Tw::Tweens::ScaleTo(t, {scaleMaxValue, scaleMaxValue, 1}, scaleMaxDuration));
  seq->Append(Tw::Tweens::ScaleTo(t, {scaleMinValue, scaleMinValue, 1}, scaleMaxDuration));
  // The callback runs later, when the icon may already be destroyed, so it holds a reference that
  // it checks and not the raw pointer.
  seq->AppendCallback([ref = Platform::ObjectRef<Platform::UI::Image>(icon)] {
    if (auto* i = ref.Get()) i->GetTransform().SetLocalScale({1, 1, 1});
  });
  // Finished pulses are dropped before the new one is stored, so the list does not grow with every
  // coin that lands.
  std::erase_if(animationSequences_, [](const Tw::TweenPtr& s) { return !s || !s->IsActive(); });
  animationSequences_.push_back(seq);
}
EconomyParametersView::EconomyParametersView() = default;
EconomyParametersView::~EconomyParametersView() = default;

}  // namespace Torvane::Quarn::Game::Ui
