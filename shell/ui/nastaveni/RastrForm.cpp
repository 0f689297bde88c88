/*
 * Edits the grid settings of one project (tRastrObj): display style, step, colours, highlighting,
 * origin and rotation, print sizes, placement and cover. Nastav copies the stored values into the
 * controls and has to run before the dialog is shown, because showEvent reads the selection's
 * angles through the project it sets. While the dialog is open, small handlers keep the choices
 * consistent, for instance switching the grid on when its step or colour is changed. Nothing
 * reaches the project until OKClick has read the controls into a local copy and assigns that copy
 * in one go. The flag nastavuji holds the handlers back while Nastav fills the controls.
 */
#include "shell/ui/nastaveni/RastrForm.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>
#include <cmath>

#include "canvas/ui/frKryti.h"
#include "core/UNIZpravy.h"
#include "core/ui/Barva.h"
#include "core/ui/Popisek.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "planview/ui/OtaceniPodleVzoru.h"
#include "project/Projekt.h"

using PomuckyFormulare::Pojmenuj;

namespace {
// The smallest size of a grid that is shown: a millimetre.
constexpr double kNejmensiVelikost = 0.001;
// Shows a stored micron count in millimetres: 250 becomes 0.25. TextNaMikrony is the way back.
QString MikronyNaText(int16_t um) { return UNI::KratkyTvarCisla(double(um) / 1000.0); }
// Reads millimetres and gives whole microns from 0 to 5000: 0.25 gives 250, a negative number
// gives 0 and 7 is held at 5000, well inside int16_t.
int16_t TextNaMikrony(QLineEdit *e) {
    const double mm = UNI::NactiDesetinneCislo(e);
    // Rounded, not cut: 1.005 * 1000 comes out just below 1005 in binary and a plain cast would
    // give 1004.
    const double um = std::round(mm * 1000.0);
    // NaN and the far ends fall to the nearest bound instead of wrapping the 16-bit field.
    if (!(um > 0)) return 0;
    return int16_t(std::min(um, 5000.0));
}
// The two directions of the selection that the guide-line dialogs offer as well, each with
// its icon (a side of a vertex drawn with the other side as grey reference).
tUhlyPodlePrvku UhlyZVyberu(const tProjekt *projekt, const QFont &pismo) {
    // Collects what showEvent puts on the two buttons and their label: for each direction whether
    // it is valid, its angle in radians and its icon, then the label text. A direction that is not
    // valid keeps an empty icon.
    tOtaceniPodlePrvku o;
    o.ZjistiUhlyPodlePrvku(projekt);
    tUhlyPodlePrvku u;
    tSeznamIkonUhlu ikony;
    for (int i = 0; i < 2; ++i) {
        u.Platny[i] = o.UhlyPlatne[i];
        u.UhelRad[i] = o.UhlyRad[i];
        if (!u.Platny[i]) continue;
        OtaceniPodleVzoru::DoplnIkony(ikony, i);
        // The index 1 - i is the opposite direction; its angle is marked as usable for the icon
        // only if the selection goes by a point and that direction is valid too.
        OtaceniPodleVzoru::PridejIkonuUhlu(ikony, pismo, o.UhlyRad[i], o.PodleBodu && o.UhlyPlatne[1 - i],
                                            o.UhlyRad[1 - i]);
        u.Ikony[i] = ikony.Ikona(i);
    }
    // NastavPopisek writes into a label, so a temporary one receives the text and just the string
    // is kept.
    QLabel popisek;
    o.NastavPopisek(&popisek);
    u.Popisek = popisek.text();
    return u;
}
} // namespace

