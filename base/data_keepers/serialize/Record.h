#pragma once
// The one description of a record's members, and the registry of record types by name.
//
// A record declares its members once, in their stored order, in a static member template:
//
//   class MoveIntent : public IIntent {
//    public:
//     Tile From;
//     std::vector<Tile> Path;
//     IntentEnum GetType() const override { return IntentEnum::Move; }
//
//     template <class V> static void Reflect(V& v) {
//       IIntent::Reflect(v);                              // base members first
//       v.Field("From", &MoveIntent::From);
//       v.Field("Path", &MoveIntent::Path, Member::JsonIgnore);
//       v.Property("Type", &MoveIntent::GetType);         // written to JSON, skipped when read
//     }
//   };
//   TORVANE_RECORD(MoveIntent, IIntent, "Torvane.CommonsEntity.Intents.Items.MoveIntent",
//                  "Torvane.CommonsEntity");
//
// Every form follows from that declaration: the JSON form with type names, the packed
// object-graph form and deep copies. TORVANE_RECORD stands in the header, at namespace scope
// in the record's own namespace, so that every program that can name the type has it
// registered (an inline variable, initialised before main).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "data_keepers/serialize/Tag.h"

namespace Common::IO::Serialize {

struct RecordOps;
class CopyContext;

// Chooses the constructor of a record that a private copy uses (CopyBlock.h): it leaves null the
// owned records that the copy makes itself, and does everything else a default construction does.
struct PrivateCopyTag {};

// Flags of one member.
enum class Member : std::uint32_t {
  Default = 0,
  // Not in JSON, not in the object-graph form, not copied: stays as the constructor left it.
  NotSerialized = 1u << 0,
  // Not in JSON; kept by the object-graph form and by copies.
  JsonIgnore = 1u << 1,
  // The JSON reader fills it in place (a collection, holder or record made by the constructor)
  // but never replaces it; a plain value with this flag is written and skipped on read.
  ReadOnly = 1u << 2,
};
constexpr Member operator|(Member a, Member b) {
  return static_cast<Member>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(Member set, Member flag) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) != 0;
}

// The run-time description of one registered record type.
struct RecordType {
  std::string_view ClassName;   // "Namespace.Outer+Class"
  std::string_view ModuleName;  // "Torvane.CommonsEntity"
  std::string FullName;         // "Namespace.Outer+Class, Module": what "$type" carries
  std::type_index Type;
  const RecordType* Base = nullptr;  // registered base record, or null for a root
  bool Abstract = false;
  // Makes a new default-constructed instance; null for abstract types and value types.
  std::shared_ptr<void> (*Create)() = nullptr;
  // Converts a pointer to this type into a pointer to Base (both untyped); null for a root.
  void* (*ToBase)(void*) = nullptr;
  // The engines of the JSON, object-graph and copy forms (Codec.h); null when the type
  // declares no Reflect.
  const RecordOps* Ops = nullptr;

  // True when this type is `other` or derives from it.
  bool IsA(const RecordType& other) const {
    for (const RecordType* t = this; t != nullptr; t = t->Base) {
      if (t == &other) return true;
    }
    return false;
  }
};

// All registered record types, by C++ type and by full name. Registration happens during
// static initialisation; look-ups afterwards are read-only and thread-safe.
class RecordRegistry {
 public:
  static const RecordType* Find(std::type_index type);
  static const RecordType* FindByName(std::string_view fullName);
  static const RecordType& Add(RecordType type);
  static std::vector<const RecordType*> All();
};

template <class T, class = void>
struct IsRecord : std::false_type {};
template <class T>
struct IsRecord<T, std::void_t<decltype(TorvaneRecordTypeOf(Tag<T>{}))>> : std::true_type {};
template <class T>
inline constexpr bool IsRecordV = IsRecord<T>::value;

