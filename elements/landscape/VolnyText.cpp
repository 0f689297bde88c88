/*
 * Stores, draws, edits and fills a block of text in a box that runs right and down from its
 * insertion point, with an optional leader. Its editable lines are numbered 0 for the box, 1 for
 * the leader and 2 for the tight frame around the text. Zobraz measures the tight frame in plan
 * coordinates, and the hit test and the point queries use it until an edit, a load or a change
 * drops it. Box and leader are kept in element coordinates and turned by Uhel on the way to the
 * plan. One template text, shared by the whole program, hands its formatting to the next plant
 * list.
 */
#include "elements/landscape/VolnyText.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"
#include "core/Vzorce.h"
#include "elements/landscape/AnotacePomocne.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/PrevodDrevin.h"
#include "project/CaraBgra.h"
#include "project/KodyPrvku.h"
#include "project/Prvky.h"

using Anotace::Bajt;
using Anotace::Otoc;

namespace {

// The one owner of the template. The static inside the function is created empty at the first
// call, so both the getter and the reset work before any text was stored.
std::unique_ptr<tVolnyText> &Sablona() {
    static std::unique_ptr<tVolnyText> s;
    return s;
}

// Skips bytes that must be there: a record cut short raises the stream's short-read error.
void Preskoc(TStream &s, int n) {
    // n must not exceed the 256 bytes here. The callers pass small constants or a length held in
    // one byte, at most 255.
    unsigned char buffer[256];
    CtiBajty(s, buffer, n);
}

// Puts the canvas opacity back when the scope ends, also after an exception.
struct tVratKryti {
    tUniCanvas &c;
    float puvodni;
    explicit tVratKryti(tUniCanvas &canvas) : c(canvas), puvodni(canvas.Opacity()) {}
    ~tVratKryti() { c.SetOpacity(puvodni); }
};

}  // namespace

namespace VolnyText {
// The pointer stays owned by the template slot: the next UlozMinulyText or ZrusMinulyText makes it
// dangle. It is null while no template is stored.
const tVolnyText *MinulyText() { return Sablona().get(); }
void ZrusMinulyText() { Sablona().reset(); }

QString VychoziPismo(const QString &nastavene) {
    // The font database needs a running GUI application. Without one the answer is Arial, and
    // since this is decided before the caches are touched, nothing wrong is remembered.
    if (nastavene.isEmpty() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QStringLiteral("Arial");
    // Listing the font families copies the whole list each time, and reading a project makes
    // one text, dimension or title block per record: each name is asked once per thread.
    static thread_local QHash<QString, bool> nainstalovane;
    // The elements of a project ask with the very same string, the setting's, one after
    // another: the last answer is kept with a hold on that string's text, which therefore
    // cannot change while it is held, so the same text in memory needs no hashing.
    static thread_local QString posledni;
    static thread_local bool posledniNainstalovano = false;
    if (nastavene.constData() == posledni.constData() && nastavene.size() == posledni.size())
        return posledniNainstalovano ? nastavene : QStringLiteral("Arial");
    // The names are compared without regard to case, but the cache is keyed by the exact spelling,
    // so "arial" and "Arial" take two entries. An installed font is returned in the caller's
    // spelling.
    auto it = nainstalovane.constFind(nastavene);
    if (it == nainstalovane.constEnd())
        it = nainstalovane.insert(nastavene, QFontDatabase::families().contains(nastavene, Qt::CaseInsensitive));
    posledni = nastavene;
    posledniNainstalovano = *it;
    return *it ? nastavene : QStringLiteral("Arial");
}
} // namespace VolnyText

// The font is taken from the configuration at construction, so a later change of the setting does
// not reach existing texts. The project may be null, as it is for the template copy.
tVolnyText::tVolnyText(tProjekt *projekt)
    : tPrvekPudorysu(projekt), Pismo(VolnyText::VychoziPismo(ConfigDat::Config().PismoText)) {}

// An element that lies in no list has no parent and counts as lying in the plan.
bool tVolnyText::JeVRozvrzeni() const { return Rodic() && Rodic()->RozvrzeniTisku(); }

// The order and width of the fields are the file format: they must match what Get reads for the
// newest version. Flags go out as one byte each.
void tVolnyText::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    WriteValues(s, MaxSirka, MaxVyska);
    UNI::ZapisString(s, Text);
    UNI::ZapisString(s, Pismo);
    WriteValue(s, Velikost);
    for (const bool b : {Zalomit, Oriznout, Tucne, Kurziva, Podtrzene, Skrtnute, VsechnaVelka})
        WriteValue(s, uint8_t(b));
    WriteValues(s, ZarovnaniX, ZarovnaniY, uint8_t(Ramecek), uint8_t(RamecekTesneKolemTextu), OdsazeniRameckuProcent,
                uint8_t(Vynaseci), ZnackaNaKonciCary);
    WriteValues(s, SipkaX1, SipkaY1, SipkaX2, SipkaY2, Radkovani, VelikostZnacky, PozadiBarvaBgra);
}

