#pragma once

#include "core/components/TypedSceneEvents.h"
#include "engine/scene/SceneComponent.h"

/// A place that one dragged item with a `ConnectivityAgent` can click into.
class SnapPeg : public SceneComponent {
public:
    static void Describe(TypeBuilder<SnapPeg>& type);

    Transform& AttachParent() const { return altParent ? *altParent : GetTransform(); }
    bool IsAttachParentStatic() const { return isAltParentStatic; }
    /// How high an item hovers as it approaches.
    float PegHeight() const { return pegHeight; }

    virtual void HandleItemAttach(Ref<SceneObject> item) { OnItemAttach.Invoke(item, this); }
    virtual void HandleAttachedItemDragEnd(Ref<SceneObject> item) { OnAttachedItemDragEnd.Invoke(item, this); }
    virtual void HandleItemRemove(Ref<SceneObject> item) { OnItemRemove.Invoke(item, this); }

    bool IsActive = true;
    bool SnapOnWhileDragging = true;
    bool IsHoldPeg = false;           ///< Takes an item by its handle rather than by its hole.
    float SnappingDistance = 0.085f;  ///< In screen heights.
    Ref<SceneObject> AttachedItem;

    SceneItemAndSnapPegEvent OnItemAttach;
    SceneItemAndSnapPegEvent OnAttachedItemDragEnd;
    SceneItemAndSnapPegEvent OnItemRemove;

private:
    float pegHeight = 0.15f;
    Ref<Transform> altParent;
    bool isAltParentStatic = true;
};
