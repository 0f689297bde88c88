/*
 * Builds the tabbed dialog for a project's settings and moves values between its controls and a
 * tVykres. Nastav hands over the project and NactiDo fills the pages from its drawing; the factory
 * and saved default settings come in through the same NactiDo. UlozDo goes the other way and may
 * throw on a bad field, so OKClick lets it fill a copy and gives that copy to the project only
 * once the whole form has been read. The flag Programove tells the signal handlers that the code,
 * not the user, is changing a control. Changes to the colour modes mark a row in Obnovit and are
 * drawn by PrekresliVzorky, either at once or after a short delay by Timer.
 */
#include "shell/ui/nastaveni/NastaveniForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <cmath>
#include <limits>

#include "canvas/textury/Material.h"
#include "canvas/ui/frMaterialUkazka.h"
#include "core/Barva.h"
#include "core/Slozky.h"
#include "core/UNIDatum.h"
#include "core/UNIZpravy.h"
#include "core/VzorceVyraz.h"
#include "core/ui/Barva.h"
#include "core/ui/Popisek.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/features/ui/RostlinaForm.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "exchange/geodesy/Souradnice.h"
#include "project/Projekt.h"

using PomuckyFormulare::Pojmenuj;

namespace {
// A whole number for a 16-bit field: a value the field cannot hold is refused, not wrapped.
int16_t NactiInt16(QLineEdit *e) {
    // Must come before the read: the cast at the end would turn 40000 into -25536.
    UNI::NastavRozsah(e, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
    const int v = UNI::NactiCeleCislo(e);
    // The field then shows the number as it was understood, not the text as it was typed.
    e->setText(QString::number(v));
    return int16_t(v);
}

// One ready-made setting of a colour row: the menu caption, then the mode and the darkest and
// lightest value that NastavProfil puts into the row's controls.
struct tProfil {
    const char *Text;
    tRezimBarev0 Rezim;
    uint8_t Min, Max;
};
// The position in the table is the position in the menu, and NastavProfil counts it from 1. The
// size 5 is repeated in the menu loop of Stranka3D and in the range test of NastavProfil, so a new
// entry means changing those as well.
const tProfil kProfily[5] = {{"&Standardní barvy", trbStandardni, 0, 255},
                             {"Svě&tlé barvy", trbStandardni, 150, 255},
                             {"&Odstíny šedé barvy", trbSeda, 0, 255},
                             {"Světlé o&dstíny šedé barvy", trbSeda, 150, 255},
                             {"&Bílá barva", trbBila, 0, 255}};

// The sign goes to PismenoSirky and the number is formatted without it, so the letter alone tells
// the side. Zero, which stands for a position not entered, gives an empty text.
QString TextSirky(double v) {
    return v == 0 ? QString() : PismenoSirky(v) + u' ' + FormatujStupne(3, std::fabs(v));
}
// Built like TextSirky, with the letter taken from PismenoDelky.
QString TextDelky(double v) {
    return v == 0 ? QString() : PismenoDelky(v) + u' ' + FormatujStupne(3, std::fabs(v));
}
// A position shown to a hundred-thousandth of a second: left as shown, the field gives back the
// stored degrees whole.
double CtiPolohu(const QLineEdit *e) {
    // No letters or limits are checked here, because PrepocitejJtsk reads the fields after each
    // change of text, when a position may be half typed.
    if (double ponechane = 0; UNI::PonechaneCislo(e, ponechane)) return ponechane;
    return CtiStupne(e->text());
}
// As CtiPolohu, for OK: a text with letters other than the hemisphere's (N, S, E, W), or a
// position beyond the pole or the date line, is refused naming the field, so that a slip of
// the keyboard does not move the site unseen.
double CtiPolohuKUlozeni(QLineEdit *e, double mez) {
    // A field left as shown returns before the checks, so these judge typed text and not the
    // stored value.
    if (double ponechane = 0; UNI::PonechaneCislo(e, ponechane)) return ponechane;
    const QString text = e->text();
    bool chybne = false;
    // Only letters are looked at, and in upper case, so "49.5n" passes and "49x30" does not.
    // Digits, spaces and degree marks are left to CtiStupne.
    for (QChar ch : text.toUpper())
        if (ch.isLetter() && ch != u'N' && ch != u'S' && ch != u'E' && ch != u'W') chybne = true;
    if (chybne) {
        // The field is brought forward and its text selected before the throw, so that the user
        // can type the correction straight away.
        Prom::ZkusNastavitFokus(e);
        e->selectAll();
        // The name is empty for a field that has none; the message then starts without the name
        // and its colon.
        const QString nazev = UNI::NazevPoleProZpravu(e);
        throw ExChybnaHodnota((nazev.isEmpty() ? QString() : nazev + QStringLiteral(": ")) +
                              QStringLiteral("poloha „%1“ je chybně zadána. Zadejte stupně, minuty a vteřiny "
                                             "(například 49°30'15,2\") nebo desetinné stupně (49.5).")
                                  .arg(text.trimmed()));
    }
    // The limit is the same on both sides of zero: with a mez of 90 a typed 95 is refused, and so
    // is -95.
    const double v = CtiStupne(text);
    UNI::KontrolaRozsahuPole(e, v, -mez, mez);
    return v;
}
} // namespace

// ---------------------------------------------------------------------------------------------
TfrZaokrouhlovaniFrame::TfrZaokrouhlovaniFrame(QWidget *parent) : QWidget(parent) {
    // The controls sit in one line without margins, because the frame is used as a cell in the
    // grid of StrankaPocitani.
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Zaokrouhlit na násobky čísla:"), this));
    eNaNasobky = Pojmenuj(new QComboBox(this), "eNaNasobky");
    // The listed steps are just suggestions; another one, such as 25 or 2.5, can be typed, and Dej
    // deals with what comes out of it.
    eNaNasobky->setEditable(true);
    eNaNasobky->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("10"),
                          QStringLiteral("20"), QStringLiteral("50"), QStringLiteral("100")});
    eNaNasobky->setToolTip(QStringLiteral("Napište např. 10, chcete-li zaokrouhlovat na násobky 10, apod."));
    l->addWidget(eNaNasobky);
    l->addWidget(new QLabel(QStringLiteral("Způsob:"), this));
    eSmer = Pojmenuj(new QComboBox(this), "eSmer");
    // The order must follow UNI::tSmerZaokrouhlovani, since Nastav and Dej cast between the enum
    // and the index of the item.
    eSmer->addItems({QStringLiteral("statisticky (\"5 na sudou\")"), QStringLiteral("vždy směrem nahoru"),
                     QStringLiteral("vždy směrem dolů"), QStringLiteral("matematicky (\"od 5 nahoru\")")});
    l->addWidget(eSmer);
}

// Keeps the whole rule beside showing it, so that Dej can give back the stored step when the field
// has not been touched.
void TfrZaokrouhlovaniFrame::Nastav(const UNI::tZaokrouhlovani &pravidlo) {
    fPuvodni = pravidlo;
    UNI::ZobrazPresneCislo(eNaNasobky, pravidlo.Krok(), false);
    // A direction beyond the last known one selects no item instead of a wrong one; Dej reads an
    // empty selection as szNaSudou.
    eSmer->setCurrentIndex(pravidlo.Smer <= UNI::szMatematicky ? int(pravidlo.Smer) : -1);
}

// Writes the direction first and then the step. It can throw on a step that is too large, after
// the direction has already been written, so the caller should pass a rule it can afford to lose.
void TfrZaokrouhlovaniFrame::Dej(UNI::tZaokrouhlovani &pravidlo) const {
    pravidlo.Smer = eSmer->currentIndex() < 0 ? UNI::szNaSudou : UNI::tSmerZaokrouhlovani(eSmer->currentIndex());
    // The step is kept in ten-thousandths: left as shown, it is the stored count itself.
    if (double ponechany = 0; UNI::PonechaneCislo(eNaNasobky, ponechany)) {
        // The count is taken over as an integer, without going through the decimal number and
        // back, which could shift it by one.
        pravidlo.NaNasobky = fPuvodni.NaNasobky;
        return;
    }
    // From here on the step was typed by the user.
    double krok = UNI::NactiDesetinneCislo(eNaNasobky);
    // The step is kept in ten-thousandths in 64 bits; a larger one would overflow.
    constexpr double kMax = 922337203685477.0;
    // Comparisons with NaN are false, so it needs a test of its own. Zero and negative steps are
    // not refused here; the next line turns them into 1.
    if (krok > kMax || std::isnan(krok)) UNI::KontrolaRozsahuPole(eNaNasobky, krok, 0, kMax);
    if (!(krok > 0)) krok = 1;
    // The decimal step becomes a whole count of ten-thousandths: 2.5 is stored as 25000.
    pravidlo.NaNasobky = int64_t(std::llround(krok * double(UNI::tZaokrouhlovani::Jednotka)));
    // A positive step can still round to nothing: 0.00004 gives 0.4 of a unit, hence 0. A zero
    // multiple would make no sense for rounding, so it becomes a step of 1.
    if (pravidlo.NaNasobky <= 0) pravidlo.NaNasobky = UNI::tZaokrouhlovani::Jednotka;
}

