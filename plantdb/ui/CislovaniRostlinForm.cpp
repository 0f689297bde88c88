/*
 * Builds and runs the dialog that sets how a project's plants are numbered and labelled. Nastav
 * gives it the project, and the first showEvent fills the pages through Napln. The hand-given
 * numbers are edited in the copy aVl, while aCi holds the computed ones; after a change the grids
 * are refilled and KontrolaStartu checks the first automatic number again. PovolAkce sets what is
 * enabled. NactiNastaveni gathers the controls into one settings record, which OKClick and
 * ZafixovatCisla pass to UpravaCislovani together with both lists.
 */
#include "plantdb/ui/CislovaniRostlinForm.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <map>

#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "core/ui/OznaceniRadku.h"
#include "core/ui/UNIVstup.h"
#include "plantdb/UpravaCislovani.h"
#include "plantdb/ZaznamyRostlinProjektu.h"
#include "plantdb/ui/frCislovani.h"
#include "project/Projekt.h"

namespace {
// Returns the pointer it was given, with its own type, so a control can be created, named and
// assigned to its member in one expression.
template <class W> W *PojmenujCislovani(W *w, const char *jmeno) {
    w->setObjectName(QString::fromLatin1(jmeno));
    return w;
}

// Asks the registered plant service for the name; without a service the name stays empty and the
// row still shows its number and counts. The call also fills the group, which is not needed here.
QString LatinskyNazevRadku(const tProjekt *projekt, int rostlina) {
    QString nazev;
    int skupina = 0;
    if (const IDrevinyProjektu *d = SluzbyProjektu::Dreviny()) d->DejUdajeRostliny(projekt, rostlina, nazev, skupina);
    return nazev;
}

// The limits make a later conversion lossless: NactiNastaveni stores these values as uint8_t, and
// 50 fits. The lower limit is a parameter because the first word must give at least one character,
// while the other lengths may be 0.
QSpinBox *DelkaZkratky(QWidget *rodic, const char *jmeno, int od) {
    auto *s = PojmenujCislovani(new QSpinBox(rodic), jmeno);
    s->setRange(od, 50);
    return s;
}
} // namespace

