#pragma once
// The login's stored part: the day counters of the account's logins (the file "LoginMechanic").
// The login itself (Api::LoginMechanic in meta_client) counts a login's day against these
// counters and writes them back here; the login-days quests and the developer screen's reset
// read and set the holders. Main thread only.
#include "app/GameAdapter.h"
#include "meta_files/AdapterFiles.h"

namespace Torvane::Core::Adapters {

// `LastLoginDayInCount`: the day number of the last login (days since 0001-01-01 on the server
// clock); `LoginDaysInRowCount`: consecutive days with a login, that day included.
class LoginMechanic final : public GameAdapter, public Meta::Files::LoginDaysFile {
 public:
  LoginMechanic();

  bool IsPersistent() const override { return true; }
  void Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) override;
  void Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) override;
  // A login's count: both counters set and the file marked for saving (also when unchanged).
  void SetCounters(int lastLoginDay, int daysInRow);
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(LoginMechanic, 10);
}  // namespace Torvane::Core::Adapters
