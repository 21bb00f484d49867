/*
 * Runs the palette and keeps the table and the saved creation in step. Start builds a tile for
 * each catalogue item, hooks up the events and then replays the saved props. Restored or pulled
 * from the palette, a prop comes from MakeProp, which files its content data under its handle; the
 * handle enters placedObjects once the prop is placed. The controller's events add and delete
 * saved records by looking the handle up in those two tables. Templates and thumbnails arrive
 * through callbacks, so a prop may appear some time after it was asked for.
 */
#include "creator/palette/ObjectPlacementHUD.h"

#include "creator/palette/MultiDragScrollViewController.h"
#include "creator/palette/NewItemTrackBuilder.h"
#include "creator/placement/GridObject.h"
#include "creator/placement/ObjectPlacementController.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "services/content/ContentAssetLoader.h"

namespace Cindergrove::ObjectPlacement {

namespace {

constexpr float ArrowFadeSeconds = 0.1f, ArrowFadeDelay = 0.2f;
constexpr float FarthestProp = 1000;  ///< Units from the middle of the table: beyond, a saved place is nonsense.

/// A saved place that a prop can stand on: finite, and not absurdly far away.
bool IsRestorable(Vec3 position) {
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(position[i]) || std::abs(position[i]) > FarthestProp) return false;
    }
    return true;
}

}  // namespace

void ObjectPlacementHUD::Describe(TypeBuilder<ObjectPlacementHUD>& type) {
    using Self = ObjectPlacementHUD;
    type.Inject(&Self::controller);
    type.Inject(&Self::persistanceService);
    type.Field("objectCollection", &Self::objectCollection);
    type.Field("contentGroup", &Self::contentGroup);
    type.Field("contentTemplate", &Self::contentTemplate);
    type.Field("deleteButton", &Self::deleteButton);
    type.Field("content", &Self::content);
    type.Field("arrowUpImage", &Self::arrowUpImage);
    type.Field("arrowDownImage", &Self::arrowDownImage);
    type.Property("isOpen", &Self::isOpen);
    type.Property("propCount", &Self::PropCount);
    type.Operation("AnimateDropDown", &Self::AnimateDropDown);
    type.Operation("Delete", &Self::Delete);
    type.Operation("HideDeleteButton", &Self::HideDeleteButton);
}

void ObjectPlacementHUD::OnCreated() {
    HideDeleteButton();
    // isOpen starts as true, so this toggle closes the palette at once: the content jumps to
    // CloseAnchorY and the down arrow shows.
    AnimateDropDown(false);
}

void ObjectPlacementHUD::AnimateDropDown(bool withAnimation) {
    // A call during the slide is dropped, not queued. Otherwise isOpen would flip again and a
    // second tween would pull the content the other way.
    if (isAnimating) return;
    isOpen = !isOpen;
    const Vec2 target(content->AnchoredPosition().x, isOpen ? OpenAnchorY : CloseAnchorY);
    if (!withAnimation) {
        content->SetAnchoredPosition(target);
        arrowUpImage->SetColor(isOpen ? alpha1Color : alpha0Color);
        arrowDownImage->SetColor(isOpen ? alpha0Color : alpha1Color);
        return;
    }
    isAnimating = true;
    Tweens::MoveAnchored(*content, target, AnimationDuration).SetEase(Ease::InOutBack).OnComplete({this, [this] {
                                                                                                       isAnimating =
                                                                                                           false;
                                                                                                   }});
    // The arrows wait 0.2 seconds and fade for 0.1, so they finish together with the slide of 0.3.
    Tweens::Fade(*arrowUpImage, isOpen ? 1 : 0, ArrowFadeSeconds).SetDelay(ArrowFadeDelay);
    Tweens::Fade(*arrowDownImage, isOpen ? 0 : 1, ArrowFadeSeconds).SetDelay(ArrowFadeDelay);
}

