/*
 * Walks a recipe from the top and gathers parts and surfaces in one model. AddItem checks an item
 * and lists its copies; AddCopy settles a copy's scope, style, frame and part; AddContent sends it
 * on as a shape, a blend, a use or a group, and the last three lead back to AddItem. What is
 * inherited travels down in a Context, copied where it changes, so siblings do not affect one
 * another. Ramps wait until the walk is over, because their extent may depend on several surfaces.
 */
#include "bake/models/recipe/RecipeBuilder.h"

#include "bake/models/shapes/Deform.h"

namespace Bake {

namespace {

constexpr int DeepestUse = 16;

// The allowed keys depend on what the item is, so `move` is accepted just beside `repeat`. The
// cases are tried in the same order as in AddContent; keep the two alike.
void CheckKeys(const Yaml& item) {
    std::vector<std::string_view> keys{"at",      "turn",  "scale",  "axis",     "part",    "mirror",
                                       "repeat",  "each",  "if",     "color",    "ramp",    "rampAxis",
                                       "recolor", "gloss", "glow",   "material", "picture", "pictureWindow",
                                       "sides",   "step",  "detail", "shade",    "casts"};
    const auto allow = [&](const std::vector<std::string_view>& more) {
        keys.insert(keys.end(), more.begin(), more.end());
    };
    const ShapeKind* kind = ShapeKind::Of(item);
    if (item["part"]) allow({"alone"});
    if (item["repeat"]) allow({"move", "around", "spread"});
    if (kind || item["blend"]) allow({"bend", "rough", "project", "cut"});
    if (kind)
        allow(kind->keys);
    else if (item["blend"])
        allow({"blend", "smooth", "triangles"});
    else if (item["use"])
        allow({"use", "with"});
    else
        allow({"shapes"});
    item.AllowOnly(keys);
}

bool IsWanted(const Yaml& condition) {
    if (!condition) return true;
    // Numbers count as well, so `$i%2` keeps the odd copies.
    return condition.IsBoolean() ? condition.As<bool>() : condition.As<float>() != 0;
}

// Works in the shape's own space, before AddSurface transforms the mesh. The picture is projected
// last, onto the bent and roughened form.
void Deform(Mesh& mesh, const Yaml& item, uint32_t seed) {
    if (item["bend"]) Bend(mesh, item["bend"].As<Vec2>());
    if (item["rough"])
        Roughen(mesh, item["rough"].As<Vec2>().x, std::max(item["rough"].As<Vec2>().y, 0.01f), seed % 64);
    if (const Yaml project = item["project"]) {
        const bool hasLift = project.IsList() && project.Items().size() == 3;
        const Vec3 numbers = hasLift ? project.As<Vec3>() : Vec3(project.As<Vec2>(), 0);
        ProjectPicture(mesh, numbers, numbers.z);
    }
}

}  // namespace

Model RecipeBuilder::Build(RecipeBook& book, const std::string& name, float detail) {
    RecipeBuilder builder(book);
    // This reference outlasts the loading of further recipes, as a std::map does not move its
    // entries.
    const Yaml& recipe = book.Get(name);
    builder.AddRecipe(recipe, {},
                      {.style = {.paints = Paints(book.Palette()), .fineness = {.factor = detail}}, .file = recipe});
    builder.ApplyRamps();
    return std::move(builder.model);
}

void RecipeBuilder::AddRecipe(const Yaml& recipe, const Yaml& arguments, Context context) {
    const Yaml parameters = recipe["params"];
    for (const auto& [name, value] : arguments.Entries()) {
        if (!parameters[name]) value.Fail(fmt::format("that recipe has no parameter '{}'", name));
    }
    for (const auto& [name, fallback] : parameters.Entries()) {
        // Expand starts from the seed at each call, so without a new branch all random defaults
        // would draw the same numbers. Branching even where an argument is given keeps the later
        // defaults' draws unchanged. Since parameters are set in turn, a default may use those
        // before it.
        context.scope = context.scope.Branch(0);
        context.scope.Set(name, arguments[name] ? arguments[name] : context.scope.Expand(fallback));
    }
    // These keys belong to the recipe as a whole, and CheckKeys would not know them on an item.
    AddItem(recipe.Without("params").Without("define").Without("occlusion").Without("budget"), context);
}

void RecipeBuilder::AddItems(const Yaml& items, const Context& context) {
    Context inner = context;
    for (size_t i = 0; i < items.Items().size(); ++i) {
        // Branched from the outer scope, not from the previous sibling's, so an item's random
        // numbers depend on its index alone.
        inner.scope = context.scope.Branch(i);
        AddItem(items.Items()[i], inner);
    }
}

void RecipeBuilder::AddItem(const Yaml& written, const Context& context) {
    CheckKeys(written);
    for (const Copy& copy : ListCopies(written, context.scope, context.frame)) AddCopy(written, copy, context);
}

void RecipeBuilder::AddCopy(const Yaml& written, const Copy& copy, Context context) {
    if (!IsWanted(copy.scope.Expand(written["if"]))) return;
    // Children stay unexpanded, because their `$i` and `$side` may come from copies of their own.
    // That is why AddContent needs the written item too.
    const Yaml item = copy.scope.Expand(written.Without("shapes").Without("blend").Without("each"));
    context.scope = copy.scope;
    // Read before the frame changes: a ramp counts in the parent's space, not in the item's.
    context.style.Read(item, context.frame.Matrix());
    context.frame = PlaceCopy(item, copy);
    // The part takes its pivot after `at` and `turn` but before the axis turn, which should tilt
    // the contents and not the pivot. The island follows, since it takes the index of the new
    // part.
    if (item["part"]) context.part = AddPart(item["part"], context);
    if (item["alone"].Or(false)) context.island = context.part;
    context.frame = context.frame.Turned(ReadAxisTurn(item));
    AddContent(written, item, context);
}

void RecipeBuilder::AddContent(const Yaml& written, const Yaml& item, const Context& context) {
    if (const ShapeKind* kind = ShapeKind::Of(item)) {
        if (context.blend) return AddSolid(*kind, item, context);
        return AddSurface(kind->readMesh(item, context.style.fineness), item, context);
    }
    if (written["blend"]) return AddBlend(written["blend"], item, context);
    if (item["use"]) return AddUse(item, context);
    // A part without shapes is allowed and adds just a pivot.
    if (!written["shapes"] && !item["part"]) item.Fail("an item needs a shape, shapes, a use or a part");
    AddItems(written["shapes"], context);
}

void RecipeBuilder::AddUse(const Yaml& item, Context context) {
    // The context is a copy, so this counts nesting and not the number of uses: the 17th level
    // fails.
    if (++context.depth > DeepestUse) item.Fail("this recipe uses itself");
    const std::string name = item["use"].As<std::string>();
    // A definition in the same file comes before a recipe of that name, and it still sees the
    // parameters of its surroundings. Another file starts below with an emptied scope and so sees
    // just its own.
    if (const Yaml defined = context.file["define"][name]) return AddRecipe(defined, item["with"], context);
    context.file = book.Get(name, item["use"]);
    context.scope = context.scope.Emptied();
    AddRecipe(context.file, item["with"], context);
}

void RecipeBuilder::AddBlend(const Yaml& members, const Yaml& item, const Context& context) {
    // A blend within a blend adds its members to the outer one; its own `smooth` and `triangles`
    // are not used.
    if (context.blend) return AddItems(members, context);
    std::vector<Solid> solids;
    Context inner = context;
    // Solids are gathered in the blend's own space. AddSurface applies the outer frame to the
    // result, which would otherwise be moved twice.
    inner.frame = {};
    inner.blend = &solids;
    AddItems(members, inner);
    // Detail is a factor on segments, and triangles grow with its square: at 0.5 the usual 600
    // become 150.
    const float triangles = item["triangles"].Or(600.0f) * std::pow(context.style.fineness.factor, 2.0f);
    AddSurface(MakeBlend(solids, item["smooth"].Or(0.1f), std::max(RoundToInt(triangles), 8)), item, context);
}

void RecipeBuilder::AddSolid(const ShapeKind& kind, const Yaml& item, const Context& context) {
    if (!kind.readSolid) item.Fail("only spheres, capsules and boxes can be blended");
    if (item["color"].IsList()) item["color"].Fail("a ramp belongs on the blend, not inside it");
    Solid solid = kind.readSolid(item);
    solid.Transform(context.frame.Matrix());
    solid.color = context.style.color;
    solid.isCut = item["cut"].Or(false);
    context.blend->push_back(std::move(solid));
}

void RecipeBuilder::AddSurface(Mesh mesh, const Yaml& item, const Context& context) {
    const Style& style = context.style;
    const bool isBlend = !ShapeKind::Of(item);
    Deform(mesh, item, context.scope.Seed());
    mesh.Transform(context.frame.Matrix());
    for (MeshVertex& vertex : mesh.vertices) {
        // A blend's vertices keep the colours they came with, as its members may differ.
        if (!isBlend) vertex.color = style.color;
        vertex.gloss = style.gloss;
        vertex.glow = style.glow;
    }
    mesh.Compact();
    if (mesh.indices.empty()) item.Fail("this shape has no surface");
    // The size before the push is the index of the surface about to be added. Indices are kept
    // because pointers would not survive the growth of the vector.
    if (style.ramp) surfacesByRamp[style.ramp].push_back(model.surfaces.size());
    // A face would darken the head that it lies on.
    model.surfaces.push_back(
        {std::move(mesh), style.material, context.part, style.shade, style.casts && !item["face"], context.island});
}

int RecipeBuilder::AddPart(const Yaml& name, const Context& context) {
    const ModelPart part{name.As<std::string>(), context.part, context.frame.Position(), context.frame.Rotation()};
    // Names have to differ under one parent only; two arms may both have a "Hand".
    const auto isTwin = [&](const ModelPart& other) { return other.parent == part.parent && other.name == part.name; };
    if (std::ranges::any_of(model.parts, isTwin))
        name.Fail(fmt::format("there are two parts '{}': add $side or $i", part.name));
    if (context.blend) name.Fail("a blend is all one part");
    model.parts.push_back(part);
    return model.parts.size() - 1;
}

void RecipeBuilder::ApplyRamps() {
    for (const auto& [ramp, surfaces] : surfacesByRamp) {
        std::vector<Mesh*> meshes;
        // Pointers are fine by now, since no more surfaces are added. A surface is listed under
        // one ramp at most, so the order of the map has no effect.
        for (const size_t surface : surfaces) meshes.push_back(&model.surfaces[surface].mesh);
        ramp->Tint(meshes);
    }
}

}  // namespace Bake
