#include "printing/PohledyKamery.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/UniCanvasPainter.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Chyby.h"
#include "core/ConfigDat.h"
#include "core/NahradSouborZCesty.h"
#include "core/Verze.h"
#include "core/Vzorce.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/Tisk3D.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/Scena3D.h"
#include "project/Velke3D.h"
#include "core/UNIDatum.h"

namespace {
double NormujUhelPohledu(double u) {
    if (!std::isfinite(u)) return 0;
    u = std::fmod(u, 2 * M_PI);
    return u < 0 ? u + 2 * M_PI : u;
}

// An angle in radians as the view's rotation: degrees rounded to 0.001 within 0..360.
double NaOtoceniPohledu(double uhel) {
    double o = std::round(uhel * 180 / M_PI * 1000) / 1000;
    o = std::fmod(o, 360.0);
    if (o < 0) o += 360;
    return o >= 360 ? 0 : o;
}

double Ctverec(double d) { return d * d; }

// A handle of a view: the point (x, y) turned by u, of kind 1.
tBodCary BodPohledu(double x, double y, double u) {
    tBodCary b;
    b.v.xx = x * std::cos(u) - y * std::sin(u);
    b.v.yy = x * std::sin(u) + y * std::cos(u);
    b.kat = 1;
    return b;
}

double CtverecKUsecce(double px, double py, tBod a, tBod b) {
    return Ctverec(Vzorce::VzdalenostBoduOdUsecky({px, py}, a, b, Vzorce::kObaKonce));
}

QString CisloPohledu2(double v) { return QLocale().toString(v, 'f', 2); }

// The arrow of a perspective view: shaft from the eye P to the tip T, the head at T.
struct tSipkaPersp {
    tBod P, T, K1, K2;
};
tSipkaPersp SipkaPerspektivy(double px, double py, double a, double L) {
    tSipkaPersp s;
    s.P = {px, py};
    s.T = {px - std::sin(a) * L, py + std::cos(a) * L};
    const double e = std::min(1.0, L / 3), g = a + M_PI;
    s.K1 = {s.T.xx - std::sin(g + M_PI / 6) * e, s.T.yy + std::cos(g + M_PI / 6) * e};
    s.K2 = {s.T.xx - std::sin(g - M_PI / 6) * e, s.T.yy + std::cos(g - M_PI / 6) * e};
    return s;
}

// The arrow of an axonometric view: from the tail Q to the centre P, the head at P.
struct tSipkaAxon {
    tBod P, Q, K1, K2;
};
tSipkaAxon SipkaAxonometrie(double px, double py, double a, double L) {
    tSipkaAxon s;
    s.P = {px, py};
    s.Q = {px + std::sin(a) * L, py - std::cos(a) * L};
    const double e = std::min(1.0, L / 3);
    s.K1 = {px + std::sin(a + M_PI / 6) * e, py - std::cos(a + M_PI / 6) * e};
    s.K2 = {px + std::sin(a - M_PI / 6) * e, py - std::cos(a - M_PI / 6) * e};
    return s;
}

// The drawn pieces of the section: the whole line, or only its ends when RezDelka is
// positive and shorter than half the line.
std::vector<std::pair<tBod, tBod>> CastiRezu(const tParAxonometrie0Obj &d, double px, double py, double a) {
    const auto otoc = [&](tBod b) {
        return tBod{px + b.xx * std::cos(a) - b.yy * std::sin(a), py + b.xx * std::sin(a) + b.yy * std::cos(a)};
    };
    const tBod r1 = otoc(d.Rez[0]), r2 = otoc(d.Rez[1]);
    const double dx = r2.xx - r1.xx, dy = r2.yy - r1.yy, delka = std::hypot(dx, dy);
    if (d.RezDelka > 0 && d.RezDelka < delka / 2) {
        const double k = d.RezDelka / delka;
        return {{r1, {r1.xx + dx * k, r1.yy + dy * k}}, {r2, {r2.xx - dx * k, r2.yy - dy * k}}};
    }
    return {{r1, r2}};
}
} // namespace

// --- the common part -----------------------------------------------------------------------

void tPohled::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    UNI::ZapisString(s, Jmeno);
    WriteValue<int32_t>(s, PoradiVSeznamu);
}

void tPohled::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    UNI::NactiString(s, ReadsAnsiStrings(), Jmeno);
    PoradiVSeznamu = ReadVersion() >= 4704 ? ReadValueStrict<int32_t>(s) : 0;
}

void tPohled::Assign(const tObjektHT *zdroj) {
    tPrvekPudorysu::Assign(zdroj);
    if (const auto *z = dynamic_cast<const tPohled *>(zdroj)) {
        Jmeno = z->Jmeno;
        DelkaSipky = z->DelkaSipky;
    }
}

void tPohled::ZmenVelikost(double faktor, bool iPosunout) {
    tPrvekPudorysu::ZmenVelikost(faktor, iPosunout);
    DelkaSipky *= faktor;
}

// --- perspective ---------------------------------------------------------------------------

