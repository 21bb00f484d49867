#pragma once

#include "engine/input/AppLifecycle.h"
#include "engine/input/Keyboard.h"
#include "engine/input/PointerRaycasters.h"
#include "engine/input/Touchscreen.h"

class TypeRegistry;

/// Owns all that the player's hands reach the game through.
class InputSystems {
public:
    /// The first step of a frame: brings fingers and keys up to date, and sends the pointer events.
    void BeginFrame();

private:
    Touchscreen touchscreen;
    Keyboard keyboard;
    PointerRaycasters raycasters;
    AppLifecycle lifecycle;
};

void RegisterInputTypes(TypeRegistry& types);
