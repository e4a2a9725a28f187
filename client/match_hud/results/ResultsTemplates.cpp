/*
 * Builds the results screens and their rows in code, as trees of named objects. Each function lays
 * out its objects first, then attaches the view's data record and points its links at them with
 * At. Such a path starts below the root and leaves the root's name out, as in "Band/Header", so
 * renaming or moving an object means changing its path too. The texts given here are starting
 * values for labels that the views rewrite, or fixed captions. Later siblings lie over earlier
 * ones, so the order of creation matters where objects overlap.
 */
#include "match_hud/results/ResultsTemplates.h"

#include "match_hud/TemplateKit.h"
#include "match_hud/results/ResultsData.h"

namespace Torvane::Quarn::Game::Ui::ResultsTemplates {

using namespace TemplateKit;

namespace {
// Partly transparent, so what lies behind the transition panel stays visible; kNight is opaque and
// hides it on the full screens.
constexpr Color kShade{0.03f, 0.04f, 0.07f, 0.8f};
constexpr Color kNight{0.07f, 0.08f, 0.12f, 1};
constexpr Color kRed{0.82f, 0.28f, 0.24f, 1};
constexpr Color kRowDark{0.15f, 0.17f, 0.24f, 1};
// An empty loot sack: its picture darkened to the panel's slate.
constexpr Color kSackEmpty{0.3f, 0.33f, 0.42f, 1};

// A round-ish badge with a glyph: the win, defeat and turn-limit marks.
void Badge(TemplateObject& parent, const char* name, Color fill, const char* glyph, Color ink) {
  auto& badge = Centered(parent, name, {92, 92}, {0, 0});
  // The plate keeps the panel colour and shows as a rim round the inset fill.
  Fill(badge, kPanel);
  auto& inner = Stretch(badge, "Fill", {6, 6});
  Fill(inner, fill);
  Label(badge, "Glyph", glyph, 54, ink, {92, 92});
}
// The results screens' night background and the header band with its amber edge; answers the
// band.
TemplateObject& Backdrop(TemplateObject& root) {
  // Created first so that everything added to the root afterwards lies over it.
  Fill(Stretch(root, "Background"), kNight, true);
  auto& band = Rect(root, "Band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 120});
  Fill(band, kPanel);
  Fill(Rect(band, "Accent", {0, 0}, {1, 0}, {0.5f, 0}, {0, 4}), kAmber);
  return band;
}
}  // namespace

// The panel hangs its upper parts from the top edge and its total and buttons from the bottom
// edge, so a change of its height of 690 opens or closes the gap between the score table and the
// total.
TemplateObject TransitionScreen() {
  TemplateObject root = ScreenRoot("BattleResultsTransitionScreen");
  auto& shade = Stretch(root, "Shade");
  Fill(shade, kShade, true);
  auto& panel = Centered(root, "Panel", {660, 690});
  Fill(panel, kPanel, true);
  auto& top = Rect(panel, "Accent", {0, 1}, {1, 1}, {0.5f, 1}, {0, 4});
  Fill(top, kAmber);

  auto& marks = Rect(panel, "Marks", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {92, 92}, {0, -62});
  // The three badges share one spot, so no more than one should be on at a time.
  Badge(marks, "Win", kAmber, "\u265B", kInk);
  Badge(marks, "Defeat", kRed, "\u2716", kText);
  Badge(marks, "EndStep", kPanelLight, "\u2691", kText);  // a flag: the last turn was played
  auto& result = Rect(panel, "Result", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {600, 56}, {0, -140});
  Text(result, "Victory", 46, kText);
  auto& reason = Rect(panel, "Reason", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {600, 30}, {0, -180});
  Text(reason, "", 20, kMuted);
  // Its centre is at -202 and it is 24 high, so it ends at -214, exactly where the score table
  // begins.
  auto& modifier = Rect(panel, "Modifier", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {600, 24}, {0, -202});
  Text(modifier, "", 16, kMuted);

  // The captions follow the order of the rows the view fills, and there must be as many as the
  // loop below counts.
  static const char* const kRows[] = {"Units defeated", "Champions defeated", "Buildings", "Technologies", "Exploration",
                                      "Cities", "Monuments", "Temples", "Eliminations", "Early finish"};
  auto& table = Rect(panel, "Scores", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {560, 300}, {0, -214});
  // Taken before the loop because each pass adds its row's link to it.
  auto& d = root.With<Data::BattleResultsTransitionScreenViewData>();
  for (int i = 0; i < 10; ++i) {
    const std::string name = "Row" + std::to_string(i);
    // Rows are 28 high and 30 apart: the tenth starts at -270 and ends at -298, just inside the
    // table's 300.
    auto& row = Rect(table, name, {0, 1}, {1, 1}, {0.5f, 1}, {0, 28}, {0, -30.0f * static_cast<float>(i)});
    Fill(row, i % 2 == 0 ? kRowDark : kPanel);
    auto& caption = Rect(row, "Caption", {0, 0}, {0.6f, 1}, {0, 0.5f}, {-16, 0}, {12, 0});
    Text(caption, kRows[i], 18, kText, TextAnchor::MiddleLeft);
    // The names Value and Score are what the record's Connect searches for in each row.
    auto& value = Rect(row, "Value", {0.6f, 0}, {0.8f, 1}, {0.5f, 0.5f}, {0, 0});
    Text(value, "0", 18, kMuted, TextAnchor::MiddleRight);
    // The last fifth of 560 is 112 wide. Taking 12 off and moving the centre by -6 leaves 100 and
    // puts the whole margin on the right, to match the 12 before the caption.
    auto& score = Rect(row, "Score", {0.8f, 0}, {1, 1}, {0.5f, 0.5f}, {-12, 0}, {-6, 0});
    Text(score, "0", 18, kCoin, TextAnchor::MiddleRight);
    // The order of these links is the row index the view uses, so rows must be added from top to
    // bottom.
    d.rows.push_back(At("Panel/Scores/" + name));
  }
  auto& total = Rect(panel, "Total", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {560, 40}, {0, 96});
  Label(total, "Caption", "Score", 24, kText, {280, 40}, {-140, 0}, TextAnchor::MiddleLeft);
  Label(total, "Value", "0", 30, kCoin, {280, 40}, {140, 0}, TextAnchor::MiddleRight);

  Button(panel, "DoneButton", "Done", {0.5f, 0}, {0.5f, 0}, {240, 56}, {0, 24}, kAmber, kInk, 26);
  Button(panel, "ContinueButton", "Continue", {0, 0}, {0, 0}, {180, 56}, {24, 24}, kPanelLight, kText, 22);
  // Lies over the Done button at the same height and is wider, 420 against 240, so it hides the
  // button while it is shown.
  auto& locker = Rect(panel, "Waiting", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {420, 56}, {0, 24});
  Fill(locker, kPanelLight, true);
  Label(locker, "Text", "Sending the result...", 20, kMuted, {420, 56});

  d.battleResultValue = At("Panel/Result");
  d.defeatReason = At("Panel/Reason");
  d.winIcon = At("Panel/Marks/Win");
  d.defeatIcon = At("Panel/Marks/Defeat");
  d.endStepIcon = At("Panel/Marks/EndStep");
  d.continueButton = At("Panel/ContinueButton");
  d.doneButton = At("Panel/DoneButton");
  d.waitingForResponseLocker = At("Panel/Waiting");
  d.difficultyModifierValue = At("Panel/Modifier");
  d.summaryScoresValue = At("Panel/Total/Value");
  d.responseWaitingLockTime = 5;
  return root;
}

TemplateObject ResultsScreen() {
  TemplateObject root = ScreenRoot("BattleResultsScreen");
  auto& band = Backdrop(root);
  auto& header = Rect(band, "Header", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {800, 60}, {0, -10});
  Text(header, "Battle results", 44, kText);
  auto& score = Rect(band, "Score", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {600, 40}, {0, 12});
  // The caption is right aligned and ends at -10, the value is left aligned and starts at 10, so
  // the pair stays centred round a gap of 20.
  Label(score, "Caption", "Score", 24, kMuted, {200, 40}, {-110, 0}, TextAnchor::MiddleRight);
  Label(score, "Value", "0", 34, kCoin, {200, 40}, {110, 0}, TextAnchor::MiddleLeft);

  auto& rewards = Rect(root, "Rewards", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1100, 250}, {0, 40});
  auto& caption = Rect(rewards, "Caption", {0, 1}, {1, 1}, {0.5f, 1}, {0, 36});
  Text(caption, "Rewards", 26, kText);
  // The width is 0 on purpose: with middle centre alignment the rows spread evenly to both sides,
  // however many there are.
  auto& list = Rect(rewards, "List", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {0, -20});
  auto& row = Row(list, 16);
  row.ChildAlignment = 4;  // middle centre
  // The list record sits on the outer object, while Holder names the inner one that takes the
  // rows, so the caption is not among them.
  auto& ld = rewards.With<Data::RewardsListViewData>();
  ld.Holder = At("Rewards/List");
  ld.ViewPrefab = "Templates/UI/Game/RewardRow";
  // Lies in the middle of the rewards area, so the two are meant to be shown in turn.
  auto& problem = Rect(root, "Problem", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 80}, {0, 40});
  Fill(problem, kPanel);
  Label(problem, "Text", "The rewards of this battle could not be received.", 22, kMuted, {780, 80});

