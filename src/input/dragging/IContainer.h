#pragma once

#include "engine/base/Ref.h"

namespace Cindergrove::Scripts::Interactions {

class DraggableObject;

/// Something that items can be dropped or tapped into.
class IContainer {
public:
    virtual ~IContainer() = default;

    /// Returns whether it took the item, which then flies in for `jumpDuration` seconds.
    virtual bool ItemReceived(Ref<DraggableObject> draggableObject, float jumpDuration) = 0;
    virtual bool RemoveItem(Ref<DraggableObject> draggableObject) = 0;
    /// Whether it accepts items now. Callers ask this before offering one.
    virtual bool IsValid() const = 0;
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::DraggableObject;
using Cindergrove::Scripts::Interactions::IContainer;
