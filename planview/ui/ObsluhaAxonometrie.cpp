/*
 * Turns mouse drags on the axonometric view into turning, panning and zooming to a box. The tools
 * share Prvni, the point where the first button went down, and Posledni, the point last reached,
 * both in window pixels. During a drag they ask Rodic only to refresh the overlay, where Zobraz
 * draws the feedback. Turning writes the view parameters with each move, while panning and zooming
 * write them on release, after the base MouseUp has brought Posledni up to date.
 */
#include "planview/ui/ObsluhaAxonometrie.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "planview/ui/ZobrazeniAxonForm.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "project/Scena3D.h"

namespace {
bool PosunutoAxon(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) > 1e-8 || std::abs(a.y() - b.y()) > 1e-8; }

// The inverting pen: white XORed onto the frame turns every colour into its complement.
QPen InverzniPero(double sirka, Qt::PenStyle styl = Qt::SolidLine) {
    // The pen is plain white: the painter must already be in an XOR mode, as nothing here sets
    // one.
    QPen pero(Qt::white, sirka, styl);
    pero.setCapStyle(Qt::FlatCap);
    pero.setJoinStyle(Qt::MiterJoin);
    return pero;
}
} // namespace

void tObsluhaAxon::MouseDown(Qt::MouseButton tlacitko, QPointF bod) {
    // A second button pressed during the drag joins it and must not move its start.
    if (!AktButtons) {
        Prvni = bod;
        Posledni = bod;
    }
    AktButtons |= tlacitko;
    Aktivni = true;
    NoveSouradnice(bod);
    Rodic->ObnovPrekryti();
}

void tObsluhaAxon::MouseMove(QPointF bod) {
    if (!AktButtons || !PosunutoAxon(bod, Posledni)) return;
    NoveSouradnice(bod);
    Rodic->ObnovPrekryti();
}

void tObsluhaAxon::MouseUp(Qt::MouseButton tlacitko, QPointF bod) {
    AktButtons &= ~Qt::MouseButtons(tlacitko);
    Aktivni = AktButtons != Qt::NoButton;
    NoveSouradnice(bod);
    Rodic->ObnovPrekryti();
}

// --- turning ---------------------------------------------------------------------------------

void tOtaceniAxonometrie::MouseDown(Qt::MouseButton tlacitko, QPointF bod) {
    Aktivni = true;
    if (!AktButtons) {
        Prvni = bod;
        // The angles at the press are kept because Otoc adds the whole drag to them, not the last
        // step, so rounding does not pile up.
        PrvneOtoceni = Rodic->Parametry()->Otoceni;
        PrvneNadhled = Rodic->Parametry()->Nadhled();
    }
    AktButtons |= tlacitko;
    Otoc(QPointF(std::round(bod.x()), std::round(bod.y())));
    Rodic->ObnovPrekryti();
}

void tOtaceniAxonometrie::MouseMove(QPointF bod) {
    if (!AktButtons || !PosunutoAxon(bod, Posledni)) return;
    Otoc(bod);
    Rodic->ObnovPrekryti();
}

void tOtaceniAxonometrie::MouseUp(Qt::MouseButton tlacitko, QPointF bod) {
    AktButtons &= ~Qt::MouseButtons(tlacitko);
    Otoc(bod);
    // The gesture lasts until the last button is up; only then is the full redraw made.
    if (AktButtons) {
        Rodic->ObnovPrekryti();
        return;
    }
    Aktivni = false;
    Rodic->Parametry()->RezZapnout = false;
    Rodic->Prekresli();
}

void tOtaceniAxonometrie::Otoc(QPointF bod) {
    const QSize v = Rodic->VelikostPlochy();
    // Half the window, at least 1 so that the divisions hold. In an 800 x 600 window a drag 200 px
    // right adds 200 * 234 / 400 = 117 to Otoceni, and one 100 px up adds 100 * 90 / 300 = 30 to
    // Nadhled.
    const double sx = std::max(1, v.width() / 2), sy = std::max(1, v.height() / 2);
    Posledni = bod;
    tParAxonometrieObj &par = *Rodic->Parametry();
    par.SetNadhled((Prvni.y() - bod.y()) * 90 / sy + PrvneNadhled);
    Scena3D::OtocAxonometrii(par, false, (bod.x() - Prvni.x()) * 234 / sx + PrvneOtoceni);
    if (tProjekt *p = Rodic->Okno().Projekt) Scena3D::PrepocitejAxon(*p, par);
}