// Builds the five pages, connects the controls and prepares the style frames. No project is known
// yet, so nothing here may read Pr; the values come later from Napln.
TCislovaniRostlinForm::TCislovaniRostlinForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Číslování rostlin"));
    setProperty("HelpContext", 116);
    pcStranky = PojmenujCislovani(new QTabWidget(pHlavni), "pcStranky");
    // Every tab in sight with its whole name: no scroll arrows, no elided names.
    pcStranky->setUsesScrollButtons(false);
    pcStranky->setElideMode(Qt::ElideNone);
    fHlavniLayout->addWidget(pcStranky);

    // "Základní nastavení"
    tsZakladni = new QWidget;
    auto *lz = new QVBoxLayout(tsZakladni);
    auto *gDruh = new QGroupBox(QStringLiteral("Používaný druh popisků:"), tsZakladni);
    auto *ld = new QHBoxLayout(gDruh);
    rbCisla = PojmenujCislovani(new QRadioButton(QStringLiteral("čísla &taxonů"), gDruh), "rbCisla");
    rbZkratky = PojmenujCislovani(new QRadioButton(QStringLiteral("&zkratky názvů taxonů"), gDruh), "rbZkratky");
    ld->addWidget(rbCisla);
    ld->addWidget(rbZkratky);
    lz->addWidget(gDruh);
    auto *gZobr = new QGroupBox(QStringLiteral("Zobrazení čísel/zkratek na výkrese:"), tsZakladni);
    auto *lzo = new QVBoxLayout(gZobr);
    ePovolitZobrazeni =
        PojmenujCislovani(new QCheckBox(QStringLiteral("Zo&brazovat čísla/zkratky"), gZobr), "ePovolitZobrazeni");
    lzo->addWidget(ePovolitZobrazeni);
    auto *gKind = new QGroupBox(QStringLiteral("Zobrazovat:"), gZobr);
    auto *lk = new QVBoxLayout(gKind);
    const char *zobrTexty[4] = {"čí&sla/zkratky taxonů", "&inventarizační kódy",
                                "čísla/zkratky, za nimi inventarizační &kódy",
                                "inventarizační kódy, za &nimi čísla/zkratky"};
    // The position of a button carries its meaning: Napln and NactiNastaveni translate index i to
    // DruhCislovani i + 1, so the texts cannot be reordered without changing the stored values.
    for (int i = 0; i < 4; ++i) {
        rbZobrazovat[i] = new QRadioButton(QString::fromUtf8(zobrTexty[i]), gKind);
        rbZobrazovat[i]->setObjectName(QStringLiteral("rbZobrazovat%1").arg(i));
        lk->addWidget(rbZobrazovat[i]);
    }
    lzo->addWidget(gKind);
    eNeuvadetMnozstvi = PojmenujCislovani(
        new QCheckBox(QStringLiteral("Neuvádět &množství rostlin ve skupině či řadě"), gZobr), "eNeuvadetMnozstvi");
    lzo->addWidget(eNeuvadetMnozstvi);
    lz->addWidget(gZobr);
    auto *radekRamcu = new QHBoxLayout;
    frStavajici = PojmenujCislovani(new TfrCislovaniFrame(tsZakladni), "frStavajici");
    frStavajici->setTitle(QStringLiteral("Stávající rostliny - formát popisků, písmo, čáry:"));
    frNove = PojmenujCislovani(new TfrCislovaniFrame(tsZakladni), "frNove");
    frNove->setTitle(QStringLiteral("Nové rostliny - formát popisků, písmo, čáry:"));
    radekRamcu->addWidget(frStavajici);
    radekRamcu->addWidget(frNove);
    lz->addLayout(radekRamcu);
    lz->addStretch(1);
    pcStranky->addTab(tsZakladni, QStringLiteral("Základní nastavení"));

    // "Podrobné nastavení formátu"
    tsPodrobne = new QWidget;
    auto *lp = new QVBoxLayout(tsPodrobne);
    auto *poznamka = new QLabel(
        QStringLiteral("Chcete-li pro některou kategorii rostlin nastavit formátování, zapněte u ní přepínač "
                       "\"Povolit\" a formát vyplňte. Nastavení je možné kopírovat. Kategorie, u kterých nastavení "
                       "nepovolíte, použijí formát podle základního nastavení."),
        tsPodrobne);
    poznamka->setWordWrap(true);
    lp->addWidget(poznamka);
    sbKategorie = PojmenujCislovani(new QScrollArea(tsPodrobne), "sbKategorie");
    sbKategorie->setWidgetResizable(true);
    auto *obsah = new QWidget;
    auto *lo = new QGridLayout(obsah);
    const char *nadpisy[4] = {"Jehličnaté rostliny:", "Listnaté rostliny:", "Popínavé rostliny:",
                              "Trvalky, trávy apod.:"};
    // Conifers and deciduous plants have a tree and a shrub pair each, the others one pair.
    const int prvniRamecSkupiny[4] = {0, 4, 8, 10};
    // Counts grid rows. A heading takes a row across both columns and each pair of frames the next
    // one: the first heading is in row 0, frames 0 and 1 in row 1, frames 2 and 3 in row 2, the
    // second heading in row 3. Each group must start at an even frame, or its heading would split
    // a pair.
    int radek = 0;
    for (int i = 0; i < 12; ++i) {
        for (int s = 0; s < 4; ++s)
            if (prvniRamecSkupiny[s] == i) {
                auto *l = new QLabel(QString::fromUtf8(nadpisy[s]), obsah);
                QFont f = l->font();
                f.setBold(true);
                l->setFont(f);
                lo->addWidget(l, radek++, 0, 1, 2);
            }
        frKategorie[i] = new TfrCislovaniFrame(obsah);
        frKategorie[i]->setObjectName(QStringLiteral("frKategorie%1").arg(i));
        lo->addWidget(frKategorie[i], radek, i % 2);
        if (i % 2 == 1) ++radek;
    }
    sbKategorie->setWidget(obsah);
    lp->addWidget(sbKategorie, 1);
    pcStranky->addTab(tsPodrobne, QStringLiteral("Podrobné nastavení formátu"));

    // "Číslování"
    tsCislovani = new QWidget;
    auto *lc = new QVBoxLayout(tsCislovani);
    auto *gVl = new QGroupBox(QStringLiteral("Vlastní číslování:"), tsCislovani);
    auto *lvl = new QVBoxLayout(gVl);
    eVlastniCislovani =
        PojmenujCislovani(new QCheckBox(QStringLiteral("Používat &vlastní číslování"), gVl), "eVlastniCislovani");
    lvl->addWidget(eVlastniCislovani);
    lvl->addWidget(new QLabel(QStringLiteral("Tabulka s vlastním číslováním:"), gVl));
    auto *radekTabulky = new QHBoxLayout;
    gVlastni = PojmenujCislovani(new QTableWidget(gVl), "gVlastni");
    radekTabulky->addWidget(gVlastni, 1);
    auto *tlacitka = new QVBoxLayout;
    bPridat = PojmenujCislovani(new QPushButton(QStringLiteral("&Přidat"), gVl), "bPridat");
    bUpravit = PojmenujCislovani(new QPushButton(QStringLiteral("&Upravit"), gVl), "bUpravit");
    bOdstranit = PojmenujCislovani(new QPushButton(QStringLiteral("O&dstranit"), gVl), "bOdstranit");
    bZafixovat = PojmenujCislovani(new QPushButton(QStringLiteral("&Zafixovat čísla"), gVl), "bZafixovat");
    bZafixovat->setToolTip(QStringLiteral(
        "Zafixovat čísla - aktuální přiřazení čísel rostlin se zkopíruje do vlastního číslování, takže se čísla "
        "nezmění, ani když přidáte do projektu nové rostliny nebo některé z výkresu odstraníte"));
    bOdstranitVse = PojmenujCislovani(new QPushButton(QStringLiteral("Odstranit vš&e"), gVl), "bOdstranitVse");
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter could press one
    // of these instead of confirming the dialog.
    for (QPushButton *b : {bPridat, bUpravit, bOdstranit, bZafixovat, bOdstranitVse}) {
        b->setAutoDefault(false);
        tlacitka->addWidget(b);
    }
    tlacitka->addStretch(1);
    radekTabulky->addLayout(tlacitka);
    lvl->addLayout(radekTabulky);
    lc->addWidget(gVl, 1);
    auto *gPostup = new QGroupBox(QStringLiteral("Postup při číslování:"), tsCislovani);
    auto *lpo = new QVBoxLayout(gPostup);
    rbVse = PojmenujCislovani(new QRadioButton(QStringLiteral("číslovat všechny rostliny do&hromady"), gPostup), "rbVse");
    rbNejprveViditelne = PojmenujCislovani(
        new QRadioButton(QStringLiteral("číslovat &nejprve viditelné rostliny, pak ostatní"), gPostup),
        "rbNejprveViditelne");
    lpo->addWidget(rbVse);
    lpo->addWidget(rbNejprveViditelne);
    lc->addWidget(gPostup);
    auto *gUpr = new QGroupBox(QStringLiteral("Upřesnění:"), tsCislovani);
    auto *lu = new QGridLayout(gUpr);
    auto *lOd = new QLabel(QStringLiteral("Automatické číslování od:"), gUpr);
    eCislovatOd = PojmenujCislovani(new QLineEdit(gUpr), "eCislovatOd");
    lOd->setBuddy(eCislovatOd);
    lAuto = PojmenujCislovani(new QLabel(gUpr), "lAuto");
    lu->addWidget(lOd, 0, 0);
    lu->addWidget(eCislovatOd, 0, 1);
    lu->addWidget(lAuto, 0, 2);
    ePoSkupinach = PojmenujCislovani(
        new QCheckBox(QStringLiteral("&Samostatně různé skupiny (jehličnany, listnáče...)"), gUpr), "ePoSkupinach");
    lu->addWidget(ePoSkupinach, 1, 0, 1, 3);
    lc->addWidget(gUpr);
    pcStranky->addTab(tsCislovani, QStringLiteral("Číslování"));

    // "Zkratky názvů"
    tsZkratky = new QWidget;
    auto *lzk = new QVBoxLayout(tsZkratky);
    auto *gPrav = new QGroupBox(QStringLiteral("Pravidla pro vytváření zkratek názvů:"), tsZkratky);
    auto *lpr = new QGridLayout(gPrav);
    eDelka1 = DelkaZkratky(gPrav, "eDelka1", 1);
    eDelka2 = DelkaZkratky(gPrav, "eDelka2", 0);
    eDelkaDalsi = DelkaZkratky(gPrav, "eDelkaDalsi", 0);
    ePridatZnaku = DelkaZkratky(gPrav, "ePridatZnaku", 0);
    const char *delkyTexty[4] = {"Počet znaků, které se použijí z prvního slova:",
                                 "Počet znaků, které se použijí z druhého slova:",
                                 "Počet znaků, které se použijí z dalších slov:",
                                 "Povolené prodloužení stejně začínajících slov:"};
    QSpinBox *delky[4] = {eDelka1, eDelka2, eDelkaDalsi, ePridatZnaku};
    for (int i = 0; i < 4; ++i) {
        auto *l = new QLabel(QString::fromUtf8(delkyTexty[i]), gPrav);
        l->setBuddy(delky[i]);
        lpr->addWidget(l, i, 0);
        lpr->addWidget(delky[i], i, 1);
    }
    eNezkracovat = PojmenujCislovani(new QCheckBox(QStringLiteral("Použít &celý název (nezkracovat)"), gPrav), "eNezkracovat");
    ePotlacitKultivary =
        PojmenujCislovani(new QCheckBox(QStringLiteral("Potlačit názvy &kultivarů"), gPrav), "ePotlacitKultivary");
    ePotlacitDruhove = PojmenujCislovani(
        new QCheckBox(QStringLiteral("Potlačit &druhové názvy (vše mezi prvním slovem a kultivarem)"), gPrav),
        "ePotlacitDruhove");
    ePotlacitApostrofy = PojmenujCislovani(
        new QCheckBox(QStringLiteral("U zkratek potlačit &apostrofy kolem kultivarů"), gPrav), "ePotlacitApostrofy");
    ePotlacitMezery = PojmenujCislovani(
        new QCheckBox(QStringLiteral("U zkratek potlačit &mezery, slova začít velkým písmenem (PiOmo)"), gPrav),
        "ePotlacitMezery");
    // Rows 0 to 3 are taken by the four lengths above, so the check boxes start at row 4.
    int r = 4;
    for (QCheckBox *c : {eNezkracovat, ePotlacitKultivary, ePotlacitDruhove, ePotlacitApostrofy, ePotlacitMezery})
        lpr->addWidget(c, r++, 0, 1, 2);
    lzk->addWidget(gPrav);
    auto *gNaz = new QGroupBox(QStringLiteral("Názvosloví:"), tsZkratky);
    auto *ln = new QVBoxLayout(gNaz);
    rbVedecke = PojmenujCislovani(new QRadioButton(QStringLiteral("&Vědecké názvosloví"), gNaz), "rbVedecke");
    rbNarodni = PojmenujCislovani(new QRadioButton(QStringLiteral("&Národní názvosloví"), gNaz), "rbNarodni");
    eDoplnitKultivary =
        PojmenujCislovani(new QCheckBox(QStringLiteral("K národnímu názvu &přidat kultivar"), gNaz), "eDoplnitKultivary");
    ln->addWidget(rbVedecke);
    ln->addWidget(rbNarodni);
    ln->addWidget(eDoplnitKultivary);
    lzk->addWidget(gNaz);
    lzk->addStretch(1);
    pcStranky->addTab(tsZkratky, QStringLiteral("Zkratky názvů"));

    // "Aktuální přiřazení čísel a zkratek"
    tsPrirazeni = new QWidget;
    auto *la = new QVBoxLayout(tsPrirazeni);
    gPrirazeni = PojmenujCislovani(new QTableWidget(tsPrirazeni), "gPrirazeni");
    la->addWidget(gPrirazeni);
    pcStranky->addTab(tsPrirazeni, QStringLiteral("Aktuální přiřazení čísel a zkratek"));

    // Both tables are filled by NaplnMrizku and so need the same four columns. Column 1, the plant
    // name, takes the spare width.
    for (QTableWidget *g : {gVlastni, gPrirazeni}) {
        g->setColumnCount(4);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->verticalHeader()->hide();
        g->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    }
    gVlastni->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is built anew at each request from the buttons, so its texts and enabled states are
    // those PovolAkce last left on them.
    connect(gVlastni, &QWidget::customContextMenuRequested, this, [this](const QPoint &kde) {
        QMenu m(this);
        const auto polozka = [&](QPushButton *b, void (TCislovaniRostlinForm::*f)()) {
            QAction *a = m.addAction(b->text());
            a->setEnabled(b->isEnabled());
            // The handler copies f, because polozka has already returned, and its parameters are
            // gone, when the user picks an item.
            connect(a, &QAction::triggered, this, [this, f] { VzorForm::SpustSOsetrenim([this, f] { (this->*f)(); }); });
        };
        polozka(bPridat, &TCislovaniRostlinForm::Pridat);
        polozka(bUpravit, &TCislovaniRostlinForm::Upravit);
        polozka(bOdstranit, &TCislovaniRostlinForm::Odstranit);
        polozka(bZafixovat, &TCislovaniRostlinForm::ZafixovatCisla);
        polozka(bOdstranitVse, &TCislovaniRostlinForm::OdstranitVse);
        m.exec(gVlastni->viewport()->mapToGlobal(kde));
    });
    connect(gVlastni, &QTableWidget::cellDoubleClicked, this,
            [this] { VzorForm::SpustSOsetrenim([this] { Upravit(); }); });
    // Both signals are needed: the user can unmark a row that stays current, which changes the
    // selection but not the current cell, and VybranyRadek depends on the marking.
    connect(gVlastni, &QTableWidget::currentCellChanged, this, [this] { PovolAkce(); });
    connect(gVlastni, &QTableWidget::itemSelectionChanged, this, [this] { PovolAkce(); });
    const auto spoj = [this](QPushButton *b, void (TCislovaniRostlinForm::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] { VzorForm::SpustSOsetrenim([this, f] { (this->*f)(); }); });
    };
    spoj(bPridat, &TCislovaniRostlinForm::Pridat);
    spoj(bUpravit, &TCislovaniRostlinForm::Upravit);
    spoj(bOdstranit, &TCislovaniRostlinForm::Odstranit);
    spoj(bZafixovat, &TCislovaniRostlinForm::ZafixovatCisla);
    spoj(bOdstranitVse, &TCislovaniRostlinForm::OdstranitVse);
    // The clicked signal comes from the user's action and not from setChecked, so Napln can set
    // the boxes without starting a check or a sort while the lists are only half loaded.
    connect(eVlastniCislovani, &QCheckBox::clicked, this, [this] { KontrolaStartu(); });
    connect(ePoSkupinach, &QCheckBox::clicked, this, [this] { PoSkupinachKliknuto(); });
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{eNezkracovat, rbVedecke, rbNarodni, ePovolitZobrazeni})
        connect(b, &QAbstractButton::clicked, this, [this] { PovolAkce(); });
    // The category frames get Init when their page is opened, the two basic frames already in the
    // constructor. Napln and NactiNastaveni work with the category frames even if that page was
    // never shown, so filling and reading a frame must not depend on Init.
    connect(pcStranky, &QTabWidget::currentChanged, this, [this](int i) {
        if (pcStranky->widget(i) == tsPodrobne) {
            tPresypaciHodiny hodiny;
            for (TfrCislovaniFrame *f : frKategorie) f->Init();
        }
        PovolAkce();
    });

    pcStranky->setCurrentIndex(0);
    frStavajici->Init();
    frNove->Init();
    frStavajici->Nastav(true, false, true, -1);
    frNove->Nastav(true, false, false, -1);
    // Even frames stand for existing plants and odd ones for new plants, the same split as between
    // frStavajici and frNove above. Napln relies on it when it picks the style to show in a
    // category that has none, and kKategorie must keep the same order.
    for (int i = 0; i < 12; ++i) frKategorie[i]->Nastav(false, true, i % 2 == 0, kKategorie[i]);
    resize(760, 620);
}

