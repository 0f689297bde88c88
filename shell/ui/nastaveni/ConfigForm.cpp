/*
 * Shows the program's settings on tabbed pages and puts the accepted ones into force. The
 * constructor builds each page through its maker method, lets Napln copy the installed tConfig
 * into the widgets and then ties three edits to their sliders; showEvent locks the folders that
 * the installation imposes. OKClick reads the widgets through UlozDo into a copy, swaps that copy
 * in as the global configuration and then brings caches, proxy, hints, databank language and
 * windows in line. Until that swap the global settings stay as they were, so a refused entry
 * changes nothing. Programove marks changes made by code.
 */
#include "shell/ui/nastaveni/ConfigForm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QNetworkProxy>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolTip>
#include <QUrl>
#include <cmath>
#include <limits>

#include "canvas/textury/TexturyCache.h"
#include "canvas/textury/TexturyDat.h"
#include "canvas/ui/frKryti.h"
#include "core/SlozkaVedleProjektu.h"
#include "core/HtwIniUtil.h"
#include "core/Slozky.h"
#include "core/UNIZpravy.h"
#include "core/ui/Barva.h"
#include "core/ui/Popisek.h"
#include "core/ui/TrackBar.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/NoveKresby.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/Okna.h"
#include "printing/reports/Sestava.h"
#include "project/Projekt.h"
#include "shell/Udrzba.h"

using PomuckyFormulare::Pojmenuj;

namespace {
// The three resolution boxes offer these. Napln finds the WMS resolution here by its text, so an
// entry must be spelled as QString::number writes it: "300", not "0300".
const QStringList kRozliseni = {QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("200"), QStringLiteral("250"),
                                QStringLiteral("300"), QStringLiteral("400"), QStringLiteral("500"), QStringLiteral("600"),
                                QStringLiteral("800")};

// setValue on a spin box pulls a number outside the range to its nearest limit. A stored setting
// beyond lo or hi is therefore shown as that limit and stored so by the next OK: an interval of
// 900 in a box of 0 to 600 appears as 600.
QSpinBox *Cislo(QWidget *rodic, const char *jmeno, int lo, int hi) {
    auto *s = Pojmenuj(new QSpinBox(rodic), jmeno);
    s->setRange(lo, hi);
    return s;
}

// The platform's integer conversion: anything but a plain integer is refused with its message.
int CeleCisloPlatformy(QComboBox *c) {
    bool ok = false;
    // Spaces around the number are allowed; an empty text, "300.5" or "300 dpi" gives ok = false.
    // Only the form is judged here: the range is the caller's matter, and UlozDo clamps it.
    const int v = c->currentText().trimmed().toInt(&ok);
    if (!ok) {
        Prom::ZkusNastavitFokus(c);
        // The conversion's own message, after the field's name.
        const QString nazev = UNI::NazevPoleProZpravu(c);
        const QString zprava = QStringLiteral("'%1' není platná celočíselná hodnota").arg(c->currentText());
        // Leaves through UlozDo and OKClick, which installs nothing before UlozDo has returned.
        // For the text abc in a field named Pole the message reads: Pole: 'abc' není platná
        // celočíselná hodnota.
        throw ExChybnaHodnota(nazev.isEmpty() ? zprava : nazev + QStringLiteral(": ") + zprava);
    }
    return v;
}

// The lenient reading of the pixel distances: a text that is no number keeps the old value.
double VolneCislo(QLineEdit *e, double puvodni) {
    // A number that PonechaneCislo hands over for this edit is returned as it is, without reading
    // the text.
    if (double ponechane = 0; UNI::PonechaneCislo(e, ponechane)) return ponechane;
    bool ok = false;
    const double v = QLocale().toDouble(e->text().trimmed(), &ok);
    // QLocale also accepts words such as nan and inf. The std::clamp in UlozDo would let a NaN
    // through, since comparisons with it are false, so a number that is not finite falls back to
    // the old value too.
    return ok && std::isfinite(v) ? v : puvodni;
}

// The program's hints: none while they are switched off; otherwise a widget's own hint and an
// item's hint in a list stay up to a minute while the pointer rests on them (Qt's own hide
// them after some ten seconds).
class tBubliny : public QObject {
public:
    using QObject::QObject;
    bool fZobrazovat = true;
    bool eventFilter(QObject *o, QEvent *e) override {
        // The filter sits on the application object and so sees events of the application's
        // objects in general; whatever is not a hint request goes straight on. After this test the
        // cast to QHelpEvent below is sound, as Qt sends ToolTip events in that class.
        if (e->type() != QEvent::ToolTip) return QObject::eventFilter(o, e);
        // True ends the event here, so neither the widget nor Qt's own handling gets to show a
        // hint.
        if (!fZobrazovat) return true;
        auto *w = qobject_cast<QWidget *>(o);
        auto *he = static_cast<QHelpEvent *>(e);
        if (!w) return false;
        if (!w->toolTip().isEmpty()) {
            // A widget that set its own time keeps it. A long hint comes in lines that the
            // screen holds.
            QToolTip::showText(he->globalPos(), UNI::ZalomenaBublina(w->toolTip(), w), w, QRect(),
                               w->toolTipDuration() >= 0 ? w->toolTipDuration() : UNI::kDobaBublinyMs);
            return true;
        }
        // A list's, tree's or table's item: its hint for the place the pointer rests on.
        if (auto *v = qobject_cast<QAbstractItemView *>(w->parentWidget()); v && v->viewport() == w) {
            // Qt delivers the request to the viewport, the view's inner widget, and he->pos() is
            // in the viewport's coordinates, which indexAt expects. The viewport test above keeps
            // out other children of the view, whose coordinates would point at the wrong item.
            const QModelIndex i = v->indexAt(he->pos());
            const QString text = i.isValid() ? i.data(Qt::ToolTipRole).toString() : QString();
            if (text.isEmpty()) return false;
            // The item's rectangle bounds the hint: when the pointer leaves it, Qt hides the text,
            // so the hint of one row does not stay over the next for the whole kDobaBublinyMs.
            QToolTip::showText(he->globalPos(), UNI::ZalomenaBublina(text, w), w, v->visualRect(i), UNI::kDobaBublinyMs);
            return true;
        }
        return false;
    }
};

// A folder label opens the folder it shows.
class tOdkazSlozky : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mouseReleaseEvent(QMouseEvent *e) override {
        // Napln writes "-" for a folder that has no path; there is nothing to open then. Otherwise
        // the text is the path itself, so what is shown is also what opens.
        if (text() != QStringLiteral("-")) QDesktopServices::openUrl(QUrl::fromLocalFile(text()));
        QLabel::mouseReleaseEvent(e);
    }
};
} // namespace

// ---------------------------------------------------------------------------------------------
TfrBarevneSchemaFrame::TfrBarevneSchemaFrame(QWidget *parent) : QWidget(parent) {
    auto *l = new QVBoxLayout(this);
    // Makes one swatch, switched to BGRA before it gets a colour, since Nastav and Ziskej pass
    // BGRA values. The swatches stand in the layout in the order of these calls.
    const auto barva = [&](const char *jmeno, const char *text) {
        auto *b = Pojmenuj(new tBarva(this, QString::fromUtf8(text)), jmeno);
        b->PrepniDoBgra();
        l->addWidget(b);
        return b;
    };
    eBarvaPlochy = barva("eBarvaPlochy", "Barva &pracovní plochy");
    eBarvaVybranych = barva("eBarvaVybranych", "Barva &vybraných prvků");
    eBarvaBodu = barva("eBarvaBodu", "Barva normálních bodů");
    eBarvaBodu1 = barva("eBarvaBodu1", "Barva bodů určených jen pro přesun");
    eBarvaAktBodu = barva("eBarvaAktBodu", "Barva vybraného bodu");
    eBarvaVodicichCar = barva("eBarvaVodicichCar", "Barva vodi&cích čar");
    aTovarniNastaveni = Pojmenuj(new QPushButton(QStringLiteral("Obnovit výchozí hodnoty"), this), "aTovarniNastaveni");
    aTovarniNastaveni->setToolTip(QStringLiteral("Obnovit výchozí hodnoty všech barev"));
    // In a dialog Qt makes push buttons auto-default, and Enter may then press them. It is turned
    // off here, so that Enter meant for the dialog does not reset the colours.
    aTovarniNastaveni->setAutoDefault(false);
    l->addWidget(aTovarniNastaveni);
    connect(aTovarniNastaveni, &QPushButton::clicked, this, [this] { TovarniNastaveni(); });
}

// Nastav and Ziskej must handle the same six colours. One missing here would show the swatch's own
// starting colour, and Ziskej would store that on OK; one missing there would lose the user's
// change.
void TfrBarevneSchemaFrame::Nastav(const tConfigBarvy &s) {
    eBarvaPlochy->SetBarvaBgra(s.BarvaPlochyBgra);
    eBarvaVybranych->SetBarvaBgra(s.BarvaVybranychBgra);
    eBarvaBodu->SetBarvaBgra(s.BarvaBoduBgra);
    eBarvaBodu1->SetBarvaBgra(s.BarvaBodu1Bgra);
    eBarvaAktBodu->SetBarvaBgra(s.BarvaAktBoduBgra);
    eBarvaVodicichCar->SetBarvaBgra(s.BarvaVodicichCarBgra);
}

void TfrBarevneSchemaFrame::Ziskej(tConfigBarvy &s) const {
    s.BarvaPlochyBgra = eBarvaPlochy->GetBarvaBgra();
    s.BarvaVybranychBgra = eBarvaVybranych->GetBarvaBgra();
    s.BarvaBoduBgra = eBarvaBodu->GetBarvaBgra();
    s.BarvaBodu1Bgra = eBarvaBodu1->GetBarvaBgra();
    s.BarvaAktBoduBgra = eBarvaAktBodu->GetBarvaBgra();
    s.BarvaVodicichCarBgra = eBarvaVodicichCar->GetBarvaBgra();
}