// Builds four groups in a two by two grid with a row for placement and cover below. The controls
// get no project values here; pr is set by Nastav.
TRastrForm::TRastrForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Nastavení rastru"));
    setProperty("HelpContext", 127);
    auto *mrizka = new QGridLayout;
    fHlavniLayout->addLayout(mrizka);

    auto *gZobr = new QGroupBox(QStringLiteral("Zobrazení rastru:"), pHlavni);
    auto *lz = new QVBoxLayout(gZobr);
    const char *zobrJmena[4] = {"Zobr0", "Zobr1", "Zobr2", "Zobr3"};
    const char *zobrTexty[4] = {"&nezobrazovat", "zobrazovat &tečky", "&čárkovaná čára", "plná čá&ra"};
    // The index of a button is the value stored in tRastrObj::Zobr, so the order of the names and
    // texts must not change: 0 is hidden, 1 dots, 2 a dashed line, 3 a full line.
    for (int i = 0; i < 4; ++i) {
        Zobr[i] = Pojmenuj(new QRadioButton(QString::fromUtf8(zobrTexty[i]), gZobr), zobrJmena[i]);
        lz->addWidget(Zobr[i]);
        // The signal clicked comes from the user's action and not from setChecked, so the handlers
        // that switch the display to dots do not set off ZobrazeniKliknuto.
        connect(Zobr[i], &QRadioButton::clicked, this, [this] { ZobrazeniKliknuto(); });
    }
    auto *lk = new QHBoxLayout;
    Krok = Pojmenuj(new QLineEdit(gZobr), "Krok");
    // A grid's step is a size: a step below zero would be drawn as its size while the plan's
    // thinning of a dense grid and the snapping took it as none.
    UNI::NastavRozsah(Krok, 0, PomuckyFormulare::kNejvetsiRozmer);
    lk->addWidget(UNI::Popisek(QStringLiteral("&Velikost rastru:"), Krok, gZobr));
    lk->addWidget(Krok);
    lz->addLayout(lk);
    xBarvaRastru = Pojmenuj(new tBarva(gZobr, QStringLiteral("B&arva rastru")), "xBarvaRastru");
    // The colour buttons work in BGRA because Nastav and OKClick exchange colours with the
    // settings in that form.
    xBarvaRastru->PrepniDoBgra();
    lz->addWidget(xBarvaRastru);
    Prichyt = Pojmenuj(new QCheckBox(QStringLiteral("&Povolit přichytávání k rastru"), gZobr), "Prichyt");
    lz->addWidget(Prichyt);
    lz->addWidget(new QLabel(QStringLiteral("(je třeba držet stisknutou klávesu Alt)"), gZobr));
    mrizka->addWidget(gZobr, 0, 0);

    auto *gOdlis = new QGroupBox(QStringLiteral("Zvýraznění:"), pHlavni);
    auto *lo = new QVBoxLayout(gOdlis);
    const char *odlisJmena[3] = {"Odlis0", "Odlis1", "Odlis2"};
    const char *odlisTexty[3] = {"nepo&užívat", "každá &5.", "každá &10."};
    // Here too the index is the stored value (Odlisit): 0 is no highlighting, 1 every fifth, 2
    // every tenth.
    for (int i = 0; i < 3; ++i) {
        Odlis[i] = Pojmenuj(new QRadioButton(QString::fromUtf8(odlisTexty[i]), gOdlis), odlisJmena[i]);
        lo->addWidget(Odlis[i]);
    }
    xBarvaRastru2 = Pojmenuj(new tBarva(gOdlis, QStringLiteral("Zvýraznění ra&stru")), "xBarvaRastru2");
    xBarvaRastru2->PrepniDoBgra();
    lo->addWidget(xBarvaRastru2);
    eOdlisitVelikosti = Pojmenuj(new QCheckBox(QStringLiteral("větší teč&ky"), gOdlis), "eOdlisitVelikosti");
    eOdlisitVelikosti->setToolTip(QStringLiteral(
        "Jestliže je rastr znázorněn tečkami, mohou být zvýrazněné tečky kromě barvy odlišeny i větší velikostí"));
    lo->addWidget(eOdlisitVelikosti);
    // The group is as tall as its neighbour: the room left stays under the check box instead
    // of stretching the colour button into a block.
    lo->addStretch(1);
    mrizka->addWidget(gOdlis, 0, 1);

    auto *gPoc = new QGroupBox(QStringLiteral("Počátek a otočení rastru:"), pHlavni);
    auto *lp = new QGridLayout(gPoc);
    PocX = Pojmenuj(new QLineEdit(gPoc), "PocX");
    lp->addWidget(UNI::Popisek(QStringLiteral("Horizontálně (&X):"), PocX, gPoc), 0, 0);
    lp->addWidget(PocX, 0, 1);
    PocY = Pojmenuj(new QLineEdit(gPoc), "PocY");
    lp->addWidget(UNI::Popisek(QStringLiteral("Vertikálně (&Y):"), PocY, gPoc), 1, 0);
    lp->addWidget(PocY, 1, 1);
    aPosunPodlePrvku = Pojmenuj(new QPushButton(QStringLiteral("Posun pod&le prvku"), gPoc), "aPosunPodlePrvku");
    aPosunPodlePrvku->setToolTip(
        QStringLiteral("Posunout počátek rastru na vybraný bod aktivního prvku, případně na střed aktivního prvku"));
    lp->addWidget(aPosunPodlePrvku, 2, 1);
    lp->addWidget(new QLabel(QStringLiteral("Otočení [°]:"), gPoc), 3, 0);
    eOtoceni = Pojmenuj(new QLineEdit(gPoc), "eOtoceni");
    lp->addWidget(eOtoceni, 3, 1);
    lPodlePrvku = Pojmenuj(new QLabel(QStringLiteral("Podle prvku:"), gPoc), "lPodlePrvku");
    lp->addWidget(lPodlePrvku, 4, 0);
    auto *tlacitka = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        aPodlePrvku[i] = new QToolButton(gPoc);
        aPodlePrvku[i]->setObjectName(QStringLiteral("aPodlePrvku%1").arg(i));
        aPodlePrvku[i]->setToolTip(QStringLiteral("Otočit podle označeného prvku"));
        tlacitka->addWidget(aPodlePrvku[i]);
        connect(aPodlePrvku[i], &QToolButton::clicked, this, [this, i] { PodlePrvku(i); });
    }
    tlacitka->addStretch(1);
    lp->addLayout(tlacitka, 4, 1);
    connect(aPosunPodlePrvku, &QPushButton::clicked, this, [this] { PosunPodlePrvku(); });
    mrizka->addWidget(gPoc, 1, 0);

    auto *gTisk = new QGroupBox(QStringLiteral("Nastavení pro tisk:"), pHlavni);
    auto *lt = new QGridLayout(gTisk);
    xTiskBarva = Pojmenuj(new tBarva(gTisk, QStringLiteral("Barva rastru")), "xTiskBarva");
    xTiskBarva->PrepniDoBgra();
    xTiskBarva2 = Pojmenuj(new tBarva(gTisk, QStringLiteral("Zvýraznění rastru")), "xTiskBarva2");
    xTiskBarva2->PrepniDoBgra();
    lt->addWidget(xTiskBarva, 0, 0);
    lt->addWidget(xTiskBarva2, 0, 1);
    const char *tiskJmena[4] = {"eTiskPrumerTecek", "eTiskPrumerTecek2", "eTiskTloustkaCary", "eTiskTloustkaCary2"};
    const char *tiskTexty[4] = {"Průměr základních t&eček [mm]:", "Prů&měr zvýrazněných teček [mm]:",
                                "Tloušťka základních čar [mm]:", "Tloušťka zvýrazněných čar [mm]:"};
    // Addresses of the member pointers let one loop create the four fields and store each in its
    // own member. Row 0 holds the colour buttons, hence i + 1 below.
    QLineEdit **tiskEdity[4] = {&eTiskPrumerTecek, &eTiskPrumerTecek2, &eTiskTloustkaCary, &eTiskTloustkaCary2};
    for (int i = 0; i < 4; ++i) {
        *tiskEdity[i] = Pojmenuj(new QLineEdit(gTisk), tiskJmena[i]);
        lt->addWidget(UNI::Popisek(QString::fromUtf8(tiskTexty[i]), *tiskEdity[i], gTisk), i + 1, 0);
        lt->addWidget(*tiskEdity[i], i + 1, 1);
    }
    mrizka->addWidget(gTisk, 1, 1);

    auto *radek = new QHBoxLayout;
    // The two placements in a panel of their own: radio buttons are exclusive with every
    // radio button below their parent.
    auto *pPoradi = new QWidget(pHlavni);
    auto *lPoradi = new QHBoxLayout(pPoradi);
    lPoradi->setContentsMargins(0, 0, 0, 0);
    eZobrazitVPopredi0 = Pojmenuj(new QRadioButton(QStringLiteral("Zobrazit v po&zadí (pod prvky)"), pPoradi), "eZobrazitVPopredi0");
    eZobrazitVPopredi1 = Pojmenuj(new QRadioButton(QStringLiteral("Zobrazit v popře&dí (nad prvky)"), pPoradi), "eZobrazitVPopredi1");
    lPoradi->addWidget(eZobrazitVPopredi0);
    lPoradi->addWidget(eZobrazitVPopredi1);
    radek->addWidget(pPoradi);
    frKryti = Pojmenuj(new TfrKrytiFrame(pHlavni), "frKryti");
    radek->addWidget(frKryti, 1);
    fHlavniLayout->addLayout(radek);

    // textChanged is emitted for setText as well as for typing, so filling the field in Nastav
    // would reach KrokZmenen; that is why the handlers test nastavuji.
    connect(Krok, &QLineEdit::textChanged, this, [this] { KrokZmenen(); });
    connect(xBarvaRastru, &tBarva::OnChange, this, [this] { BarvaZmenena(true); });
    connect(xTiskBarva, &tBarva::OnChange, this, [this] { BarvaZmenena(true); });
    connect(xBarvaRastru2, &tBarva::OnChange, this, [this] { BarvaZmenena(false); });
    connect(xTiskBarva2, &tBarva::OnChange, this, [this] { BarvaZmenena(false); });
    auto *f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
    // OKClick reads numbers and may refuse one by raising, so F9 runs it inside the error-handling
    // wrapper, as the double click does.
    connect(f9, &QShortcut::activated, this, [this] { VzorForm::SpustSOsetrenim([this] { OKClick(); }); });
    // A double click on a display choice confirms the dialog.
    for (QRadioButton *z : Zobr) z->installEventFilter(this);
}

