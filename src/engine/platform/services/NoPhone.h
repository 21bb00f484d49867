/*
 * Implements all the phone interfaces in one class, so a single object can stand behind each of
 * them. Queries return false, calls with a callback are answered, and the rest do nothing.
 */
#pragma once

#include "engine/platform/services/PhoneServices.h"

/// The phone's services on a computer: none is available, and nobody is left waiting for one.
class NoPhone : public IStorePage, public IReviewFlow, public IKidsMode, public IPermissions, public ISharedFiles {
public:
    // Serves as the error of Request and Launch and as the verdict of ShowPin, where only
    // "success" means a right PIN.
    static constexpr auto NotAvailable = "not available";

    bool OpenAppInStore(const std::string& address) override;

    void Request(Action<std::string> done) override;
    void Launch(Action<std::string> done) override;

    bool IsKidsHome() const override { return false; }
    void ShowPin(Action<std::string> verdict) override;

    bool IsPermissionGranted(const std::string&) const override { return false; }
    // Drops the request; neither onGranted nor onDenied is called.
    void RequestPermission(std::shared_ptr<IRequest>) override {}

    void EnableLogging() override {}
    void Retrieve(const std::string& fileName, Action<std::string> done) override;
    void Store(const std::string&, const std::string&) override {}
};
