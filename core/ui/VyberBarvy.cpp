/*
 * Runs a modal colour dialog that edits one colour held by the caller: a palette index, a BGRA
 * value or an RGB value. The working colour lives in the red, green and blue spin boxes, with an
 * unrounded HSV copy in NastaveneHsvPresne beside them; sliders, strip, picker and grids read
 * these and send changes back through the form. A Priprav method must run before the dialog shows,
 * because it stores the target pointer and loads the controls. Nothing reaches the caller's
 * variable until OKClick writes it. Programove silences the handlers while code sets controls, and
 * Pripraveno separates user choices from preparation.
 */
#include "core/ui/VyberBarvy.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "core/PouziteBarvyUtil.h"
#include "core/ui/DrawGrid.h"
#include "core/ui/VzorForm.h"

namespace {
QColor QBarva(TColor c) { return QColor(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c)); }

int Zaokrouhli(double x) { return int(std::nearbyint(x)); }

// A colour from the three components of the model the component belongs to, the others
// taken from the current colour.
TColor BarvaSKomponentami(const TVyberBarvyForm *f, tVyberBarvyKomponenta k1, double q1, tVyberBarvyKomponenta k2,
                          double q2, tVyberBarvyKomponenta k3, double q3) {
    // k1 alone decides the model, so all three components must come from the same one. The
    // enumerators also serve as array indices here: red, green and blue are 0 to 2.
    const bool rgb = k1 <= vbkBlue;
    if (rgb) {
        int c[3] = {Barva::Cervena(f->DejRgb()), Barva::Zelena(f->DejRgb()), Barva::Modra(f->DejRgb())};
        c[k1] = Zaokrouhli(q1 * 255);
        if (k2 <= vbkBlue) c[k2] = Zaokrouhli(q2 * 255);
        if (k3 <= vbkBlue) c[k3] = Zaokrouhli(q3 * 255);
        return Barva::RGB(c[0], c[1], c[2]);
    }
    // Starts from the unrounded HSV, not from the spin boxes, so a component that is not being
    // replaced keeps its full precision.
    tHsvPixelFloat h = f->NastaveneHsvPresne;
    auto nastav = [&h](tVyberBarvyKomponenta k, double q) {
        if (k == vbkHue) h.H = float(q);
        else if (k == vbkSaturation) h.S = float(q);
        else if (k == vbkValue) h.V = float(q);
    };
    nastav(k1, q1);
    nastav(k2, q2);
    nastav(k3, q3);
    return HsvUtil::HsvFloatNaRgb(h);
}

// These tables and kMaxima are indexed by the component's enumerator, so their order must stay
// red, green, blue, hue, saturation, value.
const QString kNazvy[6] = {QStringLiteral("Červená"), QStringLiteral("Zelená"), QStringLiteral("Modrá"),
                           QStringLiteral("Odstín (barevný tón)"), QStringLiteral("Sytost"), QStringLiteral("Jas")};
// The buttons of the components, each the key of its letter.
const QString kPismena[6] = {QStringLiteral("&R"), QStringLiteral("&G"), QStringLiteral("&B"),
                             QStringLiteral("&H"), QStringLiteral("&S"), QStringLiteral("&V")};
// The top of each spin box, and the divisor that turns its value into a share from 0 to 1: hue 90
// of 360 is 0.25.
const int kMaxima[6] = {255, 255, 255, 360, 100, 100};

// The picker's axes for each strip component: x, then y.
void OsyVyberu(tVyberBarvyKomponenta svisla, tVyberBarvyKomponenta &x, tVyberBarvyKomponenta &y) {
    // Hue is never put on the x axis. The picker image computes only both ends of a row and blends
    // between them, which suits components in which RGB is linear, and RGB is not linear in hue.
    switch (svisla) {
    case vbkRed: x = vbkBlue; y = vbkGreen; break;
    case vbkGreen: x = vbkBlue; y = vbkRed; break;
    case vbkBlue: x = vbkGreen; y = vbkRed; break;
    case vbkHue: x = vbkValue; y = vbkSaturation; break;
    case vbkSaturation: x = vbkValue; y = vbkHue; break;
    default: x = vbkSaturation; y = vbkHue; break;
    }
}
} // namespace

// --- slider --------------------------------------------------------------------------------

tPosuvnikBarvy::tPosuvnikBarvy(TVyberBarvyForm *form, tVyberBarvyKomponenta k, QWidget *parent)
    : QWidget(parent), fForm(form), fK(k) {
    // Qt does not erase the background of an opaque widget, so paintEvent has to cover every pixel
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 18);
    setToolTip(kNazvy[k]);
}

int tPosuvnikBarvy::Okraj() const {
    const int h = height(), w = width();
    return std::min(int(int64_t(int64_t(h) * 1000 / 1618) * 1000 / 1618), w / 20) + 2;
}

// Turns a mouse position into a share from 0 to 1, with both margins pinned to the ends. At width
// 160 and margin 8, x = 80 gives 72 / 144 = 0.5. The division runs only for x between the margins,
// so its divisor is positive.
double tPosuvnikBarvy::PodilNaX(int x) const {
    const int m = Okraj(), w = width();
    if (x < m) return 0;
    if (x < w - m) return double(x - m) / double(w - 2 * m);
    return 1;
}

