#pragma once
// A journey level's information (Popup_JourneyInfoPopup, model JourneyLevelIds): the title
// "LEVEL" and the level's number, its name and the stars won. An open level offers play (its
// start through the journey adapter, the menus' mode Journey), the resume of its stored match
// when there is one, and its leaderboard: the top places from the cached rows, the player's own
// row or, without a score, the banner that asks for one, the loading mark while a request is
// out. A locked level shows what it needs instead: the fortress level, the experience and the
// levels to pass. The close button hides the topmost popup.
#include <memory>
#include <string>
#include <vector>

#include "match_popups/JourneyLeaderFrame.h"
#include "match_popups/JourneyLeaderboardPopupView.h"
#include "match_popups/JourneyLevelIds.h"
#include "match_popups/PopupRecord.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Popups {

#define TORVANE_JOURNEY_INFO_POPUP_VIEW_LINKS(L)                                \
  L(Platform::UI::Label, titleText)                                             \
  L(Platform::UI::Label, levelNameText)                                         \
  L(Platform::Templates::ListOf<Platform::UI::Image>, stars)                    \
  L(Platform::UI::Button, closeButton)                                          \
  L(Platform::UI::Button, playButton)                                           \
  L(Platform::UI::Button, loadButton)                                           \
  L(Platform::UI::Button, leaderboardButton)                                    \
  L(Platform::SceneObject, leaderboardPanel)                                    \
  L(Platform::Templates::ListOf<JourneyLeaderFrame>, leaderFrame)               \
  L(JourneyLeaderboardRowView, journeyLeaderboardRowView)                       \
  L(Platform::SceneObject, motivateBanner)                                      \
  L(Platform::UI::Label, motivateText)                                          \
  L(Platform::SceneObject, loadingPanel)                                        \
  L(Platform::SceneObject, requirementPanel)                                    \
  L(Platform::UI::Label, fortressRequirementText)                               \
  L(Platform::UI::Label, expRequirementText)                                    \
  L(Platform::UI::Label, levelsRequirementText)                                 \
  L(Platform::Templates::Optional<Platform::SceneObject>, debugPanel)           \
  L(PopupSprite, StarOn)                                                        \
  L(PopupSprite, StarOff)
class JourneyInfoPopupView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<JourneyLevelIds>> {
 public:
  JourneyInfoPopupView();
  ~JourneyInfoPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_JOURNEY_INFO_POPUP_VIEW_LINKS)

  // Whether the level was open at the bind.
  bool available = false;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  // The three requirement lines, each empty when that requirement is not there (the larger of
  // the chapter's and the level's fortress level and experience; the level's trimmed required
  // levels).
  struct Requirements {
    std::string Fortress, Experience, Levels;
  };
  static Requirements RequirementTexts(const std::string& chapterId, const std::string& levelId);

 protected:
  void OnBind() override;

 private:
  void ShowStars();
  void FillRows();
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(JourneyInfoPopupViewData, JourneyInfoPopupView, TORVANE_JOURNEY_INFO_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.JourneyInfoPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
