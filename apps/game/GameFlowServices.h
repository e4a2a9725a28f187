#pragma once
// The services the game flow hands the client match and the offline game adapter: the main
// queue, the scheduler, the toasts, the texts, and what the results screens ask of the meta game
// (the meta server's answer to the host's report when the game has a link, else an answer
// without a reward, which the results screen shows as the rewards that could not be received). Kept apart from the flow so that the flow's source does not compile the results'
// and popups' records.
#include <functional>
#include <memory>
#include <optional>

#include "game/GameFlow.h"
#include "match_client/MatchServices.h"
#include "meta_wire/ProgressRecords.h"

namespace Torvane::Core::Adapters {
class JourneyAdapter;
}

namespace Torvane::Apps::Game {

struct GameFlow::Services {
  explicit Services(OfflineHost::SingleGameStoreAdapter& store);
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // Makes these services' offline meta game the one the battle results ask; `Uninstall` lets go.
  void InstallResultsMeta();
  static void UninstallResultsMeta();
  // Where the end of a single-player match goes: the link (none: offline) and the host's own
  // report of the ended match (none when the host has no ended match).
  using HostReport = std::function<std::optional<CommonsEntity::NetworkCommunication::ServerClientDataEntities::PlayerEndSingleGameRequest>()>;
  void ReportEndsTo(GameMetaLink* link, HostReport hostReport);
  // Where the end of a journey match goes: the journey adapter while it has the meta server
  // (none: the answer comes at once, without a result).
  void FinishJourneysWith(Core::Adapters::JourneyAdapter* journey);

  MatchClient::ThreadsMainQueue main;
  MatchClient::TaskScheduler scheduler;
  MatchClient::IToasts& toasts;
  MatchClient::ILocale& texts;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  explicit Services(std::unique_ptr<Parts> parts);
};

}  // namespace Torvane::Apps::Game