void tPosuvnikBarvy::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const int w = width(), h = height(), m = Okraj();
    p.fillRect(rect(), palette().window());
    for (int x = m; x < w - m; ++x) {
        // The divisor is one less than the number of columns, so the last column shows exactly 1;
        // max keeps a very narrow slider from dividing by zero.
        const double q = double(x - m) / double(std::max(1, w - 2 * m - 1));
        // The same component is passed three times because only one changes; the other two come
        // from the current colour, so the bar previews what a click would give.
        p.setPen(QBarva(BarvaSKomponentami(fForm, fK, q, fK, q, fK, q)));
        p.drawLine(x, 2, x, h - 3);
    }
    const int xp = m + Zaokrouhli(fForm->Komponenta(fK) * (w - 2 * m - 1));
    p.setPen(QColor(192, 192, 192));
    p.drawLine(xp, 0, xp, h - 1);
    const int vyska = h * 1000 / 1618;
    QRect palec(xp - m / 2, (h - vyska) / 2, m, vyska);
    p.setRenderHint(QPainter::Antialiasing);
    // The wide black outline goes first and the thin white one over its middle, so the thumb
    // stands out on light and dark colours alike.
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(palec, 3, 3);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QBarva(fForm->DejRgb()));
    p.drawRoundedRect(palec, 3, 3);
}

void tPosuvnikBarvy::mousePressEvent(QMouseEvent *e) {
    if (e->button() == Qt::LeftButton) fForm->NastavKomponentu(fK, PodilNaX(int(e->position().x())));
}

void tPosuvnikBarvy::mouseMoveEvent(QMouseEvent *e) {
    // A move event has no button of its own, so the held buttons are tested here, unlike in the
    // press handler.
    if (e->buttons() & Qt::LeftButton) fForm->NastavKomponentu(fK, PodilNaX(int(e->position().x())));
}

// --- vertical strip ------------------------------------------------------------------------

tSvislyVyber::tSvislyVyber(TVyberBarvyForm *form, QWidget *parent) : QWidget(parent), fForm(form) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedWidth(40);
    setMinimumHeight(128);
}

void tSvislyVyber::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const int w = width(), h = height();
    const tVyberBarvyKomponenta k = fForm->KompSvislyVyber;
    for (int y = 0; y < h; ++y) {
        // The top row stands for 1 and the bottom row for 0, hence the flipped y.
        const double q = double(h - 1 - y) / double(std::max(1, h - 1));
        TColor c;
        const int b = Zaokrouhli(q * 255);
        switch (k) {
        case vbkRed: c = Barva::RGB(b, 0, 0); break;
        case vbkGreen: c = Barva::RGB(0, b, 0); break;
        case vbkBlue: c = Barva::RGB(0, 0, b); break;
        case vbkHue: c = HsvUtil::HsvFloatNaRgb({float(q), 1, 1}); break;
        // Saturation and value share a plain grey ramp; the strip then shows the amount only, not
        // the resulting colour.
        default: c = Barva::RGB(b, b, b); break;
        }
        p.setPen(QBarva(c));
        p.drawLine(0, y, w - 1, y);
    }
    const int yp = h - 1 - Zaokrouhli(fForm->Komponenta(k) * (h - 1));
    p.setOpacity(200.0 / 255.0);
    p.setPen(Qt::white);
    p.drawLine(0, yp - 1, w - 1, yp - 1);
    p.setPen(Qt::black);
    p.drawLine(0, yp, w - 1, yp);
    p.setPen(Qt::white);
    p.drawLine(0, yp + 1, w - 1, yp + 1);
}

void tSvislyVyber::mousePressEvent(QMouseEvent *e) {
    if (e->button() != Qt::LeftButton) return;
    // On a press Qt already counts the pressed button among buttons(), so the test in the move
    // handler passes.
    mouseMoveEvent(e);
}

void tSvislyVyber::mouseMoveEvent(QMouseEvent *e) {
    if (!(e->buttons() & Qt::LeftButton)) return;
    const double y = e->position().y(), h = height();
    // A drag can leave the widget, so positions beyond its ends are pinned. With a height of 128,
    // y = 32 gives 96 / 128 = 0.75.
    const double q = y > h ? 0 : (y < 0 ? 1 : (h - y) / h);
    fForm->NastavKomponentu(fForm->KompSvislyVyber, q);
}

// --- two-dimensional picker ----------------------------------------------------------------

tVelkyVyber::tVelkyVyber(TVyberBarvyForm *form, QWidget *parent) : QWidget(parent), fForm(form) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 128);
}

// Gives the picker's background, rebuilt only when the strip's component, its value or the size
// changes. The two axes and the strip cover a whole colour model, so the other two components do
// not affect the image, and dragging inside the picker reuses it. The reference points at the
// cache, which the next call may replace.
const QImage &tVelkyVyber::Obraz() {
    const tVyberBarvyKomponenta k = fForm->KompSvislyVyber;
    const TColor rgb = fForm->DejRgb();
    // Only one of the two keys is used for a given component; the other stays at -1, which no real
    // value takes.
    int bajt = -1;
    float hsv = -1;
    if (k == vbkRed) bajt = Barva::Cervena(rgb);
    else if (k == vbkGreen) bajt = Barva::Zelena(rgb);
    else if (k == vbkBlue) bajt = Barva::Modra(rgb);
    else hsv = float(fForm->Komponenta(k));
    if (!fCache.isNull() && fCacheKomp == k && fCacheVelikost == size() && fCacheRgb == bajt && fCacheHsv == hsv)
        return fCache;
    ++PocetPrekresleni;
    fCacheKomp = k;
    fCacheVelikost = size();
    fCacheRgb = bajt;
    fCacheHsv = hsv;
    const int w = std::max(1, width()), h = std::max(1, height());
    fCache = QImage(w, h, QImage::Format_RGB32);
    tVyberBarvyKomponenta kx, ky;
    OsyVyberu(k, kx, ky);
    const double pevna = fForm->Komponenta(k);
    const int n = std::max(1, w - 1);
    for (int y = 0; y < h; ++y) {
        const double qy = double(h - 1 - y) / double(std::max(1, h - 1));
        // Two full conversions per row are enough, since the pixels between them are blended
        // channel by channel.
        const TColor L = BarvaSKomponentami(fForm, k, pevna, kx, 0, ky, qy);
        const TColor R = BarvaSKomponentami(fForm, k, pevna, kx, 1, ky, qy);
        const int l[3] = {Barva::Cervena(L), Barva::Zelena(L), Barva::Modra(L)};
        const int r[3] = {Barva::Cervena(R), Barva::Zelena(R), Barva::Modra(R)};
        // Format_RGB32 keeps one 32-bit QRgb per pixel, which is what makes this cast valid.
        auto *radek = reinterpret_cast<QRgb *>(fCache.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int c[3];
            // Adding n / 2 before the integer division rounds a rising channel to the nearest
            // value: from 0 to 255 with n = 159, x = 1 gives (79 + 255) / 159 = 2, where plain
            // division would give 1.
            for (int i = 0; i < 3; ++i) c[i] = l[i] + (n / 2 + x * (r[i] - l[i])) / n;
            radek[x] = qRgb(c[0], c[1], c[2]);
        }
    }
    return fCache;
}

