/*
 * Builds the property dialogs for footbridges and stairs on one shared base, which owns the side
 * board, railing and end-raise groups. Each dialog moves data in two directions. Its Nastav merges
 * the selected elements into the fields, own numbers first and then the shared ones. Its OKClick
 * reads every field into local values and only then passes a writer to ZapisDoVsech, which applies
 * them to an element. The controls must be built before Nastav runs, and the derived constructors
 * also create eMaterial, which the base fills and writes. The selection must hold at least one
 * element, because merging starts from item 0.
 */
#include "dialogs/features/ui/SchodyMustekForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "canvas/textury/Material.h"
#include "canvas/ui/frMaterialUkazka.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/features/ui/PoleVlastnosti.h"
#include "dialogs/features/ui/SlouceniPrvku.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "elements/structures/SchodyMustek.h"

using PomuckyFormulare::Pojmenuj;
namespace PV = PoleVlastnosti;

namespace {
// The limits, in metres, within which footbridges and stairs are drawn.
constexpr std::pair<double, double> kSirkaMustku{0.01, 200}, kTloustkaPrkna{0.01, 10}, kSirkaSegmentu{0.05, 2},
    kSirkaMezery{0, 1}, kSirkaSchodu{0.01, 200}, kTloustkaStupne{0, 10}, kDelkaKroku{0.1, 3};

// Adds a titled group box to the layout l and returns an empty form layout installed in it, ready
// for rows. Qt's parent chain owns both the box and its layout, so the caller keeps the pointer
// only to add rows and never deletes it.
QFormLayout *SmSkupina(QWidget *rodic, QVBoxLayout *l, const QString &titulek) {
    auto *g = new QGroupBox(titulek, rodic);
    l->addWidget(g);
    return new QFormLayout(g);
}

// Creates one railing choice and adds it as a captioned row. Both sides use it, so the left and
// right lists cannot drift apart.
QComboBox *SmZabradli(QWidget *rodic, QFormLayout *f, const char *jmeno, const QString &popisek) {
    auto *c = Pojmenuj(new QComboBox(rodic), jmeno);
    // The position in this list is the stored number of rails: SmNastavZabradli turns the number
    // into an index and SmZapisZabradli turns the index back. Index 0 is no railing and index 3 is
    // three rails. Reordering the items, or inserting one in the middle, would change the meaning
    // of the stored values.
    c->addItems({QStringLiteral("- žádné -"), QStringLiteral("1 příčka"), QStringLiteral("2 příčky"),
                 QStringLiteral("3 příčky")});
    f->addRow(popisek, c);
    return c;
}

// Shows one number of the selection. The member pointer picks the field, so a single table loop
// can serve every number of a type. T may be the concrete element or the shared base, but each
// selected item must really be a T, since SlouceneHodnoty casts without checking.
template <class T> void SmCislo(tVyber *v, QLineEdit *e, double T::*pole) {
    // The two halves are equal exactly when all elements agree. Widths 2, 2 and 3 give the pair 2
    // and 3, while 2, 2 and 2 give 2 and 2. Both go to the edit, which needs them to tell a common
    // value from a mixed one.
    const auto h = SlouceneHodnoty<T>(v, [pole](const T &t) { return t.*pole; });
    UNI::SpolecneCisloEdit(e, h.first, h.second);
}

// The rail count every element shares, or no item.
void SmNastavZabradli(tVyber *v, QComboBox *c, uint8_t tLomeniceSeZabradlim::*pole) {
    // With two rails on every element the pair is 2 and 2 and item 2 is selected. With 2 and 3
    // nothing is selected. A stored count of 4 or more has no item in the list, so it also ends as
    // index -1 instead of pointing past the end.
    const auto h = SlouceneHodnoty<tLomeniceSeZabradlim>(v, [pole](const tLomeniceSeZabradlim &t) { return t.*pole; });
    c->setCurrentIndex(h.first == h.second && h.first < c->count() ? int(h.first) : -1);
}

// Counterpart of SmNastavZabradli. Index -1 means that no item was chosen, and then the element
// keeps its own count, so a mixed selection stays mixed until the user picks something.
void SmZapisZabradli(uint8_t &cil, const QComboBox *c) {
    if (c->currentIndex() >= 0) cil = uint8_t(c->currentIndex());
}
} // namespace

