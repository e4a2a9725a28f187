/*
 * Draws a leaderboard for the chosen mode and period or rank, and fetches its rows. Binding fills
 * the choice tables, then the drop-downs, the header and the board; a pick in a drop-down goes
 * through Choose to the handler of that side, which updates the choice and runs the later steps
 * again. The header step can change the shown rank, so it has to come before ShowLeaderboard,
 * which builds the request key from mode, period and rank. Rows reach the screen through one
 * shared observable list that the scroll view is bound to, and an answer counts only while its key
 * is still the requested one.
 */
#include "menus/LeaderboardsScreenController.h"

#include <algorithm>
#include <cctype>

#include "app/Log.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "match_popups/PopupHelpers.h"
#include "menus/MenuContext.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_client/SynchronizedTime.h"
#include "model/meta_types/RankCalculatorRules.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/utils/ReadableAbbreviationTimeFormatter.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View {

using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;
using Popups::SetText;
using RankSettings = CommonsEntity::RankSystem::Settings::RankSettings;
using RankSystemSettings = CommonsEntity::RankSystem::Settings::RankSystemSettings;

namespace {

void SetShown(Platform::SceneObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}
// Switches the whole scene object the component sits on, so anything else on that object goes with
// it. A null link is skipped.
void SetShown(Platform::Component* part, bool shown) {
  if (part != nullptr) part->Object().SetActive(shown);
}

// Works byte by byte; the unsigned char parameter matters because toupper is undefined for
// negative values other than EOF.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The table's text of a key; none when the table has none (or it is empty).
const std::string* Localized(const std::string& key) {
  const std::string* text = ::Common::Quarn::Utils::ViewsUtils::Locale().Get(key);
  return text != nullptr && !text->empty() ? text : nullptr;
}
// A missing text shows up on screen as its key. AddChoice uses Localized instead, so an option
// without a text is left out rather than shown as a key.
std::string TextOr(const std::string& key) {
  const std::string* text = Localized(key);
  return text != nullptr ? *text : key;
}
// The name is upper-cased into the key: "Monthly" gives "TXT_MONTHLY".
std::string ModeKey(const std::string& name) { return "TXT_" + Upper(name); }
std::string RankKey(LeaderboardsScreenController::RankIdEnum rank) { return "TXT_RANK_" + Upper(::Common::IO::Serialize::EnumName(rank)); }

// Null when the services, the presets, the meta settings or their ranks are absent, so every
// caller has to check. The pointer is borrowed from the settings; the callers look it up again
// instead of storing it.
const RankSystemSettings* RankTable() {
  const auto* services = Menus::MenuContext::Current();
  if (services == nullptr || services->Presets == nullptr) return nullptr;
  const auto& meta = services->Presets->MetaGameSettings.Get();
  return meta != nullptr && meta->Ranks != nullptr ? meta->Ranks.get() : nullptr;
}

// Adds the text of a value unless the table has no text for it or an earlier value has the
// same text: each text of a list stands for one value.
template <class V>
void AddChoice(LeaderboardsScreenController::Choices<V>& choices, const std::string& key, V value) {
  const std::string* text = Localized(key);
  if (text == nullptr || choices.Find(*text) != nullptr) return;
  choices.Options.emplace_back(*text, value);
}

// Keeps the order of the options, so an index into the texts is also an index into Options.
template <class V>
std::vector<std::string> Texts(const LeaderboardsScreenController::Choices<V>& choices) {
  std::vector<std::string> texts;
  for (const auto& option : choices.Options) texts.push_back(option.first);
  return texts;
}

// Gives -1 for a value AddChoice left out, either for want of a text or because an earlier value
// had the same one; SetOptions accepts that -1.
template <class V>
int IndexOf(const LeaderboardsScreenController::Choices<V>& choices, const V& value) {
  for (std::size_t i = 0; i < choices.Options.size(); ++i)
    if (choices.Options[i].second == value) return static_cast<int>(i);
  return -1;
}

}  // namespace

// The row.

LeaderboardsItemView::LeaderboardsItemView() = default;
LeaderboardsItemView::~LeaderboardsItemView() = default;

ViewModel LeaderboardsItemView::SampleModel() const { return ViewModel::Value(LeaderboardsItem(1, "Ana", 1200, false, false)); }

