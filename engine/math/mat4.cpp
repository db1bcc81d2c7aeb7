/*
 * Builds, multiplies, applies and inverts 4x4 transforms. Elements are addressed as m[row][column]
 * and vectors are treated as columns, so translation sits in the last column and the right-hand
 * factor of a product acts first. TRS, both Multiply methods and Inverse all depend on that layout
 * and have to change together.
 */
#include "engine/math/mat4.h"

#include <cmath>

namespace engine {

// Each column is a scaled axis after rotation, so a point is scaled first, then rotated, then
// moved. With scale (2, 3, 4), no rotation and translation (5, 0, 0), the point (1, 1, 1) lands on
// (7, 3, 4). The bottom row is not written here and keeps what a default Mat4 holds.
Mat4 Mat4::TRS(const Vec3& t, const Quat& r, const Vec3& s) {
  const Vec3 cx = r * Vec3{s.x, 0, 0};
  const Vec3 cy = r * Vec3{0, s.y, 0};
  const Vec3 cz = r * Vec3{0, 0, s.z};
  Mat4 out;
  out.m[0][0] = cx.x;
  out.m[0][1] = cy.x;
  out.m[0][2] = cz.x;
  out.m[0][3] = t.x;
  out.m[1][0] = cx.y;
  out.m[1][1] = cy.y;
  out.m[1][2] = cz.y;
  out.m[1][3] = t.y;
  out.m[2][0] = cx.z;
  out.m[2][1] = cy.z;
  out.m[2][2] = cz.z;
  out.m[2][3] = t.z;
  return out;
}

// For a * b, applying the product to a point applies b and then a, so swapping the operands
// changes the result. The sum goes into a separate matrix because every element of both operands
// is read more than once.
Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 out;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      out.m[r][c] = m[r][0] * o.m[0][c] + m[r][1] * o.m[1][c] + m[r][2] * o.m[2][c] + m[r][3] * o.m[3][c];
    }
  }
  return out;
}

Vec3 Mat4::MultiplyPoint(const Vec3& p) const {
  const float x = m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3];
  const float y = m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3];
  const float z = m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3];
  const float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
  // An affine matrix gives w = 1 and skips the division. A projective result of (4, 6, 8) with w =
  // 2 becomes (2, 3, 4). When w is almost zero the undivided coordinates are returned, which
  // avoids dividing by zero.
  if (std::fabs(w) > 1e-12f && w != 1.0f) return {x / w, y / w, z / w};
  return {x, y, z};
}

// Leaves out the translation column and the bottom row, so it suits directions and offsets. The
// result is not normalised: scale in the matrix changes its length.
Vec3 Mat4::MultiplyVector(const Vec3& v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Mat4 Mat4::Inverse() const {
  // Cofactor expansion on the flattened matrix.
  float a[16], inv[16];
  // Row-major order: m[1][2] becomes a[6]. The same mapping is used to write the result back.
  for (int i = 0; i < 16; ++i) a[i] = m[i / 4][i % 4];
  // inv receives the cofactors already transposed, so inv[4], in row 1 and column 0, is the
  // cofactor of a[1], in row 0 and column 1. Signs and indices follow that pattern in all sixteen
  // entries.
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] -
           a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] +
           a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] -
           a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] +
            a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
            a[8] * a[2] * a[5];
  // Expands along the first row, reusing the cofactors just stored in the first column of inv.
  const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  // A singular matrix yields the identity, which callers cannot tell apart from a real inverse.
  // The limit applies to the determinant, which for a uniform scale is its cube: a scale of 1e-7
  // gives about 1e-21 and counts as singular.
  if (std::fabs(det) < 1e-20f) return Identity();
  Mat4 out;
  // For a uniform scale of 2 the determinant is 8 and inv[0] is 4, giving the expected 0.5.
  for (int i = 0; i < 16; ++i) out.m[i / 4][i % 4] = inv[i] / det;
  return out;
}

}  // namespace engine