// The four working materials live as long as the form. NastavSpolecne fills them from the
// selection and hands them to the buttons as raw pointers, and ZapisSpolecne later reads the same
// objects.
TLomeniceSeZabradlimForm::TLomeniceSeZabradlimForm(QWidget *parent)
    : TVecForm(parent), mMaterial(std::make_unique<tMaterial>()), mPostranice(std::make_unique<tMaterial>()),
      mZabradli(std::make_unique<tMaterial>()), mSloupky(std::make_unique<tMaterial>()) {}

// Defined here and not in the header, because the header only forward-declares tMaterial and a
// unique_ptr needs the complete type to delete its object.
TLomeniceSeZabradlimForm::~TLomeniceSeZabradlimForm() = default;

// Appends the three shared groups to the dialog's layout, so the derived constructor calls it
// after adding its own group. Besides the side board hint, napovedaPostranic also selects a
// shortcut letter. At the end the five sizes of boards and railing get a range starting at 0. The
// two raises get none there, so they may be negative.
void TLomeniceSeZabradlimForm::PostavSpolecne(QVBoxLayout *l, const QString &vyvyseni, const QString &napovedaRozteci,
                                              const QString &kdeZacatek, const QString &kdeKonec,
                                              bool napovedaPostranic) {
    auto *fp = SmSkupina(Obsah, l, QStringLiteral("Postranice:"));
    eSirkaPostranic = PoleVlastnosti::RadekEdit(Obsah, fp, "eSirkaPostranic", QStringLiteral("Šířka postran&ic:"));
    eVyskaPostranic = PoleVlastnosti::RadekEdit(Obsah, fp, "eVyskaPostranic",
                             QStringLiteral("Výška postra&nic:"),
                             napovedaPostranic ? QStringLiteral("Měla by být vyšší než tloušťka můstku") : QString());
    eMaterialPostranic = PV::MaterialTlacitko(Obsah, "eMaterialPostranic", QStringLiteral("Mat. &postranic..."));
    fp->addRow(eMaterialPostranic);

    auto *fz = SmSkupina(Obsah, l, QStringLiteral("Zábradlí:"));
    eVyskaZabradli = PoleVlastnosti::RadekEdit(Obsah, fz, "eVyskaZabradli", QStringLiteral("Výšk&a zábradlí:"));
    // The shortcut moves from e to č when the flag is false, as the stairs dialog passes it,
    // because that dialog already uses e in its landing row. Two captions with the same letter
    // would make the shortcut ambiguous.
    eRoztecZabradli = PoleVlastnosti::RadekEdit(Obsah, fz, "eRoztecZabradli",
                             napovedaPostranic ? QStringLiteral("Rozt&eč sloupků zábradlí:")
                                               : QStringLiteral("Rozte&č sloupků zábradlí:"),
                             napovedaRozteci);
    ePrumerSloupkuZabradli = PoleVlastnosti::RadekEdit(Obsah, fz, "ePrumerSloupkuZabradli", QStringLiteral("Průměr sloupků zá&bradlí:"));
    eZabradliVlevo = SmZabradli(Obsah, fz, "eZabradliVlevo", QStringLiteral("Zábradlí v&levo:"));
    eZabradliVpravo = SmZabradli(Obsah, fz, "eZabradliVpravo", QStringLiteral("Zábradlí vp&ravo:"));
    // Both material buttons share one row, so they go through a horizontal layout that is added to
    // the form as a single item without a caption.
    auto *radek = new QHBoxLayout;
    eMaterialZabradli = PV::MaterialTlacitko(Obsah, "eMaterialZabradli", QStringLiteral("Materiál z&ábradlí..."));
    eMaterialSloupkuZabradli =
        PV::MaterialTlacitko(Obsah, "eMaterialSloupkuZabradli", QStringLiteral("Materiál slo&upků..."));
    radek->addWidget(eMaterialZabradli);
    radek->addWidget(eMaterialSloupkuZabradli);
    fz->addRow(radek);

    auto *fv = SmSkupina(Obsah, l, vyvyseni);
    eNadZemiZacatek = PoleVlastnosti::RadekEdit(Obsah, fv, "eNadZemiZacatek", QStringLiteral("Výška nad terénem na &začátku:"),
                             QStringLiteral("Zadejte číslo větší než 0, chcete-li, aby začátek %1 byl umístěn nad terénem")
                                 .arg(kdeZacatek));
    eNadZemiKonec = PoleVlastnosti::RadekEdit(Obsah, fv, "eNadZemiKonec", QStringLiteral("Výška nad terénem na &konci:"),
                           QStringLiteral("Zadejte číslo větší než 0, chcete-li, aby konec %1 byl umístěn nad terénem")
                               .arg(kdeKonec));
    // The side boards' and the railing's sizes cannot be negative: OK refuses such a value,
    // naming the field and its range, rather than drawing it or turning it into another.
    for (QLineEdit *e : {eSirkaPostranic, eVyskaPostranic, eVyskaZabradli, eRoztecZabradli, ePrumerSloupkuZabradli})
        UNI::NastavRozsah(e, 0, PomuckyFormulare::kNejvetsiRozmer);
}

