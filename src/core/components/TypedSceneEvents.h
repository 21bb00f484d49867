/*
 * Names the scene event types that carry pointer, drag pose or snap peg arguments; the aliases
 * need SnapPeg declared, not defined.
 */
#pragma once

#include "engine/events/SceneEvent.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/SceneObject.h"

class SnapPeg;

using PointerEventDataEvent = SceneEvent<PointerEvent&>;
using DragTransformUpdateEvent = SceneEvent<Vec3, Quat, PointerEvent&>;
using SnapPegEvent = SceneEvent<Ref<SnapPeg>>;
using SceneItemAndSnapPegEvent = SceneEvent<Ref<SceneObject>, Ref<SnapPeg>>;
