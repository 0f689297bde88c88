/*
 * Builds, fills and reads back the property dialogs of a path, a path junction and a stream. Each
 * constructor creates the controls, Nastav merges the values of the selected elements into them,
 * and OKClick parses the edits first and then passes ZapisDoVsech a factory and a writing lambda.
 * The form's own Material carries the surface through this cycle: it is merged in Nastav, shown by
 * the Mat frame through a raw pointer and copied into the elements on OK. Controls left without a
 * common value act as "do not write" marks, so Nastav and OKClick must agree on how each control
 * shows that.
 */
#include "dialogs/features/ui/CestaForm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <type_traits>

#include "canvas/textury/Material.h"
#include "canvas/ui/frMaterialUkazka.h"
#include "core/UNIZpravy.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "core/ui/VzorForm.h"
#include "dialogs/annotations/ui/VyberSrafovani.h"
#include "dialogs/features/ui/FormulareCest.h"
#include "dialogs/features/ui/SlouceniPrvku.h"
#include "dialogs/features/ui/ZpevnenaPlochaForm.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "elements/landscape/Komunikace.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

using PomuckyFormulare::Radek;
using PomuckyFormulare::ZapisZaskrtnuti;

namespace {

// The Qt parent owns the new edit, so callers keep a plain pointer and never delete it. The name
// passes through fromLatin1, which rules out characters outside Latin-1, such as "š", in object
// names.
QLineEdit *Edit(QWidget *rodic, const char *jmeno) {
    auto *e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    return e;
}

QCheckBox *Box(const QString &text, QWidget *rodic, const char *jmeno) {
    auto *b = new QCheckBox(text, rodic);
    b->setObjectName(QString::fromLatin1(jmeno));
    return b;
}

QRadioButton *Radio(const QString &text, QWidget *rodic, const char *jmeno) {
    auto *r = new QRadioButton(text, rodic);
    r->setObjectName(QString::fromLatin1(jmeno));
    return r;
}

// The object name "Mat" is fixed, so the three forms here share it; what differs is the caption
// put on the frame's own button.
TfrMaterialUkazkaFrame *MaterialovyRamec(QWidget *rodic, const QString &tlacitko) {
    auto *m = new TfrMaterialUkazkaFrame(rodic);
    m->setObjectName("Mat");
    m->btnMaterial->setText(tlacitko);
    return m;
}

TfrSrafovaniFrame *RamecSrafovani(QWidget *rodic) {
    auto *s = new TfrSrafovaniFrame(rodic);
    s->setObjectName("frSrafovani");
    return s;
}

// The two bands' edge modes share one pair of buttons: "pomocí osy a šířky" is false.
void NastavStrany(QRadioButton *osa, QRadioButton *strany, bool a, bool b) {
    UNI::SpolecnaHodnotaRadioButtony(osa, strany, a, b);
}

// With neither button checked nothing is called and the element keeps its mode, which is how a
// selection with mixed modes survives OK. The parameter is tKomunikace0, so paths and streams both
// go through here. The mode is changed through ZMENASTRAN instead of by assigning DveStrany, the
// field Nastav reads.
void ZapisStrany(tKomunikace0 *k, const QRadioButton *osa, const QRadioButton *strany) {
    if (osa->isChecked()) k->ZMENASTRAN(false);
    else if (strany->isChecked()) k->ZMENASTRAN(true);
}

// The type tmNezadany means that no material is set, and the target then stays as it was.
// Otherwise the content is assigned into the element's existing tMaterial object, so the pointer
// to that object stays valid.
void ZapisMaterial(tMaterial *cil, const tMaterial &m) {
    if (m.Typ != tmNezadany) cil->Assign(&m);
}

} // namespace

// --- path -----------------------------------------------------------------------------------