TimedRoutine ObjectPlacementHUD::Start() {
    std::vector<AssetRef<IContentData>> items = objectCollection->Collection();
    // The key is negated and false sorts before true, so items whose requirements are met come
    // first. A stable sort keeps the catalogue's order within both groups, and the collection
    // itself is untouched, as items is a copy.
    std::ranges::stable_sort(items, {}, [](const AssetRef<IContentData>& item) { return !item->RequirementsMet(); });
    for (const AssetRef<IContentData>& item : items) CreateView(item, contentTemplate, contentGroup);

    const Ref<MultiDragScrollViewController> scroll =
        GetObject().GetComponentInChildren<MultiDragScrollViewController>();
    // Without a scroll controller the tiles are still there, but no event is heard and nothing is
    // restored. With one, the listeners go in before the first wait, so props can be pulled out
    // while the saved map is still loading.
    if (!scroll) co_return;
    controller->GridObjectSelected().AddListener({this, &ObjectPlacementHUD::OnGridObjectSelected});
    controller->TappedEmpty().AddListener({this, &ObjectPlacementHUD::HideDeleteButton});
    deleteButton->onClick.AddListener({this, &ObjectPlacementHUD::Delete});
    controller->OnObjectPlaced().AddListener({this, &ObjectPlacementHUD::ObjectPlaced});
    controller->OnWillBeDeleted.AddListener({this, &ObjectPlacementHUD::ObjectDestroyed});
    scroll->OnItemDragOut.AddListener({this, &ObjectPlacementHUD::HandleItemDragOut});

    const std::shared_ptr<TrackMapRequest> request = persistanceService->LoadTrackMap(false);
    // A fresh request holds no map until its first step, hence the run before the second look.
    if (!request->Current()) co_await RunToEnd(request);
    if (!request->Current()) co_return;
    // Copied: placing a prop may add to the live list.
    const std::vector<Prop> saved(request->Current()->Props().begin(), request->Current()->Props().end());
    for (const Prop& prop : saved) {
        const auto item = std::ranges::find_if(items, [&](const auto& each) { return each->ID() == prop.Id(); });
        // A saved id that the catalogue lacks is passed over; its record is not deleted here.
        if (item == items.end()) continue;
        if (!IsRestorable(prop.Position())) {
            Log::Warning("The saved {} stands nowhere, and is left out", prop.Id());
            continue;
        }
        PlaceContent(*item, prop.Position());
    }
}

void ObjectPlacementHUD::CreateView(AssetRef<IContentData> data, AssetRef<ObjectTemplate> tileTemplate,
                                    Ref<Transform> parent) {
    const Ref<SceneObject> tile = Instantiate(tileTemplate, parent);
    tile->SetName(data->ID());
    const AssetOperation<Sprite> load = data->Thumbnail().LoadAsync();
    // The tile may be gone by the time its thumbnail arrives, so it is tested before use. The star
    // is set in the same callback, and thus only after a successful load.
    load.OnCompleted({this, [load, tile, data] {
                          if (!tile) return;
                          if (!load.Succeeded()) return Log::Warning("Failed to load thumbnail for {}", data->ID());
                          if (const Ref<Image> image = tile->GetComponentInChildren<Image>()) {
                              image->SetSprite(load.Result());
                              image->SetPreserveAspect(true);
                          }
                          if (const auto star = tile->GetComponent<NewItemTrackBuilder>()) {
                              star->SetStarImage(data->IsNewItem());
                          }
                      }});
}

Ref<SceneObject> ObjectPlacementHUD::MakeProp(AssetRef<IContentData> data, AssetRef<ObjectTemplate> original,
                                              Vec3 position) {
    // A prop keeps the turn of its template, which faces it to the camera.
    const Ref<SceneObject> prop = Instantiate(original, position, original->Prototype().GetTransform().Rotation());
    // Filed before the controller gets the prop, since ObjectPlaced and ObjectDestroyed ignore a
    // handle they do not find here.
    objectToData.insert_or_assign(prop->GetHandle(), data);
    prop->AddComponent<GridObject>();
    return prop;
}

void ObjectPlacementHUD::PlaceContent(AssetRef<IContentData> data, Vec3 position) {
    ContentAssetLoader::LoadAsset<ObjectTemplate>(
        data->Assets().at(0),
        {this,
         [this, data, position](AssetRef<ObjectTemplate> original) {
             const Ref<SceneObject> prop = MakeProp(data, original, position);
             if (controller->PlaceObject(prop, position, false, false)) {
                 // A restored prop already has its record, so the handle is entered without an
                 // AddProp here. It must be in the set for ObjectDestroyed to delete that record
                 // later.
                 placedObjects.insert(prop->GetHandle());
                 return;
             }
             // A refused prop is taken back whole: without the erase, the map would keep an entry
             // for an object that is gone.
             objectToData.erase(prop->GetHandle());
             Destroy(prop);
         }},
        {this, [data] { Log::Warning("Failed to load asset {}", data->ID()); }});
}

