/*
 * Builds two modal dialogs: one edits a terrain's properties, the other its height colour bands on
 * a scale with draggable handles. Nastav2 copies the terrain's values into the fields and its
 * bands into Barvy, and Ok writes them back once every number has been read. The bands pass
 * through two more copies, one in the button's handler and one in the scale widget, so Cancel at
 * either level drops what was changed there. The scale keeps a drag in fTazeny and fKMazani from
 * press to release, and painting reads both. Nastav2 has to run before the dialog is shown, as Ok
 * without a terrain only rejects.
 */
#include "terrain3d/ui/TerenForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <algorithm>
#include <cmath>

#include "core/Barva.h"
#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "core/ui/Barva.h"
#include "core/ui/UNIVstup.h"
#include "core/ui/VyberBarvy.h"
#include "project/CaraBgra.h"
#include "terrain3d/PasyBarev.h"
#include "terrain3d/TerenKresleni.h"

namespace {
// Layout units of the scale (before the monitor's DPI).
constexpr int kHorniOkraj = 5, kBocniOkraj = 15, kSpodniOblast = 40, kDelkaSipky = 8, kSikmostSipky = 4,
              kPolosirkaZnacky = 5, kVyskaZnacky = 12;

// 96 DPI counts as scale 1, and a lower density stays at 1, so the layout never shrinks below its
// units. At 144 DPI the scale is 1.5 and the side margin of 15 units becomes 22.5, rounded to 23
// pixels.
double MeritkoDpi(const QWidget *w) { return std::max(1.0, w->logicalDpiX() / 96.0); }
int Jednotky(const QWidget *w, int u) { return int(std::lround(u * MeritkoDpi(w))); }
} // namespace

// ---------------------------------------------------------------------------- tPasyBarevWidget

tPasyBarevWidget::tPasyBarevWidget(QWidget *parent) : QWidget(parent), Pasy(VychoziBarvyListy()) {
    setMinimumSize(360, 90);
    // Without tracking, move events come only while a button is held, and the cursor could not
    // change over a handle before the press.
    setMouseTracking(true);
    // Only a result of 1 counts as a choice; on any other the band keeps its colour.
    VyberBarvu = [](TColor &c) { return VyberBarvyForm().VyberBarvuRgb(c, false) == 1; };
}

// Maps 0..254 linearly onto the width between the side margins. At 360 pixels and 96 DPI the
// usable width is 330, so index 127 lands at 15 + 330 * 127 / 254 = 180. Multiplying before the
// integer division keeps the precision.
int tPasyBarevWidget::IndexNaX(int index) const {
    const int okraj = Jednotky(this, kBocniOkraj);
    return okraj + (width() - 2 * okraj) * index / 254;
}

// The inverse of IndexNaX, but both cut off fractions, so a round trip may lose one: with 330
// usable pixels index 1 gives x = 16, and x = 16 gives 254 / 330 = 0. The result is not limited to
// 0..254, since x may lie in a margin or, during a drag, outside the widget: x = 0 gives -11.
int tPasyBarevWidget::XNaIndex(int x) const {
    const int okraj = Jednotky(this, kBocniOkraj);
    const int sirka = width() - 2 * okraj;
    // A scale too narrow to hold the handles has no positions to offer.
    if (sirka <= 0) return 0;
    // Multiplied first, as dividing x - okraj by the width first would give 0 for nearly the whole
    // scale.
    return (x - okraj) * 254 / sirka;
}

// Looks for the nearest handle by x alone, so a click in the coloured strip above a handle hits it
// as well. On equal distance the lower index wins because the comparison is strict: with handles
// at 100 and 106, x = 103 is 3 from both and picks the first.
int tPasyBarevWidget::PasNaX(int x) const {
    const int n = PasyBarev::Pocet(Pasy), pul = Jednotky(this, kPolosirkaZnacky);
    int nejlepsi = -1, vzdalenost = pul + 1;
    for (int i = 0; i < n; ++i) {
        const int d = std::abs(IndexNaX(Pasy[size_t(i)].Index) - x);
        if (d <= pul && d < vzdalenost) {
            nejlepsi = i;
            vzdalenost = d;
        }
    }
    return nejlepsi;
}

// The limit is the lower edge of the handles as paintEvent lays them out: the strip ends
// kSpodniOblast above the bottom, then come the arrow and the box. In a widget 90 high at 96 DPI
// that is 90 + 8 + 12 - 40 = 70, so y = 71 deletes and y = 70 does not. Change this together with
// the drawing.
bool tPasyBarevWidget::JeKMazani(int y) const {
    return y > height() + Jednotky(this, kDelkaSipky) + Jednotky(this, kVyskaZnacky) - Jednotky(this, kSpodniOblast);
}