// The registered description of T's static type.
template <class T>
const RecordType& TypeOf() {
  static_assert(IsRecordV<T>, "T is not registered with TORVANE_RECORD");
  return TorvaneRecordTypeOf(Tag<T>{});
}

// The registered description of the run-time type of `value` (its static type when T is not
// polymorphic); null when that run-time type is not registered.
template <class T>
const RecordType* RuntimeTypeOf(const T& value) {
  if constexpr (std::is_polymorphic_v<T>) {
    return RecordRegistry::Find(std::type_index(typeid(value)));
  } else {
    return &TypeOf<T>();
  }
}

// A new default-made T, made by its registered creator. Owned members of records start with
// it (`std::shared_ptr<Scores> Scores = MakeRecord<Scores>();`) rather than with
// std::make_shared: a default member initializer is compiled in every source that includes the
// header, and make_shared there would instantiate T's construction and destruction (and those
// of everything T owns) in each of them. The creator is instantiated once, in T's generated
// source.
template <class T>
std::shared_ptr<T> MakeRecord() {
  static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                "MakeRecord makes default-constructible concrete records only");
  return std::static_pointer_cast<T>(TypeOf<T>().Create());
}

namespace Detail {
template <class T>
const RecordOps* OpsFor();

// Builds the description of one record type and adds it to the registry; the untyped part of
// Register, compiled once.
const RecordType& RegisterType(std::string_view className, std::string_view moduleName, const std::type_info& type,
                               const RecordType* base, void* (*toBase)(void*), bool abstract,
                               std::shared_ptr<void> (*create)(), const RecordOps* ops);

template <class T, class Base>
const RecordType& Register(std::string_view className, std::string_view moduleName) {
  const RecordType* base = nullptr;
  void* (*toBase)(void*) = nullptr;
  if constexpr (!std::is_void_v<Base>) {
    static_assert(std::is_base_of_v<Base, T>, "a record's registered base must be its base class");
    base = &TypeOf<Base>();
    toBase = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
  }
  std::shared_ptr<void> (*create)() = nullptr;
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
  }
  return RegisterType(className, moduleName, typeid(T), base, toBase, std::is_abstract_v<T>, create, OpsFor<T>());
}
}  // namespace Detail

}  // namespace Common::IO::Serialize

#define TORVANE_RECORD_CAT2(a, b) a##b
#define TORVANE_RECORD_CAT(a, b) TORVANE_RECORD_CAT2(a, b)

// Registers record TYPE (with registered base BASE, or void) under "CLASS_NAME, MODULE_NAME".
// Use at namespace scope, in TYPE's own namespace, right after the class; TYPE is unqualified.
//
// In a header the macro only declares: the engines of the JSON, object-graph and copy forms
// are instantiated once, in the source that the build generates for each header holding
// records (cmake/ProjectLibrary.cmake). That source turns level 1 into definitions and includes
// the header, which then stands at include level 1, so exactly the records of that header are
// defined there and none of the headers it includes. A record declared in a .cpp
// file (include level 0) is defined where it stands; that file includes
// "data_keepers/serialize/Codec.h" (the engines), as JsonSerialization.h and
// BinarySerialization.h do. A record whose definition is missing or doubled fails to link.
//
// The inline variable refers to the definition, so a program that includes the header links
// the record's definition and has the type registered before main.
#define TORVANE_RECORD(TYPE, BASE, CLASS_NAME, MODULE_NAME)                                 \
  const ::Common::IO::Serialize::RecordType& TorvaneRecordTypeOf(                          \
      ::Common::IO::Serialize::Tag<TYPE>);                                                 \
  TORVANE_RECORD_CAT(TORVANE_RECORD_AT_LEVEL_, __INCLUDE_LEVEL__)(TYPE, BASE, CLASS_NAME,  \
                                                                   MODULE_NAME)            \
  [[maybe_unused]] inline const ::Common::IO::Serialize::RecordType&                       \
      TORVANE_RECORD_CAT(kTorvaneRecord_, TYPE) =                                           \
          TorvaneRecordTypeOf(::Common::IO::Serialize::Tag<TYPE>{})

