#pragma once
// The reward cards of match events: the reward found in ruins and the bonus for meeting another
// tribe (one card design, two views).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map_scene/MapCommonRenderer.h"
#include "model/phase_events/items/PlayerMeetEnemyBonusPhaseEvent.h"
#include "model/state/end_game/Reward.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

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

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

// The links of a reward card (ruins, meeting).
template <class Self, class View>
class RewardCardData : public T::ComponentRecord<Self, View> {
 public:
  TORVANE_RECORD_LINKS(RewardCardData, TORVANE_REWARD_CARD_LINKS)
  void Connect(View& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
  }
};

class ExploreRuinsRewardPopupViewData : public RewardCardData<ExploreRuinsRewardPopupViewData, ExploreRuinsRewardPopupView> {};
TORVANE_RECORD(ExploreRuinsRewardPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.ExploreRuinsRewardPopupViewData", "Torvane.Client");
class MeetEnemyBonusPopupViewData : public RewardCardData<MeetEnemyBonusPopupViewData, MeetEnemyBonusPopupView> {};
TORVANE_RECORD(MeetEnemyBonusPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.MeetEnemyBonusPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
