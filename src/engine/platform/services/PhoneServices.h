#pragma once

#include <string>

#include "engine/events/Delegate.h"

// What only a phone offers. Callbacks come on the main thread, in a later frame, unless noted.

class IStorePage {
public:
    virtual ~IStorePage() = default;

    /// Takes a "market://" address. False when there is no store.
    virtual bool OpenAppInStore(const std::string& address) = 0;
};

/// The store's "rate this app" prompt. Both steps answer with the name of an error, or with an empty text.
class IReviewFlow {
public:
    virtual ~IReviewFlow() = default;

    virtual void Request(Action<std::string> done) = 0;
    virtual void Launch(Action<std::string> done) = 0;
};

/// A launcher for children that has a parent's PIN of its own, which the game never sees.
class IKidsMode {
public:
    virtual ~IKidsMode() = default;

    virtual bool IsKidsHome() const = 0;
    /// Always answers: "success" when the PIN was right.
    virtual void ShowPin(Action<std::string> verdict) = 0;
};

class IPermissions {
public:
    /// Answered at most once, from any thread.
    class IRequest {
    public:
        virtual ~IRequest() = default;

        virtual int getRequestID() const = 0;
        virtual std::string getPermissionID() const = 0;
        virtual std::string getRationale() const = 0;
        virtual void onGranted() = 0;
        virtual void onDenied() = 0;
    };

    virtual ~IPermissions() = default;

    virtual bool IsPermissionGranted(const std::string& permission) const = 0;
    /// Ignored where there are no permissions to ask for.
    virtual void RequestPermission(std::shared_ptr<IRequest> request) = 0;
};

/// Small files that all of the maker's apps on a device can read.
class ISharedFiles {
public:
    virtual ~ISharedFiles() = default;

    virtual void EnableLogging() = 0;
    /// Answers with an empty text when there is no such file.
    virtual void Retrieve(const std::string& fileName, Action<std::string> done) = 0;
    virtual void Store(const std::string& fileName, const std::string& text) = 0;
};
