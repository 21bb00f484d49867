#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/reflect/TypeBuilder.h"

/// Base of the records under content/data/, each written as `{type: TypeName, field: value, ...}`.
class DataAsset : public Asset {
public:
    static AssetRef<DataAsset> Load(const std::string& name);
    /// For one written in place, in the field that holds it.
    static AssetRef<DataAsset> FromData(const Value& data);

protected:
    /// Called once the fields are set.
    virtual void OnLoaded() {}

private:
    static AssetRef<DataAsset> CreateUnlinked(Value data);
    void Link() final;

    Value unread;
};
