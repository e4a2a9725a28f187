#pragma once
// A place of a journey level's leaderboard in the level's information popup: the player's name
// ("You" for the player's own row) and score; a row without a score above 0 shows the empty
// frame (the blackout over the avatar and the no-result text, no score).
#include <memory>
#include <string>
#include <vector>

#include "match_popups/JourneyLeaderboardPopupView.h"
#include "match_popups/PopupRecord.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Popups {

#define TORVANE_JOURNEY_LEADER_FRAME_LINKS(L) \
  L(Platform::UI::Label, userNameText)        \
  L(Platform::UI::Label, userScore)           \
  L(Platform::UI::Image, avatarBlackoutFrame)
class JourneyLeaderFrame final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<JourneyLeaderboardRow>> {
 public:
  JourneyLeaderFrame();
  ~JourneyLeaderFrame() override;
  TORVANE_VIEW_LINKS(TORVANE_JOURNEY_LEADER_FRAME_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(JourneyLeaderFrameData, JourneyLeaderFrame, TORVANE_JOURNEY_LEADER_FRAME_LINKS,
                    "Torvane.Quarn.View.Popups.JourneyLeaderFrameData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
