/*
 * Sends immediate-mode face calls either to one global receiver or straight to OpenGL, deciding
 * anew at each call. The receiver is therefore to be switched between faces, not between ZBegin
 * and ZEnd. The pointer is not owned: whoever sets a receiver keeps it alive and later puts back
 * the one NastavPrijemcePloch returned, which lets receivers nest.
 */
#include "canvas/gl/PrijemcePloch.h"

namespace {
D3::tPrijemcePloch *gPrijemcePloch = nullptr;
}

namespace D3 {

tPrijemcePloch *AktPrijemcePloch() { return gPrijemcePloch; }

tPrijemcePloch *NastavPrijemcePloch(tPrijemcePloch *prijemce) {
    tPrijemcePloch *predchozi = gPrijemcePloch;
    gPrijemcePloch = prijemce;
    return predchozi;
}

void ZBegin(GLenum typ) {
    if (gPrijemcePloch)
        gPrijemcePloch->Begin(typ);
    else
        glBegin(typ);
}

void ZEnd() {
    if (gPrijemcePloch)
        gPrijemcePloch->End();
    else
        glEnd();
}

void ZNormal(float x, float y, float z) {
    if (gPrijemcePloch)
        gPrijemcePloch->Normal(x, y, z);
    else
        glNormal3f(x, y, z);
}

void ZTexCoord(float s, float t) {
    if (gPrijemcePloch)
        gPrijemcePloch->TexCoord(s, t);
    else
        glTexCoord2f(s, t);
}

void ZVertex(double x, double y, double z) {
    if (gPrijemcePloch)
        gPrijemcePloch->Vertex(x, y, z);
    else
        glVertex3d(x, y, z);
}

bool Nezachytitelne() {
    if (!gPrijemcePloch) return false;
    gPrijemcePloch->Selhal();
    return true;
}

}  // namespace D3
