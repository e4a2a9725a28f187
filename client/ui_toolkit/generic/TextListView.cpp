/*
 * Gives the text list a sample model: a newly made observable list of five fixed strings, so each
 * call returns its own list and a change to one leaves the others alone.
 */
#include "ui_toolkit/generic/TextListView.h"

#include "ui_toolkit/generic/TextItemView.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "platform/Engine.h"
#include "platform_ui/Image.h"
#include "ui_toolkit/generic/LoadingDots.h"
#include "ui_toolkit/view/MenuGameMode.h"

namespace Common::Quarn::Generic {

ViewModel TextListView::SampleModel() const {
  auto list = std::make_shared<Common::DataKeepers::ObsList<std::string>>();
  for (const char* row : {"Warriors", "Archers", "Riders", "Catapults", "Swordsmen"}) list->Add(row);
  return ViewModel(list);
}

}  // namespace Common::Quarn::Generic
