/*
 * Builds the match screen, the new-turn banner and the rows and cards that lists are filled with,
 * as trees of named nodes holding view records, and pairs them with the resource paths they are
 * stored under. Helpers such as TopBar and Timer hang their part on the shared Hud node, and
 * CoreGameScreen then links the finished parts together. Links are text paths counted from the
 * template's root, so a node's name and the At paths that mention it must change together.
 * Siblings are added in drawing order, later ones over earlier ones. WriteAll takes the list from
 * All and hands it to TemplateKit to be written out.
 */
#include "match_hud/HudTemplates.h"

#include <type_traits>

#include "match_hud/HudData.h"
#include "match_hud/LoadingScreenTemplate.h"
#include "match_hud/TemplateKit.h"
#include "match_hud/tips/TipTemplates.h"
#include "match_hud/actions/ActionsBarTemplates.h"
#include "match_hud/actions/SelectedObjectTemplate.h"
#include "match_hud/city/CityTemplates.h"
#include "match_hud/results/ResultsTemplates.h"
#include "match_hud/tech/TechTreeTemplates.h"
#include "match_hud/overlays/BubbleTemplates.h"
#include "match_hud/toasts/ToastsTemplates.h"
#include "match_hud/tutorial/TutorialTemplates.h"
#include "match_hud/units/UnitIndicatorTemplates.h"
#include "match_hud/units/UnitInfoTemplates.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/CanvasGroupData.h"
#include "platform_templates/ImageData.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/RectTransformData.h"
#include "platform_templates/TemplateStore.h"
#include "platform_ui/LayoutAudit.h"
#include "ui_toolkit/templates/ToolkitData.h"
#include "match_hud/NewTurnPopup.h"
#include "match_hud/RecordUiTemplates.h"
#include "match_hud/tech/TechTreeView.h"
#include "match_hud/toasts/DisconnectView.h"
#include "match_hud/toasts/ToastGameAction.h"

