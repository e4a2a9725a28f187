/*
 * Builds the object trees of the popup, one element, one info card and the HUD button. Each
 * function creates named rectangles, fills them, attaches the stored record of its view and points
 * the record's links at those rectangles with At. The paths repeat the object names without the
 * template's root, so renaming or moving an object means changing its paths too. HudButton differs
 * in that it adds to an object it is given, and its paths start at Hud.
 */
#include "match_hud/tech/TechTreeTemplates.h"

#include "match_hud/TemplateKit.h"
#include "match_hud/tech/TechTreeData.h"
#include "match_hud/HudData.h"
#include "match_hud/tech/TechTreeView.h"

namespace Torvane::Quarn::Game::Ui::TechTreeTemplates {

using namespace TemplateKit;

namespace {
constexpr Color kBackdrop{0.06f, 0.07f, 0.11f, 1};
constexpr Color kTrack{0.08f, 0.09f, 0.13f, 1};
}  // namespace

TemplateObject Popup() {
  TemplateObject root = ScreenRoot("TechTreeView");
  auto& backdrop = Stretch(root, "Backdrop");
  Fill(backdrop, kBackdrop, true);

  // The tree's scroll area below the header; the root of lines and elements sits at its centre.
  auto& viewport = Rect(root, "Viewport", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -64}, {0, -32});
  viewport.With<Common::Quarn::Templates::RectMaskData>();
  // A clear image takes the presses between the technologies, so that the tree is dragged from
  // anywhere in its area, not only from an element or a line.
  Fill(viewport, {0, 0, 0, 0}, true);
  auto& tree = Centered(viewport, "Root", {0, 0});
  auto& scroll = viewport.With<Common::Quarn::Templates::ScrollRectData>();
  scroll.Content = At("Viewport/Root");
  scroll.Viewport = At("Viewport");
  scroll.Movement = 0;  // unrestricted: the tree is wider than the window
  // Scroll and zoom share Root as their content. The lines and elements are placed under it too,
  // so the whole tree moves and scales as one.
  auto& zoom = viewport.With<Data::PinchZoomData>();
  zoom.Content = At("Viewport/Root");
  zoom.MinZoom = 0.5f;
  // Tighter than the record's default of 2. The start zoom of 1 set further down lies inside this
  // range.
  zoom.MaxZoom = 1.5f;
  (void)tree;

