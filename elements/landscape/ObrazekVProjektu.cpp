/*
 * Draws, stores and edits a picture laid into the plan as a box centred on X, Y. Editing goes
 * through three lines: 0 holds the corners, 2 the middles of the sides and 1 the two marked
 * points. DejBodCary gives their places in the element's frame, and ZmenBodCary turns a dragged
 * point back into size, position and angle. VlozenyObrazek owns the bitmap and lends it locked, so
 * a picture obtained from it has to be unlocked after use. Zobraz does not draw metafiles, which
 * is why Oprav turns them into raster data.
 */
#include "elements/landscape/ObrazekVProjektu.h"

#include <algorithm>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/obrazky/MetafileUtil.h"
#include "canvas/obrazky/Obrazek.h"
#include "core/Prubeh.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIZpravy.h"
#include "core/Verze.h"
#include "core/Vzorce.h"
#include "project/KodyPrvku.h"

namespace {

// Turns a vector about the origin by u radians: (1, 0) at a quarter turn becomes (0, 1). A
// negative angle takes a plan offset into the element's frame, as HowFar does.
tBod OtocOVP(double x, double y, double u) {
    const double c = std::cos(u), s = std::sin(u);
    return {x * c - y * s, x * s + y * c};
}

// Puts the canvas opacity back at the end of the scope, also when drawing throws. It keeps a
// reference, so the canvas must outlive it.
struct tVratKrytiOVP {
    tUniCanvas &c;
    float puvodni;
    explicit tVratKrytiOVP(tUniCanvas &canvas) : c(canvas), puvodni(canvas.Opacity()) {}
    ~tVratKrytiOVP() { c.SetOpacity(puvodni); }
};

// The user hears once a run that pictures of the old metafile format stay unconverted.
bool gMetafileOznamen = false;

} // namespace

tObrazekVProjektu::tObrazekVProjektu(tProjekt *projekt)
    : tPrvekPudorysu(projekt), NovaBarvaBgra(Barva::PaletaBgra[68]) {}

void tObrazekVProjektu::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    WriteValues(s, Sirka, Vyska, KreslitRamecek, InverzeObrazovka, InverzeTiskarna, Prebarvit, NovaBarvaBgra,
                JasMinimalni, JasMaximalni, ZadaneMeritko, ZadanaUprava);
    VlozenyObrazek.Put(s);
    WriteValues(s, ZadanyBod1.xx, ZadanyBod1.yy, ZadanyBod2.xx, ZadanyBod2.yy, ZadanaDelka);
}

void tObrazekVProjektu::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    // Values an older record lacks keep what the object already holds. The picture data lies
    // between two groups that depend on the version, so the order of these reads must follow Put.
    const int32_t v = ReadVersion();
    ReadValuesStrict(s, Sirka, Vyska);
    KreslitRamecek = ReadValueStrict<uint8_t>(s) != 0;
    if (v > 4800) {
        InverzeObrazovka = ReadValueStrict<uint8_t>(s) != 0;
        InverzeTiskarna = ReadValueStrict<uint8_t>(s) != 0;
        Prebarvit = ReadValueStrict<uint8_t>(s) != 0;
        // From 5095 on the colour is a plain 32-bit value; earlier records hold it in the form
        // NactiBarvuPalety reads.
        NovaBarvaBgra = v >= 5095 ? ReadValueStrict<uint32_t>(s) : UNI::NactiBarvuPalety(s);
        ReadValuesStrict(s, JasMinimalni, JasMaximalni);
    }
    if (v > 4801) ReadValuesStrict(s, ZadaneMeritko, ZadanaUprava);
    VlozenyObrazek.Get(s);
    if (v >= 4815) ReadValuesStrict(s, ZadanyBod1.xx, ZadanyBod1.yy, ZadanyBod2.xx, ZadanyBod2.yy, ZadanaDelka);
}

