/*
 * Draws one requirement as a row and supplies sample models for the row and its list. OnBind reads
 * the item's met flag once and picks both sign and colour from it, so the two can't disagree.
 */
#include "match_popups/RequirementItemView.h"

#include "match_popups/PopupHelpers.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::View::Popups {

Core::View::ViewModel RequirementItemView::SampleModel() const { return Core::View::ViewModel::Value(RequirementItem(true, "Sailing")); }

void RequirementItemView::OnBind() {
  const RequirementItem& item = Model();
  const bool met = item.IsRequirementAccepted();
  const Platform::Color colour = met ? isAvaliableColor.Get() : isNotAvaliableColor.Get();
  SetText(label, item.GetLabel());
  SetIcon(icon, met ? isAvaliableSign : isNotAvaliableSign);
  // Label and icon may each be unlinked; the colour is then skipped for that one.
  if (label != nullptr) label->SetColor(colour);
  if (icon != nullptr) icon->SetColor(colour);
}

RequirementItemView::RequirementItemView() = default;
RequirementItemView::~RequirementItemView() = default;

Core::View::ViewModel RequirementItemsListView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<::Common::DataKeepers::ObsList<RequirementItem>>());
}

RequirementItemsListView::RequirementItemsListView() = default;
RequirementItemsListView::~RequirementItemsListView() = default;

}  // namespace Torvane::Quarn::View::Popups
