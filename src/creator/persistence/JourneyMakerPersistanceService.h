#pragma once

#include "creator/persistence/IJourneyMakerPersistanceService.h"
#include "engine/scene/Installer.h"

/// Keeps the creation in memory, reads the saved map once when made, and writes all of it at the end of every frame
/// that changed it.
class JourneyMakerPersistanceService : public Object, public IJourneyMakerPersistanceService {
public:
    static constexpr const char* SaveKey = "JourneyMakerPersistanceService_key";

    JourneyMakerPersistanceService();

    void AddTrack(const TrackSegment& segment) override;
    void DeleteTrack(const TrackSegment& segment) override;
    void AddProp(const Prop& prop) override;
    void DeleteProp(const Prop& prop) override;
    std::shared_ptr<TrackMapRequest> LoadTrackMap(bool ignoreDirtyFlag) override;
    void Clear() override;

private:
    void Load();
    void Save() const;

    std::vector<TrackSegment> trackSegments;  ///< In the order added.
    std::vector<Prop> props;                  ///< In the order added.
};

/// Binds the one store of the run, made when first asked for.
class JourneyMakerPersistenceServiceInstaller : public Installer {
    void InstallBindings(Container& container) override {
        container.BindLazily<IJourneyMakerPersistanceService, JourneyMakerPersistanceService>();
    }
};
