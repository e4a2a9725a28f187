/*
 * Holds the loading view's stored settings and carries them into a live LoadingView. Reflect names
 * the stored fields, Apply copies timing and pictures into the view, and Connect resolves its part
 * links. Pictures are kept as names and become sprites only in Apply.
 */
#pragma once
// The stored form of the loading screen: its parts (its view's link list), its dot timing and
// its splash pictures (sprite names of the icon atlas).
#include <string>

#include "game_icons/IconsHolder.h"
#include "match_hud/HudRecord.h"
#include "match_hud/LoadingScreen.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui::Data {

// The member's name is also its stored key: delayDots becomes v.Field("delayDots",
// &Self::delayDots). Renaming a member therefore changes the stored form.
#define TORVANE_LOADING_FIELD(Name) v.Field(#Name, &Self::Name)

class LoadingViewData : public T::ComponentRecord<LoadingViewData, LoadingView> {
 public:
  using Self = LoadingViewData;
  // Uses the same link list as the view, so a part added there reaches both.
  TORVANE_RECORD_LINKS(LoadingViewData, TORVANE_LOADING_VIEW_LINKS)
  std::string backgroundSpriteHorizontal, backgroundSpriteVertical, conquestBack, pvpBack, raidBack, journeyBack, defaultBack;
  // Apply always writes these two, so they win over the view's own defaults.
  float delayDots = 1;
  int maxDotCount = 3;
  // A new setting needs a line here and one in Reflect; with only one of them it is either stored
  // without effect or applied without being stored.
  void Apply(LoadingView& c) const {
    c.delayDots = delayDots;
    c.maxDotCount = maxDotCount;
    c.backgroundSpriteHorizontal = IconSprite(backgroundSpriteHorizontal);
    c.backgroundSpriteVertical = IconSprite(backgroundSpriteVertical);
    c.conquestBack = IconSprite(conquestBack);
    c.pvpBack = IconSprite(pvpBack);
    c.raidBack = IconSprite(raidBack);
    c.journeyBack = IconSprite(journeyBack);
    c.defaultBack = IconSprite(defaultBack);
  }
  void Connect(LoadingView& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_LOADING_FIELD(backgroundSpriteHorizontal);
    TORVANE_LOADING_FIELD(backgroundSpriteVertical);
    TORVANE_LOADING_FIELD(conquestBack);
    TORVANE_LOADING_FIELD(pvpBack);
    TORVANE_LOADING_FIELD(raidBack);
    TORVANE_LOADING_FIELD(journeyBack);
    TORVANE_LOADING_FIELD(defaultBack);
    TORVANE_LOADING_FIELD(delayDots);
    TORVANE_LOADING_FIELD(maxDotCount);
  }
};
TORVANE_RECORD(LoadingViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.LoadingViewData", "Torvane.Client");

#undef TORVANE_LOADING_FIELD

}  // namespace Torvane::Quarn::Game::Ui::Data
