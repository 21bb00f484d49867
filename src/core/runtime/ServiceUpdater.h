#pragma once

#include "core/Singleton.h"

namespace Pellimore {

class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void Update() = 0;
};

/// Gives frames to objects that are not components. One added during a frame's pass is updated in it.
class ServiceUpdater : public Singleton<ServiceUpdater> {
public:
    void Add(Ref<IUpdatable> updatable) { updatables.push_back(updatable); }

    void Remove(Ref<IUpdatable> updatable) {
        const auto found = std::find(updatables.begin(), updatables.end(), updatable);
        if (found != updatables.end()) updatables.erase(found);
    }

private:
    void OnFrame() override {
        std::erase(updatables, nullptr);
        for (std::size_t i = 0; i < updatables.size(); ++i) {
            if (updatables[i]) updatables[i]->Update();
        }
    }

    std::vector<Ref<IUpdatable>> updatables;
};

}  // namespace Pellimore