tPohledPerspektiva::tPohledPerspektiva(tProjekt *projekt)
    : tPohled(projekt), DataPohledu(std::make_unique<tParPerspektiva0Obj>()) {
    Jmeno = QStringLiteral("Pohled v perspektivě");
}

namespace {
// The window side ratios a view keeps; anything else (a damaged record) stands for unknown.
double PlatnyPomerOkna(double pomer) { return std::isfinite(pomer) && pomer >= 0.01 && pomer <= 100 ? pomer : 0; }
constexpr int32_t kVerzePomeruOkna = 6272;
} // namespace

void tPohledPerspektiva::Put(TStream &s) const {
    tPohled::Put(s);
    DataPohledu->Put(s);
    WriteValue<double>(s, DelkaSipky);
    // 627.0 and 627.1 have no place for the window's side ratio: a view that knows it needs a
    // 627.2 file.
    if (WriteVersion() >= kVerzePomeruOkna) WriteValue<double>(s, PomerOkna);
    else if (PomerOkna > 0) tVerzeZapisu::Vyzaduj(kVerzePomeruOkna);
}

int32_t tPohledPerspektiva::VerzeKZapisu() const { return PomerOkna > 0 ? kVerzePomeruOkna : 0; }

void tPohledPerspektiva::Get(TStream &s) {
    tPohled::Get(s);
    DataPohledu->Get(s, false);
    DelkaSipky = ReadValueStrict<double>(s);
    PomerOkna = ReadVersion() >= kVerzePomeruOkna ? PlatnyPomerOkna(ReadValueStrict<double>(s)) : 0;
    x1 = y1 = Pomocneu1 = 0;
}

void tPohledPerspektiva::Assign(const tObjektHT *zdroj) {
    const auto *z = dynamic_cast<const tPohledPerspektiva *>(zdroj);
    if (!z) return;
    tPohled::Assign(zdroj);
    DataPohledu->Assign(z->DataPohledu.get());
    PomerOkna = z->PomerOkna;
}

void tPohledPerspektiva::ParametryProObraz(const QSize &obraz, tParPerspektivaObj &par) const {
    par.Assign(DataPohledu.get());
    if (PomerOkna > 0 && !obraz.isEmpty())
        Scena3D::PrizpusobPomeruStran(par, PomerOkna, double(obraz.width()) / obraz.height());
}

// The arrow and the handles at the line's points, which are drawn unselected too; the field of
// view is drawn only for a selected view, which is never culled.
void tPohledPerspektiva::PripravBBox2D() {
    const tSipkaPersp s = SipkaPerspektivy(0, 0, Pomocneu1, DelkaSipky);
    const tVrchol sipka[4] = {{s.P.xx, s.P.yy, 0}, {s.T.xx, s.T.yy, 0}, {s.K1.xx, s.K1.yy, 0}, {s.K2.xx, s.K2.yy, 0}};
    PripravBBoxZCar2DSPresahem(0, sipka);
}

void tPohledPerspektiva::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    UniBarvaBgra(kde, 35, nullptr, 0);
    const tSipkaPersp s = SipkaPerspektivy(ax, ay, Uhel + au + Pomocneu1, DelkaSipky);
    kde->UniCanvas->Line(s.P.xx, s.P.yy, s.T.xx, s.T.yy);
    const tBod hlava[3] = {s.K1, s.T, s.K2};
    kde->UniCanvas->PolyLine(hlava, 3);
    if (Sel) {
        // The field of view: its two edges, far enough to cross any garden, and an arc
        // between them near the eye.
        const double a = Uhel + au + Pomocneu1, h = DataPohledu->fZornyUhel / 2 * M_PI / 180, r = 0.67 * DelkaSipky;
        tUniCanvas &c = *kde->UniCanvas;
        c.XXPen.SetStyle(psDash);
        const tBod okraje[3] = {{ax - std::sin(a + h) * 1000, ay + std::cos(a + h) * 1000},
                                {ax, ay},
                                {ax - std::sin(a - h) * 1000, ay + std::cos(a - h) * 1000}};
        c.PolyLine(okraje, 3);
        c.Brush.SetStyle(bsClear);
        c.Arc(ax, ay, r, r, a - h + M_PI / 2, a + h + M_PI / 2);
        c.XXPen.SetStyle(psSolid);
    }
    tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

double tPohledPerspektiva::HowFar(double ax, double ay) {
    const tSipkaPersp s = SipkaPerspektivy(X, Y, Uhel, DelkaSipky);
    return std::min({CtverecKUsecce(ax, ay, s.P, s.T), CtverecKUsecce(ax, ay, s.T, s.K1),
                     CtverecKUsecce(ax, ay, s.T, s.K2)});
}

uint16_t tPohledPerspektiva::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 12;
        kdo->KKat = 35;
        kdo->Info1 = Jmeno;
        kdo->Info2 = QStringLiteral("Výška pozorování %1, zorný úhel %2°")
                         .arg(CisloPohledu2(DataPohledu->StredZ), CisloPohledu2(DataPohledu->fZornyUhel));
    }
    return kpPohledPerspektiva;
}

