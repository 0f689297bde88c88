#pragma once
// Every field of every dialog the undo sweep reaches, changed alone as the user changes it: the
// property dialog of every element kind the sample garden holds (opened by "Vlastnosti
// prvku..." on its first element, in the window that shows it) and the dialogs of the commands
// that edit settings and selections (the project's parameters, the grid, the terrain's
// properties, the plant numbering, move, turn, resize, ...), each in the first window and with
// the first selection that enables it, and the dialog of every command that makes a new element
// (of the toolbar's drop-down menus too, and the terrain's point after a click in its window).
// The dialog is opened once per field; that one field is typed into character by character
// (a number one more, a text a character longer), picked (the next entry of a list, a spin box
// or slider one step on), ticked (a check box, another radio button of its group), given
// another colour through its swatch or another material through its button (the material
// chooser it opens turned from a texture to colours, or given another colour; a swatch button
// clicked and another colour of the picker it opens chosen), typed into at its end (a note of
// several lines), reordered (a row of the list beside "Nahoru" or "Dolů" clicked, then the
// button), typed into a cell (a table's first cell that takes typing: clicked, F2, the new text
// typed, Enter), or given another
// choice in the picker a button opens ("Upravit..." of a hatch, "Barva písma a čar...", a
// surface, ...: its first field that takes a change, else its list's next entry, then its OK);
// then OK. The project must then save otherwise, take one undo step and show itself changed in the status bar;
// Ctrl+Z in the window gives back the project as saved before, byte for byte, and
// Alt+Backspace the bytes the field made. A field the dialog shows greyed or hidden is first
// made reachable as the user makes it: by the box, radio button or list beside it that enables
// it, which then changes with it. Fields whose change keeps nothing in the project are listed
// below by name with the reason; a field the step leaves out fails naming the dialog's title,
// the source and the field's name and label.
// The dialogs are dealt out among a few cases, so that the shards of the test program run them
// side by side.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTest>
#include <QTreeView>
#include <QTimer>
#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "ZahradaVHlavnimOkne.h"
#include "ZmenyVDialozich.h"
#include "canvas/textury/Material.h"
#include "canvas/ui/frMaterialUkazka.h"
#include "planview/ui/Prikazy.h"
#include "shell/Akce.h"
#include "common/Cekani.h"
#include "common/UlozenyProjekt.h"
#include "core/ui/Barva.h"
#include "core/ui/DrawGrid.h"
#include "core/ui/VyberBarvy.h"
#include "dialogs/zaklad/ui/VecForm.h"
#include "planview/ui/PohledyForm.h"
#include "printing/PohledyKamery.h"
#include "planview/ui/VrstvyForm.h"
#include "project/KodyPrvku.h"
#include "project/Undo.h"
#include "terrain3d/Teren.h"
#include "dialogs/features/ui/ZnackyForm.h"
#include "terrain3d/ui/TerenForm.h"

// Named, not anonymous: a unity build puts this file beside the other sweeps, whose helpers
// have the same names.
namespace KazdePoleDialogu {

using namespace ZmenyVDialozich;
using UlozenyProjekt::Rozdil;

// The cases the dialogs are dealt out among, one a shard of the test program.
inline constexpr int kDilu = 8;

// Fields whose change the project keeps nowhere, by the dialog's class and the field's object
// name, with the reason. Each still has to take the change and close with OK.
struct tBezUlozeni {
    const char *dialog;
    const char *pole;
    const char *duvod;
};
inline const std::vector<tBezUlozeni> kBezUlozeni{
    // How the dialog shows what the user types.
    {"TRostlinaForm", "eSvazat", "ties the sizes to the growth curve while the user types them"},
    {"TRadovaVysadbaForm", "eSvazat", "ties the sizes to the growth curve while the user types them"},
    {"TSkupinaForm", "eSvazat", "ties the sizes to the growth curve while the user types them"},
    {"TObrazekVProjektuForm", "eZvetseni", "zooms the picture's preview in the dialog"},
    {"TVlozenyPrvekDxf_HeroldForm", "eFiltr", "narrows the list of the maker's items the dialog offers"},
    {"TVlozenyPrvekDxf_SaternusForm", "eFiltr", "narrows the list of the maker's items the dialog offers"},
    {"TRozvrzeniForm", "eHledanyNazevRozvrzeni", "finds a layout in the list by the name typed"},
    // How the terrain's window takes the points the user clicks next, for this session.
    {"TBodTerenuForm", "ePtatNaVysku", "how the terrain's window takes new points; the project file keeps no such option"},
    {"TBodTerenuForm", "eAutoPropojit", "how the terrain's window takes new points; the project file keeps no such option"},
    {"TBodTerenuForm", "eAutoPropojitHrana", "how the terrain's window takes new points; the project file keeps no such option"},
    {"TBodTerenuForm", "eAutoPropojitVyhladit", "how the terrain's window takes new points; the project file keeps no such option"},
    // What else a move, turn or resize takes along, or where it turns about: with no distance,
    // angle or coefficient other than the one shown nothing moves.
    {"TPosunPrvkuForm", "ePosunoutDxf", "takes the CAD underlays along a move the other fields give"},
    {"TPosunPrvkuForm", "ePosunoutTeren", "takes the terrains along a move the other fields give"},
    {"TOtoceniPrvkuForm", "eStredX", "where a turn by the angle field turns about; the angle shown is none"},
    {"TOtoceniPrvkuForm", "eStredY", "where a turn by the angle field turns about; the angle shown is none"},
    {"TOtoceniPrvkuForm", "eOtocitTeren", "takes the terrains along a turn the angle field gives"},
    {"TZmenaVelikostiPrvkuForm", "eZmenaVelikostiDxf", "takes the CAD underlays along a resize the coefficient gives"},
    {"TZmenaVelikostiPrvkuForm", "eZmenaVelikostiTeren", "takes the terrains along a resize the coefficient gives"},
    // The look of the text typed beside it, which it adds to the elements selected.
    {"TTextKPrvkumForm", "eVelikostPisma", "the size of the text the dialog adds; with no text typed it adds nothing"},
    // Held within what the sprinkler's model allows: the sample's turns a full circle only.
    {"TZavlahaPostrikovacForm", "eUhelPostrikovace", "kept within the model's angles from and to, both 360° for the sample's sprinkler"},
    // How a list window shows its rows or makes its next entry.
    {"TVrstvyForm", "eHledanyNazevVrstvy", "finds a layer in the list by the name typed"},
    {"TPohledyForm", "eNahledPovolen", "shows the marked view's preview in the list; a setting of the program"},
    {"TTerenCfgForm", "eKopie", "whether the next new terrain model starts as a copy of the marked one; keeps nothing until a model is made"},
};

// Commands whose element's dialog opens after a click in the window: the tool is turned on, the
// user clicks the middle of the window with nothing selected.
inline const std::set<QString> kKlikem{QStringLiteral("aTerenBod")};

// The commands that make a new element, each element kind's once: the actions of the main
// window and the items of its drop-down menus (written "menu/caption", clicked in the menu
// the toolbar's button opens). Every one opens its element's dialog at the view's centre;
// its fields shape the element made and some set what the project remembers for the next one
// (a wall's materials, a mulch), which Ctrl+Z must take back with the element.
inline const std::set<QString> &NovePrvky() {
    static const std::set<QString> prikazy = [] {
        std::set<QString> s;
        std::set<int> kody;
        for (const tPopisAkce &a : Akce::Vsechny())
            if (a.Druh == tPopisAkce::kKod && Prikazy::MaNovyPrvek(a.Kod) && kody.insert(int(a.Kod)).second)
                s.insert(QString::fromLatin1(a.Nazev));
        for (const tPolozkaNabidky &n : Akce::PolozkyNabidek())
            if (Prikazy::MaNovyPrvek(n.Kod) && kody.insert(int(n.Kod)).second)
                s.insert(QString::fromLatin1(n.Nabidka) + QLatin1Char('/') + QString(n.Titulek).remove(QLatin1Char('&')));
        for (const QString &n : kKlikem) s.insert(n);
        return s;
    }();
    return prikazy;
}

// The command's action: a main window's action by its name, or a drop-down menu's item.
inline QAction *AkceZdroje(tZahradaVHlavnimOkne &z, const QString &akce) {
    const qsizetype lomitko = akce.indexOf(QLatin1Char('/'));
    if (lomitko < 0) return z.Hlavni->Akce(akce);
    if (QMenu *m = z.Hlavni->Nabidka(akce.left(lomitko)))
        for (QAction *a : m->actions())
            if (QString(a->text()).remove(QLatin1Char('&')) == akce.mid(lomitko + 1)) return a;
    return nullptr;
}

// Runs the command as the user gives it: its action, its drop-down menu's item, or its tool and
// a click in the window; each modal dialog it opens is handed to odpoved.
inline int SpustPrikaz(tZahradaVHlavnimOkne &z, const QString &akce, std::function<void(QDialog &)> odpoved) {
    if (kKlikem.count(akce))
        return z.Proved(
            [&] {
                z.Hlavni->UpravMenu();
                QAction *a = z.Hlavni->Akce(akce);
                if (!a || !a->isEnabled()) return;
                if (!a->isChecked()) a->trigger();
                if (auto *plan = dynamic_cast<TZobrazeniForm *>(z.Hlavni->AktivniOkno()); plan && a->isChecked())
                    QTest::mouseClick(plan->PaintBox(), Qt::LeftButton, {}, plan->PaintBox()->rect().center());
            },
            std::move(odpoved));
    if (!akce.contains(QLatin1Char('/'))) return z.Spust(akce, std::move(odpoved));
    return z.Proved(
        [&] {
            z.Hlavni->UpravMenu();
            if (QAction *a = AkceZdroje(z, akce); a && a->isEnabled()) a->trigger();
        },
        std::move(odpoved));
}

// As SpustPrikaz; a new element's command may offer a catalogue or the plant database before or
// over the element's dialog: the user takes what it offers (OK), and only the element's dialog
// is counted.
inline int SpustAkci(tZahradaVHlavnimOkne &z, const QString &akce, std::function<void(QDialog &)> odpoved) {
    if (!NovePrvky().count(akce)) return SpustPrikaz(z, akce, std::move(odpoved));
    int prvku = 0;
    SpustPrikaz(z, akce, [&](QDialog &d) {
        if (!dynamic_cast<TVecForm *>(&d)) {
            tZahradaVHlavnimOkne::KlikniOk(d);
            return;
        }
        ++prvku;
        odpoved(d);
    });
    return prvku;
}

// The commands the program registers, each once: the main window's actions (one for each
// command code and argument they send; a second action of the same code is the same command
// on another tool bar) and the items of its drop-down menus, written "menu/caption", and the
// tools that open their dialog after a click in the window. The sweeps' commands are taken
// from these, never from a list of their own.
inline const QStringList &PrikazyProgramu() {
    static const QStringList prikazy = [] {
        QStringList s;
        std::set<std::pair<int, intptr_t>> kody;
        for (const tPopisAkce &a : Akce::Vsechny()) {
            if (a.Druh == tPopisAkce::kNabidka) continue;
            if (a.Druh == tPopisAkce::kKod && !kody.insert({int(a.Kod), a.LParam}).second) continue;
            s << QString::fromLatin1(a.Nazev);
        }
        for (const QString &n : NovePrvky())
            if (!s.contains(n)) s << n;
        return s;
    }();
    return prikazy;
}

// Commands the sweeps never run, with the reason; each must still be one of the program's.
inline const std::map<QString, const char *> kNespoustene{
    {QStringLiteral("aKonec"), "ends the program"},
    {QStringLiteral("aZavrit"), "closes the garden the sweep works in"},
    {QStringLiteral("aNovyProjekt"), "puts another project in front of the garden"},
    {QStringLiteral("aOtevrit"), "puts another project in front of the garden"},
    {QStringLiteral("aOtevritUkazku"), "puts another project in front of the garden"},
    {QStringLiteral("a3DOn"), "opens the 3D windows, whose own dialogs the 3D sweep walks"},
    {QStringLiteral("a3DOff"), "closes the 3D windows"},
    {QStringLiteral("aNoveOknoAxonometrie"), "opens a 3D window, whose own dialogs the 3D sweep walks"},
    {QStringLiteral("aNoveOknoPerspektiva"), "opens a 3D window, whose own dialogs the 3D sweep walks"},
    {QStringLiteral("aRTAktualizovat3DPohledy"), "renders the layout's 3D views through OpenGL"},
    {QStringLiteral("aModelStromuPriprava"), "prepares every tree model of the databank, which takes minutes"},
    {QStringLiteral("aNapovedaObsah"), "opens the help outside the program"},
    {QStringLiteral("aNapovedaRejstrik"), "opens the help outside the program"},
    {QStringLiteral("aNapovedaJakPouzivat"), "opens the help outside the program"},
    {QStringLiteral("aGpsMojePozice"), "needs a GPS receiver"},
    {QStringLiteral("aGpsPresunoutPrvek"), "needs a GPS receiver"},
};

// Commands of the program that open a dialog the sweeps do not walk field by field: the
// dialog's class (none: whichever the selection opens) and the reason. Each must still open a
// dialog of that class on some window and selection of the garden, else the entry fails the
// sweep, to be taken off or walked.
struct tVynechanyPrikaz {
    const char *akce;
    const char *trida;
    const char *duvod;
};
inline const std::vector<tVynechanyPrikaz> kVynechanePrikazy{
    {"aUpravitVlastnosti", nullptr, "the element dialogs are walked kind by kind"},
    {"aVrstva", "TVrstvyForm", "the layers dialog choosing the selection's layer: its own changes of the layers (order, names, switches) "
                               "are each an undo step of their own, as in \"Definice vrstev\" (aVrstvy), walked; the layer it gives "
                               "the selection is the undo sweep of commands'"},
    {"aPravidelnyTvar", "TMnohoUhelnikForm", "makes the selected element's outline the regular shape of the page shown, from the "
                                             "values last used in this session: the other pages' fields shape nothing, each "
                                             "opening shows what the one before left (a spiral's kind changed alone leaves values "
                                             "its OK refuses, and a field of another page then reads otherwise)"},
    // Keep nothing in the project: they look, search, choose or show.
    {"aVybratPodleKategorie", "TVyberKategoriiPrvkuForm", "selects the elements of the categories ticked; a selection is no part of the project"},
    {"aNajitText", "TNajitTextForm", "finds the text typed among the elements; keeps nothing"},
    {"aZobrazeniMeritkoZadat", "TVyberMeritkaForm", "sets the window's scale, how the user looks at the garden, which no undo step moves"},
    {"aInventarizaceZobraz", "TInventarizaceZobrazForm", "the inventory report, printed from the elements' own values"},
    {"aSeznamZavlah", "TrZavlahyRep", "the report of the irrigation elements, printed from their own values"},
    {"aSeznamVsechPrvku", "TSeznamVsechPrvkuForm", "the report of every element, printed from their own values"},
    {"aPrehledKveteni", "TPrehledKveteniForm", "the flowering overview, printed from the plants' own values"},
    {"aSeznamRostlin", "QDialog", "the plant list; its settings are the dialog its \"Vlastnosti...\" opens, walked as a nested source"},
    {"aOpenGLInfo", "QDialog", "shows what the OpenGL driver offers; keeps nothing"},
    {"aOProgramu", "TOProgramuForm", "shows the program's version; keeps nothing"},
    {"aPrepinaciPanel", "TPrepinaciPanelForm", "switches among the open windows; keeps nothing"},
    {"aPoznavaniRostlin", "TZkouseniForm", "a quiz on the plant databank; keeps nothing of the project"},
    // Files and programs outside the project.
    {"aUlozitJako", "QFileDialog", "chooses the file the project is saved to"},
    {"aSeznamRostlinTxt", "QFileDialog", "chooses the text file the plant list is written to"},
    {"aPripojitPodkladDxf", "QFileDialog", "chooses the DXF drawing to attach; the attached underlay's own dialog is \"Podklad DXF...\", walked"},
    {"aExportPdf", "TExportPdfForm", "exports the layouts to a PDF file; only whether to open it after is kept, in the program's settings"},
    {"aTisk", "TTiskPudorysuForm", "prints a layout; its choices are the printer's"},
    {"aNahled", "TTiskPudorysuForm", "the same print dialog as \"Tisk...\", its preview drawn at once; its choices are the printer's"},
    {"aMoznosti", "TConfigForm", "the program's own settings, kept in its settings file"},
    {"aDatabankaRostlin", "TDbfDrevinyForm", "the plant databank, a file of the program's own"},
    {"aDatabankaZavlahy", "TDbfZavlahyForm", "the irrigation catalogue, a file of the program's own"},
    {"aUzivatelskeZnacky", "TZnackyForm", "the user's symbol library, a file of the program's own"},
    {"aVlastniTextury", "TMaterialVyberForm", "the user's own textures, files of the program's own"},
    {"aModelStromu", "TModelStromuForm", "the tree models of the databank, files of the program's own"},
    {"aOdeslaniInformaciOPocitaci", "TOdeslaniInformaciOPocitaciForm", "sends the diagnostic report; keeps nothing"},
};

// Faults found and not mended yet, each "dialog class/field: what differs" as the sweep
// names it: a listed row is logged, not failed, and one that no longer fails is logged too,
// to be taken off the list.
inline const std::set<QString> kNeopraveno{};

// Commands of those lists the 3D windows' sweep leaves to the plan's, with the reason.
inline const std::map<QString, const char *> kJenVPudorysu{
    {QStringLiteral("aRTPrace"), "the list of print layouts is one dialog of the project, the same from every window"},
};

// Where the user clicks a button: a check box or radio button takes a click only on its box
// and caption.
inline QPoint Stred(QAbstractButton *b) {
    if (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b)) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        o.icon = b->icon();
        o.iconSize = b->iconSize();
        const bool box = qobject_cast<QCheckBox *>(b) != nullptr;
        return b->style()->subElementRect(box ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect, &o, b).center();
    }
    return b->rect().center();
}

