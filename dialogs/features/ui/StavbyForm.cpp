#include "dialogs/features/ui/StavbyForm.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "canvas/textury/Material.h"
#include "canvas/ui/frMaterialUkazka.h"
#include "core/ui/Barva.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/features/ui/SlouceniPrvku.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "elements/landscape/Stavby.h"

using PomuckyFormulare::Pojmenuj;

namespace {

QLineEdit *StvEdit(QWidget *rodic, const char *jmeno, const QString &napoveda = {}) {
    auto *e = Pojmenuj(new QLineEdit(rodic), jmeno);
    if (!napoveda.isEmpty()) e->setToolTip(napoveda);
    return e;
}

TfrMaterialUkazkaFrame *StvMaterial(QWidget *rodic, const char *jmeno, const QString &tlacitko) {
    auto *m = Pojmenuj(new TfrMaterialUkazkaFrame(rodic), jmeno);
    m->btnMaterial->setText(tlacitko);
    return m;
}

// The common value of a number field, or an empty edit where the elements differ.
template <class T, class P> void StvCislo(tVyber *v, QLineEdit *e, double P::*pole) {
    const auto h = SlouceneHodnoty<T>(v, [pole](const T &t) { return t.*pole; });
    UNI::SpolecneCisloEdit(e, h.first, h.second);
}

template <class T> void StvPaleta(tVyber *v, tBarva *b, uint8_t T::*pole) {
    const auto h = SlouceneHodnoty<T>(v, [pole](const T &t) { return t.*pole; });
    b->SetBarva(h.first == h.second ? h.first : Barva::kIndexBezBarvy);
}

template <class T> void StvSloucenyMaterial(tVyber *v, tMaterial T::*pole, tMaterial &m) {
    m.Assign(&(static_cast<const T *>(v->GetItem(0))->*pole));
    for (int i = 1; i < v->Count(); ++i) m.Kombinuj(&(static_cast<const T *>(v->GetItem(i))->*pole));
}

void StvZapisCislo(double &cil, const QLineEdit *e, double hodnota) {
    if (!e->text().isEmpty()) cil = hodnota;
}

// The sandpit counts an edit of blanks as empty.
bool StvVyplneno(const QLineEdit *e) { return !e->text().trimmed().isEmpty(); }

void StvZapisMaterial(tMaterial &cil, const tMaterial &pracovni) {
    if (pracovni.Typ != tmNezadany) cil.Assign(&pracovni);
}

void StvZapisPaletu(uint8_t &cil, const tBarva *b) {
    if (b->GetBarva() != Barva::kIndexBezBarvy) cil = b->GetBarva();
}

} // namespace

// --- pergola --------------------------------------------------------------------------------

TPergolaForm::TPergolaForm(QWidget *parent) : TVecForm(parent) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Pergola"), 101);
    auto *f = new QFormLayout;
    l->addLayout(f);
    eVyska = StvEdit(Obsah, "eVyska");
    eBase = StvEdit(Obsah, "eBase");
    f->addRow(QStringLiteral("&Výška pergoly:"), eVyska);
    f->addRow(QStringLiteral("&Relativní výška základny:"), eBase);
    eBarvaKonstrukce = Pojmenuj(new tBarva(Obsah, QStringLiteral("&Barva konstrukce")), "eBarvaKonstrukce");
    eBarvaStrechy = Pojmenuj(new tBarva(Obsah, QStringLiteral("Barva &střechy")), "eBarvaStrechy");
    l->addWidget(eBarvaKonstrukce);
    l->addWidget(eBarvaStrechy);
}

void TPergolaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    StvCislo<tPergola>(av, eVyska, &tPergola::Vyska);
    // Pergolas at different base heights show an empty edit, so that OK keeps each one's own
    // instead of moving them all to one height.
    StvCislo<tPergola>(av, eBase, &tPrvekPudorysu::Base);
    StvPaleta(av, eBarvaKonstrukce, &tPergola::BarvaKonstrukce);
    StvPaleta(av, eBarvaStrechy, &tPergola::BarvaStrechy);
}

void TPergolaForm::OKClick() {
    const double vyska = UNI::NactiDesetinneCislo(eVyska);
    const double base = UNI::NactiDesetinneCislo(eBase);
    ZapisDoVsech([] { return std::make_unique<tPergola>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *p = static_cast<tPergola *>(o);
                     StvZapisCislo(p->Vyska, eVyska, vyska);
                     StvZapisCislo(p->Base, eBase, base);
                     StvZapisPaletu(p->BarvaKonstrukce, eBarvaKonstrukce);
                     StvZapisPaletu(p->BarvaStrechy, eBarvaStrechy);
                 });
    done(ModalniVysledek::mrOk);
}

