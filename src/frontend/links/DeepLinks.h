#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

/// App links: scheme "://" command "/" argument, then optional "?key=value&key=value".
namespace Pellimore::Linking {

/// A link's parts.
struct DeepLinksParameters {
    std::map<std::string, std::string> values;  ///< The key-value pairs.
    std::string URL;                            ///< The whole link.
    std::string Command;
    std::string Base;  ///< The argument.
};

/// What a link asks for.
class DeepLink {
public:
    virtual ~DeepLink() = default;

    virtual void Initialize() {}
    virtual void Execute() = 0;
    void SetParameters(DeepLinksParameters parameters) { _params = std::move(parameters); }
    const DeepLinksParameters& Parameters() const { return _params; }

protected:
    DeepLinksParameters _params;
};

/// "showproduct": another app's store page, once a grown-up has passed the gate.
class DeepLinkAppstore final : public DeepLink {
public:
    void Execute() override;
};

/// "opengatedurl": a web page, percent-encoded in the argument, once a grown-up has passed the gate.
class DeepLinkOpenUrl final : public DeepLink {
public:
    void Execute() override;
};

/// A link that could not be read; it does nothing.
class InvalidDeepLink final : public DeepLink {
public:
    void Execute() override;
};

/// Nothing when the text holds a "%" that is not followed by two hexadecimal digits.
std::optional<std::string> PercentDecode(const std::string& text);

}  // namespace Pellimore::Linking