// A row view can be bound again to another item, so both branches set the visibility of the
// highlight, medal and separator. Without that, a blank row could keep the medal of the third
// place it showed before.
void LeaderboardsItemView::OnBind() {
  const LeaderboardsItem& item = Model();
  if (item.IsEmpty) {
    SetText(positionValue, "");
    SetText(nameValue, "");
    SetText(scoresValue, "");
    SetShown(isMeHighlight, false);
    SetShown(medal, false);
    SetShown(separatorImage, false);
    return;
  }
  SetText(positionValue, std::to_string(item.Position));
  SetText(nameValue, item.Name);
  SetText(scoresValue, std::to_string(item.Scores));
  SetShown(isMeHighlight, item.IsMe);
  // The colour is set for the player's row and for other rows alike, so a reused view doesn't keep
  // the highlight colour.
  const Platform::Color font = item.IsMe ? isMeHighlightFontColor.Get() : normalFontColor.Get();
  for (Platform::UI::Label* label : {positionValue, nameValue, scoresValue})
    if (label != nullptr) label->SetColor(font);
  SetShown(separatorImage, true);
  // Positions 1, 2 and 3 get a medal; 0 or 4 hides it. One image serves all three places and only
  // its colour changes.
  const bool medalled = item.Position >= 1 && item.Position <= 3;
  SetShown(medal, medalled);
  if (medalled && medal != nullptr) {
    medal->SetColor(item.Position == 1   ? firstPlaceMedalColor.Get()
                    : item.Position == 2 ? secondPlaceMedalColor.Get()
                                         : thirdPlaceMedalColor.Get());
  }
}

// The list.

LeaderboardsScrollView::LeaderboardsScrollView() = default;
LeaderboardsScrollView::~LeaderboardsScrollView() = default;

ViewModel LeaderboardsScrollView::SampleModel() const {
  return ViewModel(std::make_shared<::Common::DataKeepers::ObsList<LeaderboardsItem>>());
}

// The screen.

LeaderboardsScreenController::LeaderboardsScreenController() = default;
LeaderboardsScreenController::~LeaderboardsScreenController() = default;

ViewModel LeaderboardsScreenController::SampleModel() const { return ViewModel::Value(RankIdEnum::None); }

// The mode and period still hold what the last binding left, while the tables, texts and player's
// rank are worked out anew. The tables must be filled before the drop-downs, which take their
// texts and chosen index from them.
void LeaderboardsScreenController::OnBind() {
  const auto* services = Menus::MenuContext::Current();
  adapter_ = std::make_unique<Core::Adapters::LeaderboardsAdapter>(services != nullptr ? services->MetaServer : nullptr);
  // The choice: the bound rank only selects the journey; the journey shows the player's rank.
  currentRankForDisplaying = Model();
  const RankSystemSettings* ranks = RankTable();
  const auto* profile = services != nullptr ? services->Profile : nullptr;
  playerRank = ranks != nullptr && profile != nullptr ? ::Torvane::MetaGame::RankCalculatorRules::GetRankLevelForELO(profile->EloRating.Get(), *ranks)
                                                      : RankIdEnum::None;
  // With a bound rank of 5 and a player at rank 3, the journey opens at rank 3.
  if (Model() != RankIdEnum::None) {
    gameType = GameTypeEnum::Journey;
    currentRankForDisplaying = playerRank;
  } else if (gameType == GameTypeEnum::Journey) {
    // The mode may still be the journey from an earlier binding; the model is None here, so the
    // player's rank has to replace it for a board to be found.
    currentRankForDisplaying = playerRank;
  }
  FillTables();
  SetOptions(false, Texts(gameModesNames), IndexOf(gameModesNames, gameType));
  SetupRightDropdown();
  // For the single-player mode this also puts the player's rank into the choice, which
  // ShowLeaderboard below needs.
  SetupHeader();
  BindBindable(leaderboardsItems, leaderboardsScrollView);
  ShowLeaderboard();

  BindClick(dropdownGameType, [this] { OpenList(false); });
  BindClick(rightDropdown, [this] { OpenList(true); });
  // Every option button is bound once, whatever the number of texts; Choose ignores an index past
  // the end of the current texts.
  for (std::size_t i = 0; i < dropdownGameTypeOptions.size(); ++i)
    BindClick(dropdownGameTypeOptions[i], [this, i] { Choose(false, static_cast<int>(i)); });
  for (std::size_t i = 0; i < rightDropdownOptions.size(); ++i)
    BindClick(rightDropdownOptions[i], [this, i] { Choose(true, static_cast<int>(i)); });
  CloseLists();
  // The board's explanation is a popup of its own; a build without it has no info button.
  const bool info = services == nullptr || services->Has(ViewType::Popup_LeaderboardsInfoPopup);
  SetShown(infoButton, info);
  if (info) {
    BindClick(infoButton, [] {
      if (auto* views = Core::View::Views::Current())
        views->Show(ViewType::Popup_LeaderboardsInfoPopup, ViewModel::Value(true), ViewLayer::Popups, false);
    });
  }
}

