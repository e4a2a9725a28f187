/*
 * Turns JSON template files into flat, resolved templates, and writes edited object trees back as
 * JSON. Load answers from the cache, or reads the file, parses it into a TemplateObject tree,
 * flattens that with the Compiler and then resolves its references. Nested templates take the same
 * path first and are copied into the outer list, so they arrive with their own references already
 * resolved. A template enters the cache only after all of this has succeeded. Refuse builds the
 * error messages that say where in a template the trouble is.
 */
#include "platform_templates/TemplateStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>

#include "data_keepers/serialize/Codec.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform_templates/TemplateError.h"

namespace Torvane::Platform::Templates {

namespace {

using Common::IO::Serialize::RecordRegistry;
using Common::IO::Serialize::RecordType;
using Common::IO::Serialize::TypeOf;
using Json = nlohmann::json;

// Counted in JSON levels, not objects: each step down through "Children" costs two, the array and
// the object in it, so objects nest about 100 deep. The limit also bounds the recursion of
// ReadObject.
constexpr int MaxDepth = 200;

// The message of one refusal: where it is, then why.
[[noreturn]] void Refuse(std::string_view name, std::string_view object, std::string_view field, std::string_view why) {
  std::string m = "template \"" + std::string(name) + "\"";
  if (!object.empty()) m += ", object \"" + std::string(object) + "\"";
  if (!field.empty()) m += ", field \"" + std::string(field) + "\"";
  m += ": ";
  m += why;
  throw TemplateError(m);
}

// "Torvane.Platform.Templates.LabelData" gives "LabelData"; a name without a dot comes back whole.
// The view points into the type's own name.
std::string_view ShortName(const RecordType& t) {
  const std::string_view c = t.ClassName;
  const auto dot = c.rfind('.');
  return dot == std::string_view::npos ? c : c.substr(dot + 1);
}

const char* KindOf(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::boolean:
      return "a boolean";
    // Covers the signed, unsigned and floating number types, which the library keeps apart.
    default:
      return "a number";
  }
}

// Reads one stored component through the record form.
std::shared_ptr<ComponentData> ReadComponent(std::string_view name, const std::string& path, const Json& j, int index) {
  const std::string at = "Components[" + std::to_string(index) + "]";
  if (!j.is_object()) Refuse(name, path, at, std::string("expected an object, found ") + KindOf(j));
  const auto type = j.find("$type");
  if (type == j.end()) Refuse(name, path, at + ".$type", "missing component type");
  if (!type->is_string()) Refuse(name, path, at + ".$type", std::string("expected a string, found ") + KindOf(*type));
  const auto& typeName = type->get_ref<const std::string&>();
  const RecordType* rt = RecordRegistry::FindByName(typeName);
  if (rt == nullptr) Refuse(name, path, at + ".$type", "unknown component type \"" + typeName + "\"");
  // Both tests are needed: the registry also holds records that are no components, such as
  // StoredColor, and a type without Create cannot be made from a file.
  if (!rt->IsA(TypeOf<ComponentData>()) || rt->Create == nullptr) {
    Refuse(name, path, at + ".$type", "\"" + typeName + "\" is not a component type");
  }
  // A field the record does not have would be skipped by the record form: a misspelt field
  // would lose its value without a word.
  const Common::IO::Serialize::FieldTable* fields = rt->Ops != nullptr ? &rt->Ops->Fields() : nullptr;
  // "$type" first, as the record form wants it.
  std::string text = "{\"$type\":" + type->dump();
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "$type") continue;
    auto named = [&](const auto& f) { return f.Slot >= 0 && f.Name == it.key(); };
    // Without a field table there is nothing to check against, so every key passes here.
    const bool known = fields == nullptr || std::any_of(fields->Json.begin(), fields->Json.end(), named);
    if (!known) Refuse(name, path, std::string(ShortName(*rt)) + "." + it.key(), "unknown field");
    // Dumping key and value again restores the quotes and escapes that parsing removed.
    text += ',' + Json(it.key()).dump() + ':' + it.value().dump();
  }
  text += '}';
  const RecordType* runtime = nullptr;
  std::shared_ptr<void> made;
  try {
    made = Torvane::Utils::Serializable::JsonSerialization::Deserialization(text, TypeOf<ComponentData>(), &runtime);
  } catch (const std::exception& e) {
    // The record form's message starts with the member path: ".Color.r: expected a number, ...".
    std::string_view m = e.what();
    std::string field(ShortName(*rt));
    // For a LabelData the message ".Color.r: expected a number" becomes field "LabelData.Color.r"
    // with the reason "expected a number". A message without ": " goes wholly into the field and
    // leaves the reason empty; one without a leading dot stays the reason.
    if (!m.empty() && m.front() == '.') {
      const auto colon = m.find(": ");
      field += std::string(m.substr(0, colon));
      m = colon == std::string_view::npos ? std::string_view{} : m.substr(colon + 2);
    }
    Refuse(name, path, field, m);
  }
  // The reader answers an untyped pointer, so the runtime type it reported is needed to get to the
  // ComponentData part.
  return Common::IO::Serialize::Detail::Upcast<ComponentData>(std::move(made), runtime);
}

