#pragma once

class TypeRegistry;

/// Engines with their faces, voices and steam, and their carts.
void RegisterCharacterTypes(TypeRegistry& types);
