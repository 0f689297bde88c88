#include "exchange/shapefile/VlozenyPodkladShp.h"

#include <QCoreApplication>
#include <QTimer>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "core/Barva.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIZpravy.h"
#include "core/Verze.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "core/SouborVDatech.h"
#include "exchange/shapefile/EsriDbf.h"

namespace {
// Whether the project hides attached geodata (projects that keep no such switch show it).
template <typename P> bool GeodataSkryta(const P *projekt) {
    if constexpr (requires { projekt->PripojeneGisZobrazit; }) return projekt && !projekt->PripojeneGisZobrazit;
    else return false;
}
}  // namespace

tVlozenyPodkladShp::tVlozenyPodkladShp(tProjekt *projekt)
    : tPrvekPudorysu(projekt), Barva2DBgra(Barva::PaletaBgra[0]), Barva3DBgra(Barva::PaletaBgra[0]) {}

tVlozenyPodkladShp::~tVlozenyPodkladShp() = default;

void tVlozenyPodkladShp::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    UNI::ZapisString(s, Soubor);
    UNI::ZapisString(s, PoznamkaKPodkladu);
    WriteValues(s, uint8_t(Zobrazit2D ? 1 : 0), uint8_t(Zobrazit3D ? 1 : 0), PosunX, PosunY, PosunZ, Rotace,
                Barva2DBgra, Barva3DBgra, SymbolBodu, SymbolBodu2DVelikostPx, SymbolBodu3DVelikostM,
                KodovaniZnakuVDbf);
}

void tVlozenyPodkladShp::Get(TStream &s) {
    OdstranNactenyPodklad();
    tPrvekPudorysu::Get(s);
    const bool ansi = ReadsAnsiStrings();
    UNI::NactiString(s, ansi, Soubor);
    UNI::NactiString(s, ansi, PoznamkaKPodkladu);
    Zobrazit2D = ReadValueStrict<bool>(s);
    Zobrazit3D = ReadValueStrict<bool>(s);
    PosunX = ReadValueStrict<double>(s);
    PosunY = ReadValueStrict<double>(s);
    PosunZ = ReadValueStrict<double>(s);
    Rotace = ReadValueStrict<double>(s);
    if (ReadVersion() < 5074) {
        // One byte of the old palette each.
        unsigned char b[2];
        s.ReadBuffer(b, 2);
        TMemoryStream m(QByteArray(reinterpret_cast<const char *>(b), 2));
        Barva2DBgra = UNI::NactiBarvuPalety(m);
        Barva3DBgra = UNI::NactiBarvuPalety(m);
    } else {
        Barva2DBgra = ReadValueStrict<uint32_t>(s);
        Barva3DBgra = ReadValueStrict<uint32_t>(s);
    }
    SymbolBodu = ReadValueStrict<uint8_t>(s);
    SymbolBodu2DVelikostPx = ReadValueStrict<int32_t>(s);
    SymbolBodu3DVelikostM = ReadValueStrict<double>(s);
    KodovaniZnakuVDbf = ReadValueStrict<uint8_t>(s);
}

void tVlozenyPodkladShp::Assign(const tObjektHT *zdroj) {
    if (!zdroj) return;
    tPrvekPudorysu::Assign(zdroj);
    if (const auto *z = dynamic_cast<const tVlozenyPodkladShp *>(zdroj)) {
        Soubor = z->Soubor;
        PoznamkaKPodkladu = z->PoznamkaKPodkladu;
        Zobrazit2D = z->Zobrazit2D;
        Zobrazit3D = z->Zobrazit3D;
        PosunX = z->PosunX;
        PosunY = z->PosunY;
        PosunZ = z->PosunZ;
        Rotace = z->Rotace;
        Barva2DBgra = z->Barva2DBgra;
        Barva3DBgra = z->Barva3DBgra;
        SymbolBodu = z->SymbolBodu;
        SymbolBodu2DVelikostPx = z->SymbolBodu2DVelikostPx;
        SymbolBodu3DVelikostM = z->SymbolBodu3DVelikostM;
        KodovaniZnakuVDbf = z->KodovaniZnakuVDbf;
    }
    OdstranNactenyPodklad();
}

namespace {
// Shows a warning once the event loop runs again: the load happens inside a paint, where a
// box would run the event loop in the middle of the picture.
void UpozornitPozdeji(const QString &aText) {
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [aText] { UNI::ZobrazUpozorneni(aText); });
    else
        UNI::ZobrazUpozorneni(aText);
}
} // namespace