// Reads the fields in Put's order, with a branch wherever an older version stored less or
// something else. Where a branch has no else, as with Radkovani and VelikostZnacky, an old record
// leaves the value the object already had, 110 and 0.5 for a fresh one.
void tVolnyText::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    const int32_t v = ReadVersion();
    ReadValuesStrict(s, MaxSirka, MaxVyska);
    UNI::NactiString(s, ReadsAnsiStrings(), Text);
    UNI::NactiString(s, ReadsAnsiStrings(), Pismo);
    Velikost = ReadValueStrict<double>(s);
    if (v >= 6076) {
        Zalomit = Bajt(s);
        Oriznout = Bajt(s);
    } else {
        // One mode byte (2 wrap, 1 clip) and one byte no longer used.
        const uint8_t rezim = ReadValueStrict<uint8_t>(s);
        Preskoc(s, 1);
        // The old byte held a single choice, so wrapping and clipping could not both be on; any
        // value other than 1 and 2 switches both off.
        Zalomit = rezim == 2;
        Oriznout = rezim == 1;
    }
    Tucne = Bajt(s);
    Kurziva = Bajt(s);
    Podtrzene = Bajt(s);
    Skrtnute = Bajt(s);
    VsechnaVelka = Bajt(s);
    // Records before 261 have one more byte here; unless it is skipped, every following field is
    // read one byte off.
    if (v < 261) Preskoc(s, 1);
    ZarovnaniX = ReadValueStrict<uint8_t>(s);
    // Records before 6075 had no vertical alignment, and 0 places the text at the top.
    ZarovnaniY = v >= 6075 ? ReadValueStrict<uint8_t>(s) : uint8_t(0);
    Ramecek = Bajt(s);
    if (v >= 5071) {
        RamecekTesneKolemTextu = Bajt(s);
        OdsazeniRameckuProcent = ReadValueStrict<int16_t>(s);
    } else {
        RamecekTesneKolemTextu = false;
        OdsazeniRameckuProcent = 0;
    }
    Vynaseci = Bajt(s);
    // Before 5234 the record held just a yes or no for the mark; yes becomes the medium open
    // arrow, the one kind it can stand for.
    if (v >= 5234)
        ZnackaNaKonciCary = ReadValueStrict<uint8_t>(s);
    else
        ZnackaNaKonciCary = Bajt(s) ? skSipkaStredniOtevrena : skNic;
    ReadValuesStrict(s, SipkaX1, SipkaY1, SipkaX2, SipkaY2);
    if (v >= 260) Radkovani = ReadValueStrict<int32_t>(s);
    if (v >= 3612) VelikostZnacky = ReadValueStrict<double>(s);
    // From 6014 the full colour is stored. Versions 5235 to 6013 stored one flag, which turns into
    // opaque white, and older ones had no background. A zero alpha byte is what Zobraz takes as no
    // background.
    if (v >= 6014)
        PozadiBarvaBgra = ReadValueStrict<uint32_t>(s);
    else if (v >= 5235)
        PozadiBarvaBgra = Bajt(s) ? 0xFFFFFFFFu : 0u;
    else
        PozadiBarvaBgra = 0;
    // The tight frame was measured from the previous contents and is void until the next drawing.
    HraniceTextuPripravena = false;
}