// Changes the swatches alone. The factory colours come from a fresh tConfigBarvy, for the light or
// the dark scheme as NastavVychoziSchema told this frame, and they reach the configuration only
// when OK calls Ziskej; Cancel leaves the stored colours.
void TfrBarevneSchemaFrame::TovarniNastaveni() {
    tConfigBarvy s;
    s.Nuluj(fVychoziSchemaSvetle);
    Nastav(s);
}

// ---------------------------------------------------------------------------------------------
TConfigForm::TConfigForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Nastavení programu"));
    setProperty("HelpContext", 89);
    PageControl = Pojmenuj(new QTabWidget(pHlavni), "PageControl");
    // Every tab in sight with its whole name: no scroll arrows, no elided names.
    PageControl->setUsesScrollButtons(false);
    PageControl->setElideMode(Qt::ElideNone);
    fHlavniLayout->addWidget(PageControl, 1);
    // One row describes one page: the member that keeps it, the method that builds it, its caption
    // and object name, and its help number, 0 for none. The rows are in tab order, so a new page
    // needs its member, its maker and one row here.
    struct tStr {
        QWidget *TConfigForm::*pole;
        QWidget *(TConfigForm::*tvurce)();
        const char *nazev, *jmeno;
        int napoveda;
    };
    const tStr stranky[] = {
        {&TConfigForm::pgZobrazeni, &TConfigForm::StrankaZobrazeni, "&Zobrazení", "pgZobrazeni", 85},
        {&TConfigForm::pgBarvy, &TConfigForm::StrankaBarvy, "&Barvy", "pgBarvy", 81},
        {&TConfigForm::pgPisma, &TConfigForm::StrankaPisma, "Písma", "pgPisma", 0},
        {&TConfigForm::pgUpravy, &TConfigForm::StrankaUpravy, "Úp&ravy", "pgUpravy", 84},
        {&TConfigForm::pgVodiciCary, &TConfigForm::StrankaVodiciCary, "Vodicí čáry", "pgVodiciCary", 307},
        {&TConfigForm::pgRuzne, &TConfigForm::StrankaRuzne, "Různé", "pgRuzne", 82},
        {&TConfigForm::pgSoubory, &TConfigForm::StrankaSoubory, "&Umístění souborů", "pgSoubory", 83},
        {&TConfigForm::pgPropojeni, &TConfigForm::StrankaPropojeni, "Propojení", "pgPropojeni", 308},
        {&TConfigForm::pgOpenGl, &TConfigForm::StrankaOpenGl, "OpenGL", "pgOpenGl", 309},
        {&TConfigForm::pg3D, &TConfigForm::Stranka3D, "3D", "pg3D", 310},
        {&TConfigForm::pgJazyky, &TConfigForm::StrankaJazyky, "Jazyky", "pgJazyky", 311},
        {&TConfigForm::pgWeb, &TConfigForm::StrankaWeb, "Web", "pgWeb", 312},
    };
    for (const tStr &s : stranky) {
        // The maker sets the members for the page's widgets, so the whole loop must be over before
        // Napln, which writes to the widgets of all pages. The page has no parent until addTab
        // hands it to PageControl.
        QWidget *w = (this->*s.tvurce)();
        w->setObjectName(QString::fromLatin1(s.jmeno));
        if (s.napoveda) w->setProperty("HelpContext", s.napoveda);
        this->*s.pole = w;
        PageControl->addTab(w, QString::fromUtf8(s.nazev));
    }
    // Programove tells the change handlers that code, not the user, writes the values. It is
    // lowered again also when Napln throws.
    Programove = true;
    try {
        Napln(ConfigDat::Config());
    } catch (...) {
        Programove = false;
        throw;
    }
    Programove = false;
    // Tied only after Napln, because SpojPosuvnik reads the edit at once to place the slider. A
    // stored 300 px puts the first slider at its end of 250 px while the edit keeps 300.
    SpojPosuvnik(eVzdalenostProVyberPrvkuPx, tbVyberPrvku);
    SpojPosuvnik(eVzdalenostProVyberBoduPx, tbVyberBodu);
    SpojPosuvnik(eZakladniVelikostSymboluPx, tbVelikostSymbolu);
}

// Builds the drawing page. A radio button's index is the number stored in the configuration
// (DalsiOkna2D 0 to 2, DalsiOkna3D 0 to 1), so the texts may be reworded but not reordered without
// changing what stored settings mean.
QWidget *TConfigForm::StrankaZobrazeni() {
    auto *s = new QWidget;
    auto *l = new QVBoxLayout(s);
    auto *r = new QHBoxLayout;
    SirkaMonitoru = Pojmenuj(new QLineEdit(s), "SirkaMonitoru");
    r->addWidget(UNI::Popisek(QStringLiteral("Šířka obrazu na &monitoru (mm):"), SirkaMonitoru, s));
    r->addWidget(SirkaMonitoru);
    r->addStretch(1);
    l->addLayout(r);
    l->addWidget(new QLabel(QStringLiteral("Změřte šířku viditelného obrazu monitoru: podle ní program zobrazuje výkres "
                                           "v zadaném měřítku."), s));
    // Radio buttons exclude each other among the children of one parent. The two group boxes
    // therefore keep the choice for 2D windows apart from that for 3D ones.
    auto *g2 = new QGroupBox(QStringLiteral("Překreslování oken s 2D:"), s);
    auto *l2 = new QVBoxLayout(g2);
    const char *t2[3] = {"okna se překreslují až při jejich &aktivaci", "okna se začnou překreslovat po &dokončení každé operace",
                         "okna se překreslují o&kamžitě"};
    // The 3D group shows the same choices beside the 2D one: each with a letter of its own.
    const char *t3[2] = {"okna se překreslují až &při jejich aktivaci", "okna se začnou překreslovat po dokončení každé op&erace"};
    for (int i = 0; i < 3; ++i) l2->addWidget(d2[i] = Pojmenuj(new QRadioButton(QString::fromUtf8(t2[i]), g2), QStringLiteral("d2_%1").arg(i)));
    l->addWidget(g2);
    auto *g3 = new QGroupBox(QStringLiteral("Překreslování oken s 3D:"), s);
    auto *l3 = new QVBoxLayout(g3);
    for (int i = 0; i < 2; ++i) l3->addWidget(d3[i] = Pojmenuj(new QRadioButton(QString::fromUtf8(t3[i]), g3), QStringLiteral("d3_%1").arg(i)));
    l->addWidget(g3);
    auto *gs = new QGroupBox(QStringLiteral("Šrafování vybraných prvků:"), s);
    auto *ls = new QVBoxLayout(gs);
    frSrafyVybranychPrvkuKryti = Pojmenuj(new TfrKrytiFrame(gs), "frSrafyVybranychPrvkuKryti");
    ls->addWidget(frSrafyVybranychPrvkuKryti);
    l->addWidget(gs);
    eVyhlazovani2D = Pojmenuj(new QCheckBox(QStringLiteral("&Vyhlazování čar ve 2D"), s), "eVyhlazovani2D");
    l->addWidget(eVyhlazovani2D);
    auto *f = new QFormLayout;
    eNejmensiTloustkaCaryPx = Pojmenuj(new QLineEdit(s), "eNejmensiTloustkaCaryPx");
    f->addRow(QStringLiteral("Nejtenčí čára používaná pro zobrazení [px]:"), eNejmensiTloustkaCaryPx);
    eDXF_VelikostBodu = Cislo(s, "eDXF_VelikostBodu", 0, 9);
    f->addRow(QStringLiteral("Podklady v DXF: velikost pro zobrazení bodů:"), eDXF_VelikostBodu);
    l->addLayout(f);
    l->addStretch(1);
    return s;
}

// Builds the two colour schemes side by side: frBarevneSchema0 goes with BarevnaSchemata[0], for a
// dark drawing area, and frBarevneSchema1 with BarevnaSchemata[1], for a light one. The combo
// boxes below choose by the same numbers.
QWidget *TConfigForm::StrankaBarvy() {
    auto *s = new QWidget;
    auto *l = new QGridLayout(s);
    auto *g0 = new QGroupBox(QStringLiteral("Barvy pro tmavou pracovní plochu:"), s);
    (new QVBoxLayout(g0))->addWidget(frBarevneSchema0 = Pojmenuj(new TfrBarevneSchemaFrame(g0), "frBarevneSchema0"));
    auto *g1 = new QGroupBox(QStringLiteral("Barvy pro světlou pracovní plochu:"), s);
    (new QVBoxLayout(g1))->addWidget(frBarevneSchema1 = Pojmenuj(new TfrBarevneSchemaFrame(g1), "frBarevneSchema1"));
    // The letters of the swatches lead to the dark scheme's: the light scheme beside it, the
    // same colours again, would take the same letters, and Alt with them would reach neither.
    for (tBarva *b : frBarevneSchema1->findChildren<tBarva *>()) b->SetPopisek(QString(b->Popisek()).remove(QLatin1Char('&')));
    // The two "Obnovit výchozí hodnoty" buttons, one under each scheme, each with its own letter.
    frBarevneSchema0->aTovarniNastaveni->setText(QStringLiteral("Obnovit výchozí &hodnoty"));
    frBarevneSchema1->aTovarniNastaveni->setText(QStringLiteral("Ob&novit výchozí hodnoty"));
    frBarevneSchema0->NastavVychoziSchema(false);
    frBarevneSchema1->NastavVychoziSchema(true);
    l->addWidget(g0, 0, 0);
    l->addWidget(g1, 0, 1);
    auto *f = new QFormLayout;
    const auto combo = [&](const char *jmeno, const char *popisek) {
        auto *c = Pojmenuj(new QComboBox(s), jmeno);
        // The order is the stored number: 0 dark, 1 light. Napln sets the index from it and UlozDo
        // writes the index back.
        c->addItems({QStringLiteral("tmavá pracovní plocha"), QStringLiteral("světlá pracovní plocha")});
        f->addRow(QString::fromUtf8(popisek), c);
        return c;
    };
    eBarevneSchemaPudorys = combo("eBarevneSchemaPudorys", "Půdorys:");
    eBarevneSchemaRozvrzeni = combo("eBarevneSchemaRozvrzeni", "Rozvržení tisku:");
    eBarevneSchemaTeren = combo("eBarevneSchemaTeren", "Terénní modelace:");
    l->addLayout(f, 1, 0, 1, 2);
    return s;
}

