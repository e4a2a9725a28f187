#include "match_hud/TopBar.h"

#include <map>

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
using MatchClient::AnimationsRailsStateEventType;
using MatchClient::MapEventType;

namespace {
Tw::TweenManager& TopBarTweens(const Platform::Component& c) { return c.Host().System<Tw::TweenManager>(); }
std::map<const CorePlay*, Platform::ObjectRef<Platform::SceneObject>>& Anchors() {
  static std::map<const CorePlay*, Platform::ObjectRef<Platform::SceneObject>> anchors;
  return anchors;
}
}  // namespace

// ---- coin anchor ----

void CoinIndicatorAnchor::Register(const CorePlay& play, Platform::SceneObject* indicator) {
  if (indicator == nullptr) {
    Anchors().erase(&play);
  } else {
    Anchors()[&play] = Platform::ObjectRef<Platform::SceneObject>(indicator);
  }
}

Platform::SceneObject* CoinIndicatorAnchor::Get(const CorePlay& play) {
  const auto it = Anchors().find(&play);
  return it == Anchors().end() ? nullptr : it->second.Get();
}

void ChargesPerRound::OnBind() {
  if (!Live()) return;
  if (effectsRoot != nullptr) {
    auto& t = effectsRoot->GetTransform();
    for (int i = t.ChildCount() - 1; i >= 0; --i) Host().Destroy(t.GetChild(i).Object());
  }
  CoinIndicatorAnchor::Register(Play(), indicatorObject);
}

// ---- economy bar ----

int CoinsPerTurn(const CorePlay& play) {
  const auto& player = play.UserPlayer();
  int coins = 0;
  for (const auto& [id, city] : player.Cities) coins += CoreGameLogic::CoreRules::EconomicRules::CoinRules::GetCoinsPassiveCity(*play.GameState, player, *city);
  return coins + CommonsEntity::CoreGame::PlayerExtention::GetCoinsPerRoads(player);
}

void EconomyParametersView::MissingReferences(std::vector<std::string>& out) const {
  Require(coinsValue, "coinsValue", out);
  Require(coinsPerTurnValue, "coinsPerTurnValue", out);
}

void EconomyParametersView::OnBind() {
  if (!Live()) return;
  auto& player = Play().UserPlayer();
  BindSecretHolderEvent(&player.Coins, [this](auto&, int value, int old) {
    if (value < old) currentCoinsNumber_.Set(value);
  });
  BindHolderEvent(&player.SummonToken, [this](auto&, const int& value, const int& old) {
    if (value < old) currentSummonTokensNumber_.Set(value);
  });
  BindText(&currentCoinsNumber_, coinsValue);
  BindText(&currentSummonTokensNumber_, summonTokensValue);
  BindHolderEvent(&player.UnitKillCounterForSummon, [this](auto&, const int&, const int&) { UpdateKillsValueText(); });
  BindHolderEvent(&Play().State, [this](auto&, const auto&, const auto&) { UpdateCoinsPerTurnIndicator(); });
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
        currentCoinsNumber_.Set(p.Coins.GetValue());
        break;
      case AnimationIncomeEventType::TokensLastAnimationComplete:
        currentSummonTokensNumber_.Set(p.SummonToken.Get());
        break;
      default:
        break;
    }
  });
  currentCoinsNumber_.Set(player.Coins.GetValue());
  currentSummonTokensNumber_.Set(player.SummonToken.Get());
  UpdateKillsValueText();
  // The cities held at bind are followed from the start, so "+N" never goes stale.
  AddCitiesListeners();
  UpdateCoinsPerTurnIndicator();
}

void EconomyParametersView::OnUnbind() {
  RemoveCitiesListeners();
  for (auto& s : animationSequences_) {
    if (s) s->Kill();
  }
  animationSequences_.clear();
}

