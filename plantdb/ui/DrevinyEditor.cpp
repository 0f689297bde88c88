#include "plantdb/ui/DrevinyEditor.h"
#include "plantdb/ui/ModelStromuEditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <cstring>

#include "core/UNIText.h"
#include "core/UNIZpravy.h"
#include "plantdb/ui/PoleDatabanky.h"
#include "core/ui/UNIVstup.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/VlastniUdaje.h"
#include "plantdb/ui/VlastniFotka.h"

using namespace Qt::StringLiterals;

namespace {

// Metres typed, centimetres stored in a 16-bit field: a value that would not fit is refused
// with the range message, never wrapped.
int16_t CentimetryZEditu(QLineEdit *e, bool uprav) {
    const double m = uprav ? UNI::NactiDesetinneCisloAUprav(e, true) : UNI::NactiDesetinneCislo(e);
    const double cm = std::round(m * 100);
    if (!(cm >= 0 && cm <= 32767)) {
        Prom::ZkusNastavitFokus(e);
        e->selectAll();
        UNI::KontrolaRozsahu(m, 0, 327.67);
    }
    return int16_t(cm);
}

// A whole number of a 16-bit field (ages, years, counts), refused outside 0 to 32767.
int16_t CeleZEditu(QLineEdit *e, bool uprav) {
    const int v = uprav ? UNI::NactiCeleCisloAUprav(e, true) : UNI::NactiCeleCislo(e);
    if (v < 0 || v > 32767) {
        Prom::ZkusNastavitFokus(e);
        e->selectAll();
        UNI::KontrolaRozsahu(v, 0, 32767);
    }
    return int16_t(v);
}

const QStringList &PolozkyAtraktivity() {
    static const QStringList p = {u"- ? -"_s, u"nízká"_s, u"střední"_s, u"vysoká"_s};
    return p;
}

} // namespace