QWidget *TConfigForm::StrankaPisma() {
    auto *s = new QWidget;
    auto *l = new QVBoxLayout(s);
    auto *g = new QGroupBox(QStringLiteral("Standardní písma některých prvků:"), s);
    auto *f = new QFormLayout(g);
    const auto pismo = [&](const char *jmeno, const char *popisek) {
        auto *c = Pojmenuj(new QFontComboBox(g), jmeno);
        // An editable box can show a name that is not in its list, so a font missing from this
        // computer stays visible, and UlozDo stores the text, not the chosen item.
        c->setEditable(true);
        f->addRow(QString::fromUtf8(popisek), c);
        return c;
    };
    ePismoText = pismo("ePismoText", "Text:");
    ePismoMeritko = pismo("ePismoMeritko", "Měřítko:");
    ePismoPopisovePole = pismo("ePismoPopisovePole", "Popisové pole:");
    ePismoPrurezTerenem = pismo("ePismoPrurezTerenem", "Průřez terénem:");
    l->addWidget(g);
    l->addStretch(1);
    return s;
}

// Builds the editing page. The indexes of the radio buttons at the bottom are the stored values of
// LevePudorys (0 to 3) and Leve3D (0 to 2), so their order is fixed.
QWidget *TConfigForm::StrankaUpravy() {
    auto *s = new QWidget;
    auto *l = new QVBoxLayout(s);
    auto *g = new QGridLayout;
    eTazeniLimit = Cislo(s, "eTazeniLimit", 0, 50);
    g->addWidget(UNI::Popisek(QStringLiteral("O kolik se musí &pohnout myší pro zahájení přesunu [px]:"), eTazeniLimit, s), 0, 0);
    g->addWidget(eTazeniLimit, 0, 1);
    // One grid row: caption, edit and slider. The slider counts in thousandths of a pixel, since
    // it knows whole numbers only; a range of 1000 to 250000 means 1 to 250 px. The two members
    // are passed by reference because they are set here; SpojPosuvnik ties them later.
    const auto dvojice = [&](int radek, const char *popisek, const char *jmeno, const char *jmenoBaru, int hi,
                             QLineEdit *&e, tTrackBar *&t) {
        g->addWidget(new QLabel(QString::fromUtf8(popisek), s), radek, 0);
        e = Pojmenuj(new QLineEdit(s), jmeno);
        g->addWidget(e, radek, 1);
        t = Pojmenuj(new tTrackBar(s), jmenoBaru);
        t->setOrientation(Qt::Horizontal);
        t->setRange(1000, hi);
        g->addWidget(t, radek, 2);
    };
    dvojice(1, "V jaké vzdálenosti je možné označit prvek [px]:", "eVzdalenostProVyberPrvkuPx", "tbVyberPrvku", 250000,
            eVzdalenostProVyberPrvkuPx, tbVyberPrvku);
    dvojice(2, "V jaké vzdálenosti je možné označit bod prvku [px]:", "eVzdalenostProVyberBoduPx", "tbVyberBodu", 30000,
            eVzdalenostProVyberBoduPx, tbVyberBodu);
    // The slider covers only part of what can be typed: it ends at 30 px, while UlozDo accepts up
    // to 200 from the edit.
    dvojice(3, "Velikost bodů při úpravě prvků [px]:", "eZakladniVelikostSymboluPx", "tbVelikostSymbolu", 30000,
            eZakladniVelikostSymboluPx, tbVelikostSymbolu);
    l->addLayout(g);
    const auto box = [&](const char *jmeno, const char *text) {
        auto *c = Pojmenuj(new QCheckBox(QString::fromUtf8(text), s), jmeno);
        l->addWidget(c);
        return c;
    };
    eKoleckoMeritko = box("eKoleckoMeritko", "Otáčení &kolečka myši použít pro změnu měřítka (jinak posouvá výkres)");
    eKoleckoStiskVzdyPosouva = box("eKoleckoStiskVzdyPosouva",
                                   "Prostřední &tlačítko myši vždy posouvá výkres (jinak jen pokud nejsou vybrané prvky)");
    eOrtoZohlednitOtoceniRastru = box("eOrtoZohlednitOtoceniRastru",
                                      "Při kreslení vodorovných/svislých čar pomocí klávesy &Shift zohlednit otočení rastru");
    ePudorysOtaceniKot = box("ePudorysOtaceniKot", "U vynesených kót rostlin při úpravách zobrazovat bod pro &naklápění kóty");
    auto *r = new QHBoxLayout;
    auto *gp = new QGroupBox(QStringLiteral("Levé tlačítko v půdoryse:"), s);
    auto *lp = new QVBoxLayout(gp);
    const char *tp[4] = {"měření vz&dáleností", "změn&a měřítka", "posun &výkresu", "obdé&lníkový výběr prvků"};
    for (int i = 0; i < 4; ++i)
        lp->addWidget(eLevePudorys[i] = Pojmenuj(new QRadioButton(QString::fromUtf8(tp[i]), gp), QStringLiteral("eLevePudorys%1").arg(i)));
    auto *g3 = new QGroupBox(QStringLiteral("Levé tlačítko ve 3D:"), s);
    auto *l3 = new QVBoxLayout(g3);
    const char *t3[3] = {"otáčení po&hledu", "změna &měřítka", "posun výkr&esu"};
    for (int i = 0; i < 3; ++i)
        l3->addWidget(eLeve3D[i] = Pojmenuj(new QRadioButton(QString::fromUtf8(t3[i]), g3), QStringLiteral("eLeve3D%1").arg(i)));
    r->addWidget(gp);
    r->addWidget(g3);
    l->addLayout(r);
    l->addStretch(1);
    return s;
}

QWidget *TConfigForm::StrankaVodiciCary() {
    auto *s = new QWidget;
    auto *l = new QVBoxLayout(s);
    auto *g = new QGroupBox(QStringLiteral("Nastavení vodicích čar:"), s);
    auto *f = new QFormLayout(g);
    // The spin box ranges are the only check in this dialog on the page's five numbers, as UlozDo
    // takes value() as it stands. Each starts at 1, so zero cannot be entered.
    f->addRow(QStringLiteral("Počet kružnic pro zadání délky:"), eVodiciCaryMaxKruznic = Cislo(g, "eVodiciCaryMaxKruznic", 1, 10));
    f->addRow(QStringLiteral("Počet přímek pro zadání vodorovné vzdálenosti:"),
              eVodiciCaryMaxVodorovnychPrimek = Cislo(g, "eVodiciCaryMaxVodorovnychPrimek", 1, 10));
    f->addRow(QStringLiteral("Počet přímek pro zadání svislé vzdálenosti:"),
              eVodiciCaryMaxSvislychPrimek = Cislo(g, "eVodiciCaryMaxSvislychPrimek", 1, 10));
    f->addRow(QStringLiteral("Počet přímek pro zadání úhlu:"), eVodiciCaryMaxSikmychPrimek = Cislo(g, "eVodiciCaryMaxSikmychPrimek", 1, 10));
    f->addRow(QStringLiteral("Vzdálenost, ve které funguje přichycení k vodicím čarám [px]:"),
              eVodiciCaryVzdalenostPrichyceniPx = Cislo(g, "eVodiciCaryVzdalenostPrichyceniPx", 1, 100));
    l->addWidget(g);
    l->addWidget(new QLabel(QStringLiteral("Potřebujete-li jen občas větší množství vodicích čar, podržte při jejich "
                                           "vytváření stisknutý Shift."), s));
    l->addStretch(1);
    return s;
}

