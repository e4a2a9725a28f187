#pragma once
// The table of service classes, declared once in C++ without run-time reflection: each service
// class registers itself with TORVANE_SERVICE in its header, with its position in the start-up
// scan (0 for a service that is only made on demand). Higher layers register their services the
// same way, with the positions of the fixed table, so the scan keeps the fixed order while the
// core never names their classes. The registration is an inline variable in the header, so every
// program that can name the class has it registered before main.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "app/Api.h"

namespace Torvane::Core {

struct ServiceEntry {
  std::type_index Type;
  int Position = 0;  // 1.. in the start-up scan; 0 when only made on demand
  // Null for an abstract class.
  std::function<std::shared_ptr<IApi>()> Create;
};

class ServiceCatalog {
 public:
  ServiceCatalog() = delete;

  static bool Add(ServiceEntry entry);
  // The entry of a registered service class, or null.
  static const ServiceEntry* Find(std::type_index type);
  // The entries of the start-up scan in table order. Throws std::logic_error when two classes
  // claim one position.
  static std::vector<ServiceEntry> ScanTable();
  static std::vector<ServiceEntry> All();

  template <class T>
  static bool Register(int position) {
    static_assert(std::is_base_of_v<IApi, T>, "a service class must derive from IApi");
    ServiceEntry entry{std::type_index(typeid(T)), position, nullptr};
    if constexpr (!std::is_abstract_v<T>) entry.Create = [] { return std::static_pointer_cast<IApi>(std::make_shared<T>()); };
    return Add(std::move(entry));
  }
};

}  // namespace Torvane::Core

#define TORVANE_SERVICE_CAT2(a, b) a##b
#define TORVANE_SERVICE_CAT(a, b) TORVANE_SERVICE_CAT2(a, b)
// Registers service class TYPE (unqualified, in its own namespace) at POSITION of the start-up
// scan (0: made on demand only). Use at namespace scope right after the class.
#define TORVANE_SERVICE(TYPE, POSITION)                                                  \
  [[maybe_unused]] inline const bool TORVANE_SERVICE_CAT(kTorvaneService_, TYPE) = \
      ::Torvane::Core::ServiceCatalog::Register<TYPE>(POSITION)
