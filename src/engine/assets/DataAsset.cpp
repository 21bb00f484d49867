/*
 * Builds a typed record from JSON in two steps: CreateUnlinked makes the object and stores its
 * data unread, and Link later sets the fields. Load does only the first step, while FromData does
 * both.
 */
#include "engine/assets/DataAsset.h"

#include "engine/assets/ContentFiles.h"
#include "engine/reflect/TypeRegistry.h"

AssetRef<DataAsset> DataAsset::Load(const std::string& name) {
    // What this returns still has its default field values, until Link runs.
    return CreateUnlinked(ContentFiles::Get().ReadJson("data/" + name + ".json"));
}

AssetRef<DataAsset> DataAsset::FromData(const Value& data) {
    const AssetRef<DataAsset> asset = CreateUnlinked(data);
    asset->Link();
    return asset;
}

AssetRef<DataAsset> DataAsset::CreateUnlinked(Value data) {
    if (!data.Find("type")) throw DataError("a data asset needs a type");
    const TypeInfo& type = TypeRegistry::Get().Find(data["type"].AsText());
    const auto asset = std::dynamic_pointer_cast<DataAsset>(std::shared_ptr(type.Create()));
    if (!asset) throw DataError("{} is not a data asset", type.Name());
    asset->unread = std::move(data);
    return asset;
}

void DataAsset::Link() {
    const TypeInfo& type = TypeInfo::Of(*this);
    for (const auto& [key, value] : unread.AsMap()) {
        // The type key has already chosen the class and is not a field of it.
        if (key != "type") type.GetField(key).Set(*this, value);
    }
    unread = {};
    OnLoaded();
}
