#include "meta_adapters/LoginDays.h"

#include "persistence/binary/BinarySerializer.h"

namespace Torvane::Core::Adapters {

LoginMechanic::LoginMechanic() {
  // A counter set from elsewhere (the developer screen's reset) is saved like a login's count.
  LastLoginDayInCount.AddListener([this](auto&, int, int) { DirtySet(); });
  LoginDaysInRowCount.AddListener([this](auto&, int, int) { DirtySet(); });
}

void LoginMechanic::Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) {
  serializer.WriteSelf(writer, static_cast<Meta::Files::LoginDaysFile&>(*this));
}

void LoginMechanic::Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) {
  serializer.ReadSelf(reader, static_cast<Meta::Files::LoginDaysFile&>(*this));
  // Read back, not changed: nothing to save.
  DirtyReset();
}

void LoginMechanic::SetCounters(int lastLoginDay, int daysInRow) {
  LastLoginDayInCount.Set(lastLoginDay);
  LoginDaysInRowCount.Set(daysInRow);
  DirtySet();
}

}  // namespace Torvane::Core::Adapters
