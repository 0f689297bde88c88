/*
 * Lays out, fills and stores the property dialogs of garden structures, from the pergola to the
 * building. In each form the constructor creates the controls, Nastav loads what the selected
 * elements have in common, and OKClick reads the controls once and hands ZapisDoVsech a lambda
 * that writes them into an element. Materials and wall objects are edited in working copies held
 * by the form, so the elements get them only on OK. Nastav has to run before OKClick, since it
 * fills those copies. The material tables tie button, working copy and element field together by
 * index, so a form must use one table throughout.
 */
#include "dialogs/features/ui/StavbyForm.h"
#include "dialogs/features/ui/PodTerenem.h"

#include <QCheckBox>
#include <QLabel>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "canvas/textury/Material.h"
#include "canvas/ui/frMaterialUkazka.h"
#include "core/ui/Barva.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/annotations/ui/VyberSrafovani.h"
#include "dialogs/features/ui/PoleVlastnosti.h"
#include "dialogs/features/ui/SlouceniPrvku.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "elements/structures/Stavby.h"
#include "dialogs/features/ui/ObjektNaZdiForm.h"
#include "core/VzorceVyraz.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/VyskaTerenu.h"
#include <QShortcut>

using PomuckyFormulare::Pojmenuj;
namespace PV = PoleVlastnosti;

namespace {

// The sandpit counts an edit of blanks as empty.
bool StvVyplneno(const QLineEdit *e) { return !e->text().trimmed().isEmpty(); }

// The item checked where all elements agree, none otherwise.
template <class T> void StvNastavVolbu(tVyber *v, const std::vector<QRadioButton *> &volby, uint8_t T::*pole) {
    // The uint8_t field is widened to int because the option group works with numbers, the same
    // ones that PV::ZvolenaVolba gives back in OKClick.
    const auto h = SlouceneHodnoty<T>(v, [pole](const T &t) { return int(t.*pole); });
    PV::NastavVolbu(volby, h.first, h.second);
}

// One material of a structure: its button's name and caption and the element's field.
template <class T> struct StvMat {
    // This becomes the button's object name, not a text the user sees; the caption is the next
    // member.
    const char *jmeno;
    QString popisek;
    // A pointer to member lets the same row serve both loading in StvNastavMaterialy and storing
    // in StvZapisMaterialy, for whichever element is at hand.
    tMaterial T::*pole;
    QString napoveda = {};
};

// Creates one button and one empty working material per table row. The array size N is deduced
// from the table, so a row added to a table needs no other change here. Call it once per form: a
// second call would append more entries, while the other two helpers count from index 0.
template <class T, size_t N>
void StvZalozMaterialy(QWidget *rodic, QBoxLayout *kam, tStvMaterialy &m, const StvMat<T> (&tabulka)[N]) {
    for (const StvMat<T> &t : tabulka) {
        auto *tl = PV::MaterialTlacitko(rodic, t.jmeno, t.popisek);
        // Only rows that carry a help text get a tooltip; the others leave napoveda at its empty
        // default.
        if (!t.napoveda.isEmpty()) tl->setToolTip(t.napoveda);
        kam->addWidget(tl);
        // Both containers grow together, so Tlacitka[i] and Pracovni[i] belong to table row i.
        m.Tlacitka.push_back(tl);
        // Each working material is a separate heap object, so its address stays the same when the
        // container grows. StvNastavMaterialy hands that address to the button.
        m.Pracovni.push_back(std::make_unique<tMaterial>());
    }
}

// Each button shows the material the selected elements share, or a mixed one.
template <class T, size_t N> void StvNastavMaterialy(tVyber *v, tStvMaterialy &m, const StvMat<T> (&tabulka)[N]) {
    // Indexes both containers without a check, so StvZalozMaterialy must have run with the same
    // table before.
    for (size_t i = 0; i < N; ++i) {
        // The working copy is filled before the button is given it, so the button starts from the
        // loaded material and not from a default one.
        PV::Material(v, tabulka[i].pole, *m.Pracovni[i]);
        m.Tlacitka[i]->Nastav(m.Pracovni[i].get());
    }
}

// Runs once for each element written, always from the same working copies, so the elements of a
// selection get their materials from one source. The table must be the one the buttons were
// created from, or a material would land in another field.
template <class T, size_t N> void StvZapisMaterialy(T *p, const tStvMaterialy &m, const StvMat<T> (&tabulka)[N]) {
    for (size_t i = 0; i < N; ++i) PV::ZapisMaterial(p->*(tabulka[i].pole), *m.Pracovni[i]);
}

// Shared by the two forms that have an eNadTerenem edit, the building and the other building.
const QString kStvNadTerenemNapoveda = QStringLiteral(
    "Zadejte, jak vysoko nad terénem má být stavba zobrazena (výjimečné použití - část budovy s podchodem apod.)");

// The row order decides both the order of the buttons in the dialog and the index of each working
// copy. The ampersand in a caption marks its Alt key, so a new row needs a letter that is still
// free in its form.
const StvMat<tPiskoviste> kStvMaterialyPiskoviste[] = {
    {"MatOkraje", QStringLiteral("O&kraj..."), &tPiskoviste::MaterialOkraje},
    {"MatPlochy", QStringLiteral("&Písek..."), &tPiskoviste::MaterialPlochy}};
const StvMat<tBazen> kStvMaterialyBazenu[] = {
    {"MatOkraje", QStringLiteral("O&kraj..."), &tBazen::MaterialOkraje},
    {"MatPlochy", QStringLiteral("&Hladina..."), &tBazen::MaterialPlochy}};
// The walls come first here, while the sandpit and pool tables start with the rim. The order is
// free, as nothing outside the table refers to a row by its number.
const StvMat<tKasna> kStvMaterialyKasny[] = {
    {"eMatSteny", QStringLiteral("&Materiál stěn..."), &tKasna::MaterialSten},
    {"eMatHladina", QStringLiteral("&Hladina..."), &tKasna::MaterialHladiny}};
// Captions here are shortened to fit the buttons, so the overhang row has a tooltip with the full
// wording. That row and the floor row are the ones that fill in napoveda.
const StvMat<tStavba> kStvMaterialyStavby[] = {
    {"MatSten", QStringLiteral("&Materiál stěn..."), &tStavba::MaterialSten},
    {"MatStrechy", QStringLiteral("Materiál stře&chy..."), &tStavba::MaterialStrechy},
    {"MatPodbiti", QStringLiteral("Materiál přes&ahu..."), &tStavba::MaterialPodbiti,
     QStringLiteral("Materiál přesahu (podbití) střechy")},
    {"MatPodlahy", QStringLiteral("Materiál pod&lahy..."), &tStavba::MaterialPodlahy, QStringLiteral("Materiál podlahy")}};
// The gazebo has an overhang width but no material row for the underside, unlike the two building
// tables.
const StvMat<tAltan> kStvMaterialyAltanu[] = {
    {"MatSten", QStringLiteral("&Materiál stěn..."), &tAltan::MaterialSten},
    {"MatStrechy", QStringLiteral("Materiál stře&chy..."), &tAltan::MaterialStrechy},
    {"MatPodlahy", QStringLiteral("Materiál pod&lahy..."), &tAltan::MaterialPodlahy}};
const StvMat<tJinaStavba> kStvMaterialyJineStavby[] = {
    {"MatSten", QStringLiteral("&Materiál stěn..."), &tJinaStavba::MaterialSten},
    {"MatStrechy", QStringLiteral("Materiál stře&chy..."), &tJinaStavba::MaterialStrechy},
    {"MatPodbiti", QStringLiteral("Materiál pod&bití..."), &tJinaStavba::MaterialPodbiti},
    {"MatPodlahy", QStringLiteral("Materiál pod&lahy..."), &tJinaStavba::MaterialPodlahy}};

} // namespace

