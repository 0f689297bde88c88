/*
 * Dialogs for the crown outline, the growth curve and the month colours of a plant, with two small
 * painted widgets and helpers that show, choose and mix colours. The caller passes a pointer to
 * its record through NASTAV, Nastav or NastavFiltr; the dialog edits a working copy, and OKClick
 * writes that copy back through the pointer. The setup call has to come first, because OKClick
 * does nothing without a record. In the outline and curve dialogs an event filter paints a plain
 * widget and turns mouse events into moved points, while the conversions between pixels and
 * percent are functions that need no window.
 */
#include "plantdb/ui/DrevinyPodDialogy.h"

#include <QApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/Barva.h"
#include "core/UNIZpravy.h"
#include "core/ui/VyberBarvy.h"
#include "plantdb/Dreviny.h"

using namespace Qt::StringLiterals;

namespace {

QColor BarvaPaletyQt(uint8_t index) {
    const TColor c = Barva::Paleta[index];
    return QColor(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c));
}

// Scales a length given for 96 dpi to the widget's screen: 5 pixels at 144 dpi come to 7.5 and
// round to 8.
int NaObrazovku(const QWidget *w, double pixelu) { return int(std::lround(pixelu * w->logicalDpiX() / 96.0)); }

QPushButton *TlacitkoPodDialogu(QWidget *dolni, QHBoxLayout *l, const QString &text, const QString &napoveda,
                                const char *jmeno) {
    auto *b = new QPushButton(text, dolni);
    b->setObjectName(QString::fromLatin1(jmeno));
    b->setToolTip(napoveda);
    // An auto-default button would take over Enter from OK once it had the focus.
    b->setAutoDefault(false);
    // Inserting before the layout's last item keeps the buttons in the order of the calls and that
    // item at the end.
    l->insertWidget(l->count() - 1, b);
    return b;
}

} // namespace

// --- crown outline -----------------------------------------------------------------------------

tOblastTvaru tOblastTvaru::ProBox(int sirka, int vyska, int okraj) {
    // The outline is edited on the right half only, so xs, the middle of the box, is the plant's
    // axis. A box of 211 x 211 with a margin of 5 gives x from 5 to 205, y from 5 to 205 and the
    // axis at 105.
    tOblastTvaru o;
    o.x1 = okraj;
    o.x2 = sirka - 1 - okraj;
    o.y1 = okraj;
    o.y2 = vyska - okraj - 1;
    o.xs = (sirka - 1) / 2;
    return o;
}

// Percent to pixels: x runs from the axis to the right edge, y from the top down to the ground. In
// a box with x2 = 205, xs = 105, y1 = 5 and y2 = 205, the point (50, 25) lands on pixel (155, 55).
QPoint tOblastTvaru::Bod(int x, int y) const { return {xs + x * (x2 - xs) / 100, y1 + y * (y2 - y1) / 100}; }

// The reverse of Bod. A cursor left of the axis counts as x = 0, but beyond the other edges the
// result may be below 0 or above 100, so the caller has to clamp it as PosunBod does. On false x
// and y stay untouched.
bool tOblastTvaru::Procenta(QPoint p, int &x, int &y) const {
    if (!Platna()) return false;
    x = int(std::lround((std::max(p.x(), xs) - xs) * 100.0 / (x2 - xs)));
    y = int(std::lround((p.y() - y1) * 100.0 / (y2 - y1)));
    return true;
}