// Clears what the next binding fills again. The mode and period stay as they are, so the screen
// reopens on them unless a rank is bound.
void LeaderboardsScreenController::OnUnbind() {
  leaderboardsItems->Clear();
  gameModesNames.Options.clear();
  periodsNames.Options.clear();
  ranksNames.Options.clear();
  // An answer still out is dropped with the adapter: the next binding asks again.
  adapter_.reset();
  requestInProgress = false;
}

// The order of the AddChoice calls is the order of the options in the lists. It also decides which
// value keeps a text that two values share: the first one added.
void LeaderboardsScreenController::FillTables() {
  gameModesNames.Options.clear();
  periodsNames.Options.clear();
  ranksNames.Options.clear();
  for (GameTypeEnum mode : {GameTypeEnum::Singleplayer, GameTypeEnum::Multiplayer, GameTypeEnum::Journey})
    AddChoice(gameModesNames, ModeKey(::Common::IO::Serialize::EnumName(mode)), mode);
  AddChoice(periodsNames, ModeKey("Monthly"), Frequency::Monthly);
  AddChoice(periodsNames, ModeKey("Total"), Frequency::Total);
  // Runs over the numeric values from 1 to TorvaneIV, so a rank placed after TorvaneIV is not
  // offered until this bound is moved.
  for (std::int32_t r = 1; r <= static_cast<std::int32_t>(RankIdEnum::TorvaneIV); ++r)
    AddChoice(ranksNames, RankKey(static_cast<RankIdEnum>(r)), static_cast<RankIdEnum>(r));
}

void LeaderboardsScreenController::SetupRightDropdown() {
  if (gameType == GameTypeEnum::Journey) {
    SetupRightDropdownWithRanks();
    return;
  }
  // OnGameTypeChanged sets the period back to Monthly before it comes here, so the Non left by a
  // journey rank choice is not looked up among the periods.
  SetOptions(true, Texts(periodsNames), IndexOf(periodsNames, frequency));
}

void LeaderboardsScreenController::SetupRightDropdownWithRanks() {
  const int chosen = currentRankForDisplaying != RankIdEnum::None ? IndexOf(ranksNames, currentRankForDisplaying) : -1;
  SetOptions(true, Texts(ranksNames), chosen);
}

void LeaderboardsScreenController::SetupHeader() {
  if (gameType == GameTypeEnum::Journey)
    SetupRankHeader();
  else
    SetupNonRankHeader();
}

// Also called directly when another rank is picked, since the mode and both drop-downs stay as
// they are then. The rank badge and the general header image stand in for each other, so showing
// one goes with hiding the other.
void LeaderboardsScreenController::SetupRankHeader() {
  SetText(modeHeaderText, TextOr("TXT_BEST_IN_RANK"));
  SetText(modeNameText, currentRankForDisplaying != RankIdEnum::None ? TextOr(RankKey(currentRankForDisplaying)) : "");
  ShowRankPicture(currentRankForDisplaying);
  SetShown(leaderboardsHeaderImage, false);
}

void LeaderboardsScreenController::SetupNonRankHeader() {
  SetText(modeHeaderText, TextOr("TXT_HIGHEST_IN"));
  if (gameType != GameTypeEnum::Singleplayer) {
    SetShown(ranksHeaderImage, false);
    SetShown(leaderboardsHeaderImage, true);
    SetText(modeNameText, TextOr(ModeKey(::Common::IO::Serialize::EnumName(gameType))));
    return;
  }
  // The single-player boards go by the player's rank.
  currentRankForDisplaying = playerRank;
  ShowRankPicture(playerRank);
  SetShown(leaderboardsHeaderImage, false);
  SetText(modeNameText, playerRank != RankIdEnum::None ? TextOr(RankKey(playerRank)) : "");
}

