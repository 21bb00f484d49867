/*
 * Turns a campaign's JSON text into plain records. `ParseCampaign` starts at the root object and
 * calls the `Read` overload that fits the type of the field to fill. The overloads share one rule:
 * a missing or null key leaves the field at its default, whereas another kind of value where an
 * object or a list belongs raises an error. Nested objects and lists are read the same way, down
 * to each product's icons.
 */
#include "frontend/promotion/CampaignRecords.h"

#include <limits>

#include "engine/reflect/Value.h"

namespace Pellimore::Crosspromo::Serialization {
namespace {

/// The key's value, or null when it is missing or written as null.
const Value* Present(const Value& map, std::string_view key) {
    const Value* value = map.Find(key);
    return value && !value->IsNull() ? value : nullptr;
}

void Read(const Value& map, std::string_view key, std::string& field) {
    if (const Value* value = Present(map, key)) field = value->AsText();
}

void Read(const Value& map, std::string_view key, bool& field) {
    if (const Value* value = Present(map, key)) field = value->AsBool();
}

void Read(const Value& map, std::string_view key, int& field) {
    const Value* value = Present(map, key);
    if (!value) return;
    // Read as 64 bits and checked before the cast: 3000000000 fits there but not in a 32-bit
    // `int`, and the cast alone would change it silently.
    const std::int64_t number = value->AsInteger();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        value->ThrowExpected("a smaller whole number");
    field = static_cast<int>(number);
}

void RequireMap(const Value& value) {
    if (!value.IsMap()) value.ThrowExpected("an object");
}

void Read(const Value& map, std::string_view key, SerializedIcon& icon) {
    const Value* value = Present(map, key);
    if (!value) return;
    RequireMap(*value);
    Read(*value, "url", icon.url);
    Read(*value, "checksum", icon.checksum);
}

SerializedProduct ReadProduct(const Value& value) {
    SerializedProduct product;
    // Needed here too, because a list entry can be null or a bare value: `Present` filters the
    // keys of a map, not the elements of a list.
    RequireMap(value);
    const Value& map = value;
    Read(map, "name", product.name);
    Read(map, "playstore_bundle_id", product.playstore_bundle_id);
    Read(map, "appstore_app_id", product.appstore_app_id);
    Read(map, "appstore_bundle_id", product.appstore_bundle_id);
    Read(map, "amazonstore_bundle_id", product.amazonstore_bundle_id);
    Read(map, "icon", product.icon);
    Read(map, "small_icon", product.small_icon);
    Read(map, "priority", product.priority);
    Read(map, "is_active", product.is_active);
    Read(map, "in_preorder", product.in_preorder);
    Read(map, "has_promotional_offer", product.has_promotional_offer);
    return product;
}

void Read(const Value& map, std::string_view key, std::vector<SerializedProduct>& products) {
    const Value* value = Present(map, key);
    if (!value) return;
    if (!value->IsList()) value->ThrowExpected("a list");
    // A malformed entry stops the whole parse; entries are not skipped.
    for (const Value& product : value->AsList()) products.push_back(ReadProduct(product));
}

}  // namespace

SerializedCampaign ParseCampaign(const std::string& json) {
    const Value root = Value::FromJson(json);
    SerializedCampaign campaign;
    RequireMap(root);
    Read(root, "campaign_id", campaign.campaign_id);
    Read(root, "version", campaign.version);
    Read(root, "products", campaign.products);
    // Of this nested campaign only the id and the products are read, so it brings no version and
    // no deeper nesting.
    if (const Value* cta = Present(root, "cta_campaign")) {
        RequireMap(*cta);
        Read(*cta, "campaign_id", campaign.cta_campaign.campaign_id);
        Read(*cta, "products", campaign.cta_campaign.products);
    }
    return campaign;
}

}  // namespace Pellimore::Crosspromo::Serialization