// Brings the page that holds w forward as the user does, by a click on its tab.
inline void UkazStranku(QWidget *w) {
    for (QWidget *x = w; x && !x->isWindow(); x = x->parentWidget()) {
        auto *zasobnik = qobject_cast<QStackedWidget *>(x->parentWidget());
        if (!zasobnik) continue;
        auto *karty = qobject_cast<QTabWidget *>(zasobnik->parentWidget());
        if (!karty) continue;
        UkazStranku(karty);
        const int i = karty->indexOf(x);
        if (i < 0 || i == karty->currentIndex() || !karty->isTabEnabled(i) || !karty->isTabVisible(i)) continue;
        QTabBar *lista = karty->tabBar();
        QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(i).center());
    }
}

// Buttons with an ellipsis the sweep does not click, by the dialog's class and the button's
// object name (its caption when it has none), with the reason.
struct tTlacitkoBezVyberu {
    const char *dialog;
    const char *tlacitko;
    const char *duvod;
};
inline const std::vector<tTlacitkoBezVyberu> kTlacitkaBezVyberu{
    // Keep nothing.
    {"TVlozenyPrvekDxf_HeroldForm", "Informace o výrobci...", "shows the maker's information; keeps nothing"},
    {"TVlozenyPrvekDxf_SaternusForm", "Informace o výrobci...", "shows the maker's information; keeps nothing"},
    {"TVlozenyPodkladShpForm", "bNajitSoubor", "opens the file chooser; the file's name is the field beside it, typed"},
    {"TNastaveniForm", "aOblohaAZeme", "turns to the dialog's own page of the sky and ground; keeps nothing"},
    {"TKategorieForm", "aNacist", "loads the categories from the file the file chooser names"},
    {"TKategorieForm", "aUlozit", "saves the categories to the file the file chooser names; keeps nothing of the project"},
    {"TKategorieForm", "aTovarni", "opens no picker: puts the factory categories into the list at once (kTlacitkaHodnot), the rows its \"Upravit\" sets"},
    // Pickers not driven yet.
    {"TZavlahaPostrikovacForm", "bPrevzit", "the sprinkler database's picker is not driven yet: the sweep's catalogue holds no record to pick"},
};

// A button that opens a picker of its own (its caption ends with an ellipsis: "Upravit
// čáru...", "Vlastnosti značky...", "Barva písma a čar...", a profile, a hatch, a surface): not
// a material frame's button (the frame is its field), not the dialog's own OK, Storno, Help.
// A tool button of its own beside the fields ("Viditelnost vrstev...") counts as well; the
// buttons of a tool bar are the dialog's commands on its list, not pickers of a value.
inline bool OteviraVyber(QWidget *w) {
    auto *b = qobject_cast<QAbstractButton *>(w);
    if (!b || b->isCheckable() || !(qobject_cast<QPushButton *>(w) || qobject_cast<QToolButton *>(w))) return false;
    if (auto *t = qobject_cast<QToolButton *>(w); t && (t->menu() || t->defaultAction())) return false;
    for (QWidget *r = b->parentWidget(); r; r = r->parentWidget())
        if (qobject_cast<TfrMaterialUkazkaFrame *>(r) || qobject_cast<QDialogButtonBox *>(r) || qobject_cast<QToolBar *>(r)) return false;
    const QString t = b->text().trimmed();
    if (!t.endsWith(QLatin1String("...")) && !t.endsWith(QChar(0x2026))) return false;
    const QString jmeno = b->objectName().isEmpty() ? QString(t).remove(QLatin1Char('&')) : b->objectName();
    for (const tTlacitkoBezVyberu &x : kTlacitkaBezVyberu)
        if (jmeno == QString::fromUtf8(x.tlacitko) && b->window()->inherits(x.dialog)) return false;
    return true;
}

// A colour swatch of a settings dialog: a button that shows its colour and opens the colour
// picker (the layout's and the print area's colours), not the program's tBarva.
inline bool JeVzorek(QWidget *w) {
    auto *b = qobject_cast<QPushButton *>(w);
    return b && b->property("barvaBgra").isValid();
}

// A note of several lines the user types into.
inline bool JeViceradkove(QWidget *w) { return qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w); }
inline QString TextViceradkoveho(QWidget *w) {
    if (auto *e = qobject_cast<QPlainTextEdit *>(w)) return e->toPlainText();
    if (auto *e = qobject_cast<QTextEdit *>(w)) return e->toPlainText();
    return {};
}

// A button's caption as the user reads it (a tool bar's button shows its command's).
inline QString TextTlacitka(QAbstractButton *b) {
    QString t = b->text();
    if (auto *tb = qobject_cast<QToolButton *>(b); tb && tb->defaultAction()) t = tb->defaultAction()->text();
    return t.remove(QLatin1Char('&')).trimmed();
}
// A button that moves the marked row of the list beside it one place up or down: "Nahoru" and
// "Dolů" beside a list, "Posunout nahoru" and "Posunout dolů" on a dialog's tool bar.
inline bool JePosun(QWidget *w) {
    auto *b = qobject_cast<QAbstractButton *>(w);
    if (!b || qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b)) return false;
    static const QStringList kPosuny{QStringLiteral("Nahoru"), QStringLiteral("Dolů"), QStringLiteral("Posunout nahoru"),
                                     QStringLiteral("Posunout dolů")};
    return kPosuny.contains(TextTlacitka(b));
}
inline bool PosunNahoru(QWidget *w) { return TextTlacitka(qobject_cast<QAbstractButton *>(w)).endsWith(QStringLiteral("ahoru")); }
// The list such a button moves the rows of: the one beside it in its group, or the dialog's
// own list under its tool bar.
inline QAbstractItemView *SeznamPosunu(QWidget *b) {
    for (QWidget *r = b->parentWidget(); r; r = r->parentWidget()) {
        for (QAbstractItemView *l : r->findChildren<QAbstractItemView *>())
            if (l->window() == b->window() && l->model() && !l->isHidden()) return l;
        if (r->isWindow()) break;
    }
    return nullptr;
}
// The rows of a list as it shows them, in its order.
// (every column, so that a list whose first column is a tick box tells its rows apart).
inline QString PoradiRadku(QAbstractItemView *l) {
    if (!l || !l->model()) return QStringLiteral("(no list)");
    QStringList r;
    for (int i = 0; i < l->model()->rowCount(); ++i) {
        QStringList bunky;
        for (int c = 0; c < l->model()->columnCount(); ++c) bunky << l->model()->index(i, c).data().toString();
        r << bunky.join(QLatin1Char('/'));
    }
    return r.join(QLatin1Char('|'));
}
// The rows of a list that show something (a list of points may keep an empty row for the next).
inline int RadkuSObsahem(QAbstractItemView *l) {
    int n = 0;
    for (int i = 0; l && l->model() && i < l->model()->rowCount(); ++i)
        for (int c = 0; c < l->model()->columnCount(); ++c)
            if (!l->model()->index(i, c).data().toString().isEmpty()) {
                ++n;
                break;
            }
    return n;
}

// The button "Zavřít" of a list window that has no OK: a push button or its tool bar's.
inline QAbstractButton *TlacitkoZavrit(QDialog &d) {
    for (QAbstractButton *b : d.findChildren<QAbstractButton *>())
        if (b->isVisible() && b->isEnabled() && b->window() == &d && TextTlacitka(b) == QStringLiteral("Zavřít")) return b;
    return nullptr;
}

// A button's caption less the dots of a tool button's command that opens a dialog ("Přidat...").
inline QString HolyText(QAbstractButton *b) {
    QString t = TextTlacitka(b);
    if (qobject_cast<QToolButton *>(b)) {
        if (t.endsWith(QLatin1String("..."))) t.chop(3);
        else if (t.endsWith(QChar(0x2026))) t.chop(1);
    }
    return t.trimmed();
}

// A tool button of a list window's command (on its tool bar or beside its list); an element's
// dialog is no list window.
inline QToolButton *TlacitkoPrikazu(QWidget *w) {
    auto *t = qobject_cast<QToolButton *>(w);
    return t && t->defaultAction() && qobject_cast<QDialog *>(w->window()) && !qobject_cast<TVecForm *>(w->window()) ? t : nullptr;
}

// A push button that puts values into every row of the list beside it at once, by the dialog's
// class and the button's object name, with what it puts there: its value is the list's rows. It
// opens no dialog (else its change does not take, and the sweep fails naming it).
struct tTlacitkoHodnot {
    const char *dialog;
    const char *tlacitko;
    const char *co;
};
inline const std::vector<tTlacitkoHodnot> kTlacitkaHodnot{
    {"TKategorieForm", "aTovarni", "the factory line style of every category"},
};
inline bool JeTlacitkoHodnot(QWidget *w) {
    if (!qobject_cast<QPushButton *>(w)) return false;
    for (const tTlacitkoHodnot &x : kTlacitkaHodnot)
        if (w->objectName() == QLatin1String(x.tlacitko) && w->window()->inherits(x.dialog)) return true;
    return false;
}

// A plain button that adds, edits, removes or fixes the rows of the list beside it ("Přidat",
// "Upravit", "Odstranit", "Zafixovat čísla", without the dots of a picker; a list window's
// tool button of that command, "Přidat..." on its tool bar, too), or one of kTlacitkaHodnot:
// the rows are its value, set through the question or the dialog it opens.
inline bool JeTlacitkoRadku(QWidget *w) {
    auto *b = qobject_cast<QAbstractButton *>(w);
    if (JeTlacitkoHodnot(w)) return SeznamPosunu(w) != nullptr;
    QToolButton *prikaz = TlacitkoPrikazu(w);
    if (!b || b->isCheckable() || !(qobject_cast<QPushButton *>(w) || (prikaz && !prikaz->defaultAction()->isCheckable()))) return false;
    for (QWidget *r = b->parentWidget(); r && !r->isWindow(); r = r->parentWidget())
        if (qobject_cast<QDialogButtonBox *>(r) || (qobject_cast<QToolBar *>(r) && !prikaz) || qobject_cast<TfrMaterialUkazkaFrame *>(r)) return false;
    static const QStringList kRadky{QStringLiteral("Přidat"), QStringLiteral("Upravit"), QStringLiteral("Odstranit"),
                                    QStringLiteral("Zafixovat čísla")};
    return kRadky.contains(HolyText(b)) && SeznamPosunu(w);
}
// Whether the button acts on the marked row (which the change marks first).
inline bool NaRadku(QWidget *w) {
    const QString t = HolyText(qobject_cast<QAbstractButton *>(w));
    return t == QStringLiteral("Upravit") || t == QStringLiteral("Odstranit");
}

// A list window's switch of the marked row: a tool button of a command that ticks (the layouts'
// highlight colours, a layer's "Zobrazit", "Zamknout", "Uspat"). Its value is whether it is on
// for the row marked.
inline bool JePrepinacRadku(QWidget *w) {
    QToolButton *t = TlacitkoPrikazu(w);
    return t && t->defaultAction()->isCheckable() && !JePosun(w) && SeznamPosunu(w);
}
// Whether the switch is on whichever row is marked (the layouts' "Zvýraznění - žádné" with no
// layout highlighted): the one of its group that stands chosen, changed by the others. The rows
// are marked in turn by a click.
inline bool PrepinacVsudeZapnuty(QWidget *w) {
    QAbstractItemView *l = SeznamPosunu(w);
    auto *t = qobject_cast<QToolButton *>(w);
    if (!l || !t || !l->model()) return false;
    QAbstractItemModel *m = l->model();
    int sloupec = 0;
    while (sloupec + 1 < m->columnCount() && l->visualRect(m->index(0, sloupec)).isEmpty()) ++sloupec;
    for (int r = 0; r < m->rowCount(); ++r) {
        const QModelIndex radek = m->index(r, sloupec);
        l->scrollTo(radek);
        QCoreApplication::processEvents();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(radek).center());
        QCoreApplication::processEvents();
        if (!t->isChecked()) return false;
    }
    return m->rowCount() > 0;
}
inline QString HodnotaPrepinace(QWidget *w) {
    QAbstractItemView *l = SeznamPosunu(w);
    return QStringLiteral("row %1: %2").arg(l ? l->currentIndex().row() : -1).arg(qobject_cast<QToolButton *>(w)->isChecked() ? 1 : 0);
}

// A table whose cells the user types into (edited in place, not through a dialog of its own):
// its first such cell, or an invalid index.
inline QModelIndex PrvniUpravitelna(QWidget *w) {
    auto *t = qobject_cast<QTableView *>(w);
    if (!t || !t->model()) return {};
    if (!(t->editTriggers() & (QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed)))
        return {};
    QAbstractItemModel *m = t->model();
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            if (t->isRowHidden(r) || t->isColumnHidden(c)) continue;
            else if (const QModelIndex i = m->index(r, c); m->flags(i) & Qt::ItemIsEditable) return i;
    return {};
}
inline QString ObsahTabulky(QAbstractItemView *t) {
    QStringList r;
    for (int i = 0; i < t->model()->rowCount(); ++i)
        for (int c = 0; c < t->model()->columnCount(); ++c) r << t->model()->index(i, c).data().toString();
    return r.join(QLatin1Char('|'));
}

// The fields of a dialog, in the order the dialog made them (the same each time it opens):
// text fields (not those inside a spin box or a list of choices), spin boxes, lists of
// choices, check boxes, radio buttons, sliders, colour swatches, material buttons and the
// buttons that open pickers of the dialog's own window, outside tables and lists; notes of
// several lines, the buttons that reorder a list, tables whose cells take typing.
inline std::vector<QWidget *> PoleDialogu(QDialog &d) {
    std::vector<QWidget *> pole;
    for (QWidget *w : d.findChildren<QWidget *>()) {
        if (w->window() != &d || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        bool vSeznamu = false;
        for (QWidget *r = w->parentWidget(); r && r != &d; r = r->parentWidget())
            vSeznamu = vSeznamu || qobject_cast<QAbstractItemView *>(r) || qobject_cast<QAbstractSpinBox *>(r) ||
                       qobject_cast<QComboBox *>(r);
        if (vSeznamu) continue;
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w) ||
            qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w) || qobject_cast<tBarva *>(w) ||
            qobject_cast<TfrMaterialUkazkaFrame *>(w) || OteviraVyber(w) || JeVzorek(w) || JeViceradkove(w) || JePosun(w) ||
            JeTlacitkoRadku(w) || JePrepinacRadku(w) || PrvniUpravitelna(w).isValid() || (qobject_cast<QAbstractSlider *>(w) && !qobject_cast<QScrollBar *>(w)))
            pole.push_back(w);
    }
    return pole;
}

// The page of tabs a field stands on, as the user finds it: ", page \"Obecné\"" (every page of
// nested tabs, the outer first); nothing for a field of no tabs.
inline QString StrankaPole(const QWidget *w) {
    QString stranky;
    for (const QWidget *x = w; x && !x->isWindow(); x = x->parentWidget())
        if (const auto *z = qobject_cast<const QStackedWidget *>(x->parentWidget()))
            if (const auto *k = qobject_cast<const QTabWidget *>(z->parentWidget()))
                if (const int i = k->indexOf(const_cast<QWidget *>(x)); i >= 0)
                    stranky.prepend(QStringLiteral(", page \"") + k->tabText(i).remove(QLatin1Char('&')) + QLatin1Char('"'));
    return stranky;
}