// ---------------------------------------------------------------------------------------------
std::function<void(const QUrl &)> &TNastaveniForm::OtevriAdresu() {
    static std::function<void(const QUrl &)> otevri = [](const QUrl &u) { QDesktopServices::openUrl(u); };
    return otevri;
}
// Supplies the picture for the sky preview from a zero-based picture index and the wanted size. It
// is empty until somebody assigns it, which is why NactiNahledOblohy tests it before the call.
std::function<QImage(int, QSize)> &TNastaveniForm::NahledOblohy() {
    static std::function<QImage(int, QSize)> nahled;
    return nahled;
}
// Lets the user pick a sky picture: the number goes in as the current choice and comes out as the
// new one, and false means that nothing was picked. Assign it before creating the form, because
// StrankaObloha enables the button by it just once.
std::function<bool(QWidget *, int &)> &TNastaveniForm::VyberOblohy() {
    static std::function<bool(QWidget *, int &)> vyber;
    return vyber;
}

// Creates the working data first, then the pages that use it, and connects the tab signal last, so
// that adding the pages does not set it off.
TNastaveniForm::TNastaveniForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Nastavení parametrů projektu"));
    setProperty("HelpContext", 121);
    // Stranka3D puts this sample into its labels, so it has to exist before the pages are built.
    fVzorek = VzorekBarev();
    // The form owns both working materials. StrankaObloha passes their plain pointers to the
    // texture frames, so they too must come before the pages.
    PomMatLeto = std::make_unique<tMaterial>();
    PomMatZima = std::make_unique<tMaterial>();
    pg = Pojmenuj(new QTabWidget(pHlavni), "pg");
    // Every tab in sight with its whole name: no scroll arrows, no elided names.
    pg->setUsesScrollButtons(false);
    pg->setElideMode(Qt::ElideNone);
    fHlavniLayout->addWidget(pg, 1);
    // Each page's pointer is kept as the page is added; showEvent and the tab handler below
    // compare and select by these pointers, not by tab numbers, so tabs can be reordered freely.
    pg->addTab(pgObecne = StrankaObecne(), QStringLiteral("Obecné"));
    pg->addTab(pgPudorys = StrankaPudorys(), QStringLiteral("Půdorysné zobrazení"));
    pg->addTab(pg3D = Stranka3D(), QStringLiteral("Prostorová zobrazení (3D)"));
    pg->addTab(pgObloha = StrankaObloha(), QStringLiteral("Obloha a země (3D)"));
    pg->addTab(pgPocitaniRostlin = StrankaPocitani(), QStringLiteral("Počítání rostlin"));
    pgUkladani = new QWidget;
    {
        auto *l = new QVBoxLayout(pgUkladani);
        eVlastniTexturyUlozit = Pojmenuj(new QCheckBox(QStringLiteral(
            "Uložit k projektu i použité &vlastní textury (větší soubor, jistota správného zobrazení na jiných počítačích)"),
            pgUkladani), "eVlastniTexturyUlozit");
        l->addWidget(eVlastniTexturyUlozit);
        l->addStretch(1);
    }
    pg->addTab(pgUkladani, QStringLiteral("Ukládání"));
    pgPoznamky = new QWidget;
    {
        auto *l = new QVBoxLayout(pgPoznamky);
        l->addWidget(new QLabel(QStringLiteral("Poznámky:"), pgPoznamky));
        ePoznamky = Pojmenuj(new QPlainTextEdit(pgPoznamky), "ePoznamky");
        l->addWidget(ePoznamky, 1);
        ePoznamkyZobrazitPoOtevreni = Pojmenuj(new QCheckBox(QStringLiteral("Zobrazit &poznámky vždy při otevření projektu"),
                                                          pgPoznamky), "ePoznamkyZobrazitPoOtevreni");
        l->addWidget(ePoznamkyZobrazitPoOtevreni);
    }
    pg->addTab(pgPoznamky, QStringLiteral("Poznámky"));

    aTovarniNastaveni = Pojmenuj(new QPushButton(QStringLiteral("Tovární nastav&ení"), pDolni), "aTovarniNastaveni");
    aUlozitVychozi = Pojmenuj(new QPushButton(QStringLiteral("&Uložit jako výchozí"), pDolni), "aUlozitVychozi");
    aNacistVychozi = Pojmenuj(new QPushButton(QStringLiteral("Načíst výc&hozí"), pDolni), "aNacistVychozi");
    for (QPushButton *b : {aTovarniNastaveni, aUlozitVychozi, aNacistVychozi}) {
        // Without this, Enter pressed on one of these buttons could set off a change of the whole
        // form.
        b->setAutoDefault(false);
        // Inserts before the last two items of the bottom row. The count grows with each
        // insertion, so the buttons keep their order: starting from two items, they go to places
        // 0, 1 and 2.
        fDolniLayout->insertWidget(fDolniLayout->count() - 2, b);
    }
    // The three actions run through SpustSOsetrenim because they can throw, as UlozitVychozi does
    // on a bad field, and Qt does not support an exception leaving a slot.
    connect(aTovarniNastaveni, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { TovarniNastaveni(); }); });
    connect(aUlozitVychozi, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { UlozitVychozi(); }); });
    connect(aNacistVychozi, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { NacistVychozi(); }); });

    Timer = new QTimer(this);
    // Together with the restart in VzorekZmenen, this draws the samples 200 ms after the last
    // change, so holding down a spin box arrow does not redraw them at each step.
    Timer->setInterval(200);
    Timer->setSingleShot(true);
    connect(Timer, &QTimer::timeout, this, [this] { PrekresliVzorky(); });
    // The sky preview is loaded only when its tab is opened. NactiDo sets the flag and
    // NactiNahledOblohy clears it, so going back and forth between tabs does not load it again.
    connect(pg, &QTabWidget::currentChanged, this, [this](int) {
        if (pg->currentWidget() == pgObloha && PripravitNahledOblohy) NactiNahledOblohy();
    });
}

// Defined here, where Material.h is included, because deleting the materials held by unique_ptr
// needs the complete type.
TNastaveniForm::~TNastaveniForm() = default;

