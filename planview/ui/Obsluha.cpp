#include "planview/ui/Obsluha.h"

#include <QLocale>
#include <QPainter>
#include <QWidget>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/UniCanvasPainter.h"
#include "core/Barva.h"
#include "core/ConfigDat.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {
// A colour equal to the background is replaced by white, so that it stays visible.
TColor ProtiPozadi(TColor c, TColor pozadi) { return c == pozadi ? TColor(0xFFFFFF) : c; }
} // namespace

tObsluha::tObsluha(TZobrazeniForm *rodic) : Rodic(rodic) {
    TypOkna = rodic ? uint8_t(rodic->Okno().Info.fTypOkna) : uint8_t(toPudorys);
}

void tObsluha::VyvolejPrekresleniRodice(int cast) {
    if (Rodic) Rodic->VyvolejPrekresleni(tCastiObrazu(cast));
}

void tObsluha::MouseDown(Qt::MouseButton tlacitko, double x, double y, Qt::KeyboardModifiers) {
    if (AktButtons == 0) {
        PrvneX = LastX = x;
        PrvneY = LastY = y;
    }
    AktButtons |= uint8_t(tlacitko & 0xFF);
    Aktivni = AktButtons != 0;
    NoveSouradnice(x, y);
    VyvolejPrekresleniRodice(coObsluha);
}

void tObsluha::MouseMove(Qt::KeyboardModifiers, double x, double y) {
    if (AktButtons == 0) return;
    if (std::fabs(x - LastX) <= 1e-8 && std::fabs(y - LastY) <= 1e-8) return;
    NoveSouradnice(x, y);
    VyvolejPrekresleniRodice(coObsluha);
}

void tObsluha::MouseUp(Qt::MouseButton tlacitko, double x, double y, Qt::KeyboardModifiers) {
    AktButtons &= uint8_t(~uint8_t(tlacitko & 0xFF));
    Aktivni = AktButtons != 0;
    NoveSouradnice(x, y);
    VyvolejPrekresleniRodice(coObsluha);
}

// ---- measuring ----

void tMereniVzdalenosti::NoveSouradnice(double x, double y) {
    LastX = x;
    LastY = y;
    Delka = std::hypot(x - PrvneX, y - PrvneY);
    Vymera = std::fabs((x - PrvneX) * (y - PrvneY));
}

void tMereniVzdalenosti::DejInformace(QString &radek1, QString &radek2) const {
    const QLocale l;
    if (TypOkna == toRozvrzeniTisku) {
        radek1 = QStringLiteral("d = %1 mm").arg(l.toString(Delka, 'f', 2));
        radek2.clear();
    } else {
        radek1 = QStringLiteral("d = %1 m").arg(l.toString(Delka, 'f', 2));
        radek2 = QStringLiteral("S = %1 m²").arg(l.toString(Vymera, 'f', 2));
    }
}