TCestaForm::TCestaForm(QWidget *parent) : TVecForm(parent), Material(std::make_unique<tMaterial>()) {
    // This call comes first because Obsah serves as the parent of the widgets created below. The
    // template argument picks the layout type that is returned.
    auto *hl = ZalozObsah<QVBoxLayout>(QStringLiteral("Cesta"), 5);

    auto *gTypy = new QWidget(Obsah);
    auto *lTypy = new QHBoxLayout(gTypy);
    lTypy->setContentsMargins(0, 0, 0, 0);
    auto *gSouvisla = new QGroupBox(QStringLiteral("Souvislá cesta:"), gTypy);
    auto *lSouvisla = new QVBoxLayout(gSouvisla);
    eTyp0 = Radio(QStringLiteral("&souvislá cesta"), gSouvisla, "eTyp0");
    lSouvisla->addWidget(eTyp0);
    // The width and the input mode sit in a panel of their own, with eTyp0 outside it. Disabling
    // the panel for stepping stones therefore leaves eTyp0 clickable, and the user can switch
    // back.
    pSouvisla = new QWidget(gSouvisla);
    pSouvisla->setObjectName("pSouvisla");
    auto *fSouvisla = new QFormLayout(pSouvisla);
    fSouvisla->setContentsMargins(0, 0, 0, 0);
    eSirka = Edit(pSouvisla, "eSirka");
    fSouvisla->addRow(QStringLiteral("&Šířka cesty:"), eSirka);
    auto *gStrany = new QGroupBox(QStringLiteral("Zadání cesty:"), pSouvisla);
    auto *lStrany = new QVBoxLayout(gStrany);
    // These two buttons share the parent gStrany, so Qt's own auto-exclusive behaviour is enough
    // for them, unlike the type buttons.
    eStrany1 = Radio(QStringLiteral("pomocí osy &a šířky"), gStrany, "eStrany1");
    eStrany2 = Radio(QStringLiteral("samostatným &vytvarováním obou stran"), gStrany, "eStrany2");
    lStrany->addWidget(eStrany1);
    lStrany->addWidget(eStrany2);
    fSouvisla->addRow(gStrany);
    lSouvisla->addWidget(pSouvisla);
    lTypy->addWidget(gSouvisla);

    auto *gSlapaky = new QGroupBox(QStringLiteral("Šlapáky:"), gTypy);
    auto *fSlapaky = new QFormLayout(gSlapaky);
    eTyp1 = Radio(QStringLiteral("o&bdélníkové"), gSlapaky, "eTyp1");
    eTyp2 = Radio(QStringLiteral("&kulaté"), gSlapaky, "eTyp2");
    eTyp3 = Radio(QStringLiteral("&nepravidelné"), gSlapaky, "eTyp3");
    fSlapaky->addRow(Radek(gSlapaky, {eTyp1, eTyp2, eTyp3}));
    eSlapSirka = Edit(gSlapaky, "eSlapSirka");
    eSlapDelka = Edit(gSlapaky, "eSlapDelka");
    eSlapVyoseni = Edit(gSlapaky, "eSlapVyoseni");
    eSlapRoztec = Edit(gSlapaky, "eSlapRoztec");
    eSlapPocetRad = Edit(gSlapaky, "eSlapPocetRad");
    eSlapRoztecRad = Edit(gSlapaky, "eSlapRoztecRad");
    fSlapaky->addRow(QStringLiteral("Šířka šlapáku:"), eSlapSirka);
    fSlapaky->addRow(QStringLiteral("Délka šlapáku:"), eSlapDelka);
    fSlapaky->addRow(QStringLiteral("Příčný o&dstup:"), eSlapVyoseni);
    fSlapaky->addRow(QStringLiteral("Rozteč (délka kroku):"), eSlapRoztec);
    fSlapaky->addRow(QStringLiteral("Počet řad vedle sebe:"), eSlapPocetRad);
    fSlapaky->addRow(QStringLiteral("Rozteč řad:"), eSlapRoztecRad);
    lTypy->addWidget(gSlapaky);
    hl->addWidget(gTypy);

    // The four type buttons are kept exclusive by hand across their two groups.
    for (QRadioButton *r : {eTyp0, eTyp1, eTyp2, eTyp3}) {
        // Qt ignores setChecked(false) on the checked button of an auto-exclusive group. With the
        // property left on, neither TypZmenen nor Nastav could clear the stone buttons.
        r->setAutoExclusive(false);
        // The clicked signal is not emitted by setChecked, so the changes made in TypZmenen and
        // Nastav do not call the handler again.
        connect(r, &QRadioButton::clicked, this, [this, r] { TypZmenen(r); });
    }

    auto *fDalsi = new QFormLayout();
    eVyska = Edit(Obsah, "eVyska");
    eVyska->setToolTip(QStringLiteral("Pokud zadáte 0, bude cesta v úrovni terénu"));
    fDalsi->addRow(QStringLiteral("Výška (tloušťka) cesty:"), eVyska);
    const QString napovedaPropojeni =
        QStringLiteral("Vyberte, zda se cesta smí připojovat ke křižovatkám a zpevněným plochám");
    eNeprichytavat0 = Box(QStringLiteral("Nepropojovat na &začátku"), Obsah, "eNeprichytavat0");
    eNeprichytavat1 = Box(QStringLiteral("Nepropojovat na kon&ci"), Obsah, "eNeprichytavat1");
    eNeprichytavat0->setToolTip(napovedaPropojeni);
    eNeprichytavat1->setToolTip(napovedaPropojeni);
    fDalsi->addRow(eNeprichytavat0);
    fDalsi->addRow(eNeprichytavat1);
    hl->addLayout(fDalsi);

    Mat = MaterialovyRamec(Obsah, QStringLiteral("&Povrch..."));
    frSrafovani = RamecSrafovani(Obsah);
    hl->addWidget(Radek(Obsah, {Mat, frSrafovani}));
}

