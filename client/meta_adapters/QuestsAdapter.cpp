/*
 * Keeps the player's quests as running objects, in step with the stored file and the server's
 * list. Start runs the stored quests, or the settings' start quests when there are none, and waits
 * for the login; OnLogined then reports progress, and the reply goes through UpdateQuest, which
 * adds, drops and refreshes quests. Listeners and replies that use the adapter first check a weak
 * pointer to alive_, so one that comes after its end does nothing.
 */
#include "meta_adapters/QuestsAdapter.h"

#include <stdexcept>

#include "app/DependencyInjection.h"
#include "app/Log.h"
#include "app/StringHelper.h"
#include "match_client/MatchServices.h"
#include "meta/rules/QuestRules.h"
#include "meta_adapters/LoginDays.h"
#include "meta_adapters/MetaGameAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_client/MetaServerApi.h"
#include "meta_files/QuestsFile.h"
#include "meta_wire/ProgressRecords.h"
#include "persistence/binary/BinarySerializer.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {

// Here rather than in the header: the injected classes are complete only here.
TORVANE_INJECT(QuestsAdapter, void);

namespace Q = CommonsEntity::GameQuests;
namespace Wire = CommonsEntity::NetworkCommunication::ServerClientDataEntities;
using View::ViewType;

namespace {
// Quest ids match for the tutorial on their first three groups.
bool SameTutorialQuest(const Common::Guid& a, const Common::Guid& b) {
  // The 18 characters are 8 + 1 + 4 + 1 + 4: three groups and the two dashes between them. Ids
  // that differ only in the last two groups count as the same quest.
  return a.ToString().substr(0, 18) == b.ToString().substr(0, 18);
}
}  // namespace

QuestsAdapter::~QuestsAdapter() {
  // The registry ends the adapters before this one first: the listeners are not taken back
  // (each checks that its quest, or this adapter, still lives).
  // A claim in flight may hold a quest past this end: it no longer reaches the adapter.
  for (const auto& quest : Quests) {
    quest->Forget();
    quest->Adapter = nullptr;
  }
}

void QuestsAdapter::Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) {
  Meta::Files::QuestsFile file;
  // Only the parameter records are stored; Read builds the quest objects again from each record's
  // TypeGameQuest.
  for (const auto& quest : Quests) file.Quests.push_back(quest->Params);
  file.IsStartQuestsRewardClaimed = IsStartQuestsRewardClaimed.Get();
  file.IsStartQuestsCreatedByServer = IsStartQuestsCreatedByServer;
  serializer.WriteSelf(writer, file);
}

void QuestsAdapter::Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) {
  Meta::Files::QuestsFile file;
  serializer.ReadSelf(reader, file);
  // Built aside first: if a record's kind cannot be made, the exception leaves the held quests
  // untouched. The quests are not started here; Start does that through RestartQuests.
  std::vector<std::shared_ptr<Quest>> read;
  for (const auto& params : file.Quests) {
    if (params == nullptr) continue;
    auto quest = QuestsEntity::MakeGameQuest(params->TypeGameQuest);
    quest->Params = params;
    quest->Adapter = this;
    read.push_back(std::move(quest));
  }
  Quests.Clear();
  for (auto& quest : read) Quests.Add(std::move(quest));
  IsStartQuestsRewardClaimed.Set(file.IsStartQuestsRewardClaimed);
  IsStartQuestsCreatedByServer = file.IsStartQuestsCreatedByServer;
}

void QuestsAdapter::RestartQuests() {
  for (const auto& quest : Quests) {
    try {
      // Stopped before it is started, so a quest that is already running does not run twice.
      quest->OnUnload();
    } catch (const std::exception&) {
      // A quest that was never started may fail to stop; it is started below all the same.
    }
    quest->OnInit();
  }
}

void QuestsAdapter::SetMatch(MatchClient::CorePlay* play) {
  // Set before the restart, so that whatever OnInit reads from the adapter belongs to the new
  // match.
  corePlay = play;
  RestartQuests();
}

