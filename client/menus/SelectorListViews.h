/*
 * Ties three kinds of type together for each selector list: an item view bound to one element, an
 * ObsListAdapter that names the element type and the item view type, and a data record for each
 * view. A list's element type has to match the model type of its item view, `std::string` for the
 * texts and `int` for the numbers.
 */
#pragma once
// The pages of the game preferences screen's selectors: list views that keep one item view per
// element of their list, in list order, each item view showing its element (a text unchanged, a
// number in decimal). The snap scroll over a list's holder makes the item views its pages, so a
// page's index is the element's index.
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/ObsList.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::View {

// One link list serves both text item views and both of their records, so a link added here
// reaches all four.
#define TORVANE_TEXT_LIST_ELEMENT_ITEM_VIEW_LINKS(L) L(Platform::UI::Label, textValue)
// A page showing its text unchanged; the two text pages differ in their template only.
class TextElementItemView : public ::Common::Quarn::Bind::BindableMono<std::string> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_TEXT_LIST_ELEMENT_ITEM_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  // A string is held by value, so unlike a sample passed by address it needs no static object
  // behind it.
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(std::string("Medium")); }

 protected:
  void OnBind() override;
};
// These two add no members. They exist as separate types so that each can have its own record and
// be named by its own list adapter.
class TextListElementItemView final : public TextElementItemView {};
class TextListBigElementItemView final : public TextElementItemView {};

#define TORVANE_NUMBERS_LIST_ELEMENT_ITEM_VIEW_LINKS(L) L(Platform::UI::Label, numberValue)
class NumbersListElementItemView final : public ::Common::Quarn::Bind::BindableMono<int> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_NUMBERS_LIST_ELEMENT_ITEM_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(2); }

 protected:
  // Turns the number into text with `std::to_string`, so a negative element would keep its minus
  // sign.
  void OnBind() override;
};

class TextsListScrollView final : public ::Common::Quarn::Bind::ObsListAdapter<std::string, TextListElementItemView> {
 public:
  // The item views are not links of the list, so the holder is the one reference this check
  // reports, under the name "Holder".
  void MissingReferences(std::vector<std::string>& out) const override { Require(Holder, "Holder", out); }
  Core::View::ViewModel SampleModel() const override;
};

// Differs from the other text list in its item view type and its samples; the element type is the
// same.
class BigTextsListScrollView final : public ::Common::Quarn::Bind::ObsListAdapter<std::string, TextListBigElementItemView> {
 public:
  void MissingReferences(std::vector<std::string>& out) const override { Require(Holder, "Holder", out); }
  Core::View::ViewModel SampleModel() const override;
};

class NumbersListScrollView final : public ::Common::Quarn::Bind::ObsListAdapter<int, NumbersListElementItemView> {
 public:
  void MissingReferences(std::vector<std::string>& out) const override { Require(Holder, "Holder", out); }
  Core::View::ViewModel SampleModel() const override;
};

}  // namespace Torvane::Quarn::View

namespace Torvane::Quarn::View::Data {

// Item views get their record from the link macro because their links are all the data they carry.
TORVANE_LINK_RECORD(TextListElementItemViewData, TextListElementItemView, TORVANE_TEXT_LIST_ELEMENT_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.TextListElementItemViewData", "Torvane.Client");
TORVANE_LINK_RECORD(TextListBigElementItemViewData, TextListBigElementItemView, TORVANE_TEXT_LIST_ELEMENT_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.TextListBigElementItemViewData", "Torvane.Client");
TORVANE_LINK_RECORD(NumbersListElementItemViewData, NumbersListElementItemView, TORVANE_NUMBERS_LIST_ELEMENT_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.NumbersListElementItemViewData", "Torvane.Client");

// List views use ListViewRecord instead, parameterised with the record itself and the view it
// describes, and register in a separate step.
class TextsListScrollViewData : public ::Common::Quarn::Generic::ListViewRecord<TextsListScrollViewData, TextsListScrollView> {};
TORVANE_RECORD(TextsListScrollViewData, ::Torvane::Platform::Templates::ComponentData, "Torvane.Quarn.View.TextsListScrollViewData",
               "Torvane.Client");
class BigTextsListScrollViewData
    : public ::Common::Quarn::Generic::ListViewRecord<BigTextsListScrollViewData, BigTextsListScrollView> {};
TORVANE_RECORD(BigTextsListScrollViewData, ::Torvane::Platform::Templates::ComponentData,
               "Torvane.Quarn.View.BigTextsListScrollViewData", "Torvane.Client");
class NumbersListScrollViewData : public ::Common::Quarn::Generic::ListViewRecord<NumbersListScrollViewData, NumbersListScrollView> {};
TORVANE_RECORD(NumbersListScrollViewData, ::Torvane::Platform::Templates::ComponentData,
               "Torvane.Quarn.View.NumbersListScrollViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Data