// Defined here, where tMaterial is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
TCestaForm::~TCestaForm() = default;

void TCestaForm::TypZmenen(QRadioButton *kliknuty) {
    // Without auto-exclusivity a click on an already checked button switches it off. Checking it
    // again keeps one type chosen: clicking eTyp2 twice still leaves eTyp2 on.
    kliknuty->setChecked(true);
    for (QRadioButton *r : {eTyp0, eTyp1, eTyp2, eTyp3})
        if (r != kliknuty) r->setChecked(false);
    // The loop has already cleared the other buttons, so a click on eTyp0 enables the panel and a
    // click on a stone button, say eTyp2, gives false on both sides and disables it.
    pSouvisla->setEnabled(kliknuty == eTyp0 || !(eTyp1->isChecked() || eTyp2->isChecked() || eTyp3->isChecked()));
}

// Goes through the selection once per control: SlouceneHodnoty returns a pair whose two halves are
// equal when the paths agree, and the pair decides between showing the value and showing none.
void TCestaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    const bool vice = av->Count() > 1;
    const auto typ = SlouceneHodnoty<tCesta>(av, [](const tCesta &c) { return int(c.Typ); });
    // The buttons may still be checked from an earlier call, so they are cleared before the common
    // type is looked at.
    for (QRadioButton *r : {eTyp0, eTyp1, eTyp2, eTyp3}) r->setChecked(false);
    QRadioButton *typy[] = {eTyp0, eTyp1, eTyp2, eTyp3};
    // The range test guards the index into typy. Paths of types 0 and 2 give unequal halves and
    // check nothing, and so does a shared type above 3; OKClick then finds no type and leaves Typ
    // alone.
    if (typ.first == typ.second && typ.first >= 0 && typ.first <= 3) typy[typ.first]->setChecked(true);
    // Tests that no stone button is checked, not that eTyp0 is. A selection of mixed types thus
    // keeps the panel enabled and its widths can still be set together.
    pSouvisla->setEnabled(!(eTyp1->isChecked() || eTyp2->isChecked() || eTyp3->isChecked()));

    const auto strany = SlouceneHodnoty<tCesta>(av, [](const tCesta &c) { return c.DveStrany; });
    NastavStrany(eStrany1, eStrany2, strany.first, strany.second);
    // Accepts pointers to double members only, so the whole-number SlapPocetRad is handled
    // separately below.
    const auto cislo = [&](QLineEdit *e, double tCesta::*pole) {
        const auto h = SlouceneHodnoty<tCesta>(av, [pole](const tCesta &c) { return c.*pole; });
        UNI::SpolecneCisloEdit(e, h.first, h.second);
    };
    const auto sirka = SlouceneHodnoty<tCesta>(av, [](const tCesta &c) { return c.Sirka; });
    UNI::SpolecneCisloEdit(eSirka, sirka.first, sirka.second);
    cislo(eVyska, &tCesta::Vyska);
    cislo(eSlapSirka, &tCesta::SlapSirka);
    cislo(eSlapDelka, &tCesta::SlapDelka);
    cislo(eSlapVyoseni, &tCesta::SlapVyoseni);
    cislo(eSlapRoztec, &tCesta::SlapRoztec);
    cislo(eSlapRoztecRad, &tCesta::SlapRoztecRad);
    const auto rady = SlouceneHodnoty<tCesta>(av, [](const tCesta &c) { return c.SlapPocetRad; });
    // Two paths with 2 and 3 rows leave the edit empty, while 2 and 2 show "2". The empty text is
    // what later stops OKClick from writing the count.
    eSlapPocetRad->setText(rady.first == rady.second ? QString::number(rady.first) : QString());
    for (int kon = 0; kon < 2; ++kon) {
        // Index 0 is the start of the path and 1 its end, matching the order of the two boxes.
        const auto h = SlouceneHodnoty<tCesta>(av, [kon](const tCesta &c) { return c.Neprichytavat[kon]; });
        UNI::SpolecnaHodnotaCheckBox(kon ? eNeprichytavat1 : eNeprichytavat0, h.first, h.second);
    }
    // An undecided third state has a use only when several paths can disagree, so it depends on
    // vice.
    UNI::NastavAllowGrayed({eNeprichytavat0, eNeprichytavat1}, vice);

    tSrafovaniVPudoryseObj a, b;
    SloucenaSrafovani<tCesta>(av, a, b);
    // Both hatchings are locals of this method, so the frame has to take what it needs from them
    // during the call.
    frSrafovani->Nastav(&a, &b);
    try {
        SloucenyMaterial<tCesta>(av, *Material);
    } catch (...) {
        // The frame gets its material even when merging throws, and the exception then travels on
        // to the caller.
        Mat->Nastav(Material.get());
        throw;
    }
    // The form keeps ownership; the frame and OKClick work with the same tMaterial object.
    Mat->Nastav(Material.get());
}

