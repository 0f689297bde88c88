/*
 * Shows a part of the plan in a small area and lets the user zoom and move in it. The four setters
 * of the shown content bring their input down to one envelope, which PouzijObalku stores with its
 * margin. PrepocitejPlatno then turns the envelope, the zoom factor MKoef and the scroll bar
 * positions into the mapping held in Platno. A change of zoom or scroll recomputes that mapping,
 * sets the buttons and asks for a repaint. The paint event of PaintBox, caught in eventFilter,
 * hands Platno to the owner's Kresli.
 */
#include "dialogs/zaklad/ui/frNahled.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "core/ConfigDat.h"
#include "project/ObjektHT.h"
#include "project/Prvky.h"

namespace {
// The middle, 10000, is the centred view. The full travel moves the centre by one envelope size,
// from one edge of the envelope to the other.
constexpr int kRozsahPosuvniku = 20000;

QToolButton *TlacitkoNahledu(QWidget *rodic, const char *jmeno, const QString &text, const QString &hint) {
    auto *t = new QToolButton(rodic);
    t->setObjectName(QString::fromLatin1(jmeno));
    t->setText(text);
    t->setToolTip(hint);
    t->setAutoRaise(true);
    return t;
}
} // namespace

TfrNahledFrame::TfrNahledFrame(QWidget *parent) : QWidget(parent), Platno(std::make_unique<tPlatno>()) {
    auto *g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(0);
    PaintBox = new QWidget(this);
    PaintBox->setObjectName(QStringLiteral("PaintBox"));
    PaintBox->setMinimumSize(120, 90);
    // PaintBox is a plain QWidget, so its paint and resize events are handled by the frame through
    // this filter.
    PaintBox->installEventFilter(this);
    // Stays hidden until PouzijObalku receives the first envelope.
    PaintBox->hide();
    sbVertikalni = new QScrollBar(Qt::Vertical, this);
    sbHorizontalni = new QScrollBar(Qt::Horizontal, this);
    for (QScrollBar *s : {sbVertikalni, sbHorizontalni}) {
        s->setRange(0, kRozsahPosuvniku);
        s->setValue(kRozsahPosuvniku / 2);
        s->setSingleStep(100);
        s->setPageStep(1000);
        // Connected only after the range and value are set: the handler reaches the buttons, whose
        // pointers are assigned further down.
        connect(s, &QScrollBar::valueChanged, this, [this] {
            PrepocitejPlatno();
            NastavTlacitka();
            PaintBox->update();
        });
    }
    g->addWidget(PaintBox, 0, 0);
    g->addWidget(sbVertikalni, 0, 1);
    g->addWidget(sbHorizontalni, 1, 0);
    auto *tlacitka = new QHBoxLayout;
    Centr = TlacitkoNahledu(this, "Centr", QStringLiteral("+"),
                            QStringLiteral("Posunout zobrazení výkresu na počátek souřadnicového systému (na střed)"));
    aZmensit = TlacitkoNahledu(this, "aZmensit", QStringLiteral("−"), QStringLiteral("Zmenšit zobrazení"));
    aZvetsit = TlacitkoNahledu(this, "aZvetsit", QStringLiteral("⊕"), QStringLiteral("Zvětšit zobrazení"));
    aLupaAkorat = TlacitkoNahledu(this, "aLupaAkorat", QStringLiteral("▢"),
                                  QStringLiteral("Zobrazit vše (lupa na všechny prvky)"));
    aMrizka = TlacitkoNahledu(this, "aMrizka", QStringLiteral("#"), QStringLiteral("Přepnout zobrazení mřížky"));
    aMrizka->setCheckable(true);
    aMrizka->setChecked(true);
    aMrizka->hide();
    for (QToolButton *t : {Centr, aZmensit, aZvetsit, aLupaAkorat, aMrizka}) tlacitka->addWidget(t);
    tlacitka->addStretch(1);
    g->addLayout(tlacitka, 2, 0, 1, 2);
    connect(Centr, &QToolButton::clicked, this, [this] { Vycentruj(); });
    connect(aZvetsit, &QToolButton::clicked, this, [this] { Zoomuj(1.1); });
    connect(aZmensit, &QToolButton::clicked, this, [this] { Zoomuj(1 / 1.1); });
    connect(aLupaAkorat, &QToolButton::clicked, this, [this] { LupaAkorat(); });
    // The frame draws no grid itself. The switch only causes a repaint, and its state is there for
    // Kresli to read.
    connect(aMrizka, &QToolButton::toggled, PaintBox, [this] { PaintBox->update(); });
    NastavTlacitka();
}