void QuestsAdapter::Start() {
  // A source set beforehand is kept. Both are looked up before any quest starts, and UpdateQuest
  // below already fires on metaGameEvents.
  if (metaGameEvents == nullptr && AdaptersManager != nullptr) {
    if (auto* meta = AdaptersManager->Get<MetaGameAdapter>()) metaGameEvents = &meta->MetaGameEvents;
  }
  // The login-days quests count the login's stored days in a row.
  if (loginDaysInRow == nullptr && AdaptersManager != nullptr) {
    if (auto* days = AdaptersManager->Get<LoginMechanic>()) loginDaysInRow = &days->LoginDaysInRowCount;
  }
  // The settings' quests are used only while the server has never answered and nothing was stored;
  // otherwise they could bring back quests the player no longer has.
  if (!IsStartQuestsCreatedByServer && Quests.Count() == 0 && presets != nullptr) {
    if (const auto& meta = presets->MetaGameSettings.Get()) UpdateQuest(Meta::Rules::StartGameQuestsGenerator::GetStartGameQuests(*meta));
  }
  // Starts the quests that Read only built; those just added by UpdateQuest are stopped and
  // started once more.
  RestartQuests();
  if (views == nullptr && AdaptersManager != nullptr) views = AdaptersManager->Get<View::Views>();
  if (views != nullptr) {
    views->Events.AddListener([this, alive = std::weak_ptr<bool>(alive_)](const View::ViewsEventType& type, const ViewType& view) {
      if (alive.expired() || view != ViewType::Menu_QuestsScreen) return;
      // UpdateQuest reads this flag: quests that arrive while their screen is open do not count as
      // new.
      if (type == View::ViewsEventType::OpenView) questsScreenShown_ = true;
      if (type == View::ViewsEventType::CloseView) questsScreenShown_ = false;
    });
  }
  if (profile != nullptr) {
    profile->Logined.AddListener(
        [this, alive = std::weak_ptr<bool>(alive_)](auto&, bool logined, bool) {
          if (!alive.expired()) OnLogined(logined);
        },
        true);
  }
}

void QuestsAdapter::OnLogined(bool logined) {
  if (!logined) return;
  if (!IsStartQuestsCreatedByServer) {
    QuestList own;
    // The list holds the very records the quests hold, so UpdateQuest adds, drops and copies
    // nothing; it announces each quest's state, marks the adapter dirty and recomputes the badge.
    for (const auto& quest : Quests) own.push_back(quest->Params);
    UpdateQuest(own);
  }
  UpdateGameQuestsStatus();
}

// Works in four passes: build, start and add, drop, refresh. With A and B held and B and C listed,
// C is built, started and added, A is unloaded and removed, and then B and C are announced. An
// empty list drops every quest.
void QuestsAdapter::UpdateQuest(const QuestList& serverQuests) {
  isNewQuestsPresent_ = false;
  // Read once, so all quests of this update are judged alike even if a listener opens or closes
  // the screen meanwhile.
  const bool screenShown = questsScreenShown_;
  const auto held = [this](const Common::Guid& id) -> std::shared_ptr<Quest> {
    for (const auto& quest : Quests)
      if (quest->Params->IdQuest == id) return quest;
    return nullptr;
  };
  // Every new quest's object first: a kind outside the table fails before anything changes.
  std::vector<std::shared_ptr<Quest>> added;
  for (const auto& entry : serverQuests) {
    if (entry == nullptr || held(entry->IdQuest) != nullptr) continue;
    bool twice = false;
    // An id listed twice gives one quest, made from its first entry.
    for (const auto& quest : added) twice = twice || quest->Params->IdQuest == entry->IdQuest;
    if (twice) continue;
    auto quest = QuestsEntity::MakeGameQuest(entry->TypeGameQuest);
    quest->Params = entry;
    quest->Adapter = this;
    added.push_back(std::move(quest));
  }
  bool changed = false;
  for (auto& quest : added) {
    // Started before it is added, so whoever watches the list sees a running quest.
    quest->OnInit();
    Quests.Add(quest);
    if (!screenShown) isNewQuestsPresent_ = true;
    changed = true;
  }
  const auto listed = [&serverQuests](const Common::Guid& id) {
    for (const auto& entry : serverQuests)
      if (entry != nullptr && entry->IdQuest == id) return true;
    return false;
  };
  // Runs from the end because RemoveAt shifts the later indices: going forward would skip the
  // quest after each removed one.
  for (int i = Quests.Count() - 1; i >= 0; --i) {
    const std::shared_ptr<Quest> quest = Quests[i];
    if (listed(quest->Params->IdQuest)) continue;
    quest->OnUnload();
    Quests.RemoveAt(i);
    changed = true;
  }
  for (const auto& entry : serverQuests) {
    if (entry == nullptr) continue;
    const std::shared_ptr<Quest> quest = held(entry->IdQuest);
    if (quest == nullptr) continue;
    // A quest added above holds the entry itself and needs no copy. One held before takes only the
    // completion fields; its Value stays the device's own, which UpdateGameQuestsStatus reports.
    if (quest->Params != entry) {
      quest->Params->IsCompleted = entry->IsCompleted;
      quest->Params->DateCompleted = entry->DateCompleted;
    }
    if (metaGameEvents != nullptr) metaGameEvents->Fire(Adapters::MetaGameEventType::QuestStateUpdated, std::any(quest));
    changed = true;
  }
  if (changed) DirtySet();
  // Needed even without a change, since the new-quest mark was cleared at the top.
  RecomputeBadge();
}

