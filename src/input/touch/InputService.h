#pragma once

#include "core/runtime/ServiceUpdater.h"
#include "input/touch/TouchInfo.h"

namespace Pellimore::Inputs {

class IInputService : public virtual IUpdatable {
public:
    /// In the order in which the fingers first touched.
    virtual Touches ActiveTouches() const = 0;
    /// Null for a finger that has not touched since the last clear.
    virtual TouchPtr GetTouch(int uniqueIndex) const = 0;
    /// As a touch-down does.
    virtual TouchPtr CreateTouch(int pointerID, Vec2 position) = 0;
    /// Raises nothing. A finger that is down is ignored until it touches again.
    virtual void ClearTouches() = 0;
};

namespace Services {

/// Keeps a record for each finger.
class InputService : public IInputService {
public:
    void Update() override;

    Touches ActiveTouches() const override;
    TouchPtr GetTouch(int uniqueIndex) const override;
    TouchPtr CreateTouch(int pointerID, Vec2 position) override;
    void ClearTouches() override;

private:
    /// A number that no touch has had. The one from twenty before is noted for removal.
    int NextUniqueIndex();

    Touches touchesDict;
    int touchIndex = 0;
    std::vector<int> toRemove;
};

}  // namespace Services
}  // namespace Pellimore::Inputs