// Only stores the pointer; the project must outlive its use here. It has to be set before the
// dialog is first shown, because a later show does not fill the controls again.
void TCislovaniRostlinForm::Nastav(tProjekt *aProjekt) { Pr = aProjekt; }

// A show event comes each time the dialog is shown, so the flag limits the filling to the first
// one; hiding and showing the dialog again keeps what the user has entered.
void TCislovaniRostlinForm::showEvent(QShowEvent *e) {
    if (!fNaplneno) {
        fNaplneno = true;
        Napln();
        // The dialog opens on its first page at its first control, the kind of labels in use.
        pcStranky->setCurrentWidget(tsZakladni);
        (rbZkratky->isChecked() ? rbZkratky : rbCisla)->setFocus(Qt::TabFocusReason);
        VzorForm::VycentrujNaHlavnimOkne(this);
    }
    TVzorBezPaneluOkForm::showEvent(e);
}

// Loads all the controls and both lists from the project, dropping what was in them. It runs at
// the first show and again after ZafixovatCisla; without a project the controls stay as built.
void TCislovaniRostlinForm::Napln() {
    if (!Pr) return;
    tCislovaniRostlin n;
    // The project's full record brings the label styles too. Any other numbering record offers
    // just the basic settings, so the styles in n keep their initial values, as does all of n when
    // there is no record.
    if (const tCislovaniRostlin *c = ZaznamyRostlinProjektu::Cislovani(Pr))
        n.Assign(*c);
    else if (const tCislovaniRostlinZaklad *z = Pr->DejCislovani())
        static_cast<tNastaveniCislovani &>(n) = z->Nastaveni();
    (n.PouzivatZkratky ? rbZkratky : rbCisla)->setChecked(true);
    ePovolitZobrazeni->setChecked(n.PovolitZobrazeni);
    // Kinds 0 and 1 both choose the first button, 2 the second and 4 the fourth. The upper bound
    // keeps a larger stored value, such as 9, inside the array of four by choosing the last.
    rbZobrazovat[n.DruhCislovani > 1 ? std::min(int(n.DruhCislovani) - 1, 3) : 0]->setChecked(true);
    eNeuvadetMnozstvi->setChecked(n.NeuvadetMnozstvi);
    eVlastniCislovani->setChecked(n.VlastniCislovani);
    (n.NejprveViditelne ? rbNejprveViditelne : rbVse)->setChecked(true);
    eCislovatOd->setText(QString::number(n.CislovatOd));
    ePoSkupinach->setChecked(n.PoSkupinach);
    eDelka1->setValue(n.ZkratkyDelka1);
    eDelka2->setValue(n.ZkratkyDelka2);
    eDelkaDalsi->setValue(n.ZkratkyDelkaDalsi);
    ePridatZnaku->setValue(n.ZkratkyPridatZnaku);
    eNezkracovat->setChecked(n.ZkratkyNezkracovat);
    ePotlacitKultivary->setChecked(n.PotlacitNazvyKultivaru);
    ePotlacitDruhove->setChecked(n.PotlacitDruhoveNazvy);
    ePotlacitApostrofy->setChecked(n.ZkratkyPotlacitApostrofy);
    ePotlacitMezery->setChecked(n.ZkratkyPotlacitMezery);
    (n.ZkratkyNarodniNazvy ? rbNarodni : rbVedecke)->setChecked(true);
    eDoplnitKultivary->setChecked(n.ZkratkyNarodniDoplnitOKultivary);
    frStavajici->NastavData(&n.CislovaniStavajici, true);
    frNove->NastavData(&n.CislovaniNove, true);
    for (int i = 0; i < 12; ++i) {
        if (const tCislovaniRostlinUpresneni0 *u = n.CislovaniUpresneni.DejCislovaniProKategorii(kKategorie[i])) {
            frKategorie[i]->NastavData(u, true);
        } else {
            // A category without its own style shows the basic one, so switching it on starts from
            // the format in use. The switch is turned off after NastavData, so that the filled-in
            // data cannot leave it on, and PovolAkce then adjusts the frame to it. NactiNastaveni
            // recognises such a category by this switch.
            frKategorie[i]->NastavData(i % 2 == 0 ? &n.CislovaniStavajici : &n.CislovaniNove, true);
            frKategorie[i]->eZapnuto->setChecked(false);
            frKategorie[i]->PovolAkce();
        }
    }
    // The buttons and grids work on these copies. Both must be loaded before NaplnMrizky, which
    // takes the counts for the hand-given rows from aCi, and before KontrolaStartu, which works
    // out the lowest start from aVl.
    aVl.CopyFrom(Pr->CislaVlastni);
    aCi.CopyFrom(Pr->Cisla);
    NaplnMrizky();
    KontrolaStartu();
    PovolAkce();
}

