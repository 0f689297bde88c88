/*
 * Builds and runs the property dialogs for drawn segments, circles, arcs, curves and slope
 * hatching. A constructor lays out the controls, Nastav merges the values of the selected elements
 * into them, and OKClick reads the edits, passes ZapisDoVsech a factory and a writing function,
 * and closes with mrOk. An empty edit or a picker without a choice leaves the element's own value
 * alone, which lets differing elements be edited together. The four drawing forms share the 3D
 * controls of TKresleniForm; the slope form derives straight from TVecForm.
 */
#include "dialogs/features/ui/KresleniForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

#include "core/Chyby.h"
#include "core/UNIZpravy.h"
#include "core/ui/Barva.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/PoleDelky.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/annotations/ui/VyberSrafovani.h"
#include "dialogs/annotations/ui/frZakonceniCaryVyber.h"
#include "dialogs/features/ui/SlouceniPrvku.h"
#include "dialogs/features/ui/PoleVlastnosti.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "elements/landscape/Kresleni.h"
#include "elements/landscape/SrafovaniSvahu.h"
#include "elements/landscape/ZnackyKonceCary.h"

using PomuckyFormulare::Pojmenuj;
using PomuckyFormulare::ZapisZaskrtnuti;

namespace {

// Added as a row without a label, so it spans both columns; the box's own text does the labelling.
QCheckBox *KresleniZaskrtavatko(QWidget *rodic, QFormLayout *f, const char *jmeno, const QString &text) {
    auto *b = Pojmenuj(new QCheckBox(text, rodic), jmeno);
    f->addRow(b);
    return b;
}

// T cannot be deduced from the arguments, since tVyber does not carry the element type, so callers
// name it; F follows from the lambda. Both merged values go to the edit, which can then tell a
// common value from differing ones.
template <class T, class F> void KresleniCislo(tVyber *v, QLineEdit *e, F pole) {
    const auto h = SlouceneHodnoty<T>(v, pole);
    UNI::SpolecneCisloEdit(e, double(h.first), double(h.second));
}

template <class T, class F> void KresleniZnacka(tVyber *v, TfrZakonceniCary *fr, F pole) {
    const auto h = SlouceneHodnoty<T>(v, pole);
    // Two equal values such as 2 and 2 select item 2; 1 and 3 give -1, no choice. A stored number
    // at or above kPocetZnacekKonceCary also shows as no choice, and KresleniZapisZnacku then
    // leaves it as it is.
    fr->eZakonceniCary->setCurrentIndex(h.first == h.second && h.first < kPocetZnacekKonceCary ? int(h.first) : -1);
}

void KresleniZapisZnacku(uint8_t &cil, const TfrZakonceniCary *fr) {
    // The index itself is the stored mark, so the order of the picker's items must match the
    // numbering of the marks.
    if (fr->eZakonceniCary->currentIndex() >= 0) cil = uint8_t(fr->eZakonceniCary->currentIndex());
}

void KresleniZapisCislo(double &cil, const QLineEdit *e, double hodnota) {
    // The text, not the number, decides. With an empty edit an element at 3.2 stays at 3.2, while
    // a typed 0 sets it to 0; the parsed number alone could not tell the two apart.
    if (!e->text().isEmpty()) cil = hodnota;
}

// Two end-mark pickers and their size, in a group of their own.
void KresleniZnacky(QWidget *rodic, QVBoxLayout *l, const QString &nadpis, TfrZakonceniCary *&z1,
                    TfrZakonceniCary *&z2, QLineEdit *&velikost) {
    auto *g = new QGroupBox(nadpis, rodic);
    auto *f = new QFormLayout(g);
    // z1, z2 and velikost are references to pointers, so these assignments fill the calling form's
    // own members. Without the reference the members would stay unset and Nastav would use them.
    z1 = Pojmenuj(new TfrZakonceniCary(g), "frZnackaNaKonciCary1");
    f->addRow(QStringLiteral("1. značka:"), z1);
    z2 = Pojmenuj(new TfrZakonceniCary(g), "frZnackaNaKonciCary2");
    f->addRow(QStringLiteral("2. značka:"), z2);
    velikost = PoleVlastnosti::RadekEdit(g, f, "eZnackaNaKonciVelikost", QStringLiteral("&Velikost značek:"));
    l->addWidget(g);
}

} // namespace