TDreviny1Form::TDreviny1Form(QWidget *parent, tDreviny *db, tVlastniUdajeORostlinach *poznamky)
    : TVzorBezPaneluOkForm(parent), fDb(db ? db : DrevinyGlobalne::Databanka()),
      fPoznamky(db ? poznamky : DrevinyGlobalne::Poznamky()) {
    setObjectName(u"Dreviny1Form"_s);
    setWindowTitle(u"Vlastnosti rostliny"_s);

    auto *spolecne = new QFormLayout;
    dLat = PoleDatabanky::Edit(pHlavni, "dLat");
    dCes = PoleDatabanky::Edit(pHlavni, "dCes");
    dAutor = PoleDatabanky::Edit(pHlavni, "dAutor");
    dLat->setMaxLength(50);
    dCes->setMaxLength(50);
    dAutor->setMaxLength(20);
    spolecne->addRow(u"Vědecký název:"_s, dLat);
    spolecne->addRow(u"Národní název:"_s, dCes);
    spolecne->addRow(u"Autor:"_s, dAutor);

    Stranky = new QTabWidget(pHlavni);
    // Woody plant, basic properties.
    pgZakladni = new QWidget(Stranky);
    {
        auto *g = new QGridLayout(pgZakladni);
        auto *typ = new QGroupBox(pgZakladni);
        auto *lt = new QVBoxLayout(typ);
        zJehlic = new QRadioButton(u"&Jehličnan"_s, typ);
        zList = new QRadioButton(u"&Listnáč"_s, typ);
        zJina = new QRadioButton(u"Jiná rostlina"_s, typ);
        zJina->setToolTip(u"Tuto volbu použijte, pokud do databanky dřevin provizorně přidáváte např. trvalky"_s);
        for (QRadioButton *r : {zJehlic, zList, zJina}) lt->addWidget(r);
        auto *vzrust = new QGroupBox(pgZakladni);
        auto *lv = new QVBoxLayout(vzrust);
        zStrom = new QRadioButton(u"Strom"_s, vzrust);
        zKer = new QRadioButton(u"Keř"_s, vzrust);
        zPop = new QRadioButton(u"Popínavá"_s, vzrust);
        for (QRadioButton *r : {zStrom, zKer, zPop}) lv->addWidget(r);
        auto *sortiment = new QGroupBox(u"Sortiment:"_s, pgZakladni);
        auto *ls = new QVBoxLayout(sortiment);
        const char *const sortimenty[3] = {"základní", "běžný", "vzácný"};
        for (int i = 0; i < 3; ++i) {
            zSortiment[i] = new QRadioButton(QString::fromUtf8(sortimenty[i]), sortiment);
            ls->addWidget(zSortiment[i]);
        }
        zStalez = new QCheckBox(u"S&tálezelená r."_s, pgZakladni);
        zStalez->setObjectName(u"zStalez"_s);
        zStalez->setTristate(true);
        auto *f = new QFormLayout;
        zVyska = PoleDatabanky::Edit(pgZakladni, "zVyska");
        zSirka = PoleDatabanky::Edit(pgZakladni, "zSirka");
        zVek = PoleDatabanky::Edit(pgZakladni, "zVek");
        zPuvod = PoleDatabanky::Edit(pgZakladni, "zPuvod");
        zPuvod->setMaxLength(20);
        zKveteOd = PoleDatabanky::Edit(pgZakladni, "zKveteOd");
        zMalyDo = PoleDatabanky::Edit(pgZakladni, "zMalyDo");
        zRost = PoleDatabanky::Seznam(pgZakladni, "zRost", {u"- ? -"_s, u"domácí"_s, u"zdomácnělá"_s, u"cizí"_s, u"hybrid"_s});
        zKvety = PoleDatabanky::Seznam(pgZakladni, "zKvety", {u"- ? -"_s, u"vonné"_s, u"bez vůně"_s, u"páchnoucí"_s});
        zAtrList = PoleDatabanky::Seznam(pgZakladni, "zAtrList", PolozkyAtraktivity());
        zAtrKvet = PoleDatabanky::Seznam(pgZakladni, "zAtrKvet", PolozkyAtraktivity());
        zAtrPlod = PoleDatabanky::Seznam(pgZakladni, "zAtrPlod", PolozkyAtraktivity());
        f->addRow(u"Výška [m]:"_s, zVyska);
        f->addRow(u"Šířka [m]:"_s, zSirka);
        f->addRow(u"Věk [r]:"_s, zVek);
        f->addRow(u"Původ:"_s, zPuvod);
        f->addRow(u"Rostlina:"_s, zRost);
        f->addRow(u"Kvete od roku:"_s, zKveteOd);
        f->addRow(u"Do:"_s, zMalyDo);
        f->addRow(u"Květy:"_s, zKvety);
        auto *atr = new QHBoxLayout;
        for (QComboBox *c : {zAtrList, zAtrKvet, zAtrPlod}) atr->addWidget(c);
        f->addRow(u"Atraktivita:"_s, atr);
        g->addWidget(typ, 0, 0);
        g->addWidget(vzrust, 0, 1);
        g->addWidget(sortiment, 0, 2);
        g->addWidget(zStalez, 1, 0, 1, 3);
        g->addLayout(f, 2, 0, 1, 3);
        // The tree model editor of this plant, with the record as the controls now show it
        // (a wrong number is reported and nothing opens).
        b3DModel = new QPushButton(u"3D model"_s, pgZakladni);
        b3DModel->setObjectName(u"b3DModel"_s);
        b3DModel->setToolTip(u"Upravit či vytvořit 3D model rostliny"_s);
        b3DModel->setAutoDefault(false);
        connect(b3DModel, &QPushButton::clicked, this, [this] {
            if (!d) return;
            VzorForm::SpustSOsetrenim([this] {
                tDrevina r = w;
                NactiDo(r);
                TModelStromuForm::UkazProRostlinu(this, r);
            });
        });
        g->addWidget(b3DModel, 3, 0);
        g->setRowStretch(4, 1);
    }
    // Perennial, basic properties.
    pgTrvZakladni = new QWidget(Stranky);
    {
        auto *f = new QFormLayout(pgTrvZakladni);
        eTrvTyp = PoleDatabanky::Seznam(pgTrvZakladni, "eTrvTyp",
                                {u"trvalka"_s, u"travina"_s, u"cibulovina/hlíznatá"_s, u"kapradina"_s,
                                 u"vodní/bahenní"_s, u"jiná"_s});
        eTrvStalezel = PoleDatabanky::Seznam(pgTrvZakladni, "eTrvStalezel",
                                     {u"?"_s, u"není stálezelené"_s, u"v zimě zelené"_s, u"stálezelené"_s});
        eTrvVyskaOd = PoleDatabanky::Edit(pgTrvZakladni, "eTrvVyskaOd");
        eTrvVyskaDo = PoleDatabanky::Edit(pgTrvZakladni, "eTrvVyskaDo");
        eTrvKsMOd = PoleDatabanky::Edit(pgTrvZakladni, "eTrvKsMOd");
        eTrvKsMDo = PoleDatabanky::Edit(pgTrvZakladni, "eTrvKsMDo");
        eTrvPuvod = PoleDatabanky::Edit(pgTrvZakladni, "eTrvPuvod");
        eTrvPuvod->setMaxLength(20);
        f->addRow(u"Typ rostliny:"_s, eTrvTyp);
        f->addRow(u"Olistění:"_s, eTrvStalezel);
        auto dvojice = [](QWidget *a, QWidget *b) {
            auto *h = new QHBoxLayout;
            h->addWidget(a);
            h->addWidget(new QLabel(u"do:"_s));
            h->addWidget(b);
            return h;
        };
        f->addRow(u"Výška od:"_s, dvojice(eTrvVyskaOd, eTrvVyskaDo));
        f->addRow(u"Počet ks/m2 od:"_s, dvojice(eTrvKsMOd, eTrvKsMDo));
        f->addRow(u"Původ:"_s, eTrvPuvod);
        auto *mesice = new QGroupBox(u"Kvete v měsících:"_s, pgTrvZakladni);
        auto *gm = new QGridLayout(mesice);
        const char *const nazvy[12] = {"I. - leden",  "II. - únor",      "III. - březen", "IV. - duben",
                                       "V. - květen", "VI. - červen",    "VII. - červenec", "VIII. - srpen",
                                       "IX. - září",  "X. - říjen",      "XI. - listopad", "XII. - prosinec"};
        for (int i = 0; i < 12; ++i) {
            eKvety[i] = new QCheckBox(QString::fromUtf8(nazvy[i]), mesice);
            eKvety[i]->setObjectName(u"eKvety%1"_s.arg(i + 1, 2, 10, QLatin1Char('0')));
            gm->addWidget(eKvety[i], i % 6, i / 6);
        }
        f->addRow(mesice);
    }
    pgPoznamky = new QWidget(Stranky);
    {
        auto *l = new QVBoxLayout(pgPoznamky);
        auto *t = new QLabel(
            u"Zde můžete zapsat vlastní poznámky k rostlině. Tyto poznámky mohou být později tištěny spolu se seznamem rostlin."_s,
            pgPoznamky);
        t->setWordWrap(true);
        ePopis = new QPlainTextEdit(pgPoznamky);
        ePopis->setObjectName(u"ePopis"_s);
        l->addWidget(t);
        l->addWidget(ePopis, 1);
    }
    Stranky->addTab(pgZakladni, u"Základní vlastnosti"_s);
    Stranky->addTab(pgTrvZakladni, u"Základní vlastnosti"_s);
    Stranky->addTab(pgPoznamky, u"Vlastní poznámky"_s);
    frVlastniFotka = new TfrVlastniFotkaFrame(Stranky);
    Stranky->addTab(frVlastniFotka, u"Vlastní fotografie"_s);

    fHlavniLayout->addLayout(spolecne);
    fHlavniLayout->addWidget(Stranky, 1);

    auto tlacitko = [this](const QString &text, const QString &napoveda, const char *jmeno) {
        auto *b = new QPushButton(text, pDolni);
        b->setObjectName(QString::fromLatin1(jmeno));
        b->setToolTip(napoveda);
        b->setAutoDefault(false);
        fDolniLayout->insertWidget(fDolniLayout->count() - 1, b);
        return b;
    };
    bPredchozi = tlacitko(u"&Předchozí rostlina"_s, u"Zobrazit předchozí rostlinu"_s, "bPredchozi");
    bNasledujici = tlacitko(u"&Následující rostlina"_s, u"Zobrazit následující rostlinu"_s, "bNasledujici");
    bVratit = tlacitko(u"Vrátit změny"_s, u"Vzít zpět provedené změny"_s, "bVratit");
    connect(bPredchozi, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { Potvrd(-1); }); });
    connect(bNasledujici, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { Potvrd(1); }); });
    // Storno asks before unsaved changes are dropped.
    disconnect(btnStorno, &QPushButton::clicked, this, nullptr);
    connect(btnStorno, &QPushButton::clicked, this, [this] { reject(); });
    connect(bVratit, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { VratitZmeny(); }); });
    resize(560, 520);
}

