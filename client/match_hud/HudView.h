#pragma once
// What every widget of the match HUD shares: the model (the running match's CorePlay, passed by
// pointer: it is made once per process and outlives every view), localised texts through the
// match's services, the phase clock, and the escape of player-supplied text before it goes into
// a rich-text label.
#include <cstdint>
#include <string>

#include "match_client/CorePlay.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::Game::Ui {

using MatchClient::CorePlay;
using MatchClient::CorePlayState;
using HudModel = CorePlay*;

// The base of the HUD's widgets: bound to the running match.
class HudView : public Common::Quarn::Bind::BindableMono<HudModel> {
 public:
  // Tools show the widgets with an idle match (no match state): they bind and show nothing.
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(&IdleMatch()); }
  // The match object of tools and checks: no services, no match state.
  static CorePlay& IdleMatch();

 protected:
  CorePlay& Play() const { return *Model(); }
  // Bound to a match that has a state to show.
  bool Live() const { return Model() != nullptr && Model()->GameState != nullptr; }
  // The text of a catalogue identifier (`Core::LangIds`), empty when the match has no texts.
  std::string Text(std::int32_t id) const;
};

// The text of a catalogue identifier through the match's services.
std::string LocalText(const CorePlay& play, std::int32_t id);

// Shows text that comes from other players (names) as it stands: the label's rich-text tags are
// switched off first, so a name cannot open a sprite, colour or size tag.
void ShowPlainText(Platform::UI::Label* label, std::string text);

}  // namespace Torvane::Quarn::Game::Ui
