#pragma once

#include <functional>

#include "playtest/script/MemberPath.h"
#include "playtest/script/Words.h"

namespace Playtest {

struct Verdict {
    bool holds = false;
    std::string seen;  ///< How things are, in words.
};

/// A missing object or component makes it false, since one may yet appear. An unknown member throws.
using Condition = std::function<Verdict()>;

Condition ReadCondition(Words& words);

}  // namespace Playtest