void TDreviny1Form::Nastav(tDrevina *ad, int aPoradiVDatabance, int aPolozkaZkopirovanaZPoradi,
                           bool aUpravujemeNovouRostlinu) {
    d = ad;
    std::memcpy(&w, ad, sizeof w);
    std::memcpy(&kopie, ad, sizeof kopie);
    PoradiVDatabance = aPoradiVDatabance;
    PolozkaZkopirovanaZPoradi = aPolozkaZkopirovanaZPoradi;
    fUpravujemeNovouRostlinu = aUpravujemeNovouRostlinu;
    PosunVDatabance = 0;
    KopiePopis.clear();
    if (fPoznamky) {
        const tVlastniUdajORostline k = tVlastniUdajORostline::KlicRostliny(w);
        if (const tVlastniUdajORostline *u = fPoznamky->GetItem(k.Skupina, k.Cislo, k.Zadal)) KopiePopis = u->Popis;
    }
    frVlastniFotka->NASTAV(uint8_t(DrevinyDat::DejSkupinu(w)), int16_t(w.Cislo & 0x7FFF), int16_t(w.Zadal & 0x7FFF),
                           DrevinyDat::DejNarodniNazev(w), DrevinyDat::DejLatinskyNazev(w));
    JeDrevina = w.JeDrevina();
    setWindowTitle(UNI::TextSeZavorkou(u"Vlastnosti rostliny"_s, JeDrevina ? u"dřevina"_s : u"trvalka/tráva"_s));
    Stranky->setTabVisible(0, JeDrevina);
    Stranky->setTabVisible(1, !JeDrevina);
    Stranky->setCurrentIndex(JeDrevina ? 0 : 1);
    bPredchozi->setEnabled(!fUpravujemeNovouRostlinu);
    bNasledujici->setEnabled(!fUpravujemeNovouRostlinu);
    Napln();
    ePopis->setPlainText(KopiePopis);
}

