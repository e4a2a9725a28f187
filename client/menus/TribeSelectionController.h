#pragma once
// The tribe selection screen (Menu_TribeSelectionScreen): every tribe of the meta settings as a
// tile, with the tile of tribes to come last; the selected tile's tribe in the info panel (icon,
// name, starting unit and technology); buying a tribe not opened with tribal coins, and making an
// opened tribe the one the player brings into matches, both through the meta server. Tiles open
// only through the profile's opened tribes; the player's tribe is the profile's selected tribe.
//
// Its model is the menu state, as every menu screen's (it reads nothing of it). In portrait the
// grid is over the info panel, which then has a close button; in landscape they are side by
// side. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/BoolHolder.h"
#include "data_keepers/ObsList.h"
#include "menus/MenuRecord.h"
#include "menus/TribeSelectionGridView.h"
#include "menus/TribeSelectionItem.h"
#include "meta_adapters/Menu.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "platform/Color.h"
#include "platform/ObjectRef.h"
#include "platform/Screen.h"
#include "platform/Vector2.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View {

#define TORVANE_TRIBE_SELECTION_CONTROLLER_LINKS(L)                          \
  L(Platform::UI::Button, actionButton)                                      \
  L(Platform::SceneObject, actionButtonIcon)                                 \
  L(Platform::UI::Label, inActionButtonText)                                 \
  L(Platform::UI::Label, actionButtonText)                                   \
  L(Platform::UI::Label, selectedText)                                       \
  L(Platform::UI::Label, motivateText)                                       \
  L(Platform::UI::Label, priceText)                                          \
  L(Platform::UI::Button, selectButton)                                      \
  L(Platform::UI::RectTransform, screen)                                     \
  L(Platform::UI::RectTransform, topBarContainer)                            \
  L(Platform::UI::RectTransform, tribesContainer)                            \
  L(Platform::UI::RectTransform, infoContainer)                              \
  L(Platform::SceneObject, purchaseAnimationContainer)                       \
  L(Platform::SceneObject, randomTribePurchaseIcon)                          \
  L(Platform::Transform, randomTribePurchaseIconBackground)                  \
  L(Platform::UI::Button, infoContainerCloseButton)                          \
  L(View::TribeSelectionGridView, tribeSelectionGridView)                    \
  L(Platform::UI::Image, tribesContainerTribeIcon)                           \
  L(Platform::SceneObject, tribesContainerTribeIconBackground)               \
  L(Platform::UI::Label, tribesContainerStartTechnologyText)                 \
  L(Platform::UI::Image, tribesContainerStartTechnologyIcon)                 \
  L(Platform::UI::Label, tribesContainerUnitName)                            \
  L(Platform::UI::Image, tribesContainerUnitIcon)                            \
  L(Platform::UI::Label, tribesContainerTribeName)                           \
  L(Platform::UI::Label, tribeAbilitiesDescriptionText)                      \
  L(Platform::UI::Label, nonTribeInfoText)                                   \
  L(Platform::UI::RectTransform, tribeIconObject)                            \
  L(Platform::SceneObject, bonusContainer)                                   \
  L(Platform::UI::Label, bonusContainerText)                                 \
  L(Platform::UI::Button, tribeUnitButton)                                   \
  L(Platform::UI::Button, tribeTechnologyButton)                             \
  L(Platform::UI::Button, purchaseButton)                                    \
  L(Platform::Templates::Stored<std::string>, inActionButtonHelpText)        \
  L(Platform::Templates::Stored<std::string>, commingSoonTribeImage)         \
  L(Platform::Templates::Stored<float>, borderFillingPixelsCorrection)       \
  L(Platform::Templates::Stored<float>, actionButtonRotateAnimationTime)     \
  L(Platform::Templates::Stored<float>, actionButtonFillingAnimationTime)    \
  L(Platform::Templates::Stored<float>, tribeIconAndPricePortraitY)          \
  L(Platform::Templates::Stored<float>, tribeIconAndPriceLandscapeY)         \
  L(Platform::Templates::Stored<float>, randomTribeBackgroundRotateAnimationTime)
