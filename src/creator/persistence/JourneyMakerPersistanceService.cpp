#include "creator/persistence/JourneyMakerPersistanceService.h"

#include <algorithm>

#include "creator/persistence/SerializedMap.h"
#include "engine/platform/Preferences.h"

namespace {

/// Removes the first record equal to `record`, and tells whether there was one.
template <class T>
bool RemoveFirst(std::vector<T>& records, const T& record) {
    const auto found = std::ranges::find(records, record);
    if (found == records.end()) return false;
    records.erase(found);
    return true;
}

}  // namespace

JourneyMakerPersistanceService::JourneyMakerPersistanceService() { Load(); }

void JourneyMakerPersistanceService::Load() {
    const std::string text = Preferences::GetString(SaveKey);
    if (text.empty()) return;
    std::optional<SerializedMap> map = SerializedMap::Read(text);
    if (!map) return Log::Warning("The saved creation cannot be read, and is left as it is");
    trackSegments = std::move(map->trackSegments);
    props = std::move(map->props);
}

// The preferences are written at the end of the frame, so that all that one tap changes reaches the disk in one go.
void JourneyMakerPersistanceService::Save() const {
    Preferences::SetString(SaveKey, SerializedMap::Write(trackSegments, props));
}

void JourneyMakerPersistanceService::AddTrack(const TrackSegment& segment) {
    trackSegments.push_back(segment);
    Save();
}

void JourneyMakerPersistanceService::DeleteTrack(const TrackSegment& segment) {
    if (!RemoveFirst(trackSegments, segment)) return;
    Log::Info("A segment was removed!");
    Save();
}

void JourneyMakerPersistanceService::AddProp(const Prop& prop) {
    props.push_back(prop);
    Save();
}

void JourneyMakerPersistanceService::DeleteProp(const Prop& prop) {
    if (RemoveFirst(props, prop)) Save();
}

std::shared_ptr<TrackMapRequest> JourneyMakerPersistanceService::LoadTrackMap(bool) {
    return std::make_shared<TrackMapRequest>([this] { return TrackMap(props, trackSegments); });
}

void JourneyMakerPersistanceService::Clear() {
    trackSegments.clear();
    props.clear();
    Preferences::DeleteKey(SaveKey);
}
