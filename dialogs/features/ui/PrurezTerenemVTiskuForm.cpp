/*
 * Builds and runs the dialog that edits one or several terrain section charts placed in a print
 * layout. The constructor creates the controls and their links, Nastav fills them from the
 * selected items, and OKClick writes them back and closes the dialog. Values on which the items
 * differ appear as an undecided control (an empty field, an unpressed button), and OKClick takes
 * such a control as a request to leave that property alone in each item. The Programove flag marks
 * the filling, so that the change handlers do not take it for typing by the user. The two scales
 * are linked by the "x n" buttons, which derive the height scale from the length scale.
 */
#include "dialogs/features/ui/PrurezTerenemVTiskuForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "core/UNIZpravy.h"
#include "core/ui/Barva.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "core/ui/VzorForm.h"
#include "dialogs/features/ui/SlouceniPrvku.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "terrain3d/PrurezTerenem.h"

namespace {

using PomuckyFormulare::Pojmenuj;
using PomuckyFormulare::ZapisZaskrtnuti;
using tPTVT = tPrurezTerenemVTisku;

// The number typed into the control, or nothing when it is left empty (several items that
// differ show an empty field, and then each keeps its own value).
std::optional<double> CisloPrurezuVTisku(QWidget *e) {
    // The field is read before the test for emptiness, so text that is no number is turned down
    // here. An empty field gives nothing, while a typed 0 is a real value and gets written to the
    // items.
    const double h = UNI::NactiDesetinneCislo(e);
    if (UNI::OrizniText(UNI::TextPrvku(e)).isEmpty()) return std::nullopt;
    return h;
}

// Makes a colour control that works in BGRA, because the item fields it is filled from and saved
// to hold BGRA values. The last parameter tells whether "no colour" may be chosen: the
// backgrounds, the outer border and the font allow it, the two line colours do not.
tBarva *BarvaPrurezuVTisku(QWidget *rodic, const char *jmeno, const QString &popisek, bool smiBezBarvy) {
    auto *b = Pojmenuj(new tBarva(rodic, popisek), jmeno);
    b->SetSmiBezBarvy(smiBezBarvy);
    b->PrepniDoBgra();
    b->setMinimumSize(110, 22);
    return b;
}

// Makes an editable list of scales that hold only the number after "1 :". With NoInsert a scale
// typed by hand stays in the edit field and does not join the offered ones.
QComboBox *MeritkoPrurezuVTisku(QWidget *rodic, const char *jmeno) {
    auto *c = Pojmenuj(new QComboBox(rodic), jmeno);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(30);
    c->setToolTip(QStringLiteral("Měřítko můžete vybrat ze seznamu nebo napsat ručně"));
    // The cast to a whole number matters for the largest scale: QString::number on a double keeps
    // six significant digits and would offer 1000000 as "1e+06".
    for (double m : tPrurezTerenemVTiskuForm::NabizenaMeritka()) c->addItem(QString::number(qint64(m)));
    // Qt selects the first item added to an empty combo box, so without this the field would start
    // with the scale 10 instead of being empty.
    c->setCurrentIndex(-1);
    return c;
}

// Clears the Programove flag again however the filling ends.
struct tProgramovePTVT {
    // A reference to the form's own flag, so the form must outlive this object. Guards must not be
    // nested on one flag, since the inner one would clear it while the outer filling still runs.
    bool &f;
    explicit tProgramovePTVT(bool &flag) : f(flag) { f = true; }
    ~tProgramovePTVT() { f = false; }
};

} // namespace

// The scales on offer, in ascending order. The list is built on the first call and shared from
// then on, so the returned reference stays valid for later callers.
const QList<double> &tPrurezTerenemVTiskuForm::NabizenaMeritka() {
    static const QList<double> m = {10,   20,   25,   50,    100,   150,   200,    250,    500,    1000,   1500,
                                    2000, 2500, 2880, 5000, 10000, 20000, 50000, 100000, 200000, 500000, 1000000};
    return m;
}