void tOtaceniAxonometrie::Zobraz(QPainter &p) const {
    const QSize v = Rodic->VelikostPlochy();
    const QPointF stred(v.width() / 2, v.height() / 2);
    const double a = std::min(v.width(), v.height()) / 3.0;
    const tParAxonometrieObj &par = *Rodic->Parametry();
    // A square on the ground about the centre, as the view now turns and foreshortens it.
    const auto naObrazovku = [&](double x, double y) {
        double sx = 0, sy = 0;
        Scena3D::PrumetAxon(par, x, y, 0, sx, sy);
        return QPointF(stred.x() + sx, stred.y() - sy);
    };
    const QPointF rohy[4] = {naObrazovku(-a, -a), naObrazovku(a, -a), naObrazovku(a, a), naObrazovku(-a, a)};
    p.setBrush(Qt::NoBrush);
    p.setPen(InverzniPero(5));
    p.drawPolygon(rohy, 4);
    p.setPen(InverzniPero(3));
    // Joins the middle of the y = -a side to the centre, so the square shows which way it is
    // turned.
    p.drawLine((rohy[0] + rohy[1]) / 2, stred);
}

// --- panning ---------------------------------------------------------------------------------

void tPosunVykresuAxonometrie::MouseUp(Qt::MouseButton tlacitko, QPointF bod) {
    tObsluhaAxon::MouseUp(tlacitko, bod);
    if (!PosunutoAxon(Posledni, Prvni)) return;
    // The grabbed point follows the pointer: the view's centre moves the other way.
    const double m = Rodic->MetruNaPixel();
    tParAxonometrieObj &par = *Rodic->Parametry();
    // With m = 0.05, a drag of 100 px right and 40 px down changes StredX by -5 and StredY by +2;
    // the signs differ because screen y grows downwards.
    par.StredX += (Prvni.x() - Posledni.x()) * m;
    par.StredY += (Posledni.y() - Prvni.y()) * m;
    par.RezZapnout = false;
    // The shift is used up: if another button is still held, its release adds only the movement
    // since this one.
    Prvni = Posledni;
    Rodic->NastavPosuvnikyPodlePosunuti();
    Rodic->Prekresli();
}

void tPosunVykresuAxonometrie::Zobraz(QPainter &p) const {
    p.setPen(InverzniPero(1, Qt::DotLine));
    p.drawLine(Prvni, Posledni);
    const QLineF cara(Prvni, Posledni);
    if (cara.length() <= 5) return;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(Prvni.x() - 4.5, Prvni.y() - 4.5, 9, 9));
    p.setBrush(Qt::NoBrush);
    p.setPen(InverzniPero(1));
    // The arrowhead: two 25 px strokes from the pointer, 20 degrees to either side of the line
    // back to the start.
    for (const double kridlo : {20.0, -20.0}) {
        QLineF k = QLineF(Posledni, Prvni);
        k.setLength(25);
        k.setAngle(k.angle() + kridlo);
        p.drawLine(k);
    }
}

// --- zoom box --------------------------------------------------------------------------------

void tZmenaMeritkaAxonometrie::NoveSouradnice(QPointF bod) {
    const QSize v = Rodic->VelikostPlochy();
    const double m = double(std::max(1, v.height())) / std::max(1, v.width());
    const double w = std::abs(bod.x() - Prvni.x());
    const double zVysky = std::abs(bod.y() - Prvni.y()) / m;
    const auto smer = [](double a, double b) { return a >= b ? 1.0 : -1.0; };
    // The larger extent wins, so the box keeps the window's proportions and still reaches the
    // pointer. In an 800 x 600 window (m = 0.75) a drag of 100 x 90 px gives zVysky = 120, hence a
    // box of 120 x 90.
    if (zVysky > w) Posledni = QPointF(Prvni.x() + smer(bod.x(), Prvni.x()) * zVysky, bod.y());
    else Posledni = QPointF(bod.x(), Prvni.y() + smer(bod.y(), Prvni.y()) * w * m);
}

void tZmenaMeritkaAxonometrie::MouseUp(Qt::MouseButton tlacitko, QPointF bod) {
    tObsluhaAxon::MouseUp(tlacitko, bod);
    const double a = std::abs(Posledni.x() - Prvni.x());
    if (a < 10) return;
    const QSize v = Rodic->VelikostPlochy();
    // Read before NastavMeritko, since the box was drawn at the old scale.
    const double m = Rodic->MetruNaPixel();
    tParAxonometrieObj &par = *Rodic->Parametry();
    const QPointF stredBoxu = (Prvni + Posledni) / 2;
    par.StredX += (stredBoxu.x() - v.width() / 2.0) * m;
    par.StredY += (v.height() / 2.0 - stredBoxu.y()) * m;
    par.RezZapnout = false;
    // The box's width fills the window.
    const double meritko = Rodic->Okno().Meritko * a / std::max(1, v.width());
    // A 200 px box in an 800 px window takes Meritko from 100 to 25; the result is cut to three
    // decimals.
    Rodic->NastavMeritko(std::trunc(meritko * 1000) / 1000);
    Rodic->Prekresli();
}

void tZmenaMeritkaAxonometrie::Zobraz(QPainter &p) const {
    p.setBrush(Qt::NoBrush);
    p.setPen(InverzniPero(3));
    // A drag to the left or up gives a negative width or height, which normalized() turns round.
    p.drawRect(QRectF(Prvni, Posledni).normalized());
}
