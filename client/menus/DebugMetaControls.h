#pragma once
// What the developers' meta screens share: the stored form of a drop-down list (the engine's
// templates have none), its two arrows, the typed amount of an input, and the toast of a failed
// call. The drop-down shows its chosen text in its "Caption" child; its "Prev" and "Next"
// buttons step through the options, wrapping. An input shows its typed text in its "Text"
// child, its "Placeholder" while nothing is typed. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data_keepers/serialize/EnumInfo.h"
#include "menus/MenuRecord.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/Button.h"
#include "platform_ui/Dropdown.h"
#include "platform_ui/InputField.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Api {
class ServerError;
}  // namespace Torvane::Api

namespace Torvane::Quarn::View::Debug {

// The child's component at `path` below the object, or null.
template <class C>
C* ChildOf(Platform::SceneObject& object, std::string_view path) {
  Platform::Transform* t = object.GetTransform().Find(path);
  return t != nullptr ? t->Object().GetComponent<C>() : nullptr;
}

// A whole signed 32-bit decimal number ("-5", "12"); none for anything else.
std::optional<std::int32_t> ParseAmount(std::string_view text);
// A failed call's text (the server error's Data) as a toast.
void ToastError(const Api::ServerError& error);
// The members of an enumeration in declaration order; without the one of value 0 (its none) when
// `withoutNone`.
template <class E>
std::vector<E> Members(bool withoutNone = false) {
  std::vector<E> members;
  for (const auto& entry : ::Common::IO::Serialize::EnumTypeOf<E>().Entries) {
    if (!withoutNone || static_cast<std::int64_t>(entry.Value) != 0) members.push_back(entry.Value);
  }
  return members;
}
template <class E>
std::vector<E> MembersWithoutNone() {
  return Members<E>(true);
}
// The members' names.
template <class E>
std::vector<std::string> NamesOf(const std::vector<E>& members) {
  std::vector<std::string> names;
  for (E member : members) names.emplace_back(::Common::IO::Serialize::EnumName(member));
  return names;
}

// Fills the drop-down with the options, `selected` chosen (the first when out of range), and
// binds its arrows for the view's bind.
template <class View>
void BindChoice(View& view, Platform::UI::Dropdown* dropdown, const std::vector<std::string>& options, int selected) {
  if (dropdown == nullptr) return;
  if (dropdown->CaptionText == nullptr) dropdown->CaptionText = ChildOf<Platform::UI::Label>(dropdown->Object(), "Caption");
  dropdown->ClearOptions();
  dropdown->AddOptions(options);
  dropdown->SetValueWithoutNotify(selected >= 0 && selected < static_cast<int>(options.size()) ? selected : 0);
  Platform::ObjectRef<Platform::UI::Dropdown> ref(dropdown);
  auto step = [ref](int by) {
    auto* d = ref.Get();
    if (d == nullptr || d->Options().empty()) return;
    const int count = static_cast<int>(d->Options().size());
    d->Choose(((d->Value() + by) % count + count) % count);
  };
  view.BindClick(ChildOf<Platform::UI::Button>(dropdown->Object(), "Prev"), [step] { step(-1); });
  view.BindClick(ChildOf<Platform::UI::Button>(dropdown->Object(), "Next"), [step] { step(1); });
}

// Keeps the input's "Text" label and "Placeholder" in step with what is typed, for the view's bind.
template <class View>
void MirrorTypedText(View& view, Platform::UI::InputField* input) {
  if (input == nullptr) return;
  Platform::ObjectRef<Platform::UI::InputField> ref(input);
  auto show = [ref](const std::string& text) {
    auto* field = ref.Get();
    if (field == nullptr) return;
    if (auto* label = ChildOf<Platform::UI::Label>(field->Object(), "Text")) label->SetText(text);
    if (auto* t = field->Object().GetTransform().Find("Placeholder")) t->Object().SetActive(text.empty());
  };
  show(input->Text());
  const auto key = input->OnValueChanged.AddListener(show);
  view.AddUnbind([ref, key] {
    if (auto* field = ref.Get()) field->OnValueChanged.RemoveListener(key);
  });
}

}  // namespace Torvane::Quarn::View::Debug

namespace Torvane::Quarn::View::Debug::Data {

class DropdownData : public ::Torvane::Platform::Templates::ComponentRecord<DropdownData, Platform::UI::Dropdown> {
 public:
  bool Interactable = true;

  void Apply(Platform::UI::Dropdown& dropdown) const { dropdown.Interactable = Interactable; }
  template <class V>
  static void Reflect(V& v) {
    v.Field("Interactable", &DropdownData::Interactable);
  }
};
TORVANE_RECORD(DropdownData, ::Torvane::Platform::Templates::ComponentData, "Torvane.Quarn.View.Debug.DropdownData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Debug::Data
