/*
 * Declares the call that registers the link and store types.
 */
#pragma once

class TypeRegistry;

void RegisterLinkTypes(TypeRegistry& types);
