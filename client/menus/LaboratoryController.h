#pragma once
// The laboratory (Menu_LaboratoryScreen): the meta technologies as a tree of items, an info panel
// for the selected technology (name, icon, description, price and research time, or its state),
// the action button that starts a research and, while the selected technology is under research,
// the time left and the speed-up button with its gem cost. Starts and speed-ups go to the meta
// server through the research adapter's client; the screen shows what the server answers (the
// profile takes the answer's record). Every time left is read on the server's clock.
//
// Its model is the menu state, as every menu screen's. In portrait the panel covers the tree's
// lower half and has a close button; in landscape it stands at the right. The tree lies in a
// scroll view that drags and zooms (pinch or wheel), with a line from each parent to each child
// technology. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/BoolHolder.h"
#include "data_keepers/Holder.h"
#include "data_keepers/ObsList.h"
#include "menus/LaboratoryItem.h"
#include "menus/LaboratoryTreeView.h"
#include "menus/LaboratoryUnlocksView.h"
#include "menus/RoomsNotificationsButtonView.h"
#include "menus/MenuRecord.h"
#include "meta_adapters/Menu.h"
#include "platform/Color.h"
#include "platform/ObjectRef.h"
#include "platform/Screen.h"
#include "platform/Vector2.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/PinchZoom.h"
#include "platform_ui/ScrollRect.h"
#include "ui_toolkit/common_elements/TechnologyLine.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View {

#define TORVANE_LABORATORY_CONTROLLER_LINKS(L)                       \
  L(View::LaboratoryTreeView, tree)                                  \
  L(Platform::UI::RectTransform, root)                               \
  L(Platform::UI::RectTransform, linesRoot)                          \
  L(Platform::UI::ScrollRect, scrollView)                            \
  L(Platform::UI::PinchZoom, pinchableScrollRect)                    \
  L(View::LaboratoryUnlocksView, buttonTechInfoScrollView)           \
  L(View::CommonElements::RoomsNotificationsButtonView, roomNotificationButtonView) \
  L(Platform::UI::RectTransform, screen)                             \
  L(Platform::UI::RectTransform, topBarContainer)                    \
  L(Platform::UI::RectTransform, treeContainer)                      \
  L(Platform::UI::RectTransform, infoContainer)                      \
  L(Platform::UI::Button, infoContainerCloseButton)                  \
  L(Platform::UI::Label, techName)                                   \
  L(Platform::UI::Image, techIcon)                                   \
  L(Platform::UI::Label, techDescription)                            \
  L(Platform::UI::RectTransform, nameObject)                         \
  L(Platform::SceneObject, costContainer)                            \
  L(Platform::UI::Label, priceValueText)                             \
  L(Platform::UI::Label, learningTime)                               \
  L(Platform::SceneObject, completeSign)                             \
  L(Platform::UI::Label, learningText)                               \
  L(Platform::SceneObject, lowFortressLevelLabelContainer)           \
  L(Platform::UI::Label, lowFortressLevelLabel)                      \
  L(Platform::UI::Button, speedUpLearnButton)                        \
  L(Platform::UI::Label, speedUpLearnCostLabel)                      \
  L(Platform::UI::Label, learningTimeLabel)                          \
  L(Platform::UI::Button, actionButton)                              \
  L(Platform::UI::Label, inActionButtonText)                         \
  L(Platform::UI::Label, underActionButtonText)                      \
  L(Platform::UI::Label, actionButtonIcon)                           \
  L(Platform::Templates::Stored<float>, itemStepX)                   \
  L(Platform::Templates::Stored<float>, itemStepY)                   \
  L(Platform::Templates::Stored<float>, zoomValueOnStart)            \
  L(Platform::Templates::Stored<float>, lineWidth)                   \
  L(Platform::Templates::Stored<float>, borderFillingPixelsCorrection) \
  L(Platform::Templates::Stored<float>, iconAndPricePortraitY)       \
  L(Platform::Templates::Stored<float>, iconAndPriceLandscapeY)      \
  L(Platform::Templates::Stored<float>, actionButtonRotateAnimationTime) \
  L(Platform::Templates::Stored<float>, actionButtonFillingAnimationTime)
