/*
 * Fills three property dialogs from a selection of irrigation elements of one kind and writes the
 * accepted values back. Nastav merges a property over the whole selection into a pair; equal
 * halves mean a common value, and differing halves leave the control blank, unselected or grayed.
 * OKClick first parses the numbers and only then lets ZapisDoVsech run a lambda over the elements,
 * so a wrong number stops the dialog before the first write. With several elements, a control
 * still blank or grayed at OK keeps what each element holds. The sprinkler dialog can also load
 * its controls from a catalogue record, which reaches the elements only through the same OK.
 */
#include "dialogs/features/ui/ZavlahyForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/features/ui/NullableComboboxUtil.h"
#include "dialogs/features/ui/SlouceniPrvku.h"
#include "dialogs/features/ui/frKoty.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "elements/landscape/Zavlahy.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "survey/ZavlahyDb.h"
#include "survey/ui/DbfZavlahy.h"

using PomuckyFormulare::Pojmenuj;
using PomuckyFormulare::ZapisZaskrtnuti;

namespace {

QLineEdit *EditZavlahy(QWidget *rodic, const char *jmeno) { return Pojmenuj(new QLineEdit(rodic), jmeno); }

// The combo is editable, so a section missing from the list can be typed. NaplnSekceZavlah
// supplies the list later, in Nastav, and ZapisSekci reads the text rather than the index, so
// typed and picked names are treated alike.
QComboBox *SekceCombo(QWidget *rodic) {
    auto *c = Pojmenuj(new QComboBox(rodic), "eSekce");
    c->setEditable(true);
    c->setToolTip(QStringLiteral("Napište nebo vyberte název sekce"));
    // An empty list would keep the field a few letters wide: it is made wide enough for a
    // section name of a few words and takes the row's width, so a typed name reads whole.
    c->setMinimumContentsLength(28);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Just the horizontal policy changes; the combo's own vertical policy is handed back, so the
    // field grows along its row and not in height.
    c->setSizePolicy(QSizePolicy::Expanding, c->sizePolicy().verticalPolicy());
    return c;
}

// A number where negative means unknown: an empty edit.
void NeznameCislo(QLineEdit *e, double a, double b) {
    // A differing pair and an unknown value look the same to the user: (2, 3) and (-1, -1) both
    // give an empty edit, while (2, 2) shows 2.
    if (a != b || a < 0) e->clear();
    else UNI::SpolecneCisloEdit(e, a, a);
}

// An edit read as a number, unknown (-1) when empty; a wrong number focuses the edit and
// raises its message.
double CtiNeznameCislo(QLineEdit *e) {
    if (e->text().trimmed().isEmpty()) return -1;
    return UNI::NactiDesetinneCislo(e);
}

// A number that OK writes: always for one element, for several only when given.
struct tCisloZavlahy {
    QLineEdit *edit;
    double hodnota = -1;
    bool zapsat = false;
};

// Settles for each edit whether it will be written, and parses it now. With one element an empty
// edit counts as an answer: zapsat is true and hodnota is -1. With several, an empty edit gives
// zapsat false and is not parsed.
void PripravCisla(std::vector<tCisloZavlahy> &cisla, bool vice) {
    for (auto &c : cisla) {
        c.zapsat = !vice || !c.edit->text().trimmed().isEmpty();
        if (c.zapsat) c.hodnota = CtiNeznameCislo(c.edit);
    }
}

// The label frame speaks of a label here, and its pins stay off.
void PripravRamecPopisku(TfrKotyFrame *f) {
    f->eKotaZobrazit->setToolTip(QStringLiteral("Pokud nechcete u tohoto prvku zobrazovat popisek, volbu vypněte"));
    f->eKotaVynesena->setToolTip(QStringLiteral("Zapněte, pokud chcete mít možnost ručně umístit popisek na výkrese; "
                                                "v opačném případě je popisek umístěn automaticky"));
    f->eKotaBezVynaseci->setToolTip(QStringLiteral("Potlačit vynášecí čáru u popisku"));
    f->eKotaBezPodtrzeni->setToolTip(QStringLiteral("Nepodtrhávat popisek"));
    f->PripojSpendliky(nullptr, false);
}

// Shows the common label settings of the selection. T has to offer PotlacitKotu, VynesenaKota and
// Kota. PotlacitKotu says "hide" while the box says "show", so that one goes through the inverted
// helper.
template <class T> void NastavRamecPopisku(TfrKotyFrame *f, tVyber *av, bool vice) {
    const auto zobrazit = SlouceneHodnoty<T>(av, [](const T &p) { return p.PotlacitKotu; });
    UNI::SpolecnaHodnotaCheckBoxObracene(f->eKotaZobrazit, zobrazit.first, zobrazit.second, vice, true);
    const auto vynesena = SlouceneHodnoty<T>(av, [](const T &p) { return p.VynesenaKota; });
    UNI::SpolecnaHodnotaCheckBox(f->eKotaVynesena, vynesena.first, vynesena.second);
    // The two switches share one number, par: bit 1 drops the leader and bit 2 the underline.
    // Comparing par as a whole would gray both boxes when just one bit differs, so the loop below
    // folds the further elements into b bit by bit, and each box then looks at its own bit.
    const auto par = SlouceneHodnoty<T>(av, [](const T &p) { return uint32_t(p.Kota.par); });
    uint32_t b = par.first;
    for (int i = 1; i < av->Count(); ++i) {
        PriznakyDialogu::KombinujPriznak(1u, static_cast<const T *>(av->GetItem(i))->Kota.par, par.first, b);
        PriznakyDialogu::KombinujPriznak(2u, static_cast<const T *>(av->GetItem(i))->Kota.par, par.first, b);
    }
    PriznakyDialogu::NastavCheckboxPodlePriznaku(1, par.first, b, false, vice, f->eKotaBezVynaseci);
    PriznakyDialogu::NastavCheckboxPodlePriznaku(2, par.first, b, false, vice, f->eKotaBezPodtrzeni);
    const auto zar = SlouceneHodnoty<T>(av, [](const T &p) { return p.Kota.Zarovnani; });
    // Index -1 shows no alignment for a mixed selection; ZapisRamecPopisku takes a negative index
    // as "keep each element's own".
    f->eKotaZarovnani->setCurrentIndex(zar.first == zar.second ? zar.first : -1);
    UNI::NastavAllowGrayed({f->eKotaZobrazit, f->eKotaVynesena, f->eKotaBezVynaseci, f->eKotaBezPodtrzeni}, vice);
    f->PovolAkce();
}

// The counterpart of NastavRamecPopisku for one element. A partially checked box stands for
// differing values and leaves the element's setting alone.
template <class T> void ZapisRamecPopisku(const TfrKotyFrame *f, T &p) {
    if (f->eKotaZobrazit->checkState() != Qt::PartiallyChecked) p.PotlacitKotu = !f->eKotaZobrazit->isChecked();
    // Written before the flag is read just below: the leader and underline bits depend on the new
    // state of VynesenaKota, not on the one before OK.
    ZapisZaskrtnuti(p.VynesenaKota, f->eKotaVynesena);
    // The leader and underline switches only mean something on a drawn-out label: with
    // "Vynesená kóta" left grayed each element's own drawn-out flag decides, so that a ticked
    // "Bez vynášecí čáry" reaches exactly the drawn-out labels.
    const bool vynesena = p.VynesenaKota;
    for (const auto &[box, bit] : {std::pair<QCheckBox *, uint8_t>{f->eKotaBezVynaseci, 1},
                                   std::pair<QCheckBox *, uint8_t>{f->eKotaBezPodtrzeni, 2}}) {
        // Skipping a grayed box keeps that bit: with par 3, an unticked leader box and a grayed
        // underline box, the result is 3 & ~1 = 2.
        if (box->checkState() == Qt::PartiallyChecked) continue;
        if (box->isChecked() && vynesena) p.Kota.par |= bit;
        else p.Kota.par &= uint8_t(~bit);
    }
    if (f->eKotaZarovnani->currentIndex() >= 0) p.Kota.Zarovnani = uint8_t(f->eKotaZarovnani->currentIndex());
}

// The section: shown when common; written trimmed, for several only when given.
template <class T> void NastavSekci(QComboBox *c, tVyber *av) {
    const auto s = SlouceneHodnoty<T>(av, [](const T &p) { return p.Sekce; });
    UNI::SpolecnyTextComboBox(c, s.first, s.second);
}

// For one element an empty text is written and so clears its section; for several it means "not
// given" and each keeps its own.
void ZapisSekci(QString &cil, const QComboBox *c, bool vice) {
    const QString t = c->currentText().trimmed();
    if (!vice || !t.isEmpty()) cil = t;
}

} // namespace

