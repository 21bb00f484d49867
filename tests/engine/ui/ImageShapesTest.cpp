#include <gtest/gtest.h>

#include "engine/ui/graphics/ImageShapes.h"

namespace {

struct CoverCase {
    Vec2 area;
    Vec2 picture;
    Vec2 pivot;
    Rect uv;
};

// A picture that covers a screen of another shape keeps its proportions and loses what overflows, on the side away
// from its pivot.
TEST(ImageShapesTest, ACoveringPictureKeepsItsShapeAndIsCutWhereItOverflows) {
    const CoverCase cases[] = {
        {{1600, 720}, {1280, 720}, {0.5f, 0.5f}, {0, 0.1f, 1, 0.8f}},
        {{960, 720}, {1280, 720}, {0.5f, 0.5f}, {0.125f, 0, 0.75f, 1}},
        {{960, 720}, {1280, 720}, {0, 0.5f}, {0, 0, 0.75f, 1}},
        {{960, 720}, {1280, 720}, {1, 0.5f}, {0.25f, 0, 0.75f, 1}},
        {{640, 360}, {1280, 720}, {0.5f, 0.5f}, {0, 0, 1, 1}},
    };
    for (const CoverCase& c : cases) {
        const PictureQuad quad = CoverArea({10, 20, c.area.x, c.area.y}, c.picture, c.pivot);
        EXPECT_EQ(quad.area.x, 10);
        EXPECT_EQ(quad.area.width, c.area.x);
        EXPECT_NEAR(quad.uv.x, c.uv.x, 1e-5f) << c.area.x;
        EXPECT_NEAR(quad.uv.y, c.uv.y, 1e-5f) << c.area.x;
        EXPECT_NEAR(quad.uv.width, c.uv.width, 1e-5f) << c.area.x;
        EXPECT_NEAR(quad.uv.height, c.uv.height, 1e-5f) << c.area.x;
    }
}

}  // namespace