// A source of another type, or the element itself, leaves everything untouched, the base part
// included. A new stored field has to be added here as well as in Put and Get, or copies and the
// template lose it.
void tVolnyText::Assign(const tObjektHT *zdroj) {
    const auto *z = dynamic_cast<const tVolnyText *>(zdroj);
    if (!z || z == this) return;
    tPrvekPudorysu::Assign(zdroj);
    MaxSirka = z->MaxSirka;
    MaxVyska = z->MaxVyska;
    Text = z->Text;
    Pismo = z->Pismo;
    Velikost = z->Velikost;
    Zalomit = z->Zalomit;
    Oriznout = z->Oriznout;
    Tucne = z->Tucne;
    Kurziva = z->Kurziva;
    Podtrzene = z->Podtrzene;
    Skrtnute = z->Skrtnute;
    VsechnaVelka = z->VsechnaVelka;
    ZarovnaniX = z->ZarovnaniX;
    ZarovnaniY = z->ZarovnaniY;
    Ramecek = z->Ramecek;
    RamecekTesneKolemTextu = z->RamecekTesneKolemTextu;
    OdsazeniRameckuProcent = z->OdsazeniRameckuProcent;
    Vynaseci = z->Vynaseci;
    ZnackaNaKonciCary = z->ZnackaNaKonciCary;
    SipkaX1 = z->SipkaX1;
    SipkaY1 = z->SipkaY1;
    SipkaX2 = z->SipkaX2;
    SipkaY2 = z->SipkaY2;
    Radkovani = z->Radkovani;
    VelikostZnacky = z->VelikostZnacky;
    PozadiBarvaBgra = z->PozadiBarvaBgra;
    HraniceTextuPripravena = false;
}