void tVelkyVyber::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.drawImage(0, 0, Obraz());
    tVyberBarvyKomponenta kx, ky;
    OsyVyberu(fForm->KompSvislyVyber, kx, ky);
    const int w = width(), h = height();
    const int x = Zaokrouhli(fForm->Komponenta(kx) * (w - 1));
    const int y = h - 1 - Zaokrouhli(fForm->Komponenta(ky) * (h - 1));
    // Draws a line across the whole widget with a gap at the chosen point, so the pixel at (x, y)
    // keeps its own colour.
    auto cara = [&](bool vodorovna, int o, QColor c) {
        p.setPen(c);
        if (vodorovna) {
            p.drawLine(0, o, x - 1, o);
            p.drawLine(x + 1, o, w - 1, o);
        } else {
            p.drawLine(o, 0, o, y - 1);
            p.drawLine(o, y + 1, o, h - 1);
        }
    };
    // The white lines come first, so the black ones drawn afterwards stay unbroken where they
    // cross them.
    cara(true, y - 1, Qt::white);
    cara(true, y + 1, Qt::white);
    cara(false, x - 1, Qt::white);
    cara(false, x + 1, Qt::white);
    cara(true, y, Qt::black);
    cara(false, x, Qt::black);
}

void tVelkyVyber::mousePressEvent(QMouseEvent *e) {
    if (e->button() == Qt::LeftButton) mouseMoveEvent(e);
}

void tVelkyVyber::mouseMoveEvent(QMouseEvent *e) {
    if (!(e->buttons() & Qt::LeftButton)) return;
    tVyberBarvyKomponenta kx, ky;
    OsyVyberu(fForm->KompSvislyVyber, kx, ky);
    // Clamped because the mouse can be dragged outside the widget; y is flipped so that the top
    // means 1.
    const double qx = std::clamp(e->position().x() / std::max(1, width()), 0.0, 1.0);
    const double qy = std::clamp((height() - e->position().y()) / std::max(1, height()), 0.0, 1.0);
    fForm->NastavDveKomponenty(kx, qx, ky, qy);
}

// --- the dialog ----------------------------------------------------------------------------

