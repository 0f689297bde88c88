/*
 * Edits the placement of one or several print areas on a printed sheet: the plan frame each one
 * shows, its scale or size, its position and what is drawn in it. The constructor builds the
 * fields and wires their signals, Nastav fills them from the selected areas, two refresh methods
 * keep the results and the enabled state in step with the input, and OKClick writes everything
 * back. With several areas, a setting they do not share is left empty or undecided, and OKClick
 * leaves such a setting as it was in each area. While Nastav fills the fields, fNastavuji silences
 * the signal handlers; colours are written back only when their change flags are set.
 */
#include "dialogs/features/ui/OblastTiskuForm.h"

#include "core/ui/VyberBarvy.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "core/ui/VzorForm.h"
#include "dialogs/features/ui/SlouceniPrvku.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "printing/OblastTisku.h"
#include "printing/ui/RozvrzeniTiskuForm.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {

using PomuckyFormulare::Pojmenuj;
using PomuckyFormulare::RadekPresSirku;
using PomuckyFormulare::ZapisZaskrtnuti;

// A field for values the form computes or takes from the plan. It is read-only, so its text can
// still be selected and copied, and nothing typed ever has to be parsed from it.
QLineEdit *JenProCteni(QWidget *rodic, const char *jmeno, const QString &napoveda) {
    auto *e = Pojmenuj(new QLineEdit(rodic), jmeno);
    e->setReadOnly(true);
    e->setToolTip(napoveda);
    return e;
}

// Three decimals, which for metres means whole millimetres. Nastav also uses it for the position
// and size edits, where the full value is kept beside the shown text.
QString Metry(double m) { return UNI::FormatCisla(QStringLiteral("%.3n"), {m}); }

// The cast is unchecked, so the selection handed to this form must hold nothing but print areas;
// OKClick relies on the same rule.
const tOblastTiskuVTisku &Oblast(const tObjektHT *o) { return *static_cast<const tOblastTiskuVTisku *>(o); }

// The frame of the project's elements with the id, or nullptr.
IRamecProTisk *NajdiRamec(tProjekt *p, int32_t id) {
    // A negative id means no frame. The first element with the id decides: when it is not a print
    // frame, the search ends there with nullptr and does not look further.
    if (!p || id < 0) return nullptr;
    for (int i = 0; i < p->VsechnyPrvky.Count(); ++i) {
        tObjektHT *e = p->VsechnyPrvky.GetItem(i);
        if (e && e->IdPrvku() == id) return e->JakoRamecProTisk();
    }
    return nullptr;
}

} // namespace

