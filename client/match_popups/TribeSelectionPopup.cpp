#include "match_popups/TribeSelectionPopup.h"

#include "app/Log.h"
#include "game_icons/IconsHolder.h"
#include "match_client/CorePlay.h"
#include "meta_adapters/Profile.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "model/settings/GameStateSettings.h"
#include "platform/SceneObject.h"
#include "platform_tween/Sequence.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewType;
using CommonsEntity::CoreGame::TribesEnum;

// ---- the four tribes ----

void TribeSelectionPopup::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel TribeSelectionPopup::SampleModel() const { return Core::View::ViewModel::Value(SamplePopupProfile()); }

bool TribeSelectionPopup::HandleBack() {
  HideView(ViewType::Popup_TribeSelectionPopup);
  return true;
}

void TribeSelectionPopup::OnBind() {
  if (Model() == nullptr) throw std::invalid_argument("The tribe choice needs the profile");
  const auto choose = [this](TribesEnum tribe) {
    return [this, tribe] {
      Model()->SelectedTribe.Set(tribe);
      HandleBack();
    };
  };
  BindClick(Persians, choose(TribesEnum::Persians));
  BindClick(Nords, choose(TribesEnum::Europeans));
  BindClick(Vodoo, choose(TribesEnum::Japanese));
  BindClick(Tikka, choose(TribesEnum::Tribal));
  BindClick(Back, [this] { HandleBack(); });
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
TribeSelectionPopup::TribeSelectionPopup() = default;
TribeSelectionPopup::~TribeSelectionPopup() = default;

}  // namespace Torvane::Quarn::View::Popups
