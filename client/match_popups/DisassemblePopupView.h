#pragma once
// The confirmation of disassembling a building: priced from the building's settings.
#include <memory>
#include <string>
#include <vector>

#include "model/enums/TechnologyEnum.h"
#include "platform_templates/ViewLinks.h"
#include "rules/tiles/ActionBlockReason.h"
#include "rules/tiles/UserAction.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

using CoreGameLogic::CoreRules::ActionBlockReason;
using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;

#define TORVANE_DISASSEMBLE_POPUP_VIEW_LINKS(L) \
  L(Platform::Templates::Optional<Platform::UI::Label>, titleValue) \
  L(Platform::Templates::Optional<Platform::UI::Image>, iconImage) \
  L(Platform::UI::Label, disassembleDescription) \
  L(Platform::UI::Button, disassembleButton) \
  L(Platform::Templates::Optional<Platform::UI::Label>, disassembleButtonText) \
  L(Platform::UI::Button, closeButton)
// The plain confirmation of taking a building down for the coins its settings ask.
class DisassemblePopupView final
    : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CoreGameLogic::CoreRules::DisassembleBuildingAction>> {
 public:
  DisassemblePopupView();
  ~DisassemblePopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_DISASSEMBLE_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;
  bool IsAvailable() const { return available; }
  int Cost() const { return cost; }

 protected:
  void OnBind() override;

 private:
  bool available = false;
  int cost = 0;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(DisassemblePopupViewData, DisassemblePopupView, TORVANE_DISASSEMBLE_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.DisassemblePopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
