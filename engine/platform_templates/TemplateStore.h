#pragma once
// Templates by resource name (below the resources folder, ".json" may be left out): read
// through the record forms, checked, cached, instantiated; and written back.
//
// A template is refused at load (TemplateError, one message naming the template, the object
// path and the field) when its file is missing or not a resource name, is not JSON of the
// template form, names an unknown component type, holds a field of the wrong kind, has a
// reference that names nothing (or a component of another kind than the field expects), or
// nests a template that is refused or that nests itself. A refused template is not cached.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform_templates/Template.h"
#include "platform_templates/TemplateObject.h"

namespace Torvane::Platform::Templates {

class TemplateStore {
 public:
  // The loaded template (from the cache after the first load).
  std::shared_ptr<const Template> Load(std::string_view name);
  // A new instance of the template under `parent` (a root when null).
  SceneObject& Instantiate(std::string_view name, Transform* parent);
  // Forgets every loaded template (the next Load reads the files again).
  void Clear() { cache_.clear(); }
  std::size_t CachedCount() const { return cache_.size(); }

  // The stored tree of the template `name` (not cached; nested templates stay names).
  static TemplateObject Read(std::string_view name);
  // A stored tree from JSON text; `name` only names it in messages.
  static TemplateObject Parse(std::string_view name, std::string_view text);
  // The JSON text of a stored tree: indented, keys in a fixed order, fields of each component
  // in their declared order, so one tree always gives the same bytes.
  static std::string Write(const TemplateObject& root);
  // Writes the tree to `file` (its folder is made when missing).
  static void Save(const TemplateObject& root, const std::filesystem::path& file);

 private:
  std::shared_ptr<const Template> LoadNested(std::string_view name, std::vector<std::string>& open);
  std::map<std::string, std::shared_ptr<const Template>, std::less<>> cache_;
};

}  // namespace Torvane::Platform::Templates
