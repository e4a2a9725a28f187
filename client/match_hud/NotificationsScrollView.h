/*
 * Declares the adapter that turns the match's observable list of notifications into item views.
 */
#pragma once
#include "match_hud/NotificationItemView.h"

namespace Torvane::Quarn::Game::Ui {

class NotificationsScrollView final
    : public Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<MatchClient::CorePlayNotification>, NotificationItemView> {
 public:
  NotificationsScrollView();
  ~NotificationsScrollView() override;
  // Passed on to each item in CreateView; NotificationsView sets it before it binds the list.
  CorePlay* corePlay = nullptr;
  Core::View::ViewModel SampleModel() const override;

 protected:
  NotificationItemView& CreateView(const std::shared_ptr<MatchClient::CorePlayNotification>& element, int index) override;
};

}  // namespace Torvane::Quarn::Game::Ui
