#pragma once

#include "bake/models/mesh/Model.h"
#include "bake/models/recipe/RecipeBook.h"

namespace Bake {

class Job;

/// The model of a recipe, within its budget and shaded. docs/models.md describes recipes.
Model BuildModel(RecipeBook& book, const std::string& name);

/// Makes nothing of a recipe in a folder called kit/, which is only there for others to use.
void BakeModel(Job& job);

}  // namespace Bake
