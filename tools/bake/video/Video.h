#pragma once

namespace Bake {

class Job;

/// A Theora video from one SVG whose `{{blanks}}` are numbers that move: see docs/content.md.
void BakeVideo(Job& job);

}  // namespace Bake
