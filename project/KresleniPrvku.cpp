// Drawing of the element base through the drawing context.
#include "project/LomenaCara.h"
#include "project/Lomenice.h"
#include "project/ObjektHT.h"
#include "project/PrvekPudorysu.h"

double ToleranceKrivek(const tPlatno *, bool) { return 1e-4; }

void tObjektHT::ZobrazBodCary(tPlatno *, int16_t, int32_t, double, double, double) {}

void tObjektHT::UniBarvaBgra(tPlatno *, int, const tCaraBgra *, int) {}

void tPrvekPudorysu::Zobraz(tPlatno *, double, double, double) {}

void tPrvekPudorysu::NakresliStdCaru(tPlatno *, int16_t, double, double, double) {}

double tLomenice::VzdalenostVPixelech(tPlatno *, const tVrchol &, const tVrchol &) const { return -1; }

void tLomenice::VykresliSrafy(tPlatno *, int16_t, int16_t, const tSrafovaniVPudoryseObj *) {}