void tPohledPerspektiva::Changed(tTypZmeny zmena, double dx, double dy) {
    tPohled::Changed(zmena, dx, dy);
    tParPerspektiva0Obj &d = *DataPohledu;
    switch (zmena) {
    case chRotace: d.Otoceni = NaOtoceniPohledu(-Uhel); [[fallthrough]];
    case chPresun:
    case chPresunBodu:
    case chNovy:
        d.StredX = X;
        d.StredY = Y;
        break;
    case chVlastnosti:
        X = d.StredX;
        Y = d.StredY;
        // The rotation is kept in thousandths of a degree: an angle it already stands for
        // keeps its every digit, else a dialog left alone would turn the camera a little.
        if (NaOtoceniPohledu(-Uhel) != d.Otoceni) Uhel = NormujUhelPohledu(-d.Otoceni * M_PI / 180);
        break;
    default: break;
    }
}

tBodCary tPohledPerspektiva::DejBodCary(int16_t cara, int32_t bod) const {
    if (cara != 0 || bod < 0 || bod > 2) return {};
    const double L = DelkaSipky;
    if (bod == 0) return BodPohledu(0, L, Pomocneu1);
    const double h = DataPohledu->fZornyUhel / 2 * M_PI / 180;
    return BodPohledu(0, 0.67 * L, (bod == 1 ? h : -h) + Pomocneu1);
}

void tPohledPerspektiva::ZmenBodCary(int16_t cara, int32_t bod, uint32_t, const tVrchol &v) {
    if (cara != 0 || bod < 0 || bod > 2 || !std::isfinite(v.xx) || !std::isfinite(v.yy)) return;
    const double L = std::hypot(v.xx, v.yy);
    if (L < 1e-9) return;
    if (bod == 0) {
        DelkaSipky = L;
        x1 = v.xx;
        y1 = v.yy;
        // The arrow points along (-sin a, cos a): the tip at (x, y) turns it by this much.
        Pomocneu1 = NormujUhelPohledu(std::atan2(-v.xx, v.yy));
        return;
    }
    // An edge of the field of view: twice its angle from the arrow.
    const double odOsy = std::abs(std::remainder(std::atan2(-v.xx, v.yy), 2 * M_PI));
    DataPohledu->SetZornyUhel(2 * odOsy * 180 / M_PI);
}

bool tPohledPerspektiva::ZmenilBod(tPlatno *, int16_t cara, int32_t bod) {
    if (cara == 0 && bod == 0 && (x1 != 0 || y1 != 0)) {
        Uhel = NormujUhelPohledu(std::atan2(-x1, y1) + Uhel);
        DataPohledu->Otoceni = NaOtoceniPohledu(-Uhel);
    }
    x1 = y1 = Pomocneu1 = 0;
    return false;
}

void tPohledPerspektiva::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, info);
    const double x = ReadValueStrict<int16_t>(s) * info.mul, y = -ReadValueStrict<int16_t>(s) * info.mul;
    DelkaSipky = std::hypot(x, y);
    // The arrow points along (-sin Uhel, cos Uhel).
    Uhel = NormujUhelPohledu(std::atan2(-x, y));
    tParPerspektiva0Obj &d = *DataPohledu;
    d.Otoceni = NaOtoceniPohledu(-Uhel);
    d.StredX = X;
    d.StredY = Y;
    d.StredZ = ReadValueStrict<int16_t>(s) * info.mul;
    d.SetZornyUhel(ReadValueStrict<int16_t>(s));
    d.SetHorizont(ReadValueStrict<int16_t>(s));
    UNI::NactiShortStringKamenicky(s, 39, Jmeno);
}

void tPohledPerspektiva::Exportuj(tProjekt *projekt, QImage &Kam, bool BezPozadi, bool, double,
                                  const tViditelnostVrstev *ViditelnostVrstev,
                                  const std::function<void(int, int)> &Prubeh) {
    if (!projekt || Kam.isNull()) return;
    tParPerspektivaObj par;
    ParametryProObraz(Kam.size(), par);
    Velke3D::Export_GL(*projekt, &par, Kam, BezPozadi, Prubeh, ViditelnostVrstev);
}

// --- axonometry ----------------------------------------------------------------------------

tPohledAxonometrie::tPohledAxonometrie(tProjekt *projekt)
    : tPohled(projekt), DataPohledu(std::make_unique<tParAxonometrie0Obj>()) {
    Jmeno = QStringLiteral("Pohled v axonometrii");
}

void tPohledAxonometrie::Put(TStream &s) const {
    tPohled::Put(s);
    DataPohledu->Put(s);
    WriteValue<double>(s, DelkaSipky);
}

void tPohledAxonometrie::Get(TStream &s) {
    tPohled::Get(s);
    DataPohledu->Get(s, false);
    DelkaSipky = ReadValueStrict<double>(s);
    u1 = x1 = y1 = 0;
}