// The caption the user reads for a field: the label whose buddy it is, else the label of its
// row in a form or a grid (with its column's in a table of fields), else the label just before
// it in a box.
inline QString PopisekPole(QWidget *w) {
    for (QLabel *l : w->window()->findChildren<QLabel *>())
        if (l->buddy() == w && !l->text().isEmpty()) return l->text();
    QWidget *rodic = w->parentWidget();
    if (!rodic) return {};
    const auto text = [](QLayoutItem *i) {
        auto *l = i ? qobject_cast<QLabel *>(i->widget()) : nullptr;
        return l && !l->isHidden() ? l->text() : QString();
    };
    for (QLayout *v : rodic->findChildren<QLayout *>()) {
        const int i = v->indexOf(w);
        if (i < 0) continue;
        if (auto *f = qobject_cast<QFormLayout *>(v)) {
            if (auto *l = qobject_cast<QLabel *>(f->labelForField(w))) return l->text();
        } else if (auto *g = qobject_cast<QGridLayout *>(v)) {
            // The caption its row begins with (a row of several fields, the degrees and the
            // minutes, shares it); in a table of fields, that of its column above too.
            int radek = 0, sloupec = 0, radku = 0, sloupcu = 0;
            g->getItemPosition(i, &radek, &sloupec, &radku, &sloupcu);
            QString popisek;
            for (int s = sloupec - 1; s >= 0 && popisek.isEmpty(); --s) popisek = text(g->itemAtPosition(radek, s));
            if (const QString nad = radek > 0 ? text(g->itemAtPosition(0, sloupec)) : QString(); !nad.isEmpty())
                popisek = popisek.isEmpty() ? nad : popisek + QLatin1Char(' ') + nad;
            return popisek;
        } else if (auto *b = qobject_cast<QBoxLayout *>(v); b && i > 0) {
            // The label before it: beside it in a row, above it in a column.
            return text(b->itemAt(i - 1));
        }
        break;
    }
    return {};
}

// A field as the user finds it: its object name and its caption, or the label that names it
// (beside it or in its row), the group and the page it stands on.
inline QString JmenoPole(QWidget *w) {
    QString text;
    if (auto *b = qobject_cast<QAbstractButton *>(w)) text = b->text();
    else if (auto *c = qobject_cast<tBarva *>(w)) text = c->Popisek();
    else if (auto *m = qobject_cast<TfrMaterialUkazkaFrame *>(w)) text = m->btnMaterial->text();
    if (text.isEmpty()) text = PopisekPole(w);
    text.remove(QLatin1Char('&'));
    QString jmeno = w->objectName();
    if (jmeno.isEmpty()) jmeno = QString::fromLatin1(w->metaObject()->className());
    if (!text.isEmpty()) jmeno += QStringLiteral(" \"") + text + QLatin1Char('"');
    // The group it stands in, as the user tells two alike apart ("na střed" of the horizontal
    // and of the vertical alignment, the width of one network's zone and of another's).
    for (QWidget *r = w->parentWidget(); r && !r->isWindow(); r = r->parentWidget())
        if (auto *g = qobject_cast<QGroupBox *>(r); g && !g->title().isEmpty()) {
            jmeno += QStringLiteral(" in \"") + g->title().remove(QLatin1Char('&')) + QLatin1Char('"');
            break;
        }
    return jmeno + StrankaPole(w);
}

inline bool Dostupne(QWidget *w) {
    // A button that moves a row waits greyed until a row is marked, which the change does first.
    if (JePosun(w)) {
        QAbstractItemView *l = SeznamPosunu(w);
        return w->isVisible() && l && l->isVisible() && l->isEnabled() && l->model()->rowCount() > 1;
    }
    // So does one that edits or removes the marked row, once the list has one.
    if ((JeTlacitkoRadku(w) && NaRadku(w)) || JePrepinacRadku(w)) {
        QAbstractItemView *l = SeznamPosunu(w);
        return w->isVisible() && l && l->isVisible() && l->isEnabled() && RadkuSObsahem(l) > 0;
    }
    if (!w->isVisible() || !w->isEnabled()) return false;
    if (auto *e = qobject_cast<QLineEdit *>(w)) return !e->isReadOnly();
    if (auto *s = qobject_cast<QAbstractSpinBox *>(w)) return !s->isReadOnly();
    if (auto *c = qobject_cast<QComboBox *>(w)) return c->count() > 1 || (c->isEditable() && c->lineEdit());
    if (auto *e = qobject_cast<QPlainTextEdit *>(w)) return !e->isReadOnly();
    if (auto *e = qobject_cast<QTextEdit *>(w)) return !e->isReadOnly();
    return true;
}

// The text a number field gets instead of the one shown, k-th try (a value OK refuses is
// replaced by the next); empty when there is none left. A text that is no number gets a
// character more.
inline QString JinyText(const QString &puvodni, int k) {
    const QString t = puvodni.trimmed();
    const bool carka = t.contains(QLatin1Char(','));
    bool cislo = false;
    const double v = QLocale::c().toDouble(QString(t).replace(QLatin1Char(','), QLatin1Char('.')), &cislo);
    if (!cislo) {
        if (k > 0) return {};
        return t.isEmpty() ? QStringLiteral("1") : t + QStringLiteral("b");
    }
    bool cele = false;
    t.toLongLong(&cele);
    const std::vector<double> moznosti = cele ? std::vector<double>{v + 1, v - 1, 1, 2}
                                              : std::vector<double>{v + 1, v / 2, v - 1, 1, 0.5};
    for (int i = k; i < int(moznosti.size()); ++i) {
        if (moznosti[size_t(i)] == v) continue;
        if (i != k) return {};
        QString n = cele ? QString::number(qint64(moznosti[size_t(i)])) : QLocale::c().toString(moznosti[size_t(i)], 'g', 12);
        if (carka) n.replace(QLatin1Char('.'), QLatin1Char(','));
        return n;
    }
    return {};
}

// What the picker a button opens was last given (empty until the user chose in it and OK
// closed it): the button shows no value of its own.
inline QString gVybrano;

// The value a field shows, to tell whether the user's change took.
inline QString Hodnota(QWidget *w) {
    if (!w) return QStringLiteral("(gone)");
    if (auto *e = qobject_cast<QLineEdit *>(w)) return e->text();
    if (auto *s = qobject_cast<QAbstractSpinBox *>(w)) return s->text();
    if (auto *c = qobject_cast<QComboBox *>(w)) return QString::number(c->currentIndex()) + QLatin1Char('|') + c->currentText();
    if (OteviraVyber(w)) return gVybrano;
    if (JeVzorek(w)) return QStringLiteral("colour %1").arg(w->property("barvaBgra").toUInt(), 8, 16, QLatin1Char('0'));
    if (JePosun(w)) return PoradiRadku(SeznamPosunu(w));
    if (JeTlacitkoRadku(w)) {
        QAbstractItemView *l = SeznamPosunu(w);
        return l ? ObsahTabulky(l) : QStringLiteral("(no list)");
    }
    if (JePrepinacRadku(w)) return HodnotaPrepinace(w);
    if (JeViceradkove(w)) return TextViceradkoveho(w);
    if (PrvniUpravitelna(w).isValid()) return ObsahTabulky(qobject_cast<QAbstractItemView *>(w));
    if (auto *b = qobject_cast<QAbstractButton *>(w)) return QString::number(b->isChecked());
    if (auto *s = qobject_cast<QAbstractSlider *>(w)) return QString::number(s->value());
    if (auto *b = qobject_cast<tBarva *>(w)) return QStringLiteral("%1/%2").arg(b->GetBarva()).arg(b->GetBarvaBgra());
    if (auto *m = qobject_cast<TfrMaterialUkazkaFrame *>(w)) {
        if (!m->Material) return QStringLiteral("(no material)");
        TMemoryStream s;
        m->Material->Put(s);
        return QStringLiteral("material ") + QString::fromLatin1(s.Data().toHex());
    }
    return {};
}

// A click into the field, then what the new text adds at the end (End and the characters),
// or Ctrl+A and the whole new text.
inline void Napis(QLineEdit *e, const QString &text) {
    QTest::mouseClick(e, Qt::LeftButton);
    if (!e->text().isEmpty() && text.startsWith(e->text())) {
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClicks(e, text.mid(e->text().size()));
        return;
    }
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, text);
}

// The colour picker a swatch opens, answered with a click on a colour of its palette (another
// one each time) and OK.
inline int gBarva = 0;
inline bool JinaBarva(QDialog &v) {
    if (auto *f = qobject_cast<TVyberBarvyForm *>(&v))
        if (auto *g = f->findChild<tDrawGrid *>(QStringLiteral("DrawGrid216")); g && g->isVisible()) {
            const int r = 2 + gBarva % 3, s = 7 - gBarva % 4;
            ++gBarva;
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(r, s)).center());
        }
    tZahradaVHlavnimOkne::KlikniOk(v);
    return true;
}

// The material chooser a material button opens, answered as the user picks another material:
// a texture becomes a colour ("Barvy"), a colour gets another one through its swatch; then OK.
inline bool JinyMaterial(QDialog &v) {
    auto *barvy = v.findChild<QRadioButton *>(QStringLiteral("MatBarva"));
    if (barvy && barvy->isVisible() && barvy->isEnabled() && !barvy->isChecked()) {
        QTest::mouseClick(barvy, Qt::LeftButton, {}, Stred(barvy));
    } else if (auto *b = v.findChild<tBarva *>(QStringLiteral("tBarva1")); b && b->isVisible()) {
        // The colour picker opens from inside this answer: a timer of its own answers it.
        QTimer vyber;
        vyber.setInterval(0);
        QObject::connect(&vyber, &QTimer::timeout, [&vyber] {
            if (auto *f = qobject_cast<TVyberBarvyForm *>(QApplication::activeModalWidget()); f && f->isVisible()) {
                vyber.stop();
                JinaBarva(*f);
            }
        });
        vyber.start();
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        vyber.stop();
    }
    QCoreApplication::processEvents();
    tZahradaVHlavnimOkne::KlikniOk(v);
    return true;
}

// A click on cil that opens a dialog from inside an answer, where the fixture's own answering
// does not reach: a timer of its own hands the dialog to odpoved (cancelled when it declines).
inline void KlikniAOdpovez(QWidget *cil, QPoint bod, const std::function<bool(QDialog &)> &odpoved) {
    QWidget *vnejsi = cil->window();
    QTimer hlidka;
    hlidka.setInterval(0);
    bool odpovezeno = false;
    QObject::connect(&hlidka, &QTimer::timeout, [&] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (odpovezeno || !d || !d->isVisible() || d == vnejsi) return;
        odpovezeno = true;
        hlidka.stop();
        if (!odpoved(*d) && d->isVisible()) d->reject();
    });
    hlidka.start();
    QTest::mouseClick(cil, Qt::LeftButton, {}, bod);
    hlidka.stop();
}

// The height colours' editor, answered as the user changes a colour: the right button on the
// first band's handle opens the colour picker, answered with another colour of its palette;
// then OK. Empty when the colour stayed.
inline QString JinaBarvaPasu(TNastaveniBarevTerenuForm &f) {
    tPasyBarevWidget *pasy = f.ePasy;
    if (!pasy || pasy->Pasy.empty()) return {};
    const tBarvaListy pred = pasy->Pasy.front();
    const QPoint bod(pasy->IndexNaX(pred.Index), pasy->height() - 2);
    QTimer vyber;
    vyber.setInterval(0);
    QObject::connect(&vyber, &QTimer::timeout, [&vyber] {
        if (auto *v = qobject_cast<TVyberBarvyForm *>(QApplication::activeModalWidget()); v && v->isVisible()) {
            vyber.stop();
            JinaBarva(*v);
        }
    });
    vyber.start();
    QTest::mousePress(pasy, Qt::RightButton, {}, bod);
    QTest::mouseRelease(pasy, Qt::RightButton, {}, bod);
    vyber.stop();
    QCoreApplication::processEvents();
    const tBarvaListy &po = pasy->Pasy.front();
    if (po.R == pred.R && po.G == pred.G && po.B == pred.B) return {};
    return QStringLiteral("band 0 colour %1,%2,%3 → %4,%5,%6")
        .arg(pred.R).arg(pred.G).arg(pred.B).arg(po.R).arg(po.G).arg(po.B);
}

// The user symbol library, answered as the user picks another symbol: with two or more the
// arrow key moves to the next one (the one before at the end); with fewer a new one is made
// through the library's own "Přidat" (its kind as offered, a name typed, its editor's OK),
// which becomes the current one. Empty when no other symbol became current.
inline QString JinaZnacka(TZnackyForm &f) {
    const int pred = f.AktIndex();
    if (f.Znacky().Count() >= 2) {
        auto *mrizka = f.findChild<QWidget *>(QStringLiteral("Grid"));
        if (!mrizka) return {};
        mrizka->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(mrizka, pred + 1 < f.Znacky().Count() ? Qt::Key_Right : Qt::Key_Left);
    } else {
        // The dialogs "Přidat" opens one after another, each answered once.
        QPointer<QDialog> posledni;
        QTimer odpovez;
        odpovez.setInterval(0);
        QObject::connect(&odpovez, &QTimer::timeout, [&] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!d || d == &f || !d->isVisible() || d == posledni.data()) return;
            posledni = d;
            if (auto *p = qobject_cast<TZnackaPopisForm *>(d)) Napis(p->eNazev, QStringLiteral("Zkouska zpet"));
            tZahradaVHlavnimOkne::KlikniOk(*d);
        });
        odpovez.start();
        QTest::mouseClick(f.bPridat, Qt::LeftButton);
        odpovez.stop();
    }
    QCoreApplication::processEvents();
    const int po = f.AktIndex();
    if (po == pred && f.Znacky().Count() >= 2) return {};
    if (po < 0 || po >= f.Znacky().Count()) return {};
    return QStringLiteral("symbol %1 → %2 \"%3\" of %4").arg(pred).arg(po).arg(f.Znacky()[po]->Popis).arg(f.Znacky().Count());
}

// The layer list opened on a set of its own (a layout's "Viditelnost vrstev..."): a click into
// a layer's "Zobrazit" cell, from the last layer up, until one shows otherwise; what changed.
inline QString JinaViditelnost(TVrstvyForm &f) {
    QTableView *g = f.Grid;
    QAbstractItemModel *m = g ? g->model() : nullptr;
    if (!m) return {};
    int sloupec = -1;
    for (int c = 0; c < m->columnCount() && sloupec < 0; ++c)
        if (m->headerData(c, Qt::Horizontal).toString().remove(QLatin1Char('&')) == QStringLiteral("Zobrazit")) sloupec = c;
    if (sloupec < 0) return {};
    for (int r = m->rowCount() - 1; r >= 0; --r) {
        const QModelIndex i = m->index(r, sloupec);
        const QString pred = i.data().toString();
        g->scrollTo(i);
        QCoreApplication::processEvents();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
        QCoreApplication::processEvents();
        const QString po = m->index(r, sloupec).data().toString();
        if (po != pred)
            return QStringLiteral("layer \"%1\" %2 → %3").arg(m->index(r, 0).data().toString(), pred, po);
    }
    return {};
}

