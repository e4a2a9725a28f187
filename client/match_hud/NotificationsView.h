#pragma once
#include "match_hud/NotificationsScrollView.h"

namespace Torvane::Quarn::Game::Ui {
class NotificationsScrollView;

// Shown only in the planning phase.
class NotificationsView final : public HudView {
 public:
  NotificationsView();
  ~NotificationsView() override;
  NotificationsScrollView* scrollView = nullptr;
  void MissingReferences(std::vector<std::string>& out) const override { Require(scrollView, "scrollView", out); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