  auto& ranks = Rect(root, "Ranks", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {520, 64}, {0, 130});
  Fill(ranks, kPanel);
  // The five labels run from left to right without overlapping: -250 to -114, -110 to -10, -10 to
  // 30, 30 to 130 and 140 to 240, all within the box's 260 on either side.
  Label(ranks, "Caption", "Rating", 20, kMuted, {136, 44}, {-182, 0}, TextAnchor::MiddleLeft);
  Label(ranks, "Old", "0", 26, kText, {100, 44}, {-60, 0});
  Label(ranks, "Arrow", "\u2192", 26, kMuted, {40, 44}, {10, 0});
  Label(ranks, "New", "0", 26, kText, {100, 44}, {80, 0});
  Label(ranks, "Change", "+0", 24, kGreen, {100, 44}, {190, 0});
  auto& rd = ranks.With<Data::BattleRanksViewData>();
  rd.oldScore = At("Ranks/Old");
  rd.newScore = At("Ranks/New");
  rd.incScore = At("Ranks/Change");

  Button(root, "BackToBaseButton", "Back to base", {0.5f, 0}, {0.5f, 0}, {300, 64}, {0, 40}, kAmber, kInk, 26);
  Button(root, "SaveStateButton", "Save", {1, 0}, {1, 0}, {160, 56}, {-40, 44}, kPanelLight, kText, 22);

