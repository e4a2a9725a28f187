#pragma once
// The PvP lobby as the menus see it: what it answers is set by the test, what it is asked is
// kept ("join", "quick N").
#include <cstdint>
#include <string>
#include <vector>

#include "menus/MenuPvp.h"

namespace MenusTests {

class FakeMenuPvp final : public Torvane::Quarn::View::Menus::IMenuPvp {
 public:
  using PvpEventType = Torvane::Quarn::View::Menus::PvpEventType;
  Common::DataKeepers::Events<PvpEventType> events;
  bool availableRoom = false;
  bool notifications = false;
  std::vector<std::string> calls;

  Common::DataKeepers::Events<PvpEventType>& Events() override { return events; }
  bool IsHasAvailableRoom() const override { return availableRoom; }
  bool IsNotificationsPresent() const override { return notifications; }
  void JoinToOpenRoom() override { calls.push_back("join"); }
  void StartQuickGame(std::int32_t players) override { calls.push_back("quick " + std::to_string(players)); }
};

}  // namespace MenusTests
