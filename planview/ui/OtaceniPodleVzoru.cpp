/*
 * Finds up to two directions to which a rotation can be matched, and draws the small icons that
 * present angles. The directions come from the sides meeting at the picked vertex or, with no
 * vertex picked, from the rotation of the first selected element; each has its own validity flag,
 * to be checked before the angle is used. The icon functions fill a list holding, at the same
 * index, a ready image and a function that redraws it for another pixel size, from which Ikona
 * builds the QIcon.
 */
#include "planview/ui/OtaceniPodleVzoru.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/Vzorce.h"
#include "core/UNIZpravy.h"
#include "core/ui/SeznamObrazku.h"
#include "project/ObjektHT.h"
#include "project/Projekt.h"
#include "project/PrvekPudorysu.h"

void tOtaceniPodlePrvku::Init() {
    UhlyPlatne[0] = UhlyPlatne[1] = false;
    PodleBodu = false;
}

// An angle and its flag move together; swapping just one would mark the wrong angle as valid.
void tOtaceniPodlePrvku::ProhodBody() {
    std::swap(UhlyRad[0], UhlyRad[1]);
    std::swap(UhlyPlatne[0], UhlyPlatne[1]);
}

// Starts by clearing both flags, so every early return leaves no angle valid. PodleBodu may still
// be true then, when the picked line or vertex number is beyond the element's range.
void tOtaceniPodlePrvku::ZjistiUhlyPodlePrvku(const tProjekt *projekt) {
    Init();
    if (!projekt || projekt->Vyber.Count() == 0) return;
    const tObjektHT *e = projekt->BodPrvek;
    if (e && projekt->BodCara >= 0 && projekt->BodBod >= 0) {
        PodleBodu = true;
        const int16_t cara = projekt->BodCara;
        const int32_t bod = projekt->BodBod;
        if (cara >= e->DejPocetCar()) return;
        const int32_t n = e->DejPocetBodu(cara);
        if (bod >= n) return;
        const tBod P = e->DejAbsBodCary(cara, bod);
        const bool uzavrena = (e->DejTypCary(cara) & tcUzavrena) != 0;
        // A closed line wraps round: with 4 vertices, vertex 0 has predecessor 3 and vertex 3 has
        // successor 0. On an open line the ends get -1, no neighbour.
        int32_t predchozi = bod - 1;
        if (predchozi < 0) predchozi = uzavrena ? n - 1 : -1;
        int32_t dalsi = bod + 1;
        if (dalsi >= n) dalsi = uzavrena ? 0 : -1;
        // A closed line of one vertex has no sides.
        if (predchozi == bod) predchozi = -1;
        if (dalsi == bod) dalsi = -1;
        tBod A{}, B{};
        if (predchozi >= 0) {
            A = e->DejAbsBodCary(cara, predchozi);
            UhlyRad[0] = Vzorce::UhelVektoru(A.xx - P.xx, A.yy - P.yy);
            UhlyPlatne[0] = true;
        }
        if (dalsi >= 0) {
            B = e->DejAbsBodCary(cara, dalsi);
            UhlyRad[1] = Vzorce::UhelVektoru(B.xx - P.xx, B.yy - P.yy);
            UhlyPlatne[1] = true;
        }
        // Slot 0 gets the side whose far end has the smaller x: ends at 5 and 2 are swapped, equal
        // ones stay. A lone side also goes to slot 0, so slot 1 is never valid by itself.
        if ((UhlyPlatne[0] && UhlyPlatne[1] && A.xx > B.xx) || (!UhlyPlatne[0] && UhlyPlatne[1])) ProhodBody();
        return;
    }
    PodleBodu = false;
    const auto *p = dynamic_cast<const tPrvekPudorysu *>(projekt->Vyber.FirstItem());
    if (!p || (p->Param() & parBezUhlu)) return;
    UhlyRad[0] = p->Uhel;
    // The second direction is perpendicular to the element's own.
    UhlyRad[1] = p->Uhel + std::numbers::pi / 2;
    UhlyPlatne[0] = UhlyPlatne[1] = true;
}

void tOtaceniPodlePrvku::NastavPopisek(QLabel *popisek) const {
    if (popisek) popisek->setText(PodleBodu ? QStringLiteral("Podle stran prvku:") : QStringLiteral("Podle prvku:"));
}

namespace OtaceniPodleVzoru {

double UhelDo360(double stupne) {
    const double plnyKruh = double(360.0f);
    const double zlomek = double(1.0f / 360.0f);
    // Truncation goes towards zero, so 725 gives 5 directly, while -90 stays -90 and needs the
    // added circle to become 270.
    double v = stupne - plnyKruh * std::trunc(stupne * zlomek);
    if (v < 0) v += plnyKruh;
    return v;
}

namespace {
// White is the transparent colour of the program's image lists.
QImage BezBile(const QImage &bitmapa) {
    QImage v = bitmapa.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < v.height(); ++y) {
        auto *radek = reinterpret_cast<QRgb *>(v.scanLine(y));
        for (int x = 0; x < v.width(); ++x)
            if ((radek[x] & 0xFFFFFFu) == 0xFFFFFFu) radek[x] = 0;
    }
    return v;
}
} // namespace