namespace TvarKoruny {

// Returns the 1-based number of the nearest point within reach, or 0 when there is none, so the
// result can serve directly as the mark and as the dragged point.
int NajdiBod(const tTvar &t, const tOblastTvaru &o, QPoint p) {
    if (!o.Platna()) return 0;
    // The reach is one and a half times the radius of the circles drawn by Kresli: in a box 400
    // pixels wide it is 10 pixels around a circle of radius 6.
    const double dosah = (o.x2 - o.x1) * 1.5 / 60;
    int nej = 0;
    // Distances are compared squared, without a root. The limit of 999 stops the reach at about 31
    // pixels in large windows.
    double nejVzd = std::min(dosah * dosah, 999.0);
    for (int i = 0; i < std::min<int>(t.Pocet, 5); ++i) {
        const QPoint b = o.Bod(t.x[i], t.y[i]);
        const double dx = b.x() - p.x(), dy = b.y() - p.y();
        // With equality allowed, the later of two points lying on the same pixel is taken.
        if (dx * dx + dy * dy <= nejVzd) {
            nejVzd = dx * dx + dy * dy;
            nej = i + 1;
        }
    }
    return nej;
}

// Moves point i, counted from 1, and keeps the points ordered from top to bottom: y cannot pass
// the neighbours. Between neighbours at 20 and 60 a drag to 75 stops at 60. The first point may
// rise to 0 and the last sink to 100.
void PosunBod(tTvar &t, int i, int x, int y) {
    const int n = std::min<int>(t.Pocet, 5);
    if (i < 1 || i > n) return;
    const int k = i - 1;
    const int horni = k == 0 ? 0 : t.y[k - 1];
    const int dolni = k == n - 1 ? 100 : t.y[k + 1];
    t.x[k] = uint8_t(std::clamp(x, 0, 100));
    // std::clamp needs its lower bound not above the upper one; the max ensures this even when the
    // neighbours are stored in the wrong order.
    t.y[k] = uint8_t(std::clamp(y, horni, std::max(horni, dolni)));
}

// Puts a new point halfway between the marked point and the one before it. False means that all
// five places are taken.
bool PridejBod(tTvar &t, int oznaceny) {
    if (t.Pocet >= 5) return false;
    if (t.Pocet < 2) {
        // A damaged outline of fewer than two points gets its ground point on the axis.
        t.x[t.Pocet] = 0;
        t.y[t.Pocet] = 100;
        ++t.Pocet;
        return true;
    }
    const int n = t.Pocet;
    // With no mark or with the first point marked, the new point becomes number 2, so the top
    // point keeps its place. Of three points with the third marked, k = 3 and the new one goes
    // between the second and the third.
    const int k = std::clamp(std::max(oznaceny, 2), 2, n);  // 1-based place of the new point
    // Runs from the end backwards, so that each point is copied before its place is overwritten.
    for (int j = n; j >= k; --j) {
        t.x[j] = t.x[j - 1];
        t.y[j] = t.y[j - 1];
    }
    // The old point k has already moved to index k, so its neighbours are now k - 2 and k. For x
    // values 0 and 80 the new point gets 40; the sum is computed as int and cannot overflow a
    // byte.
    t.x[k - 1] = uint8_t((t.x[k - 2] + t.x[k]) / 2);
    t.y[k - 1] = uint8_t((t.y[k - 2] + t.y[k]) / 2);
    t.Pocet = uint8_t(n + 1);
    return true;
}

// Returns 0 when the point was removed, 1 when no existing point is marked and 2 when fewer than
// two points would remain. OdstranitBod chooses its message by this code.
int OdeberBod(tTvar &t, int oznaceny) {
    const int n = std::min<int>(t.Pocet, 5);
    if (oznaceny < 1 || oznaceny > n) return 1;
    if (n <= 2) return 2;
    for (int j = oznaceny - 1; j < n - 1; ++j) {
        t.x[j] = t.x[j + 1];
        t.y[j] = t.y[j + 1];
    }
    t.Pocet = uint8_t(n - 1);
    return 0;
}

// Zeroes the places behind the last point. OdeberBod only shifts points and lowers the count, so
// the old coordinates would otherwise go into the record on OK.
void Uzavri(tTvar &t) {
    for (int j = t.Pocet; j < 5; ++j) t.x[j] = t.y[j] = 0;
}

} // namespace TvarKoruny

TDrevinyTvarForm::TDrevinyTvarForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setObjectName(u"DrevinyTvarForm"_s);
    setWindowTitle(u"Tvar koruny"_s);
    pxTvar = new QWidget(pHlavni);
    pxTvar->setObjectName(u"pxTvar"_s);
    // Qt does not clear the background of such a widget, so Kresli has to fill the whole rectangle
    // first.
    pxTvar->setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is held, and the cursor could not change
    // over a point.
    pxTvar->setMouseTracking(true);
    pxTvar->setMinimumSize(240, 240);
    pxTvar->installEventFilter(this);
    fHlavniLayout->addWidget(pxTvar, 1);
    bPridat = TlacitkoPodDialogu(pDolni, fDolniLayout, u"&Přidat bod"_s, u"Přidat další bod na křivku - umožní přesněji modelovat tvar"_s, "bPridat");
    bOdstranit = TlacitkoPodDialogu(pDolni, fDolniLayout, u"O&dstranit bod"_s, u"Odstranit označený bod"_s, "bOdstranit");
    bKopirovat = TlacitkoPodDialogu(pDolni, fDolniLayout, u"&Kopírovat"_s, u"Kopírovat tvar koruny od mladé / staré rostliny"_s, "bKopirovat");
    bObnovit = TlacitkoPodDialogu(pDolni, fDolniLayout, u"O&bnovit"_s, QString(), "bObnovit");
    connect(bPridat, &QPushButton::clicked, this, [this] { PridatBod(); });
    connect(bOdstranit, &QPushButton::clicked, this, [this] { OdstranitBod(); });
    connect(bKopirovat, &QPushButton::clicked, this, [this] { Kopirovat(); });
    connect(bObnovit, &QPushButton::clicked, this, [this] { Obnovit(); });
    resize(420, 440);
}

// Takes the outline to edit, the other outline offered by Kopirovat, and the plant's height and
// width for the grey frame. The pointer is kept until OK, so the caller's outline must outlive the
// dialog.
void TDrevinyTvarForm::NASTAV(tTvar *ad, const tTvar &kopie, int aVyska, int aSirka) {
    d = ad;
    w = *ad;
    w.Pocet = std::min<uint8_t>(w.Pocet, 5);  // a damaged count never reaches past the arrays
    ko = kopie;
    ko.Pocet = std::min<uint8_t>(ko.Pocet, 5);
    vyska = aVyska;
    sirka = aSirka;
    oznaceny = tahne = 0;
    btnOk->setFocus();
    pxTvar->update();
}

