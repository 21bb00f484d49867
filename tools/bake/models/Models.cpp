/*
 * Bakes a recipe into a model file. BuildModel builds the shapes at full detail, drops what is
 * buried, brings the triangle count within the budget if one is set, and shades the result.
 * BakeModel wraps this for a job, lending the recipe book the job's lookups for sources and
 * colours.
 */
#include "bake/models/Models.h"

#include "bake/frame/Job.h"
#include "bake/models/mesh/Buried.h"
#include "bake/models/mesh/GlbWriter.h"
#include "bake/models/mesh/Occlusion.h"
#include "bake/models/recipe/RecipeBuilder.h"

namespace Bake {

namespace {

// FitToBudget rebuilds no coarser than this; from there on it collapses edges.
constexpr float CoarsestDetail = 0.4f;

/// A recipe's own setting, or that of the recipe of which it is a variant.
Yaml FindSetting(RecipeBook& book, const Yaml& recipe, std::string_view key) {
    // Follows 'use' from recipe to recipe until one has the key. A name that the recipe defines
    // itself is a local shape, not a recipe to inherit from, so the search ends there with
    // nothing.
    if (recipe[key] || !recipe["use"]) return recipe[key];
    const std::string used = recipe["use"].As<std::string>();
    return recipe["define"][used] ? Yaml() : FindSetting(book, book.Get(used, recipe["use"]), key);
}

std::optional<OcclusionSettings> ReadOcclusion(const Yaml& node) {
    OcclusionSettings settings;
    if (node.IsBoolean()) return node.As<bool>() ? std::optional(settings) : std::nullopt;
    node.AllowOnly({"reach", "floor"});
    settings.reach = node["reach"].Or(settings.reach);
    if (settings.reach <= 0) node["reach"].Fail("the reach must be above 0");
    // A number sets the floor, false removes it, and true keeps the default.
    if (const Yaml floor = node["floor"]; !floor.IsBoolean())
        settings.floor = floor.Or(0.0f);
    else if (!floor.As<bool>())
        settings.floor.reset();
    return settings;
}

Model BuildVisible(RecipeBook& book, const std::string& name, float detail) {
    Model model = RecipeBuilder::Build(book, name, detail);
    RemoveBuriedTriangles(model);
    return model;
}

/// Fewer segments keep outlines even and normals exact, so collapsing edges is the last resort.
void FitToBudget(Model& model, RecipeBook& book, const std::string& name, const Yaml& budgetNode) {
    // A negative budget becomes 0, as it would wrap round to a huge number in a size_t.
    const size_t budget = std::max(budgetNode.As<int>(), 0);
    const auto share = [&] { return float(budget) / model.TriangleCount(); };
    for (float detail = 1; model.TriangleCount() > budget && detail > CoarsestDetail;) {
        // Triangles grow roughly with the square of the detail, hence the root: 1600 triangles
        // against a budget of 900 give sqrt(0.5625), a detail of 0.75. The cap of 0.96 keeps each
        // pass moving when the count is only just over.
        detail = std::max(detail * std::min(std::sqrt(share()), 0.96f), CoarsestDetail);
        model = BuildVisible(book, name, detail);
    }
    // Taken once before the loop, because share() would change as surfaces shrink. At 1 or more,
    // Simplify leaves every mesh alone.
    const float kept = share();
    for (Surface& surface : model.surfaces) surface.mesh.Simplify(std::max(surface.mesh.TriangleCount() * kept, 4.0f));
    // Still possible, since each surface may keep 4 triangles and some edges cannot collapse.
    if (model.TriangleCount() > budget) budgetNode.Fail(fmt::format("it needs {} triangles", model.TriangleCount()));
}

}  // namespace

Model BuildModel(RecipeBook& book, const std::string& name) {
    Model model = BuildVisible(book, name, 1);
    const Yaml& recipe = book.Get(name);
    if (model.surfaces.empty()) recipe.Fail("the recipe has no shapes");
    if (const Yaml budget = FindSetting(book, recipe, "budget")) FitToBudget(model, book, name, budget);
    // Shading comes last, because fitting to the budget rebuilds the model and would throw it
    // away.
    if (const auto occlusion = ReadOcclusion(FindSetting(book, recipe, "occlusion"))) BakeOcclusion(model, *occlusion);
    return model;
}

void BakeModel(Job& job) {
    if (job.Path().find("/kit/") != std::string::npos) return;
    RecipeBook book([&](const std::string& path) { return job.FindSource(path); },
                    [&](const std::string& color) { return job.FindColor(color); });
    job.Write(job.OutputPath(".glb"), WriteGlb(BuildModel(book, job.Name())));
}

}  // namespace Bake
