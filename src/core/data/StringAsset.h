/*
 * Wraps a single string as a data asset that is read-only to callers.
 */
#pragma once

#include "engine/assets/DataAsset.h"

namespace Pellimore::ValueAssets {

class StringAsset : public DataAsset {
public:
    // The registered name starts with a capital, unlike the member.
    static void Describe(TypeBuilder<StringAsset>& type) { type.Field("StringData", &StringAsset::stringData); }

    const std::string& StringData() const { return stringData; }

private:
    std::string stringData;
};

}  // namespace Pellimore::ValueAssets

using Pellimore::ValueAssets::StringAsset;