void TDreviny1Form::Napln() {
    fNastaveno = false;
    dLat->setText(DrevinyDat::DejLatinskyNazev(w));
    dCes->setText(DrevinyDat::DejNarodniNazev(w));
    dAutor->setText(DrevinyDat::DejAutora(w));
    if (JeDrevina) {
        const tCharakt &c = w.Cha;
        (c.Typ == 1 ? zList : c.Typ == 2 ? zJina : zJehlic)->setChecked(true);
        (c.Vzrust == 0 ? zStrom : c.Vzrust == 1 ? zKer : zPop)->setChecked(true);
        zStalez->setCheckState(c.Stalezel == 1 ? Qt::Unchecked : c.Stalezel == 2 ? Qt::Checked : Qt::PartiallyChecked);
        zVyska->setText(UNI::KratkyTvarCisla(c.Vyska / 100.0));
        zSirka->setText(UNI::KratkyTvarCisla(c.Sirka / 100.0));
        zVek->setText(QString::number(c.Vek));
        zSortiment[c.Sortiment == 2 ? 1 : c.Sortiment == 4 ? 2 : 0]->setChecked(true);
        zPuvod->setText(DrevinyDat::DejPuvod(w));
        zRost->setCurrentIndex(c.Puvod2 < zRost->count() ? c.Puvod2 : 0);
        zKveteOd->setText(QString::number(c.KvetyOd));
        zMalyDo->setText(QString::number(c.KorunaZlom));
        zKvety->setCurrentIndex(c.KvetyVune < zKvety->count() ? c.KvetyVune : 0);
        zAtrList->setCurrentIndex(c.aListy < 4 ? c.aListy : 0);
        zAtrKvet->setCurrentIndex(c.aKvety < 4 ? c.aKvety : 0);
        zAtrPlod->setCurrentIndex(c.aPlody < 4 ? c.aPlody : 0);
    } else {
        const tCharaktTrvalky &t = w.TrvCha;
        eTrvTyp->setCurrentIndex(t.Typ < 6 ? t.Typ : 0);
        eTrvStalezel->setCurrentIndex(t.Stalezel < 4 ? t.Stalezel : 0);
        UNI::ZobrazDesetinneCislo(eTrvVyskaOd, t.VyskaOd / 100.0);
        UNI::ZobrazDesetinneCislo(eTrvVyskaDo, t.VyskaDo / 100.0);
        UNI::ZobrazCeleCislo(eTrvKsMOd, t.KsMOd);
        UNI::ZobrazCeleCislo(eTrvKsMDo, t.KsMDo);
        eTrvPuvod->setText(DrevinyDat::DejPuvod(w));
        for (int i = 0; i < 12; ++i) eKvety[i]->setChecked(t.KvetyMesice[i] != 0);
    }
    fNastaveno = true;
}

