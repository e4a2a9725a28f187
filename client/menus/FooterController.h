#pragma once
// The footer (Common_FooterScreen), shown under every menu screen: the back button, shown while
// the history holds more than one screen, and the build line. The back key goes back too.
#include <memory>
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menus {

#define TORVANE_FOOTER_CONTROLLER_LINKS(L) \
  L(Platform::UI::Button, backButton)      \
  L(Platform::UI::Label, versionText)
class FooterController final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<Core::View::Views>> {
 public:
  FooterController();
  ~FooterController() override;
  TORVANE_VIEW_LINKS(TORVANE_FOOTER_CONTROLLER_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  void Update() override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Menus

namespace Torvane::Quarn::View::Menus::Data {

TORVANE_LINK_RECORD(FooterControllerData, FooterController, TORVANE_FOOTER_CONTROLLER_LINKS,
                    "Torvane.Quarn.View.Menus.FooterControllerData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menus::Data