  // The header is 64 high, and the viewport leaves exactly that strip free: its height is 64 less
  // than the window's and its centre sits 32 lower, so its top edge drops by 32 + 32 and its
  // bottom edge stays at 0.
  auto& header = Rect(root, "Header", {0, 1}, {1, 1}, {0.5f, 1}, {0, 64});
  Fill(header, kPanel, true);
  auto& accent = Rect(header, "Accent", {0, 0}, {1, 0}, {0.5f, 0}, {0, 3});
  Fill(accent, kAmber);
  auto& economy = Rect(header, "Economy", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {300, 56}, {16, 0});
  auto& coin = Rect(economy, "CoinIcon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {34, 34}, {0, 0});
  Fill(coin, kCoin);
  Label(coin, "Mark", "$", 24, kInk, {34, 34});
  auto& coins = Rect(economy, "CoinsValue", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {90, 44}, {44, 0});
  Text(coins, "0", 30, kText, TextAnchor::MiddleLeft);
  auto& perTurn = Rect(economy, "PerTurn", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {80, 44}, {120, 0});
  Text(perTurn, "+0", 22, kGreen, TextAnchor::MiddleLeft);
  // The record sits on Economy itself, because the tree's economyParametersView link below points
  // at that object.
  auto& ec = economy.With<Data::EconomyParametersViewData>();
  ec.coinsValue = At("Header/Economy/CoinsValue");
  ec.coinIcon = At("Header/Economy/CoinIcon");
  ec.coinsPerTurnValue = At("Header/Economy/PerTurn");
  Label(header, "Title", "TECHNOLOGIES", 26, kText, {320, 44}, {0, 0});
  auto& turn = Rect(header, "Turn", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {200, 44}, {-150, 0});
  Label(turn, "Caption", "TURN", 16, kMuted, {60, 40}, {-66, 0}, TextAnchor::MiddleRight);
  // Sample text; TechTreeView::UpdateTurn writes the real turn through the turnValue link.
  Label(turn, "Value", "1 / 30", 26, kText, {120, 44}, {32, 0}, TextAnchor::MiddleLeft);
  Button(header, "Settings", "\u2699", {1, 0.5f}, {1, 0.5f}, {52, 44}, {-76, 0}, kPanelLight, kText, 28);
  Button(header, "Close", "\u2715", {1, 0.5f}, {1, 0.5f}, {52, 44}, {-14, 0}, kAmber, kInk, 28);

  // Inspiration: a round-ish button at the lower left with its progress filling from below.
  auto& inspiration = Rect(root, "Inspiration", {0, 0}, {0, 0}, {0, 0}, {84, 84}, {20, 20});
  Fill(inspiration, kPanel, true);
  inspiration.With<T::ButtonData>();
  auto& track = Stretch(inspiration, "Track", {6, 6});
  Fill(track, kTrack);
  // Has the same inset as Track, so the track shows wherever the progress is not filled.
  auto& progress = Stretch(inspiration, "Progress", {6, 6});
  auto& fill = Fill(progress, {0.62f, 0.42f, 0.9f, 1});
  // The filled type is what lets SetUpInspirationButton show the progress as a fill amount.
  fill.Type = Platform::UI::ImageType::Filled;
  fill.Fill = Platform::UI::FillMethod::Vertical;
  Label(inspiration, "Icon", "\u2600", 40, kText, {84, 84});

  auto& d = root.With<Data::TechTreeViewData>();
  d.closeButton = At("Header/Close");
  d.settingsButton = At("Header/Settings");
  d.root = At("Viewport/Root");
  d.economyParametersView = At("Header/Economy");
  d.turnValue = At("Header/Turn/Value");
  d.inspirationButton = At("Inspiration");
  d.inspirationButtonIcon = At("Inspiration/Icon");
  d.progressIndicator = At("Inspiration/Progress");
  d.pinchableScrollRect = At("Viewport");
  // TechTreeViewData::Connect loads the element prefab by this path, so it must match the name
  // under which the element template is provided.
  d.elementPrefab = "Templates/UI/Game/TechTreeElement";
  d.lineWidth = 8;
  d.zoomValueOnStart = 1;
  d.lockedLineColor = Color{0.27f, 0.3f, 0.38f, 1};
  d.openLineColor = kAmber;
  return root;
}

TemplateObject Element() {
  // The size fits the layout's spacing: with columns 112 and rows 128 apart, neighbours of 104 by
  // 108 keep gaps of 8 and 20.
  TemplateObject root = Root("TechTreeElement", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {104, 108});
  auto& body = Centered(root, "Body", {80, 80}, {0, 12});
  Fill(body, kPanel, true);
  body.With<T::ButtonData>();
  auto& background = Stretch(body, "Background", {4, 4});
  Fill(background, kPanelLight);
  auto& icon = Centered(body, "Icon", {64, 64});
  Fill(icon, {1, 1, 1, 1});
  // A padlock of plain shapes: the shackle's two posts and its top over the body with a keyhole.
  auto& lock = Centered(body, "MetaLock", {40, 48});
  constexpr Color kLock{0.45f, 0.48f, 0.56f, 1};
  // The parts overlap a little, so the lock has no seams. The posts reach from y = 1 to 19, the
  // top bar from 16 to 22 and the lock's body from -23 to 3. The posts' outer edges at -14 and 14
  // match the bar's width of 28.
  Fill(Rect(lock, "PostLeft", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {6, 18}, {-11, 10}), kLock);
  Fill(Rect(lock, "PostRight", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {6, 18}, {11, 10}), kLock);
  Fill(Rect(lock, "Top", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {28, 6}, {0, 19}), kLock);
  auto& lockBody = Rect(lock, "Body", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {36, 26}, {0, -10});
  Fill(lockBody, kLock);
  Fill(Rect(lockBody, "Keyhole", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {6, 12}, {0, -1}), kPanel);
  // Starts hidden; TechTreeElementView::SetIcon turns it on in place of the icon.
  lock.Active = false;
  // The frame closes the tile at the bottom: it spans y = -54 to -28, from the root's lower edge
  // to the lower edge of Body, which is 80 high and centred at 12.
  auto& frame = Centered(root, "LabelFrame", {104, 26}, {-0.0f, -41});
  Fill(frame, kPanel);
  auto& label = Stretch(frame, "Label", {4, 0});
  // Long names shrink, then take a second line, inside the frame.
  Text(label, "", 15, kText).Overflow = Platform::UI::TextOverflow::Wrap;
  ShrinkToFit(label, 9);
  auto& d = root.With<Data::TechTreeElementViewData>();
  // The button is on Body and not on the root, so the pulse scales the tile's picture while the
  // label frame beside it keeps its size.
  d.techInfoButton = At("Body");
  d.icon = At("Body/Icon");
  d.background = At("Body/Background");
  d.labelValue = At("LabelFrame/Label");
  d.labelFrame = At("LabelFrame");
  d.metaLockMark = At("Body/MetaLock");
  return root;
}

TemplateObject InfoButton() {
  // A card: the element's icon over its name, the tribe's badge in the upper right corner.
  TemplateObject root = Root("ButtonTechInfo", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {120, 136});
  auto& card = Stretch(root, "Card");
  Fill(card, kPanelLight, true);
  card.With<T::ButtonData>();
  // Raised by 16 to leave room for the name: the icon ends at y = -26, and the name's box starts
  // at -33.
  auto& icon = Centered(card, "Icon", {84, 84}, {0, 16});
  Fill(icon, {1, 1, 1, 1});
  auto& tribe = Rect(card, "Tribe", {1, 1}, {1, 1}, {0.5f, 0.5f}, {34, 34}, {-10, -10});
  Fill(tribe, kPanel);
  Fill(Stretch(tribe, "Icon", {3, 3}), {1, 1, 1, 1});
  // The badge starts hidden, and the record links both the area and the icon inside it.
  tribe.Active = false;
  Label(card, "Name", "", 15, kText, {112, 30}, {0, -48});
  auto& d = root.With<Data::ButtonTechInfoViewData>();
  d.elementButton = At("Card");
  d.icon = At("Card/Icon");
  d.tribeBelongingArea = At("Card/Tribe");
  d.tribeIcon = At("Card/Tribe/Icon");
  d.elementName = At("Card/Name");
  return root;
}

// The given object must be named Hud and sit directly under the template's root, because the links
// below are written as paths from that root.
void HudButton(TemplateObject& hud) {
  auto& slot = Rect(hud, "TechTreeButton", {0, 0}, {0, 0}, {0, 0}, {72, 72}, {14, 200});
  // The button is a child of the slot, so that the slot can be the animation target while the
  // button inside takes the presses.
  auto& button = Stretch(slot, "Button");
  Fill(button, kPanel, true);
  button.With<T::ButtonData>();
  auto& frame = Stretch(button, "Frame", {4, 4});
  Fill(frame, kPanelLight);
  auto& icon = Centered(button, "Icon", {52, 52}, {0, 6});
  auto& image = Fill(icon, {1, 1, 1, 1});
  image.Sprite = "icons/IconTechDefault";
  image.SpriteSize = {128, 128};
  ShrinkToFit(Label(button, "Caption", "TECH", 13, kText, {72, 16}, {0, -27}), 10);
  // The inspiration dot, on the button's upper right corner.
  auto& dot = Rect(button, "Dot", {1, 1}, {1, 1}, {0.5f, 0.5f}, {16, 16}, {-6, -6});
  Fill(dot, kGreen);
  dot.Active = false;
  auto& d = slot.With<Data::TechTreeButtonViewData>();
  d.mainButton = At("Hud/TechTreeButton/Button");
  d.animationTarget = At("Hud/TechTreeButton");
  // Points at a sibling that this function does not create; the HUD needs its own SkipButton
  // object for the link to resolve.
  d.configsRoot = At("Hud/SkipButton");
  d.notification = At("Hud/TechTreeButton/Button/Dot");
}

}  // namespace Torvane::Quarn::Game::Ui::TechTreeTemplates
