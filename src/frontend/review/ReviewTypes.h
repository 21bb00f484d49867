/*
 * Declares the single call that registers the review types.
 */
#pragma once

class TypeRegistry;

void RegisterReviewTypes(TypeRegistry& types);
