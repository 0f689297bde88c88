#include "elements/structures/ObjektyNaZdi.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/HlavickaDat.h"
#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNISoubory.h"
#include "core/Verze.h"
#include "core/VzorceVyraz.h"
#include "project/ObjektHT.h"

namespace {

// The smallest record an object can have (the fixed fields before the first material):
// a count beyond what the bytes left can hold is refused before anything is made.
constexpr int64_t kNejmensiZaznamObjektu = 4 + 1 + 4 + 6 * 8 + 2 * 4;

void CtiPoleDouble(TStream &s, std::vector<double> &pole) {
    const int32_t n = ReadValueStrict<int32_t>(s);
    pole.clear();
    if (n <= 0) return;
    CheckCount(s, n, int64_t(sizeof(double)));
    pole.resize(size_t(n));
    s.ReadBuffer(pole.data(), int64_t(n) * int64_t(sizeof(double)));
}

void ZapisPoleDouble(TStream &s, const std::vector<double> &pole) {
    WriteValue(s, int32_t(pole.size()));
    if (!pole.empty()) s.WriteBuffer(pole.data(), int64_t(pole.size() * sizeof(double)));
}

} // namespace

namespace ObjektyNaZdi {

// The end points of the owner's side k (from vertex k to k+1) in plan coordinates; false
// when the side does not exist (any more) or either end is a curve point.
bool StranaVlastnika(const tObjektHT &vlastnik, int32_t k, tBod &pk, tBod &pk1) {
    if (vlastnik.DejPocetCar() < 1) return false;
    const int32_t n = vlastnik.DejPocetBodu(0);
    if (n < 2 || k < 0 || k >= n) return false;
    const int32_t k1 = (k + 1) % n;
    if (vlastnik.DejBodCary(0, k).v.zp || vlastnik.DejBodCary(0, k1).v.zp) return false;
    pk = vlastnik.DejAbsBodCary(0, k);
    pk1 = vlastnik.DejAbsBodCary(0, k1);
    return std::isfinite(pk.xx) && std::isfinite(pk.yy) && std::isfinite(pk1.xx) && std::isfinite(pk1.yy);
}

} // namespace ObjektyNaZdi

// --- one object -----------------------------------------------------------------------------

tObjektNaZdi::tObjektNaZdi() {
    VyplnMaterial.SetBarva(152, 0, 0);
    for (tMaterial *m : {&RamMaterialVlevo, &RamMaterialVpravo, &RamMaterialNahore, &RamMaterialDole})
        m->SetBarva(15, 0, 0);
    for (tMaterial *m : {&VnitrekMaterialVlevo, &VnitrekMaterialVpravo, &VnitrekMaterialNahore, &VnitrekMaterialDole})
        m->SetBarva(7, 0, 0);
    PrickyMaterialVnejsi.SetBarva(94, 0, 0);
    PrickyMaterialVnitrni.SetBarva(136, 0, 0);
}

void tObjektNaZdi::Put(TStream &s) const {
    WriteValues(s, Bod, Tvar);
    UNI::ZapisString(s, Nazev);
    WriteValues(s, Sirka, Vyska, LevyDolniX, LevyDolniY, KrokX, KrokY, PocetX, PocetY);
    VyplnMaterial.Put(s);
    WriteValues(s, RamSirkaVlevo, RamSirkaVpravo, RamSirkaNahore, RamSirkaDole, RamTloustka);
    RamMaterialVlevo.Put(s);
    RamMaterialVpravo.Put(s);
    RamMaterialNahore.Put(s);
    RamMaterialDole.Put(s);
    WriteValues(s, VnitrekHloubka, VnitrekDleStavbyVlevo, VnitrekDleStavbyVpravo, VnitrekDleStavbyNahore,
                VnitrekDleStavbyDole);
    VnitrekMaterialVlevo.Put(s);
    VnitrekMaterialVpravo.Put(s);
    VnitrekMaterialNahore.Put(s);
    VnitrekMaterialDole.Put(s);
    WriteValues(s, PrickyTloustkaVlevo, PrickyTloustkaVpravo, PrickyTloustkaSvisle, PrickyPocetSvislych,
                PrickyTloustkaNahore, PrickyTloustkaDole, PrickyTloustkaVodorovne, PrickyPocetVodorovnych);
    PrickyMaterialVnejsi.Put(s);
    PrickyMaterialVnitrni.Put(s);
    ZapisPoleDouble(s, PrickyPoziceSvisle);
    ZapisPoleDouble(s, PrickyPoziceVodorovne);
    WriteValues(s, PudorysZnazornit, PudorysSmerOteviraniDveri, PudorysZpusobOteviraniDveri);
}