void tPohledAxonometrie::Assign(const tObjektHT *zdroj) {
    const auto *z = dynamic_cast<const tPohledAxonometrie *>(zdroj);
    if (!z) return;
    tPohled::Assign(zdroj);
    DataPohledu->Assign(z->DataPohledu.get());
}

// The circle at the centre, the arrow, the section and the handles at the line's points.
void tPohledAxonometrie::PripravBBox2D() {
    const double L = DelkaSipky;
    const tSipkaAxon s = SipkaAxonometrie(0, 0, u1, L);
    std::vector<tVrchol> body = {{s.P.xx, s.P.yy, 0}, {s.Q.xx, s.Q.yy, 0}, {s.K1.xx, s.K1.yy, 0}, {s.K2.xx, s.K2.yy, 0}};
    if (DataPohledu->RezZapnout)
        for (const auto &[a, b] : CastiRezu(*DataPohledu, 0, 0, u1)) {
            body.push_back({a.xx, a.yy, 0});
            body.push_back({b.xx, b.yy, 0});
        }
    PripravBBoxZCar2DSPresahem(std::min(1.0 / 3, L / 9), body);
}

void tPohledAxonometrie::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    UniBarvaBgra(kde, 35, nullptr, 0);
    kde->UniCanvas->Brush.SetStyle(bsClear);
    const double a = Uhel + au + u1, L = DelkaSipky, r = std::min(1.0 / 3, L / 9);
    kde->UniCanvas->Ellipse(ax - r, ay - r, ax + r, ay + r);
    const tSipkaAxon s = SipkaAxonometrie(ax, ay, a, L);
    kde->UniCanvas->Line(s.P.xx, s.P.yy, s.Q.xx, s.Q.yy);
    const tBod hlava[3] = {s.K1, s.P, s.K2};
    kde->UniCanvas->PolyLine(hlava, 3);
    if (DataPohledu->RezZapnout) {
        kde->UniCanvas->XXPen.SetStyle(psDashDot);
        for (const auto &[p1, p2] : CastiRezu(*DataPohledu, ax, ay, a)) kde->UniCanvas->Line(p1.xx, p1.yy, p2.xx, p2.yy);
        kde->UniCanvas->XXPen.SetStyle(psSolid);
    }
    tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

double tPohledAxonometrie::HowFar(double ax, double ay) {
    const tSipkaAxon s = SipkaAxonometrie(X, Y, Uhel, DelkaSipky);
    double d = std::min({CtverecKUsecce(ax, ay, s.P, s.Q), CtverecKUsecce(ax, ay, s.P, s.K1),
                         CtverecKUsecce(ax, ay, s.P, s.K2)});
    if (DataPohledu->RezZapnout)
        for (const auto &c : CastiRezu(*DataPohledu, X, Y, Uhel)) d = std::min(d, CtverecKUsecce(ax, ay, c.first, c.second));
    return d;
}

uint16_t tPohledAxonometrie::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 12;
        kdo->KKat = 35;
        kdo->Info1 = Jmeno;
        kdo->Info2 = QStringLiteral("Nadhled %1°, měřítko 1:%2")
                         .arg(CisloPohledu2(DataPohledu->fNadhled), QLocale().toString(DataPohledu->fMeritko, 'f', 0));
    }
    return kpPohledAxonometrie;
}

void tPohledAxonometrie::Changed(tTypZmeny zmena, double dx, double dy) {
    tPohled::Changed(zmena, dx, dy);
    tParAxonometrie0Obj &d = *DataPohledu;
    if (zmena == chNovy) Uhel = NormujUhelPohledu(d.Otoceni * M_PI / 180);
    if (zmena == chRotace) d.Otoceni = NaOtoceniPohledu(Uhel);
    switch (zmena) {
    case chPresun:
    case chRotace:
    case chPresunBodu:
    case chNovy:
        // The element's position is the garden point at the picture's centre; in the view's
        // frame its height shrinks by the sine of the elevation, as the window works.
        Scena3D::StredAxonNaBod(d, X, Y);
        break;
    case chVlastnosti: {
        // A dialog that left the rotation, the elevation and the centre as the element's own
        // place and angle give them keeps these with their every digit: worked back from the
        // rounded rotation they would move the camera a little.
        if (NaOtoceniPohledu(Uhel) == d.Otoceni && !(u1 > 0.01 && std::abs(u1 - d.fNadhled) > 1e-9)) {
            const double sx = d.StredX, sy = d.StredY;
            Scena3D::StredAxonNaBod(d, X, Y);
            if (d.StredX == sx && d.StredY == sy) {
                u1 = 0;
                break;
            }
            d.StredX = sx;
            d.StredY = sy;
        }
        Uhel = NormujUhelPohledu(d.Otoceni * M_PI / 180);
        // The centre was computed with the elevation in force before the dialog, when it
        // left it in u1.
        const double e = std::sin((u1 > 0.01 ? u1 : d.fNadhled) * M_PI / 180);
        double x = d.StredX, y = e > 1e-6 ? d.StredY / e : d.StredY;
        const double c = std::cos(Uhel), s = std::sin(Uhel);
        X = x * c - y * s;
        Y = x * s + y * c;
        // A new elevation keeps the garden point at the picture's centre: the stored centre
        // is computed again with it, else the picture would drift along the view.
        if (u1 > 0.01 && std::abs(u1 - d.fNadhled) > 1e-9) Scena3D::StredAxonNaBod(d, X, Y);
        u1 = 0;
        break;
    }
    default: break;
    }
}

