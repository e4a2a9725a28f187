#pragma once
// The player's own options: sound, music, display quality, the chosen core settings' name, the
// test mode, the recent battles and the PvP-room notification switch. The stored part is the
// settings file's state (the base). Main thread only.
#include "app/GameAdapter.h"
#include "meta_files/AdapterFiles.h"

namespace Torvane::Core::Adapters {

class Settings final : public GameAdapter, public Meta::Files::SettingsFile {
 public:
  bool IsPersistent() const override { return true; }
  void Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) override;
  void Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) override;
  // Marks the options dirty on every change of a switch or choice and on each battle added
  // (dropping old battles alone need not be kept at once).
  void Start() override;
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(Settings, 7);
}  // namespace Torvane::Core::Adapters
