#pragma once
// The champion a raider picks from a list: those the player's tokens pay for open, the others
// locked (the popup, its list and the list's rows).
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
#include "match_popups/PopupRecord.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::MatchClient {
class CorePlay;
}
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
// The summon tokens a champion of the type costs the player.
int SummonCost(const MatchClient::CorePlay& play, UnitTypeEnum type);
// Whether the city's pillage reward still waits for the player (the rules' check before any choice).
bool RewardPending(const MatchClient::CorePlay& play, const Common::Guid& city);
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

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(SelectChampionToSummonItemViewData, SelectChampionToSummonItemView, TORVANE_SELECT_CHAMPION_TO_SUMMON_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.SelectChampionToSummonItemViewData", "Torvane.Client");
class SelectChampionToSummonScrollViewData
    : public Common::Quarn::Generic::ListViewRecord<SelectChampionToSummonScrollViewData, SelectChampionToSummonScrollView> {};
TORVANE_RECORD(SelectChampionToSummonScrollViewData, T::ComponentData,
               "Torvane.Quarn.View.Popups.SelectChampionToSummonScrollViewData", "Torvane.Client");

TORVANE_LINK_RECORD(SelectChampionToSummonPopupViewData, SelectChampionToSummonPopupView, TORVANE_SELECT_CHAMPION_TO_SUMMON_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.SelectChampionToSummonPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