// Builds the general page: plant size, date and the position of the site. The page gets its parent
// when the constructor adds it to the tabs.
QWidget *TNastaveniForm::StrankaObecne() {
    auto *s = new QWidget;
    auto *l = new QVBoxLayout(s);
    auto *gVel = new QGridLayout;
    // Both radio buttons have the page as their parent, so Qt keeps them exclusive and checking
    // one is enough to clear the other.
    xRealna1 = Pojmenuj(new QRadioButton(QStringLiteral("&Reálná velikost rostlin dle stáří"), s), "xRealna1");
    xRealna0 = Pojmenuj(new QRadioButton(QStringLiteral("&Poměrná velikost"), s), "xRealna0");
    xStari = Pojmenuj(new QLineEdit(s), "xStari");
    xPomerna = Pojmenuj(new QLineEdit(s), "xPomerna");
    gVel->addWidget(xRealna1, 0, 0);
    gVel->addWidget(UNI::Popisek(QStringLiteral("&Stáří výsadby:"), xStari, s), 0, 1);
    gVel->addWidget(xStari, 0, 2);
    gVel->addWidget(xRealna0, 1, 0);
    gVel->addWidget(UNI::Popisek(QStringLiteral("Poměrná &velikost (%):"), xPomerna, s), 1, 1);
    gVel->addWidget(xPomerna, 1, 2);
    l->addLayout(gVel);
    // Typing a value chooses its kind of size; filling the form does not.
    connect(xStari, &QLineEdit::textEdited, this, [this] { if (!Programove) xRealna1->setChecked(true); });
    connect(xPomerna, &QLineEdit::textEdited, this, [this] { if (!Programove) xRealna0->setChecked(true); });

    auto *datum = new QHBoxLayout;
    xAktDen = Pojmenuj(new QSpinBox(s), "xAktDen");
    datum->addWidget(UNI::Popisek(QStringLiteral("&Den:"), xAktDen, s));
    // Numbers outside 1 to 31 cannot be held by the spin box; a stored day beyond them is shown as
    // the nearest limit.
    xAktDen->setRange(1, 31);
    datum->addWidget(xAktDen);
    xAktMesic = Pojmenuj(new QComboBox(s), "xAktMesic");
    datum->addWidget(UNI::Popisek(QStringLiteral("&Měsíc:"), xAktMesic, s));
    // The months go in calendar order, so the index is the month less one; NactiDo and UlozDo
    // count on that.
    for (int m = 1; m <= 12; ++m) xAktMesic->addItem(UNI::NazevMesice(m));
    datum->addWidget(xAktMesic);
    datum->addStretch(1);
    l->addLayout(datum);

    auto *gGps = new QGroupBox(QStringLiteral("Poloha pozemku:"), s);
    auto *f = new QFormLayout(gGps);
    eGpsPoziceSirka = Pojmenuj(new QLineEdit(gGps), "eGpsPoziceSirka");
    eGpsPoziceDelka = Pojmenuj(new QLineEdit(gGps), "eGpsPoziceDelka");
    eNadmorskaVyskaNuly = Pojmenuj(new QLineEdit(gGps), "eNadmorskaVyskaNuly");
    eSouradniceJtsk = Pojmenuj(new QLineEdit(gGps), "eSouradniceJtsk");
    eKonvergenceJtsk = Pojmenuj(new QLineEdit(gGps), "eKonvergenceJtsk");
    // Both JTSK fields are results written by PrepocitejJtsk from the position above them; UlozDo
    // does not read them.
    eSouradniceJtsk->setReadOnly(true);
    eKonvergenceJtsk->setReadOnly(true);
    f->addRow(QStringLiteral("Zeměpisná šířka (N) [°]:"), eGpsPoziceSirka);
    f->addRow(QStringLiteral("Zeměpisná délka (E) [°]:"), eGpsPoziceDelka);
    auto *napoveda = new QLabel(QStringLiteral("Zadat lze desetinné stupně (49.5), stupně s desetinnou čárkou a značkou "
                                               "stupňů (49,5°), stupně a minuty (49°30,5') nebo stupně, minuty a "
                                               "vteřiny (49°30'15,2\")."), gGps);
    napoveda->setWordWrap(true);
    f->addRow(napoveda);
    f->addRow(QStringLiteral("Nadmořská výška \"nuly\" [m n. m.]:"), eNadmorskaVyskaNuly);
    f->addRow(QStringLiteral("Souřadnice JTSK:"), eSouradniceJtsk);
    f->addRow(QStringLiteral("Konvergence JTSK [°]:"), eKonvergenceJtsk);
    auto *tl = new QHBoxLayout;
    aMapaCz = Pojmenuj(new QPushButton(QStringLiteral("Mapy.&cz"), gGps), "aMapaCz");
    aMapaGoogle = Pojmenuj(new QPushButton(QStringLiteral("Mapy &Google"), gGps), "aMapaGoogle");
    aVlozitSouradnice = Pojmenuj(new QPushButton(QStringLiteral("V&ložit GPS souřadnice"), gGps), "aVlozitSouradnice");
    for (QPushButton *b : {aMapaCz, aMapaGoogle, aVlozitSouradnice}) {
        b->setAutoDefault(false);
        tl->addWidget(b);
    }
    f->addRow(tl);
    l->addWidget(gGps);
    l->addStretch(1);
    // Listens to textChanged, not textEdited, so that a position put in by VlozitSouradnice is
    // converted as well as one typed by hand.
    connect(eGpsPoziceSirka, &QLineEdit::textChanged, this, [this] { PrepocitejJtsk(); });
    connect(eGpsPoziceDelka, &QLineEdit::textChanged, this, [this] { PrepocitejJtsk(); });
    connect(aMapaCz, &QPushButton::clicked, this, [this] { MapaCz(); });
    connect(aMapaGoogle, &QPushButton::clicked, this, [this] { MapaGoogle(); });
    connect(aVlozitSouradnice, &QPushButton::clicked, this, [this] { VlozitSouradnice(); });
    return s;
}

// Builds the page for the plan view.
QWidget *TNastaveniForm::StrankaPudorys() {
    auto *s = new QWidget;
    auto *l = new QVBoxLayout(s);
    // Creates a check box and puts it at the end of the page, so the order of the calls below is
    // the order on the screen.
    const auto box = [&](const char *jmeno, const char *text) {
        auto *c = Pojmenuj(new QCheckBox(QString::fromUtf8(text), s), jmeno);
        l->addWidget(c);
        return c;
    };
    xNLQ_Pudorys = box("xNLQ_Pudorys", "Používat &kvalitnější (ale pomalejší) zobrazení");
    xNLQ_Tahne = box("xNLQ_Tahne", "Používat kvalitnější zobrazení &při přesouvání prvků");
    xOdlisitChybne = box("xOdlisitChybne", "Odlišit &chybné (porušují ochranná pásma)");
    xDelkyPriNavrhu = box("xDelkyPriNavrhu", "Zobrazovat &délky při návrhu");
    xPrubehTerenuTroj = box("xPrubehTerenuTroj", "Průběh &terénu - trojúhelníková síť");
    xPrubehTerenuVrst = box("xPrubehTerenuVrst", "Průběh terénu - &vrstevnice");
    xPrubehTerenuBody = box("xPrubehTerenuBody", "Průběh terénu - bod&y");
    // The group box is the parent of the three radio buttons, which makes them a choice of their
    // own.
    auto *g = new QGroupBox(QStringLiteral("Zobrazení vykácených rostlin:"), s);
    auto *lg = new QVBoxLayout(g);
    const char *vyk[3] = {"vůbec ne&zobrazovat", "zobrazit středovou zn&ačku", "p&lné zobrazení"};
    for (int i = 0; i < 3; ++i) {
        // The index is the very number stored in Vykacene: 0 hides felled plants, 1 shows the
        // centre mark, 2 shows them in full.
        xVykacene[i] = Pojmenuj(new QRadioButton(QString::fromUtf8(vyk[i]), g), QStringLiteral("xVykacene%1").arg(i));
        lg->addWidget(xVykacene[i]);
    }
    l->addWidget(g);
    xSilneCaryObr = box("xSilneCaryObr", "&Silné čáry na obrazovce");
    xSilneCaryPrn = box("xSilneCaryPrn", "S&ilné čáry na tiskárně");
    auto *r = new QHBoxLayout;
    xSilneCaryNepouzivatPod = Pojmenuj(new QLineEdit(s), "xSilneCaryNepouzivatPod");
    r->addWidget(UNI::Popisek(QStringLiteral("&Nezvětšovat tloušťku čar u měřítek větších než 1 : "), xSilneCaryNepouzivatPod, s));
    r->addWidget(xSilneCaryNepouzivatPod);
    r->addStretch(1);
    l->addLayout(r);
    xSkupinyJednoduse = box("xSkupinyJednoduse", "Řadové a skupinové výsadby zobrazovat &jednoduchým obrysem");
    xZobrazitSrafovani = box("xZobrazitSrafovani", "Zobrazovat šra&fování");
    xZobrazitBezpecnostniZonu = box("xZobrazitBezpecnostniZonu", "Zobrazovat &bezpečnostní zónu u prvků dětských hřišť");
    l->addStretch(1);
    return s;
}