// Fills either table; vlastni says that the list is the hand-given one. The first column and its
// heading follow the label kind chosen on the first page at the time of the call.
void TCislovaniRostlinForm::NaplnMrizku(QTableWidget *g, const tCislaRostlin &l, bool vlastni) {
    const bool zkratky = rbZkratky->isChecked();
    g->setHorizontalHeaderLabels({zkratky ? QStringLiteral("Zkratka") : QStringLiteral("Číslo"),
                                  QStringLiteral("Název rostliny"), QStringLiteral("Viditelné"),
                                  QStringLiteral("Celkem")});
    g->setRowCount(l.Count());
    for (int i = 0; i < l.Count(); ++i) {
        const tCisloRostlinyObj *c = l[i];
        // The hand-given list keeps no counts: they come from the computed entry of the plant.
        const tCisloRostlinyObj *pocty = c;
        if (vlastni) {
            // The lists may be in different orders, so the entry is found by plant and not by row.
            // A plant with no computed entry falls back to its own entry.
            const int j = aCi.NajdiPoradi_Nesetrideno(c->Rost);
            if (j >= 0) pocty = aCi[j];
        }
        // The number is taken from the listed entry but the abbreviation from the computed one. A
        // plant with number 7 by hand and 3 computed therefore shows 7 in the hand-given table,
        // with the computed counts beside it.
        const QString prvni = zkratky ? pocty->Zkratka : QString::number(c->Cislo);
        const QString texty[4] = {prvni, LatinskyNazevRadku(Pr, c->Rost), QString::number(pocty->PocetViditelnych),
                                  QString::number(pocty->PocetCelkem)};
        for (int k = 0; k < 4; ++k) {
            auto *polozka = new QTableWidgetItem(texty[k]);
            // Numbers and counts are aligned right, abbreviations and names left.
            const bool vpravo = k >= 2 || (k == 0 && !zkratky);
            polozka->setTextAlignment(Qt::AlignVCenter | (vpravo ? Qt::AlignRight : Qt::AlignLeft));
            g->setItem(i, k, polozka);
        }
    }
}

