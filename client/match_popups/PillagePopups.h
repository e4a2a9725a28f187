#pragma once
// What a raider takes for a pillaged city: a bonus to the raid's loot, summon tokens, a unit, or
// a champion picked from a list (those the player's tokens pay for open, the others locked);
// the choice is checked by the rules when it is applied, and the champion button only opens when
// at least one champion is affordable.
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/ObsList.h"
#include "model/enums/UnitTypeEnum.h"
#include "platform/Color.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"

namespace Torvane::Platform {
class SceneObject;
}
namespace Torvane::Platform::UI {
class Button;
class Image;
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

namespace SelectChampionToSummon {
// One champion of the list, for the pillaged city.
class SelectChampionToSummonItem {
 public:
  SelectChampionToSummonItem(const Common::Guid& pillagedCityGuid, UnitTypeEnum unitType)
      : pillagedCityGuid_(pillagedCityGuid), unitType_(unitType) {}
  const Common::Guid& GetPillagedCityGuid() const { return pillagedCityGuid_; }
  UnitTypeEnum GetUnitType() const { return unitType_; }

 private:
  Common::Guid pillagedCityGuid_;
  UnitTypeEnum unitType_;
};
}  // namespace SelectChampionToSummon

using ChampionItem = std::shared_ptr<SelectChampionToSummon::SelectChampionToSummonItem>;
using ChampionList = Common::DataKeepers::ObsList<ChampionItem>;

#define TORVANE_SELECT_CHAMPION_TO_SUMMON_ITEM_VIEW_LINKS(L) \
  L(Platform::UI::Image, portrait) \
  L(Platform::Templates::Optional<Platform::UI::Label>, unitName) \
  L(Platform::SceneObject, itemLock) \
  L(Platform::UI::Label, price) \
  L(Platform::UI::Button, itemButton)
// A champion's portrait, name and summon cost; locked when the player's tokens are short.
class SelectChampionToSummonItemView final : public Common::Quarn::Bind::BindableMono<ChampionItem> {
 public:
  SelectChampionToSummonItemView();
  ~SelectChampionToSummonItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_SELECT_CHAMPION_TO_SUMMON_ITEM_VIEW_LINKS)
  Platform::Color avaliableTuPurchasePriceColor{0.94f, 0.93f, 0.89f, 1};
  Platform::Color unavaliableTuPurchasePriceColor{0.95f, 0.35f, 0.3f, 1};

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;
  bool IsAffordable() const { return isAvaliableToPurchase; }

 protected:
  void OnBind() override;

 private:
  void OnChoose();

  int cost = 0;
  bool isAvaliableToPurchase = false;
};

class SelectChampionToSummonScrollView final : public Common::Quarn::Bind::ObsListAdapter<ChampionItem, SelectChampionToSummonItemView> {
 public:
  SelectChampionToSummonScrollView();
  ~SelectChampionToSummonScrollView() override;
  Core::View::ViewModel SampleModel() const override;
};

#define TORVANE_SELECT_CHAMPION_TO_SUMMON_POPUP_VIEW_LINKS(L) \
  L(SelectChampionToSummonScrollView, selectChampionToSummonScrollView)
class SelectChampionToSummonPopupView final
    : public Common::Quarn::Bind::BindableMono<std::shared_ptr<std::vector<ChampionItem>>> {
 public:
  SelectChampionToSummonPopupView();
  ~SelectChampionToSummonPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_SELECT_CHAMPION_TO_SUMMON_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override {
    MissingLinks(out);
  }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups
