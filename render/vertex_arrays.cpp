/*
 * Points OpenGL at the caller's arrays, draws them in one call, then switches the arrays off and
 * sets the current attributes to those of the last corner drawn. EnableArrays and DisableArrays
 * bracket the draw and must be given the same optional pointers. DrawTexturedCorners does the same
 * steps itself because its corners are interleaved. A GL context must be current.
 */
#include "render/vertex_arrays.h"

#include <GL/gl.h>

#include <vector>

namespace {

// The corner indices of the mesh being drawn, kept between calls so a frame allocates nothing.
std::vector<GLuint> cornerIndices;

// A null optional array stays off, so the current attribute applies to the whole draw. OpenGL
// keeps just the pointers, so the data must stay valid until the draw call.
void EnableArrays(int size, const float* positions, const float* normals, const float* texCoords,
                  const float* colours) {
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(size, GL_FLOAT, 0, positions);
  if (normals) {
    glEnableClientState(GL_NORMAL_ARRAY);
    glNormalPointer(GL_FLOAT, 0, normals);
  }
  if (texCoords) {
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords);
  }
  if (colours) {
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(4, GL_FLOAT, 0, colours);
  }
}

// Arrays off again; the attributes of corner `last` stay current.
void DisableArrays(const float* normals, const float* texCoords, const float* colours, size_t last) {
  glDisableClientState(GL_VERTEX_ARRAY);
  if (normals) {
    glDisableClientState(GL_NORMAL_ARRAY);
    // OpenGL leaves the current normal undefined after drawing from a normal array, so it is set
    // again; corner 7 starts at float 21.
    glNormal3fv(normals + last * 3);
  }
  if (texCoords) {
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoord2fv(texCoords + last * 2);
  }
  if (colours) {
    glDisableClientState(GL_COLOR_ARRAY);
    glColor4fv(colours + last * 4);
  }
}

}  // namespace

void DrawMeshTriangles(const MeshObject& mesh, const float* vertices, const float* normals, const float* texCoords) {
  const int32_t vertexCount = mesh.vertexCount;
  cornerIndices.clear();
  cornerIndices.reserve(mesh.faces.size() * 3);
  for (const MeshFace& face : mesh.faces) {
    const int32_t a = face.vertexIndex[0], b = face.vertexIndex[1], c = face.vertexIndex[2];
    // Tested before the casts, which would turn -1 into a huge index. With 4 vertices, face 2, 3,
    // 4 is dropped; skipping just one corner would shift the grouping of all later triangles.
    if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
    cornerIndices.push_back(static_cast<GLuint>(a));
    cornerIndices.push_back(static_cast<GLuint>(b));
    cornerIndices.push_back(static_cast<GLuint>(c));
  }
  // back() below needs at least one index.
  if (cornerIndices.empty()) return;

  EnableArrays(3, vertices, normals, texCoords, nullptr);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cornerIndices.size()), GL_UNSIGNED_INT, cornerIndices.data());
  DisableArrays(normals, texCoords, nullptr, cornerIndices.back());
}

void DrawCorners(unsigned mode, int size, const float* positions, const float* texCoords, const float* colours,
                 size_t count) {
  // With no corners, count - 1 would wrap round to a huge index.
  if (count == 0) return;
  EnableArrays(size, positions, nullptr, texCoords, colours);
  glDrawArrays(static_cast<GLenum>(mode), 0, static_cast<GLsizei>(count));
  DisableArrays(nullptr, texCoords, colours, count - 1);
}

void DrawTexturedCorners(unsigned mode, const float* corners, size_t count) {
  if (count == 0) return;
  constexpr GLsizei kStride = 5 * sizeof(float);
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(3, GL_FLOAT, kStride, corners);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  // s and t follow x, y and z, so they start three floats into each corner.
  glTexCoordPointer(2, GL_FLOAT, kStride, corners + 3);
  glDrawArrays(static_cast<GLenum>(mode), 0, static_cast<GLsizei>(count));
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  // With 4 corners this reads floats 18 and 19.
  glTexCoord2fv(corners + (count - 1) * 5 + 3);
}

void DrawIndexedCorners(unsigned mode, int size, const float* positions, const float* texCoords,
                        const float* colours, const unsigned* indices, size_t count) {
  if (count == 0) return;
  EnableArrays(size, positions, nullptr, texCoords, colours);
  glDrawElements(static_cast<GLenum>(mode), static_cast<GLsizei>(count), GL_UNSIGNED_INT, indices);
  // The last corner drawn is the one the final index names: 0, 1, 2, 2, 1, 3 ends on corner 3.
  // Indices are not checked here, so the caller keeps them within the arrays.
  DisableArrays(nullptr, texCoords, colours, indices[count - 1]);
}