void tVolnyText::Zobraz(tPlatno *kde, double x, double y, double du) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    const double A = Uhel + du;
    // Sizes that are not finite numbers draw nothing rather than nonsense.
    if (!std::isfinite(MaxSirka) || !std::isfinite(MaxVyska) || !std::isfinite(Velikost) || !std::isfinite(A))
        return;
    const double p = Odsazeni();
    // The margin is taken off both sides, and a box smaller than its margins is laid out with size
    // 0. A 20 by 5 box with size 1 and 15 percent has a margin of 0.15 and an inner area of 19.7
    // by 4.7.
    const double bw = std::max(0.0, MaxSirka - 2 * p), bh = std::max(0.0, MaxVyska - 2 * p);

    UniBarvaBgra(kde, 54, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    const TColor barvaTextu = c.XXPen.Color();
    // Turns a point of the element about the insertion point and moves it into the plan. The local
    // y axis points up, so the box reaches from 0 down to -MaxVyska.
    const auto naPlan = [&](double lx, double ly, double uhel) {
        const tBod b = Otoc(lx, ly, uhel);
        return tBod{x + b.xx, y + b.yy};
    };

    if (Vynaseci) {
        const tBod S = naPlan(SipkaX1, SipkaY1, A);
        tBod E = naPlan(SipkaX2, SipkaY2, A);
        if (ZnackaNaKonciCary != skNic) {
            // Drawing the mark sets zkr to the length the line must give up, and the end is pulled
            // towards the start by that much: with 5 between the ends and zkr 1, by a fifth. Ends
            // that coincide have no direction, hence the test of d before dividing.
            double zkr = 0;
            Prvky1::NakresliZnackuKonceCary(kde, ZnackaNaKonciCary, zkr, E.xx, E.yy, S.xx, S.yy, VelikostZnacky);
            const double d = std::hypot(S.xx - E.xx, S.yy - E.yy);
            if (zkr > 0 && d > 0) {
                E.xx += (S.xx - E.xx) / d * zkr;
                E.yy += (S.yy - E.yy) / d * zkr;
            }
        }
        c.Line(S.xx, S.yy, E.xx, E.yy);
    }

    // Capitals are made for display; the stored Text keeps the case it was typed in.
    const QString text = VsechnaVelka ? Text.toUpper() : Text;
    // The layout is created at the origin and moved later, because the offset for the alignment
    // depends on its measured size. Line spacing is a percentage: 110 becomes 1.1.
    std::unique_ptr<tUniCanvasTextLayout> layout =
        c.CreateTextLayout(0, 0, bw, bh, Velikost, Uhel, ZarovnaniX, ZarovnaniY, Pismo, Tucne, Kurziva, Podtrzene,
                           Skrtnute, text, Oriznout, Zalomit ? zlNouzoveZlomit : zlNezalamovat, Radkovani / 100.0);
    // Without a layout neither background nor frame is drawn, and an older tight frame must not
    // survive as if it were current.
    if (!layout) {
        HraniceTextuPripravena = false;
        if (Sel) tPrvekPudorysu::Zobraz(kde, x, y, du);
        return;
    }
    const tUniCanvasTextMetrics m = layout->Metrics();
    double ox = p, oy = p;
    // ox counts right and oy counts down from the box's top left corner. For a box 20 wide, margin
    // 0.15 and text 8 wide with Left 0, centring gives 6 and right alignment 11.85. Left and
    // justified text keep the margin as their offset.
    if (m.Ready) {
        if (ZarovnaniX == 1)
            ox = (MaxSirka - m.Width) / 2 - m.Left;
        else if (ZarovnaniX == 2)
            ox = MaxSirka - p - m.Width - m.Left;
        if (ZarovnaniY == 1)
            oy = MaxVyska - p - m.Height + m.Top;
        else if (ZarovnaniY == 2)
            oy = m.Top + (MaxVyska - m.Height) / 2;
    } else {
        // Without metrics there is no width or height to align by, so the centred, right, bottom
        // and middle cases start from the box's edge. The layout was given the alignment and the
        // inner size itself.
        if (ZarovnaniX == 1 || ZarovnaniX == 2) ox = 0;
        if (ZarovnaniY == 1 || ZarovnaniY == 2) oy = 0;
    }
    const tBod O = naPlan(ox, -oy, A);
    layout->MoveTo(O.xx, O.yy);

    if (m.Ready) {
        // The tight rectangle in the layout's own frame, turned about the insertion point.
        const double l = ox + m.Left - p, t = -oy + m.Top + p;
        const double w = m.Width + 2 * p, h = m.Height + 2 * p;
        HraniceTextu = {naPlan(l, t, A), naPlan(l + w, t, A), naPlan(l + w, t - h, A), naPlan(l, t - h, A)};
        HraniceTextuPripravena = true;
    } else {
        HraniceTextuPripravena = false;
    }

    const std::array<tBod, 4> box = {naPlan(0, 0, A), naPlan(MaxSirka, 0, A), naPlan(MaxSirka, -MaxVyska, A),
                                     naPlan(0, -MaxVyska, A)};
    const bool pozadi = (PozadiBarvaBgra >> 24) != 0;
    bool tesnyPolygon = false, boxPolygon = false;
    // One polygon serves both as the background and as the tight frame. If the tight frame is
    // wanted but could not be measured, the box takes its place.
    if (pozadi || (Ramecek && RamecekTesneKolemTextu)) {
        tesnyPolygon = RamecekTesneKolemTextu && HraniceTextuPripravena;
        boxPolygon = !tesnyPolygon;
        if (pozadi) {
            c.Brush.SetColor(Prom::ZamenBarvuBgraSPozadim(PozadiBarvaBgra, kde->Pozadi));
            c.Brush.SetStyle(bsSolid);
        } else {
            c.Brush.SetStyle(bsClear);
        }
        const TPenStyle styl = c.XXPen.Style();
        // A background without a frame is a bare fill, so the pen is switched off for the polygon.
        // A selected element keeps the pen to show its edge.
        if (!Ramecek && !Sel) c.XXPen.SetStyle(psClear);
        c.Polygon(tesnyPolygon ? HraniceTextu.data() : box.data(), 4);
        c.Brush.SetStyle(bsClear);
        c.XXPen.SetStyle(styl == psClear ? psSolid : styl);
    }
    // The box outline is skipped when the polygon has just drawn it. A selected text shows its box
    // even without a frame, at half opacity when the tight frame is visible too; the guard
    // restores the opacity before the text is drawn.
    if (!boxPolygon && (Sel || (Ramecek && !RamecekTesneKolemTextu))) {
        tVratKryti kryti(c);
        if (tesnyPolygon) c.SetOpacity(0.5f * kryti.puvodni);
        const tBod obrys[5] = {box[0], box[1], box[2], box[3], box[0]};
        c.PolyLine(obrys, 5);
    }
    c.DrawTextLayout(layout.get(), barvaTextu, 1.0);
    layout.reset();
    if (Sel) tPrvekPudorysu::Zobraz(kde, x, y, du);
}

