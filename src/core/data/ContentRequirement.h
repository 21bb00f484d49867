#pragma once

#include "engine/assets/DataAsset.h"

namespace Pellimore::Requirements {

class IContentRequirement {
public:
    virtual ~IContentRequirement() = default;
    virtual bool RequirementsMet() const = 0;
};

/// A condition on which a catalogue item, an object or a sound depends. The kinds are in Requirements.h.
class ContentRequirement : public DataAsset, public IContentRequirement {
public:
    bool RequirementsMet() const override {
        throw std::logic_error("RequirementsMet::This method should be overriden!");
    }
};

}  // namespace Pellimore::Requirements

using Pellimore::Requirements::ContentRequirement;