TVyberBarvyForm::TVyberBarvyForm(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Výběr barvy"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *hlavni = new QVBoxLayout(this);

    auto *horni = new QGridLayout;
    // Builds one palette grid. tag is the palette index of its first cell, so cell (c, r) stands
    // for tag + r * sloupce + c; KresliPaletu uses the same formula, and the two must agree.
    auto vytvorGrid = [this](const char *jmeno, int sloupce, int radky, int bunka, int tag) {
        auto *g = new tDrawGrid(this);
        g->setObjectName(jmeno);
        g->NastavRozmer(sloupce, radky);
        g->NastavVelikostBunky(bunka, bunka);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setFixedSize(g->SirkaVsechSloupcu(), radky * (bunka + g->GridLineWidth()) + 2 * g->frameWidth());
        g->KresliBunku = [this, g, tag](QPainter *p, const QRect &r, int c, int rr, bool, bool) {
            KresliPaletu(g, tag, p, r, c, rr);
        };
        connect(g, &tDrawGrid::BunkaKliknuta, this, [this, g, tag, sloupce](int c, int r) {
            // Programove is tested because ZvolPaletu and AplikujVolnouBarvu select cells
            // themselves, and that must not come back as a new choice.
            if (!Programove) ZvolPaletu(tag + r * sloupce + c);
            (void)g;
        });
        connect(g, &tDrawGrid::BunkaVybrana, this, [this, tag, sloupce](int c, int r) {
            if (!Programove) ZvolPaletu(tag + r * sloupce + c);
        });
        connect(g, &tDrawGrid::BunkaPoklepana, this, [this] { OKClick(); });
        return g;
    };
    // The three grids split indices 0 to 247 without a gap: 16 cells from 0, 216 cells from 16 and
    // 16 cells from 232. BunkaPalety repeats these bounds, so a change here has to be made there
    // too.
    DrawGridZakladni = vytvorGrid("DrawGridZakladni", 8, 2, 25, 0);
    DrawGridSede = vytvorGrid("DrawGridSede", 16, 1, 25, 232);
    DrawGrid216 = vytvorGrid("DrawGrid216", 36, 6, 19, 16);
    horni->addWidget(DrawGridZakladni, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    horni->addWidget(DrawGridSede, 0, 1, Qt::AlignRight | Qt::AlignBottom);
    horni->addWidget(DrawGrid216, 1, 0, 1, 2);
    hlavni->addLayout(horni);

    auto *stred = new QHBoxLayout;
    pxVelkyVyber = new tVelkyVyber(this, this);
    pxVelkyVyber->setObjectName("pxVelkyVyber");
    pxSvislyVyber = new tSvislyVyber(this, this);
    pxSvislyVyber->setObjectName("pxSvislyVyber");
    stred->addWidget(pxVelkyVyber, 1);
    stred->addWidget(pxSvislyVyber);

    auto *posuvniky = new QVBoxLayout;
    auto *skupinaHsv = new QGroupBox(QStringLiteral("Odstín, sytost, jas:"), this);
    auto *skupinaRgb = new QGroupBox(QStringLiteral("Červená, zelená, modrá:"), this);
    auto *mHsv = new QGridLayout(skupinaHsv);
    auto *mRgb = new QGridLayout(skupinaRgb);
    // One of the six components shows on the strip: its buttons are one choice across both
    // groups.
    auto *komponenty = new QButtonGroup(this);
    komponenty->setExclusive(true);
    for (int i = 0; i < 6; ++i) {
        const auto k = tVyberBarvyKomponenta(i);
        QWidget *rodic = i < 3 ? skupinaRgb : skupinaHsv;
        QGridLayout *m = i < 3 ? mRgb : mHsv;
        xKomponenta[i] = new QRadioButton(kPismena[i], rodic);
        komponenty->addButton(xKomponenta[i], i);
        Posuvnik[i] = new tPosuvnikBarvy(this, k, rodic);
        Hodnota[i] = new QSpinBox(rodic);
        Hodnota[i]->setRange(0, kMaxima[i]);
        Hodnota[i]->setToolTip(kNazvy[i]);
        m->addWidget(xKomponenta[i], i % 3, 0);
        m->addWidget(Posuvnik[i], i % 3, 1);
        m->addWidget(Hodnota[i], i % 3, 2);
        connect(xKomponenta[i], &QRadioButton::toggled, this, [this, k](bool zapnuto) {
            // toggled also fires for the button being switched off; only the one switched on names
            // the new strip component.
            if (!zapnuto) return;
            KompSvislyVyber = k;
            pxSvislyVyber->update();
            pxVelkyVyber->update();
        });
        connect(Hodnota[i], &QSpinBox::valueChanged, this, [this, i](int hodnota) {
            // Skips values set by code and everything before the dialog is shown; those paths keep
            // RGB and HSV in step themselves.
            if (Programove || !Pripraveno) return;
            if (i >= 3) {
                // Only the edited component is replaced from its rounded number. The other two
                // keep their precise values, and RGB is then derived from all three.
                const float q = float(hodnota) / float(kMaxima[i]);
                if (i == vbkHue) NastaveneHsvPresne.H = q;
                else if (i == vbkSaturation) NastaveneHsvPresne.S = q;
                else NastaveneHsvPresne.V = q;
                NastavRgbOvladace(HsvUtil::HsvFloatNaRgb(NastaveneHsvPresne));
            } else {
                // The edited box already holds its new value, so DejRgb returns the complete new
                // colour and HSV is derived from it.
                NastaveneHsvPresne = HsvUtil::RgbNaHsvFloat(DejRgb());
                NastavHsvOvladace();
            }
            AplikujVolnouBarvu();
            PrekresliVse();
        });
    }
    // This fires the toggled handler above, which updates the strip and the picker, so both must
    // exist by now.
    xKomponenta[vbkHue]->setChecked(true);
    posuvniky->addWidget(skupinaHsv);
    posuvniky->addWidget(skupinaRgb);
    posuvniky->addWidget(new QLabel(QStringLiteral("Naposledy použité barvy:"), this));
    DrawGridNedavnoPouzite = new tDrawGrid(this);
    DrawGridNedavnoPouzite->setObjectName("DrawGridNedavnoPouzite");
    DrawGridNedavnoPouzite->NastavRozmer(10, 2);
    DrawGridNedavnoPouzite->NastavVelikostBunky(25, 25);
    DrawGridNedavnoPouzite->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGridNedavnoPouzite->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGridNedavnoPouzite->setFixedSize(DrawGridNedavnoPouzite->SirkaVsechSloupcu(),
                                         2 * 26 + 2 * DrawGridNedavnoPouzite->frameWidth());
    // The cell index is row * 10 + column, matching the ten columns set above and the lookup in
    // ZvolNedavnou. A zero entry is drawn as the checkerboard, the sign of no colour.
    DrawGridNedavnoPouzite->KresliBunku = [](QPainter *p, const QRect &r, int c, int rr, bool, bool) {
        const TAlphaColor b = PouziteBarvy().Dej(rr * 10 + c);
        if (b == 0) p->fillRect(r, QBrush(Barva::Sachovnice()));
        else p->fillRect(r, QBarva(Barva::BgraNaColor(b)));
    };
    connect(DrawGridNedavnoPouzite, &tDrawGrid::BunkaKliknuta, this, [this](int c, int r) { ZvolNedavnou(c, r); });
    posuvniky->addWidget(DrawGridNedavnoPouzite);
    stred->addLayout(posuvniky);

    auto *pravy = new QVBoxLayout;
    auto *radekVybrana = new QHBoxLayout;
    xVybranaBarva = new QRadioButton(QStringLiteral("Vybraná b&arva:"), this);
    eBarva = new QSpinBox(this);
    eBarva->setRange(0, Barva::kPocetNabizenychBarev - 1);
    radekVybrana->addWidget(xVybranaBarva);
    radekVybrana->addWidget(eBarva);
    pravy->addLayout(radekVybrana);
    xBezBarvy = new QRadioButton(QStringLiteral("Be&z barvy"), this);
    pravy->addWidget(xBezBarvy);
    // The two choices exclude each other on their own, apart from the component buttons: a
    // palette cell picked after "Bez barvy" must give that colour, not none.
    auto *volba = new QButtonGroup(this);
    volba->addButton(xVybranaBarva);
    volba->addButton(xBezBarvy);
    auto *vzorek = new QLabel(this);
    vzorek->setFixedSize(96, 64);
    vzorek->setPixmap(QPixmap::fromImage(Barva::Sachovnice()));
    vzorek->setScaledContents(false);
    {
        QImage s(96, 64, QImage::Format_RGB32);
        QPainter p(&s);
        p.fillRect(s.rect(), QBrush(Barva::Sachovnice()));
        vzorek->setPixmap(QPixmap::fromImage(s));
    }
    // The panel lies over the checkerboard as a child of the label. UkazPanel hides it for no
    // colour, and the checkerboard shows through.
    PanelVypln = new QWidget(vzorek);
    PanelVypln->setObjectName("PanelVypln");
    PanelVypln->setGeometry(0, 0, 96, 64);
    PanelVypln->setAutoFillBackground(true);
    pravy->addWidget(vzorek);
    lPriblizna = new QLabel(QStringLiteral("Bude použita přibližná barva (vybraný prvek podporuje jen barvy z\u00A0pevné "
                                           "palety v horní části okna)."),
                            this);
    lPriblizna->setWordWrap(true);
    lPriblizna->setMaximumWidth(200);
    pravy->addWidget(lPriblizna);
    pravy->addStretch(1);
    btnOk = new QPushButton(QStringLiteral("&OK"), this);
    btnOk->setDefault(true);
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    // With auto default on, Storno would become the default button whenever it had the focus, and
    // Enter would cancel.
    btnStorno->setAutoDefault(false);
    pravy->addWidget(btnOk);
    pravy->addWidget(btnStorno);
    stred->addLayout(pravy);
    hlavni->addLayout(stred);

    connect(btnOk, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(btnStorno, &QPushButton::clicked, this, [this] { reject(); });
    connect(xVybranaBarva, &QRadioButton::toggled, this, [this](bool zapnuto) {
        eBarva->setEnabled(zapnuto);
        // Applies only when the user comes back from no colour: the entry still shown in the index
        // edit becomes the choice. With an offered entry already current there is nothing to do.
        if (zapnuto && !Programove && Pripraveno && AktBarva > 247) ZvolPaletu(eBarva->value());
    });
    connect(xBezBarvy, &QRadioButton::toggled, this, [this](bool zapnuto) {
        if (zapnuto && !Programove && Pripraveno) ZvolPaletu(Barva::kIndexBezBarvy);
    });
    // A click on the choice already made changes nothing the picker shows, but it is the
    // user's choice (no colour for elements whose colours differ).
    for (QRadioButton *r : {xVybranaBarva, xBezBarvy})
        connect(r, &QRadioButton::clicked, this, [this] { Vybrano = Vybrano || Pripraveno; });
    // A double click on either radio button is OK (Qt has no signal for it).
    for (QRadioButton *r : {xVybranaBarva, xBezBarvy}) r->installEventFilter(this);
    connect(eBarva, &QSpinBox::valueChanged, this, [this](int hodnota) {
        // The edit is disabled while no colour is chosen, and a value changed in that state must
        // not pick a colour.
        if (Programove || !Pripraveno || !eBarva->isEnabled()) return;
        ZvolPaletu(hodnota);
    });
}

TVyberBarvyForm::~TVyberBarvyForm() = default;

// The three spin boxes are the only store of the current RGB colour, so a change to them takes
// effect at once for everything that paints.
TColor TVyberBarvyForm::DejRgb() const {
    return Barva::RGB(Hodnota[vbkRed]->value(), Hodnota[vbkGreen]->value(), Hodnota[vbkBlue]->value());
}

// Gives a component as a share from 0 to 1. The HSV ones come from the precise copy, because their
// boxes hold rounded whole numbers.
double TVyberBarvyForm::Komponenta(tVyberBarvyKomponenta k) const {
    const TColor c = DejRgb();
    switch (k) {
    case vbkRed: return Barva::Cervena(c) / 255.0;
    case vbkGreen: return Barva::Zelena(c) / 255.0;
    case vbkBlue: return Barva::Modra(c) / 255.0;
    case vbkHue: return NastaveneHsvPresne.H;
    case vbkSaturation: return NastaveneHsvPresne.S;
    default: return NastaveneHsvPresne.V;
    }
}

// Sets the boxes with their handlers silenced. The former flag is put back rather than cleared,
// since callers such as ZvolPaletu already hold it and go on changing controls afterwards.
void TVyberBarvyForm::NastavRgbOvladace(TColor c) {
    const bool p = Programove;
    Programove = true;
    Hodnota[vbkRed]->setValue(Barva::Cervena(c));
    Hodnota[vbkGreen]->setValue(Barva::Zelena(c));
    Hodnota[vbkBlue]->setValue(Barva::Modra(c));
    Programove = p;
}

// Shows the precise HSV in whole degrees and percent, for example H = 0.5 as 180. The rounding
// stays in the boxes; NastaveneHsvPresne is not read back from them.
void TVyberBarvyForm::NastavHsvOvladace() {
    const bool p = Programove;
    Programove = true;
    Hodnota[vbkHue]->setValue(Zaokrouhli(double(NastaveneHsvPresne.H) * 360));
    Hodnota[vbkSaturation]->setValue(Zaokrouhli(double(NastaveneHsvPresne.S) * 100));
    Hodnota[vbkValue]->setValue(Zaokrouhli(double(NastaveneHsvPresne.V) * 100));
    Programove = p;
}

void TVyberBarvyForm::PrekresliVse() {
    for (auto *s : Posuvnik) s->update();
    pxSvislyVyber->update();
    pxVelkyVyber->update();
    // The grids are scroll areas, which paint on their viewport, so updating the grid widget
    // itself would not redraw the cells. The grid of recent colours is left out because it does
    // not depend on the current colour.
    for (tDrawGrid *g : {DrawGridZakladni, DrawGridSede, DrawGrid216}) g->viewport()->update();
}

// Naming the same component twice changes just that one.
void TVyberBarvyForm::NastavKomponentu(tVyberBarvyKomponenta k, double q) { NastavDveKomponenty(k, q, k, q); }

// The common path for sliders, strip and picker. Both components must belong to one model, as only
// k1 is tested. The edited model is set first and the other derived from it, then the nearest
// palette entry is found and everything repainted.
void TVyberBarvyForm::NastavDveKomponenty(tVyberBarvyKomponenta k1, double q1, tVyberBarvyKomponenta k2, double q2) {
    q1 = std::clamp(q1, 0.0, 1.0);
    q2 = std::clamp(q2, 0.0, 1.0);
    if (k1 <= vbkBlue) {
        NastavRgbOvladace(BarvaSKomponentami(this, k1, q1, k2, q2, k2, q2));
        NastaveneHsvPresne = HsvUtil::RgbNaHsvFloat(DejRgb());
    } else {
        // HSV is kept as given and not recomputed from RGB. At value 0 the colour is black, and
        // converting back would lose the hue and saturation the user had set.
        for (auto [k, q] : {std::pair{k1, q1}, std::pair{k2, q2}}) {
            if (k == vbkHue) NastaveneHsvPresne.H = float(q);
            else if (k == vbkSaturation) NastaveneHsvPresne.S = float(q);
            else NastaveneHsvPresne.V = float(q);
        }
        NastavRgbOvladace(HsvUtil::HsvFloatNaRgb(NastaveneHsvPresne));
    }
    NastavHsvOvladace();
    AplikujVolnouBarvu();
    PrekresliVse();
}

// Finds the grid and cell of a palette index. Index 100 lies in the 216-cell grid: 100 - 16 = 84,
// which is column 12 of row 2 at 36 columns. Outside 0 to 247 it returns false and leaves the
// outputs unset, so callers must test the result.
bool TVyberBarvyForm::BunkaPalety(int index, tDrawGrid *&grid, int &sloupec, int &radek) const {
    int tag;
    if (index < 0 || index > 247) return false;
    if (index < 16) grid = DrawGridZakladni, tag = 0;
    else if (index < 232) grid = DrawGrid216, tag = 16;
    else grid = DrawGridSede, tag = 232;
    const int i = index - tag;
    sloupec = i % grid->ColCount();
    radek = i / grid->ColCount();
    return radek < grid->RowCount();
}

void TVyberBarvyForm::UkazPanel() {
    const bool bez = xBezBarvy->isEnabled() && xBezBarvy->isChecked();
    TColor c = AktBarva >= 0 && AktBarva < 256 ? Barva::Paleta[size_t(AktBarva)] : Barva::RGB(255, 255, 255);
    // A target that takes any RGB previews the exact colour; an index target previews the palette
    // entry it will really get.
    if (SmiRgb) c = DejRgb();
    QPalette p = PanelVypln->palette();
    p.setColor(QPalette::Window, QBarva(c));
    PanelVypln->setPalette(p);
    PanelVypln->setVisible(!bez);
}

// Makes a palette entry, or no colour for an index above 247, the current choice and brings all
// controls in line. For no colour the colour controls keep their former values, so the sliders
// still show the last colour.
void TVyberBarvyForm::ZvolPaletu(int index) {
    // Once set, the flag stays until the next preparation; calls made before the dialog is shown
    // leave it alone.
    Vybrano = Vybrano || Pripraveno;
    const bool p = Programove;
    Programove = true;
    AktBarva = index;
    if (index <= 247) eBarva->setValue(index);
    if (index > 247) xBezBarvy->setChecked(true);
    else xVybranaBarva->setChecked(true);
    tDrawGrid *g;
    int c, r;
    if (BunkaPalety(index, g, c, r)) g->Vyber(c, r);
    if (index <= 247) {
        NastavRgbOvladace(Barva::Paleta[size_t(index)]);
        NastaveneHsvPresne = HsvUtil::RgbNaHsvFloat(DejRgb());
        NastavHsvOvladace();
    }
    Programove = p;
    UkazPanel();
    PrekresliVse();
}

// Follows a freely mixed colour with the nearest palette entry. The colour boxes are not snapped
// to that entry, so an RGB or BGRA target still receives the exact colour. It also switches the
// choice back from no colour.
void TVyberBarvyForm::AplikujVolnouBarvu() {
    // Also the preparation's own call, before the picker is shown: that is no choice.
    Vybrano = Vybrano || Pripraveno;
    const bool p = Programove;
    Programove = true;
    AktBarva = Barva::NejblizsiBarvaPalety(DejRgb());
    // An entry above 247 has no cell and is not offered, so the entry nearest to white stands in
    // for it.
    if (AktBarva > 247) AktBarva = Barva::NejblizsiBarvaPalety(Barva::RGB(255, 255, 255));
    eBarva->setValue(std::min(AktBarva, 247));
    xVybranaBarva->setChecked(true);
    tDrawGrid *g;
    int c, r;
    if (BunkaPalety(AktBarva, g, c, r)) g->Vyber(c, r);
    Programove = p;
    UkazPanel();
}

void TVyberBarvyForm::ZvolNedavnou(int sloupec, int radek) {
    const TAlphaColor b = PouziteBarvy().Dej(radek * 10 + sloupec);
    if (b == 0) {
        // Where no colour is not allowed, a click on an empty cell changes nothing.
        if (SmiBezBarvy) ZvolPaletu(Barva::kIndexBezBarvy);
    } else {
        // HSV is derived from the boxes just filled, and the nearest entry is searched from them
        // too, so this order has to stay.
        NastavRgbOvladace(Barva::BgraNaColor(b));
        NastaveneHsvPresne = HsvUtil::RgbNaHsvFloat(DejRgb());
        NastavHsvOvladace();
        AplikujVolnouBarvu();
        PrekresliVse();
    }
    DrawGridNedavnoPouzite->parentWidget()->setFocus();
}

// Marks the current cell: a square when the entry equals the colour exactly, a cross when it is
// only the nearest one. In a 25-pixel cell t is 8, so the square has sides of 16 and the cross
// reaches u = 5 pixels from the centre.
void TVyberBarvyForm::KresliZnacku(QPainter *p, const QRect &r, TColor kontrast, bool presne) {
    const int s = std::min(r.width(), r.height());
    const int t = s / 3;
    const int cx = r.left() + r.width() / 2, cy = r.top() + r.height() / 2;
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(QPen(QBarva(kontrast), 1));
    p->setBrush(Qt::NoBrush);
    if (presne) {
        p->drawRect(QRect(cx - t, cy - t, 2 * t, 2 * t));
    } else {
        const int u = 2 * t / 3;
        p->drawLine(cx - u, cy - u, cx + u, cy + u);
        p->drawLine(cx - u, cy + u, cx + u, cy - u);
    }
}

void TVyberBarvyForm::KresliPaletu(tDrawGrid *grid, int tag, QPainter *p, const QRect &r, int sloupec, int radek) {
    const int index = tag + radek * grid->ColCount() + sloupec;
    if (index > 255) return;
    const TColor c = Barva::Paleta[size_t(index)];
    p->fillRect(r, QBarva(c));
    // The mark disappears while no colour is chosen, even if an index is still remembered.
    if (index == AktBarva && !(xBezBarvy->isChecked()))
        KresliZnacku(p, r, Barva::KontrastniBarva(c), DejRgb() == c);
}

// The dialog object is reused, so a pointer to a caller's variable must not outlive its session.
// Clearing all three before one is set also matters because OKClick writes to the first non-null
// one.
void TVyberBarvyForm::VymazMista() {
    Kam = nullptr;
    KamBgra = nullptr;
    KamRgb = nullptr;
}

// Prepares the dialog for a palette index; a null pointer opens it on entry 0. With 250 and no
// colour allowed, "Bez barvy" is checked and the edit shows 247; with no colour forbidden, entry
// 247 itself is chosen.
void TVyberBarvyForm::PripravVyberBarvu(uint8_t *kam, bool smiBezBarvy) {
    VymazMista();
    Vybrano = false;
    Kam = kam;
    SmiRgb = false;
    SmiBezBarvy = smiBezBarvy;
    // Without this the radio buttons and boxes set below would run their handlers halfway through
    // the loading.
    Programove = true;
    AktBarva = kam ? *kam : 0;
    // A caller that forbids no colour never gets it back: an index outside the offered
    // entries opens on the entry the index edit shows.
    if (!smiBezBarvy && (AktBarva < 0 || AktBarva > 247)) AktBarva = 247;
    xBezBarvy->setEnabled(smiBezBarvy);
    eBarva->setValue(std::clamp(AktBarva, 0, 247));
    if (AktBarva < 0 || AktBarva > 247) {
        xBezBarvy->setChecked(true);
        NastavRgbOvladace(0);
    } else {
        xVybranaBarva->setChecked(true);
        NastavRgbOvladace(Barva::Paleta[size_t(AktBarva)]);
    }
    NastaveneHsvPresne = HsvUtil::RgbNaHsvFloat(DejRgb());
    NastavHsvOvladace();
    tDrawGrid *g;
    int c, r;
    if (BunkaPalety(AktBarva, g, c, r)) g->Vyber(c, r);
    Programove = false;
}

// Prepares the dialog for a BGRA value, where 0 means no colour; a null pointer opens it on white.
void TVyberBarvyForm::PripravVyberBarvuBgra(TAlphaColor *kam, bool smiBezBarvy) {
    VymazMista();
    Vybrano = false;
    KamBgra = kam;
    SmiRgb = true;
    SmiBezBarvy = smiBezBarvy;
    xBezBarvy->setEnabled(smiBezBarvy);
    Programove = true;
    NastavRgbOvladace(kam ? Barva::BgraNaColor(*kam) : Barva::RGB(255, 255, 255));
    NastaveneHsvPresne = HsvUtil::RgbNaHsvFloat(DejRgb());
    NastavHsvOvladace();
    Programove = false;
    // Must come after the colour boxes are filled, since it reads them, and before the choice
    // below, since it always checks xVybranaBarva and would undo "Bez barvy".
    AplikujVolnouBarvu();
    Programove = true;
    if (smiBezBarvy && kam && *kam == 0) {
        xBezBarvy->setChecked(true);
        AktBarva = Barva::kIndexBezBarvy;
    } else {
        xVybranaBarva->setChecked(true);
    }
    Programove = false;
    UkazPanel();
}

// Differs from the BGRA variant in that no input value means no colour, so the dialog always opens
// with a colour chosen.
void TVyberBarvyForm::PripravVyberBarvuRgb(TColor *kam, bool smiBezBarvy) {
    VymazMista();
    Vybrano = false;
    KamRgb = kam;
    SmiRgb = true;
    SmiBezBarvy = smiBezBarvy;
    xBezBarvy->setEnabled(smiBezBarvy);
    Programove = true;
    NastavRgbOvladace(kam ? Barva::SkutecnaBarva(*kam) : Barva::RGB(255, 255, 255));
    NastaveneHsvPresne = HsvUtil::RgbNaHsvFloat(DejRgb());
    NastavHsvOvladace();
    Programove = false;
    AplikujVolnouBarvu();
    Programove = true;
    xVybranaBarva->setChecked(true);
    Programove = false;
    UkazPanel();
}

// Blocks until the dialog closes and returns 1 for OK or 2 for cancel. Both are non-zero, so
// callers have to compare the result and not test it as true or false. The same holds for the two
// variants below.
int TVyberBarvyForm::VyberBarvu(uint8_t &index, bool smiBezBarvy) {
    PripravVyberBarvu(&index, smiBezBarvy);
    return exec();
}

int TVyberBarvyForm::VyberBarvuBgra(TAlphaColor &barva, bool smiBezBarvy) {
    PripravVyberBarvuBgra(&barva, smiBezBarvy);
    return exec();
}

int TVyberBarvyForm::VyberBarvuRgb(TColor &barva, bool smiBezBarvy) {
    PripravVyberBarvuRgb(&barva, smiBezBarvy);
    return exec();
}

void TVyberBarvyForm::showEvent(QShowEvent *e) {
    // Takes the strip component from the checked button again, as the dialog is reused and keeps
    // the user's last choice of component.
    for (int i = 0; i < 6; ++i)
        if (xKomponenta[i]->isChecked()) KompSvislyVyber = tVyberBarvyKomponenta(i);
    pxSvislyVyber->update();
    pxVelkyVyber->update();
    UkazPanel();
    // The notice about an approximate colour concerns index targets only, as the others receive
    // the exact RGB.
    lPriblizna->setVisible(!SmiRgb);
    btnOk->setFocus();
    // From here on a change counts as the user's choice and the handlers act on it.
    Pripraveno = true;
    VzorForm::VycentrujNaHlavnimOkne(this);
    QDialog::showEvent(e);
}

void TVyberBarvyForm::hideEvent(QHideEvent *e) {
    // Cleared on hiding, so that the next preparation does not set Vybrano or run the handlers as
    // if the user had chosen.
    Pripraveno = false;
    QDialog::hideEvent(e);
}

bool TVyberBarvyForm::eventFilter(QObject *o, QEvent *e) {
    if (e->type() == QEvent::MouseButtonDblClick && (o == xVybranaBarva || o == xBezBarvy)) {
        // A Qt radio button takes clicks on its circle and text only, so the first click of a
        // double click beside the text has not chosen it: the double click means this choice.
        auto *volba = static_cast<QRadioButton *>(o);
        // The toggled handler runs inside setChecked and updates the choice, so OKClick afterwards
        // reads the right result.
        if (!volba->isChecked()) volba->setChecked(true);
        OKClick();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

uint8_t TVyberBarvyForm::VyslednyIndex() const {
    // The clamp keeps an index without a cell from being returned when no colour is not allowed.
    return xBezBarvy->isChecked() && SmiBezBarvy ? Barva::kIndexBezBarvy : uint8_t(std::clamp(AktBarva, 0, 247));
}

TAlphaColor TVyberBarvyForm::VyslednaBgra() const {
    return xBezBarvy->isChecked() && SmiBezBarvy ? 0 : Barva::ColorNaBgra(DejRgb());
}

// Writes the result to the one target set by the preparation, adds it to the recent colours and
// closes with 1. With no target set it just closes.
void TVyberBarvyForm::OKClick() {
    const bool bez = xBezBarvy->isChecked() && SmiBezBarvy;
    if (Kam) {
        const uint8_t v = VyslednyIndex();
        *Kam = v;
        PouziteBarvy().PridejBarvuPalety(v);
    } else if (KamRgb) {
        // An RGB target has no value for no colour, so white is written instead.
        const TColor v = bez ? Barva::RGB(255, 255, 255) : DejRgb();
        *KamRgb = v;
        PouziteBarvy().PridejBarvuRgb(v);
    } else if (KamBgra) {
        const TAlphaColor v = VyslednaBgra();
        *KamBgra = v;
        PouziteBarvy().PridejBarvu(v);
    }
    // Done before closing, so a second call would find no target and write nothing.
    VymazMista();
    done(1);
}

// Qt also sends Esc and the window's close button here, so every way of cancelling ends with 2 and
// leaves the caller's variable untouched.
void TVyberBarvyForm::reject() {
    VymazMista();
    done(2);
}

// One dialog is shared and created on first use. The main window owns it as its parent; if it is
// deleted with that window, the QPointer turns null and the next call creates a new one.
TVyberBarvyForm &VyberBarvyForm() {
    static QPointer<TVyberBarvyForm> form;
    if (!form) form = new TVyberBarvyForm(VzorForm::HlavniOkno());
    return *form;
}