void ObjectPlacementHUD::HandleItemDragOut(Ref<SceneObject> item, PointerEvent& pointer) {
    const AssetRef<IContentData> data = item ? GetContentDataFromSceneObject(*item) : nullptr;
    // A tile whose requirements are not met can be pulled at, but nothing is loaded for it.
    if (data && data->RequirementsMet()) OnDraggedObject(data, pointer);
}

// Works back from picture to item: the sprite on the Image found from the object upwards is
// compared with each item's loaded thumbnail. An item whose thumbnail is not loaded is never
// returned, and if two items share a thumbnail, the first in the collection wins.
AssetRef<IContentData> ObjectPlacementHUD::GetContentDataFromSceneObject(const SceneObject& go) const {
    const Ref<Image> image = go.GetComponentInParent<Image>();
    if (!image) return nullptr;
    for (const AssetRef<IContentData>& item : objectCollection->Collection()) {
        const AssetRef<Sprite> thumbnail = item->Thumbnail().LoadedAsset();
        if (thumbnail && thumbnail == image->GetSprite()) return item;
    }
    return nullptr;
}

void ObjectPlacementHUD::OnDraggedObject(AssetRef<IContentData> data, PointerEvent& pointer) {
    Log::Info("LoadAsset");
    // Place and finger are copied out now, because the callback may run after the pointer event
    // has changed or ended.
    const Vec3 at = pointer.currentHit.worldPosition;
    const int touchIndex = pointer.pointerId;
    ContentAssetLoader::LoadAsset<ObjectTemplate>(
        data->Assets().at(0),
        {this,
         [this, data, at, touchIndex](AssetRef<ObjectTemplate> original) {
             // This prop is only held by the finger. It has no record and is not counted in
             // PropCount until ObjectPlaced hears of it.
             controller->SelectObject(MakeProp(data, original, at), touchIndex);
         }},
        {this, [data] { Log::Warning("Failed to load asset {}", data->ID()); }});
}

void ObjectPlacementHUD::ObjectPlaced(Ref<SceneObject> go) {
    const auto found = objectToData.find(go->GetHandle());
    if (found == objectToData.end()) return;
    placedObjects.insert(go->GetHandle());
    persistanceService->AddProp({found->second->ID(), go->GetTransform().Position()});
}

void ObjectPlacementHUD::ObjectDestroyed(Ref<SceneObject> go) {
    const auto found = objectToData.find(go.GetHandle());
    if (found == objectToData.end()) return;
    // The handle leaves the set even when the object is already gone, but then no record is
    // deleted, since deleting needs the prop's position.
    if (placedObjects.erase(go.GetHandle()) > 0 && go) {
        persistanceService->DeleteProp({found->second->ID(), go->GetTransform().Position()});
    }
    objectToData.erase(found);
}

void ObjectPlacementHUD::OnGridObjectSelected(Ref<GridObject> gridObject) {
    selectedObject = gridObject;
    deleteButton->GetObject().SetActive(true);
}

void ObjectPlacementHUD::OnLateFrame() {
    if (!selectedObject) return;
    MoveUIToWorldPosition(selectedObject->GetTransform().Position(), *deleteButton->GetComponent<RectTransform>());
}

void ObjectPlacementHUD::MoveUIToWorldPosition(Vec3 worldPosition, RectTransform& element) const {
    const Ref<RectTransform> canvas = element.GetObject().GetComponentInParent<Canvas>()->GetComponent<RectTransform>();
    const Vec2 size = canvas->Size();
    const Vec3 viewport = Camera::Main()->WorldToViewportPoint(worldPosition);
    // Viewport coordinates run from 0 to 1 from the lower left, while the element is placed from
    // the canvas's middle, so half the size comes off: on a canvas 800 wide, 0.75 gives 600 − 400
    // = 200.
    element.SetAnchoredPosition({viewport.x * size.x - size.x / 2, viewport.y * size.y - size.y / 2});
}

void ObjectPlacementHUD::Delete() {
    if (selectedObject) controller->DeleteObject(selectedObject->GetObject());
    HideDeleteButton();
}

void ObjectPlacementHUD::HideDeleteButton() { deleteButton->GetObject().SetActive(false); }

}  // namespace Cindergrove::ObjectPlacement
