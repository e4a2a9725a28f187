#pragma once
// A field of a stored component that refers to another object of the same template, or to a
// component on it. `Object` is the object's path from the template's root ("Header/Title",
// "." for the root itself; empty: no reference); `Component` names the stored component type
// on it ("Torvane.Platform.Templates.LabelData", the full "$type" name or the class name;
// empty: the object itself, or the component the field expects).
//
// A field that expects a component of a kind declares it: `TemplateReference Title =
// TemplateReference::To<LabelData>();` (the references of a list expect nothing but what their
// `Component` names). The load refuses a reference that names nothing or a
// component of another kind; it resolves each reference once, so instantiating looks nothing up.
#include <string>

#include "data_keepers/serialize/Record.h"

namespace Torvane::Platform::Templates {

struct TemplateReference {
  std::string Object;
  std::string Component;

  // The stored component type the field expects, or null (an object, or any component).
  const Common::IO::Serialize::RecordType* Expected = nullptr;
  // Filled at load: the object's index in its template's objects (depth first), and the
  // component's index on it (-1: the object itself); -1 / -1 for an empty reference.
  int Node = -1;
  int Slot = -1;

  TemplateReference() = default;
  TemplateReference(const TemplateReference&) = default;
  // The expectation belongs to the field: assigning a reference (as the reader does with what
  // it read) keeps the field's own expectation unless the assigned one declares another.
  TemplateReference& operator=(const TemplateReference& other) {
    Object = other.Object;
    Component = other.Component;
    if (other.Expected != nullptr) Expected = other.Expected;
    Node = other.Node;
    Slot = other.Slot;
    return *this;
  }

  bool Empty() const { return Object.empty(); }

  template <class D>
  static TemplateReference To() {
    TemplateReference r;
    r.Expected = &Common::IO::Serialize::TypeOf<D>();
    return r;
  }
  static TemplateReference ToObject(std::string path) {
    TemplateReference r;
    r.Object = std::move(path);
    return r;
  }

  template <class V>
  static void Reflect(V& v) {
    v.Field("Object", &TemplateReference::Object);
    v.Field("Component", &TemplateReference::Component);
  }
};
TORVANE_RECORD(TemplateReference, void, "Torvane.Platform.Templates.TemplateReference", "Torvane.Platform");

}  // namespace Torvane::Platform::Templates