int32_t tPohledAxonometrie::DejPocetBodu(int16_t cara) const {
    if (cara == 0) return 1;
    return cara == 1 && DataPohledu->RezZapnout ? 2 : -1;
}

tBodCary tPohledAxonometrie::DejBodCary(int16_t cara, int32_t bod) const {
    if (bod < 0 || bod >= DejPocetBodu(cara)) return {};
    if (cara == 0) return BodPohledu(0, -DelkaSipky, u1);
    const tBod &r = DataPohledu->Rez[bod];
    return BodPohledu(r.xx, r.yy, u1);
}

void tPohledAxonometrie::ZmenBodCary(int16_t cara, int32_t bod, uint32_t, const tVrchol &v) {
    if (bod < 0 || bod >= DejPocetBodu(cara) || !std::isfinite(v.xx) || !std::isfinite(v.yy)) return;
    if (cara == 1) {
        DataPohledu->Rez[bod] = {v.xx, v.yy};
        return;
    }
    const double L = std::hypot(v.xx, v.yy);
    if (L < 1e-9) return;
    DelkaSipky = L;
    x1 = v.xx;
    y1 = v.yy;
    // The tail lies along (sin a, -cos a): the tail at (x, y) turns the arrow by this much.
    u1 = NormujUhelPohledu(std::atan2(v.xx, -v.yy));
}

bool tPohledAxonometrie::ZmenilBod(tPlatno *, int16_t cara, int32_t) {
    if (cara == 0 && (x1 != 0 || y1 != 0)) {
        Uhel = NormujUhelPohledu(Uhel + std::atan2(x1, -y1));
        DataPohledu->Otoceni = NaOtoceniPohledu(Uhel);
        // Turned about the element: the same garden point stays at the picture's centre.
        Scena3D::StredAxonNaBod(*DataPohledu, X, Y);
    }
    x1 = y1 = u1 = 0;
    return false;
}

double tPohledAxonometrie::SirkaZahrady(int SirkaPx, bool DodrzetMeritkoAxon, double AbsSirkaMM) const {
    const double m = DataPohledu->fMeritko;
    if (DodrzetMeritkoAxon) return AbsSirkaMM / 1000 * m;
    const tConfig &cfg = ConfigDat::Config();
    const double sirkaMonitoru = cfg.SirkaMonitoru > 0 ? cfg.SirkaMonitoru : 480.0;
    const QScreen *o = QGuiApplication::primaryScreen();
    const double px = o && o->size().width() > 0 ? o->size().width() : 1920.0;
    return SirkaPx * sirkaMonitoru / 1000 * m / px;
}

void tPohledAxonometrie::Exportuj(tProjekt *projekt, QImage &Kam, bool BezPozadi, bool DodrzetMeritkoAxon,
                                  double AbsSirkaMM, const tViditelnostVrstev *ViditelnostVrstev,
                                  const std::function<void(int, int)> &Prubeh) {
    if (!projekt || Kam.isNull()) return;
    tParAxonometrieObj par;
    par.Assign(DataPohledu.get());
    // Without a kept scale the picture frames the whole scene, its heights too, in its own
    // side ratio: a frame wider or taller than the window the view was saved in, or a picture
    // of more pixels, must neither cut the trees off nor leave the garden small in the middle.
    const double ramovana = DodrzetMeritkoAxon ? 0 : Velke3D::RamujAxon(*projekt, par, Kam.size(), ViditelnostVrstev);
    const double sirka = ramovana > 0 ? ramovana : SirkaZahrady(Kam.width(), DodrzetMeritkoAxon, AbsSirkaMM);
    Velke3D::Export_GL_Axon(*projekt, &par, Kam, sirka, BezPozadi, Prubeh, ViditelnostVrstev);
}

// --- the 3D view in a layout ---------------------------------------------------------------

namespace {
// The drawing's month while a layout item with its own month draws, put back in any case.
class tMesicPohledu {
public:
    tMesicPohledu(tProjekt *p, int16_t mesic) : fProjekt(p) {
        if (!p || mesic < 1 || mesic > 12) return;
        fPuvodni = p->Vykres.AktMesic;
        p->Vykres.AktMesic = mesic;
        fZmeneno = true;
    }
    ~tMesicPohledu() {
        if (fZmeneno) fProjekt->Vykres.AktMesic = fPuvodni;
    }
    tMesicPohledu(const tMesicPohledu &) = delete;
    tMesicPohledu &operator=(const tMesicPohledu &) = delete;

private:
    tProjekt *fProjekt;
    int16_t fPuvodni = 0;
    bool fZmeneno = false;
};

bool RozumnaVelikost(double v) { return std::isfinite(v) && v > 0 && v < 1e6; }
} // namespace