void TLomeniceSeZabradlimForm::PojmenujPole() { UNI::PojmenujPoleFormularu(this, QStringLiteral("m")); }

// Fills the shared controls from the selection. It reads the elements through their common base,
// so it works for both dialogs. It uses eMaterial, which PostavSpolecne does not create: the
// derived constructor must have made it, or the material loop would call through a null pointer.
void TLomeniceSeZabradlimForm::NastavSpolecne(tVyber *av) {
    using T = tLomeniceSeZabradlim;
    // Each edit is paired with the field it shows. A new shared number needs an entry here, a
    // value in tSpolecnaCisla and a line in both NactiSpolecne and ZapisSpolecne, otherwise it
    // would be shown but not written, or the reverse.
    const std::pair<QLineEdit *, double T::*> cisla[] = {
        {eSirkaPostranic, &T::SirkaPostranic},   {eVyskaPostranic, &T::VyskaPostranic},
        {eVyskaZabradli, &T::VyskaZabradli},     {eRoztecZabradli, &T::RoztecZabradli},
        {ePrumerSloupkuZabradli, &T::PrumerSloupkuZabradli},
        {eNadZemiZacatek, &T::NadZemiZacatek},   {eNadZemiKonec, &T::NadZemiKonec},
    };
    for (const auto &c : cisla) SmCislo<T>(av, c.first, c.second);
    SmNastavZabradli(av, eZabradliVlevo, &T::ZabradliVlevo);
    SmNastavZabradli(av, eZabradliVpravo, &T::ZabradliVpravo);
    // Each row ties an element's material to the form's working copy and to the button showing it.
    // ZapisSpolecne must keep the same pairing, or a material would be written to a different part
    // than the one it was loaded from.
    const std::pair<tMaterial T::*, std::pair<tMaterial *, TfrMaterialUkazkaFrame *>> materialy[] = {
        {&T::Material, {mMaterial.get(), eMaterial}},
        {&T::MaterialPostranic, {mPostranice.get(), eMaterialPostranic}},
        {&T::MaterialZabradli, {mZabradli.get(), eMaterialZabradli}},
        {&T::MaterialSloupkuZabradli, {mSloupky.get(), eMaterialSloupkuZabradli}},
    };
    for (const auto &m : materialy) {
        // The selection is merged into the working copy first, and the button then receives that
        // filled object. The form keeps the ownership.
        PV::Material(av, m.first, *m.second.first);
        m.second.second->Nastav(m.second.first);
    }
}

