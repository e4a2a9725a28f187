#pragma once
// The developers' cheat panel (Menu_AutoCheatsScreen): one row per cheat the meta server runs,
// made at each bind from the cheat list (CheatItemOf), each with its parameter (a choice among an
// enumeration's names, or a typed number) and a run button. A run sends the cheat to the meta
// server and writes what happened into the screen's log label. Adding a cheat needs only its
// entry in the list; the server carries it out (and refuses it to an account without the
// developer role).
//
// Its model is the player's profile (resolved when it is shown with none); the view does not
// read it. What it needs besides (the meta server, the presets for the unit list, the views) it
// takes from the menus' services. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "meta_adapters/Profile.h"
#include "model/enums/CheatItemAttribute.h"
#include "platform/ObjectRef.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform::UI {
class InputField;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Debug {

using CommonsEntity::CoreGame::Enums::CheatItemAttribute;
using CommonsEntity::CoreGame::Enums::CheatParameterType;
using CommonsEntity::CoreGame::Enums::CheatTypeEnum;

#define TORVANE_AUTO_CHEATS_VIEW_LINKS(L)                 \
  L(Platform::UI::Button, ButtonClose)                     \
  L(Platform::Transform, CheatItemsParent)                 \
  L(Platform::UI::Label, LogLabel)                         \
  L(Platform::Templates::Stored<std::string>, itemTemplate) \
  L(Platform::Templates::Stored<float>, itemHeight)
class AutoCheatsView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Profile*> {
 public:
  // One generated row: its cheat, the names its choice offers (empty without one) and the one
  // chosen, and its typed input.
  struct Row {
    CheatTypeEnum Cheat = CheatTypeEnum::None;
    CheatItemAttribute Item;
    std::vector<std::string> Options;
    int Chosen = 0;
    Platform::ObjectRef<Platform::SceneObject> Object;
    Platform::ObjectRef<Platform::UI::Label> Caption;
    Platform::ObjectRef<Platform::UI::InputField> Input;
  };

  AutoCheatsView();
  ~AutoCheatsView() override;
  TORVANE_VIEW_LINKS(TORVANE_AUTO_CHEATS_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // The names a parameter of that type offers, in member order, without the none-members; the
  // units are those the units settings (level 0) count as champions or reinforcements.
  static std::vector<std::string> OptionsOf(CheatParameterType type, const CommonsEntity::GameSettings::Units::UnitsGameSettings* units);
  // The short name of a parameter type, for the log's refusal line.
  static std::string TypeName(CheatParameterType type);

  const std::vector<Row>& Rows() const { return rows_; }
  // Runs the cheat of a row as its run button does.
  void Run(std::size_t row);
  // Steps a row's choice by `step` options (wrapping), as its arrow buttons do.
  void Step(std::size_t row, int step);

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void MakeRows();
  void Log(const std::string& text, bool append);

  std::vector<Row> rows_;
  // Lives while the screen is bound: an answer after the screen closed writes nothing.
  std::shared_ptr<bool> bound_;
};

}  // namespace Torvane::Quarn::View::Debug

namespace Torvane::Quarn::View::Debug::Data {
TORVANE_LINK_RECORD(AutoCheatsViewData, AutoCheatsView, TORVANE_AUTO_CHEATS_VIEW_LINKS,
                    "Torvane.Quarn.View.Debug.AutoCheatsViewData", "Torvane.Client");
}  // namespace Torvane::Quarn::View::Debug::Data
