/*
 * Lets the user edit one plant filter record, showing either the woody or the perennial pages for
 * it. Nastav takes the caller's record and makes two copies: w, which the colour pickers change
 * directly and Napln shows, and kopie, the state at opening. Vysledek builds a fresh record from
 * the controls, w and kopie, and raises on a wrong number. The caller's record is written in
 * OKClick alone, after Vysledek has succeeded. Storno and Escape compare such a result with the
 * caller's record to decide whether to ask, while Obnovit and Vymazat only replace w and show it
 * again. Nastav has to run before the form is used, since OKClick does nothing without a record.
 */
#include "plantdb/ui/DrevinyFiltrForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <cstring>

#include "core/Chyby.h"
#include "core/UNIZpravy.h"
#include "core/ui/VyberBarvy.h"
#include "plantdb/ui/DrevinyPodDialogy.h"
#include "plantdb/ui/PoleDatabanky.h"
#include "core/ui/UNIVstup.h"
#include "plantdb/DrevinyDat.h"

using namespace Qt::StringLiterals;

namespace {

// The object name is set here for every check box the form creates itself; numbered groups append
// their index to it.
QCheckBox *BoxFiltru(QWidget *rodic, const QString &text, const QString &jmeno) {
    auto *c = new QCheckBox(text, rodic);
    c->setObjectName(jmeno);
    return c;
}

// A 16-bit field typed in another unit: refused with the range message when it would wrap.
int16_t Int16ZFiltru(QWidget *e, double v, double nasobek) {
    // Rounding matters because a decimal times 100 can land just under the whole number: 1.15 *
    // 100 gives 114.99999999999999, which a bare cast would store as 114 instead of 115.
    const double x = std::round(v * nasobek);
    // The condition is negated so that NaN, which fails both comparisons, is refused too. The
    // limits are passed in the unit the user types: with nasobek 100 they are -327.68 and 327.67,
    // so 327.68 (x = 32768) is refused. The cast below is defined only for an x inside the range.
    if (!(x >= -32768 && x <= 32767)) UNI::KontrolaRozsahuPole(e, v, -32768 / nasobek, 32767 / nasobek);
    return int16_t(x);
}

// Box i becomes bit i, so the order of boxes in the array is the stored format: boxes 0 and 2
// checked give 1 | 4 = 5. The result is one byte, so n may be at most 8.
uint8_t Bity(QCheckBox *const *boxy, int n) {
    uint8_t b = 0;
    for (int i = 0; i < n; ++i)
        if (boxy[i]->isChecked()) b |= uint8_t(1u << i);
    return b;
}

// The inverse of Bity: 5 checks boxes 0 and 2 and unchecks the others. Bits from n upwards have no
// box, so they are not shown, and Bity does not return them.
void NastavBity(QCheckBox *const *boxy, int n, uint8_t b) {
    for (int i = 0; i < n; ++i) boxy[i]->setChecked((b >> i) & 1);
}

// The stored codes are 1 for unchecked and 2 for checked; 0 and every other value show as the
// partly checked state. DejTriStavFiltru turns that state back into 0, so an unknown code such as
// 7 is read back as 0.
void NastavTriStavFiltru(QCheckBox *c, uint8_t v) {
    c->setCheckState(v == 1 ? Qt::Unchecked : v == 2 ? Qt::Checked : Qt::PartiallyChecked);
}

uint8_t DejTriStavFiltru(const QCheckBox *c) {
    return c->checkState() == Qt::Unchecked ? 1 : c->checkState() == Qt::Checked ? 2 : 0;
}

// One list shared by the three attractiveness combos. The entry's index is the stored value, 0 to
// 3, so the order must stay, and a new entry would also need the "< 4" limits in Napln raised.
const QStringList &AtraktivitaFiltru() {
    static const QStringList p = {u"- ? -"_s, u"nízká"_s, u"střední"_s, u"vysoká"_s};
    return p;
}

} // namespace