// The definition: registration and the instantiation of every engine of TYPE.
#define TORVANE_RECORD_DEFINE(TYPE, BASE, CLASS_NAME, MODULE_NAME)                          \
  const ::Common::IO::Serialize::RecordType& TorvaneRecordTypeOf(                          \
      ::Common::IO::Serialize::Tag<TYPE>) {                                                \
    static const ::Common::IO::Serialize::RecordType& t =                                  \
        ::Common::IO::Serialize::Detail::Register<TYPE, BASE>(CLASS_NAME, MODULE_NAME);     \
    return t;                                                                              \
  }
#define TORVANE_RECORD_DECLARE_ONLY(TYPE, BASE, CLASS_NAME, MODULE_NAME)

// Records declared in a .cpp file are defined there; the generated source of a header redefines
// level 1 as TORVANE_RECORD_DEFINE before it includes the header.
#define TORVANE_RECORD_AT_LEVEL_0 TORVANE_RECORD_DEFINE
#define TORVANE_RECORD_AT_LEVEL_1 TORVANE_RECORD_DECLARE_ONLY
#define TORVANE_RECORD_AT_LEVEL_2 TORVANE_RECORD_DECLARE_ONLY
#define TORVANE_RECORD_AT_LEVEL_3 TORVANE_RECORD_DECLARE_ONLY
#define TORVANE_RECORD_AT_LEVEL_4 TORVANE_RECORD_DECLARE_ONLY
#define TORVANE_RECORD_AT_LEVEL_5 TORVANE_RECORD_DECLARE_ONLY
#define TORVANE_RECORD_AT_LEVEL_6 TORVANE_RECORD_DECLARE_ONLY
#define TORVANE_RECORD_AT_LEVEL_7 TORVANE_RECORD_DECLARE_ONLY
#define TORVANE_RECORD_AT_LEVEL_8 TORVANE_RECORD_DECLARE_ONLY
#define TORVANE_RECORD_AT_LEVEL_9 TORVANE_RECORD_DECLARE_ONLY
#define TORVANE_RECORD_AT_LEVEL_10 TORVANE_RECORD_DECLARE_ONLY
#define TORVANE_RECORD_AT_LEVEL_11 TORVANE_RECORD_DECLARE_ONLY
#define TORVANE_RECORD_AT_LEVEL_12 TORVANE_RECORD_DECLARE_ONLY
#define TORVANE_RECORD_AT_LEVEL_13 TORVANE_RECORD_DECLARE_ONLY
#define TORVANE_RECORD_AT_LEVEL_14 TORVANE_RECORD_DECLARE_ONLY
#define TORVANE_RECORD_AT_LEVEL_15 TORVANE_RECORD_DECLARE_ONLY
#define TORVANE_RECORD_AT_LEVEL_16 TORVANE_RECORD_DECLARE_ONLY
#define TORVANE_RECORD_AT_LEVEL_17 TORVANE_RECORD_DECLARE_ONLY
#define TORVANE_RECORD_AT_LEVEL_18 TORVANE_RECORD_DECLARE_ONLY
#define TORVANE_RECORD_AT_LEVEL_19 TORVANE_RECORD_DECLARE_ONLY
#define TORVANE_RECORD_AT_LEVEL_20 TORVANE_RECORD_DECLARE_ONLY
#define TORVANE_RECORD_AT_LEVEL_21 TORVANE_RECORD_DECLARE_ONLY
#define TORVANE_RECORD_AT_LEVEL_22 TORVANE_RECORD_DECLARE_ONLY
#define TORVANE_RECORD_AT_LEVEL_23 TORVANE_RECORD_DECLARE_ONLY
#define TORVANE_RECORD_AT_LEVEL_24 TORVANE_RECORD_DECLARE_ONLY

