#include "planview/ui/ObsluhaPerspektivy.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {
bool PosunutoPersp(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) > 1e-8 || std::abs(a.y() - b.y()) > 1e-8; }

// White XORed onto the frame turns every colour under it into its complement.
QPen InverzniPeroPersp(double sirka, Qt::PenStyle styl = Qt::SolidLine) {
    QPen pero(Qt::white, sirka, styl);
    pero.setCapStyle(Qt::FlatCap);
    pero.setJoinStyle(Qt::MiterJoin);
    return pero;
}

// Two wings at the tip of a line coming in along the direction smer (radians, screen axes).
void SipkaPersp(QPainter &p, QPointF spicka, double smer, double kridlo) {
    for (const double odklon : {M_PI * 5 / 6, -M_PI * 5 / 6})
        p.drawLine(spicka, spicka + QPointF(std::cos(smer + odklon), std::sin(smer + odklon)) * kridlo);
}
} // namespace

void tOtaceniPerspektiva::MouseDown(Qt::MouseButton tlacitko, QPointF bod, Qt::KeyboardModifiers shift) {
    Aktivni = true;
    if (!AktButtons) {
        OrigParametry.Assign(&Rodic->ParametryOtaceni());
        Prvni = bod;
        Typ = (tlacitko == Qt::RightButton ? tVyska : tOtoceni) + (shift.testFlag(Qt::ControlModifier) ? tSklon : 0);
        Rodic->NastavKurzor(tlacitko == Qt::RightButton || shift.testFlag(Qt::ControlModifier) ? Qt::SizeVerCursor
                                                                                          : Qt::SizeHorCursor);
    }
    AktButtons |= tlacitko;
    Aktualizuj(QPointF(std::round(bod.x()), std::round(bod.y())));
    Rodic->ObnovPrekryti();
}

void tOtaceniPerspektiva::MouseMove(QPointF bod) {
    if (!AktButtons || !PosunutoPersp(bod, Posledni)) return;
    Aktualizuj(bod);
    Rodic->ObnovPrekryti();
}

void tOtaceniPerspektiva::MouseUp(Qt::MouseButton tlacitko, QPointF bod) {
    AktButtons &= ~Qt::MouseButtons(tlacitko);
    Aktualizuj(bod);
    if (AktButtons) {
        Rodic->ObnovPrekryti();
        return;
    }
    Aktivni = false;
    Rodic->NastavKurzor(Qt::ArrowCursor);
    Rodic->OtaceniSkonceno();
}

void tOtaceniPerspektiva::Aktualizuj(QPointF bod) {
    const QSize v = Rodic->VelikostPlochy();
    iStredX = v.width() / 2;
    iStredY = v.height() / 2;
    Posledni = bod;
    tParPerspektivaObj &par = Rodic->ParametryOtaceni();
    // A surface of no height has no centre to measure from.
    const double sy = std::max(1, iStredY);
    switch (Typ) {
    case tOtoceni: {
        // The pointer's distance from the centre, not from the press, sets the turn: half the
        // width to the right turns the view by half its field to the right.
        ZmenaOtoceni = (bod.x() - iStredX) * OrigParametry.ZornyUhel() / std::max(1, v.width());
        if (ZmenaOtoceni > 180) ZmenaOtoceni -= 360;
        double o = std::fmod(OrigParametry.Otoceni + ZmenaOtoceni, 360.0);
        if (o < 0) o += 360;
        par.Otoceni = o;
        break;
    }
    case tVyska:
        // Up to five metres either way between the centre and the edge.
        ZmenaVysky = (iStredY - bod.y()) * 5 / sy;
        par.StredZ = std::max(0.0, OrigParametry.StredZ + ZmenaVysky);
        break;
    case tSklon:
        ZmenaSklonu = (bod.y() - Prvni.y()) * 45 / sy;
        par.SetSklonPohledu(OrigParametry.SklonPohledu() + ZmenaSklonu);
        break;
    case tHorizont: par.SetHorizont(bod.y() * 50 / sy); break;
    }
}

void tOtaceniPerspektiva::Zobraz(QPainter &p) const {
    const QPointF stred(iStredX, iStredY);
    p.setBrush(Qt::NoBrush);
    const tParPerspektivaObj &par = Rodic->ParametryOtaceni();
    switch (Typ) {
    case tOtoceni: {
        const double r = std::min(iStredX, iStredY) * 2.0 / 3;
        if (!(r > 2)) return;
        p.setPen(InverzniPeroPersp(1, Qt::DotLine));
        p.drawEllipse(stred, r, r);
        if (std::abs(ZmenaOtoceni) < 1e-9) return;
        // From twelve o'clock, clockwise for a turn to the right; Qt counts counter-clockwise
        // from three o'clock in sixteenths of a degree.
        const QRectF ctverec(stred.x() - r, stred.y() - r, 2 * r, 2 * r);
        p.setPen(InverzniPeroPersp(5));
        p.drawArc(ctverec, 90 * 16, int(std::lround(-ZmenaOtoceni * 16)));
        const double konec = (ZmenaOtoceni - 90) * M_PI / 180;  // screen angle of the arc's end
        const QPointF spicka = stred + QPointF(std::cos(konec), std::sin(konec)) * r;
        const double tetiva = 2 * r * std::sin(std::min(std::abs(ZmenaOtoceni), 180.0) * M_PI / 360);
        // The arc arrives along its tangent, in the sense of the turn.
        const double smer = konec + (ZmenaOtoceni > 0 ? M_PI / 2 : -M_PI / 2);
        p.setPen(InverzniPeroPersp(3));
        SipkaPersp(p, spicka, smer, std::clamp(tetiva / 3, 6.0, 30.0));
        break;
    }
    case tVyska: {
        p.setPen(InverzniPeroPersp(1, Qt::DotLine));
        p.drawLine(QPointF(0, stred.y()), QPointF(2 * iStredX, stred.y()));
        const QPointF spicka(stred.x(), Posledni.y());
        const double delka = std::abs(spicka.y() - stred.y());
        if (delka < 1) return;
        p.setPen(InverzniPeroPersp(3));
        p.drawLine(stred, spicka);
        SipkaPersp(p, spicka, spicka.y() < stred.y() ? -M_PI / 2 : M_PI / 2, std::min(30.0, delka / 2));
        break;
    }
    case tSklon: {
        const double r = std::min(iStredX, iStredY) * 2.0 / 3;
        p.setPen(InverzniPeroPersp(1, Qt::DotLine));
        p.drawLine(stred - QPointF(r, 0), stred + QPointF(r, 0));
        // A positive tilt looks down: the line dips to the right by the change.
        const double u = std::clamp(ZmenaSklonu, -89.0, 89.0) * M_PI / 180;
        const QPointF spicka = stred + QPointF(std::cos(u), std::sin(u)) * r;
        p.setPen(InverzniPeroPersp(3));
        p.drawLine(stred - QPointF(std::cos(u), std::sin(u)) * r, spicka);
        SipkaPersp(p, spicka, u, std::min(30.0, r / 4));
        break;
    }
    case tHorizont: {
        const double y = 2.0 * iStredY * par.Horizont() / 100;
        p.setPen(InverzniPeroPersp(5));
        p.drawLine(QPointF(0, y), QPointF(2 * iStredX, y));
        p.setPen(InverzniPeroPersp(1));
        p.drawLine(stred - QPointF(30, 0), stred + QPointF(30, 0));
        p.drawLine(stred - QPointF(0, 30), stred + QPointF(0, 30));
        break;
    }
    }
}
