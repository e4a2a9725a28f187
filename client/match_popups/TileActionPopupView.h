#pragma once
// The confirmations of the tile actions of a city's territory that share one design: build,
// harvest, terraform, lay a road. The rules say whether the action is open now; the popup shows
// its title, icon, description, cost and what stands in the way, and one action button whose
// effect follows the block reason (act, open the tech tree at the missing technology, or say that
// coins are missing); any other reason leaves it unclickable.
#include <memory>
#include <string>
#include <vector>

#include "model/enums/TechnologyEnum.h"
#include "platform/Color.h"
#include "platform_templates/ViewLinks.h"
#include "rules/tiles/ActionBlockReason.h"
#include "rules/tiles/UserAction.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

using CoreGameLogic::CoreRules::ActionBlockReason;
using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;

// The links every tile action card has (one template layout for all five): the info block's
// icon and description, the price, and the action button (whose image is its own object's).
#define TORVANE_TILE_ACTION_CARD_LINKS(L) \
  L(Platform::UI::Label, titleValue)      \
  L(Platform::UI::Image, iconImage)       \
  L(Platform::UI::Label, descriptionLabel) \
  L(Platform::UI::Label, priceValueText)  \
  L(Platform::UI::Button, actionButton)   \
  L(Platform::UI::Label, actionButtonText) \
  L(Platform::UI::Button, closeButton)
struct TileActionCardLinks {
  TORVANE_VIEW_LINKS(TORVANE_TILE_ACTION_CARD_LINKS)
  Platform::UI::Image* actionButtonImage = nullptr;
  Platform::Color blockColor{0.95f, 0.35f, 0.3f, 1};
  Platform::Color specialsColor{0.55f, 0.9f, 0.5f, 1};
  Platform::Color actionButtonNormalColor{0.85f, 0.6f, 0.15f, 1};
  Platform::Color actionButtonResentColor{0.3f, 0.62f, 0.85f, 1};
};

// The shared card of build, harvest, terraform and road: availability, price, button and the
// handler's order; each kind says its title, texts, technology and acting call.
template <class A>
class TileActionPopupView : public Common::Quarn::Bind::BindableMono<std::shared_ptr<A>>, public TileActionCardLinks {
 public:
  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

  ActionBlockReason GetBlockReason() const { return blockReason; }
  bool IsActionAvailable() const { return isActionAvailable; }

 protected:
  void OnBind() override;

  virtual Core::View::ViewType Type() const = 0;
  virtual std::string TitleKey() const = 0;
  virtual std::string ActionKey() const = 0;
  virtual std::string Description() const = 0;
  virtual TechnologyEnum Technology() const = 0;
  virtual void Act() = 0;
  // After the popup is hidden for missing coins (the toast is shown by the card).
  virtual void OnNotEnoughCoins() {}
  // Before the tech tree opens.
  virtual void BeforeTechTree() {}
  // The close button honours the battle tutorial's lock (the harvest card).
  virtual bool TutorialLocksClose() const { return false; }
  // The colour postfix of this card's warnings.
  virtual std::string_view Postfix() const { return " </color>"; }
  std::string Warn(std::string_view text) const;
  // A new line with the warning text of a key, or nothing.
  std::string WarnLine(std::string_view key) const;

  bool isActionAvailable = false;
  ActionBlockReason blockReason = ActionBlockReason::None;

 private:
  void OnAction();
};

class BuildingDeployPopupView final : public TileActionPopupView<CoreGameLogic::CoreRules::TileBuildAction> {
 public:
  BuildingDeployPopupView();
  ~BuildingDeployPopupView() override;
 protected:
  Core::View::ViewType Type() const override { return Core::View::ViewType::Popup_BuildingDeployPopup; }
  std::string TitleKey() const override;
  std::string ActionKey() const override { return "TXT_DEPLOY"; }
  std::string Description() const override;
  TechnologyEnum Technology() const override;
  void Act() override;
  void OnNotEnoughCoins() override;
  std::string_view Postfix() const override { return "</color>"; }

 public:
  // The requirements line of the building's settings for this showing's block reason.
  std::string RequirementsText() const;
};

class HarvestPopupView final : public TileActionPopupView<CoreGameLogic::CoreRules::TileResourceGatheringAction> {
 public:
  HarvestPopupView();
  ~HarvestPopupView() override;
 protected:
  Core::View::ViewType Type() const override { return Core::View::ViewType::Popup_HarvestPopup; }
  std::string TitleKey() const override;
  std::string ActionKey() const override { return "TXT_HARVEST"; }
  std::string Description() const override;
  TechnologyEnum Technology() const override;
  void Act() override;
  void OnNotEnoughCoins() override;
  bool TutorialLocksClose() const override { return true; }
};

class TerraformingPopupView final : public TileActionPopupView<CoreGameLogic::CoreRules::TileTerraformingAction> {
 public:
  TerraformingPopupView();
  ~TerraformingPopupView() override;
 protected:
  Core::View::ViewType Type() const override { return Core::View::ViewType::Popup_TerraformingPopup; }
  std::string TitleKey() const override;
  std::string ActionKey() const override { return "TXT_TERRAFORM"; }
  std::string Description() const override;
  TechnologyEnum Technology() const override;
  void Act() override;
};

class LayRoadPopupView final : public TileActionPopupView<CoreGameLogic::CoreRules::TileRoadAction> {
 public:
  LayRoadPopupView();
  ~LayRoadPopupView() override;
 protected:
  Core::View::ViewType Type() const override { return Core::View::ViewType::Popup_LayRoadPopup; }
  std::string TitleKey() const override { return "TXT_LAYROAD"; }
  std::string ActionKey() const override { return "TXT_LAYROAD"; }
  std::string Description() const override;
  TechnologyEnum Technology() const override { return TechnologyEnum::Roads; }
  void Act() override;
  void OnNotEnoughCoins() override;
  void BeforeTechTree() override;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

// The links of a tile action card (the same for the four kinds).
template <class Self, class View>
class TileActionCardData : public T::ComponentRecord<Self, View> {
 public:
  TORVANE_RECORD_LINKS(TileActionCardData, TORVANE_TILE_ACTION_CARD_LINKS)
  void Connect(View& c, const T::TemplateLinks& l) const {
    ConnectLinks(c, l);
    c.actionButtonImage = Linked<UI::Image>(l, actionButton);
  }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
  }
};

class BuildingDeployPopupViewData : public TileActionCardData<BuildingDeployPopupViewData, BuildingDeployPopupView> {};
TORVANE_RECORD(BuildingDeployPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.BuildingDeployPopupViewData", "Torvane.Client");
class HarvestPopupViewData : public TileActionCardData<HarvestPopupViewData, HarvestPopupView> {};
TORVANE_RECORD(HarvestPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.HarvestPopupViewData", "Torvane.Client");
class TerraformingPopupViewData : public TileActionCardData<TerraformingPopupViewData, TerraformingPopupView> {};
TORVANE_RECORD(TerraformingPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.TerraformingPopupViewData", "Torvane.Client");
class LayRoadPopupViewData : public TileActionCardData<LayRoadPopupViewData, LayRoadPopupView> {};
TORVANE_RECORD(LayRoadPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.LayRoadPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
