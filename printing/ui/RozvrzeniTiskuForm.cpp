/*
 * Shows one print layout in a dialog and writes the entries back when OK has found every number in
 * range. Nastav2 has to run first: it keeps the pointer to the layout, fills the controls and
 * takes a working copy of the layer visibility. The texts of the two size fields are the one
 * record of the sheet size. The format, orientation, reserve and swap buttons rewrite those texts,
 * and Obnov then reads them back to decide which buttons look pressed. Colours stay in the swatch
 * buttons and layers in the working copy until OKClick stores them.
 */
#include "printing/ui/RozvrzeniTiskuForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <cmath>

#include "core/Barva.h"
#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "core/ui/UNIVstup.h"
#include "core/ui/VyberBarvy.h"
#include "printing/PohledyKamery.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/Tisk.h"
#include "project/Projekt.h"

// Empty until the program assigns it. The layers button tests it before the call, because calling
// an empty std::function throws.
std::function<bool(tProjekt *, const QString &, tViditelnostVrstev &, bool)> TRozvrzeniTiskuForm::OtevritVrstvy;

namespace {
// Written as the fields read it back: no thousand separators ("1169", never "1,169").
QString TextMm(Currency c) { return UNI::KratkyTvarCisla(c.Double()); }
// Taken once from the whole side, not from each edge: 210 becomes 190. NastavFormat subtracts it
// and Obnov adds it back to recognise the sheet, so both have to use this one value.
Currency Rezerva() { return Currency::ZCelych(20); }
// The text as a sheet dimension, 0 when it does not evaluate.
Currency Rozmer(const QLineEdit *e) {
    // Obnov runs on each keystroke, so a half-typed number is normal here and must not raise a
    // message. The zero it yields matches no paper format, with or without the reserve. OKClick
    // reads the fields separately, with their ranges.
    try {
        return Currency::ZDouble(UNI::DesetinneCisloZTextu(e->text()));
    } catch (const ExHortana &) {
        return Currency();
    }
}
// A sheet of paper with a folded corner, upright or on its side, in the buttons' text colour.
QIcon IkonaListu(bool naSirku, const QColor &barva) {
    // The rectangles below are measured for this 16 pixel square. QRect::right() is x + width - 1,
    // so the sheet on its side spans 1 to 13 across and 3 to 11 down.
    constexpr int kStrana = 16;
    QPixmap pm(kStrana, kStrana);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(barva, 1));
    const QRect list = naSirku ? QRect(1, 3, 13, 9) : QRect(3, 1, 9, 13);
    const int roh = 3;
    // The outline cuts off the top right corner and repeats its first point to close. On its side
    // it runs from (1,3) to (10,3), then down to (13,6), (13,11), (1,11) and back.
    const QPoint body[] = {list.topLeft(), QPoint(list.right() - roh, list.top()), QPoint(list.right(), list.top() + roh),
                           list.bottomRight(), list.bottomLeft(), list.topLeft()};
    p.drawPolyline(body, 6);
    // These two lines draw the inner edges of the fold; the slanted part of the outline is its
    // third side.
    p.drawLine(list.right() - roh, list.top(), list.right() - roh, list.top() + roh);
    p.drawLine(list.right() - roh, list.top() + roh, list.right(), list.top() + roh);
    return QIcon(pm);
}
}  // namespace

namespace RozvrzeniTiskuForm {
// The button itself is the store for the colour, in a dynamic property. A button that was never
// given one returns 0, the same as "no colour".
TAlphaColor BarvaTlacitka(const QPushButton *b) { return b->property("barvaBgra").toUInt(); }
void NastavBarvuTlacitka(QPushButton *b, TAlphaColor barva) {
    // Stored before the test for 0, so that BarvaTlacitka returns exactly what was set. The whole
    // value is kept, alpha included, while the style sheet below shows the opaque #rrggbb part.
    b->setProperty("barvaBgra", barva);
    // 0 is "no colour" (several items that differ): a plain button, not a black one.
    if (barva == 0) {
        // Clearing the style sheet also removes the look left by an earlier colour.
        b->setStyleSheet(QString());
        return;
    }
    const QColor c = QColor::fromRgba(barva);
    // The caption stays readable on a dark colour as on a light one.
    const bool tmava = 299 * c.red() + 587 * c.green() + 114 * c.blue() < 128000;
    b->setStyleSheet(QStringLiteral("background-color: %1; color: %2")
                         .arg(c.name(), tmava ? QStringLiteral("white") : QStringLiteral("black")));
}
}  // namespace RozvrzeniTiskuForm

