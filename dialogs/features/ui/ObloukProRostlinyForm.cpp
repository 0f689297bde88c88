/*
 * Edits one or several plant arches at once. Nastav merges the values of the selected arches into
 * the text fields and into three materials owned by the form, which the material frames then work
 * on through pointers. OKClick reads the fields once into a temporary arch and then writes to each
 * edited arch the fields that are not empty and the materials that have a type. An empty field or
 * a material without a type therefore means "leave each arch as it is", and both halves have to
 * keep to that meaning.
 */
#include "dialogs/features/ui/ObloukProRostlinyForm.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "canvas/textury/Material.h"
#include "canvas/ui/frMaterialUkazka.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/features/ui/SlouceniPrvku.h"
#include "dialogs/features/ui/PoleVlastnosti.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "elements/landscape/ObloukProRostliny.h"

using PomuckyFormulare::Pojmenuj;

namespace {

// Adds a material sample as a row of its own, without a label, because its button carries the
// caption. The frame has no material yet; Nastav supplies it later.
TfrMaterialUkazkaFrame *ObloukMaterial(QWidget *rodic, QFormLayout *f, const char *jmeno, const QString &tlacitko) {
    auto *m = Pojmenuj(new TfrMaterialUkazkaFrame(rodic), jmeno);
    m->btnMaterial->setText(tlacitko);
    f->addRow(m);
    return m;
}

// The functor picks one member of an arch, so the same merging serves lengths and the integer tube
// count alike. Both merged values are widened to double before they go to the field.
template <class F> void ObloukCislo(tVyber *v, QLineEdit *e, F pole) {
    const auto h = SlouceneHodnoty<tObloukProRostliny>(v, pole);
    UNI::SpolecneCisloEdit(e, double(h.first), double(h.second));
}

// The first arch sets the starting material and the others are combined into it, so whatever the
// form's material held before is replaced. The selection must hold at least one item, and each
// item must be an arch, because the casts are not checked.
void ObloukMaterialy(tVyber *v, tMaterial tObloukProRostliny::*pole, tMaterial &m) {
    m.Assign(&(static_cast<const tObloukProRostliny *>(v->GetItem(0))->*pole));
    for (int i = 1; i < v->Count(); ++i) m.Kombinuj(&(static_cast<const tObloukProRostliny *>(v->GetItem(i))->*pole));
}

} // namespace