// Defined in the source file, where Material.h makes tMaterial a complete type: destroying the
// unique_ptr elements of Pracovni needs the full definition.
tStvMaterialy::tStvMaterialy() = default;
tStvMaterialy::~tStvMaterialy() = default;

// --- pergola --------------------------------------------------------------------------------

TPergolaForm::TPergolaForm(QWidget *parent) : TVecForm(parent) {
    // The content area comes first, because the controls created below take Obsah as their parent.
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Pergola"), 101);
    auto *f = new QFormLayout;
    l->addLayout(f);
    eVyska = PV::Edit(Obsah, "eVyska");
    eBase = PV::Edit(Obsah, "eBase");
    f->addRow(QStringLiteral("&Výška pergoly:"), eVyska);
    // This widget goes into the outer layout l, below the whole form layout f. The base height row
    // added afterwards still goes into f and so appears above it.
    ePodTerenem = PodTerenem::Zaloz(Obsah);
    l->addWidget(ePodTerenem);
    f->addRow(QStringLiteral("&Relativní výška základny:"), eBase);
    eBarvaKonstrukce = Pojmenuj(new tBarva(Obsah, QStringLiteral("&Barva konstrukce")), "eBarvaKonstrukce");
    eBarvaStrechy = Pojmenuj(new tBarva(Obsah, QStringLiteral("Barva &střechy")), "eBarvaStrechy");
    l->addWidget(eBarvaKonstrukce);
    l->addWidget(eBarvaStrechy);
}

// The base class receives the selection before any field is loaded. Calling this again with
// another selection reloads every control from that selection.
void TPergolaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    PV::Cislo<tPergola>(av, eVyska, &tPergola::Vyska);
    // Pergolas at different base heights show an empty edit, so that OK keeps each one's own
    // instead of moving them all to one height.
    PV::Cislo<tPergola>(av, eBase, &tPrvekPudorysu::Base);
    // The check is tied to the eBase edit and to the element's outline, and the lambda supplies
    // the element's own stored base. Its static_cast is unchecked, so the selection may hold only
    // elements derived from tPrvekPudorysu.
    PodTerenem::Sleduj(ePodTerenem, ProjektDialogu(), av, {PodTerenem::tKontrola{eBase, PodTerenem::tKde::Obrys, [](const tObjektHT &o) { return static_cast<const tPrvekPudorysu &>(o).Base; }}});
    PV::Paleta(av, eBarvaKonstrukce, &tPergola::BarvaKonstrukce);
    PV::Paleta(av, eBarvaStrechy, &tPergola::BarvaStrechy);
}

// The numbers are read before ZapisDoVsech starts, so all the pergolas get the same values, and a
// read that ended in an exception would leave every one of them unchanged.
void TPergolaForm::OKClick() {
    const double vyska = UNI::NactiDesetinneCislo(eVyska);
    const double base = UNI::NactiDesetinneCislo(eBase);
    // The first lambda makes a fresh pergola without a parent, the second writes the dialog into
    // the object it is given. The second casts without a check, so both must name the same element
    // type.
    ZapisDoVsech([] { return std::make_unique<tPergola>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *p = static_cast<tPergola *>(o);
                     // ZapisCislo gets the edit as well as the number because an edit left empty
                     // means that the element keeps its own value. A selection with heights 2.2
                     // and 2.5 shows an empty edit and keeps both heights on OK.
                     PV::ZapisCislo(p->Vyska, eVyska, vyska);
                     PV::ZapisCislo(p->Base, eBase, base);
                     PV::ZapisPaletu(p->BarvaKonstrukce, eBarvaKonstrukce);
                     PV::ZapisPaletu(p->BarvaStrechy, eBarvaStrechy);
                 });
    // Closing comes last, after the elements have been written, so a caller that sees mrOk can
    // rely on the new values being in place.
    done(ModalniVysledek::mrOk);
}

// --- sandpit --------------------------------------------------------------------------------