// Builds the page for 3D views. Its larger part is the table of three colour rows, whose controls
// are kept in arrays under a common row index.
QWidget *TNastaveniForm::Stranka3D() {
    auto *s = new QWidget;
    auto *l = new QVBoxLayout(s);
    const auto box = [&](const char *jmeno, const char *text) {
        auto *c = Pojmenuj(new QCheckBox(QString::fromUtf8(text), s), jmeno);
        l->addWidget(c);
        return c;
    };
    xNLQ_D3 = box("xNLQ_D3", "&Kvalitnější (pomalejší) zobrazení rostlin");
    auto *obrys = new QHBoxLayout;
    xDratene3D = Pojmenuj(new QCheckBox(QStringLiteral("O&btáhnout hrany prvků (ne plochy na terénu)"), s), "xDratene3D");
    xBarvaObrysu3D = Pojmenuj(new tBarva(s, QStringLiteral("Barva čar")), "xBarvaObrysu3D");
    // NactiDo and UlozDo exchange this colour as BGRA, so the control is switched to that form
    // from the start.
    xBarvaObrysu3D->PrepniDoBgra();
    xTloustkaObrysu3D = Pojmenuj(new QLineEdit(s), "xTloustkaObrysu3D");
    obrys->addWidget(xDratene3D);
    obrys->addWidget(xBarvaObrysu3D);
    obrys->addWidget(new QLabel(QStringLiteral("Tloušťka [mm]:"), s));
    obrys->addWidget(xTloustkaObrysu3D);
    l->addLayout(obrys);
    xZobrazitKvety = box("xZobrazitKvety", "Zob&razovat květy");
    xZobrazitPlody = box("xZobrazitPlody", "Zobr&azovat plody");
    auto *kr = new QHBoxLayout;
    kr->addWidget(new QLabel(QStringLiteral("Solitéry ve 3D:"), s));
    frKreslitSolitery = Pojmenuj(new TfrKreslitVe3dVyberFrame(s), "frKreslitSolitery");
    frKreslitSolitery->SetSmiDleNastaveni(false);
    kr->addWidget(frKreslitSolitery);
    kr->addWidget(new QLabel(QStringLiteral("Skupiny ve 3D:"), s));
    frKreslitSkupiny = Pojmenuj(new TfrKreslitVe3dVyberFrame(s), "frKreslitSkupiny");
    frKreslitSkupiny->SetSmiDleNastaveni(false);
    kr->addWidget(frKreslitSkupiny);
    l->addLayout(kr);
    xVybarvitHranicePozemku = box("xVybarvitHranicePozemku", "Povolit barevné &výplně hranic pozemku");
    xTeren3D = box("xTeren3D", "Zobrazit modelace &terénu");
    xTexturyBarvou = box("xTexturyBarvou", "Textury &nahrazovat jednou barvou");

    auto *g = new QGroupBox(QStringLiteral("Nastavení barev:"), s);
    auto *lg = new QGridLayout(g);
    const char *radky[3] = {"Rostliny:", "Ostatní prvky:", "Modelace terénu:"};
    const char *jmena[3] = {"eRostBarvy", "eOstBarvy", "eTerenBarvy"};
    lg->addWidget(new QLabel(QStringLiteral("Nejtmavší barva:"), g), 0, 2);
    lg->addWidget(new QLabel(QStringLiteral("Nejsvětlejší barva:"), g), 0, 3);
    // The unchanged sample, enlarged twice to 36 by 24 pixels. PrekresliVzorky enlarges the
    // converted one by the same factor, so the two can be compared point by point.
    const QPixmap puvodni = QPixmap::fromImage(fVzorek.scaled(fVzorek.size() * 2));
    // Row 0 is plants, 1 other elements and 2 terrain. NactiDo, UlozDo, Dratene3D and Obnovit use
    // the same order, while object names are numbered from 1.
    for (int i = 0; i < 3; ++i) {
        lg->addWidget(new QLabel(QString::fromUtf8(radky[i]), g), i + 1, 0);
        eBarvy[i] = Pojmenuj(new QComboBox(g), jmena[i]);
        // The items must stay in the order of tRezimBarev0, because the index is cast to it and
        // back.
        eBarvy[i]->addItems({QStringLiteral("barevně"), QStringLiteral("černobíle"), QStringLiteral("bíle")});
        lg->addWidget(eBarvy[i], i + 1, 1);
        eBarvyMin[i] = Pojmenuj(new QSpinBox(g), QStringLiteral("eBarvyMin%1").arg(i + 1));
        eBarvyMax[i] = Pojmenuj(new QSpinBox(g), QStringLiteral("eBarvyMax%1").arg(i + 1));
        // These limits let UlozDo narrow the values to a byte without loss.
        for (QSpinBox *b : {eBarvyMin[i], eBarvyMax[i]}) b->setRange(0, 255);
        lg->addWidget(eBarvyMin[i], i + 1, 2);
        lg->addWidget(eBarvyMax[i], i + 1, 3);
        xVzorekA[i] = Pojmenuj(new QLabel(g), QStringLiteral("xVzorek%1a").arg(i + 1));
        // The left sample is set once and stays; the right one gets its picture from
        // PrekresliVzorky.
        xVzorekA[i]->setPixmap(puvodni);
        xVzorekB[i] = Pojmenuj(new QLabel(g), QStringLiteral("xVzorek%1b").arg(i + 1));
        lg->addWidget(xVzorekA[i], i + 1, 4);
        lg->addWidget(xVzorekB[i], i + 1, 5);
        // The three rows' buttons share a caption: each row's with a letter of its own.
        const char *profil[3] = {"Vybrat &profil...", "Vybrat pro&fil...", "Vybrat prof&il..."};
        aProfil[i] = Pojmenuj(new QPushButton(QString::fromUtf8(profil[i]), g), QStringLiteral("aProfil%1").arg(i + 1));
        aProfil[i]->setAutoDefault(false);
        lg->addWidget(aProfil[i], i + 1, 6);
        // The arrow beside the button says that it opens a menu, and opens it too.
        imgProfil[i] = Pojmenuj(new QToolButton(g), QStringLiteral("imgProfil%1").arg(i + 1));
        imgProfil[i]->setArrowType(Qt::DownArrow);
        imgProfil[i]->setAutoRaise(true);
        // The arrow opens the same menu as the button beside it, so the Tab key need not stop at
        // both.
        imgProfil[i]->setFocusPolicy(Qt::NoFocus);
        imgProfil[i]->setToolTip(QStringLiteral("Vybrat profil..."));
        lg->addWidget(imgProfil[i], i + 1, 7);
        // Changes made by the code come through here too; VzorekZmenen drops them while Programove
        // is set.
        connect(eBarvy[i], &QComboBox::currentIndexChanged, this, [this, i] { VzorekZmenen(i); });
        connect(eBarvyMin[i], &QSpinBox::valueChanged, this, [this, i] { VzorekZmenen(i); });
        connect(eBarvyMax[i], &QSpinBox::valueChanged, this, [this, i] { VzorekZmenen(i); });
        // The menu is made anew for each click and lives until exec returns. The row is captured
        // by value, since the function is called long after the loop has ended. Profiles are
        // passed counted from 1.
        const auto nabidka = [this, i] {
            QMenu mProfil(this);
            for (int p = 0; p < 5; ++p)
                mProfil.addAction(QString::fromUtf8(kProfily[p].Text), this, [this, i, p] { NastavProfil(i, p + 1); });
            // Opens under the left edge of the button, even when the arrow was clicked.
            mProfil.exec(aProfil[i]->mapToGlobal(QPoint(0, aProfil[i]->height())));
        };
        connect(aProfil[i], &QPushButton::clicked, this, nabidka);
        connect(imgProfil[i], &QToolButton::clicked, this, nabidka);
    }
    l->addWidget(g);
    auto *tl = new QHBoxLayout;
    aDratene3D = Pojmenuj(new QPushButton(QStringLiteral("&Drátěné 3D"), s), "aDratene3D");
    aStandardni3D = Pojmenuj(new QPushButton(QStringLiteral("&Standardní 3D"), s), "aStandardni3D");
    aOblohaAZeme = Pojmenuj(new QPushButton(QStringLiteral("Nastavení oblohy a &země..."), s), "aOblohaAZeme");
    for (QPushButton *b : {aDratene3D, aStandardni3D, aOblohaAZeme}) {
        b->setAutoDefault(false);
        tl->addWidget(b);
    }
    tl->addStretch(1);
    l->addLayout(tl);
    connect(aDratene3D, &QPushButton::clicked, this, [this] { Dratene3D(); });
    connect(aStandardni3D, &QPushButton::clicked, this, [this] { Standardni3D(); });
    connect(aOblohaAZeme, &QPushButton::clicked, this, [this] { pg->setCurrentWidget(pgObloha); });
    l->addStretch(1);
    return s;
}