void tObjektNaZdi::Get(TStream &s) {
    const int32_t v = ReadVersion();
    ReadValuesStrict(s, Bod, Tvar);
    UNI::NactiString(s, ReadsAnsiStrings(), Nazev);
    ReadValuesStrict(s, Sirka, Vyska, LevyDolniX, LevyDolniY, KrokX, KrokY, PocetX, PocetY);
    VyplnMaterial.Get(s);
    ReadValuesStrict(s, RamSirkaVlevo, RamSirkaVpravo, RamSirkaNahore, RamSirkaDole, RamTloustka);
    RamMaterialVlevo.Get(s);
    RamMaterialVpravo.Get(s);
    RamMaterialNahore.Get(s);
    RamMaterialDole.Get(s);
    ReadValuesStrict(s, VnitrekHloubka, VnitrekDleStavbyVlevo, VnitrekDleStavbyVpravo, VnitrekDleStavbyNahore,
                     VnitrekDleStavbyDole);
    VnitrekMaterialVlevo.Get(s);
    VnitrekMaterialVpravo.Get(s);
    VnitrekMaterialNahore.Get(s);
    VnitrekMaterialDole.Get(s);
    ReadValuesStrict(s, PrickyTloustkaVlevo, PrickyTloustkaVpravo, PrickyTloustkaSvisle, PrickyPocetSvislych,
                     PrickyTloustkaNahore, PrickyTloustkaDole, PrickyTloustkaVodorovne, PrickyPocetVodorovnych);
    PrickyMaterialVnejsi.Get(s);
    PrickyMaterialVnitrni.Get(s);
    if (v > 4014) {
        CtiPoleDouble(s, PrickyPoziceSvisle);
        CtiPoleDouble(s, PrickyPoziceVodorovne);
    }
    PudorysZnazornit = ReadValueStrict<uint8_t>(s);
    if (v > 4662) ReadValuesStrict(s, PudorysSmerOteviraniDveri, PudorysZpusobOteviraniDveri);
}

std::vector<const tMaterial *> tObjektNaZdi::Materialy() const {
    return {&VyplnMaterial,        &RamMaterialVlevo,      &RamMaterialVpravo,    &RamMaterialNahore,
            &RamMaterialDole,      &VnitrekMaterialVlevo,  &VnitrekMaterialVpravo, &VnitrekMaterialNahore,
            &VnitrekMaterialDole,  &PrickyMaterialVnejsi,  &PrickyMaterialVnitrni};
}

bool tObjektNaZdi::JePruhledny() const {
    for (const tMaterial *m : Materialy())
        if (m->JePruhledny()) return true;
    return false;
}

void tObjektNaZdi::DejExterniTextury(tExterniTextury *pouzite) const {
    if (pouzite) tMaterial::PridejPouziteExtTextury(Materialy(), *pouzite);
}

int32_t tObjektNaZdi::PocetXKresleni() const { return std::clamp(PocetX, 0, kMaxOpakovani); }
int32_t tObjektNaZdi::PocetYKresleni() const { return std::clamp(PocetY, 0, kMaxOpakovani); }

QChar tObjektNaZdi::OddelovacSeznamu() {
    return QLocale().decimalPoint() == QLatin1String(",") ? QLatin1Char(';') : QLatin1Char(',');
}

QString tObjektNaZdi::PoziceNaText(const std::vector<double> &pozice) {
    QStringList casti;
    const QLocale l;
    for (double p : pozice) casti << l.toString(p, 'g', 15);
    return casti.join(QString(OddelovacSeznamu()) + QLatin1Char(' '));
}

std::vector<double> tObjektNaZdi::TextNaPozice(const QString &text) {
    QString t = text;
    t.remove(QLatin1Char(' '));
    std::vector<double> r;
    if (t.isEmpty()) return r;
    for (const QString &cast : t.split(OddelovacSeznamu())) {
        double h = 0;
        try {
            h = Vzorce::VyhodnotVyraz(cast);
        } catch (const ExHortana &) {
            h = 0;
        }
        r.push_back(h);
    }
    return r;
}

