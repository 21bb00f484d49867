/*
 * Holds a catalogue item as a data asset, and a collection asset that lists such items. Describe
 * names the fields to be filled, and the rest of the program reads them through IContentData.
 */
#pragma once

#include "core/data/ContentRequirement.h"
#include "core/data/IContentData.h"

namespace Pellimore::Data {

class ContentData : public DataAsset, public IContentData {
public:
    static void Describe(TypeBuilder<ContentData>& type);

    const std::string& ID() const override { return id; }
    const std::string& Category() const override { return category; }
    /// Split at every comma, untrimmed, with empty ones kept.
    const std::vector<std::string>& Tags() const override;
    const AssetReference<Sprite>& Thumbnail() const override { return thumbnail; }
    const std::vector<ContentReference>& Assets() const override { return assets; }
    // Replaces the whole list in place, so a reference obtained earlier from Assets() shows the
    // new contents.
    void SetAssets(std::vector<ContentReference> newAssets) { assets = std::move(newAssets); }
    /// True without requirements, or when any one is met.
    bool RequirementsMet() const override;
    int Level() const override { return level; }
    bool IsNewItem() const override { return isNewItem; }

    std::string ToString() const;

private:
    // Private here, so callers holding a ContentData must go through IContentData to ask.
    bool AvailableOnIOS() const override { return availableOnIOS; }
    bool AvailableOnGoogle() const override { return availableOnGoogle; }
    bool AvailableOnAmazon() const override { return availableOnAmazon; }
    bool AvailableOnSamsung() const override { return availableOnSamsung; }

    std::string id;
    std::string category;
    std::string tags;
    // Mutable because the const Tags() fills it. The optional tells "not split yet" apart from
    // "split, and no tags".
    mutable std::optional<std::vector<std::string>> tagsValues;
    AssetReference<Sprite> thumbnail;
    std::vector<ContentReference> assets;
    int level = 0;
    bool isNewItem = false;
    // Alternatives rather than a list to satisfy in full: one met entry is enough.
    std::vector<AssetRef<ContentRequirement>> requirements;
    bool availableOnIOS = true;
    bool availableOnGoogle = true;
    bool availableOnAmazon = true;
    bool availableOnSamsung = true;
};

class ContentDataCollection : public DataAsset {
public:
    static void Describe(TypeBuilder<ContentDataCollection>& type);

    // Builds a new vector on each call, since the stored element type differs from the interface
    // type returned. Changing the result leaves the collection as it was.
    std::vector<AssetRef<IContentData>> Collection() const { return {collection.begin(), collection.end()}; }

private:
    std::vector<AssetRef<ContentData>> collection;
};

}  // namespace Pellimore::Data

using Pellimore::Data::ContentData;
using Pellimore::Data::ContentDataCollection;
