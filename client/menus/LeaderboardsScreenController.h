#pragma once
// The leaderboards screen (Menu_LeaderboardsScreen, the hall of fame): a choice of game mode
// (single player, multiplayer, journey) and, by mode, of period (this month, all time) or rank
// (the journey's), a header for the choice, the countdown to the monthly reset on the meta
// server's clock, and the board's rows from the meta server in a scrolling table (a pooled row
// view per row), the player's own row marked.
//
// Its model is a rank: None (the top bar's button) opens the single-player board of this month;
// any other rank opens the journey's board at the player's own rank. The mode, period and the
// request state are kept between bindings of one view object. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data_keepers/ObsList.h"
#include "menus/MenuRecord.h"
#include "meta_adapters/LeaderboardsAdapter.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::View {

using Core::Adapters::LeaderboardsItem;

// A row of the table: place, name and score, the medal of the first three places, the player's
// highlight; a placeholder row shows only blanks.
#define TORVANE_LEADERBOARDS_ITEM_VIEW_LINKS(L)                                           \
  L(Platform::UI::Label, positionValue)                                                    \
  L(Platform::UI::Label, nameValue)                                                        \
  L(Platform::UI::Label, scoresValue)                                                      \
  L(Platform::SceneObject, isMeHighlight)                                                  \
  L(Platform::UI::Image, medal)                                                            \
  L(Platform::SceneObject, separatorImage)                                                 \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, isMeHighlightFontColor) \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, normalFontColor)        \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, firstPlaceMedalColor)   \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, secondPlaceMedalColor)  \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, thirdPlaceMedalColor)
class LeaderboardsItemView final : public ::Common::Quarn::Bind::BindableMono<LeaderboardsItem> {
 public:
  LeaderboardsItemView();
  ~LeaderboardsItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_LEADERBOARDS_ITEM_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

// One row view per row, in list order (item template Templates/UI/Menu/LeaderboardsItem).
class LeaderboardsScrollView final : public ::Common::Quarn::Bind::ObsListAdapter<LeaderboardsItem, LeaderboardsItemView> {
 public:
  LeaderboardsScrollView();
  ~LeaderboardsScrollView() override;
  Core::View::ViewModel SampleModel() const override;
};

// Each drop-down list is its button (whose caption shows the chosen text), the panel it opens
// and the panel's option buttons with their labels; the panel shows as many options as the list
// has, and a press on one chooses it and closes the panel.
#define TORVANE_LEADERBOARDS_SCREEN_LINKS(L)                                        \
  L(LeaderboardsScrollView, leaderboardsScrollView)                                  \
  L(Platform::UI::Button, dropdownGameType)                                          \
  L(Platform::UI::Label, dropdownGameTypeCaption)                                    \
  L(Platform::SceneObject, dropdownGameTypeList)                                     \
  L(Platform::Templates::ListOf<Platform::UI::Button>, dropdownGameTypeOptions)      \
  L(Platform::Templates::ListOf<Platform::UI::Label>, dropdownGameTypeOptionLabels)  \
  L(Platform::UI::Button, rightDropdown)                                             \
  L(Platform::UI::Label, rightDropdownCaption)                                       \
  L(Platform::SceneObject, rightDropdownList)                                        \
  L(Platform::Templates::ListOf<Platform::UI::Button>, rightDropdownOptions)         \
  L(Platform::Templates::ListOf<Platform::UI::Label>, rightDropdownOptionLabels)     \
  L(Platform::SceneObject, timerContainer)                                           \
  L(Platform::UI::Label, refreshTimerValue)                                          \
  L(Platform::UI::Button, infoButton)                                                \
  L(Platform::UI::Label, modeHeaderText)                                             \
  L(Platform::UI::Label, modeNameText)                                               \
  L(Platform::SceneObject, leaderboardsHeaderImage)                                  \
  L(Platform::UI::Image, ranksHeaderImage)                                           \
  L(Platform::UI::Label, ranksHeaderPlace)
class LeaderboardsScreenController final : public ::Common::Quarn::Bind::BindableMono<CommonsEntity::RankSystem::RankIdEnum> {
 public:
  using RankIdEnum = CommonsEntity::RankSystem::RankIdEnum;
  using GameTypeEnum = CommonsEntity::CoreGame::Enums::GameTypeEnum;
  using Frequency = ::Torvane::Meta::Rules::LeaderboardsTimeFrequencyType;
  using Items = ::Common::DataKeepers::ObsList<LeaderboardsItem>;
  // A drop-down list's state: its texts, each with the value it stands for, and the chosen index.
  template <class V>
  struct Choices {
    std::vector<std::pair<std::string, V>> Options;
    const V* Find(const std::string& text) const {
      for (const auto& [t, v] : Options)
        if (t == text) return &v;
      return nullptr;
    }
  };