void tObjektNaZdi::PoObraceniStrany(int32_t novaStrana, double delkaStrany) {
    Bod = novaStrana;
    // The copies' span, measured from the other end of the side: the last column comes first.
    const double rozpeti = double(std::max(PocetX, 1) - 1) * KrokX + SirkaObjektuCelkem();
    if (std::isfinite(delkaStrany) && std::isfinite(rozpeti)) LevyDolniX = delkaStrany - LevyDolniX - rozpeti;
    const auto vymen = [](tMaterial &a, tMaterial &b) {
        tMaterial t;
        t.Assign(&a);
        a.Assign(&b);
        b.Assign(&t);
    };
    std::swap(RamSirkaVlevo, RamSirkaVpravo);
    vymen(RamMaterialVlevo, RamMaterialVpravo);
    std::swap(VnitrekDleStavbyVlevo, VnitrekDleStavbyVpravo);
    vymen(VnitrekMaterialVlevo, VnitrekMaterialVpravo);
    std::swap(PrickyTloustkaVlevo, PrickyTloustkaVpravo);
    // Vertical bars seen from the other end: bar i becomes bar n-1-i at 100 % less its place.
    // Bars without a place of their own divide equally, which looks the same either way.
    const int32_t n = std::clamp(PrickyPocetSvislych, 0, kMaxPricek);
    if (n > 0 && !PrickyPoziceSvisle.empty()) {
        std::vector<double> nove(size_t(n), 0.0);
        for (int32_t i = 0; i < n; ++i) {
            const double p = size_t(i) < PrickyPoziceSvisle.size() ? std::clamp(PrickyPoziceSvisle[size_t(i)], 0.0, 100.0)
                                                                   : 100.0 * (i + 1) / (n + 1);
            nove[size_t(n - 1 - i)] = 100 - p;
        }
        PrickyPoziceSvisle = std::move(nove);
    }
    // A door hinged or sliding on the left is on the right seen from the other end.
    switch (PudorysZpusobOteviraniDveri) {
    case zodOtocneDvereLeve: PudorysZpusobOteviraniDveri = zodOtocneDverePrave; break;
    case zodOtocneDverePrave: PudorysZpusobOteviraniDveri = zodOtocneDvereLeve; break;
    case zodPosuvneDoleva: PudorysZpusobOteviraniDveri = zodPosuvneDoprava; break;
    case zodPosuvneDoprava: PudorysZpusobOteviraniDveri = zodPosuvneDoleva; break;
    default: break;
    }
}

std::vector<double> ObjektyNaZdi::PoziceProcek(int32_t n, double w, double F, const std::vector<double> &pozice) {
    n = std::clamp(n, 0, tObjektNaZdi::kMaxPricek);
    const double S = F - n * w;
    std::vector<double> p;
    p.reserve(size_t(n) + 1);
    for (int32_t i = 0; i < n; ++i) {
        if (size_t(i) < pozice.size()) p.push_back(std::clamp(pozice[size_t(i)], 0.0, 100.0) * S / 100 + i * w);
        else p.push_back(double(i + 1) / (n + 1) * S + i * w);
    }
    p.push_back(F);
    std::sort(p.begin(), p.end());
    return p;
}

