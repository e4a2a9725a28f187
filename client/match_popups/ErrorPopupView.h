#pragma once
// The error popup: a local error or one a server reported, with a line of context.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ViewRequests.h"
#include "platform/Color.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

// `errorSourceIcon` shows the `local` or the `server` picture.
#define TORVANE_ERROR_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Image, errorSourceIcon) \
  L(Platform::UI::Label, Title)           \
  L(Platform::UI::Label, battleInfo)      \
  L(Platform::UI::Label, Description)     \
  L(Platform::UI::Button, closeButton)    \
  L(PopupSprite, local)                   \
  L(PopupSprite, server)
// A local error or one a server reported, with the time, the player and, in a match, the match's
// type and id. Its texts come from outside the popup's control and are shown literally, but for
// a stack trace, which only the log holds (no player reads frames and addresses). It has
// a close button of its own (it may sit on the toast layer, which nothing else clears).
class ErrorPopupView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<Core::ErrorPopupData>> {
 public:
  ErrorPopupView();
  ~ErrorPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_ERROR_POPUP_VIEW_LINKS)

  // The clock of the context line (the current UTC time by default; tests fix it).
  static inline std::function<std::string()> Clock;
  // The context line: "Time: ...", "Player ID: ..." and, with a match state, its type and id.
  static std::string ContextLine(const std::string& time);

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(ErrorPopupViewData, ErrorPopupView, TORVANE_ERROR_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.ErrorPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