namespace Torvane::Quarn::Game::Ui {

namespace {

using namespace TemplateKit;

// ---- the match screen ----

void TopBar(TemplateObject& hud) {
  // Anchored to both top corners, so the width follows the screen and just the height of 64 is
  // fixed. The parts hung below count on that height: the phase line starts at -70, which leaves a
  // gap of 6 units, and the players' box at -78, which leaves 14.
  auto& bar = Rect(hud, "TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 64});
  Fill(bar, kPanel);
  auto& accent = Rect(bar, "Accent", {0, 0}, {1, 0}, {0.5f, 0}, {0, 3});
  Fill(accent, kAmber);

  // Children here are placed from the middle of a box 520 wide, so its left edge is -260. The
  // coin, 34 wide at -243, starts exactly there, and the kills label, 200 wide at 150, ends at
  // 250, 10 short of the right edge. Widening the box therefore shifts the whole group.
  auto& economy = Rect(bar, "Economy", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {520, 56}, {16, 0});
  auto& coin = Centered(economy, "CoinIcon", {34, 34}, {-243, 0});
  Fill(coin, kCoin);
  Label(coin, "Mark", "$", 24, kInk, {34, 34});
  // A node without size in the coin's middle: what is placed under it starts from the coin. It has
  // no picture of its own and is there to be linked as effectsRoot below.
  auto& effects = Centered(coin, "Effects", {0, 0});
  (void)effects;
  Label(economy, "CoinsValue", "0", 30, kText, {90, 44}, {-176, 0}, TextAnchor::MiddleLeft);
  Label(economy, "PerTurn", "+0", 22, kGreen, {70, 44}, {-104, 0}, TextAnchor::MiddleLeft);
  auto& token = Centered(economy, "TokenIcon", {28, 28}, {-42, 0});
  Fill(token, kToken);
  Label(token, "Mark", "\u2605", 20, kText, {28, 28});
  Label(economy, "TokensValue", "0", 26, kText, {50, 44}, {4, 0}, TextAnchor::MiddleLeft);
  Label(economy, "KillsValue", "0/0", 20, kMuted, {200, 44}, {150, 0}, TextAnchor::MiddleLeft);
  // The paths start at the template's root and not at hud, hence the leading Hud. They are plain
  // text, so the compiler won't notice a node renamed above but not here.
  auto& ec = economy.With<Data::EconomyParametersViewData>();
  ec.coinsValue = At("Hud/TopBar/Economy/CoinsValue");
  ec.coinIcon = At("Hud/TopBar/Economy/CoinIcon");
  ec.coinsPerTurnValue = At("Hud/TopBar/Economy/PerTurn");
  ec.summonTokensValue = At("Hud/TopBar/Economy/TokensValue");
  ec.summonTokenIcon = At("Hud/TopBar/Economy/TokenIcon");
  ec.killsValue = At("Hud/TopBar/Economy/KillsValue");
  // A second record on the same node as the economy one. The main view links both by the same
  // path, so moving either to another node means changing its link in CoreGameScreen too.
  auto& charges = economy.With<Data::ChargesPerRoundData>();
  charges.effectsRoot = At("Hud/TopBar/Economy/CoinIcon/Effects");
  charges.indicatorObject = At("Hud/TopBar/Economy/CoinIcon");

  auto& turn = Rect(bar, "Turn", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 56});
  Label(turn, "Caption", "TURN", 18, kMuted, {80, 40}, {-62, 0}, TextAnchor::MiddleRight);
  // The value is right-aligned and ends at 34 (4 plus half of 60), exactly where the left-aligned
  // total begins (74 less half of 80). So "1" and "/30" read as one text, and a second digit grows
  // to the left without moving the total.
  Label(turn, "TurnValue", "1", 34, kText, {60, 48}, {4, 0}, TextAnchor::MiddleRight);
  Label(turn, "TotalTurns", "/30", 24, kMuted, {80, 40}, {74, -2}, TextAnchor::MiddleLeft);

  Button(bar, "MenuButton", "\u2261", {1, 0.5f}, {1, 0.5f}, {52, 44}, {-14, 0}, kPanelLight, kText, 32);
  Button(bar, "Cheats", "Cheats", {1, 0.5f}, {1, 0.5f}, {90, 36}, {-80, 0}, kPanelLight, kAmber, 18);
}

// The round-the-clock control in the lower right corner: 170 units wide and 14 from the edge, so
// its left side lies 184 from the screen's right. The skip button (192) and the turn timer (196)
// are placed to clear that side; resizing this root means moving them as well.
void PhaseButton(TemplateObject& hud) {
  auto& root = Rect(hud, "PhaseButton", {1, 0}, {1, 0}, {1, 0}, {170, 170}, {-14, 14});
  auto& frame = Stretch(root, "Frame");
  Fill(frame, kPanel);
  auto& button = Stretch(root, "Button", {8, 8});
  Fill(button, kAmber, true);
  button.With<T::ButtonData>();
  // Anchored along the button's bottom edge: its width is the button's less 16, so 8 units stay
  // free on either side. The bar shortens through the image's horizontal fill, not by resizing the
  // node.
  auto& fill = Rect(button, "Fill", {0, 0}, {1, 0}, {0.5f, 0}, {-16, 10}, {0, 8});
  auto& fillImage = Fill(fill, {0.98f, 0.85f, 0.4f, 1});
  fillImage.Type = Platform::UI::ImageType::Filled;
  fillImage.Fill = Platform::UI::FillMethod::Horizontal;
  // Added after the face and the progress bar but before the signs and texts, so it dims the first
  // two and leaves the glyphs clear. Moving it further down would veil them too.
  auto& grey = Stretch(button, "Grey");
  Fill(grey, {0.08f, 0.09f, 0.12f, 0.45f});
  auto& sign = Centered(button, "PlaySign", {64, 64}, {0, 18});
  Fill(sign, {0, 0, 0, 0});
  // Play and Back share one spot, and so do Timer and Waiting below. Nothing here hides either of
  // a pair; which one shows is left to the view that gets the links.
  Label(sign, "Play", "\u25B6", 52, kInk, {64, 64});
  Label(sign, "Back", "\u21BA", 56, kInk, {64, 64});
  Label(button, "Timer", "0", 34, kInk, {120, 40}, {0, -34});
  Label(button, "Waiting", "...", 28, kInk, {120, 40}, {0, -34});
  // Kept clear of the window's right edge: the longest translation still ends inside it.
  auto& endText = Rect(root, "PhaseEndText", {1, 1}, {1, 1}, {1, 0}, {400, 30}, {-12, 6});
  Text(endText, "", 18, kText, TextAnchor::MiddleRight);
  auto& pb = root.With<Data::PhaseButtonViewData>();
  pb.phaseButton = At("Hud/PhaseButton/Button");
  // The same node as phaseButton: the press and the background colour belong to one object, so
  // hiding it takes the signs and texts under it along.
  pb.background = At("Hud/PhaseButton/Button");
  pb.timer = At("Hud/PhaseButton/Button/Timer");
  pb.playSign = At("Hud/PhaseButton/Button/PlaySign");
  pb.playIcon = At("Hud/PhaseButton/Button/PlaySign/Play");
  pb.backToPlayIcon = At("Hud/PhaseButton/Button/PlaySign/Back");
  pb.fillImage = At("Hud/PhaseButton/Button/Fill");
  pb.waitingText = At("Hud/PhaseButton/Button/Waiting");
  pb.phaseEndText = At("Hud/PhaseButton/PhaseEndText");
  pb.grayscalingImage = At("Hud/PhaseButton/Button/Grey");
}

// A dial made of four coloured discs of one size, with a smaller face on top that leaves just
// their rims in sight as a ring. The discs overlap fully, so the order of the zone calls decides
// which colour wins: Bonus covers Warning, which covers Active, which covers StandBy.
void Timer(TemplateObject& hud) {
  auto& root = Rect(hud, "TurnTimer", {1, 0}, {1, 0}, {1, 0}, {96, 96}, {-196, 20});
  auto& back = Stretch(root, "Back");
  Fill(back, kPanel);
  // Makes one disc that is filled radially, clockwise from the top. The four share origin and
  // direction, so equal fill amounts end at the same angle and the zones can be compared with each
  // other.
  auto zone = [&](const char* name, Color c) -> TemplateObject& {
    auto& o = Stretch(root, name, {8, 8});
    auto& i = Fill(o, c);
    i.Type = Platform::UI::ImageType::Filled;
    i.Fill = Platform::UI::FillMethod::Radial360;
    i.FillOrigin = 2;  // from the top
    i.FillClockwise = true;
    return o;
  };
  zone("StandBy", {0.35f, 0.37f, 0.42f, 1});
  zone("Active", {0.4f, 0.78f, 0.45f, 1});
  zone("Warning", {0.92f, 0.35f, 0.25f, 1});
  zone("Bonus", kCoin);
  // Must come after the four zones, since it hides their middles, and before the time and the
  // needle, which are read against it.
  auto& face = Stretch(root, "Face", {22, 22});
  Fill(face, kPanel);
  Label(root, "Time", "0", 26, kText, {70, 40});
  // The marker is 40 high and centred on the dial, and the needle hangs 20 down from its top, so
  // it reaches from the dial's middle outwards. Turning the marker about its centre thus swings
  // the needle like a clock hand; the needle itself needs no turning.
  auto& marker = Centered(root, "EndBonusMarker", {4, 40}, {0, 0});
  auto& needle = Rect(marker, "Needle", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {4, 20});
  Fill(needle, kText);
  auto& bonus = Rect(root, "BonusBadge", {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {96, 28}, {0, 4});
  Fill(bonus, kPanel);
  Label(bonus, "Value", "", 20, kCoin, {96, 28});
  auto& tt = root.With<Data::TurnTimerViewData>();
  tt.bonusColoredZone = At("Hud/TurnTimer/Bonus");
  tt.warningColoredZone = At("Hud/TurnTimer/Warning");
  tt.activeColoredZone = At("Hud/TurnTimer/Active");
  tt.standByColoredZone = At("Hud/TurnTimer/StandBy");
  tt.timeValueLabel = At("Hud/TurnTimer/Time");
  tt.bonusIndicator = At("Hud/TurnTimer/BonusBadge");
  tt.bonusValueLabel = At("Hud/TurnTimer/BonusBadge/Value");
  tt.endBonusTimeMarker = At("Hud/TurnTimer/EndBonusMarker");
}

// One phase's card in the rails row. Closed it is 84 wide and shows just the mark; opened to 330
// it has room for the name and dots, which the mask cuts off while the card is narrow. The mark,
// 50 wide at 17, leaves 17 on its other side too, so it sits in the middle of the closed card.
void PhaseIcon(TemplateObject& content, const char* name, int state, Color colour, const char* sprite) {
  auto& icon = Rect(content, name, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {84, 84});
  icon.With<Common::Quarn::Templates::RectMaskData>();  // the name slides in from behind the icon's edge
  auto& bg = Stretch(icon, "Bg");
  Fill(bg, colour);
  auto& mark = Rect(icon, "Mark", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {50, 50}, {17, 0});
  Picture(mark, sprite).Color = kInk;
  auto& image = Rect(icon, "Image", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {8, 68}, {6, 0});
  Fill(image, colour);
  auto& label = Rect(icon, "Label", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {220, 60});
  // Starts at 0, so the name isn't seen on a closed card until the view raises the group.
  Group(label, 0);
  // Name and dots split the label's 220 units without a gap: the name runs from -110 to 40 around
  // the middle, the dots from 40 to 110. Changing one width means moving the other.
  Label(label, "Name", "", 30, kInk, {150, 60}, {-35, 0}, TextAnchor::MiddleLeft);
  Label(label, "Dots", "...", 34, kInk, {70, 60}, {75, 0}, TextAnchor::MiddleLeft);
  // The parent's place is written out here, so this function works just for cards that hang on the
  // rails bar's Content node, whatever is passed as content.
  const std::string at = std::string("Hud/RailsBar/Viewport/Content/") + name;
  auto& d = icon.With<Data::RailsPhaseIconViewData>();
  d.image = At(at + "/Image");
  d.bgImage = At(at + "/Bg");
  d.labelGroup = At(at + "/Label");
  d.mainViewRect = At(at);
  d.labelText = At(at + "/Label/Name");
  d.dotText = At(at + "/Label/Dots");
  d.state = state;
  d.normalStateWidth = 84;
  // The open width fits the label's end position: starting at 96 and 220 wide, the label ends at
  // 316, 14 inside the card. A longer label or a larger moveXPosEnd needs more width here, or the
  // mask cuts the dots.
  d.phaseStateWidth = 330;
  d.moveXPosEnd = 96;
}

// A run of unit or city cards within the rails row. The chain is its own Holder, so cards made
// from the item template become its direct children and are spaced by its row. The flag picks the
// record type, and item must be a path that All lists, such as Templates/UI/Game/RailsUnit.
void Chain(TemplateObject& content, const char* name, const char* item, bool cities) {
  auto& chain = Rect(content, name, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {8, 96});
  Row(chain, 6);
  const std::string at = std::string("Hud/RailsBar/Viewport/Content/") + name;
  if (cities) {
    auto& d = chain.With<Data::RailsCitiesViewData>();
    d.Holder = At(at);
    d.ViewPrefab = item;
  } else {
    auto& d = chain.With<Data::RailsUnitsViewData>();
    d.Holder = At(at);
    d.ViewPrefab = item;
  }
}

// The strip along the bottom, built in turn order: planned units, move, the gap units, range,
// fight, cities, upkeep. Its width is the screen's less 330 and it starts at 14, so it ends 316
// from the right edge, 20 clear of the turn timer's left side at 292 plus a little. The skip
// button is made here too but hangs on the hud, not on the bar.
void RailsBarOf(TemplateObject& hud) {
  auto& bar = Rect(hud, "RailsBar", {0, 0}, {1, 0}, {0, 0}, {-330, 110}, {14, 14});
  Fill(bar, kPanel);
  auto& viewport = Stretch(bar, "Viewport", {8, 6});
  viewport.With<Common::Quarn::Templates::RectMaskData>();
  Group(viewport, 1);
  auto& content = Rect(viewport, "Content", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {100, 96});
  // The row places its children in the order they are added, so the calls below fix the sequence
  // on screen; the links further down go by name and don't depend on it.
  Row(content, 10);
  Chain(content, "PlanningChain", "Templates/UI/Game/RailsUnit", false);
  PhaseIcon(content, "MoveIcon", 4, {0.35f, 0.6f, 0.95f, 1}, "hud/phase_move");
  Chain(content, "GapChain", "Templates/UI/Game/RailsUnit", false);
  PhaseIcon(content, "RangeIcon", 6, {0.95f, 0.65f, 0.25f, 1}, "hud/phase_range");
  PhaseIcon(content, "FightIcon", 7, {0.92f, 0.35f, 0.3f, 1}, "hud/phase_combat");
  Chain(content, "Cities", "Templates/UI/Game/RailsCity", true);
  PhaseIcon(content, "UpkeepIcon", 8, {0.45f, 0.8f, 0.45f, 1}, "hud/phase_upkeep");
  // The waiting indicator: a tag on the bar's upper right edge, shown while the others play.
  auto& waiting = Rect(bar, "Waiting", {1, 1}, {1, 1}, {1, 0}, {300, 30}, {-8, 4});
  // Starts at 0, so the tag stays unseen until the view raises it.
  Group(waiting, 0);
  Fill(waiting, kPanel);
  auto& waitingLabel = Stretch(waiting, "Label", {10, 0});
  Text(waitingLabel, "Waiting for the other players\u2026", 17, kAmber, TextAnchor::MiddleRight).TextKey = "TXT_WAITINGPLAYERS";
  ShrinkToFit(waitingLabel, 14);
  auto& wd = waiting.With<Data::WaitingViewData>();
  wd.mainContainer = At("Hud/RailsBar/Waiting");
  wd.waitingText = At("Hud/RailsBar/Waiting/Label");
  const std::string c = "Hud/RailsBar/Viewport/Content";
  auto& d = bar.With<Data::RailsViewData>();
  d.waitingView = At("Hud/RailsBar/Waiting");
  // The chains and phase cards are linked more than once by the same path. A field's own type
  // decides what is taken from the node: its view record, its rectangle or its layout. Renaming a
  // chain therefore touches several lines.
  d.planingUnitsIcons = At(c + "/PlanningChain");
  // The range units live in the node called GapChain, between the move and the range cards. The
  // links for gapRectItem and unitsRangeLayout lead to that same node.
  d.rangeUnitsIcons = At(c + "/GapChain");
  d.citiesIcons = At(c + "/Cities");
  d.content = At(c);
  d.planingRectItem = At(c + "/PlanningChain");
  d.moveRectItem = At(c + "/MoveIcon");
  d.gapRectItem = At(c + "/GapChain");
  d.rangeRectItem = At(c + "/RangeIcon");
  d.fightRectItem = At(c + "/FightIcon");
  d.upkeepRectItem = At(c + "/UpkeepIcon");
  d.mainLayout = At(c);
  d.unitsPlaningLayout = At(c + "/PlanningChain");
  d.unitsRangeLayout = At(c + "/GapChain");
  d.citiesLayout = At(c + "/Cities");
  // Pushed in the same left-to-right order as the cards stand in the row; keep the two in step
  // when a phase is added.
  for (const char* icon : {"MoveIcon", "RangeIcon", "FightIcon", "UpkeepIcon"}) d.phaseIconViews.push_back(At(c + "/" + icon));
  d.animationTarget = At("Hud/RailsBar");
  d.scrollGroup = At("Hud/RailsBar/Viewport");

  // Right of the actions bar and the unit bar (their close buttons sit at their top right
  // corners), under the phase button's waiting text, left of the phase button.
  auto& skip = Button(hud, "SkipButton", "Skip all", {1, 0}, {1, 0}, {120, 40}, {-192, 130}, kPanelLight, kAmber, 20);
  // Must run before Fade is added below: the caption is the last child just until then, and
  // afterwards back() would be the fade, which has no text.
  ShrinkToFit(skip.Children.back(), 12);  // its caption, in every language
  auto& sd = skip.With<Data::RailsSkipUnitButtonData>();
  sd.mainButton = At("Hud/SkipButton");
  sd.animationTarget = At("Hud/SkipButton");
  // Covers the whole button and comes after the caption, so it dims the caption along with the
  // face.
  auto& fade = Stretch(skip, "Fade");
  Fill(fade, {0.05f, 0.06f, 0.09f, 0.55f});
  sd.fadeImage = At("Hud/SkipButton/Fade");
  // The button's left side lies 312 from the screen's right edge (192 plus its width of 120), so a
  // slide of 420 takes it out with 108 to spare. A wider button or one further left needs a larger
  // distance.
  sd.TransitionDistance = 420;  // out past the window's right edge
}

// The phase line under the top bar's left end: plan, move, range and combat; the current
// phase's mark stands raised, larger and lit.
void PhaseLine(TemplateObject& hud) {
  // The width is four marks of 58, which makes 232. The line starts 6 under the top bar and is 70
  // high, so it ends at -140, and the notifications begin 6 below that. A fifth mark needs 58 more
  // units.
  auto& line = Rect(hud, "PhaseLine", {0, 1}, {0, 1}, {0, 1}, {232, 70}, {14, -70});
  auto& d = line.With<Data::PhaseLineTransitionViewData>();
  // Equal to the height at which Shine is placed below, so an icon standing at 10 sits in the
  // middle of its glow; at rest it stands at 2. Change both together.
  d.positionUpIcon = 10;
  d.fadeUpBackgroundAlpha = 0.3f;  // a soft glow behind the lit icon
  const struct {
    const char* name;
    const char* sprite;
    const char* caption;
  } marks[] = {{"Plan", "hud/phase_plan", "Plan"}, {"Move", "hud/phase_move", "Move"}, {"Range", "hud/phase_range", "Range"}, {"Combat", "hud/phase_combat", "Combat"}};
  float x = 0;
  for (const auto& m : marks) {
    // Centred marks: the icon's local height counts from the mark's middle.
    auto& mark = Rect(line, m.name, {0, 1}, {0, 1}, {0.5f, 0.5f}, {58, 70}, {x + 29, -35});
    // Added before the icon so that it glows from behind it.
    auto& shine = Centered(mark, "Shine", {38, 38}, {0, 10});
    Fill(shine, {0.98f, 0.8f, 0.3f, 0.22f});
    Picture(Centered(mark, "Icon", {30, 30}, {0, 2}), m.sprite).Color = kMuted;
    ShrinkToFit(Label(mark, "Name", m.caption, 13, kText, {58, 16}, {0, -26}), 11);
    auto& item = mark.With<Data::PhaseLineItemData>();
    const std::string at = std::string("Hud/PhaseLine/") + m.name;
    item.namePhase = At(at + "/Name");
    item.icon = At(at + "/Icon");
    item.shine = At(at + "/Shine");
    // The list follows the order of marks, so a phase's place in it is its place in that table:
    // Plan 0, Move 1, Range 2, Combat 3. Reordering the table reorders the list as well as the
    // screen.
    d.phaseList.push_back(At(at));
    x += 58;
  }
}

// Two layers that cover the whole hud: the phase change and the final countdown. CoreGameScreen
// adds them before the bars and buttons, so their tints fall on what came earlier, such as the
// city indicators, and not on the controls.
void Overlays(TemplateObject& hud) {
  auto& colouring = Stretch(hud, "PhaseColouring");
  auto& light = Stretch(colouring, "Highlight");
  // White with no opacity: nothing shows until the view gives it a colour.
  Fill(light, {1, 1, 1, 0});
  auto& warn = Centered(colouring, "LastTurns", {420, 56}, {0, 220});
  Fill(warn, {0.7f, 0.18f, 0.16f, 1});
  Label(warn, "Text", "Last turns!", 30, kText, {420, 56});
  auto& wheel = Rect(colouring, "Wheel", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {150, 28}, {0, -70});
  Fill(wheel, kPanel);
  Label(wheel, "Phase", "Plan", 18, kAmber, {150, 28});
  auto& dial = Centered(wheel, "Dial", {0, 0});
  (void)dial;
  auto& sp = colouring.With<Data::SwitchPhaseViewData>();
  sp.hightLight = At("Hud/PhaseColouring/Highlight");
  sp.threeStepsLeft = At("Hud/PhaseColouring/LastTurns");
  sp.wheel = At("Hud/PhaseColouring/Wheel/Dial");
  sp.namePhase = At("Hud/PhaseColouring/Wheel/Phase");

  auto& countdown = Stretch(hud, "Countdown");
  auto& overlay = Stretch(countdown, "Overlay");
  Fill(overlay, {0.45f, 0.05f, 0.05f, 0.25f});
  // The seconds, then "time is up" as wide as the screen allows.
  ShrinkToFit(Label(countdown, "Count", "3", 120, kText, {1200, 160}, {0, 40}), 40);
  // Lies on the same spot as the count, both centred 40 above the middle, so the two would be
  // drawn over each other if shown together.
  Label(countdown, "Ending", "Waiting for the other players", 36, kText, {700, 80}, {0, 40});
  auto& cd = countdown.With<Data::EndingPhaseAnimationViewData>();
  cd.overlayImage = At("Hud/Countdown/Overlay");
  cd.countDownLabel = At("Hud/Countdown/Count");
  cd.endingLabel = At("Hud/Countdown/Ending");
}

void Players(TemplateObject& hud) {
  auto& box = Rect(hud, "Players", {1, 1}, {1, 1}, {1, 1}, {240, 8}, {-14, -78});
  // Hidden from the start. The main view has a link to this box as playersStatusListObject and
  // another to the list inside, so the list can be reached while the box is off.
  box.Active = false;
  auto& list = Rect(box, "List", {0, 1}, {1, 1}, {0.5f, 1}, {0, 8});
  // As wide as the box and pinned to its top, so rows grow downwards. With rows 36 high and 4
  // apart, three players take 3 x 36 + 2 x 4 = 116 units.
  auto& column = list.With<Common::Quarn::Templates::FastAxisLayoutGroupData>();
  column.Axis = 1;
  column.Spacing = 4;
  column.VerticalFit = 2;
  auto& d = list.With<Data::PlayersStatusListViewData>();
  d.Holder = At("Hud/Players/List");
  d.ViewPrefab = "Templates/UI/Game/PlayerStatus";
}

// Stands above the rails bar's left end: the bar reaches from 14 to 124, and the footer begins at
// 130. Its width of 182 is the button's 170 with 6 on either side.
void FooterRow(TemplateObject& hud) {
  auto& footer = Rect(hud, "Footer", {0, 0}, {0, 0}, {0, 0}, {182, 56}, {14, 130});
  auto& overlay = Stretch(footer, "Overlay");
  Fill(overlay, {0.12f, 0.14f, 0.2f, 0.6f});
  auto& next = Button(footer, "NextUnit", "Next unit", {0, 0.5f}, {0, 0.5f}, {170, 44}, {6, 0}, kPanelLight, kText, 20);
  // Hung on the button and not on the footer, so it moves and hides with the button. It is added
  // after the caption, which is why the loop below takes the first child and not the last; the
  // overlay has no children and is passed over.
  auto& badge = Rect(next, "Badge", {1, 1}, {1, 1}, {0.5f, 0.5f}, {28, 28}, {-4, -4});
  Fill(badge, {0.85f, 0.25f, 0.2f, 1});
  Label(badge, "Count", "0", 18, kText, {28, 28});
  // The buttons' captions shrink to fit where a language's words are longer.
  for (auto& button : footer.Children) {
    if (!button.Children.empty()) ShrinkToFit(button.Children.front(), 12);
  }
  auto& d = footer.With<Data::BattleFooterViewData>();
  d.battleFooterContainer = At("Hud/Footer");
  d.battleFooterOverlay = At("Hud/Footer/Overlay");
  d.nextUnitButton = At("Hud/Footer/NextUnit");
  d.lostFreeUnitCountBadge = At("Hud/Footer/NextUnit/Badge");
  d.lostFreeUnitCountText = At("Hud/Footer/NextUnit/Badge/Count");
  // The one link here that leaves the footer: it leads to the node PhaseButton makes on the hud,
  // so renaming that node has to be followed here as well.
  d.phaseButton = At("Hud/PhaseButton");
}

void Notifications(TemplateObject& hud) {
  // Below the phase line (70 units under the top bar) and its captions.
  auto& box = Rect(hud, "Notifications", {0, 1}, {0, 1}, {0, 1}, {300, 8}, {14, -146});
  // The view's items go under this list, which stretches to the box's 300 units. Items are 48 high
  // and 6 apart, so two of them take 102.
  auto& list = Rect(box, "List", {0, 1}, {1, 1}, {0.5f, 1}, {0, 8});
  auto& column = list.With<Common::Quarn::Templates::FastAxisLayoutGroupData>();
  column.Axis = 1;
  column.Spacing = 6;
  column.VerticalFit = 2;
  auto& d = list.With<Data::NotificationsScrollViewData>();
  d.Holder = At("Hud/Notifications/List");
  d.ViewPrefab = "Templates/UI/Game/Notification";
  box.With<Data::NotificationsViewData>().scrollView = At("Hud/Notifications/List");
}

void DeveloperButtons(TemplateObject& hud) {
  // The second button starts at 110, 10 after the first one's 100, and ends at 210 inside the box.
  // The box's middle is at -98, the same height as the middle of the developer labels beside it.
  auto& dev = Rect(hud, "Developer", {0, 1}, {0, 1}, {0, 1}, {220, 40}, {14, -78});
  Button(dev, "Win", "Win", {0, 0.5f}, {0, 0.5f}, {100, 36}, {0, 0}, kPanelLight, kGreen, 18);
  Button(dev, "Lose", "Lose", {0, 0.5f}, {0, 0.5f}, {100, 36}, {110, 0}, kPanelLight, {0.95f, 0.45f, 0.4f, 1}, 18);
}

// The developer labels beside the developer buttons; they hide themselves when bound.
void DeveloperLabels(TemplateObject& hud) {
  // Starts 10 right of the developer buttons, whose box ends at 234 (14 plus 220). The label ends
  // at 364, and the next one follows at 370.
  auto& fps = Rect(hud, "Fps", {0, 1}, {0, 1}, {0, 1}, {120, 24}, {244, -86});
  Text(fps, "FPS", 16, kText, TextAnchor::MiddleLeft);
  fps.With<Data::FpsViewData>().fpsView = At("Hud/Fps");
  auto& selected = Rect(hud, "SelectedDebug", {0, 1}, {0, 1}, {0, 1}, {220, 24}, {370, -86});
  Text(selected, "-", 16, kText, TextAnchor::MiddleLeft);
  selected.With<Data::SelectedDebugIndicatorData>().label = At("Hud/SelectedDebug");
}

// Puts the match screen together. The order of the calls is the drawing order: indicators and
// menus tied to the world first, then the overlays, bars and buttons, and last the flying rewards.
// Moving a call changes what covers what, while the links stay valid as they go by path.
TemplateObject CoreGameScreen() {
  TemplateObject root = ScreenRoot("CoreGameScreen");
  auto& screen = root.With<Data::GameViewControllerData>();
  // Set before the nodes exist, which works because a link is just a path here. The calls below
  // must still produce nodes with exactly these names.
  screen.gameUiView = At("Hud");
  screen.unitToasts = At("Hud/UnitToasts");
  screen.unitEmojis = At("Hud/UnitEmojis");
  screen.cityMessages = At("Hud/CityMessages");

  auto& hud = Stretch(root, "Hud");
  AddCityIndicators(hud);
  ActionsBar::AddUnitWorldMenu(hud);
  ActionsBar::AddWorldMenu(hud);
  AddCityMenu(hud);
  UnitInfoTemplates::AddSelectedUnit(hud);
  SelectedObjectTemplate::AddSelectedObject(hud);
  Overlays(hud);
  ToastsTemplates::HudLayer(hud);
  BubbleTemplates::HudLayers(hud);
  TopBar(hud);
  RailsBarOf(hud);
  Timer(hud);
  PhaseButton(hud);
  Players(hud);
  FooterRow(hud);
  Notifications(hud);
  DeveloperButtons(hud);
  DeveloperLabels(hud);
  ActionsBar::AddActionsBar(hud);
  ActionsBar::AddUnitBar(hud);
  TechTreeTemplates::HudButton(hud);
  PhaseLine(hud);
  // The income bursts fly over everything else; a gain without a tile starts in the middle.
  auto& effects = Centered(hud, "Effects", {0, 0});
  auto& fly = effects.With<Data::GameUiViewAnimationControllerData>();
  // A node without size in the middle of the hud. It is the parent of the bursts, which is why a
  // gain without a tile of its own starts at the screen's centre.
  fly.gameUiEffectsRoot = At("Hud/Effects");
  fly.economyParametersView = At("Hud/TopBar/Economy");
  fly.coinSize = 40;
  fly.tokenSize = 36;
  // The summon tokens fly from the middle (or a killed unit's tile) into the token counter.
  auto& rewards = Centered(hud, "Rewards", {0, 0});
  auto& tokens = rewards.With<Data::TokenRewardAnimationViewData>();
  tokens.effectsRoot = At("Hud/Rewards");
  // The arrival point is the token's picture in the top bar, in another branch of the tree, so
  // start and end have different parents and their local positions can't be compared directly.
  tokens.indicatorObject = At("Hud/TopBar/Economy/TokenIcon");
  tokens.economyParametersView = At("Hud/TopBar/Economy");
  tokens.curveFactor = 120;  // canvas units: a visible arc
  tokens.iconSize = 36;
  // A raid's loot sacks fly from the middle into the loot indicator under the top bar.
  auto& loot = Centered(hud, "RaidLoot", {0, 0});
  // Added before the indicator, so a sack slips behind it on arrival instead of covering it.
  Centered(loot, "Sacks", {0, 0});
  Centered(loot, "Indicator", {48, 48}, {0, 290});
  auto& sacks = loot.With<Data::RaidLootRewardAnimationViewData>();
  sacks.effectsRoot = At("Hud/RaidLoot/Sacks");
  sacks.indicatorObject = At("Hud/RaidLoot/Indicator");
  sacks.curveFactor = 120;  // canvas units: a visible arc
  sacks.iconSize = 44;
  sacks.sackEffect = "menu/sack";
  // The one record that ties the hud's parts together. It is filled last for ease of reading; a
  // part added to the hud needs its line here before the main view can reach it.
  auto& ui = hud.With<Data::GameUiViewData>();
  ui.settingsButton = At("Hud/TopBar/MenuButton");
  ui.endingPhaseAnimationView = At("Hud/Countdown");
  ui.economyParametersView = At("Hud/TopBar/Economy");
  // The same node as economyParametersView, which carries both records; the field's type picks the
  // right one. The city indicators are linked twice below in the same manner.
  ui.chargesPerRound = At("Hud/TopBar/Economy");
  ui.playersStatusListView = At("Hud/Players/List");
  ui.playersStatusListObject = At("Hud/Players");
  ui.switchPhaseView = At("Hud/PhaseColouring");
  ui.turnValue = At("Hud/TopBar/Turn/TurnValue");
  ui.totalTurnsLabel = At("Hud/TopBar/Turn/TotalTurns");
  ui.cheatGameButton = At("Hud/TopBar/Cheats");
  ui.autoBattleWin = At("Hud/Developer/Win");
  ui.autoBattleLose = At("Hud/Developer/Lose");
  ui.phaseButtonView = At("Hud/PhaseButton");
  ui.railsBar = At("Hud/RailsBar");
  ui.turnTimer = At("Hud/TurnTimer");
  ui.railsSkipButton = At("Hud/SkipButton");
  ui.notificationsView = At("Hud/Notifications");
  ui.battleFooterView = At("Hud/Footer");
  ui.actionsBarView = At("Hud/ActionsBar");
  ui.unitBarView = At("Hud/UnitBar");
  ui.cityIndicatorsView = At("Hud/CityIndicators");
  ui.cityNotifications = At("Hud/CityIndicators");
  ui.unitWorldMenu = At("Hud/UnitWorldMenu");
  ui.cityMenuView = At("Hud/CityMenu");
  ui.selectedUnitView = At("Hud/SelectedUnit");
  ui.selectedObjectInfoView = At("Hud/SelectedObject");
  ui.techTreeButton = At("Hud/TechTreeButton");
  ui.animationController = At("Hud/Effects");
  ui.phaseLineView = At("Hud/PhaseLine");
  ui.tokenRewards = At("Hud/Rewards");
  ui.worldMenu = At("Hud/WorldMenu");
  ui.raidLoot = At("Hud/RaidLoot");
  ui.fpsView = At("Hud/Fps");
  ui.selectedDebugIndicator = At("Hud/SelectedDebug");
  // Added to the root beside Hud, not inside it, so it is drawn over the whole hud and stays in
  // place if the hud is hidden. That is also why the path below has no leading Hud.
  RecordUiTemplates::AddRecordBar(root);
  ui.recordUiView = At("Record/Bar");
  return root;
}

// ---- the banner and the items ----

TemplateObject NewTurnBanner() {
  // A template with its own root, so its paths begin at Content and not at Hud.
  TemplateObject root = ScreenRoot("NewTurnPopup");
  auto& content = Stretch(root, "Content");
  // The whole banner hangs under this one group, which starts at 0, so fading it fades band, edges
  // and texts together.
  Group(content, 0);
  auto& band = Rect(content, "Band", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 150}, {0, 60});
  Fill(band, kPanel);
  auto& top = Rect(band, "EdgeTop", {0, 1}, {1, 1}, {0.5f, 1}, {0, 4});
  Fill(top, kAmber);
  auto& bottom = Rect(band, "EdgeBottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 4});
  Fill(bottom, kAmber);
  // The band's two lines share its 150 units without overlapping: the turn text reaches from 62
  // down to -18 around the middle, and the gold row from -18 down to -62.
  Label(band, "Turn", "Turn 1", 64, kText, {600, 80}, {0, 22});
  auto& gold = Centered(band, "Gold", {200, 44}, {0, -40});
  auto& coin = Centered(gold, "Coin", {36, 36}, {-30, 0});
  Fill(coin, kCoin);
  Label(coin, "Mark", "$", 26, kInk, {36, 36});
  // Left-aligned from -4, 8 units after the coin's right side at -12, so a longer amount grows to
  // the right and keeps its distance from the coin.
  Label(gold, "Value", "0", 36, kCoin, {100, 44}, {46, 0}, TextAnchor::MiddleLeft);
  auto& d = root.With<Data::NewTurnPopupData>();
  d.content = At("Content");
  d.turnValue = At("Content/Band/Turn");
  d.goldValue = At("Content/Band/Gold/Value");
  d.goldImage = At("Content/Band/Gold/Coin");
  return root;
}

// Builds the card for a unit or a city. The look is shared, and D chooses the record the view
// reads. Fields set outside the two constexpr branches must exist in both record types; those that
// just one type has belong in its branch, or the other instantiation won't compile.
template <class D>
TemplateObject RailsItem(const char* name, Color colour, const char* mark) {
  TemplateObject root = Root(name, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {76, 92});
  // Keeps a width of 76 of its own while its height follows the root, so the view can narrow the
  // root to close the gap in the row without squeezing the card's content.
  auto& content = Rect(root, "Content", {0, 0}, {0, 1}, {0, 0.5f}, {76, 0});
  Group(content, 1);
  auto& card = Stretch(content, "Card");
  Fill(card, kPanelLight, true);
  card.With<T::ButtonData>();
  auto& icon = Centered(content, "Icon", {56, 44}, {0, 14});
  Fill(icon, {1, 1, 1, 1}).PreserveAspect = true;  // the unit's or the city's icon
  auto& band = Rect(content, "Band", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {56, 3}, {0, -9});
  Fill(band, colour);
  (void)mark;
  // Value and name are stacked under the icon: the value ends 27 below the middle, where the name
  // begins, and the name ends at 45, one unit inside the card's 92. There is no room for taller
  // text without moving the rest.
  Label(content, "Value", "", 15, kText, {76, 20}, {-2, -17}, TextAnchor::MiddleCenter);
  Label(content, "Name", "", 13, kMuted, {76, 18}, {0, -36});
  auto& lv = Rect(content, "Level", {0, 1}, {0, 1}, {0, 1}, {22, 22}, {2, -2});
  Fill(lv, kAmber);
  Label(lv, "Value", "1", 14, kInk, {22, 22});
  auto& done = Rect(content, "Done", {1, 1}, {1, 1}, {1, 1}, {22, 22}, {-2, -2});
  // The tick and its mark share this group, which starts at 0, so the card doesn't look finished
  // until the view raises it.
  Group(done, 0);
  auto& tick = Stretch(done, "Tick");
  Fill(tick, kGreen);
  Label(done, "Mark", "\u2713", 18, kInk, {22, 22});
  auto& info = Rect(content, "InfoButton", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {16, 16}, {-1, 16});
  info.Tag = Platform::UI::kLiesOverTag;  // on the card's corner, over the card's own button
  Fill(info, kPanel, true);
  info.With<T::ButtonData>();
  Label(info, "Mark", "i", 13, kAmber, {16, 16});
  // The item's action button: carried hidden (nothing shows it), its look prepared on selection.
  auto& action = Rect(content, "ActionButton", {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {76, 24}, {0, -2});
  action.Active = false;
  Fill(action, kPanel, true);
  action.With<T::ButtonData>();
  auto& actionIcon = Rect(action, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 20}, {2, 0});
  Picture(actionIcon);
  Label(action, "Label", "", 12, kText, {52, 24}, {10, 0});
  auto& d = root.template With<D>();
  d.infoButton = At("Content/InfoButton");
  // Decided at compile time, so the branch not taken isn't compiled and the fields it names may be
  // missing from the other record. A plain if would not build.
  if constexpr (std::is_same_v<D, Data::RailsUnitViewData>) {
    d.actionButton = At("Content/ActionButton");
    d.actionText = At("Content/ActionButton/Label");
    d.actionImage = At("Content/ActionButton/Icon");
    d.actionBgImage = At("Content/ActionButton");
  }
  if constexpr (std::is_same_v<D, Data::RailsCityViewData>) {
    // The action pips down the left edge, and the tax box over the icon while selected.
    auto& pips = Rect(content, "Pips", {0, 0.5f}, {0, 0.5f}, {0, 1}, {8, 44}, {4, 14});
    auto& bar = pips.template With<Data::RailsCityEnergyBarData>();
    // Pips are 7 high and 11 apart from the top: 0, -11, -22 and -33. The last one ends at -40,
    // inside the strip's 44. The list gets them from top to bottom, so index 0 is the uppermost.
    for (int i = 0; i < 4; ++i) {
      const std::string name = "Pip" + std::to_string(i);
      auto& pip = Rect(pips, name, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {7, 7}, {0, -11.0f * static_cast<float>(i)});
      Fill(pip, kCoin);
      bar.icons.push_back(At("Content/Pips/" + name));
    }
    auto& tax = Centered(content, "TaxBox", {62, 20}, {2, 2});
    Fill(tax, kPanel);
    Label(tax, "Value", "", 14, kCoin, {62, 20});
    // For a city the Name node is linked twice, here and as nameLabel below, so hiding or
    // recolouring it through one field shows in the other.
    d.freeSlotsIcon = At("Content/Name");
    d.actionValueTxt = At("Content/TaxBox/Value");
    d.energyBar = At("Content/Pips");
    d.actionButton = At("Content/ActionButton");
    d.actionButtonTxt = At("Content/ActionButton/Label");
  }
  d.icon = At("Content/Icon");
  d.parentRect = At(".");
  d.mainContent = At("Content");
  d.actionCompleteContainer = At("Content/Done");
  d.nameLabel = At("Content/Name");
  d.valueLabel = At("Content/Value");
  d.level = At("Content/Level/Value");
  d.mainButton = At("Content/Card");
  // Repeats the 76 given to the root and to Content above; a change of the card's width has to be
  // made in the three places.
  d.mainWidth = 76;
  d.contentDistanceMove = 90;
  return root;
}

// One row of the players' list. It takes its width from the list, 240, and fixes just its height
// of 36.
TemplateObject PlayerLine() {
  TemplateObject root = Root("PlayerStatus", {0, 1}, {1, 1}, {0.5f, 1}, {0, 36});
  Fill(root, kPanel);
  auto& frame = Rect(root, "Index", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 30}, {4, 0});
  Fill(frame, kAmber);
  Label(frame, "Value", "1", 20, kInk, {30, 30});
  // Placed from the row's middle: with 240 units it runs from -85 to 65, one unit after the index
  // frame and 21 short of the status box. A narrower list would push it under its neighbours.
  Label(root, "Name", "", 18, kText, {150, 30}, {-10, 0}, TextAnchor::MiddleLeft);
  auto& status = Rect(root, "Status", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {30, 30}, {-4, 0});
  Fill(status, {1, 1, 1, 0});
  // The four signs lie on the same spot, and none is hidden here; the view gets a link to each and
  // decides which one shows.
  Label(status, "Playing", "...", 18, kText, {30, 30});
  Label(status, "Ended", "\u2713", 18, kGreen, {30, 30});
  Label(status, "Offline", "x", 18, kText, {30, 30});
  Label(status, "Defeated", "+", 18, kText, {30, 30});
  auto& d = root.With<Data::PlayerStatusViewData>();
  d.playerIndexFrameIcon = At("Index");
  d.playerIndexValue = At("Index/Value");
  d.playerNameValue = At("Name");
  d.statusIcon = At("Status");
  d.atProcessIcon = At("Status/Playing");
  d.endTurnIcon = At("Status/Ended");
  d.disconnectedIcon = At("Status/Offline");
  d.defeatIcon = At("Status/Defeated");
  return root;
}

// One line of the notifications list. The root itself is the button, so a press on the picture or
// on the text counts for the same item.
TemplateObject NotificationItem() {
  TemplateObject root = Root("Notification", {0, 1}, {1, 1}, {0.5f, 1}, {0, 48});
  root.With<T::ButtonData>();
  // The kind's round background with its picture over it, both set by the view.
  auto& icon = Rect(root, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {48, 48});
  Picture(icon);
  Picture(Stretch(icon, "Symbol", {7, 7}));
  // Starts 6 after the 48 wide picture and ends at 294, 6 inside the list's 300. Longer texts
  // shrink down to 14 instead of widening it.
  auto& label = Rect(root, "LabelContainer", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {240, 40}, {54, 0});
  Fill(label, kPanel);
  auto& text = Stretch(label, "Label", {8, 0});
  Text(text, "", 18, kText, TextAnchor::MiddleLeft);
  ShrinkToFit(text, 14);
  auto& d = root.With<Data::NotificationItemViewData>();
  // Mind the nesting: the node named Icon is the background, and the picture is its child Symbol.
  // Swapping the two would put the background's image over the picture.
  d.icon = At("Icon/Symbol");
  d.background = At("Icon");
  // These are sprite names and not links: the card keeps the whole set, and the view picks a
  // picture and a background by the kind of notification.
  d.levelUpCityIcon = "hud/levelUpCityIcon";
  d.availableCityCaptureIcon = "hud/availableCityCaptureIcon";
  d.lostCityIcon = "hud/lostCityIcon";
  d.inspirationIcon = "hud/inspirationIcon";
  d.cityPillagedIcon = "hud/cityPillagedIcon";
  d.redBg = "hud/redBg";
  d.greenBg = "hud/greenBg";
  d.blueBg = "hud/blueBg";
  d.labelContainer = At("LabelContainer");
  d.label = At("LabelContainer/Label");
  d.button = At(".");
  return root;
}

}  // namespace

// Builds the whole set anew on each call. The first string is the path a template is stored under,
// and item paths such as the ViewPrefab of the rails chains, the players' list and the
// notifications must match one of them letter for letter.
std::vector<std::pair<std::string, TemplateObject>> HudTemplates::All() {
  std::vector<std::pair<std::string, TemplateObject>> all;
  all.emplace_back("Templates/UI/Game/CoreGameScreen", CoreGameScreen());
  all.emplace_back("Templates/UI/Popup/NewTurnPopup", NewTurnBanner());
  all.emplace_back("Templates/UI/Game/RailsUnit", RailsItem<Data::RailsUnitViewData>("RailsUnit", {0.4f, 0.62f, 0.92f, 1}, "U"));
  all.emplace_back("Templates/UI/Game/RailsCity", RailsItem<Data::RailsCityViewData>("RailsCity", kAmber, "C"));
  all.emplace_back("Templates/UI/Game/PlayerStatus", PlayerLine());
  all.emplace_back("Templates/UI/Game/Notification", NotificationItem());
  // The helper returns a temporary list that lives until the loop ends, so its trees can be moved
  // out instead of copied. The same holds for the city and tutorial sets.
  for (auto& item : ActionsBar::ActionsBarItemTemplates()) all.push_back(std::move(item));
  for (auto& item : CityTemplates()) all.push_back(std::move(item));
  all.emplace_back("Templates/UI/Popup/TechTreeView", TechTreeTemplates::Popup());
  all.emplace_back("Templates/UI/Game/TechTreeElement", TechTreeTemplates::Element());
  all.emplace_back("Templates/UI/Game/ButtonTechInfo", TechTreeTemplates::InfoButton());
  all.emplace_back("Templates/UI/Game/BattleResultsTransitionScreen", ResultsTemplates::TransitionScreen());
  all.emplace_back("Templates/UI/Game/BattleResultsScreen", ResultsTemplates::ResultsScreen());
  all.emplace_back("Templates/UI/Game/RewardRow", ResultsTemplates::RewardRow());
  all.emplace_back("Templates/UI/Game/RaidResultScreen", ResultsTemplates::RaidResultScreen());
  all.emplace_back("Templates/UI/Game/RaidSack", ResultsTemplates::RaidSack());
  all.emplace_back("Templates/UI/Game/LandReplacingRow", ResultsTemplates::LandReplacingRow());
  all.emplace_back("Templates/UI/Game/UnitIndicator", UnitIndicatorTemplates::Badge());
  all.emplace_back("Templates/UI/Game/DamageIndicator", UnitIndicatorTemplates::DamageNumber());
  all.emplace_back("Templates/UI/Game/PotentialDamage", UnitIndicatorTemplates::PotentialDamage());
  all.emplace_back("Templates/UI/Game/TipBubble", TipTemplates::Bubble());
  all.emplace_back("Templates/UI/Game/TipMarker", TipTemplates::Marker());
  all.emplace_back("Templates/UI/Game/UnitInfo", UnitInfoTemplates::Block());
  all.emplace_back("Templates/UI/Game/UnitAbility", UnitInfoTemplates::Ability());
  all.emplace_back("Templates/UI/Game/UnitAbilities", UnitInfoTemplates::Abilities());
  all.emplace_back("Templates/UI/Game/ToastGameAction", ToastsTemplates::GameActionToast());
  all.emplace_back("Templates/UI/Game/EmojiBubble", BubbleTemplates::EmojiBubble());
  all.emplace_back("Templates/UI/Game/CityMessageBubble", BubbleTemplates::CityMessageBubble());
  all.emplace_back("Templates/UI/Game/CaptureMarker", ToastsTemplates::CaptureMarker());
  all.emplace_back("Templates/UI/Toast/DisconnectView", ToastsTemplates::DisconnectBanner());
  all.emplace_back("Templates/UI/Menu/LoadingScreen", LoadingScreenTemplate::Screen());
  for (auto& item : TutorialTemplates::All()) all.push_back(std::move(item));
  return all;
}

// Writes the set under the given resources folder and hands back the paths that WriteTemplates
// reports.
std::vector<std::filesystem::path> HudTemplates::WriteAll(const std::filesystem::path& resources) {
  return TemplateKit::WriteTemplates(All(), resources);
}

}  // namespace Torvane::Quarn::Game::Ui