TDrevinyFiltrForm::TDrevinyFiltrForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setObjectName(u"DrevinyFiltrForm"_s);
    setWindowTitle(u"Nastavení filtru v databance rostlin"_s);
    auto *spolecne = new QFormLayout;
    dLat = PoleDatabanky::Edit(pHlavni, "dLat");
    dCes = PoleDatabanky::Edit(pHlavni, "dCes");
    // The same 50 is passed to ShortString in Napln and to NastavShortString in Vysledek; the
    // three have to change together.
    dLat->setMaxLength(50);
    dCes->setMaxLength(50);
    dNejiste = BoxFiltru(pHlavni, u"Vybrat i &nejisté"_s, u"dNejiste"_s);
    dNejiste->setToolTip(
        u"Zapněte, pokud chcete, aby filtr propustil i rostliny, u nichž příslušné kritérium není vyplněno"_s);
    dToleranceBarev = new QSpinBox(pHlavni);
    dToleranceBarev->setObjectName(u"dToleranceBarev"_s);
    // Napln clamps the stored tolerance to the same two bounds, so a change here belongs there as
    // well.
    dToleranceBarev->setRange(-40, 160);
    dToleranceBarev->setToolTip(
        u"Nastavte toleranci barev pro porovnávání barvy olistění, květů, plodů a kůry. Čím větší tolerance, tím "
        "větší bude vůle při porovnávání barevných odstínů (filtr propustí větší množství dřevin, a to i ty, jejichž "
        "barva se méně podobá vybraným barvám)"_s);
    spolecne->addRow(u"Vědecký název musí obsahovat slova:"_s, dLat);
    spolecne->addRow(u"Národní název musí obsahovat slova:"_s, dCes);
    spolecne->addRow(dNejiste);
    spolecne->addRow(u"Tolerance barev:"_s, dToleranceBarev);

    Stranky = new QTabWidget(pHlavni);
    // Every tab in sight with its whole name: no scroll arrows, no elided names.
    Stranky->setUsesScrollButtons(false);
    Stranky->setElideMode(Qt::ElideNone);
    pgZakladni = new QWidget(Stranky);
    {
        auto *f = new QFormLayout(pgZakladni);
        // Fills the caller's array in the order of the texts, and that order decides the bits Bity
        // stores: the first text is bit 0. Inserting a text in the middle would change the meaning
        // of filters already stored.
        auto radaBoxu = [this](QCheckBox **boxy, std::initializer_list<const char *> texty, const QString &jmeno) {
            auto *h = new QHBoxLayout;
            int i = 0;
            for (const char *t : texty) {
                boxy[i] = BoxFiltru(pgZakladni, QString::fromUtf8(t), jmeno + QString::number(i));
                h->addWidget(boxy[i]);
                ++i;
            }
            return h;
        };
        f->addRow(u"Sortiment:"_s, radaBoxu(zSortiment, {"&základní", "b&ěžný", "&vzácný"}, u"zSortiment"_s));
        // The index of the entry goes into Puvod2 unchanged. Napln accepts values below 5, the
        // number of entries here, and shows anything else as the first entry.
        zRost = PoleDatabanky::Seznam(pgZakladni, "zRost", {u"- ? -"_s, u"domácí"_s, u"zdomácnělá"_s, u"cizí"_s, u"hybrid"_s});
        f->addRow(u"Rostlina:"_s, zRost);
        f->addRow(radaBoxu(zTyp, {"&Jehličnan", "&Listnáč", "Jiná &rostlina"}, u"zTyp"_s));
        zStalez = BoxFiltru(pgZakladni, u"S&tálezelená r."_s, u"zStalez"_s);
        // The third state is needed to express "no condition": it is stored as 0, which is also
        // what a cleared filter holds.
        zStalez->setTristate(true);
        f->addRow(zStalez);
        f->addRow(radaBoxu(zVzrust, {"&Strom", "&Keř", "&Popínavá"}, u"zVzrust"_s));
        auto odDo = [](QLineEdit *a, QLineEdit *b) {
            auto *h = new QHBoxLayout;
            h->addWidget(new QLabel(u"od"_s));
            h->addWidget(a);
            h->addWidget(new QLabel(u"do"_s));
            h->addWidget(b);
            return h;
        };
        zVyskaOd = PoleDatabanky::Edit(pgZakladni, "zVyskaOd");
        zVyskaDo = PoleDatabanky::Edit(pgZakladni, "zVyskaDo");
        zSirkaOd = PoleDatabanky::Edit(pgZakladni, "zSirkaOd");
        zSirkaDo = PoleDatabanky::Edit(pgZakladni, "zSirkaDo");
        zVekOd = PoleDatabanky::Edit(pgZakladni, "zVekOd");
        zVekDo = PoleDatabanky::Edit(pgZakladni, "zVekDo");
        zKveteOd = PoleDatabanky::Edit(pgZakladni, "zKveteOd");
        zKveteOd->setToolTip(u"Vybrat rostliny, které začnou kvést nejpozději v zadaném roce"_s);
        f->addRow(u"Výška:"_s, odDo(zVyskaOd, zVyskaDo));
        f->addRow(u"Šířka:"_s, odDo(zSirkaOd, zSirkaDo));
        f->addRow(u"Věk:"_s, odDo(zVekOd, zVekDo));
        f->addRow(u"Kvete od roku:"_s, zKveteOd);
        zKvety = PoleDatabanky::Seznam(pgZakladni, "zKvety", {u"- ? -"_s, u"vonné"_s, u"bez vůně"_s, u"páchnoucí"_s});
        f->addRow(u"Květy:"_s, zKvety);
        zAtrList = PoleDatabanky::Seznam(pgZakladni, "zAtrList", AtraktivitaFiltru());
        zAtrKvet = PoleDatabanky::Seznam(pgZakladni, "zAtrKvet", AtraktivitaFiltru());
        zAtrPlod = PoleDatabanky::Seznam(pgZakladni, "zAtrPlod", AtraktivitaFiltru());
        auto *atr = new QHBoxLayout;
        for (QComboBox *c : {zAtrList, zAtrKvet, zAtrPlod}) {
            c->setToolTip(u"Vybrat rostliny, u nichž je atraktivita stejná nebo vyšší jako vámi zadaná"_s);
            atr->addWidget(c);
        }
        f->addRow(u"Atraktivita alespoň:"_s, atr);
        zKura = new QPushButton(pgZakladni);
        zKura->setObjectName(u"zKura"_s);
        zKura->setAutoDefault(false);
        connect(zKura, &QPushButton::clicked, this, [this] { UpravKuru(); });
        f->addRow(u"Kůra:"_s, zKura);
        // One handler serves all four strips, so a click on any of them opens the same month
        // colour editor.
        auto mesice = [this] { VzorForm::SpustSOsetrenim([this] { UpravBarvyMesicu(); }); };
        pxMesice = new tPasMesicu(pgZakladni, nullptr, mesice);
        // These three strips are given pointers to the colour arrays inside w. Nastav, Obnovit and
        // Vymazat therefore overwrite w in place, and a repaint is enough to show the new colours.
        // The form's w must not be moved or replaced by another object while the strips exist.
        pxList = new tPasMesicu(pgZakladni, w.Cha.kListy, mesice);
        pxKvet = new tPasMesicu(pgZakladni, w.Cha.kKvety, mesice);
        pxPlod = new tPasMesicu(pgZakladni, w.Cha.kPlody, mesice);
        pxList->setObjectName(u"pxList"_s);
        f->addRow(QString(), pxMesice);
        f->addRow(u"Olistění:"_s, pxList);
        f->addRow(u"Květy:"_s, pxKvet);
        f->addRow(u"Plody:"_s, pxPlod);
    }
    pgStanoviste = new QWidget(Stranky);
    {
        auto *f = new QFormLayout(pgStanoviste);
        nNadm = PoleDatabanky::Edit(pgStanoviste, "nNadm");
        nTepl = PoleDatabanky::Edit(pgStanoviste, "nTepl");
        nMinTepl = PoleDatabanky::Edit(pgStanoviste, "nMinTepl");
        nSraz = PoleDatabanky::Edit(pgStanoviste, "nSraz");
        nPH = PoleDatabanky::Edit(pgStanoviste, "nPH");
        nVeg = PoleDatabanky::Seznam(pgStanoviste, "nVeg", {u"- ? -"_s, u"dubový"_s, u"bukový"_s, u"smrkový"_s, u"klečový"_s});
        f->addRow(u"Nadmořská výška:"_s, nNadm);
        f->addRow(u"Prům. roční teplota:"_s, nTepl);
        f->addRow(u"Minimální teplota:"_s, nMinTepl);
        f->addRow(u"Prům. roční srážky:"_s, nSraz);
        f->addRow(u"Vegetační stupeň:"_s, nVeg);
        // Adds its own rows to the same form layout, so the place of this call decides where they
        // appear: between the vegetation zone and the soil reaction.
        Naroky.Vytvor(pgStanoviste, f);
        f->addRow(u"Půdní reakce:"_s, nPH);
    }
    pgVlastnosti = Vlastnosti.Vytvor(Stranky, true);
    pgPouziti = Pouziti.Vytvor(Stranky);
    pgTrvZakladni = new QWidget(Stranky);
    {
        auto *f = new QFormLayout(pgTrvZakladni);
        auto *typy = new QGridLayout;
        const char *const nazvy[6] = {"&trvalka", "trav&ina", "cibulovina/&hlíznatá", "kapra&dina", "&vodní/bahenní", "&jiná"};
        for (int i = 0; i < 6; ++i) {
            eTrvTyp[i] = BoxFiltru(pgTrvZakladni, QString::fromUtf8(nazvy[i]), u"eTrvTyp%1"_s.arg(i));
            // Three boxes to a row: box 4 goes to row 1, column 1. The bit in Typ follows i, not
            // the position on the page.
            typy->addWidget(eTrvTyp[i], i / 3, i % 3);
        }
        f->addRow(u"Typ rostliny:"_s, typy);
        eTrvStalezel = PoleDatabanky::Seznam(pgTrvZakladni, "eTrvStalezel",
                                    {u"?"_s, u"není stálezelené"_s, u"v zimě zelené"_s, u"stálezelené"_s});
        // The two colour swatches: no colour (the palette's first entry) sets no condition.
        auto barva = [this](const QString &text, const QString &napoveda, const char *jmeno, uint8_t tCharaktTrvalkyFiltr::*pole) {
            // The member pointer says which colour of w.TrvCha the button edits, so one lambda
            // makes both swatches. The click handler captures b and pole by value because it runs
            // long after this lambda has returned, and it reads w at the time of the click, so it
            // sees what Nastav, Obnovit or Vymazat last put there.
            auto *b = new QPushButton(text, pgTrvZakladni);
            b->setObjectName(QString::fromLatin1(jmeno));
            b->setToolTip(napoveda);
            b->setAutoDefault(false);
            connect(b, &QPushButton::clicked, this, [this, b, pole] {
                // When the picker reports no choice, the swatch keeps the look it has.
                if (!PodDialogy::VyberBarvuZaznamu(this, w.TrvCha.*pole)) return;
                PodDialogy::UkazBarvuZaznamu(b, w.TrvCha.*pole);
            });
            return b;
        };
        eTrvBarvaOlisteni = barva(u"B&arva..."_s, u"Barva olistění"_s, "eTrvBarvaOlisteni", &tCharaktTrvalkyFiltr::BarvaOlisteni);
        eTrvBarvaKvetu = barva(u"Ba&rva květů"_s, u"Barva květů"_s, "eTrvBarvaKvetu", &tCharaktTrvalkyFiltr::BarvaKvetu);
        auto *olisteni = new QHBoxLayout;
        olisteni->addWidget(eTrvStalezel, 1);
        olisteni->addWidget(eTrvBarvaOlisteni);
        f->addRow(u"Olistění:"_s, olisteni);
        eTrvVyskaOd = PoleDatabanky::Edit(pgTrvZakladni, "eTrvVyskaOd");
        eTrvVyskaDo = PoleDatabanky::Edit(pgTrvZakladni, "eTrvVyskaDo");
        eTrvKsMOd = PoleDatabanky::Edit(pgTrvZakladni, "eTrvKsMOd");
        eTrvKsMDo = PoleDatabanky::Edit(pgTrvZakladni, "eTrvKsMDo");
        auto dvojice = [](QLineEdit *a, QLineEdit *b) {
            auto *h = new QHBoxLayout;
            h->addWidget(a);
            h->addWidget(new QLabel(u"do:"_s));
            h->addWidget(b);
            return h;
        };
        f->addRow(u"Výška od:"_s, dvojice(eTrvVyskaOd, eTrvVyskaDo));
        f->addRow(u"Počet ks/m2 od:"_s, dvojice(eTrvKsMOd, eTrvKsMDo));
        auto *kvety = new QGroupBox(u"Květy:"_s, pgTrvZakladni);
        auto *hk = new QHBoxLayout(kvety);
        hk->addWidget(eTrvBarvaKvetu);
        hk->addStretch(1);
        f->addRow(kvety);
        auto *mesice = new QGroupBox(u"Kvete v měsících:"_s, pgTrvZakladni);
        auto *gm = new QGridLayout(mesice);
        const char *const mesic[12] = {"I. - &leden",  "II. - &únor",   "III. - bř&ezen",   "IV. - d&uben",
                                       "V. - &květen", "VI. - &červen", "VII. - červene&c", "VIII. - &srpen",
                                       "IX. - &září",  "X. - &říjen",   "&XI. - listopad",  "XII. - &prosinec"};
        for (int i = 0; i < 12; ++i) {
            // The names carry the month number in two digits while the array counts from zero:
            // August is eKvety[7], named eKvety08.
            eKvety[i] = BoxFiltru(mesice, QString::fromUtf8(mesic[i]), u"eKvety%1"_s.arg(i + 1, 2, 10, QLatin1Char('0')));
            // Filled by columns, January to June on the left and July to December on the right: i
            // = 7 lands in row 1, column 1.
            gm->addWidget(eKvety[i], i % 6, i / 6);
        }
        f->addRow(mesice);
    }
    pgTrvStanoviste = Okruhy.Vytvor(Stranky);
    // All six pages are added once and stay in the tab widget; Nastav shows those of one kind and
    // hides the rest. That is why two tabs can bear the same caption.
    Stranky->addTab(pgZakladni, u"Základní vlastnosti"_s);
    Stranky->addTab(pgStanoviste, u"Stanovištní nároky"_s);
    Stranky->addTab(pgVlastnosti, u"Vlastnosti"_s);
    Stranky->addTab(pgPouziti, u"Použití"_s);
    Stranky->addTab(pgTrvZakladni, u"Základní vlastnosti"_s);
    Stranky->addTab(pgTrvStanoviste, u"Stanovištní okruhy"_s);
    fHlavniLayout->addLayout(spolecne);
    fHlavniLayout->addWidget(Stranky, 1);

    auto tlacitko = [this](const QString &text, const QString &napoveda, const char *jmeno) {
        auto *b = new QPushButton(text, pDolni);
        b->setObjectName(QString::fromLatin1(jmeno));
        b->setToolTip(napoveda);
        b->setAutoDefault(false);
        // Inserting before the last item of the bottom row keeps that item last and puts the
        // buttons in the order they are created, Obnovit and then Vymazat.
        fDolniLayout->insertWidget(fDolniLayout->count() - 1, b);
        return b;
    };
    QPushButton *obnovit =
        tlacitko(u"O&bnovit"_s, u"Obnovit kritéria filtru do původné podoby (před vašimi úpravami)"_s, "bObnovit");
    QPushButton *vymazat = tlacitko(u"Vy&mazat"_s, u"Vymazat všechna kritéria filtru"_s, "bVymazat");
    connect(obnovit, &QPushButton::clicked, this, [this] { Obnovit(); });
    // Storno asks before changes are dropped, and always lets the user leave.
    disconnect(btnStorno, &QPushButton::clicked, this, nullptr);
    // Goes through the overridden reject(), the same path as Escape, so both ask the same
    // question.
    connect(btnStorno, &QPushButton::clicked, this, [this] { reject(); });
    connect(vymazat, &QPushButton::clicked, this, [this] { Vymazat(); });
    // A wrong number names its field (the caption of its row) and what the field takes.
    // The ranges are those of the record's 16-bit fields, heights and temperatures kept in
    // hundredths.
    UNI::PojmenujPoleFormularu(this, QString());
    for (QLineEdit *e : {zVyskaOd, zVyskaDo, zSirkaOd, zSirkaDo, eTrvVyskaOd, eTrvVyskaDo}) UNI::NastavJednotkuPole(e, u"m"_s);
    for (QLineEdit *e : {zVyskaOd, zVyskaDo, zSirkaOd, zSirkaDo, eTrvVyskaOd, eTrvVyskaDo, nTepl, nMinTepl, nPH})
        UNI::NastavRozsah(e, -327.68, 327.67);
    for (QLineEdit *e : {zVekOd, zVekDo, zKveteOd, nNadm, nSraz, eTrvKsMOd, eTrvKsMDo}) UNI::NastavRozsah(e, -32768, 32767);
}

