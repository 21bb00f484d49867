#pragma once

#include <string>

namespace Bake {

class Job;
class Yaml;

/// Replaces each `{{name}}` from `values`, or else from `defaults`. A value that no blank takes is an error.
std::string FillBlanks(const std::string& svg, const Yaml& values, const Yaml& defaults);

/// PNG bytes, at the drawing's own width and height times `zoom`. Replaces `$names` from the palette first.
std::string RenderSvg(Job& job, const std::string& svg, float zoom = 1);

/// One SVG, one picture.
void BakePicture(Job& job);
/// Several pictures from one SVG with `{{blanks}}`: see docs/content.md.
void BakePictureSet(Job& job);

}  // namespace Bake