// Fills `out` from one JSON object and calls itself for the children. Keys left out keep the
// defaults of TemplateObject.
void ReadObject(std::string_view name, const Json& j, const std::string& parentPath, TemplateObject& out) {
  if (!j.is_object()) Refuse(name, parentPath, "", std::string("an object must be a JSON object, found ") + KindOf(j));
  // The name is read ahead of the loop because the path in every later message is built from it.
  // Until it is known, errors can only give the parent's path.
  const auto nameIt = j.find("Name");
  if (nameIt == j.end() || !nameIt->is_string()) {
    Refuse(name, parentPath, "Name",
           nameIt == j.end() ? "missing" : std::string("expected a string, found ") + KindOf(*nameIt));
  }
  out.Name = nameIt->get<std::string>();
  const std::string path = parentPath.empty() ? out.Name : parentPath + "/" + out.Name;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    const Json& v = it.value();
    auto expect = [&](bool ok, const char* kind) {
      if (!ok) Refuse(name, path, key, std::string("expected ") + kind + ", found " + KindOf(v));
    };
    if (key == "Name") {
      continue;
    } else if (key == "Tag") {
      expect(v.is_string(), "a string");
      out.Tag = v.get<std::string>();
    } else if (key == "Active") {
      expect(v.is_boolean(), "a boolean");
      out.Active = v.get<bool>();
    } else if (key == "Template") {
      expect(v.is_string(), "a string");
      out.Template = v.get<std::string>();
      // An empty name is allowed and means that no template is nested here.
      if (!out.Template.empty() && !Resources::IsResourceName(out.Template)) {
        Refuse(name, path, key, "\"" + out.Template + "\" is not a resource name");
      }
    } else if (key == "Components") {
      expect(v.is_array(), "an array");
      for (std::size_t i = 0; i < v.size(); ++i) {
        out.Components.push_back(ReadComponent(name, path, v[i], static_cast<int>(i)));
      }
    } else if (key == "Children") {
      expect(v.is_array(), "an array");
      // The reference to the new child stays valid during the call, which adds only to that
      // child's own list.
      for (const Json& c : v) ReadObject(name, c, path, out.Children.emplace_back());
    } else {
      // Refused rather than skipped, so a misspelt key cannot silently lose its value.
      Refuse(name, path, key, "unknown key");
    }
  }
}

// The stored type a reference names: by its full "$type" name or its class name.
const RecordType* ComponentTypeNamed(std::string_view text) {
  // The registry's own lookup goes first; the walk over all types then compares bare class names.
  // Answers null when neither finds one.
  if (const RecordType* t = RecordRegistry::FindByName(text)) return t;
  for (const RecordType* t : RecordRegistry::All()) {
    if (t->ClassName == text) return t;
  }
  return nullptr;
}

// The dump includes the surrounding quotes, so callers add none. It throws on text that is not
// valid UTF-8.
void Escape(std::string& out, std::string_view s) { out += Json(std::string(s)).dump(); }

