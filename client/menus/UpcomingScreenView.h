#pragma once
// The page of a screen not built yet: "Upcoming" and a button to the community's chat.
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "meta_adapters/Menu.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Menu {

#define TORVANE_UPCOMING_SCREEN_VIEW_LINKS(L) L(Platform::UI::Button, discordButton)
// Its button opens the chat address of the core settings (none: the button does nothing).
class UpcomingScreenView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  UpcomingScreenView();
  ~UpcomingScreenView() override;
  TORVANE_VIEW_LINKS(TORVANE_UPCOMING_SCREEN_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  // The chat address of the installed presets' core settings; empty without one.
  static std::string DiscordUrl();

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Menu

namespace Torvane::Quarn::View::Menu::Data {

TORVANE_LINK_RECORD(UpcomingScreenViewData, UpcomingScreenView, TORVANE_UPCOMING_SCREEN_VIEW_LINKS,
                    "Torvane.Quarn.View.Menu.UpcomingScreenViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Data
