/*
 * Fills six property dialogs from a selection and writes the edited values back to its elements.
 * Each constructor builds named widgets, Nastav merges a field over the selection into one widget,
 * and OKClick parses the numbers first, then hands ZapisDoVsech a factory and a lambda that stores
 * them. A field on which the elements disagree stays undecided in its widget, and the lambda must
 * leave it alone. Widgets carry the state between Nastav and OKClick, joined in the bin and the
 * bench by material objects the dialog owns. Nastav therefore has to run before OKClick.
 */
#include "dialogs/features/ui/ZahradniPrvkyForm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "canvas/textury/Material.h"
#include "canvas/ui/frMaterialUkazka.h"
#include "core/Barva.h"
#include "core/ui/Barva.h"
#include "core/ui/Popisek.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/annotations/ui/VyberSrafovani.h"
#include "dialogs/features/ui/PoleVlastnosti.h"
#include "dialogs/features/ui/SlouceniPrvku.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "elements/landscape/ZahradniPrvky.h"

using PomuckyFormulare::Pojmenuj;
namespace PV = PoleVlastnosti;

namespace {
// Shared by the litter bin and the bench. The lamp has a text of its own, because its Czech
// pronoun differs ("její" for "jeho").
const QString kNapovedaNadTerenem = QStringLiteral(
    "Zadejte, jak vysoko nad terénem má být prvek zobrazen (např. pro jeho umístění na střešní zahradě apod.)");

// T has to be named by the caller, as it cannot be deduced from the arguments; F is deduced from
// the lambda. Both merged values are passed on as double, so the carousel's whole number of sides
// goes the same way as the dimensions. When the two differ the edit stays empty, which later tells
// ZapisCislo to keep each element's own number.
template <class T, class F> void ZpCislo(tVyber *v, QLineEdit *e, F pole) {
    const auto h = SlouceneHodnoty<T>(v, pole);
    UNI::SpolecneCisloEdit(e, double(h.first), double(h.second));
}

// T picks the element type whose hatchings are merged into a and b. The frame then holds the
// user's choice until OKClick calls ZapisNastaveniDoPrvku on that same frame for each element.
template <class T> void ZpSrafovani(tVyber *v, TfrSrafovaniFrame *fr) {
    tSrafovaniVPudoryseObj a, b;
    SloucenaSrafovani<T>(v, a, b);
    fr->Nastav(&a, &b);
}

// The caption goes into the button itself, so the row is added without a label and the button
// spans both columns of the form.
tBarva *ZpBarva(QWidget *rodic, QFormLayout *f, const char *jmeno, const QString &popisek) {
    auto *b = Pojmenuj(new tBarva(rodic, popisek), jmeno);
    f->addRow(b);
    return b;
}

// Takes the layout by its base class, as the callers pass a horizontal row that holds the hatching
// frame too. The frame gets its material only later, when Nastav passes it the dialog's own
// object.
TfrMaterialUkazkaFrame *ZpMaterialFrame(QWidget *rodic, QLayout *l, const char *jmeno, const QString &tlacitko) {
    auto *m = PV::MaterialTlacitko(rodic, jmeno, tlacitko);
    l->addWidget(m);
    return m;
}
} // namespace

// --- lamp -----------------------------------------------------------------------------------

