#pragma once
// The adapter registry: makes every game adapter in the fixed creation order when it is
// constructed, injects, loads and starts them, and owns the persistence serializer.
//
// The creation order is a table of positions. Each adapter class registers itself with
// TORVANE_ADAPTER(Class, position) in its own header (the higher layers that define them do the
// same), so the core never names their classes and the order stays fixed. A position is taken
// by one class only.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "app/Api.h"
#include "app/GameAdapter.h"
#include "app/ServiceCatalog.h"

namespace Torvane::Core {

class AdaptersManager;
class ErrorHandler;

// What the registry needs of the persistence layer's serializer.
class IAdapterSerializer {
 public:
  virtual ~IAdapterSerializer() = default;
  // Opens the store in the persistent data folder and recovers an interrupted write.
  virtual void Initialize() = 0;
  // Reads each persistent adapter's file (Read) when it exists and is not empty.
  virtual void Load() = 0;
  // Starts the per-frame save of dirty persistent adapters.
  virtual void Start() = 0;

 protected:
  IAdapterSerializer() = default;
  IAdapterSerializer(const IAdapterSerializer&) = default;
  IAdapterSerializer& operator=(const IAdapterSerializer&) = default;
};

struct AdapterEntry {
  int Position = 0;
  std::type_index Type;
  std::function<std::unique_ptr<GameAdapter>()> Create;
};

class AdapterTable {
 public:
  AdapterTable() = delete;
  template <class T>
  static bool Register(int position) {
    static_assert(std::is_base_of_v<GameAdapter, T> && !std::is_abstract_v<T>);
    return Add({position, std::type_index(typeid(T)), [] { return std::unique_ptr<GameAdapter>(std::make_unique<T>()); }});
  }
  static bool Add(AdapterEntry entry);
  // In position order; throws std::logic_error when two classes claim one position.
  static std::vector<AdapterEntry> Entries();

  // The persistence layer installs the maker of its serializer here (at most one).
  using SerializerFactory = std::function<std::unique_ptr<IAdapterSerializer>(AdaptersManager&)>;
  static bool SetSerializerFactory(SerializerFactory factory);
  static SerializerFactory GetSerializerFactory();
};

class AdaptersManager : public AppListener {
 public:
  AdaptersManager();
  ~AdaptersManager() override;

  // Every adapter in creation order (owned by this registry).
  const std::vector<std::unique_ptr<GameAdapter>>& Adapters;
  // Position 1.
  Core::ErrorHandler* ErrorHandler = nullptr;
  // The persistence serializer; null while no persistence layer is linked in.
  const std::unique_ptr<IAdapterSerializer>& Serializer;

  // Injects every adapter, initialises the serializer, loads every adapter, reads the
  // persistent ones. A failure writes two error lines (message, stack trace) and goes on.
  void Initialize() override;
  // Starts the serializer, then every adapter. A failing adapter's text goes to standard
  // output and the failure goes on; the adapters after it are not started.
  void Start() override;

  // The adapter of exactly class T, or null.
  template <class T>
  T* Get() const {
    for (const auto& adapter : adapters_) {
      const GameAdapter& held = *adapter;  // typeid of a plain reference: no call inside typeid
      if (std::type_index(typeid(held)) == std::type_index(typeid(T))) return static_cast<T*>(adapter.get());
    }
    return nullptr;
  }
  // The adapter at a position of the creation table, or null.
  GameAdapter* AtPosition(int position) const;
  // The persistent adapters in list order.
  std::vector<GameAdapter*> PersistentAdapters() const;

 private:
  std::vector<std::unique_ptr<GameAdapter>> adapters_;
  std::vector<int> positions_;
  std::unique_ptr<IAdapterSerializer> serializer_;
};
TORVANE_SERVICE(AdaptersManager, 13);

}  // namespace Torvane::Core

#define TORVANE_ADAPTER_CAT2(a, b) a##b
#define TORVANE_ADAPTER_CAT(a, b) TORVANE_ADAPTER_CAT2(a, b)
// Registers adapter class TYPE (unqualified, in its namespace) at POSITION of the creation order.
#define TORVANE_ADAPTER(TYPE, POSITION)                                                  \
  [[maybe_unused]] inline const bool TORVANE_ADAPTER_CAT(kTorvaneAdapter_, TYPE) = \
      ::Torvane::Core::AdapterTable::Register<TYPE>(POSITION)