// Runs the dialog modally. On true, tvar already holds the new outline, because OKClick writes it
// before it ends the dialog.
bool TDrevinyTvarForm::Uprav(QWidget *rodic, tTvar &tvar, const tTvar &kopie, int vyskaCm, int sirkaCm) {
    TDrevinyTvarForm f(rodic);
    f.NASTAV(&tvar, kopie, vyskaCm, sirkaCm);
    return f.exec() == ModalniVysledek::mrOk;
}

// Computed afresh on each call, so painting and hit testing follow the widget's current size and
// screen.
tOblastTvaru TDrevinyTvarForm::Oblast() const {
    return tOblastTvaru::ProBox(pxTvar->width(), pxTvar->height(), NaObrazovku(pxTvar, 5));
}

void TDrevinyTvarForm::PridatBod() {
    if (!TvarKoruny::PridejBod(w, oznaceny)) {
        UNI::ZobrazUpozorneni(u"Více bodů již není možné zadat."_s);
        return;
    }
    // The mark keeps its number. If it was 2 or higher, it now belongs to the new point, and
    // another click adds a point between that one and its predecessor.
    pxTvar->update();
}

void TDrevinyTvarForm::OdstranitBod() {
    switch (TvarKoruny::OdeberBod(w, oznaceny)) {
    case 1: UNI::ZobrazUpozorneni(u"Nejprve označte bod, který chcete odstranit."_s); return;
    case 2: UNI::ZobrazUpozorneni(u"Alespoň dva body musí zůstat."_s); return;
    default: break;
    }
    // The points behind the removed one have moved up a number, so the old mark would point to a
    // different one.
    oznaceny = 0;
    pxTvar->update();
}

// Replaces only the working copy; the caller's outline changes on OK.
void TDrevinyTvarForm::Kopirovat() {
    w = ko;
    oznaceny = 0;
    pxTvar->update();
}

// Nothing writes to *d before OK, so it still holds the outline the dialog opened with and no
// second copy is needed.
void TDrevinyTvarForm::Obnovit() {
    if (d) w = *d;
    oznaceny = 0;
    pxTvar->update();
}

void TDrevinyTvarForm::OKClick() {
    if (!d) return;
    TvarKoruny::Uzavri(w);
    *d = w;
    done(ModalniVysledek::mrOk);
}

// Paints in layers, later ones on top: background, grid of tenths, the outline, the red circles of
// the points with a cross in the marked one, and the grey frame of proportions.
void TDrevinyTvarForm::Kresli() {
    QPainter p(pxTvar);
    p.fillRect(pxTvar->rect(), palette().window());
    const tOblastTvaru o = Oblast();
    if (!o.Platna()) return;
    p.setPen(QColor(224, 224, 224));
    for (int i = 1; i < 10; ++i) {
        const int x = o.x1 + i * (o.x2 - o.x1) / 10, y = o.y1 + i * (o.y2 - o.y1) / 10;
        p.drawLine(x, o.y1, x, o.y2);
        p.drawLine(o.x1, y, o.x2, y);
    }
    p.setPen(Qt::black);
    p.drawRect(QRect(QPoint(o.x1, o.y1), QPoint(o.x2, o.y2)));
    {
        tPlatnoOknaPainter platno(p);
        // The pen is changed for the outline only; save and restore give the following steps the
        // painter's earlier state back.
        p.save();
        QPen pero(Qt::black);
        pero.setWidth(std::max(1, NaObrazovku(pxTvar, 1.4)));
        p.setPen(pero);
        DrevinyDat::NakresliTvarKoruny(w, o.x1, o.y1, o.x2, o.y2, &platno, 4, 2);
        p.restore();
    }
    const int r = std::max(2, (o.x2 - o.x1) / 60);
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::red);
    for (int i = 0; i < std::min<int>(w.Pocet, 5); ++i) {
        const QPoint b = o.Bod(w.x[i], w.y[i]);
        p.drawEllipse(b, r, r);
        if (i + 1 == oznaceny) {
            p.drawLine(b.x() - r / 2, b.y() - r / 2, b.x() + r / 2, b.y() + r / 2);
            p.drawLine(b.x() - r / 2, b.y() + r / 2, b.x() + r / 2, b.y() - r / 2);
        }
    }
    // The adult plant's true proportions from the top point down, when they fit.
    if (w.Pocet > 0 && vyska > 0 && sirka > 0) {
        const int py1 = o.Bod(w.x[0], w.y[0]).y();
        // Half the width of the frame in pixels. The plant's height spans from the top point to
        // the ground, and the ratio of the box sides stretches the width as it stretches the
        // outline. In a box of 200 x 200 with the top point at 0, a plant 300 cm wide and 600 cm
        // high gives 300 * 200 * 200 / 200 / 600 / 2 = 50, a frame 100 pixels wide. 64 bits hold
        // the product of the three factors.
        const int64_t h = (int64_t(sirka) * (o.y2 - py1) * (o.x2 - o.x1) / (o.y2 - o.y1)) / vyska / 2;
        // A frame reaching the edge of the box is left out instead of being cut.
        if (h < o.x2 - o.xs) {
            p.setPen(QColor(128, 128, 128));
            const int hx = int(h);
            p.drawLine(o.xs - hx, o.y2, o.xs - hx, py1);
            p.drawLine(o.xs - hx, py1, o.xs + hx, py1);
            p.drawLine(o.xs + hx, py1, o.xs + hx, o.y2 + 1);
        }
    }
}

