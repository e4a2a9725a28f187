#pragma once
// Tag<T> carries a type to the look-up functions that TORVANE_RECORD and TORVANE_ENUM declare
// in the type's own namespace; argument-dependent look-up finds them, and no conversion
// between Tag<Derived> and Tag<Base> exists, so an unregistered subclass is never mistaken
// for its base.

namespace Common::IO::Serialize {

template <class T>
struct Tag {};

}  // namespace Common::IO::Serialize
