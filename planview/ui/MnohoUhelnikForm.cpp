/*
 * Lets the user describe a regular shape on one of five pages and turns it into lists of vertices
 * around the origin. The constructor fills the fields with defaults and then with what the last
 * accepted dialog of this run left behind. OKClick reads the page in front, checks its values,
 * builds the vertices and only then stores the results, remembers the fields and closes. Polygons,
 * rectangles, circles and ellipses give both a closed and an open list, spirals an open one alone.
 * A rejected value leaves by an exception, before results or memory have changed.
 */
#include "planview/ui/MnohoUhelnikForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/UNIZpravy.h"
#include "core/ui/UNIVstup.h"

namespace {
// The growth per radian with which exp(k * angle) multiplies the radius by the golden ratio in
// each quarter turn: exp(0.306349 * pi / 2) is about 1.618.
constexpr double kZlatyKoeficient = 0.30634896253;

// What the dialog keeps between its uses in one run; nothing is stored in a file.
struct tPamet {
    // False until a dialog is accepted; until then the other members are not put into the fields,
    // save for the page number, which is 0.
    bool Pouzito = false;
    int Stranka = 0;
    int Kruznice = 0, Typ = 0;
    // -1 stands for no kind chosen, as in the combo box.
    int SpiralaDruh = -1;
    // Kept as typed text rather than numbers, since fields on the pages not used are never checked
    // and may hold anything.
    QString MnPocet, MnPolomer, ObSirka, ObDelka, KrPolomer, ElPolomer1, ElPolomer2, SpPolomer, Otoceni;
    // Only put back when something was remembered; the dialog's defaults stay otherwise.
    QString KrPocet, ElPocet, SpPocet, SpPrirustek, SpVzdalenost, SpKoeficient;
};
// One memory shared by all dialogs of the run.
tPamet &Pamet() {
    static tPamet p;
    return p;
}

[[noreturn]] void NelzeVytvorit() {
    throw ExChybnaHodnota(QStringLiteral("Prosím opravte hodnoty - se zadanými hodnotami nelze tvar vytvořit."));
}

// Conditions are written as what must hold, so that a NaN, which fails each comparison, is
// rejected too.
void Zkontroluj(bool podminka) {
    if (!podminka) NelzeVytvorit();
}

QLineEdit *Edit(QWidget *rodic, const char *jmeno, const QString &text = QString()) {
    auto *e = new QLineEdit(text, rodic);
    e->setObjectName(QLatin1String(jmeno));
    return e;
}

// n vertices on the ellipse of half-axes a, b, the first at (a, 0), clockwise.
std::vector<tVrchol> Elipsa(int n, double a, double b, uint8_t typ) {
    // The first vertex is not repeated at the end. For n = 4 and a = b = 1 the points are (1, 0),
    // (0, -1), (-1, 0), (0, 1), up to rounding.
    std::vector<tVrchol> v;
    v.reserve(size_t(n));
    for (int k = 0; k < n; ++k) {
        const double t = -2 * std::numbers::pi * k / n;
        v.push_back({a * std::cos(t), b * std::sin(t), typ});
    }
    return v;
}

void PridejBod(std::vector<tVrchol> &v, double x, double y, uint8_t typ) {
    // Drops a point that falls exactly on the one before it, which would make a side of zero
    // length. Only the last point is compared, and without tolerance.
    if (!v.empty() && v.back().xx == x && v.back().yy == y) return;
    v.push_back({x, y, typ});
}
} // namespace

