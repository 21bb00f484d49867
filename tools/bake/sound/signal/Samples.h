#pragma once

#include <span>
#include <vector>

namespace Bake {

inline constexpr int SampleRate = 44100;

/// One channel at `SampleRate`; full scale is 1.
using Samples = std::vector<float>;
/// One channel, or left and right, of equal length.
using Channels = std::vector<Samples>;

std::size_t ToFrames(double seconds);
float ToGain(float decibels);
float ToDecibels(float gain);
/// The ratio between two frequencies that many semitones apart.
float ToRatio(float semitones);

/// The value at `fraction` (0 to 1) along evenly spaced points joined by straight lines.
float Along(std::span<const float> points, float fraction);
/// The value between two samples; silence outside them.
float Between(const Samples& samples, double position);

void Amplify(Samples& samples, float gain);
void Amplify(Channels& channels, float gain);
/// Adds `source` from frame `start` on, lengthening `target` as needed.
void MixInto(Samples& target, const Samples& source, std::size_t start = 0, float gain = 1);
/// Equal-power fades, so that two noises crossing over keep their loudness.
void FadeEnds(Samples& samples, float inSeconds, float outSeconds);
/// Drops the end of a sound from where it has died away.
void TrimTail(Channels& channels);
/// Lays whatever rings on past `frames` over the start, as it would sound the second time round.
void FoldIntoLoop(Samples& samples, std::size_t frames);
/// Reads `step` source samples for each one written, through a windowed sinc.
Samples Resample(const Samples& source, double step);

float Peak(const Channels& channels);

}  // namespace Bake
