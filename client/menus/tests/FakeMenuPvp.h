#pragma once
// The PvP lobby as the menus see it: what it answers is set by the test, what it is asked is
// kept ("join", "quick N", "join selected", "join <room id>", "create"; the last room asked for
// in `createdMap` and `createdRoom`).
#include <cstdint>
#include <optional>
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
  Common::DataKeepers::ObsList<Torvane::Quarn::View::Menus::RoomPtr> rooms;
  Common::DataKeepers::Holder<Torvane::Quarn::View::Menus::RoomPtr> selectedRoom;
  std::optional<std::string> settingsKey = std::string("Default");
  bool testMode = false;
  std::optional<Torvane::Quarn::View::Menus::RoomWire::MapProperty> createdMap;
  std::optional<Torvane::Quarn::View::Menus::RoomWire::RoomProperty> createdRoom;

  Common::DataKeepers::Events<PvpEventType>& Events() override { return events; }
  bool IsHasAvailableRoom() const override { return availableRoom; }
  bool IsNotificationsPresent() const override { return notifications; }
  void JoinToOpenRoom() override { calls.push_back("join"); }
  void StartQuickGame(std::int32_t players) override { calls.push_back("quick " + std::to_string(players)); }
  Common::DataKeepers::ObsList<Torvane::Quarn::View::Menus::RoomPtr>& Rooms() override { return rooms; }
  Common::DataKeepers::Holder<Torvane::Quarn::View::Menus::RoomPtr>& SelectedRoom() override { return selectedRoom; }
  void JoinToSelectRoom() override { calls.push_back("join selected"); }
  void JoinToRoom(const Common::Guid& roomId) override { calls.push_back("join " + roomId.ToString()); }
  void CreateRoom(const Torvane::Quarn::View::Menus::RoomWire::MapProperty& map,
                  const Torvane::Quarn::View::Menus::RoomWire::RoomProperty& room) override {
    calls.push_back("create");
    createdMap = map;
    createdRoom = room;
  }
  std::optional<std::string> SelectedGameSettings() const override { return settingsKey; }
  bool TestMode() const override { return testMode; }
};

}  // namespace MenusTests