// The three materials exist before any control is built and live as long as the form, so the
// pointers given to the material frames in Nastav stay valid while the dialog is in use.
TObloukProRostlinyForm::TObloukProRostlinyForm(QWidget *parent)
    : TVecForm(parent), mMaterialKrajnichTrubek(std::make_unique<tMaterial>()),
      mMaterialVnitrnichTrubek(std::make_unique<tMaterial>()), mMaterialPricek(std::make_unique<tMaterial>()) {
    // Its numbers are brought within their limits when written, never refused for them.
    PomuckyFormulare::VlastniMezeVsech(this);
    // Has to come before the groups, which take Obsah as their parent.
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Oblouk pro rostliny"), -1);
    auto *g1 = new QGroupBox(QStringLiteral("Hlavní část konstrukce:"), Obsah);
    auto *f1 = new QFormLayout(g1);
    eSirka = PoleVlastnosti::RadekEdit(g1, f1, "eSirka", QStringLiteral("Šířka:"), QStringLiteral("Šířka celé konstrukce"));
    eHloubka = PoleVlastnosti::RadekEdit(g1, f1, "eHloubka", QStringLiteral("Hloubka:"), QStringLiteral("Hloubka celé konstrukce"));
    eVyskaStran = PoleVlastnosti::RadekEdit(g1, f1, "eVyskaStran", QStringLiteral("&Výška stran (svislá část):"),
                             QStringLiteral("Od země k začátku zaoblení"));
    eVyskaOblouku = PoleVlastnosti::RadekEdit(g1, f1, "eVyskaOblouku", QStringLiteral("Výška horního oblouku:"),
                               QStringLiteral("Výška od začátku zaoblení k nejvyššímu bodu oblouku"));
    // Zero is a meaningful entry here, as it is for the bar diameter and the tube count below, so
    // the limits in OKClick start at zero and not above it.
    ePrumerKrajnichTrubek = PoleVlastnosti::RadekEdit(g1, f1, "ePrumerKrajnichTrubek", QStringLiteral("Průměr trubek:"),
                                       QStringLiteral("Zadejte 0, pokud nechcete hlavní konstrukci zobrazit"));
    MatMaterialKrajnichTrubek = ObloukMaterial(g1, f1, "MatMaterialKrajnichTrubek", QStringLiteral("&Materiál..."));
    eNadTerenem = PoleVlastnosti::RadekEdit(g1, f1, "eNadTerenem", QStringLiteral("Nad terénem:"),
                             QStringLiteral("Zadejte, jak vysoko nad terénem má být prvek zobrazen (např. pro jeho "
                                            "umístění na střešní zahradě apod.)"));
    l->addWidget(g1);
    auto *g2 = new QGroupBox(QStringLiteral("Další svislé trubky:"), Obsah);
    auto *f2 = new QFormLayout(g2);
    ePocetVnitrnichTrubek =
        PoleVlastnosti::RadekEdit(g2, f2, "ePocetVnitrnichTrubek", QStringLiteral("Počet dalších svislých trubek:"),
                   QStringLiteral("Zadejte 0, pokud žádné další svislé trubky nepotřebujete"));
    ePrumerVnitrnichTrubek = PoleVlastnosti::RadekEdit(g2, f2, "ePrumerVnitrnichTrubek", QStringLiteral("Průměr trubek:"), {});
    MatMaterialVnitrnichTrubek = ObloukMaterial(g2, f2, "MatMaterialVnitrnichTrubek", QStringLiteral("Mat&eriál..."));
    l->addWidget(g2);
    auto *g3 = new QGroupBox(QStringLiteral("Vodorovné příčky:"), Obsah);
    auto *f3 = new QFormLayout(g3);
    ePrumerVodorovnychPricek = PoleVlastnosti::RadekEdit(g3, f3, "ePrumerVodorovnychPricek", QStringLiteral("Průměr trubek:"),
                                          QStringLiteral("Zadejte 0, pokud nechcete příčky zobrazit"));
    eVzdalenostPricek = PoleVlastnosti::RadekEdit(g3, f3, "eVzdalenostPricek", QStringLiteral("Rozestup příček:"),
                                   QStringLiteral("Hodnota je orientační, přesná vzdálenost bude dopočítána tak, aby "
                                                  "příčky měly pravidelné rozestupy"));
    eVyskaSpodniPricky = PoleVlastnosti::RadekEdit(g3, f3, "eVyskaSpodniPricky", QStringLiteral("Spodní příčka nad zemí:"),
                                    QStringLiteral("Umístění spodní příčky nad zemí"));
    MatMaterialPricek = ObloukMaterial(g3, f3, "MatMaterialPricek", QStringLiteral("Materiál &příček..."));
    l->addWidget(g3);
}

// Defined here because the header only declares tMaterial, and destroying the unique_ptr members
// needs the complete type.
TObloukProRostlinyForm::~TObloukProRostlinyForm() = default;

// The base class takes the selection first, then the numbers and materials are filled from it. A
// field added here also needs its line in OKClick, or what the user types would be lost.
void TObloukProRostlinyForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tObloukProRostliny;
    ObloukCislo(av, eSirka, [](const T &a) { return a.Sirka; });
    ObloukCislo(av, eHloubka, [](const T &a) { return a.Hloubka; });
    ObloukCislo(av, eVyskaStran, [](const T &a) { return a.VyskaStran; });
    ObloukCislo(av, eVyskaOblouku, [](const T &a) { return a.VyskaOblouku; });
    ObloukCislo(av, ePrumerKrajnichTrubek, [](const T &a) { return a.PrumerKrajnichTrubek; });
    ObloukCislo(av, eNadTerenem, [](const T &a) { return a.NadTerenem; });
    ObloukCislo(av, ePocetVnitrnichTrubek, [](const T &a) { return a.PocetVnitrnichTrubek; });
    ObloukCislo(av, ePrumerVnitrnichTrubek, [](const T &a) { return a.PrumerVnitrnichTrubek; });
    ObloukCislo(av, ePrumerVodorovnychPricek, [](const T &a) { return a.PrumerVodorovnychPricek; });
    ObloukCislo(av, eVzdalenostPricek, [](const T &a) { return a.VzdalenostPricek; });
    ObloukCislo(av, eVyskaSpodniPricky, [](const T &a) { return a.VyskaSpodniPricky; });
    // The materials are merged before the frames receive them below, so that each frame starts
    // from the combined state and not from a blank material.
    ObloukMaterialy(av, &T::MaterialKrajnichTrubek, *mMaterialKrajnichTrubek);
    ObloukMaterialy(av, &T::MaterialVnitrnichTrubek, *mMaterialVnitrnichTrubek);
    ObloukMaterialy(av, &T::MaterialPricek, *mMaterialPricek);
    // The frame gets a pointer to the form's material, not to that of an arch. OKClick later
    // copies from the same object, so the arches keep their materials until the user confirms.
    MatMaterialKrajnichTrubek->Nastav(mMaterialKrajnichTrubek.get());
    MatMaterialVnitrnichTrubek->Nastav(mMaterialVnitrnichTrubek.get());
    MatMaterialPricek->Nastav(mMaterialPricek.get());
}

