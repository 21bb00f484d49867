/*
 * Gives each test its own Runtime and lets it add content while that runs. YAML is compiled to its
 * baked form and put into in-memory files that the settings list as content, and template sources
 * are kept so that later scenes and templates can build on them. Loading a scene carries out the
 * swap immediately, and time passes only when a test steps frames.
 */
#include "support/EngineTest.h"

#include "bake/scenes/SceneCompiler.h"
#include "engine/scene/loading/SceneLoader.h"

EngineTest::EngineTest(RuntimeSettings given) : settings(std::move(given)) {
    settings.packs.folders = {Device::ProgramFolder() / "content", Device::ProgramFolder() / "test-content"};
    // The settings hold the same store that AddFile fills, so files added later outlast a Restart.
    settings.content.push_back(files);
    Restart();
}

EngineTest::~EngineTest() = default;

void EngineTest::Restart() {
    // The old run has to be gone before the next is built; make_unique alone would construct the
    // new one while the old still lived.
    runtime.reset();
    runtime = std::make_unique<Runtime>(settings);
}

std::optional<std::string> EngineTest::FindTemplateSource(const std::string& name) const {
    const auto found = templateSources.find(name);
    // A template that the test added wins over a baked one of the same name.
    if (found != templateSources.end()) return found->second;
    const std::string baked = "templates/" + name + ".json";  // JSON is YAML too.
    return ContentFiles::Get().Contains(baked) ? std::optional(ContentFiles::Get().Read(baked)) : std::nullopt;
}

void EngineTest::AddScene(const std::string& name, const std::string& yaml) {
    const auto find = [this](const std::string& wanted) { return FindTemplateSource(wanted); };
    AddFile("scenes/" + name + ".json", Bake::CompileScene(yaml, find));
}

AssetRef<ObjectTemplate> EngineTest::AddTemplate(const std::string& name, const std::string& yaml) {
    const auto find = [this](const std::string& wanted) { return FindTemplateSource(wanted); };
    templateSources[name] = yaml;
    AddFile("templates/" + name + ".json", Bake::CompileTemplate(yaml, find));
    return RequireAsset<ObjectTemplate>(name);
}

void EngineTest::AddYaml(const std::string& path, const std::string& yaml) { AddFile(path, Bake::CompileData(yaml)); }

// The first load keeps its name; the second becomes "2/Test", the third "3/Test".
void EngineTest::LoadScene(const std::string& yaml, const std::string& name) {
    // A scene of the same name may be loaded still; a folder keeps the two apart.
    const std::string unique = scenesLoaded++ == 0 ? name : fmt::format("{}/{}", scenesLoaded, name);
    AddScene(unique, yaml);
    OpenScene(unique);
}

void EngineTest::OpenScene(const std::string& name) {
    SceneLoader::Get().Request(RequireAsset<SceneAsset>(name));
    SceneLoader::Get().RunPendingSwap();
}

void EngineTest::Step(int frames, float seconds) {
    for (int frame = 0; frame < frames; ++frame) runtime->RunFrame(seconds);
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float withinSeconds) {
    // Ten seconds allow 600 frames. The condition is tested before each, so one that already holds
    // costs no frame, and the final test covers the last frame.
    for (int left = RoundToInt(withinSeconds / FrameSeconds); left > 0 && !condition(); --left) Step();
    return condition();
}

SceneObject& EngineTest::Find(std::string_view path) {
    const Ref<SceneObject> object = Scene::Find(path, Inactive::Include);
    if (!object) throw std::runtime_error(fmt::format("No object '{}'", path));
    return *object;
}
