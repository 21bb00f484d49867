#pragma once

#include "engine/events/SceneEvent.h"
#include "engine/scene/SceneComponent.h"

/// Small components that scenes wire together, so that things react without code of their own.
namespace CGV::Composable {

class IPerformable {
public:
    virtual ~IPerformable() = default;
    virtual void Perform() = 0;
};

class ICancelable {
public:
    virtual ~ICancelable() = default;
    virtual void Cancel() = 0;
};

enum class CancelType {
    Kill,      ///< Stops where it is.
    Complete,  ///< Jumps to its end, and says so.
};

enum class RotationAxis { X, Y, Z };

}  // namespace CGV::Composable