TMnohoUhelnikForm::TMnohoUhelnikForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Pravidelný tvar prvku"));
    auto *obsah = new QHBoxLayout;
    Stranky = new QTabWidget(pHlavni);
    // Every tab in sight with its whole name: no scroll arrows, no elided names.
    Stranky->setUsesScrollButtons(false);
    Stranky->setElideMode(Qt::ElideNone);
    Stranky->setObjectName("Stranky");
    // Besides returning the page it points m at the page's layout, so the addRow calls that follow
    // land on the page made last. Each page must therefore be finished before the next one is
    // made.
    auto stranka = [this](const char *jmeno, const QString &titulek, QFormLayout *&m) {
        auto *w = new QWidget(Stranky);
        w->setObjectName(QLatin1String(jmeno));
        m = new QFormLayout(w);
        Stranky->addTab(w, titulek);
        return w;
    };
    QFormLayout *m = nullptr;
    pgMnohouhelnik = stranka("pgMnohouhelnik", QStringLiteral("Mnohoúhelník"), m);
    eMnPocetVrcholu = Edit(pgMnohouhelnik, "eMnPocetVrcholu");
    eMnPolomer = Edit(pgMnohouhelnik, "eMnPolomer");
    eMnKruznice = new QComboBox(pgMnohouhelnik);
    eMnKruznice->setObjectName("eMnKruznice");
    eMnKruznice->addItems({QStringLiteral("opsané"), QStringLiteral("vepsané")});
    m->addRow(QStringLiteral("&Počet vrcholů:"), eMnPocetVrcholu);
    m->addRow(QStringLiteral("Polo&měr:"), eMnPolomer);
    m->addRow(QStringLiteral("Zadaný je poloměr kružnice:"), eMnKruznice);

    pgObdelnik = stranka("pgObdelnik", QStringLiteral("Obdélník/čtverec"), m);
    eObSirka = Edit(pgObdelnik, "eObSirka");
    eObDelka = Edit(pgObdelnik, "eObDelka");
    m->addRow(QStringLiteral("&Šířka (vodorovně):"), eObSirka);
    m->addRow(QStringLiteral("Délka (svisle):"), eObDelka);

    pgKruh = stranka("pgKruh", QStringLiteral("Kruh/kružnice"), m);
    eKrPocetVrcholu = Edit(pgKruh, "eKrPocetVrcholu", QStringLiteral("36"));
    eKrPolomer = Edit(pgKruh, "eKrPolomer");
    m->addRow(QStringLiteral("&Počet vrcholů:"), eKrPocetVrcholu);
    m->addRow(QStringLiteral("Polo&měr:"), eKrPolomer);

    pgElipsa = stranka("pgElipsa", QStringLiteral("Elipsa"), m);
    eElPocetVrcholu = Edit(pgElipsa, "eElPocetVrcholu", QStringLiteral("48"));
    eElPolomer1 = Edit(pgElipsa, "eElPolomer1");
    eElPolomer2 = Edit(pgElipsa, "eElPolomer2");
    m->addRow(QStringLiteral("&Počet vrcholů:"), eElPocetVrcholu);
    m->addRow(QStringLiteral("Délka hlavní (velké) poloosy:"), eElPolomer1);
    m->addRow(QStringLiteral("Délka vedlejší (malé) poloosy:"), eElPolomer2);

    pgSpirala = stranka("pgSpirala", QStringLiteral("Spirála"), m);
    eSpiralaDruh = new QComboBox(pgSpirala);
    eSpiralaDruh->setObjectName("eSpiralaDruh");
    eSpiralaDruh->addItems({QStringLiteral("Archimédova"), QStringLiteral("Logaritmická")});
    eSpiralaDruh->setCurrentIndex(-1);
    eSpiralaPocetVrcholu = Edit(pgSpirala, "eSpiralaPocetVrcholu", QStringLiteral("72"));
    eSpiralaPocetVrcholu->setToolTip(QStringLiteral("Počet vrcholů jedné otočky spirály"));
    eSpiralaPolomer = Edit(pgSpirala, "eSpiralaPolomer");
    eSpiralaPolomer->setToolTip(QStringLiteral("Maximální poloměr; po dosažení této vzdálenosti je spirála ukončena"));
    eSpiralaPrirustekPolomeru = Edit(pgSpirala, "eSpiralaPrirustekPolomeru");
    eSpiralaPrirustekPolomeru->setToolTip(QStringLiteral("Vzdálenost sousedních čar (u Archimédovy spirály)"));
    eSpiralaVzdalenostOdPolu = Edit(pgSpirala, "eSpiralaVzdalenostOdPolu");
    eSpiralaVzdalenostOdPolu->setToolTip(QStringLiteral("Vzdálenost počátku spirály od pomyslného středu"));
    eSpiralaKoeficientStoupani = Edit(pgSpirala, "eSpiralaKoeficientStoupani");
    eSpiralaKoeficientStoupani->setToolTip(QStringLiteral("Určuje, jak rychle se spirála rozevírá"));
    aZlatyRez = new QPushButton(QStringLiteral("&Zlatý řez"), pgSpirala);
    aZlatyRez->setObjectName("aZlatyRez");
    // Push buttons in a dialog are auto-default, so Enter could otherwise press this button
    // instead of OK.
    aZlatyRez->setAutoDefault(false);
    aZlatyRez->setToolTip(QStringLiteral("Koeficient zlaté spirály (logaritmická spirála podle zlatého řezu)"));
    connect(aZlatyRez, &QPushButton::clicked, this, [this] { ZlatyRez(); });
    // The field's usual right-click menu gives way to one made of the actions added to it.
    eSpiralaKoeficientStoupani->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *menuZlatyRez = new QAction(QStringLiteral("&Zlatý řez"), eSpiralaKoeficientStoupani);
    connect(menuZlatyRez, &QAction::triggered, this, [this] { ZlatyRez(); });
    eSpiralaKoeficientStoupani->addAction(menuZlatyRez);
    auto *koeficient = new QHBoxLayout;
    koeficient->addWidget(eSpiralaKoeficientStoupani, 1);
    koeficient->addWidget(aZlatyRez);
    m->addRow(QStringLiteral("Druh spirály:"), eSpiralaDruh);
    m->addRow(QStringLiteral("&Počet vrcholů:"), eSpiralaPocetVrcholu);
    m->addRow(QStringLiteral("Polo&měr:"), eSpiralaPolomer);
    m->addRow(QStringLiteral("Přírůstek poloměru:"), eSpiralaPrirustekPolomeru);
    m->addRow(QStringLiteral("Vzdálenost od pólu:"), eSpiralaVzdalenostOdPolu);
    m->addRow(QStringLiteral("Koeficient stoupání:"), koeficient);
    obsah->addWidget(Stranky, 1);

    auto *vpravo = new QFormLayout;
    eTyp = new QComboBox(pHlavni);
    eTyp->setObjectName("eTyp");
    eTyp->addItems({QStringLiteral("vrcholy (rovné strany)"), QStringLiteral("oblouky")});
    eOtoceni = Edit(pHlavni, "eOtoceni");
    eOtoceni->setToolTip(QStringLiteral("Ponechte prázdné, pokud si má prvek zachovat současné otočení"));
    vpravo->addRow(QStringLiteral("Body vytvořit jako:"), eTyp);
    vpravo->addRow(QStringLiteral("Otočení prvku [°]:"), eOtoceni);
    obsah->addLayout(vpravo);
    fHlavniLayout->addLayout(obsah);

    btnOk->setShortcut(QKeySequence(Qt::Key_F9));
    connect(eSpiralaDruh, &QComboBox::currentIndexChanged, this, [this] { ObnovSpiralu(); });

    // The defaults, then what the run remembers.
    const tPamet &p = Pamet();
    Stranky->setCurrentIndex(p.Stranka);
    // Besides the coefficient this selects the logarithmic spiral, so that is the kind a first
    // dialog starts with, despite the -1 set above.
    ZlatyRez();
    eSpiralaVzdalenostOdPolu->setText(UNI::KratkyTvarCisla(0.2));
    eSpiralaPrirustekPolomeru->setText(UNI::KratkyTvarCisla(0.5));
    if (p.Pouzito) {
        eMnPocetVrcholu->setText(p.MnPocet);
        eMnPolomer->setText(p.MnPolomer);
        eObSirka->setText(p.ObSirka);
        eObDelka->setText(p.ObDelka);
        eKrPolomer->setText(p.KrPolomer);
        eElPolomer1->setText(p.ElPolomer1);
        eElPolomer2->setText(p.ElPolomer2);
        eSpiralaPolomer->setText(p.SpPolomer);
        eOtoceni->setText(p.Otoceni);
        eMnKruznice->setCurrentIndex(p.Kruznice);
        // The remembered type returns even where it differs from the page's default, such as a
        // circle with straight sides, because the connection that sets the type by page is made
        // only at the end.
        eTyp->setCurrentIndex(p.Typ);
        // These fields have defaults. One left empty on a page that was not used gets its default
        // back, for example 36 vertices for the circle.
        for (auto [e, t] : {std::pair{eKrPocetVrcholu, &p.KrPocet}, std::pair{eElPocetVrcholu, &p.ElPocet},
                            std::pair{eSpiralaPocetVrcholu, &p.SpPocet}, std::pair{eSpiralaPrirustekPolomeru, &p.SpPrirustek},
                            std::pair{eSpiralaVzdalenostOdPolu, &p.SpVzdalenost},
                            std::pair{eSpiralaKoeficientStoupani, &p.SpKoeficient}})
            if (!t->isEmpty()) e->setText(*t);
        if (p.SpiralaDruh >= 0) eSpiralaDruh->setCurrentIndex(p.SpiralaDruh);
    }
    // Called directly as well, because currentIndexChanged is emitted only when the index really
    // changes.
    ObnovSpiralu();
    // Outlines of polygons and rectangles have straight sides; round shapes are arcs.
    connect(Stranky, &QTabWidget::currentChanged, this, [this](int i) { eTyp->setCurrentIndex(i <= 1 ? 0 : 1); });
}

