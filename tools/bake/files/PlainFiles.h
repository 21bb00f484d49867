#pragma once

namespace Bake {

class Job;

void CopyFile(Job& job);
/// YAML to JSON of the same shape.
void BakeJson(Job& job);
/// A list of `name: /path/of/an/installed/font`; each becomes fonts/name.ttf or fonts/name.otf.
void BakeFonts(Job& job);

}  // namespace Bake