void EconomyParametersView::AddCitiesListeners() {
  for (const auto& [id, city] : Play().UserPlayer().Cities) {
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
  for (auto& remove : cityListeners_) remove();
  cityListeners_.clear();
}

void EconomyParametersView::UpdateCoinsPerTurnIndicator() {
  coinsPerTurn_ = Ui::CoinsPerTurn(Play());
  if (coinsPerTurnValue != nullptr) coinsPerTurnValue->SetText("+" + std::to_string(coinsPerTurn_));
}

void EconomyParametersView::UpdateKillsValueText() {
  if (killsValue == nullptr) return;
  killsValue->SetText(std::to_string(Play().UserPlayer().UnitKillCounterForSummon.Get()) + "/" +
                      std::to_string(Play().Settings().Core->CommandCoreParameters->CountKilledForAddSummon) + " " +
                      Text(Core::LangIds::TXT_KILLS));
}

void EconomyParametersView::ShowScaleAnimation(Platform::UI::Image* icon) {
  if (icon == nullptr) return;
  auto& t = icon->GetTransform();
  auto seq = TopBarTweens(*this).NewSequence();
  seq->Append(Tw::Tweens::ScaleTo(t, {scaleMaxValue, scaleMaxValue, 1}, scaleMaxDuration));
  seq->Append(Tw::Tweens::ScaleTo(t, {scaleMinValue, scaleMinValue, 1}, scaleMaxDuration));
  seq->AppendCallback([ref = Platform::ObjectRef<Platform::UI::Image>(icon)] {
    if (auto* i = ref.Get()) i->GetTransform().SetLocalScale({1, 1, 1});
  });
  std::erase_if(animationSequences_, [](const Tw::TweenPtr& s) { return !s || !s->IsActive(); });
  animationSequences_.push_back(seq);
}

// ---- players list ----

void PlayerStatusView::OnBind() {
  const auto& status = Model();
  if (statusIcon != nullptr) statusIcon->SetColor(normalColor);
  bool defeated = false;
  if (corePlay != nullptr && corePlay->GameState) {
    for (const auto& [id, player] : corePlay->GameState->Players) {
      if (id.ToString() == status.PlayerId &&
          player->ResultGameData->ResultGame == CommonsEntity::CoreGame::Enums::ResultGameActionTypeEnum::Defeat) {
        defeated = true;
      }
    }
  }
  Platform::SceneObject* shown = defeated                              ? defeatIcon
                                 : status.IsOnline && !status.IsEndRound ? atProcessIcon
                                 : status.IsOnline                      ? endTurnIcon
                                                                        : disconnectedIcon;
  for (auto* icon : {atProcessIcon, endTurnIcon, disconnectedIcon, defeatIcon}) {
    if (icon != nullptr) icon->SetActive(icon == shown);
  }
  if ((defeated || !status.IsOnline) && statusIcon != nullptr) statusIcon->SetColor(focusAttentionColor);
  if (playerIndexValue != nullptr) playerIndexValue->SetText(std::to_string(status.PlayerIndex + 1));
  std::string name = status.PlayerName;
  if (corePlay != nullptr) {
    if (name.empty()) name = LocalText(*corePlay, Core::LangIds::TXT_PLAYER);
    if (status.PlayerId == corePlay->PlayerId.ToString()) name = LocalText(*corePlay, Core::LangIds::TXT_ME);
  }
  ShowPlainText(playerNameValue, std::move(name));
  if (playerIndexFrameIcon != nullptr) {
    static const Platform::Color colours[] = {{0.85f, 0.25f, 0.2f, 1}, {0.2f, 0.45f, 0.85f, 1}, {0.25f, 0.7f, 0.3f, 1},
                                              {0.9f, 0.75f, 0.2f, 1}, {0.6f, 0.3f, 0.75f, 1}, {0.2f, 0.7f, 0.75f, 1},
                                              {0.9f, 0.5f, 0.15f, 1}, {0.85f, 0.4f, 0.6f, 1}};
    const int n = static_cast<int>(std::size(colours));
    playerIndexFrameIcon->SetColor(colours[((status.PlayerIndex % n) + n) % n]);
  }
}

Core::View::ViewModel PlayersStatusListView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<Common::DataKeepers::ObsList<MatchClient::PlayerStatus>>());
}