// Affects dialogs made afterwards; the fields of one already open stay as they are.
void TMnohoUhelnikForm::ZapomenHodnoty() { Pamet() = tPamet{}; }

void TMnohoUhelnikForm::ZlatyRez() {
    // The coefficient has a meaning only for the logarithmic spiral; choosing that kind also
    // enables its field through ObnovSpiralu.
    eSpiralaDruh->setCurrentIndex(1);
    eSpiralaKoeficientStoupani->setText(UNI::KratkyTvarCisla(kZlatyKoeficient));
}

// The Archimedean spiral uses the increment, the logarithmic one the distance from the pole and
// the coefficient. With no kind chosen all three are disabled; vertex count and radius serve both
// kinds and stay enabled.
void TMnohoUhelnikForm::ObnovSpiralu() {
    const int druh = eSpiralaDruh->currentIndex();
    eSpiralaPrirustekPolomeru->setEnabled(druh == 0);
    eSpiralaVzdalenostOdPolu->setEnabled(druh == 1);
    eSpiralaKoeficientStoupani->setEnabled(druh == 1);
}

// Takes the fields of all pages, not just the one used. It is const because it changes the shared
// memory and not the dialog.
void TMnohoUhelnikForm::Zapamatuj() const {
    tPamet &p = Pamet();
    p.Pouzito = true;
    p.Stranka = Stranky->currentIndex();
    p.Kruznice = eMnKruznice->currentIndex();
    p.Typ = eTyp->currentIndex();
    p.SpiralaDruh = eSpiralaDruh->currentIndex();
    p.MnPocet = eMnPocetVrcholu->text();
    p.MnPolomer = eMnPolomer->text();
    p.ObSirka = eObSirka->text();
    p.ObDelka = eObDelka->text();
    p.KrPolomer = eKrPolomer->text();
    p.ElPolomer1 = eElPolomer1->text();
    p.ElPolomer2 = eElPolomer2->text();
    p.SpPolomer = eSpiralaPolomer->text();
    p.Otoceni = eOtoceni->text();
    p.KrPocet = eKrPocetVrcholu->text();
    p.ElPocet = eElPocetVrcholu->text();
    p.SpPocet = eSpiralaPocetVrcholu->text();
    p.SpPrirustek = eSpiralaPrirustekPolomeru->text();
    p.SpVzdalenost = eSpiralaVzdalenostOdPolu->text();
    p.SpKoeficient = eSpiralaKoeficientStoupani->text();
}

