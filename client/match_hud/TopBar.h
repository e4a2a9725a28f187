#pragma once
// The top bar of the match screen and the banner that announces a turn: the coin anchor the
// coin flights aim at, the economy bar (shown coins that lag the gains and follow the losses,
// the next turn's "+N", the kill progress), the players list and the new-turn banner.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/ObsList.h"
#include "match_hud/HudView.h"
#include "platform/ObjectRef.h"
#include "platform_tween/Tween.h"
#include "platform_ui/CanvasGroup.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/bind/ObsListAdapter.h"

namespace Torvane::Quarn::Game::Ui {

// Where the top bar's coin counter is for the running match: the charges view registers it at
// bind; the banner's coin copies fly to it.
class CoinIndicatorAnchor {
 public:
  static void Register(const CorePlay& play, Platform::SceneObject* indicator);
  // The registered counter, null when none is (or it is gone).
  static Platform::SceneObject* Get(const CorePlay& play);
};

// Registers the top bar's coin counter and clears the coin effects of an earlier showing.
class ChargesPerRound final : public HudView {
 public:
  ChargesPerRound();
  ~ChargesPerRound() override;
  Platform::SceneObject* effectsRoot = nullptr;
  Platform::SceneObject* indicatorObject = nullptr;
  void MissingReferences(std::vector<std::string>& out) const override { Require(indicatorObject, "indicatorObject", out); }

 protected:
  void OnBind() override;
};

class EconomyParametersView final : public HudView {
 public:
  EconomyParametersView();
  ~EconomyParametersView() override;
  Platform::UI::Label* coinsValue = nullptr;
  Platform::UI::Image* coinIcon = nullptr;
  Platform::UI::Label* coinsPerTurnValue = nullptr;
  Platform::UI::Label* summonTokensValue = nullptr;
  Platform::UI::Image* summonTokenIcon = nullptr;
  Platform::UI::Label* killsValue = nullptr;
  float scaleMaxValue = 1.3f, scaleMinValue = 0.9f, scaleMaxDuration = 0.12f;

  int CurrentCoinsNumber() const { return currentCoinsNumber_.Get(); }
  // The tokens the counter shows now (it lags the gains while their icons fly).
  int GetTokensValueOnIndicator() const { return currentSummonTokensNumber_.Get(); }
  int CoinsPerTurn() const { return coinsPerTurn_; }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void UpdateCoinsPerTurnIndicator();
  void UpdateKillsValueText();
  void AddCitiesListeners();
  void RemoveCitiesListeners();
  void ShowScaleAnimation(Platform::UI::Image* icon);

  Common::DataKeepers::Holder<int> currentCoinsNumber_{0};
  Common::DataKeepers::Holder<int> currentSummonTokensNumber_{0};
  int coinsPerTurn_ = 0;
  std::vector<std::function<void()>> cityListeners_;
  std::vector<Platform::Tweening::TweenPtr> animationSequences_;
};

// The turn's income: the coins the user's cities and roads bring at the start of a turn.
int CoinsPerTurn(const CorePlay& play);

class PlayerStatusView final : public Common::Quarn::Bind::BindableMono<MatchClient::PlayerStatus> {
 public:
  PlayerStatusView();
  ~PlayerStatusView() override;
  Platform::UI::Image* playerIndexFrameIcon = nullptr;
  Platform::UI::Label* playerIndexValue = nullptr;
  Platform::UI::Label* playerNameValue = nullptr;
  Platform::UI::Image* statusIcon = nullptr;
  // One child object per status picture: playing, step ended, disconnected, defeated.
  Platform::SceneObject* atProcessIcon = nullptr;
  Platform::SceneObject* endTurnIcon = nullptr;
  Platform::SceneObject* disconnectedIcon = nullptr;
  Platform::SceneObject* defeatIcon = nullptr;
  Platform::Color normalColor{1, 1, 1, 1};
  Platform::Color focusAttentionColor{1, 0.35f, 0.3f, 1};
  // The match the line belongs to (the list sets it before it binds the line).
  CorePlay* corePlay = nullptr;
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(MatchClient::PlayerStatus{"", 0, true, false, false, "Player", false}); }

 protected:
  void OnBind() override;
};

// The players list; each line is bound to one status of CorePlay.PlayerStatuses.
class PlayersStatusListView final : public Common::Quarn::Bind::ObsListAdapter<MatchClient::PlayerStatus, PlayerStatusView> {
 public:
  PlayersStatusListView();
  ~PlayersStatusListView() override;
  CorePlay* corePlay = nullptr;
  Core::View::ViewModel SampleModel() const override;

 protected:
  PlayerStatusView& CreateView(const MatchClient::PlayerStatus& element, int index) override;
};

// The new-turn banner; its end event lets the match enter the planning phase.
class NewTurnPopup final : public HudView {
 public:
  NewTurnPopup();
  ~NewTurnPopup() override;
  Platform::UI::CanvasGroup* content = nullptr;
  Platform::UI::Label* turnValue = nullptr;
  Platform::UI::Label* goldValue = nullptr;
  Platform::UI::Image* goldImage = nullptr;
  float contentFadeInTime = 0.5f, contentFadeOutTime = 0.3f;
  float labelTurnMoveInTime = 0.3f, labelTurnMoveOutTime = 0.3f;
  float labelGoldScaleUp = 1.5f, imageGoldScaleUp = 1.7f;
  float labelGoldScaleOutTime = 0.3f, labelGoldFadeInTime = 0.3f, imageGoldFadeInTime = 0.3f, imageGoldScaleOutTime = 0.3f;
  float imageGoldFlyTime = 0.7f;
  float delayBeforeHide = 0.7f;

  int CoinsValue() const { return coinsValue_; }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void RunAnimationShowContent();
  void ShowCoinsFlyAnimation();
  void AfterAnimationEnd();

  int coinsValue_ = 0;
  bool ended_ = false;
  Platform::Tweening::TweenPtr sequence_;
};

}  // namespace Torvane::Quarn::Game::Ui
