// Small value functions on three-float vectors, colours, 4 x 4 matrices and angles, shared by the
// scene objects, the camera, the lights, the particles and the model readers. Angles are degrees
// everywhere except inside the trigonometric functions.
#pragma once

struct Vector3 {
  float x, y, z;
};

struct Color4 {
  float r, g, b, a;
};

// Column-major, as OpenGL keeps it: elements 12, 13 and 14 are the translation.
using Matrix = float[16];

constexpr float Pi = 3.14159265358979f;

Vector3 MakeVector3(float x, float y, float z);
Vector3 SubVector3(Vector3 a, Vector3 b);
Vector3 AddVector3(Vector3 a, Vector3 b);
Vector3 ScaleVector3(float s, Vector3 v);
Vector3 MulVector3(Vector3 v, float s);
Vector3 DivVector3(Vector3 v, float s);
float DotVector3(Vector3 a, Vector3 b);
Vector3 CrossVector3(Vector3 a, Vector3 b);
float LengthVector3(Vector3 v);
// No test for a zero length: a zero vector gives not-a-number components.
Vector3 NormalizeVector3(Vector3 v);

Color4 ScaleColor4(Color4 c, float s);
Color4 AddColor4(Color4 c, Color4 d);

float RadToDeg(float x);
float DegToRad(float x);

void LoadIdentityMatrix(float m[16]);
// A copy of m whose translation (elements 12 to 14) is multiplied by s.
void ScaleMatrixTranslation(float s, const float m[16], float out[16]);
// The rotation that turns an object at a to face b, its up as close to world up as possible:
// rows s, u, f (side, up, forward); the translation stays 0.
void BuildOrientationMatrix(float m[16], Vector3 a, Vector3 b);
