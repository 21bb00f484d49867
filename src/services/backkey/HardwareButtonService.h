#pragma once

#include "core/Singleton.h"
#include "engine/scene/Installer.h"

namespace Pellimore::Inputs {

class IHardwareButtonListener {
public:
    virtual ~IHardwareButtonListener() = default;
    virtual void BackButton() = 0;
    /// A modal dialog stays above whatever starts listening while it shows, just as it stays above it on the screen.
    virtual bool IsModal() const { return false; }
};

/// The back key goes to whoever listened last.
class IHardwareButtonService {
public:
    virtual ~IHardwareButtonService() = default;
    virtual void PushListener(Ref<IHardwareButtonListener> listener) = 0;
    /// Throws unless it was on top; it is taken off all the same, and nobody else is.
    virtual void PopListener(Ref<IHardwareButtonListener> listener) = 0;
    virtual void ClearListeners() = 0;
};

class HardwareButtonService : public Singleton<HardwareButtonService>, public IHardwareButtonService {
public:
    /// Beneath the modal dialogs on top, if any.
    void PushListener(Ref<IHardwareButtonListener> listener) override;
    void PopListener(Ref<IHardwareButtonListener> listener) override;
    void ClearListeners() override { listeners.clear(); }

private:
    void OnFrame() override;
    void DropDestroyed();
    std::string StackView() const;

    std::vector<Ref<IHardwareButtonListener>> listeners;  ///< The top is last.
};

class NullHardwareButtonService : public Singleton<NullHardwareButtonService>, public IHardwareButtonService {
public:
    void PushListener(Ref<IHardwareButtonListener>) override {}
    void PopListener(Ref<IHardwareButtonListener>) override {}
    void ClearListeners() override {}
};

}  // namespace Pellimore::Inputs

using Pellimore::Inputs::HardwareButtonService;
using Pellimore::Inputs::IHardwareButtonListener;
using Pellimore::Inputs::IHardwareButtonService;

class HardwareButtonServiceInstaller : public Installer {
    void InstallBindings(Container& container) override {
        container.Bind<IHardwareButtonService>(HardwareButtonService::Instance());
    }
};