// The picker a button opens, answered as the user chooses another entry: the first of its
// fields that takes a change (typed, picked, ticked, a colour or material through its own
// picker), else a list's next entry (the one before at its end) clicked; then OK. gVybrano tells what
// was chosen; with nothing to choose the picker is cancelled and gVybrano stays empty.
inline bool JinyVyber(QDialog &v) {
    if (qobject_cast<QFileDialog *>(&v)) return false;
    QString co;
    if (qobject_cast<TVyberBarvyForm *>(&v)) {
        const int pred = gBarva;
        JinaBarva(v);
        gVybrano = QStringLiteral("colour %1 of the palette").arg(pred);
        return true;
    }
    if (auto *f = qobject_cast<TZnackyForm *>(&v)) {
        co = JinaZnacka(*f);
        if (qEnvironmentVariableIsSet("ZPET_LADIT")) std::fprintf(stderr, "  picker %s: %s\n", v.metaObject()->className(), qPrintable(co));
        if (co.isEmpty()) return false;
        QTest::mouseClick(f->bPouzit, Qt::LeftButton);
        QCoreApplication::processEvents();
        gVybrano = v.result() == QDialog::Accepted ? QStringLiteral("TZnackyForm: ") + co : QString();
        return true;
    }
    if (auto *f = qobject_cast<TVrstvyForm *>(&v)) {
        co = JinaViditelnost(*f);
        if (qEnvironmentVariableIsSet("ZPET_LADIT")) std::fprintf(stderr, "  picker %s: %s\n", v.metaObject()->className(), qPrintable(co));
        if (co.isEmpty()) return false;
        tZahradaVHlavnimOkne::KlikniOk(v);
        gVybrano = v.result() == QDialog::Accepted ? QStringLiteral("TVrstvyForm: ") + co : QString();
        return true;
    }
    if (auto *f = qobject_cast<TNastaveniBarevTerenuForm *>(&v)) {
        co = JinaBarvaPasu(*f);
        if (qEnvironmentVariableIsSet("ZPET_LADIT")) std::fprintf(stderr, "  picker %s: %s\n", v.metaObject()->className(), qPrintable(co));
        if (co.isEmpty()) return false;
        tZahradaVHlavnimOkne::KlikniOk(v);
        gVybrano = v.result() == QDialog::Accepted ? QStringLiteral("TNastaveniBarevTerenuForm: ") + co : QString();
        return true;
    }
    for (QWidget *f : PoleDialogu(v)) {
            UkazStranku(f);
            QCoreApplication::processEvents();
            if (!Dostupne(f)) continue;
            if (auto *r = qobject_cast<QRadioButton *>(f); r && r->isChecked()) continue;
            // A picker's notes, orders and tables are its own; the first field it offers to pick with
            // is enough.
            if (JeViceradkove(f) || JePosun(f) || JeTlacitkoRadku(f) || JePrepinacRadku(f) || PrvniUpravitelna(f).isValid()) continue;
            const QPointer<QWidget> p(f);
            const QString pred = Hodnota(f);
            if (auto *b = qobject_cast<tBarva *>(f)) KlikniAOdpovez(b, b->rect().center(), JinaBarva);
            else if (JeVzorek(f)) KlikniAOdpovez(f, f->rect().center(), JinaBarva);
            else if (auto *m = qobject_cast<TfrMaterialUkazkaFrame *>(f)) KlikniAOdpovez(m->btnMaterial, m->btnMaterial->rect().center(), JinyMaterial);
            else if (OteviraVyber(f)) {
                const QString venku = std::exchange(gVybrano, QString());
                KlikniAOdpovez(f, f->rect().center(), JinyVyber);
                const QString vnitrni = std::exchange(gVybrano, venku);
                if (p && !vnitrni.isEmpty()) co = JmenoPole(f) + QStringLiteral(": ") + vnitrni;
            } else if (auto *e = qobject_cast<QLineEdit *>(f)) Napis(e, JinyText(e->text(), 0));
            else if (auto *c = qobject_cast<QComboBox *>(f)) {
                c->setFocus(Qt::MouseFocusReason);
                QTest::keyClick(c, c->currentIndex() + 1 < c->count() ? Qt::Key_Down : Qt::Key_Up);
            } else if (auto *s = qobject_cast<QAbstractSpinBox *>(f)) {
                QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(4, s->height() / 2));
                QTest::keyClick(s, Qt::Key_Up);
                if (p && Hodnota(f) == pred) QTest::keyClick(s, Qt::Key_Down);
            } else if (auto *b = qobject_cast<QAbstractButton *>(f)) QTest::mouseClick(b, Qt::LeftButton, {}, Stred(b));
            else if (auto *sl = qobject_cast<QAbstractSlider *>(f)) {
                sl->setFocus(Qt::MouseFocusReason);
                QTest::keyClick(sl, sl->value() >= sl->maximum() ? Qt::Key_Left : Qt::Key_Right);
            }
            QCoreApplication::processEvents();
            if (!v.isVisible()) return true;
            if (co.isEmpty() && p && Hodnota(f) != pred) co = JmenoPole(f) + QStringLiteral(" ") + pred + QStringLiteral(" → ") + Hodnota(f);
            if (!co.isEmpty()) break;
        }
    if (co.isEmpty())
    for (QAbstractItemView *l : v.findChildren<QAbstractItemView *>()) {
        if (l->window() != &v || !l->model() || !co.isEmpty()) continue;
        UkazStranku(l);
        QCoreApplication::processEvents();
        if (!l->isVisible() || !l->isEnabled()) continue;
        QAbstractItemModel *m = l->model();
        const QModelIndex byl = l->currentIndex();
        const int r = byl.isValid() ? byl.row() : 0, c = byl.isValid() ? byl.column() : 0;
        QModelIndex dalsi;
        if (m->rowCount() > 1) dalsi = m->index(r + 1 < m->rowCount() ? r + 1 : r - 1, c);
        else if (m->columnCount() > 1) dalsi = m->index(r, c + 1 < m->columnCount() ? c + 1 : c - 1);
        if (!dalsi.isValid()) continue;
        l->scrollTo(dalsi);
        QCoreApplication::processEvents();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(dalsi).center());
        QCoreApplication::processEvents();
        if (l->currentIndex() == dalsi)
            co = QStringLiteral("entry %1,%2 \"%3\" of %4")
                     .arg(dalsi.row()).arg(dalsi.column()).arg(dalsi.data().toString(), l->objectName());
    }
    if (qEnvironmentVariableIsSet("ZPET_LADIT")) std::fprintf(stderr, "  picker %s: %s\n", v.metaObject()->className(), qPrintable(co));
    if (co.isEmpty()) return false;
    tZahradaVHlavnimOkne::KlikniOk(v);
    // A picker OK refuses closes with nothing chosen.
    gVybrano = v.result() == QDialog::Accepted ? QString::fromLatin1(v.metaObject()->className()) + QStringLiteral(": ") + co : QString();
    return true;
}

// A menu of choices a button opens, answered as the user picks with the keys: Up from no entry
// goes to the last one (the first is the one a list of presets most often starts at), Enter
// chooses it. gVybrano tells which.
inline void JinaPolozkaNabidky(QMenu &m) {
    QTest::keyClick(&m, Qt::Key_Up);
    if (!m.activeAction()) QTest::keyClick(&m, Qt::Key_Down);
    QAction *a = m.activeAction();
    const QString text = a ? a->text() : QString();
    QTest::keyClick(&m, Qt::Key_Return);
    QCoreApplication::processEvents();
    if (a && !m.isVisible()) gVybrano = QStringLiteral("menu entry \"") + QString(text).remove(QLatin1Char('&')) + QLatin1Char('"');
    else if (m.isVisible()) m.close();
}

// A table's first cell that takes typing, changed as the user changes it: a click on the cell,
// F2 (or a double click where the table takes no keys), the new value in the editor that opens
// (a number the pokus-th way, a list's next entry, a box one step on), Enter.
inline bool ZmenBunku(QAbstractItemView *t, const QModelIndex &i, int pokus) {
    t->scrollTo(i);
    QCoreApplication::processEvents();
    const QPoint bod = t->visualRect(i).center();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, bod);
    if (t->editTriggers() & QAbstractItemView::EditKeyPressed) {
        t->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(t, Qt::Key_F2);
    } else {
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, bod);
    }
    QWidget *editor = nullptr;
    for (QWidget *c : t->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (c->isVisible() && (qobject_cast<QLineEdit *>(c) || qobject_cast<QAbstractSpinBox *>(c) || qobject_cast<QComboBox *>(c))) editor = c;
    if (!editor) return false;
    QLineEdit *e = qobject_cast<QLineEdit *>(editor);
    if (auto *s = qobject_cast<QAbstractSpinBox *>(editor); s && pokus > 0) e = s->findChild<QLineEdit *>();
    if (e) {
        const QString novy = JinyText(e->text(), pokus);
        if (novy.isEmpty()) {
            QTest::keyClick(editor, Qt::Key_Escape);
            return false;
        }
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, novy);
    } else if (pokus > 0) {
        QTest::keyClick(editor, Qt::Key_Escape);
        return false;
    } else if (auto *s = qobject_cast<QAbstractSpinBox *>(editor)) {
        QTest::keyClick(s, Qt::Key_Up);
    } else if (auto *c = qobject_cast<QComboBox *>(editor)) {
        QTest::keyClick(c, c->currentIndex() + 1 < c->count() ? Qt::Key_Down : Qt::Key_Up);
    }
    QTest::keyClick(editor, Qt::Key_Return);
    return true;
}

// The one field changed by the user's means, the pokus-th way of its kind (a number typed:
// one more, then half, ...); false when the change did not take (or no way is left).
inline bool ZmenPole(tZahradaVHlavnimOkne &z, QWidget *pole, int pokus) {
    // A change may rebuild part of the dialog: the field is held by a guarded pointer.
    const QPointer<QWidget> w(pole);
    const QString pred = Hodnota(w);
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        const QString novy = JinyText(e->text(), pokus);
        if (novy.isEmpty()) return false;
        Napis(e, novy);
    } else if (const QModelIndex i = PrvniUpravitelna(w); i.isValid()) {
        if (!ZmenBunku(qobject_cast<QAbstractItemView *>(w), i, pokus)) return false;
    } else if (pokus > 0) {
        return false;
    } else if (JeVzorek(w)) {
        z.Vnorene = JinaBarva;
        QTest::mouseClick(qobject_cast<QPushButton *>(w), Qt::LeftButton);
        if (w && Hodnota(w) == pred) QTest::mouseClick(qobject_cast<QPushButton *>(w), Qt::LeftButton);
        z.Vnorene = {};
    } else if (JePosun(w)) {
        // The row that can move: the last for "Nahoru", the first for "Dolů", marked by a click.
        QAbstractItemView *l = SeznamPosunu(w);
        QAbstractItemModel *m = l->model();
        int sloupec = 0;
        while (sloupec + 1 < m->columnCount() && l->visualRect(m->index(0, sloupec)).isEmpty()) ++sloupec;
        const QModelIndex radek = m->index(PosunNahoru(w) ? m->rowCount() - 1 : 0, sloupec);
        l->scrollTo(radek);
        QCoreApplication::processEvents();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(radek).center());
        QCoreApplication::processEvents();
        if (w && w->isEnabled()) QTest::mouseClick(qobject_cast<QAbstractButton *>(w), Qt::LeftButton);
    } else if (JePrepinacRadku(w)) {
        // The first row for which the switch is off marked by a click, then the switch.
        QAbstractItemView *l = SeznamPosunu(w);
        QAbstractItemModel *m = l->model();
        auto *t = qobject_cast<QToolButton *>(w);
        int sloupec = 0;
        while (sloupec + 1 < m->columnCount() && l->visualRect(m->index(0, sloupec)).isEmpty()) ++sloupec;
        for (int r = 0; w && r < m->rowCount(); ++r) {
            const QModelIndex radek = m->index(r, sloupec);
            l->scrollTo(radek);
            QCoreApplication::processEvents();
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(radek).center());
            QCoreApplication::processEvents();
            if (w && t->isEnabled() && !t->isChecked()) break;
        }
        if (w && t->isEnabled() && !t->isChecked()) {
            const QString radek = HodnotaPrepinace(w);
            QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
            QCoreApplication::processEvents();
            return w && HodnotaPrepinace(w) != radek;
        }
        return false;
    } else if (JeTlacitkoRadku(w)) {
        // The list's first row marked by a click where the button acts on it; then the button,
        // its question answered Yes, a number it asks for typed, a dialog it opens given another
        // choice and its OK.
        QAbstractItemView *l = SeznamPosunu(w);
        if (NaRadku(w)) {
            QAbstractItemModel *m = l->model();
            int sloupec = 0;
            while (sloupec + 1 < m->columnCount() && l->visualRect(m->index(0, sloupec)).isEmpty()) ++sloupec;
            const QModelIndex radek = m->index(0, sloupec);
            l->scrollTo(radek);
            QCoreApplication::processEvents();
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(radek).center());
            QCoreApplication::processEvents();
        }
        if (w && w->isEnabled()) {
            z.Zpravy.odpovedi.assign({1, 1});
            z.Zpravy.zadaneTexty.assign({QStringLiteral("987")});
            gVybrano.clear();
            // A button that puts its values in at once cancels a dialog it would open.
            if (JeTlacitkoHodnot(w)) z.Vnorene = [](QDialog &) { return false; };
            else z.Vnorene = JinyVyber;
            QTest::mouseClick(qobject_cast<QAbstractButton *>(w), Qt::LeftButton);
            z.Vnorene = {};
            z.Zpravy.odpovedi.clear();
            z.Zpravy.zadaneTexty.clear();
        }
    } else if (JeViceradkove(w)) {
        // A click into the note, to its end, a new line typed (with a Czech letter).
        auto *a = qobject_cast<QAbstractScrollArea *>(w);
        QTest::mouseClick(a->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        QTest::keyClick(w, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClicks(w, QStringLiteral("Zkou"));
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QStringLiteral("š"), Qt::NoModifier);
        QTest::keyClicks(w, QStringLiteral("ka"));
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        if (c->count() > 1) {
            // The next entry, or one further that reads otherwise (a list one may type into
            // may show a text its next entry repeats); at the end the one before.
            c->setFocus(Qt::MouseFocusReason);
            const QString text = c->currentText();
            const Qt::Key smer = c->currentIndex() + 1 < c->count() ? Qt::Key_Down : Qt::Key_Up;
            QTest::keyClick(c, smer);
            for (int i = 0; w && !text.isEmpty() && c->currentText() == text && i < c->count(); ++i) QTest::keyClick(c, smer);
        } else if (c->lineEdit()) {
            Napis(c->lineEdit(), JinyText(c->lineEdit()->text(), 0));
        }
    } else if (auto *s = qobject_cast<QAbstractSpinBox *>(w)) {
        bool nahore = false;
        if (auto *i = qobject_cast<QSpinBox *>(s)) nahore = i->value() >= i->maximum();
        else if (auto *r = qobject_cast<QDoubleSpinBox *>(s)) nahore = r->value() >= r->maximum();
        QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(4, s->height() / 2));
        QTest::keyClick(s, nahore ? Qt::Key_Down : Qt::Key_Up);
    } else if (OteviraVyber(w)) {
        gVybrano.clear();
        z.Vnorene = JinyVyber;
        // The button may open a menu of choices (the colour profiles) rather than a window:
        // a timer of its own answers it, as no dialog comes for the fixture to answer.
        QTimer nabidka;
        nabidka.setInterval(0);
        QObject::connect(&nabidka, &QTimer::timeout, [&nabidka] {
            auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!m || !m->isVisible()) return;
            nabidka.stop();
            JinaPolozkaNabidky(*m);
        });
        nabidka.start();
        QTest::mouseClick(qobject_cast<QAbstractButton *>(w), Qt::LeftButton);
        nabidka.stop();
        z.Vnorene = {};
    } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        QTest::mouseClick(b, Qt::LeftButton, {}, Stred(b));
    } else if (auto *s = qobject_cast<QAbstractSlider *>(w)) {
        s->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(s, s->value() >= s->maximum() ? Qt::Key_Left : Qt::Key_Right);
    } else if (auto *b = qobject_cast<tBarva *>(w)) {
        z.Vnorene = JinaBarva;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        if (Hodnota(w) == pred) QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        z.Vnorene = {};
    } else if (auto *m = qobject_cast<TfrMaterialUkazkaFrame *>(w)) {
        UkazStranku(m);
        z.Vnorene = JinyMaterial;
        QTest::mouseClick(m->btnMaterial, Qt::LeftButton);
        z.Vnorene = {};
    }
    QCoreApplication::processEvents();
    return w && Hodnota(w) != pred;
}

