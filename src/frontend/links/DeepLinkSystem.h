#pragma once

#include <functional>

#include "core/Singleton.h"
#include "frontend/links/DeepLinks.h"

namespace Pellimore::Linking {

using DeepLinkFactory = std::function<std::unique_ptr<DeepLink>()>;

class IDeepLinkSystem {
public:
    virtual ~IDeepLinkSystem() = default;

    virtual bool RegisterDeepLinkActivator(const std::string& key, DeepLinkFactory factory) = 0;
    virtual bool ReplaceDeepLinkActivator(const std::string& key, DeepLinkFactory factory) = 0;
    /// Never null: a link that cannot be used gives an `InvalidDeepLink`.
    virtual std::unique_ptr<DeepLink> Parse(const std::string& deepLink) = 0;
};

/// Knows the commands that links may name, and turns a link into one.
class DeepLinkSystem : public Singleton<DeepLinkSystem>, public IDeepLinkSystem {
public:
    static constexpr std::string_view _slashSeperators = "/";
    static constexpr std::string_view _paramSeperators = "?&=";

    static void Describe(TypeBuilder<DeepLinkSystem>&) {}

    bool RegisterDeepLinkActivator(const std::string& key, DeepLinkFactory factory) override;
    bool ReplaceDeepLinkActivator(const std::string& key, DeepLinkFactory factory) override;
    std::unique_ptr<DeepLink> Parse(const std::string& deepLink) override;

private:
    void OnInitialize() override;
    /// Nothing when a key comes twice.
    static std::optional<DeepLinksParameters> ReadArgument(const std::string& piece, DeepLinksParameters parameters);

    std::map<std::string, DeepLinkFactory, std::less<>> FactoryRegistry;
};

namespace DeepLinkSystemFactory {

/// Makes the one system the `IDeepLinkSystem` service. `objectName` is not used.
void ConstructService(const std::string& objectName);

}  // namespace DeepLinkSystemFactory

}  // namespace Pellimore::Linking