TLampaForm::TLampaForm(QWidget *parent) : TVecForm(parent) {
    // The layout that ZalozObsah returns takes the rows, and Obsah is the parent of their widgets.
    // Qt parents delete their children, which is why the dialog keeps plain pointers and has no
    // clean-up for them.
    auto *f = ZalozObsah<QFormLayout>(QStringLiteral("Lampa, osvětlení"), 75);
    eVyska = PoleVlastnosti::RadekEdit(Obsah, f, "eVyska", QStringLiteral("&Výška:"));
    ePrumer = PoleVlastnosti::RadekEdit(Obsah, f, "ePrumer", QStringLiteral("&Průměr:"));
    eSpodek = Pojmenuj(new QCheckBox(QStringLiteral("&Kryt patky"), Obsah), "eSpodek");
    f->addRow(eSpodek);
    eNadTerenem = PoleVlastnosti::RadekEdit(Obsah, f, "eNadTerenem", QStringLiteral("Nad terénem:"),
                         QStringLiteral("Zadejte, jak vysoko nad terénem má být prvek zobrazen (např. pro její "
                                        "umístění na střešní zahradě apod.)"));
    // Radio buttons with the same parent exclude each other, so both must be children of this
    // group box and not of Obsah.
    auto *typ = new QGroupBox(QStringLiteral("Typ:"), Obsah);
    auto *lt = new QVBoxLayout(typ);
    eTypUlicni = Pojmenuj(new QRadioButton(QStringLiteral("&uliční"), typ), "eTypUlicni");
    eTypParkova = Pojmenuj(new QRadioButton(QStringLiteral("p&arková"), typ), "eTypParkova");
    lt->addWidget(eTypUlicni);
    lt->addWidget(eTypParkova);
    f->addRow(typ);
}

void TLampaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tLampa;
    ZpCislo<T>(av, eVyska, [](const T &a) { return a.Vyska; });
    ZpCislo<T>(av, ePrumer, [](const T &a) { return a.Prumer; });
    PV::NadTerenem(av, eNadTerenem);
    PV::Zaskrtnuti(av, eSpodek, &T::Spodek);
    // Typ is reduced to a yes or no to fit two buttons: false stands for the first one, street,
    // and true for the second, park. Typ 0 selects eTypUlicni and Typ 1 selects eTypParkova,
    // matching what OKClick writes. Swapping the buttons here would turn the types round on the
    // next OK.
    const auto typ = SlouceneHodnoty<T>(av, [](const T &a) { return a.Typ != 0; });
    UNI::SpolecnaHodnotaRadioButtony(eTypUlicni, eTypParkova, typ.first, typ.second);
}

// Parses the three numbers once, before the first lamp is touched, so the lambda only stores ready
// values. ZapisCislo also gets the edit, not just the number, because the number alone cannot say
// that the field was left empty.
void TLampaForm::OKClick() {
    const double vyska = UNI::NactiDesetinneCislo(eVyska);
    const double prumer = UNI::NactiDesetinneCislo(ePrumer);
    const double nadTerenem = UNI::NactiDesetinneCislo(eNadTerenem);
    ZapisDoVsech([] { return std::make_unique<tLampa>(nullptr); },
                 [&](tObjektHT *o) {
                     // The cast is unchecked: it relies on the selection holding lamps only, and
                     // on the factory above making the same type.
                     auto *a = static_cast<tLampa *>(o);
                     PV::ZapisCislo(a->Vyska, eVyska, vyska);
                     PV::ZapisCislo(a->Prumer, ePrumer, prumer);
                     PV::ZapisCislo(a->NadTerenem, eNadTerenem, nadTerenem);
                     PV::ZapisZaskrtnuti(a->Spodek, eSpodek);
                     // Lamps of both types leave neither button checked. The second test is
                     // therefore needed: a plain else would turn every lamp of such a selection
                     // into a park one.
                     if (eTypUlicni->isChecked()) a->Typ = 0;
                     else if (eTypParkova->isChecked()) a->Typ = 1;
                 });
    done(ModalniVysledek::mrOk);
}

// --- litter bin -----------------------------------------------------------------------------

