/*
 * Shows one match notification as a button with an icon, a background and a text that pops out for
 * a moment. The notification's type picks the text key and both pictures through three switches,
 * and a click runs the notification's own action. The text needs corePlay to be set before the
 * bind; without it the rest of the item is still filled in.
 */
#include "match_hud/NotificationItemView.h"

#include "app/LangIds.h"
#include "match_client/CameraCinematic.h"
#include "match_client/InspirationController.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/Selection.h"
#include "model/enums/TechnologyEnum.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/combat/RangeAttackReasonBlock.h"
#include "rules/combat/RangeAttackRules.h"
#include "rules/combat/WildSwingAbility.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Quarn::Game::Ui {

namespace Tw = Platform::Tweening;
using MatchClient::CorePlayNotificationType;

// Neither this switch nor the two below has a default, so a compiler that checks enum switches can
// point out a kind that was not added. A value outside the enum gives key 0 here.
std::int32_t NotificationItemView::LabelKey(CorePlayNotificationType type) {
  switch (type) {
    case CorePlayNotificationType::CityLevelUp: return Core::LangIds::TXT_CITY_LEVEL_UP;
    case CorePlayNotificationType::CityAvailableCapture: return Core::LangIds::TXT_SIEGE_AVAILABLE;
    case CorePlayNotificationType::CityLost: return Core::LangIds::TXT_CITY_LOST;
    case CorePlayNotificationType::InspirationAvaliable: return Core::LangIds::TXT_INSPIRATION;
    case CorePlayNotificationType::CityPillaged: return Core::LangIds::TXT_PILLAGE;
  }
  return 0;
}

const Platform::UI::SpriteRef& NotificationItemView::GetIcon(CorePlayNotificationType type) const {
  switch (type) {
    case CorePlayNotificationType::CityLevelUp: return levelUpCityIcon;
    case CorePlayNotificationType::CityAvailableCapture: return availableCityCaptureIcon;
    case CorePlayNotificationType::CityLost: return lostCityIcon;
    case CorePlayNotificationType::InspirationAvaliable: return inspirationIcon;
    case CorePlayNotificationType::CityPillaged: return cityPillagedIcon;
  }
  // Fallback for a value outside the enum, since a reference must be returned.
  return levelUpCityIcon;
}

// Green for good news, blue for a chance, red for a loss.
const Platform::UI::SpriteRef& NotificationItemView::GetBackground(CorePlayNotificationType type) const {
  switch (type) {
    case CorePlayNotificationType::CityAvailableCapture: return blueBg;
    case CorePlayNotificationType::CityLost: return redBg;
    case CorePlayNotificationType::CityLevelUp:
    case CorePlayNotificationType::InspirationAvaliable:
    case CorePlayNotificationType::CityPillaged: return greenBg;
  }
  return greenBg;
}

void NotificationItemView::OnBind() {
  const auto& n = Model();
  if (!n) return;
  // The click handler holds the notification weakly, so the button doesn't keep it alive once its
  // owners drop it; a click after that does nothing.
  std::weak_ptr<MatchClient::CorePlayNotification> weak = n;
  BindClick(button, [weak] {
    if (auto entry = weak.lock()) entry->DoAction();
  });
  if (label != nullptr && corePlay != nullptr) label->SetText(LocalText(*corePlay, LabelKey(n->Type)));
  if (icon != nullptr) icon->SetSprite(GetIcon(n->Type));
  if (background != nullptr) background->SetSprite(GetBackground(n->Type));
  // The text opens from zero, stays and closes again: 0.4 + 1.6 + 0.2 = 2.2 s with the default
  // times.
  if (labelContainer != nullptr) {
    auto& t = labelContainer->GetTransform();
    t.SetLocalScale({0, 0, 1});
    auto seq = Host().System<Tw::TweenManager>().NewSequence();
    seq->Append(Tw::Tweens::ScaleTo(t, {1, 1, 1}, timeInScale)->SetEase(Tw::Ease::OutBack).shared_from_this());
    seq->AppendInterval(timeDelayHideLabel);
    seq->Append(Tw::Tweens::ScaleTo(t, {0, 0, 1}, timeIOutScale)->SetEase(Tw::Ease::InQuad).shared_from_this());
    seq->SetLink(Object());
    sequence_ = seq;
  }
}

void NotificationItemView::OnUnbind() {
  // Moving the pointer out first leaves sequence_ empty, so a second unbind finds nothing to kill.
  if (auto s = std::move(sequence_)) s->Kill();
}
NotificationItemView::NotificationItemView() = default;
NotificationItemView::~NotificationItemView() = default;

}  // namespace Torvane::Quarn::Game::Ui