bool tVlozenyPodkladShp::ZajistiNacteniPodkladu() const {
    if (fChybaPriNacitaniPodkladu) return false;
    if (!fEsriShp) {
        if (Soubor.isEmpty()) {
            fChybaPriNacitaniPodkladu = true;
            return false;
        }
        ++fPocetNacteni;
        auto shp = std::make_unique<tEsriShp>();
        QString poskozeni;
        try {
            shp->NactiZeSouboru(SouborVDatech(Soubor));
            poskozeni = shp->Neuplnost();
        } catch (const ExStream &) {
            // A missing file leaves the underlay empty; the next use does not retry.
            fChybaPriNacitaniPodkladu = true;
            return false;
        } catch (const ExHortana &e) {
            // A cut or damaged file keeps the shapes read before the damage.
            poskozeni = e.Zprava();
        } catch (...) {
            fChybaPriNacitaniPodkladu = true;
            return false;
        }
        // Everything the file has to tell is told once per load: damage, shapes of a type
        // the underlay does not draw, an attribute table cut short.
        QStringList varovani;
        if (!poskozeni.isEmpty())
            varovani << QStringLiteral("Soubor ESRI \"%1\" je neúplný nebo poškozený: %2 Zobrazí se načtená část "
                                       "(tvarů: %3).")
                            .arg(Soubor, poskozeni)
                            .arg(shp->Count());
        const QString typy = shp->ZpravaONezobrazenychTypech(Soubor);
        if (!typy.isEmpty()) varovani << typy;
        const QString dbf = shp->NeuplnostDbf();
        if (!dbf.isEmpty()) varovani << dbf;
        // A missing attribute table and coordinates in degrees are told with the rest.
        varovani << EsriZpravyOSade(SouborVDatech(Soubor));
        fVarovani = varovani.join(u'\n');
        if (!fVarovani.isEmpty()) UpozornitPozdeji(fVarovani);
        if (shp->Count() == 0 && !poskozeni.isEmpty()) {
            fChybaPriNacitaniPodkladu = true;
            return false;
        }
        fEsriShp = std::move(shp);
    }
    fEsriShp->fDbfKodovani = KodovaniZnakuVDbf;
    return true;
}

void tVlozenyPodkladShp::OdstranNactenyPodklad() {
    fEsriShp.reset();
    fVarovani.clear();
    fChybaPriNacitaniPodkladu = false;
}

std::unique_ptr<tEsriZobrazeni> tVlozenyPodkladShp::PripravEsriZobrazeni() const {
    auto p = std::make_unique<tEsriZobrazeni>();
    p->PosunX = PosunX;
    p->PosunY = PosunY;
    p->PosunZ = PosunZ;
    p->Rotace = Rotace;
    p->SymbolBodu = SymbolBodu;
    p->SymbolBodu2DVelikostPx = SymbolBodu2DVelikostPx;
    p->SymbolBodu3DVelikostM = SymbolBodu3DVelikostM;
    return p;
}

double tVlozenyPodkladShp::PolomerZastupce(const tPlatno *kde) {
    const double r = kde ? std::abs(kde->ZakladniVelikostSymbolu) : 0;
    return 3 * (std::isfinite(r) && r > 0 ? r : std::abs(kde ? kde->TransPrjDouble(5) : 0.0));
}

void tVlozenyPodkladShp::NakresliZastupce(tPlatno *kde) {
    // On paper a missing file leaves nothing: the mark is for the one who edits the plan.
    if (kde->Tisk) return;
    const double r = PolomerZastupce(kde);
    if (!std::isfinite(PosunX) || !std::isfinite(PosunY) || !std::isfinite(r) || r <= 0) return;
    tUniCanvas &c = *kde->UniCanvas;
    // A crossed-out square where the file's origin would lie: the underlay is there and can be
    // selected, its file is not.
    c.Rectangle(PosunX - r, PosunY - r, PosunX + r, PosunY + r);
    c.Line(PosunX - r, PosunY - r, PosunX + r, PosunY + r);
    c.Line(PosunX - r, PosunY + r, PosunX + r, PosunY - r);
    if (Sel) ZobrazUchopBodu(kde, PosunX, PosunY);
}

void tVlozenyPodkladShp::Zobraz(tPlatno *kde, double, double, double) {
    if (!kde || !kde->UniCanvas || !Zobrazit2D) return;
    if (GeodataSkryta(kde->Projekt)) return;
    kde->UniCanvas->Brush.SetStyle(bsClear);
    tCaraBgra vynucena = CaraBgra;
    vynucena.BarvaBgra = Barva2DBgra == 0 ? 0xFF000000u : Barva2DBgra;
    UniBarvaBgra(kde, 75, &vynucena, 0);
    if (!ZajistiNacteniPodkladu()) {
        NakresliZastupce(kde);
        return;
    }
    auto par = PripravEsriZobrazeni();
    bool prerusil = false;
    fEsriShp->Zobraz(kde, par.get(), 0, 0, 0, nullptr, prerusil);
    const tProjekt *p = kde->Projekt;
    if (p && p->BodPrvek == this) ZobrazBodCary(kde, p->BodCara, p->BodBod, 0, 0, 0);
}

