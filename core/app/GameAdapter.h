#pragma once
// Base of the client's state-holding models ("adapters"): a name, a persistence flag, load and
// start steps, a dirty flag and the binary write and read hooks of the persistence layer.
#include <string>

#include "data_keepers/IClearable.h"

namespace Torvane::Persistence {
// Defined by the persistence library; adapters only pass them on.
class BinaryDataWriter;
class BinaryDataReader;
class BinarySerializer;
}  // namespace Torvane::Persistence

namespace Torvane::Core {

class AdaptersManager;

// The binary hooks the persistence layer calls on persistent adapters.
class IBinarySerializable {
 public:
  virtual ~IBinarySerializable() = default;
  virtual void Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) = 0;
  virtual void Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) = 0;

 protected:
  IBinarySerializable() = default;
  IBinarySerializable(const IBinarySerializable&) = default;
  IBinarySerializable& operator=(const IBinarySerializable&) = default;
};

class GameAdapter : public Common::IClearable, public IBinarySerializable {
 public:
  // The registry, set after every adapter is constructed (not owned).
  Core::AdaptersManager* AdaptersManager = nullptr;
  // Unsaved changes; the persistence layer saves a dirty persistent adapter within a frame.
  bool Dirty = false;

  ~GameAdapter() override = default;

  // Only persistent adapters are read at start-up and saved when dirty.
  virtual bool IsPersistent() const { return false; }
  // Once, at the registry's Initialize, after injection.
  virtual void Load() {}
  // Once, at the registry's Start.
  virtual void Start() {}
  void Clear() override { Dirty = false; }
  void Write(Persistence::BinaryDataWriter&, Persistence::BinarySerializer&) override {}
  void Read(Persistence::BinaryDataReader&, Persistence::BinarySerializer&) override {}
  // Told by the persistence layer that the stored file could not be read and was set aside
  // (`why`: the logged reason); the adapter holds its constructed state and may fetch a copy
  // from elsewhere.
  virtual void StoredStateLost(const std::string& why) { (void)why; }

  // The class name without namespace, computed once; a blank result fails with "name is empty ".
  const std::string& Name();
  void DirtySet() { Dirty = true; }
  void DirtyReset() { Dirty = false; }

 protected:
  GameAdapter() = default;

 private:
  std::string _name;
};

}  // namespace Torvane::Core
