#pragma once
// The stored forms of the technology tree's views and of the pinch zoom of its scroll area.
#include "match_hud/HudData.h"
#include "match_hud/tech/ButtonTechInfoScrollView.h"
#include "match_hud/tech/ButtonTechInfoView.h"
#include "match_hud/tech/TechTree.h"
#include "match_hud/tech/TechTreeButtonView.h"
#include "match_hud/tech/TechTreeElementView.h"
#include "match_hud/tech/TechTreeView.h"
#include "platform_templates/StoredValues.h"
#include "platform_ui/PinchZoom.h"
#include "match_hud/EconomyParametersView.h"
#include "match_hud/RailsSkipUnitButton.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui::Data {

#define TORVANE_TECH_FIELD(Name) v.Field(#Name, &Self::Name)

class PinchZoomData : public T::ComponentRecord<PinchZoomData, Platform::UI::PinchZoom> {
 public:
  using Self = PinchZoomData;
  Ref Content = Ref::To<T::RectTransformData>();
  float MinZoom = 0.5f, MaxZoom = 2;
  void Apply(Platform::UI::PinchZoom& z) const {
    z.MinZoom = MinZoom;
    z.MaxZoom = MaxZoom;
  }
  void Connect(Platform::UI::PinchZoom& z, const T::TemplateLinks& l) const { z.Content = l.Get<Platform::UI::RectTransform>(Content); }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_TECH_FIELD(Content);
    TORVANE_TECH_FIELD(MinZoom);
    TORVANE_TECH_FIELD(MaxZoom);
  }
};
TORVANE_RECORD(PinchZoomData, T::ComponentData, "Torvane.Quarn.Game.Ui.PinchZoomData", "Torvane.Client");