TPiskovisteForm::TPiskovisteForm(QWidget *parent) : TVecForm(parent) {
    // Its numbers are brought within their limits when written, never refused for them.
    PomuckyFormulare::VlastniMezeVsech(this);
    // The limits of these edits are applied in OKClick, so a limit changed there should be checked
    // against the texts of the tooltips below, which explain what 0 means.
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Pískoviště"), 102);
    auto *f = new QFormLayout;
    l->addLayout(f);
    eSirkaOkraje = PV::Edit(Obsah, "eSirkaOkraje",
                            QStringLiteral("Šířka okraje pískoviště; zadáte-li 0, nezobrazí se okraj žádný"));
    eVyska = PV::Edit(Obsah, "eVyska",
                      QStringLiteral("Zadáte-li 0, bude pískoviště zobrazené jako objekt kopírující povrch terénu"));
    eOdKraje = PV::Edit(Obsah, "eOdKraje");
    eBase = PV::Edit(Obsah, "eBase");
    f->addRow(QStringLiteral("&Šířka okraje (tloušťka stěn):"), eSirkaOkraje);
    f->addRow(QStringLiteral("&Výška okraje (0 = v úrovni terénu):"), eVyska);
    f->addRow(QStringLiteral("Vz&dálenost mezi pískem a okrajem:"), eOdKraje);
    // Added to the outer layout, so it stands below all the rows of f, including the base height
    // row that follows.
    ePodTerenem = PodTerenem::Zaloz(Obsah);
    l->addWidget(ePodTerenem);
    f->addRow(QStringLiteral("&Relativní výška základny:"), eBase);
    StvZalozMaterialy(Obsah, l, Materialy, kStvMaterialyPiskoviste);
}

// The numbers are loaded as stored; the limits of OKClick are not applied here, so opening the
// dialog changes nothing.
void TPiskovisteForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    PV::Cislo<tPiskoviste>(av, eSirkaOkraje, &tPiskoviste::SirkaOkraje);
    PV::Cislo<tPiskoviste>(av, eVyska, &tPiskoviste::Vyska);
    PV::Cislo<tPiskoviste>(av, eOdKraje, &tPiskoviste::OdKraje);
    PV::Cislo<tPiskoviste>(av, eBase, &tPrvekPudorysu::Base);
    // Same check as for the pergola: the base height from the edit or the element, taken over the
    // outline.
    PodTerenem::Sleduj(ePodTerenem, ProjektDialogu(), av, {PodTerenem::tKontrola{eBase, PodTerenem::tKde::Obrys, [](const tObjektHT &o) { return static_cast<const tPrvekPudorysu &>(o).Base; }}});
    StvNastavMaterialy(av, Materialy, kStvMaterialyPiskoviste);
}

// Width, height and sand depth are raised to at least 0, so an entry of -0.2 is stored as 0. The
// base height is left alone, since a base below the terrain level is a valid negative number.
void TPiskovisteForm::OKClick() {
    const double sirka = std::max(0.0, UNI::NactiDesetinneCislo(eSirkaOkraje));
    const double vyska = std::max(0.0, UNI::NactiDesetinneCislo(eVyska));
    const double odKraje = std::max(0.0, UNI::NactiDesetinneCislo(eOdKraje));
    const double base = UNI::NactiDesetinneCislo(eBase);
    ZapisDoVsech([] { return std::make_unique<tPiskoviste>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *p = static_cast<tPiskoviste *>(o);
                     // StvVyplneno looks at the trimmed text, so an edit holding only spaces
                     // leaves the element's width as it was.
                     if (StvVyplneno(eSirkaOkraje)) p->SirkaOkraje = sirka;
                     // The height has to be written before the sand depth, whose limit is read
                     // from p->Vyska. With an entered depth of 0.5, a sandpit 0.3 high gets 0.3
                     // and one 0.8 high gets 0.5, because each element is limited by its own
                     // height. A height of 0 forces the depth to 0.
                     if (StvVyplneno(eVyska)) p->Vyska = vyska;
                     // The sand never lies deeper than the rim is high.
                     if (StvVyplneno(eOdKraje)) p->OdKraje = std::min(odKraje, std::max(0.0, p->Vyska));
                     if (StvVyplneno(eBase)) p->Base = base;
                     StvZapisMaterialy(p, Materialy, kStvMaterialyPiskoviste);
                 });
    done(ModalniVysledek::mrOk);
}

// --- pool -----------------------------------------------------------------------------------

TBazenForm::TBazenForm(QWidget *parent) : TVecForm(parent) {
    // Its numbers are written as entered.
    PomuckyFormulare::VlastniMezeVsech(this);
    // The pool has no height or base edit; the rim width is the one number entered here.
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Bazén"), 3);
    auto *f = new QFormLayout;
    l->addLayout(f);
    eSirkaOkraje = PV::Edit(Obsah, "eSirkaOkraje");
    f->addRow(QStringLiteral("&Šířka okraje:"), eSirkaOkraje);
    ePodTerenem = PodTerenem::Zaloz(Obsah);
    l->addWidget(ePodTerenem);
    StvZalozMaterialy(Obsah, l, Materialy, kStvMaterialyBazenu);
}

void TBazenForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    PV::Cislo<tBazen>(av, eSirkaOkraje, &tBazen::SirkaOkraje);
    // There is no base edit in this form, so the check gets nullptr for it and has only the
    // lambda, which reads the base stored in the element.
    PodTerenem::Sleduj(ePodTerenem, ProjektDialogu(), av, {PodTerenem::tKontrola{nullptr, PodTerenem::tKde::Obrys, [](const tObjektHT &o) { return static_cast<const tPrvekPudorysu &>(o).Base; }}});
    StvNastavMaterialy(av, Materialy, kStvMaterialyBazenu);
}

