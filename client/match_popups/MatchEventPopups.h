#pragma once
// The popups of match events: the reward found in ruins, the bonus for meeting another tribe, a
// player's elimination, and the inspiration offer of the tech tree (a technology for coins once
// a round).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map_scene/MapCommonRenderer.h"
#include "model/phase_events/items/PlayerMeetEnemyBonusPhaseEvent.h"
#include "model/state/end_game/PlayerEndGame.h"
#include "model/state/end_game/Reward.h"
#include "platform/Color.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

// What a reward card shows: the message of its first field that is set, and its icon.
struct RewardLine {
  enum class Icon { Coins, Technology, Population, Food, SummonToken };
  std::string Key;  // empty for a reward with nothing set
  Icon Kind = Icon::Coins;
};
// The first set field of the reward in the order coins, technology, population, food, summon
// tokens, with the message keys of ruins (`meeting` false) or of a meeting.
RewardLine RewardLineOf(const CommonsEntity::CoreGame::Rewards::Reward& reward, bool meeting);

// The links of the ruins and meeting cards.
#define TORVANE_REWARD_CARD_LINKS(L)                                  \
  L(Platform::UI::Label, titleValue)                                  \
  L(Platform::Templates::Optional<Platform::UI::Image>, titleIcon)    \
  L(Platform::UI::Image, icon)                                        \
  L(Platform::UI::Label, description)                                 \
  L(Platform::UI::Button, closeButton)
struct RewardCardLinks {
  TORVANE_VIEW_LINKS(TORVANE_REWARD_CARD_LINKS)
};

class ExploreRuinsRewardPopupView final
    : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::CoreGame::Rewards::Reward>>,
      public RewardCardLinks {
 public:
  ExploreRuinsRewardPopupView();
  ~ExploreRuinsRewardPopupView() override;
  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

class MeetEnemyBonusPopupView final
    : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::PhaseEvents::Items::PlayerMeetEnemyBonusPhaseEvent>>,
      public RewardCardLinks {
 public:
  MeetEnemyBonusPopupView();
  ~MeetEnemyBonusPopupView() override;
  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;

 private:
  std::optional<std::string> templateTitle_;
};

#define TORVANE_PLAYER_ELIMINATED_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, playerName) \
  L(Platform::UI::Label, fame) \
  L(Platform::UI::Label, eliminatingReason) \
  L(Platform::Templates::Optional<Platform::UI::Image>, tribeIcon) \
  L(Platform::Templates::Optional<Platform::UI::Image>, championIcon) \
  L(Platform::Templates::Optional<Platform::UI::Image>, colorIcon) \
  L(Platform::UI::Button, closeButton)
class PlayerEliminatedPopupView final
    : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::CoreGame::EndGame::PlayerEndGame>> {
 public:
  PlayerEliminatedPopupView();
  ~PlayerEliminatedPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_PLAYER_ELIMINATED_POPUP_VIEW_LINKS)
  Game::MapRender::PlayersColorHolder playersColorHolder{{{0.85f, 0.25f, 0.25f, 1}, {0.25f, 0.5f, 0.9f, 1}, {0.3f, 0.75f, 0.35f, 1},
                                                          {0.9f, 0.75f, 0.2f, 1}, {0.65f, 0.35f, 0.8f, 1}, {0.95f, 0.55f, 0.2f, 1},
                                                          {0.3f, 0.8f, 0.8f, 1}, {0.9f, 0.45f, 0.7f, 1}}};

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

#define TORVANE_INSPIRATION_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, description) \
  L(Platform::UI::Button, purchaseButton) \
  L(Platform::UI::Label, purchaseButtonText) \
  L(Platform::UI::Button, closeButton) \
  L(Platform::UI::Button, singleCloseButton) \
  L(Platform::Templates::Optional<Platform::UI::Image>, coinIcon) \
  L(Platform::Templates::Optional<Platform::UI::Image>, isInspirationAvaliableIcon) \
  L(Platform::Templates::Optional<Platform::UI::Image>, purchaseButtonObscureImage)
// The inspiration offer; its model is always true.
class InspirationPopupView final : public Common::Quarn::Bind::BindableMono<bool> {
 public:
  InspirationPopupView();
  ~InspirationPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_INSPIRATION_POPUP_VIEW_LINKS)
  Platform::Color blockColor{0.95f, 0.35f, 0.3f, 1};
  Platform::Color inspirationAvaliableIcon{0.85f, 0.6f, 0.15f, 1};
  Platform::Color inspirationUnavaliableIcon{0.35f, 0.38f, 0.46f, 1};

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(true); }
  bool IsInspirationAvaliable() const { return isInspirationAvaliable; }
  int RequiredCoins() const { return requiredCoinsNumber; }

 protected:
  void OnBind() override;

 private:
  bool isInspirationAvaliable = false;
  int currentPlayerCoinsNumber = 0;
  int requiredCoinsNumber = 0;
};

}  // namespace Torvane::Quarn::View::Popups