QWidget *TConfigForm::StrankaRuzne() {
    auto *s = new QWidget;
    auto *l = new QVBoxLayout(s);
    auto *f = new QFormLayout;
    l->addLayout(f);
    // Each of these boxes calls AutoSaveClick, though only eAutoSave changes anything there: the
    // method reads that box anew, so a call from another one is without effect.
    const auto box = [&](const char *jmeno, const char *text) {
        auto *c = Pojmenuj(new QCheckBox(QString::fromUtf8(text), s), jmeno);
        f->addRow(c);
        connect(c, &QCheckBox::clicked, this, [this] { AutoSaveClick(); });
        return c;
    };
    f->addRow(QStringLiteral("Počet desetinných míst pro zobrazení souřadnic na výkrese:"),
              eDesMistaSouradnic = Cislo(s, "eDesMistaSouradnic", 0, 8));
    eAutoSave = box("eAutoSave", "Povolit &automatické ukládání projektů");
    // 0 is in the range because it stands for switched off: a ticked box with 0 minutes is stored
    // as off as well.
    f->addRow(QStringLiteral("&Interval automatického ukládání (min):"), eAutoSaveDelay = Cislo(s, "eAutoSaveDelay", 0, 600));
    eAutoSaveCfg = box("eAutoSaveCfg", "Automaticky ukládat nastavení &programu při každé jeho změně");
    eBublinkovaNapoveda = box("eBublinkovaNapoveda", "Zobrazovat bublinkovou &nápovědu");
    eZapnoutNahledPohledu = box("eZapnoutNahledPohledu", "V okně pro práci s pohledy automaticky zapnout ná&hled");
    eStdCenik = Pojmenuj(new QComboBox(s), "eStdCenik");
    f->addRow(QStringLiteral("Standardní ceník:"), eStdCenik);
    eDatabankaStdSFotkami = box("eDatabankaStdSFotkami", "V databance rostlin standardně zobrazovat i &fotografie");
    eDatabankaStdSPoznamkami = box("eDatabankaStdSPoznamkami", "V databance rostlin standardně zobrazovat i &vlastní poznámky");
    // A box of usual resolutions to which another may be typed. The configuration keeps the number
    // itself, not its place in the list, so the list can grow without upsetting stored settings.
    const auto rozliseni = [&](const char *jmeno, const char *popisek) {
        auto *c = Pojmenuj(new QComboBox(s), jmeno);
        c->setEditable(true);
        c->addItems(kRozliseni);
        f->addRow(QString::fromUtf8(popisek), c);
        return c;
    };
    eTiskRozliseni = rozliseni("eTiskRozliseni", "Standardní rozlišení pro tisk půdorysu [dpi]:");
    ePdfRozliseni = rozliseni("ePdfRozliseni", "Standardní rozlišení pro export půdorysu do PDF [dpi]:");
    eTiskWmsRozliseni = rozliseni("eTiskWmsRozliseni", "Rozlišení WMS podkladů při tisku [dpi]:");
    // This box holds listed values only, so Napln must select an item instead of setting a text,
    // and a stored number that is not listed leaves it blank.
    eTiskWmsRozliseni->setEditable(false);
    eTiskRozliseniZmensovat = box("eTiskRozliseniZmensovat", "Rozlišení pro &tisk půdorysu zmenšit podle rozlišení tiskárny");
    eZalozkyProPrepinaniOken = box("eZalozkyProPrepinaniOken", "Zobrazovat zá&ložky pro přepínání mezi otevřenými okny");
    l->addStretch(1);
    return s;
}

QWidget *TConfigForm::StrankaSoubory() {
    auto *s = new QWidget;
    auto *l = new QGridLayout(s);
    const char *popisky[4] = {"Složka s &projekty:", "Složka pro automatické uk&ládání:",
                              "Složka s &texturami a kreslenými tvary dřevin:",
                              "Složka s &datovými soubory (databanka dřevin, uživatelské značky, ceníky atd.):"};
    const char *jmena[4] = {"eSlozka_Projekty", "eSlozka_AutoSave", "eSlozka_Textury", "eSlozka_Data"};
    const char *akt[4] = {"eSlozka_ProjektyAkt", "eSlozka_AutoSaveAkt", "eSlozka_TexturyAkt", "eSlozka_DataAkt"};
    const char *zamky[4] = {"imgSlozka_ProjektyZamek", "imgSlozka_AutoSaveZamek", "imgSlozka_TexturyZamek", "imgSlozka_DataZamek"};
    // Addresses of the member pointers, so that the loop can create the edits and set the members.
    // The order projects, automatic saves, textures, data is shared with Napln, showEvent and
    // UlozDo; changed in one place alone, a path would go to another folder's setting.
    QLineEdit **edity[4] = {&eSlozka_Projekty, &eSlozka_AutoSave, &eSlozka_Textury, &eSlozka_Data};
    for (int i = 0; i < 4; ++i) {
        *edity[i] = Pojmenuj(new QLineEdit(s), jmena[i]);
        // Each folder takes two grid rows: its caption in row 2i, the edit, lock and link in row
        // 2i + 1. The four use rows 0 to 7, which is why the photograph folder follows in rows 8
        // and 9 and the stretch in row 10.
        l->addWidget(UNI::Popisek(QString::fromUtf8(popisky[i]), *edity[i], s), i * 2, 0, 1, 3);
        l->addWidget(*edity[i], i * 2 + 1, 0);
        imgSlozkaZamek[i] = Pojmenuj(new QLabel(QStringLiteral("🔒"), s), zamky[i]);
        imgSlozkaZamek[i]->setToolTip(QStringLiteral("Hodnotu nelze změnit, protože ji administrátor nastavil v konfiguračním souboru."));
        imgSlozkaZamek[i]->hide();
        l->addWidget(imgSlozkaZamek[i], i * 2 + 1, 1);
        // Shows the folder in use, which may differ from the setting in the edit beside it, and
        // opens it on a click.
        eSlozkaAkt[i] = Pojmenuj(new tOdkazSlozky(QStringLiteral("-"), s), akt[i]);
        eSlozkaAkt[i]->setCursor(Qt::PointingHandCursor);
        l->addWidget(eSlozkaAkt[i], i * 2 + 1, 2);
    }
    l->addWidget(new QLabel(QStringLiteral("Název složky pro fotografie pořízené k inventarizaci:"), s), 8, 0, 1, 3);
    eProjekty_SlozkaFotografieKPrvku = Pojmenuj(new QLineEdit(s), "eProjekty_SlozkaFotografieKPrvku");
    l->addWidget(eProjekty_SlozkaFotografieKPrvku, 9, 0);
    l->setRowStretch(10, 1);
    return s;
}

QWidget *TConfigForm::StrankaPropojeni() {
    auto *s = new QWidget;
    auto *l = new QGridLayout(s);
    auto *popis = new QLabel(QStringLiteral("Hortana může k rostlinám ukazovat vlastní fotografie a fotografie z atlasů "
                                            "firmy Coniferia, pokud je máte k dispozici."), s);
    popis->setWordWrap(true);
    l->addWidget(popis, 0, 0, 1, 2);
    ePovolitJehlicnany = Pojmenuj(new QCheckBox(QStringLiteral("Povolit propojení na &multimediální atlas jehličnanů"), s), "ePovolitJehlicnany");
    ePovolitAcer = Pojmenuj(new QCheckBox(QStringLiteral("Povolit propojení na CD-ROM &Acer"), s), "ePovolitAcer");
    ePovolitArborius = Pojmenuj(new QCheckBox(QStringLiteral("Povolit propojení na CD-ROM Arbor&ius"), s), "ePovolitArborius");
    ePropojeni_FotkyHtw = Pojmenuj(new QCheckBox(QStringLiteral("Povolit propojení na fotografie &Hortany"), s), "ePropojeni_FotkyHtw");
    // Object names of actions looked up in the windows above this dialog; the index pairs each
    // with its check box. findChild matches the whole name, so renaming an action without changing
    // this table leaves its button without effect.
    const char *akce[3] = {"aMultimedialniAtlas", "aAcer", "aArborius"};
    QCheckBox *boxy[3] = {ePovolitJehlicnany, ePovolitAcer, ePovolitArborius};
    for (int i = 0; i < 3; ++i) {
        l->addWidget(boxy[i], i + 1, 0);
        // Three buttons of one caption side by side: each row's with a letter of its own.
        const char *tlacitka[3] = {"&Nastavit propojení...", "Nastavit &propojení...", "Na&stavit propojení..."};
        auto *b = new QPushButton(QString::fromUtf8(tlacitka[i]), s);
        b->setObjectName(QStringLiteral("aPropojeni%1").arg(i));
        b->setAutoDefault(false);
        // The main window's own actions set up the atlases.
        const QString nazev = QString::fromLatin1(akce[i]);
        // Walks up from the dialog's parent and stops at the first ancestor with an action of this
        // name; a disabled action also ends the search, without running. The name is captured by
        // copy, since the loop's variable is gone when the click comes.
        connect(b, &QPushButton::clicked, this, [this, nazev] {
            for (QWidget *w = parentWidget(); w; w = w->parentWidget())
                if (QAction *a = w->findChild<QAction *>(nazev)) {
                    if (a->isEnabled()) a->trigger();
                    return;
                }
        });
        l->addWidget(b, i + 1, 1);
    }
    l->addWidget(ePropojeni_FotkyHtw, 4, 0);
    l->setRowStretch(5, 1);
    return s;
}