// Refills both tables and puts the mark back by position. The row is read first, since refilling
// may move it. If the last of five rows was deleted, row 4 is clamped to 3; with no row before, -1
// becomes 0. The clamp needs at least one entry, as its upper bound would otherwise be -1.
void TCislovaniRostlinForm::NaplnMrizky() {
    const int vybrany = gVlastni->currentRow();
    NaplnMrizku(gVlastni, aVl, true);
    NaplnMrizku(gPrirazeni, aCi, false);
    // Edit and Delete act on the current row: whenever there are rows one stays current, the
    // same place as before (after a delete its neighbour), the first when there was none.
    if (aVl.Count() > 0) gVlastni->selectRow(std::clamp(vybrany, 0, aVl.Count() - 1));
}

int TCislovaniRostlinForm::VybranyRadek() const {
    // The marked row: one the user unmarked (Ctrl+click, Ctrl+Space) stays current, but it is
    // no number the user chose to change or remove.
    const int r = UNI::OznacenyRadek(gVlastni);
    return r >= 0 && r < aVl.Count() ? r : -1;
}

// Works out the lowest permitted automatic start from the hand-given numbers and from whether they
// are in use, then corrects the field by it. It must run after each change of either; mAuto keeps
// the result for NactiNastaveni.
void TCislovaniRostlinForm::KontrolaStartu() {
    mAuto = UpravaCislovani::NejnizsiStart(aVl, eVlastniCislovani->isChecked());
    lAuto->setText(QString::number(mAuto));
    const QString text = eCislovatOd->text();
    const int32_t start = UpravaCislovani::OpravenyStart(text, mAuto);
    int v = 0;
    // The field is rewritten only if its text is not a whole number or differs from the corrected
    // start, so an acceptable entry stays exactly as typed.
    if (!UNI::PrevedCeleCislo(text, v) || v != start) eCislovatOd->setText(QString::number(start));
}

