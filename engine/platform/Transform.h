#pragma once
// Position, rotation and scale of a scene object relative to its parent, and the ordered list
// of its children. World values are composed through the parent chain on demand.
#include <string_view>
#include <vector>

#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace Torvane::Platform {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& Object() const { return *owner_; }

  // Hierarchy. SetParent(nullptr) makes the object a root (the last root). With
  // worldPositionStays the world position, rotation and scale are kept, else the local ones.
  Transform* Parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
  const std::vector<Transform*>& Children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  Transform& Root();
  bool IsChildOf(const Transform& ancestor) const;
  // A descendant by name ("Child") or by path of names ("Panel/Button/Label"), or null.
  Transform* Find(std::string_view path) const;

  const Vector3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
  Vector3 Position() const;
  void SetPosition(const Vector3& world);

  const Quaternion& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q) { localRotation_ = q; }
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& world);
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(const Vector3& degrees) { localRotation_ = Quaternion::Euler(degrees); }
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // Composes a rotation onto the current local one (about the object's own axes).
  void Rotate(const Vector3& degrees) { localRotation_ = localRotation_ * Quaternion::Euler(degrees); }

  const Vector3& LocalScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) { localScale_ = s; }
  Vector3 LossyScale() const;

  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const { return Rotation().Inverse() * world; }

 private:
  friend class Engine;
  SceneObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_{1, 1, 1};
};

}  // namespace Torvane::Platform