// Measures to edges, not to the area: a point in the middle of the box is as far as its nearest
// edge. Box and leader are compared in element coordinates, the tight frame in plan coordinates,
// because that is how each is stored. Unusable sizes give 1e20, farther than any real hit.
double tVolnyText::HowFar(double ax, double ay) {
    if (!std::isfinite(MaxSirka) || !std::isfinite(MaxVyska)) return 1e20;
    const tBod P = BodDoSouradnicPrvku({ax, ay});
    double nejmene = 1e20, d2 = 0;
    const tBod rohy[4] = {{0, 0}, {MaxSirka, 0}, {MaxSirka, -MaxVyska}, {0, -MaxVyska}};
    for (int i = 0; i < 4; ++i) {
        Vzorce::NejblizsiBodUsecky(P, rohy[i], rohy[(i + 1) % 4], d2);
        nejmene = std::min(nejmene, d2);
    }
    if (HraniceTextuPripravena) {
        const tBod Q{ax, ay};
        for (int i = 0; i < 4; ++i) {
            Vzorce::NejblizsiBodUsecky(Q, HraniceTextu[size_t(i)], HraniceTextu[size_t((i + 1) % 4)], d2);
            nejmene = std::min(nejmene, d2);
        }
    }
    if (Vynaseci) {
        Vzorce::NejblizsiBodUsecky(P, {SipkaX1, SipkaY1}, {SipkaX2, SipkaY2}, d2);
        nejmene = std::min(nejmene, d2);
    }
    return std::isfinite(nejmene) ? nejmene : 1e20;
}

// The line numbers here must agree with DejPocetCar, DejBodCary and DejTypCary. The tight frame
// has points only after a drawing has measured it.
int32_t tVolnyText::DejPocetBodu(int16_t cara) const {
    switch (cara) {
    case 0:
        return 4;
    case 1:
        return 2;
    case 2:
        return HraniceTextuPripravena ? 4 : -1;
    default:
        return -1;
    }
}

// Returns points in element coordinates; a box corner out of range gives the default point. For
// the leader, 0 is the end at the text and any other number the far end.
tBodCary tVolnyText::DejBodCary(int16_t cara, int32_t bod) const {
    tBodCary b;
    b.kat = 1;
    if (cara == 0) {
        const tBod rohy[4] = {{0, 0}, {MaxSirka, 0}, {MaxSirka, -MaxVyska}, {0, -MaxVyska}};
        if (bod >= 0 && bod < 4) b.v = {rohy[bod].xx, rohy[bod].yy, 0};
    } else if (cara == 1) {
        b.v = bod == 0 ? tVrchol{SipkaX1, SipkaY1, 0} : tVrchol{SipkaX2, SipkaY2, 0};
    } else if (cara == 2 && HraniceTextuPripravena && bod >= 0 && bod < 4) {
        // The tight frame is kept in the plan, so its corners have to be converted back here.
        const tBod l = BodDoSouradnicPrvku(HraniceTextu[size_t(bod)]);
        b.v = {l.xx, l.yy, 0};
        b.kat = 2;
    }
    return b;
}

void tVolnyText::ZmenBodCary(int16_t cara, int32_t bod, uint32_t shift, const tVrchol &novy) {
    if (cara == 0 && bod >= 0 && bod < 4) {
        const tVrchol stary = DejBodCary(0, bod).v;
        const double dx = novy.xx - stary.xx, dy = novy.yy - stary.yy;
        // Has to be taken before X, Y and the size change, as the leader is corrected by the
        // difference.
        const tBod konecPred = DejAbsSouradnice(SipkaX2, SipkaY2);
        // The drag is measured in the element's axes, while X and Y are in the plan, so the shift
        // is turned by Uhel first.
        const auto posun = [&](double lx, double ly) {
            const tBod b = Otoc(lx, ly, Uhel);
            X += b.xx;
            Y += b.yy;
        };
        // The insertion point is the top left corner, so it moves fully for corner 0, in y for
        // corner 1, in x for corner 3 and not at all for corner 2. Dragging corner 0 of a 20 by 5
        // box by (2, 1) gives 18 by 6, and the bottom right corner stays put: 2 + 18 = 20 and 1 -
        // 6 = -5.
        switch (bod) {
        case 0:
            posun(dx, dy);
            MaxSirka = std::max(0.0, MaxSirka - dx);
            MaxVyska = std::max(0.0, MaxVyska + dy);
            break;
        case 1:
            posun(0, dy);
            MaxSirka = std::max(0.0, MaxSirka + dx);
            MaxVyska = std::max(0.0, MaxVyska + dy);
            break;
        case 2:
            MaxSirka = std::max(0.0, MaxSirka + dx);
            MaxVyska = std::max(0.0, MaxVyska - dy);
            break;
        default:
            posun(dx, 0);
            MaxSirka = std::max(0.0, MaxSirka - dx);
            MaxVyska = std::max(0.0, MaxVyska - dy);
            break;
        }
        if (Vynaseci) {
            // The leader keeps pointing at the same place in the plan.
            const tBod konecPo = DejAbsSouradnice(SipkaX2, SipkaY2);
            // The far end has travelled with the insertion point; that travel is turned back into
            // element axes and subtracted. In the example above, unturned, a far end at (-2, 2)
            // becomes (-4, 1). The near end is left to move with the box.
            const tBod r = Otoc(konecPo.xx - konecPred.xx, konecPo.yy - konecPred.yy, -Uhel);
            SipkaX2 -= r.xx;
            SipkaY2 -= r.yy;
        }
    } else if (cara == 1 && (bod == 0 || bod == 1)) {
        const double p = Odsazeni();
        // The anchor lies in the first line of the text, at its left or, for right alignment, its
        // right edge. With size 1 and margin 0.15 it is (0.4, -0.65).
        const tBod K{ZarovnaniX == 2 ? MaxSirka - (Velikost / 4 + p) : Velikost / 4 + p, -Velikost / 2 - p};
        double &tx = bod == 0 ? SipkaX1 : SipkaX2, &ty = bod == 0 ? SipkaY1 : SipkaY2;
        double &ox = bod == 0 ? SipkaX2 : SipkaX1, &oy = bod == 0 ? SipkaY2 : SipkaY1;
        tx = novy.xx;
        ty = novy.yy;
        if (shift & ssShift) {
            // The other end goes onto the ray from the anchor through the dragged point,
            // at its old distance from the anchor.
            const double sx = tx - K.xx, sy = ty - K.yy, d = std::hypot(sx, sy);
            if (d > 0) {
                const double r = std::hypot(ox - K.xx, oy - K.yy);
                ox = K.xx + sx / d * r;
                oy = K.yy + sy / d * r;
            }
        } else if (shift & ssCtrl) {
            oy = ty;
        }
    }
    HraniceTextuPripravena = false;
    VymazBBox2D();
}

