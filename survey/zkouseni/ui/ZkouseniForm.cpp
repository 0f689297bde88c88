/*
 * Runs a plant recognition dialog in four phases held in fFaze: 0 settings, 1 teaching, 2 a timed
 * test, 3 its results. Start copies the controls into the quiz object, lets it pick plants, photos
 * and offered names, and moves to phase 1 or 2; Vyhodnot moves from 2 to 3, and no path here leads
 * back to 0. The plant lists in the quiz object run in parallel and are all indexed by
 * fAktPolozka. UkazRostlinu redraws everything for that index, and AktualizujOvladace derives the
 * state of tabs, panels and commands from the phase, so it has to run after each phase change.
 */
#include "survey/zkouseni/ui/ZkouseniForm.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "canvas/Grafika.h"
#include "core/ConfigDat.h"
#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "core/ui/TrackBar.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/ui/FotografieRostliny.h"
#include "printing/reports/PripojeneFotky.h"
#include "survey/zkouseni/ui/ZkouseniTaxonyForm.h"
#include "core/ui/HustotaObrazovky.h"

namespace {
// The program's databank and its two photo albums.
class tRostlinyDatabankyZkouseni : public IRostlinyZkouseni {
public:
    // Without a loaded databank the count is 0, so the quiz sees an empty source instead of a null
    // pointer.
    int Pocet() const override {
        const tDreviny *db = DrevinyGlobalne::Databanka();
        return db ? db->PocetPolozekCelkem() : 0;
    }
    // An index below Pocet() may still have no plant behind it; the result is then null, and
    // callers have to test for it.
    const tDrevina *Drevina(int i) const override {
        const tDreviny *db = DrevinyGlobalne::Databanka();
        return db && db->ExistujeDrevina(i) ? db->RStrom_P(i) : nullptr;
    }
    // The smallest int stands for "not comparable": it ranks below any real similarity when a
    // plant is missing or when a perennial meets a non-perennial.
    int Podobnost(int a, int b) const override {
        const tDrevina *da = Drevina(a), *dbb = Drevina(b);
        // Perennials are compared only with perennials.
        if (!da || !dbb || da->JeTrvalka() != dbb->JeTrvalka()) return std::numeric_limits<int>::min();
        return DrevinyDat::SpocitejPodobnostDrevin(da, dbb);
    }
    // Collects the photos of plant i from the chosen albums. An album that is not loaded adds
    // nothing, and a missing plant gives an empty list.
    std::vector<tFotkaZkouseni> Fotky(int i, bool vlastni, bool atlas) const override {
        std::vector<tFotkaZkouseni> v;
        const tDrevina *d = Drevina(i);
        if (!d) return v;
        std::vector<tFotka *> fotky;
        const int skupina = DrevinyDat::DejSkupinu(*d);
        const int zadal = d->Zadal & 0x7fff;
        if (vlastni && PripojeneFotky::FotkyProgramu) PripojeneFotky::FotkyProgramu->DejFotografie(skupina, d->Cislo, zadal, fotky, false);
        if (atlas && PripojeneFotky::FotkyJehlicnany) PripojeneFotky::FotkyJehlicnany->DejFotografie(skupina, d->Cislo, zadal, fotky, false);
        // The tFotka pointer travels along as the untyped source of the photo; UkazRostlinu casts
        // it back to hand it to the photo strip.
        for (tFotka *f : fotky) v.push_back({f->fTyp, f->GetSoubor(), f});
        return v;
    }
};

// The state is set before the caller can connect a signal, so building the page triggers no
// handler.
QCheckBox *NovyCheckZkouseni(const QString &text, bool zapnuto, QWidget *rodic) {
    auto *c = new QCheckBox(text, rodic);
    c->setChecked(zapnuto);
    return c;
}

// The range goes first because a spin box clamps its value to the range in force, which is 0 to 99
// by default; a higher start value set earlier would be cut.
QSpinBox *NovyCisloZkouseni(int od, int po, int hodnota, QWidget *rodic) {
    auto *s = new QSpinBox(rodic);
    s->setRange(od, po);
    s->setValue(hodnota);
    return s;
}

// A green tick for a right answer, a red cross for a wrong one.
QPixmap ZnakOdpovedi(bool spravne) {
    QPixmap z(16, 16);
    // A new pixmap has undefined content, so it is cleared before drawing; the transparent ground
    // lets the panel colour show through.
    z.fill(Qt::transparent);
    QPainter p(&z);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(spravne ? QColor(0, 150, 0) : QColor(210, 0, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (spravne) {
        p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    } else {
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    }
    return z;
}

// One decimal place with the separator of the default locale: 66.666 gives "66,7 %" under a Czech
// one.
QString ProcentaZkouseni(double p) { return QLocale().toString(p, 'f', 1) + QStringLiteral(" %"); }
} // namespace

// Builds both pages, the commands and their connections. Both arguments may be empty: the plants
// then come from the program's databank and the random numbers from Grafika, while a caller that
// passes its own source controls what the quiz draws from.
TZkouseniForm::TZkouseniForm(QWidget *aOwner, std::shared_ptr<const IRostlinyZkouseni> aRostliny,
                             std::function<int(int)> aNahodne)
    : QDialog(aOwner), fRostliny(aRostliny ? std::move(aRostliny) : std::make_shared<tRostlinyDatabankyZkouseni>()) {
    if (!aNahodne) aNahodne = [](int n) { return int(Grafika::Nahodne(n)); };
    fZkouseni = std::make_unique<tZkouseniRostlin>(*fRostliny, std::move(aNahodne));
    setWindowTitle(QStringLiteral("Poznávání rostlin"));
    resize(900, 640);
    auto *l = new QVBoxLayout(this);
    pcStranky = new QTabWidget(this);
    // Every tab in sight with its whole name: no scroll arrows, no elided names.
    pcStranky->setUsesScrollButtons(false);
    pcStranky->setElideMode(Qt::ElideNone);
    l->addWidget(pcStranky, 1);

    // Settings page.
    auto *pNastaveni = new QWidget(pcStranky);
    auto *ln = new QHBoxLayout(pNastaveni);
    auto *sloupec1 = new QVBoxLayout();
    auto *sloupec2 = new QVBoxLayout();
    ln->addLayout(sloupec1);
    ln->addLayout(sloupec2);
    auto *gZpusob = new QGroupBox(QStringLiteral("Způsob práce:"), pNastaveni);
    auto *lz = new QVBoxLayout(gZpusob);
    eVyuka = new QRadioButton(QStringLiteral("v&ýuka"), gZpusob);
    eZkouseni = new QRadioButton(QStringLiteral("zkou&šení"), gZpusob);
    lz->addWidget(eVyuka);
    lz->addWidget(eZkouseni);
    sloupec1->addWidget(gZpusob);
    auto *gFotky = new QGroupBox(QStringLiteral("Fotografie používané pro učení / zkoušení:"), pNastaveni);
    auto *lf = new QVBoxLayout(gFotky);
    // The position of a box is the number of the photo type: NastaveniZOvladacu turns box i into
    // bit i, so the order has to stay that of kTypyFotekZkouseni.
    for (int i = 0; i < 9; ++i) {
        eTypy[i] = NovyCheckZkouseni(QString::fromUtf16(kTypyFotekZkouseni[i]), true, gFotky);
        lf->addWidget(eTypy[i]);
    }
    eAlbumHtw = NovyCheckZkouseni(QStringLiteral("&Hortana"), ConfigDat::Config().Propojeni_FotkyHtw, gFotky);
    eAlbumJehlicnany = NovyCheckZkouseni(QStringLiteral("&Atlas jehličnanů"),
                                         ConfigDat::Config().Propojeni_Jehlicnany, gFotky);
    lf->addWidget(eAlbumHtw);
    lf->addWidget(eAlbumJehlicnany);
    eVsechnyFotky = new QRadioButton(QStringLiteral("zobrazit všechny foto&grafie, které jsou k dispozici"), gFotky);
    eVsechnyFotky->setChecked(true);
    // Exclusive with the button above because both have gFotky as parent; the nested layout that
    // holds this one does not change the parent.
    eOmezenyPocet = new QRadioButton(QStringLiteral("zobrazit jen o&mezený počet:"), gFotky);
    ePocetFotek = NovyCisloZkouseni(1, 999, 1, gFotky);
    auto *lo = new QHBoxLayout();
    lo->addWidget(eOmezenyPocet);
    lo->addWidget(ePocetFotek);
    lf->addWidget(eVsechnyFotky);
    lf->addLayout(lo);
    eZmensene = NovyCheckZkouseni(QStringLiteral("Načítat &fotografie zmenšené"), false, gFotky);
    lf->addWidget(eZmensene);
    sloupec1->addWidget(gFotky);

    auto *gVyber = new QGroupBox(QStringLiteral("Do výběru zahrnout:"), pNastaveni);
    auto *lv = new QVBoxLayout(gVyber);
    eListnate = NovyCheckZkouseni(QStringLiteral("listnaté d&řeviny"), true, gVyber);
    eJehlicnate = NovyCheckZkouseni(QStringLiteral("&jehličnaté dřeviny"), true, gVyber);
    eTrvalky = NovyCheckZkouseni(QStringLiteral("trvalk&y"), false, gVyber);
    eTravy = NovyCheckZkouseni(QStringLiteral("tr&ávy"), false, gVyber);
    eCibuloviny = NovyCheckZkouseni(QStringLiteral("&cibuloviny, hlíznaté"), false, gVyber);
    eKapradiny = NovyCheckZkouseni(QStringLiteral("&kapradiny"), false, gVyber);
    eVodni = NovyCheckZkouseni(QStringLiteral("vodní, &bahenní"), false, gVyber);
    eJine = NovyCheckZkouseni(QStringLiteral("jin&é rostliny"), true, gVyber);
    for (QCheckBox *c : {eListnate, eJehlicnate, eTrvalky, eTravy, eCibuloviny, eKapradiny, eVodni, eJine}) lv->addWidget(c);
    sloupec2->addWidget(gVyber);

    gZkouseni = new QGroupBox(QStringLiteral("Zkoušení:"), pNastaveni);
    auto *lk = new QFormLayout(gZkouseni);
    ePocetRostlin = NovyCisloZkouseni(1, 999, 20, gZkouseni);
    eMinuty = NovyCisloZkouseni(1, 999, 10, gZkouseni);
    // A test offers at least two names per plant; Start builds as many answer rows as are set
    // here.
    ePocetVariant = NovyCisloZkouseni(2, 10, 5, gZkouseni);
    lk->addRow(QStringLiteral("Počet rostlin ke zkoušení:"), ePocetRostlin);
    lk->addRow(QStringLiteral("Čas na zpracování testu (minuty):"), eMinuty);
    lk->addRow(QStringLiteral("Počet nabízených variant:"), ePocetVariant);
    eHnedVyhodnotit = NovyCheckZkouseni(QStringLiteral("&Vyhodnotit odpověď hned po přechodu na další"), false, gZkouseni);
    lk->addRow(eHnedVyhodnotit);
    eObtiznost = new tTrackBar(gZkouseni);
    eObtiznost->setOrientation(Qt::Horizontal);
    eObtiznost->setRange(0, 10);
    eObtiznost->setValue(2);
    lObtiznost = new QLabel(QStringLiteral("2"), gZkouseni);
    auto *lob = new QHBoxLayout();
    lob->addWidget(eObtiznost, 1);
    lob->addWidget(lObtiznost);
    lk->addRow(QStringLiteral("Obtížnost:"), lob);
    eNarodniNazvy = NovyCheckZkouseni(QStringLiteral("&Zobrazovat i národní názvy"), true, gZkouseni);
    lk->addRow(eNarodniNazvy);
    sloupec2->addWidget(gZkouseni);

    auto *gTaxony = new QGroupBox(QStringLiteral("Vybrané taxony:"), pNastaveni);
    auto *lt = new QHBoxLayout(gTaxony);
    eRucneTaxony = NovyCheckZkouseni(QStringLiteral("ručně zadané ta&xony"), false, gTaxony);
    aZadatTaxony = new QAction(QStringLiteral("&Taxony..."), this);
    auto *bTaxony = new QPushButton(aZadatTaxony->text(), gTaxony);
    connect(bTaxony, &QPushButton::clicked, aZadatTaxony, &QAction::trigger);
    // A push button does not follow an action by itself, so each change of the action is copied to
    // the button's enabled state.
    connect(aZadatTaxony, &QAction::changed, bTaxony, [this, bTaxony] { bTaxony->setEnabled(aZadatTaxony->isEnabled()); });
    lt->addWidget(eRucneTaxony);
    lt->addWidget(bTaxony);
    sloupec2->addWidget(gTaxony);
    sloupec2->addStretch(1);
    pcStranky->addTab(pNastaveni, QStringLiteral("Nastavení"));

    // Quiz page.
    auto *pZkouseni = new QWidget(pcStranky);
    auto *lzk = new QHBoxLayout(pZkouseni);
    auto *vlevo = new QVBoxLayout();
    lzk->addLayout(vlevo, 3);
    sbFotka = new QScrollArea(pZkouseni);
    imgFotka = new QLabel(sbFotka);
    imgFotka->setAlignment(Qt::AlignCenter);
    // The scroll area is left non-resizable, so the label keeps the size that NastavMeritko gives
    // it and the scroll bar ranges follow from that size.
    sbFotka->setWidget(imgFotka);
    sbFotka->setAlignment(Qt::AlignCenter);
    sbFotka->setFocusPolicy(Qt::StrongFocus);
    vlevo->addWidget(sbFotka, 1);
    frFotky = new TfrFotografieRostlinyFrame(pZkouseni);
    vlevo->addWidget(frFotky);
    auto *stav = new QHBoxLayout();
    lPozice = new QLabel(pZkouseni);
    lZoom = new QLabel(QStringLiteral("-"), pZkouseni);
    lZbyvajiciCas = new QLabel(pZkouseni);
    stav->addWidget(lPozice);
    stav->addWidget(lZoom);
    stav->addStretch(1);
    stav->addWidget(lZbyvajiciCas);
    vlevo->addLayout(stav);
    auto *vpravo = new QVBoxLayout();
    lzk->addLayout(vpravo, 1);
    pNazvy = new QWidget(pZkouseni);
    auto *lna = new QVBoxLayout(pNazvy);
    lVedecky = new QLabel(pNazvy);
    lNarodni = new QLabel(pNazvy);
    QFont tucne = lVedecky->font();
    tucne.setBold(true);
    lVedecky->setFont(tucne);
    // A long name (a cultivar's, the user's own plant's) breaks into lines rather than
    // widening the window.
    lVedecky->setWordWrap(true);
    lNarodni->setWordWrap(true);
    lna->addWidget(lVedecky);
    lna->addWidget(lNarodni);
    vpravo->addWidget(pNazvy);
    pOdpovedi = new QWidget(pZkouseni);
    // The layout starts empty; Start fills it with one row per offered name.
    new QVBoxLayout(pOdpovedi);
    vpravo->addWidget(pOdpovedi);
    pPosledni = new QFrame(pZkouseni);
    auto *lpo = new QHBoxLayout(pPosledni);
    lPosledniZnak = new QLabel(pPosledni);
    lPosledni = new QLabel(pPosledni);
    lPosledni->setWordWrap(true);
    lpo->addWidget(lPosledniZnak, 0, Qt::AlignTop);
    lpo->addWidget(lPosledni, 1);
    // A plain frame has no click signal, so eventFilter catches the mouse release on it.
    pPosledni->installEventFilter(this);
    vpravo->addWidget(pPosledni);
    pVysledky = new QWidget(pZkouseni);
    auto *lvy = new QFormLayout(pVysledky);
    lOtazka = new QLabel(pVysledky);
    lOdpoved = new QLabel(pVysledky);
    lOtazka->setWordWrap(true);
    lOdpoved->setWordWrap(true);
    lUspesnost = new QLabel(pVysledky);
    lVysledekObtiznost = new QLabel(pVysledky);
    lVysledekPocet = new QLabel(pVysledky);
    lVysledekMinuty = new QLabel(pVysledky);
    lvy->addRow(lOtazka);
    lOdpovedZnak = new QLabel(pVysledky);
    lvy->addRow(lOdpovedZnak, lOdpoved);
    lvy->addRow(QStringLiteral("Úspěšnost:"), lUspesnost);
    lvy->addRow(QStringLiteral("Obtížnost:"), lVysledekObtiznost);
    lvy->addRow(QStringLiteral("Počet rostlin:"), lVysledekPocet);
    lvy->addRow(QStringLiteral("Čas (minuty):"), lVysledekMinuty);
    vpravo->addWidget(pVysledky);
    vpravo->addStretch(1);
    pcStranky->addTab(pZkouseni, QStringLiteral("Výuka"));

    auto *tl = new QHBoxLayout();
    l->addLayout(tl);
    // Creates a command and, if asked, a button for it at the bottom of the dialog. The action is
    // added to the dialog itself, since a shortcut works only for an action that belongs to a
    // widget; the zoom and pan commands have no button and depend on this.
    auto akce = [this, tl](const QString &text, QKeySequence klavesa, bool tlacitko) {
        auto *a = new QAction(text, this);
        if (!klavesa.isEmpty()) a->setShortcut(klavesa);
        addAction(a);
        if (tlacitko) {
            auto *b = new QPushButton(text, this);
            // Push buttons in a dialog are auto-default, so Enter could otherwise press one of
            // them in the middle of a test.
            b->setAutoDefault(false);
            connect(b, &QPushButton::clicked, a, &QAction::trigger);
            connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
            tl->addWidget(b);
        }
        return a;
    };
    aPredchozi = akce(QStringLiteral("Přejít na &předchozí položku"), QKeySequence(Qt::Key_PageUp), true);
    aDalsi = akce(QStringLiteral("Přejít na &následující položku"), QKeySequence(Qt::Key_PageDown), true);
    aKonec = akce(QStringLiteral("&Ukončit zkoušení, vyhodnotit odpovědi"), {}, true);
    tl->addStretch(1);
    aStart = akce(QStringLiteral("&Start"), QKeySequence(Qt::Key_F9), true);
    aStorno = akce(QStringLiteral("Storno"), {}, true);
    aZvetsit = akce(QStringLiteral("Zvětšit zobrazení"), QKeySequence(Qt::Key_Home), false);
    aZmensit = akce(QStringLiteral("Zmenšit zobrazení"), QKeySequence(Qt::Key_End), false);
    aCely = akce(QStringLiteral("Zobrazit celý snímek"), QKeySequence(Qt::CTRL | Qt::Key_Home), false);
    a100 = akce(QStringLiteral("Zobrazit ve 100 % velikosti"), QKeySequence(Qt::CTRL | Qt::Key_End), false);
    aVlevo = akce(QStringLiteral("Posunout snímek vlevo"), QKeySequence(Qt::Key_Left), false);
    aVpravo = akce(QStringLiteral("Posunout snímek vpravo"), QKeySequence(Qt::Key_Right), false);
    aNahoru = akce(QStringLiteral("Posunout snímek nahoru"), QKeySequence(Qt::Key_Up), false);
    aDolu = akce(QStringLiteral("Posunout snímek dolů"), QKeySequence(Qt::Key_Down), false);
    aDalsiFotka = akce(QStringLiteral("Následující fotka aktuální rostliny"), QKeySequence(Qt::CTRL | Qt::Key_Right), false);
    aPredchoziFotka = akce(QStringLiteral("Předchozí fotka aktuální rostliny"), QKeySequence(Qt::CTRL | Qt::Key_Left), false);

    fOdpocet = new QTimer(this);
    // The tick only refreshes the display and checks the deadline. The time left is computed from
    // the clock, so late or lost ticks do not lengthen the test.
    fOdpocet->setInterval(100);
    fZpozdeni = new QTimer(this);
    // Posun restarts this timer at each step, so quick paging loads only the plant at which the
    // user stops.
    fZpozdeni->setSingleShot(true);
    fZpozdeni->setInterval(40);

    connect(aStart, &QAction::triggered, this, [this] { Start(); });
    connect(aStorno, &QAction::triggered, this, [this] { close(); });
    connect(aDalsi, &QAction::triggered, this, [this] { Posun(1); });
    connect(aPredchozi, &QAction::triggered, this, [this] { Posun(-1); });
    connect(aKonec, &QAction::triggered, this, [this] {
        // Only the answer 1 ends the test; any other result leaves it running.
        if (UNI::DotazAnoNeStorno(QStringLiteral("Opravdu chcete ukončit zkoušení a vyhodnotit výsledky?")) == 1) Vyhodnot();
    });
    // Zooming in and out uses the same ratio, so one step each way returns to the former scale
    // unless a limit cut it: 0.5 becomes 0.6 and then 0.5 again.
    connect(aZvetsit, &QAction::triggered, this, [this] { NastavMeritko(fMeritko * 1.2); });
    connect(aZmensit, &QAction::triggered, this, [this] { NastavMeritko(fMeritko / 1.2); });
    connect(aCely, &QAction::triggered, this, [this] { Prizpusob(); });
    connect(a100, &QAction::triggered, this, [this] { NastavMeritko(1); });
    // One key press pans by a tenth of the visible size, 80 px in a view 800 px wide, and by at
    // least 1 px. The scroll bar itself stops the value at its ends.
    auto posun = [this](QScrollBar *b, int smer, int rozmer) { b->setValue(b->value() + smer * std::max(1, rozmer / 10)); };
    connect(aVlevo, &QAction::triggered, this, [this, posun] { posun(sbFotka->horizontalScrollBar(), -1, sbFotka->viewport()->width()); });
    connect(aVpravo, &QAction::triggered, this, [this, posun] { posun(sbFotka->horizontalScrollBar(), 1, sbFotka->viewport()->width()); });
    connect(aNahoru, &QAction::triggered, this, [this, posun] { posun(sbFotka->verticalScrollBar(), -1, sbFotka->viewport()->height()); });
    connect(aDolu, &QAction::triggered, this, [this, posun] { posun(sbFotka->verticalScrollBar(), 1, sbFotka->viewport()->height()); });
    // The label covers the viewport wherever there is a photo, so both are watched; otherwise the
    // wheel and dragging would work only beside the photo, or only on it.
    sbFotka->viewport()->installEventFilter(this);
    imgFotka->installEventFilter(this);
    // The pan commands follow the scroll bars: a drag or the wheel may reach an edge.
    for (QScrollBar *b : {sbFotka->horizontalScrollBar(), sbFotka->verticalScrollBar()}) {
        connect(b, &QScrollBar::valueChanged, this, [this] { AktualizujLupu(); });
        // A new photo size or window size moves the ends without necessarily changing the value,
        // so the range needs its own connection.
        connect(b, &QScrollBar::rangeChanged, this, [this] { AktualizujLupu(); });
    }
    // From the photo shown: the strip finds it among its thumbnails and shows its neighbour.
    connect(aDalsiFotka, &QAction::triggered, this, [this] { frFotky->KlikniNaDalsiFotku(fAktualniFotka, 1); });
    connect(aPredchoziFotka, &QAction::triggered, this, [this] { frFotky->KlikniNaDalsiFotku(fAktualniFotka, -1); });
    connect(aZadatTaxony, &QAction::triggered, this, [this] {
        TZkouseniTaxonyForm d(this);
        // The taxa travel as one text with a line for each. Empty lines are dropped on the way
        // back, so "A", an empty line and "B" give two taxa; a cancelled dialog leaves the former
        // list alone.
        d.Nastav(VybraneTaxony.join(u'\n'));
        if (d.exec() == QDialog::Accepted) VybraneTaxony = d.Taxony().split(u'\n', Qt::SkipEmptyParts);
    });
    connect(fOdpocet, &QTimer::timeout, this, [this] { Odpocet(); });
    connect(fZpozdeni, &QTimer::timeout, this, [this] { UkazRostlinu(); });
    for (QCheckBox *c : {eRucneTaxony}) connect(c, &QCheckBox::toggled, this, [this] { AktualizujOvladace(); });
    connect(eVyuka, &QRadioButton::toggled, this, [this] { AktualizujOvladace(); });
    connect(eObtiznost, &QSlider::valueChanged, this, [this](int v) { lObtiznost->setText(QString::number(v)); });
    // The strip reports the photo clicked. It is remembered as the starting point for the next and
    // previous photo commands; a null photo leads to an empty file name, which clears the view.
    frFotky->Nastav([this](tFotka *f) {
        fAktualniFotka = f;
        UkazFotku(f ? f->GetSoubor() : QString());
    });
    eZkouseni->setChecked(true);
    // Called directly because checking eZkouseni emits nothing from eVyuka, the only one of the
    // two buttons that is connected, when eVyuka was not checked before.
    AktualizujOvladace();
}

// Ends the loading of thumbnails while the frame and the photo list still exist. The dialog can be
// destroyed without passing through reject, which does the same.
TZkouseniForm::~TZkouseniForm() { frFotky->UkonciNacitaniFotek(); }

// Chooses the mode shown on the settings page. It does not start a run, and it has an effect on
// the next Start only.
void TZkouseniForm::Nastav(bool aZkouseni) {
    (aZkouseni ? eZkouseni : eVyuka)->setChecked(true);
    AktualizujOvladace();
}

// Runs the dialog modally; the call returns once the window is closed, and the results are
// discarded with it.
void TZkouseniForm::Ukaz(QWidget *aOwner, bool aZkouseni) {
    TZkouseniForm f(aOwner);
    f.Nastav(aZkouseni);
    f.exec();
}

// Takes a snapshot of the settings page. Start stores it in the quiz object, and the run reads its
// choices from there, such as the number of minutes and the immediate evaluation.
tNastaveniZkouseni TZkouseniForm::NastaveniZOvladacu() const {
    tNastaveniZkouseni n;
    n.Zkouseni = eZkouseni->isChecked();
    // One bit per photo type, built up from zero: boxes 0 and 3 alone give 1 + 8 = 9, all nine
    // give 511.
    n.PovoleneTypyFotek = 0;
    for (int i = 0; i < 9; ++i)
        if (eTypy[i]->isChecked()) n.PovoleneTypyFotek |= uint16_t(1 << i);
    n.FotkyHtw = eAlbumHtw->isChecked();
    n.FotkyJehlicnany = eAlbumJehlicnany->isChecked();
    n.OmezenyPocetFotek = eOmezenyPocet->isChecked();
    n.PocetFotek = ePocetFotek->value();
    n.Listnate = eListnate->isChecked();
    n.Jehlicnate = eJehlicnate->isChecked();
    n.Trvalky = eTrvalky->isChecked();
    n.Travy = eTravy->isChecked();
    n.Cibuloviny = eCibuloviny->isChecked();
    n.Kapradiny = eKapradiny->isChecked();
    n.Vodni = eVodni->isChecked();
    n.Jine = eJine->isChecked();
    n.PocetRostlin = ePocetRostlin->value();
    n.Minuty = eMinuty->value();
    n.PocetVariant = ePocetVariant->value();
    n.HnedVyhodnotit = eHnedVyhodnotit->isChecked();
    n.Obtiznost = eObtiznost->value();
    n.NarodniNazvy = eNarodniNazvy->isChecked();
    n.RucneZadaneTaxony = eRucneTaxony->isChecked();
    // The list is passed on even when the manual choice is off; RucneZadaneTaxony tells the quiz
    // which case applies.
    n.Taxony = VybraneTaxony;
    return n;
}

// Brings tabs, panels and commands in line with the phase. It only reads state, so it may be
// called at any time and as often as needed.
void TZkouseniForm::AktualizujOvladace() {
    // The box can be read directly here: its page is disabled during a run, so it still agrees
    // with the settings that Start copied.
    const tStavFazeZkouseni s = tZkouseniRostlin::StavFaze(fFaze, eHnedVyhodnotit->isChecked());
    // Exactly one tab is usable at a time: the settings in phase 0, the quiz page afterwards. This
    // keeps the settings from changing under a running test.
    pcStranky->setTabEnabled(0, fFaze == 0);
    pcStranky->setTabEnabled(1, fFaze != 0);
    pcStranky->setTabVisible(0, fFaze == 0);
    pcStranky->setTabVisible(1, fFaze != 0);
    pcStranky->setTabText(1, fFaze == 0 ? QStringLiteral("Výuka") : s.Stranka);
    gZkouseni->setVisible(eZkouseni->isChecked());
    aZadatTaxony->setEnabled(eRucneTaxony->isChecked());
    aStart->setEnabled(s.Start);
    aKonec->setEnabled(s.Konec);
    lZbyvajiciCas->setVisible(s.ZbyvajiciCas);
    pNazvy->setVisible(s.Nazvy);
    pOdpovedi->setVisible(s.Odpovedi);
    pPosledni->setVisible(s.PosledniOdpoved);
    pVysledky->setVisible(s.Vysledky);
    const int n = int(fZkouseni->VybraneRostliny.size());
    // With 20 plants the index runs from 0 to 19, so "next" is enabled up to 18. An empty
    // selection gives n - 1 = -1 and disables both commands.
    aDalsi->setEnabled(fFaze != 0 && fAktPolozka < n - 1);
    aPredchozi->setEnabled(fFaze != 0 && fAktPolozka > 0);
    AktualizujLupu();
}

void TZkouseniForm::AktualizujLupu() {
    // Each zoom and pan command only while it would change the photo shown: not at the scale's
    // ends, not at the scale it would set, not toward an edge already reached.
    const bool obrazek = fFaze != 0 && !fFotka.isNull();
    // Scales come from repeated multiplication and division by 1.2 or by the wheel factor, so a
    // scale that is 1 in effect may differ in its last digits; the tolerance treats it as equal.
    const auto jinak = [this](double m) { return std::abs(fMeritko - m) > 1e-9; };
    aZvetsit->setEnabled(obrazek && fMeritko < kMeritkoMax);
    aZmensit->setEnabled(obrazek && fMeritko > kMeritkoMin);
    a100->setEnabled(obrazek && jinak(1));
    aCely->setEnabled(obrazek && jinak(MeritkoCele()));
    const QScrollBar *h = sbFotka->horizontalScrollBar(), *v = sbFotka->verticalScrollBar();
    aVlevo->setEnabled(obrazek && h->value() > h->minimum());
    aVpravo->setEnabled(obrazek && h->value() < h->maximum());
    aNahoru->setEnabled(obrazek && v->value() > v->minimum());
    aDolu->setEnabled(obrazek && v->value() < v->maximum());
    lZoom->setText(obrazek ? ProcentaZkouseni(fMeritko * 100) : QStringLiteral("-"));
}

// Begins a run from the settings page. The order matters: the settings are copied first, the
// answer rows are built from them, then the plants are picked, and only after that does the phase
// change.
void TZkouseniForm::Start() {
    if (fFaze != 0) return;
    fZkouseni->Nastaveni = NastaveniZOvladacu();
    const bool zkouseni = fZkouseni->Nastaveni.Zkouseni;
    if (zkouseni) {
        // Deleting the row frame also deletes its radio button and its label, so both vectors are
        // cleared at once; eventFilter and UkazRostlinu walk through them and would meet dangling
        // pointers.
        for (QRadioButton *r : fOdpovediRadio) delete r->parentWidget();
        fOdpovediRadio.clear();
        fOdpovediLabel.clear();
        for (int i = 0; i < fZkouseni->Nastaveni.PocetVariant; ++i) {
            auto *radek = new QFrame(pOdpovedi);
            radek->setFrameShape(QFrame::StyledPanel);
            auto *lr = new QHBoxLayout(radek);
            auto *r = new QRadioButton(QString::number(i + 1), radek);
            // Each button sits in a frame of its own, so Qt's exclusion among siblings cannot link
            // the rows; Odpovezeno clears the other rows instead.
            r->setAutoExclusive(false);
            auto *t = new QLabel(QStringLiteral("xxxxx xxxxx xxxxx xxxxx xxxxx xxxxx xxxxx xxxxx xxxxx xxxxx"), radek);
            t->setWordWrap(true);
            // A click on the name chooses it, as a click on its radio button does.
            t->installEventFilter(this);
            lr->addWidget(r);
            lr->addWidget(t, 1);
            pOdpovedi->layout()->addWidget(radek);
            connect(r, &QRadioButton::toggled, this, [this, i](bool zapnuto) {
                // Only a choice made by the user counts. Changes made by the code run under
                // fProgramove, and switching a button off records nothing.
                if (zapnuto && !fProgramove) Odpovezeno(i);
            });
            fOdpovediRadio.push_back(r);
            fOdpovediLabel.push_back(t);
        }
        // No answer of this run has been evaluated yet, so a click on the last-answer panel leads
        // nowhere.
        fPosledniVyhodnoceny = -1;
    }
    // The selection can come out empty. The message then tells a lack of plants from a lack of
    // photos, and the dialog stays on the settings page for another attempt.
    if (!fZkouseni->Vyber()) {
        UNI::ZobrazUpozorneni(QString::fromUtf8(fZkouseni->ExistujeFotka() ? tZkouseniRostlin::kZadneRostliny
                                                                            : tZkouseniRostlin::kZadneFotky));
        fFaze = 0;
        AktualizujOvladace();
        return;
    }
    // The window gets its size before the first photo is shown, so that the photo is fitted to the
    // final view.
    Zvetsi();
    // A change of the monitor or of its scaling during a run fits the window again.
    if (!fSledujeMonitor)
        fSledujeMonitor = UNI::SledujHustotuObrazovky(this, [this](QScreen *, double) {
            // The subscription outlives the conditions it was made under, so the phase is tested
            // at the time of each change.
            if (fFaze != 0) Zvetsi();
        });
    // The phase has to be set before UkazRostlinu, which fills the answer rows only from phase 2
    // on.
    fFaze = zkouseni ? 2 : 1;
    fAktPolozka = 0;
    fAktJizOdpovezena = false;
    AktualizujOvladace();
    pcStranky->setCurrentIndex(1);
    sbFotka->setFocus();
    UkazRostlinu();
    // The deadline is taken after the first plant has been shown, so loading its photo does not
    // cost the user any time. A setting of 10 minutes adds 600 seconds.
    fKonecZkouseni = QDateTime::currentDateTime().addSecs(qint64(fZkouseni->Nastaveni.Minuty) * 60);
    if (zkouseni) {
        fOdpocet->start();
        // Shows the remaining time at once instead of after the first tick. Teaching has no time
        // limit and leaves the timer off.
        Odpocet();
    }
}

// Computes the window rectangle for a run from plain rectangles, without touching any widget. For
// a 900 x 640 window over a main window of 1920 x 1080 on the same monitor the result is 1870 x
// 1030, centred on the main window.
QRect TZkouseniForm::ZvetsenaPlocha(const QRect &aOkno, const QRect &aHlavni, bool aStejnyMonitor,
                                    const QRect &aPracovniPlocha) {
    // On another monitor the main window's size says nothing about the room there, so the whole
    // work area is taken; without a valid one the window stays as it is.
    if (!aStejnyMonitor) return aPracovniPlocha.isValid() ? aPracovniPlocha : aOkno;
    // A window at least as large as the main one in both directions is neither resized nor moved.
    if (!aHlavni.isValid() || (aOkno.width() >= aHlavni.width() && aOkno.height() >= aHlavni.height())) return aOkno;
    // A dimension already within the last 50 px of the main window's is kept, not shrunk.
    const int sirka = aOkno.width() < aHlavni.width() ? std::max(aOkno.width(), aHlavni.width() - 50) : aOkno.width();
    // Each dimension is judged alone: over a main window of 920 x 1080, a 900 x 640 window keeps
    // its width, since 900 exceeds 870, and grows to a height of 1030.
    const int vyska =
        aOkno.height() < aHlavni.height() ? std::max(aOkno.height(), aHlavni.height() - 50) : aOkno.height();
    QRect r(0, 0, sirka, vyska);
    r.moveCenter(aHlavni.center());
    return r;
}

// Applies ZvetsenaPlocha to the real windows. A dialog without a parent window has nothing to
// measure against and keeps its size.
void TZkouseniForm::Zvetsi() {
    QWidget *hlavni = parentWidget() ? parentWidget()->window() : nullptr;
    if (!hlavni || hlavni == this) return;
    QScreen *monitor = screen(), *monitorHlavniho = hlavni->screen();
    // An unknown monitor counts as the same one, which leads to the comparison with the main
    // window instead of an empty work area.
    const bool stejny = !monitor || monitor == monitorHlavniho;
    const QRect cil = ZvetsenaPlocha(geometry(), hlavni->geometry(), stejny,
                                     monitor ? monitor->availableGeometry() : QRect());
    if (cil != geometry()) setGeometry(cil);
}

// Gives the national or the Latin name, or an empty text when the index has no plant behind it.
QString TZkouseniForm::NazevRostliny(int aIndex, bool aNarodni) const {
    const tDrevina *d = fRostliny->Drevina(aIndex);
    if (!d) return {};
    return aNarodni ? DrevinyDat::DejNarodniNazev(*d) : DrevinyDat::DejLatinskyNazev(*d);
}

// Compares the chosen plant with the one sought. An unanswered item holds a negative number, which
// matches no plant index and so counts as wrong. The position must be valid; it is not checked
// here.
bool TZkouseniForm::Spravne(int aPolozka) const {
    return fZkouseni->OdpovediVybrane[size_t(aPolozka)] == fZkouseni->VybraneRostliny[size_t(aPolozka)];
}

// Shows the plant at fAktPolozka with its photos, names, offered answers and, in phase 3, its
// result. It is called directly by Start and Vyhodnot and through the short delay after Posun; a
// position outside the selection is ignored.
void TZkouseniForm::UkazRostlinu() {
    const int n = int(fZkouseni->VybraneRostliny.size());
    if (fAktPolozka < 0 || fAktPolozka >= n) return;
    const int rostlina = fZkouseni->VybraneRostliny[size_t(fAktPolozka)];
    const std::vector<tFotkaZkouseni> &fotky = fZkouseni->Fotky[size_t(fAktPolozka)];
    // The strip gets only photos that carry a source object. For those the source has to be a
    // tFotka, because the cast cannot check it.
    fFotkyStripu.clear();
    for (const tFotkaZkouseni &f : fotky)
        if (f.Zdroj) fFotkyStripu.push_back(static_cast<tFotka *>(const_cast<void *>(f.Zdroj)));
    frFotky->NechNacistFotky(rostlina, fFotkyStripu);
    fAktualniFotka = fotky.empty() ? nullptr : static_cast<tFotka *>(const_cast<void *>(fotky.front().Zdroj));
    UkazFotku(fotky.empty() ? QString() : fotky.front().Soubor);
    lVedecky->setText(NazevRostliny(rostlina, false));
    lNarodni->setText(NazevRostliny(rostlina, true));
    lPozice->setText(QStringLiteral(" %1/%2 ").arg(fAktPolozka + 1).arg(n));
    if (fFaze >= 2) {
        // Checking the buttons below emits toggled. Without this flag, merely showing an answered
        // plant would record the answer again through Odpovezeno.
        fProgramove = true;
        const std::vector<int> &v = fZkouseni->Varianty[size_t(fAktPolozka)];
        const int odpoved = fZkouseni->OdpovediVybrane[size_t(fAktPolozka)];
        // Answers can be changed while the test runs, except with immediate evaluation, where the
        // first recorded answer is locked once the plant is shown again. In phase 3 all rows are
        // read-only.
        const bool povoleno = fFaze == 2 && (!fZkouseni->Nastaveni.HnedVyhodnotit || odpoved < 0);
        for (size_t i = 0; i < fOdpovediRadio.size(); ++i) {
            const bool ma = i < v.size();
            QString text;
            if (ma) {
                text = NazevRostliny(v[i], false);
                if (fZkouseni->Nastaveni.NarodniNazvy) text += u'\n' + NazevRostliny(v[i], true);
            }
            fOdpovediLabel[i]->setText(text);
            fOdpovediLabel[i]->setToolTip(text);
            // A plant may have fewer offered names than there are rows; with 3 names and 5 rows
            // the last two are hidden and disabled.
            fOdpovediRadio[i]->parentWidget()->setVisible(ma);
            fOdpovediRadio[i]->setEnabled(povoleno && ma);
            fOdpovediLabel[i]->setEnabled(povoleno && ma);
            fOdpovediRadio[i]->setChecked(ma && v[i] == odpoved);
        }
        fProgramove = false;
    }
    if (fFaze == 3) {
        const int odpoved = fZkouseni->OdpovediVybrane[size_t(fAktPolozka)];
        lOtazka->setText(QStringLiteral("%1  (%2)").arg(NazevRostliny(rostlina, false), NazevRostliny(rostlina, true)));
        // An unanswered plant shows no name, but Spravne still yields false for it, so it gets the
        // red cross.
        lOdpoved->setText(odpoved < 0 ? QString()
                                      : QStringLiteral("%1  (%2)").arg(NazevRostliny(odpoved, false), NazevRostliny(odpoved, true)));
        lOdpoved->setStyleSheet(Spravne(fAktPolozka) ? QStringLiteral("color: green") : QStringLiteral("color: red"));
        lOdpovedZnak->setPixmap(ZnakOdpovedi(Spravne(fAktPolozka)));
    }
    AktualizujOvladace();
}

// Loads a photo and fits it to the view; an empty file name just clears the view.
void TZkouseniForm::UkazFotku(const QString &aSoubor) {
    tPresypaciHodiny hodiny;
    // The former photo is dropped first, so a file name without a photo cannot leave the previous
    // plant's picture on screen.
    fFotka = QImage();
    if (!aSoubor.isEmpty()) {
        // The reduced mode reads the photo no larger than the current view, which limits how much
        // detail a later zoom can show. Otherwise the bound is 10000 px each way.
        const QSize max = eZmensene->isChecked() ? sbFotka->viewport()->size() : QSize(10000, 10000);
        fFotka = tFotoReader::NactiFotku(aSoubor, max.width(), max.height(), true);
    }
    Prizpusob();
}

// The one place that changes the scale: it keeps it within the limits, redraws the label and
// refreshes the commands. Everything that zooms goes through here.
void TZkouseniForm::NastavMeritko(double aMeritko) {
    // Cleared first: if the new label size makes a scroll bar appear and the viewport shrink,
    // eventFilter must not fit the photo again in the middle of this call.
    fPrizpusobeno = false;
    fMeritko = std::clamp(aMeritko, kMeritkoMin, kMeritkoMax);
    if (fFotka.isNull()) {
        imgFotka->clear();
        imgFotka->resize(0, 0);
    } else {
        // Each side is rounded on its own and kept at 1 px or more, as a very narrow photo could
        // otherwise round to 0: a side of 4 px at scale 0.1 gives 0.4, hence 1. The pixmap is made
        // from the full fFotka each time, so repeated zooming does not add up losses.
        const QSize s(std::max(1, int(std::lround(fFotka.width() * fMeritko))), std::max(1, int(std::lround(fFotka.height() * fMeritko))));
        imgFotka->setPixmap(QPixmap::fromImage(fFotka.scaled(s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        imgFotka->resize(s);
    }
    AktualizujOvladace();
}

// The scale at which the whole photo is visible, never above 1, so a small photo is not blown up.
// For 4000 x 3000 in a view of 800 x 700 the ratios are 0.2 and 0.233, and the smaller one wins.
double TZkouseniForm::MeritkoCele() const {
    if (fFotka.isNull()) return 1;
    const QSize v = sbFotka->viewport()->size();
    return std::min({1.0, double(v.width()) / fFotka.width(), double(v.height()) / fFotka.height()});
}

// The flag is set after NastavMeritko because that call clears it.
void TZkouseniForm::Prizpusob() {
    NastavMeritko(MeritkoCele());
    // A fitted photo stays fitted as the window is resized, until the user zooms it.
    fPrizpusobeno = true;
}

// Moves by aKrok plants and stops at the ends of the selection. With immediate evaluation it also
// displays the verdict on the plant being left.
void TZkouseniForm::Posun(int aKrok) {
    const int n = int(fZkouseni->VybraneRostliny.size());
    if (fFaze == 0 || n == 0) return;
    const int nova = std::clamp(fAktPolozka + aKrok, 0, n - 1);
    if (nova == fAktPolozka) return;
    // The verdict appears only when leaving a plant that got its answer during this visit.
    // fAktJizOdpovezena was stored on arrival, so paging back through answered plants does not
    // replace the last verdict.
    if (fFaze == 2 && fZkouseni->Nastaveni.HnedVyhodnotit && !fAktJizOdpovezena &&
        fZkouseni->OdpovediVybrane[size_t(fAktPolozka)] >= 0) {
        fPosledniVyhodnoceny = fAktPolozka;
        const int hledana = fZkouseni->VybraneRostliny[size_t(fAktPolozka)];
        const int odpoved = fZkouseni->OdpovediVybrane[size_t(fAktPolozka)];
        lPosledni->setText(QStringLiteral("%1  (%2)\n%3  (%4)")
                               .arg(NazevRostliny(hledana, false), NazevRostliny(hledana, true),
                                    NazevRostliny(odpoved, false), NazevRostliny(odpoved, true)));
        lPosledni->setStyleSheet(Spravne(fAktPolozka) ? QStringLiteral("color: green") : QStringLiteral("color: red"));
        lPosledniZnak->setPixmap(ZnakOdpovedi(Spravne(fAktPolozka)));
    }
    fAktPolozka = nova;
    // Recorded on arrival for the test above; it must be read after fAktPolozka has moved.
    fAktJizOdpovezena = fZkouseni->OdpovediVybrane[size_t(fAktPolozka)] >= 0;
    // The old photo disappears at once, while the new plant is loaded when the delay runs out.
    // Otherwise it would stay visible next to the new position.
    fFotka = QImage();
    NastavMeritko(1);
    AktualizujOvladace();
    fZpozdeni->start();
}

// Records row aRadek as the answer to the current plant and makes the rows exclusive by clearing
// the others. A row without an offered name is ignored.
void TZkouseniForm::Odpovezeno(int aRadek) {
    const std::vector<int> &v = fZkouseni->Varianty[size_t(fAktPolozka)];
    if (aRadek < 0 || aRadek >= int(v.size())) return;
    fProgramove = true;
    for (size_t i = 0; i < fOdpovediRadio.size(); ++i)
        if (int(i) != aRadek) fOdpovediRadio[i]->setChecked(false);
    fProgramove = false;
    // The quiz stores the plant index behind the row, not the row number, so Spravne can compare
    // it directly with the plant sought.
    fZkouseni->Odpovez(fAktPolozka, v[size_t(aRadek)]);
    // Returns the keyboard focus from the radio button to the photo.
    sbFotka->setFocus();
}

// Compares the clock with the deadline and either refreshes the display or ends the test without
// asking.
void TZkouseniForm::Odpocet() {
    const qint64 zbyva = QDateTime::currentDateTime().msecsTo(fKonecZkouseni);
    if (zbyva < 0) {
        // The timer is stopped before the evaluation, which opens a message; further ticks must
        // not start a second evaluation behind it.
        fOdpocet->stop();
        lZbyvajiciCas->setText(QStringLiteral("-"));
        Vyhodnot();
        return;
    }
    lZbyvajiciCas->setText(tZkouseniRostlin::TextZbyvajicihoCasu(zbyva));
}

// Ends the test, on request or when the time is up, and presents the score.
void TZkouseniForm::Vyhodnot() {
    fOdpocet->stop();
    // Only a running test can be scored. If the time runs out while the question about ending is
    // open, a later confirmation finds phase 3 and ends here, so the results are not announced
    // twice.
    if (fFaze != 2) return;
    fFaze = 3;
    const int n = int(fZkouseni->VybraneRostliny.size());
    const int r = fZkouseni->PocetSpravnych();
    // Runs after the phase change, as only phase 3 locks the answers and fills in the result panel
    // for the current plant.
    UkazRostlinu();
    const double procenta = fZkouseni->Uspesnost();
    lUspesnost->setText(ProcentaZkouseni(procenta));
    lVysledekObtiznost->setText(QString::number(fZkouseni->Nastaveni.Obtiznost));
    lVysledekPocet->setText(QString::number(n));
    lVysledekMinuty->setText(QString::number(fZkouseni->Nastaveni.Minuty));
    // The wrong answers are the remainder: 15 right out of 20 plants gives 5 wrong, with
    // unanswered plants among them.
    UNI::ZobrazUpozorneni(QStringLiteral("Úspěšnost při poznávání rostlin: %1\r\rPočet správných odpovědí: %2\r\rPočet špatných odpovědí: %3")
                              .arg(ProcentaZkouseni(procenta))
                              .arg(r)
                              .arg(n - r));
}

// Multiplier of the scale for one wheel event. A delta of -120 gives about 0.899 and +120 its
// inverse, about 1.113, so equal turns back and forth cancel out; a delta of 0 gives 1.
double TZkouseniForm::FaktorKolecka(int aDelta) {
    // Forward enlarges, back shrinks; one notch of the wheel (120) changes the scale by 0.965^3.
    const double f = std::pow(0.965, std::abs(aDelta) / 40.0);
    // An extreme delta can underflow the power to 0, and its inverse would be infinite; the scale
    // is then left alone.
    if (!std::isfinite(f) || f <= 0) return 1;
    return aDelta > 0 ? 1 / f : f;
}

// Handles the mouse on the offered names, the last-answer panel and the photo. True means the
// event is used up; everything else goes on to QDialog.
bool TZkouseniForm::eventFilter(QObject *o, QEvent *e) {
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        for (size_t i = 0; i < fOdpovediLabel.size(); ++i)
            if (o == fOdpovediLabel[i]) {
                // Checking the button emits toggled, which leads to Odpovezeno just as a direct
                // click does. A locked row has a disabled button and ignores the click.
                if (fOdpovediRadio[i]->isEnabled() && !fOdpovediRadio[i]->isChecked()) fOdpovediRadio[i]->setChecked(true);
                return true;
            }
        // The last evaluated answer leads back to its plant.
        if (o == pPosledni) {
            // Posun takes a step, not a position: from plant 7 back to plant 4 the step is -3.
            if (fFaze == 2 && fPosledniVyhodnoceny >= 0) Posun(fPosledniVyhodnoceny - fAktPolozka);
            return true;
        }
    }
    if (o == sbFotka->viewport() && e->type() == QEvent::Resize) {
        // Only a fitted photo is fitted again; one zoomed by the user keeps its scale, and just
        // the pan and zoom commands are refreshed.
        if (fPrizpusobeno && !fFotka.isNull()) Prizpusob();
        else AktualizujLupu();
    }
    if (o == sbFotka->viewport() || o == imgFotka) {
        switch (e->type()) {
        case QEvent::Wheel:
            if (!fFotka.isNull()) {
                // Using up the event keeps the scroll area from also scrolling on the same turn of
                // the wheel.
                NastavMeritko(fMeritko * FaktorKolecka(static_cast<QWheelEvent *>(e)->angleDelta().y()));
                return true;
            }
            break;
        case QEvent::MouseButtonDblClick:
            Prizpusob();
            return true;
        case QEvent::MouseButtonPress: {
            auto *m = static_cast<QMouseEvent *>(e);
            fTahne = m->button() == Qt::LeftButton;
            // Screen coordinates are used because the label moves under the pointer during the
            // drag; positions relative to it would shift along with it.
            fTahneOd = m->globalPosition().toPoint();
            if (fTahne) sbFotka->viewport()->setCursor(Qt::ClosedHandCursor);
            return fTahne;
        }
        case QEvent::MouseMove:
            if (fTahne) {
                const QPoint p = static_cast<QMouseEvent *>(e)->globalPosition().toPoint();
                // The photo follows the hand: a pointer moved 30 px to the right lowers the scroll
                // value by 30. The start point is then moved on, so each event adds only its own
                // distance.
                sbFotka->horizontalScrollBar()->setValue(sbFotka->horizontalScrollBar()->value() - (p.x() - fTahneOd.x()));
                sbFotka->verticalScrollBar()->setValue(sbFotka->verticalScrollBar()->value() - (p.y() - fTahneOd.y()));
                fTahneOd = p;
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (fTahne) {
                fTahne = false;
                sbFotka->viewport()->unsetCursor();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Decides whether the window may close. Settings and teaching close without a question.
bool TZkouseniForm::SmiZavrit() {
    // A running test is ended and scored first; the results are closed only on request.
    if (fFaze == 2) {
        // Goes through the same command as the button, with its question. The window stays open
        // either way: the test goes on, or its results are now on show.
        aKonec->trigger();
        return false;
    }
    if (fFaze == 3) return UNI::DotazAnoNeStorno(QStringLiteral("Opravdu chcete zavřít okno s výsledky zkoušení?")) == 1;
    return true;
}

// Sends the window's close button and the Storno command through reject, the same path as the
// Escape key, so that the question is asked in one place. The event itself is refused because
// reject hides the dialog when closing is allowed; a window already hidden does not ask.
void TZkouseniForm::closeEvent(QCloseEvent *e) {
    e->ignore();
    if (isVisible()) reject();
}

// The single way out of the dialog. Nothing is stopped until SmiZavrit has agreed, so after a
// refusal the countdown and the loading of thumbnails go on undisturbed.
void TZkouseniForm::reject() {
    if (!SmiZavrit()) return;
    fOdpocet->stop();
    frFotky->UkonciNacitaniFotek();
    QDialog::reject();
}
