#pragma once

#include "bake/models/recipe/Copies.h"
#include "bake/models/recipe/RecipeBook.h"
#include "bake/models/recipe/ShapeKinds.h"
#include "bake/models/recipe/Style.h"

namespace Bake {

/// Walks a recipe's items and gathers their parts and surfaces, as yet unshaded.
class RecipeBuilder {
public:
    /// `detail` is a factor on the number of segments everywhere.
    static Model Build(RecipeBook& book, const std::string& name, float detail);

private:
    struct Context {
        Style style;
        Scope scope;
        Frame frame;
        Yaml file;  ///< The recipe whose `define`s are in reach.
        int part = 0;
        int island = 0;
        int depth = 0;                        ///< Of `use` within `use`.
        std::vector<Solid>* blend = nullptr;  ///< Inside a blend, where shapes go in place of the model.
    };

    explicit RecipeBuilder(RecipeBook& book) : book(book) {}

    void AddRecipe(const Yaml& recipe, const Yaml& arguments, Context context);
    void AddItems(const Yaml& items, const Context& context);
    void AddItem(const Yaml& written, const Context& context);
    void AddCopy(const Yaml& written, const Copy& copy, Context context);
    void AddContent(const Yaml& written, const Yaml& item, const Context& context);
    void AddUse(const Yaml& item, Context context);
    void AddBlend(const Yaml& members, const Yaml& item, const Context& context);
    void AddSolid(const ShapeKind& kind, const Yaml& item, const Context& context);
    void AddSurface(Mesh mesh, const Yaml& item, const Context& context);
    int AddPart(const Yaml& name, const Context& context);
    void ApplyRamps();

    RecipeBook& book;
    Model model;
    std::map<std::shared_ptr<const ColorRamp>, std::vector<size_t>> surfacesByRamp;
};

}  // namespace Bake