// Appends one object, leaving out whatever equals its default, since reading restores it. The
// opening brace gets no indent here because the caller has already written it.
void WriteObject(const TemplateObject& o, int indent, std::string& out) {
  const std::string pad(static_cast<std::size_t>(indent + 2), ' ');
  out += "{\n" + pad + "\"Name\": ";
  Escape(out, o.Name);
  if (o.Tag != "Untagged") {
    out += ",\n" + pad + "\"Tag\": ";
    Escape(out, o.Tag);
  }
  if (!o.Active) out += ",\n" + pad + "\"Active\": false";
  if (!o.Template.empty()) {
    out += ",\n" + pad + "\"Template\": ";
    Escape(out, o.Template);
  }
  if (!o.Components.empty()) {
    out += ",\n" + pad + "\"Components\": [";
    for (std::size_t i = 0; i < o.Components.size(); ++i) {
      const ComponentData& c = *o.Components[i];
      const RecordType* rt = RecordRegistry::Find(std::type_index(typeid(c)));
      // Without a registered type there is no name to write as "$type", and the file could not be
      // read back.
      if (rt == nullptr) throw TemplateError("a stored component of an unregistered type");
      const std::string fields = Torvane::Utils::Serializable::JsonSerialization::Serialization(c);
      out += i == 0 ? "\n" : ",\n";
      out += pad + "  {\"$type\": ";
      Escape(out, rt->FullName);
      // The record's own opening brace is dropped to join its fields to "$type": {"FontSize":40}
      // continues as , "FontSize":40}. A length of 2 is the empty record {}, which needs only the
      // closing brace.
      out += fields.size() > 2 ? ", " + fields.substr(1) : std::string("}");
    }
    out += "\n" + pad + "]";
  }
  if (!o.Children.empty()) {
    out += ",\n" + pad + "\"Children\": [";
    for (std::size_t i = 0; i < o.Children.size(); ++i) {
      out += i == 0 ? "\n" : ",\n";
      out += pad + "  ";
      // With an indent of 0 the keys stand at 2 and the children's braces at 4, hence the step of
      // 4.
      WriteObject(o.Children[i], indent + 4, out);
    }
    out += "\n" + pad + "]";
  }
  out += "\n" + std::string(static_cast<std::size_t>(indent), ' ') + "}";
}

// Builds the flat form of a template: objects depth first, nested templates expanded.
class Compiler {
 public:
  // Appends to the caller's list and keeps only a view of the name, so both must outlive the
  // compiler.
  Compiler(std::string_view name, std::vector<Template::Node>& nodes) : name_(name), nodes_(nodes) {}

  using Nested = std::function<std::shared_ptr<const Template>(const std::string& name, const std::string& path)>;

  // Appends `o` and everything below it. A parent is always appended before its children, which
  // Template::Instantiate relies on to find the parent object.
  void Add(const TemplateObject& o, int parent, const std::string& parentPath, const Nested& nested) {
    const std::string path = parentPath.empty() ? o.Name : parentPath + "/" + o.Name;
    const int index = static_cast<int>(nodes_.size());
    if (!o.Template.empty()) {
      // Loads the nested template completely before any of its nodes are copied; `path` serves the
      // error messages.
      const std::shared_ptr<const Template> t = nested(o.Template, path);
      const std::string& innerRoot = t->Nodes().front().Path;
      for (const Template::Node& n : t->Nodes()) {
        Template::Node copy = n;
        // Placed at index 4, a nested node with parent 0 gets parent 4, and the nested root takes
        // the parent given here.
        copy.Parent = n.Parent < 0 ? parent : n.Parent + index;
        // Swaps the nested root's path for the path of this place: "Button/Text" placed at
        // "Panel/Ok" becomes "Panel/Ok/Text".
        copy.Path = path + n.Path.substr(innerRoot.size());
        // The component data is shared with the nested template, so the indices in its references
        // must not be changed. The base carries the shift instead: base 4 and node 2 lead to
        // object 6.
        for (Template::Part& p : copy.Parts) p.Base += index;
        nodes_.push_back(std::move(copy));
      }
      // The reference is taken after the copying, since growing the list could move the nodes.
      Template::Node& root = nodes_[static_cast<std::size_t>(index)];
      if (!o.Name.empty()) root.Name = o.Name;
      // Placing a template can switch its root off, but cannot switch on a root stored as
      // inactive.
      root.Active = root.Active && o.Active;
      if (o.Tag != "Untagged") root.Tag = o.Tag;
      // The object's own components replace the nested root's of the same type.
      std::vector<bool> replaced(root.Parts.size(), false);
      for (const auto& c : o.Components) {
        Template::Part part = Own(c, index);
        auto same = std::find_if(root.Parts.begin(), root.Parts.end(), [&](const Template::Part& p) {
          return p.Type == part.Type && !replaced[static_cast<std::size_t>(&p - root.Parts.data())];
        });
        if (same != root.Parts.end()) {
          // The replacement keeps the old component's position, because references resolved inside
          // the nested template hold that position as their Slot.
          replaced[static_cast<std::size_t>(same - root.Parts.begin())] = true;
          *same = std::move(part);
        } else {
          root.Parts.push_back(std::move(part));
        }
      }
    } else {
      Template::Node node;
      node.Name = o.Name;
      node.Tag = o.Tag;
      node.Path = path;
      node.Active = o.Active;
      node.Parent = parent;
      for (const auto& c : o.Components) node.Parts.push_back(Own(c, index));
      nodes_.push_back(std::move(node));
    }
    // The nested root is the first node copied, so `index` is the right parent in both cases.
    // Children added here follow all nodes of the nested template.
    for (const TemplateObject& child : o.Children) Add(child, index, path, nested);
  }