void tObrazekVProjektu::Assign(const tObjektHT *zdroj) {
    tPrvekPudorysu::Assign(zdroj);
    const auto *z = dynamic_cast<const tObrazekVProjektu *>(zdroj);
    if (!z || z == this) return;
    Sirka = z->Sirka;
    Vyska = z->Vyska;
    VlozenyObrazek.Assign(z->VlozenyObrazek);
    KreslitRamecek = z->KreslitRamecek;
    InverzeObrazovka = z->InverzeObrazovka;
    InverzeTiskarna = z->InverzeTiskarna;
    Prebarvit = z->Prebarvit;
    NovaBarvaBgra = z->NovaBarvaBgra;
    JasMinimalni = z->JasMinimalni;
    JasMaximalni = z->JasMaximalni;
    ZadaneMeritko = z->ZadaneMeritko;
    ZadanaUprava = z->ZadanaUprava;
    ZadanyBod1 = z->ZadanyBod1;
    ZadanyBod2 = z->ZadanyBod2;
    ZadanaDelka = z->ZadanaDelka;
}

int32_t tObrazekVProjektu::DejTypCary(int16_t cara) const {
    switch (cara) {
    case 0: return 16393;
    case 1: return 0x4000;
    case 2: return 0x4800;
    default: return 0;
    }
}

void tObrazekVProjektu::DejObdelnikObrazku(double &l, double &t, double &r, double &b, bool jenRozmery) {
    // The frame has y up, so t is positive and b negative. This full box is also the answer for a
    // metafile.
    l = -Sirka / 2;
    r = Sirka / 2;
    t = Vyska / 2;
    b = -Vyska / 2;
    if (!VlozenyObrazek.DodrzetProporce || VlozenyObrazek.TypVlozenehoObrazku() == tvoMetafile) return;
    int32_t w = 0, h = 0;
    // HowFar asks for the sizes only, which spares preparing a bitmap for a distance test;
    // DejBodCary uses the size of the prepared one.
    if (jenRozmery) {
        VlozenyObrazek.DejPuvodniRozmery(w, h);
    } else {
        const tObrazek *o = VlozenyObrazek.DejObrazekAZamkni(false, nullptr, InverzeObrazovka, JasMinimalni,
                                                             JasMaximalni, Prebarvit, Barva::BgraNaColor(NovaBarvaBgra),
                                                             true);
        if (o) {
            w = o->Width();
            h = o->Height();
            // Only the size is needed, so the lock ends at once; a null result holds no lock and
            // is not unlocked.
            VlozenyObrazek.OdemkniObrazek(o);
        }
    }
    if (w <= 0 || h <= 0) return;
    // In a frame with y down the fitted box is centred both ways.
    double top = -t, bottom = -b;
    // A 6 by 4 box with a square picture keeps t = 2 and b = -2, while l and r narrow to -2 and 2.
    Vzorce::PrizpusobPomeruStran(l, top, r, bottom, w, h, 1, 1);
    t = -top;
    b = -bottom;
}

tBodCary tObrazekVProjektu::DejBodCary(int16_t cara, int32_t bod) const {
    tBodCary v;
    v.kat = 1;
    const double w2 = Sirka / 2, h2 = Vyska / 2;
    if (cara == 0) {
        // Corners run left top, right top, right bottom, left bottom. ZmenBodCary picks the edges
        // to move by these same indices, so the two must change together.
        static constexpr int sx[4] = {-1, 1, 1, -1}, sy[4] = {1, 1, -1, -1};
        if (bod < 0 || bod > 3) return {};
        v.v = {sx[bod] * w2, sy[bod] * h2, 0};
    } else if (cara == 2) {
        // Middles run top, right, bottom, left, again matched by the switch in ZmenBodCary.
        static constexpr double mx[4] = {0, 1, 0, -1}, my[4] = {1, 0, -1, 0};
        if (bod < 0 || bod > 3) return {};
        v.v = {mx[bod] * w2, my[bod] * h2, 0};
    } else if (cara == 1) {
        if (bod < 0 || bod > 1) return {};
        const tBod &z = bod == 0 ? ZadanyBod1 : ZadanyBod2;
        double l, t, r, b;
        // The cast is needed because the method is not const; the only member it works on beyond
        // reading is the mutable VlozenyObrazek.
        const_cast<tObrazekVProjektu *>(this)->DejObdelnikObrazku(l, t, r, b, false);
        // The marked points are fractions of the picture rectangle from its left and top, so they
        // stay on the same spot of the picture when the box changes. In a 6 by 4 box filled whole,
        // (0.2, 0.2) lies at (-1.8, 1.2).
        v.v = {l + z.xx * (r - l), t + z.yy * (b - t), 0};
    } else {
        return {};
    }
    return v;
}

