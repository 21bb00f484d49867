#pragma once

#include <vector>

#include "engine/base/Global.h"

class RectTransform;

/// The rectangles that changed since the last layout. While it is empty, layout costs nothing.
class LayoutQueue : public Global<LayoutQueue> {
public:
    void Add(RectTransform& changed);
    void Run();
    bool IsEmpty() const { return waiting.empty(); }

private:
    std::vector<Ref<RectTransform>> TakeRoots();

    std::vector<Ref<RectTransform>> waiting;
};