// --- shared ------------------------------------------------------------------------------

TKresleniForm::TKresleniForm(QWidget *parent) : TVecForm(parent) {}

// A form must call this in its constructor, after ZalozObsah, because Obsah is the parent of both
// controls and Nastav3D and Zapis3D use them without a check.
void TKresleniForm::Pridej3D(QFormLayout *f) {
    eZobrazitVe3D = KresleniZaskrtavatko(Obsah, f, "eZobrazitVe3D", QStringLiteral("Zobrazit ve &3D"));
    eBarva3D = Pojmenuj(new tBarva(Obsah, QStringLiteral("Barva ve 3D")), "eBarva3D");
    eBarva3D->SetSmiBezBarvy(true);
    f->addRow(eBarva3D);
}

// Works for an element type that has ZobrazitVe3D and Barva3DBgra; no common base is needed. As
// the body sits in this source file, a form written in another one could not instantiate it.
template <class T> void TKresleniForm::Nastav3D(tVyber *av) {
    const auto ve3D = SlouceneHodnoty<T>(av, [](const T &a) { return a.ZobrazitVe3D; });
    UNI::SpolecnaHodnotaCheckBox(eZobrazitVe3D, ve3D.first, ve3D.second);
    // The undecided state is of use only when several elements may differ: one selected element
    // gives false here, two give true.
    UNI::NastavAllowGrayed({eZobrazitVe3D}, av->Count() > 1);
    const auto barva = SlouceneHodnoty<T>(av, [](const T &a) { return a.Barva3DBgra; });
    // Different colours show none; the swatch writes only once the user has picked in it.
    UNI::SpolecnaBarva(eBarva3D, barva.first, barva.second);
}

// Called once for each element written, from inside the function given to ZapisDoVsech. It only
// reads the controls, so each call sees the same input.
template <class T> void TKresleniForm::Zapis3D(T &cil) const {
    ZapisZaskrtnuti(cil.ZobrazitVe3D, eZobrazitVe3D);
    if (eBarva3D->Zmenil) cil.Barva3DBgra = eBarva3D->GetBarvaBgra();
}

// --- segment -----------------------------------------------------------------------------

TKresleniUseckaForm::TKresleniUseckaForm(QWidget *parent) : TKresleniForm(parent) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Úsečka"), 0);
    auto *f = new QFormLayout;
    l->addLayout(f);
    eZacatekVyska = PoleVlastnosti::RadekEdit(Obsah, f, "eZacatekVyska", QStringLiteral("Relativní výška na začátku:"));
    eKonecVyska = PoleVlastnosti::RadekEdit(Obsah, f, "eKonecVyska", QStringLiteral("Relativní výška na konci:"));
    eDelka = PoleVlastnosti::RadekEdit(Obsah, f, "eDelka", QStringLiteral("Délka úsečky:"));
    KresleniZnacky(Obsah, l, QStringLiteral("Značky na koncích úsečky:"), frZnackaNaKonciCary1, frZnackaNaKonciCary2,
                   eZnackaNaKonciVelikost);
    // A second form layout, because the group of end marks stands between the two sets of rows;
    // the 3D controls thus come last.
    auto *f3 = new QFormLayout;
    l->addLayout(f3);
    Pridej3D(f3);
}

void TKresleniUseckaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    // The base takes over the selection first; the form then fills its own controls from it. The
    // elements must all be of type T, as they are cast without a check, and there must be at least
    // one, since element 0 is read below.
    TKresleniForm::Nastav(av, aOkno, aNovy);
    using T = tKresleniUsecka;
    KresleniCislo<T>(av, eZacatekVyska, [](const T &a) { return a.ZacatekVyska; });
    KresleniCislo<T>(av, eKonecVyska, [](const T &a) { return a.KonecVyska; });
    KresleniCislo<T>(av, eZnackaNaKonciVelikost, [](const T &a) { return a.ZnackaNaKonciVelikost; });
    KresleniZnacka<T>(av, frZnackaNaKonciCary1, [](const T &a) { return a.ZnackaNaKonciCary1; });
    KresleniZnacka<T>(av, frZnackaNaKonciCary2, [](const T &a) { return a.ZnackaNaKonciCary2; });
    // Lengths within a rounding error of each other count as one.
    const double prvni = const_cast<T *>(static_cast<const T *>(av->GetItem(0)))->SpocitejDelku(false);
    // Each length is compared with the first one, and the loop ends at the first that differs.
    // With 2.0 first, 2.00000000005 still counts as equal and 2.001 does not. A single element
    // never enters the loop and so always counts as common.
    bool stejne = true;
    for (int i = 1; i < av->Count() && stejne; ++i)
        stejne = std::fabs(const_cast<T *>(static_cast<const T *>(av->GetItem(i)))->SpocitejDelku(false) - prvni) <= 1e-10;
    // The last argument says that the lengths differ, hence the negation.
    UNI::ZobrazDelku(eDelka, prvni, !stejne);
    Nastav3D<T>(av);
}

void TKresleniUseckaForm::OKClick() {
    // The edits are read once, before any element is touched, so all elements get the same
    // numbers.
    const double zacatek = UNI::NactiDesetinneCislo(eZacatekVyska);
    const double konec = UNI::NactiDesetinneCislo(eKonecVyska);
    const double velikost = UNI::NactiDesetinneCislo(eZnackaNaKonciVelikost);
    const double delka = UNI::NactiDesetinneCislo(eDelka);
    // The edit's range lets 0 through, and a segment of length 0 is a point no one can see or
    // pick again.
    if (!UNI::OrizniText(eDelka->text()).isEmpty() && !(delka > 0)) {
        // An empty edit passes, as it means that the lengths stay. Otherwise 0 and negative
        // numbers are refused, and so is a value that is not a number, which a plain test for 0 or
        // less would let through. The focus is set first because the throw leaves the method; no
        // element has been written by then and done is not reached.
        Prom::ZkusNastavitFokus(eDelka);
        throw ExHortana(UNI::FormatCisla(QStringLiteral("Délka úsečky musí být větší než 0 (zadáno %n)."), {delka}));
    }
    // The first function makes a new element, the second writes into the one it is handed. The
    // cast in the second is not checked, so both must name the same class, and it has to be the
    // one that Nastav reads.
    ZapisDoVsech([] { return std::make_unique<tKresleniUsecka>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *a = static_cast<tKresleniUsecka *>(o);
                     // A typed length keeps each selected segment's middle: both ends move
                     // along its direction.
                     if (!eDelka->text().isEmpty()) a->ZmenDelkuUsecky(delka);
                     KresleniZapisCislo(a->ZacatekVyska, eZacatekVyska, zacatek);
                     KresleniZapisCislo(a->KonecVyska, eKonecVyska, konec);
                     KresleniZapisCislo(a->ZnackaNaKonciVelikost, eZnackaNaKonciVelikost, velikost);
                     KresleniZapisZnacku(a->ZnackaNaKonciCary1, frZnackaNaKonciCary1);
                     KresleniZapisZnacku(a->ZnackaNaKonciCary2, frZnackaNaKonciCary2);
                     // Passed by reference, so the 3D settings land in the element itself.
                     Zapis3D(*a);
                 });
    done(ModalniVysledek::mrOk);
}

// --- circle ------------------------------------------------------------------------------

