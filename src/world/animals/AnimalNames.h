#pragma once

#include "core/context/GameContext.h"
#include "engine/animation/AnimatorId.h"

// What the animals' animators and sounds are called, the same in every animal that has them.
namespace AnimalNames {

inline constexpr AnimatorId Moo = "Moo";
inline constexpr AnimatorId Speak = "Speak";
inline constexpr AnimatorId IsWalking = "isWalking";
inline constexpr AnimatorId IsSleeping = "isSleeping";

inline constexpr const char* FirstMoo = "cgv_sfx_j2_cow_moo_01";
inline constexpr const char* SecondMoo = "cgv_sfx_j2_cow_moo_02";
inline constexpr const char* WalkingLoop = "cgv_sfx_j2_cow_walking_loop";

inline bool IsEvening() { return GameContext::DayTime.Period() == TimePeriod::Evening; }

}  // namespace AnimalNames