// Creates the widgets without values; Nastav must run before the form is of use. The signals are
// connected last, when every widget the handlers touch already exists.
TOblastTiskuForm::TOblastTiskuForm(QWidget *parent) : TVecForm(parent) {
    // The source and the scale side by side, so that the dialog and its buttons fit a screen
    // 800 pixels tall.
    auto *hl = ZalozObsah<QHBoxLayout>(QStringLiteral("Umístění oblasti pro tisk"), 100);

    auto *gZdroj = new QGroupBox(QStringLiteral("Zdroj dat pro tisk:"), Obsah);
    auto *fZdroj = new QFormLayout(gZdroj);
    eRamec = Pojmenuj(new QComboBox(gZdroj), "eRamec");
    eRamec->setMaxVisibleItems(20);
    eRamec->setToolTip(QStringLiteral("Oblasti tisku je třeba nejprve definovat v půdoryse"));
    fZdroj->addRow(QStringLiteral("Oblast pro &tisk:"), eRamec);
    eSirka = JenProCteni(gZdroj, "eSirka", QStringLiteral("Šířka je převzata z půdorysu"));
    eVyska = JenProCteni(gZdroj, "eVyska", QStringLiteral("Výška je převzata z půdorysu"));
    fZdroj->addRow(QStringLiteral("Šířka [m]:"), eSirka);
    fZdroj->addRow(QStringLiteral("Výška [m]:"), eVyska);
    eObsahPudorys = Pojmenuj(new QRadioButton(QStringLiteral("půdor&ys"), gZdroj), "eObsahPudorys");
    eObsahTeren = Pojmenuj(new QRadioButton(QStringLiteral("t&erénní modelace"), gZdroj), "eObsahTeren");
    fZdroj->addRow(QStringLiteral("Tisknout:"), RadekPresSirku(gZdroj, {eObsahPudorys, eObsahTeren}));
    eRamecek = Pojmenuj(new QCheckBox(QStringLiteral("Tisknout &rámeček okolo"), gZdroj), "eRamecek");
    eBarvaRamecku = Pojmenuj(new QPushButton(QStringLiteral("&Barva rámečku"), gZdroj), "eBarvaRamecku");
    fZdroj->addRow(RadekPresSirku(gZdroj, {eRamecek, eBarvaRamecku}));
    eRastr = Pojmenuj(new QCheckBox(QStringLiteral("Tisknout r&astr"), gZdroj), "eRastr");
    eTisknoutWms = Pojmenuj(new QCheckBox(QStringLiteral("Tisknout &WMS podklady"), gZdroj), "eTisknoutWms");
    eTisknoutDxf = Pojmenuj(new QCheckBox(QStringLiteral("Tisknout &DXF podklady"), gZdroj), "eTisknoutDxf");
    eTisknoutCislovaniRostlin =
        Pojmenuj(new QCheckBox(QStringLiteral("T&isknout číslování rostlin"), gZdroj), "eTisknoutCislovaniRostlin");
    for (QCheckBox *b : {eRastr, eTisknoutWms, eTisknoutDxf, eTisknoutCislovaniRostlin}) fZdroj->addRow(b);
    ePozadiBarva = Pojmenuj(new QPushButton(QStringLiteral("Barva &pozadí"), gZdroj), "ePozadiBarva");
    fZdroj->addRow(QStringLiteral("Pozadí:"), ePozadiBarva);
    // Radio buttons with the same parent exclude each other, so this pair gets a parent widget of
    // its own. Placed directly in the group box, choosing a layer mode would clear a choice made
    // in another pair.
    auto *vrstvy = new QWidget(gZdroj);
    auto *lVrstvy = new QVBoxLayout(vrstvy);
    lVrstvy->setContentsMargins(0, 0, 0, 0);
    eVrstvyGlobalni = Pojmenuj(new QRadioButton(QStringLiteral("po&užít podle rozvržení nebo projektu"), vrstvy),
                               "eVrstvyGlobalni");
    eVrstvyIndividualni = Pojmenuj(
        new QRadioButton(QStringLiteral("&nastavit viditelnost vrstev pro tuto oblast tisku"), vrstvy), "eVrstvyIndividualni");
    aVrstvy = Pojmenuj(new QToolButton(vrstvy), "aVrstvy");
    aVrstvy->setText(QStringLiteral("Viditelnost vrstev..."));
    lVrstvy->addWidget(eVrstvyGlobalni);
    lVrstvy->addWidget(eVrstvyIndividualni);
    lVrstvy->addWidget(aVrstvy);
    fZdroj->addRow(QStringLiteral("Vrstvy:"), vrstvy);
    // A separate parent for the same reason as with the layers: the hatching pair must switch
    // independently of the other radio buttons.
    auto *srafy = new QWidget(gZdroj);
    auto *lSrafy = new QVBoxLayout(srafy);
    lSrafy->setContentsMargins(0, 0, 0, 0);
    eSrafovaniGlobalni = Pojmenuj(new QRadioButton(QStringLiteral("použít podle pro&jektu"), srafy), "eSrafovaniGlobalni");
    eSrafovaniIndividualni =
        Pojmenuj(new QRadioButton(QStringLiteral("nastavit pro tuto ob&last tisku"), srafy), "eSrafovaniIndividualni");
    eSrafovaniIndividualniHodnota =
        Pojmenuj(new QCheckBox(QStringLiteral("Tis&knout šrafování"), srafy), "eSrafovaniIndividualniHodnota");
    lSrafy->addWidget(eSrafovaniGlobalni);
    lSrafy->addWidget(eSrafovaniIndividualni);
    lSrafy->addWidget(eSrafovaniIndividualniHodnota);
    fZdroj->addRow(QStringLiteral("Šrafování:"), srafy);
    hl->addWidget(gZdroj);

    auto *gMeritko = new QGroupBox(QStringLiteral("Měřítko a velikost:"), Obsah);
    auto *lMeritko = new QVBoxLayout(gMeritko);
    lMeritko->addWidget(new QLabel(QStringLiteral("Měřítko:"), gMeritko));
    eTypMeritkaZadane = Pojmenuj(
        new QRadioButton(QStringLiteral("&zadat měřítko, velikost se automaticky přizpůsobí"), gMeritko), "eTypMeritkaZadane");
    eTypMeritkaAutomatickyZaokrouhlene =
        Pojmenuj(new QRadioButton(QStringLiteral("zadat velikost, měřítko se automati&cky přizpůsobí a zaokrouhlí"), gMeritko),
                 "eTypMeritkaAutomatickyZaokrouhlene");
    eTypMeritkaAutomatickyMaximalni = Pojmenuj(
        new QRadioButton(QStringLiteral("zadat velikost, měřítko se automaticky přizpůsobí (bez zaokrou&hlení)"), gMeritko),
        "eTypMeritkaAutomatickyMaximalni");
    for (QRadioButton *r : {eTypMeritkaZadane, eTypMeritkaAutomatickyZaokrouhlene, eTypMeritkaAutomatickyMaximalni})
        lMeritko->addWidget(r);
    // Kept as a member because ObnovPovoleni later hides a whole row of this layout.
    fCisla = new QFormLayout;
    eMeritko = Pojmenuj(new QLineEdit(gMeritko), "eMeritko");
    eMeritko->setToolTip(QStringLiteral("Zadané měřítko"));
    fCisla->addRow(QStringLiteral("&Měřítko 1 : xxx"), eMeritko);
    auto *tlacitka = new QWidget(gMeritko);
    auto *lTlacitka = new QHBoxLayout(tlacitka);
    lTlacitka->setContentsMargins(0, 0, 0, 0);
    // Shortcuts for common scales. Setting the text fires textChanged, so the resulting size is
    // recomputed at once, and the selected text lets the user type another number straight over
    // it.
    for (int m : {50, 100, 150, 200, 250, 500, 1000, 1500, 2000, 2500}) {
        auto *b = new QToolButton(tlacitka);
        b->setObjectName(QStringLiteral("aMeritko%1").arg(m));
        b->setText(QStringLiteral("1:%1").arg(m));
        b->setToolTip(QStringLiteral("Použít měřítko 1 : %1").arg(m));
        connect(b, &QToolButton::clicked, this, [this, m] {
            eMeritko->setText(QString::number(m));
            eMeritko->selectAll();
            eMeritko->setFocus();
        });
        lTlacitka->addWidget(b);
        // Remembered so that ObnovPovoleni can enable the shortcuts together with the scale field.
        aMeritka << b;
    }
    fCisla->addRow(tlacitka);
    eSirkaMm = Pojmenuj(new QLineEdit(gMeritko), "eSirkaMm");
    eSirkaMm->setToolTip(QStringLiteral("Zadaná šířka; šířku je možné upravit i roztažením v rozvržení tisku"));
    eVyskaMm = Pojmenuj(new QLineEdit(gMeritko), "eVyskaMm");
    eVyskaMm->setToolTip(QStringLiteral("Zadaná výška; výšku je možné upravit i roztažením v rozvržení tisku"));
    eVyslednaSirkaMm = JenProCteni(gMeritko, "eVyslednaSirkaMm",
                                   QStringLiteral("Šířka, která se použije v závislosti na dalším nastavení"));
    eVyslednaVyskaMm = JenProCteni(gMeritko, "eVyslednaVyskaMm",
                                   QStringLiteral("Výška, která se použije v závislosti na dalším nastavení"));
    eVysledneMeritko = JenProCteni(gMeritko, "eVysledneMeritko",
                                   QStringLiteral("Měřítko, které se použije v závislosti na dalším nastavení"));
    fCisla->addRow(QStringLiteral("Výsledné měřítko 1 :"), eVysledneMeritko);
    // The entered and the resulting size share a row, and ObnovPovoleni shows at most one of the
    // two. Keeping them as separate fields means that a computed size never overwrites what the
    // user typed.
    fCisla->addRow(QStringLiteral("Šířka [mm]:"), RadekPresSirku(gMeritko, {eSirkaMm, eVyslednaSirkaMm}));
    fCisla->addRow(QStringLiteral("Výška [mm]:"), RadekPresSirku(gMeritko, {eVyskaMm, eVyslednaVyskaMm}));
    eX = Pojmenuj(new QLineEdit(gMeritko), "eX");
    eY = Pojmenuj(new QLineEdit(gMeritko), "eY");
    fCisla->addRow(QStringLiteral("&Vodorovné umístění [mm]:"), eX);
    fCisla->addRow(QStringLiteral("&Svislé umístění [mm]:"), eY);
    lMeritko->addLayout(fCisla);
    lMeritko->addStretch(1);
    hl->addWidget(gMeritko);

    // Shared by the frame list and the number fields. The guard matters because Nastav changes
    // these widgets one by one, and a refresh in between would compute from half-filled fields.
    const auto obnov = [this] {
        if (!fNastavuji) ObnovInformaceORamci();
    };
    connect(eRamec, &QComboBox::currentIndexChanged, this, obnov);
    for (QLineEdit *e : {eMeritko, eSirkaMm, eVyskaMm}) connect(e, &QLineEdit::textChanged, this, obnov);
    // Switching within a group emits toggled twice, once for the button going off and once for the
    // one going on, so this runs twice per click. Both methods only read the current state, which
    // makes the repetition harmless.
    for (QRadioButton *r : {eTypMeritkaZadane, eTypMeritkaAutomatickyZaokrouhlene, eTypMeritkaAutomatickyMaximalni,
                            eVrstvyGlobalni, eVrstvyIndividualni})
        connect(r, &QRadioButton::toggled, this, [this] {
            if (fNastavuji) return;
            ObnovPovoleni();
            ObnovInformaceORamci();
        });
    // Reacts to ticking only. Unticking leaves the button's colour alone, so ticking again brings
    // the same colour back; OKClick turns the frame off from the state of the box, not from the
    // colour.
    connect(eRamecek, &QCheckBox::stateChanged, this, [this] {
        // A frame asked for without a colour is drawn black.
        if (fNastavuji || eRamecek->checkState() != Qt::Checked) return;
        if (RozvrzeniTiskuForm::BarvaTlacitka(eBarvaRamecku) == 0) {
            RozvrzeniTiskuForm::NastavBarvuTlacitka(eBarvaRamecku, 0xFF000000u);
            // Without the flag OKClick would not write the black just chosen, and an area whose
            // stored colour is 0 would stay without a frame.
            BarvaRameckuZmenena = true;
        }
    });
    // The program's own colour picker: for the background it offers "Bez barvy", the way back
    // to a transparent area once a colour was set.
    const auto barva = [this](QPushButton *b, bool &zmenena, bool smiBezBarvy) {
        TAlphaColor c = RozvrzeniTiskuForm::BarvaTlacitka(b);
        TVyberBarvyForm vyber(this);
        if (vyber.VyberBarvuBgra(c, smiBezBarvy) != QDialog::Accepted) return;
        RozvrzeniTiskuForm::NastavBarvuTlacitka(b, c);
        zmenena = true;
    };
    connect(eBarvaRamecku, &QPushButton::clicked, this,
            [this, barva] { barva(eBarvaRamecku, BarvaRameckuZmenena, false); });
    connect(ePozadiBarva, &QPushButton::clicked, this, [this, barva] { barva(ePozadiBarva, PozadiBarvaZmenena, true); });
    connect(aVrstvy, &QToolButton::clicked, this, [this] {
        // No hourglass: the layer dialog waits for the user.
        if (TRozvrzeniTiskuForm::OtevritVrstvy)
            // A plan area's empty set shows no layer.
            TRozvrzeniTiskuForm::OtevritVrstvy(Projekt(), QStringLiteral("Oblast tisku"), TempViditelneVrstvy, false);
    });
}

