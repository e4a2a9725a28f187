/*
 * Pairs components with the records that store them. A record's Apply copies plain stored values
 * into the view, Connect turns its template references into pointers, and Reflect names the
 * fields. PanelViewData writes these steps by hand, LinkedPanel and LinkedPanelData both come from
 * one macro list, and FaultyData can throw from Apply.
 */
#pragma once
// Component types of a higher layer, registered the way the client's views register theirs.
#include <stdexcept>
#include <string>

#include "platform_templates/ButtonData.h"
#include "platform_templates/ComponentData.h"
#include "platform/Transform.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/SpriteLink.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace Torvane::Platform::Templates::Testing {

class PanelView : public Component {
 public:
  UI::Label* Title = nullptr;
  UI::Button* Ok = nullptr;
  SceneObject* Body = nullptr;
  std::vector<UI::Label*> Lines;
  std::string Style;
  // Set in Awake, so it tells whether Title and Ok had been connected by then; Body and Lines are
  // not checked.
  bool LinkedAtAwake = false;
  void Awake() override { LinkedAtAwake = Title != nullptr && Ok != nullptr; }
};

class PanelViewData : public ComponentRecord<PanelViewData, PanelView> {
 public:
  TemplateReference Title = TemplateReference::To<LabelData>();
  TemplateReference Ok = TemplateReference::To<ButtonData>();
  TemplateReference Body;
  std::vector<TemplateReference> Lines;
  std::string Style;

  void Apply(PanelView& view) const { view.Style = Style; }
  // Pushes one entry per stored reference, so view.Lines gets the order and length of the stored
  // list. The entries are appended, not replaced, so this expects a view whose Lines is still
  // empty.
  void Connect(PanelView& view, const TemplateLinks& links) const {
    view.Title = links.Get<UI::Label>(Title);
    view.Ok = links.Get<UI::Button>(Ok);
    view.Body = links.Object(Body);
    for (const TemplateReference& r : Lines) view.Lines.push_back(links.Get<UI::Label>(r));
  }
  template <class V>
  static void Reflect(V& v) {
    v.Field("Title", &PanelViewData::Title);
    v.Field("Ok", &PanelViewData::Ok);
    v.Field("Body", &PanelViewData::Body);
    v.Field("Lines", &PanelViewData::Lines);
    v.Field("Style", &PanelViewData::Style);
  }
};
TORVANE_RECORD(PanelViewData, ComponentData, "Torvane.Tests.PanelViewData", "Torvane.Tests");

// A view whose links are declared once, in a list of every kind.
using LinkedPanelFirstPips = FirstChildrenOf<UI::Image, 2>;
// Expanded once for the view's members and once for the record's fields, which keeps the two in
// step. Its order is also the order of the stored keys and of the names MissingLinks reports.
// FirstChildrenOf<UI::Image, 2> comes in through an alias because its comma would split it into
// two macro arguments.
#define TORVANE_LINKED_PANEL_LINKS(L) \
  L(UI::Label, title)                 \
  L(UI::Button, ok)                   \
  L(Stored<std::string>, style)       \
  L(SceneObject, body)                \
  L(Transform, rows)                  \
  L(ChildrenOf<UI::Image>, pips)      \
  L(LinkedPanelFirstPips, firstPips)  \
  L(ListOf<UI::Image>, picked)        \
  L(ListOf<SceneObject>, marks)       \
  L(Optional<UI::Label>, footnote)    \
  L(StoredSprite, seal)                \
  L(SizedSprite<64>, badge)
class LinkedPanel : public Component {
 public:
  TORVANE_VIEW_LINKS(TORVANE_LINKED_PANEL_LINKS)
};
TORVANE_LINK_RECORD(LinkedPanelData, LinkedPanel, TORVANE_LINKED_PANEL_LINKS, "Torvane.Tests.LinkedPanelData",
                    "Torvane.Tests");

struct FaultyComponent : Component {};

// A component whose set-up fails when asked to.
class FaultyData : public ComponentRecord<FaultyData, FaultyComponent> {
 public:
  bool Fail = false;
  // Does nothing unless Fail is set, so a default record sets up normally.
  void Apply(FaultyComponent&) const {
    if (Fail) throw std::runtime_error("set-up failed");
  }
  template <class V>
  static void Reflect(V& v) {
    v.Field("Fail", &FaultyData::Fail);
  }
};
TORVANE_RECORD(FaultyData, ComponentData, "Torvane.Tests.FaultyData", "Torvane.Tests");

}  // namespace Torvane::Platform::Templates::Testing