// By the time the double click arrives, its first click has already checked the button and run
// ZobrazeniKliknuto, so OKClick sees the new choice and a step corrected from 0 to 1. Returning
// true ends the event here; other events go on to the base class.
bool TRastrForm::eventFilter(QObject *o, QEvent *e) {
    if (e->type() == QEvent::MouseButtonDblClick)
        for (QRadioButton *z : Zobr)
            if (o == z) {
                VzorForm::SpustSOsetrenim([this] { OKClick(); });
                return true;
            }
    return TVzorBezPaneluOkForm::eventFilter(o, e);
}

// Fills the controls from the project's grid. The pointer is dereferenced at once and kept for
// showEvent and OKClick, so it must be valid and outlive the dialog's use.
void TRastrForm::Nastav(tProjekt *projekt) {
    pr = projekt;
    nastavuji = true;
    const tRastrObj &r = pr->Rastr;
    // A stored value beyond the last button is shown as the last one instead of indexing past the
    // array: 7 selects button 3, and OK then stores 3.
    Zobr[std::min<int>(r.Zobr, 3)]->setChecked(true);
    // Decimals as stored: OK on a field left alone writes back the very value, not 15 digits of it.
    UNI::ZobrazPresneCislo(Krok, r.Velikost, false);
    xBarvaRastru->SetBarvaBgra(r.BarvaBgra);
    Odlis[std::min<int>(r.Odlisit, 2)]->setChecked(true);
    xBarvaRastru2->SetBarvaBgra(r.Barva2Bgra);
    eOdlisitVelikosti->setChecked(r.OdlisitVelikosti);
    Prichyt->setChecked(r.Prichyt);
    UNI::ZobrazPresneCislo(PocX, r.PlusX, false);
    UNI::ZobrazPresneCislo(PocY, r.PlusY, false);
    UNI::ZobrazPresneCislo(eOtoceni, r.OtoceniStupne, false);
    xTiskBarva->SetBarvaBgra(r.TiskBarvaBgra);
    xTiskBarva2->SetBarvaBgra(r.TiskBarva2Bgra);
    eTiskPrumerTecek->setText(MikronyNaText(r.TiskPrumerTecek));
    eTiskPrumerTecek2->setText(MikronyNaText(r.TiskPrumerTecek2));
    eTiskTloustkaCary->setText(MikronyNaText(r.TiskTloustkaCaryMikron));
    eTiskTloustkaCary2->setText(MikronyNaText(r.TiskTloustkaCary2Mikron));
    (r.ZobrazitVPopredi ? eZobrazitVPopredi1 : eZobrazitVPopredi0)->setChecked(true);
    // The percentage as shown, kept for comparison in OKClick: a stored 0.256 is shown as 26, and
    // while the box still says 26 the 0.256 is not overwritten.
    fKrytiNaplnene = int(std::lround(r.Kryti * 100));
    frKryti->SetHodnota(fKrytiNaplnene);
    tObjektHT *prvek = nullptr;
    // The active point is taken once, while filling. The coordinates count only if the result is
    // true, which showEvent uses to enable the button and PosunPodlePrvku checks again.
    MuzePosunoutNaPrvek = pr->DejSouradniceAktivnihoBodu(PosunNaPrvekX, PosunNaPrvekY, prvek);
    nastavuji = false;
}