// Only builds the controls and connects them; the values come later in Nastav. Handlers may
// therefore fire before there is a selection, which is why they test v before using it.
tPrurezTerenemVTiskuForm::tPrurezTerenemVTiskuForm(QWidget *parent) : TVecForm(parent) {
    auto *hlavni = ZalozObsah<QHBoxLayout>(QStringLiteral("Průřez terénem"), 0);
    auto *levy = new QVBoxLayout;
    auto *pravy = new QVBoxLayout;
    hlavni->addLayout(levy);
    hlavni->addLayout(pravy);

    // The section, the size and the surroundings of the chart.
    auto *f = new QFormLayout;
    levy->addLayout(f);
    ePrurezTerenem = Pojmenuj(new QComboBox(Obsah), "ePrurezTerenem");
    ePrurezTerenem->setToolTip(QStringLiteral("Průřezy terénem je třeba nejprve definovat v půdoryse"));
    f->addRow(QStringLiteral("Průřez:"), ePrurezTerenem);
    eSirka = Pojmenuj(new QLineEdit(Obsah), "eSirka");
    eVyska = Pojmenuj(new QLineEdit(Obsah), "eVyska");
    f->addRow(QStringLiteral("&Šířka:"), eSirka);
    f->addRow(QStringLiteral("&Výška:"), eVyska);
    ePozadiBarva = BarvaPrurezuVTisku(Obsah, "ePozadiBarva", QStringLiteral("&Barva pozadí"), true);
    f->addRow(QStringLiteral("Pozadí:"), ePozadiBarva);
    eVnejsiOkrajBarva = BarvaPrurezuVTisku(Obsah, "eVnejsiOkrajBarva", QStringLiteral("Barva vnějšího okraje"), true);
    f->addRow(QStringLiteral("Vnější okraj:"), eVnejsiOkrajBarva);
    eVnejsiOkrajSirka = Pojmenuj(new QLineEdit(Obsah), "eVnejsiOkrajSirka");
    eVnejsiOkrajSirka->setToolTip(QStringLiteral("Šířka vnějšího okraje (pro optické oddělení od pozadí)"));
    f->addRow(QStringLiteral("Šířka:"), eVnejsiOkrajSirka);
    eRamecek = Pojmenuj(new QCheckBox(QStringLiteral("&Zobrazit rámeček"), Obsah), "eRamecek");
    eRamecek->setToolTip(QStringLiteral("Rámeček kolem celého průřezu terénem"));
    f->addRow(eRamecek);
    eVnitrniOkraj = Pojmenuj(new QLineEdit(Obsah), "eVnitrniOkraj");
    f->addRow(QStringLiteral("Vnitřní okraj:"), eVnitrniOkraj);
    ePouzitNadmorskouVysku = Pojmenuj(
        new QCheckBox(QStringLiteral("Zobrazit &nadmořskou výšku (místo relativní výšky)"), Obsah), "ePouzitNadmorskouVysku");
    f->addRow(ePouzitNadmorskouVysku);

    // The two scales: each pair of radio buttons in a box of its own, so that the pairs do
    // not exclude each other.
    // The two groups share their captions, each button with a letter of its own.
    const auto skupinaMeritka = [this, levy](const QString &titulek, const QString &text0, const QString &text1,
                                             const char *jmeno0, const char *jmeno1, QRadioButton *&r0,
                                             QRadioButton *&r1, QComboBox *&combo, const char *jmenoCombo) {
        auto *g = new QGroupBox(titulek, Obsah);
        auto *l = new QVBoxLayout(g);
        r0 = Pojmenuj(new QRadioButton(text0, g), jmeno0);
        r1 = Pojmenuj(new QRadioButton(text1, g), jmeno1);
        combo = MeritkoPrurezuVTisku(g, jmenoCombo);
        // A wrong scale names its box ("Měřítko délek"): the row has no caption of its own.
        UNI::NastavNazevPole(combo, QString(titulek).remove(QLatin1Char(':')));
        l->addWidget(r0);
        auto *radek = new QHBoxLayout;
        radek->addWidget(r1);
        radek->addWidget(new QLabel(QStringLiteral("1 :"), g));
        radek->addWidget(combo, 1);
        l->addLayout(radek);
        levy->addWidget(g);
        // The layout is returned so that the caller can add to the box: the height group gets the
        // row of factor buttons under its scale.
        return l;
    };
    skupinaMeritka(QStringLiteral("Měřítko délek:"), QStringLiteral("&automaticky podle prostoru k dispozici"),
                   QStringLiteral("&ručně zadané:"), "ePevneMeritkoDelka0", "ePevneMeritkoDelka1", ePevneMeritkoDelka0,
                   ePevneMeritkoDelka1, eMeritkoDelka, "eMeritkoDelka");
    QVBoxLayout *lVysky = skupinaMeritka(QStringLiteral("Měřítko výšek:"), QStringLiteral("auto&maticky podle prostoru k dispozici"),
                                         QStringLiteral("ru&čně zadané:"), "ePevneMeritkoVyska0", "ePevneMeritkoVyska1",
                                         ePevneMeritkoVyska0, ePevneMeritkoVyska1, eMeritkoVyska, "eMeritkoVyska");
    auto *nasobky = new QHBoxLayout;
    for (int n : {1, 2, 3, 4, 5, 10}) {
        // Alt with the factor's digit: "x 1" to "x 5" their own, "x 10" its 0.
        auto *b = new QPushButton(n < 10 ? QStringLiteral("x &%1").arg(n) : QStringLiteral("x 1&0"), Obsah);
        b->setObjectName(QStringLiteral("aPrevyseni%1").arg(n));
        b->setToolTip(n == 1 ? QStringLiteral("Měřítko výšek stejné jako měřítko délek")
                             : QStringLiteral("Měřítko výšek %1x větší než měřítko délek").arg(n));
        // A push button in a Qt dialog is auto-default, so Enter could press a factor button and
        // overwrite the height scale. Switching this off leaves Enter to the dialog.
        b->setAutoDefault(false);
        // PrevyseniVysek reads a number the user typed, which can fail, and an exception must not
        // leave a Qt slot. The call therefore goes through SpustSOsetrenim.
        connect(b, &QPushButton::clicked, this, [this, n] { VzorForm::SpustSOsetrenim([this, n] { PrevyseniVysek(n); }); });
        nasobky->addWidget(b);
        // Kept in a list because PovolPrevyseni enables and disables the factor buttons together.
        aPrevyseni << b;
    }
    lVysky->addLayout(nasobky);
    levy->addStretch(1);

    // Typing a length scale means a scale given by hand, unless the dialog fills itself or
    // several items are edited (there an empty field keeps each item's own mode).
    connect(eMeritkoDelka, &QComboBox::editTextChanged, this, [this] {
        // The signal also comes when code sets the text, hence the test of Programove. With one
        // item, typing 500 over an automatic scale switches the mode to "by hand"; with several
        // items the mode stays as it is and the user has to choose it.
        if (!Programove && !(v && v->Count() > 1)) ePevneMeritkoDelka1->setChecked(true);
        PovolPrevyseni();
    });
    for (QRadioButton *r : {ePevneMeritkoDelka0, ePevneMeritkoDelka1})
        connect(r, &QRadioButton::toggled, this, [this] { PovolPrevyseni(); });

    // Fonts and the title.
    auto *fp = new QFormLayout;
    pravy->addLayout(fp);
    ePismo = Pojmenuj(new QComboBox(Obsah), "ePismo");
    // Editable, so that a font missing among the installed families can be given by name too.
    ePismo->setEditable(true);
    ePismo->setInsertPolicy(QComboBox::NoInsert);
    ePismo->addItems(QFontDatabase::families());
    fp->addRow(QStringLiteral("Písmo:"), ePismo);
    eVelikostPisma = Pojmenuj(new QLineEdit(Obsah), "eVelikostPisma");
    fp->addRow(QStringLiteral("Základní velikost &písma:"), eVelikostPisma);
    // No colour means the colour of the layout's pen.
    eBarvaPismaBgra = BarvaPrurezuVTisku(Obsah, "eBarvaPismaBgra", QStringLiteral("Barva písma"), true);
    eTucne = Pojmenuj(new QCheckBox(QStringLiteral("&Tučné"), Obsah), "eTucne");
    eKurziva = Pojmenuj(new QCheckBox(QStringLiteral("&Kurzíva"), Obsah), "eKurziva");
    fp->addRow(PomuckyFormulare::Radek(Obsah, {eBarvaPismaBgra, eTucne, eKurziva}));
    eNadpis = Pojmenuj(new QLineEdit(Obsah), "eNadpis");
    eNadpis->setToolTip(QStringLiteral("Hlavní nadpis; místo hvězdičky (*) se dosadí označení průřezu v půdorysu"));
    fp->addRow(QStringLiteral("Nadpis:"), eNadpis);
    eNadpisVelikostPisma = Pojmenuj(new QLineEdit(Obsah), "eNadpisVelikostPisma");
    // The position in these arrays is the stored value of NadpisZarovnani: 0 left, 1 centre, 2
    // right. Nastav and OKClick rely on the same order, so the names, hints, icons and texts must
    // be reordered together or not at all.
    const char *jmenaZarovnani[3] = {"eNadpisZarovnani0", "eNadpisZarovnani1", "eNadpisZarovnani2"};
    const QString hintyZarovnani[3] = {QStringLiteral("Zarovnat nadpis vlevo"), QStringLiteral("Zarovnat nadpis na střed"),
                                       QStringLiteral("Zarovnat nadpis vpravo")};
    const QString ikonyZarovnani[3] = {QStringLiteral(":/ikony/akce/zarovnani-vlevo.svg"),
                                       QStringLiteral(":/ikony/akce/zarovnani-stred.svg"),
                                       QStringLiteral(":/ikony/akce/zarovnani-vpravo.svg")};
    const QString textyZarovnani[3] = {QStringLiteral("⇤"), QStringLiteral("↔"), QStringLiteral("⇥")};
    for (int i = 0; i < 3; ++i) {
        auto *b = Pojmenuj(new QToolButton(Obsah), jmenaZarovnani[i]);
        b->setCheckable(true);
        b->setToolTip(hintyZarovnani[i]);
        b->setText(textyZarovnani[i]);
        b->setIcon(QIcon(ikonyZarovnani[i]));
        eNadpisZarovnani[i] = b;
        // Each button toggles itself; checking one unchecks the others, and none checked
        // keeps every item's own alignment.
        connect(b, &QToolButton::toggled, this, [this, i](bool zapnuto) {
            // Unchecking the other buttons below makes them emit toggled(false), which ends here.
            // This stops the handlers from calling one another in circles, and it lets the user
            // release the pressed button and leave none checked.
            if (!zapnuto) return;
            for (int j = 0; j < 3; ++j)
                if (j != i) eNadpisZarovnani[j]->setChecked(false);
        });
    }
    fp->addRow(QStringLiteral("Velikost písma nadpisu:"),
               PomuckyFormulare::Radek(Obsah, {eNadpisVelikostPisma, eNadpisZarovnani[0], eNadpisZarovnani[1],
                                               eNadpisZarovnani[2]}));

    // The rows of figures under the chart, each switched on with its caption beside it.
    auto *radky = new QGridLayout;
    pravy->addLayout(radky);
    // Adds one row of the grid: the check box in column 0 and the caption drawn at the chart in
    // column 1. Both controls are handed back through the reference parameters into the form's
    // members.
    const auto radek = [this, radky](int r, const QString &popisek, const char *jmenoBox, const char *jmenoEdit,
                                     QCheckBox *&box, QLineEdit *&edit) {
        box = Pojmenuj(new QCheckBox(popisek, Obsah), jmenoBox);
        edit = Pojmenuj(new QLineEdit(Obsah), jmenoEdit);
        edit->setToolTip(QStringLiteral("Popis, který se zobrazí u řezu"));
        radky->addWidget(box, r, 0);
        radky->addWidget(edit, r, 1);
    };
    radek(0, QStringLiteral("Kóta t&erénu:"), "eZobrazitKotyTerenu", "ePopisKotaTerenu", eZobrazitKotyTerenu,
          ePopisKotaTerenu);
    radek(1, QStringLiteral("Srovnáva&cí rovina:"), "eZobrazitSrovnavaciRovinu", "ePopisSrovnavaciRovina",
          eZobrazitSrovnavaciRovinu, ePopisSrovnavaciRovina);
    radek(2, QStringLiteral("&Staničení:"), "eZobrazitStaniceni", "ePopisStaniceni", eZobrazitStaniceni, ePopisStaniceni);
    radek(3, QStringLiteral("Sk&lon úseku:"), "eZobrazitSklonVProcentech", "ePopisSklonVProcentech",
          eZobrazitSklonVProcentech, ePopisSklonVProcentech);
    radek(4, QStringLiteral("&Délka úseku:"), "eZobrazitDelkyUseku", "ePopisDelkaUseku", eZobrazitDelkyUseku,
          ePopisDelkaUseku);
    eZobrazitVyskuNaKoncich = Pojmenuj(
        new QCheckBox(QStringLiteral("Zobrazit výšku na začátku, na konci a &u srovnávací roviny"), Obsah),
        "eZobrazitVyskuNaKoncich");
    pravy->addWidget(eZobrazitVyskuNaKoncich);
    eZobrazitBarevnyPrechod = Pojmenuj(
        new QCheckBox(QStringLiteral("Zobraz&it barevné přechody pro znázornění výšek"), Obsah), "eZobrazitBarevnyPrechod");
    pravy->addWidget(eZobrazitBarevnyPrechod);
    auto *fk = new QFormLayout;
    pravy->addLayout(fk);
    ePrechodKryti = Pojmenuj(new QLineEdit(Obsah), "ePrechodKryti");
    ePrechodKryti->setToolTip(QStringLiteral("100 % = plně viditelné, 50 % = průsvitné apod."));
    fk->addRow(QStringLiteral("Krytí barevných přechodů [%]:"), ePrechodKryti);
    eHlavniCaraBarvaBgra = BarvaPrurezuVTisku(Obsah, "eHlavniCaraBarvaBgra", QStringLiteral("Barva hlavní čáry"), false);
    eOstatniCaryBarvaBgra =
        BarvaPrurezuVTisku(Obsah, "eOstatniCaryBarvaBgra", QStringLiteral("Barva ostatních čar"), false);
    pravy->addWidget(PomuckyFormulare::RadekPresSirku(Obsah, {eHlavniCaraBarvaBgra, eOstatniCaryBarvaBgra}));
    pravy->addStretch(1);
}

