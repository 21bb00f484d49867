#pragma once

/// In the late frame faces turn last, once the camera that they turn to has moved.
inline constexpr int FacePriority = 50;