class TribeSelectionController final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  using TribesEnum = CommonsEntity::CoreGame::TribesEnum;
  using Tile = std::shared_ptr<TribeSelectionItem>;
  using TileList = Common::DataKeepers::ObsList<Tile>;

  TribeSelectionController();
  ~TribeSelectionController() override;
  TORVANE_VIEW_LINKS(TORVANE_TRIBE_SELECTION_CONTROLLER_LINKS)

  // The price colours and the help state's colours (the look's, not stored).
  Platform::Color avaliableToBuyPriceColor{0.96f, 0.72f, 0.22f, 1};
  Platform::Color unAvaliableToBuyPriceColor{0.86f, 0.24f, 0.2f, 1};
  Platform::Color actionButtonHelpColor{0.2f, 0.24f, 0.33f, 1};
  Platform::Color inActionButtonTextHelpColor{0.96f, 0.72f, 0.22f, 1};
  Platform::Color inActionButtonTextNormalColor{0.93f, 0.94f, 0.96f, 1};

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // A tile's Selected turned true: it becomes the shown tile and every other tile is deselected.
  void OnSelectionChange(TribeSelectionItem& tile);

  // What the screen shows, for its owner and its checks.
  const TileList& Tiles() const { return *tribesSelectionElementsList; }
  const TribeSelectionItem* SelectedTile() const { return selectedTribeSelectionItem; }
  bool PurchaseInFlight() const { return tribeSelectionItemForBuying != nullptr; }
  bool MakeDefaultInFlight() const { return tribeSelectionItemForMakeDefault != nullptr; }
  Common::DataKeepers::BoolHolder portraitOrientation{false};
  // The last screen orientation handled (kept between binds, as the pooled screen is).
  Platform::ScreenOrientation prevousScreenOrientation = Platform::ScreenOrientation::Unknown;

 protected:
  void OnBind() override;
  void OnUnbind() override;
  void Update() override;

 private:
  void BuildTiles();
  void SelectPlayersTribe();
  void RefreshElements();
  void RefreshInfo();
  void RefreshButtons();
  void RefreshBonus();
  void RemoveBoughtOutTiles();
  void LayoutContainers();
  void CloseInfo();
  void OnOrientationChange();
  void Purchase();
  void MakeDefault();
  void ShowUnitPopup();
  void ShowTechnologyPopup();
  void StopUnlocking();
  // The list's entry of the selected tile (none for a tile not in the list).
  Tile SelectedListTile() const;
  // The screen when it is still the bind that sent a request (an answer to an earlier bind, or
  // after the screen went, leaves it alone); null otherwise.
  static TribeSelectionController* StillAsking(const Platform::ObjectRef<TribeSelectionController>& self, std::uint64_t bind);
  // The request's answer arrived: its tile let go, the buttons refreshed.
  void Settle(Tile& request);
  bool IsOpened(TribesEnum tribe) const;
  bool IsPlayersTribe(TribesEnum tribe) const;
  bool IsExistNotPurchasedTribe() const;

  std::shared_ptr<TileList> tribesSelectionElementsList = std::make_shared<TileList>();
  TribeSelectionItem* selectedTribeSelectionItem = nullptr;
  // The tiles whose purchase or default-tribe request is out (kept alive by the requests).
  Tile tribeSelectionItemForBuying;
  Tile tribeSelectionItemForMakeDefault;
  std::string avaliableToBuyColoringTextPrefix;
  std::string unAvaliableToBuyColoringTextPrefix;
  std::string coloringTextPostfix = " </color>";
  float correctionByTopBarHeight = 0;
  bool hasPreviousScreenRect_ = false;
  Platform::Vector2 previousScreenRect_;
  CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum tribeUnit{};
  CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum tribeTechnology{};
  // The unlocking animation's running time; negative while it is stopped.
  float unlockingTime_ = -1;
  // Each bind's number: an answer to a request of an earlier bind leaves the screen alone.
  std::uint64_t bindCount_ = 0;
};

}  // namespace Torvane::Quarn::View

namespace Torvane::Quarn::View::Data {

TORVANE_LINK_RECORD(TribeSelectionControllerData, TribeSelectionController, TORVANE_TRIBE_SELECTION_CONTROLLER_LINKS,
                    "Torvane.Quarn.View.TribeSelectionControllerData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Data
