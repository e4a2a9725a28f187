/*
 * Carries the stored settings of the bubbles and their layers into the live views. Each record has
 * Reflect, which lists its stored members to a visitor, and Apply, which copies plain values to
 * the view; the two bubble records also have Connect, which resolves links. The bubble records
 * share their timings and common links through one base template, while the layer records stand
 * alone.
 */
#pragma once
// The stored forms of the speech bubbles and their layers. A bubble's record stores the links
// both bubbles share, the timings, then its own links.
#include "match_hud/HudRecord.h"
#include "match_hud/overlays/BubbleViews.h"
#include "match_hud/overlays/CityMessageView.h"
#include "match_hud/overlays/CityMessagesViews.h"
#include "match_hud/overlays/EmojiView.h"
#include "match_hud/overlays/UnitEmojiViews.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui::Data {

// The member's own name becomes the field name given to the visitor, so renaming a member also
// changes the name its data is stored under. It expects a visitor v and a type Self in scope.
#define TORVANE_BUBBLE_FIELD(Name) v.Field(#Name, &Self::Name)

// D is the concrete record and View the view it fills, so one set of timings serves both bubble
// kinds without a virtual call here.
template <class D, class View>
class BubbleViewRecord : public T::ComponentRecord<D, View> {
 public:
  TORVANE_RECORD_LINKS(BubbleViewRecord, TORVANE_BUBBLE_VIEW_LINKS)
  float durationShow = 1;
  float shiftyY = 1;
  float durationScale = 0.3f;
  float durationMove = 1;
  void ApplyBubble(View& c) const {
    c.durationShow = durationShow;
    c.shiftyY = shiftyY;
    c.durationScale = durationScale;
    c.durationMove = durationMove;
  }
  // A derived record declares its own links, which hide the base's functions of the same name.
  // This differently named wrapper keeps the shared links reachable from there.
  void ConnectBubble(View& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  // Self is a template parameter because the field macro names members through it, and each
  // derived record passes itself.
  template <class Self, class F>
  static void ReflectBubble(F& v) {
    ReflectLinks(v);
    TORVANE_BUBBLE_FIELD(durationShow);
    TORVANE_BUBBLE_FIELD(shiftyY);
    TORVANE_BUBBLE_FIELD(durationScale);
    TORVANE_BUBBLE_FIELD(durationMove);
  }
};

class EmojiViewRecord : public BubbleViewRecord<EmojiViewRecord, EmojiView> {
 public:
  using Self = EmojiViewRecord;
  TORVANE_RECORD_LINKS(EmojiViewRecord, TORVANE_EMOJI_VIEW_LINKS)
  void Apply(EmojiView& c) const { ApplyBubble(c); }
  void Connect(EmojiView& c, const T::TemplateLinks& l) const {
    // Both calls are needed: the first connects the links that all bubbles share, the second only
    // those of this view. Dropping either leaves its pointers unconnected.
    ConnectBubble(c, l);
    ConnectLinks(c, l);
  }
  template <class V>
  static void Reflect(V& v) {
    ReflectBubble<Self>(v);
    ReflectLinks(v);
  }
};
TORVANE_RECORD(EmojiViewRecord, T::ComponentData, "Torvane.Quarn.View.Emoji.EmojiViewData", "Torvane.Client");

class CityMessageViewRecord : public BubbleViewRecord<CityMessageViewRecord, CityMessageView> {
 public:
  using Self = CityMessageViewRecord;
  TORVANE_RECORD_LINKS(CityMessageViewRecord, TORVANE_CITY_MESSAGE_VIEW_LINKS)
  void Apply(CityMessageView& c) const { ApplyBubble(c); }
  void Connect(CityMessageView& c, const T::TemplateLinks& l) const {
    ConnectBubble(c, l);
    ConnectLinks(c, l);
  }
  template <class V>
  static void Reflect(V& v) {
    ReflectBubble<Self>(v);
    ReflectLinks(v);
  }
};
TORVANE_RECORD(CityMessageViewRecord, T::ComponentData, "Torvane.Quarn.View.Emoji.CityMessageViewData", "Torvane.Client");

class UnitEmojiViewsData : public T::ComponentRecord<UnitEmojiViewsData, UnitEmojiViews> {
 public:
  using Self = UnitEmojiViewsData;
  std::string emojiView;
  // Handed to the view as it stands; 1 is the value used when the stored data gives none.
  float delayBetweenEmojiOnNextUnit = 1;
  void Apply(UnitEmojiViews& c) const {
    c.emojiView = emojiView;
    c.delayBetweenEmojiOnNextUnit = delayBetweenEmojiOnNextUnit;
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_BUBBLE_FIELD(emojiView);
    TORVANE_BUBBLE_FIELD(delayBetweenEmojiOnNextUnit);
  }
};
TORVANE_RECORD(UnitEmojiViewsData, T::ComponentData, "Torvane.Quarn.Game.Ui.UnitEmojiViewsData", "Torvane.Client");

class CityMessagesViewsData : public T::ComponentRecord<CityMessagesViewsData, CityMessagesViews> {
 public:
  using Self = CityMessagesViewsData;
  std::string cityMessageView;
  float delayBetweenMessageOnNextCity = 1;
  // Copies only the template name and the delay. The view's map and city pointers are no part of
  // the record and have to be set separately.
  void Apply(CityMessagesViews& c) const {
    c.cityMessageView = cityMessageView;
    c.delayBetweenMessageOnNextCity = delayBetweenMessageOnNextCity;
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_BUBBLE_FIELD(cityMessageView);
    TORVANE_BUBBLE_FIELD(delayBetweenMessageOnNextCity);
  }
};
TORVANE_RECORD(CityMessagesViewsData, T::ComponentData, "Torvane.Quarn.Game.Ui.CityMessagesViewsData", "Torvane.Client");

#undef TORVANE_BUBBLE_FIELD

}  // namespace Torvane::Quarn::Game::Ui::Data