// Fills the dialog in two stages: first the list of section lines of the project, then the
// controls with the values the selected items share. The base class takes over the selection
// first, because the handlers fired during the filling look at v.
void tPrurezTerenemVTiskuForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    // Holds until the method ends, the early return for an empty selection included. While it
    // lasts, filling the length scale does not count as typing.
    tProgramovePTVT programove(Programove);
    // Every section line of the plan, each line carrying its element id.
    ePrurezTerenem->clear();
    // Without a project the list stays empty. The items are picked by their kind code first and
    // then by a cast, so null entries and objects of another class are passed over.
    if (tProjekt *p = ProjektDialogu())
        for (int i = 0; i < p->VsechnyPrvky.Count(); ++i) {
            tObjektHT *o = p->VsechnyPrvky.GetItem(i);
            if (!o || o->WhoAmI(nullptr, p) != kpPrurezTerenem) continue;
            if (auto *cara = dynamic_cast<tPrurezTerenem *>(o)) ePrurezTerenem->addItem(cara->DejNazevVSeznamu(), cara->IdPrvku());
        }
    // Adding the first line selected it by itself. Left like that, it would look like the user's
    // choice, and OKClick would attach the selected charts to that line.
    ePrurezTerenem->setCurrentIndex(-1);
    // With nothing selected, the remaining controls keep the state they had.
    if (!av || av->Count() == 0) return;

    // Collects one property over the whole selection as a pair. Equal halves mean that the items
    // agree, different halves that they do not; the helpers below pass both halves on so that each
    // control can show either case.
    const auto hodnoty = [av](auto pole) { return SlouceneHodnoty<tPTVT>(av, pole); };
    // A negative id stands for no line chosen and is never looked up in the list.
    const auto id = hodnoty([](const tPTVT &o) { return o.CisloPrurezuTerenem; });
    // A line that no longer exists leaves the list without a choice.
    if (id.first == id.second && id.first >= 0) ePrurezTerenem->setCurrentIndex(ePrurezTerenem->findData(id.first));
    // A new section with only one section line to follow follows that one.
    if (aNovy && ePrurezTerenem->currentIndex() < 0 && ePrurezTerenem->count() == 1) ePrurezTerenem->setCurrentIndex(0);

    const auto cislo = [&](QLineEdit *e, auto pole) {
        const auto h = hodnoty(pole);
        UNI::SpolecneCisloEdit(e, h.first, h.second);
    };
    const auto meritko = [&](QComboBox *c, auto pole) {
        const auto h = hodnoty(pole);
        UNI::SpolecneCisloComboBox(c, h.first, h.second);
    };
    const auto barva = [&](tBarva *b, auto pole) {
        const auto h = hodnoty(pole);
        UNI::SpolecnaBarva(b, h.first, h.second);
    };
    const auto zaskrtnuti = [&](QCheckBox *b, auto pole) {
        const auto h = hodnoty(pole);
        UNI::SpolecnaHodnotaCheckBox(b, h.first, h.second);
    };
    const auto text = [&](QLineEdit *e, auto pole) {
        const auto h = hodnoty(pole);
        UNI::SpolecnyTextEdit(e, h.first, h.second);
    };
    // When the items differ in mode, neither button should end up checked, since OKClick reads
    // that state as "keep each item's own mode".
    const auto rezim = [&](QRadioButton *r0, QRadioButton *r1, auto pole) {
        const auto h = hodnoty(pole);
        UNI::SpolecnaHodnotaRadioButtony(r0, r1, h.first, h.second);
    };

    cislo(eSirka, [](const tPTVT &o) { return o.Sirka; });
    cislo(eVyska, [](const tPTVT &o) { return o.Vyska; });
    barva(ePozadiBarva, [](const tPTVT &o) { return o.PozadiBarvaBgra; });
    barva(eVnejsiOkrajBarva, [](const tPTVT &o) { return o.VnejsiOkrajBarvaBgra; });
    cislo(eVnejsiOkrajSirka, [](const tPTVT &o) { return o.VnejsiOkrajSirka; });
    QList<QCheckBox *> boxy = {eRamecek,
                               ePouzitNadmorskouVysku,
                               eTucne,
                               eKurziva,
                               eZobrazitKotyTerenu,
                               eZobrazitSrovnavaciRovinu,
                               eZobrazitStaniceni,
                               eZobrazitSklonVProcentech,
                               eZobrazitDelkyUseku,
                               eZobrazitVyskuNaKoncich,
                               eZobrazitBarevnyPrechod};
    // The third, undecided state is offered only for several items. A single item has one definite
    // value, so its boxes are just on or off.
    UNI::NastavAllowGrayed(boxy, av->Count() > 1);
    zaskrtnuti(eRamecek, [](const tPTVT &o) { return o.Ramecek; });
    cislo(eVnitrniOkraj, [](const tPTVT &o) { return o.Parametry.VnitrniOkraj; });
    zaskrtnuti(ePouzitNadmorskouVysku, [](const tPTVT &o) { return o.Parametry.PouzitNadmorskouVysku; });
    rezim(ePevneMeritkoDelka0, ePevneMeritkoDelka1, [](const tPTVT &o) { return o.Parametry.PevneMeritkoDelka; });
    // Filled after the mode, and the order would do harm without the Programove flag: for an item
    // with an automatic scale and a stored value of 500, setting the text would fire
    // editTextChanged and switch the mode to "by hand".
    meritko(eMeritkoDelka, [](const tPTVT &o) { return o.Parametry.MeritkoDelka; });
    rezim(ePevneMeritkoVyska0, ePevneMeritkoVyska1, [](const tPTVT &o) { return o.Parametry.PevneMeritkoVyska; });
    meritko(eMeritkoVyska, [](const tPTVT &o) { return o.Parametry.MeritkoVyska; });
    const auto pismo = hodnoty([](const tPTVT &o) { return o.Parametry.Pismo; });
    UNI::SpolecnyTextComboBox(ePismo, pismo.first, pismo.second);
    cislo(eVelikostPisma, [](const tPTVT &o) { return o.Parametry.VelikostPisma; });
    barva(eBarvaPismaBgra, [](const tPTVT &o) { return o.Parametry.BarvaPismaBgra; });
    zaskrtnuti(eTucne, [](const tPTVT &o) { return o.Parametry.Tucne; });
    zaskrtnuti(eKurziva, [](const tPTVT &o) { return o.Parametry.Kurziva; });
    text(eNadpis, [](const tPTVT &o) { return o.Parametry.Nadpis; });
    cislo(eNadpisVelikostPisma, [](const tPTVT &o) { return o.Parametry.NadpisVelikostPisma; });
    const auto zarovnani = hodnoty([](const tPTVT &o) { return o.Parametry.NadpisZarovnani; });
    // Alignments 1 and 1 press the middle button; 0 and 2 differ, so no button is pressed. Buttons
    // that do not match are released explicitly, which clears a state left from an earlier
    // filling.
    for (int i = 0; i < 3; ++i) eNadpisZarovnani[i]->setChecked(zarovnani.first == zarovnani.second && zarovnani.first == i);
    zaskrtnuti(eZobrazitKotyTerenu, [](const tPTVT &o) { return o.Parametry.ZobrazitKotyTerenu; });
    zaskrtnuti(eZobrazitSrovnavaciRovinu, [](const tPTVT &o) { return o.Parametry.ZobrazitSrovnavaciRovinu; });
    zaskrtnuti(eZobrazitStaniceni, [](const tPTVT &o) { return o.Parametry.ZobrazitStaniceni; });
    zaskrtnuti(eZobrazitSklonVProcentech, [](const tPTVT &o) { return o.Parametry.ZobrazitSklonVProcentech; });
    zaskrtnuti(eZobrazitDelkyUseku, [](const tPTVT &o) { return o.Parametry.ZobrazitDelkyUseku; });
    text(ePopisKotaTerenu, [](const tPTVT &o) { return o.Parametry.PopisKotaTerenu; });
    text(ePopisSrovnavaciRovina, [](const tPTVT &o) { return o.Parametry.PopisSrovnavaciRovina; });
    text(ePopisStaniceni, [](const tPTVT &o) { return o.Parametry.PopisStaniceni; });
    text(ePopisSklonVProcentech, [](const tPTVT &o) { return o.Parametry.PopisSklonVProcentech; });
    text(ePopisDelkaUseku, [](const tPTVT &o) { return o.Parametry.PopisDelkaUseku; });
    zaskrtnuti(eZobrazitVyskuNaKoncich, [](const tPTVT &o) { return o.Parametry.ZobrazitVyskuNaKoncich; });
    zaskrtnuti(eZobrazitBarevnyPrechod, [](const tPTVT &o) { return o.Parametry.ZobrazitBarevnyPrechod; });
    cislo(ePrechodKryti, [](const tPTVT &o) { return o.Parametry.PrechodKryti; });
    barva(eHlavniCaraBarvaBgra, [](const tPTVT &o) { return o.Parametry.HlavniCaraBarvaBgra; });
    barva(eOstatniCaryBarvaBgra, [](const tPTVT &o) { return o.Parametry.OstatniCaryBarvaBgra; });
    // Called directly, because controls that already held the same values emit no signal and the
    // factor buttons would keep their former state.
    PovolPrevyseni();
}