tProjekt *TOblastTiskuForm::Projekt() const { return ProjektDialogu(); }

// Loads the selected areas into the fields. The selection must hold at least one area, because the
// layer set is taken from the first item without a check.
void TOblastTiskuForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    // From here until the flag is cleared the handlers stay quiet. Otherwise ticking the frame box
    // below could pass for a user's click, set the colour to black and mark it as changed.
    fNastavuji = true;
    // Every print frame of the plan, in list order, carrying its element id.
    eRamec->clear();
    if (tProjekt *p = Projekt())
        for (int i = 0; i < p->VsechnyPrvky.Count(); ++i) {
            tObjektHT *e = p->VsechnyPrvky.GetItem(i);
            IRamecProTisk *r = e ? e->JakoRamecProTisk() : nullptr;
            if (!r) continue;
            eRamec->addItem(r->DejNazevRamce() + QStringLiteral(" (") + r->DejDruhRamce() + QLatin1Char(' ') +
                                UNI::FormatCisla(QStringLiteral("%.2n m x %.2n m"), {r->DejSirkuRamce(), r->DejVyskuRamce()}) +
                                QLatin1Char(')'),
                            e->IdPrvku());
        }
    // A combo box selects its first item by itself when it is filled. Without this reset, areas
    // with different frames would appear to share the first one, and OK would assign it to all of
    // them.
    eRamec->setCurrentIndex(-1);

    // The merged pair has equal halves when the selected areas agree, which is how the settings
    // below are tested too. If the frame's id is no longer in the list, findData gives -1 and
    // nothing is selected.
    const auto ramec = SlouceneHodnoty<tOblastTiskuVTisku>(av, [](const tOblastTiskuVTisku &o) { return o.CisloRamce; });
    if (ramec.first == ramec.second) eRamec->setCurrentIndex(eRamec->findData(ramec.first));
    // A new area with only one print area to show shows that one.
    if (aNovy && eRamec->currentIndex() < 0 && eRamec->count() == 1) eRamec->setCurrentIndex(0);
    const auto x = SlouceneHodnoty<tOblastTiskuVTisku>(av, [](const tOblastTiskuVTisku &o) { return o.GetX(); });
    const auto y = SlouceneHodnoty<tOblastTiskuVTisku>(av, [](const tOblastTiskuVTisku &o) { return o.GetY(); });
    // Shown to the millimetre, kept whole: OK on a field left as shown keeps every digit.
    const auto cislo = [](QLineEdit *e, const auto &h) {
        UNI::ZobrazPresneCislo(e, h.first, UNI::StejnaCisla(h.first, h.second) ? Metry(h.first) : QString());
    };
    cislo(eX, x);
    cislo(eY, y);
    const auto typ = SlouceneHodnoty<tOblastTiskuVTisku>(av, [](const tOblastTiskuVTisku &o) { return o.TypMeritka; });
    // When the areas use different scale modes, no button is checked here, and OKClick then leaves
    // the mode of each area alone.
    if (typ.first == typ.second)
        (typ.first == tmAutomatickyZaokrouhlene   ? eTypMeritkaAutomatickyZaokrouhlene
         : typ.first == tmAutomatickyMaximalni ? eTypMeritkaAutomatickyMaximalni
                                               : eTypMeritkaZadane)
            ->setChecked(true);
    const auto meritko = SlouceneHodnoty<tOblastTiskuVTisku>(av, [](const tOblastTiskuVTisku &o) { return o.Meritko; });
    UNI::SpolecneCisloEdit(eMeritko, meritko.first, meritko.second);
    const auto sirka = SlouceneHodnoty<tOblastTiskuVTisku>(av, [](const tOblastTiskuVTisku &o) { return o.SirkaMm; });
    const auto vyska = SlouceneHodnoty<tOblastTiskuVTisku>(av, [](const tOblastTiskuVTisku &o) { return o.VyskaMm; });
    cislo(eSirkaMm, sirka);
    cislo(eVyskaMm, vyska);

    // There is no separate on/off setting for the frame: colour 0 means none. Two areas with
    // different non-zero colours therefore give a ticked box but a button with colour 0, and each
    // keeps its own colour unless a new one is picked.
    const auto barva = SlouceneHodnoty<tOblastTiskuVTisku>(av, [](const tOblastTiskuVTisku &o) { return o.BarvaRameckuBgra; });
    RozvrzeniTiskuForm::NastavBarvuTlacitka(eBarvaRamecku, barva.first == barva.second ? barva.first : 0);
    UNI::SpolecnaHodnotaCheckBox(eRamecek, barva.first != 0, barva.second != 0);
    const auto priznak = [&](QCheckBox *b, bool tOblastTiskuVTisku::*pole) {
        const auto h = SlouceneHodnoty<tOblastTiskuVTisku>(av, [pole](const tOblastTiskuVTisku &o) { return o.*pole; });
        UNI::SpolecnaHodnotaCheckBox(b, h.first, h.second);
    };
    priznak(eRastr, &tOblastTiskuVTisku::TisknoutRastr);
    priznak(eTisknoutWms, &tOblastTiskuVTisku::TisknoutWms);
    priznak(eTisknoutDxf, &tOblastTiskuVTisku::TisknoutDxf);
    priznak(eTisknoutCislovaniRostlin, &tOblastTiskuVTisku::TisknoutCislovaniRostlin);
    const auto obsah = SlouceneHodnoty<tOblastTiskuVTisku>(av, [](const tOblastTiskuVTisku &o) { return o.Obsah; });
    UNI::SpolecnaHodnotaRadioButtony(eObsahPudorys, eObsahTeren, obsah.first != 0, obsah.second != 0);
    // Here 0 is a colour like the others, the transparent background, and it also stands on the
    // button when the areas differ. Only PozadiBarvaZmenena tells a chosen transparency from an
    // undecided one.
    const auto pozadi = SlouceneHodnoty<tOblastTiskuVTisku>(av, [](const tOblastTiskuVTisku &o) { return o.PozadiBarvaBgra; });
    RozvrzeniTiskuForm::NastavBarvuTlacitka(ePozadiBarva, pozadi.first == pozadi.second ? pozadi.first : 0);
    const auto vrstvy =
        SlouceneHodnoty<tOblastTiskuVTisku>(av, [](const tOblastTiskuVTisku &o) { return o.ViditelneVrstvyPouzit; });
    UNI::SpolecnaHodnotaRadioButtony(eVrstvyGlobalni, eVrstvyIndividualni, vrstvy.first, vrstvy.second);
    const auto srafyVlastni =
        SlouceneHodnoty<tOblastTiskuVTisku>(av, [](const tOblastTiskuVTisku &o) { return o.TisknoutSrafovaniVlastni; });
    UNI::SpolecnaHodnotaRadioButtony(eSrafovaniGlobalni, eSrafovaniIndividualni, srafyVlastni.first, srafyVlastni.second);
    // Hatching is stored as a number, and 0 or more counts as printed. OKClick writes 0 for a
    // ticked box and -1 for an unticked one, so this test reads both back correctly.
    const auto srafy =
        SlouceneHodnoty<tOblastTiskuVTisku>(av, [](const tOblastTiskuVTisku &o) { return o.TisknoutSrafovani >= 0; });
    UNI::SpolecnaHodnotaCheckBox(eSrafovaniIndividualniHodnota, srafy.first, srafy.second);
    // A working copy taken from the first area. The layer dialog changes only this copy, so
    // cancelling the form leaves the area's layers intact; it is written back only when a single
    // area is edited.
    TempViditelneVrstvy.Assign(&Oblast(av->GetItem(0)).ViditelneVrstvy);
    // The grey third state only means something for several areas.
    UNI::NastavAllowGrayed({eRamecek, eRastr, eTisknoutWms, eTisknoutCislovaniRostlin, eSrafovaniIndividualniHodnota},
                           av->Count() > 1);
    // Cleared after the buttons were coloured, so that from now on the flags stand for changes
    // made by the user.
    BarvaRameckuZmenena = PozadiBarvaZmenena = false;
    fNastavuji = false;
    // The handlers were silenced during the filling, so the dependent fields are brought up to
    // date here by hand.
    ObnovInformaceORamci();
    ObnovPovoleni();
}