// Fills the combo with the project's section names. Clearing an editable combo also empties its
// text, and filling an empty one makes the first item current, so Nastav has to call this before
// NastavSekci sets the text to show.
void NaplnSekceZavlah(QComboBox *combo, tProjekt *projekt) {
    combo->clear();
    // The list was cleared above, so without a project it stays empty instead of offering the
    // names of an earlier one.
    if (!projekt) return;
    QStringList sekce;
    projekt->DejNazvySekciZavlah(sekce, true);
    // An element without a section contributes an empty name, which would stand in the list as a
    // blank row.
    sekce.removeAll(QString());
    // The locale's own order puts accented letters where the user looks for them; a plain
    // comparison of character codes would place them after z.
    std::sort(sekce.begin(), sekce.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    combo->addItems(sekce);
}

// --- sprinkler -------------------------------------------------------------------------

TZavlahaPostrikovacForm::tVyberZKatalogu &TZavlahaPostrikovacForm::VyberZKatalogu() {
    // Created at the first call and shared by every sprinkler dialog. The function is returned by
    // reference, so assigning to the result changes the picker for later calls too.
    static tVyberZKatalogu vyber = [](QWidget *rodic) { return TDbfZavlahyForm::VyberPostrikovac(rodic); };
    return vyber;
}

// Builds the controls without any element's values; those arrive in Nastav. The first tab holds
// the properties with a page for the chosen pattern, the second the label frame.
TZavlahaPostrikovacForm::TZavlahaPostrikovacForm(QWidget *parent) : TVecForm(parent) {
    auto *hl = ZalozObsah<QVBoxLayout>(QStringLiteral("Postřikovač"), 255);
    Stranky = Pojmenuj(new QTabWidget(Obsah), "Stranky");
    // Every tab in sight with its whole name: no scroll arrows, no elided names.
    Stranky->setUsesScrollButtons(false);
    Stranky->setElideMode(Qt::ElideNone);
    hl->addWidget(Stranky);

    auto *zakladni = new QWidget(Stranky);
    auto *fz = new QFormLayout(zakladni);
    eVyrobce = Pojmenuj(new QComboBox(zakladni), "eVyrobce");
    eVyrobce->setEditable(true);
    fz->addRow(QStringLiteral("&Výrobce:"), eVyrobce);
    eModel = EditZavlahy(zakladni, "eModel");
    fz->addRow(QStringLiteral("&Model:"), eModel);
    ePopis = Pojmenuj(new QPlainTextEdit(zakladni), "ePopis");
    ePopis->setMaximumHeight(60);
    fz->addRow(QStringLiteral("&Popis:"), ePopis);
    ePrumerPotrubi = EditZavlahy(zakladni, "ePrumerPotrubi");
    fz->addRow(QStringLiteral("Průměr potrubí [\"]:"), ePrumerPotrubi);
    eZavit = Pojmenuj(new QComboBox(zakladni), "eZavit");
    // The item order is the stored value: 0 not given, 1 internal, 2 external. Nastav and OKClick
    // use the index as Zavit directly, so reordering the items would change the meaning of stored
    // sprinklers.
    eZavit->addItems({QStringLiteral("- nezadáno -"), QStringLiteral("vnitřní"), QStringLiteral("vnější")});
    fz->addRow(QStringLiteral("Závit na postřikovači:"), eZavit);
    eTlak = EditZavlahy(zakladni, "eTlak");
    fz->addRow(QStringLiteral("Pracovní tlak [bar]:"), eTlak);
    ePrutok = EditZavlahy(zakladni, "ePrutok");
    fz->addRow(QStringLiteral("Průtok [m3/hod.]:"), ePrutok);
    eVysuv = EditZavlahy(zakladni, "eVysuv");
    fz->addRow(QStringLiteral("Výsuv [m]:"), eVysuv);
    eCena = EditZavlahy(zakladni, "eCena");
    fz->addRow(QStringLiteral("Cena:"), eCena);
    eDosah = EditZavlahy(zakladni, "eDosah");
    fz->addRow(QStringLiteral("Vzdálenost pro připojování potrubí [m]:"), eDosah);
    eVelikostVPudoryse = EditZavlahy(zakladni, "eVelikostVPudoryse");
    fz->addRow(QStringLiteral("Velikost postřikovače v půdorysu [m]:"), eVelikostVPudoryse);
    eSekce = SekceCombo(zakladni);
    fz->addRow(QStringLiteral("&Sekce:"), eSekce);
    auto *prevzit = Pojmenuj(new QPushButton(QStringLiteral("&Načíst z databáze..."), zakladni), "bPrevzit");
    prevzit->setToolTip(QStringLiteral("Načíst parametry z databáze postřikovačů..."));
    connect(prevzit, &QPushButton::clicked, this, [this] { Prevzit(); });
    fz->addRow(prevzit);
    // The button index serves three purposes: it is stored as Typ, it selects the page in
    // StrankyTypu, and it is what PrevzitZaznam sets from a catalogue record. 0 is the circle, 1
    // the rectangle.
    eTyp = Pojmenuj(new TRadioGroup(QStringLiteral("Typ postřikovače:"),
                                    {QStringLiteral("&kruhový nebo kruhová výseč"), QStringLiteral("o&bdélník")},
                                    zakladni),
                    "eTyp");
    fz->addRow(eTyp);

    // The page of the chosen pattern below the basic properties.
    StrankyTypu = Pojmenuj(new QStackedWidget(zakladni), "StrankyTypu");
    auto *kruh = new QGroupBox(QStringLiteral("Vlastnosti kruhového postřikovače"), StrankyTypu);
    auto *fk = new QFormLayout(kruh);
    ePolomerOd = EditZavlahy(kruh, "ePolomerOd");
    ePolomerDo = EditZavlahy(kruh, "ePolomerDo");
    fk->addRow(QStringLiteral("Možný poloměr [m]:"), PomuckyFormulare::Radek(kruh, {ePolomerOd, new QLabel(QStringLiteral("-"), kruh), ePolomerDo}));
    eUhelOd = EditZavlahy(kruh, "eUhelOd");
    eUhelDo = EditZavlahy(kruh, "eUhelDo");
    fk->addRow(QStringLiteral("Možný úhel [°]:"), PomuckyFormulare::Radek(kruh, {eUhelOd, new QLabel(QStringLiteral("-"), kruh), eUhelDo}));
    ePolomer = EditZavlahy(kruh, "ePolomer");
    fk->addRow(QStringLiteral("Poloměr [m]:"), ePolomer);
    eUhelPostrikovace = EditZavlahy(kruh, "eUhelPostrikovace");
    fk->addRow(QStringLiteral("Úhel [°]:"), eUhelPostrikovace);
    auto *obdelnik = new QGroupBox(QStringLiteral("Vlastnosti obdélníkového postřikovače"), StrankyTypu);
    auto *fo = new QFormLayout(obdelnik);
    eSirka = EditZavlahy(obdelnik, "eSirka");
    fo->addRow(QStringLiteral("Šířka [m]:"), eSirka);
    eDelka = EditZavlahy(obdelnik, "eDelka");
    fo->addRow(QStringLiteral("Délka [m]:"), eDelka);
    // The pages go in by the order of the eTyp buttons, since the chosen button's index is used as
    // the page number.
    StrankyTypu->addWidget(kruh);
    StrankyTypu->addWidget(obdelnik);
    fz->addRow(StrankyTypu);
    // A negative index means that no button is chosen, as for a selection of mixed types; the page
    // in view then stays.
    connect(eTyp, &TRadioGroup::Vybrano, this, [this](int i) {
        if (i >= 0) StrankyTypu->setCurrentIndex(i);
    });
    Stranky->addTab(zakladni, QStringLiteral("Základní vlastnosti"));

    auto *popisky = new QWidget(Stranky);
    auto *lp = new QVBoxLayout(popisky);
    frKoty = new TfrKotyFrame(popisky);
    PripravRamecPopisku(frKoty);
    lp->addWidget(frKoty);
    lp->addStretch();
    Stranky->addTab(popisky, QStringLiteral("Popisky"));
    Stranky->setCurrentIndex(0);
    NaplnVyrobce();
}

// Reloads the manufacturers from the database and keeps what the user has in the field. It runs at
// construction and again after the catalogue was offered.
void TZavlahaPostrikovacForm::NaplnVyrobce() {
    const QString text = eVyrobce->currentText();
    QStringList vyrobci;
    ZavlahyDb().DejVyrobce(vyrobci);
    eVyrobce->clear();
    eVyrobce->addItems(vyrobci);
    // Filling the emptied combo makes its first manufacturer current. Dropping the index first and
    // then restoring the saved text keeps an unrelated manufacturer from appearing in the field.
    eVyrobce->setCurrentIndex(-1);
    eVyrobce->setEditText(text);
}

// Loads the merged values of the selection into the controls. The section list must be filled
// before NastavSekci, because filling it replaces the text of the combo.
void TZavlahaPostrikovacForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    NaplnSekceZavlah(eSekce, ProjektDialogu());
    using P = tZavlahaPostrikovac;
    const bool vice = av->Count() > 1;
    const auto text = [&](auto pole) { return SlouceneHodnoty<P>(av, pole); };
    const auto vyrobce = text([](const P &p) { return p.Vyrobce; });
    // Differing manufacturers give an empty field, and OKClick does not write an empty one, so
    // each sprinkler keeps its own.
    eVyrobce->setEditText(vyrobce.first == vyrobce.second ? vyrobce.first : QString());
    UNI::SpolecnyTextEdit(eModel, text([](const P &p) { return p.Model; }).first,
                          text([](const P &p) { return p.Model; }).second);
    const auto popis = text([](const P &p) { return p.Popis; });
    ePopis->setPlainText(popis.first == popis.second ? popis.first : QString());
    struct tPole {
        QLineEdit *e;
        double P::*pole;
        bool nezname;
    };
    // One row pairs an edit with the member it shows. The flag marks numbers where a negative
    // value means unknown and shows as an empty edit; the connecting distance and the plan size
    // have no such state and are shown as ordinary numbers.
    const tPole pole[] = {{ePrumerPotrubi, &P::PrumerPotrubi, true}, {eTlak, &P::Tlak, true},
                          {ePrutok, &P::Prutok, true},               {eVysuv, &P::Vysuv, true},
                          {eCena, &P::Cena, true},                   {eDosah, &P::Dosah, false},
                          {eVelikostVPudoryse, &P::VelikostVPudoryse, false},
                          {ePolomerOd, &P::PolomerOd, true},         {ePolomerDo, &P::PolomerDo, true},
                          {eUhelOd, &P::UhelOd, true},               {eUhelDo, &P::UhelDo, true},
                          {ePolomer, &P::Polomer, true},             {eUhelPostrikovace, &P::UhelPostrikovace, true},
                          {eSirka, &P::Sirka, true},                 {eDelka, &P::Delka, true}};
    for (const tPole &p : pole) {
        const auto h = SlouceneHodnoty<P>(av, [&p](const P &s) { return s.*p.pole; });
        if (p.nezname) NeznameCislo(p.e, h.first, h.second);
        else UNI::SpolecneCisloEdit(p.e, h.first, h.second);
    }
    const auto zavit = SlouceneHodnoty<P>(av, [](const P &p) { return p.Zavit; });
    // A mixed selection or a stored value above 2 has no matching item; index -1 then leaves Zavit
    // untouched at OK.
    eZavit->setCurrentIndex(zavit.first == zavit.second && zavit.first <= 2 ? zavit.first : -1);
    const auto typ = SlouceneHodnoty<P>(av, [](const P &p) { return p.Typ; });
    // With mixed types the choice is disabled. OKClick and PrevzitZaznam both test isEnabled, so
    // neither one OK nor one catalogue record can turn circles into rectangles in such a
    // selection.
    eTyp->setEnabled(typ.first == typ.second);
    eTyp->SetItemIndex(typ.first == typ.second ? std::min<int>(typ.first, 1) : -1);
    StrankyTypu->setCurrentIndex(std::min<int>(typ.first, 1));
    NastavSekci<P>(eSekce, av);
    NastavRamecPopisku<P>(frKoty, av, vice);
}