namespace {

// Puts back the pen attributes a plan symbol changes, through the setters: they tell the
// back end only of a real change, where restoring the whole pen would make it rebuild its
// pen after every object.
class tPeroSymbolu {
public:
    explicit tPeroSymbolu(tRPen &pero)
        : fPero(pero), fStyl(pero.Style()), fSirka(pero.Width()), fKonce(pero.DashCapsRounded()) {}
    ~tPeroSymbolu() {
        fPero.SetStyle(fStyl);
        fPero.SetWidth(fSirka);
        fPero.SetDashCapsRounded(fKonce);
    }
    tPeroSymbolu(const tPeroSymbolu &) = delete;
    tPeroSymbolu &operator=(const tPeroSymbolu &) = delete;

private:
    tRPen &fPero;
    TPenStyle fStyl;
    float fSirka;
    bool fKonce;
};

// The plan symbols of one or more objects, gathered in one pass over the objects and drawn
// pen by pen: all opening lines, then the ticks of a selected owner, then the door leaves,
// arcs and arrows in the thin pen. An estate plan draws thousands of buildings: drawn
// object by object, every door would change the pen three or four times, and each change
// costs the painter more than the lines themselves. All pieces share the pen's colour, so
// the order of the pens shows nowhere.
class tSymbolyVPudorysu {
public:
    void Pridej(const tObjektNaZdi &o, const tObjektHT &vlastnik, bool vybrany, double dolni, double horni);
    void Nakresli(tUniCanvas &c, bool vybrany);
    bool Prazdne() const { return fOtvory.empty() && fCarySlabe.empty() && fDvere.empty(); }
    // Empties the buffers: at every start, so that a drawing cut short by a failure leaves
    // nothing behind for the next owner.
    void Vymaz() {
        fOtvory.clear();
        fZnacky.clear();
        fCarySlabe.clear();
        fDvere.clear();
        fPoctyDveri.clear();
    }

private:
    std::vector<tBod> fOtvory;  // pairs: the openings along the side
    std::vector<tBod> fZnacky;  // pairs: the ticks across the side at the openings' ends
    std::vector<tBod> fCarySlabe;  // pairs: the door leaves
    std::vector<tBod> fDvere;      // the arcs and arrows of the doors
    std::vector<int> fPoctyDveri;  // points of each in fDvere
    std::vector<int> fPoctyCar;    // all 2: the point counts of the lines of one call
};

// A quarter circle in 16 steps: the turns of the leaf are the same for every door, so the
// arc costs no sine or cosine of its own.
struct tCtvrtkruh {
    static constexpr int kKroku = 16;
    double c[kKroku + 1], s[kKroku + 1];
    tCtvrtkruh() {
        for (int i = 0; i <= kKroku; ++i) {
            c[i] = std::cos(M_PI / 2 * i / kKroku);
            s[i] = std::sin(M_PI / 2 * i / kKroku);
        }
        c[kKroku] = 0;  // the arc ends exactly on the side
        s[kKroku] = 1;
    }
};
const tCtvrtkruh kCtvrtkruh;

void tSymbolyVPudorysu::Pridej(const tObjektNaZdi &o, const tObjektHT &vlastnik, bool vybrany, double dolni,
                               double horni) {
    if (o.PudorysZnazornit == zopNezobrazit) return;
    const int32_t radku = o.PocetYKresleni(), sloupcu = o.PocetXKresleni();
    if (o.PudorysZnazornit == zopAutomaticky) {
        bool protina = false;
        for (int32_t r = 0; r < radku && !protina; ++r)
            protina = dolni <= o.LevyDolniY + o.Vyska + r * o.KrokY && horni >= o.LevyDolniY + r * o.KrokY;
        if (!protina) return;
    }
    tBod pk, pk1;
    if (!ObjektyNaZdi::StranaVlastnika(vlastnik, o.Bod, pk, pk1)) return;
    const double dx = pk.xx - pk1.xx, dy = pk.yy - pk1.yy, L = std::hypot(dx, dy);
    if (!(L > 0) || !std::isfinite(L)) return;
    const double ux = dx / L, uy = dy / L;  // along the side toward vertex k
    // Left of the direction toward vertex k is the inside of a clockwise outline.
    const double lx = -uy, ly = ux;
    const uint8_t druh = o.PudorysZpusobOteviraniDveri;
    const bool dvere = druh != zodZadne && druh <= zodPosuvneDoprava;
    const bool ven = o.PudorysSmerOteviraniDveri == sodVen;
    const double nx = ven ? -lx : lx, ny = ven ? -ly : ly;  // toward the door's side
    for (int32_t col = 0; col < sloupcu; ++col) {
        const double zac = o.LevyDolniX + o.RamSirkaVlevo + col * o.KrokX;
        const double s1 = std::clamp(zac / L, 0.0, 1.0), s2 = std::clamp((zac + o.Sirka) / L, 0.0, 1.0);
        if (!std::isfinite(s1) || !std::isfinite(s2)) continue;
        const tBod a1{pk1.xx + s1 * dx, pk1.yy + s1 * dy}, a2{pk1.xx + s2 * dx, pk1.yy + s2 * dy};
        fOtvory.push_back(a1);
        fOtvory.push_back(a2);
        if (vybrany) {
            fZnacky.insert(fZnacky.end(), {{a1.xx - 0.25 * lx, a1.yy - 0.25 * ly}, {a1.xx + 0.25 * lx, a1.yy + 0.25 * ly},
                                           {a2.xx - 0.25 * lx, a2.yy - 0.25 * ly}, {a2.xx + 0.25 * lx, a2.yy + 0.25 * ly}});
        }
        if (!dvere) continue;
        const double W = (s2 - s1) * L;
        if (!(W > 0)) continue;
        if (druh == zodOtocneDvereLeve || druh == zodOtocneDverePrave) {
            const bool uA2 = (druh == zodOtocneDvereLeve) != ven;
            const tBod zaves = uA2 ? a2 : a1, druhy = uA2 ? a1 : a2;
            fCarySlabe.insert(fCarySlabe.end(), {zaves, {zaves.xx + W * nx, zaves.yy + W * ny}});
            // The quarter circle from the leaf's end to the other end of the opening, turning
            // from the leaf toward the opening.
            const double ox = (druhy.xx - zaves.xx) / W, oy = (druhy.yy - zaves.yy) / W;
            const double smer = nx * oy - ny * ox >= 0 ? 1 : -1;
            for (int i = 0; i <= tCtvrtkruh::kKroku; ++i) {
                const double c = kCtvrtkruh.c[i], s = smer * kCtvrtkruh.s[i];
                fDvere.push_back({zaves.xx + W * (nx * c - ny * s), zaves.yy + W * (ny * c + nx * s)});
            }
            fPoctyDveri.push_back(tCtvrtkruh::kKroku + 1);
        } else {
            const bool kA2 = (druh == zodPosuvneDoleva) != ven;
            const tBod od = kA2 ? a1 : a2;
            const double sx = (kA2 ? 1 : -1) * (a2.xx - a1.xx) / W, sy = (kA2 ? 1 : -1) * (a2.yy - a1.yy) / W;
            const auto bod = [&](double podel, double bok) {
                return tBod{od.xx + podel * W * sx + bok * W * nx, od.yy + podel * W * sy + bok * W * ny};
            };
            fDvere.insert(fDvere.end(), {bod(0.2, 0), bod(0.2, 0.15), bod(0.8, 0.15), bod(0.65, 0.2), bod(0.8, 0.15),
                                         bod(0.65, 0.1), bod(0.8, 0.15)});
            fPoctyDveri.push_back(7);
        }
    }
}

void tSymbolyVPudorysu::Nakresli(tUniCanvas &c, bool vybrany) {
    if (Prazdne()) return;
    // Lines of one pen go to the canvas in one call.
    const auto cary = [&](const std::vector<tBod> &dvojice) {
        if (dvojice.size() < 2) return;
        fPoctyCar.resize(dvojice.size() / 2, 2);
        c.PolyPolyLine(dvojice.data(), fPoctyCar.data(), unsigned(dvojice.size() / 2));
    };
    if (vybrany) c.XXPen.SetStyle(psDash);
    c.XXPen.SetDashCapsRounded(false);
    cary(fOtvory);
    c.XXPen.SetDashCapsRounded(true);
    cary(fZnacky);
    if (!fCarySlabe.empty() || !fPoctyDveri.empty()) {
        const float sirkaPera = c.XXPen.Width();
        c.XXPen.SetWidth(sirkaPera * 0.3f);
        cary(fCarySlabe);
        const tBod *b = fDvere.data();
        for (const int n : fPoctyDveri) {
            c.PolyLine(b, n);
            b += n;
        }
        c.XXPen.SetWidth(sirkaPera);
    }
    Vymaz();
}

// One set of buffers per drawing thread, kept from one owner to the next.
tSymbolyVPudorysu &SymbolyVPudorysu() {
    static thread_local tSymbolyVPudorysu s;
    return s;
}

} // namespace

