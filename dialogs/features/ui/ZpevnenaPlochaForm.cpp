/*
 * Builds the property dialogs of ponds and paved areas, together with the mulch table that the
 * paved area dialog draws on. Nastav merges the values of the selected elements into the controls,
 * and OKClick writes back to the elements, passing over what was left blank or undecided where a
 * blank can stand for differing values. Each dialog owns a working material whose pointer is
 * handed to its material frame, so choosing a mulch or pressing a texture button changes only that
 * copy until OK. A mulch name leads to its texture through the number kept as item data in the
 * combo box, and names without a number leave the material alone.
 */
#include "dialogs/features/ui/ZpevnenaPlochaForm.h"

#include <QCheckBox>
#include <QCollator>
#include <algorithm>
#include <vector>
#include "core/UNIRazeni.h"
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "canvas/textury/Material.h"
#include "canvas/ui/frMaterialUkazka.h"
#include "core/UNIZpravy.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "core/ui/VzorForm.h"
#include "dialogs/annotations/ui/VyberSrafovani.h"
#include "dialogs/features/ui/FormulareCest.h"
#include "dialogs/features/ui/SlouceniPrvku.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "elements/landscape/Komunikace.h"
#include "project/Projekt.h"

namespace MulcovaciMaterialy {
namespace {
// Texture adjustments of a mulch: scale step, brightness, saturation, hue.
struct tMulc {
    const char *Nazev;
    int16_t Textura;  // 0: plain palette colour 234
    int8_t Meritko, Jas, Sytost;
    // Wider than the other adjustments because a hue such as 302 does not fit into int8_t.
    int16_t Odstin;
};
// A row's position is its mulch number minus one, the link between VyplnNazvyMulcovani and
// NastavTexturuMulce. Rows may share a texture and differ only in adjustments: both kačírek and
// oblázky use 105, the first with scale step -10.
const tMulc kMulce[] = {
    {"fólie", 0, 0, 0, 0, 0},
    {"kačírek", 105, -10, 0, 0, 0},
    {"kamínky", 7, 0, 0, 0, 0},
    {"kůra hrubá", 101, 0, 0, 0, 0},
    {"kůra jemná", 74, 0, 0, 0, 0},
    {"listí", 102, 0, 0, 0, 0},
    {"netkaná textilie", 185, 0, -47, 0, 0},
    {"oblázky", 105, 0, 0, 0, 0},
    {"piliny", 102, 0, 21, -3, 30},
    {"pokosená tráva", 117, 0, 10, 0, 0},
    {"rašelina", 102, 0, -38, 33, 10},
    {"sláma", 301, 0, 54, -23, 10},
    {"štěpka", 121, 0, 19, 29, 302},
    {"štěrk", 104, 0, 0, 0, 0},
};
} // namespace

// Appends to whatever the combo box holds, so a second call would double the names. The item data
// starts at 1; štěrk, the last row, gets 14.
void VyplnNazvyMulcovani(QComboBox *combo) {
    for (int i = 0; i < int(std::size(kMulce)); ++i) combo->addItem(QString::fromUtf8(kMulce[i].Nazev), i + 1);
}

// Sorts by copying the items out, ordering them and filling the combo box again, with texts and
// item data kept together. The typed text and the selected item are remembered separately, because
// in an editable box they can differ.
void SeradNazvy(QComboBox *combo) {
    const QString text = combo->currentText();
    const QString vybrany = combo->currentIndex() >= 0 ? combo->itemText(combo->currentIndex()) : QString();
    std::vector<std::pair<QString, QVariant>> polozky;
    for (int i = 0; i < combo->count(); ++i) polozky.emplace_back(combo->itemText(i), combo->itemData(i));
    const QCollator &k = UNI::KolatorJazyka(Qt::CaseInsensitive);
    // Names that differ only in case compare as equal here, yet both can be listed because Nastav
    // tells them apart by case; the stable sort keeps them in the order they were added.
    std::stable_sort(polozky.begin(), polozky.end(),
                     [&k](const auto &a, const auto &b) { return k.compare(a.first, b.first) < 0; });
    // Clearing and refilling moves the current index several times; listeners must not take that
    // for a choice.
    const QSignalBlocker ticho(combo);
    combo->clear();
    for (const auto &[nazev, data] : polozky) combo->addItem(nazev, data);
    // Qt selects the first item added to an empty combo box, so "nothing selected" has to be put
    // back explicitly with -1. The old index is useless after sorting, hence the search by text.
    combo->setCurrentIndex(vybrany.isEmpty() ? -1 : combo->findText(vybrany));
    // Must come last: setting the index replaces the edit text with that of the item, or clears it
    // for -1.
    if (combo->isEditable()) combo->setEditText(text);
}

// Takes the 1-based number from the item data. A number outside the table returns false and leaves
// the material untouched, which tells the caller that no redraw is needed.
bool NastavTexturuMulce(int cislo, tMaterial &material) {
    if (cislo < 1 || cislo > int(std::size(kMulce))) return false;
    const tMulc &m = kMulce[cislo - 1];
    if (m.Textura == 0) {
        material.SetBarva(234, 0, 0);
        return true;
    }
    material.SetTextInt(m.Textura);
    material.ResetUpravyTextury();
    // The argument order differs from the column order of the table: hue comes before saturation
    // and brightness. Number 13, štěpka, thus passes 0, 0, 302, 29, 19.
    material.SetUpravyTextury(m.Meritko, 0, m.Odstin, m.Sytost, m.Jas);
    return true;
}
} // namespace MulcovaciMaterialy