TKosForm::TKosForm(QWidget *parent) : TVecForm(parent), mMaterial(std::make_unique<tMaterial>()) {
    auto *f = ZalozObsah<QFormLayout>(QStringLiteral("Odpadkový koš"), 70);
    eVyska = PoleVlastnosti::RadekEdit(Obsah, f, "eVyska", QStringLiteral("&Výška:"));
    eSirka = PoleVlastnosti::RadekEdit(Obsah, f, "eSirka", QStringLiteral("&Šířka:"));
    eDelka = PoleVlastnosti::RadekEdit(Obsah, f, "eDelka", QStringLiteral("&Délka:"));
    eNadTerenem = PoleVlastnosti::RadekEdit(Obsah, f, "eNadTerenem", QStringLiteral("Nad terénem:"), kNapovedaNadTerenem);
    auto *tvar = new QGroupBox(QStringLiteral("Tvar:"), Obsah);
    auto *lt = new QVBoxLayout(tvar);
    eObdelnikovy = Pojmenuj(new QRadioButton(QStringLiteral("o&bdélníkový"), tvar), "eObdelnikovy");
    eKulaty = Pojmenuj(new QRadioButton(QStringLiteral("&kulatý"), tvar), "eKulaty");
    lt->addWidget(eObdelnikovy);
    lt->addWidget(eKulaty);
    f->addRow(tvar);
    auto *radek = new QHBoxLayout;
    Mat = ZpMaterialFrame(Obsah, radek, "Mat", QStringLiteral("&Materiál..."));
    frSrafovani = Pojmenuj(new TfrSrafovaniFrame(Obsah), "frSrafovani");
    radek->addWidget(frSrafovani);
    f->addRow(radek);
    // clicked comes only from the user's action, not from setChecked, so Nastav has to call
    // KulatyZmenen by itself after it has set the buttons.
    for (QRadioButton *r : {eObdelnikovy, eKulaty}) connect(r, &QRadioButton::clicked, this, [this] { KulatyZmenen(); });
    eVyska->setFocus();
}

// Defined here, where Material.h makes tMaterial a complete type. The header only declares that
// class, and unique_ptr cannot delete an incomplete type.
TKosForm::~TKosForm() = default;

// Tests the round button, not the rectangular one: with bins of both shapes neither is checked,
// and the length stays open for editing because some of the bins use it.
void TKosForm::KulatyZmenen() { eDelka->setEnabled(!eKulaty->isChecked()); }

void TKosForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tKos;
    ZpCislo<T>(av, eVyska, [](const T &a) { return a.Vyska; });
    ZpCislo<T>(av, eSirka, [](const T &a) { return a.Sirka; });
    ZpCislo<T>(av, eDelka, [](const T &a) { return a.Delka; });
    PV::NadTerenem(av, eNadTerenem);
    const auto kulaty = SlouceneHodnoty<T>(av, [](const T &a) { return a.Kulaty; });
    UNI::SpolecnaHodnotaRadioButtony(eObdelnikovy, eKulaty, kulaty.first, kulaty.second);
    // The merged material is put into the dialog's own object first, and the frame then gets a
    // pointer to it. OKClick reads the same object, so mMaterial must stay the same instance as
    // long as the frame uses it.
    PV::Material(av, &T::Material, *mMaterial);
    Mat->Nastav(mMaterial.get());
    ZpSrafovani<T>(av, frSrafovani);
    // Must come after the radio buttons are set, or the length field would be enabled according to
    // their previous state.
    KulatyZmenen();
}

void TKosForm::OKClick() {
    const double sirka = UNI::NactiDesetinneCislo(eSirka);
    const double vyska = UNI::NactiDesetinneCislo(eVyska);
    const double delka = UNI::NactiDesetinneCislo(eDelka);
    const double nadTerenem = UNI::NactiDesetinneCislo(eNadTerenem);
    ZapisDoVsech([] { return std::make_unique<tKos>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *a = static_cast<tKos *>(o);
                     PV::ZapisCislo(a->Vyska, eVyska, vyska);
                     PV::ZapisCislo(a->Sirka, eSirka, sirka);
                     // A length typed before switching to round is still written.
                     PV::ZapisCislo(a->Delka, eDelka, delka);
                     PV::ZapisCislo(a->NadTerenem, eNadTerenem, nadTerenem);
                     // With neither button checked each bin keeps its own shape, so a mixed
                     // selection can have its height changed without becoming all round or all
                     // rectangular.
                     if (eObdelnikovy->isChecked()) a->Kulaty = false;
                     else if (eKulaty->isChecked()) a->Kulaty = true;
                     PV::ZapisMaterial(a->Material, *mMaterial);
                     frSrafovani->ZapisNastaveniDoPrvku(&a->Srafovani);
                 });
    done(ModalniVysledek::mrOk);
}