// Builds the page for the sky and the ground. Touching a colour, a picture or a texture also
// checks the radio button it belongs to, except while the form is being filled.
QWidget *TNastaveniForm::StrankaObloha() {
    auto *s = new QWidget;
    auto *l = new QVBoxLayout(s);
    auto *gO = new QGroupBox(QStringLiteral("Zobrazení oblohy:"), s);
    auto *lo = new QGridLayout(gO);
    // The sky choices belong to this group box and the ground choices to the next, so the two
    // pairs do not clear each other.
    eOblohaTyp0 = Pojmenuj(new QRadioButton(QStringLiteral("zobrazit jednu &barvu:"), gO), "eOblohaTyp0");
    xOblohaBarva = Pojmenuj(new tBarva(gO, QStringLiteral("Barva oblohy")), "xOblohaBarva");
    xOblohaBarva->PrepniDoBgra();
    eOblohaTyp1 = Pojmenuj(new QRadioButton(QStringLiteral("zobrazit &snímek oblohy:"), gO), "eOblohaTyp1");
    xOblohaNebe = Pojmenuj(new QComboBox(gO), "xOblohaNebe");
    // Captions count from 1, but the index, which is what gets stored, counts from 0: the first
    // picture is stored as 0.
    for (int i = 1; i <= kPocetSnimkuOblohy; ++i) xOblohaNebe->addItem(QStringLiteral("snímek č. %1").arg(i));
    xOblohaNebePreview = Pojmenuj(new QLabel(gO), "xOblohaNebePreview");
    xOblohaNebePreview->setFixedSize(160, 80);
    aOblohaVyber = Pojmenuj(new QPushButton(QStringLiteral("&Vybrat snímek oblohy..."), gO), "aOblohaVyber");
    aOblohaVyber->setAutoDefault(false);
    lo->addWidget(eOblohaTyp0, 0, 0);
    lo->addWidget(xOblohaBarva, 0, 1);
    lo->addWidget(eOblohaTyp1, 1, 0);
    lo->addWidget(xOblohaNebe, 1, 1);
    lo->addWidget(xOblohaNebePreview, 2, 1);
    lo->addWidget(aOblohaVyber, 3, 1);
    l->addWidget(gO);
    connect(xOblohaBarva, &tBarva::OnChange, this, [this] {
        if (!Programove) eOblohaTyp0->setChecked(true);
    });
    connect(xOblohaNebe, &QComboBox::currentIndexChanged, this, [this] {
        // NactiDo checks the stored kind of sky before it selects the picture; without this test
        // the selection would switch a one-colour sky to a picture.
        if (Programove) return;
        eOblohaTyp1->setChecked(true);
        NactiNahledOblohy();
    });
    // Loads the preview even if the picture in the list has not changed, since it may not have
    // been shown yet.
    connect(eOblohaTyp1, &QRadioButton::clicked, this, [this] { NactiNahledOblohy(); });
    connect(aOblohaVyber, &QPushButton::clicked, this, [this] { VyberOblohu(); });
    // Without a function for choosing, the button stays disabled.
    aOblohaVyber->setEnabled(bool(VyberOblohy()));

    auto *gZ = new QGroupBox(QStringLiteral("Zobrazení země:"), s);
    auto *lz = new QGridLayout(gZ);
    eZemeTyp0 = Pojmenuj(new QRadioButton(QStringLiteral("zobrazit vždy &jednu barvu:"), gZ), "eZemeTyp0");
    eZemeTyp1 = Pojmenuj(new QRadioButton(QStringLiteral("zobrazit &texturu (kromě terénu):"), gZ), "eZemeTyp1");
    xPodkladLeto = Pojmenuj(new tBarva(gZ, QStringLiteral("Barva země v létě")), "xPodkladLeto");
    xPodkladZima = Pojmenuj(new tBarva(gZ, QStringLiteral("Barva země v zimě")), "xPodkladZima");
    xPodkladLeto->PrepniDoBgra();
    xPodkladZima->PrepniDoBgra();
    MatLeto = Pojmenuj(new TfrMaterialUkazkaFrame(gZ), "MatLeto");
    MatZima = Pojmenuj(new TfrMaterialUkazkaFrame(gZ), "MatZima");
    MatLeto->btnMaterial->setText(QStringLiteral("&Léto..."));
    MatZima->btnMaterial->setText(QStringLiteral("&Zima..."));
    // The frames work on the form's own materials, so a texture changed here reaches the project
    // only through UlozDo. NactiDo refills the same objects instead of replacing them, which keeps
    // these pointers valid.
    MatLeto->Nastav(PomMatLeto.get());
    MatZima->Nastav(PomMatZima.get());
    // Either texture choice loads the sky preview, so that it is ready when the sky is chosen.
    connect(eZemeTyp1, &QRadioButton::clicked, this, [this] { NactiNahledOblohy(); });
    // Changing a material in the frame means that a texture is wanted, so the ground switches to
    // it.
    MatLeto->PoZmene = [this] { eZemeTyp1->setChecked(true); };
    MatZima->PoZmene = [this] { eZemeTyp1->setChecked(true); };
    lz->addWidget(eZemeTyp0, 0, 0);
    lz->addWidget(xPodkladLeto, 0, 1);
    lz->addWidget(xPodkladZima, 0, 2);
    lz->addWidget(eZemeTyp1, 1, 0);
    lz->addWidget(MatLeto, 1, 1);
    lz->addWidget(MatZima, 1, 2);
    l->addWidget(gZ);
    l->addStretch(1);
    return s;
}

// Builds the page for rounding plant counts: one main switch and three rows, each pairing a
// threshold with a rounding rule.
QWidget *TNastaveniForm::StrankaPocitani() {
    auto *s = new QWidget;
    auto *l = new QVBoxLayout(s);
    auto *g = new QGroupBox(QStringLiteral(
        "Zaokrouhlování počtu rostlin u řadových a skupinových výsadeb a květinových záhonů:"), s);
    auto *lg = new QGridLayout(g);
    eZaokrouhlovaniZaokrouhlovat = Pojmenuj(new QCheckBox(QStringLiteral("&Zapnout zaokrouhlování počtu rostlin"), g),
                                         "eZaokrouhlovaniZaokrouhlovat");
    lg->addWidget(eZaokrouhlovaniZaokrouhlovat, 0, 0, 1, 3);
    // The three rows match the three entries of Nastaveni in tZaokrouhlovaniRostlin by index.
    for (int i = 0; i < 3; ++i) {
        lg->addWidget(new QLabel(QStringLiteral("Pro počet >="), g), i + 1, 0);
        eZaokrouhlovaniHranice[i] = Pojmenuj(new QLineEdit(g), QStringLiteral("eZaokrouhlovaniHranice%1").arg(i + 1));
        lg->addWidget(eZaokrouhlovaniHranice[i], i + 1, 1);
        frZaokrouhlovaniHranice[i] = Pojmenuj(new TfrZaokrouhlovaniFrame(g), QStringLiteral("frZaokrouhlovaniHranice%1").arg(i + 1));
        lg->addWidget(frZaokrouhlovaniHranice[i], i + 1, 2);
        // The three rows share their captions: a message names the row.
        UNI::NastavNazevPole(eZaokrouhlovaniHranice[i], QStringLiteral("Zaokrouhlování, %1. řádek – pro počet >=").arg(i + 1));
        // The name is given to the combo box inside the frame, because that is the control
        // TfrZaokrouhlovaniFrame::Dej hands to the range check.
        UNI::NastavNazevPole(frZaokrouhlovaniHranice[i]->eNaNasobky,
                             QStringLiteral("Zaokrouhlování, %1. řádek – zaokrouhlit na násobky čísla").arg(i + 1));
    }
    l->addWidget(g);
    l->addStretch(1);
    return s;
}

// Call this before showing the form: showEvent picks the tab from the last two values, and OKClick
// writes through the project pointer. The project must not be null and must outlive the dialog,
// which does not own it.
void TNastaveniForm::Nastav(tProjekt *projekt, int zobrazit, tTypOkna typOkna) {
    pr = projekt;
    Zobrazit = zobrazit;
    TypOkna = typOkna;
    NactiDo(pr->Vykres);
}