// Recomputes the read-only fields from the chosen frame and the current input. It changes no area,
// so it can run after every keystroke.
void TOblastTiskuForm::ObnovInformaceORamci() {
    // Clearing first means that each early return below leaves blanks rather than results
    // belonging to the previous frame or scale.
    for (QLineEdit *e : {eSirka, eVyska, eVyslednaSirkaMm, eVyslednaVyskaMm, eVysledneMeritko}) e->clear();
    // The list holds element ids, not pointers, so the frame is looked up in the project at each
    // refresh.
    IRamecProTisk *r = eRamec->currentIndex() >= 0 ? NajdiRamec(Projekt(), eRamec->currentData().toInt()) : nullptr;
    if (!r) return;
    const double m = r->DejSirkuRamce(), n = r->DejVyskuRamce();
    eSirka->setText(Metry(m));
    eVyska->setText(Metry(n));
    // Several areas may differ in scale and size, so there is no single result to show; only the
    // frame's own dimensions in metres stay filled in.
    if (!v || v->Count() != 1) return;
    try {
        if (eTypMeritkaZadane->isChecked()) {
            double meritko = 0;
            // A half-typed or empty scale must not interrupt typing with an error. It stays 0, and
            // the check below then leaves the results blank, which also avoids dividing by zero.
            try {
                meritko = UNI::TextNaDouble(eMeritko->text());
            } catch (const ExHortana &) {
            }
            if (meritko > 0) {
                // Metres become millimetres and are divided by the scale: a frame 30 m by 20 m at
                // 1:200 gives 30 * 1000 / 200 = 150 mm by 100 mm.
                eVyslednaSirkaMm->setText(UNI::FormatCisla(QStringLiteral("%.1n"), {m * 1000 / meritko}));
                eVyslednaVyskaMm->setText(UNI::FormatCisla(QStringLiteral("%.1n"), {n * 1000 / meritko}));
            }
        } else if (eTypMeritkaAutomatickyZaokrouhlene->isChecked() || eTypMeritkaAutomatickyMaximalni->isChecked()) {
            double s = 0, h = 0;
            try {
                s = UNI::TextNaDouble(eSirkaMm->text());
                h = UNI::TextNaDouble(eVyskaMm->text());
            } catch (const ExHortana &) {
                // The width may already have been read when the height fails, so both are reset
                // and no scale is worked out from one valid number.
                s = h = 0;
            }
            const bool zaokrouhlit = eTypMeritkaAutomatickyZaokrouhlene->isChecked();
            const double meritko = tOblastTiskuVTisku::DejMaximalniMeritko(m, n, s, h, zaokrouhlit);
            // A scale that is not positive means there is nothing to show. The rounded mode prints
            // the number without forced decimals, while the exact mode shows two.
            if (meritko > 0)
                eVysledneMeritko->setText(UNI::FormatCisla(zaokrouhlit ? QStringLiteral("%n") : QStringLiteral("%.2n"), {meritko}));
        }
    } catch (const ExHortana &) {
        eSirka->clear();
        eVyska->clear();
    }
}

