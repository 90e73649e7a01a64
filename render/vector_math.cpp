/*
 * Plain arithmetic on values, with no shared state; the matrix functions write into the caller's
 * array instead of returning one. BuildOrientationMatrix chains the vector functions into three
 * unit axes at right angles.
 */
#include "render/vector_math.h"

#include <cmath>

Vector3 MakeVector3(float x, float y, float z) { return Vector3{x, y, z}; }
Vector3 SubVector3(Vector3 a, Vector3 b) { return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector3 AddVector3(Vector3 a, Vector3 b) { return Vector3{a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector3 ScaleVector3(float s, Vector3 v) { return Vector3{s * v.x, s * v.y, s * v.z}; }
Vector3 MulVector3(Vector3 v, float s) { return Vector3{v.x * s, v.y * s, v.z * s}; }
Vector3 DivVector3(Vector3 v, float s) { return Vector3{v.x / s, v.y / s, v.z / s}; }
float DotVector3(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vector3 CrossVector3(Vector3 a, Vector3 b) {
  return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float LengthVector3(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
Vector3 NormalizeVector3(Vector3 v) { return DivVector3(v, LengthVector3(v)); }

Color4 ScaleColor4(Color4 c, float s) { return Color4{c.r * s, c.g * s, c.b * s, c.a * s}; }
Color4 AddColor4(Color4 c, Color4 d) { return Color4{c.r + d.r, c.g + d.g, c.b + d.b, c.a + d.a}; }

float RadToDeg(float x) { return x * 360.0f / (2.0f * Pi); }
float DegToRad(float x) { return Pi * x / 180.0f; }

void LoadIdentityMatrix(float m[16]) {
  // Multiples of 5 (0, 5, 10, 15) are the diagonal of a 4 x 4 matrix.
  for (int i = 0; i < 16; ++i) m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}

void ScaleMatrixTranslation(float s, const float m[16], float out[16]) {
  // The copy comes first and the scaling works on out, so out may be m itself.
  for (int i = 0; i < 16; ++i) out[i] = m[i];
  out[12] *= s;
  out[13] *= s;
  out[14] *= s;
}

void BuildOrientationMatrix(float m[16], Vector3 a, Vector3 b) {
  const Vector3 up{0.0f, 1.0f, 0.0f};
  Vector3 f = NormalizeVector3(SubVector3(b, a));
  // Taking away up's part along f leaves a vector at right angles to f. The direction from a to b
  // must not be vertical, or nothing is left to normalise.
  Vector3 u = NormalizeVector3(SubVector3(up, MulVector3(f, DotVector3(f, up))));
  // The order of the operands sets the sign: u (0, 1, 0) and f (0, 0, 1) give s (1, 0, 0).
  Vector3 s = NormalizeVector3(CrossVector3(u, f));
  LoadIdentityMatrix(m);
  // Steps of 4 run along a row in column-major order.
  m[0] = s.x;
  m[4] = s.y;
  m[8] = s.z;
  m[1] = u.x;
  m[5] = u.y;
  m[9] = u.z;
  m[2] = f.x;
  m[6] = f.y;
  m[10] = f.z;
}