// Every field is parsed once, before any arch is touched. The temporary arch C only carries the
// raw numbers; the limits are applied while writing.
void TObloukProRostlinyForm::OKClick() {
    tObloukProRostliny C(nullptr);
    C.Sirka = UNI::NactiDesetinneCislo(eSirka);
    C.Hloubka = UNI::NactiDesetinneCislo(eHloubka);
    C.VyskaStran = UNI::NactiDesetinneCislo(eVyskaStran);
    C.VyskaOblouku = UNI::NactiDesetinneCislo(eVyskaOblouku);
    C.PrumerKrajnichTrubek = UNI::NactiDesetinneCislo(ePrumerKrajnichTrubek);
    C.PrumerVnitrnichTrubek = UNI::NactiDesetinneCislo(ePrumerVnitrnichTrubek);
    C.PrumerVodorovnychPricek = UNI::NactiDesetinneCislo(ePrumerVodorovnychPricek);
    C.PocetVnitrnichTrubek = UNI::NactiCeleCislo(ePocetVnitrnichTrubek);
    C.VyskaSpodniPricky = UNI::NactiDesetinneCislo(eVyskaSpodniPricky);
    C.VzdalenostPricek = UNI::NactiDesetinneCislo(eVzdalenostPricek);
    C.NadTerenem = UNI::NactiDesetinneCislo(eNadTerenem);
    // An empty field leaves the target alone. With two arches 2 and 3 wide and the width left
    // empty, they stay 2 and 3; typing 2.5 makes both 2.5. The text has to be tested, since the
    // parsed number alone cannot tell an empty field from an entered zero.
    auto zapis = [](double &cil, const QLineEdit *e, double h) {
        if (!e->text().isEmpty()) cil = h;
    };
    // The first function creates an empty arch, the second fills in whichever arch it is given.
    // The second must not depend on which arch that is, as it may run for several.
    ZapisDoVsech([] { return std::make_unique<tObloukProRostliny>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *a = static_cast<tObloukProRostliny *>(o);
                     // Negative lengths are raised to zero instead of being refused: -1 is stored
                     // as 0.
                     zapis(a->Sirka, eSirka, std::max(0.0, C.Sirka));
                     zapis(a->Hloubka, eHloubka, std::max(0.0, C.Hloubka));
                     zapis(a->VyskaStran, eVyskaStran, std::max(0.0, C.VyskaStran));
                     zapis(a->VyskaOblouku, eVyskaOblouku, C.VyskaOblouku);
                     zapis(a->PrumerKrajnichTrubek, ePrumerKrajnichTrubek, std::max(0.0, C.PrumerKrajnichTrubek));
                     zapis(a->PrumerVnitrnichTrubek, ePrumerVnitrnichTrubek, std::max(0.0, C.PrumerVnitrnichTrubek));
                     zapis(a->PrumerVodorovnychPricek, ePrumerVodorovnychPricek,
                           std::max(0.0, C.PrumerVodorovnychPricek));
                     // The count is an integer, so it cannot go through zapis, which takes a
                     // double by reference; the rule for an empty field is the same.
                     if (!ePocetVnitrnichTrubek->text().isEmpty())
                         a->PocetVnitrnichTrubek = std::max(0, C.PocetVnitrnichTrubek);
                     zapis(a->VyskaSpodniPricky, eVyskaSpodniPricky, std::max(0.0, C.VyskaSpodniPricky));
                     // The spacing has to stay above zero, so 0 or a negative entry becomes 0.001.
                     zapis(a->VzdalenostPricek, eVzdalenostPricek, std::max(0.001, C.VzdalenostPricek));
                     // Stored without a lower limit, like the height of the arch above: an entry
                     // of -0.2 stays -0.2.
                     zapis(a->NadTerenem, eNadTerenem, C.NadTerenem);
                     // A material whose type is not set is skipped, so arches with differing
                     // materials are not overwritten by an undecided one. The others are copied
                     // whole, and each arch gets its own copy.
                     for (const auto &[cil, zdroj] :
                          {std::pair{&a->MaterialKrajnichTrubek, mMaterialKrajnichTrubek.get()},
                           std::pair{&a->MaterialVnitrnichTrubek, mMaterialVnitrnichTrubek.get()},
                           std::pair{&a->MaterialPricek, mMaterialPricek.get()}})
                         if (zdroj->Typ != tmNezadany) cil->Assign(zdroj);
                 });
    // Closes the dialog only once the arches have been written.
    done(ModalniVysledek::mrOk);
}