void tPrurezTerenemVTiskuForm::showEvent(QShowEvent *e) {
    TVecForm::showEvent(e);
    PovolPrevyseni();
    // Selected as well: the first key replaces the width instead of being added to its end.
    QTimer::singleShot(0, eSirka, [s = eSirka] {
        s->setFocus();
        s->selectAll();
    });
}

// The factor buttons need a length scale to start from, so they work only when it is given by hand
// and its field is not empty. The text is not checked as a number here; PrevyseniVysek does that
// when a button is pressed.
void tPrurezTerenemVTiskuForm::PovolPrevyseni() {
    const bool povolit =
        ePevneMeritkoDelka1->isChecked() && !UNI::OrizniText(eMeritkoDelka->currentText()).isEmpty();
    for (QPushButton *b : aPrevyseni) b->setEnabled(povolit);
}

// Sets the height scale so that heights are drawn the given number of times larger than lengths.
// The scales are denominators, so the factor divides: lengths at 1 : 500 with factor 5 give
// heights at 1 : 100.
void tPrurezTerenemVTiskuForm::PrevyseniVysek(int nasobek) {
    const double delky = UNI::NactiDesetinneCislo(eMeritkoDelka);
    // Written as a negated comparison so that a value that is not a number is turned away together
    // with zero and negative scales. The height scale then stays untouched.
    if (!(delky > 0) || nasobek <= 0) return;
    // Rounded to one decimal place: 2500 with factor 3 is 833.333 and becomes 833.3, while 25 with
    // factor 10 stays 2.5.
    const double vysky = std::round(delky / nasobek * 10) / 10;
    eMeritkoVyska->setEditText(UNI::KratkyTvarCisla(vysky));
    // The height scale has no handler for text changes in this form, so the mode has to be
    // switched here. Otherwise the chart could go on using the automatic scale in spite of the
    // computed one.
    ePevneMeritkoVyska1->setChecked(true);
}