// Derives the enabled states from the controls, the current page and the marked row. It changes no
// values, so it can be called after any change and in any order with the other updates.
void TCislovaniRostlinForm::PovolAkce() {
    const bool zkracovat = !eNezkracovat->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{eDelka1, eDelka2, eDelkaDalsi, ePridatZnaku,
                                                       ePotlacitApostrofy, ePotlacitMezery})
        w->setEnabled(zkracovat);
    const bool naCislovani = pcStranky->currentWidget() == tsCislovani;
    bPridat->setEnabled(naCislovani);
    const bool maVlastni = naCislovani && aVl.Count() > 0;
    // Uses the marked row, not the current one, so the buttons are greyed in just the cases where
    // Upravit and Odstranit would return without doing anything.
    const bool maRadek = naCislovani && VybranyRadek() >= 0;
    bUpravit->setEnabled(maRadek);
    bOdstranit->setEnabled(maRadek);
    bOdstranitVse->setEnabled(maVlastni);
    eDoplnitKultivary->setEnabled(rbNarodni->isChecked());
    frStavajici->PovolAkce();
    frNove->PovolAkce();
}

// The list reports only whether an entry was added, not where. The numbers are therefore
// remembered by plant beforehand and compared afterwards: with plants 5 and 9 numbered 1 and 2, a
// new plant 7 is the one missing from the map, and its row gets marked. If nothing differs, the
// last row is marked.
void TCislovaniRostlinForm::Pridat() {
    std::map<int16_t, int32_t> predtim;
    for (int i = 0; i < aVl.Count(); ++i) predtim[aVl[i]->Rost] = aVl[i]->Cislo;
    if (!aVl.RucniPridaniNovePolozky(Pr, -1)) return;
    NaplnMrizky();
    KontrolaStartu();
    // The row of the plant just numbered (new, or an entry that had no number), wherever the
    // numbering order put it: Upravit and Odstranit that follow act on it.
    int pridany = aVl.Count() - 1;
    for (int i = 0; i < aVl.Count(); ++i)
        if (const auto it = predtim.find(aVl[i]->Rost); it == predtim.end() || it->second != aVl[i]->Cislo) pridany = i;
    gVlastni->selectRow(pridany);
    PovolAkce();
}

