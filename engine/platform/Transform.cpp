/*
 * Answers world-space questions by recursing up the parent chain, and looks up names in the child
 * lists. No world value is cached, so a moved parent shows at once in its descendants. The world
 * setters convert into the parent's space and store only the local value. Changes to the hierarchy
 * are passed to the owner's Engine, which has access to the private links.
 */
#include "platform/Transform.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace Torvane::Platform {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  owner_->Host().SetParent(*owner_, parent, worldPositionStays);
}

int Transform::GetSiblingIndex() const {
  // A root has no parent list, so its order comes from the engine's root list.
  const auto& list = parent_ != nullptr ? parent_->children_ : owner_->Host().Roots();
  const auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) { owner_->Host().SetSiblingIndex(*owner_, index); }

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->owner_->Name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // Siblings may share a name: when this one lacks the rest of the path, the next match is
    // tried.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Vector3 Transform::Position() const {
  return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& world) {
  localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
  return parent_ != nullptr ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& world) {
  // Rotation() is parent * local, so the parent's inverse must stand on the left.
  localRotation_ = parent_ != nullptr ? parent_->Rotation().Inverse() * world : world;
}

Vector3 Transform::LossyScale() const {
  return parent_ != nullptr ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  const Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  return parent_ != nullptr ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  // Undoes TransformPoint in reverse order. For a root at x 10 with scale 2 and no rotation, world
  // 14 becomes 4, then 2.
  const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
  const Vector3 unrotated = localRotation_.Inverse() * (inParent - localPosition_);
  // A zero scale flattens its axis and has no inverse; 0 is returned instead of infinity or NaN.
  auto safe = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
  return {safe(unrotated.x, localScale_.x), safe(unrotated.y, localScale_.y), safe(unrotated.z, localScale_.z)};
}

}  // namespace Torvane::Platform