void TZavlahaPostrikovacForm::showEvent(QShowEvent *e) {
    TVecForm::showEvent(e);
    // A new sprinkler offers the catalogue at once, once the dialog stands on the screen.
    if (Novy && !fPrevzetoPoOtevreni) {
        // Set before the timer is started, so that a second show event, for instance after the
        // dialog was hidden, does not offer the catalogue again.
        fPrevzetoPoOtevreni = true;
        // A zero timer runs once control is back in the event loop, so the modal picker opens
        // after this handler has finished. Passing this as the context drops the call if the
        // dialog is destroyed first.
        QTimer::singleShot(0, this, [this] { Prevzit(); });
    }
}

// Runs the picker and loads its record into the controls. A cancelled pick returns no record and
// changes no value, but the manufacturer list is reloaded in either case.
void TZavlahaPostrikovacForm::Prevzit() {
    if (VyberZKatalogu())
        if (const std::optional<tZavlahyDbPostrikovac> z = VyberZKatalogu()(this)) PrevzitZaznam(*z);
    NaplnVyrobce();
}

// Changes the controls alone; the sprinklers receive the values at OK. The connecting distance,
// the plan size, the section and the label settings are not taken from the record and keep what
// the dialog shows.
void TZavlahaPostrikovacForm::PrevzitZaznam(const tZavlahyDbPostrikovac &z) {
    // Passing the value as both halves of the pair makes it count as common, so a negative number
    // from the record empties the edit.
    auto cislo = [](QLineEdit *e, double h) { NeznameCislo(e, h, h); };
    eVyrobce->setEditText(z.fVyrobce);
    eModel->setText(z.fModel);
    ePopis->setPlainText(z.fPopis);
    if (eTyp->isEnabled()) eTyp->SetItemIndex(std::min<int>(z.fTyp, 1));
    cislo(ePolomerOd, z.fPolomerOd);
    cislo(ePolomerDo, z.fPolomerDo);
    cislo(ePolomer, z.Polomer());
    cislo(eUhelOd, z.UhelOd());
    cislo(eUhelDo, z.UhelDo());
    // The dialog holds one working angle beside the allowed range, and the larger bound is
    // proposed: a range of 40 to 360 gives 360.
    cislo(eUhelPostrikovace, std::max(z.UhelOd(), z.UhelDo()));
    cislo(eSirka, z.fSirka);
    cislo(eDelka, z.fDelka);
    // The catalogue gives a range and the dialog one value, so the upper bound is taken. The
    // maximum also copes with one unknown bound: from -1 and 2.5 it picks 2.5, and two unknown
    // bounds leave the edit empty.
    cislo(eTlak, std::max(z.fTlakOd, z.fTlakDo));
    cislo(ePrutok, std::max(z.fPrutokOd, z.fPrutokDo));
    cislo(eVysuv, std::max(z.fVysuvOd, z.fVysuvDo));
    eZavit->setCurrentIndex(z.fZavit <= 2 ? z.fZavit : -1);
    cislo(ePrumerPotrubi, z.fPrumerPotrubi);
    cislo(eCena, z.fCena);
}

