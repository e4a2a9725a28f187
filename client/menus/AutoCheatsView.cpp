/*
 * Builds a panel with one row per listed cheat, lets the user pick or type that cheat's parameter,
 * and sends the chosen cheat to the meta server. Binding makes the rows from the enumeration
 * tables and hooks their buttons to Step and Run by row index. Step moves a choice and writes it
 * into the row's caption; Run reads the parameter back from that caption or from the input field,
 * so the widgets carry the value that is sent. The log label shows the latest run. A token that
 * lives from bind to unbind decides whether a late reply may still touch the view.
 */
#include "menus/AutoCheatsView.h"

#include <charconv>

#include "data_keepers/serialize/EnumInfo.h"
#include "menus/MenuContext.h"
#include "meta_adapters/NetworkInteraction.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_client/MetaServerApi.h"
#include "meta_wire/AccountRecords.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitGroupEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/settings/UnitsGameSettings.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/Button.h"
#include "platform_ui/InputField.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Debug {

namespace {

namespace Serialize = ::Common::IO::Serialize;
using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

// The game's enumerations name their empty member "None" or "Non"; the panel never offers it.
bool IsNoneName(std::string_view name) { return name == "None" || name == "Non"; }

// Keeps the table's order and the names unchanged: the same strings are shown in the caption and
// later sent as the cheat's data.
template <class E>
std::vector<std::string> NamesOf() {
  std::vector<std::string> names;
  for (const auto& entry : Serialize::EnumTypeOf<E>().Entries) {
    if (!IsNoneName(entry.Name)) names.emplace_back(entry.Name);
  }
  return names;
}

// Gives null both when the path leads nowhere and when the object there lacks the component, so
// callers test the result before using it.
template <class C>
C* Child(Platform::SceneObject& row, std::string_view path) {
  Platform::Transform* t = row.GetTransform().Find(path);
  return t != nullptr ? t->Object().GetComponent<C>() : nullptr;
}

// A path that isn't in the template is passed over without notice.
void Show(Platform::SceneObject& row, std::string_view path, bool active) {
  if (Platform::Transform* t = row.GetTransform().Find(path)) t->Object().SetActive(active);
}

}  // namespace

AutoCheatsView::AutoCheatsView() = default;
AutoCheatsView::~AutoCheatsView() = default;

// The model holds a pointer, so the fallback profile is static: it outlives the call and is shared
// by later ones.
Core::View::ViewModel AutoCheatsView::SampleModel() const {
  if (const auto* services = Menus::MenuContext::Current(); services != nullptr && services->Profile != nullptr) {
    return Core::View::ViewModel::Value(services->Profile);
  }
  static Core::Adapters::Profile sample;
  return Core::View::ViewModel::Value(&sample);
}

// Unit choices need the settings; with null units the list is empty, which leaves the row with a
// blank caption and makes Step do nothing.
std::vector<std::string> AutoCheatsView::OptionsOf(CheatParameterType type,
                                                   const CommonsEntity::GameSettings::Units::UnitsGameSettings* units) {
  switch (type) {
    case CheatParameterType::Tribe: return NamesOf<TribesEnum>();
    case CheatParameterType::Technology: return NamesOf<TechnologyEnum>();
    case CheatParameterType::UnitType: {
      std::vector<std::string> names;
      if (units == nullptr) return names;
      for (const auto& entry : Serialize::EnumTypeOf<UnitTypeEnum>().Entries) {
        if (IsNoneName(entry.Name) || !units->HasUnitSettings(entry.Value)) continue;
        const auto attribute = units->GetUnitAttribute(entry.Value, 0);
        // A unit without a level 0 attribute counts as group None and so is left out.
        const UnitGroupEnum group = attribute != nullptr ? attribute->UnitGroup : UnitGroupEnum::None;
        if (group == UnitGroupEnum::Champions || group == UnitGroupEnum::Reinforcements) names.emplace_back(entry.Name);
      }
      return names;
    }
    case CheatParameterType::Int32:
    case CheatParameterType::None: return {};
  }
  return {};
}

