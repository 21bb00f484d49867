#pragma once

#include <map>
#include <set>

#include "core/data/ContentData.h"
#include "creator/persistence/IJourneyMakerPersistanceService.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneComponent.h"

class Button;
class Image;
class ObjectTemplate;
class PointerEvent;
class RectTransform;

namespace Cindergrove::ObjectPlacement {

class GridObject;
class ObjectPlacementController;

/// The palette of props: a strip of tiles that drops down from the top. A tile pulled out onto the table becomes a
/// prop under the finger; placed props are saved and come back when the table opens again, and a tap on one offers
/// the bin.
class ObjectPlacementHUD : public SceneComponent {
public:
    static constexpr float AnimationDuration = 0.3f;
    static constexpr float OpenAnchorY = 0;
    static constexpr float CloseAnchorY = 200;

    static void Describe(TypeBuilder<ObjectPlacementHUD>& type);

    void AnimateDropDown(bool withAnimation);
    void Delete();
    void HideDeleteButton();
    /// The props that stand on the table.
    int PropCount() const { return int(placedObjects.size()); }

private:
    using Prop = IJourneyMakerPersistanceService::Prop;

    void OnCreated() override;
    void OnStarted() override { StartRoutine(Start()); }
    void OnLateFrame() override;
    TimedRoutine Start();

    void ObjectPlaced(Ref<SceneObject> go);
    void ObjectDestroyed(Ref<SceneObject> go);
    void HandleItemDragOut(Ref<SceneObject> item, PointerEvent& pointer);
    void OnGridObjectSelected(Ref<GridObject> gridObject);
    void PlaceContent(AssetRef<IContentData> data, Vec3 position);
    void OnDraggedObject(AssetRef<IContentData> data, PointerEvent& pointer);
    void CreateView(AssetRef<IContentData> data, AssetRef<ObjectTemplate> tileTemplate, Ref<Transform> parent);
    AssetRef<IContentData> GetContentDataFromSceneObject(const SceneObject& go) const;
    void MoveUIToWorldPosition(Vec3 worldPosition, RectTransform& element) const;
    Ref<SceneObject> MakeProp(AssetRef<IContentData> data, AssetRef<ObjectTemplate> original, Vec3 position);

    Ref<ObjectPlacementController> controller;
    Ref<IJourneyMakerPersistanceService> persistanceService;
    AssetRef<ContentDataCollection> objectCollection;
    Ref<Transform> contentGroup;
    AssetRef<ObjectTemplate> contentTemplate;
    Ref<Button> deleteButton;
    Ref<RectTransform> content;
    Ref<Image> arrowUpImage;
    Ref<Image> arrowDownImage;
    bool isAnimating = false;
    bool isOpen = true;
    Ref<GridObject> selectedObject;
    Color alpha1Color{1, 1, 1, 1};
    Color alpha0Color{1, 1, 1, 0};
    std::map<Handle, AssetRef<IContentData>> objectToData;  ///< By the prop's handle, which no later object reuses.
    /// Those that stand on the table: only they have a record to delete. A held prop that is refused has none, though
    /// a twin of it may stand on the same cell.
    std::set<Handle> placedObjects;
};

}  // namespace Cindergrove::ObjectPlacement
