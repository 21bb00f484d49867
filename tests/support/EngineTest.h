#pragma once

#include <gmock/gmock.h>

#include "engine/Runtime.h"
#include "engine/assets/ContentFiles.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "support/LogCapture.h"
#include "support/Near.h"

/// A fresh run of the engine, with the baked content and any that the test writes. Any logged failure that the test
/// does not take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1 / 60.0f;

    explicit EngineTest(RuntimeSettings settings = {});
    ~EngineTest() override;

    /// Ends the run and starts another with the same settings and files. Types must be registered again.
    void Restart();

    template <class... T>
    static void Register() {
        TypeRegistry::Get().Add<T...>();
    }

    // Content, as YAML in the same form as under content/. `from` finds the real templates too.
    void AddScene(const std::string& name, const std::string& yaml);
    AssetRef<ObjectTemplate> AddTemplate(const std::string& name, const std::string& yaml);
    void AddData(const std::string& name, const std::string& yaml) { AddYaml("data/" + name + ".json", yaml); }
    /// Any other kind, by its baked path.
    void AddYaml(const std::string& path, const std::string& yaml);
    void AddFile(const std::string& path, std::string bytes) { files->Add(path, std::move(bytes)); }

    /// Replaces the scene at once: every `OnCreated` has run, and no `OnStarted` yet.
    void LoadScene(const std::string& yaml, const std::string& name = "Test");
    static void OpenScene(const std::string& name);

    void Step(int frames = 1, float seconds = FrameSeconds);
    void StepSeconds(float seconds) { Step(RoundToInt(seconds / FrameSeconds)); }
    /// Returns whether the condition came true in time.
    bool StepUntil(const std::function<bool()>& condition, float withinSeconds = 10);

    /// An object by name or path, active or not. Throws when there is none.
    static SceneObject& Find(std::string_view path);

    template <class T>
    static Ref<T> Find(std::string_view path) {
        return Find(path).GetComponent<T>();
    }

    LogCapture log;
    RuntimeSettings settings;
    std::shared_ptr<MemoryFiles> files = std::make_shared<MemoryFiles>();
    std::unique_ptr<Runtime> runtime;

private:
    std::optional<std::string> FindTemplateSource(const std::string& name) const;

    std::map<std::string, std::string> templateSources;
    int scenesLoaded = 0;
};