  auto& d = root.With<Data::BattleResultsScreenViewData>();
  d.headerText = At("Band/Header");
  d.scoresValueText = At("Band/Score/Value");
  // The same object serves two links: here as the container to show or hide, and below as the list
  // view attached to it.
  d.rewardsContainer = At("Rewards");
  d.backToBaseButton = At("BackToBaseButton");
  d.saveAsyncStateButton = At("SaveStateButton");
  d.problemsWithRewardMessage = At("Problem");
  d.battleRanksView = At("Ranks");
  d.rewardsListView = At("Rewards");
  return root;
}

// The height of 150 equals that of the list on the results screen, so a change to one calls for
// the other.
TemplateObject RewardRow() {
  TemplateObject root = Root("RewardRow", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {130, 150});
  auto& card = Stretch(root, "Card");
  Fill(card, kPanel);
  // No picture is named here; the icon link lets the view supply it.
  Picture(Centered(root, "Icon", {84, 84}, {0, 20}));
  Label(root, "Count", "x0", 24, kText, {130, 30}, {0, -40});
  // Centred at -64 and 22 high, it ends at -75, the card's lower edge.
  Label(root, "Title", "", 15, kMuted, {130, 22}, {0, -64});
  auto& d = root.With<Data::RewardRowViewData>();
  d.icon = At("Icon");
  d.count = At("Count");
  d.title = At("Title");
  return root;
}