class TechTreeElementViewData : public T::ComponentRecord<TechTreeElementViewData, TechTreeElementView> {
 public:
  using Self = TechTreeElementViewData;
  Ref techInfoButton, icon, background, labelValue, labelFrame, metaLockMark;
  void Connect(TechTreeElementView& c, const T::TemplateLinks& l) const {
    c.techInfoButton = Linked<Platform::UI::Button>(l, techInfoButton);
    c.icon = Linked<Platform::UI::Image>(l, icon);
    c.background = Linked<Platform::UI::Image>(l, background);
    c.labelValue = Linked<Platform::UI::Label>(l, labelValue);
    c.labelFrame = Linked<Platform::UI::Image>(l, labelFrame);
    c.metaLockMark = LinkedObject(l, metaLockMark);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_TECH_FIELD(techInfoButton);
    TORVANE_TECH_FIELD(icon);
    TORVANE_TECH_FIELD(background);
    TORVANE_TECH_FIELD(labelValue);
    TORVANE_TECH_FIELD(labelFrame);
    TORVANE_TECH_FIELD(metaLockMark);
  }
};
TORVANE_RECORD(TechTreeElementViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.TechTreeElementViewData", "Torvane.Client");

class TechTreeViewData : public T::ComponentRecord<TechTreeViewData, TechTreeView> {
 public:
  using Self = TechTreeViewData;
  Ref closeButton, root, settingsButton, economyParametersView, turnValue, inspirationButton, inspirationButtonIcon,
      progressIndicator, pinchableScrollRect;
  std::string elementPrefab;
  float lineWidth = 10;
  float zoomValueOnStart = 1;
  T::StoredColor lockedLineColor, openLineColor;
  void Apply(TechTreeView& c) const {
    c.lineWidth = lineWidth;
    c.zoomValueOnStart = zoomValueOnStart;
    c.lockedLineColor = lockedLineColor.Get();
    c.openLineColor = openLineColor.Get();
  }
  void Connect(TechTreeView& c, const T::TemplateLinks& l) const {
    c.closeButton = Linked<Platform::UI::Button>(l, closeButton);
    c.root = Linked<Platform::UI::RectTransform>(l, root);
    c.settingsButton = Linked<Platform::UI::Button>(l, settingsButton);
    c.economyParametersView = Linked<EconomyParametersView>(l, economyParametersView);
    c.turnValue = Linked<Platform::UI::Label>(l, turnValue);
    c.inspirationButton = Linked<Platform::UI::Button>(l, inspirationButton);
    c.inspirationButtonIcon = Linked<Platform::UI::Label>(l, inspirationButtonIcon);
    c.progressIndicator = Linked<Platform::UI::Image>(l, progressIndicator);
    c.pinchableScrollRect = Linked<Platform::UI::PinchZoom>(l, pinchableScrollRect);
    if (!elementPrefab.empty()) c.elementPrefab = Common::Quarn::Generic::ItemTemplates().Load(elementPrefab);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_TECH_FIELD(closeButton);
    TORVANE_TECH_FIELD(root);
    TORVANE_TECH_FIELD(settingsButton);
    TORVANE_TECH_FIELD(economyParametersView);
    TORVANE_TECH_FIELD(turnValue);
    TORVANE_TECH_FIELD(inspirationButton);
    TORVANE_TECH_FIELD(inspirationButtonIcon);
    TORVANE_TECH_FIELD(progressIndicator);
    TORVANE_TECH_FIELD(pinchableScrollRect);
    TORVANE_TECH_FIELD(elementPrefab);
    TORVANE_TECH_FIELD(lineWidth);
    TORVANE_TECH_FIELD(zoomValueOnStart);
    TORVANE_TECH_FIELD(lockedLineColor);
    TORVANE_TECH_FIELD(openLineColor);
  }
};
TORVANE_RECORD(TechTreeViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.TechTreeViewData", "Torvane.Client");

class TechTreeButtonViewData : public T::ComponentRecord<TechTreeButtonViewData, TechTreeButtonView> {
 public:
  using Self = TechTreeButtonViewData;
  Ref mainButton, animationTarget, configsRoot;
  void Connect(TechTreeButtonView& c, const T::TemplateLinks& l) const {
    c.mainButton = Linked<Platform::UI::Button>(l, mainButton);
    if (auto* o = LinkedObject(l, animationTarget)) c.animationTarget = &o->GetTransform();
    c.configsRoot = Linked<RailsBar::RailsSkipUnitButton>(l, configsRoot);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_TECH_FIELD(mainButton);
    TORVANE_TECH_FIELD(animationTarget);
    TORVANE_TECH_FIELD(configsRoot);
  }
};
TORVANE_RECORD(TechTreeButtonViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.TechTreeButtonViewData", "Torvane.Client");

class ButtonTechInfoViewData : public T::ComponentRecord<ButtonTechInfoViewData, ButtonTechInfoView> {
 public:
  using Self = ButtonTechInfoViewData;
  Ref elementButton, icon, tribeBelongingArea, tribeIcon, elementName;
  void Connect(ButtonTechInfoView& c, const T::TemplateLinks& l) const {
    c.elementButton = Linked<Platform::UI::Button>(l, elementButton);
    c.icon = Linked<Platform::UI::Image>(l, icon);
    c.tribeBelongingArea = LinkedObject(l, tribeBelongingArea);
    c.tribeIcon = Linked<Platform::UI::Image>(l, tribeIcon);
    c.elementName = Linked<Platform::UI::Label>(l, elementName);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_TECH_FIELD(elementButton);
    TORVANE_TECH_FIELD(icon);
    TORVANE_TECH_FIELD(tribeBelongingArea);
    TORVANE_TECH_FIELD(tribeIcon);
    TORVANE_TECH_FIELD(elementName);
  }
};
TORVANE_RECORD(ButtonTechInfoViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.ButtonTechInfoViewData", "Torvane.Client");

class ButtonTechInfoScrollViewData
    : public Common::Quarn::Generic::ListViewRecord<ButtonTechInfoScrollViewData, ButtonTechInfoScrollView> {};
TORVANE_RECORD(ButtonTechInfoScrollViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.ButtonTechInfoScrollViewData", "Torvane.Client");

#undef TORVANE_TECH_FIELD

}  // namespace Torvane::Quarn::Game::Ui::Data
