#pragma once

#include <string>

namespace Pellimore::Configuration::Local {

/// What was built into this copy of the app. Looked up in `ServiceContainer`. A missing entry reads as empty.
class IConfigurationService {
public:
    virtual ~IConfigurationService() = default;

    virtual std::string BundleId() const = 0;
    virtual std::string AppStore() const = 0;
    virtual std::string Version() const = 0;
    virtual std::string BuildNumber() const = 0;
    /// "staging" unless the configuration says otherwise.
    virtual std::string DeploymentTarget() const = 0;
};

}  // namespace Pellimore::Configuration::Local

using Pellimore::Configuration::Local::IConfigurationService;
