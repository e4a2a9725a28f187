/*
 * Declares the list item for one match notification, whose model is a shared pointer to that
 * notification, with its pictures and animation times as public fields.
 */
#pragma once
#include "match_hud/Footer.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Image.h"

namespace Torvane::Quarn::Game::Ui {

// All five links are optional, so OnBind tests each one before using it and an item with fewer
// parts still binds.
#define TORVANE_NOTIFICATION_ITEM_VIEW_LINKS(L)                           \
  L(Platform::Templates::Optional<Platform::UI::Image>, icon)             \
  L(Platform::Templates::Optional<Platform::UI::Image>, background)       \
  L(Platform::Templates::Optional<Platform::SceneObject>, labelContainer) \
  L(Platform::Templates::Optional<Platform::UI::Label>, label)            \
  L(Platform::Templates::Optional<Platform::UI::Button>, button)
class NotificationItemView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<MatchClient::CorePlayNotification>> {
 public:
  NotificationItemView();
  ~NotificationItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_NOTIFICATION_ITEM_VIEW_LINKS)
  float timeInScale = 0.4f, timeIOutScale = 0.2f, timeDelayHideLabel = 1.6f;
  // The pictures of the kinds (an unset one leaves the image blank).
  Platform::UI::SpriteRef levelUpCityIcon, availableCityCaptureIcon, lostCityIcon, inspirationIcon, cityPillagedIcon;
  Platform::UI::SpriteRef redBg, greenBg, blueBg;
  // The match the item belongs to (its texts); the list sets it before it binds the item.
  CorePlay* corePlay = nullptr;

  // Static, since the text key depends on the kind alone; the two picture lookups read the item's
  // own fields.
  static std::int32_t LabelKey(MatchClient::CorePlayNotificationType type);
  const Platform::UI::SpriteRef& GetIcon(MatchClient::CorePlayNotificationType type) const;
  const Platform::UI::SpriteRef& GetBackground(MatchClient::CorePlayNotificationType type) const;
  Core::View::ViewModel SampleModel() const override {
    return Core::View::ViewModel(std::make_shared<MatchClient::CorePlayNotification>(MatchClient::CorePlayNotificationType::CityLevelUp, nullptr));
  }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  // The text's open-and-close animation, kept so that OnUnbind can stop it midway.
  Platform::Tweening::TweenPtr sequence_;
};

}  // namespace Torvane::Quarn::Game::Ui