double tPohledVTisku::SirkaZahradyAxon(const tPohledAxonometrie &axon) const {
    const double vetsi = std::max(Sirka, Vyska);
    const int nahledPx = std::max(1, int(std::lround(Sirka * 512 / vetsi)));
    return axon.SirkaZahrady(nahledPx, DodrzetMeritkoAxon, Sirka);
}

QByteArray tPohledVTisku::OtisPohledu() const {
    if (!Pohled) return {};
    TMemoryStream m;
    Pohled->Put(m);
    return m.Data();
}

void tPohledVTisku::PripravNahled(tProjekt *projekt, const tViditelnostVrstev *ViditelnostVrstev) {
    ZrusNahled();
    if (!Pohled || !RozumnaVelikost(Sirka) || !RozumnaVelikost(Vyska)) return;
    const double vetsi = std::max(Sirka, Vyska);
    const int w = std::max(1, int(std::lround(Sirka * 512 / vetsi)));
    const int h = std::max(1, int(std::lround(Vyska * 512 / vetsi)));
    QImage n(w, h, QImage::Format_RGB32);
    n.fill(Qt::white);
    // A picture that cannot be rendered leaves the frame alone: it must not stop the items
    // drawn after this one.
    try {
        Pohled->Exportuj(projekt, n, TisknoutBezPozadi, DodrzetMeritkoAxon, Sirka, ViditelnostVrstev);
    } catch (...) {
        fNahledSelhal = OtisPohledu();
        return;
    }
    fNahledSelhal.clear();
    Nahled = n;
    fNahledPohledu = OtisPohledu();
}

void tPohledVTisku::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    WriteValue<int32_t>(s, CisloPohledu);
    WriteValues<uint8_t, uint8_t, uint8_t>(s, Ramecek, TisknoutBezPozadi, DodrzetMeritkoAxon);
    WriteValues<double, double>(s, Sirka, Vyska);
    WriteValue<int16_t>(s, VlastniMesic);
}

void tPohledVTisku::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    CisloPohledu = ReadValueStrict<int32_t>(s);
    Ramecek = ReadValueStrict<uint8_t>(s) != 0;
    TisknoutBezPozadi = ReadValueStrict<uint8_t>(s) != 0;
    DodrzetMeritkoAxon = ReadValueStrict<uint8_t>(s) != 0;
    Sirka = ReadValueStrict<double>(s);
    Vyska = ReadValueStrict<double>(s);
    VlastniMesic = ReadVersion() >= 4591 ? ReadValueStrict<int16_t>(s) : 0;
    Pohled = nullptr;
    ZrusNahled();
}

void tPohledVTisku::Assign(const tObjektHT *zdroj) {
    tPrvekPudorysu::Assign(zdroj);
    if (const auto *z = dynamic_cast<const tPohledVTisku *>(zdroj)) {
        CisloPohledu = z->CisloPohledu;
        Pohled = z->Pohled;
        Ramecek = z->Ramecek;
        TisknoutBezPozadi = z->TisknoutBezPozadi;
        DodrzetMeritkoAxon = z->DodrzetMeritkoAxon;
        Sirka = z->Sirka;
        Vyska = z->Vyska;
        VlastniMesic = z->VlastniMesic;
    }
}

void tPohledVTisku::NajdiPohled(tProjekt *projekt) {
    Pohled = nullptr;
    if (!projekt) return;
    tObjektHT *o = projekt->VsechnyPrvky.NajdiPrvek(CisloPohledu);
    if (!o) return;
    const uint16_t druh = o->WhoAmI(nullptr, projekt);
    if (druh == kpPohledPerspektiva || druh == kpPohledAxonometrie) Pohled = dynamic_cast<tPohled *>(o);
}

tProjekt *tPohledVTisku::ProjektPolozky() const {
    tProjekt *p = DejProjekt();
    return p ? p : fProjekt;
}

void tPohledVTisku::Inicializace(tProjekt *projekt) {
    tPrvekPudorysu::Inicializace(projekt);
    if (projekt) fProjekt = projekt;
    NajdiPohled(projekt);
}

void tPohledVTisku::Changed(tTypZmeny zmena, double dx, double dy) {
    tPrvekPudorysu::Changed(zmena, dx, dy);
    if (zmena == chNovy) NajdiPohled(ProjektPolozky());
}