// Keeps the pointer, so the caller's record has to live as long as the form may be confirmed or
// cancelled; it must not be null, as it is read at once. The copies come before Napln, which reads
// w. aCesky only chooses which name field gets the focus.
void TDrevinyFiltrForm::Nastav(tDrevinaFiltr *ad, bool aCesky, bool aDrevina) {
    d = ad;
    w = *ad;
    kopie = *ad;
    Cesky = aCesky;
    Drevina = aDrevina;
    // Hiding a page does not empty it: Napln fills the pages of both kinds. Vysledek then ignores
    // the controls of the hidden kind and takes its values from kopie.
    for (QWidget *p : {pgZakladni, pgStanoviste, pgVlastnosti, pgPouziti}) Stranky->setTabVisible(Stranky->indexOf(p), Drevina);
    for (QWidget *p : {pgTrvZakladni, pgTrvStanoviste}) Stranky->setTabVisible(Stranky->indexOf(p), !Drevina);
    Stranky->setCurrentWidget(Drevina ? pgZakladni : pgTrvZakladni);
    Napln();
    QLineEdit *e = Cesky ? dCes : dLat;
    e->setFocus();
    // The old name is selected so that typing replaces it.
    e->selectAll();
}

// Shows w in the controls and changes nothing in it. Nastav, Obnovit and Vymazat all end up here
// after they have replaced w, so a new control must be filled here or it would keep showing the
// previous filter.
void TDrevinyFiltrForm::Napln() {
    dLat->setText(DrevinyDat::ShortString(w.Lat, 50));
    dCes->setText(DrevinyDat::ShortString(w.Ces, 50));
    dNejiste->setChecked(w.Nejiste != 0);
    // A stored value outside the spin box range is pulled to the nearest bound: 200 shows as 160,
    // and Vysledek then returns 160.
    dToleranceBarev->setValue(std::clamp<int>(w.ToleranceBarev, -40, 160));
    const tCharaktFiltr &c = w.Cha;
    NastavBity(zSortiment, 3, c.Sortiment);
    // As with the other combos, a stored value without an entry falls back to entry 0, so the
    // combo never ends up with no selection; Vysledek casts currentIndex() to uint8_t, where -1
    // would become 255.
    zRost->setCurrentIndex(c.Puvod2 < 5 ? c.Puvod2 : 0);
    NastavBity(zTyp, 3, c.Typ);
    NastavTriStavFiltru(zStalez, c.Stalezel);
    NastavBity(zVzrust, 3, c.Vzrust);
    // Woody sizes show a zero as "0"; the perennial ones leave it empty.
    zVyskaOd->setText(UNI::KratkyTvarCisla(c.VyskaOd / 100.0));
    // Sizes are kept in hundredths of a metre: 250 shows as 2.5, and Vysledek multiplies by 100 on
    // the way back.
    zVyskaDo->setText(UNI::KratkyTvarCisla(c.VyskaDo / 100.0));
    zSirkaOd->setText(UNI::KratkyTvarCisla(c.SirkaOd / 100.0));
    zSirkaDo->setText(UNI::KratkyTvarCisla(c.SirkaDo / 100.0));
    zVekOd->setText(QString::number(c.VekOd));
    zVekDo->setText(QString::number(c.VekDo));
    zKveteOd->setText(QString::number(c.KvetyOd));
    zKvety->setCurrentIndex(c.KvetyVune < 4 ? c.KvetyVune : 0);
    zAtrList->setCurrentIndex(c.aListy < 4 ? c.aListy : 0);
    zAtrKvet->setCurrentIndex(c.aKvety < 4 ? c.aKvety : 0);
    zAtrPlod->setCurrentIndex(c.aPlody < 4 ? c.aPlody : 0);
    PodDialogy::UkazBarvu(zKura, w.Cha.Kura);
    // The strips point into w, so they need only a repaint, not new data.
    for (QWidget *x : std::initializer_list<QWidget *>{pxList, pxKvet, pxPlod}) x->update();
    const tNarokyFiltr &n = w.Nar;
    nNadm->setText(QString::number(n.Nadm));
    nTepl->setText(UNI::KratkyTvarCisla(n.RocniT / 100.0));
    nMinTepl->setText(UNI::KratkyTvarCisla(n.MinT / 100.0));
    nSraz->setText(QString::number(n.RocniS));
    // A value past the list shows as entry 0, but Vysledek does not write that 0 back unless the
    // user picks something else.
    nVeg->setCurrentIndex(n.VegSt < nVeg->count() ? n.VegSt : 0);
    nPH->setText(UNI::KratkyTvarCisla(n.Ph / 100.0));
    Naroky.Napln(n);
    Vlastnosti.Napln(w.Vla);
    Pouziti.Napln(w.Pou);
    Okruhy.Napln(w.TrvStan);
    const tCharaktTrvalkyFiltr &t = w.TrvCha;
    NastavBity(eTrvTyp, 6, t.Typ);
    eTrvStalezel->setCurrentIndex(t.Stalezel < 4 ? t.Stalezel : 0);
    UNI::ZobrazDesetinneCislo(eTrvVyskaOd, t.VyskaOd / 100.0);
    UNI::ZobrazDesetinneCislo(eTrvVyskaDo, t.VyskaDo / 100.0);
    UNI::ZobrazCeleCislo(eTrvKsMOd, t.KsMOd);
    UNI::ZobrazCeleCislo(eTrvKsMDo, t.KsMDo);
    PodDialogy::UkazBarvuZaznamu(eTrvBarvaOlisteni, t.BarvaOlisteni);
    PodDialogy::UkazBarvuZaznamu(eTrvBarvaKvetu, t.BarvaKvetu);
    for (int i = 0; i < 12; ++i) eKvety[i]->setChecked(t.KvetyMesice[i] != 0);
}

