#pragma once
// What a raider takes for a pillaged city: a bonus to the raid's loot, summon tokens, a unit, or
// a champion; the choice is checked by the rules when it is applied, and the champion button only
// opens when at least one champion is affordable.
#include <string>
#include <vector>

#include "data_keepers/Guid.h"
#include "model/enums/UnitTypeEnum.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform::UI {
class Button;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

#define TORVANE_PILLAGE_BONUS_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Button, battleBonusButton) \
  L(Platform::UI::Button, summonTokenButton) \
  L(Platform::UI::Button, unitsButton) \
  L(Platform::UI::Button, championButton) \
  L(Platform::UI::Button, closeButton) \
  L(Platform::UI::Label, battleBonusText) \
  L(Platform::UI::Label, summonTokensText)
class PillageBonusPopupView final : public Common::Quarn::Bind::BindableMono<Common::Guid> {
 public:
  PillageBonusPopupView();
  ~PillageBonusPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_PILLAGE_BONUS_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

  // Every possible champion when one is affordable, else none.
  const std::vector<UnitTypeEnum>& AvailableChampions() const { return avaliableChampions; }
  int TokensReward() const { return tokensRewardValue; }

 protected:
  void OnBind() override;
  void OnUnbind() override { avaliableChampions.clear(); }

 private:
  void OnBattleBonus();
  void OnSummonTokens();
  void OnUnits();
  void OnChampion();
  void Done();

  std::vector<UnitTypeEnum> avaliableChampions;
  int pillagedCityLevel = 0;
  int tokensRewardValue = 0;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(PillageBonusPopupViewData, PillageBonusPopupView, TORVANE_PILLAGE_BONUS_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.PillageBonusPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