// Parsing and checks come before the first write, so an input refused there leaves the paths
// untouched. Closing with mrOk is the last step, and an exception on the way means it is not
// reached.
void TCestaForm::OKClick() {
    // Kept within their limits below (or refused with a message of their own).
    PomuckyFormulare::VlastniMeze({eSlapRoztec, eSlapPocetRad, eSlapRoztecRad});
    // A scratch path that only holds the parsed numbers. Whether a number is really used is
    // decided later from the text of its edit.
    tCesta C(nullptr);
    C.Sirka = UNI::NactiDesetinneCislo(eSirka);
    C.Vyska = UNI::NactiDesetinneCislo(eVyska);
    C.SlapSirka = UNI::NactiDesetinneCislo(eSlapSirka);
    C.SlapDelka = UNI::NactiDesetinneCislo(eSlapDelka);
    C.SlapVyoseni = UNI::NactiDesetinneCislo(eSlapVyoseni);
    C.SlapRoztec = UNI::NactiDesetinneCislo(eSlapRoztec);
    // An empty edit passes, as it means that each path keeps its spacing. A typed 0 or a negative
    // number is refused, with the focus already moved to the edit in question.
    if (!eSlapRoztec->text().isEmpty() && C.SlapRoztec <= 0) {
        Prom::ZkusNastavitFokus(eSlapRoztec);
        UNI::UpozorneniAPrerus(QStringLiteral("Rozteč šlapáků musí být větší než 0."));
    }
    // A typed 0 becomes 1 and 250 becomes 100. An empty edit also yields 1 here, but that number
    // is not written.
    C.SlapPocetRad = std::clamp(UNI::NactiCeleCislo(eSlapPocetRad), 1, 100);
    // A typed 0 or -3 is raised to 0.01, so the stored row spacing stays positive.
    C.SlapRoztecRad = std::max(0.01, UNI::NactiDesetinneCislo(eSlapRoztecRad));
    // The value -1 stands for no button checked, the state Nastav leaves for mixed types.
    int typ = -1;
    QRadioButton *typy[] = {eTyp0, eTyp1, eTyp2, eTyp3};
    for (int i = 0; i < 4; ++i)
        if (typy[i]->isChecked()) typ = i;

    // Separates a typed 0 from an edit left blank. With widths 1.2 and 1.5 the edit starts empty
    // and both stay; typing 0 sets both to 0.
    const auto vyplneno = [](const QLineEdit *e) { return !e->text().isEmpty(); };
    tProjekt *projekt = ProjektDialogu();
    try {
        // The first lambda makes an empty path, the second writes the form into one path. The
        // static_cast is unchecked, so the objects handed over must be tCesta.
        ZapisDoVsech([] { return std::make_unique<tCesta>(nullptr); },
                     [&](tObjektHT *o) {
                         auto *c = static_cast<tCesta *>(o);
                         if (vyplneno(eSirka)) c->Sirka = C.Sirka;
                         if (vyplneno(eVyska)) c->Vyska = C.Vyska;
                         if (vyplneno(eSlapSirka)) c->SlapSirka = C.SlapSirka;
                         if (vyplneno(eSlapDelka)) c->SlapDelka = C.SlapDelka;
                         if (vyplneno(eSlapVyoseni)) c->SlapVyoseni = C.SlapVyoseni;
                         if (vyplneno(eSlapRoztec)) c->SlapRoztec = C.SlapRoztec;
                         if (vyplneno(eSlapPocetRad)) c->SlapPocetRad = C.SlapPocetRad;
                         if (vyplneno(eSlapRoztecRad)) c->SlapRoztecRad = C.SlapRoztecRad;
                         if (typ >= 0) c->Typ = uint8_t(typ);
                         ZapisStrany(c, eStrany1, eStrany2);
                         ZapisMaterial(c->Material.get(), *Material);
                         ZapisZaskrtnuti(c->Neprichytavat[0], eNeprichytavat0);
                         ZapisZaskrtnuti(c->Neprichytavat[1], eNeprichytavat1);
                         frSrafovani->ZapisNastaveniDoPrvku(&c->Srafovani);
                     });
    } catch (...) {
        // A new path's surface is remembered even if the write fails, and the same call follows
        // the block for the normal case. Editing existing paths does not touch the remembered
        // material.
        if (Novy) FormulareCest::ZapamatujMaterialCesty(projekt, *Material);
        throw;
    }
    if (Novy) FormulareCest::ZapamatujMaterialCesty(projekt, *Material);
    done(ModalniVysledek::mrOk);
}