PlayerStatusView& PlayersStatusListView::CreateView(const MatchClient::PlayerStatus& element, int index) {
  // The line needs the match: bound once more now that it knows it.
  PlayerStatusView& view = ObsListAdapter::CreateView(element, index);
  view.corePlay = corePlay;
  view.Bind(element);
  return view;
}

// ---- new-turn banner ----

void NewTurnPopup::MissingReferences(std::vector<std::string>& out) const {
  Require(content, "content", out);
  Require(turnValue, "turnValue", out);
  Require(goldValue, "goldValue", out);
  Require(goldImage, "goldImage", out);
}

void NewTurnPopup::OnBind() {
  ended_ = true;  // a banner without a match owes it nothing
  if (!Live()) return;
  ended_ = false;
  coinsValue_ = CoinsPerTurn(Play());
  const bool coins = coinsValue_ > 0;
  if (goldImage != nullptr) goldImage->Object().SetActive(coins);
  if (goldValue != nullptr) {
    goldValue->Object().SetActive(coins);
    goldValue->SetText(std::to_string(coinsValue_));
  }
  if (turnValue != nullptr) {
    turnValue->SetText(Text(Core::LangIds::TXT_TURN) + " " + std::to_string(Play().GameState->TurnInfo->TurnNumber + 1));
  }
  RunAnimationShowContent();
}

void NewTurnPopup::OnUnbind() {
  if (sequence_) sequence_->Kill();
  sequence_.reset();
  if (ended_) return;
  // Closed before its end (Escape, the popups hidden): the match waits for the end event all the
  // same, and the coins the banner would have flown are shown at once. On the next frame, out of
  // the hide that unbinds the banner; a match left meanwhile runs nothing.
  ended_ = true;
  CorePlay* play = Model();
  play->RunNextFrame([play] {
    if (!play->AnimationController) return;
    play->AnimationController->AnimationIncomeEvent.Fire(AnimationIncomeEventType::CoinsLastAnimationComplete, std::any());
    play->AnimationController->AnimationRailsBarPhaseEndEvent.Fire(AnimationsRailsStateEventType::NewTurnHide);
  });
}

void NewTurnPopup::RunAnimationShowContent() {
  const float width = static_cast<float>(Host().GetScreen().Width);
  auto* turn = turnValue != nullptr ? &turnValue->GetTransform() : nullptr;
  if (turn != nullptr) {
    auto p = turn->LocalPosition();
    turn->SetLocalPosition({width, p.y, p.z});
  }
  if (goldValue != nullptr) {
    goldValue->GetTransform().SetLocalScale({labelGoldScaleUp, labelGoldScaleUp, 1});
    goldValue->SetAlpha(0);
  }
  if (goldImage != nullptr) {
    goldImage->GetTransform().SetLocalScale({imageGoldScaleUp, imageGoldScaleUp, 1});
    goldImage->SetAlpha(0);
  }
  if (content != nullptr) content->Alpha = 0;
  auto seq = TopBarTweens(*this).NewSequence();
  if (content != nullptr) seq->Append(Tw::Tweens::FadeTo(*content, 1, contentFadeInTime)->SetEase(Tw::Ease::OutQuad).shared_from_this());
  if (turn != nullptr) seq->Append(Tw::Tweens::LocalMoveXTo(*turn, 0, labelTurnMoveInTime)->SetEase(Tw::Ease::OutBack).shared_from_this());
  if (coinsValue_ > 0 && goldValue != nullptr && goldImage != nullptr) {
    seq->Append(Tw::Tweens::ScaleTo(goldValue->GetTransform(), {1, 1, 1}, labelGoldScaleOutTime));
    seq->Join(Tw::Tweens::FadeTo(*goldValue, 1, labelGoldFadeInTime));
    seq->Join(Tw::Tweens::FadeTo(*goldImage, 1, imageGoldFadeInTime));
    seq->Join(Tw::Tweens::ScaleTo(goldImage->GetTransform(), {1, 1, 1}, imageGoldScaleOutTime));
  }
  seq->AppendInterval(delayBeforeHide);
  Platform::ObjectRef<NewTurnPopup> self(this);
  seq->AppendCallback([self] {
    auto* v = self.Get();
    if (v == nullptr || v->ended_) return;
    if (v->coinsValue_ > 0) {
      v->ShowCoinsFlyAnimation();
    } else {
      v->AfterAnimationEnd();
    }
  });
  if (turn != nullptr) seq->Append(Tw::Tweens::LocalMoveXTo(*turn, -width, labelTurnMoveOutTime));
  if (content != nullptr) seq->Join(Tw::Tweens::FadeTo(*content, 0, contentFadeOutTime));
  seq->SetLink(Object());
  sequence_ = seq;
}

