/*
 * Stores the settings file's state and marks it dirty through listeners that Start attaches, so a
 * change made before Start marks nothing here.
 */
#include "meta_adapters/Settings.h"

#include "persistence/binary/BinarySerializer.h"

namespace Torvane::Core::Adapters {

void Settings::Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) {
  // The cast picks the base as the stored part; Read must use the same one.
  serializer.WriteSelf(writer, static_cast<Meta::Files::SettingsFile&>(*this));
}

void Settings::Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) {
  serializer.ReadSelf(reader, static_cast<Meta::Files::SettingsFile&>(*this));
}

void Settings::Start() {
  // Takes whatever arguments a holder passes, so one lambda serves holders of different value
  // types.
  const auto mark = [this](auto&&...) { DirtySet(); };
  Sound.AddListener(mark);
  Music.AddListener(mark);
  SelectedGameSettings.AddListener(mark);
  TestMode.AddListener(mark);
  Quality.AddListener(mark);
  IsPvpRoomsNotificationsShow.AddListener(mark);
  BattlesIds.AddListener([this](const Common::DataKeepers::ObsEventType& type, const auto&) {
    if (type == Common::DataKeepers::ObsEventType::AddAfter) DirtySet();
  });
}

}  // namespace Torvane::Core::Adapters
