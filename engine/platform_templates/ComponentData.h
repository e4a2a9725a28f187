#pragma once
// The stored form of one component of a template: a record (registered with TORVANE_RECORD,
// its fields declared in Reflect) that adds its component to an object and fills it.
//
// Any layer registers its own component types by deriving from ComponentRecord:
//
//   class PanelViewData : public ComponentRecord<PanelViewData, PanelView> {
//    public:
//     TemplateReference Title = TemplateReference::To<LabelData>();
//     std::string Style;
//     void Apply(PanelView& view) const { view.Style = Style; }
//     void Connect(PanelView& view, const TemplateLinks& links) const {
//       view.Title = links.Get<UI::Label>(Title);
//     }
//     template <class V> static void Reflect(V& v) {
//       v.Field("Title", &PanelViewData::Title);
//       v.Field("Style", &PanelViewData::Style);
//     }
//   };
//   TORVANE_RECORD(PanelViewData, ComponentData, "Torvane.Client.PanelViewData", "Torvane.Client");
//
// In a template file the component is `{"$type": "Torvane.Client.PanelViewData, Torvane.Client",
// "Title": {"Object": "Header/Title"}, "Style": "dark"}`. Apply runs when the object is made,
// before any component of the instance wakes; Connect runs once every object and component of
// the instance exists, so references may point anywhere in the tree.
#include <string_view>
#include <utility>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "platform/SceneObject.h"
#include "platform_templates/TemplateReference.h"

namespace Torvane::Platform::Templates {

// What Connect reads references through: the objects and components of one instance.
class TemplateLinks {
 public:
  // The object a reference names (null for an empty reference).
  SceneObject* Object(const TemplateReference& r) const;
  // The component a reference names (null for an empty reference or an object reference).
  Component* Get(const TemplateReference& r) const;
  template <class C>
  C* Get(const TemplateReference& r) const {
    return dynamic_cast<C*>(Get(r));
  }

 private:
  friend class Template;
  const std::vector<SceneObject*>* objects_ = nullptr;
  const std::vector<Component*>* components_ = nullptr;
  const std::vector<int>* firstComponent_ = nullptr;  // per object: its first component's index
  int base_ = 0;  // the index of the referring template's root among the instance's objects
};

// A reference field of a stored component, as its record declares it.
struct ReferenceField {
  std::string_view Name;
  TemplateReference* Reference;
};

class ComponentData {
 public:
  // Out of line (ComponentData.cpp): an inline defaulted destructor would make every record's
  // implicit destructor constexpr, and clang defines such a destructor, and with it the vtable
  // and every virtual member, wherever the record's class is complete. In a generated record
  // source that instantiated the component making of every record its header includes (each
  // view's construction), not only of the header's own.
  virtual ~ComponentData();
  // Adds the component to `object` and fills its fields.
  virtual Component& AddTo(SceneObject& object) const = 0;
  // Sets the component's references once the whole instance exists.
  virtual void Link(Component& made, const TemplateLinks& links) const = 0;
  // The reference fields of this record, with their names.
  virtual void References(std::vector<ReferenceField>& out) = 0;

  template <class V>
  static void Reflect(V&) {}
};
TORVANE_RECORD(ComponentData, void, "Torvane.Platform.Templates.ComponentData", "Torvane.Platform");

namespace Detail {
// Walks a record's Reflect and gathers its reference fields (lists of references too).
template <class D>
struct ReferenceCollector {
  D& Record;
  std::vector<ReferenceField>& Out;
  template <class C, class M>
  void Field(std::string_view name, M C::*member, Common::IO::Serialize::Member = {}) {
    if constexpr (std::is_same_v<M, TemplateReference>) {
      Out.push_back({name, &(static_cast<C&>(Record).*member)});
    } else if constexpr (std::is_same_v<M, std::vector<TemplateReference>>) {
      for (TemplateReference& r : static_cast<C&>(Record).*member) Out.push_back({name, &r});
    }
  }
  template <class G>
  void Property(std::string_view, G) {}
};
}  // namespace Detail

// The base of a stored component D that makes components C: D supplies `void Apply(C&) const`
// and, when it has references, `void Connect(C&, const TemplateLinks&) const`.
template <class D, class C>
class ComponentRecord : public ComponentData {
 public:
  // Defined below only where the record engines are compiled (the record's generated source):
  // every other source that sees the record's class refers to these, instead of instantiating
  // each component's making and reference walk again.
  Component& AddTo(SceneObject& object) const final;
  void Link(Component& made, const TemplateLinks& links) const final;
  void References(std::vector<ReferenceField>& out) final;
  void Apply(C&) const {}
  void Connect(C&, const TemplateLinks&) const {}
};

}  // namespace Torvane::Platform::Templates

// The members of ComponentRecord, compiled in the record sources the build generates (which
// define TORVANE_RECORD_SOURCE before any include): a record's vtable is made where its type is
// registered, and every other source links to these. A .cpp file that declares a component
// record itself defines TORVANE_RECORD_SOURCE before its first include.
#if defined(TORVANE_RECORD_SOURCE) && !defined(TORVANE_COMPONENT_RECORD_MEMBERS)
#define TORVANE_COMPONENT_RECORD_MEMBERS
namespace Torvane::Platform::Templates {
template <class D, class C>
Component& ComponentRecord<D, C>::AddTo(SceneObject& object) const {
  C& made = object.AddComponent<C>();
  static_cast<const D&>(*this).Apply(made);
  return made;
}
template <class D, class C>
void ComponentRecord<D, C>::Link(Component& made, const TemplateLinks& links) const {
  static_cast<const D&>(*this).Connect(static_cast<C&>(made), links);
}
template <class D, class C>
void ComponentRecord<D, C>::References(std::vector<ReferenceField>& out) {
  Detail::ReferenceCollector<D> v{static_cast<D&>(*this), out};
  D::Reflect(v);
}
}  // namespace Torvane::Platform::Templates
#endif
