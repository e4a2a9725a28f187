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
struct RewardCardLinks {
  Platform::UI::Label* titleValue = nullptr;
  Platform::UI::Image* titleIcon = nullptr;
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Label* description = nullptr;
  Platform::UI::Button* closeButton = nullptr;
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

class PlayerEliminatedPopupView final
    : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::CoreGame::EndGame::PlayerEndGame>> {
 public:
  PlayerEliminatedPopupView();
  ~PlayerEliminatedPopupView() override;
  Platform::UI::Label* playerName = nullptr;
  Platform::UI::Label* fame = nullptr;
  Platform::UI::Label* eliminatingReason = nullptr;
  Platform::UI::Image* tribeIcon = nullptr;
  Platform::UI::Image* championIcon = nullptr;
  Platform::UI::Image* colorIcon = nullptr;
  Platform::UI::Button* closeButton = nullptr;
  Game::MapRender::PlayersColorHolder playersColorHolder{{{0.85f, 0.25f, 0.25f, 1}, {0.25f, 0.5f, 0.9f, 1}, {0.3f, 0.75f, 0.35f, 1},
                                                          {0.9f, 0.75f, 0.2f, 1}, {0.65f, 0.35f, 0.8f, 1}, {0.95f, 0.55f, 0.2f, 1},
                                                          {0.3f, 0.8f, 0.8f, 1}, {0.9f, 0.45f, 0.7f, 1}}};

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

// The inspiration offer; its model is always true.
class InspirationPopupView final : public Common::Quarn::Bind::BindableMono<bool> {
 public:
  InspirationPopupView();
  ~InspirationPopupView() override;
  Platform::UI::Label* description = nullptr;
  Platform::UI::Button* purchaseButton = nullptr;
  Platform::UI::Label* purchaseButtonText = nullptr;
  Platform::UI::Button* closeButton = nullptr;
  Platform::UI::Button* singleCloseButton = nullptr;
  Platform::UI::Image* coinIcon = nullptr;
  Platform::UI::Image* isInspirationAvaliableIcon = nullptr;
  Platform::UI::Image* purchaseButtonObscureImage = nullptr;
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