std::string AutoCheatsView::TypeName(CheatParameterType type) {
  switch (type) {
    case CheatParameterType::UnitType: return "UnitTypeEnum";
    case CheatParameterType::Tribe: return "TribesEnum";
    case CheatParameterType::Technology: return "TechnologyEnum";
    case CheatParameterType::Int32: return "Int32";
    case CheatParameterType::None: return "";
  }
  return "";
}

// Each bind makes a new token, so a reply to a run from an earlier bind stays unwritten even if
// the screen is open again. It is set before the rows exist, as Run copies it.
void AutoCheatsView::OnBind() {
  bound_ = std::make_shared<bool>(true);
  if (auto* views = Core::View::Views::Current()) BindClick(ButtonClose, [views] { views->OnBack(); });
  MakeRows();
}

void AutoCheatsView::OnUnbind() {
  // This is the only strong reference, since pending replies hold weak ones; dropping it expires
  // them all at once. The rows themselves stay until the next bind.
  bound_.reset();
}

void AutoCheatsView::MakeRows() {
  rows_.clear();
  if (CheatItemsParent == nullptr) return;
  // The rows are made anew at each bind: whatever an earlier bind made goes first.
  for (int i = CheatItemsParent->ChildCount() - 1; i >= 0; --i) {
    // Going from the last child to the first keeps the remaining indexes valid even if a child
    // leaves the list as it is destroyed.
    auto& old = CheatItemsParent->GetChild(i).Object();
    old.SetActive(false);
    Host().Destroy(old);
  }
  if (itemTemplate.empty()) return;
  const auto* services = Menus::MenuContext::Current();
  const auto* units = services != nullptr && services->Presets != nullptr ? services->Presets->UnitsGameSettings.Get().get() : nullptr;
  // A stored height of zero or less falls back to 56.
  const float height = itemHeight > 0 ? itemHeight : 56;
  for (const auto& entry : Serialize::EnumTypeOf<CheatTypeEnum>().Entries) {
    const auto item = CommonsEntity::CoreGame::Enums::CheatItemOf(entry.Value);
    // A cheat without an item gets no row, so a row's index can differ from its position in the
    // enumeration.
    if (!item) continue;
    auto& object = ::Common::Quarn::Generic::ItemTemplates().Load(itemTemplate)->Instantiate(Host(), CheatItemsParent);
    object.SetName(std::string(entry.Name));
    if (auto* rect = object.GetComponent<Platform::UI::RectTransform>()) {
      // Counting finished rows rather than entries leaves no gap for skipped cheats: at height 56
      // the rows sit at 0, -56, -112.
      rect->SetAnchoredPosition({0, -height * static_cast<float>(rows_.size())});
    }
    Row row;
    row.Cheat = entry.Value;
    row.Item = *item;
    row.Object = Platform::ObjectRef<Platform::SceneObject>(&object);
    if (auto* header = Child<Platform::UI::Label>(object, "Header")) header->SetText(std::string(entry.Name));
    const CheatParameterType type = item->TypeParameter;
    const bool choice = type == CheatParameterType::UnitType || type == CheatParameterType::Tribe || type == CheatParameterType::Technology;
    Show(object, "HeaderParameter", type != CheatParameterType::None);
    Show(object, "Combo", choice);
    Show(object, "Input", type != CheatParameterType::None && !choice);
    if (auto* label = Child<Platform::UI::Label>(object, "HeaderParameter")) label->SetText(std::string(item->NameParameter));
    if (choice) {
      row.Options = OptionsOf(type, units);
      row.Caption = Platform::ObjectRef<Platform::UI::Label>(Child<Platform::UI::Label>(object, "Combo/Caption"));
      // The first option matches Chosen's initial 0. Caption and Chosen must stay in step, because
      // Run sends the caption's text.
      if (auto* caption = row.Caption.Get()) caption->SetText(row.Options.empty() ? std::string() : row.Options.front());
    }
    if (auto* input = Child<Platform::UI::InputField>(object, "Input")) {
      row.Input = Platform::ObjectRef<Platform::UI::InputField>(input);
      // The typed text shows in the input's label, the placeholder while nothing is typed.
      Platform::ObjectRef<Platform::SceneObject> ref(&object);
      // The listener keeps an object reference instead of a pointer and looks it up at each
      // change, so it does nothing once the row is gone.
      const auto key = input->OnValueChanged.AddListener([ref](const std::string& text) {
        auto* o = ref.Get();
        if (o == nullptr) return;
        if (auto* label = Child<Platform::UI::Label>(*o, "Input/Text")) label->SetText(text);
        Show(*o, "Input/Placeholder", text.empty());
      });
      AddUnbind([field = row.Input, key] {
        if (auto* f = field.Get()) f->OnValueChanged.RemoveListener(key);
      });
    }
    // The handlers capture the index, not the row's address, because rows_ may move its elements
    // as it grows.
    const std::size_t index = rows_.size();
    rows_.push_back(std::move(row));
    BindClick(Child<Platform::UI::Button>(object, "Run"), [this, index] { Run(index); });
    BindClick(Child<Platform::UI::Button>(object, "Combo/Prev"), [this, index] { Step(index, -1); });
    BindClick(Child<Platform::UI::Button>(object, "Combo/Next"), [this, index] { Step(index, 1); });
  }
}