void TDreviny1Form::NactiDo(tDrevina &r) {
    if (!fNastaveno) return;
    // Everything is read into a copy first, so a wrong number leaves r as it was.
    tDrevina n;
    std::memcpy(&n, &r, sizeof n);
    // A name is rewritten only when it changed, so that an untouched record stays the same
    // byte for byte (what follows a name in its field is kept).
    auto nazev = [&n](const QString &text, QString (*dej)(const tDrevina &), void (*nastav)(tDrevina &, const QString &)) {
        if (text != dej(n)) nastav(n, text);
    };
    nazev(dLat->text(), DrevinyDat::DejLatinskyNazev, DrevinyDat::NastavLatinskyNazev);
    nazev(dCes->text(), DrevinyDat::DejNarodniNazev, DrevinyDat::NastavNarodniNazev);
    nazev(dAutor->text(), DrevinyDat::DejAutora, DrevinyDat::NastavAutora);
    if (JeDrevina) {
        tCharakt &c = n.Cha;
        // A stored value that shows as a choice stays as it is while that choice is kept, so
        // an untouched record is not rewritten.
        auto volba = [](uint8_t &pole, int zobrazeno, int zvoleno, uint8_t hodnota) {
            if (zobrazeno != zvoleno) pole = hodnota;
        };
        const int typ = zList->isChecked() ? 1 : zJina->isChecked() ? 2 : 0;
        volba(c.Typ, c.Typ == 1 ? 1 : c.Typ == 2 ? 2 : 0, typ, uint8_t(typ));
        const int vzrust = zStrom->isChecked() ? 0 : zKer->isChecked() ? 1 : 2;
        volba(c.Vzrust, c.Vzrust == 0 ? 0 : c.Vzrust == 1 ? 1 : 2, vzrust, uint8_t(vzrust));
        const Qt::CheckState s = zStalez->checkState();
        const int stalez = s == Qt::Unchecked ? 1 : s == Qt::Checked ? 2 : 0;
        volba(c.Stalezel, c.Stalezel == 1 || c.Stalezel == 2 ? c.Stalezel : 0, stalez, uint8_t(stalez));
        c.Vyska = CentimetryZEditu(zVyska, true);
        c.Sirka = CentimetryZEditu(zSirka, true);
        c.Vek = CeleZEditu(zVek, true);
        const int sortiment = zSortiment[1]->isChecked() ? 1 : zSortiment[2]->isChecked() ? 2 : 0;
        volba(c.Sortiment, c.Sortiment == 2 ? 1 : c.Sortiment == 4 ? 2 : 0, sortiment, uint8_t(1 << sortiment));
        nazev(zPuvod->text(), DrevinyDat::DejPuvod, DrevinyDat::NastavPuvod);
        volba(c.Puvod2, c.Puvod2 < zRost->count() ? c.Puvod2 : 0, zRost->currentIndex(), uint8_t(zRost->currentIndex()));
        c.KvetyOd = CeleZEditu(zKveteOd, true);
        c.KorunaZlom = CeleZEditu(zMalyDo, true);
        volba(c.KvetyVune, c.KvetyVune < 4 ? c.KvetyVune : 0, zKvety->currentIndex(), uint8_t(zKvety->currentIndex()));
        volba(c.aListy, c.aListy < 4 ? c.aListy : 0, zAtrList->currentIndex(), uint8_t(zAtrList->currentIndex()));
        volba(c.aKvety, c.aKvety < 4 ? c.aKvety : 0, zAtrKvet->currentIndex(), uint8_t(zAtrKvet->currentIndex()));
        volba(c.aPlody, c.aPlody < 4 ? c.aPlody : 0, zAtrPlod->currentIndex(), uint8_t(zAtrPlod->currentIndex()));
    } else {
        tCharaktTrvalky &t = n.TrvCha;
        t.Typ = uint8_t(eTrvTyp->currentIndex());
        t.Stalezel = uint8_t(eTrvStalezel->currentIndex());
        t.VyskaOd = CentimetryZEditu(eTrvVyskaOd, false);
        t.VyskaDo = CentimetryZEditu(eTrvVyskaDo, false);
        t.KsMOd = CeleZEditu(eTrvKsMOd, false);
        t.KsMDo = CeleZEditu(eTrvKsMDo, false);
        // Empty counts stay empty edits; the heights keep their normal form.
        UNI::ZobrazDesetinneCislo(eTrvVyskaOd, t.VyskaOd / 100.0);
        UNI::ZobrazDesetinneCislo(eTrvVyskaDo, t.VyskaDo / 100.0);
        nazev(eTrvPuvod->text().trimmed(), DrevinyDat::DejPuvod, DrevinyDat::NastavPuvod);
        for (int i = 0; i < 12; ++i) t.KvetyMesice[i] = eKvety[i]->isChecked();
    }
    std::memcpy(&r, &n, sizeof r);
}

