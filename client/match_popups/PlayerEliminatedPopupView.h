/*
 * Declares the elimination popup and its stored record, both built from one list of widget links.
 * The view is bound to a shared PlayerEndGame and fills its widgets in OnBind, taking player
 * colours from a palette it holds itself.
 */
#pragma once
// A player's elimination.
#include <memory>
#include <string>
#include <vector>

#include "map_scene/MapCommonRenderer.h"
#include "model/state/end_game/PlayerEndGame.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform::UI {
// Declarations are enough for the link list here; the .cpp includes the full widget types before
// it uses them.
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

// Used twice, for the view's links and for its stored record, so adding, renaming or moving an
// entry changes both. The Optional entries are the ones OnBind tests for null before touching
// them.
#define TORVANE_PLAYER_ELIMINATED_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, playerName) \
  L(Platform::UI::Label, fame) \
  L(Platform::UI::Label, eliminatingReason) \
  L(Platform::Templates::Optional<Platform::UI::Image>, tribeIcon) \
  L(Platform::Templates::Optional<Platform::UI::Image>, championIcon) \
  L(Platform::Templates::Optional<Platform::UI::Image>, colorIcon) \
  L(Platform::UI::Button, closeButton)
class PlayerEliminatedPopupView final
    : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::CoreGame::EndGame::PlayerEndGame>> {
 public:
  PlayerEliminatedPopupView();
  ~PlayerEliminatedPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_PLAYER_ELIMINATED_POPUP_VIEW_LINKS)
  Game::MapRender::PlayersColorHolder playersColorHolder{{{0.85f, 0.25f, 0.25f, 1}, {0.25f, 0.5f, 0.9f, 1}, {0.3f, 0.75f, 0.35f, 1},
                                                          {0.9f, 0.75f, 0.2f, 1}, {0.65f, 0.35f, 0.8f, 1}, {0.95f, 0.55f, 0.2f, 1},
                                                          {0.3f, 0.8f, 0.8f, 1}, {0.9f, 0.45f, 0.7f, 1}}};

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  // Expects a non-null PlayerEndGame. A live match is not required, but without one the name and
  // rating stay empty.
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(PlayerEliminatedPopupViewData, PlayerEliminatedPopupView, TORVANE_PLAYER_ELIMINATED_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.PlayerEliminatedPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
