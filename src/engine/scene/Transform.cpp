/*
 * Stores each pose relative to the parent and works out the world pose only when it is read. A
 * write marks the transform and its descendants stale; the next read refreshes the ancestors first
 * and then itself. A change of parent or order takes the transform out of one sibling list, links
 * it into another, and then tells the watchers and `Lifecycle`.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Lifecycle.h"

namespace {

/// The scale left in a matrix once `rotation` is taken out of it.
Vec3 ScaleOf(const Mat4& matrix, Quat rotation) {
    // For a matrix built as rotation times scale, undoing the rotation leaves the scale on the
    // diagonal. Reading it there, not from column lengths, keeps the sign of a mirrored axis.
    // Shear ends up off the diagonal and is dropped.
    const Mat3 unturned = glm::mat3_cast(Inverse(rotation)) * Mat3(matrix);
    return {unturned[0][0], unturned[1][1], unturned[2][2]};
}

}  // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition);
    type.Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation);
    type.Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
    type.Property("position", &Transform::Position, &Transform::SetPosition);
    type.Property("rotation", &Transform::Rotation, &Transform::SetRotation);
    // The lambda leaves `keep` at its default, which a member pointer could not do, so setting the
    // property holds the world pose.
    type.Property("parent", &Transform::Parent, [](Transform& self, Ref<Transform> parent) { self.SetParent(parent); });
    type.Property("childCount", &Transform::ChildCount);
    type.Operation("SetAsLastSibling", &Transform::SetAsLastSibling);
}

const std::string& Transform::Name() const { return object.Name(); }

std::string Transform::DebugName() const { return object.Path(); }

Quat Transform::Rotation() const {
    if (isStale) UpdateWorldPose();
    return worldRotation;
}

Vec3 Transform::WorldScale() const { return ScaleOf(LocalToWorld(), Rotation()); }

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    // At its own position there is no direction to look in, so the rotation stays.
    if (!Approximately(point, Position())) SetRotation(LookRotation(point - Position(), up));
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Both arguments are worked out before either is written, so they read the old pose. At (3, 0,
    // 0), half a turn about the Y axis through (1, 0, 0) turns the offset (2, 0, 0) into (-2, 0,
    // 0) and gives (-1, 0, 0).
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

void Transform::MarkStale() {
    isStale = true;
    for (TransformWatcher* each = firstWatcher; each; each = each->nextWatcher) each->HandleMoved();
    for (Transform& child : children) {
        // A stale child's descendants are stale already, so its branch is skipped. Many writes
        // between two reads thus walk the subtree once.
        if (!child.isStale) child.MarkStale();
    }
}

void Transform::UpdateWorldPose() const {
    localToWorld = ComposeMatrix(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        // This call must come first: it refreshes the parent, whose `worldRotation` the next line
        // reads directly. It also ensures that no transform is marked fresh below a stale parent.
        localToWorld = parent->LocalToWorld() * localToWorld;
        worldRotation = parent->worldRotation * localRotation;
    }
    isStale = false;
}

void Transform::SetParent(Ref<Transform> newParent, Keep keep) {
    if (newParent.Get() == parent || object.IsBeingDestroyed()) return;
    // `IsChildOf` is true for the transform itself, so this catches self-parenting as well as
    // loops, before anything has changed.
    if (newParent && newParent->IsChildOf(*this)) throw std::logic_error(DebugName() + " cannot be its own ancestor");

    // Taken before `Unlink`, because the world pose is derived from the parent that is about to
    // go.
    const Mat4 worldMatrix = LocalToWorld();
    const Quat rotation = Rotation();
    Unlink();
    Link(newParent.Get(), newParent ? newParent->children : Lifecycle::Get().Roots());
    if (keep == Keep::WorldPose) {
        SetPositionAndRotation(worldMatrix[3], rotation);
        // The scale comes last because it needs the local rotation that the line above has just
        // set. With no rotation, a world scale of 2 under a parent of scale 4 becomes 0.5.
        SetLocalScale(ScaleOf(parent ? parent->WorldToLocal() * worldMatrix : worldMatrix, localRotation));
    }
    Lifecycle::Get().HandleRearranged(object);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform& child : children) {
        if (child.Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name, so a miss below one match moves on to the next. For
        // "Body/Head", a first "Body" without a "Head" does not end the search.
        if (const Ref<Transform> found = child.Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    int index = 0;
    for (const Transform* each = previousSibling; each; each = each->previousSibling) ++index;
    return index;
}

void Transform::SetSiblingIndex(int index) {
    if (object.IsBeingDestroyed()) return;
    // `Unlink` clears both the list and the parent, so they are saved first.
    TransformList& list = *siblings;
    Transform* const sameParent = parent;
    Unlink();
    // The index counts the siblings without this one. Moving A to 1 in A, B, C leaves B, C, so A
    // goes before C and ends up at 1. An index past the end appends.
    Link(sameParent, list, index < list.Count() ? &list.At(std::max(index, 0)) : nullptr);
    Lifecycle::Get().HandleRearranged(object);
}

bool Transform::ComesBefore(const Transform& other) const {
    const Transform *mine = this, *theirs = &other;
    // Positive when this transform is the deeper one. The deeper side climbs until both are level;
    // siblings skip the counting.
    const int deeperBy = parent == other.parent ? 0 : Depth() - other.Depth();
    for (int i = deeperBy; i > 0; --i) mine = mine->parent;
    for (int i = deeperBy; i < 0; ++i) theirs = theirs->parent;
    // Meeting here means that one is the other's ancestor, or that both are the same. Only a
    // shallower `this` comes first, so a transform never comes before itself.
    if (mine == theirs) return deeperBy < 0;

    // Ranks compare only within one list, so both climb until they share a parent. Two different
    // roots share the null parent, which ends the loop.
    while (mine->parent != theirs->parent) {
        mine = mine->parent;
        theirs = theirs->parent;
    }
    return mine->siblingRank < theirs->siblingRank;
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    // Adding a watcher twice would otherwise tie the list into a loop.
    RemoveWatcher(watcher);
    watcher.nextWatcher = std::exchange(firstWatcher, &watcher);
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    // Walks the links rather than the watchers, so the first needs no special case and an unknown
    // watcher changes nothing.
    TransformWatcher** link = &firstWatcher;
    while (*link && *link != &watcher) link = &(*link)->nextWatcher;
    if (*link) *link = watcher.nextWatcher;
}

void Transform::Link(Transform* newParent, TransformList& list, Transform* before) {
    parent = newParent;
    list.Insert(*this, before);
    // The value is unchanged, but writing it raises the version and makes the world pose stale, as
    // the new parent requires.
    SetLocalPosition(localPosition);
    TellHierarchyChanged();
    if (parent) parent->TellHierarchyChanged();
}

void Transform::Unlink() {
    siblings->Remove(*this);
    // The parent is cleared before the old one is told. The pose is not marked stale here; the
    // `Link` that follows does that.
    if (parent) std::exchange(parent, nullptr)->TellHierarchyChanged();
}

void Transform::TellHierarchyChanged() const {
    for (TransformWatcher* each = firstWatcher; each; each = each->nextWatcher) each->HandleHierarchyChanged();
}
