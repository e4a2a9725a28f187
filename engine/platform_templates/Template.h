#pragma once
// A loaded template: its objects in depth-first order with nested templates expanded and every
// reference resolved, ready to be instantiated any number of times.
#include <memory>
#include <string>
#include <vector>

#include "platform_templates/ComponentData.h"

namespace Torvane::Platform {
class Engine;
class Transform;
}  // namespace Torvane::Platform

namespace Torvane::Platform::Templates {

class Template {
 public:
  struct Part {
    std::shared_ptr<const ComponentData> Data;
    const Common::IO::Serialize::RecordType* Type = nullptr;
    int Base = 0;  // the index of the root of the template that stores this component
  };
  struct Node {
    std::string Name;
    std::string Tag;
    std::string Path;  // from the root: "" for the root, "Header/Title"
    bool Active = true;
    int Parent = -1;
    std::vector<Part> Parts;
  };

  const std::string& Name() const { return name_; }
  const std::vector<Node>& Nodes() const { return nodes_; }

  // A new instance as the last child of `parent` (a root when null), keeping the stored local
  // values. Every component is filled and linked before any of them wakes. When a component
  // fails, the partial instance is destroyed and the error passes on.
  SceneObject& Instantiate(Engine& engine, Transform* parent) const;

 private:
  friend class TemplateStore;
  std::string name_;
  std::vector<Node> nodes_;
  std::size_t componentCount_ = 0;
};

}  // namespace Torvane::Platform::Templates
