// The 3D picture of a shapefile sent to OpenGL.
#include <GL/gl.h>

#include "canvas/gl/D3.h"
#include "exchange/shapefile/EsriShp.h"

void EsriVykresliPodklad3D(tPlatno *kde, tEsriShp &shp, tEsriZobrazeni *par, uint32_t barvaBgra) {
    // The colour mode first, so that a grey or white view turns the underlay too.
    D3::NastavRezimBarev(kde, 2, false);
    D3::NastavBarvuBgra(kde, barvaBgra);
    tEsriScena3D scena;
    bool prerusil = false;
    shp.Zobraz_GL(par, scena, nullptr, prerusil);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    for (const tEsriPrimitiv3D &p : scena) {
        const GLsizei n = GLsizei(p.Vrcholy.size() / 3);
        if (n < 2) continue;
        glVertexPointer(3, GL_DOUBLE, 0, p.Vrcholy.data());
        glDrawArrays(p.Usecky ? GL_LINES : GL_LINE_STRIP, 0, n);
    }
    glPopClientAttrib();
    D3::ZapniTextury(false);
}
