#pragma once
// A view's links to the objects of its template, declared once.
//
// A view names each object it links to in one list, kind and name, as a list macro beside its
// class (one entry a line, each line but the last ending in a backslash):
//
//   #define TORVANE_PANEL_VIEW_LINKS(L) L(UI::Label, title) L(UI::Button, closeButton)
//
// and everything else follows from that list:
//
//   class PanelView : public ... {
//    public:
//     TORVANE_VIEW_LINKS(TORVANE_PANEL_VIEW_LINKS)   // the pointers, null until connected, and
//     ...                                           // MissingLinks(out), which names the unset ones
//   };
//   // The stored form: a reference per link, under the link's name, in the list's order.
//   TORVANE_LINK_RECORD(PanelViewData, PanelView, TORVANE_PANEL_VIEW_LINKS, "Torvane.Client.PanelViewData",
//                       "Torvane.Client");
//
// A record with more than links declares the references with TORVANE_RECORD_LINKS(Data, LIST) in its
// own class and calls ConnectLinks / ReflectLinks from its Connect / Reflect. A generator sets a
// link through the record's member of the same name (`data.title = ...`): a misspelt or removed
// link fails to compile.
//
// The kinds: a component type C (the view holds C*, the C on the named object), Platform::Transform
// (the object's transform), Platform::SceneObject (the object), ChildrenOf<C> (the Cs of the named
// object's children, in child order; never missing: a list may be empty), FirstChildrenOf<C, N>
// (the first N of them, as an array), ListOf<K> (a list of references, each resolved as kind K,
// in the list's order; never missing, and an entry without the component stays null),
// Optional<K> (K, but not reported missing) and Stored<V> (not a link: a value of type V that the
// record stores in the list's place and connecting copies).
// The record's generated source includes the headers of the kinds' types (Connect resolves there).
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform_templates/TemplateReference.h"

namespace Torvane::Platform {
class SceneObject;
class Transform;
}  // namespace Torvane::Platform

namespace Torvane::Platform::Templates {

class TemplateLinks;

template <class C>
struct ChildrenOf {};
template <class C, std::size_t N>
struct FirstChildrenOf {};
template <class K>
struct ListOf {};
template <class K>
struct Optional {};
template <class V>
struct Stored {};

// A link held as a pointer: missing while null.
template <class P>
struct PointerLink {
  using Member = P*;
  using Field = TemplateReference;
  static bool Missing(const Member& m) { return m == nullptr; }
};

// How a link of kind K is held by the view (Member), what the record stores for it (Field), when
// it counts as missing, and how it is resolved once the instance exists. Resolve is a template so
// that a view's header needs none of the types it names: it is instantiated only where the record
// connects.
template <class K>
struct LinkKind : PointerLink<K> {
  template <class Links>
  static K* Resolve(const Links& links, const TemplateReference& r) {
    auto* o = links.Object(r);
    return o != nullptr ? o->template GetComponent<K>() : nullptr;
  }
};
template <>
struct LinkKind<Transform> : PointerLink<Transform> {
  template <class Links>
  static Transform* Resolve(const Links& links, const TemplateReference& r) {
    auto* o = links.Object(r);
    return o != nullptr ? &o->GetTransform() : nullptr;
  }
};
template <>
struct LinkKind<SceneObject> : PointerLink<SceneObject> {
  template <class Links>
  static SceneObject* Resolve(const Links& links, const TemplateReference& r) {
    return links.Object(r);
  }
};
template <class C>
struct LinkKind<ChildrenOf<C>> {
  using Member = std::vector<C*>;
  using Field = TemplateReference;
  template <class Links>
  static Member Resolve(const Links& links, const TemplateReference& r) {
    Member out;
    if (auto* o = links.Object(r)) {
      auto& t = o->GetTransform();
      for (int i = 0; i < t.ChildCount(); ++i) {
        if (auto* c = t.GetChild(i).Object().template GetComponent<C>()) out.push_back(c);
      }
    }
    return out;
  }
  static bool Missing(const Member&) { return false; }
};
// The first N of the children's Cs (the rest stay null).
template <class C, std::size_t N>
struct LinkKind<FirstChildrenOf<C, N>> {
  using Member = std::array<C*, N>;
  using Field = TemplateReference;
  template <class Links>
  static Member Resolve(const Links& links, const TemplateReference& r) {
    Member out{};
    const auto all = LinkKind<ChildrenOf<C>>::Resolve(links, r);
    for (std::size_t i = 0; i < N && i < all.size(); ++i) out[i] = all[i];
    return out;
  }
  static bool Missing(const Member&) { return false; }
};
// A list of references, each resolved as K.
template <class K>
struct LinkKind<ListOf<K>> {
  using Member = std::vector<typename LinkKind<K>::Member>;
  using Field = std::vector<TemplateReference>;
  template <class Links>
  static Member Resolve(const Links& links, const Field& refs) {
    Member out;
    out.reserve(refs.size());
    for (const auto& r : refs) out.push_back(LinkKind<K>::Resolve(links, r));
    return out;
  }
  static bool Missing(const Member&) { return false; }
};
// A plain value the template stores for the view, in the list's place (copied when connected).
template <class V>
struct LinkKind<Stored<V>> {
  using Member = V;
  using Field = V;
  template <class Links>
  static const Member& Resolve(const Links&, const Field& value) {
    return value;
  }
  static bool Missing(const Member&) { return false; }
};
template <class K>
struct LinkKind<Optional<K>> : LinkKind<K> {
  static bool Missing(const typename LinkKind<K>::Member&) { return false; }
};

template <class K>
using LinkMember = typename LinkKind<K>::Member;
template <class K>
using LinkField = typename LinkKind<K>::Field;

// What one reference names in an instance, resolved as a link of kind K (null when the reference
// is empty or its object lacks the component): for the steps a record's Connect writes by hand.
template <class K, class Links>
LinkMember<K> Linked(const Links& links, const TemplateReference& r) {
  return LinkKind<K>::Resolve(links, r);
}

}  // namespace Torvane::Platform::Templates

