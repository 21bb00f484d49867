#pragma once

#include "engine/events/Delegate.h"
#include "engine/scene/Installer.h"
#include "engine/scene/loading/ObjectTemplate.h"

namespace Cindergrove::UI::Modal {

/// Messages for parents. However a dialog is dismissed, `closedAction` runs once, at the end of that frame.
class IModalDialogService {
public:
    /// A button's text, and what it does at once.
    using Option = std::pair<std::string, Action<>>;

    virtual ~IModalDialogService() = default;
    virtual void ShowDialog(const std::string& message, Action<> closedAction) = 0;
    virtual void ShowOptions(const std::string& message, Action<> closedAction, const std::vector<Option>& options) = 0;
};

class ModalDialogService : public SceneComponent, public IModalDialogService {
public:
    static void Describe(TypeBuilder<ModalDialogService>& type);

    void ShowDialog(const std::string& message, Action<> closedAction) override;
    void ShowOptions(const std::string& message, Action<> closedAction, const std::vector<Option>& options) override;

private:
    Ref<Transform> container;
    AssetRef<ObjectTemplate> modalMessageTemplate;
    AssetRef<ObjectTemplate> modalOptionsTemplate;
};

class ModalDialogServiceInstaller : public Installer {
    void InstallBindings(Container& container) override {
        container.Bind<IModalDialogService>(GetObject().GetComponent<IModalDialogService>());
    }
};

}  // namespace Cindergrove::UI::Modal

using Cindergrove::UI::Modal::IModalDialogService;
using Cindergrove::UI::Modal::ModalDialogService;
using Cindergrove::UI::Modal::ModalDialogServiceInstaller;
