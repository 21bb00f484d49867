/*
 * Declares the one call that registers the promotion's types.
 */
#pragma once

class TypeRegistry;

void RegisterPromotionTypes(TypeRegistry& types);
