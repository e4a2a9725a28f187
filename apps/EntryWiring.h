#pragma once
// What the entry object's view wiring made, for the parts of the program that drive the views
// (the game flow, the scripted player): the engine-side view manager, its pool and the toast
// queue. Null before the entry object's Initialize and after its OnDestroy.
#include "ui_toolkit/view/ViewManagerAdapter.h"

namespace Torvane::Core::View {
class Toasts;
}
namespace Common::DataKeepers {
class BoolHolder;
}
namespace Torvane::Apps::Game {
class StandInViewProvider;
}

namespace Torvane::Apps {

struct EntryViews {
  Core::View::ViewManagerAdapter* Adapter = nullptr;
  Common::Quarn::Api::Pools::ViewPoolApi* Pool = nullptr;
  Core::View::Toasts* Toasts = nullptr;
  // The provider: templates where they exist, stand-ins for the views still to come.
  Game::StandInViewProvider* Provider = nullptr;
  // The sound and music switches the audio follows (on; no settings screen yet).
  Common::DataKeepers::BoolHolder* Sound = nullptr;
  Common::DataKeepers::BoolHolder* Music = nullptr;
};

const EntryViews* CurrentEntryViews();

}  // namespace Torvane::Apps