int32_t tVolnyText::DejTypCary(int16_t cara) const {
    switch (cara) {
    case 0:
        return 16393;
    case 1:
        return 16385;
    case 2:
        return 8;
    default:
        return 0;
    }
}

// The leader of a left or right aligned text refuses the orthogonal mode; for the other alignments
// and lines the base class decides.
bool tVolnyText::PovolenoOrto(int16_t cara, int32_t bod) const {
    if (cara == 1 && (ZarovnaniX == 0 || ZarovnaniX == 2)) return false;
    return tPrvekPudorysu::PovolenoOrto(cara, bod);
}

uint16_t tVolnyText::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 11;
        kdo->KKat = -1;
        QString t = Text;
        // The information is one line, so line breaks become spaces; a "\r\n" pair leaves two of
        // them.
        t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        kdo->Info1 = QStringLiteral("Text: %1").arg(t);
    }
    return kpVolnyText;
}

void tVolnyText::Changed(tTypZmeny zmena, double dx, double dy) {
    // The defaults are meant for metres in the plan, so a new text on a print layout gets sizes
    // for paper millimetres, for example 10 instead of 1 for the letters. This happens before the
    // base class is told of the change, which therefore meets the final sizes.
    if (zmena == chNovy && JeVRozvrzeni()) {
        Velikost = 10;
        MaxSirka = 200;
        MaxVyska = 50;
        SipkaX1 = -2;
        SipkaY1 = 2;
        SipkaX2 = -20;
        SipkaY2 = 20;
        ZnackaNaKonciCary = skNic;
        VelikostZnacky = 5;
    }
    tPrvekPudorysu::Changed(zmena, dx, dy);
    HraniceTextuPripravena = false;
}

void tVolnyText::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    // The importer drops old free texts after reading; their record is only read past.
    tPrvekPudorysu::ImportZeStareVerze_Get(s, info);
    // The sum is 21 bytes, field by field as in the old record. A wrong total would make whatever
    // is read next start in the middle of this one.
    Preskoc(s, 2 + 2 + 2 + 1 + 2 + 1 + 1 + 4 + 1 + 1 + 2 + 2);
}

void tVolnyText::ImportZeStareVerze_Get2(TStream &s, tImportInfo &info) {
    tPrvekPudorysu::ImportZeStareVerze_Get2(s, info);
    Preskoc(s, 2);
    // A length byte precedes the old string, so at most 255 bytes follow.
    const uint8_t delka = ReadValueStrict<uint8_t>(s);
    Preskoc(s, delka);
}