// The width is read once for all pools, and an empty edit lets each pool keep its own. The pool's
// base height is not touched by this dialog.
void TBazenForm::OKClick() {
    const double sirka = UNI::NactiDesetinneCislo(eSirkaOkraje);
    ZapisDoVsech([] { return std::make_unique<tBazen>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *p = static_cast<tBazen *>(o);
                     PV::ZapisCislo(p->SirkaOkraje, eSirkaOkraje, sirka);
                     StvZapisMaterialy(p, Materialy, kStvMaterialyBazenu);
                 });
    done(ModalniVysledek::mrOk);
}

// --- fountain -------------------------------------------------------------------------------

TKasnaForm::TKasnaForm(QWidget *parent) : TVecForm(parent) {
    // Its numbers are written as entered.
    PomuckyFormulare::VlastniMezeVsech(this);
    // Apart from the captions and the material table, the layout follows the sandpit: form rows
    // first, then the terrain check, then the material buttons.
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Kašna, fontána"), 66);
    auto *f = new QFormLayout;
    l->addLayout(f);
    eVyska = PV::Edit(Obsah, "eVyska");
    eSirkaOkraje = PV::Edit(Obsah, "eSirkaOkraje");
    eOdKraje = PV::Edit(Obsah, "eOdKraje");
    eBase = PV::Edit(Obsah, "eBase");
    f->addRow(QStringLiteral("&Výška kašny/fontány:"), eVyska);
    f->addRow(QStringLiteral("&Tloušťka stěn:"), eSirkaOkraje);
    f->addRow(QStringLiteral("Vz&dálenost mezi hladinou a okrajem:"), eOdKraje);
    ePodTerenem = PodTerenem::Zaloz(Obsah);
    l->addWidget(ePodTerenem);
    f->addRow(QStringLiteral("&Relativní výška základny:"), eBase);
    StvZalozMaterialy(Obsah, l, Materialy, kStvMaterialyKasny);
}

// Loads the numbers first and the materials last; the working materials are overwritten here, so
// anything picked earlier in the same form is dropped.
void TKasnaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    PV::Cislo<tKasna>(av, eVyska, &tKasna::Vyska);
    PV::Cislo<tKasna>(av, eSirkaOkraje, &tKasna::SirkaOkraje);
    PV::Cislo<tKasna>(av, eOdKraje, &tKasna::OdKraje);
    PV::Cislo<tKasna>(av, eBase, &tPrvekPudorysu::Base);
    PodTerenem::Sleduj(ePodTerenem, ProjektDialogu(), av, {PodTerenem::tKontrola{eBase, PodTerenem::tKde::Obrys, [](const tObjektHT &o) { return static_cast<const tPrvekPudorysu &>(o).Base; }}});
    StvNastavMaterialy(av, Materialy, kStvMaterialyKasny);
}

// Unlike in the sandpit, the numbers go straight to ZapisCislo with no clamping, so the order of
// the writes below does not matter.
void TKasnaForm::OKClick() {
    const double vyska = UNI::NactiDesetinneCislo(eVyska);
    const double sirka = UNI::NactiDesetinneCislo(eSirkaOkraje);
    const double odKraje = UNI::NactiDesetinneCislo(eOdKraje);
    const double base = UNI::NactiDesetinneCislo(eBase);
    ZapisDoVsech([] { return std::make_unique<tKasna>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *p = static_cast<tKasna *>(o);
                     PV::ZapisCislo(p->Vyska, eVyska, vyska);
                     PV::ZapisCislo(p->SirkaOkraje, eSirkaOkraje, sirka);
                     PV::ZapisCislo(p->OdKraje, eOdKraje, odKraje);
                     PV::ZapisCislo(p->Base, eBase, base);
                     StvZapisMaterialy(p, Materialy, kStvMaterialyKasny);
                 });
    done(ModalniVysledek::mrOk);
}


namespace {

// The button (and F8) that opens the wall-object editor of the one element edited.
QPushButton *StvTlacitkoOken(QWidget *form, QWidget *obsah, QBoxLayout *l, const std::function<void()> &akce) {
    auto *b = new QPushButton(QStringLiteral("Nastavení oken, dve&ří apod."), obsah);
    b->setObjectName(QStringLiteral("aOkna"));
    l->addWidget(b);
    // The form is the context object of the connection, so the action, which captures the form,
    // cannot run after the form is gone.
    QObject::connect(b, &QPushButton::clicked, form, akce);
    auto *zkratka = new QShortcut(QKeySequence(Qt::Key_F8), form);
    // F8 goes through the button itself, so it runs the same action as a click and does nothing
    // while StvNastavOkna keeps the button disabled. The button is the context object because the
    // lambda captures it.
    QObject::connect(zkratka, &QShortcut::activated, b, [b] {
        if (b->isEnabled()) b->click();
    });
    return b;
}

// Loads the working copy of the wall objects. It is cleared first, so nothing from an earlier
// selection remains when several elements, or none, are selected.
template <class T> void StvNastavOkna(tVyber *av, QPushButton *b, tObjektyNaZdi &prac) {
    prac.Clear();
    // Wall objects are placed on the walls of one particular element, so the button is enabled for
    // a selection of exactly one. OKClick uses the same condition before storing them.
    const bool jeden = av && av->Count() == 1;
    b->setEnabled(jeden);
    if (!jeden) return;
    // The cast is checked here, so an element of another type leaves prac empty instead of being
    // misread.
    if (const auto *p = dynamic_cast<const T *>(av->GetItem(0))) prac.KopirujOd(p->ObjektyNaZdi);
}

// A height edit's value for the editor's elevation; a text that does not evaluate gives the default.
double StvVyskaZEditu(const QLineEdit *e, double vychozi) {
    // Only ExHortana is turned into the default; any other exception passes on. A result that is
    // infinite or not a number is replaced as well, so the editor always gets a finite height.
    // This only prepares the view; the height to be stored is read again in OKClick.
    try {
        const double v = Vzorce::VyhodnotVyraz(e->text());
        return std::isfinite(v) ? v : vychozi;
    } catch (const ExHortana &) {
        return vychozi;
    }
}

// Opens the editor on the form's working copy, not on the element, so changes made there reach the
// element only when the calling form is confirmed with OK.
void StvOtevriOkna(QWidget *rodic, tVyber *av, double snizenaVyska, double vyskaStran, tObjektyNaZdi &prac) {
    // Repeats the condition of StvNastavOkna, because GetItem(0) below needs an element to be
    // there.
    if (!av || av->Count() != 1) return;
    TObjektNaZdiForm f(rodic);
    // The elevation reaches as deep as the lowest terrain of the project goes.
    tObjektHT *prvek = av->GetItem(0);
    // The selection's project has priority; the element's own is asked for only when the selection
    // has none.
    const tProjekt *projekt = av->Projekt() ? av->Projekt() : prvek ? prvek->DejProjekt() : nullptr;
    // The sign is turned because the editor takes a depth: a lowest terrain of -3 becomes a depth
    // of 3. Without a project the depth is 0.
    const double maxHloubka = projekt ? -VyskaTerenu::NejhlubsiTeren(*projekt) : 0;
    f.Nastav2(prvek, maxHloubka, snizenaVyska, vyskaStran, &prac);
    // Blocks until the editor closes. Its result is not looked at, so whatever prac holds
    // afterwards is what OK will store.
    f.exec();
}

} // namespace

