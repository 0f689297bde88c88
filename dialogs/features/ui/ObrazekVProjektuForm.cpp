/*
 * Edits pictures placed in a plan or on a print sheet and works out their real size from a drawing
 * scale or from a known distance between two marked points. The preview widget draws the picture,
 * lets the two points be dragged and reports drags, panning and wheel turns through callbacks,
 * which the form uses to scroll, zoom and recompute. Nastav loads the selected elements into the
 * controls, the handlers then change just the controls and the form's own copies, and OKClick
 * writes the result back. The points are kept as fractions of the picture's width and height, so
 * they hold at every zoom. With several elements selected, the parts that belong to a single
 * picture are hidden and not written.
 */
#include "dialogs/features/ui/ObrazekVProjektuForm.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QHBoxLayout>
#include <QSlider>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "canvas/obrazky/Obrazek.h"
#include "canvas/ui/frKryti.h"
#include "core/Chyby.h"
#include "core/SpolecneTypy.h"
#include "core/UNIZpravy.h"
#include "core/ui/Barva.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/PoleDelky.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/features/ui/ObrazekFrame.h"
#include "project/Okna.h"
#include "dialogs/features/ui/SlouceniPrvku.h"
#include "dialogs/features/ui/PoleVlastnosti.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "elements/landscape/ObrazekVProjektu.h"

using PomuckyFormulare::Pojmenuj;
using PomuckyFormulare::ZapisZaskrtnuti;

namespace ObrazekVProjektuVypocty {

// Measures the gap between the points in picture widths, or in picture heights when the vertical
// fraction is not the smaller one, and divides the real distance by it. The size comes out in the
// unit of d and keeps the proportions w:h. For a 400 x 200 picture with points half a width apart
// on one row, m is 0.5, so d = 5 gives a width of 10 and a height of 5.
bool VelikostZeVzdalenosti(double w, double h, const tBod &b1, const tBod &b2, double d, double &sirka,
                           double &vyska) {
    const double dx = std::fabs(b2.xx - b1.xx), dy = std::fabs(b2.yy - b1.yy);
    // The negated comparisons refuse NaN as well as zero and negative input. Two points on the
    // same spot are refused too, since m would be 0.
    if (!(d > 0) || !(w > 0) || !(h > 0) || !(dx > 0 || dy > 0)) return false;
    if (dx > dy) {
        const double m = std::hypot(dx, dy * h / w);
        sirka = d / m;
        vyska = h * sirka / w;
    } else {
        const double m = std::hypot(dx * w / h, dy);
        vyska = d / m;
        sirka = w * vyska / h;
    }
    // A huge distance or a tiny gap can overflow. The outputs have been written by then, so a
    // caller must not use them after false.
    return std::isfinite(sirka) && std::isfinite(vyska);
}

// Pixels per centimetre times 2.54 are dots per inch, which is what the limit is given in. Zero,
// negative and NaN values fail.
bool RozliseniPouzitelne(double pxNaCm) { return pxNaCm > 0 && pxNaCm * 2.54 <= kNejvyssiDpi; }

// Pixels divided by pixels per centimetre give the size on paper, 100 turns that into metres, and
// the scale enlarges it. A copy reduced to u of its size has to be divided by u again. For example
// 1000 px at 100 px/cm are 10 cm, so 1:100 gives 10 m, and with an adjustment of 50 % 20 m. Each
// axis uses its own resolution, so the proportions may differ from those of the pixels. On false
// the outputs are left untouched.
bool VelikostZMeritka(double w, double h, double pxNaCmX, double pxNaCmY, double meritko, double uprava,
                      double &sirka, double &vyska) {
    const double u = uprava / 100;
    if (!(meritko > 0) || !(u > 0) || !(w > 0) || !(h > 0) || !RozliseniPouzitelne(pxNaCmX) ||
        !RozliseniPouzitelne(pxNaCmY))
        return false;
    sirka = meritko * (w / pxNaCmX / 100) / u;
    vyska = meritko * (h / pxNaCmY / 100) / u;
    return true;
}

// Turns two slider positions of 0 to 100 into brightness of 0 to 255. The sliders do not hold each
// other back, so the lower position becomes the minimum whichever slider it came from: 80 and 20
// give 51 and 204.
void JasZPozic(int a, int b, uint8_t &minJas, uint8_t &maxJas) {
    minJas = uint8_t(std::lround(std::min(a, b) * 255.0 / 100));
    maxJas = uint8_t(std::lround(std::max(a, b) * 255.0 / 100));
}

}  // namespace ObrazekVProjektuVypocty

namespace {

// A picture's smallest width and height, a millimetre of the plan or of the sheet.
constexpr double kNejmensiRozmerObrazku = 0.001;

QCheckBox *ZaskrtavatkoOVP(QWidget *rodic, QFormLayout *f, const char *jmeno, const QString &text) {
    auto *b = Pojmenuj(new QCheckBox(text, rodic), jmeno);
    f->addRow(b);
    return b;
}

QString VypisCisloOVP(double v) { return UNI::KratkyTvarCisla(v); }

}  // namespace

// Keeps the addresses of both points, so dragging writes straight into the caller's variables, and
// these must outlive the widget.
tNahledBodu::tNahledBodu(QWidget *parent, tVlozenyObrazek &obrazek, tBod &bod1, tBod &bod2)
    : QWidget(parent), fObrazek(obrazek), fBody{&bod1, &bod2} {
    setMinimumSize(200, 150);
    // Without tracking, moves would arrive just while a button is held, and the cursor could not
    // change over a point.
    setMouseTracking(true);
}

// An empty cache has a size different from the widget's, which makes the next paint draw the
// picture anew. Needed whenever the picture changes at an unchanged widget size.
void tNahledBodu::ObnovObrazek() {
    fCache = QImage();
    update();
}

