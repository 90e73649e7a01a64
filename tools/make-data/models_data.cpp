// Placeholder stages and dancers: the three 3DS stages of the model table with their material
// pictures, the loiter dancers' ".dan" files and the four dancer packs. The dancers are
// mannequins of boxes whose limbs move differently in every move, each animation as long as its
// move, so a player can tell the moves apart; the ponytail character carries a second mesh.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "audio/stage_movie.h"
#include "render/dancer_packs.h"
#include "gameplay/move_table.h"
#include "tables/gameplay_tables.h"
#include "tables/render_tables.h"
#include "tools/make-data/make_data.h"
#include "tools/make-data/pictures.h"

namespace makedata {

namespace {

using Bytes = std::vector<uint8_t>;

void F32(Bytes& b, float f) {
  uint32_t bits;
  static_assert(sizeof bits == sizeof f, "float is 32 bits");
  std::memcpy(&bits, &f, 4);
  PutU32(b, bits);
}
void Text(Bytes& b, const std::string& s, size_t field = 0) {
  b.insert(b.end(), s.begin(), s.end());
  if (field == 0) {
    b.push_back(0);
  } else {
    for (size_t i = s.size(); i < field; ++i) b.push_back(0);
  }
}
void Append(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }

struct V3 {
  float x, y, z;
};
V3 Add(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 Mul(V3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V3 Unit(V3 a) {
  float l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  return l > 0 ? Mul(a, 1.0f / l) : V3{0, 0, 1};
}

// A unit cube's corners (index = x + 2y + 4z) and its twelve outward, counter-clockwise faces.
const int CubeFaces[12][3] = {{0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}, {0, 1, 5}, {0, 5, 4},
                              {2, 6, 7}, {2, 7, 3}, {0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}};

// ---------------------------------------------------------------------------------------------
// Stages. Geometry is laid out in world units around the stage's origin as it stands after its
// turn (the dancers at its centre, the camera towards +z), then turned back and scaled into the
// file's z-up model units.

struct StageMesh {
  std::string name;
  int material = 0;
  std::vector<V3> vertices;
  std::vector<std::array<float, 2>> uv;
  std::vector<std::array<uint16_t, 3>> faces;
};

// Corners counter-clockwise as seen from the side that shows, from the lower left. A picture's
// first row maps to its lower edge (the image readers keep the bottom row first), unless
// topRowFirst: the song movie is copied into its texture top row first, so the video screen's
// quads map the texture's first row to their upper edge.
void AddQuad(StageMesh& m, V3 a, V3 b, V3 c, V3 d, bool topRowFirst = false) {
  uint16_t base = static_cast<uint16_t>(m.vertices.size());
  for (V3 v : {a, b, c, d}) m.vertices.push_back(v);
  const float low = topRowFirst ? 1.0f : 0.0f, high = topRowFirst ? 0.0f : 1.0f;
  for (auto uv : {std::array<float, 2>{0, low}, {1, low}, {1, high}, {0, high}}) m.uv.push_back(uv);
  m.faces.push_back({base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2)});
  m.faces.push_back({base, static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 3)});
}

// A box from lo to hi, its faces outward (or inward, for a room seen from inside).
void AddBox(StageMesh& m, V3 lo, V3 hi, bool inward = false) {
  uint16_t base = static_cast<uint16_t>(m.vertices.size());
  for (int i = 0; i < 8; ++i) {
    m.vertices.push_back({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z});
    m.uv.push_back({(i & 1) ? 1.0f : 0.0f, (i & 4) ? 1.0f : 0.0f});
  }
  for (const auto& f : CubeFaces) {
    uint16_t a = static_cast<uint16_t>(base + f[0]), b = static_cast<uint16_t>(base + f[1]),
             c = static_cast<uint16_t>(base + f[2]);
    m.faces.push_back(inward ? std::array<uint16_t, 3>{a, c, b} : std::array<uint16_t, 3>{a, b, c});
  }
}

Bytes Chunk(uint16_t id, const Bytes& body) {
  Bytes b;
  PutU16(b, id);
  PutU32(b, static_cast<uint32_t>(body.size() + 6));
  Append(b, body);
  return b;
}

Bytes StageFile(const std::vector<std::string>& maps, const std::vector<StageMesh>& meshes, float turnDegrees) {
  Bytes editor;
  Bytes meshVersion;
  PutU32(meshVersion, 3);
  Append(editor, Chunk(0x3D3E, meshVersion));
  for (size_t i = 0; i < maps.size(); ++i) {
    Bytes name, map, file, rgb = {200, 200, 200};
    Text(name, "mat" + std::to_string(i));
    Text(file, maps[i]);
    Bytes body = Chunk(0xA000, name);
    Append(body, Chunk(0xA020, Chunk(0x0011, rgb)));
    Append(body, Chunk(0xA200, Chunk(0xA300, file)));
    Append(editor, Chunk(0xAFFF, body));
  }
  const float a = -turnDegrees * 3.14159265f / 180.0f;
  for (const StageMesh& m : meshes) {
    Bytes verts, uvs, faces, group;
    PutU16(verts, static_cast<uint16_t>(m.vertices.size()));
    for (V3 v : m.vertices) {
      float x = v.x * std::cos(a) + v.z * std::sin(a);
      float z = -v.x * std::sin(a) + v.z * std::cos(a);
      F32(verts, x / 0.035f);
      F32(verts, -z / 0.035f);
      F32(verts, v.y / 0.035f);
    }
    PutU16(uvs, static_cast<uint16_t>(m.uv.size()));
    for (const auto& uv : m.uv) {
      F32(uvs, uv[0]);
      F32(uvs, uv[1]);
    }
    Text(group, "mat" + std::to_string(m.material));
    PutU16(group, 0);
    PutU16(faces, static_cast<uint16_t>(m.faces.size()));
    for (const auto& f : m.faces) {
      for (uint16_t i : f) PutU16(faces, i);
      PutU16(faces, 0);
    }
    Append(faces, Chunk(0x4130, group));
    Bytes mesh = Chunk(0x4110, verts);
    Append(mesh, Chunk(0x4140, uvs));
    Append(mesh, Chunk(0x4120, faces));
    Bytes object;
    Text(object, m.name);
    Append(object, Chunk(0x4100, mesh));
    Append(editor, Chunk(0x4000, object));
  }
  Bytes version;
  PutU32(version, 3);
  Bytes primary = Chunk(0x0002, version);
  Append(primary, Chunk(0x3D3D, editor));
  return Chunk(0x4D4D, primary);
}

StageMesh Mesh(const std::string& name, int material) {
  StageMesh m;
  m.name = name;
  m.material = material;
  return m;
}

// The concert hall: the screen is material 0 and mesh 0; the meshes the hall hides by the
// camera's yaw stand where the yaw would not see them.
Bytes ConcertStage(std::vector<std::string>* maps) {
  *maps = {"SCREEN1.TGA", "TILE-2.TGA", "wall.tga", "truss.tga", "crowd.tga", "TOLEDIT2.TGA"};
  std::vector<StageMesh> m;
  m.push_back(Mesh("screen", 0));
  AddQuad(m.back(), {-6, 2, -14}, {6, 2, -14}, {6, 9, -14}, {-6, 9, -14}, true);
  m.push_back(Mesh("hidden1", 2));
  AddBox(m.back(), {-0.5f, -3, -0.5f}, {0.5f, -2, 0.5f});
  m.push_back(Mesh("floor", 1));
  AddQuad(m.back(), {-18, 0, 12}, {18, 0, 12}, {18, 0, -16}, {-18, 0, -16});
  m.push_back(Mesh("backwall", 2));
  AddQuad(m.back(), {-20, 0, -15}, {20, 0, -15}, {20, 16, -15}, {-20, 16, -15});
  m.push_back(Mesh("towerleft", 3));
  AddBox(m.back(), {-12, 0, -13}, {-9, 7, -10});
  m.push_back(Mesh("towerright", 3));
  AddBox(m.back(), {9, 0, -13}, {12, 7, -10});
  m.push_back(Mesh("trussback", 3));
  AddBox(m.back(), {-14, 12, -11}, {14, 12.6f, -10.4f});
  m.push_back(Mesh("trussfront", 3));
  AddBox(m.back(), {-14, 12, 0}, {14, 12.6f, 0.6f});
  m.push_back(Mesh("hidden8", 2));
  AddBox(m.back(), {-0.5f, -3, 2}, {0.5f, -2, 3});
  m.push_back(Mesh("barrierleft", 4));
  AddBox(m.back(), {-12, 0, 9}, {-2, 1.2f, 10});
  m.push_back(Mesh("ceiling", 5));
  AddQuad(m.back(), {-20, 16, -15}, {20, 16, -15}, {20, 16, 14}, {-20, 16, 14});
  m.push_back(Mesh("barrierright", 4));
  AddBox(m.back(), {2, 0, 9}, {12, 1.2f, 10});
  m.push_back(Mesh("crowdleft", 4));
  AddBox(m.back(), {-16, 0, 16}, {-1, 3, 22});
  m.push_back(Mesh("crowdright", 4));
  AddBox(m.back(), {1, 0, 16}, {16, 3, 22});
  return StageFile(*maps, m, -140.0f);
}

// The audition hall: the screen is material 4.
Bytes AuditionStage(std::vector<std::string>* maps) {
  *maps = {"TILE-2.TGA", "wall.tga", "truss.tga", "TOLEDIT2.TGA", "SCREEN1.TGA"};
  std::vector<StageMesh> m;
  m.push_back(Mesh("floor", 0));
  AddQuad(m.back(), {-14, 0, 12}, {14, 0, 12}, {14, 0, -12}, {-14, 0, -12});
  m.push_back(Mesh("backwall", 1));
  AddQuad(m.back(), {-16, 0, -12}, {16, 0, -12}, {16, 12, -12}, {-16, 12, -12});
  m.push_back(Mesh("screen", 4));
  AddQuad(m.back(), {-5, 2.5f, -11.8f}, {5, 2.5f, -11.8f}, {5, 8.5f, -11.8f}, {-5, 8.5f, -11.8f}, true);
  m.push_back(Mesh("pillars", 2));
  AddBox(m.back(), {-11, 0, -10}, {-9, 10, -8});
  AddBox(m.back(), {9, 0, -10}, {11, 10, -8});
  m.push_back(Mesh("ceiling", 3));
  AddQuad(m.back(), {-16, 12, -12}, {16, 12, -12}, {16, 12, 14}, {-16, 12, 14});
  return StageFile(*maps, m, 15.0f);
}

// The practice studio: mesh 0 is the room, seen from inside with its back faces culled.
Bytes PracticeStage(std::vector<std::string>* maps) {
  *maps = {"studio.tga", "TILE-2.TGA", "SCREEN1.TGA", "truss.tga"};
  std::vector<StageMesh> m;
  m.push_back(Mesh("room", 0));
  AddBox(m.back(), {-16, 0, -14}, {16, 14, 26}, true);
  m.push_back(Mesh("floor", 1));
  AddQuad(m.back(), {-16, 0.02f, 26}, {16, 0.02f, 26}, {16, 0.02f, -14}, {-16, 0.02f, -14});
  m.push_back(Mesh("mirror", 2));
  AddQuad(m.back(), {-8, 1.5f, -13.9f}, {8, 1.5f, -13.9f}, {8, 8, -13.9f}, {-8, 8, -13.9f}, true);
  m.push_back(Mesh("barre", 3));
  AddBox(m.back(), {-12, 2.5f, -13.5f}, {12, 2.8f, -13.2f});
  return StageFile(*maps, m, 180.0f);
}

// ---------------------------------------------------------------------------------------------
// Dancers: MD3 meshes in model units (z up; 1 model unit = 0.035 world units), stored as i16 of
// 1/64 unit.

struct Md3Mesh {
  std::string name;
  int frames = 0;
  int vertexCount = 0;
  std::vector<V3> vertices;  // frames x vertexCount
  std::vector<std::array<float, 2>> uv;
  std::vector<std::array<int32_t, 3>> triangles;
};

void PutMeshBlocks(Bytes& b, const Md3Mesh& m) {
  for (const auto& t : m.triangles)
    for (int32_t i : t) PutU32(b, static_cast<uint32_t>(i));
  for (const auto& uv : m.uv) {
    F32(b, uv[0]);
    F32(b, uv[1]);
  }
  for (V3 v : m.vertices) {
    for (float c : {v.x, v.y, v.z}) {
      long q = std::lround(c * 64.0f);
      q = q < -32768 ? -32768 : (q > 32767 ? 32767 : q);
      PutU16(b, static_cast<uint16_t>(static_cast<int16_t>(q)));
    }
    PutU16(b, 0);
  }
}

void PutHeader(Bytes& b, int frames, int meshes) {
  Text(b, "IDP3", 4);
  PutU32(b, 15);
  Text(b, "mannequin", 64);
  PutU32(b, 0);
  PutU32(b, static_cast<uint32_t>(frames));
  PutU32(b, 0);  // tags
  PutU32(b, static_cast<uint32_t>(meshes));
  for (int i = 0; i < 5; ++i) PutU32(b, 0);
}

void PutMeshHeader(Bytes& b, const Md3Mesh& m, uint32_t tris, uint32_t uvs, uint32_t verts, uint32_t end) {
  Text(b, "IDP3", 4);
  Text(b, m.name, 64);
  PutU32(b, 0);
  PutU32(b, static_cast<uint32_t>(m.frames));
  PutU32(b, 0);  // skins
  PutU32(b, static_cast<uint32_t>(m.vertexCount));
  PutU32(b, static_cast<uint32_t>(m.triangles.size()));
  PutU32(b, tris);
  PutU32(b, 108);
  PutU32(b, uvs);
  PutU32(b, verts);
  PutU32(b, end);
}

// A whole MD3 file, as the loiter dancers' ".dan" files are read: header, frames, meshes.
Bytes Md3FileBytes(const std::vector<Md3Mesh>& meshes) {
  Bytes b;
  const int frames = meshes.empty() ? 0 : meshes[0].frames;
  PutHeader(b, frames, static_cast<int>(meshes.size()));
  b.resize(b.size() + static_cast<size_t>(frames) * 56, 0);
  for (const Md3Mesh& m : meshes) {
    const uint32_t tris = 108;
    const uint32_t uvs = tris + static_cast<uint32_t>(m.triangles.size()) * 12;
    const uint32_t verts = uvs + static_cast<uint32_t>(m.vertexCount) * 8;
    const uint32_t end = verts + static_cast<uint32_t>(m.vertices.size()) * 8;
    PutMeshHeader(b, m, tris, uvs, verts, end);
    PutMeshBlocks(b, m);
  }
  return b;
}

// One image of a pack: no frame blocks, the blocks of each mesh back to back.
void AppendPackImage(Bytes& b, const std::vector<Md3Mesh>& meshes) {
  PutHeader(b, 0, static_cast<int>(meshes.size()));
  for (const Md3Mesh& m : meshes) {
    PutMeshHeader(b, m, 0, 0, 0, 0);
    PutMeshBlocks(b, m);
  }
}

// A small deterministic generator, so every build writes the same dancers.
struct Dice {
  uint32_t state;
  float Next() {  // 0 to 1
    state = state * 1664525u + 1013904223u;
    return static_cast<float>((state >> 8) & 0xFFFF) / 65535.0f;
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

// How one move swings the limbs: every move id draws its own amplitudes, tempos and phases.
struct MoveStyle {
  float armRaise[2], armSwing[2], armTempo[2], armPhase[2], elbow[2];
  float legKick[2], legSpread[2], legTempo, knee[2];
  float twist, twistTempo, bob, bobTempo, lean;
};

MoveStyle StyleOf(int move) {
  Dice d{static_cast<uint32_t>(move) * 2654435761u + 12345u};
  MoveStyle s{};
  const bool calm = move <= 2;  // the idle moves only sway
  for (int side = 0; side < 2; ++side) {
    s.armRaise[side] = calm ? 10.0f : d.Range(5.0f, 150.0f);
    s.armSwing[side] = calm ? 8.0f : d.Range(10.0f, 80.0f);
    s.armTempo[side] = calm ? 1.0f : std::floor(d.Range(1.0f, 4.99f));
    s.armPhase[side] = d.Range(0.0f, 6.2832f);
    s.elbow[side] = calm ? 10.0f : d.Range(0.0f, 110.0f);
    s.legKick[side] = calm ? 0.0f : d.Range(0.0f, 55.0f);
    s.legSpread[side] = calm ? 4.0f : d.Range(0.0f, 30.0f);
    s.knee[side] = calm ? 5.0f : d.Range(0.0f, 70.0f);
  }
  s.legTempo = calm ? 1.0f : std::floor(d.Range(1.0f, 4.99f));
  s.twist = calm ? 5.0f : d.Range(0.0f, 60.0f);
  s.twistTempo = calm ? 1.0f : std::floor(d.Range(1.0f, 3.99f));
  s.bob = calm ? 0.5f : d.Range(0.5f, 4.0f);
  s.bobTempo = calm ? 1.0f : std::floor(d.Range(1.0f, 6.99f));
  s.lean = calm ? 0.0f : d.Range(-20.0f, 20.0f);
  return s;
}

float Rad(float degrees) { return degrees * 3.14159265f / 180.0f; }

// Turns v about the x axis (forward swing), then y (sideways), then z (twist).
V3 Turn(V3 v, float ax, float ay, float az) {
  V3 a{v.x, v.y * std::cos(ax) - v.z * std::sin(ax), v.y * std::sin(ax) + v.z * std::cos(ax)};
  V3 b{a.x * std::cos(ay) + a.z * std::sin(ay), a.y, -a.x * std::sin(ay) + a.z * std::cos(ay)};
  return {b.x * std::cos(az) - b.y * std::sin(az), b.x * std::sin(az) + b.y * std::cos(az), b.z};
}

constexpr int BodyParts = 10;
constexpr int PonytailParts = 1;

// Eight corners of a limb box from joint j along direction d, thickness w.
void PutLimb(std::vector<V3>& out, V3 j, V3 d, float length, float w) {
  d = Unit(d);
  V3 ref = std::fabs(d.z) < 0.9f ? V3{0, 0, 1} : V3{1, 0, 0};
  V3 u = Unit(Cross(ref, d));
  V3 v = Cross(d, u);  // u, v, d right-handed: the cube's faces stay outward
  for (int i = 0; i < 8; ++i) {
    float x = (i & 1) ? 0.5f : -0.5f, y = (i & 2) ? 0.5f : -0.5f, z = (i & 4) ? 1.0f : 0.0f;
    out.push_back(Add(Add(j, Mul(u, x * w)), Add(Mul(v, y * w), Mul(d, z * length))));
  }
}

// The body's ten boxes (and the ponytail when asked) at time t (0 to 1) of a move.
void PoseAt(const MoveStyle& s, float t, V3 travel, std::vector<V3>* body, std::vector<V3>* tail) {
  const float tau = 6.2831853f;
  const float bob = s.bob * std::sin(tau * s.bobTempo * t);
  const float twist = Rad(s.twist * std::sin(tau * s.twistTempo * t));
  const float lean = Rad(s.lean * std::sin(tau * 0.5f * t));
  V3 hips = Add({0, 0, 30.0f + bob}, {travel.x * t, travel.y * t, 0});
  auto Body = [&](V3 v) { return Add(hips, Turn(v, lean, 0, twist)); };
  auto Dir = [&](V3 v) { return Turn(v, lean, 0, twist); };
  // Torso and head.
  PutLimb(*body, hips, Dir({0, 0, 1}), 20.0f, 9.0f);
  PutLimb(*body, Body({0, 0, 22}), Dir({0, 0, 1}), 8.0f, 7.0f);
  // Arms: raised sideways and swung forward and back, elbows bending.
  for (int side = 0; side < 2; ++side) {
    const float sign = side == 0 ? -1.0f : 1.0f;
    const float phase = tau * s.armTempo[side] * t + s.armPhase[side];
    const float raise = Rad(s.armRaise[side] * (0.5f + 0.5f * std::sin(phase)));
    const float swing = Rad(s.armSwing[side] * std::cos(phase));
    V3 shoulder = Body({sign * 6.5f, 0, 19});
    V3 upper = Dir(Turn({0, 0, -1}, swing, sign * -raise, 0));
    PutLimb(*body, shoulder, upper, 11.0f, 3.5f);
    V3 elbowAt = Add(shoulder, Mul(Unit(upper), 11.0f));
    const float bend = Rad(s.elbow[side] * (0.5f + 0.5f * std::sin(phase * 2.0f)));
    V3 lower = Dir(Turn({0, 0, -1}, swing - bend, sign * -raise, 0));
    PutLimb(*body, elbowAt, lower, 11.0f, 3.0f);
  }
  // Legs: kicks, spread and knees; the feet stay near the floor.
  for (int side = 0; side < 2; ++side) {
    const float sign = side == 0 ? -1.0f : 1.0f;
    const float phase = tau * s.legTempo * t + (side == 0 ? 0.0f : 3.14159f);
    const float kick = Rad(s.legKick[side] * std::max(0.0f, std::sin(phase)));
    const float spread = Rad(s.legSpread[side]);
    V3 hip = Add(hips, {sign * 3.0f, 0, 0});
    V3 thigh = Turn({0, 0, -1}, -kick, sign * spread, twist * 0.3f);
    PutLimb(*body, hip, thigh, 15.0f, 4.0f);
    V3 kneeAt = Add(hip, Mul(Unit(thigh), 15.0f));
    const float bend = Rad(s.knee[side] * std::max(0.0f, std::sin(phase)));
    V3 shin = Turn({0, 0, -1}, -kick + bend, sign * spread, twist * 0.3f);
    PutLimb(*body, kneeAt, shin, 15.0f, 3.5f);
  }
  if (tail) {
    // Hangs from the back of the head and swings with the move.
    const float swing = Rad(25.0f * std::sin(tau * (s.bobTempo + 1) * t));
    V3 root = Body({0, 3.5f, 28});
    PutLimb(*tail, root, Dir(Turn({0, 0.5f, -1}, swing, swing * 0.5f, 0)), 10.0f, 2.5f);
  }
}

std::vector<std::array<float, 2>> PartUvs(int parts) {
  std::vector<std::array<float, 2>> uv;
  for (int p = 0; p < parts; ++p)
    for (int i = 0; i < 8; ++i) {
      float s = (p + ((i & 1) ? 0.9f : 0.1f)) / parts;
      uv.push_back({s, (i & 4) ? 0.95f : 0.05f});
    }
  return uv;
}

std::vector<std::array<int32_t, 3>> PartTriangles(int parts, bool reversed) {
  std::vector<std::array<int32_t, 3>> tris;
  for (int p = 0; p < parts; ++p)
    for (const auto& f : CubeFaces) {
      int32_t a = p * 8 + f[0], b = p * 8 + f[1], c = p * 8 + f[2];
      tris.push_back(reversed ? std::array<int32_t, 3>{a, c, b} : std::array<int32_t, 3>{a, b, c});
    }
  return tris;
}

// The meshes of one animation: body (and ponytail), frames long, travelling by `travel`.
std::vector<Md3Mesh> Animation(int move, int frames, V3 travel, bool ponytail, bool reversed) {
  MoveStyle style = StyleOf(move);
  Md3Mesh body, tail;
  body.name = "body";
  tail.name = "ponytail";
  body.frames = tail.frames = frames;
  body.vertexCount = BodyParts * 8;
  tail.vertexCount = PonytailParts * 8;
  for (int f = 0; f < frames; ++f) {
    float t = frames > 1 ? static_cast<float>(f) / static_cast<float>(frames - 1) : 0.0f;
    PoseAt(style, t, travel, &body.vertices, ponytail ? &tail.vertices : nullptr);
  }
  body.uv = PartUvs(BodyParts);
  body.triangles = PartTriangles(BodyParts, reversed);
  std::vector<Md3Mesh> meshes = {body};
  if (ponytail) {
    tail.uv = PartUvs(PonytailParts);
    tail.triangles = PartTriangles(PonytailParts, reversed);
    meshes.push_back(tail);
  }
  return meshes;
}

// Each move is as long as it lasts on the chart: duration x 0.75 s at 20 frames a second.
int FramesOfMove(int move) {
  long frames = std::lround(MoveDefinitions[move].duration * MoveUnitSeconds * 20.0f);
  return frames < 2 ? 2 : static_cast<int>(frames);
}

// The travel drawn inside a move matches the displacement the game commits at its end. The
// back-up characters (0, 1) face the camera unturned; the lead-only characters (2, 3) are drawn
// a quarter turn further, so their travel is turned back by it.
V3 TravelOf(int character, int move) {
  const int bank = character == 3 ? 0 : character;
  const float dx = MoveDefinitions[move].rootDelta[bank][0];
  const float dz = MoveDefinitions[move].rootDelta[bank][1];
  if (character >= 2) return {dz, -dx, 0};
  return {dx, dz, 0};
}

// Culling differs by character in the dancer drawing: character 0 is drawn with back faces
// culled, the others with front faces culled, so their faces are wound the other way.
bool ReversedWinding(int character) { return character != 0; }

Bytes DancerPackBytes(int character) {
  Bytes b;
  PutU32(b, static_cast<uint32_t>(DefinedMoveCount));
  for (int move = 0; move < DefinedMoveCount; ++move) {
    AppendPackImage(b, Animation(move, FramesOfMove(move), TravelOf(character, move), character == 3,
                                 ReversedWinding(character)));
  }
  return b;
}

// The loiter loop of the dancer chooser: 45 frames of the idle sway.
Bytes LoiterBytes(int character) {
  return Md3FileBytes(Animation(0, 45, {0, 0, 0}, character == 3, ReversedWinding(character)));
}

}  // namespace

bool WriteStageAndDancerData(const Target& target) {
  bool ok = true;
  std::set<std::string> pictures;
  // Stages by their model-table rows.
  struct StageRow {
    int row;
    Bytes (*make)(std::vector<std::string>*);
  } stages[] = {{4, ConcertStage}, {5, AuditionStage}, {6, PracticeStage}};
  for (const StageRow& s : stages) {
    const ModelEntry* entry = ModelRow(s.row);
    if (!entry || entry->fileCount == 0) continue;
    std::vector<std::string> maps;
    Bytes file = s.make(&maps);
    ok = WriteBytes(JoinPath(target.root, entry->files[0]), file.data(), file.size()) && ok;
    // Every name a material's picture is read under, in any mode.
    for (const std::string& map : maps)
      for (int mode = 0; mode < 9; ++mode) pictures.insert(SceneTextureName(map.c_str(), mode));
  }
  // The pictures shown on the video screen in place of the song movie (slow machines, the
  // practice studio) lie on the screen's top-row-first quads, so they are stored upside down
  // and stand upright there.
  std::set<std::string> screenPictures;
  for (int mode = 0; mode < 9; ++mode) screenPictures.insert(SceneTextureName("SCREEN1.TGA", mode));
  for (const std::string& name : pictures) {
    std::string label = name.substr(0, name.find('.'));
    Picture p = MakeLabelPicture(128, 128, label);
    if (screenPictures.count(name)) {
      for (int y = 0; y < p.height / 2; ++y)
        std::swap_ranges(p.rgba.begin() + y * p.width * 4, p.rgba.begin() + (y + 1) * p.width * 4,
                         p.rgba.begin() + (p.height - 1 - y) * p.width * 4);
    }
    ok = WritePicture(JoinPath(target.root, "data/" + name), p) && ok;
  }
  // Loiter dancers, under the media root: rows 9, 10 and 11 are characters 0, 1 and 3.
  const int loiterCharacters[][2] = {{9, 0}, {10, 1}, {11, 3}};
  for (const auto& l : loiterCharacters) {
    const ModelEntry* entry = ModelRow(l[0]);
    if (!entry) continue;
    Bytes file = LoiterBytes(l[1]);
    for (uint32_t i = 0; i < entry->fileCount; ++i)
      ok = WriteBytes(JoinPath(target.mediaRoot, entry->files[i]), file.data(), file.size()) && ok;
  }
  for (int character = 0; character < DancerCharacterCount; ++character) {
    Bytes pack = DancerPackBytes(character);
    ok = WriteBytes(JoinPath(target.mediaRoot, DancerPackPaths[character]), pack.data(), pack.size()) && ok;
  }
  if (!ok) std::fprintf(stderr, "make-data: some stage or dancer files could not be written\n");
  return ok;
}

}  // namespace makedata