// Derives the enabled and visible state from the chosen modes and the number of areas. It always
// sets both directions, so it can be called at any time and in any order with
// ObnovInformaceORamci.
void TOblastTiskuForm::ObnovPovoleni() {
    const bool zadane = eTypMeritkaZadane->isChecked();
    const bool velikost = eTypMeritkaAutomatickyZaokrouhlene->isChecked() || eTypMeritkaAutomatickyMaximalni->isChecked();
    const bool jedna = v && v->Count() == 1;
    eMeritko->setEnabled(zadane);
    for (QToolButton *b : aMeritka) b->setEnabled(zadane);
    // With a given scale the size is the result, and with a given size the scale is; the fields of
    // the other mode are therefore hidden or disabled. When no mode is checked because the areas
    // differ, neither the scale nor the size can be entered.
    eSirkaMm->setVisible(velikost);
    eVyskaMm->setVisible(velikost);
    eVyslednaSirkaMm->setVisible(jedna && !velikost);
    eVyslednaVyskaMm->setVisible(jedna && !velikost);
    // The whole row goes, so that no caption stands beside an empty place.
    fCisla->setRowVisible(eVysledneMeritko, jedna && !zadane);
    // Layers can be edited for a single area only, matching OKClick, which copies the layer set
    // back only in that case.
    aVrstvy->setEnabled(eVrstvyIndividualni->isChecked() && jedna);
}