// The radio buttons of w's group other than w.
inline QList<QAbstractButton *> Skupina(QRadioButton *r) {
    QList<QAbstractButton *> s;
    if (r->group()) s = r->group()->buttons();
    else if (r->autoExclusive() && r->parentWidget())
        for (QRadioButton *o : r->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
            if (o->autoExclusive()) s << o;
    s.removeAll(r);
    return s;
}

// Makes a greyed or hidden field reachable as the user does: each box, radio button and list
// of the dialog changed in turn until the field shows enabled (that change is kept), else
// changed back. Returns the name of what enabled it, or an empty text.
inline QString Zpristupni(QDialog &d, QWidget *pole, const std::vector<QWidget *> &vsechna) {
    for (QWidget *w : vsechna) {
        if (w == pole || !(qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w) || qobject_cast<QComboBox *>(w)))
            continue;
        if (!d.isVisible()) return {};
        UkazStranku(w);
        QCoreApplication::processEvents();
        if (!w->isVisible() || !w->isEnabled()) continue;
        std::function<void()> zpet;
        if (auto *c = qobject_cast<QCheckBox *>(w)) {
            QTest::mouseClick(c, Qt::LeftButton, {}, Stred(c));
            zpet = [c] { QTest::mouseClick(c, Qt::LeftButton, {}, Stred(c)); };
        } else if (auto *r = qobject_cast<QRadioButton *>(w)) {
            if (r->isChecked()) continue;
            QAbstractButton *byl = nullptr;
            for (QAbstractButton *o : Skupina(r))
                if (o->isChecked()) byl = o;
            QTest::mouseClick(r, Qt::LeftButton, {}, Stred(r));
            zpet = [byl] {
                if (byl && byl->isVisible() && byl->isEnabled()) QTest::mouseClick(byl, Qt::LeftButton, {}, Stred(byl));
            };
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            if (c->isEditable() || c->count() < 2) continue;
            const int byl = c->currentIndex();
            c->setFocus(Qt::MouseFocusReason);
            const bool dolu = byl + 1 < c->count();
            QTest::keyClick(c, dolu ? Qt::Key_Down : Qt::Key_Up);
            zpet = [c, dolu] {
                c->setFocus(Qt::MouseFocusReason);
                QTest::keyClick(c, dolu ? Qt::Key_Up : Qt::Key_Down);
            };
        }
        QCoreApplication::processEvents();
        UkazStranku(pole);
        QCoreApplication::processEvents();
        if (Dostupne(pole)) return JmenoPole(w);
        UkazStranku(w);
        zpet();
        QCoreApplication::processEvents();
    }
    return {};
}

// A new element's dialog that asks which of the project's things it shows (the print area, the
// saved view, the terrain section of a layout's item) opens with its list showing none: the user
// picks the first entry before anything else, as OK refuses the dialog without one.
inline void VyberPrvniPolozky(QDialog &d) {
    for (QWidget *w : PoleDialogu(d))
        if (auto *c = qobject_cast<QComboBox *>(w); c && !c->isEditable() && c->currentIndex() < 0 && c->count() > 0) {
            UkazStranku(c);
            QCoreApplication::processEvents();
            if (!c->isVisible() || !c->isEnabled()) continue;
            c->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(c, Qt::Key_Down);
        }
}

// Where a dialog comes from: a command run in a window of the garden with elements selected.
struct tZdroj {
    QString popis;
    QString akce;
    size_t okno;
    std::vector<int32_t> vyber;
    // The selections after it that enable the command too, tried when it opens no dialog on
    // the first (an angle asked only of the kinds that have one).
    std::vector<tZdroj> dalsi = {};
    // When the fields are those of a dialog the command's dialog opens: what the user does in
    // the command's dialog to open it (returning once it closed), before closing the command's.
    std::function<void(QDialog &)> vnoreny = {};
    // What the user does first in that dialog, before its fields (the entry a list's "Přidat"
    // adds picked), and how the dialog showing what was set opens instead, to read it back
    // (the list's "Upravit" of the row added).
    std::function<void(QDialog &)> pripravVnoreny = {};
    std::function<void(QDialog &)> vnorenyCteni = {};
};

// Runs the source's command; the dialog of its fields (the command's own, or the one its
// dialog opens) is handed to odpoved. Returns the number of such dialogs.
inline int SpustZdroj(tZahradaVHlavnimOkne &z, const tZdroj &zdroj, const std::function<void(QDialog &)> &odpoved) {
    if (!zdroj.vnoreny) return SpustAkci(z, zdroj.akce, odpoved);
    int dialogu = 0;
    bool prijat = false;
    z.Spust(zdroj.akce, [&](QDialog &horni) {
        z.Vnorene = [&](QDialog &d) {
            // Only the first: what its own fields open (a colour picker) goes to the answers
            // they set, through a timer of its own, as the fixture's does not fire again while
            // its own answer runs.
            z.Vnorene = {};
            ++dialogu;
            QTimer hlidka;
            hlidka.setInterval(0);
            QDialog *odpovidany = nullptr;
            QObject::connect(&hlidka, &QTimer::timeout, [&] {
                auto *dalsi = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                if (!dalsi || !dalsi->isVisible() || dalsi == &horni || dalsi == &d || dalsi == odpovidany) return;
                odpovidany = dalsi;
                const std::function<bool(QDialog &)> vnorene = z.Vnorene;
                if (!vnorene || !vnorene(*dalsi)) dalsi->reject();
                odpovidany = nullptr;
            });
            hlidka.start();
            if (zdroj.pripravVnoreny) zdroj.pripravVnoreny(d);
            odpoved(d);
            hlidka.stop();
            if (d.isVisible()) d.reject();
            prijat = d.result() == QDialog::Accepted;
            return true;
        };
        zdroj.vnoreny(horni);
        z.Vnorene = {};
        // The command's dialog closed by its own button "Zavřít" (its tool bar's or a push
        // button); one that keeps what its nested dialog set only on its own OK (the line
        // styles of "Kategorie prvků") by OK when the nested dialog closed with OK; else
        // cancelled.
        if (QAbstractButton *b = horni.isVisible() ? TlacitkoZavrit(horni) : nullptr) QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        else if (horni.isVisible() && prijat)
            if (QPushButton *ok = tZahradaVHlavnimOkne::Tlacitko(horni, QStringLiteral("OK"))) QTest::mouseClick(ok, Qt::LeftButton);
        if (horni.isVisible()) horni.reject();
    });
    return dialogu;
}

// In the views dialog (F4): a click on the first view whose "Upravit" is enabled, then on
// "Upravit", which opens the view's own dialog.
inline void UpravitPrvniPohled(QDialog &d) {
    auto *f = qobject_cast<TPohledyForm *>(&d);
    if (!f) return;
    for (int r = 0; r < f->Grid->rowCount(); ++r) {
        const QModelIndex i = f->Grid->model()->index(r, 2);
        QTest::mouseClick(f->Grid->viewport(), Qt::LeftButton, {}, f->Grid->visualRect(i).center());
        if (!f->aUpravit->isEnabled()) continue;
        for (QToolButton *b : f->findChildren<QToolButton *>())
            if (b->defaultAction() == f->aUpravit && b->isVisible()) {
                QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
                return;
            }
    }
}

// The dialogs a list window's own button opens that keep their fields in the project, as the
// user opens them: the list's command, the row clicked first (its column, or -1 for none) and
// the button's caption (a push button or its tool bar's). Each is swept as the commands' are;
// one that opens no dialog fails the sweep.
struct tVnorenyZdroj {
    const char *akce;
    int sloupec;
    const char *tlacitko;
};
inline const tVnorenyZdroj kVnoreneZdroje[] = {
    // The settings of the plant list: which plants, names and columns it shows and prints.
    {"aSeznamRostlin", -1, "Vlastnosti..."},
    // A layer's own dialog: its name and switches.
    {"aVrstvy", 4, "Upravit..."},
    // A category's line style (width, colour, kind) in "Kategorie prvků", kept by its OK.
    {"aBarvyCary", 2, "Upravit..."},
};

// The dialogs a list window's button opens that the sweeps reach through another source, with
// the dialog's class and the reason: each must still open from its list as a dialog of that
// class, else the entry fails the sweep, to be taken off or walked.
struct tVnorenyVynechany {
    tVnorenyZdroj zdroj;
    const char *trida;
    const char *duvod;
};
inline const tVnorenyVynechany kVnoreneVynechane[] = {
    {{"aRTPrace", 1, "Parametry..."}, "TRozvrzeniTiskuForm",
     "a layout's parameters: the same dialog the layout window's \"Upravit parametry\" (aRTUpravitParametry) opens, walked there"},
};

// The button of the caption in the dialog's own window, clicked with the pointer.
inline bool StiskniVOkne(QDialog &d, const QString &text) {
    for (QAbstractButton *b : d.findChildren<QAbstractButton *>())
        if (b->isVisible() && b->isEnabled() && b->window() == &d && TextTlacitka(b) == text) {
            QTest::mouseClick(b, Qt::LeftButton, {}, Stred(b));
            return true;
        }
    return false;
}

// The dialogs an element's dialog opens from a list of its own, as the user opens them: the
// element kind, the button that adds a row through the dialog (on the page that holds it) and the
// one that opens the dialog on the row added, which then shows what was set. The element's
// dialog keeps the rows on its own OK.
struct tVnorenyVPrvku {
    uint16_t druh;
    const char *pridat;
    const char *upravit;
};
inline const tVnorenyVPrvku kVnoreneVPrvcich[] = {
    // A surveyed tree's proposed interventions ("Ošetření"): each added through its own dialog.
    {kpRostlina, "Přidat", "Upravit"},
};

// The button of the caption in the dialog's own window, its page brought forward first, clicked
// with the pointer.
inline QAbstractButton *StiskniNaStrance(QDialog &d, const QString &text) {
    for (QAbstractButton *b : d.findChildren<QAbstractButton *>()) {
        if (b->window() != &d || TextTlacitka(b) != text) continue;
        UkazStranku(b);
        QCoreApplication::processEvents();
        if (!b->isVisible() || !b->isEnabled()) continue;
        QTest::mouseClick(b, Qt::LeftButton, {}, Stred(b));
        return b;
    }
    return nullptr;
}

// The list beside the button of the caption: its last row clicked, then the button.
inline void UpravitPosledniRadek(QDialog &d, const QString &text) {
    for (QAbstractButton *b : d.findChildren<QAbstractButton *>()) {
        if (b->window() != &d || TextTlacitka(b) != text) continue;
        UkazStranku(b);
        QCoreApplication::processEvents();
        QAbstractItemView *l = SeznamPosunu(b);
        if (!l || !l->isVisible()) continue;
        const int radek = l->model()->rowCount() - 1;
        if (radek < 0) continue;
        const QModelIndex i = l->model()->index(radek, 0);
        l->scrollTo(i);
        QCoreApplication::processEvents();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(i).center());
        QCoreApplication::processEvents();
        if (b->isVisible() && b->isEnabled()) QTest::mouseClick(b, Qt::LeftButton, {}, Stred(b));
        return;
    }
}

// A dialog that adds the entry chosen in its tree opens with none chosen and its OK greyed: the
// user picks the first entry that enables OK with the keys (Down to the next line, Right to
// open a heading).
inline void VyberPrvniVeStromu(QDialog &d) {
    for (QAbstractItemView *t : d.findChildren<QAbstractItemView *>()) {
        if (t->window() != &d || !t->isVisible() || !qobject_cast<QTreeView *>(t)) continue;
        t->setFocus(Qt::MouseFocusReason);
        for (int k = 0; k < 20 && !tZahradaVHlavnimOkne::Tlacitko(d, QStringLiteral("OK")); ++k) {
            QTest::keyClick(t, Qt::Key_Down);
            if (!tZahradaVHlavnimOkne::Tlacitko(d, QStringLiteral("OK"))) QTest::keyClick(t, Qt::Key_Right);
        }
        return;
    }
}

// The list window's first row clicked where the entry says, then its button.
inline std::function<void(QDialog &)> OtevriVnoreny(const tVnorenyZdroj &v) {
    return [v](QDialog &d) {
        if (v.sloupec >= 0) {
            QAbstractItemView *seznam = nullptr;
            for (QAbstractItemView *s : d.findChildren<QAbstractItemView *>())
                if (!seznam && s->isVisible() && s->window() == &d && s->model() && s->model()->rowCount() > 0) seznam = s;
            if (!seznam) return;
            const QModelIndex i = seznam->model()->index(0, std::min(v.sloupec, seznam->model()->columnCount() - 1));
            seznam->scrollTo(i);
            QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, seznam->visualRect(i).center());
        }
        StiskniVOkne(d, QString::fromUtf8(v.tlacitko));
    };
}

inline void VyberZdroj(tZahradaVHlavnimOkne &z, const tZdroj &zdroj) {
    IFormularOkna *okno = z.Okna[zdroj.okno].okno;
    z.Aktivuj(okno);
    z.Projekt->Deselect(okno);
    for (int32_t id : zdroj.vyber)
        if (tObjektHT *e = okno->Okno().Prvky ? okno->Okno().Prvky->NajdiPrvek(id) : nullptr) z.Projekt->Select(e, okno, true);
    z.Hlavni->UpravMenu();
}

// After a new element's command: a tool waiting for clicks ends (Esc); the selection of the
// others stays for Ctrl+Z, as the user leaves it.
inline void Dokonci(tZahradaVHlavnimOkne &z, const tZdroj &zdroj) {
    QCoreApplication::processEvents();
    if (!NovePrvky().count(zdroj.akce)) return;
    if (QAction *a = AkceZdroje(z, zdroj.akce); a && a->isCheckable() && a->isChecked() && a->isEnabled()) a->trigger();
    if (auto *ow = dynamic_cast<QWidget *>(z.Okna[zdroj.okno].okno); ow && ow->isVisible()) QTest::keyClick(ow, Qt::Key_Escape);
    QCoreApplication::processEvents();
}

// The windows of the garden that show it in 3D (the axonometry and the perspective).
inline bool Je3D(IFormularOkna *okno) {
    const tTypOkna typ = okno->Okno().Info.fTypOkna;
    return typ == toAxonometrie || typ == toPerspektiva;
}

// The selections a command is tried with in a window: none, then one element of each kind
// the window shows (its first), by id.
inline std::vector<std::pair<QString, std::vector<int32_t>>> VyberyOkna(tZahradaVHlavnimOkne &z, size_t oi) {
    std::vector<std::pair<QString, std::vector<int32_t>>> vybery{{QStringLiteral("nothing selected"), {}}};
    std::set<uint16_t> druhy;
    tProjekt *p = z.Projekt;
    tPrvky *s = z.Okna[oi].okno->Okno().Prvky;
    for (int i = 0; s && i < s->Count(); ++i)
        if (tObjektHT *e = s->GetItem(i); e && druhy.insert(e->WhoAmI(nullptr, p)).second) {
            const tDruhPrvku *d = KodyPrvku::NajdiDruh(int16_t(e->WhoAmI(nullptr, p)));
            vybery.push_back({QStringLiteral("1 × ") + (d ? QString::fromUtf8(d->Trida) : QString::number(e->WhoAmI(nullptr, p))), {e->IdPrvku()}});
        }
    return vybery;
}

// Runs the source's command (its action a, enabled) as the user runs it in window oi and cancels
// the dialog it opens; then a switch goes back, a tool waiting for clicks ends and a window the
// command opened beside the garden's is closed. The class of the dialog it opened, empty for none.
inline QString SpustAZrus(tZahradaVHlavnimOkne &z, const tZdroj &zdroj, QAction *a, size_t oi) {
    const bool zaskrtnuto = a->isChecked();
    const std::set<QWidget *> predTim = ZmenyVDialozich::ViditelnaOkna();
    const std::vector<IFormularOkna *> oknaPred = z.Projekt->Okna();
    if (qEnvironmentVariableIsSet("ZPET_LADIT")) std::fprintf(stderr, "command: %s\n", qPrintable(zdroj.popis));
    QString trida;
    SpustAkci(z, zdroj.akce, [&](QDialog &d) {
        if (trida.isEmpty()) trida = QString::fromLatin1(d.metaObject()->className());
        d.reject();
    });
    Dokonci(z, zdroj);
    if (QAction *b = AkceZdroje(z, zdroj.akce); b && b->isCheckable() && b->isEnabled() && b->isChecked() != zaskrtnuto)
        z.Proved([b] { b->trigger(); });
    if (auto *ow = dynamic_cast<QWidget *>(z.Okna[oi].okno); ow && ow->isVisible()) QTest::keyClick(ow, Qt::Key_Escape);
    ZmenyVDialozich::ZavriNovaOkna(predTim, oknaPred, *z.Projekt, *z.Hlavni);
    return trida;
}

// What the walk over the program's commands found.
struct tPrikazySDialogem {
    std::vector<tZdroj> zdroje;  // each command that opens a dialog to walk, where it opened
    QStringList chyby;           // left-out entries whose reason no longer holds
    QStringList vynechane;       // commands whose dialog is left out, as listed
    QStringList nedostupne;      // commands no window and selection of the garden enables
    int spusteno = 0;            // commands run
    int bezDialogu = 0;          // commands run that opened no dialog
};

