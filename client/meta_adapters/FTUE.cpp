/*
 * The FirstFightComplete flag steers the start. While it is false, Decide listens to the journey
 * and sends the player into the first fight; a sync showing that level passed sets the flag and
 * ends the listening, and a later Decide opens the main menu. Callbacks that may run late share
 * the alive flag with this adapter and test it before touching anything else. The tribe methods
 * stand apart from this flow and only update the profile or report a failure.
 */
#include "meta_adapters/FTUE.h"

#include <algorithm>

#include "app/DependencyInjection.h"
#include "app/LangIds.h"
#include "app/Log.h"
#include "meta_adapters/JourneyAdapter.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_files/AdapterFiles.h"
#include "model/meta_types/PlayerMeta.h"
#include "persistence/binary/BinarySerializer.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {

TORVANE_INJECT(FTUE, void);

using CommonsEntity::MetaGame::JournayEventType;
using CommonsEntity::MetaGame::Tutorial::TutorialType;

// The profile may be gone before this adapter (the registry ends them together): the listener
// is left to the alive flag.
FTUE::~FTUE() { *alive_ = false; }

void FTUE::Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) {
  Meta::Files::FtueFile file;
  file.IntroShown = IntroShown.Get();
  file.FirstFightComplete = FirstFightComplete.Get();
  serializer.WriteSelf(writer, file);
}

void FTUE::Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) {
  Meta::Files::FtueFile file;
  serializer.ReadSelf(reader, file);
  // The dirty-marking listeners are added in Start, so reading the flags before that does not mark
  // the state as changed.
  IntroShown.Set(file.IntroShown);
  FirstFightComplete.Set(file.FirstFightComplete);
}

View::IViews* FTUE::Navigation() {
  if (views == nullptr) views = DependencyInjection::Resolve<View::Views>();
  return views;
}

void FTUE::Start() {
  const auto mark = [this](auto&&...) { DirtySet(); };
  // Added before the early return below, so that flag changes are marked for saving even while the
  // flow waits for the server.
  IntroShown.AddListener(mark);
  FirstFightComplete.AddListener(mark);
  if (journeyAdapter == nullptr || journeyAdapter->metaServerApi == nullptr) {
    Log::Debug("The first-time flow waits for the meta server");
    return;
  }
  Decide();
}

void FTUE::Decide() {
  if (!FirstFightComplete.Get()) {
    // Decide may be called again before the fight is won; listening_ keeps it from adding a second
    // listener, of which only the last key would be remembered for removal.
    if (!listening_ && profile != nullptr) {
      listening_ = true;
      journeyListener_ = profile->Journey->Events.AddListener(
          [this, alive = alive_](const JournayEventType& type, const CommonsEntity::MetaGame::JournayEventData&) {
            if (*alive) OnJourneyListener(type);
          });
    }
    StartTutorial();
    return;
  }
  // The tab is chosen before the menu is shown. Once the chest tutorial is done, the current tab
  // is left as it is.
  if (!IsJourneyComplete()) menu->CurrentMenuScreen.Set(MenuScreen::Lobby);
  menu->ShowStartView();
}

void FTUE::StartTutorial() {
  menu->CurrentMenuScreen.Set(MenuScreen::Lobby);
  auto* v = Navigation();
  // The transition may run this after the adapter is gone. The lambda holds its own share of the
  // flag, which therefore can still be read when the adapter cannot.
  auto start = [this, alive = alive_] {
    if (*alive) journeyAdapter->StartGame(FirstFightChapterId, FirstFightLevelId);
  };
  if (v != nullptr) {
    v->ShowLoadingWithTransition(start);
  } else {
    start();
  }
}

bool FTUE::IsJourneyComplete() const { return profile->CompletedTutorial.Contains(TutorialType::Chest1stOpen); }

void FTUE::OnIntroShown() {
  IntroShown.Set(true);
  StartTutorial();
}

// Only the flags change: there is no navigation, and a journey listener already added stays until
// a sync shows the first fight passed.
void FTUE::ForceCompleteFtue() {
  FirstFightComplete.Set(true);
  IntroShown.Set(true);
}

void FTUE::StopListening() {
  if (!listening_) return;
  listening_ = false;
  if (profile != nullptr) profile->Journey->Events.RemoveListener(journeyListener_);
}

void FTUE::OnJourneyListener(JournayEventType type) {
  if (type != JournayEventType::Sync) return;
  // A sync with the level still not passed changes nothing and leaves the listener in place for
  // the next one.
  if (!profile->Journey->GetLevelResult(FirstFightChapterId, FirstFightLevelId)->Passed) return;
  FirstFightComplete.Set(true);
  StopListening();
}

void FTUE::AddTribeDependentTechnologies(CommonsEntity::CoreGame::TribesEnum tribe) {
  const auto& meta = profile->PlayerMeta.Get();
  // The observable list and the stored profile's list are cleared and filled together so that they
  // keep agreeing. This happens before the settings are checked, so without settings both end up
  // empty.
  profile->OpenedTechnologies.Clear();
  if (meta) meta->Technologies.clear();
  const auto& settings = presets != nullptr ? presets->MetaGameSettings.Get() : nullptr;
  if (!settings) return;
  // A technology that is both a new player's and the tribe's is owned once.
  auto add = [&](CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum technology) {
    if (profile->OpenedTechnologies.Contains(technology)) return;
    profile->OpenedTechnologies.Add(technology);
    if (meta) meta->Technologies.push_back(technology);
  };
  for (const auto& [technology, entry] : settings->Technologies)
    if (entry && entry->IsOpenInNewPlayer) add(technology);
  for (const auto& [technology, entry] : settings->Technologies) {
    // The tribe list counts only when IsOpenPerBuyTribe is set; a technology that names the tribe
    // without that flag is not added by this pass.
    if (!entry || !entry->IsOpenPerBuyTribe) continue;
    if (std::find(entry->OpenTribes.begin(), entry->OpenTribes.end(), tribe) != entry->OpenTribes.end()) add(technology);
  }
}

void FTUE::OnSetTribeSuccess(const Api::Wire::SelectFirstTribeResponse& response) {
  Log::Warn("SetFirstTribe success");
  // A reply without PM leaves the local profile as it was.
  if (response.PM) profile->Sync(response.PM);
}

void FTUE::OnSetTribeFailed(const Api::ServerError& error) {
  Log::Warn("SetFirstTribeFailed " + CommonsEntity::NetworkCommunication::ErrorApiCodeName(error.Status));
  View::Toasts* toasts = toast != nullptr ? toast : View::Toasts::Current();
  if (toasts != nullptr) toasts->ShowToast(LangIds::TXT_FAILED);
}

}  // namespace Torvane::Core::Adapters