  LeaderboardsScreenController();
  ~LeaderboardsScreenController() override;
  TORVANE_VIEW_LINKS(TORVANE_LEADERBOARDS_SCREEN_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // What the screen shows, for its checks.
  GameTypeEnum GameType() const { return gameType; }
  Frequency Period() const { return frequency; }
  RankIdEnum ShownRank() const { return currentRankForDisplaying; }
  RankIdEnum PlayerRank() const { return playerRank; }
  const Items& Rows() const { return *leaderboardsItems; }
  // The key of the board last asked for; empty before the first request.
  const std::string& RequestedKey() const { return requestedKey; }
  bool RequestInProgress() const { return requestInProgress; }
  bool CountdownOn() const { return timerOn; }
  const std::vector<std::string>& GameTypeOptions() const { return gameTypeTexts; }
  const std::vector<std::string>& RightOptions() const { return rightTexts; }
  int GameTypeValue() const { return gameTypeValue; }
  int RightValue() const { return rightValue; }

  // The rows the screen asks for (the board's first rows; the player's own row comes after).
  static constexpr int resultsNumber = 20;

 protected:
  void OnBind() override;
  void OnUnbind() override;
  void Update() override;

 private:
  void FillTables();
  void SetupRightDropdown();
  void SetupRightDropdownWithRanks();
  void SetupHeader();
  void SetupRankHeader();
  void SetupNonRankHeader();
  void ShowRankPicture(RankIdEnum rank);
  void ShowLeaderboard();
  void GetLeaderboard();
  void OnGameTypeChanged();
  void OnRightDropdownChanged();
  void RefreshTimerText();
  // The drop-down lists: their options, the chosen one's caption, the open panel.
  void SetOptions(bool right, std::vector<std::string> texts, int chosen);
  void OpenList(bool right);
  void CloseLists();
  void Choose(bool right, int index);

  std::shared_ptr<Items> leaderboardsItems = std::make_shared<Items>();
  GameTypeEnum gameType = GameTypeEnum::Singleplayer;
  Frequency frequency = Frequency::Monthly;
  RankIdEnum currentRankForDisplaying = RankIdEnum::None;
  RankIdEnum playerRank = RankIdEnum::None;
  Choices<GameTypeEnum> gameModesNames;
  Choices<Frequency> periodsNames;
  Choices<RankIdEnum> ranksNames;
  float timerAccumulator = 0;
  bool timerOn = false;
  bool requestInProgress = false;
  std::string requestedKey;
  std::vector<std::string> gameTypeTexts, rightTexts;
  int gameTypeValue = -1, rightValue = -1;
  std::unique_ptr<Core::Adapters::LeaderboardsAdapter> adapter_;
};

}  // namespace Torvane::Quarn::View

namespace Torvane::Quarn::View::Data {

TORVANE_LINK_RECORD(LeaderboardsItemViewData, LeaderboardsItemView, TORVANE_LEADERBOARDS_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.Menu.Ranks.LeaderboardsItemViewData", "Torvane.Client");
class LeaderboardsScrollViewData : public ::Common::Quarn::Generic::ListViewRecord<LeaderboardsScrollViewData, LeaderboardsScrollView> {};
TORVANE_RECORD(LeaderboardsScrollViewData, ::Torvane::Platform::Templates::ComponentData,
               "Torvane.Quarn.View.Menu.Ranks.LeaderboardsScrollViewData", "Torvane.Client");
TORVANE_LINK_RECORD(LeaderboardsScreenControllerData, LeaderboardsScreenController, TORVANE_LEADERBOARDS_SCREEN_LINKS,
                    "Torvane.Quarn.View.Menu.Ranks.LeaderboardsScreenControllerData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Data