TRozvrzeniTiskuForm::TRozvrzeniTiskuForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Rozvržení tisku"));
    // Two columns, so that the dialog and its buttons fit a screen 800 pixels tall: the
    // sheet on the left, its placing, overlaps and layers on the right.
    auto *sloupce = new QHBoxLayout;
    fHlavniLayout->addLayout(sloupce);
    auto *vlevo = new QVBoxLayout;
    auto *vpravo = new QVBoxLayout;
    sloupce->addLayout(vlevo);
    sloupce->addLayout(vpravo);
    // The groups below are added through l, which is switched to the right column halfway through
    // the constructor.
    QVBoxLayout *l = vlevo;
    auto *fn = new QFormLayout;
    eNazev = new QLineEdit(pHlavni);
    eNazev->setObjectName(QStringLiteral("eNazev"));
    fn->addRow(QStringLiteral("&Název rozvržení tisku:"), eNazev);
    l->addLayout(fn);

    auto *gRozmery = new QGroupBox(QStringLiteral("Rozměry výkresu [mm]:"), pHlavni);
    auto *gr = new QGridLayout(gRozmery);
    eSirka = new QLineEdit(gRozmery);
    eSirka->setObjectName(QStringLiteral("eSirka"));
    eVyska = new QLineEdit(gRozmery);
    eVyska->setObjectName(QStringLiteral("eVyska"));
    auto *lSirka = new QLabel(QStringLiteral("&Šířka čistého formátu:"), gRozmery);
    lSirka->setBuddy(eSirka);
    gr->addWidget(lSirka, 0, 0);
    gr->addWidget(eSirka, 0, 1);
    auto *lVyska = new QLabel(QStringLiteral("Výška čistého &formátu:"), gRozmery);
    lVyska->setBuddy(eVyska);
    gr->addWidget(lVyska, 1, 0);
    gr->addWidget(eVyska, 1, 1);
    auto *tlacitka = new QHBoxLayout;
    // Buttons line up in the order of the calls. A button made with prepinac flips its own checked
    // state on a click, before its clicked handler runs.
    auto nove = [&](const QString &text, const QString &napoveda, bool prepinac) {
        auto *b = new QToolButton(gRozmery);
        b->setText(text);
        b->setToolTip(napoveda);
        b->setCheckable(prepinac);
        tlacitka->addWidget(b);
        return b;
    };
    const char *nazvy[5] = {"A0", "A1", "A2", "A3", "A4"};
    fIkonaNaVysku = IkonaListu(false, palette().color(QPalette::ButtonText));
    fIkonaNaSirku = IkonaListu(true, palette().color(QPalette::ButtonText));
    // Counts down so that A4 stands first in the row, while the array index stays the format
    // number that NastavFormat and Obnov use.
    for (int i = 4; i >= 0; --i) {
        // "A&4": Alt with the format's digit presses its button.
        aFormat[size_t(i)] = nove(QStringLiteral("A&%1").arg(nazvy[i][1]),
                                  QStringLiteral("Nastavit rozměry podle formátu %1").arg(QLatin1String(nazvy[i])), true);
        aFormat[size_t(i)]->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        aFormat[size_t(i)]->setIcon(fIkonaNaVysku);
        // Clicking a format that is already pressed releases it first; the Obnov at the end of
        // NastavFormat presses it again.
        connect(aFormat[size_t(i)], &QToolButton::clicked, this, [this, i] { NastavFormat(i); });
    }
    aFormatNaVysku = nove(QStringLiteral("Na výšk&u"), QStringLiteral("Nastavit orientaci na výšku"), true);
    aFormatNaSirku = nove(QStringLiteral("Na ší&řku"), QStringLiteral("Nastavit orientaci na šířku"), true);
    aFormatRezerva20 = nove(QStringLiteral("Re&zerva 20 mm"),
                            QStringLiteral("Použít rozměry o 20 mm menší, než je skutečný rozměr standardních formátů "
                                           "papíru, aby zůstala rezerva pro nepotisknutelné okraje. Doporučujeme zapnout "
                                           "v případě, že chcete, aby celý tisk byl na 1 list papíru."),
                            true);
    // The starting state for a sheet that matches no format: Obnov then leaves the reserve alone,
    // so the first format pressed comes out 20 mm smaller.
    aFormatRezerva20->setChecked(true);
    aProhoditRozmery = nove(QStringLiteral("Vy&měnit rozměry"), QStringLiteral("Vyměnit rozměry"), false);
    gr->addLayout(tlacitka, 2, 0, 1, 2);
    l->addWidget(gRozmery);
    // The buttons use clicked, which setChecked does not emit, so Obnov can set their states
    // without starting these handlers.
    connect(aFormatNaVysku, &QToolButton::clicked, this, [this] { NaVysku(); });
    connect(aFormatNaSirku, &QToolButton::clicked, this, [this] { NaSirku(); });
    // A click has flipped the reserve already: the size follows.
    connect(aFormatRezerva20, &QToolButton::clicked, this, [this] { PouzijRezervu(); });
    connect(aProhoditRozmery, &QToolButton::clicked, this, [this] { ProhoditRozmery(); });
    // Unlike clicked, textChanged is also emitted by setText. Code that fills both size fields
    // therefore passes through Obnov with one new and one old side, and has to call Obnov again
    // once both are in.
    connect(eSirka, &QLineEdit::textChanged, this, [this] { Obnov(); });
    connect(eVyska, &QLineEdit::textChanged, this, [this] { Obnov(); });

    auto *gZnacky = new QGroupBox(pHlavni);
    auto *gz = new QGridLayout(gZnacky);
    // Each colour button is named after the marks it colours, so that its hint and a message
    // about it say which of the three "Barva" buttons is meant; each underlines a letter of
    // its own (the height's field takes "f" so that "v" is left for the third).
    auto radek = [&](QCheckBox *&c, QPushButton *&b, const QString &text, const QString &napoveda, int r,
                     const char *jmeno, const QString &barva) {
        // c and b are references to the form's member pointers, so each call of radek also fills
        // in the two members passed to it.
        c = new QCheckBox(text, gZnacky);
        c->setToolTip(napoveda);
        gz->addWidget(c, r, 0);
        b = new QPushButton(barva, gZnacky);
        b->setObjectName(QLatin1String(jmeno));
        // The mnemonic sign is dropped for the hint: "&Rámeček kolem celého výkresu" becomes
        // "Barva: rámeček kolem celého výkresu".
        b->setToolTip(QStringLiteral("Barva: %1").arg(QString(text).remove(QLatin1Char('&')).toLower()));
        gz->addWidget(b, r, 1);
        QPushButton *tlacitko = b;
        connect(tlacitko, &QPushButton::clicked, this, [this, tlacitko] { ZvolBarvu(tlacitko); });
    };
    radek(eTisknoutRamecek, eRamecekBarva, QStringLiteral("&Rámeček kolem celého výkresu"),
          QStringLiteral("Vytisknout rámeček kolem celého výkresu"), 0, "eRamecekBarva", QStringLiteral("&Barva"));
    radek(eTisknoutHraniceA4, eHraniceA4Barva, QStringLiteral("Značky pro &skládání na A4"),
          QStringLiteral("Vytisknout značky, podle nichž se výkres bude skládat na velikost A4"), 1,
          "eHraniceA4Barva", QStringLiteral("B&arva"));
    eZobrazovatHraniceA4 = new QCheckBox(QStringLiteral("Zobrazova&t hranice A4 na obrazovce"), gZnacky);
    gz->addWidget(eZobrazovatHraniceA4, 2, 0);
    radek(ePresahZnacky, ePresahZnackyBarva, QStringLiteral("Značky pro sestavení vý&kresu"),
          QStringLiteral("Vytisknout značky, podle kterých se složí výkres rozdělený na několik listů papíru"), 3,
          "ePresahZnackyBarva", QStringLiteral("Bar&va"));
    l->addWidget(gZnacky);

    auto *gOkraje = new QGroupBox(QStringLiteral("Minimální velikost okrajů [mm]:"), pHlavni);
    auto *fo = new QFormLayout(gOkraje);
    eMinHorni = new QLineEdit(gOkraje);
    eMinHorni->setObjectName(QStringLiteral("eMinHorni"));
    eMinDolni = new QLineEdit(gOkraje);
    eMinDolni->setObjectName(QStringLiteral("eMinDolni"));
    eMinLevy = new QLineEdit(gOkraje);
    eMinLevy->setObjectName(QStringLiteral("eMinLevy"));
    eMinPravy = new QLineEdit(gOkraje);
    eMinPravy->setObjectName(QStringLiteral("eMinPravy"));
    fo->addRow(QStringLiteral("Na&hoře:"), eMinHorni);
    fo->addRow(QStringLiteral("&Dole:"), eMinDolni);
    fo->addRow(QStringLiteral("V&levo:"), eMinLevy);
    fo->addRow(QStringLiteral("V&pravo:"), eMinPravy);
    auto *pozn = new QLabel(QStringLiteral("Zadejte, jak daleko od hrany papíru se má tisknout. Pokud zadáte menší okraje, "
                                           "než umí vaše tiskárna, okraje se tiskárně automaticky přizpůsobí, aby žádná "
                                           "část výkresu nechyběla. Výchozí hodnota je 5 mm."),
                            gOkraje);
    pozn->setWordWrap(true);
    // Never narrower than it asks to be: narrower, it needs more lines than the height the
    // window was laid out with, and its last line runs into the check box below.
    pozn->setMinimumWidth(pozn->sizeHint().width());
    // The height of a wrapped text depends on its width, so this has to follow the minimum width
    // set above.
    pozn->setMinimumHeight(pozn->heightForWidth(pozn->minimumWidth()));
    fo->addRow(pozn);
    eAzKeKrajum = new QCheckBox(QStringLiteral("&Ignorovat skutečné okraje tiskárny, tisknout až k hraně papíru"), gOkraje);
    fo->addRow(eAzKeKrajum);
    connect(eAzKeKrajum, &QCheckBox::clicked, this, [this] { Obnov(); });
    l->addWidget(gOkraje);

    vlevo->addStretch(1);
    // From here on the groups go to the right column.
    l = vpravo;
    auto *fz = new QFormLayout;
    eZarovnaniX = new QComboBox(pHlavni);
    // The position in the list is the value stored in the layout, 0 to 2, for both alignments.
    // Reordering the entries would change the meaning of stored layouts.
    eZarovnaniX->addItems({QStringLiteral("vlevo"), QStringLiteral("na střed"), QStringLiteral("vpravo")});
    eZarovnaniY = new QComboBox(pHlavni);
    eZarovnaniY->addItems({QStringLiteral("nahoru"), QStringLiteral("na střed"), QStringLiteral("dolů")});
    fz->addRow(QStringLiteral("Vodorovné zarovnání:"), eZarovnaniX);
    fz->addRow(QStringLiteral("Svislé zarovnání:"), eZarovnaniY);
    l->addLayout(fz);

    auto *gPresah = new QGroupBox(QStringLiteral("Přesah stránek [mm]:"), pHlavni);
    gPresah->setToolTip(QStringLiteral("Přesah sousedních stránek (při rozdělení výkresu na více listů papíru)"));
    auto *fp = new QFormLayout(gPresah);
    ePresahX = new QLineEdit(gPresah);
    ePresahX->setObjectName(QStringLiteral("ePresahX"));
    ePresahY = new QLineEdit(gPresah);
    ePresahY->setObjectName(QStringLiteral("ePresahY"));
    fp->addRow(QStringLiteral("Vodorovně:"), ePresahX);
    fp->addRow(QStringLiteral("Svisle:"), ePresahY);
    l->addWidget(gPresah);

    auto *gVrstvy = new QGroupBox(QStringLiteral("Nastavení vrstev:"), pHlavni);
    auto *fv = new QVBoxLayout(gVrstvy);
    // Radio buttons with the same parent exclude each other, so checking one in Nastav2 is enough
    // to release the other.
    eVrstvyGlobalni = new QRadioButton(QStringLiteral("použít nastavení platné pro &celý projekt"), gVrstvy);
    eVrstvyIndividualni = new QRadioButton(QStringLiteral("nastavit viditelnost vrst&ev pro toto rozvržení tisku"), gVrstvy);
    aVrstvy = new QToolButton(gVrstvy);
    aVrstvy->setText(QStringLiteral("Viditelnost vrstev..."));
    aVrstvy->setToolTip(QStringLiteral("Nastavit viditelnost vrstev"));
    fv->addWidget(eVrstvyGlobalni);
    fv->addWidget(eVrstvyIndividualni);
    fv->addWidget(aVrstvy);
    l->addWidget(gVrstvy);
    vpravo->addStretch(1);
    connect(eVrstvyGlobalni, &QRadioButton::clicked, this, [this] { Obnov(); });
    connect(eVrstvyIndividualni, &QRadioButton::clicked, this, [this] { Obnov(); });
    connect(aVrstvy, &QToolButton::clicked, this, [this] {
        // No hourglass: the layer dialog waits for the user.
        if (OtevritVrstvy)
            // A layout's empty set shows the project's own layers.
            OtevritVrstvy(Projekt, QStringLiteral("Rozvržení tisku \"%1\"").arg(eNazev->text()), TempViditelneVrstvy, true);
        // Set on every press, whether or not the layers were changed, so OK then drops the 3D
        // previews.
        ObnovitNahledy = true;
    });
}