// Works in a fixed order: check the section line, open the change, read all controls into local
// values, and only then go through the items. A control that fails to read thus stops the method
// before the first item is touched.
void tPrurezTerenemVTiskuForm::OKClick() {
    // Only a new chart must have a line chosen. For existing items an empty choice is valid and
    // means that each keeps the line it has, for instance when the selected charts follow
    // different lines.
    if (Novy && ePrurezTerenem->currentIndex() < 0) {
        UNI::ZobrazUpozorneni(QStringLiteral("Průřez terénem musí být vybrán."));
        return;
    }
    ZacinaMenit();
    // Pairs ZacinaMenit with Zmenil on every way out, including an exception thrown while a number
    // is read. It must be created right after ZacinaMenit, before anything that can fail.
    struct tZmenilPTVT {
        TVecForm *f;
        ~tZmenilPTVT() { f->Zmenil(); }
    } zmenil{this};
    // Every number first: a wrong one changes no item and leaves its field focused.
    const auto sirka = CisloPrurezuVTisku(eSirka), vyska = CisloPrurezuVTisku(eVyska);
    const auto okrajSirka = CisloPrurezuVTisku(eVnejsiOkrajSirka), vnitrni = CisloPrurezuVTisku(eVnitrniOkraj);
    const auto delky = CisloPrurezuVTisku(eMeritkoDelka), vysky = CisloPrurezuVTisku(eMeritkoVyska);
    const auto velikost = CisloPrurezuVTisku(eVelikostPisma), nadpisVelikost = CisloPrurezuVTisku(eNadpisVelikostPisma);
    const auto kryti = CisloPrurezuVTisku(ePrechodKryti);

    const bool jeden = v && v->Count() == 1;
    // The item data is the element id stored by Nastav, not the position in the list. The value -1
    // means that nothing is chosen and the loop leaves the lines alone.
    const int cara = ePrurezTerenem->currentIndex() >= 0 ? ePrurezTerenem->currentData().toInt() : -1;
    // Unlike the texts below, an empty font name is not written even for a single item, so a chart
    // cannot lose its font this way.
    const QString pismo = UNI::OrizniText(ePismo->currentText());
    // Stays -1 when no button is pressed, and the loop then skips the alignment. At most one
    // button can be pressed, because checking one releases the others.
    int zarovnani = -1;
    for (int i = 0; i < 3; ++i)
        if (eNadpisZarovnani[i]->isChecked()) zarovnani = i;
    // Texts: an empty field keeps the items' own texts, except for a single item, where it
    // is the text the user wants.
    const auto zapisText = [jeden](QString &cil, const QLineEdit *e) {
        if (jeden || !e->text().isEmpty()) cil = e->text();
    };
    // Writes a colour only if the control reports a change. Comparing values would not do here:
    // items with different colours have no common one to compare with, and they must keep their
    // own.
    const auto zapisBarvu = [](uint32_t &cil, const tBarva *b) {
        if (b->Zmenil) cil = b->GetBarvaBgra();
    };
    // The second button stands for true, a scale given by hand. With neither checked the target is
    // left as it was, so a mix of automatic and manual items survives OK.
    const auto zapisRezim = [](bool &cil, const QRadioButton *r0, const QRadioButton *r1) {
        if (r0->isChecked() || r1->isChecked()) cil = r1->isChecked();
    };
    // Objects of another class in the selection are skipped, as is the whole loop when there is no
    // selection.
    for (int i = 0; v && i < v->Count(); ++i) {
        auto *o = dynamic_cast<tPTVT *>(v->GetItem(i));
        if (!o) continue;
        tTerenPrurezParametryZobrazeni &p = o->Parametry;
        if (sirka) o->Sirka = *sirka;
        if (vyska) o->Vyska = *vyska;
        if (okrajSirka) o->VnejsiOkrajSirka = *okrajSirka;
        if (vnitrni) p.VnitrniOkraj = *vnitrni;
        // The scales are stored whatever the mode is, so a number left in the field is remembered
        // even while the scale is automatic.
        if (delky) p.MeritkoDelka = *delky;
        if (vysky) p.MeritkoVyska = *vysky;
        if (velikost) p.VelikostPisma = *velikost;
        if (nadpisVelikost) p.NadpisVelikostPisma = *nadpisVelikost;
        if (kryti) p.PrechodKryti = *kryti;
        if (cara >= 0) {
            // The id goes in first: DohledejPrurezTerenem takes no argument and can work only with
            // what the item already holds.
            o->CisloPrurezuTerenem = cara;
            o->DohledejPrurezTerenem();
        }
        zapisBarvu(o->PozadiBarvaBgra, ePozadiBarva);
        zapisBarvu(o->VnejsiOkrajBarvaBgra, eVnejsiOkrajBarva);
        zapisBarvu(p.BarvaPismaBgra, eBarvaPismaBgra);
        zapisBarvu(p.HlavniCaraBarvaBgra, eHlavniCaraBarvaBgra);
        zapisBarvu(p.OstatniCaryBarvaBgra, eOstatniCaryBarvaBgra);
        ZapisZaskrtnuti(o->Ramecek, eRamecek);
        ZapisZaskrtnuti(p.PouzitNadmorskouVysku, ePouzitNadmorskouVysku);
        ZapisZaskrtnuti(p.Tucne, eTucne);
        ZapisZaskrtnuti(p.Kurziva, eKurziva);
        ZapisZaskrtnuti(p.ZobrazitKotyTerenu, eZobrazitKotyTerenu);
        ZapisZaskrtnuti(p.ZobrazitSrovnavaciRovinu, eZobrazitSrovnavaciRovinu);
        ZapisZaskrtnuti(p.ZobrazitStaniceni, eZobrazitStaniceni);
        ZapisZaskrtnuti(p.ZobrazitSklonVProcentech, eZobrazitSklonVProcentech);
        ZapisZaskrtnuti(p.ZobrazitDelkyUseku, eZobrazitDelkyUseku);
        ZapisZaskrtnuti(p.ZobrazitVyskuNaKoncich, eZobrazitVyskuNaKoncich);
        ZapisZaskrtnuti(p.ZobrazitBarevnyPrechod, eZobrazitBarevnyPrechod);
        zapisRezim(p.PevneMeritkoDelka, ePevneMeritkoDelka0, ePevneMeritkoDelka1);
        zapisRezim(p.PevneMeritkoVyska, ePevneMeritkoVyska0, ePevneMeritkoVyska1);
        if (!pismo.isEmpty()) p.Pismo = pismo;
        zapisText(p.Nadpis, eNadpis);
        zapisText(p.PopisKotaTerenu, ePopisKotaTerenu);
        zapisText(p.PopisSrovnavaciRovina, ePopisSrovnavaciRovina);
        zapisText(p.PopisStaniceni, ePopisStaniceni);
        zapisText(p.PopisSklonVProcentech, ePopisSklonVProcentech);
        zapisText(p.PopisDelkaUseku, ePopisDelkaUseku);
        if (zarovnani >= 0) p.NadpisZarovnani = uint8_t(zarovnani);
        // The size the chart took belongs to the old settings; the next drawing measures it
        // again, and until then the item's outline follows the size given.
        o->SpocitanaSirka = o->SpocitanaVyska = 0;
    }
    // Reached only when the whole selection has been written. The local guard is still alive at
    // this point, so Zmenil runs after done has returned.
    done(ModalniVysledek::mrOk);
}
