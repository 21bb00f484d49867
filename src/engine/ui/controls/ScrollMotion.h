#pragma once

/// What a scroll view does at the ends of its content.
enum class ScrollEnds { Elastic, Clamped, Unlimited };

/// The positions of the content, along one direction, at which it covers its view.
struct ScrollRange {
    /// The move that would bring `position` back into the range.
    float Correction(float position) const;

    float lowest = 0;
    float highest = 0;
    float viewSize = 0;
};

/// How scrolled content moves along one direction.
struct ScrollMotion {
    /// Where the content goes when a finger asks for `wanted`: past an elastic end it follows less and less.
    float Drag(float wanted, const ScrollRange& range) const;
    /// One step without a finger: coasting, or springing back from beyond an end. Returns the new position.
    float Coast(float position, float& velocity, const ScrollRange& range, float deltaTime) const;

    ScrollEnds ends = ScrollEnds::Elastic;
    float springTime = 0.1f;  ///< Seconds, roughly, to come back from beyond an end.
    float glide = 0.13f;      ///< The share of its speed that coasting content keeps after a second; 0 for no inertia.
};
