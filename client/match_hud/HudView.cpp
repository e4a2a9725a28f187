/*
 * Looks up localised texts for the HUD's widgets, shows player names literally, and supplies a
 * do-nothing match for widgets that have no running one. HudView::Text goes through LocalText,
 * which asks the match's locale; a missing model or locale ends in an empty string. IdleMatch
 * hands the same CorePlay, built on three idle services, to each caller.
 */
#include "match_hud/HudView.h"

#include "match_client/MatchServices.h"
#include "ui_toolkit/IViews.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::Game::Ui {

// The identifier is made unsigned for the lookup, so a negative one wraps: -1 asks for 4294967295.
std::string LocalText(const CorePlay& play, std::int32_t id) {
  const auto* locale = play.Services().Locale;
  return locale != nullptr ? locale->Get(static_cast<std::uint32_t>(id)) : std::string();
}

namespace {
// The idle match schedules, queues and shows nothing.
class IdleScheduler final : public MatchClient::IScheduler {
 public:
  // The callback is dropped, not run late: code that waits for it under the idle match never
  // continues. The null handle agrees with IsScheduled, which answers false.
  Handle ScheduleAfterSec(std::function<void()>, float) override { return nullptr; }
  void Cancel(const Handle&) override {}
  bool IsScheduled(const Handle&) const override { return false; }
};
class IdleQueue final : public MatchClient::IMainQueue {
 public:
  void RunInMain(Action) override {}
  void RunNextTime(Action) override {}
};
class IdleViews final : public Core::View::IViews {
 public:
  void Show(Core::View::ViewType, Core::View::ViewModel, Core::View::ViewLayer, bool) override {}
  void ShowInfoPopup(const std::string&, const std::string&, const std::string&, Action, const std::string&, Action, Action,
                     bool) override {}
  void Hide(Core::View::ViewType, Core::View::ViewModel) override {}
  void HidePopup() override {}
  void RemoveNotMainLayerViews() override {}
  void ShowLoadingWithTransition(Action) override {}
  void HideLoading() override {}
  void ClearHistory() override {}
  void SwitchMain(Core::View::ViewType, Core::View::ViewModel, Core::View::ViewLayer) override {}
  void OnBack() override {}
};
}  // namespace

CorePlay& HudView::IdleMatch() {
  // Kept for the life of the process (never destroyed, so no exit-order questions).
  static IdleScheduler* scheduler = new IdleScheduler();
  static IdleQueue* queue = new IdleQueue();
  static IdleViews* views = new IdleViews();
  // The lambda runs on the first call only, and after the three services above exist, because it
  // stores their pointers.
  static CorePlay* idle = [] {
    MatchClient::MatchServices services;
    services.Scheduler = scheduler;
    services.Main = queue;
    services.Views = views;
    return new CorePlay(services);
  }();
  return *idle;
}

std::string HudView::Text(std::int32_t id) const { return Model() != nullptr ? LocalText(*Model(), id) : std::string(); }

void ShowPlainText(Platform::UI::Label* label, std::string text) {
  if (label == nullptr) return;
  // The switch stays off after the call, so a label reused for tagged text has to turn it on
  // again.
  label->RichTextEnabled = false;
  label->SetText(std::move(text));
}

}  // namespace Torvane::Quarn::Game::Ui