  // Resolves the references of this template's own components (those of nested templates were
  // resolved when those were loaded).
  void Resolve() {
    // Runs after the whole tree has been added, as a reference may name an object that comes later
    // or lies inside a nested template.
    for (const auto& [data, nodeIndex] : own_) {
      std::vector<ReferenceField> fields;
      data->References(fields);
      const Template::Node& node = nodes_[static_cast<std::size_t>(nodeIndex)];
      const ComponentData& d = *data;
      const RecordType* rt = RecordRegistry::Find(std::type_index(typeid(d)));
      for (const ReferenceField& f : fields) {
        const std::string field = std::string(ShortName(*rt)) + "." + std::string(f.Name);
        ResolveOne(*f.Reference, node.Path, field);
      }
    }
  }

 private:
  // Leaves the base at 0, because this template's own references count from its own root. The type
  // is the dynamic one, found through the referenced object.
  Template::Part Own(const std::shared_ptr<ComponentData>& c, int node) {
    Template::Part p;
    p.Data = c;
    const ComponentData& d = *c;
    p.Type = RecordRegistry::Find(std::type_index(typeid(d)));
    own_.emplace_back(c, node);
    return p;
  }

  // Walks the path one name at a time, starting below the root, so the root's own name is not part
  // of it: "Header/Title" looks for Header among the root's children, then Title among Header's.
  // Answers -1 when a step finds nothing.
  int FindNode(std::string_view path) const {
    if (path == ".") return 0;
    int at = 0;
    while (!path.empty()) {
      const auto slash = path.find('/');
      const std::string_view head = path.substr(0, slash);
      int found = -1;
      // Children always stand after their parent, so the search can start there. Of siblings with
      // the same name, the first one wins.
      for (std::size_t i = static_cast<std::size_t>(at) + 1; i < nodes_.size(); ++i) {
        if (nodes_[i].Parent == at && nodes_[i].Name == head) {
          found = static_cast<int>(i);
          break;
        }
      }
      if (found < 0) return -1;
      at = found;
      path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
  }

  void ResolveOne(TemplateReference& r, const std::string& objectPath, const std::string& field) {
    // Reset first, so an empty reference ends up as -1 / -1.
    r.Node = r.Slot = -1;
    if (r.Object.empty()) {
      if (!r.Component.empty()) Refuse(name_, objectPath, field, "a component reference names no object");
      return;
    }
    const int node = FindNode(r.Object);
    if (node < 0) Refuse(name_, objectPath, field, "reference \"" + r.Object + "\" names no object");
    const RecordType* wanted = r.Expected;
    if (!r.Component.empty()) {
      wanted = ComponentTypeNamed(r.Component);
      if (wanted == nullptr || !wanted->IsA(TypeOf<ComponentData>())) {
        Refuse(name_, objectPath, field,
               "reference \"" + r.Object + "\" names no component type \"" + r.Component + "\"");
      }
      // A named component may narrow what the field expects, but not contradict it.
      if (r.Expected != nullptr && !wanted->IsA(*r.Expected)) {
        Refuse(name_, objectPath, field,
               "reference \"" + r.Object + "\" names " + std::string(ShortName(*wanted)) + " where " +
                   std::string(ShortName(*r.Expected)) + " is expected");
      }
    }
    r.Node = node;
    // Nothing is asked for beyond the object, so Slot stays -1 and the reference means the object
    // itself.
    if (wanted == nullptr) return;
    const auto& parts = nodes_[static_cast<std::size_t>(node)].Parts;
    for (std::size_t k = 0; k < parts.size(); ++k) {
      // A derived type also matches; with several matches the first component is taken.
      if (parts[k].Type->IsA(*wanted)) {
        r.Slot = static_cast<int>(k);
        return;
      }
    }
    Refuse(name_, objectPath, field,
           "reference \"" + r.Object + "\" names an object without a " + std::string(ShortName(*wanted)));
  }

  std::string_view name_;
  std::vector<Template::Node>& nodes_;
  // Kept as non-const pointers because Resolve writes into the references, while Part holds its
  // data as const.
  std::vector<std::pair<std::shared_ptr<ComponentData>, int>> own_;
};

}  // namespace

