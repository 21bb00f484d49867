#pragma once

#include <string>
#include <vector>

#include "engine/content/ContentReference.h"

class Sprite;

namespace Pellimore::Data {

/// An item of a catalogue: a journey, a character or a prop.
class IContentData {
public:
    virtual ~IContentData() = default;

    virtual const std::string& ID() const = 0;
    virtual const std::string& Category() const = 0;
    virtual const std::vector<std::string>& Tags() const = 0;
    virtual const AssetReference<Sprite>& Thumbnail() const = 0;
    /// The first is the item's main content.
    virtual const std::vector<ContentReference>& Assets() const = 0;
    virtual bool RequirementsMet() const = 0;
    virtual int Level() const = 0;
    virtual bool IsNewItem() const = 0;

    virtual bool AvailableOnIOS() const = 0;
    virtual bool AvailableOnGoogle() const = 0;
    virtual bool AvailableOnAmazon() const = 0;
    virtual bool AvailableOnSamsung() const = 0;
};

}  // namespace Pellimore::Data

using Pellimore::Data::IContentData;