void tObjektNaZdi::Zobraz(tPlatno *kde, const tObjektHT *vlastnik, bool vybrany, double dolni, double horni) const {
    if (!kde || !kde->UniCanvas) return;
    const tPeroSymbolu pero(kde->UniCanvas->XXPen);
    ZobrazBezObnovyPera(kde, vlastnik, vybrany, dolni, horni);
}

void tObjektNaZdi::ZobrazBezObnovyPera(tPlatno *kde, const tObjektHT *vlastnik, bool vybrany, double dolni,
                                       double horni) const {
    if (!kde || !kde->UniCanvas || !vlastnik) return;
    tSymbolyVPudorysu &s = SymbolyVPudorysu();
    s.Vymaz();
    s.Pridej(*this, *vlastnik, vybrany, dolni, horni);
    s.Nakresli(*kde->UniCanvas, vybrany);
}

void tObjektNaZdi::ZobrazNahled(tPlatno *kde, double x, double y, bool vsechnyKopie) const {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    const int32_t sloupcu = vsechnyKopie ? PocetXKresleni() : std::min(1, PocetXKresleni());
    const int32_t radku = vsechnyKopie ? PocetYKresleni() : std::min(1, PocetYKresleni());
    const double W = SirkaObjektuCelkem(), H = VyskaObjektuCelkem();
    for (int32_t r = 0; r < radku; ++r)
        for (int32_t col = 0; col < sloupcu; ++col) {
            const double x0 = x + col * KrokX, y0 = y + r * KrokY;
            c.Rectangle(x0, y0, x0 + W, y0 + H);
            const double xl = x0 + RamSirkaVlevo, yb = y0 + RamSirkaDole;
            c.Rectangle(xl, yb, xl + Sirka, yb + Vyska);
            const double Fw = Sirka - PrickyTloustkaVlevo - PrickyTloustkaVpravo;
            const double Fh = Vyska - PrickyTloustkaNahore - PrickyTloustkaDole;
            const int32_t nv = std::clamp(PrickyPocetSvislych, -1, kMaxPricek);
            const int32_t nh = std::clamp(PrickyPocetVodorovnych, -1, kMaxPricek);
            if (nv < 0 || nh < 0 || !(Fw > nv * PrickyTloustkaSvisle) || !(Fh > nh * PrickyTloustkaVodorovne)) continue;
            const auto px = ObjektyNaZdi::PoziceProcek(nv, PrickyTloustkaSvisle, Fw, PrickyPoziceSvisle);
            const auto py = ObjektyNaZdi::PoziceProcek(nh, PrickyTloustkaVodorovne, Fh, PrickyPoziceVodorovne);
            const double ix = xl + PrickyTloustkaVlevo, iy = yb + PrickyTloustkaDole;
            for (size_t j = 0; j < py.size(); ++j)
                for (size_t i = 0; i < px.size(); ++i) {
                    const double a = i == 0 ? 0 : px[i - 1] + PrickyTloustkaSvisle;
                    const double b = j == 0 ? 0 : py[j - 1] + PrickyTloustkaVodorovne;
                    c.Rectangle(ix + a, iy + b, ix + px[i], iy + py[j]);
                }
        }
}