// Takes in the box and the leader, not text that runs beyond the box; PripravBBox2D allows for
// that.
void tVolnyText::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    for (int32_t i = 0; i < 4; ++i) {
        const tBod b = DejAbsBodCary(0, i);
        Obalka.ZvetsiOBod(b.xx, b.yy);
    }
    if (Vynaseci)
        for (int32_t i = 0; i < 2; ++i) {
            const tBod b = DejAbsBodCary(1, i);
            Obalka.ZvetsiOBod(b.xx, b.yy);
        }
}

void tVolnyText::PripravBBox2D() {
    // Set first, so that the early return for a number that is not finite leaves the box marked as
    // not computable; it becomes ready at the very end.
    BBox2DState = bbsUnableToCompute;
    const double hodnoty[] = {X,       Y,       Uhel,    MaxSirka, MaxVyska,       Velikost,
                              SipkaX1, SipkaY1, SipkaX2, SipkaY2,  VelikostZnacky, Odsazeni()};
    for (double h : hodnoty)
        if (!std::isfinite(h)) return;
    // The text is laid out in the box, but it may run out of it: a line that is not wrapped
    // runs out sideways by its own length whatever the alignment, and lines beyond the box's
    // height run out above or below it by the alignment. Wrapping breaks inside words too, so
    // a wrapped text has at most one line per character.
    const QString text = VsechnaVelka ? Text.toUpper() : Text;
    qsizetype radku = 1;
    double nejsirsi = 0;
    // The loop runs one step past the text to close the last line. A "\r\n" pair counts as two
    // breaks, so "ab\r\nc" gives 3 lines: the estimate may be too large but not too small.
    for (qsizetype i = 0, zacatek = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r')) {
            nejsirsi = std::max(nejsirsi, Anotace::SirkaTextu(text.mid(zacatek, i - zacatek)));
            zacatek = i + 1;
            if (i < text.size()) ++radku;
        }
    if (Zalomit) radku = text.size() + 1;
    const double V = std::abs(Velikost);
    const double doStran = Anotace::DosahTextu(nejsirsi, V) + std::abs(Odsazeni());
    // Two spare lines are added, and a spacing under 100 percent counts as full. Three lines at
    // 110 percent, size 1 and margin 0.15 give 5.45, which is allowed both above and below the
    // box.
    const double nahoruDolu = (double(radku) * std::max(1.0, std::abs(Radkovani) / 100.0) + 2) * V + std::abs(Odsazeni());
    const double x1 = std::min(0.0, MaxSirka) - doStran, x2 = std::max(0.0, MaxSirka) + doStran;
    const double y1 = -std::max(0.0, MaxVyska) - nahoruDolu, y2 = std::max(0.0, -MaxVyska) + nahoruDolu;
    tBod body[6];
    // Bit 0 of the index picks the x side and bit 1 the y side, and each corner is turned into the
    // plan.
    for (int i = 0; i < 4; ++i) body[i] = DejAbsSouradnice(i & 1 ? x2 : x1, i & 2 ? y2 : y1);
    int n = 4;
    if (Vynaseci) {
        body[n++] = DejAbsSouradnice(SipkaX1, SipkaY1);
        body[n++] = DejAbsSouradnice(SipkaX2, SipkaY2);
    }
    BBox2D.SetPoints2D(body, n);
    // The leader's end mark reaches its size around the leader's end.
    if (Vynaseci) {
        // Entry 5 is the leader's far end; it was filled under the same condition.
        tBoundingBox znacka;
        znacka.SetPoint(float(body[5].xx), float(body[5].yy));
        znacka.Enlarge(float(2 * std::abs(VelikostZnacky)));
        BBox2D.AddBoundingBox(znacka);
    }
    Anotace::RozsirOZaokrouhleni(BBox2D);
    BBox2DState = bbsReady;
}

bool tVolnyText::VyhovujeHledani(const tNajitTextData &hledani) const {
    if (tPrvekPudorysu::VyhovujeHledani(hledani)) return true;
    // The text is searched as stored, not in the capitals it may be drawn in.
    return hledani.HledatText && hledani.VyhovujeHledani(Text);
}

// Sets just what the data carries; font, letter style, angle and leader ends stay as they were.
// Both caches have to go, since size and text determine them.
void tVolnyText::NastavVolnyText(const tVolnyTextData &d) {
    X = d.X;
    Y = d.Y;
    MaxSirka = d.MaxSirka;
    MaxVyska = d.MaxVyska;
    Text = d.Text;
    Velikost = d.Velikost;
    ZarovnaniX = d.ZarovnaniX;
    ZarovnaniY = d.ZarovnaniY;
    Ramecek = d.Ramecek != 0;
    RamecekTesneKolemTextu = d.RamecekTesneKolemTextu;
    Vynaseci = d.Vynaseci != 0;
    Zalomit = d.Zalomit;
    HraniceTextuPripravena = false;
    VymazBBox2D();
}