// The angles are worked out on each showing, so the buttons match the selection at that moment. An
// empty caption leaves the label's present text in place.
void TRastrForm::showEvent(QShowEvent *e) {
    Uhly = UhlyZVyberu(pr, font());
    for (int i = 0; i < 2; ++i) {
        aPodlePrvku[i]->setIcon(Uhly.Ikony[i]);
        aPodlePrvku[i]->setEnabled(Uhly.Platny[i]);
    }
    aPosunPodlePrvku->setEnabled(MuzePosunoutNaPrvek);
    lPodlePrvku->setEnabled(Uhly.Platny[0] || Uhly.Platny[1]);
    if (!Uhly.Popisek.isEmpty()) lPodlePrvku->setText(Uhly.Popisek);
    VzorForm::VycentrujNaHlavnimOkne(this);
    TVzorBezPaneluOkForm::showEvent(e);
}

// Puts the angle of direction i into the rotation field in degrees, from 0 up to but not including
// 360. The index is tested before Platny[i] is read. Only the text changes; the project gets it on
// OK.
void TRastrForm::PodlePrvku(int i) {
    if (i < 0 || i > 1 || !Uhly.Platny[i]) return;
    double a = Uhly.UhelRad[i] * 180.0 / M_PI;
    // Whole turns are removed towards zero, so the sign stays and the next line lifts a negative
    // rest: -450 becomes -90 and then 270.
    a -= 360.0 * std::trunc(a / 360.0);
    if (a < 0) a += 360.0;
    if (a >= 360.0) a = 0;  // -1e-14 + 360 rounds up to 360
    eOtoceni->setText(UNI::FormatCisla(QStringLiteral("%g"), {a}));
    // With the text selected and focused, typing replaces the offered angle straight away.
    eOtoceni->selectAll();
    eOtoceni->setFocus();
}