// --- building -------------------------------------------------------------------------------

TStavbaForm::TStavbaForm(QWidget *parent) : TVecForm(parent) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Stavba"), 168);
    auto *f = new QFormLayout;
    l->addLayout(f);
    eVyska = PV::Edit(Obsah, "eVyska");
    eSklonStrechy = PV::Edit(Obsah, "eSklonStrechy");
    f->addRow(QStringLiteral("&Výška stěn stavby:"), eVyska);
    f->addRow(QStringLiteral("&Sklon střechy (°):"), eSklonStrechy);
    // The order of the captions is part of the data: the chosen position is stored as TypStrechy,
    // with 0 for flat, 1 for sloped and 2 for overhanging sloped. Reordering them would change the
    // meaning of stored buildings.
    eTypStrechy = PV::Volby(Obsah, l, QStringLiteral("Typ střechy:"), "eTypStrechy",
                            {QStringLiteral("&plochá"), QStringLiteral("&šikmá"), QStringLiteral("př&esahující šikmá")});
    // A second form layout is needed because the roof type group stands between the two sets of
    // rows in l.
    auto *f2 = new QFormLayout;
    l->addLayout(f2);
    eBase = PV::Edit(Obsah, "eBase");
    ePresahStrechy = PV::Edit(Obsah, "ePresahStrechy");
    eTloustkaStrechy = PV::Edit(Obsah, "eTloustkaStrechy");
    eNadTerenem = PV::Edit(Obsah, "eNadTerenem", kStvNadTerenemNapoveda);
    f2->addRow(QStringLiteral("&Relativní výška základny:"), eBase);
    f2->addRow(QStringLiteral("Přesa&h střechy:"), ePresahStrechy);
    f2->addRow(QStringLiteral("Tloušťka podbití (střechy):"), eTloustkaStrechy);
    f2->addRow(QStringLiteral("Nad terénem:"), eNadTerenem);
    ePodTerenem = PodTerenem::Zaloz(Obsah);
    l->addWidget(ePodTerenem);
    StvZalozMaterialy(Obsah, l, Materialy, kStvMaterialyStavby);
    frSrafovani = Pojmenuj(new TfrSrafovaniFrame(Obsah), "frSrafovani");
    l->addWidget(frSrafovani);
    // The height is evaluated at the moment of the click, so the editor shows the walls as
    // currently typed, even before OK. If the text cannot be evaluated, 2.5 is used. The reduced
    // height is 0, as a building has no separate wall height like the gazebo's.
    aOkna = StvTlacitkoOken(this, Obsah, l, [this] {
        StvOtevriOkna(this, v, 0, StvVyskaZEditu(eVyska, 2.5), PracObjektyNaZdi);
    });
}

void TStavbaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    PV::Cislo<tStavba>(av, eVyska, &tStavba::Vyska);
    PV::Cislo<tStavba>(av, eSklonStrechy, &tStavba::SklonStrechy);
    // If the buildings differ in roof type, no option is checked, which OKClick recognises by a
    // negative number.
    StvNastavVolbu(av, eTypStrechy, &tStavba::TypStrechy);
    PV::Cislo<tStavba>(av, eBase, &tPrvekPudorysu::Base);
    PV::Cislo<tStavba>(av, ePresahStrechy, &tStavba::PresahStrechy);
    PV::Cislo<tStavba>(av, eTloustkaStrechy, &tStavba::TloustkaStrechy);
    PV::Cislo<tStavba>(av, eNadTerenem, &tPrvekPudorysu::NadTerenem);
    PodTerenem::Sleduj(ePodTerenem, ProjektDialogu(), av, {PodTerenem::tKontrola{eBase, PodTerenem::tKde::Obrys, [](const tObjektHT &o) { return static_cast<const tPrvekPudorysu &>(o).Base; }}});
    StvNastavMaterialy(av, Materialy, kStvMaterialyStavby);
    // The hatching goes through its own frame, which is filled here and written back by
    // ZapisNastaveniDoPrvku in OKClick.
    PV::Srafovani(av, &tStavba::Srafovani, frSrafovani);
    // Fills the working copy that the button's action edits, and decides whether the button can be
    // used at all.
    StvNastavOkna<tStavba>(av, aOkna, PracObjektyNaZdi);
}