// The rectangle that painting, hit testing and dragging all share, so that a point is caught where
// it is drawn. A 400 x 200 picture in a 200 x 200 widget gets k = 0.5 and fills 200 x 100 from (0,
// 50). With no picture it is the whole widget, so the points still have a place.
QRectF tNahledBodu::ObdelnikObrazku() const {
    int32_t w = 0, h = 0;
    fObrazek.DejPuvodniRozmery(w, h);
    const QRectF cely(0, 0, width(), height());
    if (w <= 0 || h <= 0) return cely;
    // Fitted at the picture's own proportions, centred.
    const double k = std::min(cely.width() / w, cely.height() / h);
    const QSizeF v(w * k, h * k);
    return QRectF(QPointF((cely.width() - v.width()) / 2, (cely.height() - v.height()) / 2), v);
}

// Turns a point's fractions into widget coordinates; PosunBod does the reverse over the same
// rectangle.
QPointF tNahledBodu::PoziceBodu(int i) const {
    const QRectF r = ObdelnikObrazku();
    return {r.left() + fBody[i]->xx * r.width(), r.top() + fBody[i]->yy * r.height()};
}

void tNahledBodu::resizeEvent(QResizeEvent *) { fCache = QImage(); }

void tNahledBodu::paintEvent(QPaintEvent *e) {
    // The picture stays locked for as long as its bitmap is being drawn, so the unlocking comes
    // last.
    const auto kresliObrazek = [this](QPainter &p) {
        const tObrazek *o = fObrazek.DejObrazekAZamkni(false, nullptr, false, 0, 255, false, 0xFFFFFF, false);
        if (o && o->JePlatny()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            p.drawImage(ObdelnikObrazku(), o->Bitmap32());
        }
        fObrazek.OdemkniObrazek(o);
    };
    QPainter p(this);
    // A zoomed-in panel would need a cache of hundreds of megabytes: from 5000 pixels on it
    // draws only the part being repainted, straight from the picture.
    if (width() >= 5000 || height() >= 5000) {
        // Gives back the memory of a cache left from a smaller size.
        fCache = QImage();
        p.setClipRect(e->rect());
        p.fillRect(e->rect(), Qt::white);
        kresliObrazek(p);
    } else {
        // True after ObnovObrazek or a resize. Otherwise the scaled picture is reused, so dragging
        // a point costs a copy and two markers instead of a new smooth scaling.
        if (fCache.size() != size()) {
            fCache = QImage(size(), QImage::Format_RGB32);
            fCache.fill(Qt::white);
            // This painter ends with the block, before the cache it paints on is itself drawn to
            // the widget.
            QPainter pc(&fCache);
            kresliObrazek(pc);
        }
        p.drawImage(0, 0, fCache);
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    // Each point twice: a wide white pen under a thin red one, so it shows on any picture.
    for (int i = 0; i < 2; ++i) {
        const QPointF c = PoziceBodu(i);
        for (const auto &[barva, sirka] : {std::pair<QColor, int>{Qt::white, 3}, std::pair<QColor, int>{Qt::red, 1}}) {
            p.setPen(QPen(barva, sirka));
            p.drawEllipse(c, kDosah, kDosah);
            // The arms of the cross run from 6 pixels off the centre to 6 beyond the circle, which
            // leaves the marked spot itself uncovered.
            const double od = kDosah + 6, po = 6;
            p.drawLine(QPointF(c.x() - od, c.y()), QPointF(c.x() - po, c.y()));
            p.drawLine(QPointF(c.x() + po, c.y()), QPointF(c.x() + od, c.y()));
            p.drawLine(QPointF(c.x(), c.y() - od), QPointF(c.x(), c.y() - po));
            p.drawLine(QPointF(c.x(), c.y() + po), QPointF(c.x(), c.y() + od));
        }
    }
}

// Returns 0 or 1 and the distance in widget pixels. The first point is taken unconditionally and
// the second has to be strictly nearer, so when both lie on one spot the first is the one caught.
int tNahledBodu::NejblizsiBod(const QPointF &p, double &vzdalenost) const {
    int nejblizsi = -1;
    vzdalenost = 0;
    for (int i = 0; i < 2; ++i) {
        const QPointF d = PoziceBodu(i) - p;
        const double v = std::hypot(d.x(), d.y());
        if (nejblizsi < 0 || v < vzdalenost) {
            nejblizsi = i;
            vzdalenost = v;
        }
    }
    return nejblizsi;
}

// Moves the dragged point to a widget position, held within the picture. With the picture starting
// at x = 50 and 100 wide, a pointer at 170 gives 1.2, which is stored as 1. The callback comes
// last, when the new position can already be read.
void tNahledBodu::PosunBod(const QPointF &p) {
    if (fTahne < 0) return;
    const QRectF r = ObdelnikObrazku();
    // A rectangle without width or height would mean dividing by zero below.
    if (!(r.width() > 0) || !(r.height() > 0)) return;
    fBody[fTahne]->xx = std::clamp((p.x() - r.left()) / r.width(), 0.0, 1.0);
    fBody[fTahne]->yy = std::clamp((p.y() - r.top()) / r.height(), 0.0, 1.0);
    update();
    if (PoPosunu) PoPosunu();
}

// Decides what the whole drag will do: a press within kDosah of a point, the radius of its drawn
// circle, moves that point, and a press elsewhere pans the preview.
void tNahledBodu::mousePressEvent(QMouseEvent *e) {
    if (e->button() != Qt::LeftButton) return;
    double v = 0;
    const int i = NejblizsiBod(e->position(), v);
    fTahne = v <= kDosah ? i : -1;
    fPosun = fTahne < 0;
    // Screen coordinates, because panning moves this widget under the pointer and positions
    // relative to it would shift along.
    fPosunMinule = e->globalPosition().toPoint();
}

void tNahledBodu::mouseMoveEvent(QMouseEvent *e) {
    if (fTahne >= 0) {
        PosunBod(e->position());
        return;
    }
    if (fPosun) {
        const QPoint g = e->globalPosition().toPoint();
        // The previous position minus the present one: dragging to the right gives a negative
        // offset, which scrolls left, so the picture follows the hand.
        if (Posun) Posun(fPosunMinule - g);
        fPosunMinule = g;
        return;
    }
    // No drag is under way, so the cursor shows whether a press here would catch a point.
    double v = 0;
    NejblizsiBod(e->position(), v);
    setCursor(v <= kDosah ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

void tNahledBodu::mouseReleaseEvent(QMouseEvent *e) {
    if (e->button() != Qt::LeftButton) return;
    if (fPosun) {
        const QPoint g = e->globalPosition().toPoint();
        // Makes up for a last stretch that no move event reported.
        if (Posun && g != fPosunMinule) Posun(fPosunMinule - g);
        fPosun = false;
        return;
    }
    if (fTahne < 0) return;
    // The final position has to be taken before fTahne is cleared, since PosunBod ignores calls
    // without a dragged point.
    PosunBod(e->position());
    fTahne = -1;
}

// A vertical turn is handed to the zoom callback and accepted, so that it does not reach the
// scroll area and scroll it as well. A purely horizontal turn, or one with no callback set, takes
// the usual way of the base class.
void tNahledBodu::wheelEvent(QWheelEvent *e) {
    if (!Kolecko || e->angleDelta().y() == 0) {
        QWidget::wheelEvent(e);
        return;
    }
    Kolecko(e->position(), e->angleDelta().y());
    e->accept();
}

// Builds the controls and connects them; the values come later from Nastav. The zoom slider is the
// one source of the preview's scale, and the buttons, the wheel and the fitting all go through it.
TObrazekVProjektuForm::TObrazekVProjektuForm(QWidget *parent) : TVecForm(parent) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Vložený obrázek"), 0);
    frObrazek = Pojmenuj(new TfrObrazekFrame(QStringLiteral("Vlastnosti obrázku:"), Obsah), "frObrazek");
    frObrazek->NastavFormaty(true, true);
    l->addWidget(frObrazek);
    frObrazek->PoZmene = [this] { PoZmeneObrazku(); };
    lTextBodu = Pojmenuj(new QLabel(QStringLiteral("Označte dva body v obrázku. Můžete pak zadat jejich vzdálenost nebo je "
                                                   "použít na umístění obrázku v půdorysu."),
                                    Obsah),
                         "lTextBodu");
    lTextBodu->setWordWrap(true);
    l->addWidget(lTextBodu);
    // The preview works on the frame's picture and on the form's copies of the points. The edited
    // element receives the points in OKClick, so leaving the dialog in another way does not move
    // them.
    eNahled = new tNahledBodu(Obsah, frObrazek->Obrazek(), fBod1, fBod2);
    eNahled->setObjectName(QStringLiteral("eNahled"));
    // Dragging a point recomputes the size just while the distance panel is switched on and filled
    // in. Otherwise moving a mark would overwrite a width and height entered by hand.
    eNahled->PoPosunu = [this] {
        if (aZadaniVzdalenostiPanel->isChecked() && !eVzdalenostBodu->text().trimmed().isEmpty())
            VelikostZeVzdalenosti();
    };
    eNahledPosuv = Pojmenuj(new QScrollArea(Obsah), "eNahledPosuv");
    eNahledPosuv->setAlignment(Qt::AlignCenter);
    eNahledPosuv->setWidget(eNahled);
    eNahledPosuv->setMinimumSize(200, 150);
    // The box changes its size with the window and with the panels shown beside it.
    eNahledPosuv->installEventFilter(this);
    // Replaces the 200 x 150 minimum from the preview's constructor. That minimum now belongs to
    // the surrounding scroll area, and the preview may be smaller than it.
    eNahled->setMinimumSize(1, 1);
    // The scroll bars keep the values within their range, so panning stops at the picture's edge.
    eNahled->Posun = [this](QPoint o) {
        eNahledPosuv->horizontalScrollBar()->setValue(eNahledPosuv->horizontalScrollBar()->value() + o.x());
        eNahledPosuv->verticalScrollBar()->setValue(eNahledPosuv->verticalScrollBar()->value() + o.y());
    };
    eNahled->Kolecko = [this](QPointF kde, int otoceni) { KoleckoNahledu(kde, otoceni); };
    l->addWidget(eNahledPosuv, 1);
    auto *lz = new QHBoxLayout;
    eZvetseni = Pojmenuj(new QSlider(Qt::Horizontal, Obsah), "eZvetseni");
    // The position kZvetseni1k1 shows one picture pixel as one preview pixel, and the right end
    // doubles it; see FaktorZvetseni.
    eZvetseni->setRange(0, kZvetseniMax);
    eZvetseni->setValue(kZvetseni1k1);
    eZvetseni->setSingleStep(kZvetseniKrok);
    eZvetseni->setPageStep(320);
    eZvetseni->setToolTip(QStringLiteral("Zvětšení náhledu"));
    aZmensit = Pojmenuj(new QPushButton(QStringLiteral("−"), Obsah), "aZmensit");
    aZmensit->setToolTip(QStringLiteral("Zmenšit zobrazení"));
    aZvetsit = Pojmenuj(new QPushButton(QStringLiteral("+"), Obsah), "aZvetsit");
    aZvetsit->setToolTip(QStringLiteral("Zvětšit zobrazení"));
    aZobrazitCely = Pojmenuj(new QPushButton(QStringLiteral("Zobrazit &celý obrázek"), Obsah), "aZobrazitCely");
    lz->addWidget(aZmensit);
    lz->addWidget(eZvetseni, 1);
    lz->addWidget(aZvetsit);
    lz->addWidget(aZobrazitCely);
    l->addLayout(lz);
    // Covers the slider, both step buttons and the wheel, as they all change the slider's value.
    // ZobrazCely blocks this signal and makes the call itself.
    connect(eZvetseni, &QSlider::valueChanged, this, [this] { NastavVelikostNahledu(); });
    connect(aZvetsit, &QPushButton::clicked, this,
            [this] { eZvetseni->setValue(eZvetseni->value() + kZvetseniKrok); });
    connect(aZmensit, &QPushButton::clicked, this,
            [this] { eZvetseni->setValue(eZvetseni->value() - kZvetseniKrok); });
    connect(aZobrazitCely, &QPushButton::clicked, this, [this] { ZobrazCely(); });

    // The picture's own settings on the left, the scale and distance on the right, so that the
    // dialog keeps within a screen of 800 pixels.
    auto *dolni = new QHBoxLayout;
    l->addLayout(dolni);
    auto *levy = new QVBoxLayout;
    dolni->addLayout(levy, 1);
    auto *f = new QFormLayout;
    levy->addLayout(f);
    eSirka = PoleVlastnosti::RadekEdit(Obsah, f, "eSirka", QStringLiteral("&Šířka:"));
    eVyska = PoleVlastnosti::RadekEdit(Obsah, f, "eVyska", QStringLiteral("&Výška:"));
    // A picture of no width or height would vanish from the plan: OK refuses it with the range.
    for (QLineEdit *e : {eSirka, eVyska}) UNI::NastavRozsah(e, kNejmensiRozmerObrazku, PomuckyFormulare::kNejvetsiRozmer);
    frKryti = Pojmenuj(new TfrKrytiFrame(Obsah), "frKryti");
    f->addRow(frKryti);
    eKreslitRamecek = ZaskrtavatkoOVP(Obsah, f, "eKreslitRamecek", QStringLiteral("&Rámeček okolo obrázku"));
    eInverzeObrazovka = ZaskrtavatkoOVP(Obsah, f, "eInverzeObrazovka", QStringLiteral("&Invertovat barvy na obrazovce"));
    eInverzeTiskarna = ZaskrtavatkoOVP(Obsah, f, "eInverzeTiskarna", QStringLiteral("Invertovat &barvy na tiskárně"));
    ePrebarvit = ZaskrtavatkoOVP(Obsah, f, "ePrebarvit", QStringLiteral("&Přebarvit"));
    ePrebarvit->setToolTip(QStringLiteral("Zapněte, chcete-li obrázek zobrazit v odstínech jedné barvy"));
    eNovaBarva = Pojmenuj(new tBarva(Obsah, QStringLiteral("Nová barva")), "eNovaBarva");
    eNovaBarva->setToolTip(QStringLiteral("Barva, do které se obrázek převede"));
    f->addRow(eNovaBarva);

    auto *gj = new QGroupBox(QStringLiteral("Úprava jasu:"), Obsah);
    auto *fj = new QFormLayout(gj);
    eJasMin = Pojmenuj(new QSlider(Qt::Horizontal, gj), "eJasMin");
    eJasMax = Pojmenuj(new QSlider(Qt::Horizontal, gj), "eJasMax");
    // Positions are per cent of the full brightness of 255; Nastav and JasZPozic convert between
    // the two.
    for (QSlider *s : {eJasMin, eJasMax}) s->setRange(0, 100);
    eJasMax->setValue(100);
    fj->addRow(QStringLiteral("Nejtmavší barva:"), eJasMin);
    fj->addRow(QStringLiteral("Nejsvětlejší barva:"), eJasMax);
    levy->addWidget(gj);
    levy->addStretch(1);

    gMeritko = Pojmenuj(new QGroupBox(QStringLiteral("Nastavení měřítka půdorysného podkladu:"), Obsah), "gMeritko");
    auto *lm = new QVBoxLayout(gMeritko);
    auto *textMeritka = new QLabel(QStringLiteral("Znáte-li původní měřítko obrázku, vyberte nebo zadejte měřítko a "
                                                  "klikněte na tlačítko Nastavit velikost podle měřítka."),
                                   gMeritko);
    textMeritka->setWordWrap(true);
    lm->addWidget(textMeritka);
    auto *fm = new QFormLayout;
    lm->addLayout(fm);
    eMeritkoProVypocet = PoleVlastnosti::RadekEdit(gMeritko, fm, "eMeritkoProVypocet", QStringLiteral("&Měřítko: 1:"));
    eMeritkoProVypocet->setToolTip(QStringLiteral("Původní měřítko obrázku"));
    // The usual scales of drawings at one click.
    auto *rychla = new QHBoxLayout;
    for (size_t i = 0; i < kRychlaMeritka.size(); ++i) {
        const int n = kRychlaMeritka[i];
        auto *b = Pojmenuj(new QPushButton(QStringLiteral("1:%1").arg(n), gMeritko),
                           QStringLiteral("aMeritko%1").arg(n).toLatin1().constData());
        // An auto-default button of a dialog can be pressed by Enter typed in a field, which here
        // would replace the scale just entered.
        b->setAutoDefault(false);
        rychla->addWidget(b);
        aMeritko[i] = b;
        // Fills in the scale and selects it for overtyping. The picture's size does not change
        // until the button below is pressed.
        connect(b, &QPushButton::clicked, this, [this, n] {
            eMeritkoProVypocet->setText(QString::number(n));
            eMeritkoProVypocet->setFocus();
            eMeritkoProVypocet->selectAll();
        });
    }
    rychla->addStretch(1);
    fm->addRow(rychla);
    eUpravaProVypocet = PoleVlastnosti::RadekEdit(gMeritko, fm, "eUpravaProVypocet", QStringLiteral("Úprava [%]:"));
    eUpravaProVypocet->setToolTip(
        QStringLiteral("Úprava velikosti - např. v případě, že obrázek byl zmenšený před skenováním"));
    // The picture's own resolution, in dots per inch and pixels per centimetre.
    auto *gr = new QGridLayout;
    const auto hodnota = [&](const char *jmeno) {
        auto *h = Pojmenuj(new QLabel(QStringLiteral("-"), gMeritko), jmeno);
        h->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Room for a long number from the start, so the columns do not jump when another picture
        // brings longer values.
        h->setMinimumWidth(h->fontMetrics().horizontalAdvance(QStringLiteral("000 000,00")));
        return h;
    };
    eDpiX = hodnota("eDpiX");
    eDpiY = hodnota("eDpiY");
    ePxCmX = hodnota("ePxCmX");
    ePxCmY = hodnota("ePxCmY");
    gr->addWidget(new QLabel(QStringLiteral("Původní rozlišení X:"), gMeritko), 0, 0);
    gr->addWidget(eDpiX, 0, 1);
    gr->addWidget(new QLabel(QStringLiteral("DPI"), gMeritko), 0, 2);
    gr->addWidget(ePxCmX, 0, 3);
    gr->addWidget(new QLabel(QStringLiteral("px/cm"), gMeritko), 0, 4);
    gr->addWidget(new QLabel(QStringLiteral("Původní rozlišení Y:"), gMeritko), 1, 0);
    gr->addWidget(eDpiY, 1, 1);
    gr->addWidget(new QLabel(QStringLiteral("DPI"), gMeritko), 1, 2);
    gr->addWidget(ePxCmY, 1, 3);
    gr->addWidget(new QLabel(QStringLiteral("px/cm"), gMeritko), 1, 4);
    gr->setColumnStretch(5, 1);
    fm->addRow(gr);
    auto *tlacitkaMeritka = new QHBoxLayout;
    aNastavitVelikostPodleMeritka = Pojmenuj(new QPushButton(QStringLiteral("&Nastavit velikost podle měřítka"), gMeritko),
                                             "aNastavitVelikostPodleMeritka");
    aNastavitVelikostPodleMeritka->setAutoDefault(false);
    aZadaniVzdalenostiPanel =
        Pojmenuj(new QPushButton(QStringLiteral("&Zadání vzdálenosti..."), gMeritko), "aZadaniVzdalenostiPanel");
    aZadaniVzdalenostiPanel->setToolTip(QStringLiteral("Zadání vzdálenosti dvou bodů"));
    aZadaniVzdalenostiPanel->setCheckable(true);
    aZadaniVzdalenostiPanel->setAutoDefault(false);
    tlacitkaMeritka->addWidget(aNastavitVelikostPodleMeritka);
    tlacitkaMeritka->addWidget(aZadaniVzdalenostiPanel);
    tlacitkaMeritka->addStretch(1);
    lm->addLayout(tlacitkaMeritka);
    // The size from the real distance of the two marked points, shown while the toggle is on.
    pZadaniVzdalenosti = Pojmenuj(new QWidget(gMeritko), "pZadaniVzdalenosti");
    auto *lv = new QVBoxLayout(pZadaniVzdalenosti);
    lv->setContentsMargins(0, 0, 0, 0);
    auto *textVzdalenosti = new QLabel(
        QStringLiteral("Zadejte vzdálenost označených bodů. Velikost obrázku se upraví automaticky."), pZadaniVzdalenosti);
    textVzdalenosti->setWordWrap(true);
    lv->addWidget(textVzdalenosti);
    auto *fv = new QFormLayout;
    lv->addLayout(fv);
    eVzdalenostBodu = Pojmenuj(new QLineEdit(pZadaniVzdalenosti), "eVzdalenostBodu");
    lVzdalenostBodu = new QLabel(pZadaniVzdalenosti);
    fv->addRow(lVzdalenostBodu, eVzdalenostBodu);
    // A distance that is no number is said at once, next to the field, rather than in a box
    // popping up under every key typed.
    lChybaVzdalenosti = Pojmenuj(new QLabel(pZadaniVzdalenosti), "lChybaVzdalenosti");
    lChybaVzdalenosti->setStyleSheet(QStringLiteral("color: #c00000"));
    lChybaVzdalenosti->setWordWrap(true);
    lChybaVzdalenosti->hide();
    fv->addRow(lChybaVzdalenosti);
    lm->addWidget(pZadaniVzdalenosti);
    lm->addStretch(1);
    pZadaniVzdalenosti->hide();
    dolni->addWidget(gMeritko, 1);
    // Showing or hiding the panel changes the room left for the preview, so the picture is fitted
    // again, which also drops a zoom chosen by the user. While Nastav sets the toggle nothing
    // happens here, as Nastav makes the same calls itself later.
    connect(aZadaniVzdalenostiPanel, &QPushButton::toggled, this, [this](bool zapnuto) {
        if (fNastavuje) return;
        NastavPanelVzdalenosti();
        ZobrazCely();
        if (zapnuto && pZadaniVzdalenosti->isVisibleTo(this)) {
            eVzdalenostBodu->setFocus();
            eVzdalenostBodu->selectAll();
        }
    });
    // Computes width and height from the scale and the picture's own resolution and puts them into
    // the fields; the element gets them on OK. Without a picture, a resolution stated by its file
    // or usable numbers, both fields stay as they are.
    connect(aNastavitVelikostPodleMeritka, &QPushButton::clicked, this, [this] {
        const double n = UNI::VyrazNaDouble(eMeritkoProVypocet->text());
        const double u = UNI::VyrazNaDouble(eUpravaProVypocet->text());
        tVlozenyObrazek &obr = Obrazek();
        const tObrazek *o = obr.DejObrazekAZamkni(true, nullptr, false, 0, 255, false, 0, false);
        if (!o) return;
        double s = 0, v = 0;
        // The pixel size the picture was scanned at, not that of a copy shrunk for drawing.
        const int w = o->WidthOriginal() > 0 ? o->WidthOriginal() : o->Width();
        const int h = o->HeightOriginal() > 0 ? o->HeightOriginal() : o->Height();
        const bool ok = o->RozliseniZeSouboru() &&
                        ObrazekVProjektuVypocty::VelikostZMeritka(w, h, o->OriginalResolutionPxNaCmX(),
                                                                  o->OriginalResolutionPxNaCmY(), n, u, s, v);
        // Everything needed from the picture has been read by now, so it is unlocked before the
        // result is judged, on success and failure alike.
        obr.OdemkniObrazek(o);
        if (!ok) return;
        eSirka->setText(QLocale().toString(s, 'f', 5));
        eVyska->setText(QLocale().toString(v, 'f', 5));
    });
    // The signal for edits by the user, not for text set by code. Otherwise Nastav filling in the
    // stored distance could recompute and overwrite the stored size.
    connect(eVzdalenostBodu, &QLineEdit::textEdited, this, [this] {
        if (aZadaniVzdalenostiPanel->isChecked()) VelikostZeVzdalenosti();
    });
}

// Loads the selection, which must hold at least one picture. Values common to several elements are
// merged, while the colour, brightness, points, distance and the picture itself are taken from the
// first element and matter just when it is the sole one. fJeden has to be set before the calls at
// the end, because they read it.
void TObrazekVProjektuForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tObrazekVProjektu;
    const auto cislo = [&](QLineEdit *e, auto pole) {
        const auto h = SlouceneHodnoty<T>(av, pole);
        UNI::SpolecneCisloEdit(e, double(h.first), double(h.second));
    };
    cislo(eSirka, [](const T &a) { return a.Sirka; });
    cislo(eVyska, [](const T &a) { return a.Vyska; });
    cislo(eMeritkoProVypocet, [](const T &a) { return a.ZadaneMeritko; });
    cislo(eUpravaProVypocet, [](const T &a) { return a.ZadanaUprava; });
    {
        const auto h = SlouceneHodnoty<T>(av, [](const T &a) { return int(std::lround(double(a.Kryti) * 100)); });
        frKryti->Programove = true;
        // Covers that round to one per cent but differ are not one value.
        const auto presne = SlouceneHodnoty<T>(av, [](const T &a) { return a.Kryti; });
        // Remembers the percentage shown, or -1 for differing covers, so that OKClick can tell
        // whether it was changed. Covers of 0.501 and 0.504 both round to 50, yet they count as
        // different and give -1.
        fKrytiNaplnene = presne.first == presne.second ? h.first : -1;
        if (fKrytiNaplnene >= 0)
            frKryti->SetHodnota(h.first);
        else
            frKryti->SetHodnotaZadana(false);
        frKryti->Programove = false;
    }
    const auto box = [&](QCheckBox *b, auto pole) {
        const auto h = SlouceneHodnoty<T>(av, pole);
        UNI::SpolecnaHodnotaCheckBox(b, h.first, h.second);
    };
    box(eKreslitRamecek, [](const T &a) { return a.KreslitRamecek; });
    box(eInverzeObrazovka, [](const T &a) { return a.InverzeObrazovka; });
    box(eInverzeTiskarna, [](const T &a) { return a.InverzeTiskarna; });
    box(ePrebarvit, [](const T &a) { return a.Prebarvit; });
    // The third, undecided state is on offer just for several elements, where the values may
    // differ.
    UNI::NastavAllowGrayed({eKreslitRamecek, eInverzeObrazovka, eInverzeTiskarna, ePrebarvit}, av->Count() > 1);
    fJeden = av->Count() == 1;
    auto *a = static_cast<T *>(av->GetItem(0));
    eNovaBarva->SetBarvaBgra(a->NovaBarvaBgra);
    // Cleared after the colour has been filled in, so that OKClick writes a colour just when it
    // was changed from here on.
    eNovaBarva->Zmenil = false;
    // From 0 to 255 back to slider per cent: 51 becomes 20 and 255 becomes 100.
    eJasMin->setValue(int(std::lround(a->JasMinimalni * 100.0 / 255)));
    eJasMax->setValue(int(std::lround(a->JasMaximalni * 100.0 / 255)));
    frObrazek->Nastav(a->VlozenyObrazek);
    frObrazek->SetAktualizovatPriZavreni(false);
    fBod1 = a->ZadanyBod1;
    fBod2 = a->ZadanyBod2;
    // A distance of 0 stands for none given; OKClick stores it so when the field is empty.
    UNI::ZobrazDelku(eVzdalenostBodu, a->ZadanaDelka, !(a->ZadanaDelka > 0));
    lChybaVzdalenosti->hide();
    {
        // A picture placed by the distance of its points opens with that panel.
        fNastavuje = true;
        // fNastavuje keeps the toggle's handler from moving the focus and fitting the preview
        // while the form is still half filled. The panel itself is shown or hidden by
        // NastavPanelVzdalenosti below.
        aZadaniVzdalenostiPanel->setChecked(fJeden && a->ZadanaDelka > 0);
        fNastavuje = false;
    }
    lVzdalenostBodu->setText(QStringLiteral("Skutečná vzdálenost označených bodů [%1]:")
                                 .arg(aOkno && aOkno->Info.fTypOkna == toRozvrzeniTisku ? QStringLiteral("mm")
                                                                                        : QStringLiteral("m")));
    // Several pictures: only what they share is shown.
    for (QWidget *w : std::initializer_list<QWidget *>{eNovaBarva, eJasMin, eJasMax, frObrazek, eNahledPosuv, eZvetseni, aZvetsit,
                                                       aZmensit, aZobrazitCely, gMeritko, lTextBodu})
        w->setVisible(fJeden);
    frObrazek->Enable(fJeden);
    // The panel is settled before the fitting, because it affects the room for the preview. The
    // cache is dropped last, since the new picture may come out at the same preview size as the
    // former one.
    ObnovRozliseni();
    NastavPanelVzdalenosti();
    ZobrazCely();
    eNahled->ObnovObrazek();
}

// Takes over a picture supplied from outside when the dialog opens. The clipboard has precedence
// over TmpObject, and TmpObject must point to a QImage, as the cast does not check it.
void TObrazekVProjektuForm::NastavDalsiParametryPrvku(tDalsiParametryPrvku *aParametry) {
    TVecForm::NastavDalsiParametryPrvku(aParametry);
    if (!aParametry) return;
    if (aParametry->VlozitZeSchranky) VlozZeSchranky();
    else if (aParametry->TmpObject)
        frObrazek->VlozGraphic(*static_cast<const QImage *>(aParametry->TmpObject.get()), aParametry->PuvodniVyskaMm,
                               aParametry->PuvodniSirkaMm);
}

tVlozenyObrazek &TObrazekVProjektuForm::Obrazek() { return frObrazek->Obrazek(); }

bool TObrazekVProjektuForm::VlozZeSchranky() { return frObrazek->Vloz(); }

// The scale grows exponentially, so equal slider steps enlarge by equal ratios. At kZvetseni1k1 it
// is 1 and at kZvetseniMax 2; halfway between them it is about 1.41, and the same distance below
// kZvetseni1k1 about 0.71.
double TObrazekVProjektuForm::FaktorZvetseni() const {
    return std::exp2(double(eZvetseni->value() - kZvetseni1k1) / (kZvetseniMax - kZvetseni1k1));
}

// Brings the preview's size, the zoom buttons and fZobrazenCely into line with the slider, the
// picture and the box. It has to run after a change of any of these three.
void TObrazekVProjektuForm::NastavVelikostNahledu() {
    int32_t w = 0, h = 0;
    Obrazek().DejPuvodniRozmery(w, h);
    // The zoom buttons only where a step changes the preview: a picture to zoom, not at the
    // slider's end.
    const bool obrazek = w > 0 && h > 0;
    aZvetsit->setEnabled(obrazek && eZvetseni->value() < eZvetseni->maximum());
    aZmensit->setEnabled(obrazek && eZvetseni->value() > eZvetseni->minimum());
    // "Zobrazit celý obrázek" only while it would change the zoom: a picture already shown
    // whole leaves the button nothing to do.
    const int cely = PoziceCelehoObrazku();
    // Holds also when the user happens to zoom to the fitting position. eventFilter reads it to
    // decide whether a resized box should fit the picture again.
    fZobrazenCely = cely >= 0 && eZvetseni->value() == cely;
    aZobrazitCely->setEnabled(cely >= 0 && !fZobrazenCely);
    if (!obrazek) {
        // Nothing to measure: the preview fills the box.
        eNahled->setMinimumSize(1, 1);
        eNahled->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        eNahledPosuv->setWidgetResizable(true);
        return;
    }
    const double k = FaktorZvetseni();
    eNahledPosuv->setWidgetResizable(false);
    // A long thin picture could round to nothing: 2 pixels of height at k = 0.25 make 0.5, cut to
    // 0, so at least one pixel is kept.
    eNahled->setFixedSize(std::max(1, int(w * k)), std::max(1, int(h * k)));
}

// The slider position at which the whole picture fits the box, the inverse of FaktorZvetseni, or
// -1 when there is nothing to fit. A 1600 x 800 picture in an 800 x 600 box gets k = 0.5, whose
// logarithm is -1, so the position lies one full span of kZvetseniMax - kZvetseni1k1 below 1:1.
// The clamp limits small pictures to double size and very large ones to the slider's lower end.
int TObrazekVProjektuForm::PoziceCelehoObrazku() {
    int32_t w = 0, h = 0;
    Obrazek().DejPuvodniRozmery(w, h);
    if (w <= 0 || h <= 0) return -1;
    // The whole box, as if no scroll bar were shown.
    const QSize klient = eNahledPosuv->maximumViewportSize();
    const double k = std::min(double(klient.height()) / h, double(klient.width()) / w);
    // A box with no width or height gives k = 0, which has no finite logarithm.
    if (k <= 0) return -1;
    // Rounded down, not toward zero: a picture larger than the box gets a negative step, and
    // rounding that toward zero would zoom a little past the fit and cut the picture's edge off.
    return std::clamp(kZvetseni1k1 + int(std::floor(std::log2(k) * (kZvetseniMax - kZvetseni1k1))), 0, kZvetseniMax);
}

void TObrazekVProjektuForm::ZobrazCely() {
    if (const int cely = PoziceCelehoObrazku(); cely >= 0) {
        // With the signal blocked, the call below runs exactly once. It is needed even when the
        // slider's value does not change or there is no picture, cases in which no signal would
        // come.
        const QSignalBlocker ticho(eZvetseni);
        eZvetseni->setValue(cely);
    }
    NastavVelikostNahledu();
}

// Zooms around the pointer: notes where in the preview it stands as a fraction, changes the slider
// and then scrolls by the distance that place has moved.
void TObrazekVProjektuForm::KoleckoNahledu(QPointF kde, int otoceni) {
    const QSize pred = eNahled->size();
    if (pred.isEmpty()) return;
    const double fx = kde.x() / pred.width(), fy = kde.y() / pred.height();
    // Holds back painting until the scroll bars are set as well, so that the picture does not jump
    // between the two steps.
    eNahledPosuv->setUpdatesEnabled(false);
    // The multiplication goes first, as this is whole-number arithmetic. A usual wheel notch of
    // 120 moves the slider by 0.3 of kZvetseniKrok. The slider's signal resizes the preview within
    // this call, so the size read next is the new one.
    eZvetseni->setValue(eZvetseni->value() + otoceni * kZvetseniKrok / 400);
    const QSize po = eNahled->size();
    // The picture point under the pointer stays under it.
    QScrollBar *sx = eNahledPosuv->horizontalScrollBar(), *sy = eNahledPosuv->verticalScrollBar();
    // With the pointer at 100 of a width of 400, fx is 0.25; growing to 480 moves that place to
    // 120, so the bar advances by 20. At the slider's end both sizes are equal and nothing
    // scrolls.
    sx->setValue(sx->value() + int(std::lround(fx * po.width() - fx * pred.width())));
    sy->setValue(sy->value() + int(std::lround(fy * po.height() - fy * pred.height())));
    eNahledPosuv->setUpdatesEnabled(true);
}

bool TObrazekVProjektuForm::eventFilter(QObject *o, QEvent *e) {
    // A picture shown whole stays whole as the box changes its size; one the user has zoomed
    // keeps its zoom, and the fitting button follows what a click would now change.
    if (o == eNahledPosuv && e->type() == QEvent::Resize) {
        // The flag still describes the box before this resize, which is what decides here. Both
        // branches bring it up to date for the next one.
        if (fZobrazenCely) ZobrazCely();
        else NastavVelikostNahledu();
    }
    return TVecForm::eventFilter(o, e);
}

// Nastav may have fitted the picture before the layout gave the box its size, so the fitting is
// repeated once the dialog is shown.
void TObrazekVProjektuForm::showEvent(QShowEvent *e) {
    TVecForm::showEvent(e);
    NastavPanelVzdalenosti();
    ZobrazCely();
}

// Follows a change of the picture in the frame. The marked points stay at their fractions, but the
// new picture may have other proportions, so the same real distance can give a different width and
// height and is worked out again.
void TObrazekVProjektuForm::PoZmeneObrazku() {
    ObnovRozliseni();
    NastavPanelVzdalenosti();
    ZobrazCely();
    eNahled->ObnovObrazek();
    if (aZadaniVzdalenostiPanel->isChecked() && !eVzdalenostBodu->text().trimmed().isEmpty()) VelikostZeVzdalenosti();
}

void TObrazekVProjektuForm::ObnovRozliseni() {
    double x = 0, y = 0;
    bool je = false;
    if (fJeden) {
        tVlozenyObrazek &obr = Obrazek();
        if (const tObrazek *o = obr.DejObrazekAZamkni(true, nullptr, false, 0, 255, false, 0, false)) {
            je = true;
            // A resolution the file does not state is none: shown as 0, and no size follows.
            if (o->RozliseniZeSouboru()) {
                x = o->OriginalResolutionPxNaCmX();
                y = o->OriginalResolutionPxNaCmY();
            }
            // Both numbers have been copied, so nothing below reads the unlocked picture.
            obr.OdemkniObrazek(o);
        }
    }
    const auto cislo = [](double v) { return QLocale().toString(v, 'f', 2); };
    eDpiX->setText(je ? cislo(x * 2.54) : QStringLiteral("-"));
    eDpiY->setText(je ? cislo(y * 2.54) : QStringLiteral("-"));
    ePxCmX->setText(je ? cislo(x) : QStringLiteral("-"));
    ePxCmY->setText(je ? cislo(y) : QStringLiteral("-"));
    // Without both resolutions the scale tells no size: the button would do nothing.
    aNastavitVelikostPodleMeritka->setEnabled(je && ObrazekVProjektuVypocty::RozliseniPouzitelne(x) &&
                                              ObrazekVProjektuVypocty::RozliseniPouzitelne(y));
}

// Allows the distance panel for a single picture of known size. The toggle keeps its state while
// disabled, so a panel hidden for want of a picture returns with the next one.
void TObrazekVProjektuForm::NastavPanelVzdalenosti() {
    int32_t w = 0, h = 0;
    if (fJeden) Obrazek().DejPuvodniRozmery(w, h);
    aZadaniVzdalenostiPanel->setEnabled(fJeden && w > 0 && h > 0);
    pZadaniVzdalenosti->setVisible(aZadaniVzdalenostiPanel->isChecked() && aZadaniVzdalenostiPanel->isEnabled());
}

// Recomputes width and height from the distance typed and the two points. Text that is no number
// shows the message beside the field, and a distance that is not above zero is turned down by the
// calculation; in both cases the size fields keep their values.
void TObrazekVProjektuForm::VelikostZeVzdalenosti() {
    double d = 0;
    try {
        d = UNI::DesetinneCisloZTextu(eVzdalenostBodu->text());
        // Reached just when the text could be read, so a message from an earlier keystroke
        // disappears.
        lChybaVzdalenosti->hide();
    } catch (const ExHortana &e) {
        // OK refuses it again with the same message in a box.
        lChybaVzdalenosti->setText(e.Zprava());
        lChybaVzdalenosti->show();
        return;
    }
    int32_t w = 0, h = 0;
    Obrazek().DejPuvodniRozmery(w, h);
    double s = 0, v = 0;
    if (!ObrazekVProjektuVypocty::VelikostZeVzdalenosti(w, h, fBod1, fBod2, d, s, v)) return;
    eSirka->setText(VypisCisloOVP(s));
    eVyska->setText(VypisCisloOVP(v));
}

// Reads the numeric fields before writing any of them, so an exception from one of them leaves the
// elements unchanged.
void TObrazekVProjektuForm::OKClick() {
    const double sirka = UNI::NactiDesetinneCislo(eSirka);
    const double vyska = UNI::NactiDesetinneCislo(eVyska);
    const double meritko = UNI::NactiDesetinneCislo(eMeritkoProVypocet);
    const double uprava = UNI::NactiDesetinneCislo(eUpravaProVypocet);
    const double delka = UNI::NactiDesetinneCislo(eVzdalenostBodu);
    ZapisDoVsech([] { return std::make_unique<tObrazekVProjektu>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *a = static_cast<tObrazekVProjektu *>(o);
                     // An empty field means no value to apply, so each element keeps its own. This
                     // lets several pictures of different sizes be edited together.
                     if (!eSirka->text().isEmpty()) a->Sirka = sirka;
                     if (!eVyska->text().isEmpty()) a->Vyska = vyska;
                     if (!eMeritkoProVypocet->text().isEmpty()) a->ZadaneMeritko = meritko;
                     if (!eUpravaProVypocet->text().isEmpty()) a->ZadanaUprava = uprava;
                     // Writes the cover just when the percentage differs from the one filled in. A
                     // stored 0.504 is shown as 50, and an untouched 50 must not turn it into 0.5.
                     // After differing covers the remembered value is -1, so a percentage entered
                     // from 0 to 100 is written.
                     if (frKryti->HodnotaZadana() && frKryti->Hodnota() != fKrytiNaplnene)
                         a->Kryti = float(frKryti->Hodnota() / 100.0);
                     ZapisZaskrtnuti(a->KreslitRamecek, eKreslitRamecek);
                     ZapisZaskrtnuti(a->InverzeObrazovka, eInverzeObrazovka);
                     ZapisZaskrtnuti(a->InverzeTiskarna, eInverzeTiskarna);
                     ZapisZaskrtnuti(a->Prebarvit, ePrebarvit);
                     // These controls were filled from the first element alone, so with several
                     // selected they would overwrite the others with its values.
                     if (fJeden) {
                         frObrazek->ZiskejNastaveni(a->VlozenyObrazek);
                         // Runs after the frame's settings have been taken over, so the update
                         // works on the newly chosen picture.
                         if (frObrazek->AktualizovatPriZavreni()) a->VlozenyObrazek.Aktualizuj();
                         ObrazekVProjektuVypocty::JasZPozic(eJasMin->value(), eJasMax->value(), a->JasMinimalni,
                                                            a->JasMaximalni);
                         if (eNovaBarva->Zmenil) a->NovaBarvaBgra = eNovaBarva->GetBarvaBgra();
                         // An empty field stores 0, with which the dialog next opens with the
                         // distance panel switched off.
                         a->ZadanaDelka = eVzdalenostBodu->text().isEmpty() ? 0 : delka;
                         a->ZadanyBod1 = fBod1;
                         a->ZadanyBod2 = fBod2;
                     }
                 });
    done(ModalniVysledek::mrOk);
}