// --- bench ----------------------------------------------------------------------------------

TLavickaForm::TLavickaForm(QWidget *parent)
    : TVecForm(parent), mSedatko(std::make_unique<tMaterial>()), mNozicky(std::make_unique<tMaterial>()) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Lavička"), 76);
    auto *f = new QFormLayout;
    eVyska = PoleVlastnosti::RadekEdit(Obsah, f, "eVyska", QStringLiteral("&Výška:"));
    eSirka = PoleVlastnosti::RadekEdit(Obsah, f, "eSirka", QStringLiteral("&Šířka:"));
    eDelka = PoleVlastnosti::RadekEdit(Obsah, f, "eDelka", QStringLiteral("&Délka:"));
    eNadTerenem = PoleVlastnosti::RadekEdit(Obsah, f, "eNadTerenem", QStringLiteral("Nad terénem:"), kNapovedaNadTerenem);
    eOperatko = Pojmenuj(new QCheckBox(QStringLiteral("O&pěrátko"), Obsah), "eOperatko");
    f->addRow(eOperatko);
    l->addLayout(f);
    // Adds a titled box to the main column, so the order of the calls below is the order on the
    // screen. The form layout is built with the box as its parent and so becomes the box's layout.
    // Both are returned because RadekEdit needs the box as the parent and the layout for the row.
    const auto skupina = [this, l](const QString &titulek) {
        auto *g = new QGroupBox(titulek, Obsah);
        l->addWidget(g);
        return std::pair<QWidget *, QFormLayout *>(g, new QFormLayout(g));
    };
    auto [gOds, fOds] = skupina(QStringLiteral("Vzdálenost nožiček od kraje:"));
    eOdsazeniNozicekDelka = PoleVlastnosti::RadekEdit(gOds, fOds, "eOdsazeniNozicekDelka", QStringLiteral("Podélná:"));
    eOdsazeniNozicekSirka = PoleVlastnosti::RadekEdit(gOds, fOds, "eOdsazeniNozicekSirka", QStringLiteral("Příčná:"));
    auto [gNoz, fNoz] = skupina(QStringLiteral("Rozměry nožiček:"));
    eNozickyDelka = PoleVlastnosti::RadekEdit(gNoz, fNoz, "eNozickyDelka", QStringLiteral("Délka:"));
    eNozickySirka = PoleVlastnosti::RadekEdit(gNoz, fNoz, "eNozickySirka", QStringLiteral("Šířka:"));
    auto [gSed, fSed] = skupina(QStringLiteral("Sedátko:"));
    eSedatkoTloustka = PoleVlastnosti::RadekEdit(gSed, fSed, "eSedatkoTloustka", QStringLiteral("Tloušťka:"));
    auto [gOp, fOp] = skupina(QStringLiteral("Opěrátko:"));
    eOperatkoTloustka = PoleVlastnosti::RadekEdit(gOp, fOp, "eOperatkoTloustka", QStringLiteral("Tloušťka:"));
    eOperatkoSpodek = PoleVlastnosti::RadekEdit(gOp, fOp, "eOperatkoSpodek", QStringLiteral("Spodek:"));
    eOperatkoVrsek = PoleVlastnosti::RadekEdit(gOp, fOp, "eOperatkoVrsek", QStringLiteral("Vršek:"));
    // Created without a parent; addLayout below hands it to the main column, which then owns it.
    auto *radek = new QHBoxLayout;
    matSedatko = ZpMaterialFrame(Obsah, radek, "matSedatko", QStringLiteral("&Materiál..."));
    matNozicky = ZpMaterialFrame(Obsah, radek, "matNozicky", QStringLiteral("&Nožičky..."));
    frSrafovani = Pojmenuj(new TfrSrafovaniFrame(Obsah), "frSrafovani");
    radek->addWidget(frSrafovani);
    l->addLayout(radek);
}

