/*
 * Bakes scene and template sources to JSON with a SceneResolver that finds templates and models
 * through the job. A scene also gets its landscape, which is added to the tree after it has been
 * resolved.
 */
#include "bake/scenes/SceneKinds.h"

#include "bake/frame/Job.h"
#include "bake/landscape/SceneLandscape.h"
#include "bake/scenes/SceneResolver.h"

namespace Bake {
namespace {

/// Looks each name up once, however often a scene uses it.
template <class Find>
auto Remembering(Find find) {
    using Answers = std::map<std::string, decltype(find(""))>;
    return [find, answers = Answers()](const std::string& name) mutable {
        // Names that were not found are remembered too.
        if (!answers.contains(name)) answers[name] = find(name);
        return answers[name];
    };
}

SceneResolver ResolverFor(Job& job) {
    return SceneResolver({
        Remembering([&job](const std::string& name) { return job.FindYaml("templates/" + name + ".yaml"); }),
        Remembering([&job](const std::string& name) { return job.FindBaked("models/" + name + ".glb"); }),
    });
}

}  // namespace

void BakeScene(Job& job) {
    SceneResolver resolver = ResolverFor(job);
    SceneTree scene = resolver.ResolveScene(job.ReadYaml());
    Landscape::AddToScene(job, resolver, scene);
    job.Write(job.OutputPath(".json"), ToJson(scene));
}

void BakeTemplate(Job& job) {
    SceneNode root = ResolverFor(job).ResolveObject(job.ReadYaml());
    // The last resort: by now the name may have come from the object, its `from` template or its
    // model. `templates/tree.yaml` would give `tree`.
    if (root.name.empty()) root.name = std::filesystem::path(job.Path()).stem();
    job.Write(job.OutputPath(".json"), ToJson(root));
}

}  // namespace Bake
