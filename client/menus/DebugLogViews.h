#pragma once
// The on-screen developer log's line views: a log line (the logger's LogElement) and a recent
// battle's id (the settings' BattleIdLogElement), each "h:mm:ss " (the hour of the 12-hour clock
// without a leading zero and no AM or PM mark), three blanks and its text, and the list views
// that mirror the logger's LogList and the settings' BattlesIds with one line view per entry.
// A log line is coloured by its level; a battle id keeps its template's colour. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "app/LogElement.h"
#include "menus/MenuRecord.h"
#include "meta_files/AdapterFiles.h"
#include "platform/Color.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Platform::UI {
class Label;
}

namespace Torvane::Quarn::View::Debug {

using LogElement = Core::LogElement;
using BattleIdLogElement = Meta::Files::BattleIdLogElement;

// "h:mm:ss " of a time of day.
std::string LogLineTime(int hour, int minute, int second);

#define TORVANE_DEBUG_LOG_VIEW_LINKS(L) L(Platform::UI::Label, LogText)

class DebugLogView final : public ::Common::Quarn::Bind::BindableMono<LogElement> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_DEBUG_LOG_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // Green, yellow or red for DEBUG, WARN and ERROR; std::invalid_argument for any other value.
  static Platform::Color GetElementColor(LogElement::LogType type);
  // The line as shown: its local time, three blanks, the text.
  static std::string LineText(const LogElement& element);

 protected:
  void OnBind() override;
};

class BattleIdLogView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<BattleIdLogElement>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_DEBUG_LOG_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  static std::string LineText(const BattleIdLogElement& element);

 protected:
  void OnBind() override;
};

class DebugScrollLogView final : public ::Common::Quarn::Bind::ObsListAdapter<LogElement, DebugLogView> {
 public:
  Core::View::ViewModel SampleModel() const override;
};

class BattleIdLogScrollView final : public ::Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<BattleIdLogElement>, BattleIdLogView> {
 public:
  Core::View::ViewModel SampleModel() const override;
};

}  // namespace Torvane::Quarn::View::Debug

namespace Torvane::Quarn::View::Debug::Data {
TORVANE_LINK_RECORD(DebugLogViewData, DebugLogView, TORVANE_DEBUG_LOG_VIEW_LINKS, "Torvane.Quarn.View.Debug.DebugLogViewData", "Torvane.Client");
TORVANE_LINK_RECORD(BattleIdLogViewData, BattleIdLogView, TORVANE_DEBUG_LOG_VIEW_LINKS, "Torvane.Quarn.View.Debug.BattleIdLogViewData",
                    "Torvane.Client");
class DebugScrollLogViewData : public ::Common::Quarn::Generic::ListViewRecord<DebugScrollLogViewData, DebugScrollLogView> {};
TORVANE_RECORD(DebugScrollLogViewData, ::Torvane::Platform::Templates::ComponentData, "Torvane.Quarn.View.Debug.DebugScrollLogViewData",
               "Torvane.Client");
class BattleIdLogScrollViewData : public ::Common::Quarn::Generic::ListViewRecord<BattleIdLogScrollViewData, BattleIdLogScrollView> {};
TORVANE_RECORD(BattleIdLogScrollViewData, ::Torvane::Platform::Templates::ComponentData, "Torvane.Quarn.View.Debug.BattleIdLogScrollViewData",
               "Torvane.Client");
}  // namespace Torvane::Quarn::View::Debug::Data