// Offers the active point as the grid's origin, rounded to four decimals. OKClick reads the origin
// back from these fields, so the rounded numbers are what gets stored.
void TRastrForm::PosunPodlePrvku() {
    if (!MuzePosunoutNaPrvek) return;
    PocX->setText(UNI::FormatCisla(QStringLiteral("%.4f"), {PosunNaPrvekX}));
    PocY->setText(UNI::FormatCisla(QStringLiteral("%.4f"), {PosunNaPrvekY}));
}

// Changing the step while the grid is hidden turns it on as dots; a style already chosen stays.
// Any change of the text counts, even clearing it.
void TRastrForm::KrokZmenen() {
    if (nastavuji) return;
    if (Zobr[0]->isChecked()) Zobr[1]->setChecked(true);
}

// The screen and print colours share this handler. Picking a basic colour (zakladni) shows a
// hidden grid as dots and replaces a step of 0 by 1; picking a highlight colour while highlighting
// is off turns on every tenth.
void TRastrForm::BarvaZmenena(bool zakladni) {
    if (nastavuji) return;
    if (zakladni) {
        if (Zobr[0]->isChecked()) Zobr[1]->setChecked(true);
        // The colour stays picked even when the size cannot be read; the message says why.
        VzorForm::SpustSOsetrenim([this] {
            // The setText re-enters KrokZmenen, which finds a style other than hidden already
            // checked and does nothing.
            if (UNI::NactiDesetinneCislo(Krok) == 0) Krok->setText(QStringLiteral("1"));
        });
    } else if (Odlis[0]->isChecked()) {
        Odlis[2]->setChecked(true);
    }
}