TLavickaForm::~TLavickaForm() = default;

void TLavickaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tLavicka;
    // Pairs each edit with the bench field it shows. A new dimension has to be added here and to
    // the table in OKClick: if it is only here, it is shown but never saved.
    const std::pair<QLineEdit *, double T::*> cisla[] = {
        {eVyska, &T::Vyska},
        {eSirka, &T::Sirka},
        {eDelka, &T::Delka},
        {eOdsazeniNozicekDelka, &T::OdsazeniNozicekDelka},
        {eOdsazeniNozicekSirka, &T::OdsazeniNozicekSirka},
        {eNozickyDelka, &T::NozickyDelka},
        {eNozickySirka, &T::NozickySirka},
        {eSedatkoTloustka, &T::SedatkoTloustka},
        {eOperatkoTloustka, &T::OperatkoTloustka},
        {eOperatkoSpodek, &T::OperatkoSpodek},
        {eOperatkoVrsek, &T::OperatkoVrsek},
    };
    for (const auto &c : cisla) {
        // The pointer to member is copied for the lambda, so one ZpCislo instance serves all
        // eleven fields. For the first pair, a.*pole reads a.Vyska.
        double T::*pole = c.second;
        ZpCislo<T>(av, c.first, [pole](const T &a) { return a.*pole; });
    }
    // The height above the terrain is loaded by its own helper, which needs no member pointer, so
    // it is absent from the table above though OKClick has it in its own.
    PV::NadTerenem(av, eNadTerenem);
    PV::Zaskrtnuti(av, eOperatko, &T::Operatko);
    PV::Material(av, &T::MaterialSedatko, *mSedatko);
    PV::Material(av, &T::MaterialNozicky, *mNozicky);
    matSedatko->Nastav(mSedatko.get());
    matNozicky->Nastav(mNozicky.get());
    ZpSrafovani<T>(av, frSrafovani);
}

void TLavickaForm::OKClick() {
    using T = tLavicka;
    // Every number is read before any bench changes, in the dialog's order.
    const std::pair<QLineEdit *, double T::*> poradi[] = {
        {eDelka, &T::Delka},
        {eSirka, &T::Sirka},
        {eVyska, &T::Vyska},
        {eNadTerenem, &T::NadTerenem},
        {eNozickyDelka, &T::NozickyDelka},
        {eNozickySirka, &T::NozickySirka},
        {eOdsazeniNozicekDelka, &T::OdsazeniNozicekDelka},
        {eOdsazeniNozicekSirka, &T::OdsazeniNozicekSirka},
        {eSedatkoTloustka, &T::SedatkoTloustka},
        {eOperatkoTloustka, &T::OperatkoTloustka},
        {eOperatkoSpodek, &T::OperatkoSpodek},
        {eOperatkoVrsek, &T::OperatkoVrsek},
    };
    // Runs parallel to poradi: hodnoty[i] is the number from poradi[i].first and belongs to the
    // field poradi[i].second. With the order above, hodnoty[0] is the length and hodnoty[3] the
    // height above the terrain. Its size comes from the table, so a new row needs no other change
    // here.
    double hodnoty[std::size(poradi)];
    for (size_t i = 0; i < std::size(poradi); ++i) hodnoty[i] = UNI::NactiDesetinneCislo(poradi[i].first);
    ZapisDoVsech([] { return std::make_unique<T>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *a = static_cast<T *>(o);
                     for (size_t i = 0; i < std::size(poradi); ++i) PV::ZapisCislo(a->*(poradi[i].second), poradi[i].first, hodnoty[i]);
                     PV::ZapisZaskrtnuti(a->Operatko, eOperatko);
                     // The seat and the legs have separate materials, each kept in the object that
                     // Nastav filled and gave to the matching frame.
                     PV::ZapisMaterial(a->MaterialSedatko, *mSedatko);
                     PV::ZapisMaterial(a->MaterialNozicky, *mNozicky);
                     frSrafovani->ZapisNastaveniDoPrvku(&a->Srafovani);
                 });
    done(ModalniVysledek::mrOk);
}