// The view's side: one member per link and MissingLinks(out).
#define TORVANE_VIEW_LINK_MEMBER(KIND, NAME) ::Torvane::Platform::Templates::LinkMember<KIND> NAME{};
#define TORVANE_VIEW_LINK_MISSING(KIND, NAME) \
  if (::Torvane::Platform::Templates::LinkKind<KIND>::Missing(NAME)) out.emplace_back(#NAME);
#define TORVANE_VIEW_LINKS(LIST)                          \
  LIST(TORVANE_VIEW_LINK_MEMBER)                          \
  void MissingLinks(std::vector<std::string>& out) const { \
    LIST(TORVANE_VIEW_LINK_MISSING)                       \
  }

// The record's side: one reference per link, their connection and their reflection (in the
// list's order, which is their order in the stored form).
#define TORVANE_RECORD_LINK_REF(KIND, NAME) ::Torvane::Platform::Templates::LinkField<KIND> NAME{};
#define TORVANE_RECORD_LINK_CONNECT(KIND, NAME) \
  view.NAME = ::Torvane::Platform::Templates::LinkKind<KIND>::Resolve(links, this->NAME);
#define TORVANE_RECORD_LINK_FIELD(KIND, NAME) v.Field(#NAME, &LinkRecordSelf::NAME);
#define TORVANE_RECORD_LINKS(SELF, LIST)                                                    \
  LIST(TORVANE_RECORD_LINK_REF)                                                             \
  template <class LinkedView>                                                               \
  void ConnectLinks(LinkedView& view, const ::Torvane::Platform::Templates::TemplateLinks& links) const { \
    LIST(TORVANE_RECORD_LINK_CONNECT)                                                       \
  }                                                                                         \
  template <class V>                                                                        \
  static void ReflectLinks(V& v) {                                                          \
    using LinkRecordSelf = SELF;                                                            \
    LIST(TORVANE_RECORD_LINK_FIELD)                                                         \
  }

// A record that holds nothing but the links of VIEW; at namespace scope, in the record's namespace.
#define TORVANE_LINK_RECORD(RECORD, VIEW, LIST, CLASS_NAME, MODULE_NAME)                       \
  class RECORD : public ::Torvane::Platform::Templates::ComponentRecord<RECORD, VIEW> {        \
   public:                                                                                     \
    TORVANE_RECORD_LINKS(RECORD, LIST)                                                         \
    void Connect(VIEW& view, const ::Torvane::Platform::Templates::TemplateLinks& links) const { \
      ConnectLinks(view, links);                                                               \
    }                                                                                          \
    template <class V>                                                                         \
    static void Reflect(V& v) {                                                                \
      ReflectLinks(v);                                                                         \
    }                                                                                          \
  };                                                                                           \
  TORVANE_RECORD(RECORD, ::Torvane::Platform::Templates::ComponentData, CLASS_NAME, MODULE_NAME)