// Fills the controls from any drawing settings, be it the project's, the factory ones or those
// read from a file. Nothing is written to the project, so the user can still cancel.
void TNastaveniForm::NactiDo(const tVykres &v) {
    // The former state is put back at the end, so a call made while the flag is already set does
    // not clear it too early.
    const bool bylo = Programove;
    Programove = true;
    (v.Realna ? xRealna1 : xRealna0)->setChecked(true);
    xStari->setText(QString::number(v.Stari));
    xPomerna->setText(QString::number(v.PomVelikost));
    xAktDen->setValue(v.AktDen);
    // A month outside 1 to 12 leaves the list without a choice, and UlozDo then keeps the month it
    // was given.
    xAktMesic->setCurrentIndex(v.AktMesic >= 1 && v.AktMesic <= 12 ? v.AktMesic - 1 : -1);
    // The exact number goes to the field along with its rounded text; CtiPolohu and
    // CtiPolohuKUlozeni get it back while the text is untouched.
    UNI::ZobrazPresneCislo(eGpsPoziceSirka, v.GpsPoziceSirka, TextSirky(v.GpsPoziceSirka));
    UNI::ZobrazPresneCislo(eGpsPoziceDelka, v.GpsPoziceDelka, TextDelky(v.GpsPoziceDelka));
    // Stored decimals are shown so that OK on a field left alone writes back the very value.
    UNI::ZobrazDesetinneCislo(eNadmorskaVyskaNuly, v.NadmorskaVyskaNuly);

    xNLQ_Pudorys->setChecked(v.NLQ_Pudorys);
    xNLQ_Tahne->setChecked(v.NLQ_Tahne);
    xOdlisitChybne->setChecked(v.OdlisitChybne);
    xDelkyPriNavrhu->setChecked(v.DelkyPriNavrhu);
    xPrubehTerenuTroj->setChecked(v.PrubehTerenuTroj);
    xPrubehTerenuVrst->setChecked(v.PrubehTerenuVrst);
    xPrubehTerenuBody->setChecked(v.PrubehTerenuBody);
    // Qt ignores an attempt to clear the checked button of an exclusive group, so it is the one
    // call with true that moves the choice.
    for (int i = 0; i < 3; ++i) xVykacene[i]->setChecked(v.Vykacene == i);
    xSilneCaryObr->setChecked(v.SilneCaryObr);
    xSilneCaryPrn->setChecked(v.SilneCaryPrn);
    UNI::ZobrazPresneCislo(xSilneCaryNepouzivatPod, v.SilneCaryNepouzivatPod, false);
    xSkupinyJednoduse->setChecked(v.SkupinyJednoduse);
    // Zero and above counts as shown; UlozDo writes back 0 for shown and -1 for hidden.
    xZobrazitSrafovani->setChecked(v.ZobrazeneSrafovaniXXX >= 0);
    xZobrazitBezpecnostniZonu->setChecked(v.ZobrazitBezpecnostniZony);

    xNLQ_D3->setChecked(v.NLQ_D3);
    xDratene3D->setChecked(v.Dratene3D);
    xBarvaObrysu3D->SetBarvaBgra(v.BarvaObrysu3DBgra);
    UNI::ZobrazPresneCislo(xTloustkaObrysu3D, v.TloustkaObrysu3D, false);
    xZobrazitKvety->setChecked(v.ZobrazitKvety);
    xZobrazitPlody->setChecked(v.ZobrazitPlody);
    frKreslitSolitery->SetHodnota(v.KreslitSolitery);
    frKreslitSkupiny->SetHodnota(v.KreslitSkupiny);
    xVybarvitHranicePozemku->setChecked(v.VybarvitHranicePozemku);
    xTeren3D->setChecked(v.Teren3D);
    xTexturyBarvou->setChecked(v.TexturyBarvou);
    const tRezimBarev *rb[3] = {&v.BarvyRostliny, &v.BarvyOstatni, &v.BarvyTeren};
    for (int i = 0; i < 3; ++i) {
        // A mode past the last known one selects nothing. UlozDo then leaves the mode alone, and
        // the sample is drawn as for the first item.
        eBarvy[i]->setCurrentIndex(rb[i]->Rezim <= trbBila ? int(rb[i]->Rezim) : -1);
        eBarvyMin[i]->setValue(rb[i]->Min);
        eBarvyMax[i]->setValue(rb[i]->Max);
    }

    (v.OblohaTyp == 0 ? eOblohaTyp0 : eOblohaTyp1)->setChecked(true);
    xOblohaBarva->SetBarvaBgra(v.OblohaBarvaBgra);
    // A picture number past the end of the list selects nothing, and UlozDo then does not touch
    // the stored number.
    xOblohaNebe->setCurrentIndex(v.OblohaNebe < kPocetSnimkuOblohy ? v.OblohaNebe : -1);
    (v.PodkladTyp == 0 ? eZemeTyp0 : eZemeTyp1)->setChecked(true);
    xPodkladLeto->SetBarvaBgra(v.PodkladLetoBarvaBgra);
    xPodkladZima->SetBarvaBgra(v.PodkladZimaBarvaBgra);
    // Filled into the form's own materials, so that editing them does not change the settings they
    // came from.
    PomMatLeto->Assign(v.PodkladLetoMaterial.get());
    PomMatZima->Assign(v.PodkladZimaMaterial.get());
    // The frames are not told that their materials have new contents, so they are redrawn by hand.
    MatLeto->Prekresli();
    MatZima->Prekresli();

    eZaokrouhlovaniZaokrouhlovat->setChecked(v.ZaokrouhlovaniRostlin.Zaokrouhlovat);
    for (int i = 0; i < 3; ++i) {
        const tZaokrouhlovaniPrah &p = v.ZaokrouhlovaniRostlin.Nastaveni[size_t(i)];
        UNI::ZobrazPresneCislo(eZaokrouhlovaniHranice[i], p.Prah, !(p.Prah > 0));
        frZaokrouhlovaniHranice[i]->Nastav(p.Pravidlo);
    }
    eVlastniTexturyUlozit->setChecked(v.VlastniTexturyUlozit);
    ePoznamky->setPlainText(v.Poznamky);
    ePoznamkyZobrazitPoOtevreni->setChecked(v.PoznamkyZobrazitPoOtevreni);
    Programove = bylo;

    // The calls set off while the fields were being filled could pair the new latitude with the
    // old longitude, so the result is worked out once more with both in place.
    PrepocitejJtsk();
    // The handlers ignored the changes above, so the rows are marked here and drawn without
    // waiting for the timer.
    for (bool &o : Obnovit) o = true;
    PrekresliVzorky();
    // Only a note that the preview will be needed; it is loaded when the sky tab is opened.
    PripravitNahledOblohy = v.OblohaTyp == 1;
}

// Reads the controls into the given settings, page by page. A bad field throws in the middle and
// leaves v partly filled, so pass a copy, as OKClick and UlozitVychozi do, and use it only after a
// normal return.
void TNastaveniForm::UlozDo(tVykres &v) {
    v.Realna = xRealna1->isChecked();
    v.Stari = NactiInt16(xStari);
    v.PomVelikost = NactiInt16(xPomerna);
    v.AktDen = int16_t(xAktDen->value());
    // With no month chosen, the value already in v stays; other lists below follow the same rule.
    if (xAktMesic->currentIndex() >= 0) v.AktMesic = int16_t(xAktMesic->currentIndex() + 1);
    // Limits in degrees: the poles for latitude, the date line for longitude.
    v.GpsPoziceSirka = CtiPolohuKUlozeni(eGpsPoziceSirka, 90);
    v.GpsPoziceDelka = CtiPolohuKUlozeni(eGpsPoziceDelka, 180);
    v.NadmorskaVyskaNuly = UNI::NactiDesetinneCislo(eNadmorskaVyskaNuly);

    v.NLQ_Pudorys = xNLQ_Pudorys->isChecked();
    v.NLQ_Tahne = xNLQ_Tahne->isChecked();
    v.OdlisitChybne = xOdlisitChybne->isChecked();
    v.DelkyPriNavrhu = xDelkyPriNavrhu->isChecked();
    v.PrubehTerenuTroj = xPrubehTerenuTroj->isChecked();
    v.PrubehTerenuVrst = xPrubehTerenuVrst->isChecked();
    v.PrubehTerenuBody = xPrubehTerenuBody->isChecked();
    // If none of the three is checked, the former value stays.
    for (int i = 0; i < 3; ++i)
        if (xVykacene[i]->isChecked()) v.Vykacene = uint8_t(i);
    v.SilneCaryObr = xSilneCaryObr->isChecked();
    v.SilneCaryPrn = xSilneCaryPrn->isChecked();
    v.SilneCaryNepouzivatPod = UNI::NactiDesetinneCisloAUprav(xSilneCaryNepouzivatPod, true);
    v.SkupinyJednoduse = xSkupinyJednoduse->isChecked();
    v.ZobrazeneSrafovaniXXX = xZobrazitSrafovani->isChecked() ? 0 : -1;
    v.ZobrazitBezpecnostniZony = xZobrazitBezpecnostniZonu->isChecked();

    v.NLQ_D3 = xNLQ_D3->isChecked();
    v.Dratene3D = xDratene3D->isChecked();
    v.BarvaObrysu3DBgra = xBarvaObrysu3D->GetBarvaBgra();
    v.TloustkaObrysu3D = UNI::NactiDesetinneCisloAUprav(xTloustkaObrysu3D, true);
    // This form has no control for the value, so saving the form switches it off.
    v.Bleskove3D = false;
    v.ZobrazitKvety = xZobrazitKvety->isChecked();
    v.ZobrazitPlody = xZobrazitPlody->isChecked();
    // A frame without a choice leaves the stored way of drawing as it was.
    if (frKreslitSolitery->JeNastaveno()) v.KreslitSolitery = tKresleniRostlin(frKreslitSolitery->GetHodnota());
    if (frKreslitSkupiny->JeNastaveno()) v.KreslitSkupiny = tKresleniRostlin(frKreslitSkupiny->GetHodnota());
    v.VybarvitHranicePozemku = xVybarvitHranicePozemku->isChecked();
    v.Teren3D = xTeren3D->isChecked();
    v.TexturyBarvou = xTexturyBarvou->isChecked();
    tRezimBarev *rb[3] = {&v.BarvyRostliny, &v.BarvyOstatni, &v.BarvyTeren};
    for (int i = 0; i < 3; ++i) {
        if (eBarvy[i]->currentIndex() >= 0) rb[i]->Rezim = tRezimBarev0(eBarvy[i]->currentIndex());
        rb[i]->Min = uint8_t(eBarvyMin[i]->value());
        rb[i]->Max = uint8_t(eBarvyMax[i]->value());
    }

    v.OblohaTyp = eOblohaTyp0->isChecked() ? 0 : 1;
    v.OblohaBarvaBgra = xOblohaBarva->GetBarvaBgra();
    if (xOblohaNebe->currentIndex() >= 0) v.OblohaNebe = uint8_t(xOblohaNebe->currentIndex());
    v.PodkladTyp = eZemeTyp0->isChecked() ? 0 : 1;
    v.PodkladLetoBarvaBgra = xPodkladLeto->GetBarvaBgra();
    v.PodkladZimaBarvaBgra = xPodkladZima->GetBarvaBgra();
    v.PodkladLetoMaterial->Assign(PomMatLeto.get());
    v.PodkladZimaMaterial->Assign(PomMatZima.get());

    // The rounding is put together on a copy that starts from the present values. If a field in
    // the second or third row throws, the rounding in v is still whole.
    tZaokrouhlovaniRostlin z;
    z.Assign(&v.ZaokrouhlovaniRostlin);
    z.Zaokrouhlovat = eZaokrouhlovaniZaokrouhlovat->isChecked();
    for (int i = 0; i < 3; ++i) {
        // A typed 12.6 is stored as 13, while a stored 12.6 left as shown stays 12.6.
        tZaokrouhlovaniPrah &p = z.Nastaveni[size_t(i)];
        // A threshold typed is a whole number; a stored one left as shown stays as it is.
        if (double ponechany = 0; UNI::PonechaneCislo(eZaokrouhlovaniHranice[i], ponechany)) p.Prah = ponechany;
        else p.Prah = std::round(UNI::NactiDesetinneCislo(eZaokrouhlovaniHranice[i]));
        frZaokrouhlovaniHranice[i]->Dej(p.Pravidlo);
    }
    v.ZaokrouhlovaniRostlin.Assign(&z);
    v.VlastniTexturyUlozit = eVlastniTexturyUlozit->isChecked();
    v.Poznamky = ePoznamky->toPlainText();
    v.PoznamkyZobrazitPoOtevreni = ePoznamkyZobrazitPoOtevreni->isChecked();
}