// Needs no file: the name is used only in messages. References and nested templates are not looked
// at until Load.
TemplateObject TemplateStore::Parse(std::string_view name, std::string_view text) {
  Json j;
  try {
    j = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      // The throw leaves the parser at once and is caught below, so it is reported with the
      // template's name.
      if (depth > MaxDepth) throw TemplateError("nested too deeply");
      return true;
    });
  } catch (const std::exception& e) {
    Refuse(name, "", "", std::string("not JSON: ") + e.what());
  }
  TemplateObject root;
  ReadObject(name, j, "", root);
  return root;
}

TemplateObject TemplateStore::Read(std::string_view name) {
  if (!Resources::IsResourceName(name)) Refuse(name, "", "", "not a resource name");
  const std::optional<std::string> text = Resources::LoadText(name);
  if (!text) Refuse(name, "", "", "no such file below " + Resources::Root().string());
  return Parse(name, *text);
}

std::shared_ptr<const Template> TemplateStore::Load(std::string_view name) {
  std::vector<std::string> open;
  return LoadNested(name, open);
}

// `open` lists the templates being loaded, outermost first. It is passed down through the nested
// calls so that a cycle is seen: if A nests B and B nests A, the second A is found in the list and
// refused.
std::shared_ptr<const Template> TemplateStore::LoadNested(std::string_view name, std::vector<std::string>& open) {
  if (auto it = cache_.find(name); it != cache_.end()) return it->second;
  TemplateObject root = Read(name);
  open.emplace_back(name);
  auto t = std::make_shared<Template>();
  t->name_ = std::string(name);
  Compiler compiler(name, t->nodes_);
  compiler.Add(root, -1, "", [&](const std::string& nested, const std::string& path) {
    if (std::find(open.begin(), open.end(), nested) != open.end()) {
      Refuse(name, path, "Template", "\"" + nested + "\" nests itself");
    }
    try {
      return LoadNested(nested, open);
    } catch (const TemplateError& e) {
      // Each level adds its own place in front, so the message leads from the outermost template
      // to the actual trouble.
      Refuse(name, path, "Template", e.what());
    }
  });
  compiler.Resolve();
  open.pop_back();
  for (const Template::Node& n : t->nodes_) t->componentCount_ += n.Parts.size();
  // A failed load never gets here, so the next attempt reads the file again.
  cache_.emplace(std::string(name), t);
  return t;
}

SceneObject& TemplateStore::Instantiate(std::string_view name, Transform* parent) {
  Engine* engine = Engine::Current();
  if (engine == nullptr) throw TemplateError("template \"" + std::string(name) + "\": no engine");
  // The pointer from Load lives until the call returns, which keeps the template alive while it is
  // instantiated.
  return Load(name)->Instantiate(*engine, parent);
}

std::string TemplateStore::Write(const TemplateObject& root) {
  std::string out;
  WriteObject(root, 0, out);
  out += '\n';
  return out;
}

void TemplateStore::Save(const TemplateObject& root, const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // Written to a string before the file is opened, because opening empties the file: if Write
  // throws, the old content is still there.
  const std::string text = Write(root);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw TemplateError("cannot write " + file.string());
}

}  // namespace Torvane::Platform::Templates
