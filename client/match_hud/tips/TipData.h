#pragma once
// The stored forms of the tip bubble and the tip mark.
#include "match_hud/HudData.h"
#include "match_hud/tips/TipViews.h"

namespace Torvane::Quarn::Game::Ui::Data {

#define TORVANE_TIP_FIELD(Name) v.Field(#Name, &Self::Name)

class TipUIViewData : public T::ComponentRecord<TipUIViewData, Tutorial::TipUIView> {
 public:
  using Self = TipUIViewData;
  Ref blockerTouch, btnTip, containerPosition, tipSpriteRenderer, fingerSpriteRenderer, questionButton, bubbleMessageContainer,
      bubbleMessageText;
  float timeShow = 0.4f, timeHide = 0.4f, timeShowSecondBubble = 0.2f, timeHideBeforeSecondBubble = 0.2f;
  void Apply(Tutorial::TipUIView& c) const {
    c.timeShow = timeShow;
    c.timeHide = timeHide;
    c.timeShowSecondBubble = timeShowSecondBubble;
    c.timeHideBeforeSecondBubble = timeHideBeforeSecondBubble;
  }
  void Connect(Tutorial::TipUIView& c, const T::TemplateLinks& l) const {
    c.blockerTouch = LinkedObject(l, blockerTouch);
    c.btnTip = Linked<Platform::UI::Button>(l, btnTip);
    c.containerPosition = Linked<Platform::UI::RectTransform>(l, containerPosition);
    c.tipSpriteRenderer = Linked<Platform::UI::Label>(l, tipSpriteRenderer);
    c.fingerSpriteRenderer = LinkedObject(l, fingerSpriteRenderer);
    c.questionButton = Linked<Platform::UI::Button>(l, questionButton);
    c.bubbleMessageContainer = Linked<Platform::UI::RectTransform>(l, bubbleMessageContainer);
    c.bubbleMessageText = Linked<Platform::UI::Label>(l, bubbleMessageText);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_TIP_FIELD(blockerTouch);
    TORVANE_TIP_FIELD(btnTip);
    TORVANE_TIP_FIELD(containerPosition);
    TORVANE_TIP_FIELD(tipSpriteRenderer);
    TORVANE_TIP_FIELD(fingerSpriteRenderer);
    TORVANE_TIP_FIELD(questionButton);
    TORVANE_TIP_FIELD(bubbleMessageContainer);
    TORVANE_TIP_FIELD(bubbleMessageText);
    TORVANE_TIP_FIELD(timeShow);
    TORVANE_TIP_FIELD(timeHide);
    TORVANE_TIP_FIELD(timeShowSecondBubble);
    TORVANE_TIP_FIELD(timeHideBeforeSecondBubble);
  }
};
TORVANE_RECORD(TipUIViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.Tutorial.TipUIViewData", "Torvane.Client");

class TipViewData : public T::ComponentRecord<TipViewData, Tutorial::TipView> {
 public:
  using Self = TipViewData;
  Ref collider, spriteRenderer, spriteLabel;
  float colliderRadius = 1.5f, timeShow = 0.4f, timeHide = 0.4f, timeShowSecondBubble = 0.2f, timeHideBeforeSecondBubble = 0.2f;
  void Apply(Tutorial::TipView& c) const {
    c.colliderRadius = colliderRadius;
    c.timeShow = timeShow;
    c.timeHide = timeHide;
    c.timeShowSecondBubble = timeShowSecondBubble;
    c.timeHideBeforeSecondBubble = timeHideBeforeSecondBubble;
  }
  void Connect(Tutorial::TipView& c, const T::TemplateLinks& l) const {
    c.collider = LinkedObject(l, collider);
    c.spriteRenderer = LinkedObject(l, spriteRenderer);
    c.spriteLabel = Linked<Platform::UI::Label>(l, spriteLabel);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_TIP_FIELD(collider);
    TORVANE_TIP_FIELD(spriteRenderer);
    TORVANE_TIP_FIELD(spriteLabel);
    TORVANE_TIP_FIELD(colliderRadius);
    TORVANE_TIP_FIELD(timeShow);
    TORVANE_TIP_FIELD(timeHide);
    TORVANE_TIP_FIELD(timeShowSecondBubble);
    TORVANE_TIP_FIELD(timeHideBeforeSecondBubble);
  }
};
TORVANE_RECORD(TipViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.Tutorial.TipViewData", "Torvane.Client");

#undef TORVANE_TIP_FIELD

}  // namespace Torvane::Quarn::Game::Ui::Data
