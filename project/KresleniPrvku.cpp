// Drawing of the element base through the drawing context.
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "project/LomenaCara.h"
#include "project/Lomenice.h"
#include "project/ObjektHT.h"
#include "project/PrvekPudorysu.h"

double ToleranceKrivek(const tPlatno *kde, bool jemne) {
    if (!kde) return 1e-4;
    return jemne ? kde->BezierNLQ1 : kde->BezierNLQ0;
}

void tObjektHT::ZobrazBodCary(tPlatno *, int16_t, int32_t, double, double, double) {}

void tObjektHT::UniBarvaBgra(tPlatno *, int, const tCaraBgra *, int) {}

void tPrvekPudorysu::Zobraz(tPlatno *, double, double, double) {}

void tPrvekPudorysu::NakresliStdCaru(tPlatno *, int16_t, double, double, double) {}

double tLomenice::VzdalenostVPixelech(tPlatno *kde, const tVrchol &a, const tVrchol &b) const {
    if (!kde) return -1;
    return std::abs(kde->TransMonXDouble(std::hypot(a.xx - b.xx, a.yy - b.yy)));
}

void tLomenice::VykresliSrafy(tPlatno *, int16_t, int16_t, const tSrafovaniVPudoryseObj *) {}
