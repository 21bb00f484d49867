/*
 * Declares the function that enters activity types in a registry.
 */
#pragma once

class TypeRegistry;

void RegisterActivityTypes(TypeRegistry& types);
