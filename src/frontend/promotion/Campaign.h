#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

/// The campaign as the display uses it.
namespace Pellimore::Crosspromo {

struct Icon {
    std::string Url;
    std::string Checksum;  ///< Names the picture, and its file in the cache. Empty: there is none to fetch.

    /// The same picture: the same checksum.
    bool operator==(const Icon& other) const { return Checksum == other.Checksum; }
};

class IProduct {
public:
    virtual ~IProduct() = default;

    virtual const std::string& Name() const = 0;
    virtual const std::string& BundleId() const = 0;
    virtual const Icon& GetIcon() const = 0;
    virtual const Icon& SmallIcon() const = 0;
    virtual bool InPreorder() const = 0;
    virtual bool HasPromotionalOffer() const = 0;
    /// The app's page in the store, on the web.
    virtual const std::string& Url() const = 0;
};

struct ProductData {
    std::string name;
    std::string bundleId;
    Icon icon;
    Icon smallIcon;
    bool inPreorder = false;
    bool hasPromotionalOffer = false;
    std::string url;
    int priority = -1;
};

class Product final : public IProduct {
public:
    explicit Product(ProductData data) : data(std::move(data)) {}

    const std::string& Name() const override { return data.name; }
    const std::string& BundleId() const override { return data.bundleId; }
    const Icon& GetIcon() const override { return data.icon; }
    const Icon& SmallIcon() const override { return data.smallIcon; }
    bool InPreorder() const override { return data.inPreorder; }
    bool HasPromotionalOffer() const override { return data.hasPromotionalOffer; }
    const std::string& Url() const override { return data.url; }
    int Priority() const { return data.priority; }

private:
    ProductData data;
};

struct Campaign {
    int Id = -1;
    std::vector<std::shared_ptr<const IProduct>> Products;
    /// The strip's own products; a call-to-action campaign has none of its own.
    std::shared_ptr<const Campaign> CtaCampaign;
};

}  // namespace Pellimore::Crosspromo

template <>
struct std::hash<Pellimore::Crosspromo::Icon> {
    std::size_t operator()(const Pellimore::Crosspromo::Icon& icon) const noexcept {
        return std::hash<std::string>()(icon.Checksum);
    }
};

/// An icon's text is its checksum.
template <>
struct fmt::formatter<Pellimore::Crosspromo::Icon> : fmt::formatter<std::string> {
    auto format(const Pellimore::Crosspromo::Icon& icon, fmt::format_context& context) const {
        return fmt::formatter<std::string>::format(icon.Checksum, context);
    }
};