// Reads the form without changing w or the caller's record. A wrong number raises from the first
// faulty field, so callers either get a complete record or none. AktivniDr and AktivniTr are not
// set here and come out as zero.
tDrevinaFiltr TDrevinyFiltrForm::Vysledek() {
    tDrevinaFiltr r;
    // OKClick and reject compare the result with memcmp, so bytes that no assignment below reaches
    // must have a fixed value; without the zeroing, leftovers from the stack could pass for a
    // change.
    std::memset(&r, 0, sizeof r);
    DrevinyDat::NastavShortString(r.Lat, 50, dLat->text());
    DrevinyDat::NastavShortString(r.Ces, 50, dCes->text());
    r.Nejiste = dNejiste->isChecked();
    r.ToleranceBarev = int16_t(dToleranceBarev->value());
    // Only the visible kind is read from its controls, so a number on a hidden page can't raise.
    // The other kind is copied from kopie, not w, which means that after Vymazat the criteria of
    // the hidden kind still survive.
    if (Drevina) {
        tCharaktFiltr &c = r.Cha;
        c.Sortiment = Bity(zSortiment, 3);
        c.Puvod2 = uint8_t(zRost->currentIndex());
        c.Typ = Bity(zTyp, 3);
        c.Stalezel = DejTriStavFiltru(zStalez);
        c.Vzrust = Bity(zVzrust, 3);
        c.VyskaOd = Int16ZFiltru(zVyskaOd, UNI::NactiDesetinneCisloAUprav(zVyskaOd, true), 100);
        c.VyskaDo = Int16ZFiltru(zVyskaDo, UNI::NactiDesetinneCisloAUprav(zVyskaDo, true), 100);
        c.SirkaOd = Int16ZFiltru(zSirkaOd, UNI::NactiDesetinneCisloAUprav(zSirkaOd, true), 100);
        c.SirkaDo = Int16ZFiltru(zSirkaDo, UNI::NactiDesetinneCisloAUprav(zSirkaDo, true), 100);
        // Ages are read as decimals and rounded to whole years with halves going away from zero:
        // 2.5 is stored as 3.
        c.VekOd = Int16ZFiltru(zVekOd, UNI::NactiDesetinneCisloAUprav(zVekOd, true), 1);
        c.VekDo = Int16ZFiltru(zVekDo, UNI::NactiDesetinneCisloAUprav(zVekDo, true), 1);
        c.KvetyOd = Int16ZFiltru(zKveteOd, UNI::NactiCeleCisloAUprav(zKveteOd, true), 1);
        c.KvetyVune = uint8_t(zKvety->currentIndex());
        c.aListy = uint8_t(zAtrList->currentIndex());
        c.aKvety = uint8_t(zAtrKvet->currentIndex());
        c.aPlody = uint8_t(zAtrPlod->currentIndex());
        // Edited in the working record by their pickers.
        std::memcpy(c.kListy, w.Cha.kListy, sizeof c.kListy);
        std::memcpy(c.kKvety, w.Cha.kKvety, sizeof c.kKvety);
        std::memcpy(c.kPlody, w.Cha.kPlody, sizeof c.kPlody);
        c.Kura = w.Cha.Kura;
        // The habitat, property and use pages; bits and values no control shows stay as held.
        r.Nar = w.Nar;
        r.Nar.Nadm = StrankyDatabanky::CeleDoInt16(nNadm, true);
        r.Nar.RocniT = StrankyDatabanky::DesetinneDoInt16(nTepl, 100, true);
        r.Nar.MinT = StrankyDatabanky::DesetinneDoInt16(nMinTepl, 100, true);
        r.Nar.RocniS = StrankyDatabanky::CeleDoInt16(nSraz, true);
        // Written only when the choice differs from what Napln showed. A stored 7 shows as entry
        // 0; left alone it stays 7, and choosing entry 2 stores 2. A plain assignment would turn
        // the 7 into 0 without the user touching the field.
        if (nVeg->currentIndex() != (w.Nar.VegSt < nVeg->count() ? w.Nar.VegSt : 0)) r.Nar.VegSt = uint8_t(nVeg->currentIndex());
        r.Nar.Ph = StrankyDatabanky::DesetinneDoInt16(nPH, 100, true);
        Naroky.Nacti(r.Nar);
        r.Vla = w.Vla;
        Vlastnosti.Nacti(r.Vla);
        r.Pou = w.Pou;
        Pouziti.Nacti(r.Pou);
        // From the state at opening, so editing a woody filter returns the perennial part
        // unchanged.
        r.TrvCha = kopie.TrvCha;
        r.TrvStan = kopie.TrvStan;
    } else {
        tCharaktTrvalkyFiltr &t = r.TrvCha;
        t.Typ = Bity(eTrvTyp, 6);
        t.Stalezel = uint8_t(eTrvStalezel->currentIndex());
        t.VyskaOd = Int16ZFiltru(eTrvVyskaOd, UNI::NactiDesetinneCislo(eTrvVyskaOd), 100);
        t.VyskaDo = Int16ZFiltru(eTrvVyskaDo, UNI::NactiDesetinneCislo(eTrvVyskaDo), 100);
        t.KsMOd = Int16ZFiltru(eTrvKsMOd, UNI::NactiCeleCislo(eTrvKsMOd), 1);
        t.KsMDo = Int16ZFiltru(eTrvKsMDo, UNI::NactiCeleCislo(eTrvKsMDo), 1);
        // Edited in the working record by their swatches.
        t.BarvaOlisteni = w.TrvCha.BarvaOlisteni;
        t.BarvaKvetu = w.TrvCha.BarvaKvetu;
        // Stored as 0 or 1, whereas Napln takes any nonzero value as checked.
        for (int i = 0; i < 12; ++i) t.KvetyMesice[i] = eKvety[i]->isChecked();
        r.TrvStan = w.TrvStan;
        Okruhy.Nacti(r.TrvStan);
        // The mirror of the woody branch: its four parts come back as they were at opening.
        r.Cha = kopie.Cha;
        r.Nar = kopie.Nar;
        r.Vla = kopie.Vla;
        r.Pou = kopie.Pou;
    }
    return r;
}

