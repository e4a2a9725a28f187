/*
 * Declares the HUD panel that holds the notification list and follows the match's state.
 */
#pragma once
#include "match_hud/NotificationsScrollView.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {
class NotificationsScrollView;

// The scroll view is the one link and isn't marked optional, though OnBind still skips the list
// when it is null.
#define TORVANE_NOTIFICATIONS_VIEW_LINKS(L) \
  L(NotificationsScrollView, scrollView)
// Shown only in the planning phase.
class NotificationsView final : public HudView {
 public:
  NotificationsView();
  ~NotificationsView() override;
  TORVANE_VIEW_LINKS(TORVANE_NOTIFICATIONS_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