void TZavlahaPostrikovacForm::OKClick() {
    using P = tZavlahaPostrikovac;
    const bool vice = v->Count() > 1;
    // Every number is read before anything is written: a wrong one leaves every sprinkler as
    // it was.
    std::vector<tCisloZavlahy> cisla = {{ePrumerPotrubi}, {eTlak},     {ePrutok},  {eVysuv},
                                        {eCena},          {eDosah},    {eVelikostVPudoryse},
                                        {ePolomerOd},     {ePolomerDo}, {eUhelOd}, {eUhelDo},
                                        {ePolomer},       {eUhelPostrikovace}, {eSirka}, {eDelka}};
    PripravCisla(cisla, vice);
    // This array runs parallel to cisla: entry i names the member that edit i is written to. A new
    // number has to be inserted at the same position in both, otherwise values land in the wrong
    // members.
    double P::*const pole[] = {&P::PrumerPotrubi, &P::Tlak,    &P::Prutok,  &P::Vysuv,   &P::Cena,
                               &P::Dosah,         &P::VelikostVPudoryse,    &P::PolomerOd, &P::PolomerDo,
                               &P::UhelOd,        &P::UhelDo,  &P::Polomer, &P::UhelPostrikovace,
                               &P::Sirka,         &P::Delka};
    const QString vyrobce = eVyrobce->currentText().trimmed(), model = eModel->text().trimmed(),
                  popis = ePopis->toPlainText().trimmed();
    ZapisDoVsech([] { return std::make_unique<P>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *p = static_cast<P *>(o);
                     // With one sprinkler and an empty pressure edit, a stored 3 becomes -1, while
                     // a stored -5 already means unknown and stays -5.
                     for (size_t i = 0; i < cisla.size(); ++i)
                         // An empty edit (unknown) leaves a value the element keeps as unknown
                         // (any negative one) as it is.
                         if (cisla[i].zapsat && !(cisla[i].edit->text().trimmed().isEmpty() && p->*pole[i] < 0))
                             p->*pole[i] = cisla[i].hodnota;
                     if (eTyp->isEnabled() && eTyp->ItemIndex() >= 0) p->Typ = uint8_t(eTyp->ItemIndex());
                     // An empty manufacturer, model or description is not written, whatever the
                     // size of the selection, while an empty section does clear that of a single
                     // sprinkler.
                     if (!vyrobce.isEmpty()) p->Vyrobce = vyrobce;
                     if (!model.isEmpty()) p->Model = model;
                     if (!popis.isEmpty()) p->Popis = popis;
                     ZapisSekci(p->Sekce, eSekce, vice);
                     if (eZavit->currentIndex() >= 0) p->Zavit = uint8_t(eZavit->currentIndex());
                     ZapisRamecPopisku(frKoty, *p);
                     // Comes after all the assignments, so that it works on the final combination
                     // of values and not on a half-written one.
                     p->ZkontrolujDataPodleLimitu();
                 });
    done(ModalniVysledek::mrOk);
}