// Vysledek runs before anything is written, so when it raises, the caller's record is untouched
// and done() is not reached.
void TDrevinyFiltrForm::OKClick() {
    if (!d) return;
    const tDrevinaFiltr r = Vysledek();
    // A byte-for-byte match closes with mrCancel, telling the caller there is nothing to apply.
    // The result holds zero in AktivniDr and AktivniTr, so a record with either of them set does
    // not match and is written back with both cleared.
    if (std::memcmp(&r, d, sizeof r) == 0) {
        done(ModalniVysledek::mrCancel);
        return;
    }
    *d = r;
    done(ModalniVysledek::mrOk);
}

void TDrevinyFiltrForm::reject() {
    if (d) {
        // Storno and Esc never check the numbers: a field the user left holding letters is a
        // change like any other, dropped after the question, never a message that keeps the
        // dialog open.
        bool zmeneno = true;
        // zmeneno starts as true and is lowered only by a completed comparison, so an exception
        // from Vysledek counts as a change.
        try {
            const tDrevinaFiltr r = Vysledek();
            // Vysledek returns both Aktivni fields as zero, so they are zeroed in a copy of the
            // original before comparing. Otherwise cancelling an untouched filter with one of them
            // set would ask about changes nobody made.
            tDrevinaFiltr puvodni = *d;
            puvodni.AktivniDr = puvodni.AktivniTr = 0;
            zmeneno = std::memcmp(&r, &puvodni, sizeof r) != 0;
        } catch (const ExHortana &) {
        }
        // The question appears only when something changed; any answer other than 1 leaves the
        // dialog open with its contents.
        if (zmeneno && UNI::DotazAnoNeStorno(u"Opravdu chcete zrušit provedené změny filtru?"_s) != 1) return;
    }
    TVzorBezPaneluOkForm::reject();
}