TemplateObject RaidResultScreen() {
  TemplateObject root = ScreenRoot("RaidResultScreen");
  auto& band = Backdrop(root);
  auto& header = Rect(band, "Header", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 60});
  Text(header, "Raid results", 44, kText);

  auto& loot = Rect(root, "Loot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1100, 200}, {0, 60});
  auto& caption = Rect(loot, "Caption", {0, 1}, {1, 1}, {0.5f, 1}, {0, 36});
  Text(caption, "Loot carried off", 26, kText);
  auto& list = Rect(loot, "List", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 96}, {0, -20});
  // With sacks 64 wide and gaps of 14, five of them take 5 * 64 + 4 * 14 = 376.
  auto& row = Row(list, 14);
  row.ChildAlignment = 4;  // middle centre
  auto& ld = loot.With<Data::RaidLootPanelListViewData>();
  ld.Holder = At("Loot/List");
  // Names the template of a single sack, which RaidSack below builds.
  ld.ViewPrefab = "Templates/UI/Game/RaidSack";

  auto& total = Rect(root, "Total", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {520, 64}, {0, -110});
  Fill(total, kPanel);
  Label(total, "Caption", "Sacks received", 22, kMuted, {300, 44}, {-90, 0}, TextAnchor::MiddleLeft);
  Label(total, "Value", "0", 34, kCoin, {140, 44}, {160, 0}, TextAnchor::MiddleRight);

  // Covers part of the loot area; RaidResultScreenView shows it only after hiding the loot and the
  // total.
  auto& problem = Rect(root, "Problem", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 80}, {0, 40});
  Fill(problem, kPanel);
  Label(problem, "Text", "The loot of this raid could not be received.", 22, kMuted, {780, 80});

  Button(root, "OkButton", "OK", {0.5f, 0}, {0.5f, 0}, {300, 64}, {0, 40}, kAmber, kInk, 26);

  auto& d = root.With<Data::RaidResultScreenViewData>();
  d.okButton = At("OkButton");
  d.raidLootPanelListView = At("Loot");
  d.recievedSacksValue = At("Total/Value");
  // The loot object is also the list view's object, so hiding the container hides the whole list
  // with its caption.
  d.lootContainersObject = At("Loot");
  d.totalLootContainerObject = At("Total");
  d.problemsWithRewardMessage = At("Problem");
  return root;
}

TemplateObject RaidSack() {
  // The sack's picture dimmed, and over it the same picture in full colour filling from the
  // bottom as the sack fills.
  TemplateObject root = Root("RaidSack", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {64, 84});
  auto& body = Centered(root, "Body", {64, 64}, {0, -4});
  Picture(body, "menu/sack").Color = kSackEmpty;
  // A child of the body stretched over it, so both pictures line up and the dim one shows wherever
  // the fill does not reach.
  auto& fill = Picture(Stretch(body, "Fill"), "menu/sack");
  fill.Type = Platform::UI::ImageType::Filled;
  fill.Fill = Platform::UI::FillMethod::Vertical;
  auto& d = root.With<Data::RaidLootPanelItemViewData>();
  d.item = At("Body/Fill");
  // White leaves the picture in its own colours. The empty colour equals the body's tint, so an
  // empty sack, which the view draws whole, looks just like the dim picture below.
  d.filledItem = Color{1, 1, 1, 1};
  d.emptyItem = kSackEmpty;
  return root;
}

TemplateObject LandReplacingRow() {
  // The position, the map size, the coins and the food, the replace button; the lock over it all.
  TemplateObject root = Root("LandReplacingRow", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {640, 72});
  Fill(root, kPanel);
  // The columns end at 135 from the centre, and the button, hung 10 from the right edge of a row
  // 640 wide, begins at 180.
  Label(root, "Position", "TopLeft", 22, kText, {140, 60}, {-230, 0}, TextAnchor::MiddleLeft);
  Label(root, "Size", "0x0", 22, kMuted, {100, 60}, {-100, 0});
  Label(root, "Gold", "0", 22, kCoin, {90, 60}, {0, 0});
  Label(root, "Food", "0", 22, kGreen, {90, 60}, {90, 0});
  Button(root, "ReplaceButton", "Replace", {1, 0.5f}, {1, 0.5f}, {130, 52}, {-10, 0}, kAmber, kInk, 20);
  // Added last so that it covers the row. It is see-through, and the position can still be read
  // under it.
  auto& lock = Stretch(root, "Locked");
  Fill(lock, Color{0.05f, 0.06f, 0.09f, 0.6f});
  // Stands where the size, coins and food are, which the view hides on a locked row, so the texts
  // do not collide.
  Label(lock, "Sign", "Locked", 22, kMuted, {160, 60});
  auto& d = root.With<Data::LandReplacingViewData>();
  d.goldValue = At("Gold");
  d.resValue = At("Food");
  d.sizeMap = At("Size");
  d.positionLand = At("Position");
  // Links the whole overlay, so its sign goes on and off with it.
  d.lockedImage = At("Locked");
  d.replaceBtn = At("ReplaceButton");
  return root;
}

}  // namespace Torvane::Quarn::Game::Ui::ResultsTemplates
