/*
 * Lists which folders and endings the baker accepts, each with the function that bakes such a
 * source and the code folders whose digests enter its cache key. Baker takes the first row that
 * fits a path. The last row names no folder, so models/oak.png is copied although the models row
 * takes only .yaml.
 */
#include "bake/Kinds.h"

#include "bake/files/PlainFiles.h"
#include "bake/models/Models.h"
#include "bake/pictures/Pictures.h"
#include "bake/scenes/SceneKinds.h"
#include "bake/sound/Sounds.h"
#include "bake/terms/TermTable.h"
#include "bake/video/Video.h"

namespace Bake {

std::vector<Kind> AllKinds() {
    // Rows that share a folder are told apart by ending: pictures/a.svg goes to BakePicture,
    // pictures/a.yaml to BakePictureSet.
    return {
        {"animation/", {".yaml"}, {"files"}, BakeJson},
        {"data/", {".yaml"}, {"files"}, BakeJson},
        {"fonts/", {".yaml"}, {"files"}, BakeFonts},
        {"landscapes/", {".yaml"}, {}, [](Job&) {}},  // Styles, which only scenes read.
        {"models/", {".yaml"}, {"models"}, BakeModel},
        {"pictures/", {".svg"}, {"pictures"}, BakePicture},
        {"pictures/", {".yaml"}, {"pictures"}, BakePictureSet},
        {"resources/", {".svg"}, {"pictures"}, BakePicture},
        {"scenes/", {".yaml"}, {"scenes", "landscape", "models", "spline"}, BakeScene},
        {"settings/", {".yaml"}, {"files"}, BakeJson},
        {"templates/", {".yaml"}, {"scenes"}, BakeTemplate},
        {"terms/", {".yaml"}, {"terms"}, BakeTerms},
        {"videos/", {".yaml"}, {"video", "pictures"}, BakeVideo},
        {"sound/", {".yaml"}, {"sound"}, BakeSounds},
        {"", {".glb", ".png", ".ogg", ".ogv", ".ttf", ".otf", ".json", ".xml", ".txt"}, {"files"}, CopyFile, true},
    };
}

}  // namespace Bake