void TStavbaForm::OKClick() {
    // Kept within their limits below (or refused with a message of their own).
    PomuckyFormulare::VlastniMeze({eTloustkaStrechy});
    const double vyska = UNI::NactiDesetinneCislo(eVyska);
    // The slope is the one edit here that is read with a range, 0 to 89 degrees, which stops short
    // of a vertical roof at 90.
    const double sklon = UNI::NactiDesetinneCisloVRozsahu(eSklonStrechy, true, 0, 89);
    const double base = UNI::NactiDesetinneCislo(eBase);
    const double presah = UNI::NactiDesetinneCislo(ePresahStrechy);
    const double tloustka = UNI::NactiDesetinneCislo(eTloustkaStrechy);
    const double nadTerenem = UNI::NactiDesetinneCislo(eNadTerenem);
    const int typ = PV::ZvolenaVolba(eTypStrechy);
    // Taken once before the writing starts, from the same condition that enabled the button in
    // StvNastavOkna.
    const bool jeden = v && v->Count() == 1;
    ZapisDoVsech([] { return std::make_unique<tStavba>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *p = static_cast<tStavba *>(o);
                     PV::ZapisCislo(p->Vyska, eVyska, vyska);
                     PV::ZapisCislo(p->SklonStrechy, eSklonStrechy, sklon);
                     // A negative typ means that no option is checked, so a mixed selection keeps
                     // each building's own roof type.
                     if (typ >= 0) p->TypStrechy = uint8_t(typ);
                     PV::ZapisCislo(p->Base, eBase, base);
                     PV::ZapisCislo(p->PresahStrechy, ePresahStrechy, presah);
                     PV::ZapisCislo(p->TloustkaStrechy, eTloustkaStrechy, tloustka);
                     PV::ZapisCislo(p->NadTerenem, eNadTerenem, nadTerenem);
                     StvZapisMaterialy(p, Materialy, kStvMaterialyStavby);
                     frSrafovani->ZapisNastaveniDoPrvku(&p->Srafovani);
                     // With several buildings selected PracObjektyNaZdi is empty, and copying it
                     // would wipe the windows and doors of all of them. So it is written only when
                     // one building is edited.
                     if (jeden) p->ObjektyNaZdi.KopirujOd(PracObjektyNaZdi);
                 });
    done(ModalniVysledek::mrOk);
}

// --- gazebo ---------------------------------------------------------------------------------

TAltanForm::TAltanForm(QWidget *parent) : TVecForm(parent) {
    // The gazebo has two heights, the overall one and that of its walls, and no hatching frame or
    // roof type.
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Altán"), 1);
    auto *f = new QFormLayout;
    l->addLayout(f);
    eVyska = PV::Edit(Obsah, "eVyska");
    eVyskaSten = PV::Edit(Obsah, "eVyskaSten");
    eBase = PV::Edit(Obsah, "eBase");
    ePresahStrechy = PV::Edit(Obsah, "ePresahStrechy");
    f->addRow(QStringLiteral("&Výška altánu:"), eVyska);
    f->addRow(QStringLiteral("Výška stě&n:"), eVyskaSten);
    f->addRow(QStringLiteral("&Relativní výška základny:"), eBase);
    f->addRow(QStringLiteral("&Přesah střechy:"), ePresahStrechy);
    ePodTerenem = PodTerenem::Zaloz(Obsah);
    l->addWidget(ePodTerenem);
    StvZalozMaterialy(Obsah, l, Materialy, kStvMaterialyAltanu);
    // The wall height goes in as the reduced height and the gazebo's height as the height of the
    // sides, both as typed at the moment. Texts that cannot be evaluated give 1.0 and 2.5.
    aOkna = StvTlacitkoOken(this, Obsah, l, [this] {
        StvOtevriOkna(this, v, StvVyskaZEditu(eVyskaSten, 1.0), StvVyskaZEditu(eVyska, 2.5), PracObjektyNaZdi);
    });
}

void TAltanForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    PV::Cislo<tAltan>(av, eVyska, &tAltan::Vyska);
    PV::Cislo<tAltan>(av, eVyskaSten, &tAltan::VyskaSten);
    PV::Cislo<tAltan>(av, eBase, &tPrvekPudorysu::Base);
    PV::Cislo<tAltan>(av, ePresahStrechy, &tAltan::PresahStrechy);
    PodTerenem::Sleduj(ePodTerenem, ProjektDialogu(), av, {PodTerenem::tKontrola{eBase, PodTerenem::tKde::Obrys, [](const tObjektHT &o) { return static_cast<const tPrvekPudorysu &>(o).Base; }}});
    StvNastavMaterialy(av, Materialy, kStvMaterialyAltanu);
    // Comes after the base call and the numbers, and gives the button its state for this
    // selection.
    StvNastavOkna<tAltan>(av, aOkna, PracObjektyNaZdi);
}

// The wall height is read as entered; its limit can be applied only per element below, because it
// depends on each gazebo's own height.
void TAltanForm::OKClick() {
    const double vyska = UNI::NactiDesetinneCislo(eVyska);
    const double vyskaSten = UNI::NactiDesetinneCislo(eVyskaSten);
    const double base = UNI::NactiDesetinneCislo(eBase);
    const double presah = UNI::NactiDesetinneCislo(ePresahStrechy);
    const bool jeden = v && v->Count() == 1;
    ZapisDoVsech([] { return std::make_unique<tAltan>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *p = static_cast<tAltan *>(o);
                     // The overall height must be written before the wall height, which is capped
                     // by p->Vyska. With an entered height of 2.5 and walls of 3, the walls are
                     // stored as 2.5. If eVyska is empty, the cap is the height the gazebo already
                     // had.
                     PV::ZapisCislo(p->Vyska, eVyska, vyska);
                     // Walls never rise above the gazebo's own height.
                     if (!eVyskaSten->text().isEmpty()) p->VyskaSten = std::min(vyskaSten, p->Vyska);
                     PV::ZapisCislo(p->Base, eBase, base);
                     PV::ZapisCislo(p->PresahStrechy, ePresahStrechy, presah);
                     StvZapisMaterialy(p, Materialy, kStvMaterialyAltanu);
                     // Only a single gazebo gets the wall objects back; for more of them the
                     // working copy was left empty by StvNastavOkna.
                     if (jeden) p->ObjektyNaZdi.KopirujOd(PracObjektyNaZdi);
                 });
    done(ModalniVysledek::mrOk);
}

