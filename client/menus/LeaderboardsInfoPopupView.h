#pragma once
// The leaderboards' explanation (Popup_LeaderboardsInfoPopup), opened by the leaderboards
// screen's info button: the help text of the text tables and a close button. The model is a
// flag that carries no meaning.
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform::UI {
class Button;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_LEADERBOARDS_INFO_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, info)                        \
  L(Platform::UI::Button, closeButton)

class LeaderboardsInfoPopupView final : public ::Common::Quarn::Bind::BindableMono<bool> {
 public:
  static constexpr const char* kHelpKey = "TXT_LEADERBOARDS_HELP_INFO";
  TORVANE_VIEW_LINKS(TORVANE_LEADERBOARDS_INFO_POPUP_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(true); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(LeaderboardsInfoPopupViewData, LeaderboardsInfoPopupView, TORVANE_LEADERBOARDS_INFO_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.LeaderboardsInfoPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