using PomuckyFormulare::Radek;

namespace {
// The frame belongs to its Qt parent, so the dialogs keep plain pointers and never delete it.
TfrMaterialUkazkaFrame *MaterialovyRamec(QWidget *rodic, const char *jmeno, const QString &tlacitko) {
    auto *m = new TfrMaterialUkazkaFrame(rodic);
    m->setObjectName(QString::fromLatin1(jmeno));
    m->btnMaterial->setText(tlacitko);
    return m;
}
} // namespace

// --- pond -----------------------------------------------------------------------------------

TJezirkoForm::TJezirkoForm(QWidget *parent) : TVecForm(parent), MaterialPlochy(std::make_unique<tMaterial>()) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Jezírko"), 64);
    MatPlochy = MaterialovyRamec(Obsah, "MatPlochy", QStringLiteral("&Hladina..."));
    frSrafovani = new TfrSrafovaniFrame(Obsah);
    frSrafovani->setObjectName("frSrafovani");
    l->addWidget(Radek(Obsah, {MatPlochy, frSrafovani}));
}

// Defined here, where Material.h is included: the unique_ptr needs the complete tMaterial to
// delete it, and the header only declares the class.
TJezirkoForm::~TJezirkoForm() = default;

void TJezirkoForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    tSrafovaniVPudoryseObj a, b;
    SloucenaSrafovani<tJezirko>(av, a, b);
    frSrafovani->Nastav(&a, &b);
    // The working material is merged before the frame receives its pointer, so the frame starts
    // from the merged state.
    SloucenyMaterial<tJezirko>(av, *MaterialPlochy);
    MatPlochy->Nastav(MaterialPlochy.get());
}

void TJezirkoForm::OKClick() {
    ZapisDoVsech([] { return std::make_unique<tJezirko>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *j = static_cast<tJezirko *>(o);
                     // A material still of type tmNezadany means none was settled for the
                     // selection, so each pond keeps its own.
                     if (MaterialPlochy->Typ != tmNezadany) j->Material->Assign(MaterialPlochy.get());
                     frSrafovani->ZapisNastaveniDoPrvku(&j->Srafovani);
                 });
    done(ModalniVysledek::mrOk);
}

// --- paved area -----------------------------------------------------------------------------