// --- the list -------------------------------------------------------------------------------

void tObjektyNaZdi::Put(TStream &s) const {
    WriteValue(s, int32_t(fData.size()));
    for (const auto &o : fData) o->Put(s);
}

void tObjektyNaZdi::Get(TStream &s) {
    const int32_t n = ReadValueStrict<int32_t>(s);
    CheckCount(s, n, kNejmensiZaznamObjektu);
    for (int32_t i = 0; i < n; ++i) {
        auto o = std::make_unique<tObjektNaZdi>();
        o->Get(s);
        fData.push_back(std::move(o));
    }
}

void tObjektyNaZdi::KopirujOd(const tObjektyNaZdi &zdroj) {
    if (&zdroj == this) return;
    std::vector<std::unique_ptr<tObjektNaZdi>> nove;
    nove.reserve(zdroj.fData.size());
    for (const auto &o : zdroj.fData) nove.push_back(std::make_unique<tObjektNaZdi>(*o));
    fData = std::move(nove);
}

void tObjektyNaZdi::ZmenNazevPodleDruhu(tObjektNaZdi &objekt, int druh) const {
    const QString zaklad = druh == 0   ? QStringLiteral("Okno")
                           : druh == 1 ? QStringLiteral("Dveře")
                           : druh == 2 ? QStringLiteral("Pruh")
                                       : QStringLiteral("Objekt");
    const QString velky = zaklad.toUpper();
    long long nejvyssi = 0;
    for (const auto &o : fData) {
        if (o.get() == &objekt || !o->Nazev.toUpper().startsWith(velky)) continue;
        bool ok = false;
        const long long c = o->Nazev.mid(zaklad.size()).trimmed().toLongLong(&ok);
        if (ok) nejvyssi = std::max(nejvyssi, c);
    }
    objekt.Nazev = zaklad + QLatin1Char(' ') + QString::number(nejvyssi + 1);
}