// --- junction -------------------------------------------------------------------------------

TKrizovatkaForm::TKrizovatkaForm(QWidget *parent) : TVecForm(parent), Material(std::make_unique<tMaterial>()) {
    auto *f = ZalozObsah<QFormLayout>(QStringLiteral("Křižovatka"), 72);
    eDosah = Edit(Obsah, "eDosah");
    eVyska = Edit(Obsah, "eVyska");
    eVyska->setToolTip(QStringLiteral("Pokud zadáte 0, bude křižovatka v úrovni terénu"));
    f->addRow(QStringLiteral("&Vzdálenost pro připojování cest:"), eDosah);
    f->addRow(QStringLiteral("Výška (tloušťka) křižovatky:"), eVyska);
    Mat = MaterialovyRamec(Obsah, QStringLiteral("&Povrch..."));
    frSrafovani = RamecSrafovani(Obsah);
    f->addRow(Radek(Obsah, {Mat, frSrafovani}));
}

TKrizovatkaForm::~TKrizovatkaForm() = default;

// The base class handles the event first, so that the request for focus on eDosah comes after
// anything it does.
void TKrizovatkaForm::showEvent(QShowEvent *e) {
    TVecForm::showEvent(e);
    Prom::ZkusNastavitFokus(eDosah);
}

