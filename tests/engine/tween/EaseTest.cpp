/*
 * Checks the easing functions at their two ends and against values worked out at three tenths,
 * such as 1 - 0.7 * 0.7 = 0.51 for OutQuad.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

TEST(Ease, EveryEaseRunsFromExactlyZeroToExactlyOne) {
    // The loop relies on the enum running without gaps from 0 to InOutBounce; an ease placed after
    // that would go untested.
    for (int index = 0; index <= int(Ease::InOutBounce); ++index) {
        EXPECT_EQ(Eases::Of(Ease(index))(0), 0) << index;
        EXPECT_EQ(Eases::Of(Ease(index))(1), 1) << index;
    }
}

TEST(Ease, MatchesThePublishedEquations) {
    const std::pair<Ease, float> valuesAtThreeTenths[] = {
        {Ease::InSine, 0.108993f},     {Ease::OutQuad, 0.51f},      {Ease::InOutCubic, 0.108f},
        {Ease::OutQuart, 0.7599f},     {Ease::InQuint, 0.00243f},   {Ease::OutExpo, 0.875f},
        {Ease::InOutCirc, 0.1f},       {Ease::OutElastic, 1.0f},    {Ease::OutBack, 0.907132f},
        {Ease::InOutBack, -0.078833f}, {Ease::OutBounce, 0.680625f}};
    for (const auto& [ease, value] : valuesAtThreeTenths) EXPECT_NEAR(Eases::Of(ease)(0.3f), value, 1e-5) << int(ease);
    EXPECT_NEAR(Eases::Of(Ease::OutElastic)(0.2f), 1.25f, 1e-5);
}