class LaboratoryController final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  using TechnologyEnum = LaboratoryItem::TechnologyEnum;
  using Item = std::shared_ptr<LaboratoryItem>;
  using ItemList = Common::DataKeepers::ObsList<Item>;
  using Unlocks = Common::DataKeepers::ObsList<Game::Ui::TechDependentEntity>;
  using Line = CommonElements::TechnologyLine;

  LaboratoryController();
  ~LaboratoryController() override;
  TORVANE_VIEW_LINKS(TORVANE_LABORATORY_CONTROLLER_LINKS)

  // The look's colours (not stored).
  Platform::Color actionButtonNormalColor{0.2f, 0.24f, 0.33f, 1};
  Platform::Color actionButtonLearnColor{0.25f, 0.55f, 0.3f, 1};
  Platform::Color actionButtonLockedColor{0.3f, 0.32f, 0.38f, 1};
  Platform::Color avaliableToBuyPriceColor{0.96f, 0.72f, 0.22f, 1};
  Platform::Color unAvaliableToBuyPriceColor{0.86f, 0.24f, 0.2f, 1};
  // The connector lines: closed until the parent is available and the child not locked.
  Platform::Color lockedLineColor{0.24f, 0.27f, 0.35f, 1};
  Platform::Color openLineColor{0.96f, 0.72f, 0.22f, 1};

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // The selected technology's item; empty when none is selected. Items set it, the panel's
  // close button clears it.
  Common::DataKeepers::Holder<Item> SelectedTechnology;
  Common::DataKeepers::BoolHolder portraitOrientation{false};
  Platform::ScreenOrientation prevousScreenOrientation = Platform::ScreenOrientation::Unknown;

  // What the screen shows, for its owner and its checks.
  const ItemList& Items() const { return *items; }
  // The shown item view of the technology, or null.
  LaboratoryItemView* ItemView(TechnologyEnum technology) const;
  bool IsSelectedTechResearch() const { return isSelectedTechResearch; }
  bool StartInFlight() const { return selectedForBuyingTechnology != nullptr; }
  float TimeToEnd() const { return timeToEnd; }
  float AllTimeForResearch() const { return allTimeForResearch; }
  // One line per parent and child in the tree, parent first.
  const std::vector<Line>& Lines() const { return lines_; }
  // Whether the line shows its open look.
  bool IsOpened(const Line& line) const;
  // What the selected technology opens (empty with no selection).
  const Unlocks& TechDependentEntities() const { return *techDependentEntities; }

  // Stops (true) or allows again (false) the tree's drags, wheel and pinch; FocusOnTech still
  // moves it.
  void BlockScroll(bool block);
  // Scrolls the tree so that the technology's item is in view (as far as the tree reaches);
  // nothing for a technology not in the tree.
  void FocusOnTech(TechnologyEnum technology);

 protected:
  void OnBind() override;
  void OnUnbind() override;
  void Update() override;

 private:
  void BuildItems();
  void BuildLines();
  void DestroyLines();
  void OpenLines();
  void FillUnlocks(TechnologyEnum technology);
  void OnSelectionChange();
  void FillInfo();
  void HideInfoParts();
  void SetUpActionButton();
  void OnActionClick();
  void StartResearch(const Item& item);
  void OnSpeedUpClick();
  int SpeedUpCost() const;
  void Tick();
  void LayoutInfo();
  void OnOrientationChange();
  void StopAnimation();
  void SelectDefault();
  static LaboratoryController* StillAsking(const Platform::ObjectRef<LaboratoryController>& self, std::uint64_t bind);

  std::shared_ptr<ItemList> items = std::make_shared<ItemList>();
  std::shared_ptr<Unlocks> techDependentEntities = std::make_shared<Unlocks>();
  // The items' places in the tree (the settings with X and Y of the tree's layout): the lines'
  // points.
  std::shared_ptr<CommonElements::TechTreePoints::MetaTable> layout_;
  std::vector<Line> lines_;
  // The item whose start request is out.
  Item selectedForBuyingTechnology;
  bool isSelectedTechResearch = false;
  float timeToEnd = 0;
  float allTimeForResearch = 0;
  // Seconds to the next tick of the selected research's countdown.
  float untilTick_ = 0;
  // The action button's animation time while a start is out; negative while it is stopped.
  float animationTime_ = -1;
  bool hasPreviousScreenRect_ = false;
  Platform::Vector2 previousScreenRect_;
  std::uint64_t bindCount_ = 0;
};

}  // namespace Torvane::Quarn::View

namespace Torvane::Quarn::View::Data {

TORVANE_LINK_RECORD(LaboratoryControllerData, LaboratoryController, TORVANE_LABORATORY_CONTROLLER_LINKS,
                    "Torvane.Quarn.View.LaboratoryControllerData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Data
