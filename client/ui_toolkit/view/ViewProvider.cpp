/*
 * Builds a template path from a view id's name or number and loads the template there, for
 * providers that cache it.
 */
#include "ui_toolkit/view/ViewProvider.h"

#include "data_keepers/ValidateCondition.h"
#include "platform/Resources.h"

namespace Common::Quarn::View::Detail {

Api::Pools::ViewTemplate LoadViewTemplate(Torvane::Platform::Templates::TemplateStore& store, const std::string& path) {
  if (!Torvane::Platform::Resources::Find(path, {".json", ""})) {
    Common::Utils::ValidateCondition::Throw("Unable to resolve view: " + path);
  }
  return store.Load(path);
}

std::string ResolvePath(std::string& builder, std::string_view prefix, const char* name, long long number) {
  builder.clear();
  builder.append(prefix);
  // Underscores in the prefix stay as they are: with "Templates/UI/" the rewriting starts at index
  // 13.
  const std::size_t from = builder.size();
  if (name != nullptr && *name != '\0') {
    builder.append(name);
  } else {
    builder.append(std::to_string(number));
  }
  for (std::size_t i = from; i < builder.size(); ++i) {
    if (builder[i] == '_') builder[i] = '/';
  }
  // Returns a copy, so the path outlives the next call's clear of the reused buffer.
  return builder;
}

}  // namespace Common::Quarn::View::Detail