TKresleniKruzniceForm::TKresleniKruzniceForm(QWidget *parent) : TKresleniForm(parent) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Kružnice"), 0);
    auto *f = new QFormLayout;
    l->addLayout(f);
    eBase = PoleVlastnosti::RadekEdit(Obsah, f, "eBase", QStringLiteral("Relativní výška:"));
    ePolomer = PoleVlastnosti::RadekEdit(Obsah, f, "ePolomer", QStringLiteral("Poloměr:"));
    // Sits between the two form layouts, as the frame takes the full width instead of a label and
    // field row.
    frSrafovani = Pojmenuj(new TfrSrafovaniFrame(Obsah), "frSrafovani");
    l->addWidget(frSrafovani);
    auto *f3 = new QFormLayout;
    l->addLayout(f3);
    Pridej3D(f3);
}

void TKresleniKruzniceForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TKresleniForm::Nastav(av, aOkno, aNovy);
    using T = tKresleniKruznice;
    KresleniCislo<T>(av, eBase, [](const T &a) { return a.Base; });
    KresleniCislo<T>(av, ePolomer, [](const T &a) { return a.Polomer; });
    // Two merged hatchings, used like the pairs of numbers: the frame gets both and can compare
    // them. They are locals, so the pointers are valid only during the call to Nastav.
    tSrafovaniVPudoryseObj a, b;
    SloucenaSrafovani<T>(av, a, b);
    frSrafovani->Nastav(&a, &b);
    Nastav3D<T>(av);
}

void TKresleniKruzniceForm::OKClick() {
    // Read before the writing starts; the lambda captures the results by reference, which holds
    // because ZapisDoVsech is given the function for use within this method.
    const double polomer = UNI::NactiDesetinneCislo(ePolomer);
    const double base = UNI::NactiDesetinneCislo(eBase);
    ZapisDoVsech([] { return std::make_unique<tKresleniKruznice>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *a = static_cast<tKresleniKruznice *>(o);
                     KresleniZapisCislo(a->Polomer, ePolomer, polomer);
                     KresleniZapisCislo(a->Base, eBase, base);
                     // The frame writes straight into the element's own hatching, so the form does
                     // not have to know which of its settings were changed.
                     frSrafovani->ZapisNastaveniDoPrvku(&a->Srafovani);
                     Zapis3D(*a);
                 });
    done(ModalniVysledek::mrOk);
}

// --- arc ---------------------------------------------------------------------------------

TKresleniKruhovyObloukForm::TKresleniKruhovyObloukForm(QWidget *parent) : TKresleniForm(parent) {
    // One form layout is enough here, since neither a group nor a frame interrupts the rows.
    auto *f = ZalozObsah<QFormLayout>(QStringLiteral("Kruhový oblouk"), 0);
    eBase = PoleVlastnosti::RadekEdit(Obsah, f, "eBase", QStringLiteral("Relativní výška:"));
    ePolomer = PoleVlastnosti::RadekEdit(Obsah, f, "ePolomer", QStringLiteral("Poloměr:"));
    ePocatecniUhelDeg = PoleVlastnosti::RadekEdit(Obsah, f, "ePocatecniUhelDeg", QStringLiteral("Počáteční úhel [°]:"));
    eKoncovyUhelDeg = PoleVlastnosti::RadekEdit(Obsah, f, "eKoncovyUhelDeg", QStringLiteral("Koncový úhel [°]:"));
    Pridej3D(f);
}

void TKresleniKruhovyObloukForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TKresleniForm::Nastav(av, aOkno, aNovy);
    using T = tKresleniKruhovyOblouk;
    KresleniCislo<T>(av, eBase, [](const T &a) { return a.Base; });
    KresleniCislo<T>(av, ePolomer, [](const T &a) { return a.Polomer; });
    // Angles are shown in degrees just as the element stores them; only OKClick brings them into
    // one turn.
    KresleniCislo<T>(av, ePocatecniUhelDeg, [](const T &a) { return a.PocatecniUhelDeg; });
    KresleniCislo<T>(av, eKoncovyUhelDeg, [](const T &a) { return a.KoncovyUhelDeg; });
    Nastav3D<T>(av);
}

