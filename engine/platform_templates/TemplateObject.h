#pragma once
// One object of a template as it is stored and edited: its name, tag, active flag, components
// and children, or the name of another template it places here (a nested template; its
// components replace those of the nested root of the same type, the others are added).
//
// The file form is one JSON object per object:
//   {"Name": "Panel", "Tag": "Untagged", "Active": true, "Template": "",
//    "Components": [{"$type": "Torvane.Platform.Templates.RectTransformData, Torvane.Platform", ...}],
//    "Children": [ ... ]}
// Every key but "Name" may be left out.
#include <memory>
#include <string>
#include <vector>

#include "platform_templates/ComponentData.h"

namespace Torvane::Platform::Templates {

struct TemplateObject {
  std::string Name;
  std::string Tag = "Untagged";
  bool Active = true;
  std::string Template;
  std::vector<std::shared_ptr<ComponentData>> Components;
  std::vector<TemplateObject> Children;

  // Adds a child and answers it (the answer stays valid until the next child is added here).
  TemplateObject& Add(std::string name) {
    Children.push_back(TemplateObject{});
    Children.back().Name = std::move(name);
    return Children.back();
  }
  // Adds a component of stored type D and answers it.
  template <class D>
  D& With() {
    auto d = Common::IO::Serialize::MakeRecord<D>();
    D& ref = *d;
    Components.push_back(std::move(d));
    return ref;
  }
};

}  // namespace Torvane::Platform::Templates