void tObjektyNaZdi::Pridej(std::unique_ptr<tObjektNaZdi> objekt, int druh) {
    if (!objekt) return;
    if (objekt->Nazev.isEmpty()) ZmenNazevPodleDruhu(*objekt, druh);
    fData.push_back(std::move(objekt));
}

void tObjektyNaZdi::PoObraceniObrysu(std::span<const tVrchol> vrcholy) {
    const int32_t n = int32_t(vrcholy.size());
    if (n < 2) return;
    for (const auto &o : fData) {
        // An object on a side that is gone has no wall to follow.
        if (o->Bod < 0 || o->Bod >= n) continue;
        // Side k ran from vertex k to k+1; those vertices are now n-1-k and n-2-k, so the
        // side is the one from n-2-k to n-1-k (the closing side stays the closing side).
        const int32_t j = ((n - 2 - o->Bod) % n + n) % n;
        const tVrchol &a = vrcholy[size_t(j)], &b = vrcholy[size_t((j + 1) % n)];
        o->PoObraceniStrany(j, std::hypot(b.xx - a.xx, b.yy - a.yy));
    }
}

void tObjektyNaZdi::PoVlozeniVrcholu(int32_t kam, std::span<const tVrchol> vrcholy) {
    const int32_t m = int32_t(vrcholy.size()), n = m - 1;  // counts after and before
    if (n < 2 || kam < 0 || kam > n) return;
    const auto nove = [kam](int32_t i) { return i < kam ? i : i + 1; };
    // The side from vertex A to B that the new vertex N split: A to N keeps A's number, N to B
    // follows it; positions run from B, so what lies within N to B stays where it is.
    const int32_t rozdelena = kam == 0 ? n - 1 : kam - 1;
    const int32_t a = nove(rozdelena), nb = (a + 1) % m;
    const tVrchol &N = vrcholy[size_t(nb)], &B = vrcholy[size_t((nb + 1) % m)];
    const double delkaNB = std::hypot(B.xx - N.xx, B.yy - N.yy);
    for (const auto &o : fData) {
        if (o->Bod < 0 || o->Bod >= n) continue;
        if (o->Bod != rozdelena) {
            o->Bod = nove(o->Bod);
        } else if (o->LevyDolniX < delkaNB) {
            o->Bod = nb;
        } else {
            o->Bod = a;
            o->LevyDolniX -= delkaNB;
        }
    }
}

void tObjektyNaZdi::PoOdebraniVrcholu(int32_t r, std::span<const tVrchol> vrcholy, double delkaStrany) {
    const int32_t m = int32_t(vrcholy.size()), n = m + 1;  // counts after and before
    if (m < 2 || r < 0 || r >= n) return;
    const auto nove = [r](int32_t i) { return i < r ? i : i - 1; };
    // Sides r-1 (ending at vertex r) and r (starting there) become the side from vertex r-1
    // to r+1; positions run from vertex r+1, which side r's already did.
    const int32_t predchozi = (r + n - 1) % n, spojena = nove(predchozi);
    for (const auto &o : fData) {
        if (o->Bod < 0 || o->Bod >= n) continue;
        if (o->Bod == r) {
            o->Bod = spojena;
        } else if (o->Bod == predchozi) {
            o->Bod = spojena;
            if (std::isfinite(delkaStrany)) o->LevyDolniX += delkaStrany;
        } else {
            o->Bod = nove(o->Bod);
        }
    }
}

void tObjektyNaZdi::Serad() {
    std::stable_sort(fData.begin(), fData.end(), [](const auto &a, const auto &b) {
        if (a->Bod != b->Bod) return a->Bod < b->Bod;
        if (a->LevyDolniX != b->LevyDolniX) return a->LevyDolniX < b->LevyDolniX;
        return a->LevyDolniY < b->LevyDolniY;
    });
}

bool tObjektyNaZdi::JePruhledny() const {
    return std::any_of(fData.begin(), fData.end(), [](const auto &o) { return o->JePruhledny(); });
}

void tObjektyNaZdi::DejExterniTextury(tExterniTextury *pouzite) const {
    for (const auto &o : fData) o->DejExterniTextury(pouzite);
}