void TKresleniKruhovyObloukForm::OKClick() {
    const double polomer = UNI::NactiDesetinneCislo(ePolomer);
    const double zacatek = UNI::NactiDesetinneCislo(ePocatecniUhelDeg);
    const double konec = UNI::NactiDesetinneCislo(eKoncovyUhelDeg);
    const double base = UNI::NactiDesetinneCislo(eBase);
    // The arc keeps its angles within one turn whatever is typed.
    auto stupne = [](double a) {
        // fmod keeps the sign of its first argument, so a negative rest needs one more turn. 750
        // gives 30, -30 gives 330 and 360 gives 0.
        a = std::fmod(a, 360.0);
        return a < 0 ? a + 360 : a;
    };
    ZapisDoVsech([] { return std::make_unique<tKresleniKruhovyOblouk>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *a = static_cast<tKresleniKruhovyOblouk *>(o);
                     KresleniZapisCislo(a->Polomer, ePolomer, polomer);
                     // stupne also runs on the number read from an empty edit, but
                     // KresleniZapisCislo then drops the result, so the stored angle stays.
                     KresleniZapisCislo(a->PocatecniUhelDeg, ePocatecniUhelDeg, stupne(zacatek));
                     KresleniZapisCislo(a->KoncovyUhelDeg, eKoncovyUhelDeg, stupne(konec));
                     KresleniZapisCislo(a->Base, eBase, base);
                     Zapis3D(*a);
                 });
    done(ModalniVysledek::mrOk);
}

// --- curve -------------------------------------------------------------------------------

TKresleniKrivkaForm::TKresleniKrivkaForm(QWidget *parent) : TKresleniForm(parent) {
    // Rows come first, then the hatching frame, the group of end marks and finally the 3D rows,
    // each added to the outer layout in that order.
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Křivka"), 0);
    auto *f = new QFormLayout;
    l->addLayout(f);
    eBase = PoleVlastnosti::RadekEdit(Obsah, f, "eBase", QStringLiteral("Relativní výška:"));
    eUzavrit = KresleniZaskrtavatko(Obsah, f, "eUzavrit", QStringLiteral("&Uzavřít (spojit poslední bod s prvním)"));
    frSrafovani = Pojmenuj(new TfrSrafovaniFrame(Obsah), "frSrafovani");
    // "U" is the closing box's.
    frSrafovani->aUpravit->setText(QStringLiteral("U&pravit..."));
    l->addWidget(frSrafovani);
    KresleniZnacky(Obsah, l, QStringLiteral("Značky na koncích křivky:"), frZnackaNaKonciCary1, frZnackaNaKonciCary2,
                   eZnackaNaKonciVelikost);
    auto *f3 = new QFormLayout;
    l->addLayout(f3);
    Pridej3D(f3);
}

void TKresleniKrivkaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TKresleniForm::Nastav(av, aOkno, aNovy);
    using T = tKresleniKrivka;
    KresleniCislo<T>(av, eBase, [](const T &a) { return a.Base; });
    KresleniCislo<T>(av, eZnackaNaKonciVelikost, [](const T &a) { return a.ZnackaNaKonciVelikost; });
    // A yes or no value is merged the same way as a number; two different results stand for a
    // mixed selection.
    const auto uzavrit = SlouceneHodnoty<T>(av, [](const T &a) { return a.Uzavrit; });
    UNI::SpolecnaHodnotaCheckBox(eUzavrit, uzavrit.first, uzavrit.second);
    UNI::NastavAllowGrayed({eUzavrit}, av->Count() > 1);
    KresleniZnacka<T>(av, frZnackaNaKonciCary1, [](const T &a) { return a.ZnackaNaKonciCary1; });
    KresleniZnacka<T>(av, frZnackaNaKonciCary2, [](const T &a) { return a.ZnackaNaKonciCary2; });
    tSrafovaniVPudoryseObj a, b;
    SloucenaSrafovani<T>(av, a, b);
    // The frame compares the two hatchings, as in the circle's form, and must not keep these
    // pointers to locals.
    frSrafovani->Nastav(&a, &b);
    Nastav3D<T>(av);
}

