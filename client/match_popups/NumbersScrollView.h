/*
 * Pairs a row view, which prints one 32-bit integer, with a list view that fills itself with such
 * rows from an observable list. The row does its binding in its own OnBind(), while the list takes
 * its binding from ObsListAdapter and adds a sample model. The records at the end give both views
 * their stored form.
 */
#pragma once
// A list of numbers (its rows and the list).
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/ObsList.h"
#include "platform_templates/ViewLinks.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/rewards/RewardItem.h"
#include "match_popups/PopupRecord.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Platform::UI {
class Label;
}

namespace Torvane::Quarn::View::Popups {

using Shared::RewardItem;
using Shared::RewardType;

#define TORVANE_NUMBERS_SCROLL_ELEMENT_VIEW_LINKS(L) \
  L(Platform::UI::Label, text)
// The model is the number itself, not a pointer, so a row has no null case to handle: OnBind()
// prints 7 as "7" and -12 as "-12".
class NumbersScrollElementView final : public Common::Quarn::Bind::BindableMono<std::int32_t> {
 public:
  NumbersScrollElementView();
  ~NumbersScrollElementView() override;
  TORVANE_VIEW_LINKS(TORVANE_NUMBERS_SCROLL_ELEMENT_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(std::int32_t{7}); }

 protected:
  void OnBind() override;
};

class NumbersScrollView final : public Common::Quarn::Bind::ObsListAdapter<std::int32_t, NumbersScrollElementView> {
 public:
  NumbersScrollView();
  ~NumbersScrollView() override;
  // The sample is an empty list, not a null one, so it brings no rows of its own.
  Core::View::ViewModel SampleModel() const override {
    return Core::View::ViewModel(std::make_shared<Common::DataKeepers::ObsList<std::int32_t>>());
  }
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(NumbersScrollElementViewData, NumbersScrollElementView, TORVANE_NUMBERS_SCROLL_ELEMENT_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.NumbersScrollElementViewData", "Torvane.Client");
// The list view declares no links here, so its record builds on the generic list record instead of
// TORVANE_LINK_RECORD.
class NumbersScrollViewData : public Common::Quarn::Generic::ListViewRecord<NumbersScrollViewData, NumbersScrollView> {};
TORVANE_RECORD(NumbersScrollViewData, T::ComponentData, "Torvane.Quarn.View.Popups.NumbersScrollViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