// Changes the number of the marked plant. Cancelling the input, or a number that ZmenCislo does
// not accept, ends here with the tables left as they were.
void TCislovaniRostlinForm::Upravit() {
    const int i = VybranyRadek();
    if (i < 0) return;
    QString text = QString::number(aVl[i]->Cislo);
    if (!Dialogy::Aktualni().ZadejText(QStringLiteral("Zadání čísla rostliny"), QStringLiteral("Zadejte požadované číslo:"),
                                      text))
        return;
    // The plant is remembered because the change of number may reorder the list; row i could then
    // belong to another plant, so the row to mark is searched for again below.
    const int16_t rost = aVl[i]->Rost;
    if (!UpravaCislovani::ZmenCislo(Pr, aVl, i, text)) return;
    KontrolaStartu();
    NaplnMrizky();
    const int j = aVl.NajdiPoradi_Nesetrideno(rost);
    if (j >= 0) gVlastni->selectRow(j);
}

void TCislovaniRostlinForm::Odstranit() {
    const int i = VybranyRadek();
    if (i < 0) return;
    aVl.OdstranRostlinu(aVl[i]->Rost);
    // With no hand-given numbers left there is nothing for the automatic ones to follow, so the
    // start goes back to 1. The text has to be set before KontrolaStartu, which checks it.
    if (aVl.Count() == 0) eCislovatOd->setText(QStringLiteral("1"));
    NaplnMrizky();
    KontrolaStartu();
    PovolAkce();
}

void TCislovaniRostlinForm::OdstranitVse() {
    // Only the answer 1 goes on; any other leaves the numbers alone. ZafixovatCisla asks in the
    // same way.
    if (UNI::DotazAnoNeStorno(QStringLiteral("Opravdu chcete odstranit všechna vlastní čísla rostlin?")) != 1) return;
    aVl.Clear();
    eCislovatOd->setText(QStringLiteral("1"));
    NaplnMrizky();
    KontrolaStartu();
    PovolAkce();
}

// Sorts only the hand-given list; the computed one is displayed again in the order it had.
void TCislovaniRostlinForm::PoSkupinachKliknuto() {
    aVl.SeradCislaRostlin(Pr);
    NaplnMrizky();
}

