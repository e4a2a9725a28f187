/*
 * Shows a journey level's leaderboard as a scrolling list of rows, with a loading mark and the
 * stars won. The popup's model is the board; its row list is handed to the scroll view, and each
 * row view compares its user id with the profile to mark the player's own entry. The loading state
 * and the level whose stars are shown come from the journey adapter instead.
 */
#include "match_popups/JourneyLeaderboardPopupView.h"

#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "meta_adapters/JourneyAdapter.h"
#include "meta_adapters/Profile.h"
#include "model/meta_types/Journey.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::View::Popups {

using Core::Adapters::JourneyLeaderboard;
using Core::Adapters::JourneyLeaderboardsAdapter;

namespace {

std::shared_ptr<JourneyLeaderboardRow> SampleRow() {
  auto row = std::make_shared<JourneyLeaderboardRow>();
  row->UserId = "sample";
  row->Name = "Ana";
  row->Score = 1200;
  return row;
}

}  // namespace

// The row.

Core::View::ViewModel JourneyLeaderboardRowView::SampleModel() const { return Core::View::ViewModel(SampleRow()); }

// Without a profile, or for a row without a user id, the answer is no. The leader frames of the
// level popup use this same test.
bool JourneyLeaderboardRowView::IsPlayers(const JourneyLeaderboardRow& row) {
  const auto* profile = PopupContext::Profile();
  return profile != nullptr && row.UserId.has_value() && *row.UserId == profile->UserId.Get().ToString();
}

void JourneyLeaderboardRowView::OnBind() {
  const auto& row = *Model();
  // Place counts from 0, so the row with Place 0 shows as 1.
  SetText(userPos, std::to_string(row.Place + 1));
  SetText(userScore, std::to_string(row.Score));
  const bool players = IsPlayers(row);
  SetText(userNameText, players ? std::string("YOU") : row.Name.value_or(""));
  // The colour is set in both cases, so a row view bound again to another player does not keep the
  // highlight.
  if (userNameText != nullptr) userNameText->SetColor(players ? yourselfColor.Get() : normalColor.Get());
}

JourneyLeaderboardRowView::JourneyLeaderboardRowView() = default;
JourneyLeaderboardRowView::~JourneyLeaderboardRowView() = default;

// The list.

Core::View::ViewModel JourneyLeaderboardScrollView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<::Common::DataKeepers::ObsList<std::shared_ptr<JourneyLeaderboardRow>>>());
}

JourneyLeaderboardScrollView::JourneyLeaderboardScrollView() = default;
JourneyLeaderboardScrollView::~JourneyLeaderboardScrollView() = default;

// The popup.

Core::View::ViewModel JourneyLeaderboardPopupView::SampleModel() const {
  auto board = std::make_shared<JourneyLeaderboard>();
  board->LeaderboardRows.Add(SampleRow());
  return Core::View::ViewModel(board);
}

// The list is bound through a shared pointer that points at the board's rows but shares ownership
// of the whole board. The rows therefore stay valid for as long as the list view holds that
// pointer, with no copy of them made.
void JourneyLeaderboardPopupView::OnBind() {
  auto* journey = PopupContext::Journey();
  JourneyLeaderboardsAdapter* leaderboards = journey != nullptr ? journey->leaderboards : nullptr;
  // The mark starts hidden, which is also its final state when there is no leaderboards adapter to
  // report loading.
  if (loadingIcon != nullptr) loadingIcon->SetActive(false);
  if (leaderboards != nullptr) {
    BindEvent(leaderboards->Events, [](const JourneyLeaderboardsAdapter::JourneyLeaderboardsEventType&) {});
    BindHolderEventNotify(&leaderboards->Loading, [this](auto&, const bool& loading, const bool&) {
      if (loadingIcon != nullptr) loadingIcon->SetActive(loading);
    });
  }
  BindClick(closeButton, [] { HideTopPopup(); });
  // The list view follows the rows themselves: the board outlives the popup in the cache.
  BindBindable(std::shared_ptr<::Common::DataKeepers::ObsList<std::shared_ptr<JourneyLeaderboardRow>>>(Model(), &Model()->LeaderboardRows),
               scrollView);
  if (debugPanel != nullptr) debugPanel->SetActive(false);
  const auto* profile = PopupContext::Profile();
  // The stars belong to the adapter's current chapter and level, as the board model is not asked
  // for them. If the adapter, the profile or its journey data is missing, the count is 0 and each
  // icon takes StarOff.
  const int won = journey != nullptr && profile != nullptr && profile->Journey != nullptr
                      ? profile->Journey->GetLevelResult(journey->currentChapterId, journey->currentLevelId)->Star
                      : 0;
  for (std::size_t i = 0; i < stars.size(); ++i) {
    SetIcon(stars[i], static_cast<int>(i) < won ? StarOn : StarOff);
  }
}

JourneyLeaderboardPopupView::JourneyLeaderboardPopupView() = default;
JourneyLeaderboardPopupView::~JourneyLeaderboardPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
