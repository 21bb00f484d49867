/*
 * Declares the spline registration, with the registry only forward declared.
 */
#pragma once

class TypeRegistry;

void RegisterSplineTypes(TypeRegistry& types);