void QuestsAdapter::UpdateGameQuestsStatus(std::function<void()> done) {
  // On this early return `done` is not called; once the request is sent, it is called after
  // success and failure alike.
  if (profile == nullptr || !profile->Logined.Get() || metaServerApi == nullptr) return;
  auto request = std::make_shared<Wire::UpdateGameQuestStatusRequest>();
  // Makes the list present even when there are no quests, so the request then carries an empty
  // list rather than none.
  request->PlayerStatusGameQuest.emplace();
  for (const auto& quest : Quests) {
    auto status = std::make_shared<Q::GameQuestPlayerStatus>();
    status->IdQuest = quest->Params->IdQuest;
    status->Progress = quest->Params->Value;
    request->PlayerStatusGameQuest->push_back(std::move(status));
  }
  std::weak_ptr<bool> alive = alive_;
  metaServerApi->UpdateGameQuestStatus(
      std::move(request),
      [this, alive, done](const std::shared_ptr<Wire::UpdateGameQuestStatusResponse>& reply) {
        if (alive.expired()) return;
        // A reply without a list leaves the quests as they are, unlike an empty one, which removes
        // them.
        if (reply->GameQuests) UpdateQuest(*reply->GameQuests);
        // Set after any successful reply and stored, so later starts no longer create the
        // settings' quests.
        IsStartQuestsCreatedByServer = true;
        DirtySet();
        if (done) done();
      },
      [alive, done](const Api::ServerError& error) {
        if (alive.expired()) return;
        if (Log::Logger() != nullptr) Log::Warn("Server error. Failed to get player metadata: " + error.ToString(""));
        if (done) done();
      });
}

// Takes the list as the status update does, but sends no progress and leaves
// IsStartQuestsCreatedByServer as it is.
void QuestsAdapter::UpdateServerGameQuestsList() {
  if (metaServerApi == nullptr) return;
  std::weak_ptr<bool> alive = alive_;
  metaServerApi->ForceUpdateGameQuest(
      std::make_shared<Wire::ClearAndUpdateGameQuestsRequest>(),
      [this, alive](const std::shared_ptr<Wire::ClearAndUpdateGameQuestsResponse>& reply) {
        if (!alive.expired() && reply->GameQuests) UpdateQuest(*reply->GameQuests);
      },
      [](const Api::ServerError&) {
        if (Log::Logger() != nullptr) Log::Warn("Quests update request error");
      });
}

void QuestsAdapter::SetQuestsViewed() {
  isNewQuestsPresent_ = false;
  // The badge may stay on: a quest at full progress but not completed still lights it.
  RecomputeBadge();
}

void QuestsAdapter::RecomputeBadge() {
  bool badge = false;
  // Until the Quests tutorial is completed the badge stays off, whatever the quests' state.
  if (profile != nullptr && profile->CompletedTutorial.Contains(CommonsEntity::MetaGame::Tutorial::TutorialType::Quests)) {
    badge = isNewQuestsPresent_;
    for (const auto& quest : Quests) badge = badge || (quest->IsQuestProgressMax() && !quest->IsQuestCompleted());
  }
  IsBadgeEnabled.Set(badge);
}

QuestsAdapter::QuestList QuestsAdapter::StartQuests() const {
  // Missing presets or settings give an empty list: IsQuestPartOfTutorial then answers false, and
  // IsQuestNumberEqualsNumberInTutorial throws.
  if (presets == nullptr || presets->MetaGameSettings.Get() == nullptr) return {};
  const auto& settings = presets->MetaGameSettings.Get()->GameQuestSettings;
  return settings != nullptr ? settings->StartQuests : QuestList{};
}

bool QuestsAdapter::IsQuestPartOfTutorial(const QuestParams& quest) const {
  for (const auto& start : StartQuests())
    if (start != nullptr && SameTutorialQuest(start->IdQuest, quest.IdQuest)) return true;
  return false;
}

bool QuestsAdapter::IsQuestNumberEqualsNumberInTutorial(const Quest& quest, std::size_t number) const {
  const QuestList start = StartQuests();
  // `number` counts from zero: with three start quests 0 to 2 are valid and 3 throws, as does a
  // null entry.
  if (number >= start.size() || start[number] == nullptr) {
    if (Log::Logger() != nullptr) Log::Error(std::string("Requested more quest number then exists"));
    throw std::out_of_range("Requested more quest number then exists");
  }
  return SameTutorialQuest(start[number]->IdQuest, quest.Params->IdQuest);
}

void QuestsAdapter::ShowToast(const std::string& text) const {
  if (toast != nullptr) toast->ShowToast(text);
}

void QuestsAdapter::ShowTextToast(std::string_view key) const {
  // Without a locale, or with a missing or empty text, the toast shows the key itself.
  const std::string* text = localeApi != nullptr ? localeApi->Get(Core::StringHelper::Hash(key)) : nullptr;
  ShowToast(text != nullptr && !text->empty() ? *text : std::string(key));
}

}  // namespace Torvane::Core::Adapters