void TfrNahledFrame::NastavTlacitka() {
    const bool vystredeno = sbHorizontalni->value() == kRozsahPosuvniku / 2 && sbVertikalni->value() == kRozsahPosuvniku / 2;
    // Steps in and out again land near 1, not on it: that is the whole view still.
    const bool cely = vystredeno && std::abs(MKoef - 1) < 1e-9;
    Centr->setEnabled(!fPrazdna && !vystredeno);
    aZmensit->setEnabled(!fPrazdna && MKoef > 0.1);
    aZvetsit->setEnabled(!fPrazdna && MKoef < 100);
    aLupaAkorat->setEnabled(!fPrazdna && !cely);
}

TfrNahledFrame::~TfrNahledFrame() = default;

// The common end of the setters. The zoom and the scroll positions are kept, so a new envelope
// appears under the view the user has chosen. A negative or non-finite margin counts as 0.
void TfrNahledFrame::PouzijObalku(tProjekt *projekt, const tObalka &obalka, double rezerva) {
    Projekt = projekt;
    Rezerva = std::isfinite(rezerva) ? std::max(rezerva, 0.0) : 0.0;
    // Judged before the margin is added: a single point with a margin of 1 gets a width of 2 but
    // still counts as empty. An extent in one direction is enough to be non-empty.
    fPrazdna = !(obalka.x2 > obalka.x1 || obalka.y2 > obalka.y1);
    Obalka = obalka;
    Obalka.x1 -= Rezerva;
    Obalka.y1 -= Rezerva;
    Obalka.x2 += Rezerva;
    Obalka.y2 += Rezerva;
    Sirka = Obalka.x2 - Obalka.x1;
    Vyska = Obalka.y2 - Obalka.y1;
    PrepocitejPlatno();
    NastavTlacitka();
    PaintBox->show();
    PaintBox->update();
}

void TfrNahledFrame::NastavVyber(tProjekt *projekt, tPrvky *vyber, double rezerva) {
    tObalka o;
    bool prvni = true;
    for (int i = 0; vyber && i < vyber->Count(); ++i) {
        tObjektHT *e = vyber->GetItem(i);
        if (!e) continue;
        e->PripravObalku();
        // The first envelope replaces the default one instead of extending it, so the default's
        // corners never enter the union.
        if (prvni) {
            o = e->Obalka;
            prvni = false;
        } else {
            o.ZvetsiOObalku(e->Obalka);
        }
    }
    PouzijObalku(projekt, o, rezerva);
}

void TfrNahledFrame::NastavPrvek(tProjekt *projekt, tObjektHT *prvek, double rezerva) {
    tObalka o;
    if (prvek) {
        prvek->PripravObalku();
        o = prvek->Obalka;
    }
    PouzijObalku(projekt, o, rezerva);
}

void TfrNahledFrame::NastavObalku(tProjekt *projekt, const tObalka &obalka, double rezerva) {
    PouzijObalku(projekt, obalka, rezerva);
}

// The corners may come in any order: x1 = 5 and x2 = 2 are stored as 2 and 5.
void TfrNahledFrame::NastavRozmery(tProjekt *projekt, double rezerva, double x1, double y1, double x2, double y2) {
    tObalka o;
    o.x1 = std::min(x1, x2);
    o.y1 = std::min(y1, y2);
    o.x2 = std::max(x1, x2);
    o.y2 = std::max(y1, y2);
    PouzijObalku(projekt, o, rezerva);
}

void TfrNahledFrame::NastavMrizku(bool povolit) { aMrizka->setVisible(povolit); }

void TfrNahledFrame::PrepocitejPlatno() {
    tPlatno &p = *Platno;
    p.Meritko = 100;
    p.Projekt = Projekt;
    const int w = std::max(1, PaintBox->width()), h = std::max(1, PaintBox->height());
    // An empty envelope still maps: a point shows at the centre at one pixel a centimetre.
    const double k = (Sirka > 0 && Vyska > 0 ? std::min(h / Vyska, w / Sirka) : 100.0) * MKoef;
    // The smaller of the two ratios fits the whole envelope: 10 x 5 m in 400 x 300 pixels gives
    // min(60, 40) = 40 pixels a metre at zoom 1. The vertical factor is negative because plan y
    // grows upwards and pixel rows grow downwards.
    p.fKX = k;
    p.fKY = -k;
    // Both shares run from -0.5 to 0.5. The vertical one is subtracted below, as a bar moved down
    // must show lower plan y.
    const double posunH = double(sbHorizontalni->value() - kRozsahPosuvniku / 2) / kRozsahPosuvniku;
    const double posunV = double(sbVertikalni->value() - kRozsahPosuvniku / 2) / kRozsahPosuvniku;
    p.PosunX = Obalka.StredX() + Sirka * posunH;
    p.PosunY = Obalka.StredY() - Vyska * posunV;
    // Shrinks with the zoom so that one arrow step moves the picture by about the same distance on
    // the screen: 2000 at zoom 1, 20 at zoom 100.
    const int krok = std::max(1, int(std::lround(kRozsahPosuvniku / (MKoef * 10))));
    sbHorizontalni->setSingleStep(krok);
    sbVertikalni->setSingleStep(krok);
    p.PlusX = w / 2;
    p.PlusY = h / 2;
    // With y flipped, the bottom left pixel gives the lower limits and the top right one the upper
    // limits. The scale, shift and centre must be set before this.
    p.TransPrjXy(0, h, p.LimX1, p.LimY1);
    p.TransPrjXy(w, 0, p.LimX2, p.LimY2);
    // What follows from the mapping, as in the plan: how finely curves are cut, the size of
    // symbols and the widths of thick lines at this zoom (a line of the plan's width, not a
    // hair a hundredth of a pixel wide).
    p.BezierNLQ1 = std::pow(p.TransPrj(1), 2);
    p.BezierNLQ0 = std::pow(p.TransPrj(3), 2);
    p.ZakladniVelikostSymbolu = p.TransPrjDouble(ConfigDat::Config().ZakladniVelikostSymboluPx);
    p.SpocitejTloustkyCar(false, 0);
}