// Reads the shared fields once and changes no element. The writer in OKClick then uses this same
// set of values for every element it is given.
TLomeniceSeZabradlimForm::tSpolecnaCisla TLomeniceSeZabradlimForm::NactiSpolecne() const {
    tSpolecnaCisla c{};
    c.vyskaZabradli = UNI::NactiDesetinneCislo(eVyskaZabradli);
    c.roztec = UNI::NactiDesetinneCislo(eRoztecZabradli);
    c.prumer = UNI::NactiDesetinneCislo(ePrumerSloupkuZabradli);
    c.vyskaPostranic = UNI::NactiDesetinneCislo(eVyskaPostranic);
    c.sirkaPostranic = UNI::NactiDesetinneCislo(eSirkaPostranic);
    c.nadZacatek = UNI::NactiDesetinneCislo(eNadZemiZacatek);
    c.nadKonec = UNI::NactiDesetinneCislo(eNadZemiKonec);
    // A railing cannot hang below its deck (its field refuses a negative height).
    c.vyskaZabradli = std::max(0.0, c.vyskaZabradli);
    return c;
}

// Writes the shared values into one element. ZapisCislo gets the edit along with the number read
// from it. The board width set here is not yet checked against the width of the element; each
// OKClick does that after this call.
void TLomeniceSeZabradlimForm::ZapisSpolecne(tLomeniceSeZabradlim &p, const tSpolecnaCisla &c) const {
    PV::ZapisCislo(p.VyskaZabradli, eVyskaZabradli, c.vyskaZabradli);
    PV::ZapisCislo(p.RoztecZabradli, eRoztecZabradli, c.roztec);
    PV::ZapisCislo(p.PrumerSloupkuZabradli, ePrumerSloupkuZabradli, c.prumer);
    PV::ZapisCislo(p.VyskaPostranic, eVyskaPostranic, c.vyskaPostranic);
    PV::ZapisCislo(p.SirkaPostranic, eSirkaPostranic, c.sirkaPostranic);
    PV::ZapisCislo(p.NadZemiZacatek, eNadZemiZacatek, c.nadZacatek);
    PV::ZapisCislo(p.NadZemiKonec, eNadZemiKonec, c.nadKonec);
    // Unlike the numbers, the rail counts are taken straight from the combo boxes, because they
    // need no parsing or limits and an unselected box must leave the element alone.
    SmZapisZabradli(p.ZabradliVlevo, eZabradliVlevo);
    SmZapisZabradli(p.ZabradliVpravo, eZabradliVpravo);
    PV::ZapisMaterial(p.Material, *mMaterial);
    PV::ZapisMaterial(p.MaterialPostranic, *mPostranice);
    PV::ZapisMaterial(p.MaterialZabradli, *mZabradli);
    PV::ZapisMaterial(p.MaterialSloupkuZabradli, *mSloupky);
}

// --- footbridge -----------------------------------------------------------------------------