QWidget *TConfigForm::StrankaOpenGl() {
    auto *s = new QWidget;
    auto *l = new QVBoxLayout(s);
    const auto box = [&](const char *jmeno, const char *text) {
        auto *c = Pojmenuj(new QCheckBox(QString::fromUtf8(text), s), jmeno);
        l->addWidget(c);
        connect(c, &QCheckBox::clicked, this, [this] { AutoSaveClick(); });
        return c;
    };
    eOpenGL_Bitmap = box("eOpenGL_Bitmap", "Pro tisk a export 3D použít softwarové Open&GL");
    eOpenGL_SmiPBuffer = box("eOpenGL_SmiPBuffer", "Pokud je funkce dostupná, použít &PBuffer pro tisk/export 3D pomocí OpenGL");
    eOpenGL_ScreenSw = box("eOpenGL_ScreenSw", "Pro zobrazení 3D na monitoru použít &softwarové OpenGL");
    eOpenGL_ScreenSingleBuf = box("eOpenGL_ScreenSingleBuf", "Pro zobrazení 3D na monitoru &nepoužívat zdvojenou vyrovnávací paměť");
    eOpenGL_WrongPixelTransferSw = box("eOpenGL_WrongPixelTransferSw", "U so&ftwarové implementace OpenGL emulovat funkci glPixelTransfer");
    eOpenGL_WrongPixelTransferHw = box("eOpenGL_WrongPixelTransferHw", "U &hardwarové implementace OpenGL emulovat funkci glPixelTransfer");
    eOpenGL_Mipmap = box("eOpenGL_Mipmap", "Používat \"&jemné\" textury při pohledu z dálky (tzv. mipmapy)");
    // The note names the two boxes that switch it by their own captions.
    const auto nazev = [](QCheckBox *b) { return QString(b->text()).remove(QLatin1Char('&')); };
    // The captions come from the boxes themselves, without the & that marks a shortcut letter, so
    // the note keeps matching when a caption is reworded.
    auto *pozn = new QLabel(QStringLiteral("Softwarové OpenGL (Mesa llvmpipe) se na tomto systému volí pro celý program "
                                           "najednou a platí od příštího spuštění: kterákoli z voleb „%1“ a „%2“ je zapne "
                                           "pro obrazovku, tisk i export. Nezdvojená vyrovnávací paměť platí pro 3D okna "
                                           "otevřená po potvrzení nastavení. Pro tisk a export se 3D kreslí vždy do "
                                           "vyrovnávací paměti mimo obrazovku, volba PBufferu se proto jen ukládá.")
                                .arg(nazev(eOpenGL_Bitmap), nazev(eOpenGL_ScreenSw)),
                            s);
    pozn->setObjectName(QStringLiteral("lSoftwaroveOpenGl"));
    pozn->setWordWrap(true);
    l->addWidget(pozn);
    auto *f = new QFormLayout;
    eTexturyMaxSize = Pojmenuj(new QComboBox(s), "eTexturyMaxSize");
    // The sizes double from 64 (i = 0) to 4096 (i = 6). The index is what TexturyMaxSize stores,
    // so a new entry may go only at the end.
    for (int i = 0; i < 7; ++i) eTexturyMaxSize->addItem(QStringLiteral("%1 x %1 bodů").arg(64 << i));
    f->addRow(QStringLiteral("Načítat textury pro 3D maximálně ve velikosti:"), eTexturyMaxSize);
    f->addRow(QStringLiteral("Vyrovnávací paměť pro upravené textury [MB]:"), eTexturyCacheSize = Cislo(s, "eTexturyCacheSize", 1, 500));
    f->addRow(QStringLiteral("Počet textur ukládaných do videopaměti:"),
              eOpenGL_TexturyCacheCount = Cislo(s, "eOpenGL_TexturyCacheCount", 5, 500));
    eOpenGL_Velikost3D = Pojmenuj(new QComboBox(s), "eOpenGL_Velikost3D");
    eOpenGL_Velikost3D->addItems({QStringLiteral("automaticky (dle grafické karty)"), QStringLiteral("vždy použít velký rozsah")});
    f->addRow(QStringLiteral("Nastavený rozsah 3D zobrazení:"), eOpenGL_Velikost3D);
    eNoveKresbySize = Pojmenuj(new QComboBox(s), "eNoveKresbySize");
    // Here index 0 means 256 and index 3 means 2048; again the index is stored, not the size.
    for (int i = 0; i < 4; ++i) eNoveKresbySize->addItem(QStringLiteral("%1 x %1 bodů").arg(256 << i));
    f->addRow(QStringLiteral("Nové kresby rostlin načítat ve velikosti:"), eNoveKresbySize);
    eOpenGL_HwPripravaNpotMipmap = Pojmenuj(new QComboBox(s), "eOpenGL_HwPripravaNpotMipmap");
    eOpenGL_HwPripravaNpotMipmap->addItems({QStringLiteral("určit automaticky (podle výrobce grafické karty)"),
                                            QStringLiteral("softwarově (spolehlivé, pomalejší)"),
                                            QStringLiteral("pomocí grafické karty (rychlejší, některé grafické karty ale nepodporují správně)")});
    f->addRow(QStringLiteral("Příprava NPOT mipmap:"), eOpenGL_HwPripravaNpotMipmap);
    l->addLayout(f);
    l->addStretch(1);
    return s;
}

QWidget *TConfigForm::Stranka3D() {
    auto *s = new QWidget;
    auto *f = new QFormLayout(s);
    eSkryvatMys3D = Pojmenuj(new QCheckBox(QStringLiteral("Během přípravy 3D zobrazení skrýt &myš"), s), "eSkryvatMys3D");
    connect(eSkryvatMys3D, &QCheckBox::clicked, this, [this] { AutoSaveClick(); });
    f->addRow(eSkryvatMys3D);
    f->addRow(QStringLiteral("Místo 3D modelů stromů použít ploché snímky, pokud je velikost menší než [px]:"),
              eSnimkyMistoModeluOdVelikosti = Cislo(s, "eSnimkyMistoModeluOdVelikosti", 0, 1000));
    f->addRow(QStringLiteral("Místo 3D modelů stromů použít stínované zobrazení, pokud je velikost menší než [px]:"),
              eStinovaneMistoModeluOdVelikosti = Cislo(s, "eStinovaneMistoModeluOdVelikosti", 0, 1000));
    return s;
}

// The two groups differ in where their choice lives: the plant naming is read from the databank in
// Napln and changed there by OKClick, while the language of reports is the JazykSestavy setting
// that UlozDo writes.
QWidget *TConfigForm::StrankaJazyky() {
    auto *s = new QWidget;
    auto *l = new QVBoxLayout(s);
    auto *g1 = new QGroupBox(QStringLiteral("Názvosloví v databance rostlin:"), s);
    auto *l1 = new QVBoxLayout(g1);
    eJazykDatabanka[0] = Pojmenuj(new QRadioButton(QStringLiteral("české &názvosloví"), g1), "eJazykDatabanka0");
    eJazykDatabanka[1] = Pojmenuj(new QRadioButton(QStringLiteral("&slovenské názvosloví"), g1), "eJazykDatabanka1");
    l1->addWidget(eJazykDatabanka[0]);
    l1->addWidget(eJazykDatabanka[1]);
    auto *g2 = new QGroupBox(QStringLiteral("Jazyk na sestavách:"), s);
    auto *l2 = new QVBoxLayout(g2);
    eJazykSestavy[0] = Pojmenuj(new QRadioButton(QStringLiteral("č&eština"), g2), "eJazykSestavy0");
    eJazykSestavy[1] = Pojmenuj(new QRadioButton(QStringLiteral("slo&venština"), g2), "eJazykSestavy1");
    l2->addWidget(eJazykSestavy[0]);
    l2->addWidget(eJazykSestavy[1]);
    l->addWidget(g1);
    l->addWidget(g2);
    l->addStretch(1);
    return s;
}

QWidget *TConfigForm::StrankaWeb() {
    auto *s = new QWidget;
    auto *l = new QVBoxLayout(s);
    auto *g1 = new QGroupBox(QStringLiteral("Proxy server pro přístup k webovým stránkám:"), s);
    auto *f1 = new QFormLayout(g1);
    f1->addRow(QStringLiteral("Server:"), eHttpProxyServer = Pojmenuj(new QLineEdit(g1), "eHttpProxyServer"));
    f1->addRow(QStringLiteral("Port:"), eHttpProxyPort = Pojmenuj(new QLineEdit(g1), "eHttpProxyPort"));
    f1->addRow(QStringLiteral("Uživatel:"), eHttpProxyUser = Pojmenuj(new QLineEdit(g1), "eHttpProxyUser"));
    f1->addRow(QStringLiteral("Heslo:"), eHttpProxyPassword = Pojmenuj(new QLineEdit(g1), "eHttpProxyPassword"));
    eHttpProxyPassword->setEchoMode(QLineEdit::Password);
    auto *g2 = new QGroupBox(QStringLiteral("Dočasné soubory (cache):"), s);
    auto *f2 = new QFormLayout(g2);
    f2->addRow(QStringLiteral("Velikost [MB]:"), eHttpCacheVelikostMB = Pojmenuj(new QLineEdit(g2), "eHttpCacheVelikostMB"));
    f2->addRow(QStringLiteral("Maximální doba uložení [dny]:"), eHttpCacheMaxStariDni = Pojmenuj(new QLineEdit(g2), "eHttpCacheMaxStariDni"));
    f2->addRow(QStringLiteral("Jak často provádět \"úklid\" [hod.]:"),
               eHttpCacheIntervalUkliduHodiny = Pojmenuj(new QLineEdit(g2), "eHttpCacheIntervalUkliduHodiny"));
    eHttpCacheUklidPriPraciNaBaterii = Pojmenuj(new QCheckBox(QStringLiteral("Uklízet &dočasné soubory při práci na baterii?"), g2),
                                            "eHttpCacheUklidPriPraciNaBaterii");
    f2->addRow(eHttpCacheUklidPriPraciNaBaterii);
    aHttpUklid = Pojmenuj(new QPushButton(QStringLiteral("&Spustit úklid dočasných souborů"), g2), "aHttpUklid");
    aHttpUklid->setToolTip(QStringLiteral("Úklid proběhne podle nastavení, které platí nyní; změněné nastavení nejprve "
                                          "potvrďte tlačítkem OK."));
    aHttpUklid->setAutoDefault(false);
    f2->addRow(aHttpUklid);
    // Udrzba may be null, and the button then does nothing. The run is not given the numbers on
    // this page: they count only after OK has installed them.
    connect(aHttpUklid, &QPushButton::clicked, this, [this] {
        if (Udrzba) Udrzba->ProvedUdrzbu(true);
    });
    l->addWidget(g1);
    l->addWidget(g2);
    l->addStretch(1);
    return s;
}