// Writes the fields into all selected areas and closes the form.
void TOblastTiskuForm::OKClick() {
    // Only a new area is required to have a frame. For existing areas an empty choice may mean
    // that they use different frames, and they keep them. Returning without done leaves the form
    // open.
    if (Novy && eRamec->currentIndex() < 0) {
        UNI::ZobrazUpozorneni(QStringLiteral("Oblast pro tisk musí být vybrána."));
        return;
    }
    // Every number is read before anything changes, so a wrong one changes nothing.
    const double x = UNI::NactiDesetinneCislo(eX), y = UNI::NactiDesetinneCislo(eY);
    const bool zadane = eTypMeritkaZadane->isChecked();
    const bool velikost = eTypMeritkaAutomatickyZaokrouhlene->isChecked() || eTypMeritkaAutomatickyMaximalni->isChecked();
    // Numbers of the inactive mode are not read, so a wrong text left in a hidden or disabled
    // field cannot block OK. The scale is raised to at least 1: an entered 0.5 is stored as 1.
    const double meritko = zadane ? std::max(1.0, UNI::NactiDesetinneCislo(eMeritko)) : 0;
    const double sirkaMm = velikost ? UNI::NactiDesetinneCislo(eSirkaMm) : 0;
    const double vyskaMm = velikost ? UNI::NactiDesetinneCislo(eVyskaMm) : 0;
    const bool jedna = v->Count() == 1;
    // Reports the change from its destructor, so it happens on every way out of the method, even
    // if an exception ends the loop after some areas were changed. It is created only after the
    // numbers were read, so a rejected number reports no change.
    struct tZmenil {
        TOblastTiskuForm *f;
        ~tZmenil() { f->Zmenil(); }
    } zmenil{this};
    for (int i = 0; i < v->Count(); ++i) {
        auto *o = static_cast<tOblastTiskuVTisku *>(v->GetItem(i));
        // An empty field stands for values that differ, so the number read from it is not used and
        // every area keeps its own.
        if (!eX->text().isEmpty()) o->X = x;
        if (!eY->text().isEmpty()) o->Y = y;
        if (eRamec->currentIndex() >= 0) o->CisloRamce = eRamec->currentData().toInt();
        // With no mode checked none of the branches applies, and each area keeps its mode.
        if (zadane) o->TypMeritka = tmZadane;
        else if (eTypMeritkaAutomatickyZaokrouhlene->isChecked()) o->TypMeritka = tmAutomatickyZaokrouhlene;
        else if (eTypMeritkaAutomatickyMaximalni->isChecked()) o->TypMeritka = tmAutomatickyMaximalni;
        if (zadane && !eMeritko->text().isEmpty()) o->Meritko = meritko;
        if (velikost && !eSirkaMm->text().isEmpty()) o->SirkaMm = sirkaMm;
        if (velikost && !eVyskaMm->text().isEmpty()) o->VyskaMm = vyskaMm;
        // An unticked box removes the frame by storing 0. A ticked box writes the colour only if
        // it was changed here, otherwise areas with different colours would all receive the
        // button's one; the undecided state writes nothing.
        if (eRamecek->checkState() == Qt::Unchecked) o->BarvaRameckuBgra = 0;
        else if (eRamecek->checkState() == Qt::Checked && BarvaRameckuZmenena)
            o->BarvaRameckuBgra = RozvrzeniTiskuForm::BarvaTlacitka(eBarvaRamecku);
        ZapisZaskrtnuti(o->TisknoutRastr, eRastr);
        ZapisZaskrtnuti(o->TisknoutWms, eTisknoutWms);
        ZapisZaskrtnuti(o->TisknoutDxf, eTisknoutDxf);
        ZapisZaskrtnuti(o->TisknoutCislovaniRostlin, eTisknoutCislovaniRostlin);
        if (eObsahPudorys->isChecked()) o->Obsah = 0;
        else if (eObsahTeren->isChecked()) o->Obsah = 1;
        if (eVrstvyGlobalni->isChecked()) o->ViditelneVrstvyPouzit = false;
        else if (eVrstvyIndividualni->isChecked()) o->ViditelneVrstvyPouzit = true;
        if (eSrafovaniGlobalni->isChecked()) o->TisknoutSrafovaniVlastni = false;
        else if (eSrafovaniIndividualni->isChecked()) o->TisknoutSrafovaniVlastni = true;
        // The undecided third state is skipped, so areas that differ in hatching keep their own
        // values.
        if (eSrafovaniIndividualniHodnota->checkState() != Qt::PartiallyChecked)
            o->TisknoutSrafovani = eSrafovaniIndividualniHodnota->isChecked() ? 0 : -1;
        if (PozadiBarvaZmenena) o->PozadiBarvaBgra = RozvrzeniTiskuForm::BarvaTlacitka(ePozadiBarva);
        // Copied even when the area follows the global layers, so its own set is still there when
        // the individual mode is chosen again. With several areas this would overwrite all their
        // sets with the first one's.
        if (jedna) o->ViditelneVrstvy.Assign(&TempViditelneVrstvy);
    }
    done(ModalniVysledek::mrOk);
}