TMustekForm::TMustekForm(QWidget *parent) : TLomeniceSeZabradlimForm(parent) {
    // Its numbers are brought within their limits when written, never refused for them.
    PomuckyFormulare::VlastniMezeVsech(this);
    // The layout returned here holds all the groups from top to bottom, so the order of the
    // following calls is the order on screen.
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Můstek, lávka"), 223);
    auto *f = SmSkupina(Obsah, l, QStringLiteral("Základní parametry:"));
    eSirkaMustku = PoleVlastnosti::RadekEdit(Obsah, f, "eSirkaMustku", QStringLiteral("Celková &šířka můstku:"),
                          QStringLiteral("Šířka můstku včetně případných postranic"));
    eSirkaPrkna = PoleVlastnosti::RadekEdit(Obsah, f, "eSirkaPrkna", QStringLiteral("Šířka jednoho &segmentu (prkna):"),
                         QStringLiteral("U prkenného můstku zadejte šířku prkna, v ostatních případech šířku "
                                        "segmentu, po níž se bude můstek kreslit; doporučené hodnoty 0,2 - 0,5 m"));
    eSirkaMezery = PoleVlastnosti::RadekEdit(Obsah, f, "eSirkaMezery", QStringLiteral("Šířka &mezery mezi segmenty:"),
                          QStringLiteral("0 - segmenty přiléhají těsně k sobě, čísla větší než 0 slouží pro "
                                         "vytvoření mezery mezi jednotlivými prkny můstku"));
    eTloustkaPrkna = PoleVlastnosti::RadekEdit(Obsah, f, "eTloustkaPrkna", QStringLiteral("&Tloušťka můstku:"));
    eVyskaOblouku = PoleVlastnosti::RadekEdit(Obsah, f, "eVyskaOblouku", QStringLiteral("&Výška oblouku (japonský m.)"),
                           QStringLiteral("Výška oblouku může být kladná (oblouk nahoru), záporná (oblouk dolů) "
                                          "nebo 0 (rovný můstek)"));
    // The pointer belongs to the base class, but each dialog creates the button itself, since its
    // caption and place among the basic parameters differ.
    eMaterial = PV::MaterialTlacitko(Obsah, "eMaterial", QStringLiteral("Materiál m&ůstku..."));
    f->addRow(eMaterial);
    PostavSpolecne(l, QStringLiteral("Vyvýšení můstku nad terén:"),
                   QStringLiteral("Přibližná hodnota - sloupky budou umísťovány jen na rozhraní segmentů"),
                   QStringLiteral("můstku"), QStringLiteral("můstku"), true);
    // The limits the footbridge is drawn within: OK refuses a value outside them, naming the
    // field and its range, instead of quietly drawing another.
    UNI::NastavRozsah(eSirkaMustku, kSirkaMustku.first, kSirkaMustku.second);
    // The same constants feed the clamp in OKClick. Changing a limit in the constants moves both
    // the field's range and the written value together; a literal here would let them part.
    UNI::NastavRozsah(eTloustkaPrkna, kTloustkaPrkna.first, kTloustkaPrkna.second);
    UNI::NastavRozsah(eSirkaPrkna, kSirkaSegmentu.first, kSirkaSegmentu.second);
    UNI::NastavRozsah(eSirkaMezery, kSirkaMezery.first, kSirkaMezery.second);
    // Called last, once the dialog's own rows and the shared ones exist, because it receives only
    // the form and not a list of fields.
    PojmenujPole();
}

// Every selected element must be a tMustek, since the merge casts to it. The base class gets the
// selection first, then come the footbridge's own numbers and finally the shared part.
void TMustekForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tMustek;
    const std::pair<QLineEdit *, double T::*> cisla[] = {
        {eSirkaMustku, &T::SirkaMustku},   {eSirkaPrkna, &T::SirkaPrkna},     {eSirkaMezery, &T::SirkaMezery},
        {eTloustkaPrkna, &T::TloustkaPrkna}, {eVyskaOblouku, &T::VyskaOblouku},
    };
    for (const auto &c : cisla) SmCislo<T>(av, c.first, c.second);
    NastavSpolecne(av);
}

