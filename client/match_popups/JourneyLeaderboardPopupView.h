#pragma once
// The leaderboard of a journey level (Popup_JourneyLeaderboardPopup), over the cached
// leaderboard JourneyLeaderboardsAdapter::ShowLeaderboard shows: one row per player, following
// the rows as the meta server's answer replaces them, a loading mark while a request is out,
// and the stars the player won on the journey's current level. The close button hides the
// topmost popup.
#include <memory>
#include <string>
#include <vector>

#include "match_popups/PopupRecord.h"
#include "meta_adapters/JourneyLeaderboardsAdapter.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::View::Popups {

using JourneyLeaderboardRow = Core::Adapters::JourneyLeaderboard::Row;

// A row: the place (from 1), the name ("YOU" in `yourselfColor` for the player's own row), the
// score.
#define TORVANE_JOURNEY_LEADERBOARD_ROW_VIEW_LINKS(L)                            \
  L(Platform::UI::Label, userPos)                                                \
  L(Platform::UI::Label, userNameText)                                           \
  L(Platform::UI::Label, userScore)                                              \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, normalColor) \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, yourselfColor)
class JourneyLeaderboardRowView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<JourneyLeaderboardRow>> {
 public:
  JourneyLeaderboardRowView();
  ~JourneyLeaderboardRowView() override;
  TORVANE_VIEW_LINKS(TORVANE_JOURNEY_LEADERBOARD_ROW_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  // Whether the row is the installed profile's player's.
  static bool IsPlayers(const JourneyLeaderboardRow& row);

 protected:
  void OnBind() override;
};

// One row view per row, in list order (item template Templates/UI/Popup/JourneyLeaderboardRow).
class JourneyLeaderboardScrollView final
    : public ::Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<JourneyLeaderboardRow>, JourneyLeaderboardRowView> {
 public:
  JourneyLeaderboardScrollView();
  ~JourneyLeaderboardScrollView() override;
  Core::View::ViewModel SampleModel() const override;
};

#define TORVANE_JOURNEY_LEADERBOARD_POPUP_VIEW_LINKS(L)                     \
  L(Platform::UI::Label, titleText)                                         \
  L(Platform::Templates::ListOf<Platform::UI::Image>, stars)                \
  L(Platform::UI::Button, closeButton)                                      \
  L(JourneyLeaderboardScrollView, scrollView)                               \
  L(Platform::SceneObject, loadingIcon)                                     \
  L(Platform::Templates::Optional<Platform::SceneObject>, debugPanel)       \
  L(PopupSprite, StarOn)                                                    \
  L(PopupSprite, StarOff)
class JourneyLeaderboardPopupView final
    : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<Core::Adapters::JourneyLeaderboard>> {
 public:
  JourneyLeaderboardPopupView();
  ~JourneyLeaderboardPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_JOURNEY_LEADERBOARD_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(JourneyLeaderboardRowViewData, JourneyLeaderboardRowView, TORVANE_JOURNEY_LEADERBOARD_ROW_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.JourneyLeaderboardRowViewData", "Torvane.Client");
class JourneyLeaderboardScrollViewData
    : public ::Common::Quarn::Generic::ListViewRecord<JourneyLeaderboardScrollViewData, JourneyLeaderboardScrollView> {};
TORVANE_RECORD(JourneyLeaderboardScrollViewData, ::Torvane::Platform::Templates::ComponentData,
               "Torvane.Quarn.View.Popups.JourneyLeaderboardScrollViewData", "Torvane.Client");
TORVANE_LINK_RECORD(JourneyLeaderboardPopupViewData, JourneyLeaderboardPopupView, TORVANE_JOURNEY_LEADERBOARD_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.JourneyLeaderboardPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
