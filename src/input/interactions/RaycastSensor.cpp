/*
 * Sweeps a flat fan of physics rays from the sensor and returns what they hit. CollectSensorData
 * chooses the angles, and Cast turns each into a ray and appends a record on a hit. Two rays that
 * strike one object give two records, which a set using the header's comparer merges.
 */
#include "input/interactions/RaycastSensor.h"

#include "engine/physics/Physics.h"

namespace CGV::Sensors {

std::string SensorData::ToString() const {
    return fmt::format("[SensorData] Name=({0}), Tag=({1}), Transform=({2}), Position=({3})", Name, Tag,
                       Transform ? Transform->DebugName() : "", Value(Position).ToString());
}

void RaycastSensor::Describe(TypeBuilder<RaycastSensor>& type) {
    type.Field("layerMask", &RaycastSensor::layerMask);
    type.Field("raysPerDirection", &RaycastSensor::raysPerDirection);
    type.Field("maxRayDegrees", &RaycastSensor::maxRayDegrees);
    type.Field("rayLength", &RaycastSensor::rayLength);
    type.Field("startVerticalOffset", &RaycastSensor::startVerticalOffset);
    type.Field("endVerticalOffset", &RaycastSensor::endVerticalOffset);
}

std::vector<SensorData> RaycastSensor::CollectSensorData() {
    std::vector<SensorData> hits;
    Cast(0, hits);
    for (const float side : {-1.0f, 1.0f}) {
        // With 3 rays per direction and 45 degrees, a side gets 45, 30 and 15. With 0 the loop
        // body never runs, so nothing is divided by zero and just the middle ray remains.
        for (int ray = raysPerDirection; ray > 0; --ray)
            Cast(side * float(maxRayDegrees * ray) / float(raysPerDirection), hits);
    }
    return hits;
}

void RaycastSensor::Cast(float degrees, std::vector<SensorData>& hits) const {
    const Transform& sensor = GetTransform();
    const Vec3 start = sensor.Position() + Axis::Up * startVerticalOffset;
    // The fan turns about the sensor's own up axis, while the offsets go along the world's. Equal
    // offsets cancel out in end minus start; unequal ones tilt the ray.
    const Vec3 end = sensor.Position() + AngleAxis(degrees, sensor.Up()) * sensor.Forward() * rayLength +
                     Axis::Up * endVerticalOffset;
    if (const auto hit = Physics::Raycast({start, end - start}, rayLength, layerMask)) {
        const SceneObject& object = hit->GetObject();
        hits.push_back(
            {hit->distance, object.Tag(), object.GetTransform(), hit->point, object.Name(), object.GetLayer()});
    }
}

}  // namespace CGV::Sensors
