#pragma once
// The services the game flow hands the client match and the offline game adapter: the main
// queue, the scheduler, the toasts, the texts, and what the results screens ask of the meta game
// offline. Kept apart from the flow so that the flow's source does not compile the results'
// and popups' records.
#include <memory>

#include "game/GameFlow.h"
#include "match_client/MatchServices.h"

namespace Torvane::Apps::Game {

struct GameFlow::Services {
  explicit Services(OfflineHost::SingleGameStoreAdapter& store);
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // Makes these services' offline meta game the one the battle results ask; `Uninstall` lets go.
  void InstallResultsMeta();
  static void UninstallResultsMeta();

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