// Handles the events of pxTvar in its place; returning true keeps them from the widget itself.
bool TDrevinyTvarForm::eventFilter(QObject *obj, QEvent *e) {
    if (obj != pxTvar) return TVzorBezPaneluOkForm::eventFilter(obj, e);
    switch (e->type()) {
    case QEvent::Paint: Kresli(); return true;
    case QEvent::MouseButtonPress: {
        const QPoint p = static_cast<QMouseEvent *>(e)->position().toPoint();
        // A press away from the points gives 0 and so clears the mark. Release resets only tahne,
        // and the mark stays for the buttons.
        oznaceny = tahne = TvarKoruny::NajdiBod(w, Oblast(), p);
        pxTvar->update();
        return true;
    }
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent *>(e)->position().toPoint();
        int x = 0, y = 0;
        // While a point is dragged the cursor shape is left alone; it is looked up again only when
        // nothing is held.
        if (tahne > 0 && Oblast().Procenta(p, x, y)) {
            TvarKoruny::PosunBod(w, tahne, x, y);
            pxTvar->update();
        } else if (tahne == 0) {
            pxTvar->setCursor(TvarKoruny::NajdiBod(w, Oblast(), p) ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
        return true;
    }
    case QEvent::MouseButtonRelease: tahne = 0; return true;
    default: return TVzorBezPaneluOkForm::eventFilter(obj, e);
    }
}

// --- growth curve ------------------------------------------------------------------------------

namespace RustDreviny {

// The curve's area inside the widget: one digit's width free on the left, two digits' width on the
// right, a line of text above and below. For 500 x 300 with widths 7 and 14 and text height 15 it
// spans x 7 to 485 and y 17 to 283.
QRect Vnitrek(int sirka, int vyska, int sirkaDevitky, int sirkaDevadesatDevet, int vyskaTextu) {
    const int left = sirkaDevitky, top = vyskaTextu + 2;
    const int bottom = vyska - vyskaTextu - 2, right = sirka - sirkaDevadesatDevet - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QPoint Bod(const QRect &v, const DrevinyDat::tStari &stari, const tRust &rust, int i) {
    const int left = v.left(), right = v.right(), top = v.top(), bottom = v.bottom();
    const double sirka = right - left - 1, vyska = bottom - top - 1;
    // Points lie across the width in proportion to their age, the last one at the right end.
    // Without a positive last age they are spaced evenly, which also avoids dividing by zero.
    const double podil = stari[9] > 0 ? double(stari[size_t(i)]) / stari[9] : (i + 1) / 10.0;
    return {left + int(std::lround(podil * sirka)), bottom - int(std::lround(rust[i] * vyska / 100.0)) - 1};
}

// Height of the cursor as a percentage, held to 0 to 100 outside the area. With top 10 and bottom
// 111 the span is 100, so y = 61 gives 50. An area too low to measure returns -1, and the caller
// then keeps the old value.
int Procenta(const QRect &v, int y) {
    const int vyska = v.bottom() - v.top() - 1;
    if (vyska <= 0) return -1;
    return std::clamp(int(std::lround((v.bottom() - y) * 100.0 / vyska)), 0, 100);
}

// The given percentage of a size in centimetres, in metres rounded to two decimals: 455 cm at 33 %
// is 150.15, rounded to 150, so 1.5 m.
double Metry(int cm, int procenta) { return std::lround(cm / 100.0 * procenta) / 100.0; }

} // namespace RustDreviny

TDrevinyRustForm::TDrevinyRustForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setObjectName(u"DrevinyRustForm"_s);
    setWindowTitle(u"Růstová křivka dřeviny"_s);
    pxRust = new QWidget(pHlavni);
    pxRust->setObjectName(u"pxRust"_s);
    pxRust->setAttribute(Qt::WA_OpaquePaintEvent);
    pxRust->setMouseTracking(true);
    pxRust->setMinimumSize(360, 200);
    pxRust->installEventFilter(this);
    Hodnoty = new QTableWidget(3, 6, pHlavni);
    Hodnoty->setObjectName(u"Hodnoty"_s);
    Hodnoty->horizontalHeader()->hide();
    // All six columns in the dialog's width: the captions as wide as they need, the five ages
    // sharing the rest, so that no column hides behind a scroll bar.
    Hodnoty->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    for (int c = 1; c < 6; ++c) Hodnoty->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
    Hodnoty->verticalHeader()->hide();
    Hodnoty->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Hodnoty->setMaximumHeight(3 * 22 + 4);
    const QString popisy[3] = {u"Stáří [r]"_s, u"Výška [m]"_s, u"Šířka [m]"_s};
    for (int r = 0; r < 3; ++r) {
        Hodnoty->setRowHeight(r, 22);
        Hodnoty->setItem(r, 0, new QTableWidgetItem(popisy[r]));
        // The cells must exist from the start, because NASTAV and UkazHodnoty write through item()
        // without testing it for null.
        for (int c = 1; c < 6; ++c) Hodnoty->setItem(r, c, new QTableWidgetItem);
    }
    gAktualni = new QGroupBox(u"Aktuální hodnota:"_s, pHlavni);
    lAktualni = new QLabel(gAktualni);
    lAktualni->setObjectName(u"lAktualni"_s);
    (new QHBoxLayout(gAktualni))->addWidget(lAktualni);
    // Shown only while a point is being dragged.
    gAktualni->hide();
    fHlavniLayout->addWidget(pxRust, 1);
    fHlavniLayout->addWidget(Hodnoty);
    fHlavniLayout->addWidget(gAktualni);
    bObnovit = TlacitkoPodDialogu(pDolni, fDolniLayout, u"O&bnovit"_s, u"Obnovit původní hodnoty"_s, "bObnovit");
    bStandardni = TlacitkoPodDialogu(pDolni, fDolniLayout, u"&Standardní"_s, u"Nastavit standardní růstovou křivku"_s, "bStandardni");
    connect(bObnovit, &QPushButton::clicked, this, [this] { Obnovit(); });
    connect(bStandardni, &QPushButton::clicked, this, [this] { Standardni(); });
    resize(520, 420);
}

void TDrevinyRustForm::NASTAV(tRust *ad, int aVyska, int aSirka, int aVek, const DrevinyDat::tStari &aStari) {
    d = ad;
    // tRust is an array, which cannot be assigned, hence memcpy. w is edited and kopie stays as it
    // came for Obnovit.
    std::memcpy(w, *ad, sizeof w);
    std::memcpy(kopie, *ad, sizeof kopie);
    Vyska = aVyska;
    Sirka = aSirka;
    Vek = aVek;
    Stari = aStari;
    tahne = 0;
    // The table has room for the first five ages; the curve itself has ten points.
    for (int i = 0; i < 5; ++i) Hodnoty->item(0, i + 1)->setText(QString::number(Stari[size_t(i)]));
    UkazHodnoty();
    btnOk->setFocus();
}

QRect TDrevinyRustForm::Vnitrek() const {
    const QFontMetrics m(pxRust->font());
    return RustDreviny::Vnitrek(pxRust->width(), pxRust->height(), m.horizontalAdvance(u"9"_s),
                                m.horizontalAdvance(u"99"_s), m.height());
}

// Recomputes the table from the working curve and asks for a repaint, so callers that change w
// need only this call.
void TDrevinyRustForm::UkazHodnoty() {
    QLocale l;
    for (int i = 0; i < 5; ++i) {
        Hodnoty->item(1, i + 1)->setText(l.toString(RustDreviny::Metry(Vyska, w[i]), 'f', 2));
        Hodnoty->item(2, i + 1)->setText(l.toString(RustDreviny::Metry(Sirka, w[i]), 'f', 2));
    }
    pxRust->update();
}

// i counts from 0, unlike tahne, which counts from 1 and uses 0 for no point.
void TDrevinyRustForm::UkazAktualni(int i) {
    QLocale l;
    lAktualni->setText(u"%1 m, %2 m, %3 %"_s.arg(l.toString(RustDreviny::Metry(Vyska, w[i]), 'f', 2),
                                                 l.toString(RustDreviny::Metry(Sirka, w[i]), 'f', 2))
                           .arg(w[i]));
}

void TDrevinyRustForm::Obnovit() {
    std::memcpy(w, kopie, sizeof w);
    UkazHodnoty();
}

void TDrevinyRustForm::Standardni() {
    DrevinyDat::VychoziRust(w);
    UkazHodnoty();
}

void TDrevinyRustForm::OKClick() {
    if (!d) return;
    std::memcpy(*d, w, sizeof w);
    done(ModalniVysledek::mrOk);
}

bool TDrevinyRustForm::eventFilter(QObject *obj, QEvent *e) {
    if (obj != pxRust) return TVzorBezPaneluOkForm::eventFilter(obj, e);
    const QRect v = Vnitrek();
    // Returns the 1-based number of the nearest curve point in reach, or 0. As in the outline, the
    // reach is one and a half times the drawn radius, here a ninetieth of the width, and at most
    // about 31 pixels.
    auto najdi = [&](QPoint p) {
        const double dosah = (v.right() - v.left()) * 1.5 / 90;
        int nej = 0;
        double nejVzd = std::min(dosah * dosah, 999.0);
        for (int i = 0; i < 10; ++i) {
            const QPoint b = RustDreviny::Bod(v, Stari, w, i);
            const double dx = b.x() - p.x(), dy = b.y() - p.y();
            if (dx * dx + dy * dy <= nejVzd) {
                nejVzd = dx * dx + dy * dy;
                nej = i + 1;
            }
        }
        return nej;
    };
    switch (e->type()) {
    case QEvent::Paint: {
        QPainter p(pxRust);
        p.fillRect(pxRust->rect(), Qt::white);
        // An area with no room for a curve stays white.
        if (v.width() <= 2 || v.height() <= 2) return true;
        {
            tPlatnoOknaPainter platno(p);
            DrevinyDat::NakresliRust(w, &platno, v.left(), v.top(), v.right(), v.bottom(), Stari, 0, 0, 2);
        }
        p.setPen(Qt::red);
        p.setBrush(Qt::NoBrush);
        const int r = std::max(2, (v.right() - v.left()) / 90);
        for (int i = 0; i < 10; ++i) p.drawEllipse(RustDreviny::Bod(v, Stari, w, i), r, r);
        return true;
    }
    case QEvent::MouseButtonPress:
        tahne = najdi(static_cast<QMouseEvent *>(e)->position().toPoint());
        if (tahne) {
            UkazAktualni(tahne - 1);
            gAktualni->show();
        }
        return true;
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent *>(e)->position().toPoint();
        if (tahne) {
            // Only the vertical position counts: the ages fix where a point lies across the width,
            // so a drag changes just its percentage.
            const int pr = RustDreviny::Procenta(v, p.y());
            if (pr >= 0) w[tahne - 1] = uint8_t(pr);
            UkazHodnoty();
            UkazAktualni(tahne - 1);
        } else {
            pxRust->setCursor(najdi(p) ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        tahne = 0;
        gAktualni->hide();
        return true;
    default: return TVzorBezPaneluOkForm::eventFilter(obj, e);
    }
}

// --- month colours -----------------------------------------------------------------------------

TDrevinyFrm2Form::TDrevinyFrm2Form(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setObjectName(u"DrevinyFrm2Form"_s);
    setWindowTitle(u"Nastavení barev"_s);
    auto *texty = new QLabel(
        u"Barvy olistění, květů a plodů v jednotlivých měsících roku:\nKlepnutím levým tlačítkem do tabulky barvu změníte.\nPravým tlačítkem barvu z tabulky převezmete jako vybranou barvu."_s,
        pHlavni);
    Mrizka = new QTableWidget(4, 13, pHlavni);
    Mrizka->setObjectName(u"Mrizka"_s);
    Mrizka->horizontalHeader()->hide();
    Mrizka->verticalHeader()->hide();
    Mrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Mrizka->setSelectionMode(QAbstractItemView::NoSelection);
    Mrizka->setFocusPolicy(Qt::NoFocus);
    for (int c = 0; c < 13; ++c) Mrizka->setColumnWidth(c, c == 0 ? 60 : 30);
    for (int r = 0; r < 4; ++r) Mrizka->setRowHeight(r, 20);
    const QString radky[3] = {u"Olistění"_s, u"Květy"_s, u"Plody"_s};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 13; ++c) {
            // Row 0 holds the month numbers and column 0 the captions, so a colour cell's row and
            // column match the arguments of Bunka directly.
            auto *i = new QTableWidgetItem(r == 0 && c > 0 ? QString::number(c) : c == 0 && r > 0 ? radky[r - 1] : QString());
            i->setTextAlignment(c == 0 ? (Qt::AlignLeft | Qt::AlignTop) : (Qt::AlignHCenter | Qt::AlignTop));
            if (r == 0 || c == 0) i->setBackground(palette().button());
            Mrizka->setItem(r, c, i);
        }
    // Exactly the captions, twelve months and the frame, so the whole grid is visible without
    // scroll bars.
    Mrizka->setFixedSize(60 + 12 * 30 + 2 * Mrizka->frameWidth(), 4 * 20 + 2 * Mrizka->frameWidth());
    Mrizka->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Mrizka->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A table view receives its mouse events through the viewport, so a filter on Mrizka itself
    // would not see these clicks.
    Mrizka->viewport()->installEventFilter(this);
    eVybranaBarva = new QPushButton(u"&Vybraná barva"_s, pHlavni);
    eVybranaBarva->setObjectName(u"eVybranaBarva"_s);
    eVybranaBarva->setAutoDefault(false);
    connect(eVybranaBarva, &QPushButton::clicked, this, [this] {
        TVyberBarvyForm v(this);
        // The picker works on a local value, so the selected colour changes only when a choice is
        // confirmed.
        uint8_t b = VybranaBarva;
        if (v.VyberBarvu(b, false) == 1) {
            VybranaBarva = b;
            UkazVybranou();
        }
    });
    gStinovani = new QGroupBox(u"Parametry pro stínované zobrazení:"_s, pHlavni);
    auto *gs = new QFormLayout(gStinovani);
    eSvetlost = new QSlider(Qt::Horizontal, gStinovani);
    eSvetlost->setObjectName(u"eSvetlost"_s);
    // The sliders limit what OK can write: Svetlost to -60 to 60 and Plnost to 0 to 100.
    eSvetlost->setRange(-60, 60);
    ePlnost = new QSlider(Qt::Horizontal, gStinovani);
    ePlnost->setObjectName(u"ePlnost"_s);
    ePlnost->setRange(0, 100);
    gs->addRow(u"&Světlost:"_s, eSvetlost);
    gs->addRow(u"&Plnost:"_s, ePlnost);
    fHlavniLayout->addWidget(texty);
    fHlavniLayout->addWidget(Mrizka);
    fHlavniLayout->addWidget(eVybranaBarva, 0, Qt::AlignLeft);
    fHlavniLayout->addWidget(gStinovani);
    auto *obnovit = TlacitkoPodDialogu(pDolni, fDolniLayout, u"O&bnovit"_s, QString(), "bObnovit");
    connect(obnovit, &QPushButton::clicked, this, [this] { Obnovit(); });
}

// Opens on a plant. The w arrays are edited and the k values are kept for Obnovit. Just one of d
// and f is set, and OKClick chooses its target by it.
void TDrevinyFrm2Form::Nastav(tDrevina *ad) {
    d = ad;
    f = nullptr;
    std::memcpy(wListy, ad->Cha.kListy, 12);
    std::memcpy(wKvety, ad->Cha.kKvety, 12);
    std::memcpy(wPlody, ad->Cha.kPlody, 12);
    kSvetlost = ad->Cha.Svetlost;
    kPlnost = ad->Cha.Plnost;
    std::memcpy(kListy, wListy, 12);
    std::memcpy(kKvety, wKvety, 12);
    std::memcpy(kPlody, wPlody, 12);
    eSvetlost->setValue(kSvetlost);
    ePlnost->setValue(kPlnost);
    gStinovani->show();
    // Index 5 is June; its leaf colour is the first one offered for painting.
    VybranaBarva = wListy[5];
    UkazVybranou();
    Prekresli();
}

// Opens on a filter, which takes over only the three rows of colours, so the shading sliders are
// hidden and OKClick skips them.
void TDrevinyFrm2Form::NastavFiltr(tDrevinaFiltr *af) {
    d = nullptr;
    f = af;
    std::memcpy(wListy, af->Cha.kListy, 12);
    std::memcpy(wKvety, af->Cha.kKvety, 12);
    std::memcpy(wPlody, af->Cha.kPlody, 12);
    std::memcpy(kListy, wListy, 12);
    std::memcpy(kKvety, wKvety, 12);
    std::memcpy(kPlody, wPlody, 12);
    gStinovani->hide();
    VybranaBarva = wListy[5];
    UkazVybranou();
    Prekresli();
}

// Returns a reference, so one method serves both reading and writing. Months count from 1: row 2,
// month 5 is wKvety[4]. Indices are not checked here; Klik checks them and Prekresli stays in
// range.
uint8_t &TDrevinyFrm2Form::Bunka(int radek, int mesic) {
    uint8_t *pole = radek == 1 ? wListy : radek == 2 ? wKvety : wPlody;
    return pole[mesic - 1];
}

void TDrevinyFrm2Form::Prekresli() {
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 12; ++c) {
            const QColor b = BarvaPaletyQt(Bunka(r, c));
            Mrizka->item(r, c)->setBackground(b);
        }
}

void TDrevinyFrm2Form::UkazVybranou() {
    const QColor b = BarvaPaletyQt(VybranaBarva);
    // The caption turns white on dark colours to stay readable.
    eVybranaBarva->setStyleSheet(u"QPushButton { background: %1; color: %2; }"_s.arg(
        b.name(), b.lightness() < 128 ? u"white"_s : u"black"_s));
}

void TDrevinyFrm2Form::Klik(int radek, int sloupec, Qt::MouseButton tlacitko) {
    // Leaves out the captions, the month numbers and the -1 that the event filter passes for a
    // place outside the cells.
    if (radek < 1 || radek > 3 || sloupec < 1 || sloupec > 12) return;
    if (tlacitko == Qt::LeftButton) {
        Bunka(radek, sloupec) = VybranaBarva;
        Prekresli();
    } else if (tlacitko == Qt::RightButton) {
        VybranaBarva = Bunka(radek, sloupec);
        UkazVybranou();
    }
}

void TDrevinyFrm2Form::Obnovit() {
    // Only the answer 1 goes on; any other keeps the edited colours.
    if (UNI::DotazAnoNeStorno(u"Chcete vrátit původní nastavení barev?"_s) != 1) return;
    std::memcpy(wListy, kListy, 12);
    std::memcpy(wKvety, kKvety, 12);
    std::memcpy(wPlody, kPlody, 12);
    eSvetlost->setValue(kSvetlost);
    ePlnost->setValue(kPlnost);
    Prekresli();
}

void TDrevinyFrm2Form::OKClick() {
    uint8_t *listy = d ? d->Cha.kListy : f ? f->Cha.kListy : nullptr;
    if (!listy) return;
    std::memcpy(listy, wListy, 12);
    // Past the test of listy one of the two pointers is set, so when d is null f can be used.
    std::memcpy(d ? d->Cha.kKvety : f->Cha.kKvety, wKvety, 12);
    std::memcpy(d ? d->Cha.kPlody : f->Cha.kPlody, wPlody, 12);
    if (d) {
        d->Cha.Svetlost = int16_t(eSvetlost->value());
        d->Cha.Plnost = int16_t(ePlnost->value());
    }
    done(ModalniVysledek::mrOk);
}

// A click counts only when press and release hit the same cell, so sliding off a cell cancels it.
// The second press of a double click comes as another event type and passes through, but the
// remembered cell still fits its release.
bool TDrevinyFrm2Form::eventFilter(QObject *obj, QEvent *e) {
    if (obj == Mrizka->viewport() && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease)) {
        auto *m = static_cast<QMouseEvent *>(e);
        const QModelIndex i = Mrizka->indexAt(m->position().toPoint());
        const int r = i.isValid() ? i.row() : -1, c = i.isValid() ? i.column() : -1;
        if (e->type() == QEvent::MouseButtonPress) {
            KlRow = r;
            KlCol = c;
        } else if (r == KlRow && c == KlCol) {
            Klik(r, c, m->button());
        }
        return true;
    }
    return TVzorBezPaneluOkForm::eventFilter(obj, e);
}

