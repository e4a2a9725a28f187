/*
 * Holds the stored records that turn the technology tree's templates into live components. A
 * record keeps plain values and references: Reflect lists its fields to a visitor, Apply copies
 * the values onto the component, and Connect resolves the references through the template's links.
 * TechTreeViewData also loads the prefab from which the tree gets its elements. The records made
 * by the link macro take their members from the view's own link list, so a link added there
 * reaches the record too.
 */
#pragma once
// The stored forms of the technology tree's views and of the pinch zoom of its scroll area.
#include "match_hud/HudRecord.h"
#include "match_hud/tech/ButtonTechInfoScrollView.h"
#include "match_hud/tech/ButtonTechInfoView.h"
#include "match_hud/tech/TechTree.h"
#include "match_hud/tech/TechTreeButtonView.h"
#include "match_hud/tech/TechTreeElementView.h"
#include "match_hud/tech/TechTreeView.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/PinchZoom.h"
#include "match_hud/EconomyParametersView.h"
#include "match_hud/RailsSkipUnitButton.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui::Data {

// The member's own name becomes the stored field name, so renaming a member also renames its field
// in the stored form.
#define TORVANE_TECH_FIELD(Name) v.Field(#Name, &Self::Name)

// The scroll area's pinch zoom is an engine component, not a view: its record stays by hand.
class PinchZoomData : public T::ComponentRecord<PinchZoomData, Platform::UI::PinchZoom> {
 public:
  using Self = PinchZoomData;
  Ref Content = Ref::To<T::RectTransformData>();
  float MinZoom = 0.5f, MaxZoom = 2;
  void Apply(Platform::UI::PinchZoom& z) const {
    z.MinZoom = MinZoom;
    z.MaxZoom = MaxZoom;
  }
  // Content is stored as a reference and not as a value, so it is set here, where the links can
  // turn it into the live rect transform.
  void Connect(Platform::UI::PinchZoom& z, const T::TemplateLinks& l) const { z.Content = l.Get<Platform::UI::RectTransform>(Content); }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_TECH_FIELD(Content);
    TORVANE_TECH_FIELD(MinZoom);
    TORVANE_TECH_FIELD(MaxZoom);
  }
};
TORVANE_RECORD(PinchZoomData, T::ComponentData, "Torvane.Quarn.Game.Ui.PinchZoomData", "Torvane.Client");

TORVANE_LINK_RECORD(TechTreeElementViewData, TechTreeElementView, TORVANE_TECH_TREE_ELEMENT_VIEW_LINKS,
                    "Torvane.Quarn.Game.Ui.TechTreeElementViewData", "Torvane.Client");

// Written out because this view has plain values beside its links. A new plain value needs a line
// in Apply to reach the view and a line in Reflect to be stored.
class TechTreeViewData : public T::ComponentRecord<TechTreeViewData, TechTreeView> {
 public:
  using Self = TechTreeViewData;
  TORVANE_RECORD_LINKS(TechTreeViewData, TORVANE_TECH_TREE_VIEW_LINKS)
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
    ConnectLinks(c, l);
    // With an empty path the view's prefab is not touched. If it is then null, TechTreeView names
    // it in MissingReferences and builds no elements.
    if (!elementPrefab.empty()) c.elementPrefab = Common::Quarn::Generic::ItemTemplates().Load(elementPrefab);
  }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_TECH_FIELD(elementPrefab);
    TORVANE_TECH_FIELD(lineWidth);
    TORVANE_TECH_FIELD(zoomValueOnStart);
    TORVANE_TECH_FIELD(lockedLineColor);
    TORVANE_TECH_FIELD(openLineColor);
  }
};
TORVANE_RECORD(TechTreeViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.TechTreeViewData", "Torvane.Client");

TORVANE_LINK_RECORD(TechTreeButtonViewData, TechTreeButtonView, TORVANE_TECH_TREE_BUTTON_VIEW_LINKS,
                    "Torvane.Quarn.Game.Ui.TechTreeButtonViewData", "Torvane.Client");

TORVANE_LINK_RECORD(ButtonTechInfoViewData, ButtonTechInfoView, TORVANE_BUTTON_TECH_INFO_VIEW_LINKS,
                    "Torvane.Quarn.Game.Ui.ButtonTechInfoViewData", "Torvane.Client");

// Adds no fields: the list view base supplies the whole record, and this class gives the view a
// record type of its own to register.
class ButtonTechInfoScrollViewData
    : public Common::Quarn::Generic::ListViewRecord<ButtonTechInfoScrollViewData, ButtonTechInfoScrollView> {};
TORVANE_RECORD(ButtonTechInfoScrollViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.ButtonTechInfoScrollViewData", "Torvane.Client");

#undef TORVANE_TECH_FIELD

}  // namespace Torvane::Quarn::Game::Ui::Data
