#include "bake/Kinds.h"

#include "bake/files/PlainFiles.h"

namespace Bake {

std::vector<Kind> AllKinds() {
    return {
        {"animation/", {".yaml"}, {"files"}, BakeJson},
        {"data/", {".yaml"}, {"files"}, BakeJson},
        {"fonts/", {".yaml"}, {"files"}, BakeFonts},
        {"settings/", {".yaml"}, {"files"}, BakeJson},
        {"", {".glb", ".png", ".ogg", ".ogv", ".ttf", ".otf", ".json", ".xml", ".txt"}, {"files"}, CopyFile, true},
    };
}

}  // namespace Bake
