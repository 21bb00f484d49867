#include "creator/persistence/SerializedMap.h"

#include <nlohmann/json.hpp>

namespace {

/// Keys stay in the order written, and numbers are single precision, so that they read back exactly.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;
using Prop = SerializedMap::Prop;

Json Write(Vec3 v) { return {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

Json Write(Quat q) { return {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}}; }

Json Write(const TrackSegment& segment) {
    return {{"StartPos", Write(segment.StartPos())},
            {"StartRotation", Write(segment.StartRotation())},
            {"EndPosition", Write(segment.EndPosition())},
            {"EndRotation", Write(segment.EndRotation())}};
}

Json Write(const Prop& prop) { return {{"Id", prop.Id()}, {"Position", Write(prop.Position())}}; }

/// A member of an object, or null when it is missing or the value is no object.
const Json& Member(const Json& object, const char* key) {
    static const Json missing;
    if (!object.is_object()) return missing;
    const auto found = object.find(key);
    return found == object.end() ? missing : *found;
}

float ReadNumber(const Json& object, const char* key, float fallback) {
    const Json& value = Member(object, key);
    return value.is_number() ? value.get<float>() : fallback;
}

Vec3 ReadVector(const Json& value) {
    return {ReadNumber(value, "x", 0), ReadNumber(value, "y", 0), ReadNumber(value, "z", 0)};
}

/// A missing rotation is none. A record's own rotation of all zeros is kept as it is.
Quat ReadRotation(const Json& value) {
    if (!value.is_object()) return {};
    return Quat(ReadNumber(value, "w", 0), ReadNumber(value, "x", 0), ReadNumber(value, "y", 0),
                ReadNumber(value, "z", 0));
}

TrackSegment ReadSegment(const Json& value) {
    return {ReadVector(Member(value, "StartPos")), ReadRotation(Member(value, "StartRotation")),
            ReadVector(Member(value, "EndPosition")), ReadRotation(Member(value, "EndRotation"))};
}

Prop ReadProp(const Json& value) {
    const Json& id = Member(value, "Id");
    return {id.is_string() ? id.get<std::string>() : "", ReadVector(Member(value, "Position"))};
}

template <class T>
std::vector<T> ReadArray(const Json& map, const char* key, T (*read)(const Json&)) {
    std::vector<T> records;
    const Json& array = Member(map, key);
    if (!array.is_array()) return records;
    for (const Json& each : array) records.push_back(read(each));
    return records;
}

}  // namespace

std::string SerializedMap::Write(std::span<const TrackSegment> trackSegments, std::span<const Prop> props) {
    Json segments = Json::array(), placed = Json::array();
    for (const TrackSegment& segment : trackSegments) segments.push_back(::Write(segment));
    for (const Prop& prop : props) placed.push_back(::Write(prop));
    const Json map = {{"version", Version}, {"trackSegments", segments}, {"props", placed}};
    return map.dump();
}

std::optional<SerializedMap> SerializedMap::Read(const std::string& text) {
    const Json map = Json::parse(text, nullptr, false);
    if (!map.is_object()) return std::nullopt;
    SerializedMap read;
    const Json& version = Member(map, "version");
    if (version.is_string()) read.version = version.get<std::string>();
    read.trackSegments = ReadArray(map, "trackSegments", &ReadSegment);
    read.props = ReadArray(map, "props", &ReadProp);
    return read;
}