// Changes the swatch alone; the layout gets the colour on OK. A cancelled picker leaves the button
// as it was.
void TRozvrzeniTiskuForm::ZvolBarvu(QPushButton *b) {
    // The program's own colour picker, as every other colour swatch opens it.
    TAlphaColor c = RozvrzeniTiskuForm::BarvaTlacitka(b);
    TVyberBarvyForm vyber(this);
    if (vyber.VyberBarvuBgra(c, false) == QDialog::Accepted) RozvrzeniTiskuForm::NastavBarvuTlacitka(b, c);
}

// Fills the form from aRT, which must not be null and has to outlive the dialog, since OKClick
// writes through the same pointer.
void TRozvrzeniTiskuForm::Nastav2(tRozvrzeniTisku *aRT, tProjekt *aProjekt, bool aNovy) {
    rt = aRT;
    Projekt = aProjekt;
    Novy = aNovy;
    Programove = true;
    eNazev->setText(rt->Nazev);
    // This already triggers Obnov while the height field still holds its previous text; the Obnov
    // at the end settles the buttons from both sides.
    eSirka->setText(TextMm(rt->Sirka));
    eVyska->setText(TextMm(rt->Vyska));
    eMinHorni->setText(TextMm(rt->MinHorni));
    eMinDolni->setText(TextMm(rt->MinDolni));
    eMinLevy->setText(TextMm(rt->MinLevy));
    eMinPravy->setText(TextMm(rt->MinPravy));
    ePresahX->setText(TextMm(rt->PresahX));
    ePresahY->setText(TextMm(rt->PresahY));
    eTisknoutRamecek->setChecked(rt->TisknoutRamecek);
    eTisknoutHraniceA4->setChecked(rt->TisknoutHraniceA4);
    eZobrazovatHraniceA4->setChecked(rt->ZobrazithraniceA4);
    ePresahZnacky->setChecked(rt->PresahZnacky);
    eAzKeKrajum->setChecked(rt->AzKeKrajum);
    RozvrzeniTiskuForm::NastavBarvuTlacitka(eRamecekBarva, rt->RamecekBarvaBgra);
    RozvrzeniTiskuForm::NastavBarvuTlacitka(eHraniceA4Barva, rt->HraniceA4BarvaBgra);
    RozvrzeniTiskuForm::NastavBarvuTlacitka(ePresahZnackyBarva, rt->PresahZnackyBarvaBgra);
    // A stored value above 2 is shown as the last entry, and OK then saves it as 2.
    eZarovnaniX->setCurrentIndex(std::min<int>(rt->ZarovnaniX, 2));
    eZarovnaniY->setCurrentIndex(std::min<int>(rt->ZarovnaniY, 2));
    (rt->ViditelneVrstvyPouzit ? eVrstvyIndividualni : eVrstvyGlobalni)->setChecked(true);
    // The layer dialog edits this copy, so cancelling the form leaves the layout's own set
    // unchanged.
    TempViditelneVrstvy.Assign(&rt->ViditelneVrstvy);
    PuvodniViditelneVrstvyPouzit = rt->ViditelneVrstvyPouzit;
    Programove = false;
    Obnov();
}