// Draws the strip column by column and then a handle under it for each band in use. Everything is
// computed again from Pasy and the drag state, so whoever changes either must call update().
void tPasyBarevWidget::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const int okraj = Jednotky(this, kBocniOkraj), sirka = width() - 2 * okraj;
    const int y1 = Jednotky(this, kHorniOkraj), y2 = height() - Jednotky(this, kSpodniOblast);
    // Leaves before the division by sirka below; a widget this small shows only its background.
    if (sirka <= 0 || y2 <= y1) return;
    std::array<TColor, 256> paleta{}, textura{};
    // Only paleta is drawn from; textura just receives the function's other output.
    tTeren::PripravPaletuZPasu(Pasy, &paleta, textura);
    for (int x = 0; x < sirka; ++x) {
        // Uses the same 0..254 scale as IndexNaX, so the arrow of a handle points at the colour of
        // its own index, give or take the rounding. The clamp keeps the subscript inside the
        // palette whatever the rounding gives.
        const TColor c = paleta[size_t(std::clamp(int(TerenKresleni::ZaokrouhliSude(x * 254.0 / sirka)), 0, 254))];
        p.setPen(QColor(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c)));
        p.drawLine(okraj + x, y1, okraj + x, y2);
    }
    const int n = PasyBarev::Pocet(Pasy), sipka = Jednotky(this, kDelkaSipky), sikmost = Jednotky(this, kSikmostSipky),
              pul = Jednotky(this, kPolosirkaZnacky), vyska = Jednotky(this, kVyskaZnacky);
    for (int i = 0; i < n; ++i) {
        const tBarvaListy &b = Pasy[size_t(i)];
        const int x = IndexNaX(b.Index);
        // fTazeny is -1 outside a drag, so no handle matches then, and at most one handle is drawn
        // as being deleted.
        const bool mazany = i == fTazeny && fKMazani;
        const QColor barva = mazany ? QColor(0xC0, 0xC0, 0xC0) : QColor(b.R, b.G, b.B);
        // The box begins one arrow length under the strip: with a height of 90 at 96 DPI the strip
        // ends at 50, the arrow takes 50 to 58 and the box 58 to 70.
        const QRect znacka(x - pul, y2 + sipka, 2 * pul, vyska);
        p.setPen(Qt::black);
        p.setBrush(barva);
        p.drawRect(znacka);
        QPainterPath s;
        if (mazany) {
            // Released here the band is deleted: a cross, the arrow pointing down.
            p.drawLine(znacka.topLeft(), znacka.bottomRight());
            p.drawLine(znacka.topRight(), znacka.bottomLeft());
            s.moveTo(x, y2 + sipka);
            s.lineTo(x - sikmost, y2);
            s.lineTo(x + sikmost, y2);
        } else {
            // The tip touches the strip and the base rests on the box; in the branch above the two
            // are swapped.
            s.moveTo(x, y2);
            s.lineTo(x - sikmost, y2 + sipka);
            s.lineTo(x + sikmost, y2 + sipka);
        }
        s.closeSubpath();
        p.drawPath(s);
    }
}