// --- carousel, seesaw, climbing frame -------------------------------------------------------

TKolotocForm::TKolotocForm(QWidget *parent) : TVecForm(parent) {
    auto *f = ZalozObsah<QFormLayout>(QStringLiteral("Kolotoč"), 68);
    ePrumer = PoleVlastnosti::RadekEdit(Obsah, f, "ePrumer", QStringLiteral("&Průměr:"));
    eVyska = PoleVlastnosti::RadekEdit(Obsah, f, "eVyska", QStringLiteral("&Výška:"));
    ePocetStran = Pojmenuj(new QLineEdit(Obsah), "ePocetStran");
    ePocetStran->setToolTip(QStringLiteral("Zadejte 0 pro kulatý kolotoč, nebo číslo větší nebo rovno 3."));
    auto *radek = new QHBoxLayout;
    radek->addWidget(ePocetStran);
    radek->addWidget(new QLabel(QStringLiteral("(0 = kulatý)"), Obsah));
    // The label is made by hand with ePocetStran passed to it, because the field of this row is a
    // layout. QFormLayout ties a label to its field by itself only when the field is a single
    // widget.
    f->addRow(UNI::Popisek(QStringLiteral("Počet &stran:"), ePocetStran, Obsah), radek);
    eBarva = ZpBarva(Obsah, f, "eBarva", QStringLiteral("&Barva kolotoče"));
}

// A polygon needs at least three sides, so 1 and 2 become round like the negative counts, while 0
// passes through unchanged. The upper limit is applied before the narrowing to 16 bits, so a huge
// number cannot wrap: -5 gives 0, 2 gives 0, 3 gives 3 and 70000 gives 100.
int16_t TKolotocForm::PlatnyPocetStran(int n) {
    if (n < 0 || n == 1 || n == 2) return 0;
    return int16_t(std::min(n, 100));
}

void TKolotocForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tKolotoc;
    ZpCislo<T>(av, ePrumer, [](const T &a) { return a.Prumer; });
    ZpCislo<T>(av, eVyska, [](const T &a) { return a.vyska; });
    ZpCislo<T>(av, ePocetStran, [](const T &a) { return a.PocetStran; });
    // The colour is a palette index here, hence the palette variant of the helper; the climbing
    // frame stores a BGRA value and uses the other one.
    const auto b = SlouceneHodnoty<T>(av, [](const T &a) { return a.barva; });
    UNI::SpolecnaBarvaPalety(eBarva, b.first, b.second);
}

void TKolotocForm::OKClick() {
    // Kept within their limits below (or refused with a message of their own).
    PomuckyFormulare::VlastniMeze({ePocetStran});
    const double prumer = UNI::NactiDesetinneCislo(ePrumer);
    // An empty height (carousels of different heights) keeps each one's: it is read as it
    // stands, never turned into a written "0".
    const double vyska = UNI::NactiDesetinneCislo(eVyska);
    // A flag is needed because 0 is a real value, the round carousel. Without it an empty field,
    // left by carousels with different counts, would be taken for 0 and make them all round.
    const bool stranyVyplneny = !ePocetStran->text().isEmpty();
    const int strany = stranyVyplneny ? UNI::NactiCeleCisloAUprav(ePocetStran, true) : 0;
    ZapisDoVsech([] { return std::make_unique<tKolotoc>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *a = static_cast<tKolotoc *>(o);
                     PV::ZapisCislo(a->Prumer, ePrumer, prumer);
                     PV::ZapisCislo(a->vyska, eVyska, vyska);
                     if (stranyVyplneny) a->PocetStran = PlatnyPocetStran(strany);
                     // The index for no colour means that nothing was chosen, and each carousel
                     // keeps its own. It follows that this dialog cannot set a carousel to no
                     // colour.
                     if (eBarva->GetBarva() != Barva::kIndexBezBarvy) a->barva = eBarva->GetBarva();
                 });
    // Closes the dialog with the OK result, so it comes after the last element has been written.
    done(ModalniVysledek::mrOk);
}

