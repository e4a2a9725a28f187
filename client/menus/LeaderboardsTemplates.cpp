/*
 * Builds the node trees of a ranking table's screen, its row and its help popup in code, and
 * appends them to a caller's list under path strings. A builder lays out nodes first, then puts a
 * view record on the root whose links are paths of node names below that root. The names therefore
 * appear twice, once at the node and once in At(), and must change together. Siblings are drawn in
 * the order they are added, so the order of the calls decides what covers what.
 */
#include "menus/LeaderboardsTemplates.h"

#include "match_hud/TemplateKit.h"
#include "menus/LeaderboardsInfoPopupView.h"
#include "menus/LeaderboardsScreenController.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/ImageData.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/RectTransformData.h"
#include "ui_toolkit/templates/ToolkitData.h"

namespace Torvane::Quarn::View::Menus {

namespace {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
using Kit::At;
using Platform::Color;
using Platform::UI::TextAnchor;
using T::TemplateObject;

constexpr Color kBackdrop{0.07f, 0.09f, 0.14f, 1};
// Alpha 0: the scroll area gets a fill, yet the table's panel stays visible through it.
constexpr Color kClear{0, 0, 0, 0};
constexpr Color kHighlight{0.42f, 0.33f, 0.12f, 1};
constexpr Color kSeparator{0.3f, 0.33f, 0.42f, 1};
// Used both as the list's ViewPrefab and as the key the row is added under, so that the two can't
// drift apart.
constexpr char kItemTemplate[] = "Templates/UI/Menu/LeaderboardsItem";
// The two option counts size the panels and also bound the loops that collect links to the
// options.
constexpr int kGameTypeOptions = 3;
constexpr int kRightOptions = 15;  // every rank

// A row: the player's highlight under all, the medal behind the place, the name, the score and
// the separator line at the bottom.
TemplateObject Item() {
  // 860 wide in an 880 wide viewport: a centred row keeps 10 units free on either side.
  auto root = Kit::Root("LeaderboardsItem", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {860, 44});
  // Added first, so the rest of the row draws over it; with RaycastTarget off, this row-wide fill
  // stays out of pointer hit tests.
  Kit::Fill(Kit::Stretch(root, "Highlight"), kHighlight).RaycastTarget = false;
  // Medal and Position share the centre x = 50. The medal covers 32 to 68, the place 10 to 90; the
  // name runs from 110 to 630 and the score from 640 to 840 of the row's 860, so no text box
  // overlaps another.
  auto& medal = Kit::Rect(root, "Medal", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {36, 36}, {50, 0});
  Kit::Fill(medal, Kit::kCoin);
  auto& position = Kit::Rect(root, "Position", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {80, 40}, {50, 0});
  Kit::Text(position, "", 22, Kit::kText);
  Kit::ShrinkToFit(position, 12);
  auto& name = Kit::Rect(root, "Name", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {520, 40}, {110, 0});
  Kit::Text(name, "", 22, Kit::kText, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(name, 12);
  // Anchor and pivot are both at the right edge, so the -20 moves the score inwards.
  auto& score = Kit::Rect(root, "Score", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {200, 40}, {-20, 0});
  Kit::Text(score, "", 22, Kit::kText, TextAnchor::MiddleRight);
  Kit::ShrinkToFit(score, 12);
  // Anchored from the left to the right end of the bottom edge with no extra width: the line
  // follows the row's width and is 2 high.
  Kit::Fill(Kit::Rect(root, "Separator", {0, 0}, {1, 0}, {0.5f, 0}, {0, 2}), kSeparator);
  auto& v = root.With<View::Data::LeaderboardsItemViewData>();
  v.positionValue = At("Position");
  v.nameValue = At("Name");
  v.scoresValue = At("Score");
  v.isMeHighlight = At("Highlight");
  v.medal = At("Medal");
  v.separatorImage = At("Separator");
  v.isMeHighlightFontColor = Kit::kCoin;
  v.normalFontColor = Kit::kText;
  v.firstPlaceMedalColor = Color{0.85f, 0.65f, 0.13f, 1};
  v.secondPlaceMedalColor = Color{0.62f, 0.64f, 0.68f, 1};
  v.thirdPlaceMedalColor = Color{0.66f, 0.42f, 0.22f, 1};
  return root;
}

// A drop-down list: its button with the chosen text and an arrow, and the panel of options it
// opens under it (`columns` options a row, each a button with its label).
void Dropdown(TemplateObject& screen, const std::string& name, const std::string& listName, T::StoredVector2 anchor,
              T::StoredVector2 position, int options, int columns) {
  // The anchor serves as the pivot too, so a position is an inset from that corner: {24, -96} at
  // the top left mirrors {-24, -96} at the top right.
  auto& button = Kit::Rect(screen, name, anchor, anchor, anchor, {300, 56}, position);
  Kit::Fill(button, Kit::kPanelLight, true);
  button.With<T::ButtonData>();
  auto& caption = Kit::Rect(button, "Caption", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {240, 48}, {14, 0});
  Kit::Text(caption, "", 24, Kit::kText, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(caption, 12);
  Kit::Label(button, "Arrow", "\u25BC", 20, Kit::kAmber, {40, 48}, {124, 0});
  // Rounds up, so a partly filled last row still gets its height: 15 options in 3 columns give 17
  // / 3 = 5 rows, 16 would give 6.
  const int rows = (options + columns - 1) / columns;
  const float width = 220, height = 46, gap = 6;
  // One gap before each column and row and one after the last: 3 columns by 5 rows make 3 * 220 +
  // 4 * 6 = 684 by 5 * 46 + 6 * 6 = 266.
  const T::StoredVector2 size{columns * width + (columns + 1) * gap, rows * height + (rows + 1) * gap};
  // The pivot keeps the anchor's side but sits at the top, so the panel grows downwards and away
  // from its screen edge. The 62 is the button's height of 56 plus a gap of 6; this counts on an
  // anchor with y = 1, as both callers pass.
  auto& list = Kit::Rect(screen, listName, anchor, anchor, {anchor.x, 1}, size, {position.x, position.y - 62});
  Kit::Fill(list, Kit::kPanel, true);
  for (int i = 0; i < options; ++i) {
    // Options fill a row from left to right before the next one starts. Option 7 of 3 columns is
    // row 2, column 1, placed at x = 6 + 226 = 232 and y = -6 - 2 * 52 = -110.
    const int row = i / columns, column = i % columns;
    auto& option = Kit::Rect(list, "Option" + std::to_string(i), {0, 1}, {0, 1}, {0, 1}, {width, height},
                             {gap + column * (width + gap), -gap - row * (height + gap)});
    Kit::Fill(option, Kit::kPanelLight, true);
    option.With<T::ButtonData>();
    auto& label = Kit::Stretch(option, "Label", {8, 0});
    Kit::Text(label, "", 22, Kit::kText);
    Kit::ShrinkToFit(label, 12);
  }
  // The panel starts closed; its options are built all the same, so links to them have nodes to
  // point at.
  list.Active = false;
}

// Builds the screen from back to front: backdrop, header, timer, table, then the drop-downs. The
// controller's record comes last, once the nodes it names are in place.
TemplateObject Screen() {
  auto root = Kit::ScreenRoot("LeaderboardsScreen");
  Kit::Fill(root, kBackdrop, true);
  // This node is why the link paths below begin with "Screen/"; the root itself holds the backdrop
  // and the controller's record.
  auto& screen = Kit::Stretch(root, "Screen");
  // The room the top bar takes (the bar is a view of its own, over this one).
  Kit::Rect(screen, "TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 72});

  // The header: the rank's badge or the board's trophy, "Highest in" / "Best in rank" and the
  // mode's or rank's name, the countdown under them.
  auto& header = Kit::Rect(screen, "Header", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {560, 110}, {0, -84});
  auto& badge = Kit::Rect(header, "RankBadge", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {76, 76}, {20, 0});
  Kit::Fill(badge, Kit::kAmber);
  Kit::Text(Kit::Stretch(badge, "Place"), "", 36, Kit::kInk);
  auto& trophy = Kit::Rect(header, "Trophy", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {76, 76}, {20, 0});
  Kit::Text(trophy, "\u265B", 60, Kit::kAmber);
  // The trophy takes the same rect as the rank badge, so only one of them is active at the start.
  trophy.Active = false;
  // The texts start at 112, which is 16 past the badge's right edge (20 + 76). In the 110 high
  // header this line covers 10 to 46 from the top and the name 48 to 100.
  auto& modeHeader = Kit::Rect(header, "ModeHeader", {0, 1}, {0, 1}, {0, 1}, {440, 36}, {112, -10});
  Kit::Text(modeHeader, "", 24, Kit::kMuted, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(modeHeader, 12);
  auto& modeName = Kit::Rect(header, "ModeName", {0, 0}, {0, 0}, {0, 0}, {440, 52}, {112, 10});
  Kit::Text(modeName, "", 36, Kit::kText, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(modeName, 16);
  auto& timer = Kit::Rect(screen, "Timer", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {560, 34}, {0, -196});
  auto& timerText = Kit::Stretch(timer, "Value");
  Kit::Text(timerText, "", 22, Kit::kAmber);
  Kit::ShrinkToFit(timerText, 12);
  // The container is what gets hidden, so the line and its text go together.
  timer.Active = false;
  // Centred on the timer line, whose middle lies at -196 - 34 / 2 = -213.
  auto& info = Kit::Rect(screen, "InfoButton", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {48, 48}, {300, -213});
  Kit::Fill(info, Kit::kPanelLight, true);
  info.With<T::ButtonData>();
  Kit::Text(Kit::Stretch(info, "Glyph"), "?", 28, Kit::kText);

  // The table: the rows in a scroll, the column hangs from the viewport's top. It stands clear
  // of the footer (its back button at the left, the build line at the bottom right).
  auto& table = Kit::Rect(screen, "Table", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {900, 352}, {0, 130});
  Kit::Fill(table, Kit::kPanel, true);
  // Leaves a rim of 10 at the sides and 8 above and below. Seven rows fit whole: 7 * 44 + 6 * 4 =
  // 332 of the 336.
  auto& scroll = Kit::Rect(table, "Scroll", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {880, 336});
  Kit::Fill(scroll, kClear, true);
  // Clips rows that are scrolled past the viewport's edges.
  scroll.With<::Common::Quarn::Templates::RectMaskData>();
  // Starts without height; with anchor and pivot at the top, whatever height it gains extends
  // downwards.
  auto& content = Kit::Rect(scroll, "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0});
  auto& column = content.With<::Common::Quarn::Templates::FastAxisLayoutGroupData>();
  column.Axis = 1;
  column.Spacing = 4;
  column.ChildAlignment = 1;  // upper centre
  column.VerticalFit = 2;
  auto& rect = scroll.With<::Common::Quarn::Templates::ScrollRectData>();
  // These paths start below the template's root as well, although the record sits on the scroll
  // node.
  rect.Content = At("Screen/Table/Scroll/Content");
  rect.Viewport = At("Screen/Table/Scroll");
  rect.Horizontal = false;
  // The list's record and its Holder are the same node, the one with the layout group, so rows
  // placed in the holder are stacked by it.
  auto& list = content.With<View::Data::LeaderboardsScrollViewData>();
  list.Holder = At("Screen/Table/Scroll/Content");
  list.ViewPrefab = kItemTemplate;

  // The two lists last, so their open panels cover the table.
  Dropdown(screen, "GameType", "GameTypeList", {0, 1}, {24, -96}, kGameTypeOptions, 1);
  Dropdown(screen, "Right", "RightList", {1, 1}, {-24, -96}, kRightOptions, 3);

  auto& v = root.With<View::Data::LeaderboardsScreenControllerData>();
  v.leaderboardsScrollView = At("Screen/Table/Scroll/Content");
  v.dropdownGameType = At("Screen/GameType");
  v.dropdownGameTypeCaption = At("Screen/GameType/Caption");
  v.dropdownGameTypeList = At("Screen/GameTypeList");
  v.rightDropdown = At("Screen/Right");
  v.rightDropdownCaption = At("Screen/Right/Caption");
  v.rightDropdownList = At("Screen/RightList");
  // Pushes a button and its label in the same pass, so equal indices in the two vectors belong to
  // one option. The path repeats the names Dropdown gives, such as
  // "Screen/RightList/Option14/Label".
  auto options = [](const std::string& list, int count, std::vector<T::TemplateReference>& buttons,
                    std::vector<T::TemplateReference>& labels) {
    for (int i = 0; i < count; ++i) {
      buttons.push_back(At(list + "/Option" + std::to_string(i)));
      labels.push_back(At(list + "/Option" + std::to_string(i) + "/Label"));
    }
  };
  // Each count must equal the one passed to Dropdown: a larger one would link nodes that don't
  // exist, a smaller one would leave options unlinked.
  options("Screen/GameTypeList", kGameTypeOptions, v.dropdownGameTypeOptions, v.dropdownGameTypeOptionLabels);
  options("Screen/RightList", kRightOptions, v.rightDropdownOptions, v.rightDropdownOptionLabels);
  v.timerContainer = At("Screen/Timer");
  v.refreshTimerValue = At("Screen/Timer/Value");
  v.infoButton = At("Screen/InfoButton");
  v.modeHeaderText = At("Screen/Header/ModeHeader");
  v.modeNameText = At("Screen/Header/ModeName");
  v.leaderboardsHeaderImage = At("Screen/Header/Trophy");
  v.ranksHeaderImage = At("Screen/Header/RankBadge");
  v.ranksHeaderPlace = At("Screen/Header/RankBadge/Place");
  return root;
}

// The boards' explanation: a card over a dimming layer that catches taps, the amber header, the
// help text (wrapped, shrinking where a language's words are long) and close.
TemplateObject InfoPopup() {
  auto root = Kit::ScreenRoot("LeaderboardsInfoPopup");
  // Added before the card, so it dims what lies behind without covering the card.
  Kit::Fill(Kit::Stretch(root, "Dim"), Color{0.02f, 0.03f, 0.06f, 0.6f}, true);
  auto& card = Kit::Centered(root, "Card", {600, 340});
  Kit::Fill(card, Color{0.12f, 0.14f, 0.2f, 0.97f}, true);
  auto& header = Kit::Rect(card, "Header", {0, 1}, {1, 1}, {0.5f, 1}, {0, 64});
  Kit::Fill(header, Kit::kAmber);
  // Stretched over the header less 40 in width, which leaves 20 free at either end.
  auto& title = Kit::Rect(header, "Title", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, 0});
  Kit::Text(title, "Leaderboards", 30, Kit::kInk);
  Kit::ShrinkToFit(title, 18);
  // Spans -61 to 89 around the card's centre, between the header's lower edge at 106 and the close
  // button's top at -88.
  auto& info = Kit::Centered(card, "Info", {540, 150}, {0, 14});
  Kit::Text(info, "", 26, Kit::kText).Overflow = Platform::UI::TextOverflow::Wrap;
  Kit::ShrinkToFit(info, 14);
  auto& close = Kit::Button(card, "CloseButton", "Close", {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 64}, {0, -120}, Kit::kAmber, Kit::kInk, 26);
  // The button's label is its first child; front() needs Kit::Button to have added one.
  Kit::ShrinkToFit(close.Children.front(), 14);
  auto& v = root.With<Popups::Data::LeaderboardsInfoPopupViewData>();
  v.info = At("Card/Info");
  v.closeButton = At("Card/CloseButton");
  return root;
}

}  // namespace

// Leaves the entries already in `all` alone and doesn't look for duplicates, so a second call
// would append the same three keys again.
void AddLeaderboardsTemplates(std::vector<std::pair<std::string, T::TemplateObject>>& all) {
  all.emplace_back("Templates/UI/Menu/LeaderboardsScreen", Screen());
  all.emplace_back(kItemTemplate, Item());
  all.emplace_back("Templates/UI/Popup/LeaderboardsInfoPopup", InfoPopup());
}

}  // namespace Torvane::Quarn::View::Menus
