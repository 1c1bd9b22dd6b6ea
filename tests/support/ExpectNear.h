#pragma once
// Component-wise closeness of two points, for results that pass through float transforms.
#include <gtest/gtest.h>

#include "engine/Math.h"

namespace testsupport {

inline void ExpectNear(engine::Vector3 a, engine::Vector3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace testsupport