// Choosing a visible style with the step written as 0 offers 1, since OKClick refuses a shown grid
// below 0.001. It compares the text itself, so other entries are left for OKClick to judge.
void TRastrForm::ZobrazeniKliknuto() {
    if (nastavuji || Zobr[0]->isChecked()) return;
    if (Krok->text() == QStringLiteral("0")) Krok->setText(QStringLiteral("1"));
}

// Gathers the controls into a local copy and hands it to the project only at the end. A number
// refused on the way leaves by an exception, so the project keeps its old grid and the dialog is
// not closed.
void TRastrForm::OKClick() {
    tRastrObj r;
    // Starting from the stored values keeps whatever is not set below, such as a cover left alone.
    r.Assign(&pr->Rastr);
    for (int i = 0; i < 4; ++i)
        if (Zobr[i]->isChecked()) r.Zobr = uint8_t(i);
    // For a hidden grid this reading stands, and the stricter lower limit of 0.001 is not applied.
    r.Velikost = UNI::NactiDesetinneCisloAUprav(Krok, true);
    // A grid that is shown needs a size: one of 0 (or none typed) would show nothing. Refused
    // with the range, as a negative size is.
    if (r.Zobr != 0) r.Velikost = UNI::NactiDesetinneCisloVRozsahu(Krok, false, kNejmensiVelikost, PomuckyFormulare::kNejvetsiRozmer);
    r.BarvaBgra = xBarvaRastru->GetBarvaBgra();
    for (int i = 0; i < 3; ++i)
        if (Odlis[i]->isChecked()) r.Odlisit = uint8_t(i);
    r.Barva2Bgra = xBarvaRastru2->GetBarvaBgra();
    r.OdlisitVelikosti = eOdlisitVelikosti->isChecked();
    r.Prichyt = Prichyt->isChecked();
    r.PlusX = UNI::NactiDesetinneCisloAUprav(PocX, true);
    r.PlusY = UNI::NactiDesetinneCisloAUprav(PocY, true);
    const double otoceni = UNI::NactiDesetinneCislo(eOtoceni);
    // The finite test comes first because clamp would let NaN through. Rotation is limited, not
    // wrapped: 400 is stored as 360 and -30 stays -30.
    r.OtoceniStupne = std::isfinite(otoceni) ? std::clamp(otoceni, -360.0, 360.0) : 0.0;
    r.TiskBarvaBgra = xTiskBarva->GetBarvaBgra();
    r.TiskBarva2Bgra = xTiskBarva2->GetBarvaBgra();
    r.TiskPrumerTecek = TextNaMikrony(eTiskPrumerTecek);
    r.TiskPrumerTecek2 = TextNaMikrony(eTiskPrumerTecek2);
    r.TiskTloustkaCaryMikron = TextNaMikrony(eTiskTloustkaCary);
    r.TiskTloustkaCary2Mikron = TextNaMikrony(eTiskTloustkaCary2);
    r.ZobrazitVPopredi = eZobrazitVPopredi1->isChecked();
    // A cover between two whole percents stays as stored while the box is left alone.
    if (frKryti->Hodnota() != fKrytiNaplnene) r.Kryti = float(frKryti->Hodnota()) / 100.0f;
    pr->Rastr.Assign(&r);
    done(ModalniVysledek::mrOk);
}