void tVlozenyPodkladShp::Zobraz_GL(tPlatno *kde) {
    if (!kde || !Zobrazit3D) return;
    if (GeodataSkryta(kde->Projekt)) return;
    // Lines and symbols stand in the 3D picture and its shadows, never in the surface pass.
    if (!(kde->Co & ((1u << zc3D) | (1u << zcStin)))) return;
    if (!ZajistiNacteniPodkladu()) return;
    auto par = PripravEsriZobrazeni();
    EsriVykresliPodklad3D(kde, *fEsriShp, par.get(), Barva3DBgra == 0 ? 0xFF000000u : Barva3DBgra);
}

double tVlozenyPodkladShp::HowFar(double ax, double ay) {
    if (!Zobrazit2D) return 1e20;
    // Without its file the underlay is picked at its mark, as a point element is.
    if (!ZajistiNacteniPodkladu())
        return std::isfinite(PosunX) && std::isfinite(PosunY) ? (ax - PosunX) * (ax - PosunX) + (ay - PosunY) * (ay - PosunY)
                                                               : 1e20;
    return fEsriShp->HowFar(PosunX, PosunY, PosunZ, Rotace, ax, ay);
}

int16_t tVlozenyPodkladShp::DejPocetCar() const {
    if (!ZajistiNacteniPodkladu()) return 0;
    return int16_t(fEsriShp->DejPocetCar());
}

int32_t tVlozenyPodkladShp::DejPocetBodu(int16_t cara) const {
    if (!ZajistiNacteniPodkladu()) return 0;
    return fEsriShp->DejPocetBodu(cara);
}

tBodCary tVlozenyPodkladShp::DejBodCary(int16_t cara, int32_t bod) const {
    if (!ZajistiNacteniPodkladu()) return {};
    return fEsriShp->DejBodCary(PosunX, PosunY, PosunZ, Rotace, cara, bod);
}

int32_t tVlozenyPodkladShp::DejTypCary(int16_t cara) const {
    if (!ZajistiNacteniPodkladu()) return 0x800;
    return fEsriShp->DejTypCary(cara);
}

uint16_t tVlozenyPodkladShp::WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const {
    if (kdo) {
        kdo->Kat = 15;
        kdo->KKat = 75;
        kdo->Info1 = QStringLiteral("Poznámka: %1, soubor: %2").arg(PoznamkaKPodkladu, Soubor);
        kdo->Info2.clear();
        if (projekt && projekt->BodPrvek == this && ZajistiNacteniPodkladu()) {
            QStringList radky;
            fEsriShp->DejDoplnujiciInformace(projekt->BodCara, projekt->BodBod, radky);
            for (QString &r : radky) r.replace(u'\t', QStringLiteral(" = "));
            kdo->Info2 = radky.join(QStringLiteral("; "));
        }
    }
    return kpVlozenyPodkladShp;
}

void tVlozenyPodkladShp::PripravObalku() {
    if (!ZajistiNacteniPodkladu()) {
        // The mark of a missing file: "show selected" finds it there.
        tPrvekPudorysu::PripravObalku();
        if (std::isfinite(PosunX) && std::isfinite(PosunY)) Obalka.NastavPrazdnouObalku(PosunX, PosunY);
        return;
    }
    auto par = PripravEsriZobrazeni();
    Obalka = fEsriShp->DejObalku(par.get());
}

bool tVlozenyPodkladShp::DejStredPrvku(double &x, double &y) {
    tObalka o;
    bool ma = false;
    const int16_t car = DejPocetCar();
    for (int16_t c = 0; c < car; ++c)
        for (int32_t b = 0, n = DejPocetBodu(c); b < n; ++b) {
            const tVrchol v = DejBodCary(c, b).v;
            if (!std::isfinite(v.xx) || !std::isfinite(v.yy)) continue;
            if (!ma) o.NastavPrazdnouObalku(v.xx, v.yy);
            else o.ZvetsiOBod(v.xx, v.yy);
            ma = true;
        }
    if (!ma) {
        // The mark of a file that is not there stands at the origin its shift refers to.
        if (!std::isfinite(PosunX) || !std::isfinite(PosunY)) return tPrvekPudorysu::DejStredPrvku(x, y);
        x = PosunX;
        y = PosunY;
        return true;
    }
    x = (o.x1 + o.x2) / 2;
    y = (o.y1 + o.y2) / 2;
    return true;
}

void tVlozenyPodkladShp::DejSouradnicePrvku(const IVystupSouradnic *okno, QStringList *cil) {
    if (!okno || !okno->DejProjekt() || !cil) return;
    double sx = 0, sy = 0;
    if (!DejStredPrvku(sx, sy)) return;
    double x, y, z;
    okno->PrevedNaVystup(sx, sy, x, y, z);
    ZapisSouradniceNaVystup(*cil, x, y, z);
}

void tVlozenyPodkladShp::PrichytKPrvku(const tPrichytavani *volby, const tBod &bod, tBod &prichyceny,
                                       double &minimum, int32_t &druhCile) {
    if (Zobrazit2D) tPrvekPudorysu::PrichytKPrvku(volby, bod, prichyceny, minimum, druhCile);
}