void TKresleniKrivkaForm::OKClick() {
    const double base = UNI::NactiDesetinneCislo(eBase);
    const double velikost = UNI::NactiDesetinneCislo(eZnackaNaKonciVelikost);
    ZapisDoVsech([] { return std::make_unique<tKresleniKrivka>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *a = static_cast<tKresleniKrivka *>(o);
                     KresleniZapisCislo(a->Base, eBase, base);
                     ZapisZaskrtnuti(a->Uzavrit, eUzavrit);
                     frSrafovani->ZapisNastaveniDoPrvku(&a->Srafovani);
                     // The marks and their size are written whether or not the curve is closed, so
                     // closing it does not lose them.
                     KresleniZapisZnacku(a->ZnackaNaKonciCary1, frZnackaNaKonciCary1);
                     KresleniZapisZnacku(a->ZnackaNaKonciCary2, frZnackaNaKonciCary2);
                     KresleniZapisCislo(a->ZnackaNaKonciVelikost, eZnackaNaKonciVelikost, velikost);
                     Zapis3D(*a);
                 });
    done(ModalniVysledek::mrOk);
}

// --- slope hatching ----------------------------------------------------------------------

TSrafovaniSvahuForm::TSrafovaniSvahuForm(QWidget *parent) : TVecForm(parent) {
    // This form has no 3D rows, as it does not derive from TKresleniForm; a single form layout
    // holds everything.
    auto *f = ZalozObsah<QFormLayout>(QStringLiteral("Šrafování svahu"), -1);
    eRozestupDlouhychSraf = PoleVlastnosti::RadekEdit(Obsah, f, "eRozestupDlouhychSraf", QStringLiteral("&Rozestup dlouhých šraf [m]:"));
    f->addRow(new QLabel(QStringLiteral("Rozestup se měří na hlavní (horní) křivce."), Obsah));
    // One text for both percentage edits, so the two tips cannot drift apart.
    const QString napoveda = QStringLiteral("100 % znamená, že šrafy budou nakresleny až k dolní křivce.");
    eDlouheSrafyProcent = PoleVlastnosti::RadekEdit(Obsah, f, "eDlouheSrafyProcent", QStringLiteral("Délka dlouhých šraf [%]:"));
    eDlouheSrafyProcent->setToolTip(napoveda);
    eDlouheSrafyMaxDelka =
        PoleVlastnosti::RadekEdit(Obsah, f, "eDlouheSrafyMaxDelka", QStringLiteral("Maximální délka dlouhých šraf [m]:"));
    eKratkeSrafyProcent = PoleVlastnosti::RadekEdit(Obsah, f, "eKratkeSrafyProcent", QStringLiteral("Délka krátkých šraf [%]:"));
    eKratkeSrafyProcent->setToolTip(napoveda);
    eKratkeSrafyMaxDelka =
        PoleVlastnosti::RadekEdit(Obsah, f, "eKratkeSrafyMaxDelka", QStringLiteral("Maximální délka krátkých šraf [m]:"));
    eZobrazitHorniKrivku = KresleniZaskrtavatko(Obsah, f, "eZobrazitHorniKrivku", QStringLiteral("&Zobrazit horní křivku"));
    eZobrazitDolniKrivku = KresleniZaskrtavatko(Obsah, f, "eZobrazitDolniKrivku", QStringLiteral("Zobrazit &dolní křivku"));
}

void TSrafovaniSvahuForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    // Goes to TVecForm directly and there is no Nastav3D at the end, in contrast to the drawing
    // forms.
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tSrafovaniSvahu;
    KresleniCislo<T>(av, eRozestupDlouhychSraf, [](const T &a) { return a.RozestupDlouhychSraf; });
    KresleniCislo<T>(av, eDlouheSrafyProcent, [](const T &a) { return a.DlouheSrafyProcent; });
    KresleniCislo<T>(av, eDlouheSrafyMaxDelka, [](const T &a) { return a.DlouheSrafyMaxDelka; });
    KresleniCislo<T>(av, eKratkeSrafyProcent, [](const T &a) { return a.KratkeSrafyProcent; });
    KresleniCislo<T>(av, eKratkeSrafyMaxDelka, [](const T &a) { return a.KratkeSrafyMaxDelka; });
    // The two curves are merged separately, so one box can be undecided while the other shows a
    // common state.
    const auto horni = SlouceneHodnoty<T>(av, [](const T &a) { return a.ZobrazitHorniKrivku; });
    const auto dolni = SlouceneHodnoty<T>(av, [](const T &a) { return a.ZobrazitDolniKrivku; });
    UNI::SpolecnaHodnotaCheckBox(eZobrazitHorniKrivku, horni.first, horni.second);
    UNI::SpolecnaHodnotaCheckBox(eZobrazitDolniKrivku, dolni.first, dolni.second);
    UNI::NastavAllowGrayed({eZobrazitHorniKrivku, eZobrazitDolniKrivku}, av->Count() > 1);
}

void TSrafovaniSvahuForm::showEvent(QShowEvent *e) {
    // The base handler runs first, so the focus set below has the last word. With the text
    // selected, typing replaces the old spacing at once.
    TVecForm::showEvent(e);
    eRozestupDlouhychSraf->setFocus();
    eRozestupDlouhychSraf->selectAll();
}

void TSrafovaniSvahuForm::OKClick() {
    // The percentages and the maximum lengths are independent values: typing 50 in one edit and
    // leaving the others empty changes that one field and nothing else.
    const double dlouhe = UNI::NactiDesetinneCislo(eDlouheSrafyProcent);
    const double dlouheMax = UNI::NactiDesetinneCislo(eDlouheSrafyMaxDelka);
    const double kratke = UNI::NactiDesetinneCislo(eKratkeSrafyProcent);
    const double kratkeMax = UNI::NactiDesetinneCislo(eKratkeSrafyMaxDelka);
    const double rozestup = UNI::NactiDesetinneCislo(eRozestupDlouhychSraf);
    // Follows the pattern of the drawing forms: a factory and a writer for the same class,
    // tSrafovaniSvahu.
    ZapisDoVsech([] { return std::make_unique<tSrafovaniSvahu>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *a = static_cast<tSrafovaniSvahu *>(o);
                     KresleniZapisCislo(a->DlouheSrafyProcent, eDlouheSrafyProcent, dlouhe);
                     KresleniZapisCislo(a->DlouheSrafyMaxDelka, eDlouheSrafyMaxDelka, dlouheMax);
                     KresleniZapisCislo(a->KratkeSrafyProcent, eKratkeSrafyProcent, kratke);
                     KresleniZapisCislo(a->KratkeSrafyMaxDelka, eKratkeSrafyMaxDelka, kratkeMax);
                     KresleniZapisCislo(a->RozestupDlouhychSraf, eRozestupDlouhychSraf, rozestup);
                     ZapisZaskrtnuti(a->ZobrazitHorniKrivku, eZobrazitHorniKrivku);
                     ZapisZaskrtnuti(a->ZobrazitDolniKrivku, eZobrazitDolniKrivku);
                 });
    // Comes last, so the dialog closes with mrOk only after ZapisDoVsech has returned normally.
    done(ModalniVysledek::mrOk);
}