void tObrazekVProjektu::ZmenBodCary(int16_t cara, int32_t bod, uint32_t, const tVrchol &v) {
    // A NaN or infinite coordinate would spread into the size and position, so such a move is
    // ignored.
    if (!std::isfinite(v.xx) || !std::isfinite(v.yy)) return;
    double w = Sirka, h = Vyska, dx = 0, dy = 0;
    // Each of these moves one edge to the dragged coordinate and leaves the opposite one in place:
    // the size is measured from the opposite edge and the centre shifts by half the change. With
    // Sirka 6 and the right edge dragged to 5, w is 8 and dx is 1, so the box runs from -3 to 5.
    // The lower limit keeps the box from vanishing or turning inside out.
    const auto prava = [&] { w = std::max(v.xx + Sirka / 2, kNejmensiRozmer); dx = (w - Sirka) / 2; };
    const auto leva = [&] { w = std::max(Sirka / 2 - v.xx, kNejmensiRozmer); dx = (Sirka - w) / 2; };
    const auto horni = [&] { h = std::max(Vyska / 2 + v.yy, kNejmensiRozmer); dy = (h - Vyska) / 2; };
    const auto dolni = [&] { h = std::max(Vyska / 2 - v.yy, kNejmensiRozmer); dy = (Vyska - h) / 2; };
    if (cara == 0) {
        if (bod < 0 || bod > 3) return;
        if (bod == 1 || bod == 2) prava(); else leva();
        if (bod == 2 || bod == 3) dolni(); else horni();
    } else if (cara == 2) {
        switch (bod) {
        case 0: horni(); break;
        case 1: prava(); break;
        case 2: dolni(); break;
        case 3: leva(); break;
        default: return;
        }
    } else if (cara == 1) {
        if (bod < 0 || bod > 1) return;
        // The plan position of the drag target must be taken before Uhel, X and Y change, as v is
        // given in the present frame.
        const tBod M = [&] {
            const tBod o = OtocOVP(v.xx, v.yy, Uhel);
            return tBod{X + o.xx, Y + o.yy};
        }();
        // The old place of the dragged point and the place of the other one, which serves as the
        // pivot.
        const tVrchol pi0 = DejBodCary(1, bod).v, po = DejBodCary(1, 1 - bod).v;
        const double L0 = std::hypot(pi0.xx - po.xx, pi0.yy - po.yy);
        const double L1 = std::hypot(v.xx - po.xx, v.yy - po.yy);
        // Points that nearly coincide give no usable direction, and L0 is a divisor below.
        if (!(L0 > 0.0001) || !(L1 > 0.0001)) return;
        const double a0 = std::atan2(pi0.yy - po.yy, pi0.xx - po.xx);
        const double a1 = std::atan2(v.yy - po.yy, v.xx - po.xx);
        // The dragged distance becomes the known length, and the box grows in the same ratio: from
        // 3 to 6 doubles both sides.
        ZadanaDelka = L1;
        Uhel += a1 - a0;
        Sirka *= L1 / L0;
        Vyska *= L1 / L0;
        // Scaling and turning were done about the centre, so the dragged point is now elsewhere.
        // Moving the element by the difference puts it on M, and since the vector between the two
        // points already matches the drag, the other point returns to its old place.
        const tBod nove = DejAbsBodCary(1, bod);
        X += M.xx - nove.xx;
        Y += M.yy - nove.yy;
        // The shared ending would write the old w and h over the new size.
        return;
    } else {
        return;
    }
    // Written only now because the lambdas above measure from the old size.
    Sirka = w;
    Vyska = h;
    // The shift of the centre was found in the element's frame and has to be turned into the plan:
    // at a quarter turn, dx = 1 moves Y, not X.
    const tBod o = OtocOVP(dx, dy, Uhel);
    X += o.xx;
    Y += o.yy;
}

uint16_t tObrazekVProjektu::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 11;
        kdo->KKat = 62;
        const QLocale loc;
        kdo->Info1 = QStringLiteral("Vložený obrázek (šířka %1, výška %2)")
                         .arg(loc.toString(Sirka, 'f', 2), loc.toString(Vyska, 'f', 2));
        kdo->Info2 = VlozenyObrazek.Soubor();
    }
    return kpObrazekVProjektu;
}

void tObrazekVProjektu::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    PripravObalkuZBodu();
}