namespace {
// One angle icon of the logical size at the pixel density dpr: the label and the ray laid out
// in the icon's own units, so the text is drawn at the screen's pixels, not stretched.
QImage KresliIkonuUhlu(QSize velikost, qreal dpr, const QFont &pismo, double uhelRad, bool maReferenci,
                       double referenceRad) {
    const int w = velikost.width(), h = velikost.height();
    // The bitmap has real pixels but the painter works in logical units: a side of 24 at density
    // 1.5 gets 36 pixels, and coordinates still run to 24.
    QImage b((QSizeF(velikost) * dpr).toSize(), QImage::Format_RGB32);
    b.setDevicePixelRatio(dpr);
    b.fill(Qt::white);
    {
        QPainter p(&b);
        // Smoothed lines would have pale edge pixels, which BezBile would leave visible because it
        // clears pure white only.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setFont(pismo);
        const QString text = UNI::CisloMistne(UhelDo360(uhelRad * 180 / std::numbers::pi), 1) + QChar(0x00B0);
        const QFontMetrics fm(pismo);
        const int tw = fm.horizontalAdvance(text), th = fm.height();
        p.setPen(QColor(0, 0, 255));
        p.drawText(std::max(1, (w - tw) / 2), h - th, tw + 2, th, Qt::AlignLeft | Qt::AlignTop, text);

        // Keeps the rays out of the strip taken by the label.
        p.setClipRect(0, 0, w, h - th);
        // R is the longer side, more than the distance from the centre to any corner, so the rays
        // always reach the edge of the clipped area.
        const double cx = w / 2.0, cy = (h - th) / 2.0, R = std::max(w, h);
        // Screen y grows downwards, hence the minus: an angle of pi/2 points up. A negative length
        // gives the opposite point, which draws the full line when there is no reference.
        auto konec = [&](double u, double delka) { return QPointF(cx + delka * std::cos(u), cy - delka * std::sin(u)); };
        const QPointF stred(cx, cy);
        if (maReferenci) {
            p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
            p.drawLine(stred, konec(referenceRad, R));
            p.setPen(QPen(Qt::black, 3));
            p.drawLine(stred, konec(uhelRad, R));
        } else {
            p.setPen(QPen(Qt::black, 3));
            p.drawLine(konec(uhelRad, -R), konec(uhelRad, R));
        }
    }
    // This corner becomes transparent in BezBile whatever was drawn there. The painter's block has
    // ended by now, so the image may be changed directly.
    b.setPixel(0, b.height() - 1, qRgb(255, 255, 255));
    QImage v = BezBile(b);
    v.setDevicePixelRatio(1.0);
    return v;
}
} // namespace

void PridejIkonuUhlu(tSeznamIkonUhlu &seznam, const QFont &pismo, double uhelRad, bool maReferenci,
                     double referenceRad) {
    const QSize velikost = seznam.Velikost;
    seznam.Obrazky.push_back(KresliIkonuUhlu(velikost, 1.0, pismo, uhelRad, maReferenci, referenceRad));
    // Captures by value, because the function is called after the arguments are gone. The density
    // follows from the width asked for: 48 pixels for a logical 24 give 2.
    seznam.Kresleni.push_back([=](QSize pixely) {
        const qreal dpr = velikost.width() > 0 ? qreal(pixely.width()) / velikost.width() : 1.0;
        return KresliIkonuUhlu(velikost, dpr, pismo, uhelRad, maReferenci, referenceRad);
    });
}

void DoplnIkony(tSeznamIkonUhlu &seznam, int pocet) {
    while (seznam.Count() < pocet) {
        QImage b(seznam.Velikost, QImage::Format_RGB32);
        b.fill(Qt::white);
        seznam.Obrazky.push_back(BezBile(b));
        // The empty function keeps both lists in step; Ikona then falls back on the stored blank
        // image.
        seznam.Kresleni.emplace_back();
    }
}

} // namespace OtaceniPodleVzoru

QIcon tSeznamIkonUhlu::Ikona(int i) const {
    if (i < 0 || i >= Count()) return {};
    const auto &kresli = size_t(i) < Kresleni.size() ? Kresleni[size_t(i)] : std::function<QImage(QSize)>();
    if (!kresli) return QIcon(QPixmap::fromImage(Obrazky[size_t(i)]));
    return tSeznamObrazku::IkonaKreslena(Velikost, kresli);
}