// The program's commands dil, dil + dilu, ... of PrikazyProgramu() (all with dilu 1), each run as
// the user runs it in the garden's windows but the 3D ones (the first window of each kind: the
// plan, a layout, the terrain), with nothing selected and with the first element whose
// selection enables it, until one opens a dialog: the dialog's first opening is cancelled,
// what else the command did is undone by opening the garden again. A command that opens a
// dialog is a source of the sweeps unless kVynechanePrikazy lists it; a listed one must open
// the dialog listed.
inline tPrikazySDialogem ObjevPrikazy(tZahradaVHlavnimOkne &z, int dil, int dilu) {
    tPrikazySDialogem v;
    const QByteArray zaklad = z.Ulozeno();
    const QStringList &vse = PrikazyProgramu();
    // The windows tried: the first of each kind.
    std::vector<size_t> okna;
    {
        std::set<int> typy;
        for (size_t oi = 0; oi < z.Okna.size(); ++oi)
            if (!Je3D(z.Okna[oi].okno) && typy.insert(int(z.Okna[oi].okno->Okno().Info.fTypOkna)).second) okna.push_back(oi);
    }
    std::vector<std::vector<std::pair<QString, std::vector<int32_t>>>> vybery;
    for (size_t oi : okna) vybery.push_back(VyberyOkna(z, oi));
    bool zmeneno = false;
    for (qsizetype ci = dil; ci < vse.size(); ci += dilu) {
        const QString &akce = vse[ci];
        if (kNespoustene.count(akce)) continue;
        const tVynechanyPrikaz *vynechany = nullptr;
        for (const tVynechanyPrikaz &x : kVynechanePrikazy)
            if (akce == QLatin1String(x.akce)) vynechany = &x;
        QString trida;
        bool povolen = false;
        std::optional<tZdroj> nalezeny;
        for (size_t k = 0; k < okna.size() && !nalezeny; ++k) {
            const size_t oi = okna[k];
            bool sPrvkem = false;
            for (const auto &[popis, ids] : vybery[k]) {
                if (!ids.empty() && sPrvkem) break;
                const tZdroj zdroj{akce + QStringLiteral(" in ") + z.Okna[oi].nazev + QStringLiteral(" (") + popis + QLatin1Char(')'), akce, oi, ids};
                VyberZdroj(z, zdroj);
                QAction *a = AkceZdroje(z, akce);
                if (!a || !a->isEnabled()) continue;
                if (!ids.empty()) sPrvkem = true;
                povolen = true;
                ++v.spusteno;
                zmeneno = true;
                const QByteArray pred = Obsah(z);
                if (const QString t = SpustAZrus(z, zdroj, a, oi); trida.isEmpty()) trida = t;
                if (z.Hlavni->AktivniProjekt() != z.Projekt || Obsah(z) != pred) {
                    if (!z.OtevriZnovu(zaklad)) {
                        v.chyby << akce + QStringLiteral(": the garden did not open again after it");
                        return v;
                    }
                    zmeneno = false;
                }
                if (!trida.isEmpty()) {
                    if (qEnvironmentVariableIsSet("ZPET_LADIT")) std::fprintf(stderr, "  opens %s\n", qPrintable(trida));
                    nalezeny = zdroj;
                    break;
                }
            }
        }
        if (!povolen) v.nedostupne << akce;
        else if (!nalezeny) ++v.bezDialogu;
        if (vynechany) {
            const QString proc = QString::fromUtf8(vynechany->duvod);
            if (!nalezeny)
                v.chyby << akce + QStringLiteral(" is left out of the sweeps as opening %1 (%2), but opened no dialog on any window and selection that enables it")
                                      .arg(vynechany->trida ? QString::fromLatin1(vynechany->trida) : QStringLiteral("a dialog"), proc);
            else if (vynechany->trida && trida != QLatin1String(vynechany->trida))
                v.chyby << akce + QStringLiteral(" is left out of the sweeps as opening %1 (%2), but opens %3 (%4)")
                                      .arg(QString::fromLatin1(vynechany->trida), proc, trida, nalezeny->popis);
            else
                v.vynechane << akce + QStringLiteral(" ") + trida + QStringLiteral(": ") + proc;
        } else if (nalezeny) {
            v.zdroje.push_back(*nalezeny);
        }
    }
    // Each listed command is still one of the program's (looked at in the first part).
    if (dil == 0) {
        for (const tVynechanyPrikaz &x : kVynechanePrikazy)
            if (!vse.contains(QLatin1String(x.akce))) v.chyby << QStringLiteral("%1 is left out of the sweeps, but the program has no such command").arg(QLatin1String(x.akce));
        for (const auto &[akce, proc] : kNespoustene)
            if (!vse.contains(akce)) v.chyby << QStringLiteral("%1 is listed as never run, but the program has no such command").arg(akce);
    }
    // The windows as the garden opens (a zoom or a scroll of a command run is no change of it).
    if (zmeneno && !z.OtevriZnovu(zaklad)) v.chyby << QStringLiteral("the garden did not open again after the walk over the commands");
    return v;
}

// The element kinds with a dialog (the first element of each, in the first window that shows
// it) and the dialogs the list windows' own buttons open, in the same order every time; with
// dilu, only those of indexes dil, dil + dilu, ... bezPrvku gets the kinds the garden holds
// none of.
inline std::vector<tZdroj> ZdrojeOkenAPrvku(tZahradaVHlavnimOkne &z, QStringList &bezPrvku, int dil = 0, int dilu = 1) {
    std::vector<tZdroj> zdroje;
    tProjekt *p = z.Projekt;
    int pocet = 0;
    const tDruhPrvku *tabulka = KodyPrvku::Tabulka(pocet);
    for (int r = 0; r < pocet; ++r) {
        const tDruhPrvku &druh = tabulka[r];
        if (!druh.Formular) continue;
        {
            std::unique_ptr<QDialog> zkouska(VytvorFormularPrvku(druh.Kod));
            if (!zkouska) continue;
        }
        const QString kde = QStringLiteral("\"Vlastnosti prvku...\" of %1 (%2)").arg(QString::fromUtf8(druh.Nazev), QString::fromUtf8(druh.Trida));
        bool nalezen = false;
        for (size_t oi = 0; oi < z.Okna.size() && !nalezen; ++oi) {
            tPrvky *s = z.Okna[oi].okno->Okno().Prvky;
            for (int i = 0; s && i < s->Count() && !nalezen; ++i)
                if (tObjektHT *e = s->GetItem(i); e && e->WhoAmI(nullptr, p) == uint16_t(druh.Kod)) {
                    zdroje.push_back({kde + QStringLiteral(" in ") + z.Okna[oi].nazev, QStringLiteral("aUpravitVlastnosti"), oi, {e->IdPrvku()}});
                    nalezen = true;
                }
        }
        if (!nalezen) bezPrvku << kde;
        // The lists of its own the element's dialog adds rows to through a dialog.
        if (nalezen)
            for (const tVnorenyVPrvku &v : kVnoreneVPrvcich)
                if (v.druh == uint16_t(druh.Kod)) {
                    tZdroj z = zdroje.back();
                    const QString pridat = QString::fromUtf8(v.pridat), upravit = QString::fromUtf8(v.upravit);
                    z.popis = QStringLiteral("\"%1\" of ").arg(pridat) + z.popis;
                    z.vnoreny = [pridat](QDialog &d) { StiskniNaStrance(d, pridat); };
                    z.pripravVnoreny = VyberPrvniVeStromu;
                    z.vnorenyCteni = [upravit](QDialog &d) { UpravitPosledniRadek(d, upravit); };
                    zdroje.push_back(std::move(z));
                }
    }
    for (const tVnorenyZdroj &v : kVnoreneZdroje)
        zdroje.push_back({QStringLiteral("\"%1\" of %2 in %3").arg(QString::fromUtf8(v.tlacitko), QString::fromLatin1(v.akce), z.Okna.front().nazev),
                          QString::fromLatin1(v.akce), 0, {}, {}, OtevriVnoreny(v)});
    std::vector<tZdroj> moje;
    for (size_t i = size_t(dil); i < zdroje.size(); i += size_t(dilu)) moje.push_back(std::move(zdroje[i]));
    return moje;
}

// The view of a 3D window edited in its camera dialog (F8): a view is how the user looks at the
// garden, kept in the window's record of the file, never an undo step.
inline const QString kPohled3D = QStringLiteral("aNastaveni3D");

// The commands of the program a 3D window enables whose dialog the 3D windows' sweep leaves to
// the plan's, with the dialog's class and the reason. Each must still open a dialog of that class
// from a 3D window, else the entry fails the sweep, to be taken off or walked. (The commands
// kVynechanePrikazy leaves out everywhere are not run here: the plan's sweep holds them to their
// reasons.)
inline const std::vector<tVynechanyPrikaz> kVynechane3D{
    {"aExportovatObrazek3D", "QFileDialog", "chooses the file the 3D window's picture is written to"},
    {"aRTNove", "TRozvrzeniTiskuForm", "makes a print layout and opens its window, the same from every window; its fields are the layout "
                                       "parameters', walked from the plan"},
    {"aBarvyCary", "TKategorieForm", "the line styles of the categories, whose step names no window: the same code from every window, "
                                     "walked from the plan with the line style its \"Upravit...\" sets"},
    {"aVrstvy", "TVrstvyForm", "the layers' list, each change an undo step of its own that names no window, the same from every "
                               "window; walked from the plan with a layer's own dialog"},
    {"aTeren", "TTerenCfgForm", "the terrain models' list, the same from every window; walked from the plan"},
    {"aPohledyPudorys", "TPohledyForm", "the list of stored views (F4), whose buttons PohledyOknoGl undoes and redoes; a stored view's "
                                        "own dialog is walked through the list's \"Upravit\" below"},
};

// The dialogs the 3D windows open, in the same order every time: the view's own (F8) and the sun
// and shadows in each of the garden's 3D windows; every other command the program registers that
// a 3D window enables (the settings of the project, the numbering, and those of the selected
// elements: move, turn, resize, line and colour, ...) run in one of them, the axonometry and the
// perspective in turn (the command runs the same code in both), once: with nothing selected, or
// where that does not enable it with the first element of a kind the window shows whose selection
// does, in the first 3D window that enables it, to find whether it opens a dialog (cancelled at
// once; what a command that opens none did is taken back by Ctrl+Z in the plan, a switch by
// itself, else the garden opens again); last, in each 3D window the dialog of
// a stored view, opened from the views dialog (F4), whose own one field shows a preview, a
// setting of the program (its buttons are undone and redone by PohledyOknoGl). A command that
// opens a dialog is walked unless kVynechanePrikazy or kVynechane3D lists it.
inline std::vector<tZdroj> Zdroje3D(tZahradaVHlavnimOkne &z, QStringList &nedostupne, QStringList &chyby) {
    std::vector<tZdroj> zdroje;
    const QByteArray zaklad = z.Ulozeno();
    const QStringList vlastni{kPohled3D, QStringLiteral("aStiny")};
    // The 3D windows, each with its selections by id.
    struct tOkno3D {
        size_t oi;
        std::vector<std::pair<QString, std::vector<int32_t>>> vybery;
    };
    std::vector<tOkno3D> okna;
    for (size_t oi = 0; oi < z.Okna.size(); ++oi)
        if (Je3D(z.Okna[oi].okno)) okna.push_back({oi, VyberyOkna(z, oi)});
    // The view and the shadows are the 3D windows' own: they must be at hand in each.
    for (const QString &a : vlastni)
        for (const tOkno3D &o : okna) {
            bool nalezen = false;
            for (const auto &[popis, ids] : o.vybery) {
                tZdroj zdroj{a + QStringLiteral(" in ") + z.Okna[o.oi].nazev + QStringLiteral(" (") + popis + QLatin1Char(')'), a, o.oi, ids};
                VyberZdroj(z, zdroj);
                if (QAction *q = z.Hlavni->Akce(a); q && q->isEnabled()) {
                    if (nalezen) zdroje.back().dalsi.push_back(zdroj);
                    else zdroje.push_back(zdroj);
                    nalezen = true;
                }
            }
            z.Projekt->Deselect(z.Okna[o.oi].okno);
            if (!nalezen) nedostupne << a + QStringLiteral(" in ") + z.Okna[o.oi].nazev;
        }
    // A 3D window offers no Undo: the user turns to the plan.
    auto *plan = dynamic_cast<TZobrazeniForm *>(z.Okna.front().okno);
    const auto zpet = [&] {
        z.Hlavni->activateWindow();
        Cekani::Dockej([&] { return QApplication::activeWindow() == z.Hlavni.get(); });
        z.Aktivuj(z.Okna.front().okno);
        if (plan) QTest::keyClick(plan->PaintBox(), Qt::Key_Z, Qt::ControlModifier);
    };
    QStringList vynechane, prochazene;
    int spusteno = 0, bezDialogu = 0;
    size_t naRade = 0;
    // The commands to try, and which window and selection enables each: each selection made
    // once (a selection redraws both 3D windows), every command looked at in it.
    QStringList kandidati;
    for (const QString &akce : PrikazyProgramu()) {
        if (vlastni.contains(akce) || kNespoustene.count(akce) || NovePrvky().count(akce) || kJenVPudorysu.count(akce)) continue;
        if (std::any_of(kVynechanePrikazy.begin(), kVynechanePrikazy.end(), [&](const tVynechanyPrikaz &x) { return akce == QLatin1String(x.akce); }))
            continue;
        kandidati << akce;
    }
    std::map<QString, std::set<std::pair<size_t, size_t>>> povoleno;
    for (size_t k = 0; k < okna.size(); ++k) {
        for (size_t v = 0; v < okna[k].vybery.size(); ++v) {
            VyberZdroj(z, {QString(), QString(), okna[k].oi, okna[k].vybery[v].second});
            for (const QString &akce : kandidati)
                if (QAction *a = AkceZdroje(z, akce); a && a->isEnabled()) povoleno[akce].insert({k, v});
        }
        z.Projekt->Deselect(z.Okna[okna[k].oi].okno);
    }
    for (const QString &akce : kandidati) {
        const tVynechanyPrikaz *vynechany = nullptr;
        for (const tVynechanyPrikaz &x : kVynechane3D)
            if (akce == QLatin1String(x.akce)) vynechany = &x;
        QString trida;
        bool povolen = false;
        std::optional<tZdroj> nalezeny;
        QElapsedTimer cas;
        cas.start();
        // The axonometry and the perspective run the same code: the second is tried only when
        // no selection of the first enables the command.
        for (size_t k = 0; k < okna.size() && !nalezeny && !povolen; ++k) {
            const size_t ko = (naRade + k) % okna.size();
            const tOkno3D &o = okna[ko];
            // With nothing selected, else with the first element whose selection enables it.
            bool spusten = false;
            for (size_t vi = 0; vi < o.vybery.size() && !spusten; ++vi) {
                const auto &[popis, ids] = o.vybery[vi];
                if (!povoleno[akce].count({ko, vi})) continue;
                const tZdroj zdroj{akce + QStringLiteral(" in ") + z.Okna[o.oi].nazev + QStringLiteral(" (") + popis + QLatin1Char(')'), akce, o.oi, ids};
                VyberZdroj(z, zdroj);
                QAction *a = AkceZdroje(z, akce);
                if (!a || !a->isEnabled()) continue;
                spusten = true;
                povolen = true;
                ++spusteno;
                const QByteArray pred = Obsah(z);
                const tKrokyPred kroky(*z.Projekt);
                if (const QString t = SpustAZrus(z, zdroj, a, o.oi); trida.isEmpty()) trida = t;
                if (z.Hlavni->AktivniProjekt() == z.Projekt && Obsah(z) != pred && kroky.VzalKrok(*z.Projekt)) zpet();
                if (z.Hlavni->AktivniProjekt() != z.Projekt || Obsah(z) != pred) {
                    if (qEnvironmentVariableIsSet("ZPET_LADIT")) std::fprintf(stderr, "  the garden opens again\n");
                    if (!z.OtevriZnovu(zaklad)) {
                        chyby << akce + QStringLiteral(": the garden did not open again after it");
                        return zdroje;
                    }
                }
                if (!trida.isEmpty()) {
                    if (qEnvironmentVariableIsSet("ZPET_LADIT")) std::fprintf(stderr, "  opens %s\n", qPrintable(trida));
                    nalezeny = zdroj;
                    break;
                }
            }
            if (povolen) z.Projekt->Deselect(z.Okna[o.oi].okno);
        }
        if (qEnvironmentVariableIsSet("ZPET_LADIT")) std::fprintf(stderr, "  %s: %lld ms\n", qPrintable(akce), static_cast<long long>(cas.elapsed()));
        if (!povolen) {
            if (vynechany) chyby << akce + QStringLiteral(" is left out of the 3D windows' sweep (%1), but no 3D window and selection enables it").arg(QString::fromUtf8(vynechany->duvod));
            continue;
        }
        if (!nalezeny) {
            ++bezDialogu;
            if (vynechany)
                chyby << akce + QStringLiteral(" is left out of the 3D windows' sweep as opening %1 (%2), but opened no dialog from a 3D window")
                                    .arg(QString::fromLatin1(vynechany->trida), QString::fromUtf8(vynechany->duvod));
            continue;
        }
        ++naRade;
        if (!vynechany) {
            prochazene << nalezeny->popis;
            zdroje.push_back(*nalezeny);
        } else if (trida != QLatin1String(vynechany->trida)) {
            chyby << akce + QStringLiteral(" is left out of the 3D windows' sweep as opening %1 (%2), but opens %3 (%4)")
                                .arg(QString::fromLatin1(vynechany->trida), QString::fromUtf8(vynechany->duvod), trida, nalezeny->popis);
        } else {
            vynechane << akce + QLatin1Char(' ') + trida + QStringLiteral(": ") + QString::fromUtf8(vynechany->duvod);
        }
    }
    for (const tVynechanyPrikaz &x : kVynechane3D)
        if (!PrikazyProgramu().contains(QLatin1String(x.akce)))
            chyby << QStringLiteral("%1 is left out of the 3D windows' sweep, but the program has no such command").arg(QLatin1String(x.akce));
    std::printf("the program's commands in the 3D windows: %d run, %lld open a dialog to walk (%s), %d open none; left out: %s\n", spusteno,
                static_cast<long long>(prochazene.size()), qPrintable(prochazene.join(QStringLiteral(", "))), bezDialogu,
                qPrintable(vynechane.join(QStringLiteral("; "))));
    // A stored view's own dialog, opened from the views dialog (F4) of each 3D window by
    // "Upravit": what it writes into the view is the project's.
    for (const tOkno3D &o : okna)
        zdroje.push_back({QStringLiteral("\"Upravit\" of the views dialog (F4) in ") + z.Okna[o.oi].nazev, QStringLiteral("aPohledy3D"), o.oi,
                          {}, {}, UpravitPrvniPohled});
    return zdroje;
}

