#include "creator/persistence/SerializedMap.h"

#include <nlohmann/json.hpp>

namespace {

/// Keys stay in the order written, and numbers are single precision, so that they read back exactly.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;
/// Read in double precision, so that a number too large for a float still reads (as infinite) and spoils only itself.
using ReadJson = nlohmann::ordered_json;
using Prop = SerializedMap::Prop;

Json Write(Vec3 v) { return {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

Json Write(Quat q) { return {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}}; }

Json Write(const SerializedTrackSegment& segment) {
    return {{"StartPos", Write(segment.StartPos)},
            {"StartRotation", Write(segment.StartRotation)},
            {"EndPosition", Write(segment.EndPosition)},
            {"EndRotation", Write(segment.EndRotation)}};
}

Json Write(const SerializedProp& prop) { return {{"Id", prop.Id}, {"Position", Write(prop.Position)}}; }

/// A member of an object, or null when it is missing or the value is no object.
const ReadJson& Member(const ReadJson& object, const char* key) {
    static const ReadJson missing;
    if (!object.is_object()) return missing;
    const auto found = object.find(key);
    return found == object.end() ? missing : *found;
}

/// Beyond a float's range a number reads as infinite, which the builder then refuses.
float ToFloat(double value) {
    constexpr double Largest = std::numeric_limits<float>::max();
    if (std::abs(value) > Largest)
        return std::copysign(std::numeric_limits<float>::infinity(), float(value > 0 ? 1 : -1));
    return float(value);
}

float ReadNumber(const ReadJson& object, const char* key, float fallback) {
    const ReadJson& value = Member(object, key);
    return value.is_number() ? ToFloat(value.get<double>()) : fallback;
}

Vec3 ReadVector(const ReadJson& value) {
    return {ReadNumber(value, "x", 0), ReadNumber(value, "y", 0), ReadNumber(value, "z", 0)};
}

/// A missing rotation is none. A record's own rotation of all zeros is kept as it is.
Quat ReadRotation(const ReadJson& value) {
    if (!value.is_object()) return {};
    return Quat(ReadNumber(value, "w", 0), ReadNumber(value, "x", 0), ReadNumber(value, "y", 0),
                ReadNumber(value, "z", 0));
}

TrackSegment ReadSegment(const ReadJson& value) {
    return {ReadVector(Member(value, "StartPos")), ReadRotation(Member(value, "StartRotation")),
            ReadVector(Member(value, "EndPosition")), ReadRotation(Member(value, "EndRotation"))};
}

Prop ReadProp(const ReadJson& value) {
    const ReadJson& id = Member(value, "Id");
    return {id.is_string() ? id.get<std::string>() : "", ReadVector(Member(value, "Position"))};
}

template <class T>
std::vector<T> ReadArray(const ReadJson& map, const char* key, T (*read)(const ReadJson&)) {
    std::vector<T> records;
    const ReadJson& array = Member(map, key);
    if (!array.is_array()) return records;
    for (const ReadJson& each : array) records.push_back(read(each));
    return records;
}

}  // namespace

std::string SerializedMap::Write(std::span<const TrackSegment> trackSegments, std::span<const Prop> props) {
    Json segments = Json::array(), placed = Json::array();
    for (const TrackSegment& segment : trackSegments) {
        segments.push_back(::Write(SerializedTrackSegment{segment.StartPos(), segment.StartRotation(),
                                                          segment.EndPosition(), segment.EndRotation()}));
    }
    for (const Prop& prop : props) placed.push_back(::Write(SerializedProp{prop.Id(), prop.Position()}));
    const Json map = {{"version", Version}, {"trackSegments", segments}, {"props", placed}};
    return map.dump();
}

std::optional<SerializedMap> SerializedMap::Read(const std::string& text) {
    const ReadJson map = ReadJson::parse(text, nullptr, false);
    if (!map.is_object()) return std::nullopt;
    SerializedMap read;
    const ReadJson& version = Member(map, "version");
    if (version.is_string()) read.version = version.get<std::string>();
    read.trackSegments = ReadArray(map, "trackSegments", &ReadSegment);
    read.props = ReadArray(map, "props", &ReadProp);
    return read;
}
