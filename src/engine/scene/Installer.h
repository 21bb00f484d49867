#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/injection/Container.h"
#include "engine/scene/SceneComponent.h"

/// The project's container, which lasts for the run, and under it the scene's.
class Containers : public Global<Containers> {
public:
    Container& ForProject() { return project; }
    Container& ForScene() { return scene; }
    /// That of the nearest context on or above the object, or else the scene's.
    Container& For(const SceneObject& object);

private:
    Container project;
    Container scene{&project};
};

/// A component that binds services into its object's container. All the installers of a scene or template run, with
/// their fields set, before anything in it is injected or created.
class Installer : public SceneComponent {
public:
    virtual void InstallBindings(Container& container) = 0;

private:
    void Install() final { InstallBindings(Containers::Get().For(GetObject())); }
};

/// The same as a data asset, which a context lists.
class AssetInstaller : public DataAsset {
public:
    virtual void InstallBindings(Container& container) = 0;
};

/// Base of the components that say which container serves their object and those under it.
class InjectionContext : public Installer {
public:
    static void Describe(TypeBuilder<InjectionContext>& type);

    virtual Container& GetContainer() = 0;
    void InstallBindings(Container& container) override;

private:
    std::vector<AssetRef<AssetInstaller>> installers;
};

/// The run's services. Its object is kept across loads.
class ProjectContext final : public InjectionContext {
public:
    Container& GetContainer() override { return Containers::Get().ForProject(); }

private:
    void OnCreated() override { GetObject().KeepAcrossLoads(); }
};

/// Needed only by a scene that has asset installers.
class SceneContext final : public InjectionContext {
public:
    Container& GetContainer() override { return Containers::Get().ForScene(); }
};

/// Bindings that only this object and those under it see.
class ObjectContext final : public InjectionContext {
public:
    Container& GetContainer() override;

private:
    std::optional<Container> container;
};
