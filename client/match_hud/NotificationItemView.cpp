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

void NotificationItemView::OnBind() {
  const auto& n = Model();
  if (!n) return;
  std::weak_ptr<MatchClient::CorePlayNotification> weak = n;
  BindClick(button, [weak] {
    if (auto entry = weak.lock()) entry->DoAction();
  });
  if (label != nullptr && corePlay != nullptr) label->SetText(LocalText(*corePlay, LabelKey(n->Type)));
  // The look of each kind: a glyph and a background (green for good news, blue for a chance,
  // red for a loss).
  struct Look {
    const char* glyph;
    Platform::Color bg;
  };
  static const Look looks[] = {{"\u25B2", {0.3f, 0.65f, 0.35f, 1}}, {"\u2691", {0.25f, 0.45f, 0.8f, 1}},
                               {"\u2716", {0.75f, 0.22f, 0.2f, 1}}, {"\u2605", {0.3f, 0.65f, 0.35f, 1}},
                               {"\u2692", {0.3f, 0.65f, 0.35f, 1}}};
  const auto& look = looks[static_cast<int>(n->Type) % 5];
  if (iconGlyph != nullptr) iconGlyph->SetText(look.glyph);
  if (background != nullptr) background->SetColor(look.bg);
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
  if (auto s = std::move(sequence_)) s->Kill();
}
NotificationItemView::NotificationItemView() = default;
NotificationItemView::~NotificationItemView() = default;

}  // namespace Torvane::Quarn::Game::Ui
