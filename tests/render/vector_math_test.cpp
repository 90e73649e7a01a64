/*
 * Checks the vector, colour and matrix helpers against results worked out by hand. Matrices are 16
 * floats in OpenGL's column order, so the translation sits at 12 to 14 and a row is read in steps
 * of four. The tests share no state, only the ExpectVector comparison.
 */
#include "render/vector_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The tolerance is absolute, which suits the small values used here.
void ExpectVector(Vector3 v, float x, float y, float z) {
  EXPECT_NEAR(v.x, x, 1e-6f);
  EXPECT_NEAR(v.y, y, 1e-6f);
  EXPECT_NEAR(v.z, z, 1e-6f);
}

TEST(VectorMath, AnglesConvertThroughPi) {
  EXPECT_NEAR(RadToDeg(3.14159265f), 180.0f, 1e-4f);
  EXPECT_NEAR(DegToRad(90.0f), 3.14159265f / 2.0f, 1e-6f);
  EXPECT_NEAR(RadToDeg(DegToRad(-37.5f)), -37.5f, 1e-4f);
}

TEST(VectorMath, VectorOperations) {
  const Vector3 a = MakeVector3(1, 2, 3), b = MakeVector3(-4, 5, 0.5f);
  ExpectVector(AddVector3(a, b), -3, 7, 3.5f);
  ExpectVector(SubVector3(a, b), 5, -3, 2.5f);
  ExpectVector(ScaleVector3(2, a), 2, 4, 6);
  ExpectVector(MulVector3(a, -1), -1, -2, -3);
  ExpectVector(DivVector3(a, 2), 0.5f, 1, 1.5f);
  EXPECT_FLOAT_EQ(DotVector3(a, b), -4 + 10 + 1.5f);
  ExpectVector(CrossVector3(MakeVector3(1, 0, 0), MakeVector3(0, 1, 0)), 0, 0, 1);
  // Worked out, this is (1 - 15, -12 - 0.5, 5 + 8) = (-14, -12.5, 13).
  ExpectVector(CrossVector3(a, b), 2 * 0.5f - 3 * 5, 3 * -4 - 1 * 0.5f, 1 * 5 - 2 * -4);
  EXPECT_FLOAT_EQ(LengthVector3(MakeVector3(3, 4, 12)), 13);
  ExpectVector(NormalizeVector3(MakeVector3(0, 0, -7)), 0, 0, -1);
  // No guard: a zero vector has no direction.
  EXPECT_TRUE(std::isnan(NormalizeVector3(MakeVector3(0, 0, 0)).x));
}

TEST(VectorMath, ColourOperations) {
  const Color4 c = ScaleColor4(Color4{0.2f, 0.4f, 0.6f, 1}, 0.5f);
  const Color4 d = AddColor4(c, Color4{0.1f, 0.1f, 0.1f, 0.25f});
  EXPECT_FLOAT_EQ(d.r, 0.2f);
  EXPECT_FLOAT_EQ(d.g, 0.3f);
  EXPECT_FLOAT_EQ(d.b, 0.4f);
  // Alpha is scaled and added like the other channels: 1 * 0.5 + 0.25 = 0.75.
  EXPECT_FLOAT_EQ(d.a, 0.75f);
}

TEST(VectorMath, OrientationFacingAlongX) {
  float m[16];
  BuildOrientationMatrix(m, MakeVector3(0, 0, 0), MakeVector3(1, 0, 0));
  // Forward (1, 0, 0) is stored unnegated at 2, 6 and 10, and the side row is up cross forward,
  // (0, 0, -1).
  const float expected[16] = {0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 0, 1};
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], expected[i], 1e-6f) << "element " << i;
}

TEST(VectorMath, OrientationKeepsUpNearWorldUpAndIgnoresPlace) {
  float m[16];
  // Looking down and sideways from a raised point: the rows stay orthonormal, forward points at
  // the target, and the translation stays zero.
  BuildOrientationMatrix(m, MakeVector3(2, 3, 4), MakeVector3(2 + 3, 3 - 4, 4));
  const Vector3 s{m[0], m[4], m[8]}, u{m[1], m[5], m[9]}, f{m[2], m[6], m[10]};
  // The offset (3, -4, 0) has length 5, giving (0.6, -0.8, 0).
  ExpectVector(f, 0.6f, -0.8f, 0);
  EXPECT_NEAR(DotVector3(s, u), 0, 1e-6f);
  EXPECT_NEAR(DotVector3(u, f), 0, 1e-6f);
  EXPECT_NEAR(LengthVector3(u), 1, 1e-6f);
  // A flipped up vector would pass the angle and length checks, so its sign is tested too.
  EXPECT_GT(u.y, 0);
  EXPECT_EQ(m[12], 0);
  EXPECT_EQ(m[13], 0);
  EXPECT_EQ(m[14], 0);
}

TEST(VectorMath, TranslationScalesAloneAndIdentity) {
  float m[16];
  LoadIdentityMatrix(m);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m[i], (i % 5 == 0) ? 1.0f : 0.0f);
  // Distinct values 1 to 16 expose a misplaced element: out[12] becomes 13 * 0.035 = 0.455 while
  // out[15] stays 16.
  for (int i = 0; i < 16; ++i) m[i] = static_cast<float>(i + 1);
  float out[16];
  ScaleMatrixTranslation(0.035f, m, out);
  for (int i = 0; i < 16; ++i) {
    const float want = (i >= 12 && i <= 14) ? m[i] * 0.035f : m[i];
    EXPECT_FLOAT_EQ(out[i], want) << "element " << i;
  }
}

}  // namespace