void TMnohoUhelnikForm::OKClick() {
    // -1 means that the element keeps its present turn, which is what an empty field asks for.
    // Entered angles are clamped, not wrapped: 400 gives 360 and -30 gives 0.
    double otoceni = -1;
    if (!UNI::OrizniText(eOtoceni->text()).isEmpty())
        otoceni = std::clamp(UNI::NactiDesetinneCislo(eOtoceni), 0.0, 360.0);
    // No selection is -1, which would become 255 as a uint8_t.
    const auto typ = uint8_t(std::max(0, eTyp->currentIndex()));
    const auto cele = [](QLineEdit *e) { return UNI::NactiCeleCislo(e); };
    const auto cislo = [](QLineEdit *e) { return UNI::NactiDesetinneCislo(e); };

    std::vector<tVrchol> uzavreny;
    // Holding a value, even an empty list, marks the shape as open; the end of the method decides
    // by that.
    std::optional<std::vector<tVrchol>> otevreny;
    QWidget *stranka = Stranky->currentWidget();
    if (stranka == pgMnohouhelnik || stranka == pgKruh || stranka == pgElipsa) {
        int n = 0;
        double a = 0, b = 0;
        if (stranka == pgMnohouhelnik) {
            n = cele(eMnPocetVrcholu);
            a = cislo(eMnPolomer);
            Zkontroluj(n >= 3 && n <= 10000 && a >= 0.001);
            // For the inscribed circle the radius reaches the middle of a side, so the vertices
            // lie further out: a square of radius 1 gets them at 1 / cos(45°) = 1.414. The check
            // above must come first, as n >= 3 keeps the cosine at 0.5 or more.
            if (eMnKruznice->currentIndex() == 1) a /= std::cos(std::numbers::pi / n);
            b = a;
        } else if (stranka == pgKruh) {
            n = cele(eKrPocetVrcholu);
            a = cislo(eKrPolomer);
            Zkontroluj(n >= 3 && n <= 10000 && a >= 0.001);
            // The sides touch the given circle from outside. With 36 vertices the radius grows by
            // the factor 1 / cos(5°) = 1.0038.
            a /= std::cos(std::numbers::pi / n);
            b = a;
        } else {
            n = cele(eElPocetVrcholu);
            a = cislo(eElPolomer1);
            b = cislo(eElPolomer2);
            Zkontroluj(n >= 3 && n <= 10000 && a >= 0.001 && b >= 0.001);
            // Both half-axes grow by the same factor, so the middles of the sides lie on the
            // ellipse entered.
            a /= std::cos(std::numbers::pi / n);
            b /= std::cos(std::numbers::pi / n);
        }
        uzavreny = Elipsa(n, a, b, typ);
    } else if (stranka == pgObdelnik) {
        const double a = cislo(eObSirka) / 2;
        const double b = cislo(eObDelka) / 2;
        // Checks the halves, so a whole side must measure at least 0.002.
        Zkontroluj(a >= 0.001 && b >= 0.001);
        // Clockwise, as Elipsa does it, but from the lower left corner: width 4 and length 2 give
        // (-2, -1), (-2, 1), (2, 1), (2, -1).
        uzavreny = {{-a, -b, typ}, {-a, b, typ}, {a, b, typ}, {a, -b, typ}};
    } else {
        // Vertices per turn, not in total, and read as a decimal number, so a turn need not hold a
        // whole number of them.
        const double m = cislo(eSpiralaPocetVrcholu);
        const double r = cislo(eSpiralaPolomer);
        std::vector<tVrchol> body;
        if (eSpiralaDruh->currentIndex() == 0) {
            const double delta = cislo(eSpiralaPrirustekPolomeru);
            Zkontroluj(r >= 0.001 && delta >= 0.01 && m >= 4 && m <= 10000);
            // The radius grows by delta in each turn. With delta 0.5, m = 72 and r = 2 the spiral
            // makes four turns and ends at i = 288, giving 289 points. The loop bound caps a
            // spiral at 10001 points, even if r has not been reached.
            for (int i = 0; i <= 10000; ++i) {
                const double ri = delta * i / m;
                if (ri > r) break;
                const double fi = 2 * std::numbers::pi * i / m;
                PridejBod(body, ri * std::cos(fi), ri * std::sin(fi), typ);
            }
        } else if (eSpiralaDruh->currentIndex() == 1) {
            const double d = cislo(eSpiralaVzdalenostOdPolu);
            const double k = cislo(eSpiralaKoeficientStoupani);
            Zkontroluj(r >= 0.001 && m >= 4 && m <= 10000 && d >= 0.01 && k >= 0.001);
            for (int i = 0; i <= 10000; ++i) {
                const double fi = 2 * std::numbers::pi * i / m;
                // Starts at distance d from the pole instead of at the pole itself. With d = 0.2,
                // the golden coefficient and m = 72, a quarter turn (i = 18) gives 0.324 and a
                // full one 1.371; for r = 5 the last point is i = 120.
                const double ri = d * std::exp(k * fi);
                if (ri > r) break;
                PridejBod(body, ri * std::cos(fi), ri * std::sin(fi), typ);
            }
        } else {
            NelzeVytvorit();
        }
        otevreny = std::move(body);
    }

    // Nothing below rejects a value, so the results are replaced together or not at all.
    Otoceni = otoceni;
    if (otevreny) {
        UzavrenyNoveVrcholy.clear();
        // -1 tells that the shape has no closed form, unlike a count of vertices.
        UzavrenyPocetVrcholu = -1;
        OtevrenyNoveVrcholy = std::move(*otevreny);
    } else {
        OtevrenyNoveVrcholy = uzavreny;
        // The open list repeats the first vertex so that its line returns to the start: a
        // rectangle has 4 closed and 5 open vertices. This must happen before uzavreny is moved
        // from.
        OtevrenyNoveVrcholy.push_back(uzavreny.front());
        UzavrenyNoveVrcholy = std::move(uzavreny);
        UzavrenyPocetVrcholu = int32_t(UzavrenyNoveVrcholy.size());
    }
    OtevrenyPocetVrcholu = int32_t(OtevrenyNoveVrcholy.size());
    // Comes after the checks, so a rejected or cancelled dialog leaves the earlier memory in
    // place.
    Zapamatuj();
    done(ModalniVysledek::mrOk);
}
