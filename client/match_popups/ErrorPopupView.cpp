#include "match_popups/ErrorPopupView.h"

#include <chrono>
#include <ctime>

#include "data_keepers/serialize/EnumInfo.h"
#include "match_client/CorePlay.h"
#include "meta_adapters/Profile.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/ViewType.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewType;

namespace {
// A stack trace as the engine's log writes it: one "  at " line per frame.
bool IsStackTrace(const std::string& text) { return text.rfind("  at ", 0) == 0 || text.find("\n  at ") != std::string::npos; }

// The default date-and-time text: "MM/dd/yyyy HH:mm:ss", UTC.
std::string NowUtc() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &tm);
  return text;
}
}  // namespace

void ErrorPopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel ErrorPopupView::SampleModel() const {
  auto data = std::make_shared<Core::ErrorPopupData>();
  data->IsLocalError = true;
  data->Title = "can't run game";
  data->Stacktrace = "Previous game doesn't finish";
  return data;
}

std::string ErrorPopupView::ContextLine(const std::string& time) {
  std::string line = "Time: " + time + std::string(11, ' ') + "Player ID: ";
  // The profile's player; without a profile, the match client's.
  auto* play = PopupContext::Play();
  if (const auto* profile = PopupContext::Profile()) {
    line += profile->UserId.Get().ToString();
  } else if (play != nullptr) {
    line += play->PlayerId.ToString();
  }
  line += std::string(9, ' ');
  if (play != nullptr && play->GameState != nullptr) {
    const auto& state = *play->GameState;
    line += "GameType: " + (state.GameInfo ? Common::IO::Serialize::EnumName(state.GameInfo->TypeGame) : std::string()) +
            std::string(9, ' ') + "Battle ID: " + state.IdBattle.ToString();
  }
  return line;
}

void ErrorPopupView::OnBind() {
  const auto& data = *Model();
  SetIcon(errorSourceIcon, data.IsLocalError ? local : server);
  SetText(Title, (data.IsLocalError ? "Local error: " : "Server error: ") + OutsideText(data.Title));
  // A stack trace stays in the log, which has it already; an explanation is shown.
  SetText(Description, IsStackTrace(data.Stacktrace) ? std::string() : OutsideText(data.Stacktrace));
  SetText(battleInfo, OutsideText(ContextLine(Clock ? Clock() : NowUtc())));
  BindClick(closeButton, [] { HideView(ViewType::Popup_ErrorPopupView); });
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
ErrorPopupView::ErrorPopupView() = default;
ErrorPopupView::~ErrorPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