void tObjektyNaZdi::Zobraz(tPlatno *kde, const tObjektHT *vlastnik, bool vybrany, double dolni, double horni) const {
    if (fData.empty() || !kde || !kde->UniCanvas) return;
    const tPeroSymbolu pero(kde->UniCanvas->XXPen);
    if (!vlastnik) return;
    // Every object is a separate allocation far from its owner: asked for all at once, their
    // cache misses overlap instead of coming one after another.
    PrednactiObjekty();
    tSymbolyVPudorysu &s = SymbolyVPudorysu();
    s.Vymaz();
    for (const auto &o : fData) s.Pridej(*o, *vlastnik, vybrany, dolni, horni);
    s.Nakresli(*kde->UniCanvas, vybrany);
}

// --- the archive ----------------------------------------------------------------------------

namespace {
constexpr char kZnackaArchivu[3] = {'O', 'n', 'Z'};
}

void tObjektyNaZdiArchiv::Get(TStream &s) {
    Polozky.clear();
    const int32_t n = ReadValueStrict<int32_t>(s);
    CheckCount(s, n, 4 + kNejmensiZaznamObjektu);
    for (int32_t i = 0; i < n; ++i) {
        tPolozka p;
        p.Poradi = ReadValueStrict<int32_t>(s);
        p.Objekt.Get(s);
        Polozky.push_back(std::move(p));
    }
}

void tObjektyNaZdiArchiv::Put(TStream &s) const {
    WriteValue(s, int32_t(Polozky.size()));
    for (const tPolozka &p : Polozky) {
        WriteValue(s, p.Poradi);
        p.Objekt.Put(s);
    }
}

void tObjektyNaZdiArchiv::NactiZeStreamu(TStream &s) {
    Polozky.clear();
    // A file too short to hold the header is a damaged archive, not someone else's file: the
    // user is told (the short-read error) rather than left with a silently empty catalogue.
    if (s.Remaining() < kDelkaHlavicky) {
        unsigned char h[kDelkaHlavicky];
        s.ReadBuffer(h, kDelkaHlavicky);
    }
    const tHlavicka h = NactiHlavicku(s, kZnackaArchivu);
    if (!h.Platna) return;
    SetReadVersion(h.Verze, h.Podverze);
    try {
        // Items read whole before a damage stay: they are kept one by one.
        const int32_t n = ReadValueStrict<int32_t>(s);
        CheckCount(s, n, 4 + kNejmensiZaznamObjektu);
        for (int32_t i = 0; i < n; ++i) {
            tPolozka p;
            p.Poradi = ReadValueStrict<int32_t>(s);
            p.Objekt.Get(s);
            Polozky.push_back(std::move(p));
        }
    } catch (...) {
        SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
        throw;
    }
    SetReadVersion(kVerzeProgramu, kPodverzeProgramu);
}

void tObjektyNaZdiArchiv::NactiZeSouboru(const QString &soubor) {
    Polozky.clear();
    if (!QFileInfo::exists(soubor)) return;
    try {
        TFileStream f(soubor, tFileMode::fmOpenRead);
        NactiZeStreamu(f);
    } catch (const ExHortana &e) {
        Dialogy::Aktualni().Zprava(
            QStringLiteral("Upozornění"),
            QStringLiteral("Při načítání archivu oken, dveří atd. ze souboru %1 došlo k chybě: %2.").arg(soubor, e.Zprava()));
    }
}

void tObjektyNaZdiArchiv::ZapisDoSouboru(const QString &soubor) const {
    UNI::NahradSouborBezpecne(soubor, [this](TStream &s) {
        // The archive holds no plan element: its header says sub-version 0, and a file of
        // either sub-version reads alike.
        ZapisHlavicku(s, kZnackaArchivu, kPodverzeDat);
        Put(s);
    });
}

int32_t tObjektyNaZdiArchiv::DejNejvyssiPoradi() const {
    int32_t m = 0;
    for (const tPolozka &p : Polozky) m = std::max(m, p.Poradi);
    return m;
}

void tObjektyNaZdiArchiv::SeradPodlePoradi() {
    std::stable_sort(Polozky.begin(), Polozky.end(),
                     [](const tPolozka &a, const tPolozka &b) { return a.Poradi < b.Poradi; });
}

tObjektyNaZdiArchiv &ArchivObjektuNaZdi() {
    static tObjektyNaZdiArchiv archiv;
    return archiv;
}
