#pragma once
// The list of what a technology unlocks, as the technology information popup and the
// laboratory show it: one button per entry (ButtonTechInfoView, "Game/ButtonTechInfo") with the
// entry's icon, its name and, for a unit of a single tribe, that tribe's badge; a tap opens the
// unit's or the element's information popup. ButtonTechInfoScrollView lists them.
#include <memory>
#include <string>
#include <vector>

#include "match_client/CorePlay.h"
#include "match_hud/tech/TechDependentEntities.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::Game::Ui {

class IconsHolder;

class ButtonTechInfoView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<TechDependentEntity>> {
 public:
  Platform::UI::Button* elementButton = nullptr;
  Platform::UI::Image* icon = nullptr;
  Platform::SceneObject* tribeBelongingArea = nullptr;
  Platform::UI::Image* tribeIcon = nullptr;
  Platform::UI::Label* elementName = nullptr;
  // Set by the list's owner before it binds: the icon table and the match (its texts, its
  // navigation and the player's unit levels).
  const IconsHolder* iconsHolder = nullptr;
  const MatchClient::CorePlay* corePlay = nullptr;

  void OnClick();
  Core::View::ViewModel SampleModel() const override {
    return Core::View::ViewModel(std::make_shared<TechDependentEntity>(Enums::BuildingTypeEnum::Farm));
  }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;

 private:
  void SetTribe();
};

class ButtonTechInfoScrollView final
    : public Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<TechDependentEntity>, ButtonTechInfoView> {
 public:
  // Handed to every button the list makes (set before the list binds).
  const IconsHolder* iconsHolder = nullptr;
  const MatchClient::CorePlay* corePlay = nullptr;

  Core::View::ViewModel SampleModel() const override {
    return Core::View::ViewModel(std::make_shared<Common::DataKeepers::ObsList<std::shared_ptr<TechDependentEntity>>>());
  }

 protected:
  ButtonTechInfoView& CreateView(const std::shared_ptr<TechDependentEntity>& element, int index) override;
};

}  // namespace Torvane::Quarn::Game::Ui
