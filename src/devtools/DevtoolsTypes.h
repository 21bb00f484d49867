/*
 * Declares the one call that registers the developer tools' types.
 */
#pragma once

class TypeRegistry;

void RegisterDevtoolsTypes(TypeRegistry& types);
