#pragma once

namespace Bake {

class Job;

/// A file of sound recipes and events becomes clips, lip-sync cues, groups and events: see docs/sound.md.
void BakeSounds(Job& job);

}  // namespace Bake
