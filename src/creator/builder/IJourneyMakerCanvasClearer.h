#pragma once

/// Clears the whole creation: what the clear button calls.
class IJourneyMakerCanvasClearer {
public:
    virtual ~IJourneyMakerCanvasClearer() = default;
    virtual void Clear() = 0;
};
