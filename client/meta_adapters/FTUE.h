#pragma once
// What a player sees first: until the first journey level ("Chapter0" / "level1") is won, every
// start goes straight into it behind the loading transition; afterwards the main menu opens.
// Also the handlers of the first tribe choice. The stored part is the two flags.
//
// The first fight is a journey level, which the meta server must count: while the journey adapter
// has no meta-server client (offline, or before the game connected it) Start leaves the start to
// the game, which calls Decide once connected. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "app/GameAdapter.h"
#include "data_keepers/BoolHolder.h"
#include "data_keepers/Callback.h"
#include "meta_client/MetaServerApi.h"
#include "model/enums/TribesEnum.h"
#include "model/meta_types/Journey.h"

namespace Torvane::Core::View {
class IViews;
class Toasts;
}  // namespace Torvane::Core::View

namespace Torvane::Core::Adapters {

class JourneyAdapter;
class Menu;
class PresetsHolder;
class Profile;

// What the first-time flow asks of the menu tutorial; none: the game runs no menu tutorial.
class IFtueMenuTutorial {
 public:
  virtual ~IFtueMenuTutorial() = default;
};

class FTUE final : public GameAdapter {
 public:
  // Null: the registry's navigation and the toast queue that lives.
  View::IViews* views = nullptr;
  // Injected.
  Adapters::Menu* menu = nullptr;
  Adapters::Profile* profile = nullptr;
  PresetsHolder* presets = nullptr;
  JourneyAdapter* journeyAdapter = nullptr;
  template <class V>
  static void InjectFields(V& v) {
    v.Field(&FTUE::menu);
    v.Field(&FTUE::profile);
    v.Field(&FTUE::presets);
    v.Field(&FTUE::journeyAdapter);
  }
  View::Toasts* toast = nullptr;
  IFtueMenuTutorial* tutorial = nullptr;

  Common::DataKeepers::BoolHolder IntroShown{false};
  Common::DataKeepers::BoolHolder FirstFightComplete{false};
  const std::string FirstFightChapterId = "Chapter0";
  const std::string FirstFightLevelId = "level1";

  ~FTUE() override;

  bool IsPersistent() const override { return true; }
  // The two flags, through the first-time file's layout.
  void Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) override;
  void Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) override;
  // Marks the state dirty on every change of the flags, then Decide (see the file comment).
  void Start() override;
  // Not won yet: follows the journey's syncs and starts the first fight. Won: the main menu,
  // on the lobby tab while the first chest tutorial is not done.
  void Decide();
  // The lobby tab, the loading transition, then the first fight's level.
  void StartTutorial();
  bool IsJourneyComplete() const;
  void OnIntroShown();
  void ForceCompleteFtue();
  // A journey sync that shows the first fight passed completes it and stops the listening.
  void OnJourneyListener(CommonsEntity::MetaGame::JournayEventType type);
  // The local profile's technologies become those a new player of that tribe has: the new
  // player's, then the tribe's, each once.
  void AddTribeDependentTechnologies(CommonsEntity::CoreGame::TribesEnum tribe);
  void OnSetTribeSuccess(const Api::Wire::SelectFirstTribeResponse& response);
  void OnSetTribeFailed(const Api::ServerError& error);

 private:
  View::IViews* Navigation();
  void StopListening();
  bool listening_ = false;
  Common::DataKeepers::ListenerKey journeyListener_{};
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(FTUE, 37);
}  // namespace Torvane::Core::Adapters