// --- other building -------------------------------------------------------------------------

TJinaStavbaForm::TJinaStavbaForm(QWidget *parent) : TVecForm(parent) {
    // The building's shape on the left, its materials, hatching and windows on the right, so
    // that the dialog fits a screen 800 pixels tall.
    auto *sloupce = ZalozObsah<QHBoxLayout>(QStringLiteral("Jiná stavba"), 65);
    auto *l = new QVBoxLayout;
    auto *vpravo = new QVBoxLayout;
    // The order of these two calls decides which column is on the left.
    sloupce->addLayout(l);
    sloupce->addLayout(vpravo);
    auto *f = new QFormLayout;
    l->addLayout(f);
    eSirka = PV::Edit(Obsah, "eSirka");
    eDelka = PV::Edit(Obsah, "eDelka");
    eVyska1 = PV::Edit(Obsah, "eVyska1");
    eVyska2 = PV::Edit(Obsah, "eVyska2");
    f->addRow(QStringLiteral("&Šířka stavby:"), eSirka);
    f->addRow(QStringLiteral("&Délka stavby:"), eDelka);
    f->addRow(QStringLiteral("Výška 1. stěny / u &kraje:"), eVyska1);
    f->addRow(QStringLiteral("Výška 2. stěny / u &středu:"), eVyska2);
    // The position of a caption is the number stored in Typ: 0 mono-pitch, 1 gable, 2 none, 3 half
    // ellipse, 4 part of a circle. A new shape therefore belongs at the end.
    eTyp = PV::Volby(Obsah, l, QStringLiteral("&Typ střechy:"), "eTyp",
                     {QStringLiteral("&pultová"), QStringLiteral("sedlo&vá"), QStringLiteral("žád&ná"),
                     QStringLiteral("&zaoblená - poloviční elipsa"), QStringLiteral("z&aoblená - část kružnice")});
    auto *f2 = new QFormLayout;
    l->addLayout(f2);
    eSirkaOkna = PV::Edit(Obsah, "eSirkaOkna",
                          QStringLiteral("Po kolika metrech bude v půdoryse naznačeno dělení střechy (např. okna u pařeniště)"));
    eBase = PV::Edit(Obsah, "eBase");
    ePresahPodelny1 = PV::Edit(Obsah, "ePresahPodelny1");
    ePresahPodelny2 = PV::Edit(Obsah, "ePresahPodelny2");
    ePresah1 = PV::Edit(Obsah, "ePresah1");
    ePresah2 = PV::Edit(Obsah, "ePresah2");
    eTloustkaStrechy = PV::Edit(Obsah, "eTloustkaStrechy");
    eNadTerenem = PV::Edit(Obsah, "eNadTerenem", kStvNadTerenemNapoveda);
    f2->addRow(QStringLiteral("Děl&ení střechy (0=žádné):"), eSirkaOkna);
    f2->addRow(QStringLiteral("&Relativní výška základny:"), eBase);
    f2->addRow(QStringLiteral("Podélný přesah střechy - přední štít:"), ePresahPodelny1);
    f2->addRow(QStringLiteral("Podélný přesah střechy - zadní štít:"), ePresahPodelny2);
    f2->addRow(QStringLiteral("Přesah střechy u 1. stěny:"), ePresah1);
    f2->addRow(QStringLiteral("Přesah střechy u 2. stěny:"), ePresah2);
    f2->addRow(QStringLiteral("Tloušťka podbití (střechy):"), eTloustkaStrechy);
    f2->addRow(QStringLiteral("Nad terénem:"), eNadTerenem);
    ePodTerenem = PodTerenem::Zaloz(Obsah);
    l->addWidget(ePodTerenem);
    eZobrazitPresahVPudorysu = Pojmenuj(
        new QCheckBox(QStringLiteral("Zobraz&it přesah střechy v půdorysu"), Obsah), "eZobrazitPresahVPudorysu");
    l->addWidget(eZobrazitPresahVPudorysu);
    // The stretch takes up the spare height of the left column, so its rows stay together at the
    // top when the dialog is taller than they need.
    l->addStretch(1);
    StvZalozMaterialy(Obsah, vpravo, Materialy, kStvMaterialyJineStavby);
    frSrafovani = Pojmenuj(new TfrSrafovaniFrame(Obsah), "frSrafovani");
    vpravo->addWidget(frSrafovani);
    aOkna = StvTlacitkoOken(this, Obsah, vpravo, [this] {
        // The editor gets the higher of the two walls, so that both fit: heights 2 and 3.4 give
        // 3.4. A text that cannot be evaluated counts as 2.5, so it can also win over a lower
        // wall, as 2.5 does over 2.
        const double vyska = std::max(StvVyskaZEditu(eVyska1, 2.5), StvVyskaZEditu(eVyska2, 2.5));
        StvOtevriOkna(this, v, 0, vyska, PracObjektyNaZdi);
    });
}

