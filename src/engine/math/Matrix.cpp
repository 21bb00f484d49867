/*
 * Builds and inverts affine matrices, handling the three axes apart from the translation.
 */
#include "engine/math/Matrix.h"

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Mat4 InverseAffine(const Mat4& matrix) {
    const Mat3 axes(matrix);
    const Mat3 inverse = std::abs(glm::determinant(axes)) < 1e-30f ? Mat3(0) : glm::inverse(axes);
    Mat4 result(inverse);
    // Solving q = A * p + t for p gives a translation of A⁻¹ * -t.
    result[3] = Vec4(inverse * -Vec3(matrix[3]), 1);
    return result;
}
