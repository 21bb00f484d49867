#pragma once

#include "engine/tween/Motion.h"

namespace Detail {

/// Plays the motions it owns along one time line. Losing any of them ends the whole.
class SequenceMotion : public Motion {
public:
    explicit SequenceMotion(const Object& target) : Motion(target, 0) { ease = Eases::Linear; }

    void Append(std::unique_ptr<Motion> motion);
    /// Starts together with the motion appended last.
    void Join(std::unique_ptr<Motion> motion);

private:
    struct Step {
        double start;
        std::unique_ptr<Motion> motion;
    };

    void Show(float progress) override;
    void Rewind() override;
    void PlayTo(double time);
    void PlayBackTo(double time);

    std::vector<Step> steps;  ///< In order of start.
    double lastStart = 0;
    double shownTime = 0;
};

}  // namespace Detail
