/*
 * Declares the navigation registration, with the registry only forward declared.
 */
#pragma once

class TypeRegistry;

void RegisterNavigationTypes(TypeRegistry& types);