void TDrevinyFiltrForm::closeEvent(QCloseEvent *e) {
    // The title bar closes as Storno without reading or asking.
    e->accept();
    // Calls the base done() directly. QDialog's own closeEvent would go through reject() and so
    // bring up the question.
    TVzorBezPaneluOkForm::done(ModalniVysledek::mrCancel);
}

// Goes back to the state at opening, including colours picked since and anything Vymazat cleared.
// The struct assignment keeps w at its address, which the month strips depend on.
void TDrevinyFiltrForm::Obnovit() {
    if (UNI::DotazAnoNeStorno(u"Opravdu chcete vrátit všechny původní hodnoty filtru?"_s) != 1) return;
    w = kopie;
    Napln();
    dLat->setFocus();
    dLat->selectAll();
}

// The month form works on w itself, so there is nothing to copy back after OK, only strips to
// repaint. The colours reach the caller later, when Vysledek copies them from w.
void TDrevinyFiltrForm::UpravBarvyMesicu() {
    TDrevinyFrm2Form f(this);
    f.NastavFiltr(&w);
    if (f.exec() != ModalniVysledek::mrOk) return;
    for (QWidget *x : std::initializer_list<QWidget *>{pxList, pxKvet, pxPlod}) x->update();
}

void TDrevinyFiltrForm::UpravKuru() {
    TVyberBarvyForm v(this);
    // The picker gets a local copy, so a cancelled choice leaves the bark colour in w as it was.
    uint8_t b = w.Cha.Kura;
    if (v.VyberBarvu(b, false) != 1) return;
    w.Cha.Kura = b;
    PodDialogy::UkazBarvu(zKura, b);
}

// Clears without asking, because only w is zeroed: Obnovit can bring the criteria back from kopie,
// and Storno leaves the caller's record alone. Zero is the "no condition" value of the combos and
// of the three-state box, so Napln shows them all unset.
void TDrevinyFiltrForm::Vymazat() {
    std::memset(&w, 0, sizeof w);
    Napln();
    dLat->setFocus();
    dLat->selectAll();
}