THoupackaForm::THoupackaForm(QWidget *parent) : TVecForm(parent) {
    auto *f = ZalozObsah<QFormLayout>(QStringLiteral("Houpačka"), 53);
    eDelka = PoleVlastnosti::RadekEdit(Obsah, f, "eDelka", QStringLiteral("&Délka:"));
    eBarva = ZpBarva(Obsah, f, "eBarva", QStringLiteral("&Barva houpačky"));
}

// Follows the carousel's pattern with one dimension: the length goes through ZpCislo and the
// colour through the palette helper.
void THoupackaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tHoupacka;
    ZpCislo<T>(av, eDelka, [](const T &a) { return a.Delka; });
    const auto b = SlouceneHodnoty<T>(av, [](const T &a) { return a.Barva; });
    UNI::SpolecnaBarvaPalety(eBarva, b.first, b.second);
}

void THoupackaForm::OKClick() {
    const double delka = UNI::NactiDesetinneCislo(eDelka);
    ZapisDoVsech([] { return std::make_unique<tHoupacka>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *a = static_cast<tHoupacka *>(o);
                     PV::ZapisCislo(a->Delka, eDelka, delka);
                     // Same rule as for the carousel: without a chosen index, seesaws of different
                     // colours keep them while their length changes.
                     if (eBarva->GetBarva() != Barva::kIndexBezBarvy) a->Barva = eBarva->GetBarva();
                 });
    done(ModalniVysledek::mrOk);
}

TProlezackaForm::TProlezackaForm(QWidget *parent) : TVecForm(parent) {
    auto *f = ZalozObsah<QFormLayout>(QStringLiteral("Prolézačka"), 132);
    eSirka = PoleVlastnosti::RadekEdit(Obsah, f, "eSirka", QStringLiteral("&Šířka:"));
    eDelka = PoleVlastnosti::RadekEdit(Obsah, f, "eDelka", QStringLiteral("&Délka:"));
    eVyska = PoleVlastnosti::RadekEdit(Obsah, f, "eVyska", QStringLiteral("&Výška:"));
    eBarva = ZpBarva(Obsah, f, "eBarva", QStringLiteral("&Barva prolézačky"));
}

void TProlezackaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tProlezacka;
    ZpCislo<T>(av, eSirka, [](const T &a) { return a.Sirka; });
    ZpCislo<T>(av, eDelka, [](const T &a) { return a.Delka; });
    ZpCislo<T>(av, eVyska, [](const T &a) { return a.Vyska; });
    // BarvaBgra holds the colour itself and not a palette index, so GetBarvaBgra must be used on
    // the way back; GetBarva would give a value of another kind.
    const auto b = SlouceneHodnoty<T>(av, [](const T &a) { return a.BarvaBgra; });
    UNI::SpolecnaBarva(eBarva, b.first, b.second);
}

// The three sizes are parsed before any climbing frame changes, and an edit left empty keeps that
// size in each of them.
void TProlezackaForm::OKClick() {
    const double sirka = UNI::NactiDesetinneCislo(eSirka);
    const double delka = UNI::NactiDesetinneCislo(eDelka);
    const double vyska = UNI::NactiDesetinneCislo(eVyska);
    ZapisDoVsech([] { return std::make_unique<tProlezacka>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *a = static_cast<tProlezacka *>(o);
                     PV::ZapisCislo(a->Sirka, eSirka, sirka);
                     PV::ZapisCislo(a->Delka, eDelka, delka);
                     PV::ZapisCislo(a->Vyska, eVyska, vyska);
                     // Zero plays the part that kIndexBezBarvy has for palette colours: the stored
                     // colour stays. Opaque black has a non-zero alpha, so it is not zero as a
                     // whole and is written normally.
                     if (eBarva->GetBarvaBgra() != 0) a->BarvaBgra = eBarva->GetBarvaBgra();
                 });
    done(ModalniVysledek::mrOk);
}
