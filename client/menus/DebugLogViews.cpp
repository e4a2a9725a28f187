/*
 * Turns log entries and battle ids into single text lines and puts them into their labels. Both
 * line views build their text with LogLineTime, and the list views here supply only an empty
 * sample list.
 */
#include "menus/DebugLogViews.h"

#include <ctime>
#include <stdexcept>

#include "platform_ui/Label.h"

namespace Torvane::Quarn::View::Debug {

namespace {

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string LogLineTime(int hour, int minute, int second) {
  // The hour runs 12, 1, ... 11 twice a day: 0 and 12 both give 12, and 13 gives 1, so 13:05:09
  // reads "1:05:09 ".
  const int twelve = hour % 12 == 0 ? 12 : hour % 12;
  return std::to_string(twelve) + ":" + TwoDigits(minute) + ":" + TwoDigits(second) + " ";
}

Platform::Color DebugLogView::GetElementColor(LogElement::LogType type) {
  switch (type) {
    case LogElement::LogType::DEBUG: return {0, 1, 0, 1};
    case LogElement::LogType::WARN: return {1, 0.92156863f, 0.015686275f, 1};
    case LogElement::LogType::ERROR: return {1, 0, 0, 1};
  }
  // Reached when the value is none of the three levels, which an enumeration can hold after a
  // cast.
  throw std::invalid_argument("invalid LogElement.LogType " + std::to_string(static_cast<std::int32_t>(type)));
}

std::string DebugLogView::LineText(const LogElement& element) {
  // The local time of the line's writing.
  const std::time_t at = std::chrono::system_clock::to_time_t(element.DateTime);
  std::tm local{};
  // localtime_r fills the caller's own structure, so no static buffer is shared with other callers
  // of the C time functions.
  localtime_r(&at, &local);
  return LogLineTime(local.tm_hour, local.tm_min, local.tm_sec) + "   " + element.Line;
}

Core::View::ViewModel DebugLogView::SampleModel() const {
  return Core::View::ViewModel::Value(LogElement("A developer log line", LogElement::LogType::DEBUG));
}

void DebugLogView::OnBind() {
  // The colour first: an unknown level fails the bind before anything is shown.
  const Platform::Color colour = GetElementColor(Model().Type);
  if (LogText == nullptr) return;
  LogText->SetText(LineText(Model()));
  LogText->SetColor(colour);
}

std::string BattleIdLogView::LineText(const BattleIdLogElement& element) {
  // The hour, minute and second are taken from dateTime as it gives them, with no time zone step
  // here. An entry without an id shows the time and the blanks alone.
  const auto& t = element.dateTime;
  return LogLineTime(t.Hour(), t.Minute(), t.Second()) + "   " + element.battleId.value_or(std::string());
}

Core::View::ViewModel BattleIdLogView::SampleModel() const {
  auto sample = std::make_shared<BattleIdLogElement>();
  sample->battleId = "00000000-0000-0000-0000-000000000000";
  return sample;
}

void BattleIdLogView::OnBind() {
  // This model is a shared pointer and may be null, unlike the log line's, which is held by value;
  // a null one leaves the label untouched.
  if (LogText != nullptr && Model() != nullptr) LogText->SetText(LineText(*Model()));
}

Core::View::ViewModel DebugScrollLogView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<::Common::DataKeepers::ObsList<LogElement>>());
}

Core::View::ViewModel BattleIdLogScrollView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<::Common::DataKeepers::ObsList<std::shared_ptr<BattleIdLogElement>>>());
}

}  // namespace Torvane::Quarn::View::Debug
