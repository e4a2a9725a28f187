/*
 * Builds the loading screen's template as a tree of named parts, then attaches the record that
 * links three of them to the view and names its splash pictures. The dot timing is not set here,
 * so the record's defaults apply: one second and three dots.
 */
#include "match_hud/LoadingScreenTemplate.h"

#include "match_hud/LoadingScreenData.h"
#include "match_hud/TemplateKit.h"

namespace Torvane::Quarn::Game::Ui::LoadingScreenTemplate {

using namespace TemplateKit;

TemplateObject Screen() {
  // The navy screen, the splash picture in its middle on a lighter disc, the caption under it.
  TemplateObject root = ScreenRoot("LoadingScreen");
  Fill(root, {0.08f, 0.1f, 0.15f, 1}, true);
  auto& tint = Stretch(root, "Tint");
  Fill(tint, {0.12f, 0.14f, 0.2f, 0.6f});
  auto& disc = Centered(root, "Disc", {300, 300}, {0, 40});
  Fill(disc, kPanelLight);
  auto& ring = Rect(disc, "Accent", {0, 0}, {1, 0}, {0.5f, 0}, {0, 4});
  Fill(ring, kAmber);
  auto& splash = Centered(disc, "Splash", {240, 240});
  Picture(splash);
  Label(root, "Caption", "Loading", 34, kText, {400, 50}, {0, -170});
  auto& d = root.With<Data::LoadingViewData>();
  // Links are paths from the root, so they must follow the names given above: the splash sits
  // inside the disc and needs "Disc/Splash".
  d.loadingText = At("Caption");
  d.tint = At("Tint");
  d.splash = At("Disc/Splash");
  d.backgroundSpriteHorizontal = "menu/splash_landscape";
  d.backgroundSpriteVertical = "menu/splash_default";
  d.conquestBack = "menu/splash_conquest";
  d.pvpBack = "menu/splash_pvp";
  d.raidBack = "menu/splash_raid";
  d.journeyBack = "menu/splash_journey";
  d.defaultBack = "menu/splash_default";
  return root;
}

}  // namespace Torvane::Quarn::Game::Ui::LoadingScreenTemplate
