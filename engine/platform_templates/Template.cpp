/*
 * Builds live objects from a flat template in two passes: first all objects and their components,
 * then the links between them. TemplateLinks turns the indices stored in references into pointers
 * through tables that live only during Instantiate.
 */
#include "platform_templates/Template.h"

#include "platform/Engine.h"

namespace Torvane::Platform::Templates {

SceneObject* TemplateLinks::Object(const TemplateReference& r) const {
  if (r.Node < 0) return nullptr;
  return (*objects_)[static_cast<std::size_t>(base_ + r.Node)];
}

// With a base of 4, Node 2 means object 6; if that object's components start at 9, Slot 1 is
// component 10.
Component* TemplateLinks::Get(const TemplateReference& r) const {
  if (r.Node < 0 || r.Slot < 0) return nullptr;
  const int first = (*firstComponent_)[static_cast<std::size_t>(base_ + r.Node)];
  return (*components_)[static_cast<std::size_t>(first + r.Slot)];
}

SceneObject& Template::Instantiate(Engine& engine, Transform* parent) const {
  std::vector<SceneObject*> objects(nodes_.size());
  std::vector<Component*> components;
  components.reserve(componentCount_);
  std::vector<int> first(nodes_.size());
  SceneObject* root = nullptr;
  try {
    // The root stays inactive while the tree is built, so nothing wakes half-made.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      const Node& node = nodes_[i];
      // Parents come before their children in the list, so the parent's entry is already filled.
      Transform* under = node.Parent < 0 ? parent : &objects[static_cast<std::size_t>(node.Parent)]->GetTransform();
      SceneObject& object = engine.NewObject(node.Name, under);
      if (i == 0) {
        root = &object;
        object.SetActive(false);
      } else if (!node.Active) {
        object.SetActive(false);
      }
      if (node.Tag != "Untagged") object.SetTag(node.Tag);
      objects[i] = &object;
      first[i] = static_cast<int>(components.size());
      for (const Part& part : node.Parts) components.push_back(&part.Data->AddTo(object));
    }
    TemplateLinks links;
    links.objects_ = &objects;
    links.components_ = &components;
    links.firstComponent_ = &first;
    // A second pass, since a reference may point to an object later in the list.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      const auto& parts = nodes_[i].Parts;
      for (std::size_t k = 0; k < parts.size(); ++k) {
        links.base_ = parts[k].Base;
        parts[k].Data->Link(*components[static_cast<std::size_t>(first[i]) + k], links);
      }
    }
  } catch (...) {
    if (root != nullptr) engine.DestroyImmediate(*root);
    throw;
  }
  // A root stored as inactive stays inactive.
  if (nodes_.front().Active) root->SetActive(true);
  return *root;
}

}  // namespace Torvane::Platform::Templates