// Chooses the opening tab by what the dialog was called for. General project settings follow the
// window they were opened from: plan and terrain views lead to the plan page, axonometry and
// perspective to the 3D page, others to the general one.
void TNastaveniForm::showEvent(QShowEvent *e) {
    QWidget *fokus = nullptr;
    if (Zobrazit == pkNastaveniProjektu) {
        if (TypOkna == toPudorys || TypOkna == toTeren) pg->setCurrentWidget(pgPudorys);
        else if (TypOkna == toAxonometrie || TypOkna == toPerspektiva) pg->setCurrentWidget(pg3D);
        else pg->setCurrentWidget(pgObecne);
    } else {
        pg->setCurrentWidget(pgObecne);
        // The narrower requests lead to the general page and straight to the field in question.
        if (Zobrazit == pkNastaveniStariRostlin) fokus = xStari;
        else if (Zobrazit == pkNastaveniMesice) fokus = xAktMesic;
    }
    VzorForm::VycentrujNaHlavnimOkne(this);
    TVzorBezPaneluOkForm::showEvent(e);
    // Done after the base class has handled the event, so that this choice of focus comes last.
    if (fokus) fokus->setFocus();
}

// Saves in one step or not at all: if UlozDo throws, neither the project nor the dialog's result
// has been touched and the dialog stays open.
void TNastaveniForm::OKClick() {
    tVykres novy;
    // Starts from the project's present settings, so that values UlozDo leaves alone, such as a
    // month not chosen, are carried over.
    novy.Assign(&pr->Vykres);
    UlozDo(novy);
    // Must be worked out before the assignment below, after which both sides would be equal. It
    // tells whether the rules for rounding plant counts have changed.
    AktualizovatPrvky = !pr->Vykres.ZaokrouhlovaniRostlin.JeStejny(&novy.ZaokrouhlovaniRostlin);
    pr->Vykres.Assign(&novy);
    done(ModalniVysledek::mrOk);
}

// Fills the form with the values of a freshly created tVykres, which serve as the factory
// settings. The project itself changes only after OK.
void TNastaveniForm::TovarniNastaveni() {
    if (UNI::DotazAnoNeStorno(QStringLiteral("Opravdu chcete obnovit všechna nastavení na hodnoty zadané autory programu?")) != 1)
        return;
    tVykres tovarni;
    NactiDo(tovarni);
}

// Writes what the form shows now, saved to the project or not. The form is read before the file is
// opened for writing, so a bad field leaves the earlier defaults in place.
void TNastaveniForm::UlozitVychozi() {
    if (UNI::DotazAnoNeStorno(QStringLiteral("Opravdu chcete toto nastavení uložit, takže bude v budoucnu automaticky "
                                             "použito pro všechny nové projekty?")) != 1)
        return;
    // A fresh object, unlike in OKClick: what the form does not set gets its initial value, not
    // the project's.
    tVykres v;
    UlozDo(v);
    v.SaveToFile(SlozkaDat + tVykres::NazevSouboruVychozichNastaveni());
}

// Reads the file written by UlozitVychozi into the controls, leaving the project as it is until
// OK.
void TNastaveniForm::NacistVychozi() {
    const QString soubor = SlozkaDat + tVykres::NazevSouboruVychozichNastaveni();
    if (!QFile::exists(soubor)) {
        UNI::ZobrazUpozorneni(QStringLiteral("Žádné výchozí nastavení dosud nebylo uloženo."));
        return;
    }
    // The reading goes to a separate object, so the controls are filled only after the whole of it
    // has succeeded.
    tVykres v;
    // A damaged file is reported by the reader and changes no control.
    if (v.TryToRead(soubor)) NactiDo(v);
}

// Sets the controls for a wire-like look after a confirmation. Other 3D options on the page keep
// their values.
void TNastaveniForm::Dratene3D() {
    if (UNI::DotazAnoNeStorno(QStringLiteral("Chcete nastavit parametry pro drátěné zobrazení (s obrysy, rostliny světlými "
                                             "barvami, ostatní prvky světle šedé)?")) != 1)
        return;
    // Keeps the colour handlers quiet: the sky and ground colours below are set without changing
    // the choice between a colour and a picture or texture.
    Programove = true;
    // In row order: plants in colour, other elements in grey, terrain in colour. The range 150 to
    // 255 used for each makes them light, as a channel of 0 becomes 150.
    const tRezimBarev0 rezimy[3] = {trbStandardni, trbSeda, trbStandardni};
    for (int i = 0; i < 3; ++i) {
        eBarvy[i]->setCurrentIndex(rezimy[i]);
        eBarvyMin[i]->setValue(150);
        eBarvyMax[i]->setValue(255);
    }
    xDratene3D->setChecked(true);
    xOblohaBarva->SetBarvaBgra(Barva::PaletaBgra[195]);
    xPodkladLeto->SetBarvaBgra(Barva::PaletaBgra[194]);
    xPodkladZima->SetBarvaBgra(Barva::PaletaBgra[246]);
    Programove = false;
    // The handlers did not mark the rows, so they are marked here and drawn at once.
    for (bool &o : Obnovit) o = true;
    PrekresliVzorky();
}

// The counterpart of Dratene3D, working in the same way: the same controls get ordinary values,
// and the better drawing of plants is switched on too.
void TNastaveniForm::Standardni3D() {
    if (UNI::DotazAnoNeStorno(QStringLiteral("Chcete nastavit standardní parametry pro prostorové zobrazení (kvalitní "
                                             "zobrazení rostlin, bez obrysů, normální barvy)?")) != 1)
        return;
    Programove = true;
    // The full range from 0 to 255 leaves the channels as they are, so the right samples match the
    // left ones.
    for (int i = 0; i < 3; ++i) {
        eBarvy[i]->setCurrentIndex(trbStandardni);
        eBarvyMin[i]->setValue(0);
        eBarvyMax[i]->setValue(255);
    }
    xNLQ_D3->setChecked(true);
    xDratene3D->setChecked(false);
    xOblohaBarva->SetBarvaBgra(Barva::PaletaBgra[116]);
    xPodkladLeto->SetBarvaBgra(Barva::PaletaBgra[71]);
    xPodkladZima->SetBarvaBgra(Barva::PaletaBgra[245]);
    Programove = false;
    for (bool &o : Obnovit) o = true;
    PrekresliVzorky();
}