// --- pipe ------------------------------------------------------------------------------

TZavlahaPotrubiForm::TZavlahaPotrubiForm(QWidget *parent) : TVecForm(parent) {
    auto *hl = ZalozObsah<QVBoxLayout>(QStringLiteral("Závlahové potrubí"), 256);
    auto *f = new QFormLayout();
    ePrumerPotrubi = EditZavlahy(Obsah, "ePrumerPotrubi");
    f->addRow(QStringLiteral("&Průměr [\"]:"), ePrumerPotrubi);
    eSekce = SekceCombo(Obsah);
    f->addRow(QStringLiteral("&Sekce:"), eSekce);
    hl->addLayout(f);
    frKoty = new TfrKotyFrame(Obsah);
    PripravRamecPopisku(frKoty);
    hl->addWidget(frKoty);
    const QString napoveda = QStringLiteral("Vyberte, zda se potrubí smí připojovat k postřikovačům a spojkám");
    eNeprichytavat0 = Pojmenuj(new QCheckBox(QStringLiteral("&Nepropojovat na začátku"), Obsah), "eNeprichytavat0");
    eNeprichytavat1 = Pojmenuj(new QCheckBox(QStringLiteral("Nepropojovat na &konci"), Obsah), "eNeprichytavat1");
    for (QCheckBox *b : {eNeprichytavat0, eNeprichytavat1}) {
        b->setToolTip(napoveda);
        hl->addWidget(b);
    }
    eSekce->setFocus();
}

