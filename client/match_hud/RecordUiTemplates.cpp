#include "match_hud/RecordUiTemplates.h"

#include "match_hud/RecordUiView.h"
#include "match_hud/TemplateKit.h"

namespace Torvane::Quarn::Game::Ui::RecordUiTemplates {

using namespace TemplateKit;

namespace {

// A button whose caption is looked up by `key` (its English text kept for tools).
TemplateObject& KeyedButton(TemplateObject& parent, const char* name, const char* key, const char* english, V2 size, V2 position,
                            Color fill, Color ink) {
  auto& button = Button(parent, name, english, {0, 0.5f}, {0, 0.5f}, size, position, fill, ink, 18);
  for (auto& child : button.Children) {
    for (auto& component : child.Components) {
      if (auto* label = dynamic_cast<T::LabelData*>(component.get())) label->TextKey = key;
    }
    ShrinkToFit(child, 12);
  }
  return button;
}

}  // namespace

void AddRecordBar(TemplateObject& screenRoot) {
  // Left of the map, between the phase marks and the technology button.
  auto& record = Rect(screenRoot, "Record", {0, 1}, {0, 1}, {0, 1}, {420, 40}, {14, -380});
  KeyedButton(record, "Open", "TXT_RECORD_OPEN", "REC", {72, 36}, {0, 0}, {0.75f, 0.2f, 0.2f, 1}, kText);
  auto& bar = Rect(record, "Bar", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {290, 40}, {84, 0});
  // The hide and show buttons share a place: one of them is shown at a time.
  KeyedButton(bar, "HideUi", "TXT_RECORD_HIDE_UI", "Hide UI", {140, 36}, {0, 0}, kPanelLight, kText);
  KeyedButton(bar, "ShowUi", "TXT_RECORD_SHOW_UI", "Show UI", {140, 36}, {0, 0}, kPanelLight, kText);
  KeyedButton(bar, "EndTurn", "TXT_RECORD_END_TURN", "End turn", {140, 36}, {150, 0}, kAmber, kInk);
  auto& view = bar.With<Data::RecordUiViewData>();
  view.hideUiButton = At("Record/Bar/HideUi");
  view.showUiButton = At("Record/Bar/ShowUi");
  view.endTurnButton = At("Record/Bar/EndTurn");
  view.openButton = At("Record/Open");
}

}  // namespace Torvane::Quarn::Game::Ui::RecordUiTemplates
