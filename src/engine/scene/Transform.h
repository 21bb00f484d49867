#pragma once

#include <string_view>

#include "engine/math/Matrix.h"
#include "engine/scene/ComponentSearches.h"
#include "engine/scene/TransformList.h"

template <class>
class TypeBuilder;

/// For engine systems that mirror transforms. It is told in the middle of a change, so it only takes note.
class TransformWatcher {
public:
    /// The world pose or the layer has changed. Not told again until the world pose has been read.
    virtual void HandleMoved() noexcept {}
    /// The transform has a new parent or place among its siblings, or its children have changed.
    virtual void HandleHierarchyChanged() noexcept {}

protected:
    ~TransformWatcher() = default;

private:
    friend class Transform;
    TransformWatcher* nextWatcher = nullptr;
};

/// What stays as it is when a transform gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// Where a scene object is, and its place in the hierarchy. Names without "Local" are in world space.
class Transform final : public Object, public ComponentSearches<Transform> {
public:
    static void Describe(TypeBuilder<Transform>& type);

    SceneObject& GetObject() const { return object; }
    const std::string& Name() const;
    std::string DebugName() const override;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position) { SetLocal(localPosition, position); }
    void SetLocalRotation(Quat rotation) { SetLocal(localRotation, Normalized(rotation)); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale) { SetLocal(localScale, scale); }
    /// `rotation` must be of unit length.
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
        localRotation = rotation;
        localScale = scale;
        SetLocalPosition(position);
    }

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Exact unless a turned child of an unevenly scaled parent shears it.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position); }
    void SetRotation(Quat rotation) { SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    Vec3 Forward() const { return TransformDirection(Axis::Forward); }
    Vec3 Right() const { return TransformDirection(Axis::Right); }
    Vec3 Up() const { return TransformDirection(Axis::Up); }
    void LookAt(Vec3 point, Vec3 up = Axis::Up);
    /// Turns by Euler angles about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    const Mat4& LocalToWorld() const {
        if (isStale) UpdateWorldPose();
        return localToWorld;
    }
    Mat4 WorldToLocal() const { return InverseAffine(LocalToWorld()); }
    Vec3 TransformPoint(Vec3 point) const { return ::TransformPoint(LocalToWorld(), point); }
    Vec3 InverseTransformPoint(Vec3 point) const { return ::TransformPoint(WorldToLocal(), point); }
    // Vectors are turned and scaled; directions are only turned.
    Vec3 TransformVector(Vec3 vector) const { return ::TransformVector(LocalToWorld(), vector); }
    Vec3 InverseTransformVector(Vec3 vector) const { return ::TransformVector(WorldToLocal(), vector); }
    Vec3 TransformDirection(Vec3 direction) const { return Rotation() * direction; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    Ref<Transform> Parent() const { return parent; }
    Transform& Root() { return parent ? parent->Root() : *this; }
    /// Null makes it a root. It becomes the last child, unless it has that parent already. Throws for a loop.
    void SetParent(Ref<Transform> newParent, Keep keep = Keep::WorldPose);
    /// True for itself too.
    bool IsChildOf(const Transform& ancestor) const;

    const TransformList& Children() const { return children; }
    int ChildCount() const { return children.Count(); }
    Transform& Child(int index) const { return children.At(index); }
    /// A child by name, or a descendant by a path such as "Body/Head", active or not.
    Ref<Transform> Find(std::string_view path) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// Hierarchy order: parents before their children, siblings in their order.
    bool ComesBefore(const Transform& other) const;

    /// Changes with each write of the local pose or the parent.
    std::uint32_t Version() const { return version; }
    /// A watcher must be removed before it goes; one that is a component of this object is removed for it.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class TransformList;

    explicit Transform(SceneObject& object) : object(object) {}

    template <class T>
    void SetLocal(T& part, T value) {
        part = value;
        ++version;
        if (!isStale) MarkStale();
    }

    void MarkStale();
    void UpdateWorldPose() const;
    int Depth() const { return parent ? parent->Depth() + 1 : 0; }

    void Link(Transform* newParent, TransformList& list, Transform* before = nullptr);
    void Unlink();
    void TellHierarchyChanged() const;

    Vec3 localPosition;
    std::uint32_t version = 0;
    mutable bool isStale = true;  ///< The world pose needs working out. If so, every descendant's does too.
    Quat localRotation;
    Vec3 localScale{1};
    mutable Quat worldRotation;
    mutable Mat4 localToWorld;

    SceneObject& object;
    Transform* parent = nullptr;
    TransformList children;
    TransformList* siblings = nullptr;
    Transform* previousSibling = nullptr;
    Transform* nextSibling = nullptr;
    std::uint32_t siblingRank = 0;  ///< Grows along the siblings, with gaps.
    TransformWatcher* firstWatcher = nullptr;
};

inline TransformList::Iterator::Iterator(Transform* current)
    : current(current), next(current ? current->nextSibling : nullptr) {}