// Derives the look of the buttons from the field texts and changes no text itself, so it cannot
// set off textChanged again. It may be called at any time after the constructor, also in the
// middle of a programmatic change.
void TRozvrzeniTiskuForm::Obnov() {
    aVrstvy->setEnabled(eVrstvyIndividualni->isChecked());
    const Currency w = Rozmer(eSirka), h = Rozmer(eVyska);
    // NastavFormat, ProhoditRozmery and Nastav2 reach this point with the flag already raised;
    // restoring the old value instead of clearing it keeps it raised for them.
    const bool staryStav = Programove;
    Programove = true;
    aFormatNaSirku->setChecked(w > h);
    // A square sheet, or two fields that do not evaluate, counts as upright.
    aFormatNaVysku->setChecked(!(w > h));
    for (QToolButton *b : aFormat) b->setIcon(w > h ? fIkonaNaSirku : fIkonaNaVysku);
    // The sheet among A0 .. A5 either way round, exactly or with the reserve.
    auto najdi = [&](Currency a, Currency b) {
        // The table is searched one entry further than there are buttons. An A5 sheet gives 5: the
        // reserve is released and no format button is pressed.
        for (int i = 0; i < 6; ++i) {
            const auto &f = Tisk::FormatyPapiru[i];
            if ((a == f.Kratsi && b == f.Delsi) || (a == f.Delsi && b == f.Kratsi)) return i;
        }
        return -1;
    };
    int format = najdi(w, h);
    if (format >= 0) {
        // An exact match is tried first and means that no reserve was taken off.
        aFormatRezerva20->setChecked(false);
    } else {
        // 190 x 277 matches nothing as it stands; with 20 added to each side it is 210 x 297, so
        // A4 and the reserve are both pressed. If this fails too, the reserve button stays as the
        // user left it.
        format = najdi(w + Rezerva(), h + Rezerva());
        if (format >= 0) aFormatRezerva20->setChecked(true);
    }
    for (int i = 0; i < 5; ++i) aFormat[size_t(i)]->setChecked(i == format);
    Programove = staryStav;
    // The greyed margins keep their numbers, and OKClick still reads and stores them.
    for (QLineEdit *e : {eMinHorni, eMinDolni, eMinLevy, eMinPravy}) e->setEnabled(!eAzKeKrajum->isChecked());
}

