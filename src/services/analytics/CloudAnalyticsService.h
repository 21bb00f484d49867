/*
 * Declares the analytics service that reports through the cloud bridge, and the installer that
 * binds it as `AnalyticsService`, so users of that type do not depend on the bridge.
 */
#pragma once

#include "engine/scene/Installer.h"
#include "services/analytics/AnalyticsService.h"

class CloudServicesBridge;

namespace Services::Analytics {

class CloudAnalyticsService : public AnalyticsService {
public:
    /// Sets the bridge's switches.
    CloudAnalyticsService();

    using AnalyticsService::Send;
    void Send(const AnalyticsEvent& analyticsEvent) override;
    void LogScreenView(const std::string& screenName, const std::string& screenClass) override;

private:
    Ref<CloudServicesBridge> bridge;
};

}  // namespace Services::Analytics

class AnalyticsServiceInstaller : public AssetInstaller {
    void InstallBindings(Container& container) override {
        // Constructing the service sets the bridge's switches, so that happens as soon as the
        // bindings are installed.
        container.Bind<AnalyticsService>(std::make_unique<Services::Analytics::CloudAnalyticsService>());
    }
};