void tPohledVTisku::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    if (kde->ObdelnikMinMaxJeMimoLimity(ax, ay - Vyska, ax + Sirka, ay)) return;
    // The view is looked up anew each time: one deleted since leaves the frame only.
    NajdiPohled(ProjektPolozky());
    if (!Pohled) ZrusNahled();
    tProjekt *projekt = ProjektPolozky();
    // A layout with layers of its own shows them in its 3D views as in its plan areas.
    const auto *rt = static_cast<const tRozvrzeniTisku *>(kde->AktRT);
    const tViditelnostVrstev *vrstvy = rt ? rt->DejViditelneVrstvy() : nullptr;
    if (Pohled && RozumnaVelikost(Sirka) && RozumnaVelikost(Vyska)) {
        const tMesicPohledu mesic(projekt, VlastniMesic);
        if (!kde->Tisk) {
            // A camera view edited since (its dialog, its arrow dragged in the plan) is
            // rendered again: the picture follows the view without "Aktualizovat 3D pohledy".
            if (!Nahled.isNull() && OtisPohledu() != fNahledPohledu) ZrusNahled();
            if (Nahled.isNull() && (fNahledSelhal.isEmpty() || fNahledSelhal != OtisPohledu()))
                PripravNahled(projekt, vrstvy);
            if (!Nahled.isNull()) {
                const float kryti = kde->UniCanvas->Opacity();
                if (Sel) {
                    // Selected, the picture shows pale as on the white sheet, also over another
                    // view beneath it (a pasted copy lies on its original).
                    tUniCanvas &c = *kde->UniCanvas;
                    c.Brush.SetColor(0xFFFFFF);
                    c.Brush.SetStyle(bsSolid);
                    c.FillRectangle(ax, ay, ax + Sirka, ay - Vyska);
                    c.Brush.SetStyle(bsClear);
                    c.SetOpacity(kryti * 0.5f);
                }
                kde->UniCanvas->DrawBitmap(Nahled, ax, ay, Sirka, Vyska, 0);
                kde->UniCanvas->SetOpacity(kryti);
            }
        } else if (!VytiskniNaTiskarnu(kde, projekt, ax, ay, vrstvy)) {
            // On paper the view is rendered anew at the output's own resolution; a huge one
            // renders smaller and is stretched, as the large pictures do.
            double x1, y1, x2, y2;
            kde->TransMonXyDouble(ax, ay, x1, y1);
            kde->TransMonXyDouble(ax + Sirka, ay - Vyska, x2, y2);
            const double w = std::abs(x2 - x1), h = std::abs(y2 - y1);
            if (std::isfinite(w) && std::isfinite(h) && w >= 1 && h >= 1) {
                const int limit = kde->JenNahled ? 1000 : 4000;
                const int n = int(std::max(w, h)) / limit + 1;
                QImage obraz(std::max(1, int(std::lround(w / n))), std::max(1, int(std::lround(h / n))),
                             QImage::Format_RGB32);
                obraz.fill(Qt::white);
                if (auto *axon = dynamic_cast<tPohledAxonometrie *>(Pohled); axon && DodrzetMeritkoAxon) {
                    // An axonometry spans the garden of the screen picture, not as much more as
                    // the output has pixels: a PDF at 600 dpi shows what the preview shows.
                    tParAxonometrieObj par;
                    par.Assign(axon->DataPohledu.get());
                    Velke3D::Export_GL_Axon(*projekt, &par, obraz, SirkaZahradyAxon(*axon), TisknoutBezPozadi, {},
                                            vrstvy);
                } else {
                    Pohled->Exportuj(projekt, obraz, TisknoutBezPozadi, DodrzetMeritkoAxon, Sirka, vrstvy);
                }
                kde->UniCanvas->DrawBitmap(obraz, ax, ay, Sirka, Vyska, 0);
            }
        }
    }
    UniBarvaBgra(kde, 56, nullptr, 0);
    if (Sel || Ramecek || !Pohled || (!kde->Tisk && Nahled.isNull())) {
        kde->UniCanvas->Brush.SetStyle(bsClear);
        const tBod body[5] = {{ax, ay}, {ax + Sirka, ay}, {ax + Sirka, ay - Vyska}, {ax, ay - Vyska}, {ax, ay}};
        kde->UniCanvas->PolyLine(body, 5);
    }
    tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

bool tPohledVTisku::VytiskniNaTiskarnu(tPlatno *kde, tProjekt *projekt, double ax, double ay,
                                       const tViditelnostVrstev *vrstvy) {
    // Only a page going straight to a printer: pictures, print previews and PDF exports keep
    // their own picture path (smaller for a preview, with its compression for a PDF).
    if (kde->JenNahled) return false;
    auto *platno = dynamic_cast<tHtwPainterCanvas *>(kde->UniCanvas);
    QPainter *malir = platno ? platno->RenderTarget() : nullptr;
    QPaintDevice *zarizeni = malir && malir->isActive() ? malir->device() : nullptr;
    if (!projekt || !zarizeni || zarizeni->devType() != QInternal::Printer) return false;
    const int dpi = zarizeni->logicalDpiX();
    if (dpi <= 0) return false;
    double x1, y1, x2, y2;
    kde->TransMonXyDouble(ax, ay, x1, y1);
    kde->TransMonXyDouble(ax + Sirka, ay - Vyska, x2, y2);
    // The rectangle in the printer's own pixels, whatever the page's scaling to it.
    const QRectF r = malir->combinedTransform().mapRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    if (!std::isfinite(r.left()) || !std::isfinite(r.top()) || !std::isfinite(r.width()) || !std::isfinite(r.height()) ||
        r.width() < 1 || r.height() < 1 || std::max(r.width(), r.height()) > 1e7)
        return true;
    const QRect cil(QPoint(int(std::lround(r.left())), int(std::lround(r.top()))),
                    QPoint(int(std::lround(r.right())) - 1, int(std::lround(r.bottom())) - 1));
    if (auto *persp = dynamic_cast<tPohledPerspektiva *>(Pohled)) {
        tParPerspektivaObj par;
        persp->ParametryProObraz(cil.size(), par);
        Tisk3D::VykresliNaStranku(*projekt, *malir, dpi, &par, nullptr, cil, 100, TisknoutBezPozadi, vrstvy);
    } else if (auto *axon = dynamic_cast<tPohledAxonometrie *>(Pohled)) {
        tParAxonometrieObj par;
        par.Assign(axon->DataPohledu.get());
        // The paper shows the garden the layout's own picture of the view shows: at the kept
        // scale, or the whole scene framed in the item's rectangle.
        const double ramovana = DodrzetMeritkoAxon ? 0 : Velke3D::RamujAxon(*projekt, par, cil.size(), vrstvy);
        const double meritko = (ramovana > 0 ? ramovana : SirkaZahradyAxon(*axon)) / (Sirka / 1000);
        Tisk3D::VykresliNaStranku(*projekt, *malir, dpi, nullptr, &par, cil, meritko, TisknoutBezPozadi, vrstvy);
    } else {
        return false;
    }
    return true;
}

