#include "exchange/geodesy/RuianParcela.h"

#include <QLocale>

#include "canvas/PlatnoDat.h"
#include "exchange/geodesy/Gml.h"
#include "project/KodyPrvku.h"
#include "project/LomenaCara.h"

namespace {
void KresliUsek(tPlatno *kde, void *, int32_t, double x1, double y1, double x2, double y2) {
    kde->UniCanvas->Line(x1, y1, x2, y2);
}
}  // namespace

// During construction this virtual call runs this class's version, even when a derived object is
// being built.
tRuianParcela::tRuianParcela(tProjekt *projekt) : tLomenice(projekt) { VratitVychoziTvar(); }

void tRuianParcela::VratitVychoziTvar() {
    OdstranCary();
    const tVrchol v[4] = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    VytvorCaru(4, v, 0xC009);
}

void tRuianParcela::Assign(const tObjektHT *zdroj) {
    if (!zdroj) return;
    tPrvekPudorysu::Assign(zdroj);
    // Fixed values, not copied from the source; a null source returns earlier and changes nothing.
    Zobrazit2D = true;
    Zobrazit3D = false;
}

void tRuianParcela::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    // Cara(0) below needs at least one line.
    if (!kde || !kde->UniCanvas || DejPocetCar() < 1) return;
    UniBarvaBgra(kde, 73, nullptr, 0);
    const tLomenaCara &c = Cara(0);
    // Curves in the context's fine tolerance; a selected parcel, redrawn as it is dragged,
    // in the coarse one.
    WalkPolyline(kde, nullptr, 0, 0, &KresliUsek, Sel == 0, false, 0, c.tCary, c.Vrcholy.data(), c.PocetVrcholu(),
                 Uhel + au, ay, ax);
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

uint16_t tRuianParcela::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    // With a null kdo only the kind code is returned, and area and length are not computed.
    if (kdo) {
        kdo->Kat = 11;
        kdo->KKat = 40;
        QLocale loc;
        loc.setNumberOptions(QLocale::OmitGroupSeparator);
        auto *self = const_cast<tRuianParcela *>(this);
        kdo->Info1 = CisloPozemku;
        kdo->Info2 = QStringLiteral("plocha %1 m²").arg(loc.toString(self->SpocitejPlochu(), 'f', 2)) +
                     QStringLiteral(", ") +
                     QStringLiteral("obvod %1 m").arg(loc.toString(self->SpocitejDelku(false), 'f', 2));
    }
    return kpRuianParcela;
}

void tRuianParcela::NactiZCuzkParcely(const tCuzkVfrParcela *parcela) {
    // A record without a definition point leaves the parcel where it was.
    if (!parcela || !parcela->DefinicniBod) return;
    X = parcela->DefinicniBod->x;
    Y = parcela->DefinicniBod->y;
}