// --- month strip -------------------------------------------------------------------------------

tPasMesicu::tPasMesicu(QWidget *rodic, const uint8_t *barvy, std::function<void()> klik)
    : QWidget(rodic), fBarvy(barvy), fKlik(std::move(klik)) {
    // The strip keeps the pointer to the colours, not a copy, so the array must outlive the
    // widget, and a change of colours needs a repaint to show.
    setMinimumSize(120, 16);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (fKlik) setCursor(Qt::PointingHandCursor);
}

void tPasMesicu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    tPlatnoOknaPainter platno(p);
    // A strip made without colours shows the month numbers instead, as a heading for the coloured
    // ones.
    if (fBarvy) DrevinyDat::NakresliMesice(&platno, width(), height(), fBarvy);
    else DrevinyDat::NakresliCislaMesicu(&platno, width(), height());
}

void tPasMesicu::mouseReleaseEvent(QMouseEvent *e) {
    // Acts on release and only inside the strip, so dragging away cancels the click. The callback
    // may be empty, and calling an empty std::function would throw.
    if (e->button() == Qt::LeftButton && fKlik && rect().contains(e->position().toPoint())) fKlik();
}

// --- painted box -------------------------------------------------------------------------------

tKreslenaPlocha::tKreslenaPlocha(QWidget *rodic, const char *jmeno, std::function<void(QPainter &, const QRect &)> kresli,
                                 std::function<void()> klik)
    : QWidget(rodic), fKresli(std::move(kresli)), fKlik(std::move(klik)) {
    setObjectName(QString::fromLatin1(jmeno));
    if (fKlik) setCursor(Qt::PointingHandCursor);
}

