#pragma once
#include "match_hud/Footer.h"

namespace Torvane::Quarn::Game::Ui {

class NotificationItemView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<MatchClient::CorePlayNotification>> {
 public:
  NotificationItemView();
  ~NotificationItemView() override;
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Label* iconGlyph = nullptr;
  Platform::UI::Image* background = nullptr;
  Platform::SceneObject* labelContainer = nullptr;
  Platform::UI::Label* label = nullptr;
  Platform::UI::Button* button = nullptr;
  float timeInScale = 0.4f, timeIOutScale = 0.2f, timeDelayHideLabel = 1.6f;
  // The match the item belongs to (its texts); the list sets it before it binds the item.
  CorePlay* corePlay = nullptr;

  static std::int32_t LabelKey(MatchClient::CorePlayNotificationType type);
  Core::View::ViewModel SampleModel() const override {
    return Core::View::ViewModel(std::make_shared<MatchClient::CorePlayNotification>(MatchClient::CorePlayNotificationType::CityLevelUp, nullptr));
  }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  Platform::Tweening::TweenPtr sequence_;
};

}  // namespace Torvane::Quarn::Game::Ui
