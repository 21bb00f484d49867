#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/content/ContentReference.h"
#include "engine/scene/loading/ObjectTemplate.h"

namespace Pellimore::UIFramework {

/// What to open: a panel's template, and the layer that it goes on (also its sorting order).
class IPanelRequest {
public:
    virtual ~IPanelRequest() = default;
    virtual const AssetReference<ObjectTemplate>& PanelAsset() const = 0;
    virtual int Layer() const = 0;
};

/// A request as a value, which the history keeps.
struct PanelRequest : IPanelRequest {
    static void Describe(TypeBuilder<PanelRequest>& type) {
        type.Field("panelAsset", &PanelRequest::panelAsset);
        type.Field("layer", &PanelRequest::layer);
    }

    PanelRequest() = default;
    PanelRequest(AssetReference<ObjectTemplate> asset, int onLayer, std::string from = {})
        : panelAsset(std::move(asset)), layer(onLayer), source(std::move(from)) {}
    /// A copy of any request.
    static PanelRequest Of(const IPanelRequest& request);

    const AssetReference<ObjectTemplate>& PanelAsset() const override { return panelAsset; }
    int Layer() const override { return layer; }
    bool operator==(const PanelRequest& other) const {
        return panelAsset == other.panelAsset && layer == other.layer && source == other.source;
    }

    AssetReference<ObjectTemplate> panelAsset;
    int layer = 0;
    std::string source;  ///< The data asset that it came from, if any: those of two assets are never equal.
};

class PanelRequestData : public DataAsset, public IPanelRequest {
public:
    static void Describe(TypeBuilder<PanelRequestData>& type) {
        type.Field("panelRequest", &PanelRequestData::panelRequest);
    }

    const AssetReference<ObjectTemplate>& PanelAsset() const override { return panelRequest.panelAsset; }
    int Layer() const override { return panelRequest.layer; }
    PanelRequest Request() const { return {panelRequest.panelAsset, panelRequest.layer, AssetName()}; }

private:
    PanelRequest panelRequest;
};

inline PanelRequest PanelRequest::Of(const IPanelRequest& request) {
    if (const auto* data = dynamic_cast<const PanelRequestData*>(&request)) return data->Request();
    if (const auto* value = dynamic_cast<const PanelRequest*>(&request)) return *value;
    return {request.PanelAsset(), request.Layer()};
}

}  // namespace Pellimore::UIFramework

using Pellimore::UIFramework::IPanelRequest;
using Pellimore::UIFramework::PanelRequest;
using Pellimore::UIFramework::PanelRequestData;