void AutoCheatsView::Step(std::size_t index, int step) {
  if (index >= rows_.size()) return;
  Row& row = rows_[index];
  if (row.Options.empty()) return;
  const int count = static_cast<int>(row.Options.size());
  // The remainder of a negative number is negative in C++, hence the added count. With 3 options,
  // stepping -1 from 0 gives (-1 + 3) % 3 = 2, and stepping 1 from 2 gives 0.
  row.Chosen = ((row.Chosen + step) % count + count) % count;
  if (auto* caption = row.Caption.Get()) caption->SetText(row.Options[static_cast<std::size_t>(row.Chosen)]);
}

void AutoCheatsView::Log(const std::string& text, bool append) {
  if (LogLabel == nullptr) return;
  LogLabel->SetText(append ? LogLabel->Text() + text : text);
}

// Checks the parameter first, then logs, then sends; a refused parameter never reaches the server.
void AutoCheatsView::Run(std::size_t index) {
  if (index >= rows_.size()) return;
  const Row& row = rows_[index];
  const std::string name(row.Item.Name);
  std::string value;
  bool accepted = true;
  switch (row.Item.TypeParameter) {
    case CheatParameterType::None: break;
    case CheatParameterType::UnitType:
    case CheatParameterType::Tribe:
    case CheatParameterType::Technology:
      if (const auto* caption = row.Caption.Get()) value = caption->Text();
      break;
    case CheatParameterType::Int32: {
      if (const auto* input = row.Input.Get()) value = input->Text();
      std::int32_t number = 0;
      const char* end = value.data() + value.size();
      auto [next, error] = std::from_chars(value.data(), end, number);
      // The whole text must be a number in the 32-bit range: "12x" stops before the end,
      // "99999999999" is out of range, and "+5" or a leading space fails to parse. The number
      // serves only this check; the text is what gets sent.
      accepted = !value.empty() && error == std::errc() && next == end;
      break;
    }
  }
  // Replaces the previous run's log; the newline puts the refusal or the result on a second line.
  Log("Run cheat " + name + "\n", false);
  if (!accepted) {
    Log("Error parameter " + value + ", target type " + TypeName(row.Item.TypeParameter), true);
    return;
  }
  auto* services = Menus::MenuContext::Current();
  // Without a meta server the run ends here, with only the first log line written.
  if (services == nullptr || services->MetaServer == nullptr) return;
  auto request = std::make_shared<Api::Wire::CheatRequest>();
  request->CheatType = row.Cheat;
  request->Data = value;
  std::weak_ptr<bool> bound = bound_;
  Core::Adapters::NetworkInteraction::Create(Core::View::Views::Current())->StartConnection(
      *services->MetaServer, &Api::MetaServerApi::Cheat, request,
      Api::MetaServerApi::OnSuccess<Api::Wire::CheatResponse>([this, bound](const std::shared_ptr<Api::Wire::CheatResponse>& reply) {
        // Must come before any use of this: the token is a member, so it has also expired if the
        // view was destroyed while the request was under way.
        if (bound.expired()) return;
        Log(std::string("Result cheat ") + (reply->Result ? "True" : "False"), true);
      }));
}

}  // namespace Torvane::Quarn::View::Debug