// What one field's change did.
struct tSouhrn {
    int dialogu = 0, poli = 0, zmenenych = 0, bezUlozeni = 0, zpristupnenych = 0;
    QStringList nedosazene;  // fields greyed or hidden whatever the user changes beside them
    QStringList odmitnute;   // changes the dialog refused at once, saying why
};

// One case of a sweep: the dialogs dil, dil + dilu, ... of the plan, layout and terrain
// windows, or with okna3D those of the 3D windows (which need the OpenGL windows of an X
// server), whose steps are undone in the plan: a 3D window offers no Undo.
// A layer added to the garden as the user adds one: "Definice vrstev", "Přidat...", a name
// typed, OK, "Zavřít". A garden of one layer has no set of shown layers other than the
// project's (hiding its only layer leaves none chosen); with two, a layout's own set is a value.
inline bool PridejVrstvu(tZahradaVHlavnimOkne &z, const QString &nazev) {
    const int pred = z.Projekt->Vrstvy.Count();
    z.Spust(QStringLiteral("aVrstvy"), [&](QDialog &d) {
        QAbstractButton *pridat = nullptr;
        for (QAbstractButton *b : d.findChildren<QAbstractButton *>())
            if (b->isVisible() && b->isEnabled() && TextTlacitka(b) == QStringLiteral("Přidat...")) pridat = b;
        if (pridat) {
            z.Vnorene = [&nazev](QDialog &v) {
                for (QLineEdit *e : v.findChildren<QLineEdit *>())
                    if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) {
                        QTest::mouseClick(e, Qt::LeftButton);
                        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
                        for (const QChar ch : nazev)
                            if (ch.unicode() < 0x80) QTest::keyClicks(e, QString(ch));
                            else QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
                        break;
                    }
                tZahradaVHlavnimOkne::KlikniOk(v);
                return true;
            };
            QTest::mouseClick(pridat, Qt::LeftButton, {}, Stred(pridat));
            z.Vnorene = {};
        }
        if (QPushButton *zavrit = tZahradaVHlavnimOkne::Tlacitko(d, QStringLiteral("Zavřít"))) QTest::mouseClick(zavrit, Qt::LeftButton);
        if (d.isVisible()) d.reject();
    });
    return z.Projekt->Vrstvy.Count() == pred + 1;
}

// A print layout added as the user adds one: "Nové rozvržení tisku..." in the plan, its
// dialog confirmed as it shows.
inline bool PridejRozvrzeni(tZahradaVHlavnimOkne &z) {
    const int pred = z.Projekt->Rozvrzeni.Count();
    z.Aktivuj(z.Okna.front().okno);
    z.Spust(QStringLiteral("aRTNove"));
    return z.Projekt->Rozvrzeni.Count() == pred + 1;
}

// The saved views of the garden (its camera elements).
inline int PocetPohledu(tProjekt &p) {
    int n = 0;
    for (int i = 0; i < p.VsechnyPrvky.Count(); ++i) n += dynamic_cast<tPohled *>(p.VsechnyPrvky.GetItem(i)) != nullptr;
    return n;
}