void tMereniVzdalenosti::Zobraz(tPlatno *Kde) {
    if (!Kde || !Kde->UniCanvas) return;
    tUniCanvas &c = *Kde->UniCanvas;
    const double s = Kde->dpiX / 96.0;
    const double kx = Kde->TransPrjDouble(8 * s), ky = kx;
    const float puvodni = c.Opacity();
    c.SetOpacity(0.7f);
    c.XXPen.SetStyle(psSolid);
    c.XXPen.SetWidth(float(s));
    c.XXPen.SetColor(Kde->Pozadi == 0 ? 0xFFFFFF : 0);
    c.Line(PrvneX, PrvneY, LastX, LastY);
    c.XXPen.SetColor(ProtiPozadi(0xFFA0A0, Kde->Pozadi));
    c.Rectangle(PrvneX, PrvneY, LastX, LastY);
    c.XXPen.SetColor(ProtiPozadi(0x0000FF, Kde->Pozadi));
    for (const auto &[x, y] : {std::pair{PrvneX, PrvneY}, std::pair{LastX, LastY}}) {
        c.Line(x - kx, y, x + kx, y);
        c.Line(x, y - ky, x, y + ky);
    }
    c.SetOpacity(puvodni);
    // The length and area beside the pointer, where the eye is, on a patch of the background
    // so that they read over any drawing.
    auto *pc = dynamic_cast<tHtwPainterCanvas *>(&c);
    QPainter *p = pc ? pc->RenderTarget() : nullptr;
    if (!p) return;
    QString radek1, radek2;
    DejInformace(radek1, radek2);
    const QString text = radek2.isEmpty() ? radek1 : radek1 + QLatin1Char('\n') + radek2;
    double px, py;
    Kde->TransMonXyDouble(LastX, LastY, px, py);
    const QColor pozadi(Barva::Cervena(Kde->Pozadi), Barva::Zelena(Kde->Pozadi), Barva::Modra(Kde->Pozadi));
    const QColor pismo = pozadi.lightnessF() > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
    p->save();
    p->resetTransform();
    p->setOpacity(1);
    QFont f = p->font();
    f.setPixelSize(std::max(9, int(std::lround(12 * s))));
    p->setFont(f);
    // Beside the pointer on the side away from the first point: a drag to the right has the
    // texts to the right of the pointer, left-aligned; one to the left to its left, centred.
    // Near the window's edge they move in, so that they are read whole: above the pointer at
    // the lower edge, further left at the right one.
    const bool vpravo = LastX >= PrvneX;
    const Qt::Alignment zarovnani = (vpravo ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop;
    const double odstup = 0.3 * 8 * s, okraj = 3 * s, okrajSvisle = 2 * s;
    QRectF r = p->boundingRect(QRectF(0, 0, 1000, 200), zarovnani, text);
    r.moveTo(vpravo ? px + odstup + okraj : px - odstup - okraj - r.width(), py + odstup + okrajSvisle);
    if (const QPaintDevice *d = p->device()) {
        // A widget measures itself in device-independent pixels, a picture in its own.
        const double k = d->devType() == QInternal::Widget || d->devicePixelRatioF() <= 0 ? 1 : d->devicePixelRatioF();
        const QSizeF plocha(d->width() / k, d->height() / k);
        if (r.bottom() + okrajSvisle > plocha.height()) r.moveBottom(py - odstup - okrajSvisle);
        if (r.right() + okraj > plocha.width()) r.moveRight(plocha.width() - okraj);
        if (r.left() - okraj < 0) r.moveLeft(okraj);
        if (r.top() - okrajSvisle < 0) r.moveTop(okrajSvisle);
    }
    QColor podklad = pozadi;
    podklad.setAlpha(220);
    p->fillRect(r.adjusted(-okraj, -okrajSvisle, okraj, okrajSvisle), podklad);
    p->setPen(pismo);
    p->drawText(r, zarovnani, text);
    p->restore();
}

// ---- pan ----

void tPosunVykresu::NoveSouradnice(double x, double y) {
    if (std::fabs(x - LastX) <= 1e-8 && std::fabs(y - LastY) <= 1e-8) return;
    LastX = x;
    LastY = y;
    if (Rodic) Rodic->PripravCasovacObsluhy(50);
}

void tPosunVykresu::PosunNyni() {
    // Nothing moved since the last shift (a timer left over from the release): no repaint.
    if (!Rodic || (LastX == PrvneX && LastY == PrvneY)) return;
    tPlatno &p = Rodic->Platno();
    p.PosunX += PrvneX - LastX;
    p.PosunY += PrvneY - LastY;
    // The grabbed plan point is under the pointer again.
    LastX = PrvneX;
    LastY = PrvneY;
    Rodic->PrepocitejPlatno(false);
    Rodic->NastavPosuvnikyPodlePosunuti();
    Rodic->VyvolejPrekresleni(coPozadi);
}

void tPosunVykresu::MouseUp(Qt::MouseButton tlacitko, double x, double y, Qt::KeyboardModifiers shift) {
    tObsluha::MouseUp(tlacitko, x, y, shift);
    // The release shifts the view at once; the rest timer the last point started must not
    // shift and repaint it a second time.
    if (Rodic) Rodic->ZastavCasovacObsluhy();
    PosunNyni();
    VyvolejPrekresleniRodice(coObsluha);
}

// ---- zoom box ----

void tZmenaMeritka::NoveSouradnice(double x, double y) {
    if (!Rodic) return;
    const QWidget *pb = Rodic->PaintBox();
    const double m = pb->width() > 0 ? double(pb->height()) / pb->width() : 1;
    const double w = std::fabs(x - PrvneX);
    const double sirkaZVysky = m > 0 ? std::fabs(y - PrvneY) / m : 0;
    if (sirkaZVysky > w) {
        LastX = PrvneX + (x >= PrvneX ? sirkaZVysky : -sirkaZVysky);
        LastY = y;
    } else {
        LastX = x;
        LastY = PrvneY + (y >= PrvneY ? w * m : -w * m);
    }
}

void tZmenaMeritka::MouseUp(Qt::MouseButton tlacitko, double x, double y, Qt::KeyboardModifiers shift) {
    tObsluha::MouseUp(tlacitko, x, y, shift);
    if (!Rodic) return;
    tPlatno &p = Rodic->Platno();
    const double a = std::fabs(LastX - PrvneX);
    if (p.TransMonXDouble(a) < 10) return;
    p.PosunX = (PrvneX + LastX) / 2;
    p.PosunY = (PrvneY + LastY) / 2;
    const tObrazovka o = PohledOkna::DejObrazovku();
    const double sirkaMonitoru = ConfigDat::Config().SirkaMonitoru > 0 ? ConfigDat::Config().SirkaMonitoru : 480.0;
    const double pb = std::max(1, Rodic->PaintBox()->width());
    double nove = std::trunc(a / (pb / o.SirkaPx * sirkaMonitoru / 1000) * 1000) / 1000;
    if (TypOkna == toRozvrzeniTisku) nove /= 1000;
    Rodic->PrepocitejPlatno(false);
    Rodic->NastavPosuvnikyPodlePosunuti();
    Rodic->NastavMeritko(nove);
    Rodic->VyvolejPrekresleni(coPozadi);
}

void tZmenaMeritka::Zobraz(tPlatno *Kde) {
    if (!Kde || !Kde->UniCanvas) return;
    tUniCanvas &c = *Kde->UniCanvas;
    c.XXPen.SetStyle(psSolid);
    c.XXPen.SetWidth(float(3 * Kde->dpiX / 96.0));
    c.XXPen.SetColor(ProtiPozadi(0, Kde->Pozadi));
    c.Brush.SetStyle(bsClear);
    c.Rectangle(PrvneX, PrvneY, LastX, LastY);
}

// ---- rectangle selection ----

void tObsluhaObdelnikovyVyber::MouseUp(Qt::MouseButton tlacitko, double x, double y, Qt::KeyboardModifiers shift) {
    tObsluha::MouseUp(tlacitko, x, y, shift);
    if (!Rodic) return;
    tOkno &okno = Rodic->Okno();
    if (!okno.Projekt || !okno.Prvky) return;
    const double dx = x - PrvneX, dy = y - PrvneY;
    // A press and release within the drag threshold is a click, not a rectangle: it selects
    // the element under the pointer, as the hand pointer over it announced.
    if (dx * dx + dy * dy <= Rodic->Limity().LimitTazeni) {
        if (tObjektHT *e = Rodic->PrvekVBode(x, y)) okno.Projekt->Select(e, Rodic, true);
        return;
    }
    tPrvky nalezene(okno.Projekt);
    okno.Projekt->NajdiPrvkyVOblasti(okno.Prvky, PrvneX, PrvneY, x, y, true, Rodic->ViditelnostVrstev(), true,
                                     x <= PrvneX, &nalezene);
    okno.Projekt->SelectVyber(&nalezene, Rodic, true);
}

void tObsluhaObdelnikovyVyber::Zobraz(tPlatno *Kde) {
    if (!Kde || !Kde->UniCanvas || !Aktivni) return;
    tUniCanvas &c = *Kde->UniCanvas;
    // Blue for "wholly inside", green for "touching": the colour tells which rule applies.
    const TColor barva = LastX < PrvneX ? TColor(0x00FF00) : TColor(0xFF0000);
    const float kryti = c.Opacity();
    c.XXPen.SetStyle(psClear);
    c.Brush.SetStyle(bsSolid);
    c.Brush.SetColor(barva);
    c.SetOpacity(0.15f);
    c.FillRectangle(PrvneX, PrvneY, LastX, LastY);
    c.SetOpacity(kryti);
    c.XXPen.SetStyle(psSolid);
    c.XXPen.SetWidth(float(3 * Kde->dpiX / 96.0));
    c.XXPen.SetColor(barva);
    c.Brush.SetStyle(bsClear);
    c.Rectangle(PrvneX, PrvneY, LastX, LastY);
}
