/*
 * Fills one leaderboard place with a name and a score, or with the no-result text, and provides
 * the text lookup that the journey level popup also uses.
 */
#include "match_popups/JourneyLeaderFrame.h"

#include "match_popups/JourneyLevelIds.h"
#include "match_popups/PopupHelpers.h"
#include "platform/SceneObject.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Popups {

// A missing or empty translation gives the key itself, so the label shows the key rather than a
// blank.
std::string JourneyText(std::string_view key) {
  const std::string* text = ::Common::Quarn::Utils::ViewsUtils::Locale().Get(key);
  return text != nullptr && !text->empty() ? *text : std::string(key);
}

Core::View::ViewModel JourneyLeaderFrame::SampleModel() const { return Core::View::ViewModel(std::make_shared<JourneyLeaderboardRow>()); }

void JourneyLeaderFrame::OnBind() {
  const auto& row = *Model();
  const bool empty = row.Score <= 0;
  // Set for both outcomes, so a frame bound again from an empty place to a scored one loses its
  // blackout.
  if (avatarBlackoutFrame != nullptr) avatarBlackoutFrame->Object().SetActive(empty);
  if (empty) {
    SetText(userNameText, JourneyText("TXT_NO_JOURNEY_TOP_RESULT"));
    SetText(userScore, "");
    return;
  }
  // Another player's name is outside text: shown as written, never as markup.
  SetText(userNameText, JourneyLeaderboardRowView::IsPlayers(row) ? JourneyText("TXT_YOU") : OutsideText(row.Name.value_or("")));
  SetText(userScore, std::to_string(row.Score));
}

JourneyLeaderFrame::JourneyLeaderFrame() = default;
JourneyLeaderFrame::~JourneyLeaderFrame() = default;

}  // namespace Torvane::Quarn::View::Popups
