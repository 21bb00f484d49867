#pragma once

#include "engine/scene/SceneComponent.h"

namespace CGV::Sensors {

struct SensorData {
    std::string ToString() const;

    float Distance = 0;
    std::string Tag;
    Ref<::Transform> Transform;
    Vec3 Position;
    std::string Name;
    ::Layer Layer;
    std::int64_t TimeStamp = 0;
};

/// Makes records of the same transform count as one, as the hash and the equality of a set.
struct SensorDataEqualityComparer {
    bool operator()(const SensorData& a, const SensorData& b) const { return a.Transform == b.Transform; }
    std::size_t operator()(const SensorData& data) const { return std::hash<Ref<Transform>>()(data.Transform); }
};

class IDataSensor {
public:
    virtual ~IDataSensor() = default;
    virtual std::vector<SensorData> CollectSensorData() = 0;
};

/// Looks ahead with a fan of rays.
class RaycastSensor : public SceneComponent, public IDataSensor {
public:
    static void Describe(TypeBuilder<RaycastSensor>& type);

    /// One record for each ray that hits: the middle one, then each side's from the outermost in.
    std::vector<SensorData> CollectSensorData() override;

private:
    void Cast(float degrees, std::vector<SensorData>& hits) const;

    LayerMask layerMask;
    int raysPerDirection = 1;
    int maxRayDegrees = 45;
    float rayLength = 10;
    float startVerticalOffset = 0;
    float endVerticalOffset = 0;
};

}  // namespace CGV::Sensors

using CGV::Sensors::RaycastSensor;
