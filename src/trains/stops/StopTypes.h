/*
 * Declares the stops' registration without pulling in their headers.
 */
#pragma once

class TypeRegistry;

void RegisterStopTypes(TypeRegistry& types);
