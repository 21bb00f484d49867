#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/SceneComponent.h"

class Texture;
class TrainCharacter;

/// For a showcase: an engine drives up to where it was put, without rails, greets the camera, and drives away.
class Demo : public SceneComponent {
public:
    static void Describe(TypeBuilder<Demo>& type);

private:
    void OnStarted() override { StartRoutine(Perform()); }
    TimedRoutine Perform();
    TimedRoutine DriveTo(Vec3 parkingSpot);
    TimedRoutine Greet();
    Vec3 FarAhead() const;
    void LookAhead() const;

    Ref<TrainCharacter> brassick;
    // Scenes may set these, but nothing reads them.
    AssetRef<Texture> smileFaceTexture;
    AssetRef<Texture> smileFaceEyesClosedTexture;
    AssetRef<Texture> normalFaceTexture;
    AssetRef<Texture> normalFaceEyesClosedTexture;
    AssetRef<Texture> eyesWideFaceTexture;
    AssetRef<Texture> squintFaceTexture;

    float speed = 0;
};
