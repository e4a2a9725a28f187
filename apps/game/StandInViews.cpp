#include "game/StandInViews.h"

#include <set>
#include <string>

#include "app/Log.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "ui_toolkit/view/StandInView.h"

namespace Torvane::Apps::Game {

using Common::Quarn::View::StandInView;

namespace {

// The match popups' templates exist, but the game does not link their views nor give them the
// match yet: until it does, they stay stand-ins (and the flow closes them as before).
bool IsUnwiredPopup(const std::string& path) {
  static const std::set<std::string> popups = {
      "Templates/UI/Popup/UnitDeployPopup",         "Templates/UI/Popup/BuildingDeployPopup",
      "Templates/UI/Popup/HarvestPopup",            "Templates/UI/Popup/TerraformingPopup",
      "Templates/UI/Popup/LayRoadPopup",            "Templates/UI/Popup/DisassemblePopup",
      "Templates/UI/Popup/CityLevelUpPopup",        "Templates/UI/Popup/ContinueSavedGameDialogPopup",
      "Templates/UI/Popup/ErrorPopupView",          "Templates/UI/Popup/WaitingPopup",
      "Templates/UI/Popup/MenuPopup",               "Templates/UI/Popup/FirstUnitSelectionPopup",
      "Templates/UI/Popup/ExploreRuinsRewardPopup", "Templates/UI/Popup/MeetEnemyBonusPopup",
      "Templates/UI/Popup/PlayerEliminatedPopup",   "Templates/UI/Popup/InspirationPopup"};
  return popups.count(path) != 0;
}

}  // namespace

bool StandInViewProvider::IsStandIn(ViewType id) {
  const std::string path = inner_.ResolvePath(id);
  return IsUnwiredPopup(path) || !Platform::Resources::Find(path, {".json"}).has_value();
}

Common::Quarn::Bind::BindableMono<>& StandInViewProvider::GetView(ViewType id, Platform::Transform* parent,
                                                                  const Core::View::ViewModel& model) {
  if (!IsStandIn(id)) return inner_.GetView(id, parent, model);
  if (shown_.insert(id).second) {
    Core::Log::Debug(std::string("No template yet for view ") + Core::View::ViewTypeName(id) + ": shown as a stand-in");
  }
  auto& view = Platform::Engine::Current()->NewObject(std::string("StandIn_") + Core::View::ViewTypeName(id), parent)
                   .AddComponent<StandInView>();
  view.BindRaw(model);
  return view;
}

void StandInViewProvider::ReleaseView(Common::Quarn::Bind::BindableMono<>& view) {
  if (dynamic_cast<StandInView*>(&view) != nullptr) {
    view.Unbind();
    view.Host().Destroy(view.Object());
  } else {
    inner_.ReleaseView(view);
  }
}

}  // namespace Torvane::Apps::Game