// --- sandpit --------------------------------------------------------------------------------

TPiskovisteForm::TPiskovisteForm(QWidget *parent)
    : TVecForm(parent), MaterialOkraje(std::make_unique<tMaterial>()), MaterialPlochy(std::make_unique<tMaterial>()) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Pískoviště"), 102);
    auto *f = new QFormLayout;
    l->addLayout(f);
    eSirkaOkraje = StvEdit(Obsah, "eSirkaOkraje",
                           QStringLiteral("Šířka okraje pískoviště; zadáte-li 0, nezobrazí se okraj žádný"));
    eVyska = StvEdit(Obsah, "eVyska",
                     QStringLiteral("Zadáte-li 0, bude pískoviště zobrazené jako objekt kopírující povrch terénu"));
    eOdKraje = StvEdit(Obsah, "eOdKraje");
    eBase = StvEdit(Obsah, "eBase");
    f->addRow(QStringLiteral("&Šířka okraje (tloušťka stěn):"), eSirkaOkraje);
    f->addRow(QStringLiteral("&Výška okraje (0 = v úrovni terénu):"), eVyska);
    f->addRow(QStringLiteral("Vz&dálenost mezi pískem a okrajem:"), eOdKraje);
    f->addRow(QStringLiteral("&Relativní výška základny:"), eBase);
    MatOkraje = StvMaterial(Obsah, "MatOkraje", QStringLiteral("Ok&raj..."));
    MatPlochy = StvMaterial(Obsah, "MatPlochy", QStringLiteral("&Písek..."));
    l->addWidget(MatOkraje);
    l->addWidget(MatPlochy);
}

TPiskovisteForm::~TPiskovisteForm() = default;

void TPiskovisteForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    StvCislo<tPiskoviste>(av, eSirkaOkraje, &tPiskoviste::SirkaOkraje);
    StvCislo<tPiskoviste>(av, eVyska, &tPiskoviste::Vyska);
    StvCislo<tPiskoviste>(av, eOdKraje, &tPiskoviste::OdKraje);
    StvCislo<tPiskoviste>(av, eBase, &tPrvekPudorysu::Base);
    StvSloucenyMaterial(av, &tPiskoviste::MaterialOkraje, *MaterialOkraje);
    StvSloucenyMaterial(av, &tPiskoviste::MaterialPlochy, *MaterialPlochy);
    MatOkraje->Nastav(MaterialOkraje.get());
    MatPlochy->Nastav(MaterialPlochy.get());
}

void TPiskovisteForm::OKClick() {
    const double sirka = std::max(0.0, UNI::NactiDesetinneCislo(eSirkaOkraje));
    const double vyska = std::max(0.0, UNI::NactiDesetinneCislo(eVyska));
    const double odKraje = std::max(0.0, UNI::NactiDesetinneCislo(eOdKraje));
    const double base = UNI::NactiDesetinneCislo(eBase);
    ZapisDoVsech([] { return std::make_unique<tPiskoviste>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *p = static_cast<tPiskoviste *>(o);
                     if (StvVyplneno(eSirkaOkraje)) p->SirkaOkraje = sirka;
                     if (StvVyplneno(eVyska)) p->Vyska = vyska;
                     // The sand never lies deeper than the rim is high.
                     if (StvVyplneno(eOdKraje)) p->OdKraje = std::min(odKraje, std::max(0.0, p->Vyska));
                     if (StvVyplneno(eBase)) p->Base = base;
                     StvZapisMaterial(p->MaterialOkraje, *MaterialOkraje);
                     StvZapisMaterial(p->MaterialPlochy, *MaterialPlochy);
                 });
    done(ModalniVysledek::mrOk);
}

// --- pool -----------------------------------------------------------------------------------

TBazenForm::TBazenForm(QWidget *parent)
    : TVecForm(parent), MaterialOkraje(std::make_unique<tMaterial>()), MaterialPlochy(std::make_unique<tMaterial>()) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Bazén"), 3);
    auto *f = new QFormLayout;
    l->addLayout(f);
    eSirkaOkraje = StvEdit(Obsah, "eSirkaOkraje");
    f->addRow(QStringLiteral("&Šířka okraje:"), eSirkaOkraje);
    MatOkraje = StvMaterial(Obsah, "MatOkraje", QStringLiteral("Ok&raj..."));
    MatPlochy = StvMaterial(Obsah, "MatPlochy", QStringLiteral("&Hladina..."));
    l->addWidget(MatOkraje);
    l->addWidget(MatPlochy);
}

