#pragma once
// A receiver that takes the D3 faces instead of OpenGL while it is set: the faces' vertices,
// normals, texture coordinates and primitive kinds go to it, and drawing it cannot hold
// (lines, faces draped on a terrain, wireframe edge flags, textures made on the spot) tells it
// so. Main thread only.
#include <GL/gl.h>

struct tRezimBarevD3;

namespace D3 {

class tPrijemcePloch {
public:
    virtual ~tPrijemcePloch() = default;
    virtual void Selhal() = 0;
    virtual void Begin(GLenum typ) = 0;
    virtual void Normal(float x, float y, float z) = 0;
    // Coordinates given with the vertices that follow, where no texture planes generate them.
    virtual void TexCoord(float s, float t) = 0;
    virtual void Vertex(double x, double y, double z) = 0;
    virtual void End() = 0;
    // The built-in pattern texture of the kind was bound for the faces that follow.
    virtual void VestavenaTextura(int /*druh*/) {}
    // The colour mode was set: the faces that follow are coloured and textured under it.
    virtual void RezimBarev(const tRezimBarevD3 & /*nastaveni*/, bool /*standard*/, bool /*sedy*/) {}
    // Whether it also takes the faces whose vertices a caller's routine places (areas draped
    // on a terrain: their heights follow the terrain's triangles). Kept models take them: the
    // scene keeps them for the terrain's version they were caught over.
    virtual bool BerePolozeneVrcholy() const { return false; }
};

// The receiver set, or null (faces go to OpenGL).
tPrijemcePloch *AktPrijemcePloch();
// Sets the receiver (null: OpenGL again) and returns the one it replaced.
tPrijemcePloch *NastavPrijemcePloch(tPrijemcePloch *prijemce);

// The immediate-mode calls of faces, to the receiver when one is set and to OpenGL otherwise.
// Faces drawn by elements themselves go through these so that they can be kept.
void ZBegin(GLenum typ);
void ZEnd();
void ZNormal(float x, float y, float z);
void ZTexCoord(float s, float t);
void ZVertex(double x, double y, double z);
// Drawing that a receiver cannot hold: tells the receiver set and returns true (the caller
// then draws nothing, its owner draws again directly); false without a receiver.
bool Nezachytitelne();

}  // namespace D3