TZpevnenaPlochaForm::TZpevnenaPlochaForm(QWidget *parent)
    : TVecForm(parent), Material(std::make_unique<tMaterial>()) {
    auto *f = ZalozObsah<QFormLayout>(QStringLiteral("Zpevněná plocha"), 103);
    eDosah = new QLineEdit(Obsah);
    eDosah->setObjectName("eDosah");
    eVyska = new QLineEdit(Obsah);
    eVyska->setObjectName("eVyska");
    eVyska->setToolTip(QStringLiteral("Výška zpevněné plochy; pokud zpevněnou plochu použijete pro mulčování, "
                                      "zadejte zde tloušťku mulčování"));
    f->addRow(QStringLiteral("&Vzdálenost pro připojování cest:"), eDosah);
    f->addRow(QStringLiteral("Výška (tloušťka) zpevněné plochy:"), eVyska);
    eMulcovani = new QCheckBox(QStringLiteral("Použít &zpevněnou plochu pro mulčování"), Obsah);
    eMulcovani->setObjectName("eMulcovani");
    f->addRow(eMulcovani);
    eMulcovaniNazevMaterialu = new QComboBox(Obsah);
    eMulcovaniNazevMaterialu->setObjectName("eMulcovaniNazevMaterialu");
    // Editable for names outside the list; NoInsert keeps Enter from adding the typed text as an
    // item, which would carry no mulch number.
    eMulcovaniNazevMaterialu->setEditable(true);
    eMulcovaniNazevMaterialu->setInsertPolicy(QComboBox::NoInsert);
    eMulcovaniNazevMaterialu->setMaxVisibleItems(20);
    eMulcovaniNazevMaterialu->setToolTip(QStringLiteral("Napište nebo vyberte materiál použitý pro mulčování"));
    MulcovaciMaterialy::VyplnNazvyMulcovani(eMulcovaniNazevMaterialu);
    aPouzitMinuleMulcovani = new QPushButton(QStringLiteral("«"), Obsah);
    aPouzitMinuleMulcovani->setObjectName("aPouzitMinuleMulcovani");
    aPouzitMinuleMulcovani->setToolTip(QStringLiteral("Použít stejný mulčovací materiál jako minule"));
    f->addRow(QStringLiteral("Použitý materiál mulčování:"),
              Radek(Obsah, {eMulcovaniNazevMaterialu, aPouzitMinuleMulcovani}));
    aTexturaMulcovani = new QPushButton(QStringLiteral("&Nastavit texturu jemné mulčovací kůry"), Obsah);
    aTexturaMulcovani->setObjectName("aTexturaMulcovani");
    f->addRow(aTexturaMulcovani);
    Mat = MaterialovyRamec(Obsah, "Mat", QStringLiteral("&Povrch..."));
    frSrafovani = new TfrSrafovaniFrame(Obsah);
    frSrafovani->setObjectName("frSrafovani");
    f->addRow(Radek(Obsah, {Mat, frSrafovani}));

    // The clicked signal comes only from the user. Code that sets the check box has to call
    // PovolMulcovani itself, as Nastav does.
    connect(eMulcovani, &QCheckBox::clicked, this, [this] { PovolMulcovani(); });
    connect(aTexturaMulcovani, &QPushButton::clicked, this, [this] { TexturaMulcovani(); });
    connect(aPouzitMinuleMulcovani, &QPushButton::clicked, this, [this] { PouzitMinuleMulcovani(); });
    // The activated signal is likewise not sent for changes made by code, so filling the dialog in
    // Nastav cannot overwrite the merged material with a mulch texture.
    connect(eMulcovaniNazevMaterialu, &QComboBox::activated, this, [this] { DoplnTexturuPodleNazvuMulcovani(); });
}

TZpevnenaPlochaForm::~TZpevnenaPlochaForm() = default;

void TZpevnenaPlochaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    // Without a project the list holds just the table's names and MinulyMulcovaciMaterial stays as
    // it was. Project names already listed in the same case are skipped; the others are added
    // without item data, which marks them as having no texture of their own.
    if (tProjekt *p = ProjektDialogu()) {
        QStringList nazvy;
        p->DejNazvyMulcovacihoMaterialu(nazvy);
        for (const QString &n : nazvy)
            if (eMulcovaniNazevMaterialu->findText(n, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                eMulcovaniNazevMaterialu->addItem(n);
        MinulyMulcovaciMaterial = p->MinulyMulcovaciMaterial;
    }
    // Sorted after the project's names have joined and before the merged name is put into the edit
    // field below.
    MulcovaciMaterialy::SeradNazvy(eMulcovaniNazevMaterialu);

    const auto dosah = SlouceneHodnoty<tZpevnenaPlocha>(av, [](const tZpevnenaPlocha &z) { return z.Dosah; });
    const auto vyska = SlouceneHodnoty<tZpevnenaPlocha>(av, [](const tZpevnenaPlocha &z) { return z.Vyska; });
    const auto mulc = SlouceneHodnoty<tZpevnenaPlocha>(av, [](const tZpevnenaPlocha &z) { return z.Mulcovani; });
    const auto nazev =
        SlouceneHodnoty<tZpevnenaPlocha>(av, [](const tZpevnenaPlocha &z) { return z.MulcovaniNazevMaterialu; });
    UNI::SpolecneCisloEdit(eDosah, dosah.first, dosah.second);
    UNI::SpolecneCisloEdit(eVyska, vyska.first, vyska.second);
    UNI::SpolecnaHodnotaCheckBox(eMulcovani, mulc.first, mulc.second);
    UNI::SpolecnyTextComboBox(eMulcovaniNazevMaterialu, nazev.first, nazev.second);
    // Only a selection of several elements may return the box to the undecided state, which
    // OKClick takes as "leave each element as it is".
    UNI::NastavAllowGrayed({eMulcovani}, av->Count() > 1);
    tSrafovaniVPudoryseObj a, b;
    SloucenaSrafovani<tZpevnenaPlocha>(av, a, b);
    frSrafovani->Nastav(&a, &b);
    SloucenyMaterial<tZpevnenaPlocha>(av, *Material);
    Mat->Nastav(Material.get());
    // Comes after the check box and MinulyMulcovaciMaterial are set, as both decide what is
    // enabled.
    PovolMulcovani();
}

// The check box may have been changed by code since Nastav, which sends no clicked signal, so the
// enabled state is worked out again before the dialog appears.
void TZpevnenaPlochaForm::showEvent(QShowEvent *e) {
    PovolMulcovani();
    TVecForm::showEvent(e);
}

// The undecided state counts as on, so a mulch name can be given to a selection where only some
// areas are mulched.
void TZpevnenaPlochaForm::PovolMulcovani() {
    const bool zapnuto = eMulcovani->checkState() != Qt::Unchecked;
    aTexturaMulcovani->setEnabled(zapnuto);
    eMulcovaniNazevMaterialu->setEnabled(zapnuto);
    aPouzitMinuleMulcovani->setEnabled(zapnuto && !MinulyMulcovaciMaterial.isEmpty());
}

// Uses the same texture as the table's kůra jemná, without adjustments, and leaves the mulch name
// unchanged.
void TZpevnenaPlochaForm::TexturaMulcovani() {
    Material->SetTextInt(74);
    Material->ResetUpravyTextury();
    Mat->Prekresli();
}

// Selects the remembered name if it is listed, otherwise writes it as free text. Neither way sends
// activated, so the texture is looked up by an explicit call.
void TZpevnenaPlochaForm::PouzitMinuleMulcovani() {
    const int i = eMulcovaniNazevMaterialu->findText(MinulyMulcovaciMaterial, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) eMulcovaniNazevMaterialu->setCurrentIndex(i);
    else eMulcovaniNazevMaterialu->setEditText(MinulyMulcovaciMaterial);
    DoplnTexturuPodleNazvuMulcovani();
}

void TZpevnenaPlochaForm::DoplnTexturuPodleNazvuMulcovani() {
    // The text decides, not the last highlighted item: a name typed over a listed one is
    // the user's own.
    const int i = eMulcovaniNazevMaterialu->findText(eMulcovaniNazevMaterialu->currentText(),
                                                     Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) return;
    bool ok = false;
    // A name that came from the project has no data, so ok is false and the material stays. For a
    // table name such as listí the number is 6, and the frame is redrawn once the texture is set.
    const int cislo = eMulcovaniNazevMaterialu->itemData(i).toInt(&ok);
    if (ok && MulcovaciMaterialy::NastavTexturuMulce(cislo, *Material)) Mat->Prekresli();
}

void TZpevnenaPlochaForm::OKClick() {
    tZpevnenaPlocha C(nullptr);
    // The numbers are read once, before any element is touched, and held in a scratch element that
    // never joins the project.
    C.Dosah = UNI::NactiDesetinneCislo(eDosah);
    C.Vyska = UNI::NactiDesetinneCislo(eVyska);
    const QString nazev = UNI::OrizniText(eMulcovaniNazevMaterialu->currentText());
    // For a single element an empty name is a real value and erases the old one. For several it
    // may only mean that their names differ, so it is not written.
    const bool jedna = v->Count() == 1;
    ZapisDoVsech([] { return std::make_unique<tZpevnenaPlocha>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *z = static_cast<tZpevnenaPlocha *>(o);
                     // Unlike the name, an empty number field is skipped even for a single
                     // element, which then keeps its old value.
                     if (!eDosah->text().isEmpty()) z->Dosah = C.Dosah;
                     if (!eVyska->text().isEmpty()) z->Vyska = C.Vyska;
                     if (eMulcovani->checkState() != Qt::PartiallyChecked) z->Mulcovani = eMulcovani->isChecked();
                     if (jedna || !nazev.isEmpty()) z->MulcovaniNazevMaterialu = nazev;
                     if (Material->Typ != tmNezadany) z->Material->Assign(Material.get());
                     frSrafovani->ZapisNastaveniDoPrvku(&z->Srafovani);
                 });
    tProjekt *projekt = ProjektDialogu();
    // The project remembers the name under the same condition as the elements receive it, so a
    // blank left by a mixed selection does not replace the last material used.
    if (projekt && (jedna || !nazev.isEmpty())) projekt->PouzilMulcovaciMaterial(nazev);
    // Only a newly made area passes its material on to be remembered; editing existing areas does
    // not.
    if (Novy) FormulareCest::ZapamatujMaterialCesty(projekt, *Material);
    done(ModalniVysledek::mrOk);
}
