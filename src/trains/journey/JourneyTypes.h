#pragma once

class TypeRegistry;

/// With the camera and the controls.
void RegisterJourneyTypes(TypeRegistry& types);
