#pragma once

#include <vector>

#include "engine/base/Global.h"
#include "engine/input/PointerHit.h"

/// Knows what lies under a screen point: a canvas for its elements, a camera for the colliders that it sees.
class IPointerRaycaster {
public:
    virtual ~IPointerRaycaster() = default;

    /// Appends what is under `screenPoint`, frontmost first.
    virtual void Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) = 0;
};

/// The raycasters that are active. Each adds itself when activated and removes itself when deactivated.
class PointerRaycasters : public Global<PointerRaycasters> {
public:
    void Add(Ref<IPointerRaycaster> raycaster) { raycasters.push_back(raycaster); }
    void Remove(Ref<IPointerRaycaster> raycaster) { std::erase(raycasters, raycaster); }

    /// Frontmost first.
    std::vector<PointerHit> RaycastAll(Vec2 screenPoint) const;

private:
    std::vector<Ref<IPointerRaycaster>> raycasters;
};