// Everything is loaded from the selection after the base call; the wall objects come last and are
// loaded only for a single building.
void TJinaStavbaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    PV::Cislo<tJinaStavba>(av, eSirka, &tJinaStavba::Sirka);
    PV::Cislo<tJinaStavba>(av, eDelka, &tJinaStavba::Delka);
    PV::Cislo<tJinaStavba>(av, eVyska1, &tJinaStavba::Vyska1);
    PV::Cislo<tJinaStavba>(av, eVyska2, &tJinaStavba::Vyska2);
    StvNastavVolbu(av, eTyp, &tJinaStavba::Typ);
    PV::Cislo<tJinaStavba>(av, eSirkaOkna, &tJinaStavba::SirkaOkna);
    PV::Cislo<tJinaStavba>(av, eBase, &tPrvekPudorysu::Base);
    PV::Cislo<tJinaStavba>(av, ePresahPodelny1, &tJinaStavba::PresahPodelny1);
    PV::Cislo<tJinaStavba>(av, ePresahPodelny2, &tJinaStavba::PresahPodelny2);
    PV::Cislo<tJinaStavba>(av, ePresah1, &tJinaStavba::Presah1);
    PV::Cislo<tJinaStavba>(av, ePresah2, &tJinaStavba::Presah2);
    PV::Cislo<tJinaStavba>(av, eTloustkaStrechy, &tJinaStavba::TloustkaStrechy);
    PV::Cislo<tJinaStavba>(av, eNadTerenem, &tPrvekPudorysu::NadTerenem);
    PodTerenem::Sleduj(ePodTerenem, ProjektDialogu(), av, {PodTerenem::tKontrola{eBase, PodTerenem::tKde::Obrys, [](const tObjektHT &o) { return static_cast<const tPrvekPudorysu &>(o).Base; }}});
    // The stored number is compared as yes or no, so two buildings with different non-zero values
    // still count as agreeing.
    const auto z = SlouceneHodnoty<tJinaStavba>(av, [](const tJinaStavba &j) { return j.ZobrazitPresahVPudorysu != 0; });
    UNI::SpolecnaHodnotaCheckBox(eZobrazitPresahVPudorysu, z.first, z.second);
    // The third, undecided state is offered only when more than one building is selected. For a
    // single one the user can only choose yes or no.
    UNI::NastavAllowGrayed({eZobrazitPresahVPudorysu}, av->Count() > 1);
    StvNastavMaterialy(av, Materialy, kStvMaterialyJineStavby);
    PV::Srafovani(av, &tJinaStavba::Srafovani, frSrafovani);
    StvNastavOkna<tJinaStavba>(av, aOkna, PracObjektyNaZdi);
}

// The edits are read once and the same numbers are offered to every selected building; whether a
// building takes a number depends on its edit being filled in.
void TJinaStavbaForm::OKClick() {
    // Kept within their limits below (or refused with a message of their own).
    PomuckyFormulare::VlastniMeze({eTloustkaStrechy});
    const double sirka = UNI::NactiDesetinneCislo(eSirka);
    const double delka = UNI::NactiDesetinneCislo(eDelka);
    const double vyska1 = UNI::NactiDesetinneCislo(eVyska1);
    const double vyska2 = UNI::NactiDesetinneCislo(eVyska2);
    const double deleni = UNI::NactiDesetinneCislo(eSirkaOkna);
    const double base = UNI::NactiDesetinneCislo(eBase);
    const double podelny1 = UNI::NactiDesetinneCislo(ePresahPodelny1);
    const double podelny2 = UNI::NactiDesetinneCislo(ePresahPodelny2);
    const double presah1 = UNI::NactiDesetinneCislo(ePresah1);
    const double presah2 = UNI::NactiDesetinneCislo(ePresah2);
    // A negative thickness is raised to 0, so -0.1 is stored as 0. An empty edit is still
    // recognised later, because ZapisCislo is given the edit itself.
    const double tloustka = std::max(0.0, UNI::NactiDesetinneCislo(eTloustkaStrechy));
    const double nadTerenem = UNI::NactiDesetinneCislo(eNadTerenem);
    const int typ = PV::ZvolenaVolba(eTyp);
    const bool jeden = v && v->Count() == 1;
    ZapisDoVsech([] { return std::make_unique<tJinaStavba>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *p = static_cast<tJinaStavba *>(o);
                     PV::ZapisCislo(p->Sirka, eSirka, sirka);
                     PV::ZapisCislo(p->Delka, eDelka, delka);
                     PV::ZapisCislo(p->Vyska1, eVyska1, vyska1);
                     PV::ZapisCislo(p->Vyska2, eVyska2, vyska2);
                     // As with the building's roof type, a negative number means that no option is
                     // checked and each element keeps its own shape.
                     if (typ >= 0) p->Typ = uint8_t(typ);
                     PV::ZapisCislo(p->SirkaOkna, eSirkaOkna, deleni);
                     PV::ZapisCislo(p->Base, eBase, base);
                     PV::ZapisCislo(p->PresahPodelny1, ePresahPodelny1, podelny1);
                     PV::ZapisCislo(p->PresahPodelny2, ePresahPodelny2, podelny2);
                     PV::ZapisCislo(p->Presah1, ePresah1, presah1);
                     PV::ZapisCislo(p->Presah2, ePresah2, presah2);
                     PV::ZapisCislo(p->TloustkaStrechy, eTloustkaStrechy, tloustka);
                     PV::ZapisCislo(p->NadTerenem, eNadTerenem, nadTerenem);
                     // The undecided state means that the buildings differ and the user did not
                     // settle it, so each keeps its own setting. Otherwise exactly 1 or 0 is
                     // stored.
                     if (eZobrazitPresahVPudorysu->checkState() != Qt::PartiallyChecked)
                         p->ZobrazitPresahVPudorysu = eZobrazitPresahVPudorysu->isChecked() ? 1 : 0;
                     StvZapisMaterialy(p, Materialy, kStvMaterialyJineStavby);
                     // The frame writes into the element's own hatching by pointer, once for each
                     // building in the selection.
                     frSrafovani->ZapisNastaveniDoPrvku(&p->Srafovani);
                     // Guarded for the same reason as in the other forms with windows: the working
                     // copy belongs to one element and is empty for a larger selection.
                     if (jeden) p->ObjektyNaZdi.KopirujOd(PracObjektyNaZdi);
                 });
    done(ModalniVysledek::mrOk);
}
