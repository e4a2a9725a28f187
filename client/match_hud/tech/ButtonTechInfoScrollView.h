/*
 * Lists a technology's entries as buttons and passes on to each the icon table and the match.
 * CreateView is overridden for this: the base creates the button, then it gets both pointers and
 * is bound again.
 */
#pragma once
#include <memory>
#include "match_client/CorePlay.h"
#include "match_hud/tech/ButtonTechInfoView.h"
#include "match_hud/tech/TechDependentEntities.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"

namespace Torvane::Quarn::Game::Ui {

class IconsHolder;

class ButtonTechInfoScrollView final
    : public Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<TechDependentEntity>, ButtonTechInfoView> {
 public:
  // Handed to every button the list makes (set before the list binds).
  const IconsHolder* iconsHolder = nullptr;
  // Neither pointer is owned, and each button keeps its own copy, so a later change here does not
  // reach buttons already made.
  const MatchClient::CorePlay* corePlay = nullptr;

  Core::View::ViewModel SampleModel() const override {
    return Core::View::ViewModel(std::make_shared<Common::DataKeepers::ObsList<std::shared_ptr<TechDependentEntity>>>());
  }

 protected:
  ButtonTechInfoView& CreateView(const std::shared_ptr<TechDependentEntity>& element, int index) override;
};

}  // namespace Torvane::Quarn::Game::Ui