// Takes the orientation and the reserve from the buttons' current states. A3 on its side with the
// reserve gives 420 - 20 = 400 by 297 - 20 = 277.
void TRozvrzeniTiskuForm::NastavFormat(int index) {
    if (index < 0 || index > 4) return;
    const auto &f = Tisk::FormatyPapiru[index];
    // Both sides are worked out before either field is written, because the first setText runs
    // Obnov on a mixed pair and may flip the orientation button read here.
    Currency w = aFormatNaSirku->isChecked() ? f.Delsi : f.Kratsi;
    Currency h = aFormatNaSirku->isChecked() ? f.Kratsi : f.Delsi;
    if (aFormatRezerva20->isChecked()) {
        w -= Rezerva();
        h -= Rezerva();
    }
    Programove = true;
    eSirka->setText(TextMm(w));
    eVyska->setText(TextMm(h));
    Programove = false;
    // Needed even after the two setText calls: when the texts are already the same, textChanged is
    // not emitted and a button released by the click would stay up.
    Obnov();
}

// For callers other than the button's own click. A click has flipped the state already, and coming
// through here would flip it back.
void TRozvrzeniTiskuForm::PrepniRezervu() {
    aFormatRezerva20->setChecked(!aFormatRezerva20->isChecked());
    PouzijRezervu();
}