// The rank's badge: its place in the rank table. A rank the table lacks shows no badge.
void LeaderboardsScreenController::ShowRankPicture(RankIdEnum rank) {
  // The place is counted from 1 in the table's own order, and an entry with null settings still
  // counts: if the first entry has none, the second still shows "2". Zero is left to mean not
  // found.
  const RankSystemSettings* ranks = RankTable();
  int place = 0;
  if (ranks != nullptr) {
    int i = 0;
    for (const auto& [id, settings] : ranks->Ranks) {
      ++i;
      if (id == rank && settings != nullptr) place = i;
    }
  }
  if (place == 0) {
    // None is an ordinary state, a player without a known rank, so only a real rank missing from
    // the table is logged.
    if (rank != RankIdEnum::None) Core::Log::Error("Can not load rank settings image");
    SetShown(ranksHeaderImage, false);
    return;
  }
  SetShown(ranksHeaderImage, true);
  SetText(ranksHeaderPlace, std::to_string(place));
}

void LeaderboardsScreenController::ShowLeaderboard() {
  // The mode is checked as well as the period because entering the journey leaves the period at
  // Monthly until a rank is picked.
  timerOn = frequency == Frequency::Monthly && gameType != GameTypeEnum::Journey;
  SetShown(timerContainer, timerOn);
  timerAccumulator = 0;
  // Written at once, since Update waits more than a second before its first refresh and the label
  // would show an old text until then.
  if (timerOn) RefreshTimerText();
  GetLeaderboard();
}

// Records the wanted key first, even when a request is out, because the answer's callback compares
// against it. An empty list is what remains when there is no board, no adapter or no connection.
void LeaderboardsScreenController::GetLeaderboard() {
  const std::string key = Core::Adapters::LeaderboardsAdapter::KeyOf(gameType, frequency, currentRankForDisplaying);
  requestedKey = key;
  // One request at a time: a choice made meanwhile is asked for when the answer comes.
  if (requestInProgress) return;
  leaderboardsItems->Clear();
  // The multiplayer boards go by no rank; a single-player or journey board needs one.
  const bool noBoard = key == "NoLeaderboard" || (gameType != GameTypeEnum::Multiplayer && currentRankForDisplaying == RankIdEnum::None);
  if (noBoard || adapter_ == nullptr || !adapter_->Online()) return;
  // Set before the call, so that a callback run from inside Request would still have the last word
  // on the flag.
  requestInProgress = true;
  const auto* services = Menus::MenuContext::Current();
  const std::string player = services != nullptr && services->Profile != nullptr ? services->Profile->UserId.Get().ToString() : "";
  adapter_->Request(
      key, player,
      [this, key](Core::Adapters::LeaderboardsAdapter::Items items) {
        // Cleared before the key is compared; otherwise the repeated GetLeaderboard would stop at
        // its own check. If board A was asked for and B chosen meanwhile, A's rows are dropped
        // here and B is requested.
        requestInProgress = false;
        if (key != requestedKey) {
          GetLeaderboard();  // the choice changed while the request was out
          return;
        }
        leaderboardsItems->Clear();
        for (auto& item : items) leaderboardsItems->Add(std::move(item));
      },
      [this] { requestInProgress = false; });
}

// Goes from the chosen index to its text and from the text to the mode, which is unambiguous
// because AddChoice lets no text in twice. An unknown text leaves the board as it was.
void LeaderboardsScreenController::OnGameTypeChanged() {
  const std::string text = gameTypeValue >= 0 && gameTypeValue < static_cast<int>(gameTypeTexts.size()) ? gameTypeTexts[gameTypeValue] : "";
  const GameTypeEnum* mode = gameModesNames.Find(text);
  if (mode == nullptr) {
    Core::Log::Error("Can not parse gameType for leaderboard game mode");
    return;
  }
  gameType = *mode;
  if (gameType == GameTypeEnum::Journey) {
    currentRankForDisplaying = playerRank;
  } else {
    // A change of mode starts again at the monthly board: going from the all-time single-player
    // board to multiplayer shows multiplayer's monthly one. The rank stays None for multiplayer,
    // and the header step fills it in for single player.
    frequency = Frequency::Monthly;
    currentRankForDisplaying = RankIdEnum::None;
  }
  SetupRightDropdown();
  SetupHeader();
  ShowLeaderboard();
}