bool TfrNahledFrame::Zoomuj(double koeficient) {
    if (!std::isfinite(koeficient) || koeficient <= 0) return false;
    const double novy = std::clamp(MKoef * koeficient, 0.1, 100.0);
    // At a limit the clamped value equals the old one, so no repaint is asked for.
    if (novy == MKoef) return false;
    MKoef = novy;
    PrepocitejPlatno();
    NastavTlacitka();
    PaintBox->update();
    return true;
}

void TfrNahledFrame::Kolecko(int delta) {
    if (delta == 0) return;
    // A usual wheel notch of 120 units gives 0.965 cubed, about 0.9. A huge delta can underflow to
    // 0, which the next line stops before 1 / f becomes infinite.
    const double f = std::pow(0.965, std::abs(delta) / 40.0);
    if (!std::isfinite(f) || f <= 0) return;
    Zoomuj(delta < 0 ? f : 1 / f);
}

void TfrNahledFrame::LupaAkorat() {
    // Set before Vycentruj, which recomputes the mapping from it.
    MKoef = 1;
    Vycentruj();
}

void TfrNahledFrame::Vycentruj() {
    // Without the blockers each bar would run its handler, the first time with only one bar
    // centred. The work is done once below instead.
    const QSignalBlocker a(sbHorizontalni), b(sbVertikalni);
    sbHorizontalni->setValue(kRozsahPosuvniku / 2);
    sbVertikalni->setValue(kRozsahPosuvniku / 2);
    PrepocitejPlatno();
    NastavTlacitka();
    PaintBox->update();
}

void TfrNahledFrame::wheelEvent(QWheelEvent *e) {
    Kolecko(e->angleDelta().y());
    // Accepting keeps the turn from also scrolling a parent widget.
    e->accept();
}

bool TfrNahledFrame::eventFilter(QObject *o, QEvent *e) {
    // Only recomputes the mapping. The event still travels on to the base class.
    if (o == PaintBox && e->type() == QEvent::Resize) PrepocitejPlatno();
    if (o == PaintBox && e->type() == QEvent::Paint) {
        QPainter bg(PaintBox);
        // Forces full opacity, so 0x00202020 is painted as 0xFF202020.
        const TAlphaColor pozadi = PozadiBgra | 0xFF000000u;
        bg.fillRect(PaintBox->rect(), QColor(int((pozadi >> 16) & 0xFF), int((pozadi >> 8) & 0xFF), int(pozadi & 0xFF)));
        // Qt allows one active painter on a widget, so this one must end before the context starts
        // drawing there.
        bg.end();
        if (Kresli) {
            // The context draws on the area; the mapping stays the frame's.
            const double kx = Platno->fKX, ky = Platno->fKY, px = Platno->PosunX, py = Platno->PosunY;
            Platno->PripravProPainter(PaintBox, PaintBox->rect(), false, true);
            // The elements take their colours against the area they lie on, as in the plan:
            // black lines turn white on a dark area.
            Platno->NastavBarvyBgra(PozadiBgra | 0xFF000000u);
            Platno->fKX = kx;
            Platno->fKY = ky;
            Platno->PosunX = px;
            Platno->PosunY = py;
            PrepocitejPlatno();
            // Every owner gets a canvas that has begun drawing; the end comes whatever happens.
            struct tKonecKresleni {
                tPlatno &p;
                // Created before BeginDraw, so it also runs when BeginDraw or Kresli throws.
                // Releasing the canvas here keeps it from outliving the paint event, outside which
                // Qt does not allow painting on a widget.
                ~tKonecKresleni() {
                    if (p.UniCanvas) p.UniCanvas->EndDraw();
                    p.UvolniUniCanvas();
                }
            } konec{*Platno};
            if (Platno->UniCanvas) Platno->UniCanvas->BeginDraw();
            Kresli(*Platno);
        }
        // Consumes the event, so PaintBox's own painting does not follow.
        return true;
    }
    return QWidget::eventFilter(o, e);
}