double tObrazekVProjektu::HowFar(double ax, double ay) {
    // Distances are compared squared, starting from the insertion point. A place inside the box is
    // measured to the nearest edge or the centre and does not count as 0.
    double d = (ax - X) * (ax - X) + (ay - Y) * (ay - Y);
    const tBod P = OtocOVP(ax - X, ay - Y, -Uhel);
    const auto hrany = [&](double l, double t, double r, double b) {
        const tBod rohy[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
        double d2 = 0;
        for (int i = 0; i < 4; ++i) {
            // The index (i + 3) % 4 is the preceding corner, so i = 0 closes the outline from
            // corner 3.
            Vzorce::NejblizsiBodUsecky(P, rohy[(i + 3) % 4], rohy[i], d2);
            d = std::min(d, d2);
        }
    };
    hrany(-Sirka / 2, Vyska / 2, Sirka / 2, -Vyska / 2);
    if (VlozenyObrazek.DodrzetProporce) {
        double l, t, r, b;
        DejObdelnikObrazku(l, t, r, b, true);
        hrany(l, t, r, b);
    }
    return d;
}

// The picture is fitted into its turned rectangle, and the frame or the cross drawn without a
// picture is that rectangle.
void tObrazekVProjektu::PripravBBox2D() {
    const double c = std::fabs(std::cos(Uhel)), s = std::fabs(std::sin(Uhel));
    const double w = std::fabs(Sirka) / 2, h = std::fabs(Vyska) / 2;
    // Half extents of the turned box: 6 by 4 at a quarter turn gives hx = 2 and hy = 3. The
    // absolute sine and cosine make it hold in every quadrant.
    const double hx = w * c + h * s, hy = w * s + h * c;
    if (!std::isfinite(hx) || !std::isfinite(hy) || !std::isfinite(X) || !std::isfinite(Y)) {
        BBox2DState = bbsUnableToCompute;
        return;
    }
    BBox2D = {float(X - hx), float(Y - hy), float(X + hx), float(Y + hy)};
    // Narrowing to float can round a bound inwards by about 6e-8 of its value, so the box gets a
    // margin in proportion: about 0.00025 at a coordinate of 1000.
    BBox2D.Enlarge((std::max(std::fabs(float(X)), std::fabs(float(Y))) + float(std::max(hx, hy))) * 2.5e-7f);
    BBox2DState = bbsReady;
}

void tObrazekVProjektu::Zobraz(tPlatno *kde, double x, double y, double du) {
    if (!kde || !kde->UniCanvas) return;
    if (!std::isfinite(Sirka) || !std::isfinite(Vyska)) return;
    tUniCanvas &c = *kde->UniCanvas;
    const double A = Uhel + du;
    c.Brush.SetStyle(bsClear);
    UniBarvaBgra(kde, 62, nullptr, 0);
    const tObrazek *o = nullptr;
    // A metafile leaves o null and takes the same path as a picture that could not be prepared.
    if (VlozenyObrazek.TypVlozenehoObrazku() != tvoMetafile)
        o = VlozenyObrazek.DejObrazekAZamkni(false, &kde->ChybyPriVykreslovani,
                                             kde->Tisk ? InverzeTiskarna : InverzeObrazovka, JasMinimalni,
                                             JasMaximalni, Prebarvit, Barva::BgraNaColor(NovaBarvaBgra), true);
    double W = Sirka, H = Vyska;
    bool nakresleno = false;
    if (o) {
        if (VlozenyObrazek.DodrzetProporce) Vzorce::ZachovejPomerStran(W, H, o->Width(), o->Height());
        // The image is placed by its left top corner, so that corner is turned about the centre
        // first and the same angle is passed on to the drawing.
        const tBod roh = OtocOVP(-W / 2, H / 2, A);
        {
            tVratKrytiOVP kryti(c);
            // A selected picture is drawn at half strength; the guard ends with this block, so the
            // outlines below are not dimmed by it.
            c.OpacityMultiply(Sel ? Kryti * 0.5f : Kryti);
            c.DrawImage2(&o->Bitmap32(), x + roh.xx, y + roh.yy, W, H, A);
        }
        // From here on o must not be used; the rest relies on nakresleno and on W and H.
        VlozenyObrazek.OdemkniObrazek(o);
        nakresleno = true;
    }
    c.Brush.SetStyle(bsClear);
    UniBarvaBgra(kde, 62, nullptr, 0);
    // Gives the corners of a centred w by h box in the plan, the first repeated at the end so that
    // the polyline closes.
    const auto obrys = [&](double w, double h) {
        const tBod p[4] = {OtocOVP(-w / 2, h / 2, A), OtocOVP(w / 2, h / 2, A), OtocOVP(w / 2, -h / 2, A),
                           OtocOVP(-w / 2, -h / 2, A)};
        const tBod q[5] = {{x + p[0].xx, y + p[0].yy}, {x + p[1].xx, y + p[1].yy}, {x + p[2].xx, y + p[2].yy},
                           {x + p[3].xx, y + p[3].yy}, {x + p[0].xx, y + p[0].yy}};
        return std::array<tBod, 5>{q[0], q[1], q[2], q[3], q[4]};
    };
    if (Sel && ((VlozenyObrazek.DodrzetProporce && nakresleno) || !KreslitRamecek)) {
        tVratKrytiOVP kryti(c);
        // With the frame on, the whole box is drawn fainter to tell it from the picture's own
        // frame, which follows at full opacity.
        if (KreslitRamecek) c.SetOpacity(0.5f * kryti.puvodni);
        const auto b = obrys(Sirka, Vyska);
        c.PolyLine(b.data(), 5);
    }
    // The frame follows the fitted size W by H, which can be smaller than the box.
    if (nakresleno && KreslitRamecek) {
        const auto b = obrys(W, H);
        c.PolyLine(b.data(), 5);
    }
    if (!nakresleno && !Sel) {
        const auto b = obrys(Sirka, Vyska);
        c.Line(b[0].xx, b[0].yy, b[2].xx, b[2].yy);
        c.Line(b[1].xx, b[1].yy, b[3].xx, b[3].yy);
    }
    if (Sel) tPrvekPudorysu::Zobraz(kde, x, y, du);
}

const QString tObrazekVProjektu::kTextPrevoduMetafile = QStringLiteral(
    "Prosím počkejte, probíhá převod vloženého obrázku z\u00A0formátu Windows Metafile do formátu JPG nebo PNG...");

void tObrazekVProjektu::Oprav(bool &opraveno, bool &odstranit) {
    if (VlozenyObrazek.TypVlozenehoObrazku() != tvoMetafile) return;
    if (!VlozenyObrazek.UlozitDoProjektu() || !VlozenyObrazek.MaData()) {
        // Nothing of the picture is in the project: the element has nothing to show.
        odstranit = true;
        return;
    }
    // Rendered at 300 dpi, at most 8000 pixels either way: from the size entered when it was
    // pasted, else from the metafile's own.
    const QByteArray &emf = VlozenyObrazek.Data();
    MetafileUtil::tHlavickaEmf h;
    QByteArray rastr;
    // An unreadable header leaves rastr empty, which ends in the same message as a failed
    // rendering.
    if (MetafileUtil::PrectiHlavicku(emf, h)) {
        // Rendering a large metafile takes a while: the note shows until it is done, and is
        // gone before any message about the result.
        const tHlaseniOPrubehu hlaseni(kTextPrevoduMetafile);
        int w = 0, v = 0;
        if (VlozenyObrazek.ZadanaPuvodniSirka() > 0 && VlozenyObrazek.ZadanaPuvodniVyska() > 0)
            MetafileUtil::VelikostMetafilePxZMm(h, 300, 8000, VlozenyObrazek.ZadanaPuvodniSirka() / 100.0,
                                               VlozenyObrazek.ZadanaPuvodniVyska() / 100.0, w, v);
        else
            MetafileUtil::VelikostMetafilePx(h, 300, 8000, w, v);
        rastr = MetafileUtil::MensiKodovani(MetafileUtil::MetafileNaBitmapu(emf, w, v));
    }
    if (!rastr.isEmpty()) {
        // The data are now of the raster kind, so another call of Oprav returns at its first test.
        VlozenyObrazek.NastavRawData(tvoRastr, rastr);
        opraveno = true;
        return;
    }
    // A metafile that cannot be rendered stays as it is and the element draws its cross;
    // removing the element would lose the only copy of the picture at the next save.
    if (!gMetafileOznamen) {
        // Set before the message appears, so a further call finds it already set.
        gMetafileOznamen = true;
        UNI::ZobrazUpozorneni(QStringLiteral(
            "Projekt obsahuje obrázek ve formátu Windows Metafile, který nelze zobrazit. Obrázek zůstává v projektu "
            "uložen beze změny a místo něj se kreslí křížek."));
    }
}
