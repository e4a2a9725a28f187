#pragma once
// The technology tree of a match: the popup (`Popup_TechTreeView`) that places every technology
// of the match's settings with its connector line to its parent, its status (researched, open
// with its price, locked), the turn counter, the economy bar and the inspiration button; one
// element per technology; and the HUD button that opens the tree and slides away outside the
// planning phase.
//
// The tree's elements come from the view pool and go back to it when the tree closes, so a
// second open binds parked elements instead of building them; the layout of the points is
// computed once per settings table.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "match_hud/HudView.h"
#include "match_hud/Rails.h"
#include "match_hud/tech/TechTreeLayout.h"
#include "model/enums/TechnologyEnum.h"
#include "platform/Color.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/PinchZoom.h"
#include "platform_ui/RectTransform.h"
#include "rules/technologies/ActionBlockReasonResearchTechnology.h"
#include "ui_toolkit/common_elements/TechnologyLine.h"
#include "ui_toolkit/view/ViewPoolApi.h"

namespace Torvane::Quarn::Game::Ui {

class EconomyParametersView;

// The match the match screen shows (set while its root is bound); the popups that are bound
// to something else than the match (the tech tree to a technology) find it here.
CorePlay* MatchOnScreen();
void SetMatchOnScreen(CorePlay* play);

using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using TechnologySettingsPtr = std::shared_ptr<CommonsEntity::GameSettings::Core::TechnologySettings>;
using CoreGameLogic::CoreRules::Technology::ActionBlockReasonResearchTechnology;
using CoreGameLogic::CoreRules::Technology::TechnologyStatus;

// "<color=#RRGGBBAA>" of a colour (the digits upper case).
std::string ColourTag(const Platform::Color& colour);

class TechTreeElementView final : public Common::Quarn::Bind::BindableMono<TechnologySettingsPtr> {
 public:
  Platform::UI::Button* techInfoButton = nullptr;
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Image* background = nullptr;
  Platform::UI::Label* labelValue = nullptr;
  Platform::UI::Image* labelFrame = nullptr;
  // The padlock shown instead of the icon while the meta game keeps the technology locked, so
  // the element does not read as a missing picture.
  Platform::SceneObject* metaLockMark = nullptr;
  Platform::Color activeHexBackground{0.85f, 0.6f, 0.15f, 1};
  Platform::Color openHexBackground{0.2f, 0.45f, 0.75f, 1};
  Platform::Color lockedHexBackground{0.22f, 0.24f, 0.3f, 1};
  Platform::Color lockedByMetaHexBackground{0.14f, 0.15f, 0.19f, 1};
  Platform::Color avaliableLabelFrame{0.12f, 0.14f, 0.2f, 0.94f};
  Platform::Color activeLabelFrame{0.55f, 0.38f, 0.08f, 1};
  Platform::Color blockColor{1, 0, 0, 1};
  Platform::Color availableTechNameColor{1, 1, 1, 1};
  Platform::Color unAvailableTechNameColor{0.45f, 0.47f, 0.52f, 1};
  float techInfoButtonScaleInterval = 0.1f;
  float techInfoButtonScaleMaxValue = 1.1f;
  float techInfoButtonScaleMinValue = 1;
  float techInfoButtonScaleMaxDuration = 0.25f;
  // The match; the tree sets it before it binds the element.
  CorePlay* corePlay = nullptr;

  static constexpr const char* kCoinIcon = "<sprite name=\"coin\">";
  TechnologyStatus Status() const { return technologyStatus_; }
  ActionBlockReasonResearchTechnology BlockReason() const { return blockReason_; }
  bool Pulsing() const { return itemSequence_ != nullptr; }
  void StartPulse();
  void StopPulse();
  void OnTap();
  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void CheckStatus();
  void SetBackground();
  void SetLabel();
  void SetIcon();
  bool OwnedByPlayer() const;

  TechnologyStatus technologyStatus_ = TechnologyStatus::LockedByParent;
  ActionBlockReasonResearchTechnology blockReason_ = ActionBlockReasonResearchTechnology::None;
  std::string coloringTextPrefix_;
  Platform::Tweening::TweenPtr itemSequence_;
};

class TechTreeView final : public Common::Quarn::Bind::BindableMono<TechnologyEnum> {
 public:
  Platform::UI::Button* closeButton = nullptr;
  Common::Quarn::Api::Pools::ViewTemplate elementPrefab;
  Platform::UI::RectTransform* root = nullptr;
  Platform::UI::Button* settingsButton = nullptr;
  EconomyParametersView* economyParametersView = nullptr;
  Platform::UI::Label* turnValue = nullptr;
  Platform::UI::Button* inspirationButton = nullptr;
  Platform::UI::Label* inspirationButtonIcon = nullptr;
  Platform::UI::Image* progressIndicator = nullptr;
  Platform::UI::PinchZoom* pinchableScrollRect = nullptr;
  Platform::UI::SpriteRef availableElementLine;
  Platform::UI::SpriteRef unavailableElementLine;
  float lineWidth = 10;
  // The lines are drawn in these colours (their sprites may be empty).
  Platform::Color lockedLineColor{0.3f, 0.33f, 0.4f, 1};
  Platform::Color openLineColor{0.85f, 0.6f, 0.15f, 1};
  std::string inspirationButtonEnabledIcon = "\u2600";
  std::string inspirationButtonDisabledIcon = "\u25CB";
  float zoomValueOnStart = 1;
  // Where the first technology goes, from the centre of the scroll area (the upper left).
  Platform::Vector2 treeOrigin{-566, 252};

  const std::vector<TechTreeElementView*>& Elements() const { return elements_; }
  const std::map<TechnologyEnum, Quarn::View::CommonElements::TechnologyLine>& Lines() const { return lines_; }
  TechTreeElementView* ElementOf(TechnologyEnum technology) const;
  // The points of the current settings (canvas units), as the elements and lines use them.
  const TechTreeLayout& Layout() const { return layout_; }

  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(TechnologyEnum::Default); }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  CorePlay& Play() const { return *play_; }
  void UpdateTurn(int turnNumber);
  void BuildLines();
  void BuildElements();
  void Focus(TechnologyEnum technology);
  void OpenLinesOf(TechnologyEnum technology);
  void SetInspirationAvailable(bool available);
  void SetUpInspirationButton();
  void StopInspirationListeners();

  CorePlay* play_ = nullptr;
  const TechTreeLayout::Table* layoutOf_ = nullptr;
  TechTreeLayout layout_;
  std::vector<TechTreeElementView*> elements_;
  std::map<TechnologyEnum, Quarn::View::CommonElements::TechnologyLine> lines_;
  bool inspirationListening_ = false;
  Common::DataKeepers::ListenerKey technologiesKey_{};
  Common::DataKeepers::ListenerKey phaseKey_{};
};

// The HUD button that opens the tree: slides out to the left when the planning phase ends (the
// rails' end of planning, the user's own "round ended" status, a state other than planning)
// and back when planning begins. The slide's time and distance are the skip button's.
class TechTreeButtonView final : public HudView {
 public:
  Platform::UI::Button* mainButton = nullptr;
  Platform::Transform* animationTarget = nullptr;
  RailsBar::RailsSkipUnitButton* configsRoot = nullptr;
  RailsBar::ElementSlide slide;

  void MissingReferences(std::vector<std::string>& out) const override { Require(mainButton, "mainButton", out); }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  float Distance() const { return configsRoot != nullptr ? configsRoot->TransitionDistance : 200; }
  float Time() const { return configsRoot != nullptr ? configsRoot->TransitionTime : 1; }
};

}  // namespace Torvane::Quarn::Game::Ui