double tPohledVTisku::HowFar(double ax, double ay) {
    // The picture covers its whole rectangle: a click anywhere on it picks the item, as a click
    // on its border does.
    const double x1 = std::min(X, X + Sirka), x2 = std::max(X, X + Sirka);
    const double y1 = std::min(Y, Y - Vyska), y2 = std::max(Y, Y - Vyska);
    if (ax >= x1 && ax <= x2 && ay >= y1 && ay <= y2) return 0;
    const tBod r[4] = {{X, Y}, {X + Sirka, Y}, {X + Sirka, Y - Vyska}, {X, Y - Vyska}};
    double d = Vzorce::kNekonecno;
    for (int i = 0; i < 4; ++i) d = std::min(d, CtverecKUsecce(ax, ay, r[i], r[(i + 1) % 4]));
    return d;
}

uint16_t tPohledVTisku::WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const {
    if (kdo) {
        kdo->Kat = 11;
        kdo->KKat = 56;
        // Looked up by its id: the view may have been deleted since the item last drew.
        const tPohled *pohled = nullptr;
        if (tObjektHT *o = projekt ? projekt->VsechnyPrvky.NajdiPrvek(CisloPohledu) : nullptr) {
            const uint16_t druh = o->WhoAmI(nullptr, projekt);
            if (druh == kpPohledPerspektiva || druh == kpPohledAxonometrie) pohled = dynamic_cast<const tPohled *>(o);
        }
        kdo->Info1 = pohled ? QStringLiteral("3D pohled (%1, %2)").arg(pohled->DejTypPohledu(), pohled->Jmeno) : QString();
        if (VlastniMesic >= 1 && VlastniMesic <= 12)
            kdo->Info1 += QStringLiteral("; %1").arg(UNI::NazevMesice(VlastniMesic));
        kdo->Info2 = QStringLiteral("Rozměry: %1 x %2 mm")
                         .arg(QLocale().toString(Sirka, 'f', 1), QLocale().toString(Vyska, 'f', 1));
    }
    return kpPohledVTisku;
}

void tPohledVTisku::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    Obalka.NastavObdelnikovou_LevyHorni(X, Y, Sirka, Vyska);
}

void PohledyKamery::UlozObrazek(const QImage &obraz, const QString &soubor, int kvalitaJpeg) {
    const QString pripona = QFileInfo(soubor).suffix().toLower();
    QByteArray format;
    if (pripona == QLatin1String("png")) format = "png";
    else if (pripona == QLatin1String("jpg") || pripona == QLatin1String("jpeg")) format = "jpeg";
    else throw ExHortana(QStringLiteral("Obrázek lze uložit jen jako PNG nebo JPEG."));
    if (obraz.isNull()) throw ExHortana(QStringLiteral("Obrázek pohledu se nepodařilo vytvořit."));
    UNI::NahradSouborBezpecneZCesty(
        soubor,
        [&](const QString &cesta) {
            QImageWriter w(cesta, format);
            if (format == "jpeg") w.setQuality(std::clamp(kvalitaJpeg, 1, 100));
            if (!w.write(obraz))
                throw ExHortana(QStringLiteral("Obrázek nelze uložit (%1).").arg(w.errorString()));
        },
        false);
}

int PohledyKamery::ZrusNahledy3DPohledu(const tPrvky &prvky) {
    int pohledu = 0;
    for (int i = 0; i < prvky.Count(); ++i)
        if (auto *v = dynamic_cast<tPohledVTisku *>(prvky.GetItem(i))) {
            // A view without a picture is dropped too: its failure is forgotten and it is tried
            // again, which is what the user asks for when the garden was mended.
            v->ZrusNahled();
            ++pohledu;
        }
    return pohledu;
}
