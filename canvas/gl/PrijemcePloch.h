#pragma once
// A receiver that takes the D3 faces instead of OpenGL while it is set: the faces' vertices,
// normals and primitive kinds go to it, and drawing it cannot hold (quadrics, lines, faces
// draped on a terrain, wireframe edge flags) tells it so. Main thread only.
#include <GL/gl.h>

namespace D3 {

class tPrijemcePloch {
public:
    virtual ~tPrijemcePloch() = default;
    virtual void Selhal() = 0;
    virtual void Begin(GLenum typ) = 0;
    virtual void Normal(float x, float y, float z) = 0;
    virtual void Vertex(double x, double y, double z) = 0;
    virtual void End() = 0;
};

// The receiver set, or null (faces go to OpenGL).
tPrijemcePloch *AktPrijemcePloch();
// Sets the receiver (null: OpenGL again) and returns the one it replaced.
tPrijemcePloch *NastavPrijemcePloch(tPrijemcePloch *prijemce);

}  // namespace D3