// Same merging as for a path, with two numbers and no choice buttons or check boxes.
void TKrizovatkaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    const auto dosah = SlouceneHodnoty<tKrizovatka>(av, [](const tKrizovatka &k) { return k.Dosah; });
    const auto vyska = SlouceneHodnoty<tKrizovatka>(av, [](const tKrizovatka &k) { return k.Vyska; });
    UNI::SpolecneCisloEdit(eDosah, dosah.first, dosah.second);
    UNI::SpolecneCisloEdit(eVyska, vyska.first, vyska.second);
    tSrafovaniVPudoryseObj a, b;
    SloucenaSrafovani<tKrizovatka>(av, a, b);
    frSrafovani->Nastav(&a, &b);
    SloucenyMaterial<tKrizovatka>(av, *Material);
    Mat->Nastav(Material.get());
}

void TKrizovatkaForm::OKClick() {
    // Holds the two parsed numbers until the lambda copies those whose edits are filled.
    tKrizovatka C(nullptr);
    C.Dosah = UNI::NactiDesetinneCislo(eDosah);
    C.Vyska = UNI::NactiDesetinneCislo(eVyska);
    tProjekt *projekt = ProjektDialogu();
    try {
        ZapisDoVsech([] { return std::make_unique<tKrizovatka>(nullptr); },
                     [&](tObjektHT *o) {
                         auto *k = static_cast<tKrizovatka *>(o);
                         if (!eDosah->text().isEmpty()) k->Dosah = C.Dosah;
                         if (!eVyska->text().isEmpty()) k->Vyska = C.Vyska;
                         ZapisMaterial(k->Material.get(), *Material);
                         frSrafovani->ZapisNastaveniDoPrvku(&k->Srafovani);
                     });
    } catch (...) {
        // Junctions store their surface through the same function as paths, so the surface of a
        // new junction becomes the remembered path material too.
        if (Novy) FormulareCest::ZapamatujMaterialCesty(projekt, *Material);
        throw;
    }
    if (Novy) FormulareCest::ZapamatujMaterialCesty(projekt, *Material);
    done(ModalniVysledek::mrOk);
}

// --- stream ---------------------------------------------------------------------------------