// Reads and limits all numbers first, then writes them and closes the dialog with mrOk. The arch
// height is the exception to the limits.
void TMustekForm::OKClick() {
    // Pulls a number to the nearer limit: a deck width of 250 becomes 200, a width of 0 becomes
    // 0.01, and 3 stays 3.
    const auto vMezich = [](QLineEdit *e, std::pair<double, double> meze) {
        return std::clamp(UNI::NactiDesetinneCislo(e), meze.first, meze.second);
    };
    const double sirka = vMezich(eSirkaMustku, kSirkaMustku);
    const double tloustka = vMezich(eTloustkaPrkna, kTloustkaPrkna);
    // Not limited, because the sign carries meaning: a positive arch rises, a negative one sags
    // and 0 is a flat deck.
    const double oblouk = UNI::NactiDesetinneCislo(eVyskaOblouku);
    const double segment = vMezich(eSirkaPrkna, kSirkaSegmentu);
    const double mezera = vMezich(eSirkaMezery, kSirkaMezery);
    const tSpolecnaCisla c = NactiSpolecne();
    // The first function makes a new tMustek, the second writes the values into the element it is
    // given. The second captures the local values by reference, so it may run only while OKClick
    // is still active.
    ZapisDoVsech([] { return std::make_unique<tMustek>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *m = static_cast<tMustek *>(o);
                     PV::ZapisCislo(m->SirkaMustku, eSirkaMustku, sirka);
                     PV::ZapisCislo(m->TloustkaPrkna, eTloustkaPrkna, tloustka);
                     PV::ZapisCislo(m->VyskaOblouku, eVyskaOblouku, oblouk);
                     PV::ZapisCislo(m->SirkaPrkna, eSirkaPrkna, segment);
                     PV::ZapisCislo(m->SirkaMezery, eSirkaMezery, mezera);
                     // Must come after the deck width is written and before the check below,
                     // because that check compares the fields of the element itself and not the
                     // numbers from the dialog.
                     ZapisSpolecne(*m, c);
                     // Side boards wider than the whole deck leave no deck: they shrink to
                     // half of this footbridge's own width.
                     if (m->SirkaPostranic > m->SirkaMustku) m->SirkaPostranic = m->SirkaMustku / 2;
                 });
    done(ModalniVysledek::mrOk);
}

// --- stairs ---------------------------------------------------------------------------------

TSchodyForm::TSchodyForm(QWidget *parent) : TLomeniceSeZabradlimForm(parent) {
    // Its numbers are brought within their limits when written, never refused for them.
    PomuckyFormulare::VlastniMezeVsech(this);
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Schody"), 237);
    auto *f = SmSkupina(Obsah, l, QStringLiteral("Základní parametry:"));
    const QString sirka = QStringLiteral("Šířka schodiště včetně případných postranic");
    eSirkaSchoduNaZacatku =
        PoleVlastnosti::RadekEdit(Obsah, f, "eSirkaSchoduNaZacatku", QStringLiteral("Celková &šířka na začátku:"), sirka);
    eSirkaSchoduNaKonci = PoleVlastnosti::RadekEdit(Obsah, f, "eSirkaSchoduNaKonci", QStringLiteral("Celková šířka na kon&ci:"), sirka);
    eDelkaKroku = PoleVlastnosti::RadekEdit(Obsah, f, "eDelkaKroku", QStringLiteral("&Délka kroku (pro výpočty):"),
                         QStringLiteral("Délka kroků se používá pro výpočet stupňů a určuje délku případných podest"));
    eTloustkaStupne = PoleVlastnosti::RadekEdit(Obsah, f, "eTloustkaStupne", QStringLiteral("&Tloušťka stupňů (0 = plné):"),
                             QStringLiteral("0 = plné stupně, jinak zadejte tloušťku stupně (např. prken apod.)"));
    ePodestaPo = Pojmenuj(new QSpinBox(Obsah), "ePodestaPo");
    // The upper end also keeps the number within uint8_t, to which OKClick narrows it.
    ePodestaPo->setRange(0, 100);
    ePodestaPo->setToolTip(QStringLiteral(
        "0 znamená, že podesty nebudou do schodiště vkládány vůbec. POZOR - pokud podesty použijete, doporučujeme "
        "vyvýšit schodiště nad terén, nebo pod ním terén snížit, aby se část schodiště nezobrazovala pod povrchem "
        "terénu."));
    f->addRow(QStringLiteral("Po kolika stupních dát pod&estu:"), ePodestaPo);
    eMaterial = PV::MaterialTlacitko(Obsah, "eMaterial", QStringLiteral("Materiál stupň&ů..."));
    f->addRow(eMaterial);
    PostavSpolecne(l, QStringLiteral("Vyvýšení schodiště nad terén:"),
                   QStringLiteral("Přibližná hodnota - sloupky budou umísťovány jen uprostřed stupňů či podest"),
                   QStringLiteral("schodiště"), QStringLiteral("schodiště"), false);
    // The limits the stairs are drawn within: OK refuses a value outside them, naming the
    // field and its range, instead of quietly drawing another.
    for (QLineEdit *e : {eSirkaSchoduNaZacatku, eSirkaSchoduNaKonci}) UNI::NastavRozsah(e, kSirkaSchodu.first, kSirkaSchodu.second);
    // The lower limit is 0 and not a small positive thickness as for the deck, because 0 is the
    // value that stands for full steps.
    UNI::NastavRozsah(eTloustkaStupne, kTloustkaStupne.first, kTloustkaStupne.second);
    UNI::NastavRozsah(eDelkaKroku, kDelkaKroku.first, kDelkaKroku.second);
    PojmenujPole();
}