// A right press only remembers the handle, and the release decides about the colour. A left press
// on an inner handle starts a drag, and on free space it adds a band and goes on dragging it. The
// first and the last handle do neither, so the ends of the scale stay where they are.
void tPasyBarevWidget::mousePressEvent(QMouseEvent *e) {
    const int x = int(e->position().x());
    const int pas = PasNaX(x);
    if (e->button() == Qt::RightButton) {
        // This may be -1 for free space; the release checks for that before it compares.
        fPravy = pas;
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    const int n = PasyBarev::Pocet(Pasy);
    if (pas > 0 && pas < n - 1) {
        fTazeny = pas;
    } else if (pas < 0) {
        // The index returned becomes the dragged band, so one press both adds it and lets it be
        // placed. A negative result would count as no drag in the move and release handlers.
        fTazeny = PasyBarev::Pridej(Pasy, XNaIndex(x));
        update();
    }
    // Each left press starts with the delete mark off; only a later move can set it.
    fKMazani = false;
}

// With no drag running this only picks the cursor, which shows the split arrows just over the
// inner handles, the ones a left press can drag. During a drag it moves the band and refreshes the
// delete mark.
void tPasyBarevWidget::mouseMoveEvent(QMouseEvent *e) {
    const int x = int(e->position().x());
    if (fTazeny < 0) {
        const int pas = PasNaX(x), n = PasyBarev::Pocet(Pasy);
        setCursor(pas > 0 && pas < n - 1 ? Qt::SplitHCursor : Qt::ArrowCursor);
        return;
    }
    // The band follows x even while the pointer is in the delete area, so bringing the pointer
    // back up simply carries on with the move.
    PasyBarev::Posun(Pasy, fTazeny, XNaIndex(x));
    fKMazani = JeKMazani(int(e->position().y()));
    update();
}

// Finishes what the press began: a right release may change a colour, a left release ends the drag
// and perhaps deletes the band. The outer bands can be recoloured, although they cannot be
// dragged.
void tPasyBarevWidget::mouseReleaseEvent(QMouseEvent *e) {
    if (e->button() == Qt::RightButton) {
        const int pas = PasNaX(int(e->position().x()));
        // The release must be over the handle that was pressed, so sliding off it calls the choice
        // off. The test pas >= 0 is needed because a press and a release on free space both give
        // -1 and would match. An empty VyberBarvu turns recolouring off.
        if (pas >= 0 && pas == fPravy && VyberBarvu) {
            tBarvaListy &b = Pasy[size_t(pas)];
            // The picker works on a packed copy, and the band's components are written only when
            // it returns true.
            TColor c = Barva::RGB(b.R, b.G, b.B);
            if (VyberBarvu(c)) {
                b.R = uint8_t(Barva::Cervena(c));
                b.G = uint8_t(Barva::Zelena(c));
                b.B = uint8_t(Barva::Modra(c));
            }
        }
        fPravy = -1;
        update();
        return;
    }
    // A left release with no drag behind it, such as after a press on an outer handle, changes
    // nothing.
    if (e->button() != Qt::LeftButton || fTazeny < 0) return;
    // Decides by the position of the release itself, not by fKMazani, which only holds the state
    // of the last move. It must come before fTazeny is reset, as that is the index to delete.
    if (JeKMazani(int(e->position().y()))) PasyBarev::Smaz(Pasy, fTazeny);
    fTazeny = -1;
    fKMazani = false;
    update();
}

// ------------------------------------------------------------------ TNastaveniBarevTerenuForm

TNastaveniBarevTerenuForm::TNastaveniBarevTerenuForm(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Nastavení barev pro znázornění terénu"));
    auto *hlavni = new QVBoxLayout(this);
    hlavni->addWidget(new QLabel(
        QStringLiteral("Levým tlačítkem můžete přesunout stávající barvu nebo přidat barvu novou."), this));
    hlavni->addWidget(new QLabel(QStringLiteral("Pravým tlačítkem je možné barvu změnit."), this));
    ePasy = new tPasyBarevWidget(this);
    // The stretch of 1 gives the scale the extra height when the dialog is enlarged.
    hlavni->addWidget(ePasy, 1);
    auto *tlacitka = new QHBoxLayout;
    auto *rovnomerne = new QPushButton(QStringLiteral("&Rozmístit rovnoměrně"), this);
    rovnomerne->setObjectName(QStringLiteral("aRozmistit"));
    rovnomerne->setToolTip(QStringLiteral("Rozmístit body v rovnoměrných vzdálenostech"));
    auto *standard = new QPushButton(QStringLiteral("&Standardní nastavení"), this);
    standard->setObjectName(QStringLiteral("aStandardni"));
    standard->setToolTip(QStringLiteral("Standardní nastavení barev pro znázornění výšek"));
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    auto *storno = new QPushButton(QStringLiteral("Storno"), this);
    ok->setDefault(true);
    tlacitka->addWidget(rovnomerne);
    tlacitka->addWidget(standard);
    tlacitka->addStretch(1);
    tlacitka->addWidget(ok);
    tlacitka->addWidget(storno);
    hlavni->addLayout(tlacitka);
    // This button and the standard one change only the widget's own bands. The caller's bands stay
    // untouched until OK, so Storno takes both actions back. The widget does not notice a change
    // to Pasy by itself, hence the update().
    connect(rovnomerne, &QPushButton::clicked, this, [this] {
        PasyBarev::RozmistiRovnomerne(ePasy->Pasy);
        ePasy->update();
    });
    connect(standard, &QPushButton::clicked, this, [this] {
        ePasy->Pasy = VychoziBarvyListy();
        ePasy->update();
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 200);
}

// Closing the window counts like Storno: anything but Accepted returns before pasy is written. The
// scale starts from the caller's bands on every call, so nothing is left over from an earlier one.
bool TNastaveniBarevTerenuForm::Nastav(tBarvyListy &pasy) {
    ePasy->Pasy = pasy;
    if (exec() != QDialog::Accepted) return false;
    pasy = ePasy->Pasy;
    return true;
}

// -------------------------------------------------------------------------------- TTerenForm

namespace TerenForm {

// Values of 1 and below share the text for no emphasis: 5 gives "5", while 1, 0 and -3 give "-
// žádné -".
QString TextZvyrazneni(int32_t po) { return po > 1 ? QString::number(po) : QStringLiteral("- žádné -"); }

// Whatever is not a whole number above 1 means no emphasis, so "- žádné -", "2.5", "1" and an
// empty text all give 0, while " 5 " gives 5. The wording of the empty choice therefore plays no
// part in reading. A stored 1 turns into 0 after OK.
int32_t CtiZvyrazneni(const QString &text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok && v > 1 ? v : 0;
}

void NastavPismo(QFontComboBox *pismo, const QString &nazev) {
    // The sample follows the font the name stands for; the edit shows the name itself, which
    // a machine without that font would otherwise swap for its substitute on every OK.
    pismo->setCurrentFont(QFont(nazev));
    // This has to come second, because setCurrentFont puts a family name of its own choice into
    // the edit.
    pismo->setEditText(nazev);
}

// A text of spaces alone counts as empty too, and then the stored name is kept; " Arial " gives
// "Arial".
QString DejPismo(const QFontComboBox *pismo, const QString &ulozene) {
    const QString nazev = pismo->currentText().trimmed();
    return nazev.isEmpty() ? ulozene : nazev;
}

// The terrain is written by the dialog's Ok before exec returns, so on true the caller can use the
// new values at once, and on false the dialog has written nothing. A null terrain gives false
// without showing a dialog.
bool Otevri(tTeren *teren, QWidget *rodic) {
    if (!teren) return false;
    TTerenForm f(rodic);
    f.Nastav2(teren, false);
    return f.exec() == QDialog::Accepted;
}

} // namespace TerenForm

namespace {

// The button is switched to BGRA as soon as it is made, since Nastav2 and Ok exchange colours with
// it in that form. The parent owns it.
tBarva *NovaBarva(QWidget *rodic, const QString &popisek, const char *jmeno) {
    auto *b = new tBarva(rodic, popisek);
    b->setObjectName(QString::fromLatin1(jmeno));
    b->PrepniDoBgra();
    b->setMinimumSize(90, 22);
    return b;
}

QLineEdit *NovyEditTerenu(QWidget *rodic, const char *jmeno) {
    auto *e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    return e;
}

// The item's index is the stored thickness itself, 0 to 12. Nastav2 selects by it and Ok stores
// it, so the items must stay in this order without gaps, and a change of the upper limit must also
// reach the two limits of 12 in Nastav2.
QComboBox *TloustkyCar(QWidget *rodic, const char *jmeno) {
    auto *c = new QComboBox(rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    c->setToolTip(QStringLiteral("Tloušťka čáry v měřítku 1 : 100"));
    for (int k = 0; k <= 12; ++k) c->addItem(Prom::DejTextTloustkyCary(uint8_t(k), 100));
    return c;
}

// A stored number shown short; OK on the field left as shown keeps every digit.
void ZobrazCislo(QLineEdit *e, double v) { UNI::ZobrazPresneCislo(e, v, false); }

} // namespace

TTerenForm::TTerenForm(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Vlastnosti modelace terénu"));
    // The band editor opens on top of this dialog, with this dialog as its parent.
    UpravPasy = [this](tBarvyListy &pasy) {
        TNastaveniBarevTerenuForm f(this);
        return f.Nastav(pasy);
    };
    auto *hlavni = new QVBoxLayout(this);
    eStranky = new QTabWidget(this);
    // Every tab in sight with its whole name: no scroll arrows, no elided names.
    eStranky->setUsesScrollButtons(false);
    eStranky->setElideMode(Qt::ElideNone);
    hlavni->addWidget(eStranky);

    // Page "Základní nastavení".
    auto *zakladni = new QWidget;
    auto *z = new QVBoxLayout(zakladni);
    auto *fNazev = new QFormLayout;
    eNazev = NovyEditTerenu(zakladni, "eNazev");
    fNazev->addRow(QStringLiteral("&Název modelace terénu:"), eNazev);
    z->addLayout(fNazev);
    auto *gVysky = new QGroupBox(QStringLiteral("Rozmezí zadávaných výšek:"), zakladni);
    auto *fv = new QFormLayout(gVysky);
    eChceMaxZ = NovyEditTerenu(gVysky, "eChceMaxZ");
    eChceMinZ = NovyEditTerenu(gVysky, "eChceMinZ");
    fv->addRow(QStringLiteral("Největší výška na pozemku:"), eChceMaxZ);
    fv->addRow(QStringLiteral("Nejmenší výška na pozemku:"), eChceMinZ);
    aBarvyVysek = new QPushButton(QStringLiteral("Nastavit &barvy pro odlišení výšek..."), gVysky);
    aBarvyVysek->setObjectName(QStringLiteral("aBarvyVysek"));
    aBarvyVysek->setToolTip(QStringLiteral("Nastavení barev, které se používají pro odlišení různých výšek"));
    fv->addRow(aBarvyVysek);
    z->addWidget(gVysky);
    connect(aBarvyVysek, &QPushButton::clicked, this, [this] {
        // The editor gets a copy, and Barvy changes only when it returns true. The terrain itself
        // receives the bands later, in Ok, so Storno in this dialog still drops bands already
        // confirmed in the editor.
        tBarvyListy kopie = Barvy;
        if (UpravPasy && UpravPasy(kopie)) Barvy = kopie;
    });

    auto *gPrvky = new QGroupBox(QStringLiteral("Barvy pro prvky půdorysu:"), zakladni);
    auto *hp = new QHBoxLayout(gPrvky);
    ePrvkyPrevadetBarvy = new QCheckBox(QStringLiteral("&Převádět barvy prvků"), gPrvky);
    ePrvkyBarvaNejtmavsi = NovaBarva(gPrvky, QStringLiteral("Nejtmavší"), "ePrvkyBarvaNejtmavsi");
    ePrvkyBarvaNejsvetlejsi = NovaBarva(gPrvky, QStringLiteral("Nejsvětlejší"), "ePrvkyBarvaNejsvetlejsi");
    hp->addWidget(ePrvkyPrevadetBarvy);
    hp->addWidget(ePrvkyBarvaNejtmavsi);
    hp->addWidget(ePrvkyBarvaNejsvetlejsi);
    z->addWidget(gPrvky);

    auto *g3D = new QGroupBox(QStringLiteral("Barvy pro prvky terénu ve 3D:"), zakladni);
    auto *h3 = new QHBoxLayout(g3D);
    eBarvaUsecky3D = NovaBarva(g3D, QStringLiteral("Úsečky"), "eBarvaUsecky3D");
    eBarvaDulUsecky3D = NovaBarva(g3D, QStringLiteral("Důležité úsečky"), "eBarvaDulUsecky3D");
    h3->addWidget(eBarvaUsecky3D);
    h3->addWidget(eBarvaDulUsecky3D);
    z->addWidget(g3D);

    auto *gVrst = new QGroupBox(QStringLiteral("Vrstevnice (spojují místa se stejnou výškou):"), zakladni);
    auto *fvr = new QFormLayout(gVrst);
    eKrokVrstevnic = NovyEditTerenu(gVrst, "eKrokVrstevnic");
    fvr->addRow(QStringLiteral("Rozteč vykreslovaných vrstevnic:"), eKrokVrstevnic);
    eBarvaVrstevnice = NovaBarva(gVrst, QStringLiteral("Základní vrstevnice"), "eBarvaVrstevnice");
    eTloustkaVrstevnicZakladni = TloustkyCar(gVrst, "eTloustkaVrstevnicZakladni");
    auto *r1 = new QHBoxLayout;
    r1->addWidget(eBarvaVrstevnice);
    r1->addWidget(new QLabel(QStringLiteral("Tloušťka čáry:"), gVrst));
    r1->addWidget(eTloustkaVrstevnicZakladni);
    fvr->addRow(r1);
    eBarvaVrstevniceZvyraznena = NovaBarva(gVrst, QStringLiteral("Zvýrazněné vrstevnice"), "eBarvaVrstevniceZvyraznena");
    eTloustkaVrstevnicZvyraznena = TloustkyCar(gVrst, "eTloustkaVrstevnicZvyraznena");
    auto *r2 = new QHBoxLayout;
    r2->addWidget(eBarvaVrstevniceZvyraznena);
    r2->addWidget(new QLabel(QStringLiteral("Tloušťka čáry:"), gVrst));
    r2->addWidget(eTloustkaVrstevnicZvyraznena);
    fvr->addRow(r2);
    eZvyrazneniVrstevnicPo = new QComboBox(gVrst);
    eZvyrazneniVrstevnicPo->setObjectName(QStringLiteral("eZvyrazneniVrstevnicPo"));
    // Editable, so that steps outside the list, such as 3, can be typed; CtiZvyrazneni sorts out
    // whatever is entered.
    eZvyrazneniVrstevnicPo->setEditable(true);
    eZvyrazneniVrstevnicPo->addItems({QStringLiteral("- žádné -"), QStringLiteral("2"), QStringLiteral("4"),
                                      QStringLiteral("5"), QStringLiteral("10")});
    fvr->addRow(QStringLiteral("Zvýraznění vrstevnic:"), eZvyrazneniVrstevnicPo);
    z->addWidget(gVrst);

    auto *gMriz = new QGroupBox(QStringLiteral("Mřížka (znázornění průběhu terénu):"), zakladni);
    auto *fm = new QFormLayout(gMriz);
    eKrokMrizky = NovyEditTerenu(gMriz, "eKrokMrizky");
    fm->addRow(QStringLiteral("Velikost vykreslované mřížky:"), eKrokMrizky);
    eBarvaMrizka = NovaBarva(gMriz, QStringLiteral("Barva mřížky"), "eBarvaMrizka");
    fm->addRow(eBarvaMrizka);
    z->addWidget(gMriz);

    auto *gVyk = new QGroupBox(QStringLiteral("Odkop a násyp:"), zakladni);
    auto *fk = new QFormLayout(gVyk);
    eBarvaOdkop = NovaBarva(gVyk, QStringLiteral("Barva pro odkop"), "eBarvaOdkop");
    eBarvaNasyp = NovaBarva(gVyk, QStringLiteral("Barva pro násyp"), "eBarvaNasyp");
    eBarvaTerenBezeZmeny = NovaBarva(gVyk, QStringLiteral("Nezměněný terén"), "eBarvaTerenBezeZmeny");
    auto *r3 = new QHBoxLayout;
    r3->addWidget(eBarvaOdkop);
    r3->addWidget(eBarvaNasyp);
    r3->addWidget(eBarvaTerenBezeZmeny);
    fk->addRow(r3);
    eKrokCarVykopu = NovyEditTerenu(gVyk, "eKrokCarVykopu");
    eKrokCarVykopu->setToolTip(QStringLiteral("Zadejte rozteč čar, které spojují místa se stejným odkopem či násypem; "
                                              "hodnota 0 způsobí, že se čáry vykreslovat nebudou"));
    fk->addRow(QStringLiteral("Rozteč vykreslovaných čar:"), eKrokCarVykopu);
    z->addWidget(gVyk);
    // The page was made without a parent, and the tab widget takes it over here. Being added first
    // makes it page 0, the number Nastav2 and Ok rely on.
    eStranky->addTab(zakladni, QStringLiteral("Základní nastavení"));

    // Page "Popisky terénu".
    auto *popisky = new QWidget;
    auto *pv = new QVBoxLayout(popisky);
    // The two groups have the same fields, each with letters of its own: the first group takes
    // the first letters, the second the letters the page leaves.
    const auto skupinaPisma = [&](const QString &nazev, QFontComboBox *&pismo, QLineEdit *&velikost, QCheckBox **prizn,
                                  const char *predpona, const std::array<const char *, 7> &texty) {
        // Fills the members through the references pismo and velikost and the five entries of
        // prizn. In texty, item 0 labels the font, item 1 the size and items 2 to 6 the check
        // boxes, so box i takes its text from i + 2. The texts go through fromUtf8 because they
        // hold Czech letters.
        auto *g = new QGroupBox(nazev, popisky);
        auto *f = new QFormLayout(g);
        pismo = new QFontComboBox(g);
        pismo->setObjectName(QStringLiteral("e%1Pismo").arg(QLatin1String(predpona)));
        f->addRow(QString::fromUtf8(texty[0]), pismo);
        velikost = new QLineEdit(g);
        velikost->setObjectName(QStringLiteral("e%1Velikost").arg(QLatin1String(predpona)));
        f->addRow(QString::fromUtf8(texty[1]), velikost);
        auto *h = new QHBoxLayout;
        // This order fixes the meaning of indexes 0 to 4 in eVysky and ePoznamky. The arrays in
        // Nastav2 and the assignments in Ok count on it, so a change here has to be made in all
        // three places.
        const char *jmena[5] = {"Tucne", "Kurziva", "Podtrzene", "Preskrtnute", "VsechnaVelka"};
        for (int i = 0; i < 5; ++i) {
            prizn[i] = new QCheckBox(QString::fromUtf8(texty[size_t(i) + 2]), g);
            // The prefix and the name are joined: "Vysky" and "Tucne" give "eVyskyTucne".
            prizn[i]->setObjectName(QStringLiteral("e%1%2").arg(QLatin1String(predpona), QLatin1String(jmena[i])));
            h->addWidget(prizn[i]);
        }
        f->addRow(h);
        auto *ukazka = new QLabel(QStringLiteral("abcABCýřůÝŘŮ123+?!"), g);
        ukazka->setToolTip(QStringLiteral("Ukázka písma, kontrola diakritiky"));
        // Follows the text of the edit, not the chosen list item, so the sample changes with
        // typing and also when NastavPismo sets the name. With the label as its context, the
        // connection ends together with the label.
        connect(pismo, &QComboBox::editTextChanged, ukazka, [ukazka](const QString &n) { ukazka->setFont(QFont(n)); });
        f->addRow(ukazka);
        pv->addWidget(g);
    };
    skupinaPisma(QStringLiteral("Písmo pro výšky bodů:"), eVyskyPismo, eVyskyVelikost, eVysky, "Vysky",
                 {"&Písmo:", "&Velikost:", "&Tučné", "&Kurzíva", "Po&dtržené", "Př&eškrtnuté", "Všech&na velká"});
    skupinaPisma(QStringLiteral("Písmo pro čísla bodů a poznámky:"), ePoznamkyPismo, ePoznamkyVelikost, ePoznamky,
                 "Poznamky",
                 {"Pí&smo:", "Ve&likost:", "T&učné", "Kur&zíva", "Podt&ržené", "Pře&škrtnuté", "Vše&chna velká"});
    pv->addStretch(1);
    // Page 1, where Ok sends the user when one of the two font sizes is wrong.
    eStranky->addTab(popisky, QStringLiteral("Popisky terénu"));

    auto *tlacitka = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("aOk"));
    auto *storno = new QPushButton(QStringLiteral("Storno"), this);
    ok->setDefault(true);
    tlacitka->addStretch(1);
    tlacitka->addWidget(ok);
    tlacitka->addWidget(storno);
    hlavni->addLayout(tlacitka);
    // OK runs through Ok, which accepts only after all numbers have been read; Storno closes at
    // once and leaves the terrain alone.
    connect(ok, &QPushButton::clicked, this, &TTerenForm::Ok);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
}

// Fills every field from the terrain and keeps the pointer for Ok. The dialog does not own the
// terrain, which must live until the dialog is done. With null the fields stay as they were and Ok
// will reject.
void TTerenForm::Nastav2(tTeren *teren, bool novy) {
    fTer = teren;
    fNovy = novy;
    if (!teren) return;
    const tTeren &t = *teren;
    // A working copy, which the band editor changes and Ok writes back.
    Barvy = t.BarvyListy;
    eNazev->setText(t.Nazev);
    ZobrazCislo(eChceMaxZ, t.ChceMaxZ);
    ZobrazCislo(eChceMinZ, t.ChceMinZ);
    ePrvkyPrevadetBarvy->setChecked(t.PrvkyPrevadetBarvy);
    ePrvkyBarvaNejtmavsi->SetBarvaBgra(t.PrvkyBarvaNejtmavsiBgra);
    ePrvkyBarvaNejsvetlejsi->SetBarvaBgra(t.PrvkyBarvaNejsvetlejsiBgra);
    eBarvaUsecky3D->SetBarvaBgra(t.BarvaUsecky3DBgra);
    eBarvaDulUsecky3D->SetBarvaBgra(t.BarvaDulUsecky3DBgra);
    ZobrazCislo(eKrokVrstevnic, t.KrokVrstevnic);
    eBarvaVrstevnice->SetBarvaBgra(t.BarvaVrstevniceBgra);
    eBarvaVrstevniceZvyraznena->SetBarvaBgra(t.BarvaVrstevniceZvyraznenaBgra);
    // A stored thickness above 12 has no item and shows as the last one, so OK then stores 12: a
    // 20 comes back as 12. The limit matches the items made by TloustkyCar.
    eTloustkaVrstevnicZakladni->setCurrentIndex(std::min<int>(t.TloustkaVrstevnicZakladni, 12));
    eTloustkaVrstevnicZvyraznena->setCurrentIndex(std::min<int>(t.TloustkaVrstevnicZvyraznena, 12));
    eZvyrazneniVrstevnicPo->setEditText(TerenForm::TextZvyrazneni(t.ZvyrazneniVrstevnicPo));
    ZobrazCislo(eKrokMrizky, t.KrokMrizky);
    eBarvaMrizka->SetBarvaBgra(t.BarvaMrizkaBgra);
    eBarvaOdkop->SetBarvaBgra(t.BarvaOdkopBgra);
    eBarvaNasyp->SetBarvaBgra(t.BarvaNasypBgra);
    eBarvaTerenBezeZmeny->SetBarvaBgra(t.BarvaTerenBezeZmenyBgra);
    ZobrazCislo(eKrokCarVykopu, t.KrokCarVykopu);
    TerenForm::NastavPismo(eVyskyPismo, t.VyskyPismo);
    ZobrazCislo(eVyskyVelikost, t.VyskyVelikost);
    // The order must be that of the check boxes: bold, italic, underlined, struck out, capitals.
    const bool vysky[5] = {t.VyskyTucne, t.VyskyKurziva, t.VyskyPodtrzene, t.VyskySkrtnute, t.VyskyVsechnaVelka};
    const bool pozn[5] = {t.PoznamkyTucne, t.PoznamkyKurziva, t.PoznamkyPodtrzene, t.PoznamkySkrtnute,
                          t.PoznamkyVsechnaVelka};
    for (int i = 0; i < 5; ++i) {
        eVysky[i]->setChecked(vysky[i]);
        ePoznamky[i]->setChecked(pozn[i]);
    }
    TerenForm::NastavPismo(ePoznamkyPismo, t.PoznamkyPismo);
    ZobrazCislo(ePoznamkyVelikost, t.PoznamkyVelikost);
    eStranky->setCurrentIndex(0);
}

// Runs in two phases: first all seven numbers go into local variables, then everything is written
// to the terrain. A wrong number ends the first phase with the dialog still open, so the user can
// correct it and press OK again.
void TTerenForm::Ok() {
    if (!fTer) {
        reject();
        return;
    }
    // Every number is read before anything is written: a wrong one leaves the terrain as it was.
    double maxZ, minZ, krokVrst, krokMriz, krokVyk, velVysky, velPozn;
    // Names the field being read. It is set before each read because the exception itself is not
    // asked where it came from; a newly added number needs the same pair of lines.
    QLineEdit *chybny = nullptr;
    // The seven numbers have no starting value. The catch returns, so the code after it runs only
    // when each of them has been read.
    try {
        chybny = eChceMaxZ;
        maxZ = UNI::NactiDesetinneCisloAUprav(eChceMaxZ, true);
        chybny = eChceMinZ;
        minZ = UNI::NactiDesetinneCisloAUprav(eChceMinZ, true);
        chybny = eKrokVrstevnic;
        krokVrst = UNI::NactiDesetinneCisloAUprav(eKrokVrstevnic, true);
        chybny = eKrokMrizky;
        krokMriz = UNI::NactiDesetinneCisloAUprav(eKrokMrizky, true);
        chybny = eKrokCarVykopu;
        krokVyk = UNI::NactiDesetinneCisloAUprav(eKrokCarVykopu, true);
        chybny = eVyskyVelikost;
        velVysky = UNI::NactiDesetinneCisloAUprav(eVyskyVelikost, true);
        chybny = ePoznamkyVelikost;
        velPozn = UNI::NactiDesetinneCisloAUprav(ePoznamkyVelikost, true);
    } catch (const ExChybnaHodnota &e) {
        // The page is switched first, since a field on a hidden page could not take the focus in
        // view of the user. Only the two font sizes are on page 1; the other numbers are on page
        // 0.
        eStranky->setCurrentIndex(chybny == eVyskyVelikost || chybny == ePoznamkyVelikost ? 1 : 0);
        chybny->selectAll();
        chybny->setFocus(Qt::OtherFocusReason);
        UNI::ZobrazUpozorneni(e.Zprava());
        return;
    }
    tTeren &t = *fTer;
    t.Nazev = eNazev->text().trimmed();
    t.ChceMinZ = minZ;
    t.ChceMaxZ = maxZ;
    t.KrokVrstevnic = krokVrst;
    t.ZvyrazneniVrstevnicPo = TerenForm::CtiZvyrazneni(eZvyrazneniVrstevnicPo->currentText());
    t.KrokMrizky = krokMriz;
    t.PrvkyPrevadetBarvy = ePrvkyPrevadetBarvy->isChecked();
    t.PrvkyBarvaNejtmavsiBgra = ePrvkyBarvaNejtmavsi->GetBarvaBgra();
    t.PrvkyBarvaNejsvetlejsiBgra = ePrvkyBarvaNejsvetlejsi->GetBarvaBgra();
    t.BarvyListy = Barvy;
    // Called after the height limits, the steps and the bands have been stored, so it works with
    // the new values. What is assigned below this line it would still see as it was before OK.
    t.ZjistiMeze();
    t.BarvaUsecky3DBgra = eBarvaUsecky3D->GetBarvaBgra();
    t.BarvaDulUsecky3DBgra = eBarvaDulUsecky3D->GetBarvaBgra();
    t.BarvaVrstevniceBgra = eBarvaVrstevnice->GetBarvaBgra();
    t.BarvaVrstevniceZvyraznenaBgra = eBarvaVrstevniceZvyraznena->GetBarvaBgra();
    t.BarvaMrizkaBgra = eBarvaMrizka->GetBarvaBgra();
    t.BarvaOdkopBgra = eBarvaOdkop->GetBarvaBgra();
    t.BarvaNasypBgra = eBarvaNasyp->GetBarvaBgra();
    t.BarvaTerenBezeZmenyBgra = eBarvaTerenBezeZmeny->GetBarvaBgra();
    t.KrokCarVykopu = krokVyk;
    // A combo with nothing selected returns -1, which the cast would turn into 255; the max makes
    // it 0.
    t.TloustkaVrstevnicZakladni = uint8_t(std::max(0, eTloustkaVrstevnicZakladni->currentIndex()));
    t.TloustkaVrstevnicZvyraznena = uint8_t(std::max(0, eTloustkaVrstevnicZvyraznena->currentIndex()));
    // The present name serves as the fallback, so an emptied font edit leaves the terrain's font
    // unchanged.
    t.VyskyPismo = TerenForm::DejPismo(eVyskyPismo, t.VyskyPismo);
    t.VyskyVelikost = velVysky;
    // Indexes 0 to 4 follow the order in which the constructor made the check boxes.
    t.VyskyTucne = eVysky[0]->isChecked();
    t.VyskyKurziva = eVysky[1]->isChecked();
    t.VyskyPodtrzene = eVysky[2]->isChecked();
    t.VyskySkrtnute = eVysky[3]->isChecked();
    t.VyskyVsechnaVelka = eVysky[4]->isChecked();
    t.PoznamkyPismo = TerenForm::DejPismo(ePoznamkyPismo, t.PoznamkyPismo);
    t.PoznamkyVelikost = velPozn;
    t.PoznamkyTucne = ePoznamky[0]->isChecked();
    t.PoznamkyKurziva = ePoznamky[1]->isChecked();
    t.PoznamkyPodtrzene = ePoznamky[2]->isChecked();
    t.PoznamkySkrtnute = ePoznamky[3]->isChecked();
    t.PoznamkyVsechnaVelka = ePoznamky[4]->isChecked();
    // Comes last, so exec returns Accepted only with the terrain completely written.
    accept();
}