// Applies the new reserve state to the pressed format: A4 at 190 x 277 goes to 210 x 297 when the
// reserve is released. With no format pressed the size stays, and the state counts for the next
// format chosen.
void TRozvrzeniTiskuForm::PouzijRezervu() {
    for (int i = 4; i >= 0; --i)
        if (aFormat[size_t(i)]->isChecked()) {
            // Obnov, called inside, sets the format buttons anew, so the loop must not go on
            // reading them.
            NastavFormat(i);
            return;
        }
}

void TRozvrzeniTiskuForm::NaVysku() {
    if (Programove) return;
    // Swaps only when the sheet is on its side, so a second press does not turn it back.
    if (Rozmer(eSirka) > Rozmer(eVyska)) ProhoditRozmery();
    // With nothing to swap, this presses the orientation button again after the click released it.
    Obnov();
}

void TRozvrzeniTiskuForm::NaSirku() {
    if (Programove) return;
    if (!(Rozmer(eSirka) > Rozmer(eVyska))) ProhoditRozmery();
    Obnov();
}

// Exchanges the texts, not the numbers, so an entry that does not evaluate yet moves across
// unchanged.
void TRozvrzeniTiskuForm::ProhoditRozmery() {
    Programove = true;
    const QString w = eSirka->text();
    eSirka->setText(eVyska->text());
    eVyska->setText(w);
    Programove = false;
    Obnov();
}