// Every selected element must be a tSchody. The order is the same as for the footbridge, with the
// landing interval merged separately because it is a whole number in a spin box.
void TSchodyForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tSchody;
    const std::pair<QLineEdit *, double T::*> cisla[] = {
        {eSirkaSchoduNaZacatku, &T::SirkaSchoduNaZacatku},
        {eSirkaSchoduNaKonci, &T::SirkaSchoduNaKonci},
        {eDelkaKroku, &T::DelkaKroku},
        {eTloustkaStupne, &T::TloustkaStupne},
    };
    for (const auto &c : cisla) SmCislo<T>(av, c.first, c.second);
    // Stairs with different landing intervals show an empty field like every other field
    // without a common value, so that OK does not give them all one interval unasked.
    const auto podesty = SlouceneHodnoty<T>(av, [](const T &t) { return t.PodestaPo; });
    // A stored interval above the box's range, say 120, is shown as 100, and a later OK writes
    // 100. The explicit int lets std::min compare the stored type with the literal.
    if (podesty.first == podesty.second) ePodestaPo->setValue(std::min<int>(podesty.first, 100));
    else ePodestaPo->clear();
    NastavSpolecne(av);
}

// Works like the footbridge's OKClick, with one addition: the landing interval is written only
// when its box contains text.
void TSchodyForm::OKClick() {
    const auto vMezich = [](QLineEdit *e, std::pair<double, double> meze) {
        return std::clamp(UNI::NactiDesetinneCislo(e), meze.first, meze.second);
    };
    const double zacatek = vMezich(eSirkaSchoduNaZacatku, kSirkaSchodu);
    const double konec = vMezich(eSirkaSchoduNaKonci, kSirkaSchodu);
    const double tloustka = vMezich(eTloustkaStupne, kTloustkaStupne);
    const double krok = vMezich(eDelkaKroku, kDelkaKroku);
    const tSpolecnaCisla c = NactiSpolecne();
    // The text decides and not the value, because a cleared spin box still returns a number from
    // value(). Without this test, a mixed selection would get that number on OK.
    const bool podesty = !ePodestaPo->cleanText().trimmed().isEmpty();
    const int podestaPo = ePodestaPo->value();
    ZapisDoVsech([] { return std::make_unique<tSchody>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *s = static_cast<tSchody *>(o);
                     PV::ZapisCislo(s->SirkaSchoduNaZacatku, eSirkaSchoduNaZacatku, zacatek);
                     PV::ZapisCislo(s->SirkaSchoduNaKonci, eSirkaSchoduNaKonci, konec);
                     PV::ZapisCislo(s->TloustkaStupne, eTloustkaStupne, tloustka);
                     PV::ZapisCislo(s->DelkaKroku, eDelkaKroku, krok);
                     if (podesty) s->PodestaPo = uint8_t(podestaPo);
                     // Both end widths and the board width must already be in the element here,
                     // because the check that follows takes the narrower end from the element's
                     // own fields.
                     ZapisSpolecne(*s, c);
                     // Side boards must leave some tread at the narrower end.
                     const double uzsi = std::min(s->SirkaSchoduNaZacatku, s->SirkaSchoduNaKonci);
                     if (uzsi < 2 * s->SirkaPostranic) s->SirkaPostranic = uzsi / 2;
                 });
    done(ModalniVysledek::mrOk);
}