// Provides a white ground and leaves the rest to the callback, which gets the whole widget
// rectangle.
void tKreslenaPlocha::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (fKresli) fKresli(p, rect());
}

void tKreslenaPlocha::mouseReleaseEvent(QMouseEvent *e) {
    if (e->button() == Qt::LeftButton && fKlik && rect().contains(e->position().toPoint())) fKlik();
}

namespace PodDialogy {
void UkazBarvu(QPushButton *b, uint8_t barva) {
    QPixmap p(32, 14);
    p.fill(BarvaPaletyQt(barva));
    b->setIcon(QIcon(p));
    b->setIconSize(p.size());
}

// A record stores no colour as 0, while the picker has its own index for it, so the value is
// translated both ways. On false barva is unchanged.
bool VyberBarvuZaznamu(QWidget *rodic, uint8_t &barva) {
    TVyberBarvyForm v(rodic);
    uint8_t i = barva ? barva : Barva::kIndexBezBarvy;
    if (v.VyberBarvu(i, true) != 1) return false;
    barva = i == Barva::kIndexBezBarvy ? 0 : i;
    return true;
}

void UkazBarvuZaznamu(QPushButton *b, uint8_t barva) {
    // UkazBarvu would paint index 0 as an ordinary palette colour; an empty icon shows that none
    // is set.
    if (barva == 0)
        b->setIcon(QIcon());
    else
        UkazBarvu(b, barva);
}

// Fills two parallel lists, colour indices and their shares in percent, for a perennial's mix of
// leaves and flowers. The first two entries are the leaf colour and its lighter shade, the flowers
// follow.
void PodilyBarevTrvalky(const tCharaktTrvalky &t, int aktBarva, std::vector<uint8_t> &indexy,
                        std::vector<uint8_t> &podily) {
    const int p = std::clamp<int>(t.KvetyIntenzita, -40, 60);
    // The two shares add up to 100. Intensity 0 gives 60 for leaves and 40 for flowers, -40 gives
    // leaves only and 60 flowers only. The leaf share is then split 92 to 8, so 60 becomes 55 and
    // 5.
    const int listy = std::clamp(60 - p, 0, 100), kvety = std::clamp(p + 40, 0, 100);
    indexy = {t.BarvaOlisteni, DrevinyDat::ZesvetliBarvu(t.BarvaOlisteni)};
    podily = {uint8_t(std::lround(listy * 0.92)), uint8_t(std::lround(listy * 0.08))};
    if (t.KvetyKombinovatBarvy) {
        int nastavenych = 0;
        for (uint8_t b : t.KvetyBarvy) nastavenych += b != 0;
        for (uint8_t b : t.KvetyBarvy) {
            indexy.push_back(b);
            // The set colours share the flower part equally in whole percent: 40 among three gives
            // 13 each. Unset ones stay in the list with 0, and with none set the division is never
            // reached.
            podily.push_back(uint8_t(b != 0 ? kvety / nastavenych : 0));
        }
        return;
    }
    // One flower colour takes the whole flower share: the current one when its number is 1 to 4
    // and it is set, otherwise the first.
    const uint8_t kvet = aktBarva >= 1 && aktBarva <= 4 && t.KvetyBarvy[aktBarva] != 0 ? t.KvetyBarvy[aktBarva] : t.KvetyBarvy[0];
    indexy.push_back(kvet);
    podily.push_back(uint8_t(kvety));
}
} // namespace PodDialogy