// Puts one profile of kProfily into one colour row. Rows count from 0 and profiles from 1; numbers
// outside the tables are ignored.
void TNastaveniForm::NastavProfil(int radek, int profil) {
    if (radek < 0 || radek > 2 || profil < 1 || profil > 5) return;
    const tProfil &p = kProfily[profil - 1];
    // Three controls change, but with the handlers quiet the row is drawn just once, below.
    Programove = true;
    eBarvy[radek]->setCurrentIndex(p.Rezim);
    eBarvyMin[radek]->setValue(p.Min);
    eBarvyMax[radek]->setValue(p.Max);
    Programove = false;
    Obnovit[radek] = true;
    PrekresliVzorky();
}

// Marks the row and starts the timer again from zero, so a quick series of changes ends in a
// single redraw. Changes made by the code are left to the method that made them.
void TNastaveniForm::VzorekZmenen(int radek) {
    if (Programove) return;
    Obnovit[radek] = true;
    Timer->start();
}

// Redraws the right sample of the marked rows and clears their marks.
void TNastaveniForm::PrekresliVzorky() {
    // A delayed redraw still waiting would find nothing left to do, as the marked rows are drawn
    // now.
    Timer->stop();
    for (int i = 0; i < 3; ++i) {
        if (!Obnovit[i]) continue;
        Obnovit[i] = false;
        // With no mode chosen the index is -1; the sample is then drawn with mode 0.
        const int r = std::max(0, eBarvy[i]->currentIndex());
        const QImage b = PrevedVzorek(fVzorek, tRezimBarev0(r), eBarvyMin[i]->value(), eBarvyMax[i]->value());
        xVzorekB[i]->setPixmap(QPixmap::fromImage(b.scaled(b.size() * 2)));
    }
}

// Makes the colour sample, 18 by 12 points, from the palette entries 16 to 231, each used once.
QImage TNastaveniForm::VzorekBarev() {
    QImage img(18, 12, QImage::Format_RGB32);
    for (int k = 0; k < 12; ++k)
        for (int j = 0; j < 18; ++j) {
            // The upper six rows start at 16, the lower six at 34, and each row moves on by 36.
            // The first point of row 1 is thus entry 52, the first of row 6 is entry 34, and the
            // last point of all is 18 + 180 + 17 + 16 = 231.
            const int index = (k / 6) * 18 + (k % 6) * 36 + j + 16;
            const TColor c = Barva::Paleta[size_t(index)];
            // TColor keeps red in its lowest byte, while qRgb takes red first, so the channels are
            // taken out one by one.
            img.setPixel(j, k, qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
        }
    return img;
}

// Shows what a colour mode does to the sample: the channels are first squeezed into the range from
// min to max, then turned to grey or white if the mode asks for it. The sample passed in is not
// changed.
QImage TNastaveniForm::PrevedVzorek(const QImage &vzorek, tRezimBarev0 rezim, int min, int max) {
    QImage img = vzorek.convertToFormat(QImage::Format_RGB32);
    // Maps 0 to min and 255 to max in whole numbers. For 150 to 255 a channel of 128 gives 150 +
    // 128 * 106 / 256 = 203. A min above max is allowed and turns the scale over, dark for light.
    const auto kanal = [&](int c) { return min + (c * (max - min + 1)) / 256; };
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            const int r = kanal(qRed(p)), g = kanal(qGreen(p)), b = kanal(qBlue(p));
            if (rezim == trbSeda) {
                // The weights add up to 256, so equal channels keep their value and white stays at
                // 255.
                const int s = (77 * r + 150 * g + 29 * b) / 256;
                img.setPixel(x, y, qRgb(s, s, s));
            } else if (rezim == trbBila) {
                // White takes no notice of min and max.
                img.setPixel(x, y, qRgb(255, 255, 255));
            } else {
                img.setPixel(x, y, qRgb(r, g, b));
            }
        }
    return img;
}

// Converts the position in the two fields to JTSK for display. It runs after each change of either
// text, so it has to cope with unfinished input.
void TNastaveniForm::PrepocitejJtsk() {
    const double sirka = CtiPolohu(eGpsPoziceSirka);
    const double delka = CtiPolohu(eGpsPoziceDelka);
    tBod jtsk{};
    // A position that cannot be converted shows a question mark, and the convergence is emptied so
    // that no old number stays beside it.
    if (!Wgs84NaJtsk(jtsk, sirka, delka)) {
        eSouradniceJtsk->setText(QStringLiteral("?"));
        eKonvergenceJtsk->clear();
        return;
    }
    // The plane coordinates have the opposite sign to the Y and X shown: an xx of -742000.5
    // appears as Y=742000.500.
    eSouradniceJtsk->setText(UNI::FormatCisla(QStringLiteral("Y=%.3f  X=%.3f"), {-jtsk.xx, -jtsk.yy}));
    // From radians to degrees, with the sign turned as well.
    const float konv = float(-KonvergenceMeridianuJtsk(jtsk) * 180.0 / M_PI);
    eKonvergenceJtsk->setText(UNI::FormatCisla(QStringLiteral("%.10f"), {double(konv)}));
}

// Builds the address for the map. A zero in either coordinate counts as no position and gives the
// plain start page.
QUrl TNastaveniForm::AdresaMapyCz(double sirka, double delka) {
    QString a = QStringLiteral("https://mapy.cz/");
    if (sirka != 0 && delka != 0) {
        // Formatted with a decimal point whatever the user's locale, since a decimal comma would
        // break the address.
        const QString s = UNI::FormatSTeckou(QStringLiteral("%.7f"), sirka);
        const QString d = UNI::FormatSTeckou(QStringLiteral("%.7f"), delka);
        // Put together piece by piece: the query holds "%2C" of its own.
        a += QStringLiteral("?x=") + d + QStringLiteral("&y=") + s + QStringLiteral("&z=15&q=") + s +
             QStringLiteral("N%2C%20") + d + u'E';
    }
    return QUrl(a);
}

// Follows the same rule for zero as AdresaMapyCz, but with six decimals. Both numbers go into one
// call of arg, so the text put in for the first is not searched for the second mark.
QUrl TNastaveniForm::AdresaMapyGoogle(double sirka, double delka) {
    QString a = QStringLiteral("https://www.google.com/");
    if (sirka != 0 && delka != 0)
        a += QStringLiteral("maps?q=N+%1+E+%2+(HTW)")
                 .arg(UNI::FormatSTeckou(QStringLiteral("%.6f"), sirka), UNI::FormatSTeckou(QStringLiteral("%.6f"), delka));
    return QUrl(a);
}

// Takes the position from the fields as they stand, so a place can be looked up before it is
// saved. CtiPolohu is used, so the checks made on OK do not apply.
void TNastaveniForm::MapaCz() {
    OtevriAdresu()(AdresaMapyCz(CtiPolohu(eGpsPoziceSirka), CtiPolohu(eGpsPoziceDelka)));
}

void TNastaveniForm::MapaGoogle() {
    OtevriAdresu()(AdresaMapyGoogle(CtiPolohu(eGpsPoziceSirka), CtiPolohu(eGpsPoziceDelka)));
}

// Takes both coordinates from the clipboard or neither. Text that cannot be read leaves the fields
// alone, with a warning if RozeberGpsText gave a reason and silently if it did not.
void TNastaveniForm::VlozitSouradnice() {
    const QString text = QApplication::clipboard()->text();
    if (text.isEmpty()) return;
    QString sirka, delka, chyba;
    if (RozeberGpsText(text, sirka, delka, chyba)) {
        // Setting the texts also brings the JTSK fields up to date through their textChanged
        // handlers.
        eGpsPoziceSirka->setText(sirka);
        eGpsPoziceDelka->setText(delka);
    } else if (!chyba.isEmpty()) {
        UNI::ZobrazUpozorneni(chyba);
    }
}

// Shows the chosen sky picture in the preview label.
void TNastaveniForm::NactiNahledOblohy() {
    // Cleared before the test below, so that without a picture source the tab does not try again
    // each time it is opened.
    PripravitNahledOblohy = false;
    if (!NahledOblohy() || xOblohaNebe->currentIndex() < 0) return;
    const QImage nahled = NahledOblohy()(xOblohaNebe->currentIndex(), xOblohaNebePreview->size());
    xOblohaNebePreview->setPixmap(QPixmap::fromImage(nahled));
}

// Offers the choice of a picture with the present one as the start, which may be -1 for none.
void TNastaveniForm::VyberOblohu() {
    if (!VyberOblohy()) return;
    int cislo = xOblohaNebe->currentIndex();
    // The returned number is checked against the list as well, so a choice outside it changes
    // nothing.
    if (!VyberOblohy()(this, cislo) || cislo < 0 || cislo >= kPocetSnimkuOblohy) return;
    // The list reports only a real change. The next two lines are needed for the case when the
    // same picture was picked again while the sky was set to one colour.
    xOblohaNebe->setCurrentIndex(cislo);
    eOblohaTyp1->setChecked(true);
    NactiNahledOblohy();
}
