#pragma once

#include "engine/events/Delegate.h"
#include "services/remoteconfig/RemoteValue.h"

namespace Pellimore::Configuration::Remote {

/// Named values of one type each, from a file kept on a server. Looked up in `ServiceContainer`, where nothing in
/// the game puts one.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    /// True and the value when the key is present with a value of type T (no conversion); else T's default.
    template <class T>
    bool TryGetValue(const std::string& key, T& value) const {
        const RemoteValue* found = FindValue(key);
        const T* typed = found ? std::get_if<T>(found) : nullptr;
        value = typed ? *typed : T{};
        return typed != nullptr;
    }

    /// Called after every new set of values; at once as well if there is one already.
    virtual void AddRemoteConfigUpdatedListener(Action<IRemoteConfig&> listener) = 0;
    virtual void RemoveRemoteConfigUpdatedListener(const Action<IRemoteConfig&>& listener) = 0;
    virtual const std::string& Environment() const = 0;
    virtual void SetEnvironment(std::string environment) = 0;

protected:
    virtual const RemoteValue* FindValue(const std::string& key) const = 0;
};

}  // namespace Pellimore::Configuration::Remote
