#pragma once
// The clearable contract of the observable collections, game adapters, tasks and pools.
namespace Common {

class IClearable {
 public:
  virtual ~IClearable() = default;
  virtual void Clear() = 0;

 protected:
  IClearable() = default;
  IClearable(const IClearable&) = default;
  IClearable& operator=(const IClearable&) = default;
};

}  // namespace Common
