/*
 * Links siblings through pointers inside the transforms, so that joining or leaving a list
 * allocates nothing. Each transform also carries a rank that grows along its list, which lets
 * `Transform::ComesBefore` compare two siblings without walking between them.
 */
#include "engine/scene/TransformList.h"

#include <fmt/format.h>

#include "engine/scene/Transform.h"

Transform& TransformList::At(int index) const {
    if (index < 0 || index >= count) throw std::out_of_range(fmt::format("No child {} among {}", index, count));
    Transform* each = first;
    for (; index > 0; --index) each = each->nextSibling;
    return *each;
}

void TransformList::Insert(Transform& added, Transform* before) {
    // A reference to the slot that must end up pointing at `added`: the follower's back link, or
    // `last` when appending.
    Transform*& previous = before ? before->previousSibling : last;
    added.siblings = this;
    added.previousSibling = previous;
    added.nextSibling = before;
    (previous ? previous->nextSibling : first) = &added;
    previous = &added;
    ++count;

    // Removal leaves gaps in the ranks, and only those from the new entry onward are rewritten.
    // Ranks 0, 2 with an insertion between them become 0, 1, 2; appending touches just the new
    // one.
    for (Transform* each = &added; each; each = each->nextSibling) {
        each->siblingRank = each->previousSibling ? each->previousSibling->siblingRank + 1 : 0;
    }
}

void TransformList::Remove(Transform& removed) {
    (removed.previousSibling ? removed.previousSibling->nextSibling : first) = removed.nextSibling;
    (removed.nextSibling ? removed.nextSibling->previousSibling : last) = removed.previousSibling;
    removed.siblings = nullptr;
    // A loop standing on this transform still goes on, because its iterator took the next one
    // beforehand.
    removed.previousSibling = removed.nextSibling = nullptr;
    --count;
}