// The same list holds periods or ranks, so the current mode decides which table the text is looked
// up in. Choose has already updated the caption, so the drop-down isn't set up again.
void LeaderboardsScreenController::OnRightDropdownChanged() {
  const std::string text = rightValue >= 0 && rightValue < static_cast<int>(rightTexts.size()) ? rightTexts[rightValue] : "";
  if (gameType == GameTypeEnum::Singleplayer || gameType == GameTypeEnum::Multiplayer) {
    const Frequency* period = periodsNames.Find(text);
    if (period == nullptr) {
      Core::Log::Error("Can not parse time frequency value from leaderboard");
      return;
    }
    frequency = *period;
    ShowLeaderboard();
  } else if (gameType == GameTypeEnum::Journey) {
    // A journey board has a rank in place of a period.
    frequency = Frequency::Non;
    const RankIdEnum* rank = ranksNames.Find(text);
    if (rank == nullptr) {
      Core::Log::Error("Can not parse rank value from leaderboard");
      return;
    }
    currentRankForDisplaying = *rank;
    SetupRankHeader();
    ShowLeaderboard();
  } else {
    Core::Log::Error("Unexpected game type at leaderboard");
  }
}

// Frame times add up until they pass one second, and the next frame rewrites the text. With frames
// of 0.4 s the sum goes 0.4, 0.8, 1.2, and the fourth frame refreshes and starts again from zero.
void LeaderboardsScreenController::Update() {
  if (!IsBound() || !timerOn) return;
  if (timerAccumulator <= 1) {
    timerAccumulator += Host().DeltaTime();
    return;
  }
  RefreshTimerText();
  timerAccumulator = 0;
}

void LeaderboardsScreenController::RefreshTimerText() {
  const auto* services = Menus::MenuContext::Current();
  // Takes the synchronized time so the countdown doesn't hang on the device's clock; the local UTC
  // time is used only when that service is absent.
  const ::Common::DateTime now = services != nullptr && services->Time != nullptr ? services->Time->GetSynchronizedTime() : ::Common::DateTime::UtcNow();
  const double seconds = ::Torvane::Meta::Rules::LeaderboardTimeResetRules::GetTimeToReset(now, frequency).TotalSeconds();
  const ::Common::Utils::ReadableAbbreviationTimeFormatter formatter(::Common::Quarn::Utils::ViewsUtils::Locale());
  // A negative remainder is shown as zero.
  SetText(refreshTimerValue, TextOr("TXT_REFRESHES_IN") + formatter.GetFormattedTimeFromSeconds(std::max(seconds, 0.0)));
}

// Replaces a list's texts and caption without calling the change handlers, so filling a list
// starts no request. An index outside the texts falls back to the first one: with three texts, -1
// or 5 becomes 0. An empty list gets -1 and a blank caption.
void LeaderboardsScreenController::SetOptions(bool right, std::vector<std::string> texts, int chosen) {
  auto& values = right ? rightTexts : gameTypeTexts;
  int& value = right ? rightValue : gameTypeValue;
  values = std::move(texts);
  value = chosen >= 0 && chosen < static_cast<int>(values.size()) ? chosen : (values.empty() ? -1 : 0);
  SetText(right ? rightDropdownCaption : dropdownGameTypeCaption, value >= 0 ? values[value] : "");
}

void LeaderboardsScreenController::OpenList(bool right) {
  Platform::SceneObject* list = right ? rightDropdownList : dropdownGameTypeList;
  // Read before CloseLists, which hides both panels and would make every press look like a first
  // one. Closing both also keeps the two panels from being open together.
  const bool wasOpen = list != nullptr && list->ActiveSelf();
  CloseLists();
  if (wasOpen || list == nullptr) return;  // a second press closes it
  const auto& texts = right ? rightTexts : gameTypeTexts;
  const auto& buttons = right ? rightDropdownOptions : dropdownGameTypeOptions;
  const auto& labels = right ? rightDropdownOptionLabels : dropdownGameTypeOptionLabels;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // With three texts and five buttons, buttons 3 and 4 are hidden and their labels blanked.
    SetShown(buttons[i], i < texts.size());
    if (i < labels.size()) SetText(labels[i], i < texts.size() ? texts[i] : "");
  }
  list->SetActive(true);
}

void LeaderboardsScreenController::CloseLists() {
  SetShown(dropdownGameTypeList, false);
  SetShown(rightDropdownList, false);
}

// Pressing the option already chosen only closes the panel and asks for nothing.
void LeaderboardsScreenController::Choose(bool right, int index) {
  CloseLists();
  const auto& texts = right ? rightTexts : gameTypeTexts;
  int& value = right ? rightValue : gameTypeValue;
  if (index < 0 || index >= static_cast<int>(texts.size()) || index == value) return;
  // Stored before the handler runs, because the handlers read the index from this field.
  value = index;
  SetText(right ? rightDropdownCaption : dropdownGameTypeCaption, texts[index]);
  if (right)
    OnRightDropdownChanged();
  else
    OnGameTypeChanged();
}

}  // namespace Torvane::Quarn::View
