#include "engine/ui/layout/LayoutQueue.h"

#include <algorithm>

#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutItem.h"
#include "engine/ui/layout/SizeFitter.h"

namespace {

/// A layout that resizes something is checked again. One that never settles goes on in the next frame.
constexpr int MaxRounds = 8;

template <class T>
Ref<T> FindEnabled(Ref<RectTransform> rect) {
    const Ref<T> component = rect ? rect->GetComponent<T>() : nullptr;
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

/// The outermost of the groups that hold one another and, in the end, `rect`.
Ref<RectTransform> LayoutRoot(Ref<RectTransform> rect) {
    const bool isInGroup = FindEnabled<LayoutGroup>(rect->Parent()) && !LayoutItem::IsIgnored(*rect);
    return isInGroup ? LayoutRoot(rect->Parent()) : rect;
}

void Arrange(Ref<RectTransform> rect, Dimension dimension) {
    if (const auto fitter = FindEnabled<SizeFitter>(rect)) fitter->Fit(dimension);
    if (const auto group = FindEnabled<LayoutGroup>(rect)) {
        group->Arrange(dimension);
        for (const Ref<RectTransform>& item : group->Items()) Arrange(item, dimension);
    }
}

}  // namespace

void LayoutQueue::Add(RectTransform& changed) { waiting.emplace_back(changed); }

void LayoutQueue::Run() {
    for (int round = 0; round < MaxRounds && !waiting.empty(); ++round) {
        for (const Ref<RectTransform>& root : TakeRoots()) {
            // Widths first: the height of a text or a grid depends on its width.
            Guarded(root, [&] { Arrange(root, Horizontal); });
            Guarded(root, [&] { Arrange(root, Vertical); });
        }
    }
}

std::vector<Ref<RectTransform>> LayoutQueue::TakeRoots() {
    std::vector<Ref<RectTransform>> roots;
    for (const Ref<RectTransform>& rect : std::exchange(waiting, {})) {
        if (!rect) continue;
        rect->isQueued = false;
        rect->Place();  // It may have a new parent.
        const Ref<RectTransform> root = LayoutRoot(rect);
        if (std::ranges::find(roots, root) == roots.end()) roots.push_back(root);
    }
    return roots;
}