// Copies the configuration into the widgets. UlozDo is its counterpart, and a setting needs a line
// in both: missing here, OK would store whatever the widget started with; missing there, the
// user's change would be lost.
void TConfigForm::Napln(const tConfig &c) {
    // Takes away the font each box selected by itself, so that only the edit text set further down
    // is shown.
    for (QFontComboBox *f : {ePismoText, ePismoMeritko, ePismoPopisovePole, ePismoPrurezTerenem}) f->setCurrentIndex(-1);
    eStdCenik->clear();
    eStdCenik->addItem(QStringLiteral("---"));

    SirkaMonitoru->setText(QString::number(c.SirkaMonitoru));
    // A stored number outside 0 to 2 checks no button, and UlozDo, which writes only the index of
    // a checked one, then keeps it.
    for (int i = 0; i < 3; ++i) d2[i]->setChecked(c.DalsiOkna2D == i);
    for (int i = 0; i < 2; ++i) d3[i]->setChecked(c.DalsiOkna3D == i);
    // The box works in whole percents. The rounded number is remembered, so that UlozDo can tell
    // an untouched box: 0.254 is shown as 25, and while the box still says 25 the stored 0.254
    // does not become 0.25.
    fKrytiNaplnene = int(std::lround(c.SrafyVybranychPrvkuKryti() * 100));
    frSrafyVybranychPrvkuKryti->SetHodnota(fKrytiNaplnene);
    eVyhlazovani2D->setChecked(c.Vyhlazovani2D);
    UNI::ZobrazPresneCislo(eNejmensiTloustkaCaryPx, c.NejmensiTloustkaCaryPx,
                           UNI::FormatCisla(QStringLiteral("%.3f"), {double(c.NejmensiTloustkaCaryPx)}));
    eDXF_VelikostBodu->setValue(c.DXF_VelikostBodu);

    frBarevneSchema0->Nastav(c.BarevnaSchemata[0]);
    frBarevneSchema1->Nastav(c.BarevnaSchemata[1]);
    // Index -1 shows an empty box for a number other than 0 and 1. UlozDo skips an empty box, so
    // the number survives an OK.
    eBarevneSchemaPudorys->setCurrentIndex(c.BarevneSchemaPudorys == 0 || c.BarevneSchemaPudorys == 1 ? c.BarevneSchemaPudorys : -1);
    eBarevneSchemaRozvrzeni->setCurrentIndex(c.BarevneSchemaRozvrzeni == 0 || c.BarevneSchemaRozvrzeni == 1 ? c.BarevneSchemaRozvrzeni : -1);
    eBarevneSchemaTeren->setCurrentIndex(c.BarevneSchemaTeren == 0 || c.BarevneSchemaTeren == 1 ? c.BarevneSchemaTeren : -1);

    ePismoText->setEditText(c.PismoText);
    ePismoMeritko->setEditText(c.PismoMeritko);
    ePismoPopisovePole->setEditText(c.PismoPopisovePole);
    ePismoPrurezTerenem->setEditText(c.PismoPrurezTerenem);

    eTazeniLimit->setValue(c.TazeniLimit);
    UNI::ZobrazPresneCislo(eVzdalenostProVyberPrvkuPx, c.VzdalenostProVyberPrvkuPx, false);
    UNI::ZobrazPresneCislo(eVzdalenostProVyberBoduPx, c.VzdalenostProVyberBoduPx, false);
    UNI::ZobrazPresneCislo(eZakladniVelikostSymboluPx, c.ZakladniVelikostSymboluPx, false);
    eKoleckoMeritko->setChecked(c.KoleckoMeritko);
    eKoleckoStiskVzdyPosouva->setChecked(c.KoleckoStiskVzdyPosouva);
    eOrtoZohlednitOtoceniRastru->setChecked(c.OrtoZohlednitOtoceniRastru);
    ePudorysOtaceniKot->setChecked(c.PudorysOtaceniKot);
    for (int i = 0; i < 4; ++i) eLevePudorys[i]->setChecked(c.LevePudorys == i);
    for (int i = 0; i < 3; ++i) eLeve3D[i]->setChecked(c.Leve3D == i);

    eVodiciCaryMaxKruznic->setValue(c.VodiciCaryMaxKruznic);
    eVodiciCaryMaxVodorovnychPrimek->setValue(c.VodiciCaryMaxVodorovnychPrimek);
    eVodiciCaryMaxSvislychPrimek->setValue(c.VodiciCaryMaxSvislychPrimek);
    eVodiciCaryMaxSikmychPrimek->setValue(c.VodiciCaryMaxSikmychPrimek);
    eVodiciCaryVzdalenostPrichyceniPx->setValue(c.VodiciCaryVzdalenostPrichyceniPx);

    eDesMistaSouradnic->setValue(c.DesMistaSouradnic);
    // One stored number carries both the switch and the interval: 15 gives a ticked box and 15
    // minutes, 0 an unticked box and 0.
    eAutoSave->setChecked(c.AutoSave != 0);
    eAutoSaveDelay->setValue(c.AutoSave);
    eAutoSaveCfg->setChecked(c.AutoSaveCfg);
    eBublinkovaNapoveda->setChecked(c.BublinkovaNapoveda);
    eZapnoutNahledPohledu->setChecked(c.ZapnoutNahledPohledu);
    eStdCenik->setCurrentIndex(c.StdCenik >= 0 && c.StdCenik < eStdCenik->count() ? c.StdCenik : -1);
    eDatabankaStdSFotkami->setChecked(c.DatabankaStdSFotkami);
    eDatabankaStdSPoznamkami->setChecked(c.DatabankaStdSPoznamkami);
    eTiskRozliseni->setEditText(QString::number(c.TiskRozliseni));
    ePdfRozliseni->setEditText(QString::number(c.PdfRozliseni));
    // indexOf gives -1 for a number that is not offered: 120 leaves the box blank, and UlozDo
    // keeps 120.
    eTiskWmsRozliseni->setCurrentIndex(kRozliseni.indexOf(QString::number(c.TiskWmsRozliseni)));
    eTiskRozliseniZmensovat->setChecked(c.TiskRozliseniZmensovat);
    eZalozkyProPrepinaniOken->setChecked(c.ZalozkyProPrepinaniOken);

    eSlozka_Projekty->setText(c.Slozka_Projekty);
    eSlozka_AutoSave->setText(c.Slozka_AutoSave);
    eSlozka_Textury->setText(c.Slozka_Textury);
    eSlozka_Data->setText(c.Slozka_Data);
    eProjekty_SlozkaFotografieKPrvku->setText(c.Projekty_SlozkaFotografieKPrvku);
    // These globals hold the folders in use. An empty one becomes "-", the text on which
    // tOdkazSlozky opens nothing.
    const QString *pouzite[4] = {&SlozkaProjektu, &SlozkaAutoSave, &SlozkaTextur, &SlozkaDat};
    for (int i = 0; i < 4; ++i) eSlozkaAkt[i]->setText(pouzite[i]->isEmpty() ? QStringLiteral("-") : *pouzite[i]);

    ePovolitJehlicnany->setChecked(c.Propojeni_Jehlicnany);
    ePovolitAcer->setChecked(c.Propojeni_Acer);
    ePovolitArborius->setChecked(c.Propojeni_Arborius);
    ePropojeni_FotkyHtw->setChecked(c.Propojeni_FotkyHtw);

    eOpenGL_Bitmap->setChecked(c.OpenGL_Bitmap);
    eOpenGL_SmiPBuffer->setChecked(c.OpenGL_SmiPBuffer);
    eOpenGL_ScreenSw->setChecked(c.OpenGL_ScreenSw);
    eOpenGL_ScreenSingleBuf->setChecked(c.OpenGL_ScreenSingleBuf);
    eOpenGL_WrongPixelTransferSw->setChecked(c.OpenGL_WrongPixelTransferSw);
    eOpenGL_WrongPixelTransferHw->setChecked(c.OpenGL_WrongPixelTransferHw);
    eOpenGL_Mipmap->setChecked(c.OpenGL_Mipmap);
    // The list has seven entries, so 0 to 6 can be selected and a larger number gives a blank box,
    // which UlozDo skips. The three other OpenGL lists below follow the same rule with their own
    // counts.
    eTexturyMaxSize->setCurrentIndex(c.TexturyMaxSize < 7 ? c.TexturyMaxSize : -1);
    eTexturyCacheSize->setValue(c.TexturyCacheSize);
    eOpenGL_TexturyCacheCount->setValue(c.OpenGL_TextureCacheCount);
    eOpenGL_Velikost3D->setCurrentIndex(c.OpenGL_Velikost3D < 2 ? c.OpenGL_Velikost3D : -1);
    eNoveKresbySize->setCurrentIndex(c.NoveKresbySize < 4 ? c.NoveKresbySize : -1);
    eOpenGL_HwPripravaNpotMipmap->setCurrentIndex(c.OpenGL_HwPripravaNpotMipmap < 3 ? c.OpenGL_HwPripravaNpotMipmap : -1);

    eSkryvatMys3D->setChecked(c.SkryvatMys3D);
    eSnimkyMistoModeluOdVelikosti->setValue(c.SnimkyMistoModeluOdVelikosti);
    eStinovaneMistoModeluOdVelikosti->setValue(c.StinovaneMistoModeluOdVelikosti);

    const tDreviny *db = DrevinyGlobalne::Databanka();
    // Without a databank the Czech button is checked. The language is asked of the databank
    // itself, because that is where OKClick changes it.
    eJazykDatabanka[db && db->AktJazyk() == htwSlovenstina ? 1 : 0]->setChecked(true);
    for (int i = 0; i < 2; ++i) eJazykSestavy[i]->setChecked(c.JazykSestavy == i);

    eHttpProxyServer->setText(c.HttpProxyServer);
    eHttpProxyPort->setText(c.HttpProxyPort);
    eHttpProxyUser->setText(c.HttpProxyUser);
    eHttpProxyPassword->setText(c.HttpProxyPassword);
    eHttpCacheVelikostMB->setText(QString::number(c.HttpCacheVelikostMB));
    eHttpCacheMaxStariDni->setText(QString::number(c.HttpCacheMaxStariDni));
    eHttpCacheIntervalUkliduHodiny->setText(QString::number(c.HttpCacheIntervalUkliduHodiny));
    eHttpCacheUklidPriPraciNaBaterii->setChecked(c.HttpCacheUklidPriPraciNaBaterii);

    // setChecked does not emit clicked, so the enabled state of the interval has to be brought in
    // line by hand.
    AutoSaveClick();
    PageControl->setCurrentWidget(pgZobrazeni);
    // Kept for OKClick, which needs the values from before the swap to decide which caches to
    // empty or resize.
    OldTexturyMaxSize = c.TexturyMaxSize;
    OldNoveKresbySize = c.NoveKresbySize;
    OldTexturyCacheSize = c.TexturyCacheSize;
}