TBazenForm::~TBazenForm() = default;

void TBazenForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    StvCislo<tBazen>(av, eSirkaOkraje, &tBazen::SirkaOkraje);
    StvSloucenyMaterial(av, &tBazen::MaterialOkraje, *MaterialOkraje);
    StvSloucenyMaterial(av, &tBazen::MaterialPlochy, *MaterialPlochy);
    MatOkraje->Nastav(MaterialOkraje.get());
    MatPlochy->Nastav(MaterialPlochy.get());
}

void TBazenForm::OKClick() {
    const double sirka = UNI::NactiDesetinneCislo(eSirkaOkraje);
    ZapisDoVsech([] { return std::make_unique<tBazen>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *p = static_cast<tBazen *>(o);
                     StvZapisCislo(p->SirkaOkraje, eSirkaOkraje, sirka);
                     StvZapisMaterial(p->MaterialOkraje, *MaterialOkraje);
                     StvZapisMaterial(p->MaterialPlochy, *MaterialPlochy);
                 });
    done(ModalniVysledek::mrOk);
}

// --- fountain -------------------------------------------------------------------------------

TKasnaForm::TKasnaForm(QWidget *parent)
    : TVecForm(parent), MaterialSten(std::make_unique<tMaterial>()), MaterialHladiny(std::make_unique<tMaterial>()) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Kašna, fontána"), 66);
    auto *f = new QFormLayout;
    l->addLayout(f);
    eVyska = StvEdit(Obsah, "eVyska");
    eSirkaOkraje = StvEdit(Obsah, "eSirkaOkraje");
    eOdKraje = StvEdit(Obsah, "eOdKraje");
    eBase = StvEdit(Obsah, "eBase");
    f->addRow(QStringLiteral("&Výška kašny/fontány:"), eVyska);
    f->addRow(QStringLiteral("&Tloušťka stěn:"), eSirkaOkraje);
    f->addRow(QStringLiteral("Vz&dálenost mezi hladinou a okrajem:"), eOdKraje);
    f->addRow(QStringLiteral("&Relativní výška základny:"), eBase);
    eMatSteny = StvMaterial(Obsah, "eMatSteny", QStringLiteral("&Materiál stěn..."));
    eMatHladina = StvMaterial(Obsah, "eMatHladina", QStringLiteral("&Hladina..."));
    l->addWidget(eMatSteny);
    l->addWidget(eMatHladina);
}

TKasnaForm::~TKasnaForm() = default;

void TKasnaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    StvCislo<tKasna>(av, eVyska, &tKasna::Vyska);
    StvCislo<tKasna>(av, eSirkaOkraje, &tKasna::SirkaOkraje);
    StvCislo<tKasna>(av, eOdKraje, &tKasna::OdKraje);
    StvCislo<tKasna>(av, eBase, &tPrvekPudorysu::Base);
    StvSloucenyMaterial(av, &tKasna::MaterialSten, *MaterialSten);
    StvSloucenyMaterial(av, &tKasna::MaterialHladiny, *MaterialHladiny);
    eMatSteny->Nastav(MaterialSten.get());
    eMatHladina->Nastav(MaterialHladiny.get());
}

void TKasnaForm::OKClick() {
    const double vyska = UNI::NactiDesetinneCislo(eVyska);
    const double sirka = UNI::NactiDesetinneCislo(eSirkaOkraje);
    const double odKraje = UNI::NactiDesetinneCislo(eOdKraje);
    const double base = UNI::NactiDesetinneCislo(eBase);
    ZapisDoVsech([] { return std::make_unique<tKasna>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *p = static_cast<tKasna *>(o);
                     StvZapisCislo(p->Vyska, eVyska, vyska);
                     StvZapisCislo(p->SirkaOkraje, eSirkaOkraje, sirka);
                     StvZapisCislo(p->OdKraje, eOdKraje, odKraje);
                     StvZapisCislo(p->Base, eBase, base);
                     StvZapisMaterial(p->MaterialSten, *MaterialSten);
                     StvZapisMaterial(p->MaterialHladiny, *MaterialHladiny);
                 });
    done(ModalniVysledek::mrOk);
}