QString TDreviny1Form::TextPoznamky() const {
    // Trailing empty lines are dropped; the first line always stays.
    QStringList radky = ePopis->toPlainText().split(u'\n');
    while (radky.size() > 1 && radky.back().trimmed().isEmpty()) radky.removeLast();
    return radky.join(u'\n');
}

bool TDreviny1Form::Zmeneno() {
    if (!d || !fNastaveno) return false;
    tDrevina r;
    std::memcpy(&r, &w, sizeof r);
    NactiDo(r);
    return std::memcmp(&r, d, sizeof r) != 0;
}

void TDreviny1Form::Uloz(const tDrevina &r, const QString &popis) {
    if (!fDb) throw ExHortana(u"Databanka rostlin není otevřena."_s);
    // The databank writes the file first and takes the record only when that succeeded; the
    // caller's record follows the databank, never ahead of it.
    fDb->WStrom(PoradiVDatabance, r);
    if (const tDrevina *ulozeny = fDb->RStrom_P(PoradiVDatabance)) std::memcpy(d, ulozeny, sizeof *d);
    else std::memcpy(d, &r, sizeof *d);
    if (fPoznamky) {
        const tVlastniUdajORostline k = tVlastniUdajORostline::KlicRostliny(r);
        if (!popis.trimmed().isEmpty()) {
            auto u = std::make_unique<tVlastniUdajORostline>(k);
            u->Popis = popis;
            fPoznamky->WriteItem(std::move(u));
        } else {
            fPoznamky->DeleteItem(k.Skupina, k.Cislo, k.Zadal);
        }
    }
    // A copied plant's own tree model is copied by the tree model subsystem once it exists.
    PolozkaZkopirovanaZPoradi = -1;
}