void tVolnyText::UlozMinulyText() const {
    // The copy is complete before it replaces the old template, so an exception on the way leaves
    // the previous one in place. It belongs to no project.
    auto kopie = std::make_unique<tVolnyText>(nullptr);
    kopie->Assign(this);
    Sablona() = std::move(kopie);
}

void tVolnyText::PripravTextProRostliny(const tVyber *aVyber) {
    Text.clear();
    HraniceTextuPripravena = false;
    VymazBBox2D();
    if (!aVyber || aVyber->Count() == 0) return;
    const tProjekt *projekt = aVyber->Projekt();
    if (!projekt) return;
    // Counts are added up per plant number, so two rows of 10 and 5 of the same plant give one
    // entry of 15. The sum is 64-bit because many 32-bit counts may not fit in one.
    std::map<int32_t, int64_t> pocty;
    tObjektHT *prvni = nullptr;
    for (int i = 0; i < aVyber->Count(); ++i) {
        tObjektHT *e = aVyber->GetItem(i);
        if (!e) continue;
        tRostlinaObj *r = nullptr;
        int32_t pocet = 0;
        const int32_t index = e->DejRostlinu(r, pocet);
        if (index < 0) continue;
        pocty[index] += pocet;
        // The first plant in the order of the selection, not of the sorted list, decides where the
        // text goes.
        if (!prvni) prvni = e;
    }
    if (!prvni) return;
    const tRostlinyVProjektu &rp = RostlinyVProjektu::Dej(projekt);
    const tDreviny *db = RostlinyVProjektu::Databanka(rp);
    QList<std::pair<QString, int64_t>> seznam;
    for (const auto &[index, pocet] : pocty) {
        const tDrevina *d = db ? db->RStrom_P(index, rp.DrevinyMale) : nullptr;
        // A plant number without a record has no name to print and is left out, although its
        // element can still serve for the placing.
        if (d) seznam.append({DrevinyDat::DejLatinskyNazev(*d), pocet});
    }
    // The map yields the plants by number, and the stable sort keeps that order for equal names,
    // so the same selection gives the same list.
    std::stable_sort(seznam.begin(), seznam.end(), [](const auto &a, const auto &b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    for (const auto &[nazev, pocet] : seznam)
        Text += (pocet > 1 ? QStringLiteral("%1 / %2").arg(nazev).arg(pocet) : nazev) + QStringLiteral("\r\n");
    // The formatting comes from the template; the text, the position and the angle do not. This
    // must precede the placing below, which depends on Vynaseci and the leader's far end.
    if (const tVolnyText *s = VolnyText::MinulyText()) {
        MaxSirka = s->MaxSirka;
        MaxVyska = s->MaxVyska;
        Pismo = s->Pismo;
        Velikost = s->Velikost;
        Tucne = s->Tucne;
        Kurziva = s->Kurziva;
        Podtrzene = s->Podtrzene;
        Skrtnute = s->Skrtnute;
        VsechnaVelka = s->VsechnaVelka;
        Zalomit = s->Zalomit;
        Oriznout = s->Oriznout;
        ZarovnaniX = s->ZarovnaniX;
        ZarovnaniY = s->ZarovnaniY;
        Ramecek = s->Ramecek;
        RamecekTesneKolemTextu = s->RamecekTesneKolemTextu;
        OdsazeniRameckuProcent = s->OdsazeniRameckuProcent;
        Vynaseci = s->Vynaseci;
        ZnackaNaKonciCary = s->ZnackaNaKonciCary;
        Radkovani = s->Radkovani;
        VelikostZnacky = s->VelikostZnacky;
        SipkaX1 = s->SipkaX1;
        SipkaY1 = s->SipkaY1;
        SipkaX2 = s->SipkaX2;
        SipkaY2 = s->SipkaY2;
    }
    if (Vynaseci) {
        // Puts the far end of the leader on the plant: for a plant at (10, 20) and an end at (-2,
        // 2) the insertion point is (12, 18). This holds only unturned, hence the angle 0.
        X = prvni->GetX() - SipkaX2;
        Y = prvni->GetY() - SipkaY2;
        Uhel = 0;
    } else {
        X = prvni->GetX() + 1;
        Y = prvni->GetY() - 1;
    }
}