void TConfigForm::AutoSaveClick() {
    // Disabling keeps the number in the box, so unticking and ticking again before OK brings the
    // same interval back.
    eAutoSaveDelay->setEnabled(eAutoSave->isChecked());
}

// Ties an edit in pixels to a slider in thousandths of a pixel, in both directions. Each direction
// raises Programove around its own write, so the signal which that write causes is not sent back;
// without it the typed text would be replaced by the slider's rounded and limited number.
void TConfigForm::SpojPosuvnik(QLineEdit *e, tTrackBar *t) {
    const auto zEditu = [this, e, t] {
        bool ok = false;
        const double v = QLocale().toDouble(e->text().trimmed(), &ok);
        if (!ok || !std::isfinite(v)) return;
        // Limited while still a double, because a very large number would not fit the int that
        // setValue takes. For the range 1000 to 30000, 12.3456 gives 12346, 0.2 gives 1000 and 80
        // gives 30000.
        const double p = std::clamp(std::round(v * 1000.0), double(t->minimum()), double(t->maximum()));
        Programove = true;
        t->setValue(int(p));
        Programove = false;
    };
    zEditu();
    t->NastavTextPolohy([](int p) { return UNI::KratkyTvarCisla(p / 1000.0); });
    connect(e, &QLineEdit::textChanged, this, [this, zEditu] {
        if (!Programove) zEditu();
    });
    // Acts on the user's moves; positions set by zEditu are turned away. Moving the slider gives
    // up a typed number beyond its range: an edit with 300 takes the slider's value once it is
    // dragged.
    connect(t, &QSlider::valueChanged, this, [this, e](int p) {
        if (Programove) return;
        Programove = true;
        e->setText(UNI::KratkyTvarCisla(p / 1000.0));
        Programove = false;
    });
}

void TConfigForm::showEvent(QShowEvent *e) {
    const tHtwIni &ini = HtwIniUtil::HtwIni();
    const QString *pevne[4] = {&ini.DirProjects, &ini.DirAutoSave, &ini.DirTextures, &ini.DirData};
    QLineEdit *edity[4] = {eSlozka_Projekty, eSlozka_AutoSave, eSlozka_Textury, eSlozka_Data};
    for (int i = 0; i < 4; ++i) {
        // An empty path means that the installation leaves the folder to the user. The lock
        // picture and the read-only state are set either way, so an edit is also freed when no
        // path is imposed.
        const bool pevna = !pevne[i]->isEmpty();
        imgSlozkaZamek[i]->setVisible(pevna);
        UNI::NastavJenProCteni({edity[i]}, pevna);
        // A locked edit shows the folder the installation imposes, which is the one in use,
        // not an own setting of the user's that the lock overrides.
        if (pevna) edity[i]->setText(*pevne[i]);
    }
    VzorForm::VycentrujNaHlavnimOkne(this);
    TVzorBezPaneluOkForm::showEvent(e);
}

namespace {
constexpr int kNejvetsiSirkaMonitoruMm = 10000;
}  // namespace

// Reads the widgets into c. It can throw in the middle, with part of c already written, so the
// caller must pass a copy and use it only after a normal return. c must also hold the present
// settings beforehand: blank lists, unchecked groups, locked folders and unreadable distances keep
// what is in it.
void TConfigForm::UlozDo(tConfig &c) {
    // Zobrazení
    {
        const int sirka = UNI::NactiCeleCislo(SirkaMonitoru);
        // The screen factors divide by the width: none or a negative one is refused, and so is
        // one no screen has (ten metres covers a projection wall), which would shrink every
        // plan drawn at a true scale to nothing.
        UNI::KontrolaRozsahuPole(SirkaMonitoru, sirka, 1, kNejvetsiSirkaMonitoruMm, true);
        c.SirkaMonitoru = sirka;
        SirkaMonitoru->setText(QString::number(sirka));
    }
    for (int i = 0; i < 3; ++i)
        if (d2[i]->isChecked()) c.DalsiOkna2D = uint8_t(i);
    for (int i = 0; i < 2; ++i)
        if (d3[i]->isChecked()) c.DalsiOkna3D = uint8_t(i);
    // A cover between two whole percents stays as stored while the box is left alone.
    if (frSrafyVybranychPrvkuKryti->HodnotaZadana() && frSrafyVybranychPrvkuKryti->Hodnota() != fKrytiNaplnene)
        c.SetSrafyVybranychPrvkuKryti(frSrafyVybranychPrvkuKryti->Hodnota() / 100.0f);
    c.Vyhlazovani2D = eVyhlazovani2D->isChecked();
    // A number out of range is not refused, only limited: 0 becomes 0.05 and 10 becomes 3 px.
    c.NejmensiTloustkaCaryPx = float(std::clamp(UNI::NactiDesetinneCisloAUprav(eNejmensiTloustkaCaryPx, false), 0.05, 3.0));
    c.DXF_VelikostBodu = int16_t(eDXF_VelikostBodu->value());
    // Barvy
    frBarevneSchema0->Ziskej(c.BarevnaSchemata[0]);
    frBarevneSchema1->Ziskej(c.BarevnaSchemata[1]);
    if (eBarevneSchemaPudorys->currentIndex() >= 0) c.BarevneSchemaPudorys = eBarevneSchemaPudorys->currentIndex();
    if (eBarevneSchemaRozvrzeni->currentIndex() >= 0) c.BarevneSchemaRozvrzeni = eBarevneSchemaRozvrzeni->currentIndex();
    if (eBarevneSchemaTeren->currentIndex() >= 0) c.BarevneSchemaTeren = eBarevneSchemaTeren->currentIndex();
    // Písma
    c.PismoText = ePismoText->currentText();
    c.PismoMeritko = ePismoMeritko->currentText();
    c.PismoPopisovePole = ePismoPopisovePole->currentText();
    c.PismoPrurezTerenem = ePismoPrurezTerenem->currentText();
    // Úpravy
    c.TazeniLimit = eTazeniLimit->value();
    // Text that is no number keeps the distance in c, and the limits then apply to either: with 50
    // stored, abc gives 50, 5 gives 10 and 900 gives 600. Unlike the monitor width, a wrong entry
    // here does not stop OK.
    c.VzdalenostProVyberPrvkuPx = std::clamp(VolneCislo(eVzdalenostProVyberPrvkuPx, c.VzdalenostProVyberPrvkuPx), 10.0, 600.0);
    c.VzdalenostProVyberBoduPx = std::clamp(VolneCislo(eVzdalenostProVyberBoduPx, c.VzdalenostProVyberBoduPx), 1.0, 400.0);
    c.ZakladniVelikostSymboluPx = std::clamp(VolneCislo(eZakladniVelikostSymboluPx, c.ZakladniVelikostSymboluPx), 1.0, 200.0);
    c.KoleckoMeritko = eKoleckoMeritko->isChecked();
    c.KoleckoStiskVzdyPosouva = eKoleckoStiskVzdyPosouva->isChecked();
    c.OrtoZohlednitOtoceniRastru = eOrtoZohlednitOtoceniRastru->isChecked();
    c.PudorysOtaceniKot = ePudorysOtaceniKot->isChecked();
    for (int i = 0; i < 4; ++i)
        if (eLevePudorys[i]->isChecked()) c.LevePudorys = int8_t(i);
    for (int i = 0; i < 3; ++i)
        if (eLeve3D[i]->isChecked()) c.Leve3D = int8_t(i);
    // Vodicí čáry
    c.VodiciCaryMaxKruznic = eVodiciCaryMaxKruznic->value();
    c.VodiciCaryMaxVodorovnychPrimek = eVodiciCaryMaxVodorovnychPrimek->value();
    c.VodiciCaryMaxSvislychPrimek = eVodiciCaryMaxSvislychPrimek->value();
    c.VodiciCaryMaxSikmychPrimek = eVodiciCaryMaxSikmychPrimek->value();
    c.VodiciCaryVzdalenostPrichyceniPx = eVodiciCaryVzdalenostPrichyceniPx->value();
    // Různé
    c.DesMistaSouradnic = uint8_t(eDesMistaSouradnic->value());
    // An unticked box stores 0, so the interval is not remembered while automatic saving is off.
    c.AutoSave = eAutoSave->isChecked() ? eAutoSaveDelay->value() : 0;
    c.AutoSaveCfg = eAutoSaveCfg->isChecked();
    c.BublinkovaNapoveda = eBublinkovaNapoveda->isChecked();
    c.ZapnoutNahledPohledu = eZapnoutNahledPohledu->isChecked();
    c.StdCenik = int16_t(eStdCenik->currentIndex());
    c.DatabankaStdSFotkami = eDatabankaStdSFotkami->isChecked();
    c.DatabankaStdSPoznamkami = eDatabankaStdSPoznamkami->isChecked();
    // Text that is no whole number stops OK by an exception, while a number out of range is only
    // limited: 5 becomes 10 and 20000 becomes 10000 dpi.
    c.TiskRozliseni = std::clamp(CeleCisloPlatformy(eTiskRozliseni), 10, 10000);
    c.PdfRozliseni = std::clamp(CeleCisloPlatformy(ePdfRozliseni), 10, 10000);
    if (eTiskWmsRozliseni->currentIndex() >= 0) {
        bool ok = false;
        const int v = eTiskWmsRozliseni->currentText().toInt(&ok);
        if (ok) c.TiskWmsRozliseni = v;
    }
    // Applies to a kept value as well: when the box was blank, a stored 120 stays and a stored
    // 1000 becomes 800.
    c.TiskWmsRozliseni = std::clamp(c.TiskWmsRozliseni, 50, 800);
    c.TiskRozliseniZmensovat = eTiskRozliseniZmensovat->isChecked();
    c.ZalozkyProPrepinaniOken = eZalozkyProPrepinaniOken->isChecked();
    // Umístění souborů
    {
        // A folder locked by the installation keeps the user's own setting underneath, so it
        // comes back should the administrator lift the lock.
        const tHtwIni &ini = HtwIniUtil::HtwIni();
        const QString *pevne[4] = {&ini.DirProjects, &ini.DirAutoSave, &ini.DirTextures, &ini.DirData};
        QString *cile[4] = {&c.Slozka_Projekty, &c.Slozka_AutoSave, &c.Slozka_Textury, &c.Slozka_Data};
        QLineEdit *edity[4] = {eSlozka_Projekty, eSlozka_AutoSave, eSlozka_Textury, eSlozka_Data};
        for (int i = 0; i < 4; ++i)
            if (pevne[i]->isEmpty()) *cile[i] = edity[i]->text().trimmed();
    }
    c.Projekty_SlozkaFotografieKPrvku = UNI::NazevSlozkyVedleProjektu(eProjekty_SlozkaFotografieKPrvku->text());
    // Propojení
    c.Propojeni_Jehlicnany = ePovolitJehlicnany->isChecked();
    c.Propojeni_Acer = ePovolitAcer->isChecked();
    c.Propojeni_Arborius = ePovolitArborius->isChecked();
    c.Propojeni_FotkyHtw = ePropojeni_FotkyHtw->isChecked();
    // OpenGL
    c.OpenGL_Bitmap = eOpenGL_Bitmap->isChecked();
    c.OpenGL_SmiPBuffer = eOpenGL_SmiPBuffer->isChecked();
    c.OpenGL_ScreenSw = eOpenGL_ScreenSw->isChecked();
    c.OpenGL_ScreenSingleBuf = eOpenGL_ScreenSingleBuf->isChecked();
    c.OpenGL_WrongPixelTransferSw = eOpenGL_WrongPixelTransferSw->isChecked();
    c.OpenGL_WrongPixelTransferHw = eOpenGL_WrongPixelTransferHw->isChecked();
    c.OpenGL_Mipmap = eOpenGL_Mipmap->isChecked();
    // A blank box means a stored number that the list does not know. It is kept; index -1 cast to
    // uint8_t would store 255.
    if (eTexturyMaxSize->currentIndex() >= 0) c.TexturyMaxSize = uint8_t(eTexturyMaxSize->currentIndex());
    c.TexturyCacheSize = int16_t(eTexturyCacheSize->value());
    c.OpenGL_TextureCacheCount = eOpenGL_TexturyCacheCount->value();
    if (eOpenGL_Velikost3D->currentIndex() >= 0) c.OpenGL_Velikost3D = uint8_t(eOpenGL_Velikost3D->currentIndex());
    if (eNoveKresbySize->currentIndex() >= 0) c.NoveKresbySize = uint8_t(eNoveKresbySize->currentIndex());
    if (eOpenGL_HwPripravaNpotMipmap->currentIndex() >= 0)
        c.OpenGL_HwPripravaNpotMipmap = uint8_t(eOpenGL_HwPripravaNpotMipmap->currentIndex());
    // 3D
    c.SkryvatMys3D = eSkryvatMys3D->isChecked();
    c.SnimkyMistoModeluOdVelikosti = eSnimkyMistoModeluOdVelikosti->value();
    c.StinovaneMistoModeluOdVelikosti = eStinovaneMistoModeluOdVelikosti->value();
    // Jazyky
    c.JazykSestavy = eJazykSestavy[1]->isChecked() ? 1 : 0;
    // Web
    c.HttpProxyServer = eHttpProxyServer->text().trimmed();
    // The port stays text here, unchecked; PouzijNaAplikaci turns it into a number when it sets
    // the proxy.
    c.HttpProxyPort = eHttpProxyPort->text().trimmed();
    c.HttpProxyUser = eHttpProxyUser->text().trimmed();
    c.HttpProxyPassword = eHttpProxyPassword->text().trimmed();
    // The lower limits rule out a cache of no size and a clean-up interval of zero: 0 becomes 1 in
    // each of the three.
    c.HttpCacheVelikostMB = std::clamp(UNI::NactiCeleCislo(eHttpCacheVelikostMB), 1, 100000);
    c.HttpCacheMaxStariDni = std::clamp(UNI::NactiCeleCislo(eHttpCacheMaxStariDni), 1, 10000);
    c.HttpCacheIntervalUkliduHodiny = std::clamp(UNI::NactiCeleCislo(eHttpCacheIntervalUkliduHodiny), 1, 10000);
    c.HttpCacheUklidPriPraciNaBaterii = eHttpCacheUklidPriPraciNaBaterii->isChecked();
}

