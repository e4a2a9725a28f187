/*
 * Builds the two developer popups as template objects. Each builder lays out a card with its
 * buttons, then adds the view's record to the root and points its links at the children just made.
 * The links are plain text paths, so a renamed child must be renamed in its path too. One function
 * appends both results to the caller's list.
 */
#include "match_popups/DebugPopupTemplates.h"

#include "match_hud/TemplateKit.h"
#include "match_popups/CheatsGamePopupView.h"
#include "match_popups/DebugControlsUIPopupView.h"
#include "match_popups/MetaPopupTemplates.h"

namespace Torvane::Quarn::View::Popups {

namespace {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
using Kit::At;
using Platform::UI::TextAnchor;
using T::TemplateObject;

// A label of the developer texts' own keys.
void Keyed(TemplateObject& o, const char* key, float minSize) {
  // Only labels on the object itself get the key, not those on its children. Callers therefore
  // pass the children of a button or header one by one.
  for (auto& component : o.Components) {
    if (auto* label = dynamic_cast<T::LabelData*>(component.get())) label->TextKey = key;
  }
  Kit::ShrinkToFit(o, minSize);
}

// The cheat popup: the thirteen coin amounts on a grid of four columns, the summon tokens, the
// counts line, the close cross.
TemplateObject CheatsGame() {
  auto root = MetaPopupTemplates::PopupRoot("CheatsGamePopup");
  auto& card = MetaPopupTemplates::Card(root, {560, 470});
  MetaPopupTemplates::Header(card, "Cheats");
  MetaPopupTemplates::CloseButton(card);
  // The area is 480 by 240: four columns of 120 and four rows of 60.
  auto& coins = Kit::Rect(card, "Coins", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {4 * 120, 4 * 60}, {0, -84});
  const int amounts[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 100};
  // The bound must equal the number of amounts above.
  for (int i = 0; i < 13; ++i) {
    // Named by the amount, not the position, so the last button is Coins100, as its link below
    // expects.
    const std::string name = "Coins" + std::to_string(amounts[i]);
    // The remainder gives the column and the quotient the row: amount 7 has i = 6, so column 2,
    // row 1, at (240, -60). The last, i = 12, starts the fourth row at (0, -180).
    Kit::Button(coins, name, "+" + std::to_string(amounts[i]), {0, 1}, {0, 1}, {110, 50},
                {120.0f * static_cast<float>(i % 4), -60.0f * static_cast<float>(i / 4)}, Kit::kPanelLight, Kit::kCoin, 22);
  }
  // Shares the fourth row with the 100 button. It starts at the second column and its width of 350
  // ends at 470, level with the right edge of the last column's buttons (360 + 110).
  auto& summon = Kit::Button(coins, "Summon", "Summon tokens", {0, 1}, {0, 1}, {350, 50}, {120, -180}, Kit::kPanelLight, Kit::kToken, 22);
  for (auto& child : summon.Children) Keyed(child, "TXT_DEBUG_SUMMON_TOKENS", 14);
  auto& counts = Kit::Rect(card, "Counts", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {500, 80}, {0, 24});
  auto& text = Kit::Text(counts, "", 20, Kit::kText, TextAnchor::MiddleLeft);
  text.Overflow = Platform::UI::TextOverflow::Wrap;

  auto& v = root.With<Data::CheatsGamePopupViewData>();
  v.closeButton = At("Card/CloseButton");
  // The first Coins is the grid, the second begins the button's name: adding "1" gives
  // Card/Coins/Coins1.
  const std::string at = "Card/Coins/Coins";
  v.coins1CheatButton = At(at + "1");
  v.coins2CheatButton = At(at + "2");
  v.coins3CheatButton = At(at + "3");
  v.coins4CheatButton = At(at + "4");
  v.coins5CheatButton = At(at + "5");
  v.coins6CheatButton = At(at + "6");
  v.coins7CheatButton = At(at + "7");
  v.coins8CheatButton = At(at + "8");
  v.coins9CheatButton = At(at + "9");
  v.coins10CheatButton = At(at + "10");
  v.coins11CheatButton = At(at + "11");
  v.coins12CheatButton = At(at + "12");
  v.coins100CheatButton = At(at + "100");
  v.summpnTockenButton = At("Card/Coins/Summon");
  v.currentCoinsValueLabel = At("Card/Counts");
  return root;
}

// The capture mode's popup: a toggle per row (its colour says on or off), the close cross.
TemplateObject DebugControls() {
  struct Toggle {
    const char* Name;
    const char* Key;
    const char* English;
  };
  // Each name must match the last part of a path linked below.
  constexpr Toggle kToggles[] = {
      {"CameraTracking", "TXT_DEBUG_CAMERA_TRACKING", "Camera tracking"},
      {"Ui", "TXT_DEBUG_INTERFACE", "Interface"},
      {"HpBars", "TXT_DEBUG_HEALTH_BARS", "Health bars"},
      {"CityMarkers", "TXT_DEBUG_CITY_MARKERS", "City markers"},
      {"Borders", "TXT_DEBUG_BORDERS", "Borders"},
      {"UnitMoveTiles", "TXT_DEBUG_MOVE_TILES", "Move tiles"},
  };
  auto root = MetaPopupTemplates::PopupRoot("DebugControlsUIPopup");
  auto& card = MetaPopupTemplates::Card(root, {480, 480});
  auto& header = MetaPopupTemplates::Header(card, "Capture mode");
  for (auto& child : header.Children) Keyed(child, "TXT_DEBUG_CAPTURE_MODE", 18);
  MetaPopupTemplates::CloseButton(card);
  // Rows step by 62, the button's height of 52 and a gap of 10, so the sixth sits at -396. A
  // seventh at -458 would not fit the card's height of 480.
  float y = -86;
  for (const Toggle& t : kToggles) {
    // The on colour is only the starting one: the view repaints each toggle from its flag when it
    // binds.
    auto& button = Kit::Button(card, t.Name, t.English, {0.5f, 1}, {0.5f, 1}, {400, 52}, {0, y}, DebugControlsUIPopupView::kOn, Kit::kInk, 22);
    for (auto& child : button.Children) Keyed(child, t.Key, 14);
    y -= 62;
  }
  auto& v = root.With<Data::DebugControlsUIPopupViewData>();
  v.backButton = At("Card/CloseButton");
  v.cameraTracking = At("Card/CameraTracking");
  v.ui = At("Card/Ui");
  v.hpBars = At("Card/HpBars");
  v.cityMarkres = At("Card/CityMarkers");
  v.borders = At("Card/Borders");
  v.unitMoveTiles = At("Card/UnitMoveTiles");
  return root;
}

}  // namespace

// Builds both templates anew and appends them, leaving earlier entries alone; a second call on the
// same list would add them twice.
void AddDebugPopupTemplates(std::vector<std::pair<std::string, TemplateObject>>& all) {
  all.emplace_back("Templates/UI/Popup/CheatsGamePopup", CheatsGame());
  all.emplace_back("Templates/UI/Popup/DebugControlsUIPopup", DebugControls());
}

}  // namespace Torvane::Quarn::View::Popups