// Loads the merged values of the pipes. The diameter goes through the plain number helper, without
// the negative-is-unknown rule that the sprinkler's numbers follow.
void TZavlahaPotrubiForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tZavlahaPotrubi;
    const bool vice = av->Count() > 1;
    NaplnSekceZavlah(eSekce, ProjektDialogu());
    const auto prumer = SlouceneHodnoty<T>(av, [](const T &p) { return p.PrumerPotrubi; });
    UNI::SpolecneCisloEdit(ePrumerPotrubi, prumer.first, prumer.second);
    NastavSekci<T>(eSekce, av);
    NastavRamecPopisku<T>(frKoty, av, vice);
    // Element 0 of Neprichytavat belongs to the start of the pipe and element 1 to its end, in the
    // same order as the two boxes.
    for (int k = 0; k < 2; ++k) {
        const auto h = SlouceneHodnoty<T>(av, [k](const T &p) { return p.Neprichytavat[k]; });
        UNI::SpolecnaHodnotaCheckBox(k ? eNeprichytavat1 : eNeprichytavat0, h.first, h.second);
    }
    UNI::NastavAllowGrayed({eNeprichytavat0, eNeprichytavat1}, vice);
}

void TZavlahaPotrubiForm::OKClick() {
    const bool vice = v->Count() > 1;
    // An empty diameter is taken as "not given" for one pipe as well as for several, and the
    // stored one stays.
    const bool prumerZadan = !ePrumerPotrubi->text().trimmed().isEmpty();
    // Parsed before ZapisDoVsech, so that a wrong number changes no pipe. The 0 is just a filler:
    // the lambda writes prumer under the same prumerZadan test.
    const double prumer = prumerZadan ? UNI::NactiDesetinneCislo(ePrumerPotrubi) : 0;
    ZapisDoVsech([] { return std::make_unique<tZavlahaPotrubi>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *p = static_cast<tZavlahaPotrubi *>(o);
                     if (prumerZadan) p->PrumerPotrubi = prumer;
                     ZapisSekci(p->Sekce, eSekce, vice);
                     ZapisRamecPopisku(frKoty, *p);
                     ZapisZaskrtnuti(p->Neprichytavat[0], eNeprichytavat0);
                     ZapisZaskrtnuti(p->Neprichytavat[1], eNeprichytavat1);
                 });
    done(ModalniVysledek::mrOk);
}

