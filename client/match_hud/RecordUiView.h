#pragma once
// The capture bar over the match screen: lets a developer record clean video of a match by hiding
// the HUD and the map's auxiliary graphics piece by piece, stopping the playback's automatic camera
// moves, and still ending the turn while the HUD is hidden. The HUD binds it to itself; the bar
// hides its own object at bind and a developer button beside it (`openButton`, shown only where
// the match takes developer actions) shows and hides it again.
//
// Its hide button opens the toggles popup (Popup_DebugControlsUIPopup) with a snapshot of what is
// shown now and the six operations below; with the HUD hidden, the show button brings everything
// back and the end-turn button ends (or takes back the end of) the planning or gap phase.
#include <memory>
#include <string>
#include <vector>

#include "match_client/CorePlay.h"
#include "match_hud/HudRecord.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Button.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform {
class SceneObject;
}
namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameState;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::Core::View {
class IViews;
}

namespace Torvane::Quarn::Game::Ui {

class GameUiView;

#define TORVANE_RECORD_UI_VIEW_LINKS(L)   \
  L(Platform::UI::Button, hideUiButton)   \
  L(Platform::UI::Button, showUiButton)   \
  L(Platform::UI::Button, endTurnButton)  \
  L(Platform::Templates::Optional<Platform::UI::Button>, openButton)
class RecordUiView final : public Common::Quarn::Bind::BindableMono<GameUiView*> {
 public:
  RecordUiView();
  ~RecordUiView() override;
  TORVANE_VIEW_LINKS(TORVANE_RECORD_UI_VIEW_LINKS)

  // The process-wide capture switch (true: the round playback makes no camera moves or zooms);
  // the playback and the map camera read the same flag.
  static bool IsScreenRecordMode();
  static void SetScreenRecordMode(bool on);

  // The map's objects the bar switches: the tile selection frame, the drawn unit paths, the move
  // markers of the selected unit and the territory borders. Found on the match's map at bind
  // when not set; any of them may be missing.
  Platform::SceneObject* selectionTile = nullptr;
  Platform::SceneObject* unitPaths = nullptr;
  Platform::SceneObject* tileMarkers = nullptr;
  Platform::SceneObject* borders = nullptr;
  // From the HUD's match at bind.
  Core::View::IViews* views = nullptr;
  MatchClient::CorePlay* corePlay = nullptr;

  bool isShowUnitMarkers = true;
  bool isShowCityMarkers = true;

  void ChangeCameraTracking();
  void ChangeUi();
  void ChangeHpBars();
  void ChangeCityMarkers();
  void ChangeBorders();
  void ChangeUnitMoveTiles();
  // The cities of every player of the state, players in the state's order.
  static std::vector<std::shared_ptr<CommonsEntity::CoreGame::City>> GetAllCities(const CommonsEntity::CoreGame::GameState& state);

  void OnHideUiClick();
  void OnShowUiClick();
  void OnEndTurnClick();

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;

 private:
  bool HudShown() const;
  void FireUnitIndicators(bool show);
  void FireCityIndicators(bool show);
  void FindMapObjects();
};

}  // namespace Torvane::Quarn::Game::Ui

namespace Torvane::Quarn::Game::Ui::Data {
TORVANE_LINK_RECORD(RecordUiViewData, RecordUiView, TORVANE_RECORD_UI_VIEW_LINKS, "Torvane.Quarn.Game.Ui.RecordUiViewData",
                    "Torvane.Client");
}  // namespace Torvane::Quarn::Game::Ui::Data
