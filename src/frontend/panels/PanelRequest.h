#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/content/ContentReference.h"
#include "engine/scene/ObjectTemplate.h"

namespace Pellimore::UIFramework {

/// Which panel to open, and on which layer.
struct PanelRequest {
    static void Describe(TypeBuilder<PanelRequest>& type) {
        type.Field("panelAsset", &PanelRequest::panelAsset);
        type.Field("layer", &PanelRequest::layer);
    }

    bool operator==(const PanelRequest&) const = default;

    AssetReference<ObjectTemplate> panelAsset;
    int layer = 0;
    std::string source;  ///< The data asset that it came from, if any: those of two assets are never equal.
};

class PanelRequestData : public DataAsset {
public:
    static void Describe(TypeBuilder<PanelRequestData>& type) {
        type.Field("panelRequest", &PanelRequestData::panelRequest);
    }

    PanelRequest Request() const { return {panelRequest.panelAsset, panelRequest.layer, AssetName()}; }

private:
    PanelRequest panelRequest;
};

}  // namespace Pellimore::UIFramework

using Pellimore::UIFramework::PanelRequest;
using Pellimore::UIFramework::PanelRequestData;