void NewTurnPopup::ShowCoinsFlyAnimation() {
  auto* anchor = CoinIndicatorAnchor::Get(Play());
  if (anchor != nullptr && goldImage != nullptr) {
    const auto target = anchor->GetTransform().Position();
    const auto start = goldImage->GetTransform().Position();
    CorePlay* play = Model();
    for (int i = 0; i < coinsValue_; ++i) {
      // A copy of the coin picture under the top-bar counter, where the banner's coin stands.
      auto& copy = Host().NewObject("CoinCopy", &anchor->GetTransform());
      auto& rect = copy.AddComponent<Platform::UI::RectTransform>();
      rect.SetSizeDelta(goldImage->GetTransform().Object().GetComponent<Platform::UI::RectTransform>()->SizeDelta());
      auto& image = copy.AddComponent<Platform::UI::Image>();
      image.SetSprite(goldImage->GetSprite());
      image.SetColor(goldImage->GetColor());
      image.RaycastTarget = false;
      copy.GetTransform().SetPosition(start);
      auto seq = Host().System<Tw::TweenManager>().NewSequence();
      seq->Append(Tw::Tweens::MoveTo(copy.GetTransform(), target, imageGoldFlyTime)->SetEase(Tw::Ease::InQuad).shared_from_this());
      seq->AppendInterval(0.2f * static_cast<float>(i));
      Platform::ObjectRef<Platform::SceneObject> ref(&copy);
      const auto serial = play->MatchSerial();
      seq->OnComplete([play, ref, serial] {
        if (play->MatchSerial() == serial && play->AnimationController) {
          play->AnimationController->AnimationIncomeEvent.Fire(AnimationIncomeEventType::CoinCompleteAction, std::any());
        }
        if (auto* o = ref.Get()) o->Host().Destroy(*o);
      });
      seq->SetLink(copy);
    }
  }
  if (goldImage != nullptr) goldImage->Object().SetActive(false);
  AfterAnimationEnd();
}

void NewTurnPopup::AfterAnimationEnd() {
  if (ended_) return;
  ended_ = true;
  CorePlay& play = Play();
  play.AnimationController->AnimationRailsBarPhaseEndEvent.Fire(AnimationsRailsStateEventType::NewTurnHide);
  play.Services().Views->Hide(Core::View::ViewType::Popup_NewTurnPopup);
}

// Made and destroyed here, not inline in the header: the hud's record source makes every view,
// and an inline constructor compiled the view's bindable bases and members there.
ChargesPerRound::ChargesPerRound() = default;
ChargesPerRound::~ChargesPerRound() = default;
EconomyParametersView::EconomyParametersView() = default;
EconomyParametersView::~EconomyParametersView() = default;
NewTurnPopup::NewTurnPopup() = default;
NewTurnPopup::~NewTurnPopup() = default;
PlayerStatusView::PlayerStatusView() = default;
PlayerStatusView::~PlayerStatusView() = default;
PlayersStatusListView::PlayersStatusListView() = default;
PlayersStatusListView::~PlayersStatusListView() = default;

}  // namespace Torvane::Quarn::Game::Ui
