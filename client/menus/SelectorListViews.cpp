/*
 * Fills the item views' labels from their elements and builds the short sample lists that the list
 * views offer as their models.
 */
#include "menus/SelectorListViews.h"

namespace Torvane::Quarn::View {

namespace {
template <class M>
Core::View::ViewModel SampleList(std::initializer_list<M> items) {
  // The list is created on the heap and shared with the view model, so it outlives this call.
  auto list = std::make_shared<::Common::DataKeepers::ObsList<M>>();
  for (const M& item : items) list->Add(item);
  return Core::View::ViewModel(list);
}
}  // namespace

void TextElementItemView::OnBind() {
  if (textValue != nullptr) textValue->SetText(Model());
}

void NumbersListElementItemView::OnBind() {
  if (numberValue != nullptr) numberValue->SetText(std::to_string(Model()));
}

Core::View::ViewModel TextsListScrollView::SampleModel() const { return SampleList<std::string>({"Random", "Balanced", "Mirrored"}); }

Core::View::ViewModel BigTextsListScrollView::SampleModel() const { return SampleList<std::string>({"Easy", "Medium", "Hard"}); }

Core::View::ViewModel NumbersListScrollView::SampleModel() const { return SampleList<int>({1, 2, 3}); }

}  // namespace Torvane::Quarn::View