// --- coupling --------------------------------------------------------------------------

TZavlahaSpojkaForm::TZavlahaSpojkaForm(QWidget *parent) : TVecForm(parent) {
    auto *hl = ZalozObsah<QVBoxLayout>(QStringLiteral("Spojka potrubí"), 257);
    eZvyraznit2Potrubi = Pojmenuj(
        new QCheckBox(QStringLiteral("&Zvýraznit v půdoryse, když jsou připojena jen 2 potrubí"), Obsah),
        "eZvyraznit2Potrubi");
    hl->addWidget(eZvyraznit2Potrubi);
    auto *pozn = new QLabel(
        QStringLiteral("(Zvýraznění je užitečné v tom, že lze spojku snadno najít a napojit další potrubí.)"), Obsah);
    pozn->setWordWrap(true);
    hl->addWidget(pozn);
    auto *f = new QFormLayout();
    eDosah = EditZavlahy(Obsah, "eDosah");
    f->addRow(QStringLiteral("Vzdálenost pro připojování potrubí [m]:"), eDosah);
    eSekce = SekceCombo(Obsah);
    f->addRow(QStringLiteral("&Sekce:"), eSekce);
    hl->addLayout(f);
    eSekce->setFocus();
}

// Loads the merged values of the couplings, again with the section list filled before the section
// text is set.
void TZavlahaSpojkaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tZavlahaSpojka;
    NaplnSekceZavlah(eSekce, ProjektDialogu());
    const auto dosah = SlouceneHodnoty<T>(av, [](const T &p) { return p.Dosah; });
    UNI::SpolecneCisloEdit(eDosah, dosah.first, dosah.second);
    NastavSekci<T>(eSekce, av);
    const auto z = SlouceneHodnoty<T>(av, [](const T &p) { return p.Zvyraznit2Potrubi; });
    UNI::SpolecnaHodnotaCheckBox(eZvyraznit2Potrubi, z.first, z.second);
    UNI::NastavAllowGrayed({eZvyraznit2Potrubi}, av->Count() > 1);
}

void TZavlahaSpojkaForm::OKClick() {
    const bool vice = v->Count() > 1;
    // Read before anything is written: a wrong reach changes no coupling.
    const bool dosahZadan = !vice || !eDosah->text().trimmed().isEmpty();
    const double dosah = dosahZadan ? UNI::NactiDesetinneCisloAUprav(eDosah, true) : 0;
    ZapisDoVsech([] { return std::make_unique<tZavlahaSpojka>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *p = static_cast<tZavlahaSpojka *>(o);
                     if (dosahZadan) p->Dosah = dosah;
                     ZapisSekci(p->Sekce, eSekce, vice);
                     ZapisZaskrtnuti(p->Zvyraznit2Potrubi, eZvyraznit2Potrubi);
                 });
    done(ModalniVysledek::mrOk);
}
