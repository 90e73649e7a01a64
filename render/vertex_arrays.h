// Drawing through OpenGL 1.1 client-side vertex arrays, one call for a whole mesh or batch
// instead of one per vertex, with the same pixels. Each call leaves the client arrays off and
// the current normal, texture coordinate and colour as drawing the same corners one by one
// would have left them, so what is drawn next is lit and textured as before.
#pragma once
#include <cstddef>

#include "render/mesh.h"

// The triangles of the mesh's faces, corners in order 0, 1, 2, each corner v taking
// vertices[3v] (and normals[3v], texCoords[2v] where given). A face with an index at or beyond
// the mesh's vertex count is left out whole.
void DrawMeshTriangles(const MeshObject& mesh, const float* vertices, const float* normals, const float* texCoords);

// Corners from separate arrays: positions of `size` floats a corner, texture coordinates of 2
// (or none), RGBA colours of 4 (or none). DrawCorners takes `count` corners in order;
// DrawIndexedCorners takes them by `count` indices.
void DrawCorners(unsigned mode, int size, const float* positions, const float* texCoords, const float* colours,
                 size_t count);
// `count` corners of five floats each, x y z s t, in order.
void DrawTexturedCorners(unsigned mode, const float* corners, size_t count);
void DrawIndexedCorners(unsigned mode, int size, const float* positions, const float* texCoords,
                        const float* colours, const unsigned* indices, size_t count);