// Starts from what the project holds and overwrites the fields that have a control, so that the
// others keep their values. It writes to n alone and leaves it to the callers to pass the result
// to the project. Without a project n keeps its initial values as the base.
void TCislovaniRostlinForm::NactiNastaveni(tCislovaniRostlin &n) {
    if (const tCislovaniRostlin *c = ZaznamyRostlinProjektu::Cislovani(Pr))
        n.Assign(*c);
    else if (const tCislovaniRostlinZaklad *z = Pr ? Pr->DejCislovani() : nullptr)
        static_cast<tNastaveniCislovani &>(n) = z->Nastaveni();
    // Refreshes mAuto and the start field first, because CislovatOd below is computed from both.
    KontrolaStartu();
    n.PouzivatZkratky = rbZkratky->isChecked();
    n.NejprveViditelne = rbNejprveViditelne->isChecked();
    n.PoSkupinach = ePoSkupinach->isChecked();
    // The start never falls below the lowest permitted one: with mAuto at 8, a field read as 3
    // would still give 8.
    n.CislovatOd = std::max(mAuto, int32_t(UNI::NactiCeleCisloAUprav(eCislovatOd, true)));
    // Every style is read into copies first: a wrong text height stops with nothing changed.
    frStavajici->ZiskejData(&n.CislovaniStavajici);
    frNove->ZiskejData(&n.CislovaniNove);
    tCislovaniRostlinUpresneni upresneni;
    upresneni.Assign(n.CislovaniUpresneni);
    // A category without a style of its own that stays off keeps having none: the drawing
    // treats a style turned off as no style, and OK on the dialog left as it was must not
    // write twelve such styles into the project (and take an undo step that seems to do
    // nothing). A style the category had is kept, on or off, for when it is turned on again.
    for (int i = 0; i < 12; ++i)
        if (frKategorie[i]->eZapnuto->isChecked() || upresneni.DejCislovaniProKategorii(kKategorie[i]))
            frKategorie[i]->ZiskejDataProUpresneni(upresneni);
    n.CislovaniUpresneni.Assign(upresneni);
    n.VlastniCislovani = eVlastniCislovani->isChecked();
    n.PovolitZobrazeni = ePovolitZobrazeni->isChecked();
    // The reverse of the choice in Napln: the first button stores 1, the fourth 4. A project that
    // held 0 showed the first button and so gets 1 here.
    for (int i = 0; i < 4; ++i)
        if (rbZobrazovat[i]->isChecked()) n.DruhCislovani = uint8_t(i + 1);
    n.NeuvadetMnozstvi = eNeuvadetMnozstvi->isChecked();
    n.ZkratkyNezkracovat = eNezkracovat->isChecked();
    // The narrowing loses nothing, as the spin boxes stop at 50.
    n.ZkratkyDelka1 = uint8_t(eDelka1->value());
    n.ZkratkyDelka2 = uint8_t(eDelka2->value());
    n.ZkratkyDelkaDalsi = uint8_t(eDelkaDalsi->value());
    n.ZkratkyPridatZnaku = uint8_t(ePridatZnaku->value());
    n.PotlacitDruhoveNazvy = ePotlacitDruhove->isChecked();
    n.PotlacitNazvyKultivaru = ePotlacitKultivary->isChecked();
    n.ZkratkyPotlacitApostrofy = ePotlacitApostrofy->isChecked();
    n.ZkratkyPotlacitMezery = ePotlacitMezery->isChecked();
    n.ZkratkyNarodniNazvy = rbNarodni->isChecked();
    n.ZkratkyNarodniDoplnitOKultivary = eDoplnitKultivary->isChecked();
}

void TCislovaniRostlinForm::ZafixovatCisla() {
    if (UNI::DotazAnoNeStorno(QStringLiteral(
            "Opravdu chcete zafixovat aktuální přiřazení čísel rostlin? Zafixováním se aktuální přiřazení čísel "
            "zkopíruje do vlastního číslování, takže máte jistotu, že se čísla přiřazená rostlinám nezmění, ani když "
            "později do projektu přidáte nové rostliny nebo některé odstraníte.")) != 1)
        return;
    tCislovaniRostlin n;
    // Reads the controls before fixing, so the settings now on screen are the ones used and not
    // those last stored in the project.
    NactiNastaveni(n);
    UpravaCislovani::ZafixujCisla(*Pr, n, aVl, aCi);
    // Reloads everything from the project, including aVl and aCi. Whatever ZafixujCisla has not
    // put into the project by now disappears from the dialog.
    Napln();
}

// Reads all the controls before handing anything over: if a wrong text height stops
// NactiNastaveni, Prevezmi is not reached, the project is unchanged and the dialog stays open for
// a correction. Without a project the click does nothing. Closing comes last, once the project has
// taken the settings and both lists.
void TCislovaniRostlinForm::OKClick() {
    if (!Pr) return;
    tCislovaniRostlin n;
    NactiNastaveni(n);
    UpravaCislovani::Prevezmi(*Pr, n, aVl, aCi);
    done(ModalniVysledek::mrOk);
}
