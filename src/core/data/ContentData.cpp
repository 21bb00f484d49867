/*
 * Registers the serialized fields of a catalogue item and its collection, and derives the answers
 * that are not plain reads. Tags are split from one string on first use, and requirements are
 * evaluated afresh on each call.
 */
#include "core/data/ContentData.h"

#include <algorithm>

#include "engine/base/Strings.h"

void ContentData::Describe(TypeBuilder<ContentData>& type) {
    type.Field("id", &ContentData::id);
    type.Field("category", &ContentData::category);
    type.Field("tags", &ContentData::tags);
    type.Field("thumbnail", &ContentData::thumbnail);
    type.Field("assets", &ContentData::assets);
    type.Field("level", &ContentData::level);
    type.Field("isNewItem", &ContentData::isNewItem);
    type.Field("requirements", &ContentData::requirements);
    type.Field("availableOnIOS", &ContentData::availableOnIOS);
    type.Field("availableOnGoogle", &ContentData::availableOnGoogle);
    type.Field("availableOnAmazon", &ContentData::availableOnAmazon);
    type.Field("availableOnSamsung", &ContentData::availableOnSamsung);
}

const std::vector<std::string>& ContentData::Tags() const {
    // The empty string is handled apart so that it yields no tags. Once filled, the cache is not
    // rebuilt. "a, b" gives "a" and " b" with its space.
    if (!tagsValues) tagsValues = tags.empty() ? std::vector<std::string>() : Strings::Split(tags, ',');
    return *tagsValues;
}

bool ContentData::RequirementsMet() const {
    // The empty test has to be there, because any_of over an empty list is false.
    return requirements.empty() ||
           std::ranges::any_of(requirements, [](auto& each) { return each->RequirementsMet(); });
}

std::string ContentData::ToString() const {
    return fmt::format("Content data id: {0}, and asset name: {1}, has {2} assets", id, Name(), assets.size());
}

void ContentDataCollection::Describe(TypeBuilder<ContentDataCollection>& type) {
    type.Field("collection", &ContentDataCollection::collection);
}