TPotokForm::TPotokForm(QWidget *parent) : TVecForm(parent), Material(std::make_unique<tMaterial>()) {
    auto *hl = ZalozObsah<QVBoxLayout>(QStringLiteral("Potok"), 108);
    auto *gZadani = new QGroupBox(QStringLiteral("Zadání potoka:"), Obsah);
    auto *fZadani = new QFormLayout(gZadani);
    eSirka = Edit(gZadani, "eSirka");
    fZadani->addRow(QStringLiteral("&Šířka potoka:"), eSirka);
    // Both buttons have gZadani as their parent, so Qt keeps them exclusive without help.
    eStrany1 = Radio(QStringLiteral("&pomocí osy a šířky"), gZadani, "eStrany1");
    eStrany2 = Radio(QStringLiteral("&samostatným vytvarováním obou stran"), gZadani, "eStrany2");
    fZadani->addRow(eStrany1);
    fZadani->addRow(eStrany2);
    hl->addWidget(gZadani);
    auto *gPropojeni = new QGroupBox(QStringLiteral("Propojení na vodní plochy:"), Obsah);
    auto *lPropojeni = new QVBoxLayout(gPropojeni);
    const QString napoveda = QStringLiteral("Vyberte, zda se potok smí připojovat k vodním plochám");
    eNeprichytavat0 = Box(QStringLiteral("&Nepropojovat na začátku"), gPropojeni, "eNeprichytavat0");
    eNeprichytavat1 = Box(QStringLiteral("Nepropojovat na &konci"), gPropojeni, "eNeprichytavat1");
    for (QCheckBox *b : {eNeprichytavat0, eNeprichytavat1}) {
        b->setToolTip(napoveda);
        lPropojeni->addWidget(b);
    }
    hl->addWidget(gPropojeni);
    Mat = MaterialovyRamec(Obsah, QStringLiteral("&Hladina..."));
    frSrafovani = RamecSrafovani(Obsah);
    hl->addWidget(Radek(Obsah, {Mat, frSrafovani}));
}

TPotokForm::~TPotokForm() = default;

// Follows the path's Nastav, reduced to the width, the input mode and the two ends. The helper for
// the mode is shared, so false again selects the axis and width button.
void TPotokForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    const bool vice = av->Count() > 1;
    const auto sirka = SlouceneHodnoty<tPotok>(av, [](const tPotok &p) { return p.Sirka; });
    UNI::SpolecneCisloEdit(eSirka, sirka.first, sirka.second);
    const auto strany = SlouceneHodnoty<tPotok>(av, [](const tPotok &p) { return p.DveStrany; });
    NastavStrany(eStrany1, eStrany2, strany.first, strany.second);
    for (int kon = 0; kon < 2; ++kon) {
        const auto h = SlouceneHodnoty<tPotok>(av, [kon](const tPotok &p) { return p.Neprichytavat[kon]; });
        UNI::SpolecnaHodnotaCheckBox(kon ? eNeprichytavat1 : eNeprichytavat0, h.first, h.second);
    }
    UNI::NastavAllowGrayed({eNeprichytavat0, eNeprichytavat1}, vice);
    tSrafovaniVPudoryseObj a, b;
    SloucenaSrafovani<tPotok>(av, a, b);
    frSrafovani->Nastav(&a, &b);
    SloucenyMaterial<tPotok>(av, *Material);
    Mat->Nastav(Material.get());
}

void TPotokForm::OKClick() {
    // The width is parsed before ZapisDoVsech starts, so a refused number stops OK with the
    // streams unchanged.
    tPotok C(nullptr);
    C.Sirka = UNI::NactiDesetinneCislo(eSirka);
    // A stream's surface is its own: a new one leaves the project's defaults alone.
    ZapisDoVsech([] { return std::make_unique<tPotok>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *p = static_cast<tPotok *>(o);
                     if (!eSirka->text().isEmpty()) p->Sirka = C.Sirka;
                     // Skipped inside the helper when the selected streams had different modes and
                     // the user picked neither.
                     ZapisStrany(p, eStrany1, eStrany2);
                     ZapisZaskrtnuti(p->Neprichytavat[0], eNeprichytavat0);
                     ZapisZaskrtnuti(p->Neprichytavat[1], eNeprichytavat1);
                     frSrafovani->ZapisNastaveniDoPrvku(&p->Srafovani);
                     ZapisMaterial(p->Material.get(), *Material);
                 });
    // Reached only after the write has succeeded; an exception from it leaves the method before
    // the dialog is closed.
    done(ModalniVysledek::mrOk);
}