void TDreviny1Form::Potvrd(int posun) {
    if (!d) return;
    // The working record carries what the controls do not show.
    tDrevina r;
    std::memcpy(&r, &w, sizeof r);
    NactiDo(r);
    PosunVDatabance = posun;
    const QString popis = TextPoznamky();
    if (std::memcmp(&r, d, sizeof r) == 0 && popis == KopiePopis) {
        fNastaveno = false;
        done(ModalniVysledek::mrCancel);
        return;
    }
    Uloz(r, popis);
    fNastaveno = false;
    done(ModalniVysledek::mrOk);
}

void TDreviny1Form::OKClick() { Potvrd(0); }

void TDreviny1Form::reject() {
    bool zmeneno = false;
    // A wrong number while closing counts as a change: the question keeps the user's text.
    try {
        zmeneno = Zmeneno();
    } catch (const ExHortana &) {
        zmeneno = true;
    }
    if (zmeneno && UNI::DotazAnoNeStorno(u"Opravdu chcete zrušit provedené změny?"_s) != 1) return;
    PosunVDatabance = 0;
    fNastaveno = false;
    TVzorBezPaneluOkForm::reject();
}

void TDreviny1Form::VratitZmeny() {
    if (UNI::DotazAnoNeStorno(u"Opravdu chcete vrátit všechny původní hodnoty?"_s) != 1) return;
    std::memcpy(&w, &kopie, sizeof w);
    Napln();
}

// --- the kind of a new record ------------------------------------------------------------------

namespace TDrevinyVyberTypuPolozkyForm {
int Vyber(QWidget *rodic, const QString &zdroj) {
    TVzorBezPaneluOkForm f(rodic);
    f.setObjectName(u"DrevinyVyberTypuPolozkyForm"_s);
    f.setWindowTitle(u"Nová položka"_s);
    auto *l = new QVBoxLayout;
    QRadioButton *volby[3] = {
        new QRadioButton(zdroj.isEmpty() ? u"Kopie vybrané rostliny"_s : u"Kopie rostliny %1"_s.arg(zdroj), f.pHlavni),
        new QRadioButton(u"Nová dřevina"_s, f.pHlavni), new QRadioButton(u"Nová trvalka/tráva"_s, f.pHlavni)};
    for (int i = 0; i < 3; ++i) {
        volby[i]->setObjectName(u"rbTyp%1"_s.arg(i));
        l->addWidget(volby[i]);
    }
    volby[0]->setEnabled(!zdroj.isEmpty());
    volby[zdroj.isEmpty() ? 1 : 0]->setChecked(true);
    qobject_cast<QVBoxLayout *>(f.pHlavni->layout())->addLayout(l);
    if (f.exec() != ModalniVysledek::mrOk) return -1;
    for (int i = 0; i < 3; ++i)
        if (volby[i]->isChecked()) return i;
    return -1;
}
} // namespace TDrevinyVyberTypuPolozkyForm