// Puts the settings that belong to the whole application into force: the hints and the network
// proxy. It may be called again, each call replacing what the last one set.
void TConfigForm::PouzijNaAplikaci(const tConfig &c) {
    // One filter is installed, however often this runs. It is a child of the application object
    // and dies with it; the QPointer then reads null, so a later application object gets a filter
    // of its own instead of a dangling pointer.
    static QPointer<tBubliny> filtr;
    if (!filtr && QApplication::instance()) {
        filtr = new tBubliny(QApplication::instance());
        QApplication::instance()->installEventFilter(filtr);
    }
    if (filtr) filtr->fZobrazovat = c.BublinkovaNapoveda;
    bool ok = false;
    // The range is tested below before the cast to 16 bits, where 70000 would wrap to 4464. An
    // empty text, a word, 0 and 70000 all end as port 8080.
    const int port = c.HttpProxyPort.trimmed().toInt(&ok);
    // Without a server name the port, user and password are ignored, and a proxy set by an earlier
    // call is taken out.
    if (c.HttpProxyServer.trimmed().isEmpty())
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
    else
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, c.HttpProxyServer.trimmed(),
                                                         quint16(ok && port > 0 && port < 65536 ? port : 8080),
                                                         c.HttpProxyUser, c.HttpProxyPassword));
}

// The order matters: read into a copy, compare with the old settings, swap, and only then update
// the rest of the program, as those steps work with the new configuration. The dialog closes in
// the last line, so an exception on the way leaves it open.
void TConfigForm::OKClick() {
    tConfig &globalni = ConfigDat::Config();
    // A copy keeps the settings that the file does not store (the user's number).
    auto novy = std::make_unique<tConfig>(globalni);
    UlozDo(*novy);  // a bad number leaves here, with the installed settings untouched
    // The new settings begin now: the maintenance re-planned below waits its 5 and 6 minutes
    // from this OK, not from the program's start long past.
    novy->ProgramSpusten = QDateTime::currentDateTime();
    // Compared before the swap, because globalni names the configuration that NahradConfig
    // replaces. The code after the swap uses c, fetched anew.
    const bool otaceniKot = novy->PudorysOtaceniKot != globalni.PudorysOtaceniKot;
    ConfigDat::NahradConfig(std::move(novy));
    const tConfig &c = ConfigDat::Config();
    PouzijNaAplikaci(c);
    // Images already loaded are dropped when the size limit has changed, as they were loaded under
    // the old one.
    if (c.TexturyMaxSize != OldTexturyMaxSize) TexturyDat::Textury().UvolniImg();
    // A larger cache takes effect at once too; a smaller one or other texture sizes start it
    // empty.
    if (c.TexturyCacheSize != OldTexturyCacheSize) UpraveneTextury().SetMaxSize(int64_t(c.TexturyCacheSize) << 20);
    // Growing the cache from 100 to 200 MB keeps its contents; going from 200 to 100, or choosing
    // another texture size, empties it after the new limit is set.
    if (c.TexturyMaxSize != OldTexturyMaxSize || c.TexturyCacheSize < OldTexturyCacheSize) UpraveneTextury().ClearAll();
    // New plant drawings already loaded are read again at the new size when next drawn.
    if (c.NoveKresbySize != OldNoveKresbySize) NoveKresbyCache().SetNacitatVelikost(c.NoveKresbyVelikostPx());
    FastreportUtil::NastavJazykSestavPodleNastaveni();
    // The other settings are installed already: a databank that cannot switch its names (a
    // full disk, a read-only databank) says why and keeps its language, and OK still closes.
    if (tDreviny *db = DrevinyGlobalne::Databanka()) {
        try {
            db->ZmenJazykDatabanky(eJazykDatabanka[1]->isChecked() ? htwSlovenstina : htwCestina);
        } catch (const ExHortana &e) {
            UNI::ZobrazUpozorneni(e.Zprava());
        }
    }
    // Okna holds windows of several kinds; the cast gives null for those that are not a
    // TZobrazeniForm, and they are passed over.
    for (IFormularOkna *o : Okna)
        if (auto *z = dynamic_cast<TZobrazeniForm *>(o)) z->ZmenilaSeKonfigurace();
    // The pin handle of plant labels comes and goes with its setting: every project draws
    // its plants anew, so their leaders and hit areas follow at once.
    if (otaceniKot) {
        // Several windows can belong to one project, which needs a single redraw: three windows on
        // one project and one on another give two entries. Windows without a project are left out.
        std::vector<tProjekt *> projekty;
        for (IFormularOkna *o : Okna)
            if (tProjekt *p = o->Okno().Projekt; p && std::find(projekty.begin(), projekty.end(), p) == projekty.end())
                projekty.push_back(p);
        for (tProjekt *p : projekty) p->PrekresliVsechny(true);
    }
    PosliPrikaz(AktivniOkno, pkZmenaSchranky);
    // The new value of the box decides. When it is off, the settings are in force, but this method
    // does not write them to the file.
    if (c.AutoSaveCfg) c.UlozDoSouboru(tConfig::SlozkaProUlozeni(), QStringLiteral("Config.dat"));
    if (Udrzba) Udrzba->Init();
    done(ModalniVysledek::mrOk);
}