void TRozvrzeniTiskuForm::OKClick() {
    // Every number first: a wrong one leaves the layout untouched.
    double hodnoty[8];
    // pole, od, po and hodnoty share one order, and the assignments to rt below pick the values by
    // the same index. A new field needs its place in all of them.
    QLineEdit *pole[8] = {eSirka, eVyska, eMinHorni, eMinDolni, eMinLevy, eMinPravy, ePresahX, ePresahY};
    // A sheet of 1 mm to 100 m (a roll of a plotter); margins and overlaps up to 1 m. Beyond
    // them a number is a typing slip: the field says its range and keeps the focus.
    const double od[8] = {1, 1, 0, 0, 0, 0, 0, 0};
    using RozvrzeniTiskuForm::kNejvetsiOkrajMm, RozvrzeniTiskuForm::kNejvetsiRozmerMm;
    const double po[8] = {kNejvetsiRozmerMm, kNejvetsiRozmerMm, kNejvetsiOkrajMm, kNejvetsiOkrajMm,
                          kNejvetsiOkrajMm, kNejvetsiOkrajMm, kNejvetsiOkrajMm, kNejvetsiOkrajMm};
    for (int i = 0; i < 8; ++i) hodnoty[i] = UNI::NactiDesetinneCisloVRozsahu(pole[i], false, od[i], po[i]);
    auto mm = [](double v) { return Currency::ZDouble(v); };
    rt->Nazev = eNazev->text();
    rt->Sirka = mm(hodnoty[0]);
    rt->Vyska = mm(hodnoty[1]);
    rt->MinHorni = mm(hodnoty[2]);
    rt->MinDolni = mm(hodnoty[3]);
    rt->MinLevy = mm(hodnoty[4]);
    rt->MinPravy = mm(hodnoty[5]);
    rt->PresahX = mm(hodnoty[6]);
    rt->PresahY = mm(hodnoty[7]);
    rt->TisknoutRamecek = eTisknoutRamecek->isChecked();
    rt->TisknoutHraniceA4 = eTisknoutHraniceA4->isChecked();
    rt->ZobrazithraniceA4 = eZobrazovatHraniceA4->isChecked();
    rt->PresahZnacky = ePresahZnacky->isChecked();
    rt->AzKeKrajum = eAzKeKrajum->isChecked();
    // A swatch holding 0 is written back as 0, and an untouched one returns the value Nastav2 gave
    // it, alpha included.
    rt->RamecekBarvaBgra = RozvrzeniTiskuForm::BarvaTlacitka(eRamecekBarva);
    rt->HraniceA4BarvaBgra = RozvrzeniTiskuForm::BarvaTlacitka(eHraniceA4Barva);
    rt->PresahZnackyBarvaBgra = RozvrzeniTiskuForm::BarvaTlacitka(ePresahZnackyBarva);
    rt->ZarovnaniX = uint8_t(eZarovnaniX->currentIndex());
    rt->ZarovnaniY = uint8_t(eZarovnaniY->currentIndex());
    rt->ViditelneVrstvyPouzit = eVrstvyIndividualni->isChecked();
    rt->ViditelneVrstvy.Assign(&TempViditelneVrstvy);
    // Comes after all fields are stored. The project pointer may be null; the layout is written
    // all the same.
    if (Projekt) Projekt->EndOp();
    // Other visible layers show another garden in the layout's 3D views.
    if (ObnovitNahledy || rt->ViditelneVrstvyPouzit != PuvodniViditelneVrstvyPouzit)
        PohledyKamery::ZrusNahledy3DPohledu(rt->Prvky);
    // Last, so that the layout is complete when the dialog closes with mrOk.
    done(ModalniVysledek::mrOk);
}