// A saved view added as the user adds one: "Pohledy" (F4) in the plan, the button of the view's
// kind ("V perspektivě", "V axonometrii"), the name typed into the new view's dialog, OK.
inline bool PridejPohled(tZahradaVHlavnimOkne &z, const QString &tlacitko, const QString &jmeno) {
    const int pred = PocetPohledu(*z.Projekt);
    const auto pojmenuj = [jmeno](QDialog &v) {
        if (auto *e = v.findChild<QLineEdit *>(QStringLiteral("eJmeno")); e && e->isVisible() && e->isEnabled()) {
            QTest::mouseClick(e, Qt::LeftButton);
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            for (const QChar ch : jmeno)
                if (ch.unicode() < 0x80) QTest::keyClicks(e, QString(ch));
                else QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        tZahradaVHlavnimOkne::KlikniOk(v);
        return true;
    };
    IFormularOkna *plan = z.Okna.front().okno;
    z.Aktivuj(plan);
    z.Projekt->Deselect(plan);
    // The view's dialog opens from the views dialog's button, or after it closed.
    z.Vnorene = pojmenuj;
    z.Spust(QStringLiteral("aPohledyPudorys"), [&](QDialog &d) {
        if (!qobject_cast<TPohledyForm *>(&d)) pojmenuj(d);
        else if (!StiskniVOkne(d, tlacitko)) d.reject();
    });
    z.Vnorene = {};
    if (auto *ow = dynamic_cast<QWidget *>(plan); ow && ow->isVisible()) QTest::keyClick(ow, Qt::Key_Escape);
    return PocetPohledu(*z.Projekt) == pred + 1;
}

// A terrain model added as the user adds one: "Modelace terénu...", "Nový model terénu", its
// dialog's OK (the altitude of zero typed where it asks for one), "Zavřít".
inline bool PridejTeren(tZahradaVHlavnimOkne &z) {
    const int pred = z.Projekt->Teren.Count();
    z.Aktivuj(z.Okna.front().okno);
    z.Spust(QStringLiteral("aTeren"), [&](QDialog &d) {
        z.Vnorene = [](QDialog &v) {
            if (auto *e = v.findChild<QLineEdit *>(QStringLiteral("eNadmorskaVyskaNuly"));
                e && e->isVisible() && e->isEnabled() && e->text().trimmed().isEmpty())
                Napis(e, QLocale().toString(1.25));
            tZahradaVHlavnimOkne::KlikniOk(v);
            return true;
        };
        StiskniVOkne(d, QStringLiteral("Nový model terénu"));
        z.Vnorene = {};
        if (QAbstractButton *b = d.isVisible() ? TlacitkoZavrit(d) : nullptr) QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        if (d.isVisible()) d.reject();
    });
    return z.Projekt->Teren.Count() == pred + 1;
}

// The garden's elements of a kind.
inline int PocetPrvku(tProjekt &p, uint16_t druh) {
    int n = 0;
    for (int i = 0; i < p.VsechnyPrvky.Count(); ++i) n += p.VsechnyPrvky.GetItem(i)->WhoAmI(nullptr, &p) == druh;
    return n;
}

// What the dialogs of the sweeps choose among, beyond the sample's one or two: three print
// layouts, three saved views (the sample's perspective and axonometry and a perspective of the
// user's), two terrain models and two terrain sections, each added as the user adds it.
inline void DoplnVyber(tZahradaVHlavnimOkne &z) {
    // A second section line in the plan ("Průřez terénem" of the dimensions' menu, its dialog
    // confirmed as it shows at the view's centre): a layout's section chart has one to choose.
    if (PocetPrvku(*z.Projekt, kpPrurezTerenem) < 2) {
        const int pred = PocetPrvku(*z.Projekt, kpPrurezTerenem);
        const tZdroj zdroj{QString(), QStringLiteral("aPrvekPrurezTerenem"), 0, {}};
        VyberZdroj(z, zdroj);
        SpustAkci(z, zdroj.akce, [](QDialog &d) { tZahradaVHlavnimOkne::KlikniOk(d); });
        Dokonci(z, zdroj);
        ASSERT_EQ(PocetPrvku(*z.Projekt, kpPrurezTerenem), pred + 1) << "\"Průřez terénem\" added no section line";
    }
    while (z.Projekt->Rozvrzeni.Count() < 3) ASSERT_TRUE(PridejRozvrzeni(z)) << "\"Nové rozvržení tisku...\" added no print layout";
    if (PocetPohledu(*z.Projekt) < 3)
        ASSERT_TRUE(PridejPohled(z, QStringLiteral("V perspektivě"), QStringLiteral("Z terasy k jezírku")))
            << "\"V perspektivě\" of \"Pohledy\" added no saved view";
    if (z.Projekt->Teren.Count() < 2) ASSERT_TRUE(PridejTeren(z)) << "\"Nový model terénu\" of \"Modelace terénu...\" added no terrain model";
}

inline void Projdi(int dil, int dilu = kDilu, bool okna3D = false) {
    QElapsedTimer cas;
    cas.start();
    // The settings dialog of the plant list, which the program registers at its start.
    const tRegistrovano<tKrokRegistrace::NahledySestav> nahledy;
    tZahradaVHlavnimOkne z(okna3D);
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    // The sweep's garden: the sample with a second layer, from which it opens again after each
    // change it could not take back.
    if (z.Projekt->Vrstvy.Count() < 2) {
        ASSERT_TRUE(PridejVrstvu(z, QStringLiteral("Druhá vrstva"))) << "no layer could be added through \"Definice vrstev\"";
        const QByteArray sDruhou = z.Ulozeno();
        ASSERT_TRUE(z.OtevriZnovu(sDruhou)) << "the garden with a second layer did not open again";
        ASSERT_EQ(z.Projekt->Vrstvy.Count(), 2) << "the second layer did not come back with the garden";
    }
    // With the plants' numbers fixed by hand but for the first plant's, taken off its list again
    // by "Odstranit": the list's buttons have rows to edit and remove, and a plant to add or fix.
    if (!okna3D && z.Projekt->CislaVlastni.Count() == 0) {
        ASSERT_TRUE(ZafixujCislaRostlin(z)) << "\"Zafixovat čísla\" of the plant numbering fixed no plant's number";
        const int fixovano = z.Projekt->CislaVlastni.Count();
        z.Spust(QStringLiteral("aCislovani"), [&](QDialog &d) {
            for (QAbstractButton *b : d.findChildren<QAbstractButton *>())
                if (JeTlacitkoRadku(b) && TextTlacitka(b) == QStringLiteral("Odstranit")) {
                    UkazStranku(b);
                    QCoreApplication::processEvents();
                    if (Dostupne(b)) ZmenPole(z, b, 0);
                    break;
                }
            tZahradaVHlavnimOkne::KlikniOk(d);
        });
        ASSERT_EQ(z.Projekt->CislaVlastni.Count(), fixovano - 1) << "\"Odstranit\" took no plant off the hand-given numbers";
        // Three print layouts and three saved views, so that the lists that reorder them have a
        // row to move either way and the dialogs that choose one have a choice; a second
        // terrain model, so that the terrain manager has a row to mark besides the one the
        // windows show, and the dialogs that choose a terrain have a choice.
        ASSERT_NO_FATAL_FAILURE(DoplnVyber(z));
        // A category's line width of its own, given as the user gives it ("Barvy, tloušťky a typy
        // čar...", the first category's row, "Upravit...", the next width, OK, OK): "Tovární
        // nastavení..." then has a style to put back.
        {
            tCaryKategoriiObj tovarni;
            tovarni.Nuluj();
            z.Aktivuj(z.Okna.front().okno);
            z.Spust(QStringLiteral("aBarvyCary"), [&](QDialog &d) {
                z.Vnorene = [](QDialog &v) {
                    if (auto *c = v.findChild<QComboBox *>(QStringLiteral("tl100")); c && c->isVisible() && c->isEnabled()) {
                        c->setFocus(Qt::MouseFocusReason);
                        QTest::keyClick(c, c->currentIndex() + 1 < c->count() ? Qt::Key_Down : Qt::Key_Up);
                    }
                    tZahradaVHlavnimOkne::KlikniOk(v);
                    return true;
                };
                OtevriVnoreny({"aBarvyCary", 2, "Upravit..."})(d);
                z.Vnorene = {};
                tZahradaVHlavnimOkne::KlikniOk(d);
            });
            ASSERT_NE(z.Projekt->CaryObj.Cary[1].Tloustka, tovarni.Cary[1].Tloustka)
                << "\"Upravit...\" of \"Kategorie prvků\" gave the first category no width of its own";
        }
        const QByteArray sCisly = z.Ulozeno();
        ASSERT_TRUE(z.OtevriZnovu(sCisly)) << "the garden with hand-given numbers did not open again";
    }
    const QByteArray zaklad = z.Ulozeno();
    THlavniOkno &w = *z.Hlavni;
    QStringList bezPrvku, nedostupne, chyby;
    // The program's commands that open a dialog, this part's share of them.
    const tPrikazySDialogem prikazy = okna3D ? tPrikazySDialogem{} : ObjevPrikazy(z, dil, dilu);
    chyby << prikazy.chyby;
    std::vector<tZdroj> vsechny;
    if (okna3D) {
        vsechny = Zdroje3D(z, nedostupne, chyby);
    } else {
        vsechny = ZdrojeOkenAPrvku(z, bezPrvku, dil, dilu);
        vsechny.insert(vsechny.end(), prikazy.zdroje.begin(), prikazy.zdroje.end());
    }
    if (!okna3D) {
        QStringList prochazene;
        for (const tZdroj &a : prikazy.zdroje) prochazene << a.popis;
        std::printf("the program's commands, part %d of %d: %d run, %zu open a dialog to walk (%s), %lld open none, %lld enabled by no "
                    "window and selection (%s); left out: %s\n",
                    dil + 1, dilu, prikazy.spusteno, prikazy.zdroje.size(), qPrintable(prochazene.join(QStringLiteral(", "))),
                    static_cast<long long>(prikazy.bezDialogu), static_cast<long long>(prikazy.nedostupne.size()),
                    qPrintable(prikazy.nedostupne.join(QStringLiteral(", "))), qPrintable(prikazy.vynechane.join(QStringLiteral("; "))));
    }
    ASSERT_GT(vsechny.size(), size_t(4)) << "too few dialogs found to sweep";
    if (dil == 0) {
        for (const QString &k : bezPrvku) std::printf("a kind with a dialog the sample garden holds none of: %s\n", qPrintable(k));
        for (const QString &a : nedostupne) chyby << a + QStringLiteral(": no window and selection of the garden enables it");
        if (!okna3D)
            for (const tVnorenyVynechany &v : kVnoreneVynechane) {
                const tZdroj zdroj{QString(), QString::fromLatin1(v.zdroj.akce), 0, {}, {}, OtevriVnoreny(v.zdroj)};
                QStringList tridy;
                VyberZdroj(z, zdroj);
                SpustZdroj(z, zdroj, [&](QDialog &d) {
                    tridy << QString::fromLatin1(d.metaObject()->className());
                    d.reject();
                });
                if (tridy != QStringList{QString::fromLatin1(v.trida)})
                    chyby << QStringLiteral("\"%1\" of %2, left out as %3 (%4), opens %5")
                                 .arg(QString::fromUtf8(v.zdroj.tlacitko), QString::fromLatin1(v.zdroj.akce), QString::fromLatin1(v.trida),
                                      QString::fromUtf8(v.duvod), tridy.isEmpty() ? QStringLiteral("no dialog") : tridy.join(QStringLiteral(", ")));
            }
    }
    std::set<QString> bezUlozeniVidene, neopravenoVideno, tridyVidene;
    tSouhrn s;
    // This part's share of the plan's dialogs in turn; the 3D windows' few, whose fields differ widely in number (the
    // project's parameters hold a hundred), field by field in turn: each part opens every
    // dialog and walks every dilu-th field of them all.
    std::vector<size_t> moje;
    for (size_t zi = 0; zi < vsechny.size(); ++zi) moje.push_back(zi);
    size_t poradiPole = 0;
    for (size_t zi : moje) {
        // The fields, as the dialog shows them on the garden as it opens.
        QStringList jmena;
        QString titulek, trida;
        const tZdroj *nalezeny = nullptr;
        std::vector<const tZdroj *> moznosti{&vsechny[zi]};
        for (const tZdroj &d : vsechny[zi].dalsi) moznosti.push_back(&d);
        for (const tZdroj *m : moznosti) {
            VyberZdroj(z, *m);
            if (SpustZdroj(z, *m, [&](QDialog &d) {
                    for (QWidget *p : PoleDialogu(d)) jmena << JmenoPole(p);
                    titulek = d.windowTitle();
                    trida = QString::fromLatin1(d.metaObject()->className());
                    d.reject();
                }) == 1) {
                Dokonci(z, *m);
                nalezeny = m;
                break;
            }
            Dokonci(z, *m);
        }
        if (!nalezeny) {
            chyby << vsechny[zi].popis + QStringLiteral(": opened no dialog on any selection that enables it");
            continue;
        }
        const tZdroj &zdroj = *nalezeny;
        ++s.dialogu;
        const QString kdeDialog = QLatin1Char('"') + titulek + QStringLiteral("\" (") + trida + QStringLiteral(", ") + zdroj.popis + QLatin1Char(')');
        for (qsizetype i = 0; i < jmena.size(); ++i) {
            if (okna3D && poradiPole++ % size_t(dilu) != size_t(dil)) continue;
            const QString kde = kdeDialog + QStringLiteral(" | ") + jmena[i];
            // ZPET_POLE narrows a run to the fields whose description holds it (or one of its parts
            // between "|"), to look at a few.
            if (const QStringList jen = qEnvironmentVariable("ZPET_POLE").split(QLatin1Char('|'), Qt::SkipEmptyParts);
                !jen.isEmpty() && std::none_of(jen.cbegin(), jen.cend(), [&kde](const QString &c) { return kde.contains(c); }))
                continue;
            if (qEnvironmentVariableIsSet("ZPET_LADIT")) std::fprintf(stderr, "field: %s\n", qPrintable(kde));
            tridyVidene.insert(trida);
            gVybrano.clear();
            tProjekt *p = z.Projekt;
            IFormularOkna *okno = z.Okna[zdroj.okno].okno;
            // Saved before each field: the status bar then shows what the change alone marks.
            if (!w.TextPanelu(QStringLiteral("Zmeneno")).isEmpty()) {
                z.Aktivuj(okno);
                z.Spust(QStringLiteral("aUlozit"));
            }
            VyberZdroj(z, zdroj);
            const QByteArray pred = Obsah(z), celyPred = z.Ulozeno();
            const tKrokyPred krokyPred(*p);
            QString stav, povolil, objectName, hodnotaPred, hodnotaPo, textPred, odmitnuto;
            bool prijato = false;
            // A number the element keeps within its bounds (an angle of 360° one more) leaves
            // the project as it was: the field gets its next value on a new opening.
            for (int pokus = 0;; ++pokus) {
            if (pokus > 0) {
                stav.clear();
                povolil.clear();
                prijato = false;
                VyberZdroj(z, zdroj);
            }
            z.Zpravy.zaznamy.clear();
            SpustZdroj(z, zdroj, [&](QDialog &d) {
                const std::vector<QWidget *> pole = PoleDialogu(d);
                if (i >= qsizetype(pole.size()) || JmenoPole(pole[size_t(i)]) != jmena[i]) {
                    stav = QStringLiteral("the dialog shows other fields than when it opened first");
                    d.reject();
                    return;
                }
                const QPointer<QWidget> f = pole[size_t(i)];
                objectName = f->objectName();
                if (objectName.isEmpty())
                    if (auto *b = qobject_cast<QAbstractButton *>(f)) objectName = b->text().remove(QLatin1Char('&'));
                if (auto *r = qobject_cast<QRadioButton *>(f); (r && r->isChecked()) || (JePrepinacRadku(f) && PrepinacVsudeZapnuty(f))) {
                    // The chosen button of its group: the group is changed by its others.
                    stav = QStringLiteral("chosen");
                    d.reject();
                    return;
                }
                if (NovePrvky().count(zdroj.akce)) VyberPrvniPolozky(d);
                UkazStranku(f);
                QCoreApplication::processEvents();
                if (!Dostupne(f)) povolil = Zpristupni(d, f, pole);
                if (!Dostupne(f)) {
                    stav = QStringLiteral("unreachable");
                    d.reject();
                    return;
                }
                gVybrano.clear();
                hodnotaPred = Hodnota(f);
                if (auto *e = qobject_cast<QLineEdit *>(f)) textPred = e->text();
                else if (auto *c = qobject_cast<QComboBox *>(f); c && c->lineEdit()) textPred = c->lineEdit()->text();
                const size_t zprav = z.Zpravy.zaznamy.size();
                if (!ZmenPole(z, f, pokus)) {
                    // The program refused it and said why (a picture with no file to keep).
                    if (pokus == 0 && z.Zpravy.zaznamy.size() > zprav) {
                        stav = QStringLiteral("refused");
                        odmitnuto = z.Zpravy.zaznamy.back().text;
                    } else
                        stav = pokus > 0 ? QStringLiteral("no value left") : QStringLiteral("the change did not take in the field");
                    d.reject();
                    return;
                }
                hodnotaPo = Hodnota(f);
                bool zavrenoTlacitkem = false;
                // A number OK refuses (the field keeps the focus) is replaced by the next.
                for (int k = 1; k < 6; ++k) {
                    if (qEnvironmentVariableIsSet("ZPET_LADIT")) std::fprintf(stderr, "  OK on %s\n", qPrintable(Hodnota(f)));
                    const size_t zprav = z.Zpravy.zaznamy.size();
                    if (QPushButton *ok = tZahradaVHlavnimOkne::Tlacitko(d, QStringLiteral("OK"))) QTest::mouseClick(ok, Qt::LeftButton);
                    // A list window that applies each change at once closes by "Zavřít".
                    else if (QAbstractButton *b = TlacitkoZavrit(d)) {
                        zavrenoTlacitkem = true;
                        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
                    }
                    // OK asks whether to fix what goes with the value (a mulch's thickness
                    // with no radius): "Ne" keeps it as typed.
                    if (d.isVisible() && z.Zpravy.zaznamy.size() > zprav && z.Zpravy.zaznamy.back().druh.startsWith(QLatin1String("AnoNe"))) {
                        z.Zpravy.odpovedi.push_back(0);
                        if (QPushButton *ok = tZahradaVHlavnimOkne::Tlacitko(d, QStringLiteral("OK"))) QTest::mouseClick(ok, Qt::LeftButton);
                        z.Zpravy.odpovedi.clear();
                    }
                    if (!d.isVisible() || !f) break;
                    QLineEdit *e = qobject_cast<QLineEdit *>(f);
                    if (auto *c = qobject_cast<QComboBox *>(f); c && c->count() < 2) e = c->lineEdit();
                    const QString dalsi = e ? JinyText(textPred, k) : QString();
                    if (dalsi.isEmpty()) break;
                    Napis(e, dalsi);
                    hodnotaPo = Hodnota(f);
                }
                prijato = !d.isVisible() && (d.result() == QDialog::Accepted || zavrenoTlacitkem);
                if (d.isVisible()) {
                    stav = QStringLiteral("OK refuses the value ") + hodnotaPo;
                    if (qEnvironmentVariableIsSet("ZPET_LADIT"))
                        for (const auto &zz : z.Zpravy.zaznamy) std::fprintf(stderr, "  message: %s\n", qPrintable(zz.text));
                    if (!z.Zpravy.zaznamy.empty()) stav += QStringLiteral(" (\"") + z.Zpravy.zaznamy.back().text + QStringLiteral("\")");
                    d.reject();
                }
            });
            Dokonci(z, zdroj);
            if (pokus > 0 && stav == QStringLiteral("no value left")) {
                // The first value's outcome stands.
                stav.clear();
                prijato = true;
                break;
            }
            if (!stav.isEmpty() || !prijato || Obsah(z) != pred || krokyPred.VzalKrok(*p)) break;
            }
            if (stav == QStringLiteral("chosen")) continue;
            ++s.poli;
            if (stav == QStringLiteral("unreachable")) {
                s.nedosazene << kde;
                continue;
            }
            if (stav == QStringLiteral("refused")) {
                s.odmitnute << kde + QStringLiteral(": \"") + odmitnuto + QLatin1Char('"');
                continue;
            }
            if (!povolil.isEmpty()) ++s.zpristupnenych;
            const QString zmena = QStringLiteral(" (%1 → %2%3)").arg(hodnotaPred, hodnotaPo,
                                                                     povolil.isEmpty() ? QString() : QStringLiteral(", made reachable by ") + povolil);
            if (!stav.isEmpty() || !prijato) {
                chyby << kde + QStringLiteral(": ") + (stav.isEmpty() ? QStringLiteral("the dialog did not close with OK") : stav) + zmena;
                if (Obsah(z) != pred) EXPECT_TRUE(z.OtevriZnovu(zaklad));
                continue;
            }
            const QByteArray po = Obsah(z);
            const bool krok = krokyPred.VzalKrok(*p);
            if (zdroj.akce == kPohled3D) {
                // A field of the view: the window's record keeps it, the garden stays byte for
                // byte and no undo step is taken.
                if (po != pred) chyby << kde + QStringLiteral(": changes the garden, not the view: ") + Rozdil(*z.Projekt, po, pred) + zmena;
                if (krok) chyby << kde + QStringLiteral(": a change of the view takes an undo step") + zmena;
                if (z.Ulozeno() != celyPred) ++s.zmenenych;
                else {
                    bool vypsano = false;
                    for (const tBezUlozeni &b : kBezUlozeni)
                        if (trida == QLatin1String(b.dialog) && objectName == QLatin1String(b.pole)) {
                            vypsano = true;
                            bezUlozeniVidene.insert(trida + QLatin1Char('/') + objectName);
                        }
                    if (vypsano) ++s.bezUlozeni;
                    else chyby << kde + QStringLiteral(": the view the file keeps did not change") + zmena;
                }
                if (Obsah(z) != pred) ASSERT_TRUE(z.OtevriZnovu(zaklad)) << "the garden did not open again after " << kde.toStdString();
                continue;
            }
            if (po == pred) {
                bool vypsano = false;
                for (const tBezUlozeni &b : kBezUlozeni)
                    if (trida == QLatin1String(b.dialog) && objectName == QLatin1String(b.pole)) {
                        vypsano = true;
                        bezUlozeniVidene.insert(trida + QLatin1Char('/') + objectName);
                    }
                if (vypsano) ++s.bezUlozeni;
                else chyby << kde + QStringLiteral(": the change leaves the saved project as it was") + zmena;
                if (krok) chyby << kde + QStringLiteral(": changes nothing and takes an undo step") + zmena;
                // What such a field set lasts as long as the garden is open (how the terrain's
                // window takes its next point): the garden opens anew, so that the next dialog
                // finds it as the user first did.
                if (vypsano) ASSERT_TRUE(z.OtevriZnovu(zaklad)) << "the garden did not open again after " << kde.toStdString();
                continue;
            }
            ++s.zmenenych;
            QStringList vady;
            if (!krok) vady << QStringLiteral("changes the project and takes no undo step: the step leaves the field out (") + Rozdil(*z.Projekt, po, pred) + QLatin1Char(')');
            if (w.TextPanelu(QStringLiteral("Zmeneno")) != QStringLiteral("Změněn")) vady << QStringLiteral("the status bar does not show the project changed");
            if (krok) {
                // A 3D window offers no Undo: the user turns to the plan.
                IFormularOkna *vOkne = Je3D(okno) ? z.Okna.front().okno : okno;
                auto *plan = dynamic_cast<TZobrazeniForm *>(vOkne);
                const auto klavesa = [&](Qt::Key k, Qt::KeyboardModifier m) {
                    // The main window itself in front, not the colour picker a swatch left
                    // behind (its parent counts as active while it is): the keys go where the
                    // user presses them.
                    w.activateWindow();
                    EXPECT_TRUE(Cekani::Dockej([&] { return QApplication::activeWindow() == &w; }));
                    z.Aktivuj(vOkne);
                    if (plan) QTest::keyClick(plan->PaintBox(), k, m);
                };
                z.Zpravy.zaznamy.clear();
                klavesa(Qt::Key_Z, Qt::ControlModifier);
                if (qEnvironmentVariableIsSet("ZPET_LADIT"))
                    for (const auto &zz : z.Zpravy.zaznamy) std::fprintf(stderr, "  message: %s\n", qPrintable(zz.text));
                if (const QByteArray zpet = Obsah(z); zpet != pred) {
                    vady << QStringLiteral("Ctrl+Z does not give back the saved project: ") + Rozdil(*z.Projekt, zpet, pred);
                    if (qEnvironmentVariableIsSet("ZPET_LADIT")) {
                        std::fprintf(stderr, "  undo place %d of %d, active window %s, focus %s\n", p->UndoZaznamy.AktPozice, p->UndoZaznamy.Count(),
                                     QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none",
                                     QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
                        for (auto [n, b] : {std::pair{"pred", &pred}, std::pair{"po", &po}, std::pair{"zpet", &zpet}}) {
                            QFile f(QStringLiteral("/tmp/pole_%1.bin").arg(QLatin1String(n)));
                            if (f.open(QIODevice::WriteOnly)) f.write(*b);
                        }
                    }
                }
                klavesa(Qt::Key_Backspace, Qt::AltModifier);
                if (const QByteArray znovu = Obsah(z); znovu != po) {
                    vady << QStringLiteral("Alt+Backspace does not give back what the field made: ") + Rozdil(*z.Projekt, znovu, po);
                    if (qEnvironmentVariableIsSet("ZPET_LADIT"))
                        for (auto [n, b] : {std::pair{"pred", &pred}, std::pair{"po", &po}, std::pair{"znovu", &znovu}}) {
                            QFile f(QStringLiteral("/tmp/pole_%1.bin").arg(QLatin1String(n)));
                            if (f.open(QIODevice::WriteOnly)) f.write(*b);
                        }
                }
                klavesa(Qt::Key_Z, Qt::ControlModifier);
            }
            for (const QString &v : vady) {
                const QString klic = trida + QLatin1Char('/') + objectName + QStringLiteral(": ") + v.section(QLatin1Char(':'), 0, 0);
                if (kNeopraveno.count(klic)) {
                    neopravenoVideno.insert(klic);
                    std::printf("known, not mended: %s: %s%s\n", qPrintable(kde), qPrintable(v), qPrintable(zmena));
                } else {
                    chyby << kde + QStringLiteral(": ") + v + zmena;
                }
            }
            // A new element's dialog may change how the window takes the next element, which
            // no step keeps (the terrain asking for a new point's height): the garden opens anew,
            // so the next field finds the dialog as the user first did.
            bool jenRelace = false;
            for (const tBezUlozeni &b : kBezUlozeni) jenRelace = jenRelace || (trida == QLatin1String(b.dialog) && objectName == QLatin1String(b.pole));
            if (Obsah(z) != pred || (jenRelace && NovePrvky().count(zdroj.akce)))
                ASSERT_TRUE(z.OtevriZnovu(zaklad)) << "the garden did not open again after " << kde.toStdString();
        }
    }
    // A listed row whose dialog this part walked and which passed: mended, off the list.
    for (const QString &k : kNeopraveno)
        if (!neopravenoVideno.count(k) && tridyVidene.count(k.section(QLatin1Char('/'), 0, 0)))
            chyby << k + QStringLiteral(": listed as not mended, but passes now");
    for (const QString &n : s.nedosazene) std::printf("greyed or hidden whatever is changed beside it: %s\n", qPrintable(n));
    for (const QString &n : s.odmitnute) std::printf("the dialog refused the change, saying why: %s\n", qPrintable(n));
    std::printf("fields of dialogs%s, part %d of %d: %d dialogs, %d fields (%d changed the project, %d listed as keeping nothing, "
                "%d made reachable by a change beside them, %lld greyed or hidden); %lld ms\n",
                okna3D ? " of the 3D windows" : "", dil + 1, dilu, s.dialogu, s.poli, s.zmenenych, s.bezUlozeni, s.zpristupnenych,
                static_cast<long long>(s.nedosazene.size()), static_cast<long long>(cas.elapsed()));
    if (qEnvironmentVariable("ZPET_POLE").isEmpty()) EXPECT_GT(s.zmenenych, 0);
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}

} // namespace KazdePoleDialogu
