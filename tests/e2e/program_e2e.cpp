// The real program (its own main, built in as HortanaMain) with a user at the keyboard and
// mouse: once the main window made by the real start-up sequence is fully started, a scenario
// chosen by HORTANA_E2E drives it through QTest events on its real widgets only.
//   kresli   new project, working layer, a path, a paved area and a flower bed drawn vertex
//            by vertex, one element dragged, undo, redo; a fence, a building moved by the move
//            dialog and given a window (right click, F8, "Okno"), a bench, a text with a leader,
//            a dimension lengthened by its end; a perspective window whose camera is typed in,
//            the tree's pixels where the hand projection puts it; a terrain of four points with
//            contours, switched on from a perspective window at 1280 x 800 into its pixels; the
//            layout with a title block, legend and north arrow to PDF, whose texts stand at
//            their heights and whose clipped hedge at its width; the plant list,
//            flowering overview and list of all elements to spreadsheets; saved as
//            HORTANA_E2E_SOUBOR through the save dialog, the program closed
//   kontrola the project opened from the command line is written out, the program closed
//   poskozeny a damaged project opened from the menu
//   schranka  garbage of the program's own clipboard type pasted into the plan
//   ukonceni  SIGTERM while the save dialog is open; the program ends without a question,
//            the changes in an autosave copy
//   obnova_pad  a project saved as HORTANA_E2E_SOUBOR, changed, autosaved by the window's
//            timer handler; then the process kills itself (SIGKILL)
//   obnova    the next start: the recovery dialog lists the copy and two more beside it, each
//            of its items is clicked (ProjdiObnovu), which deletes the two; then "Pokračovat"
//            and Yes; the
//            recovered project written out, Ctrl+S, a further autosave into the recovered copy,
//            closed without saving
//   obnova_storno  the recovery dialog cancelled: nothing opened, the program closed
//   ukazka    the start's switch panel opens the quiz in learning mode, which is closed, and
//            then designs; "Otevřít ukázkový projekt...": the first sample of the built
//            archive opened
//   zahrada_ukazka  the sample garden opened from the command line holds every kind the
//            program keeps; its element list written out, it is saved as HORTANA_E2E_ULOZIT,
//            the program closed
//   zavlahy   new project; a sprinkler model added to the catalogue ("Zavlažovací systémy..."),
//            a sprinkler taking it from the picker its dialog opens, a pipe drawn from it, the
//            section given a colour ("Označení závlah..."), the bill of materials (its menu
//            item), its "Tisk" and the preview's PDF export; the sums the PDF must show and
//            the element list written out; saved as HORTANA_E2E_SOUBOR, the program closed
//   prikazy  the command sweep of pruchod_prikazu.cpp in the window kind HORTANA_E2E_OKNO
//   nabidky  the menu sweep: the sample garden named on the command line (else the archive's
//            first sample) opened; in its plan window, a print layout's
//            window, a terrain window, an axonometric and a perspective window in turn, every
//            action of the main window's table is run, then the actions still disabled with
//            an element of each kind selected; every window it opens is answered with Esc (its
//            Cancel) and every window it leaves is closed; an action that changed the elements,
//            terrains or layouts is undone, which must restore them byte for byte; no action
//            may stay disabled everywhere but those listed, and every action that a window
//            enables must sit in a menu, a toolbar, a button, a pane or a key (but those
//            that end the program or close their window); every window met must fit the
//            screen with its buttons and show no mnemonic "&" as a character. What each action showed, the
//            disabled actions and the failures go to nabidky.log. Before a window is answered,
//            its buttons (on every page) that may open a further window are clicked once per
//            window class, and what they open is checked and answered alike; the element
//            properties run with one element of each kind. Last, the windows that open only
//            after a choice made in another (the user symbol editors, the databank record
//            editor's drawing windows, the quiz's chosen plants) are reached by steering the
//            windows on the way as a user does (see VedeneKroky).
//            Afterwards the windows no action opens alone are reached as a user reaches them
//            (OknaPoPruchodu), file dialogs checked with their folder's rows; every window
//            class of the sources must have been met, or be named with why not
// Every run answers the start's switch panel with "Projektovat".
// The element-list streams and a log of every window the program showed go to the folder
// HORTANA_E2E_VYSTUP; the exit code is the program's, and a failed step kills the run after
// printing "FAIL: ...".
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QCompleter>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QMessageBox>
#include <QMimeData>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPainter>
#include <QScreen>
#include <QImage>
#include <map>
#include <set>
#include <typeinfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "tests/common/CtyriBodyTerenu.h"
#include "tests/common/KontrolaOken.h"
#include "CestyBuildu.h"
#include "tests/e2e/PruchodPrikazu.h"
#include <csignal>
#include <cstdlib>
#if HORTANA_E2E_XCB
#include <xcb/xcb.h>
#endif
#include <cstdio>
#include <unistd.h>
#include <deque>
#include <functional>
#include <memory>

#include "core/Obalky.h"
#include "core/Stream.h"
#include "dialogs/annotations/ui/VyberSrafovani.h"
#include "plantdb/ui/DatabankaRostlin.h"
#include "dialogs/features/ui/RostlinaForm.h"
#include "dialogs/features/ui/VysadbyForm.h"
#include "dialogs/features/ui/ZpevnenaPlochaForm.h"
#include "dialogs/features/ui/ZavlahyForm.h"
#include "dialogs/features/ui/ObjektNaZdiForm.h"
#include "dialogs/features/ui/StavbyForm.h"
#include "dialogs/features/ui/TextForm.h"
#include "planview/ui/PosunPrvkuForm.h"
#include "planview/ui/ZobrazeniPerspForm.h"
#include "dialogs/features/ui/PohledKameryForm.h"
#include <QOpenGLWidget>
#include "terrain3d/ui/BodTerenuForm.h"
#include "terrain3d/ui/SpravceTerenuForm.h"
#include "elements/landscape/Kamen.h"
#include "elements/landscape/KotaVykresu.h"
#include "elements/structures/Oploceni.h"
#include "elements/structures/Stavby.h"
#include "elements/landscape/VolnyText.h"
#include "elements/landscape/ZahradniPrvky.h"
#include "elements/landscape/Zavlahy.h"
#include "printing/reports/ui/NahledSestavy.h"
#include "printing/reports/ui/rZavlahy.h"
#include "printing/reports/ui/PrehledKveteni.h"
#include "printing/reports/ui/SeznamVsechPrvku.h"
#include "core/ui/Barva.h"
#include "shell/ui/nastaveni/ZavlahyOznaceni.h"
#include "survey/ZavlahyDb.h"
#include "survey/ui/DbfZavlahy.h"
#include "core/ui/DrawGrid.h"
#include "elements/landscape/Komunikace.h"
#include <QRadioButton>
#include <QTreeWidget>
#include <QTableWidget>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QStyleOptionViewItem>
#include <optional>
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/Prvky1.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "elements/landscape/Vysadby.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/CislovaniRostlin.h"
#include "dialogs/features/ui/OblastTiskuForm.h"
#include "planview/ui/ZobrazeniForm.h"
#include "printing/OblastTisku.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/reports/PripojeneFotky.h"
#include "printing/reports/ui/LegendaZobraz.h"
#include "printing/ui/ExportPdfForm.h"
#include "project/Projekt.h"
#include "project/prikazy/SchrankaPrvku.h"
#include "core/ConfigDat.h"
#include "shell/ui/AutoLoadForm.h"
#include "shell/ui/PrepinaciPanelForm.h"
#include "shell/ui/UvodniObrazovkaForm.h"
#include "survey/zkouseni/ui/ZkouseniForm.h"
#include "dialogs/features/ui/ZnackyForm.h"
#include "elements/landscape/UzivatelskeZnacky.h"
#include "plantdb/ui/DrevinyEditor.h"
#include "plantdb/ui/DrevinyPodDialogy.h"
#include "plantdb/ui/VyberKresebRostlin.h"
#include "shell/ui/HlavniOkno.h"
#include "shell/Akce.h"
#include "printing/ui/RozvrzeniForm.h"
#include "project/KodyPrvku.h"
#include "project/Lomenice.h"
#include "terrain3d/Teren.h"
#include "tests/common/KontrolaPdf.h"
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>
#include "canvas/textury/TexturyDat.h"
#include "canvas/ui/frMaterial.h"
#include "canvas/ui/frMaterialUkazka.h"
#include "canvas/ui/InformaceOVyrobci.h"
#include "canvas/ui/MaterialVyber.h"
#include "canvas/ui/ProhlizecObrazku.h"
#include "canvas/ui/TexturaVlastni.h"
#include "dialogs/features/ui/frFotografieKPrvku.h"
#include "planview/ui/VrstvyForm.h"
#include "project/Vrstvy.h"
#include "planview/ui/VyberEditovanehoForm.h"
#include "shell/ui/nastaveni/MaleDialogyProjektu.h"
#include "shell/ui/nastaveni/NastaveniForm.h"
#include "survey/ui/Fotoaparat.h"
#include "tests/common/Cekani.h"
#include "tests/common/Hlidac.h"

int HortanaMain(int argc, char **argv);

namespace {

QString Vystup(const QString &soubor) { return qEnvironmentVariable("HORTANA_E2E_VYSTUP") + QLatin1Char('/') + soubor; }

void Zaznam(const QString &radek) {
    QFile f(Vystup(QStringLiteral("dialogy.log")));
    if (f.open(QIODevice::Append)) f.write((radek + QLatin1Char('\n')).toUtf8());
}

[[noreturn]] void Selhani(const QString &proc) {
    std::fprintf(stderr, "FAIL: %s\n", qPrintable(proc));
    std::fflush(stderr);
    ::kill(::getpid(), SIGKILL);
    std::_Exit(1);
}

#define OVER(podminka, zprava) \
    do {                       \
        if (!(podminka)) Selhani(zprava); \
    } while (0)

THlavniOkno *Okno() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *h = qobject_cast<THlavniOkno *>(w)) return h;
    return nullptr;
}

// What a user answers in the program's modal windows: a file dialog gets the file name
// typed in; the plant picker gets the plant's name typed into its search field and Enter;
// a plant dialog, once its picker has closed with a plant, is logged with the plant and
// confirmed; every other window (a question, a warning, an element's property dialog) is
// logged and answered with Enter, its default button.
QString gJmenoProUlozeni;
QString gHledanaRostlina;
// The clipped hedge's width typed into the row planting's dialog: metres, with the decimal
// separator of the user's locale.
QString SirkaPlotuText() { return QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("84"); }
// The hatching pattern the user picked for the paved area, by its name.
QString gNazevSrafy;
// Where the plan area goes on the sheet, in millimetres as typed.
std::pair<QString, QString> gUmisteniOblasti;
// The irrigation scenario's sprinkler model and section.
const QString gModelZavlahy = QStringLiteral("Xrainy 5");
const QString gSekceZavlah = QStringLiteral("Sever");
// The first file dialog is not filled in: the program gets SIGTERM while it is open.
bool gSigtermVDialogu = false;
// The menu sweep: every window an action opens is cancelled and noted under the action.
bool gPruchod = false;
QString gPruchodAkce;
QStringList gPruchodHlaseni;
// What the windows it met showed wrong: off the screen, or a mnemonic "&" as a character.
QStringList gPruchodVzhled;
// The classes of every window, dialog, panel and dock the sweep looked at.
std::set<QString> gPruchodTridy;
// While an action runs, every turn of the event loops it runs is counted: one that waits on its
// own for the user (a tool that picks a point) with no window open gets Esc after enough turns,
// as the user presses it when nothing seems to happen. Turns, not time: a loaded machine
// turns as many before it, and a quiet one does not sit out seconds.
bool gPruchodBezi = false;
int gPruchodTiku = 0;
int gPruchodEsc = 0;
constexpr int kPruchodTikuDoEsc = 400;
// A step after the sweep answers its windows itself: the usual answers below wait, but for a
// file dialog the step has looked at and handed over ("e2ePredano"), which gets its name typed.
bool gKrokObsluhuje = false;
// The building's dialog opened by a right click goes on with F8 to the wall-object editor,
// where "Okno" adds a window.
bool gOknoDoStavby = false;
// The offsets typed into the next move dialog ("Posun prvků...").
std::pair<QString, QString> gPosun;

// Letters taken twice in one of the program's own windows, on any page of it, and its
// buttons and menu items without a letter; Qt's own dialogs (printing, page setup, files)
// carry Qt's translations, which the program does not write.
QStringList KolizeMnemonikProgramu(QWidget *okno) {
    static const QStringList qtDialogy = {QStringLiteral("QPrintDialog"), QStringLiteral("QPageSetupDialog"),
                                          QStringLiteral("QPrintPreviewDialog"), QStringLiteral("QFileDialog"),
                                          QStringLiteral("QColorDialog"), QStringLiteral("QFontDialog")};
    for (const QMetaObject *m = okno->metaObject(); m; m = m->superClass())
        if (qtDialogy.contains(QString::fromLatin1(m->className()))) return {};
    return KontrolaOken::PismenaNaStrankach(okno);
}
// The terrain manager makes a new terrain ("Nový model terénu"); the heights typed into the
// point dialogs, one for each new point.
bool gNovyTeren = false;
QStringList gVyskyBodu;
// The camera typed into the next perspective settings: eye X, Y and the turn.
QStringList gKamera;
// The text typed into the next text dialog, its leader line switched on.
QString gTextSOdkazem;
// The next file dialog is cancelled (the user only looks).
bool gZrusitSouborovyDialog = false;
// "Not saved, save it?" is answered No.
bool gNeukladat = false;
// The name is typed into the name field with the focus in it, as a user clicks into the field
// first. While the path is typed, the dialog selects every folder on the way in its list and
// lets go of the earlier ones only while the field has the focus; typed with the focus
// elsewhere (on the accept button after a click), the folders stay selected and the dialog
// opens the first of them instead of the file.
void NapisJmeno(QFileDialog *fd, QLineEdit *jmeno) {
    fd->activateWindow();
    QTest::mouseClick(jmeno, Qt::LeftButton);
    if (!jmeno->hasFocus()) jmeno->setFocus(Qt::MouseFocusReason);
    jmeno->selectAll();
    QTest::keyClicks(jmeno, gJmenoProUlozeni);
}

// The geometry the X server gives a window, or an empty one where there is no X server.
QRect GeometrieNaServeru(QWidget *okno) {
#if HORTANA_E2E_XCB
    if (auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>(); x11 && okno->windowHandle()) {
        xcb_connection_t *spojeni = x11->connection();
        const xcb_window_t id = xcb_window_t(okno->windowHandle()->winId());
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
            xcb_get_geometry_reply(spojeni, xcb_get_geometry(spojeni, id), nullptr), &std::free);
        if (g) return QRect(g->x, g->y, g->width, g->height);
    }
#else
    (void)okno;
#endif
    return {};
}

// What the window system answered to the program's own requests (a window created, resized,
// moved) is delivered before a window is measured. Without a window manager, a window the
// program maximizes before it shows it is now and then reported for a moment at the size it
// was created with (100 x 30), below its own least size, until the notice of its real size
// comes in. Each round asks the X server for the window's size (the answer comes after every
// notice sent before it) and delivers what came; the rounds end once the program's window
// has the server's size and no less than its least size. The count of rounds only stops a
// window that never settles, which is then measured as it is.
void UsadOkna(QWidget *okno = nullptr) {
    for (int kolo = 0; kolo < 100; ++kolo) {
        const QRect naServeru = okno ? GeometrieNaServeru(okno) : QRect();
        Cekani::Obehni();
        if (!okno || !okno->isVisible() || naServeru.isNull()) return;
        const QSize nejmene = okno->minimumSize().expandedTo(QSize(1, 1));
        if (okno->size() == naServeru.size() && okno->width() >= nejmene.width() && okno->height() >= nejmene.height()) return;
    }
}

// A window's buttons tried as a user tries them, for the windows they open: every button of
// every page that may lead further is clicked with the pointer, once per window class. What it
// opens modally is looked at and cancelled by the sweep's handler below (and tried in its turn);
// a window it leaves open is looked at here and closed. Buttons that would end the window,
// commit or throw something away, or start a job are left alone: they open nothing to look at.
std::set<QString> gPruchodZkousene;
int gPruchodHloubka = 0;
// Named buttons already tried: a frame shared by many dialogs (a material's or a hatching's
// button) opens the same window from each of them, and is tried in the first only.
std::set<QString> gPruchodTlacitka;

bool TlacitkoKVyzkouseni(QAbstractButton *b, QWidget *okno) {
    // (A window of the project stands in the main window: its buttons share the main window.)
    if (!b->isVisible() || !b->isEnabled() || b->isCheckable() || b->window() != okno->window()) return false;
    if (b->objectName().startsWith(QStringLiteral("qt_"))) return false;
    if (auto *pb = qobject_cast<QPushButton *>(b); pb && (pb->menu() || pb->isDefault())) return false;
    auto *tb = qobject_cast<QToolButton *>(b);
    if (tb && (tb->menu() || (tb->defaultAction() && (tb->defaultAction()->menu() || tb->defaultAction()->isCheckable()))))
        return false;
    // The answers of a button box, the arrows of a tab bar or a scroll area, a cell's editor.
    for (QWidget *r = b->parentWidget(); r && r != okno; r = r->parentWidget())
        if (qobject_cast<QDialogButtonBox *>(r) || qobject_cast<QTabBar *>(r) || qobject_cast<QAbstractItemView *>(r))
            return false;
    const QString text = (KontrolaOken::BezMnemoniky(b->text()) + QLatin1Char(' ') + b->toolTip()).toLower();
    static const QStringList kNe{
        QStringLiteral("ok"),         QStringLiteral("storno"),   QStringLiteral("zavřít"),  QStringLiteral("zrušit"),
        QStringLiteral("konec"),      QStringLiteral("použít"),   QStringLiteral("odstran"), QStringLiteral("smazat"),
        QStringLiteral("vymazat"),    QStringLiteral("uložit"),   QStringLiteral("spustit"), QStringLiteral("odpojit"),
        QStringLiteral("tovární"),    QStringLiteral("úklid"),    QStringLiteral("hotovo"),  QStringLiteral("dokončit"),
        QStringLiteral("vyprázdnit"), QStringLiteral("přijmout"),
        QStringLiteral("animac"),     QStringLiteral("start"),    QStringLiteral("přerušit"),
        // A record editor's step to the neighbouring record ends it for another record.
        QStringLiteral("předchozí"), QStringLiteral("následující"),
    };
    // A picker's own answer ("Vybrat" alone; "Vybrat profil..." opens a window).
    if (KontrolaOken::BezMnemoniky(b->text()).trimmed().toLower() == QStringLiteral("vybrat")) return false;
    // Each word of the caption and tip: a short one whole ("OK", not "oken"), a longer one by
    // its stem ("odstranit", "odstranění").
    static const QRegularExpression mezi(QStringLiteral("[^\\p{L}]+"));
    for (const QString &slovo : text.split(mezi, Qt::SkipEmptyParts))
        for (const QString &n : kNe)
            if (slovo == n || (n.size() > 3 && slovo.startsWith(n))) return false;
    return true;
}

void VyzkousejTlacitka(QWidget *okno);

// A window the sweep met left open, looked at once it has settled as a user on the sweep's
// screen sees it (its buttons on the screen, no mnemonic "&" shown as a character nor one
// letter taken twice, every text whole on every page), and its buttons tried. Delivering the
// window system's notices may close it on the way.
void ProhledniNoveOkno(const QPointer<QWidget> &t) {
    if (t) UsadOkna(t);
    if (!t || !t->isVisible()) return;
    gPruchodTridy.insert(KontrolaOken::TridaOkna(t));
    for (const QString &c : KontrolaOken::MimoObrazovku(t) + KontrolaOken::ViditelneAmpersandy(t) + KolizeMnemonikProgramu(t) +
                                KontrolaOken::OrezaneTextyNaStrankach(t))
        gPruchodVzhled << gPruchodAkce + QStringLiteral(" | ") + t->windowTitle() + QStringLiteral(": ") + c;
    VyzkousejTlacitka(t);
}

void VyzkousejTlacitka(QWidget *okno) {
    // Qt's own dialogs (questions, files, colours, printers) are not ours to try. (By the class
    // it was made as: a window of ours without a meta-object of its own names Qt's class.) The
    // program's file dialog is Qt's with the program's answer to OK: its buttons are Qt's, and
    // its "Vytvořit novou složku" would make a folder wherever the dialog opened.
    const QString trida = KontrolaOken::TridaOkna(okno);
    if (trida.startsWith(QLatin1Char('Q'))) return;
    for (const char *qt : {"QFileDialog", "QColorDialog", "QFontDialog", "QMessageBox", "QInputDialog", "QProgressDialog",
                           "QAbstractPrintDialog", "QPageSetupDialog", "QPrintPreviewDialog"})
        if (okno->inherits(qt)) return;
    if (gPruchodHloubka >= 5 || !gPruchodZkousene.insert(trida).second) return;
    ++gPruchodHloubka;
    QPointer<QWidget> o(okno);
    const auto zkus = [&] {
        QList<QPointer<QWidget>> tlacitka;
        for (QWidget *b : o->findChildren<QWidget *>()) {
            if (auto *t = qobject_cast<QAbstractButton *>(b)) {
                if (TlacitkoKVyzkouseni(t, o)) tlacitka << b;
            } else if (b->testAttribute(Qt::WA_SetCursor) && b->cursor().shape() == Qt::PointingHandCursor &&
                       b->isVisible() && b->isEnabled() && b->window() == o->window() && !qobject_cast<QAbstractItemView *>(b->parentWidget())) {
                // A picture or a strip the pointer turns into a hand over: the user clicks it.
                tlacitka << b;
            }
        }
        for (const QPointer<QWidget> &b : tlacitka) {
            if (!o || !o->isVisible()) return;
            // A window of the program that is modal takes the click only while it is on top.
            if (QWidget *m = QApplication::activeModalWidget(); m && m != o) continue;
            if (!b || !b->isVisible() || !b->isEnabled()) continue;
            if (!b->objectName().isEmpty()) {
                // Named by the program's own widget that holds it: the shared frame, or the
                // window itself.
                QString drzitel;
                for (QWidget *r = b->parentWidget(); r && drzitel.isEmpty(); r = r == o ? nullptr : r->parentWidget())
                    if (const QString t = KontrolaOken::TridaOkna(r); !t.startsWith(QLatin1Char('Q'))) drzitel = t;
                const auto *bt = qobject_cast<QAbstractButton *>(b.data());
                if (!gPruchodTlacitka.insert(drzitel + QLatin1Char('|') + b->objectName() + QLatin1Char('|') + (bt ? bt->text() : QString())).second)
                    continue;
            }
            std::set<QWidget *> predTim;
            for (QWidget *t : QApplication::topLevelWidgets())
                if (t->isVisible()) predTim.insert(t);
            const QString akce = gPruchodAkce;
            const auto *bt = qobject_cast<QAbstractButton *>(b.data());
            const QString text = bt ? KontrolaOken::BezMnemoniky(bt->text()) : QString();
            const QString jmeno = text.isEmpty() ? b->toolTip() : text;
            gPruchodAkce = akce + QStringLiteral(" → ") + trida + QStringLiteral(" \"") + (jmeno.isEmpty() ? b->objectName() : jmeno) + QLatin1Char('"');
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            // What the click posted (a window shown from the event loop) is delivered first.
            Cekani::Obehni();
            QList<QPointer<QWidget>> nova;
            for (QWidget *t : QApplication::topLevelWidgets())
                if (t->isVisible() && !predTim.count(t) && !qobject_cast<QMenu *>(t) && t != o && !t->isModal()) nova << t;
            for (const QPointer<QWidget> &t : nova) {
                ProhledniNoveOkno(t);
                if (t) t->close();
            }
            gPruchodAkce = akce;
        }
    };
    // Every page of its tab widgets, turned by a click on the tab, and last the page it opened
    // on.
    if (o)
        for (QTabWidget *tw : o->findChildren<QTabWidget *>()) {
            if (!o || !o->isVisible()) break;
            if (!tw->isVisible()) continue;
            const int byla = tw->currentIndex();
            for (int i = 0; i < tw->count() && o && o->isVisible(); ++i) {
                if (i == byla || !tw->isTabEnabled(i) || !tw->isTabVisible(i)) continue;
                QTest::mouseClick(tw->tabBar(), Qt::LeftButton, {}, tw->tabBar()->tabRect(i).center());
                if (tw->currentIndex() == i) zkus();
            }
            if (o && tw->currentIndex() != byla)
                QTest::mouseClick(tw->tabBar(), Qt::LeftButton, {}, tw->tabBar()->tabRect(byla).center());
        }
    if (o && o->isVisible()) zkus();
    --gPruchodHloubka;
}

// Windows the sweep steers instead of cancelling, to reach what opens only after a choice
// made in them (a kind chosen with OK, a row picked, an option ticked): each step waits until
// a window of its class is the modal one on top and does there what a user does. The handler
// looks at every window first as ever; a window no step waits for is answered as ever.
struct tKrokVedeni {
    QString trida;
    std::function<void(QDialog *)> akce;
};
std::deque<tKrokVedeni> gVedeni;
// While steered steps run, the context menus they open stay open for them.
bool gVedeniBezi = false;
// While a steered step closes its window, the question whether to throw its changes away is
// answered Yes.
bool gVedeniZahodit = false;

bool PruchodVede(QWidget *m) {
    auto *d = qobject_cast<QDialog *>(m);
    if (!d) return false;
    if (auto *mb = qobject_cast<QMessageBox *>(m); mb && gVedeniZahodit && !mb->property("e2eVedeno").toBool()) {
        if (QAbstractButton *ano = mb->button(QMessageBox::Yes)) {
            mb->setProperty("e2eVedeno", true);
            gPruchodHlaseni << gPruchodAkce + QStringLiteral(" | Ano");
            QPointer<QAbstractButton> b(ano);
            QTimer::singleShot(0, mb, [b] {
                if (b) QTest::mouseClick(b, Qt::LeftButton);
            });
            return true;
        }
    }
    if (gVedeni.empty() || gVedeni.front().trida != KontrolaOken::TridaOkna(m)) return false;
    const std::function<void(QDialog *)> akce = std::move(gVedeni.front().akce);
    gVedeni.pop_front();
    QPointer<QDialog> dd(d);
    QTimer::singleShot(0, d, [dd, akce] {
        if (dd && dd->isVisible()) akce(dd);
    });
    return true;
}

// The windows only the start shows (the recovery of autosaved copies, the welcome screen), as
// the menu sweep looks at its windows: off the screen, a mnemonic "&" shown, a text cut. A window
// sized by its contents (poObsahu: the recovery dialog) is also measured as it would open on the
// smallest screen the program serves, 1280 x 800, whatever screen this run has; the welcome
// screen sizes itself to its screen, and the sweep meets it on one of 1280 x 800. The run fails
// on the first such window, naming what is wrong.
void ZkontrolujOknoStartu(QWidget *m, bool poObsahu) {
    const QString trida = KontrolaOken::TridaOkna(m);
    QPointer<QWidget> hlidane(m);
    UsadOkna(m);
    if (!hlidane || !hlidane->isVisible()) Selhani(trida + QStringLiteral(" closed itself before it could be looked at"));
    QStringList chyby = KontrolaOken::MimoObrazovku(m) + KontrolaOken::ViditelneAmpersandy(m) + KontrolaOken::OrezaneTexty(m);
    if (poObsahu) {
        const QSize bylo = m->size();
        m->setAttribute(Qt::WA_Resized, false);
        chyby += KontrolaOken::NevejdeSe(m);
        m->resize(bylo);
    }
    Zaznam(QStringLiteral("zkontrolováno: ") + KontrolaOken::TridaOkna(m));
    if (!chyby.isEmpty())
        Selhani(KontrolaOken::TridaOkna(m) + QStringLiteral(" \"") + m->windowTitle() + QStringLiteral("\": ") + chyby.join(QStringLiteral("; ")));
}

// What the user sees of the plan behind the start's switch panel, read from the X server's
// pixels: the plan window painted as it paints itself, never a hole left unpainted. An empty
// plan shows its working area's colour, a garden its drawing over it (an unpainted window is
// black, which is the factory colour of the plan's dark working area: so a garden must show
// more than that one colour, however little of the view it covers). The pixels the panel and
// the other windows cover are left out.
void ZkontrolujPlanZaPanelem(QWidget *panel) {
    THlavniOkno *h = Okno();
    auto *plan = h ? dynamic_cast<TZobrazeniForm *>(h->AktivniOkno()) : nullptr;
    OVER(plan && plan->Okno().Projekt, QStringLiteral("no plan window behind the switch panel"));
    const QWidget *plocha = plan->PaintBox();
    const QRect oblast(plocha->mapToGlobal(QPoint(0, 0)), plocha->size());
    QList<QRect> zakryto;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != h && w->isVisible()) zakryto << w->frameGeometry();
    const QRgb pozadi = ConfigDat::Config().DejBarevneSchema(plan->Okno().Info.fTypOkna).BarvaPlochyBgra | 0xFF000000u;
    const bool prazdny = plan->Okno().Projekt->VsechnyPrvky.Count() == 0;
    int vsech = 0, jinych = 0;
    QElapsedTimer cas;
    cas.start();
    const bool ok = Cekani::Dockej([&] {
        QImage obraz = panel->screen()->grabWindow(0, oblast.x(), oblast.y(), oblast.width(), oblast.height())
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
        // Every pixel counts (a small garden may cover a few of them); the covered ones are
        // painted over in the working area's colour.
        {
            QPainter p(&obraz);
            for (const QRect &r : zakryto) p.fillRect(r.translated(-oblast.topLeft()), QColor(pozadi));
        }
        vsech = int(obraz.width()) * obraz.height();
        jinych = 0;
        for (int y = 0; y < obraz.height(); ++y) {
            const QRgb *radek = reinterpret_cast<const QRgb *>(obraz.constScanLine(y));
            for (int x = 0; x < obraz.width(); ++x)
                if ((radek[x] | 0xFF000000u) != pozadi) ++jinych;
        }
        return vsech > 0 && (prazdny ? jinych == 0 : jinych > 0);
    }, 30000);
    std::printf("behind the switch panel: %s plan, %d of %d pixels other than its working area %s (read in %lld ms)\n",
                prazdny ? "empty" : "drawn", jinych, vsech, qPrintable(QColor(pozadi).name()), qint64(cas.elapsed()));
    OVER(ok, QStringLiteral("behind the switch panel the %1 plan shows %2 of %3 pixels other than its working area %4")
                 .arg(prazdny ? QStringLiteral("empty") : QStringLiteral("drawn"))
                 .arg(jinych)
                 .arg(vsech)
                 .arg(QColor(pozadi).name()));
}

// A file dialog once it shows its folder's rows, which come from a thread after it opens, and
// has laid them out: false when the folder holds subfolders or files its filter lets through
// and none is shown.
bool CekejNaRadkySlozky(QFileDialog *d) {
    auto *strom = d->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!strom) return true;
    QStringList filtr;
    static const QRegularExpression vzory(QStringLiteral("\\(([^)]*)\\)"));
    if (const auto z = vzory.match(d->selectedNameFilter()); z.hasMatch())
        filtr = z.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QDir slozka(d->directory().absolutePath());
    const bool neprazdna = !slozka.entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty() ||
                           !slozka.entryList(filtr, QDir::Files).isEmpty();
    if (neprazdna) Cekani::Dockej([strom] { return strom->model() && strom->model()->rowCount(strom->rootIndex()) > 0; });
    Cekani::Obehni();
    return !neprazdna || strom->model()->rowCount(strom->rootIndex()) > 0;
}

// The recovery dialog swept as the command sweep sweeps a dialog, through the window with the
// pointer: the menu the right button opens on each row and on the list's empty area, each of
// its items; each push and tool button as the dialog opened, with each row marked, with the
// mark taken off again (Ctrl and a click) and with no copy checked; each row's check box.
// Every enabled item must do something the user sees: change the list, delete a copy, show a
// window or ask; its question is answered with Storno, which must leave the list and the
// folder's files as they were, and a question about a copy must name the one the user marked.
// Then each item that asked about a copy deletes one of the copies beside the scenario's own
// (answered Ano): its file and anything named after it are gone from the folder, its row from
// the list, every other file is there byte for byte. Storno ends the dialog: the cancelled
// recovery's run clicks it. Last, "Pokračovat" goes on with the scenario's copy checked, as
// the scenario goes on without the sweep.
struct tStavObnovy {
    QStringList radky;    // each row: its text, its check, its mark
    QStringList soubory;  // each file of the folder: name, size, the hash of its bytes
    bool otevren = true;  // the dialog still shows
    bool operator==(const tStavObnovy &) const = default;
};

tStavObnovy StavObnovy(TAutoLoadForm *f, const QString &slozka) {
    tStavObnovy s;
    s.otevren = f->isVisible();
    for (int i = 0; i < f->Seznam->count(); ++i) {
        const QListWidgetItem *it = f->Seznam->item(i);
        s.radky << it->text() + (it->checkState() == Qt::Checked ? QStringLiteral(" [x]") : QStringLiteral(" [ ]")) +
                       (it->isSelected() ? QStringLiteral(" označen") : QString());
    }
    for (const QFileInfo &fi : QDir(slozka).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile soubor(fi.filePath());
        const QByteArray obsah = soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
        s.soubory << fi.fileName() + QStringLiteral(" (%1 B, %2)").arg(fi.size()).arg(QString::fromLatin1(QCryptographicHash::hash(obsah, QCryptographicHash::Sha1).toHex().left(12)));
    }
    return s;
}

QString RozdilObnovy(const tStavObnovy &a, const tStavObnovy &b) {
    QStringList r;
    if (a.radky != b.radky) r << QStringLiteral("rows [%1] → [%2]").arg(a.radky.join(QStringLiteral(" | ")), b.radky.join(QStringLiteral(" | ")));
    if (a.soubory != b.soubory) r << QStringLiteral("files [%1] → [%2]").arg(a.soubory.join(QStringLiteral(" | ")), b.soubory.join(QStringLiteral(" | ")));
    if (a.otevren != b.otevren) r << (b.otevren ? QStringLiteral("dialog shown") : QStringLiteral("dialog closed"));
    return r.join(QStringLiteral("; "));
}

// Answers every window that shows over the dialog, as the user clicks its button: a
// question's answer chosen by the sweep (Storno unless told), any other window's Esc.
struct tOdpovedObnovy {
    QWidget *dialog;
    QMessageBox::StandardButton odpoved = QMessageBox::Cancel;
    QStringList videno;
    QTimer hlidac;
    explicit tOdpovedObnovy(QWidget *d) : dialog(d) {
        hlidac.setInterval(0);
        QObject::connect(&hlidac, &QTimer::timeout, [this] {
            QWidget *m = QApplication::activeModalWidget();
            if (!m || m == dialog || m->property("e2eObnova").toBool()) return;
            m->setProperty("e2eObnova", true);
            auto *mb = qobject_cast<QMessageBox *>(m);
            videno << (mb ? mb->text() : QString::fromLatin1(m->metaObject()->className()) + QStringLiteral(" \"") + m->windowTitle() + QLatin1Char('"'));
            QAbstractButton *b = mb ? mb->button(odpoved) : nullptr;
            if (b) QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            else QTest::keyClick(m, Qt::Key_Escape);
        });
        hlidac.start();
    }
};

// The right button pressed through the window on a point of the list's rows; vNabidce gets
// the menu once it shows (from its own event loop). False when no menu showed.
bool NabidkaObnovy(QListWidget *l, QPoint bod, const std::function<void(QMenu *)> &vNabidce) {
    QWidget *okno = l->window();
    bool otevrena = false;
    QTimer hlidac;
    hlidac.setInterval(0);
    QObject::connect(&hlidac, &QTimer::timeout, [&] {
        auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!m || !m->isVisible() || otevrena) return;
        otevrena = true;
        hlidac.stop();
        QPointer<QMenu> mm(m);
        vNabidce(m);
        if (mm && mm->isVisible()) mm->close();
    });
    hlidac.start();
    QTest::mouseClick(okno->windowHandle(), Qt::RightButton, {}, l->viewport()->mapTo(okno, bod));
    (void)Cekani::Dockej([&otevrena] { return otevrena; });
    hlidac.stop();
    return otevrena;
}

// Where a row's check box stands, as the list's delegate places it.
QPoint ZaskrtnutiRadku(QListWidget *l, int r) {
    QStyleOptionViewItem o;
    o.initFrom(l->viewport());
    o.rect = l->visualItemRect(l->item(r));
    o.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::WrapText;
    o.text = l->item(r)->text();
    o.checkState = l->item(r)->checkState();
    o.widget = l;
    return l->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, l).center();
}

void ProjdiObnovu(TAutoLoadForm *f) {
    QElapsedTimer cas;
    cas.start();
    gKrokObsluhuje = true;
    const QString slozka = f->lSlozka->text();
    QListWidget *l = f->Seznam;
    QStringList chyby;
    int polozek = 0, zakazanych = 0;
    tOdpovedObnovy odp(f);
    const auto log = [](const QString &t) { Zaznam(QStringLiteral("obnova: ") + t); };
    const auto bodRadku = [l](int r) { return l->visualItemRect(l->item(r)).center(); };
    // The list's empty area below its rows, where there is one.
    const auto prazdneMisto = [l]() -> std::optional<QPoint> {
        const int dole = l->count() ? l->visualItemRect(l->item(l->count() - 1)).bottom() + 1 : 0;
        if (dole + 8 >= l->viewport()->height()) return std::nullopt;
        return QPoint(l->viewport()->width() / 2, (dole + l->viewport()->height()) / 2);
    };
    const auto oznac = [&](int r) {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, bodRadku(r));
        if (!l->item(r)->isSelected()) chyby << QStringLiteral("a click on row %1 does not mark it").arg(r + 1);
    };
    // One item clicked by klikni, which takes the state (zaznamenej) just before its click
    // and says whether the item was enabled. Returns the row its question named, or -1.
    const auto zkus = [&](const QString &nazev, const std::function<bool(const std::function<void()> &)> &klikni) {
        tStavObnovy pred;
        odp.videno.clear();
        const bool povolena = klikni([&] { pred = StavObnovy(f, slozka); });
        Cekani::Obehni();
        ++polozek;
        if (!povolena) {
            ++zakazanych;
            log(nazev + QStringLiteral(" | zakázána"));
            return -1;
        }
        const tStavObnovy po = StavObnovy(f, slozka);
        const QString zmena = RozdilObnovy(pred, po);
        log(nazev + QStringLiteral(" | ") + (odp.videno.isEmpty() ? QStringLiteral("-") : odp.videno.join(QStringLiteral("; "))) +
            QStringLiteral(" | změna: ") + zmena);
        if (odp.videno.isEmpty() && zmena.isEmpty()) chyby << nazev + QStringLiteral(": enabled and does nothing");
        if (!odp.videno.isEmpty() && !zmena.isEmpty())
            chyby << nazev + QStringLiteral(": answered with Storno, yet ") + zmena;
        // The copy its question is about: the one the user marked.
        int jmenovany = -1;
        for (int i = 0; i < l->count(); ++i)
            for (const QString &t : odp.videno)
                if (t.contains(l->item(i)->text())) jmenovany = i;
        if (jmenovany >= 0 && !l->item(jmenovany)->isSelected())
            chyby << nazev + QStringLiteral(": asks about the copy of row %1, which the user did not mark").arg(jmenovany + 1);
        return jmenovany;
    };
    // The items that asked about the marked copy, to delete one each below.
    struct tMazani {
        QString nazev;
        int akce;                 // the menu's item, or -1
        QAbstractButton *tlacitko;  // or the button
    };
    std::vector<tMazani> mazani;
    const auto mazaniJe = [&](const QString &klic) {
        return std::any_of(mazani.begin(), mazani.end(), [&](const tMazani &m) { return m.nazev == klic; });
    };
    // An item of the menu that is disabled on every row it opens on (the right button marks
    // the row) is dead.
    std::set<QString> vNabidce, povoleneVNabidce;
    // The menu's items, clicked in a menu opened afresh on the point for each.
    const auto polozkyNabidky = [&](const QString &kde, QPoint bod) {
        QStringList texty;
        if (!NabidkaObnovy(l, bod, [&](QMenu *m) {
                for (QAction *a : m->actions())
                    if (!a->isSeparator() && a->isVisible()) texty << KontrolaOken::BezMnemoniky(a->text());
            })) {
            chyby << kde + QStringLiteral(": the right button opened no menu");
            return;
        }
        for (int k = 0; k < texty.size(); ++k) {
            const QString nazev = kde + QStringLiteral(" → ") + texty[k];
            const int zakazanoPred = zakazanych;
            const int jmenovany = zkus(nazev, [&](const std::function<void()> &zaznamenej) {
                bool povolena = false;
                if (!NabidkaObnovy(l, bod, [&](QMenu *m) {
                        QList<QAction *> akce;
                        for (QAction *a : m->actions())
                            if (!a->isSeparator() && a->isVisible()) akce << a;
                        QAction *a = akce.value(k);
                        if (!a || !a->isEnabled()) return;
                        povolena = true;
                        zaznamenej();
                        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
                    }))
                    chyby << nazev + QStringLiteral(": the right button opened no menu");
                return povolena;
            });
            const QString klic = QStringLiteral("místní nabídka → ") + texty[k];
            if (jmenovany >= 0 && !mazaniJe(klic)) mazani.push_back({klic, k, nullptr});
            if (zakazanych == zakazanoPred) povoleneVNabidce.insert(klic);
            vNabidce.insert(klic);
        }
    };
    const auto tlacitka = [&] {
        std::vector<QAbstractButton *> v;
        for (QAbstractButton *b : f->findChildren<QAbstractButton *>())
            if ((qobject_cast<QPushButton *>(b) || qobject_cast<QToolButton *>(b)) && b->isVisible() && b != f->bStorno) v.push_back(b);
        return v;
    };
    const auto stiskni = [&](const QString &stav) {
        for (QAbstractButton *b : tlacitka()) {
            const QString text = KontrolaOken::BezMnemoniky(b->text());
            const QString nazev = QStringLiteral("tlačítko \"%1\", %2").arg(text, stav);
            const int jmenovany = zkus(nazev, [&](const std::function<void()> &zaznamenej) {
                if (!b->isEnabled()) return false;
                zaznamenej();
                QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
                return true;
            });
            const QString klic = QStringLiteral("tlačítko \"%1\"").arg(text);
            if (jmenovany >= 0 && !mazaniJe(klic)) mazani.push_back({klic, -1, b});
        }
    };

    stiskni(QStringLiteral("jak se okno otevřelo"));
    for (int r = 0; r < l->count(); ++r)
        polozkyNabidky(QStringLiteral("místní nabídka řádku %1").arg(r + 1), bodRadku(r));
    if (const auto bod = prazdneMisto()) polozkyNabidky(QStringLiteral("místní nabídka pod řádky"), *bod);
    for (const QString &k : vNabidce)
        if (!povoleneVNabidce.count(k)) chyby << k + QStringLiteral(": disabled on every row the right button marked");
    for (int r = 0; r < l->count(); ++r) {
        oznac(r);
        stiskni(QStringLiteral("řádek %1 označen").arg(r + 1));
    }
    // The mark taken off the marked row, as the user does it: Ctrl and a click.
    if (l->count() > 0) {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, bodRadku(0));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, bodRadku(0));
        if (!l->selectedItems().isEmpty()) chyby << QStringLiteral("Ctrl and a click do not take the mark off row 1");
        stiskni(QStringLiteral("nic neoznačeno"));
    }
    if (const auto bod = prazdneMisto()) {
        oznac(0);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, *bod);
        stiskni(QStringLiteral("klepnuto pod řádky"));
    }
    // Each check box twice (off and on again, or on and off), then every copy unchecked.
    for (int r = 0; r < l->count(); ++r)
        for (int k = 0; k < 2; ++k)
            zkus(QStringLiteral("zaškrtnutí řádku %1 (%2. klepnutí)").arg(r + 1).arg(k + 1), [&](const std::function<void()> &zaznamenej) {
                zaznamenej();
                QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, ZaskrtnutiRadku(l, r));
                return true;
            });
    QStringList zaskrtnute;
    for (int r = 0; r < l->count(); ++r)
        if (l->item(r)->checkState() == Qt::Checked) {
            zaskrtnute << l->item(r)->text();
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, ZaskrtnutiRadku(l, r));
        }
    if (l->count() > 0) {
        oznac(0);
        stiskni(QStringLiteral("žádná kopie nezaškrtnuta"));
    }
    for (int r = 0; r < l->count(); ++r)
        if (zaskrtnute.contains(l->item(r)->text())) QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, ZaskrtnutiRadku(l, r));

    // Each item that asked about a copy deletes one beside the scenario's own, answered Ano.
    const QString vlastni = QStringLiteral(" - ") + QFileInfo(qEnvironmentVariable("HORTANA_E2E_SOUBOR")).completeBaseName() + QStringLiteral(".!prj");
    if (mazani.empty()) chyby << QStringLiteral("no item of the dialog deletes a copy");
    for (const tMazani &m : mazani) {
        int r = -1;
        for (int i = 0; i < l->count() && r < 0; ++i)
            if (!l->item(i)->text().contains(vlastni + QStringLiteral(" * ("))) r = i;
        if (r < 0) {
            chyby << m.nazev + QStringLiteral(": no copy beside the scenario's own is left to delete");
            continue;
        }
        const QString radek = l->item(r)->text();
        const QString soubor = radek.section(QStringLiteral(" * ("), 0, 0);
        const tStavObnovy pred = StavObnovy(f, slozka);
        odp.videno.clear();
        odp.odpoved = QMessageBox::Yes;
        if (m.tlacitko) {
            oznac(r);
            QTest::mouseClick(m.tlacitko, Qt::LeftButton, {}, m.tlacitko->rect().center());
        } else if (!NabidkaObnovy(l, bodRadku(r), [&](QMenu *nab) {
                       QList<QAction *> akce;
                       for (QAction *a : nab->actions())
                           if (!a->isSeparator() && a->isVisible()) akce << a;
                       if (QAction *a = akce.value(m.akce); a && a->isEnabled()) QTest::mouseClick(nab, Qt::LeftButton, {}, nab->actionGeometry(a).center());
                   })) {
            chyby << m.nazev + QStringLiteral(": the right button opened no menu");
        }
        Cekani::Obehni();
        odp.odpoved = QMessageBox::Cancel;
        const tStavObnovy po = StavObnovy(f, slozka);
        log(m.nazev + QStringLiteral(" na řádku %1, Ano | ").arg(r + 1) + odp.videno.join(QStringLiteral("; ")) + QStringLiteral(" | změna: ") + RozdilObnovy(pred, po));
        // What the folder must hold: everything it held, less the copy and what bears its name.
        QStringList ocekavane;
        for (const QString &s : pred.soubory)
            if (!s.startsWith(QFileInfo(soubor).fileName())) ocekavane << s;
        QStringList zbyle;
        for (int i = 0; i < l->count(); ++i) zbyle << l->item(i)->text();
        if (odp.videno.isEmpty()) chyby << m.nazev + QStringLiteral(": asked nothing before deleting");
        if (QFileInfo::exists(soubor)) chyby << m.nazev + QStringLiteral(": answered Ano, the copy %1 is still on disk").arg(soubor);
        if (po.soubory != ocekavane)
            chyby << m.nazev + QStringLiteral(": the folder holds [%1] instead of [%2]").arg(po.soubory.join(QStringLiteral(" | ")), ocekavane.join(QStringLiteral(" | ")));
        if (zbyle.contains(radek) || zbyle.size() != pred.radky.size() - 1)
            chyby << m.nazev + QStringLiteral(": the list still shows the deleted copy or lost another: ") + zbyle.join(QStringLiteral(" | "));
    }
    std::printf("recovery dialog swept: %d items clicked (%d disabled), %zu copies deleted, %lld ms, %lld failures\n", polozek,
                zakazanych, mazani.size(), qint64(cas.elapsed()), qint64(chyby.size()));
    std::fflush(stdout);
    for (const QString &c : chyby) log(QStringLiteral("CHYBA: ") + c);
    if (!chyby.isEmpty()) Selhani(QStringLiteral("the recovery dialog: ") + chyby.join(QStringLiteral("\n  ")));
    // Its question is the scenario's, answered as ever.
    odp.hlidac.stop();
    gKrokObsluhuje = false;
    QTest::mouseClick(f->bPokracovat, Qt::LeftButton);
}

// During the menu sweep a window that shows is answered from the next turn of the loop it
// shows in, not at the next look of the timer: the sweep meets hundreds of windows and menus,
// and waited up to 50 ms for each of them.
class tNaUkazaniOkna : public QObject {
public:
    tNaUkazaniOkna(QObject *rodic, std::function<void()> obsluz) : QObject(rodic), fObsluz(std::move(obsluz)) {}
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::Show && gPruchod && o->isWidgetType() && static_cast<QWidget *>(o)->isWindow())
            QTimer::singleShot(0, this, fObsluz);
        return false;
    }

private:
    std::function<void()> fObsluz;
};

void ObsluhujDialogy() {
    auto *t = new QTimer(qApp);
    // One answer at a time: a window opened while the handler runs is answered when it returns.
    static bool bezi = false;
    static const auto obsluz = [] {
        if (PruchodPrikazuObsluhuje()) return;
        if (gPruchod) {
            // A menu dropped down is closed (but the context menus a steered step opens); a
            // modal window is cancelled as a user presses Esc.
            if (QWidget *popup = QApplication::activePopupWidget()) {
                // A menu is read as it shows, once for each set of items: each has a letter of
                // its own.
                if (auto *nab = qobject_cast<QMenu *>(popup)) {
                    QString polozky;
                    for (QAction *a : nab->actions()) polozky += a->text() + QLatin1Char('|');
                    static std::set<QString> prectene;
                    if (prectene.insert(polozky).second)
                        for (const QString &c : KontrolaOken::PismenaNabidky(nab))
                            gPruchodVzhled << gPruchodAkce + QStringLiteral(" | ") + c;
                }
                if (!gVedeniBezi) popup->close();
                return;
            }
            QWidget *m = QApplication::activeModalWidget();
            if (!m) return;
            const bool novy = !m->property("e2eZrusen").toBool();
            if (novy) {
                m->setProperty("e2eZrusen", true);
                // A file dialog is read once its folder's rows are in.
                if (auto *fd = qobject_cast<QFileDialog *>(m)) CekejNaRadkySlozky(fd);
                // As a user on the sweep's screen sees it: with its buttons on the screen, no
                // mnemonic "&" shown as a character nor one letter taken twice, and every text
                // whole, on every page of its tabs and stacked pages. (The handler does not run
                // again while the notices are delivered: its timer waits for it to return.)
                QPointer<QWidget> mm(m);
                UsadOkna(m);
                if (!mm || QApplication::activeModalWidget() != mm) {
                    // Closed or covered on the way: looked at when it is on top again.
                    if (mm) mm->setProperty("e2eZrusen", false);
                    return;
                }
                gPruchodTridy.insert(KontrolaOken::TridaOkna(m));
                for (const QString &c : KontrolaOken::MimoObrazovku(m) + KontrolaOken::ViditelneAmpersandy(m) + KolizeMnemonikProgramu(m) +
                                            KontrolaOken::OrezaneTextyNaStrankach(m))
                    gPruchodVzhled << gPruchodAkce + QStringLiteral(" | ") + m->windowTitle() + QStringLiteral(": ") + c;
                QString text = QString::fromLatin1(m->metaObject()->className()) + QStringLiteral(" \"") + m->windowTitle() + QLatin1Char('"');
                if (auto *mb = qobject_cast<QMessageBox *>(m)) text += QStringLiteral(": ") + mb->text();
                gPruchodHlaseni << gPruchodAkce + QStringLiteral(" | ") + text;
                // Windows the program keeps and shows again are answered again.
                if (auto *d = qobject_cast<QDialog *>(m))
                    QObject::connect(d, &QDialog::finished, d, [d] { d->setProperty("e2eZrusen", false); },
                                     Qt::SingleShotConnection);
            }
            // A window a steered step waits for is left to the step.
            if (PruchodVede(m) || !novy) return;
            if (auto *d = qobject_cast<QDialog *>(m)) {
                QPointer<QDialog> dd(d);
                // Its buttons are tried first, from a turn of its own event loop: the windows
                // they open come to this handler in their turn.
                QTimer::singleShot(0, d, [dd] {
                    if (dd && dd->isVisible()) VyzkousejTlacitka(dd);
                    if (!dd || !dd->isVisible()) return;
                    QTest::keyClick(dd, Qt::Key_Escape);
                    // A dialog that does not take Esc is closed as its close box closes it (the
                    // key is handled when keyClick returns).
                    if (dd && dd->isVisible()) dd->reject();
                });
            } else {
                m->close();
            }
            return;
        }
        QWidget *m = QApplication::activeModalWidget();
        if (!m) return;
        if (gKrokObsluhuje && !m->property("e2ePredano").toBool()) return;
        if (auto *fd = qobject_cast<QFileDialog *>(m)) {
            auto *jmeno = fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!jmeno) Selhani(QStringLiteral("the file dialog has no name field"));
            if (!m->property("e2e").toBool() && gZrusitSouborovyDialog) {
                m->setProperty("e2e", true);
                gZrusitSouborovyDialog = false;
                Zaznam(QStringLiteral("soubor: ") + fd->windowTitle() + QStringLiteral(" | Storno"));
                fd->reject();
                return;
            }
            if (!m->property("e2e").toBool() && gSigtermVDialogu) {
                m->setProperty("e2e", true);
                gSigtermVDialogu = false;
                Zaznam(QStringLiteral("soubor: ") + fd->windowTitle() + QStringLiteral(" | SIGTERM"));
                ::kill(::getpid(), SIGTERM);
                return;
            }
            if (!m->property("e2e").toBool()) {
                m->setProperty("e2e", true);
                Zaznam(QStringLiteral("soubor: ") + fd->windowTitle());
                NapisJmeno(fd, jmeno);
                return;
            }
            // Typing a path drops the name completer's list down, which takes an Enter and
            // swallows a click elsewhere: the accept button is clicked at every look until the
            // dialog goes, as a user clicks again.
            // A list still dropped down takes the click; a user closes it first (Escape).
            if (QCompleter *c = jmeno->completer(); c && c->popup() && c->popup()->isVisible()) {
                c->popup()->hide();
                return;
            }
            // A completion taken into the field, or a click that went into a folder, leaves
            // another file named there: the user types the name again. (The dialog may show
            // the name relative to the folder it moved to.)
            const QString napsano = jmeno->text();
            const QString soubor = QDir::isAbsolutePath(napsano) ? napsano : fd->directory().filePath(napsano);
            if (QFileInfo(soubor).absoluteFilePath() != QFileInfo(gJmenoProUlozeni).absoluteFilePath()) {
                NapisJmeno(fd, jmeno);
                return;
            }
            auto *tlacitka = fd->findChild<QDialogButtonBox *>();
            QPushButton *ok = nullptr;
            if (tlacitka)
                for (QAbstractButton *b : tlacitka->buttons())
                    if (tlacitka->buttonRole(b) == QDialogButtonBox::AcceptRole) ok = qobject_cast<QPushButton *>(b);
            if (!ok) Selhani(QStringLiteral("the file dialog has no accept button"));
            // A dialog that stays through many looks is noted once, with what it shows, for
            // whoever reads the log of a run that timed out.
            const int pokusu = m->property("e2ePokusu").toInt() + 1;
            m->setProperty("e2ePokusu", pokusu);
            if (pokusu == 100)
                Zaznam(QStringLiteral("soubor stále otevřen: \"%1\" ve složce %2, tlačítko %3")
                           .arg(napsano, fd->directory().absolutePath(), ok->isEnabled() ? QStringLiteral("povoleno") : QStringLiteral("zakázáno"))
                       + QStringLiteral("; stav: popup=%1 focus=%2 active=%3 sel=%4 mode=%5 vis=%6")
                             .arg(QApplication::activePopupWidget() ? QApplication::activePopupWidget()->metaObject()->className() : "-")
                             .arg(QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "-")
                             .arg(QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "-")
                             .arg(fd->selectedFiles().join(","))
                             .arg(int(fd->fileMode())).arg(fd->isVisible()));
            // A click on the accept button now and then does not reach it on a bare X server
            // (no window manager): the user then presses Enter in the name field instead, which
            // goes to the dialog's default button.
            if (pokusu % 2) QTest::mouseClick(ok, Qt::LeftButton);
            else QTest::keyClick(jmeno, Qt::Key_Return);
            return;
        }
        if (auto *stavba = dynamic_cast<TStavbaForm *>(m); stavba && gOknoDoStavby) {
            // F8 opens the wall-object editor (answered below); once it has closed, OK.
            const int krok = m->property("e2eStavba").toInt();
            if (krok == 0) {
                m->setProperty("e2eStavba", 1);
                Zaznam(QStringLiteral("okno: ") + m->windowTitle() + QStringLiteral(" | F8"));
                QTimer::singleShot(0, stavba, [stavba] {
                    // F8 is a shortcut of the dialog's window: it acts only once that window
                    // is active, which on a busy machine comes after the first event turn.
                    Cekani::Aktivni(stavba);
                    QTest::keyClick(stavba, Qt::Key_F8);
                    stavba->setProperty("e2eStavba", 2);
                });
            } else if (krok == 2) {
                m->setProperty("e2eStavba", 3);
                gOknoDoStavby = false;
                QTest::mouseClick(stavba->OK, Qt::LeftButton);
            }
            return;
        }
        if (auto *posun = dynamic_cast<TPosunPrvkuForm *>(m); posun && !gPosun.first.isEmpty()) {
            m->setProperty("e2e", true);
            for (auto [e, t] : {std::pair{posun->ePosunX, gPosun.first}, std::pair{posun->ePosunY, gPosun.second}}) {
                e->setFocus();
                e->selectAll();
                QTest::keyClicks(e, t);
            }
            Zaznam(QStringLiteral("okno: ") + m->windowTitle() + QStringLiteral(" | ") + gPosun.first + QStringLiteral(", ") + gPosun.second);
            gPosun = {};
            // Enter moves on from field to field and presses OK once it has the focus.
            for (int i = 0; i < 10 && QApplication::focusWidget() != posun->btnOk; ++i)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m, Qt::Key_Return);
            QTest::keyClick(posun->btnOk, Qt::Key_Return);
            return;
        }
        if (auto *spravce = dynamic_cast<TTerenCfgForm *>(m); spravce && gNovyTeren) {
            m->setProperty("e2e", true);
            gNovyTeren = false;
            Zaznam(QStringLiteral("okno: ") + m->windowTitle() + QStringLiteral(" | Nový model terénu"));
            QTimer::singleShot(0, spravce, [spravce] { QTest::mouseClick(spravce->aPridat, Qt::LeftButton); });
            return;
        }
        if (auto *novy = dynamic_cast<TTerenNovyForm *>(m)) {
            // The name as offered, the altitude of zero typed (a new project has none), OK.
            m->setProperty("e2e", true);
            if (novy->eNadmorskaVyskaNuly->text().isEmpty()) {
                novy->eNadmorskaVyskaNuly->setFocus();
                QTest::keyClicks(novy->eNadmorskaVyskaNuly, QStringLiteral("250"));
            }
            Zaznam(QStringLiteral("okno: ") + m->windowTitle() + QStringLiteral(" | ") + novy->eNazev->text() +
                   QStringLiteral(" | ") + novy->eNadmorskaVyskaNuly->text());
            QTest::mouseClick(novy->aOk, Qt::LeftButton);
            return;
        }
        if (auto *bod = dynamic_cast<TBodTerenuForm *>(m); bod && !gVyskyBodu.isEmpty()) {
            m->setProperty("e2e", true);
            const QString vyska = gVyskyBodu.takeFirst();
            bod->eVyska->setFocus();
            bod->eVyska->selectAll();
            QTest::keyClicks(bod->eVyska, vyska);
            Zaznam(QStringLiteral("okno: ") + m->windowTitle() + QStringLiteral(" | výška ") + vyska);
            QTest::mouseClick(bod->OK, Qt::LeftButton);
            return;
        }
        if (auto *kamera = dynamic_cast<TPohledPerspektivaForm *>(m); kamera && gKamera.size() == 3) {
            m->setProperty("e2e", true);
            for (auto [e, t] : {std::pair{kamera->Frame->eStredX, gKamera[0]}, std::pair{kamera->Frame->eStredY, gKamera[1]},
                                std::pair{kamera->Frame->eOtoceni, gKamera[2]}}) {
                e->setFocus();
                e->selectAll();
                QTest::keyClicks(e, t);
            }
            Zaznam(QStringLiteral("okno: ") + m->windowTitle() + QStringLiteral(" | ") + gKamera.join(QStringLiteral(", ")));
            gKamera.clear();
            QTest::mouseClick(kamera->OK, Qt::LeftButton);
            return;
        }
        if (auto *objekty = dynamic_cast<TObjektNaZdiForm *>(m)) {
            m->setProperty("e2e", true);
            QTest::mouseClick(objekty->aNoveOkno, Qt::LeftButton);
            Zaznam(QStringLiteral("okno: ") + m->windowTitle() + QStringLiteral(" | Okno, %1 objektů").arg(objekty->eObjekty->count()));
            if (objekty->btnOk) QTest::mouseClick(objekty->btnOk, Qt::LeftButton);
            else QTest::keyClick(m, Qt::Key_Return);
            return;
        }
        if (auto *text = dynamic_cast<TTextForm *>(m); text && !gTextSOdkazem.isEmpty()) {
            // The text typed, its leader line ticked, OK clicked (Enter would break the line).
            m->setProperty("e2e", true);
            text->eText->setFocus();
            text->eText->selectAll();
            QTest::keyClicks(text->eText, gTextSOdkazem);
            if (!text->eVynaseci->isChecked()) QTest::mouseClick(text->eVynaseci, Qt::LeftButton, {}, QPoint(4, text->eVynaseci->height() / 2));
            Zaznam(QStringLiteral("okno: ") + m->windowTitle() + QStringLiteral(" | ") + gTextSOdkazem);
            gTextSOdkazem.clear();
            QTest::mouseClick(text->OK, Qt::LeftButton);
            return;
        }
        if (m->property("e2e").toBool()) return;
        if (auto *uvod = qobject_cast<TUvodniObrazovkaForm *>(m)) {
            // The samples it offers are noted and the first one is opened.
            m->setProperty("e2e", true);
            ZkontrolujOknoStartu(m, false);
            Zaznam(QStringLiteral("okno: ") + m->windowTitle());
            for (const tUvodniObrazovkaUkazka &u : uvod->SeznamUkazek()) Zaznam(QStringLiteral("ukázka: ") + u.Soubor + QStringLiteral(" | ") + u.Popis);
            if (uvod->TlacitkaUkazek.empty()) Selhani(QStringLiteral("the welcome screen offers no sample"));
            QPushButton *b = uvod->TlacitkaUkazek.front();
            QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
            return;
        }
        if (auto *panel = qobject_cast<TPrepinaciPanelForm *>(m)) {
            // The start asks what the user wants to do. The sample scenario first looks into
            // the quiz ("Učit se"), which must come back to the panel; every run then designs.
            m->setProperty("e2e", true);
            Zaznam(QStringLiteral("okno: ") + m->windowTitle());
            ZkontrolujPlanZaPanelem(panel);
            if (!panel->bUcitSe->isEnabled() || !panel->bZkouset->isEnabled())
                Selhani(QStringLiteral("the switch panel does not offer the plant quiz"));
            static bool videlKviz = false;
            QPushButton *b = panel->bProjektovat;
            if (qEnvironmentVariable("HORTANA_E2E") == u"ukazka" && !videlKviz) {
                videlKviz = true;
                b = panel->bUcitSe;
            }
            QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
            return;
        }
        if (auto *kviz = qobject_cast<TZkouseniForm *>(m)) {
            // Opened from the panel's "Učit se": in learning mode; closed without a start.
            m->setProperty("e2e", true);
            Zaznam(QStringLiteral("okno: ") + m->windowTitle() +
                   (kviz->eVyuka->isChecked() ? QStringLiteral(" | výuka") : QStringLiteral(" | zkoušení")));
            if (!kviz->eVyuka->isChecked()) Selhani(QStringLiteral("the quiz opened from \"Učit se\" is not in learning mode"));
            QTimer::singleShot(0, kviz, [kviz] { kviz->close(); });
            return;
        }
        if (auto *obnova = qobject_cast<TAutoLoadForm *>(m)) {
            // The copies it lists are noted; the scenario decides between going on and Storno.
            m->setProperty("e2e", true);
            ZkontrolujOknoStartu(m, true);
            Zaznam(QStringLiteral("okno: ") + m->windowTitle() + QStringLiteral(" | ") + obnova->lSlozka->text());
            for (int i = 0; i < obnova->Seznam->count(); ++i) Zaznam(QStringLiteral("kopie: ") + obnova->Seznam->item(i)->text());
            if (qEnvironmentVariable("HORTANA_E2E") == u"obnova") {
                QTimer::singleShot(0, obnova, [obnova] { ProjdiObnovu(obnova); });
                return;
            }
            QPushButton *b = qEnvironmentVariable("HORTANA_E2E") == u"obnova_storno" ? obnova->bStorno : obnova->bPokracovat;
            QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
            return;
        }
        if (auto *vyber = qobject_cast<TVyberTaxonuForm *>(m)) {
            m->setProperty("e2e", true);
            Zaznam(QStringLiteral("rostlina: ") + gHledanaRostlina);
            QTest::keyClicks(vyber->eHledat, gHledanaRostlina);
            QListWidgetItem *a = vyber->Seznam->currentItem();
            if (!a || a->isHidden() || !a->text().startsWith(gHledanaRostlina))
                Selhani(QStringLiteral("the plant picker does not offer ") + gHledanaRostlina);
            // Enter in the search field goes to the picker's default button.
            QTest::keyClick(vyber->eHledat, Qt::Key_Return);
            return;
        }
        if (auto *databanka = qobject_cast<TDbfDrevinyForm *>(m)) {
            // The plant dialogs pick through the databank window: the name typed into its
            // search field, Enter takes the plant found. The program keeps one databank window,
            // so it is answered again each time it is shown.
            m->setProperty("e2e", true);
            QObject::connect(databanka, &QDialog::finished, databanka,
                             [databanka] { databanka->setProperty("e2e", false); }, Qt::SingleShotConnection);
            Zaznam(QStringLiteral("rostlina: ") + gHledanaRostlina);
            QTest::keyClicks(databanka->eHledat, gHledanaRostlina);
            if (databanka->AktTaxon() < 0) Selhani(QStringLiteral("the plant databank does not find ") + gHledanaRostlina);
            QTest::keyClick(databanka->eHledat, Qt::Key_Return);
            return;
        }
        if (auto *plocha = qobject_cast<TZpevnenaPlochaForm *>(m)) {
            // The paved area gets a hatching picked by name: "Upravit..." of its hatching frame
            // opens the pattern picker (answered below); once it has closed with a pattern, the
            // area's dialog is confirmed. The click runs from its own timer, as the picker's
            // modal loop would otherwise hold this watcher.
            const int krok = m->property("e2eSrafa").toInt();
            if (krok == 0) {
                m->setProperty("e2eSrafa", 1);
                Zaznam(QStringLiteral("plocha: šrafování"));
                QTimer::singleShot(0, plocha, [plocha] {
                    QTest::mouseClick(plocha->frSrafovani->aUpravit, Qt::LeftButton);
                    plocha->setProperty("e2eSrafa", 2);
                });
            } else if (krok == 2) {
                m->setProperty("e2eSrafa", 3);
                Zaznam(QStringLiteral("plocha: OK se šrafou ") + plocha->frSrafovani->fPrvniNastaveni.NazevSrafy);
                QTest::mouseClick(plocha->OK, Qt::LeftButton);
            }
            return;
        }
        if (auto *vzory = qobject_cast<TVyberSrafovaniForm *>(m)) {
            // "Šrafování", the first category of the list and its first pattern, each clicked.
            if (m->property("e2e").toBool()) return;
            m->setProperty("e2e", true);
            QTest::mouseClick(vzory->eSrafovani1, Qt::LeftButton, {}, QPoint(4, vzory->eSrafovani1->height() / 2));
            QTreeWidgetItem *kategorie = vzory->eKategorie->topLevelItem(0);
            if (!kategorie) Selhani(QStringLiteral("the pattern picker lists no category"));
            QTest::mouseClick(vzory->eKategorie->viewport(), Qt::LeftButton, {},
                              vzory->eKategorie->visualItemRect(kategorie).center());
            QAbstractItemModel *mrizka = vzory->grSrafy->model();
            if (!mrizka || mrizka->rowCount() == 0 || mrizka->columnCount() == 0)
                Selhani(QStringLiteral("the pattern picker shows no pattern"));
            QTest::mouseClick(vzory->grSrafy->viewport(), Qt::LeftButton, {},
                              vzory->grSrafy->visualRect(mrizka->index(0, 0)).center());
            gNazevSrafy = vzory->fNazevSrafy;
            Zaznam(QStringLiteral("šrafa: ") + gNazevSrafy);
            if (gNazevSrafy.isEmpty()) Selhani(QStringLiteral("the clicked pattern has no name"));
            QTest::keyClick(m, Qt::Key_Return);
            return;
        }
        if (auto *oblast = qobject_cast<TOblastTiskuForm *>(m)) {
            // The plan frame picked from the drop-down list by keys, the place on the sheet typed.
            m->setProperty("e2e", true);
            oblast->eRamec->setFocus();
            QTest::keyClick(oblast->eRamec, Qt::Key_Down);
            if (oblast->eRamec->currentIndex() != 0) Selhani(QStringLiteral("the plan area dialog offers no print frame"));
            for (auto [e, text] : {std::pair{oblast->eX, gUmisteniOblasti.first}, std::pair{oblast->eY, gUmisteniOblasti.second}}) {
                e->setFocus();
                e->selectAll();
                QTest::keyClicks(e, text);
            }
            Zaznam(QStringLiteral("okno: ") + m->windowTitle() + QStringLiteral(" | ") + oblast->eRamec->currentText() +
                   QStringLiteral(" | ") + oblast->eVyslednaSirkaMm->text() + QStringLiteral(" x ") +
                   oblast->eVyslednaVyskaMm->text() + QStringLiteral(" mm"));
            QTest::keyClick(m, Qt::Key_Return);
            return;
        }
        if (auto *pdf = dynamic_cast<TExportPdfForm *>(m)) {
            // No margins around the sheet: the PDF page is the layout's sheet.
            m->setProperty("e2e", true);
            for (QLineEdit *e : {pdf->eOkrajHorni, pdf->eOkrajLevy, pdf->eOkrajPravy, pdf->eOkrajDolni}) {
                e->setFocus();
                e->selectAll();
                QTest::keyClicks(e, QStringLiteral("0"));
            }
            Zaznam(QStringLiteral("okno: ") + m->windowTitle() + QStringLiteral(" | okraje 0"));
            QTest::keyClick(m, Qt::Key_Return);
            return;
        }
        if (auto *katalog = qobject_cast<TDbfZavlahyForm *>(m)) {
            if (katalog->Vybira) {
                // The picker a new sprinkler's dialog opens: the model's row clicked, then OK.
                m->setProperty("e2e", true);
                QTableWidget *g = katalog->grPostrikovace;
                int radek = -1;
                for (int r = 0; r < g->rowCount(); ++r)
                    for (int c = 0; c < g->columnCount(); ++c)
                        if (g->item(r, c) && g->item(r, c)->text() == gModelZavlahy) radek = r;
                if (radek < 0) Selhani(QStringLiteral("the sprinkler picker does not list ") + gModelZavlahy);
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(radek, 0)).center());
                Zaznam(QStringLiteral("výběr postřikovače: ") + gModelZavlahy);
                QTimer::singleShot(0, katalog, [katalog] { QTest::mouseClick(katalog->bOk, Qt::LeftButton); });
                return;
            }
            // The catalogue from the menu: "Přidat" opens the record dialog (answered below);
            // once that has closed, the window is closed.
            const int krok = m->property("e2eKatalog").toInt();
            if (krok == 0) {
                m->setProperty("e2eKatalog", 1);
                Zaznam(QStringLiteral("okno: ") + m->windowTitle());
                QTimer::singleShot(0, katalog, [katalog] {
                    katalog->aPridat->trigger();
                    katalog->setProperty("e2eKatalog", 2);
                });
            } else if (krok == 2) {
                m->setProperty("e2eKatalog", 3);
                QTest::mouseClick(katalog->bZavrit, Qt::LeftButton);
            }
            return;
        }
        if (auto *zaznam = qobject_cast<TDbfZavlahyPostrikovacForm *>(m)) {
            // A new model typed in: maker, model, a full circle of 2 to 6 m, its flow and price.
            m->setProperty("e2e", true);
            const auto napis = [](QWidget *e, const QString &text) {
                e->setFocus();
                if (auto *le = qobject_cast<QLineEdit *>(e)) le->selectAll();
                QTest::keyClicks(e, text);
            };
            napis(zaznam->eVyrobce->isEditable() ? static_cast<QWidget *>(zaznam->eVyrobce->lineEdit()) : zaznam->eVyrobce,
                  QStringLiteral("Vodnik"));
            napis(zaznam->eModel, gModelZavlahy);
            QTest::mouseClick(zaznam->eTypKruh, Qt::LeftButton);
            for (auto [e, text] : {std::pair{zaznam->ePolomerOd, "2"}, std::pair{zaznam->ePolomerDo, "6"},
                                   std::pair{zaznam->eUhelOd, "90"}, std::pair{zaznam->eUhelDo, "360"},
                                   std::pair{zaznam->ePrutokOd, "2"}, std::pair{zaznam->ePrutokDo, "2"},
                                   std::pair{zaznam->eCena, "12"}})
                napis(e, QString::fromLatin1(text));
            Zaznam(QStringLiteral("okno: ") + m->windowTitle() + QStringLiteral(" | ") + gModelZavlahy);
            QTest::keyClick(m, Qt::Key_Return);
            return;
        }
        if (auto *postrikovac = qobject_cast<TZavlahaPostrikovacForm *>(m)) {
            // The picker opens over the dialog once it is shown; the dialog waits for its model.
            if (postrikovac->eModel->text().isEmpty()) return;
            m->setProperty("e2e", true);
            postrikovac->eSekce->setFocus();
            postrikovac->eSekce->lineEdit()->selectAll();
            QTest::keyClicks(postrikovac->eSekce->lineEdit(), gSekceZavlah);
            Zaznam(QStringLiteral("okno: ") + m->windowTitle() + QStringLiteral(" | ") + postrikovac->eModel->text());
            QTest::keyClick(m, Qt::Key_Return);
            return;
        }
        if (auto *potrubi = qobject_cast<TZavlahaPotrubiForm *>(m)) {
            m->setProperty("e2e", true);
            potrubi->eSekce->setFocus();
            potrubi->eSekce->lineEdit()->selectAll();
            QTest::keyClicks(potrubi->eSekce->lineEdit(), gSekceZavlah);
            Zaznam(QStringLiteral("okno: ") + m->windowTitle());
            QTest::keyClick(m, Qt::Key_Return);
            return;
        }
        if (auto *oznaceni = dynamic_cast<TZavlahyOznaceniForm *>(m)) {
            // The section without colour picked in its list and assigned (the colour dialog is
            // answered below), then OK.
            const int krok = m->property("e2eOznaceni").toInt();
            if (krok == 0) {
                m->setProperty("e2eOznaceni", 1);
                const QList<QListWidgetItem *> sekce = oznaceni->grNeprirazene->findItems(gSekceZavlah, Qt::MatchExactly);
                if (sekce.isEmpty()) Selhani(QStringLiteral("the labelling dialog does not offer the section ") + gSekceZavlah);
                QListWidget *l = oznaceni->grNeprirazene;
                QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(sekce.front()).center());
                Zaznam(QStringLiteral("okno: ") + m->windowTitle() + QStringLiteral(" | ") + gSekceZavlah);
                QTimer::singleShot(0, oznaceni, [oznaceni] {
                    oznaceni->aPriradit->trigger();
                    oznaceni->setProperty("e2eOznaceni", 2);
                });
            } else if (krok == 2) {
                m->setProperty("e2eOznaceni", 3);
                QTest::keyClick(m, Qt::Key_Return);
            }
            return;
        }
        if (auto *barva = dynamic_cast<TZavlahyOznaceniDetForm *>(m)) {
            // The colour of the swatch as a user picks it in the colour dialog.
            m->setProperty("e2e", true);
            barva->eBarva->SetBarvaBgra(0xFF00A000u);
            barva->AktualizujOk();
            Zaznam(QStringLiteral("okno: ") + m->windowTitle() + QStringLiteral(" | ") + barva->eSekce->text());
            QTest::keyClick(m, Qt::Key_Return);
            return;
        }
        if (auto *soupis = qobject_cast<TrZavlahyRep *>(m)) {
            // The bill of materials: "Tisk" (the preview is answered below), then closed.
            const int krok = m->property("e2eSoupis").toInt();
            if (krok == 0) {
                m->setProperty("e2eSoupis", 1);
                Zaznam(QStringLiteral("okno: ") + m->windowTitle());
                auto *tisk = soupis->findChild<QPushButton *>(QStringLiteral("aPostrikovaceTisk"));
                if (!tisk) Selhani(QStringLiteral("the bill of materials has no print button"));
                QTimer::singleShot(0, soupis, [soupis, tisk] {
                    QTest::mouseClick(tisk, Qt::LeftButton);
                    soupis->setProperty("e2eSoupis", 2);
                });
            } else if (krok == 2) {
                m->setProperty("e2eSoupis", 3);
                QTest::keyClick(m, Qt::Key_Escape);
            }
            return;
        }
        if (auto *nahled = dynamic_cast<TNahledSestavyForm *>(m)) {
            // The report's preview: exported to PDF from its tool (the file dialog is answered
            // above), then closed.
            m->setProperty("e2e", true);
            Zaznam(QStringLiteral("okno: ") + m->windowTitle());
            QTimer::singleShot(0, nahled, [nahled] {
                nahled->aExport[0]->trigger();
                QTest::keyClick(nahled, Qt::Key_Escape);
            });
            return;
        }
        if (auto *seznam = dynamic_cast<TLegendaZobrazForm *>(m)) {
            // The plant list goes to the spreadsheet from its tool button; then the window closes.
            m->setProperty("e2e", true);
            Zaznam(QStringLiteral("okno: ") + m->windowTitle());
            QToolButton *excel = nullptr;
            for (QObject *o : seznam->aExcel->associatedObjects())
                if (auto *b = qobject_cast<QToolButton *>(o)) excel = b;
            if (!excel || !seznam->aExcel->isEnabled()) Selhani(QStringLiteral("the plant list offers no spreadsheet export"));
            QTest::mouseClick(excel, Qt::LeftButton);
            QTest::keyClick(m, Qt::Key_Escape);
            return;
        }
        if (auto *kveteni = dynamic_cast<TPrehledKveteniForm *>(m)) {
            // The flowering overview and the list of all elements go to spreadsheets from their
            // buttons; then the windows close.
            m->setProperty("e2e", true);
            Zaznam(QStringLiteral("okno: ") + m->windowTitle());
            if (!kveteni->btnExcel || !kveteni->btnExcel->isEnabled()) Selhani(QStringLiteral("the flowering overview offers no spreadsheet"));
            QTest::mouseClick(kveteni->btnExcel, Qt::LeftButton);
            QTest::keyClick(m, Qt::Key_Escape);
            return;
        }
        if (auto *vsechny = dynamic_cast<TSeznamVsechPrvkuForm *>(m)) {
            m->setProperty("e2e", true);
            Zaznam(QStringLiteral("okno: ") + m->windowTitle());
            if (!vsechny->btnExcel || !vsechny->btnExcel->isEnabled()) Selhani(QStringLiteral("the list of all elements offers no spreadsheet"));
            QTest::mouseClick(vsechny->btnExcel, Qt::LeftButton);
            QTest::keyClick(m, Qt::Key_Escape);
            return;
        }
        if (auto *rostlina = qobject_cast<TRostlinaForm *>(m)) {
            // The picker opens over the dialog once it is shown; the dialog waits for it.
            if (rostlina->eLat->text().isEmpty()) return;
            m->setProperty("e2e", true);
            Zaznam(QStringLiteral("okno: ") + m->windowTitle() + QStringLiteral(" | ") + rostlina->eLat->text());
            if (auto *rada = qobject_cast<TRadovaVysadbaForm *>(m)) {
                // The box (a shrub) came as a free-growing hedge: one step down the list makes
                // it a clipped hedge, given its width.
                rada->eTypVysadby->setFocus();
                QTest::keyClick(rada->eTypVysadby, Qt::Key_Down);
                if (rada->eTypVysadby->currentText() != QStringLiteral("stříhaný živý plot"))
                    Selhani(QStringLiteral("the row planting's kind is not the clipped hedge: ") + rada->eTypVysadby->currentText());
                QTest::mouseClick(rada->eOmezSirka, Qt::LeftButton);
                rada->eOmezSirka->selectAll();
                QTest::keyClicks(rada->eOmezSirka, SirkaPlotuText());
                Zaznam(QStringLiteral("stříhaný živý plot, šířka ") + rada->eOmezSirka->text());
            }
            QTest::keyClick(m, Qt::Key_Return);
            return;
        }
        m->setProperty("e2e", true);
        if (qobject_cast<QProgressDialog *>(m)) {
            // A progress window is watched, not answered: Enter would press its "Storno". It
            // closes once the work it shows is done.
            Zaznam(QStringLiteral("průběh: ") + m->windowTitle());
            return;
        }
        QString text = m->windowTitle();
        if (auto *mb = qobject_cast<QMessageBox *>(m)) {
            text += QStringLiteral(" | ") + mb->text();
            if (gNeukladat && mb->text().contains(QStringLiteral("není uložen")))
                if (QAbstractButton *ne = mb->button(QMessageBox::No)) {
                    Zaznam(QStringLiteral("okno: ") + text + QStringLiteral(" | Ne"));
                    QTest::mouseClick(ne, Qt::LeftButton);
                    return;
                }
        }
        Zaznam(QStringLiteral("okno: ") + text);
        // Enter moves on through a small dialog's choices and presses OK once it gets there, so
        // the user presses it until the dialog closes.
        QPointer<QWidget> dialog(m);
        // The keys go to the dialog's own focus once it is the active window, as the window
        // system sends them: on a slow machine the dialog may not be active yet.
        if (!Cekani::Aktivni(m)) Selhani(QStringLiteral("the dialog \"%1\" never became the active window").arg(text));
        for (int i = 0; i < 20 && dialog && dialog->isVisible(); ++i) {
            QWidget *f = dialog->focusWidget();
            QTest::keyClick(f ? f : dialog.data(), Qt::Key_Return);
        }
        // A dialog that Enter does not close would wait for the user for ever: it fails naming
        // the dialog and where its focus stood.
        if (dialog && dialog->isVisible() && !Cekani::Dockej([&dialog] { return !dialog || !dialog->isVisible(); })) {
            QWidget *f = dialog->focusWidget();
            Selhani(QStringLiteral("the dialog \"%1\" stays open after Enter pressed 20 times (focus: %2, active: %3)")
                        .arg(text, f ? QString::fromLatin1(f->metaObject()->className()) + QLatin1Char(' ') + f->objectName() : QStringLiteral("none"),
                             dialog->isActiveWindow() ? QStringLiteral("yes") : QStringLiteral("no")));
        }
    };
    const auto jednou = [] {
        if (bezi) return;
        bezi = true;
        obsluz();
        bezi = false;
    };
    QObject::connect(t, &QTimer::timeout, jednou);
    qApp->installEventFilter(new tNaUkazaniOkna(qApp, jednou));
    t->start(50);
}

TZobrazeniForm *Plan(THlavniOkno &w) {
    tProjekt *p = w.AktivniProjekt();
    OVER(p && !p->Okna().empty(), QStringLiteral("no active project with a plan window"));
    auto *f = dynamic_cast<TZobrazeniForm *>(p->Okna().front());
    OVER(f, QStringLiteral("the active window is no plan window"));
    return f;
}

QByteArray Seznam(const tProjekt &p) {
    TMemoryStream m;
    p.VsechnyPrvky.Put(m);
    return QByteArray(m.Memory(), int(m.Size()));
}

// A click on the tool button that shows the action, as a user clicks its icon.
void KlikniNaIkonu(THlavniOkno &w, const char *akce) {
    QAction *a = w.Akce(QString::fromLatin1(akce));
    OVER(a, QStringLiteral("no action ") + QString::fromLatin1(akce));
    OVER(a->isEnabled(), QStringLiteral("the action is disabled: ") + QString::fromLatin1(akce));
    for (QObject *o : a->associatedObjects())
        if (auto *b = qobject_cast<QToolButton *>(o); b && b->isVisible()) {
            QTest::mouseClick(b, Qt::LeftButton);
            Cekani::Obehni();
            return;
        }
    Selhani(QStringLiteral("no visible tool button for ") + QString::fromLatin1(akce));
}

// A menu item reached from the tool button that drops its menu down. The menu runs its own
// event loop inside the click; its item is clicked once the menu stands on the screen, however
// long that takes.
void VyberZNabidky(THlavniOkno &w, const char *akce, const QString &polozka) {
    bool vybrano = false;
    auto *hlidac = new QTimer(qApp);
    QObject::connect(hlidac, &QTimer::timeout, hlidac, [hlidac, polozka, &vybrano] {
        auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!m || !m->isVisible() || !m->windowHandle() || !m->windowHandle()->isExposed()) return;
        hlidac->stop();
        hlidac->deleteLater();
        for (QAction *a : m->actions())
            if (a->text().remove(QLatin1Char('&')) == polozka) {
                vybrano = true;
                QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
                return;
            }
        Selhani(QStringLiteral("no menu item ") + polozka);
    });
    hlidac->start(20);
    KlikniNaIkonu(w, akce);
    OVER(Cekani::Dockej([&vybrano] { return vybrano; }), QStringLiteral("no menu dropped down for ") + polozka);
    Cekani::Obehni();
}

// The menus from the menu bar down to the action (empty when none holds it).
bool CestaKAkci(QMenu *menu, QAction *a, std::vector<QMenu *> &cesta) {
    cesta.push_back(menu);
    for (QAction *p : menu->actions())
        if (p == a || (p->menu() && CestaKAkci(p->menu(), a, cesta))) return true;
    cesta.pop_back();
    return false;
}

// A command of the main menu, as a user opens its menu in the menu bar (and its submenus)
// and clicks the item (a command that opens a modal window returns when the window has
// closed).
void VyberZMenu(THlavniOkno &w, const char *akce) {
    QAction *a = w.Akce(QString::fromLatin1(akce));
    OVER(a && a->isEnabled(), QStringLiteral("no enabled action ") + QString::fromLatin1(akce));
    QMenuBar *lista = w.menuBar();
    std::vector<QMenu *> cesta;
    QAction *nabidka = nullptr;
    for (QAction *m : lista->actions())
        if (m->menu() && CestaKAkci(m->menu(), a, cesta)) {
            nabidka = m;
            break;
        }
    OVER(nabidka, QStringLiteral("no menu of the menu bar holds ") + QString::fromLatin1(akce));
    const auto otevreno = [&](QMenu *m) {
        OVER(Cekani::Dockej([m] { return m->isVisible(); }) && Cekani::Ukazano(m),
             QStringLiteral("a menu did not drop down on the way to ") + QString::fromLatin1(akce));
    };
    QTest::mouseClick(lista, Qt::LeftButton, {}, lista->actionGeometry(nabidka).center());
    otevreno(cesta[0]);
    for (size_t i = 1; i < cesta.size(); ++i) {
        QTest::mouseClick(cesta[i - 1], Qt::LeftButton, {}, cesta[i - 1]->actionGeometry(cesta[i]->menuAction()).center());
        otevreno(cesta[i]);
    }
    QTest::mouseClick(cesta.back(), Qt::LeftButton, {}, cesta.back()->actionGeometry(a).center());
    Cekani::Obehni();
}

QPoint Pixel(TZobrazeniForm &f, double x, double y) {
    double px, py;
    f.Platno().TransMonXyDouble(x, y, px, py);
    return QPoint(int(std::lround(px)), int(std::lround(py)));
}

void Zapis(const QString &soubor, const QByteArray &data) {
    QFile f(Vystup(soubor));
    OVER(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size(), QStringLiteral("cannot write ") + soubor);
}

// Vertices clicked one by one, in plan metres from the lower left corner of the element's
// outline as inserted (well away from its vertices and edges, so each click adds a vertex).
void Vrcholy(TZobrazeniForm &f, tObjektHT *e, std::initializer_list<std::pair<double, double>> body) {
    double x0 = 1e300, y0 = 1e300;
    for (int i = 0; i < e->DejPocetBodu(0); ++i) {
        const tBod b = e->DejAbsBodCary(0, i);
        x0 = std::min(x0, b.xx);
        y0 = std::min(y0, b.yy);
    }
    for (const auto &[x, y] : body) {
        const QPoint p = Pixel(f, x0 + x, y0 + y);
        OVER(f.PaintBox()->rect().contains(p), QStringLiteral("a vertex lies outside the view"));
        QTest::mousePress(f.PaintBox(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(f.PaintBox(), Qt::LeftButton, {}, p, 30);
        Cekani::Obehni();
    }
}

// The vertices of the element's outline (a bed with a plant label reports the label's line too).
int PocetBodu(tObjektHT *e) { return e->DejPocetBodu(0); }

// Draws one element through its command: the new element is the last one of the list.
tObjektHT *Nakresli(THlavniOkno &w, const std::function<void()> &prikaz, const QString &co,
                    std::initializer_list<std::pair<double, double>> body) {
    tProjekt *p = w.AktivniProjekt();
    const int pred = p->VsechnyPrvky.Count();
    prikaz();
    OVER(p->VsechnyPrvky.Count() == pred + 1, co + QStringLiteral(": the command inserted no element"));
    tObjektHT *e = p->VsechnyPrvky[p->VsechnyPrvky.Count() - 1];
    const int bodu = PocetBodu(e);
    Vrcholy(*Plan(w), e, body);
    OVER(PocetBodu(e) == bodu + int(body.size()),
         co + QStringLiteral(": %1 vertices after %2 clicks on %3").arg(PocetBodu(e)).arg(body.size()).arg(bodu));
    OVER(p->VsechnyPrvky.Count() == pred + 1, co + QStringLiteral(": clicks made other elements"));
    return e;
}

// A press, a few moves and a release, as a user drags with the left button.
void Pretahni(TZobrazeniForm &f, QPoint z, QPoint k) {
    QTest::mousePress(f.PaintBox(), Qt::LeftButton, {}, z);
    for (int i = 1; i <= 6; ++i) QTest::mouseMove(f.PaintBox(), z + (k - z) * i / 6, 20);
    QTest::mouseRelease(f.PaintBox(), Qt::LeftButton, {}, k, 20);
    Cekani::Obehni();
}

QString NazevRostliny(const tProjekt &p, int rost) {
    const tDreviny *db = RostlinyVProjektu::Databanka(RostlinyVProjektu::Dej(&p));
    const tDrevina *d = db && rost >= 0 ? db->RStrom_P(rost) : nullptr;
    return d ? DrevinyDat::DejLatinskyNazev(*d) : QString();
}

// The plants as the plan and the plant list show them: the project's plant table (plant,
// number, counts, abbreviation) and, for every planted element, its plant, count and the
// label text its numbering draws.
QByteArray Rostliny(const tProjekt &p) {
    QString t;
    for (int i = 0; i < p.Cisla.Count(); ++i) {
        const tCisloRostlinyObj *c = p.Cisla[i];
        t += QStringLiteral("cislo %1 %2 \"%3\" viditelnych %4 celkem %5 zkratka \"%6\"\n")
                 .arg(c->Rost).arg(c->Cislo).arg(NazevRostliny(p, c->Rost)).arg(c->PocetViditelnych).arg(c->PocetCelkem)
                 .arg(c->Zkratka);
    }
    const tRostlinyVProjektu &rp = RostlinyVProjektu::Dej(&p);
    for (int i = 0; i < p.VsechnyPrvky.Count(); ++i) {
        tObjektHT *e = p.VsechnyPrvky[i];
        tRostlinaObj *r = nullptr;
        int32_t pocet = 0;
        const int32_t rost = e->DejRostlinu(r, pocet);
        if (rost < 0 || !r) continue;
        tWhoAmi kdo;
        const uint16_t druh = e->WhoAmI(&kdo, &p);
        t += QStringLiteral("prvek %1 druh %2 rostlina %3 kusu %4 popisek \"%5\"\n")
                 .arg(i).arg(druh).arg(rost).arg(pocet).arg(Prvky1::SestavPopisRostliny(*r, rp, QString(), kdo.KKat));
    }
    return t.toUtf8();
}

// A plant element through its tool button: the dialog and its picker are answered by the
// watcher with the plant searched for; the new element is the last one of the list.
tObjektHT *Vysad(THlavniOkno &w, const char *akce, const QString &rostlina, const QString &co) {
    tProjekt *p = w.AktivniProjekt();
    const int pred = p->VsechnyPrvky.Count();
    gHledanaRostlina = rostlina;
    KlikniNaIkonu(w, akce);
    OVER(p->VsechnyPrvky.Count() == pred + 1, co + QStringLiteral(": the tool and its dialog inserted no element"));
    tObjektHT *e = p->VsechnyPrvky[p->VsechnyPrvky.Count() - 1];
    tRostlinaObj *r = nullptr;
    int32_t pocet = 0;
    OVER(e->DejRostlinu(r, pocet) >= 0 && NazevRostliny(*p, r->Rost).startsWith(rostlina),
         co + QStringLiteral(": the element does not hold the plant picked, ") + rostlina);
    return e;
}

// A print frame over the garden: inserted from its tool's menu where the view's centre is, then
// dragged by one of its edges so that its middle lies on the middle of the plantings. A layout
// with a plan area showing the frame, exported to PDF through the export and file dialogs.
void Tisk(THlavniOkno &w, TZobrazeniForm &f) {
    tProjekt *p = w.AktivniProjekt();
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
    const auto zahrn = [&](double x, double y) {
        x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
    };
    // The frame is centred on the plants, whose labels the PDF must show.
    for (int i = 0; i < p->VsechnyPrvky.Count(); ++i) {
        tObjektHT *e = p->VsechnyPrvky[i];
        tRostlinaObj *r = nullptr;
        int32_t kusu = 0;
        if (e->DejRostlinu(r, kusu) < 0) continue;
        zahrn(e->GetX(), e->GetY());
        for (int j = 0; e->DejPocetCar() > 0 && j < e->DejPocetBodu(0); ++j) zahrn(e->DejAbsBodCary(0, j).xx, e->DejAbsBodCary(0, j).yy);
    }
    const int pred = p->VsechnyPrvky.Count();
    VyberZNabidky(w, "aVlozitOblastDoPudorysu", QStringLiteral("Obdélníková oblast pro tisk"));
    OVER(p->VsechnyPrvky.Count() == pred + 1, QStringLiteral("the print frame was not inserted"));
    auto *ramec = dynamic_cast<tRamec *>(p->VsechnyPrvky[pred]);
    OVER(ramec, QStringLiteral("the inserted element is no print frame"));
    // Grabbed on an edge, away from its handles and from the garden's elements.
    const double rx = ramec->X, ry = ramec->Y, sirka = ramec->Sirka, vyska = ramec->Vyska;
    const double cx = (x1 + x2) / 2 - sirka / 2, cy = (y1 + y2) / 2 + vyska / 2;
    bool chycen = false;
    for (const auto &[ux, uy] : std::initializer_list<std::pair<double, double>>{
             {0.25, 0}, {0.75, 0}, {0, 0.25}, {0, 0.75}, {1, 0.25}, {1, 0.75}, {0.25, 1}, {0.75, 1}}) {
        const double gx = rx + ux * sirka, gy = ry - uy * vyska;
        const QPoint z = Pixel(f, gx, gy), k = Pixel(f, gx + cx - rx, gy + cy - ry);
        if (!f.PaintBox()->rect().contains(z) || !f.PaintBox()->rect().contains(k)) continue;
        bool volno = true;
        for (int i = 0; i < pred; ++i) volno = volno && p->VsechnyPrvky[i]->HowFar(gx, gy) > 1.0;
        if (!volno) continue;
        Pretahni(f, z, k);
        chycen = true;
        break;
    }
    OVER(chycen, QStringLiteral("no free point of the print frame's edges in the view (%1x%2)").arg(f.PaintBox()->width()).arg(f.PaintBox()->height()));
    OVER(std::abs(ramec->X - cx) < 0.5 && std::abs(ramec->Y - cy) < 0.5,
         QStringLiteral("the print frame was not dragged over the garden: %1 %2 for %3 %4").arg(ramec->X).arg(ramec->Y).arg(cx).arg(cy));
    for (int i = 0; i < pred; ++i)
        if (auto *r = dynamic_cast<tRostlina *>(p->VsechnyPrvky[i]))
            OVER(r->GetX() > ramec->X && r->GetX() < ramec->X + sirka && r->GetY() < ramec->Y && r->GetY() > ramec->Y - vyska,
                 QStringLiteral("the tree is outside the print frame"));

    // A new layout (its dialog confirmed as it comes), then the plan area in its window.
    const int rozvrzeni = p->Rozvrzeni.Count();
    VyberZMenu(w, "aRTNove");
    OVER(p->Rozvrzeni.Count() == rozvrzeni + 1, QStringLiteral("no new print layout"));
    auto *rt = dynamic_cast<tRozvrzeniTisku *>(p->Rozvrzeni[rozvrzeni]);
    OVER(rt && w.AktivniOkno() && w.AktivniOkno()->Okno().Info.fRozvrzeniTisku_RT == rt,
         QStringLiteral("the new layout's window is not the active one"));
    // The frame is 1:100 on the sheet; the area is centred on it (the sheet's centre is 0, 0).
    gUmisteniOblasti = {QString::number(-sirka * 5), QString::number(vyska * 5)};
    VyberZMenu(w, "aRTPridatOblastTisku");
    OVER(rt->Prvky.Count() == 1 && p->VsechnyPrvky.Count() == pred + 1,
         QStringLiteral("the plan area did not go into the layout's own list"));
    auto *oblast = dynamic_cast<tOblastTiskuVTisku *>(rt->Prvky[0]);
    OVER(oblast && oblast->CisloRamce == ramec->IdPrvku() && oblast->DejRamec() == ramec,
         QStringLiteral("the plan area does not show the print frame"));

    // A title block, the plant legend and a north arrow from the layout's tool buttons, each
    // placed with its dialog confirmed as it comes.
    for (const char *akce : {"aVlozitPopisovePole", "aVlozitLegendu", "aVlozitSeverku"}) {
        const int polozek = rt->Prvky.Count();
        KlikniNaIkonu(w, akce);
        OVER(rt->Prvky.Count() == polozek + 1, QStringLiteral("%1 put nothing into the layout").arg(QString::fromLatin1(akce)));
    }
    gJmenoProUlozeni = Vystup(QStringLiteral("Zahrada.pdf"));
    VyberZMenu(w, "aExportPdf");
    OVER(QFile::exists(gJmenoProUlozeni), QStringLiteral("no PDF after the export"));
    // The sheet as a reader sees it: every text at the height its size and the plan area's scale
    // give, and the clipped hedge as wide as it was typed.
    {
        const auto slova = KontrolaPdf::SlovaStranky(gJmenoProUlozeni);
        OVER(!slova.empty(), QStringLiteral("pdftotext -bbox reads no words of the PDF"));
        const auto ocekavane = KontrolaPdf::OcekavaneTexty(p, *rt);
        for (const QString druh : {QStringLiteral("plant list row"), QStringLiteral("plant list heading"),
                                   QStringLiteral("title block field")})
            OVER(std::any_of(ocekavane.begin(), ocekavane.end(), [&](const auto &o) { return o.Co.startsWith(druh); }),
                 QStringLiteral("the layout shows no ") + druh);
        QStringList protokol;
        const QStringList chyby = KontrolaPdf::Zkontroluj(slova, ocekavane, &protokol);
        Zapis(QStringLiteral("vysky_textu.txt"), protokol.join(QLatin1Char('\n')).toUtf8() + '\n');
        OVER(chyby.isEmpty(), QStringLiteral("texts of the PDF not at their sizes:\n") + chyby.join(QLatin1Char('\n')));
        tRadovaVysadba *plot = nullptr;
        for (int i = 0; i < p->VsechnyPrvky.Count() && !plot; ++i) plot = dynamic_cast<tRadovaVysadba *>(p->VsechnyPrvky[i]);
        OVER(plot && plot->Typ == 3 && plot->OmezSirka == 84,
             QStringLiteral("the row planting is no clipped hedge of 0.84 m (kind %1, width %2 cm)")
                 .arg(plot ? plot->Typ : 0).arg(plot ? plot->OmezSirka : 0));
        QString plotProtokol;
        const QString sirka = KontrolaPdf::ZkontrolujSirkuPlotu(gJmenoProUlozeni, *rt, *plot, 0.84, &plotProtokol);
        protokol << plotProtokol;
        Zapis(QStringLiteral("vysky_textu.txt"), protokol.join(QLatin1Char('\n')).toUtf8() + '\n');
        OVER(sirka.isEmpty(), plotProtokol + QStringLiteral(": ") + sirka);
    }
    Zapis(QStringLiteral("list.txt"), QStringLiteral("%1 %2\n").arg(rt->Sirka.Double()).arg(rt->Vyska.Double()).toUtf8());
    // The labels the plan shows, for pdftotext to find.
    QByteArray popisky;
    const tRostlinyVProjektu &rp = RostlinyVProjektu::Dej(p);
    for (int i = 0; i < p->VsechnyPrvky.Count(); ++i)
        if (auto *r = dynamic_cast<tRostlina *>(p->VsechnyPrvky[i])) {
            tWhoAmi kdo;
            r->WhoAmI(&kdo, p);
            popisky += Prvky1::SestavPopisRostliny(r->r, rp, QString(), kdo.KKat).toUtf8() + '\n';
        }
    Zapis(QStringLiteral("popisky.txt"), popisky);
}

// The plant list to a spreadsheet from its window; the counts the rows must give.
void SeznamRostlin(THlavniOkno &w) {
    tProjekt *p = w.AktivniProjekt();
    VyberZMenu(w, "aSeznamRostlin");
    QMap<QString, int> pocty;
    for (int i = 0; i < p->VsechnyPrvky.Count(); ++i) {
        tRostlinaObj *r = nullptr;
        int32_t pocet = 0;
        if (p->VsechnyPrvky[i]->DejRostlinu(r, pocet) >= 0 && r) pocty[NazevRostliny(*p, r->Rost)] += pocet;
    }
    QByteArray t;
    for (auto it = pocty.cbegin(); it != pocty.cend(); ++it) t += (it.key() + QStringLiteral("\t%1\n").arg(it.value())).toUtf8();
    Zapis(QStringLiteral("pocty.txt"), t);
}

// The garden grows through the mouse and the dialogs: a fence along the plot, a building
// with a window (its dialog by a right click, F8, "Okno"), a bench, a text with a leader and
// a dimension, each checked in the element list as it comes; a terrain of four points whose
// contours appear.
void Rozsir(THlavniOkno &w, TZobrazeniForm &f) {
    tProjekt *p = w.AktivniProjekt();
    auto posledni = [p] { return p->VsechnyPrvky[p->VsechnyPrvky.Count() - 1]; };
    auto *plot = dynamic_cast<tPlot *>(Nakresli(w, [&] { VyberZNabidky(w, "aOploceni", QStringLiteral("Oplocení")); },
                                                QStringLiteral("fence"), {{-5, -3.5}, {6, -3.5}}));
    OVER(plot, QStringLiteral("the fence tool made no fence"));

    int pred = p->VsechnyPrvky.Count();
    KlikniNaIkonu(w, "aStavba");
    auto *stavba = p->VsechnyPrvky.Count() == pred + 1 ? dynamic_cast<tStavba *>(posledni()) : nullptr;
    OVER(stavba, QStringLiteral("the building tool made no building"));
    OVER(stavba->ObjektyNaZdi.Count() == 0, QStringLiteral("a new building already has objects on its walls"));
    {
        // Placed at the view's centre over the garden, the building is moved by typed offsets
        // to the right of everything drawn so far.
        double xMax = -1e300, x0 = 1e300;
        for (int j = 0; j < p->VsechnyPrvky.Count(); ++j) {
            tObjektHT *e = p->VsechnyPrvky[j];
            for (int i = 0; e->DejPocetCar() > 0 && i < e->DejPocetBodu(0); ++i)
                (e == stavba ? x0 : xMax) = e == stavba ? std::min(x0, e->DejAbsBodCary(0, i).xx) : std::max(xMax, e->DejAbsBodCary(0, i).xx);
            if (e != stavba) xMax = std::max(xMax, e->GetX() + 3);
        }
        p->Deselect(&f);
        p->Select(stavba, &f, true);
        const QByteArray predPosunem = Seznam(*p);
        gPosun = {QString::number(std::ceil(xMax + 1 - x0)), QStringLiteral("0")};
        VyberZMenu(w, "aPosunPrvku");
        OVER(gPosun.first.isEmpty() && Seznam(*p) != predPosunem, QStringLiteral("the move dialog did not move the building"));
        // A side whose middle no other element comes near: the click there is the building's.
        const int bodu = stavba->DejPocetBodu(0);
        double mx = 0, my = 0;
        int strana = -1;
        for (int i = 0; i < bodu && strana < 0; ++i) {
            const tBod a = stavba->DejAbsBodCary(0, i), b = stavba->DejAbsBodCary(0, (i + 1) % bodu);
            mx = (a.xx + b.xx) / 2, my = (a.yy + b.yy) / 2;
            bool volno = f.PaintBox()->rect().contains(Pixel(f, mx, my));
            for (int j = 0; j < p->VsechnyPrvky.Count(); ++j)
                if (p->VsechnyPrvky[j] != stavba) volno = volno && p->VsechnyPrvky[j]->HowFar(mx, my) > 0.5;
            if (volno) strana = i;
        }
        OVER(strana >= 0, QStringLiteral("no side of the new building is free of other elements"));
        p->Deselect(&f);
        p->Select(stavba, &f, true);
        gOknoDoStavby = true;
        QTest::mouseClick(f.PaintBox(), Qt::RightButton, {}, Pixel(f, mx, my));
        Cekani::Dockej([] { return !gOknoDoStavby; });
        OVER(!gOknoDoStavby, QStringLiteral("the right click on the building opened no dialog with F8"));
        OVER(stavba->ObjektyNaZdi.Count() == 1,
             QStringLiteral("the building has %1 objects on its walls, not one window").arg(stavba->ObjektyNaZdi.Count()));
    }
    p->Deselect(&f);

    pred = p->VsechnyPrvky.Count();
    KlikniNaIkonu(w, "aLavicka");
    OVER(p->VsechnyPrvky.Count() == pred + 1 && dynamic_cast<tLavicka *>(posledni()), QStringLiteral("the bench tool made no bench"));

    pred = p->VsechnyPrvky.Count();
    gTextSOdkazem = QStringLiteral("Posezeni pod lipou");
    VyberZNabidky(w, "aKresleni", QStringLiteral("Text"));
    Cekani::Dockej([] { return gTextSOdkazem.isEmpty(); });
    auto *text = p->VsechnyPrvky.Count() == pred + 1 ? dynamic_cast<tVolnyText *>(posledni()) : nullptr;
    OVER(text && text->Vynaseci && text->Text.contains(QStringLiteral("Posezeni pod lipou")),
         QStringLiteral("the text with its leader was not placed as typed"));

    // The dimension comes with its two ends; its second end is dragged 2 m further, and the
    // dimension measures the longer distance.
    pred = p->VsechnyPrvky.Count();
    VyberZNabidky(w, "aVlozitKoty", QStringLiteral("Kóta"));
    auto *kota = p->VsechnyPrvky.Count() == pred + 1 ? dynamic_cast<tKotaVykresu *>(posledni()) : nullptr;
    OVER(kota && kota->DejPocetBodu(0) >= 2, QStringLiteral("the dimension tool made no dimension"));
    {
        const tBod a = kota->DejAbsBodCary(0, 0), b = kota->DejAbsBodCary(0, 1);
        const double delka = std::hypot(b.xx - a.xx, b.yy - a.yy);
        const double ux = (b.xx - a.xx) / delka, uy = (b.yy - a.yy) / delka;
        Pretahni(f, Pixel(f, b.xx, b.yy), Pixel(f, b.xx + 2 * ux, b.yy + 2 * uy));
        const tBod a2 = kota->DejAbsBodCary(0, 0), b2 = kota->DejAbsBodCary(0, 1);
        OVER(std::abs(std::hypot(b2.xx - a2.xx, b2.yy - a2.yy) - delka - 2) < 0.2,
             QStringLiteral("dragging the dimension's end did not lengthen it by 2 m (%1 to %2)").arg(delka).arg(std::hypot(b2.xx - a2.xx, b2.yy - a2.yy)));
    }
    // The perspective: a new window from the plan, its camera typed into its settings: the
    // eye 10 m north of the tree at 1.8 m, looking south. The tree's pixels are those that
    // change when the tree is deleted (and undone at once); they must stand where the hand
    // projection puts the tree and carry the crown's green.
    {
        tRostlina *strom = nullptr;
        for (int i = 0; i < p->VsechnyPrvky.Count() && !strom; ++i) strom = dynamic_cast<tRostlina *>(p->VsechnyPrvky[i]);
        OVER(strom, QStringLiteral("no tree in the garden"));
        const double sx = strom->GetX(), sy = strom->GetY();
        w.NastavAktivniOkno(&f);
        const size_t oken = p->Okna().size();
        KlikniNaIkonu(w, "aNoveOknoPerspektiva");
        OVER(p->Okna().size() == oken + 1, QStringLiteral("no perspective window"));
        auto *pf = dynamic_cast<TZobrazeniPerspForm *>(p->Okna().back());
        OVER(pf, QStringLiteral("the new window is no perspective"));
        // The garden's first perspective: the eye at its height, outside the garden, looking
        // at it (not inside the tree's trunk).
        {
            tObalka zahrada;
            p->VsechnyPrvky.DejObalkuVsech(zahrada);
            const tParPerspektivaObj *prvni = pf->Okno().Info.fPerspektiva_ParPerspObj.get();
            OVER(prvni && std::abs(prvni->StredZ - 1.8) < 1e-9 &&
                     (prvni->StredX < zahrada.x1 || prvni->StredX > zahrada.x2 || prvni->StredY < zahrada.y1 ||
                      prvni->StredY > zahrada.y2),
                 QStringLiteral("the first perspective's eye %1,%2 stands inside the garden %3,%4 - %5,%6")
                     .arg(prvni ? prvni->StredX : 0).arg(prvni ? prvni->StredY : 0)
                     .arg(zahrada.x1).arg(zahrada.y1).arg(zahrada.x2).arg(zahrada.y2));
        }
        // A small window: the frames are drawn by the processor here.
        {
            QWidget *sw = dynamic_cast<QWidget *>(pf);
            while (sw && !qobject_cast<QMdiSubWindow *>(sw)) sw = sw->parentWidget();
            OVER(sw, QStringLiteral("the perspective window is no subwindow"));
            sw->showNormal();
            sw->setGeometry(0, 0, 520, 400);
        }
        gKamera = {QString::number(sx, 'f', 2), QString::number(sy + 10, 'f', 2), QStringLiteral("180")};
        KlikniNaIkonu(w, "aNastaveni3D");
        const tParPerspektivaObj *par = pf->Okno().Info.fPerspektiva_ParPerspObj.get();
        OVER(gKamera.isEmpty() && par && std::abs(par->StredX - sx) < 0.01 && std::abs(par->StredY - (sy + 10)) < 0.01,
             QStringLiteral("the perspective's camera was not set: %1 %2").arg(par ? par->StredX : -1).arg(par ? par->StredY : -1));
        QOpenGLWidget *gl = ZobrazeniPerspForm::Plocha(pf);
        // The perspective in front, as the user looks at it again after an edit in the plan.
        const auto snimek = [&w, pf, gl] {
            w.NastavAktivniOkno(pf);
            pf->Ukaz(false);
            gl->update();
            Cekani::Obehni();
            return gl->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        };
        const QImage se = snimek();
        w.NastavAktivniOkno(&f);
        p->Deselect(&f);
        p->Select(strom, &f, true);
        w.ProvedAkci(QStringLiteral("aOdstranit"));
        OVER(Cekani::Dockej([&] { return p->VsechnyPrvky.IndexOf(strom) < 0; }), QStringLiteral("the tree was not deleted"));
        const QImage bez = snimek();
        w.NastavAktivniOkno(&f);
        KlikniNaIkonu(w, "aUndo");
        OVER(se.size() == bez.size() && !se.isNull(), QStringLiteral("the perspective frames differ in size (%1x%2, %3x%4)")
                                                          .arg(se.width()).arg(se.height()).arg(bez.width()).arg(bez.height()));
        QRect zmena;
        long long r = 0, g = 0, b = 0, n = 0;
        for (int y = 0; y < se.height(); ++y)
            for (int x = 0; x < se.width(); ++x)
                if (se.pixel(x, y) != bez.pixel(x, y)) {
                    zmena |= QRect(x, y, 1, 1);
                    const QRgb c = se.pixel(x, y);
                    r += qRed(c), g += qGreen(c), b += qBlue(c), ++n;
                }
        se.save(Vystup(QStringLiteral("perspektiva.png")));
        OVER(n > 50, QStringLiteral("the tree changes %1 pixels of the perspective").arg(n));
        // By hand: the tree straight ahead, its foot 1.8 m below the eye at 10 m; the near
        // plane at 0.8 with the frustum of the window's field of view and horizon.
        const double W = se.width(), H = se.height();
        const double W0 = 2 * 0.8 * std::tan(par->ZornyUhel() * M_PI / 360), H0 = W0 * H / W;
        const double hor = par->Horizont() / 100;
        const double paty = (H0 * hor + 0.8 * 1.8 / 10) / H0 * H;
        Zapis(QStringLiteral("perspektiva.txt"), QStringLiteral("změna %1,%2 %3x%4, pata %5, barva %6 %7 %8\n")
                                                       .arg(zmena.x()).arg(zmena.y()).arg(zmena.width()).arg(zmena.height())
                                                       .arg(paty).arg(r / n).arg(g / n).arg(b / n).toUtf8());
        OVER(std::abs(zmena.center().x() - W / 2) < W * 0.03 && std::abs(zmena.bottom() - paty) < H * 0.03,
             QStringLiteral("the tree's pixels %1,%2 %3x%4 are not where its foot projects (%5, %6)")
                 .arg(zmena.x()).arg(zmena.y()).arg(zmena.width()).arg(zmena.height()).arg(W / 2).arg(paty));
        OVER(g > r && g > b, QStringLiteral("the tree's pixels are not green: %1 %2 %3").arg(r / n).arg(g / n).arg(b / n));
        // Back to the garden's plan, as the user clicks into it.
        dynamic_cast<QWidget *>(pf)->close();
        Cekani::Obehni();
        w.NastavAktivniOkno(&f);
        f.Ukaz(false);
        Cekani::Obehni();
        OVER(Cekani::Dockej([&] { return w.AktivniProjekt() == p && w.AktivniOkno() == &f; }),
             QStringLiteral("the garden's plan is not in front"));
    }

    // A terrain: the manager (F7) makes a new one and opens its window; four points clicked
    // with the point tool, their heights typed into their dialogs; joined automatically; the
    // contours switched on change the window's picture.
    {
        const int teren = p->Teren.Count();
        gNovyTeren = true;
        VyberZMenu(w, "aTeren");
        OVER(!gNovyTeren && p->Teren.Count() == teren + 1, QStringLiteral("the terrain manager made no terrain (%1 before, %2 after)").arg(teren).arg(p->Teren.Count()));
        auto *tf = dynamic_cast<TZobrazeniForm *>(w.AktivniOkno());
        OVER(tf && tf->Okno().Info.fTypOkna == toTeren, QStringLiteral("the new terrain's window is not the active one"));
        auto *t = dynamic_cast<tTeren *>(tf->Okno().Info.fTer);
        OVER(t, QStringLiteral("the terrain window shows no terrain"));
        KlikniNaIkonu(w, "aTerenBod");
        gVyskyBodu = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2")};
        for (const auto &[x, y] : {std::pair{-4.0, -3.0}, {4.0, -3.0}, {4.0, 3.0}, {-4.0, 3.0}}) {
            const QPoint b = Pixel(*tf, x, y);
            QTest::mousePress(tf->PaintBox(), Qt::LeftButton, {}, b);
            QTest::mouseRelease(tf->PaintBox(), Qt::LeftButton, {}, b, 30);
            Cekani::Obehni();
        }
        OVER(gVyskyBodu.isEmpty(), QStringLiteral("%1 points were not asked for their height").arg(gVyskyBodu.size()));
        int bodu = 0;
        double zMax = -1e300;
        for (int i = 0; i < t->Prvky.Count(); ++i)
            if (auto *b = dynamic_cast<tBodTerenu *>(t->Prvky.GetItem(i))) ++bodu, zMax = std::max(zMax, b->Z.Hodnota());
        OVER(bodu == 4 && std::abs(zMax - 3) < 1e-9, QStringLiteral("the terrain has %1 points up to %2 m").arg(bodu).arg(zMax));
        KlikniNaIkonu(w, "aTerenBod");
        // One edge dragged by hand from the first point to the third, then the rest joined
        // automatically (its dialog confirmed as it comes).
        KlikniNaIkonu(w, "aTerenUseckaHrana");
        Pretahni(*tf, Pixel(*tf, -4, -3), Pixel(*tf, 4, 3));
        KlikniNaIkonu(w, "aTerenUseckaHrana");
        const auto pocet = [t](auto *vzor) {
            int n = 0;
            for (int i = 0; i < t->Prvky.Count(); ++i)
                if (dynamic_cast<decltype(vzor)>(t->Prvky.GetItem(i))) ++n;
            return n;
        };
        OVER(pocet(static_cast<tUseckaTerenu *>(nullptr)) == 1, QStringLiteral("the edge tool made %1 edges").arg(pocet(static_cast<tUseckaTerenu *>(nullptr))));
        KlikniNaIkonu(w, "aTerenPropojitBody");
        OVER(pocet(static_cast<tTrojuhelnikTerenu *>(nullptr)) == 2,
             QStringLiteral("the joined terrain has %1 triangles").arg(pocet(static_cast<tTrojuhelnikTerenu *>(nullptr))));
        const auto obraz = [tf] {
            tf->PaintBox()->repaint();
            return tf->PaintBox()->grab().toImage();
        };
        const QImage bez = obraz();
        KlikniNaIkonu(w, "aTerenZobrazitVrstevnice");
        OVER(t->Zobrazit2D.ZobrazitVrstevnice, QStringLiteral("the contours were not switched on"));
        OVER(obraz() != bez, QStringLiteral("the contours switched on change nothing in the terrain window"));
        // Back in the plan, its window maximized again as the user clicks its button.
        dynamic_cast<QWidget *>(tf)->close();
        Cekani::Obehni();
        QWidget *sw = &f;
        while (sw && !qobject_cast<QMdiSubWindow *>(sw)) sw = sw->parentWidget();
        OVER(sw, QStringLiteral("the plan window is no subwindow"));
        sw->showMaximized();
        w.NastavAktivniOkno(&f);
        OVER(Cekani::Dockej([&f] { return f.PaintBox()->height() > 300; }), QStringLiteral("the plan window is %1 px high").arg(f.PaintBox()->height()));
    }
    // The terrain in 3D: a perspective window over it, its camera typed in (15 m south of the
    // terrain, looking north); on a screen of 1280 x 800 the window's terrain switch stands on
    // its toolbar, and a click on it brings the terrain into the window's pixels, a second
    // click takes it out again.
    {
        w.NastavAktivniOkno(&f);
        const size_t oken = p->Okna().size();
        KlikniNaIkonu(w, "aNoveOknoPerspektiva");
        OVER(p->Okna().size() == oken + 1, QStringLiteral("no perspective window over the terrain"));
        auto *pf = dynamic_cast<TZobrazeniPerspForm *>(p->Okna().back());
        OVER(pf, QStringLiteral("the new window is no perspective"));
        QWidget *sw = dynamic_cast<QWidget *>(pf);
        while (sw && !qobject_cast<QMdiSubWindow *>(sw)) sw = sw->parentWidget();
        OVER(sw, QStringLiteral("the perspective window is no subwindow"));
        sw->showNormal();
        sw->setGeometry(0, 0, 520, 400);
        gKamera = {QStringLiteral("0"), QStringLiteral("-15"), QStringLiteral("0")};
        KlikniNaIkonu(w, "aNastaveni3D");
        OVER(gKamera.isEmpty(), QStringLiteral("the perspective's camera was not set"));
        // The main window as on a screen of 1280 x 800.
        const QRect cele = w.geometry();
        const bool maximalni = w.isMaximized();
        w.showNormal();
        w.setGeometry(QRect(cele.topLeft(), QSize(1280, 800)));
        OVER(Cekani::Dockej([&w] { return w.size() == QSize(1280, 800); }), QStringLiteral("the main window did not take 1280 x 800"));
        Cekani::Obehni();
        w.NastavAktivniOkno(pf);
        QOpenGLWidget *gl = ZobrazeniPerspForm::Plocha(pf);
        const auto snimek = [&w, pf, gl] {
            w.NastavAktivniOkno(pf);
            gl->update();
            Cekani::Obehni();
            return gl->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        };
        const QImage bez = snimek();
        OVER(!p->Vykres.Teren3D, QStringLiteral("the terrain is shown in 3D before it was switched on"));
        KlikniNaIkonu(w, "aTerenUkazTeren");
        OVER(p->Vykres.Teren3D && w.Akce(QStringLiteral("aTerenUkazTeren"))->isChecked(),
             QStringLiteral("the terrain switch of the 3D window did not switch the terrain on"));
        const QImage s = snimek();
        s.save(Vystup(QStringLiteral("perspektiva_teren.png")));
        OVER(s.size() == bez.size() && !s.isNull(), QStringLiteral("the perspective frames differ in size"));
        int zmena = 0;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) zmena += s.pixel(x, y) != bez.pixel(x, y);
        Zapis(QStringLiteral("perspektiva_teren.txt"), QStringLiteral("%1 of %2 pixels changed\n").arg(zmena).arg(s.width() * s.height()).toUtf8());
        OVER(zmena > s.width() * s.height() / 50,
             QStringLiteral("the terrain switched on changes %1 pixels of the perspective").arg(zmena));
        KlikniNaIkonu(w, "aTerenUkazTeren");
        OVER(!p->Vykres.Teren3D, QStringLiteral("the terrain switch did not switch the terrain off"));
        OVER(snimek() == bez, QStringLiteral("the perspective without the terrain differs from the one before"));
        dynamic_cast<QWidget *>(pf)->close();
        Cekani::Obehni();
        // Without a window manager nothing maximizes the window: its old geometry comes back.
        w.setGeometry(cele);
        if (maximalni) w.showMaximized();
        OVER(Cekani::Dockej([&] { return w.geometry() == cele; }), QStringLiteral("the main window did not come back to its size"));
        // Back in the plan, its window maximized again as the user clicks its button.
        QWidget *planSw = &f;
        while (planSw && !qobject_cast<QMdiSubWindow *>(planSw)) planSw = planSw->parentWidget();
        OVER(planSw, QStringLiteral("the plan window is no subwindow"));
        planSw->showMaximized();
        w.NastavAktivniOkno(&f);
        f.Ukaz(false);
        Cekani::Obehni();
        OVER(Cekani::Dockej([&] { return w.AktivniProjekt() == p && w.AktivniOkno() == &f; }),
             QStringLiteral("the garden's plan is not in front"));
        OVER(Cekani::Dockej([&f] { return f.PaintBox()->height() > 300; }), QStringLiteral("the plan window is %1 px high").arg(f.PaintBox()->height()));
        std::printf("terrain in 3D: %d pixels of the perspective changed\n", zmena);
    }
    std::printf("grown: fence, building with a window, bench, text with a leader, dimension\n");
    std::fflush(stdout);
}

void Kresli(THlavniOkno &w) {
    // A new project; the untouched one of the start stays until a file replaces it.
    const int projektu = w.PocetProjektu();
    KlikniNaIkonu(w, "aNovyProjekt");
    OVER(w.PocetProjektu() == projektu + 1, QStringLiteral("no new project"));
    tProjekt *p = w.AktivniProjekt();
    OVER(p == w.Projekt(w.PocetProjektu() - 1), QStringLiteral("the new project is not the active one"));
    TZobrazeniForm &f = *Plan(w);

    // The working layer: the last entry of the layer box, picked from its drop-down list with
    // the mouse (a new project may have a single layer; picking it is still the user's step).
    QComboBox *vrstvy = w.BoxVrstev();
    OVER(vrstvy && vrstvy->count() >= 1, QStringLiteral("the layer box is empty"));
    const int16_t predtim = p->PracovniVrstva;
    const int cil = vrstvy->count() - 1;
    QTest::mouseClick(vrstvy, Qt::LeftButton);
    QAbstractItemView *seznam = vrstvy->view();
    OVER(seznam && Cekani::Dockej([seznam] { return seznam->isVisible(); }) && Cekani::Ukazano(seznam->window()),
         QStringLiteral("the layer box did not drop down"));
    const QRect r = seznam->visualRect(seznam->model()->index(cil, 0));
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, r.center());
    OVER(Cekani::Dockej([&] { return vrstvy->currentIndex() == cil; }), QStringLiteral("the layer box did not take the pick"));
    OVER(cil == 0 || p->PracovniVrstva != predtim, QStringLiteral("picking another layer did not change the working layer"));
    const int16_t vrstva = p->PracovniVrstva;

    // A tree, standing at first where the view's centre is, dragged to its place.
    auto *strom = dynamic_cast<tRostlina *>(Vysad(w, "aDrevina", QStringLiteral("Tilia cordata"), QStringLiteral("tree")));
    OVER(strom, QStringLiteral("the tree tool made no tree"));
    const double sx = strom->GetX(), sy = strom->GetY();
    Pretahni(f, Pixel(f, sx, sy), Pixel(f, sx + 1.5, sy + 2.5));
    OVER(std::abs(strom->GetX() - sx - 1.5) < 0.5 && std::abs(strom->GetY() - sy - 2.5) < 0.5,
         QStringLiteral("the tree was not dragged to its place: %1 %2").arg(strom->GetX() - sx).arg(strom->GetY() - sy));
    // A row planting of box, its line given vertex by vertex.
    Nakresli(w, [&] { Vysad(w, "aDrevinaRadovaVysadba", QStringLiteral("Buxus sempervirens"), QStringLiteral("row planting")); },
             QStringLiteral("row planting"), {{2, -2}, {5, -2.5}});
    auto *rada = dynamic_cast<tRadovaVysadba *>(p->VsechnyPrvky[p->VsechnyPrvky.Count() - 1]);
    OVER(rada && rada->PocetRostlin > 1, QStringLiteral("the row planting holds no row of plants"));

    Nakresli(w, [&] { KlikniNaIkonu(w, "aKomunikace"); }, QStringLiteral("path"), {{-2, -1}, {-4, -1.5}, {-6, -1}});
    auto *plocha = dynamic_cast<tZpevnenaPlocha *>(Nakresli(w, [&] { KlikniNaIkonu(w, "aZpevnenaPlocha"); },
                                                             QStringLiteral("paved area"),
                                                             {{-1.5, -1.5}, {-1.5, -3}, {-3, -3}, {-3, -1.5}}));
    OVER(plocha && !gNazevSrafy.isEmpty() && plocha->Srafovani.NazevSrafy == gNazevSrafy && plocha->Srafovani.Typ != 0,
         QStringLiteral("the paved area does not carry the hatching picked by name (%1)").arg(gNazevSrafy));
    // A new bed opens its dialog and the perennial picker over it: it gets a perennial.
    gHledanaRostlina = QStringLiteral("Echinacea purpurea");
    tObjektHT *zahon = Nakresli(w, [&] { VyberZNabidky(w, "aKvetiny", QStringLiteral("Květinový záhon")); },
                                QStringLiteral("flower bed"), {{-1.5, -1}, {-3, -2}, {-4, -1}});
    for (int i = 0; i < p->VsechnyPrvky.Count(); ++i)
        OVER(p->VsechnyPrvky[i]->Vrstva == vrstva, QStringLiteral("an element is not on the working layer"));

    // The bed is selected: dragged by the middle of one of its edges, it moves as a whole.
    const QByteArray pred = Seznam(*p);
    const tBod a = zahon->DejAbsBodCary(0, zahon->DejPocetBodu(0) - 1), b = zahon->DejAbsBodCary(0, zahon->DejPocetBodu(0) - 2);
    const QPoint z = Pixel(f, (a.xx + b.xx) / 2, (a.yy + b.yy) / 2);
    const QPoint k = z + QPoint(60, 40);
    const double x0 = zahon->GetX();
    Pretahni(f, z, k);
    const QByteArray po = Seznam(*p);
    OVER(po != pred && std::abs(zahon->GetX() - x0) > 0.1, QStringLiteral("the drag did not move the bed"));
    KlikniNaIkonu(w, "aUndo");
    OVER(Seznam(*p) == pred, QStringLiteral("undo did not give the element list before the drag back"));
    KlikniNaIkonu(w, "aRedo");
    OVER(Seznam(*p) == po, QStringLiteral("redo did not give the moved element list back"));

    Rozsir(w, f);

    // The plant numbers shown in the plan, and the plant list, which numbers the plants afresh.
    KlikniNaIkonu(w, "aZobrazeniCiselRostlin");
    OVER(RostlinyVProjektu::Dej(p).Cislovani->JeCislovaniAktivni(), QStringLiteral("the plant numbers are not shown"));
    SeznamRostlin(w);
    VyberZMenu(w, "aPrehledKveteni");
    VyberZMenu(w, "aSeznamVsechPrvku");
    Zapis(QStringLiteral("prvku.txt"), QByteArray::number(p->VsechnyPrvky.Count()) + '\n');
    Tisk(w, f);

    // Saved through the save dialog under the name the user types.
    gJmenoProUlozeni = qEnvironmentVariable("HORTANA_E2E_SOUBOR");
    KlikniNaIkonu(w, "aUlozit");
    Cekani::Dockej([p] { return !p->Zmeneno(); });
    OVER(!p->Zmeneno() && p->NazevSouboru == gJmenoProUlozeni, QStringLiteral("the project was not saved as ") + gJmenoProUlozeni);
    OVER(QFile::exists(gJmenoProUlozeni), QStringLiteral("no file after the save"));
    Zapis(QStringLiteral("ulozeno.bin"), Seznam(*p));
    Zapis(QStringLiteral("rostliny_ulozeno.txt"), Rostliny(*p));
    std::printf("drawn: %d elements on layer %d, moved, undone, redone, saved as %s\n", p->VsechnyPrvky.Count(), vrstva,
                qPrintable(gJmenoProUlozeni));
    std::fflush(stdout);
    w.close();
}

// The project named on the command line is open, and alone: its element list is written out.
void Kontrola(THlavniOkno &w) {
    const QString soubor = qEnvironmentVariable("HORTANA_E2E_SOUBOR");
    OVER(w.PocetProjektu() == 1 && w.Projekt(0)->NazevSouboru == soubor,
         QStringLiteral("the file on the command line was not opened alone"));
    Zapis(QStringLiteral("znovu.bin"), Seznam(*w.Projekt(0)));
    // The file opened heads the recent files of the file menu.
    auto *nedavny = w.findChild<QAction *>(QStringLiteral("aZnovuOtevrit1"));
    OVER(nedavny && nedavny->isEnabled() && nedavny->data().toString() == soubor,
         QStringLiteral("the opened file does not head \"Znovu otevřít\""));
    Zapis(QStringLiteral("rostliny_znovu.txt"), Rostliny(*w.Projekt(0)));
    w.close();
}

// Ctrl+S in the active plan window, the main window clicked into first (on an X server
// without a window manager it is not active again by itself once a modal window closed).
void CtrlS(THlavniOkno &w) {
    w.activateWindow();
    OVER(Cekani::Aktivni(&w), QStringLiteral("the main window does not become active"));
    QTest::keyClick(dynamic_cast<QWidget *>(Plan(w)), Qt::Key_S, Qt::ControlModifier);
}

QByteArray Obsah(const QString &soubor) {
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opens the file through "Otevřít", its name typed into the file dialog; the project it became.
tProjekt *Otevri(THlavniOkno &w, const QString &soubor) {
    const int pred = w.PocetProjektu();
    gJmenoProUlozeni = soubor;
    KlikniNaIkonu(w, "aOtevrit");
    OVER(Cekani::Dockej([&w, pred] { return w.PocetProjektu() > pred && w.AktivniProjekt(); }),
         QStringLiteral("%1 did not open").arg(soubor));
    return w.AktivniProjekt();
}

// Ctrl+S of a project the user named: written to its name with no file dialog (one would be
// cancelled and noted).
void UlozBezDotazu(THlavniOkno &w, const QString &soubor, const std::function<bool()> &jinak) {
    gZrusitSouborovyDialog = true;
    CtrlS(w);
    OVER(Cekani::Dockej([&] { return QFile::exists(soubor) || !gZrusitSouborovyDialog || jinak(); }),
         QStringLiteral("Ctrl+S did not save ") + soubor);
    OVER(gZrusitSouborovyDialog, QStringLiteral("Ctrl+S asked for a name instead of saving ") + soubor);
    gZrusitSouborovyDialog = false;
}

// A drawing of the older format opened from the menu converts into a project named
// "Převedený " and the old name beside it: the caption and "Znovu otevřít" show that name, and
// Ctrl+S writes it there without asking, never over the old file (the script compares it).
// Opened twice before either is saved, the second conversion takes a name of its own.
void StaryVykres(THlavniOkno &w) {
    const QString stary = qEnvironmentVariable("HORTANA_E2E_STARY");
    const QDir slozka = QFileInfo(stary).dir();
    const QString prevedeny = slozka.filePath(QStringLiteral("Převedený ") + QFileInfo(stary).fileName());
    const QString druhy = slozka.filePath(QStringLiteral("Převedený %1 (2).%2").arg(QFileInfo(stary).completeBaseName(), QFileInfo(stary).suffix()));
    const QByteArray puvodni = Obsah(stary);
    OVER(!puvodni.isEmpty(), QStringLiteral("no old drawing at ") + stary);
    const auto staryZmenen = [&] { return Obsah(stary) != puvodni; };

    tProjekt *p = Otevri(w, stary);
    OVER(p->NazevSouboru == prevedeny, QStringLiteral("the converted drawing is named ") + p->NazevSouboru);
    const QString titulek = dynamic_cast<QWidget *>(Plan(w))->windowTitle();
    OVER(titulek.startsWith(QFileInfo(prevedeny).completeBaseName() + QStringLiteral(" - ")),
         QStringLiteral("the converted drawing's window is captioned ") + titulek);
    auto *nedavny = w.findChild<QAction *>(QStringLiteral("aZnovuOtevrit1"));
    OVER(nedavny && nedavny->data().toString() == prevedeny,
         QStringLiteral("\"Znovu otevřít\" is headed by ") + (nedavny ? nedavny->data().toString() : QStringLiteral("nothing")));

    tProjekt *p2 = Otevri(w, stary);
    OVER(p2 != p && p2->NazevSouboru == druhy, QStringLiteral("the second conversion is named ") + p2->NazevSouboru);
    UlozBezDotazu(w, druhy, staryZmenen);
    OVER(!QFile::exists(prevedeny), QStringLiteral("saving the second conversion wrote the first one's file"));
    // The second closed, Ctrl+S goes to the first.
    VyberZMenu(w, "aZavrit");
    OVER(Cekani::Dockej([&w, p] { return w.AktivniProjekt() == p; }), QStringLiteral("the first conversion is not active again"));
    UlozBezDotazu(w, prevedeny, staryZmenen);
    OVER(!staryZmenen(), QStringLiteral("Ctrl+S wrote over the old drawing"));
    for (const QString &f : {prevedeny, druhy})
        OVER(Obsah(f).startsWith(QByteArray("PRJ\x1a", 4)), QStringLiteral("no converted project in ") + f);
    std::printf("old drawing converted and saved as %s and %s\n", qPrintable(prevedeny), qPrintable(druhy));
    std::fflush(stdout);
}

// A damaged project opened from the menu: the program asks whether to open what it could
// read (answered Yes); the file on disk stays as it was (the script compares it). Then an
// old-format drawing in the same run.
void Poskozeny(THlavniOkno &w) {
    gJmenoProUlozeni = qEnvironmentVariable("HORTANA_E2E_SOUBOR");
    const int pred = w.PocetProjektu();
    KlikniNaIkonu(w, "aOtevrit");
    Cekani::Dockej([&w] { return w.AktivniProjekt() && w.AktivniProjekt()->NazevSouboru == gJmenoProUlozeni; });
    QFile log(Vystup(QStringLiteral("dialogy.log")));
    OVER(log.open(QIODevice::ReadOnly), QStringLiteral("no window was shown"));
    const QString okna = QString::fromUtf8(log.readAll());
    OVER(okna.contains(QStringLiteral("Při načítání prvků došlo k chybě")), QStringLiteral("no question about the damaged element list"));
    tProjekt *p = w.AktivniProjekt();
    OVER(p && p->NazevSouboru == gJmenoProUlozeni && w.PocetProjektu() <= pred,
         QStringLiteral("the damaged project was not opened after the answer"));
    std::printf("damaged project opened with %d elements\n", p->VsechnyPrvky.Count());
    std::fflush(stdout);

    StaryVykres(w);
    std::_Exit(0);
}

// Garbage of the program's own clipboard type pasted into the plan inserts nothing and the
// program goes on.
void Schranka(THlavniOkno &w) {
    tProjekt *p = w.AktivniProjekt();
    OVER(p, QStringLiteral("no project at the start"));
    const int pred = p->VsechnyPrvky.Count();
    auto *md = new QMimeData;
    QByteArray smeti;
    for (int i = 0; i < 4096; ++i) smeti.append(char((i * 7919 + 13) & 0xFF));
    md->setData(SchrankaPrvku::FormatPrvku(), smeti);
    QApplication::clipboard()->setMimeData(md);
    OVER(Cekani::Dockej([] {
             const QMimeData *d = QApplication::clipboard()->mimeData();
             return d && d->hasFormat(SchrankaPrvku::FormatPrvku());
         }),
         QStringLiteral("the clipboard does not hold the garbage"));
    KlikniNaIkonu(w, "aVlozit");
    OVER(w.AktivniProjekt() == p && p->VsechnyPrvky.Count() == pred, QStringLiteral("the garbage paste inserted elements"));
    std::printf("garbage paste: %d elements before and after\n", pred);
    std::fflush(stdout);
    std::_Exit(0);
}

// SIGTERM while the save-as dialog of a changed project is open: the save command must come
// back to a live project (the dialog cancelled, nothing saved); the program then ends without
// a question, the changes going to an autosave copy while the file the user saved before stays
// as it was (the script checks the exit code, the time, the file and the copy).
void Ukonceni(THlavniOkno &w) {
    KlikniNaIkonu(w, "aNovyProjekt");
    tProjekt *p = w.AktivniProjekt();
    OVER(p, QStringLiteral("no new project"));
    Nakresli(w, [&] { KlikniNaIkonu(w, "aKomunikace"); }, QStringLiteral("path"), {{-2, -1}, {-4, -1.5}});
    gJmenoProUlozeni = qEnvironmentVariable("HORTANA_E2E_SOUBOR");
    KlikniNaIkonu(w, "aUlozit");
    Cekani::Dockej([p] { return !p->Zmeneno(); });
    OVER(!p->Zmeneno() && QFile::exists(gJmenoProUlozeni), QStringLiteral("the project was not saved first"));
    QFile ulozeny(gJmenoProUlozeni);
    OVER(ulozeny.open(QIODevice::ReadOnly), QStringLiteral("the saved project cannot be read"));
    Zapis(QStringLiteral("ulozeno.prj"), ulozeny.readAll());
    ulozeny.close();
    Nakresli(w, [&] { KlikniNaIkonu(w, "aKomunikace"); }, QStringLiteral("second path"), {{-2, -1}, {-3, -2}});
    OVER(p->Zmeneno(), QStringLiteral("the second path left the project unchanged"));
    const int projektu = w.PocetProjektu();
    gSigtermVDialogu = true;
    Zapis(QStringLiteral("sigterm_ms.txt"), QByteArray::number(QDateTime::currentMSecsSinceEpoch()));
    VyberZMenu(w, "aUlozitJako");
    OVER(!gSigtermVDialogu, QStringLiteral("no save dialog was shown"));
    // Still inside the command that showed the dialog: nothing may have been freed yet.
    OVER(w.PocetProjektu() == projektu && w.AktivniProjekt() == p && p->Zmeneno(),
         QStringLiteral("the projects were closed or saved while the save command still ran"));
    std::printf("SIGTERM in the save dialog: the save command returned to its project\n");
    std::fflush(stdout);
    // Back to the main event loop, where the program ends.
}

// The window's own autosave handler, fired once the interval has passed (an hour back).
QString AutoUloz(THlavniOkno &w, tProjekt *p) {
    ConfigDat::Config().AutoSave = 1;
    p->fAutoSave.NaposledyUlozeno = QDateTime::currentDateTime().addSecs(-3600);
    w.AutoUkladaniTimer();
    OVER(!p->fAutoSave.Soubor.isEmpty() && QFile::exists(p->fAutoSave.Soubor), QStringLiteral("the timer wrote no autosave copy"));
    return p->fAutoSave.Soubor;
}

QByteArray CelyProjekt(tProjekt &p) {
    TMemoryStream m;
    p.Put(m);
    return QByteArray(m.Memory(), int(m.Size()));
}

// Saved, changed, autosaved, then killed as a crash kills: the copy stays for the next start.
void ObnovaPad(THlavniOkno &w) {
    KlikniNaIkonu(w, "aNovyProjekt");
    tProjekt *p = w.AktivniProjekt();
    OVER(p, QStringLiteral("no new project"));
    Nakresli(w, [&] { KlikniNaIkonu(w, "aKomunikace"); }, QStringLiteral("path"), {{-2, -1}, {-4, -1.5}});
    gJmenoProUlozeni = qEnvironmentVariable("HORTANA_E2E_SOUBOR");
    KlikniNaIkonu(w, "aUlozit");
    Cekani::Dockej([p] { return !p->Zmeneno(); });
    OVER(!p->Zmeneno() && QFile::exists(gJmenoProUlozeni), QStringLiteral("the project was not saved first"));
    QFile ulozeny(gJmenoProUlozeni);
    OVER(ulozeny.open(QIODevice::ReadOnly), QStringLiteral("the saved project cannot be read"));
    Zapis(QStringLiteral("ulozeno.prj"), ulozeny.readAll());
    ulozeny.close();
    Nakresli(w, [&] { KlikniNaIkonu(w, "aKomunikace"); }, QStringLiteral("second path"), {{-2, -1}, {-3, -2}});
    OVER(p->Zmeneno(), QStringLiteral("the second path left the project unchanged"));
    const QString kopie = AutoUloz(w, p);
    Zapis(QStringLiteral("pred_padem.bin"), Seznam(*p));
    std::printf("autosaved to %s; killed\n", qPrintable(kopie));
    std::fflush(stdout);
    ::kill(::getpid(), SIGKILL);
}

// The start after the crash: the recovery dialog was answered (the watcher above); the
// recovered project is written out, Ctrl+S must ask for a name, a further autosave goes into
// the recovered copy, and the close does not save.
void Obnova(THlavniOkno &w) {
    const QString soubor = qEnvironmentVariable("HORTANA_E2E_SOUBOR");
    OVER(w.PocetProjektu() == 1, QStringLiteral("%1 projects open after the recovery").arg(w.PocetProjektu()));
    tProjekt *p = w.Projekt(0);
    OVER(p->NazevSouboru == soubor, QStringLiteral("the recovered project is named ") + p->NazevSouboru);
    OVER(p->Zmeneno() && !p->ZadalNazevSouboru, QStringLiteral("the recovered project does not count as changed and unsaved"));
    OVER(w.AutoLoaded().size() == 1 && w.AutoLoaded().front().Otevrit, QStringLiteral("the copy is not marked as opened"));
    const QString obnovena = w.AutoLoaded().front().Soubor;
    Zapis(QStringLiteral("obnoveno.prj"), CelyProjekt(*p));
    Zapis(QStringLiteral("obnoveno.bin"), Seznam(*p));
    Zapis(QStringLiteral("obnovena_kopie.txt"), obnovena.toUtf8());
    // Ctrl+S: the name is asked for (the dialog is cancelled), the project stays changed. The
    // user first clicks into the main window: on an X server without a window manager the
    // window is not active again by itself once the start's modal windows have closed.
    w.activateWindow();
    OVER(Cekani::Aktivni(&w), QStringLiteral("the main window does not become active"));
    gZrusitSouborovyDialog = true;
    QTest::keyClick(dynamic_cast<QWidget *>(Plan(w)), Qt::Key_S, Qt::ControlModifier);
    Cekani::Dockej([] { return !gZrusitSouborovyDialog; });
    OVER(!gZrusitSouborovyDialog, QStringLiteral("Ctrl+S showed no save dialog"));
    OVER(p->Zmeneno(), QStringLiteral("the cancelled save left the project unchanged"));
    // A further autosave goes on writing the recovered copy: a second copy of the same work
    // would be offered beside it after the next crash.
    const QString dalsi = AutoUloz(w, p);
    const QStringList kopie = QFileInfo(obnovena).dir().entryList({QStringLiteral("*.!prj")}, QDir::Files);
    OVER(dalsi == obnovena && kopie == QStringList{QFileInfo(obnovena).fileName()},
         QStringLiteral("the further autosave went to %1 beside the recovered copy (%2)").arg(dalsi, kopie.join(QStringLiteral(", "))));
    Zapis(QStringLiteral("dalsi_kopie.txt"), dalsi.toUtf8());
    std::printf("recovered %s from %s; further autosave %s\n", qPrintable(p->NazevSouboru), qPrintable(obnovena),
                qPrintable(dalsi));
    std::fflush(stdout);
    gNeukladat = true;
    w.close();
}

void ObnovaStorno(THlavniOkno &w) {
    OVER(w.PocetProjektu() == 1 && !w.Projekt(0)->ZadalNazevSouboru && !w.Projekt(0)->Zmeneno(),
         QStringLiteral("the cancelled recovery opened something"));
    OVER(!w.AutoLoaded().empty() && !w.AutoLoaded().front().Otevrit, QStringLiteral("the cancelled recovery left a copy marked"));
    w.close();
}

// A sample project from the file menu: a new unnamed project with the sample's elements.
void Ukazka(THlavniOkno &w) {
    const int pred = w.PocetProjektu();
    VyberZMenu(w, "aOtevritUkazku");
    // The sample comes as a new project, or in place of the untouched one of the start.
    const auto otevrena = [&w] {
        const tProjekt *p = w.AktivniProjekt();
        return p && !p->ZadalNazevSouboru && p->NazevSouboru.startsWith(QStringLiteral("Projekt ")) && p->VsechnyPrvky.Count() > 0;
    };
    OVER(Cekani::Dockej(otevrena), QStringLiteral("no sample project was opened (%1 projects before, %2 after)").arg(pred).arg(w.PocetProjektu()));
    tProjekt *p = w.AktivniProjekt();
    OVER(!p->Okna().empty(), QStringLiteral("the sample has no plan window"));
    std::printf("sample opened as %s with %d elements\n", qPrintable(p->NazevSouboru), p->VsechnyPrvky.Count());
    std::fflush(stdout);
    std::_Exit(0);
}

// What an action may change and undo must give back: the plan's elements, the terrains and
// the print layouts.
QByteArray SeznamyProjektu(const tProjekt &p) {
    TMemoryStream m;
    p.VsechnyPrvky.Put(m);
    p.Teren.Put(m);
    p.Rozvrzeni.Put(m);
    return QByteArray(m.Memory(), int(m.Size()));
}

// A terrain of four points and the edges between them, for a project that has none: the
// terrain window's tools then have something to work on.
void PridejMalyTeren(tProjekt *p) {
    auto ter = std::make_unique<tTeren>(p);
    ter->SetIdPrvku(p->Teren.DejVolneIdPrvku());
    ter->Nazev = QStringLiteral("Modelace terénu");
    const double xyz[4][3] = {{0, 0, 0}, {12, 0, 0.5}, {12, 9, 1.5}, {0, 9, 1}};
    SpojCtyriBodyTerenu(p, *ter, xyz);
    OVER(p->Teren.Add(ter.get()) >= 0, QStringLiteral("the terrain could not be added"));
    ter.release();
    p->EndOp();
}

// The window menu's items that lay the windows side by side or in a cascade.
const QStringList kUsporadaniOken{QStringLiteral("DlazdiceSvisle"), QStringLiteral("DlazdiceVodorovne"), QStringLiteral("Kaskada")};

// Actions no window enables, because what they need does not exist on this computer: the
// help viewer, and a position from a GPS receiver. Any other action that stays disabled in
// every window and with every kind of element selected is a fault.
const QStringList kVzdyZakazane{
    QStringLiteral("aNapovedaObsah"), QStringLiteral("aNapovedaRejstrik"), QStringLiteral("aNapovedaJakPouzivat"),
    QStringLiteral("aGpsMojePozice"), QStringLiteral("aGpsPresunoutPrvek"),
};

// Actions that may sit nowhere a user clicks or types: those that end the program or close
// the window or panel they are run in (each also has its own place: a menu, a key, the
// panel's own button). Every other action that some window enables must be within reach.
const QStringList kBezMista{
    QStringLiteral("aKonec"), QStringLiteral("aZavrit"), QStringLiteral("a3DOff"),
    QStringLiteral("aCislovaniRostlinPanelZavrit"), QStringLiteral("aGpsPanelZavrit"),
};

// Where the user can reach actions in the window as it stands: the menu bar's menus and
// their submenus, the toolbars and panes, every button (its action and its menu), a key, and
// the drop-down menus that an action within reach opens.
void SberDosahu(THlavniOkno &w, std::set<QString> &dosah) {
    std::set<QMenu *> videne;
    std::vector<QMenu *> fronta;
    auto menu = [&](QMenu *m) {
        if (m && videne.insert(m).second) fronta.push_back(m);
    };
    auto akce = [&](QAction *a) {
        if (!a || a->isSeparator()) return;
        if (!a->objectName().isEmpty()) dosah.insert(a->objectName());
        menu(a->menu());
    };
    for (QAction *a : w.menuBar()->actions()) akce(a);
    for (QToolBar *t : w.findChildren<QToolBar *>())
        for (QAction *a : t->actions()) akce(a);
    for (QToolButton *b : w.findChildren<QToolButton *>()) {
        akce(b->defaultAction());
        menu(b->menu());
    }
    for (QAction *a : w.VsechnyAkce())
        if (!a->shortcuts().isEmpty()) akce(a);
    // The buttons that open a drop-down menu of the main window by their own handler.
    const QHash<QString, QString> kVlastniNabidky{
        {QStringLiteral("aVyberSouradnehoSystemu"), QStringLiteral("mVyberSouradnehoSystemu")}};
    for (bool dale = true; dale;) {
        while (!fronta.empty()) {
            QMenu *m = fronta.back();
            fronta.pop_back();
            for (QAction *a : m->actions()) akce(a);
        }
        const size_t pred = videne.size();
        for (const tPopisAkce &p : Akce::Vsechny()) {
            const QString n = QString::fromLatin1(p.Nazev);
            if (!dosah.count(n)) continue;
            if (p.Druh == tPopisAkce::kNabidka) menu(w.Nabidka(QString::fromLatin1(p.Nabidka)));
            if (kVlastniNabidky.contains(n)) menu(w.Nabidka(kVlastniNabidky.value(n)));
        }
        dale = videne.size() != pred || !fronta.empty();
    }
}

// Every item of every menu of the main window (the menu bar's, with their submenus, and the
// toolbar buttons' drop-down menus) that is not an action of the program's action table, with
// the path a user reads to it. The table's actions are run by name; these items (the toolbar
// panels of "Zobrazení", the window arrangements, the hidden printer set-up, the recent files)
// were once missed because only the table was walked.
std::vector<std::pair<QAction *, QString>> PolozkyMimoTabulku(THlavniOkno &w) {
    std::vector<std::pair<QAction *, QString>> polozky;
    std::set<QMenu *> videne;
    std::function<void(QMenu *, const QString &)> projdi = [&](QMenu *m, const QString &cesta) {
        if (!m || !videne.insert(m).second) return;
        for (QAction *a : m->actions()) {
            if (a->isSeparator()) continue;
            const QString text = cesta + QStringLiteral(" → ") + a->text().remove(QLatin1Char('&'));
            if (a->menu()) {
                projdi(a->menu(), text);
                continue;
            }
            // The open windows' entries are made anew each time the menu opens.
            if (a->property("oknoMenu").toBool()) continue;
            if (!a->objectName().isEmpty() && w.Akce(a->objectName()) == a) continue;
            polozky.push_back({a, text});
        }
    };
    for (QAction *a : w.menuBar()->actions())
        if (a->menu()) projdi(a->menu(), a->text().remove(QLatin1Char('&')));
    for (QToolButton *b : w.findChildren<QToolButton *>())
        if (b->menu()) projdi(b->menu(), QStringLiteral("tlačítko ") + b->objectName());
    return polozky;
}

// Whether anything listens to an item: an item connected to nothing checks and unchecks, or
// closes its menu, and does nothing else. Each menu and tool button that shows the item
// listens to it for itself; those are not counted.
int PrijemcuPolozky(QAction *a) {
    struct tPristup : QAction {
        int Prijemcu() const { return receivers(SIGNAL(triggered(bool))) + receivers(SIGNAL(toggled(bool))); }
    };
    int zobrazeni = 0;
    for (QObject *o : a->associatedObjects())
        if (qobject_cast<QMenu *>(o) || qobject_cast<QToolButton *>(o)) ++zobrazeni;
    return static_cast<tPristup *>(a)->Prijemcu() - zobrazeni;
}

// Every kind code of a list and of the lists its elements hold (a terrain's points, a
// layout's items).
void DruhyVSeznamu(const tPrvky &l, std::set<int> &kody) {
    for (int i = 0; i < l.Count(); ++i) {
        tObjektHT *e = l.GetItem(i);
        kody.insert(e->WhoAmI(nullptr, nullptr));
        if (const tPrvky *s = e->JakoSeznamPrvku()) DruhyVSeznamu(*s, kody);
        if (auto *rt = dynamic_cast<tRozvrzeniTisku *>(e)) DruhyVSeznamu(rt->Prvky, kody);
    }
}

// The sample garden opened from the command line and its plan painted: no window was shown on
// the way (the script reads the log), every kind the program keeps stands in it, its element list is written out
// (seznam.bin), and it is saved as HORTANA_E2E_ULOZIT through the program's own save. The kinds it keeps
// are the rows of the kind table with a class, less those whose element the repair after
// loading takes out of every project.
void UkazkovaZahrada(THlavniOkno &w) {
    const QString soubor = qEnvironmentVariable("HORTANA_E2E_SOUBOR");
    OVER(w.PocetProjektu() == 1 && w.Projekt(0)->NazevSouboru == soubor,
         QStringLiteral("the sample garden on the command line was not opened alone"));
    tProjekt *p = w.Projekt(0);
    // The plan painted as a user sees it first: what its underlays and catalogue items tell
    // after a paint comes now.
    TZobrazeniForm *plan = Plan(w);
    plan->Ukaz(false);
    OVER(Cekani::Ukazano(plan->PaintBox()->window()), QStringLiteral("the plan is not shown"));
    plan->PaintBox()->repaint();
    Cekani::Obehni();
    std::set<int> kody;
    DruhyVSeznamu(p->VsechnyPrvky, kody);
    DruhyVSeznamu(p->Rozvrzeni, kody);
    DruhyVSeznamu(p->Teren, kody);
    int pocet = 0;
    const tDruhPrvku *tabulka = KodyPrvku::Tabulka(pocet);
    QStringList chybi;
    int druhu = 0;
    for (int i = 0; i < pocet; ++i) {
        const int16_t kod = tabulka[i].Kod;
        if (!KodyPrvku::NajdiKonstruktor(kod)) continue;
        std::unique_ptr<tObjektHT> e(VytvorPrvekPodleKodu(kod, p));
        bool opraveno = false, odstranit = false;
        e->Oprav(opraveno, odstranit);
        if (odstranit) continue;
        ++druhu;
        if (!kody.count(kod)) chybi << QStringLiteral("%1 %2").arg(kod).arg(QString::fromUtf8(tabulka[i].Trida));
    }
    OVER(druhu > 0, QStringLiteral("the kind table offers no kind"));
    OVER(chybi.isEmpty(), QStringLiteral("kinds missing from the sample garden: ") + chybi.join(QStringLiteral(", ")));
    Zapis(QStringLiteral("seznam.bin"), Seznam(*p));
    p->NazevSouboru = qEnvironmentVariable("HORTANA_E2E_ULOZIT");
    p->Uloz(false);
    OVER(!p->Zmeneno(), QStringLiteral("the sample garden was not saved"));
    std::printf("sample garden: %d elements, all %d kinds the program keeps, saved\n", p->VsechnyPrvky.Count(), druhu);
    std::fflush(stdout);
    w.close();
}

// The menu sweep. Actions that would end the session or swap the project are left out: the
// program's end, closing the project, a new project and the sample window (they are what the
// other scenarios drive), and closing the 3D window the sweep works in.
// The program's window classes the sweep does not meet, each with why it cannot on the
// sample garden. (A window met here is checked by the sweep; those below by their own tests
// where they have one.)
const QMap<QString, QString> kOknaMimoPruchod{
    {QStringLiteral("TVyberTaxonuForm"), QStringLiteral("the plain plant picker, registered with the element dialogs as the fallback where no databank browser is (dialogs/features/ui/RegistraceFormularuPrvku.cpp); the program's start replaces it by the databank browser (plantdb/ui/RegistraceDatabankyRostlin.cpp) before the main window exists, so only test programs without the databank show it; the sweep meets the browser from \"Změnit taxon\"")},
};

// Window classes only the start shows, met with the same checks by another scenario of this
// program, which fails when the window does not fit or shows a text cut (ZkontrolujOknoStartu).
const QMap<QString, QString> kOknaJinychScenaru{
    {QStringLiteral("TAutoLoadForm"), QStringLiteral("obnova")},
};

// ---- Windows reached after the sweep, each as a user reaches it ----
// A step names what the user did; the windows it expects are watched for (Ocekavej) before the
// command that opens them, since a modal window runs its own event loop inside that command.
struct tKrokPoPruchodu {
    QString popis;
    QStringList chyby;
    struct tCekani {
        QString co;
        std::shared_ptr<bool> prislo;
        QPointer<QTimer> hlidac;
    };
    std::vector<tCekani> cekani;
};
tKrokPoPruchodu *gKrok = nullptr;

// A window of a step looked at as the sweep looks at its windows, and counted with them.
void ZkontrolujVKroku(QWidget *o) {
    gPruchodTridy.insert(KontrolaOken::TridaOkna(o));
    QPointer<QWidget> hlidane(o);
    UsadOkna(o);
    if (!hlidane || !hlidane->isVisible()) {
        gKrok->chyby << gKrok->popis + QStringLiteral(" | closed itself before it could be looked at");
        return;
    }
    for (const QString &c : KontrolaOken::MimoObrazovku(o) + KontrolaOken::ViditelneAmpersandy(o) + KontrolaOken::OrezaneTexty(o))
        gKrok->chyby << gKrok->popis + QStringLiteral(" | ") + o->windowTitle() + QStringLiteral(": ") + c;
}

// Once a window of kind T stands on the screen (the modal one on top, or one shown beside the
// main window) and `pripraven` holds for it, `v` runs in it, from the event loop it runs.
template <class T>
void Ocekavej(const QString &co, std::function<void(T *)> v, std::function<bool(T *)> pripraven = {}) {
    auto prislo = std::make_shared<bool>(false);
    auto *t = new QTimer(qApp);
    gKrok->cekani.push_back({co, prislo, t});
    QObject::connect(t, &QTimer::timeout, t, [t, v, pripraven, prislo] {
        T *o = nullptr;
        if (QWidget *m = QApplication::activeModalWidget()) o = dynamic_cast<T *>(m);
        else
            for (QWidget *k : QApplication::topLevelWidgets())
                if (auto *x = dynamic_cast<T *>(k); x && x->isVisible()) o = x;
        if (!o || !o->isVisible() || o->property("e2eKrok").toBool() || (pripraven && !pripraven(o))) return;
        o->setProperty("e2eKrok", true);
        t->stop();
        t->deleteLater();
        *prislo = true;
        Cekani::Ukazano(o);
        Cekani::Obehni();
        v(o);
    });
    t->start(10);
}

// A window closed as the user closes it: Esc, or its close box where Esc does nothing.
void ZavriVKroku(QWidget *o) {
    QPointer<QWidget> p(o);
    QTest::keyClick(o, Qt::Key_Escape);
    if (p && p->isVisible()) p->close();
}

// A file dialog looked at once it shows the folder's rows (they come from a thread), then left
// to the usual answer, which types gJmenoProUlozeni.
void SouborovyDialogVKroku(QFileDialog *d) {
    auto *strom = d->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!strom) {
        gKrok->chyby << gKrok->popis + QStringLiteral(": the file dialog has no detail view");
    } else {
        if (!CekejNaRadkySlozky(d))
            gKrok->chyby << gKrok->popis + QStringLiteral(": the file dialog shows no row of ") + d->directory().absolutePath();
        ZkontrolujVKroku(d);
    }
    d->setProperty("e2ePredano", true);
}

void ZacniKrok(tKrokPoPruchodu &k, const QString &popis) {
    k.popis = popis;
    gKrok = &k;
    gKrokObsluhuje = true;
}

// The step's windows that never came are its failures; their watchers go.
void DokonciKrok() {
    Cekani::Dockej([] {
        return std::all_of(gKrok->cekani.begin(), gKrok->cekani.end(), [](const auto &c) { return *c.prislo || !c.hlidac; });
    });
    for (auto &c : gKrok->cekani) {
        if (!*c.prislo) gKrok->chyby << gKrok->popis + QStringLiteral(": no window ") + c.co;
        delete c.hlidac.data();
    }
    gKrok->cekani.clear();
    gKrokObsluhuje = false;
}

// A tab of a tab widget turned by a click on it.
void KlikniNaKartu(QTabWidget *tw, QWidget *stranka) {
    const int i = tw->indexOf(stranka);
    QTest::mouseClick(tw->tabBar(), Qt::LeftButton, {}, tw->tabBar()->tabRect(i).center());
}

// Text typed into a field the user clicks first.
void NapisDo(QWidget *pole, const QString &text) {
    QTest::mouseClick(pole, Qt::LeftButton, {}, QPoint(6, pole->height() / 2));
    if (!pole->hasFocus()) pole->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(pole, text);
}

// The windows the menu sweep cannot open alone, reached afterwards as a user reaches them: the
// kind chooser of a selection of several kinds, the layers dialog's question on deleting a
// layer that holds elements (answered Storno), the welcome screen from the file menu, a plant's
// photo added from a file and shown, the camera, a paving maker's page from the material
// picker, an own texture added, and a new project's notes shown as it is opened again. File
// dialogs on the way are looked at with the rows of their folder. Each window is checked as
// the sweep checks its windows; what is wrong comes back.
QStringList OknaPoPruchodu(THlavniOkno &w, tProjekt *p, TZobrazeniForm *plan) {
    QStringList chyby;
    tKrokPoPruchodu k;
    const auto aktivujPlan = [&] {
        w.NastavAktivniOkno(plan);
        plan->Ukaz(false);
        p->Deselect(plan);
        w.UpravMenu();
    };
    // A photo, made now: the sample data holds none.
    const QString fotka = Vystup(QStringLiteral("fotka.jpg"));
    {
        QImage obrazek(160, 120, QImage::Format_RGB32);
        obrazek.fill(QColor(90, 140, 60));
        OVER(obrazek.save(fotka, "JPG"), QStringLiteral("no photo could be written"));
    }

    // Everything selected, its properties asked for: the program asks which kind to edit.
    aktivujPlan();
    ZacniKrok(k, QStringLiteral("vybrat vše, vlastnosti"));
    VyberZMenu(w, "aVybratVse");
    Ocekavej<TVyberEditovanehoForm>(QStringLiteral("TVyberEditovanehoForm"), [](TVyberEditovanehoForm *f) {
        ZkontrolujVKroku(f);
        ZavriVKroku(f);
    });
    VyberZMenu(w, "aUpravitVlastnosti");
    DokonciKrok();

    // A layer that holds elements, clicked in the layers dialog and deleted with Delete: Yes to
    // the question, Storno to what becomes of its elements; the layers stay as they were.
    aktivujPlan();
    ZacniKrok(k, QStringLiteral("vrstvy, Delete"));
    // (The sample garden keeps all its elements in its one layer, which cannot be deleted: a
    // second layer holds one of them first, as a project might.)
    if (p->Vrstvy.Count() < 2) {
        auto v = std::make_unique<tVrstvaObj>();
        v->Nazev = QStringLiteral("Cesty");
        p->Vrstvy.Add(std::move(v));
    }
    if (p->VsechnyPrvky.PocetPrvkuVeVrstve(1) == 0 && p->VsechnyPrvky.Count() > 0) p->VsechnyPrvky.GetItem(0)->Vrstva = int16_t(1);
    const int vrstev = p->Vrstvy.Count();
    Ocekavej<TVrstvyForm>(QStringLiteral("TVrstvyForm"), [](TVrstvyForm *f) {
        QAbstractItemModel *m = f->Grid->model();
        int radek = -1;
        for (int r = 0; r < m->rowCount() && radek < 0; ++r)
            if (const tRazeniVrstvaObj *v = f->Polozka(r); v && v->PuvodniCisloVrstvy != 0 && m->data(m->index(r, 4)).toInt() > 0)
                radek = r;
        if (radek < 0) {
            gKrok->chyby << gKrok->popis + QStringLiteral(": no layer but the first holds elements");
            ZavriVKroku(f);
            return;
        }
        const QModelIndex bunka = m->index(radek, m->columnCount() - 1);
        f->Grid->scrollTo(bunka);
        QTest::mouseClick(f->Grid->viewport(), Qt::LeftButton, {}, f->Grid->visualRect(bunka).center());
        Ocekavej<QMessageBox>(QStringLiteral("the question before deleting a layer"), [](QMessageBox *mb) {
            QAbstractButton *ano = mb->button(QMessageBox::Yes);
            if (!ano) {
                gKrok->chyby << gKrok->popis + QStringLiteral(": the question has no Yes: ") + mb->text();
                ZavriVKroku(mb);
                return;
            }
            QTest::mouseClick(ano, Qt::LeftButton);
        });
        Ocekavej<TVrstvyAkcePriMazaniForm>(QStringLiteral("TVrstvyAkcePriMazaniForm"), [](TVrstvyAkcePriMazaniForm *a) {
            ZkontrolujVKroku(a);
            QTest::mouseClick(a->btnStorno, Qt::LeftButton);
        });
        QTest::keyClick(f->Grid, Qt::Key_Delete);
        ZavriVKroku(f);
    });
    VyberZMenu(w, "aVrstvy");
    DokonciKrok();
    if (p->Vrstvy.Count() != vrstev) chyby << QStringLiteral("layers: Storno to the deleted layer's elements still deleted it");

    // The welcome screen from the file menu, closed with Esc: the project stays.
    ZacniKrok(k, QStringLiteral("Otevřít ukázkový projekt..."));
    const int projektu = w.PocetProjektu();
    Ocekavej<TUvodniObrazovkaForm>(QStringLiteral("TUvodniObrazovkaForm"), [](TUvodniObrazovkaForm *f) {
        ZkontrolujVKroku(f);
        ZavriVKroku(f);
    });
    VyberZMenu(w, "aOtevritUkazku");
    DokonciKrok();
    if (w.PocetProjektu() != projektu || w.AktivniProjekt() != p) chyby << QStringLiteral("the welcome screen closed with Esc changed the projects");

    // A plant's dialog: its survey code typed, a photo added from a file, the photo clicked
    // (the viewer), "Vyfotit..." (the camera, on this computer without one); Storno.
    aktivujPlan();
    tObjektHT *rostlina = nullptr;
    for (int i = 0; i < p->VsechnyPrvky.Count() && !rostlina; ++i)
        if (tObjektHT *e = p->VsechnyPrvky.GetItem(i); e && e->DejFotografieKPrvkuSeznam() && plan->Okno().Prvky->IndexOf(e) >= 0)
            rostlina = e;
    if (!rostlina) {
        chyby << QStringLiteral("the sample garden's plan shows no plant that keeps photos");
    } else {
        ZacniKrok(k, QStringLiteral("rostlina, fotografie"));
        p->Select(rostlina, plan, true);
        w.UpravMenu();
        gJmenoProUlozeni = fotka;
        Ocekavej<TRostlinaForm>(QStringLiteral("TRostlinaForm"), [](TRostlinaForm *f) {
            KlikniNaKartu(f->Pages, f->pInventarizace1);
            f->eInvKod->selectAll();
            NapisDo(f->eInvKod, QStringLiteral("E2E-1"));
            KlikniNaKartu(f->Pages, f->pFotografie);
            TfrFotografieKPrvkuFrame *fr = f->frFotografie;
            const int pred = fr->eFotky->topLevelItemCount();
            Ocekavej<QFileDialog>(QStringLiteral("the photo's file dialog"), [](QFileDialog *d) { SouborovyDialogVKroku(d); });
            QTest::mouseClick(fr->aPridatZeSouboru, Qt::LeftButton);
            Cekani::Dockej([fr, pred] { return fr->eFotky->topLevelItemCount() > pred; });
            if (fr->eFotky->topLevelItemCount() <= pred) {
                gKrok->chyby << gKrok->popis + QStringLiteral(": the photo from the file was not added");
            } else {
                Ocekavej<TProhlizecObrazkuForm>(QStringLiteral("TProhlizecObrazkuForm"), [](TProhlizecObrazkuForm *v) {
                    ZkontrolujVKroku(v);
                    ZavriVKroku(v);
                });
                QTreeWidget *t = fr->eFotky;
                const QModelIndex foto = t->model()->index(t->topLevelItemCount() - 1, 0);
                t->scrollTo(foto);
                QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(foto).center());
            }
            if (fr->aPridatZFotoaparatu->isEnabled()) {
                Ocekavej<TFotoaparatForm>(QStringLiteral("TFotoaparatForm"), [](TFotoaparatForm *c) {
                    ZkontrolujVKroku(c);
                    ZavriVKroku(c);
                });
                QTest::mouseClick(fr->aPridatZFotoaparatu, Qt::LeftButton);
            } else {
                gKrok->chyby << gKrok->popis + QStringLiteral(": \"Vyfotit...\" is disabled");
            }
            QTest::mouseClick(f->Storno, Qt::LeftButton);
        });
        VyberZMenu(w, "aUpravitVlastnosti");
        DokonciKrok();
        p->Deselect(plan);
    }

    // A new project's settings: the ground's summer material picked among the standard
    // textures, a paving maker's texture clicked and its maker's page shown; an own texture
    // added from the photo (its dialog seen, Storno); the notes typed, OK. Saved under a new
    // name, closed, opened again: its notes come up.
    {
        const QString projekt = QFileInfo(qEnvironmentVariable("HORTANA_E2E_SOUBOR")).absolutePath() + QStringLiteral("/Poznamky.prj");
        QString ditonKategorie;
        tTextury &textury = TexturyDat::Textury();
        for (int id = 0; id < textury.Count() && ditonKategorie.isEmpty(); ++id)
            if (const tTextura *t = textury.Najdi(id); t && t->ID().Umisteni == tTexturaId::kVestavena && t->Vyrobce() == QStringLiteral("DITON"))
                ditonKategorie = t->Kategorie();
        OVER(!ditonKategorie.isEmpty(), QStringLiteral("no paving maker's texture among the standard ones"));
        ZacniKrok(k, QStringLiteral("nový projekt, nastavení"));
        VyberZMenu(w, "aNovyProjekt");
        tProjekt *novy = w.AktivniProjekt();
        OVER(novy && novy != p, QStringLiteral("no new project"));
        gJmenoProUlozeni = fotka;
        Ocekavej<TNastaveniForm>(QStringLiteral("TNastaveniForm"), [ditonKategorie](TNastaveniForm *f) {
            KlikniNaKartu(f->pg, f->pgObloha);
            if (!f->MatLeto->btnMaterial->isEnabled())
                QTest::mouseClick(f->eZemeTyp1, Qt::LeftButton, {}, QPoint(4, f->eZemeTyp1->height() / 2));
            Ocekavej<TMaterialVyberForm>(QStringLiteral("TMaterialVyberForm"), [ditonKategorie](TMaterialVyberForm *m) {
                TfrMaterialFrame *fr = m->MatFrame;
                QTest::mouseClick(fr->MatTextInt, Qt::LeftButton, {}, QPoint(4, fr->MatTextInt->height() / 2));
                const QList<QTreeWidgetItem *> kat = fr->eKategorieInt->findItems(ditonKategorie, Qt::MatchExactly);
                if (kat.isEmpty()) {
                    gKrok->chyby << gKrok->popis + QStringLiteral(": the standard textures offer no category ") + ditonKategorie;
                } else {
                    fr->eKategorieInt->scrollToItem(kat.front());
                    QTest::mouseClick(fr->eKategorieInt->viewport(), Qt::LeftButton, {}, fr->eKategorieInt->visualItemRect(kat.front()).center());
                    QAbstractItemModel *g = fr->GridTextInt->model();
                    for (int r = 0; g && r < g->rowCount() && fr->VybranaTexturaVyrobce != QStringLiteral("DITON"); ++r)
                        for (int c = 0; c < g->columnCount() && fr->VybranaTexturaVyrobce != QStringLiteral("DITON"); ++c) {
                            if (!fr->TexturaVBunce(false, c, r)) continue;
                            fr->GridTextInt->scrollTo(g->index(r, c));
                            QTest::mouseClick(fr->GridTextInt->viewport(), Qt::LeftButton, {}, fr->GridTextInt->visualRect(g->index(r, c)).center());
                        }
                    if (fr->VybranaTexturaVyrobce != QStringLiteral("DITON") || !fr->btnVyrobce->isEnabled()) {
                        gKrok->chyby << gKrok->popis + QStringLiteral(": no paving maker's texture could be clicked in ") + ditonKategorie;
                    } else {
                        Ocekavej<TInformaceOVyrobci_DitonForm>(QStringLiteral("TInformaceOVyrobci_DitonForm"), [](TInformaceOVyrobci_DitonForm *i) {
                            ZkontrolujVKroku(i);
                            ZavriVKroku(i);
                        });
                        QTest::mouseClick(fr->btnVyrobce, Qt::LeftButton);
                    }
                }
                // The own textures: "Přidat" asks for the picture first, then shows its dialog.
                QTest::mouseClick(fr->MatTextExt, Qt::LeftButton, {}, QPoint(4, fr->MatTextExt->height() / 2));
                Ocekavej<QFileDialog>(QStringLiteral("the own texture's file dialog"), [](QFileDialog *d) { SouborovyDialogVKroku(d); });
                Ocekavej<TTexturaVlastniForm>(
                    QStringLiteral("TTexturaVlastniForm"),
                    [](TTexturaVlastniForm *t) {
                        ZkontrolujVKroku(t);
                        QTest::mouseClick(t->btnStorno, Qt::LeftButton);
                    },
                    [](TTexturaVlastniForm *t) { return !t->eSoubor->text().isEmpty(); });
                QTest::mouseClick(fr->btnPridat, Qt::LeftButton);
                Cekani::Dockej([] { return !dynamic_cast<TTexturaVlastniForm *>(QApplication::activeModalWidget()); });
                QTest::mouseClick(m->btnStorno, Qt::LeftButton);
            });
            QTest::mouseClick(f->MatLeto->btnMaterial, Qt::LeftButton);
            KlikniNaKartu(f->pg, f->pgPoznamky);
            if (!f->ePoznamkyZobrazitPoOtevreni->isChecked())
                QTest::mouseClick(f->ePoznamkyZobrazitPoOtevreni, Qt::LeftButton, {}, QPoint(4, f->ePoznamkyZobrazitPoOtevreni->height() / 2));
            NapisDo(f->ePoznamky, QStringLiteral("Zalevat jen rano."));
            QTest::mouseClick(f->btnOk, Qt::LeftButton);
        });
        VyberZMenu(w, "aNastaveniProjektu");
        DokonciKrok();
        OVER(novy->Vykres.Poznamky == QStringLiteral("Zalevat jen rano."), QStringLiteral("the notes typed were not kept: ") + novy->Vykres.Poznamky);

        ZacniKrok(k, QStringLiteral("Uložit jako..."));
        gJmenoProUlozeni = projekt;
        Ocekavej<QFileDialog>(QStringLiteral("the save dialog"), [](QFileDialog *d) { SouborovyDialogVKroku(d); });
        VyberZMenu(w, "aUlozitJako");
        Cekani::Dockej([novy] { return !novy->Zmeneno(); });
        DokonciKrok();
        OVER(QFileInfo::exists(projekt), QStringLiteral("the project with notes was not saved"));
        VyberZMenu(w, "aZavrit");
        OVER(Cekani::Dockej([&] { return w.PocetProjektu() == projektu; }), QStringLiteral("the project with notes did not close"));

        ZacniKrok(k, QStringLiteral("Otevřít..."));
        Ocekavej<QFileDialog>(QStringLiteral("the open dialog"), [](QFileDialog *d) { SouborovyDialogVKroku(d); });
        Ocekavej<TPoznamkyKProjektuForm>(QStringLiteral("TPoznamkyKProjektuForm"), [](TPoznamkyKProjektuForm *f) {
            ZkontrolujVKroku(f);
            if (!f->ePoznamky->toPlainText().contains(QStringLiteral("Zalevat jen rano.")))
                gKrok->chyby << gKrok->popis + QStringLiteral(": the notes show ") + f->ePoznamky->toPlainText();
            f->close();
        });
        VyberZMenu(w, "aOtevrit");
        DokonciKrok();
    }
    gKrok = nullptr;
    return chyby + k.chyby;
}

// The main window's floating panels as the user meets them once shown: whole, over the
// plan only (never over the menu bar or the toolbars, whose boxes they would hide), on a
// background of their own and with every caption whole.
void ZkontrolujPanely(THlavniOkno &w, const QString &popis) {
    Cekani::Obehni();
    for (const char *jmeno : {"pGpsPanel", "pCislovaniRostlinPanel"}) {
        auto *panel = w.findChild<QWidget *>(QString::fromLatin1(jmeno));
        if (!panel || !panel->isVisible()) continue;
        gPruchodTridy.insert(panel->objectName());
        const QString kdo = popis + QStringLiteral(" | ") + panel->objectName() + QStringLiteral(": ");
        for (const QString &c : KontrolaOken::OrezaneTexty(panel)) gPruchodVzhled << kdo + c;
        const QRect r = panel->geometry();
        if (QWidget *plocha = w.centralWidget(); plocha && !plocha->geometry().contains(r))
            gPruchodVzhled << kdo + QStringLiteral("%1 × %2 px at %3,%4 does not lie over the plan (%5 × %6 at %7,%8)")
                                        .arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y())
                                        .arg(plocha->width()).arg(plocha->height()).arg(plocha->x()).arg(plocha->y());
        if (!panel->autoFillBackground()) gPruchodVzhled << kdo + QStringLiteral("the plan shows through it");
    }
}

// The shown, enabled button of the window whose caption reads so.
QAbstractButton *TlacitkoOkna(QWidget *okno, const QString &text) {
    for (QAbstractButton *b : okno->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->isEnabled() && KontrolaOken::BezMnemoniky(b->text()) == text) return b;
    Selhani(gPruchodAkce + QStringLiteral(": no enabled button \"%1\" in %2").arg(text, KontrolaOken::TridaOkna(okno)));
}

// A pointer click where a user clicks the control: a check box or a radio button on its box.
void KlikniVedene(QWidget *w) {
    OVER(w->isVisible() && w->isEnabled(),
         gPruchodAkce + QStringLiteral(": %1 is not there to click").arg(KontrolaOken::Popis(w)));
    const bool box = qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, box ? QPoint(4, w->height() / 2) : w->rect().center());
}

// A right click on the control, as the window system delivers it, and the item of the context
// menu it drops down clicked once the menu stands on the screen.
void NabidkaPravym(QWidget *kde, const QString &polozka) {
    bool vybrano = false;
    auto *hlidac = new QTimer(qApp);
    QObject::connect(hlidac, &QTimer::timeout, hlidac, [hlidac, polozka, &vybrano] {
        auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!m || !m->isVisible() || !m->windowHandle() || !m->windowHandle()->isExposed()) return;
        hlidac->stop();
        hlidac->deleteLater();
        for (QAction *a : m->actions())
            if (a->isEnabled() && KontrolaOken::BezMnemoniky(a->text()) == polozka) {
                vybrano = true;
                QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
                return;
            }
        m->close();
    });
    hlidac->start(20);
    QWidget *okno = kde->window();
    QTest::mouseClick(okno->windowHandle(), Qt::RightButton, {}, kde->mapTo(okno, kde->rect().center()));
    OVER(vybrano, gPruchodAkce + QStringLiteral(": no enabled item \"%1\" in the context menu of %2").arg(polozka, KontrolaOken::Popis(kde)));
}

// A steered window closed with its "Storno", a question whether to throw its changes away
// answered Yes.
void ZrusVedene(QDialog *d) {
    gVedeniZahodit = true;
    KlikniVedene(TlacitkoOkna(d, QStringLiteral("Storno")));
    gVedeniZahodit = false;
    OVER(!d->isVisible(), gPruchodAkce + QStringLiteral(": Storno left %1 open").arg(KontrolaOken::TridaOkna(d)));
}

// The first row of the databank browser's list that holds a woody plant (or a perennial),
// clicked.
void KlikniNaRostlinu(TDbfDrevinyForm *db, bool drevina) {
    const tDreviny *data = db->Db();
    int sloupec = 0;
    while (sloupec < db->Model->columnCount() && db->DrGrid->isColumnHidden(sloupec)) ++sloupec;
    for (int r = 0; data && r < db->Model->rowCount(); ++r) {
        const int p = db->Model->Rostlina(r);
        const tDrevina *d = p >= 0 ? data->RStrom_P(p) : nullptr;
        if (!d || (drevina ? !d->JeDrevina() : !d->JeTrvalka())) continue;
        const QModelIndex i = db->Model->index(r, sloupec);
        db->DrGrid->scrollTo(i);
        QTest::mouseClick(db->DrGrid->viewport(), Qt::LeftButton, {}, db->DrGrid->visualRect(i).center());
        OVER(db->AktTaxon() == p, gPruchodAkce + QStringLiteral(": a click on row %1 did not pick its plant").arg(r + 1));
        return;
    }
    Selhani(gPruchodAkce + (drevina ? QStringLiteral(": the databank lists no woody plant") : QStringLiteral(": the databank lists no perennial")));
}

// A command of the main menu whose windows the given steps steer; every step must come.
void VedenyPrikaz(THlavniOkno &w, const char *akce, std::deque<tKrokVedeni> kroky) {
    gVedeni = std::move(kroky);
    gVedeniBezi = true;
    gPruchodAkce = QStringLiteral("vedeně | ") + QString::fromLatin1(akce);
    Zapis(QStringLiteral("nabidky_posledni.txt"), gPruchodAkce.toUtf8());
    Hlidac::Pokrok(gPruchodAkce);
    VyberZMenu(w, akce);
    Cekani::Obehni();
    gVedeniBezi = false;
    OVER(gVedeni.empty(), gPruchodAkce + QStringLiteral(": the window %1 never came").arg(gVedeni.front().trida));
}

// The windows that open only after a choice the sweep's Esc never makes, reached as a user
// reaches them; each is looked at by the sweep's handler like every other.
// - The user symbol library's "Přidat" with each kind chosen with OK and the description
//   confirmed: the three editors, their buttons tried; in the drawn symbol's editor a line
//   drawn by two clicks, confirmed, its row picked and "Nastavit čáru a šrafování..." clicked.
//   Each editor is cancelled, so the library gains nothing.
// - The databank browser: a woody plant's record editor, its drawing preview clicked and a
//   crown shape taken, the preview's context menu showing it in the larger window and
//   removing it again; a perennial's editor, "Vybrat vlastní vzhled pro 3D" on its 3D page.
// - The plant quiz with its hand-chosen plants ticked: "Taxony...".
void VedeneKroky(THlavniOkno &w, const QStringList &jen) {
    const auto chci = [&jen](const char *akce) { return jen.isEmpty() || jen.contains(QString::fromLatin1(akce)); };
    if (chci("aUzivatelskeZnacky")) {
        const int znacek = UzivatelskeZnacky().Count();
        const tKrokVedeni pridat{QStringLiteral("TZnackyForm"), [](QDialog *d) { KlikniVedene(static_cast<TZnackyForm *>(d)->bPridat); }};
        const tKrokVedeni popis{QStringLiteral("TZnackaPopisForm"), [](QDialog *d) { KlikniVedene(TlacitkoOkna(d, QStringLiteral("OK"))); }};
        const auto druh = [](QRadioButton *TZnackaVyberTypuForm::*rb) {
            return tKrokVedeni{QStringLiteral("TZnackaVyberTypuForm"), [rb](QDialog *d) {
                                   KlikniVedene(static_cast<TZnackaVyberTypuForm *>(d)->*rb);
                                   KlikniVedene(TlacitkoOkna(d, QStringLiteral("OK")));
                               }};
        };
        const auto editor = [](const char *trida) {
            return tKrokVedeni{QString::fromLatin1(trida), [](QDialog *d) {
                                   VyzkousejTlacitka(d);
                                   ZrusVedene(d);
                               }};
        };
        const tKrokVedeni kreslena{QStringLiteral("TZnackaNormForm"), [](QDialog *d) {
                                       auto *ed = static_cast<TZnackaNormForm *>(d);
                                       VyzkousejTlacitka(ed);
                                       const QRect r = ed->Nahled->rect();
                                       QTest::mouseClick(ed->Nahled, Qt::LeftButton, {}, r.center() + QPoint(r.width() / 4, 0));
                                       QTest::mouseClick(ed->Nahled, Qt::LeftButton, {}, r.center() + QPoint(0, -r.height() / 4));
                                       KlikniVedene(TlacitkoOkna(ed, QStringLiteral("Potvrdit")));
                                       OVER(ed->eElementy->topLevelItemCount() == 1,
                                            gPruchodAkce + QStringLiteral(": two clicks drew %1 elements, not a line").arg(ed->eElementy->topLevelItemCount()));
                                       QTreeWidgetItem *radek = ed->eElementy->topLevelItem(0);
                                       QTest::mouseClick(ed->eElementy->viewport(), Qt::LeftButton, {}, ed->eElementy->visualItemRect(radek).center());
                                       KlikniVedene(TlacitkoOkna(ed, QStringLiteral("Nastavit čáru a šrafování...")));
                                       ZrusVedene(ed);
                                   }};
        VedenyPrikaz(w, "aUzivatelskeZnacky",
                     {pridat, druh(&TZnackaVyberTypuForm::rbNormalni), popis, kreslena,
                      pridat, druh(&TZnackaVyberTypuForm::rbFraktalni), popis, editor("TZnackaFraktForm"),
                      pridat, druh(&TZnackaVyberTypuForm::rbObrazkova), popis, editor("TZnackaObrazkovaForm"),
                      {QStringLiteral("TZnackyForm"), [](QDialog *d) { KlikniVedene(TlacitkoOkna(d, QStringLiteral("Zavřít"))); }}});
        OVER(UzivatelskeZnacky().Count() == znacek,
             QStringLiteral("cancelled symbol editors left %1 symbols in the library, not %2").arg(UzivatelskeZnacky().Count()).arg(znacek));
    }
    if (chci("aDatabankaRostlin")) {
        const auto upravit = [](bool drevina) {
            return tKrokVedeni{QStringLiteral("TDbfDrevinyForm"), [drevina](QDialog *d) {
                                   auto *db = static_cast<TDbfDrevinyForm *>(d);
                                   KlikniNaRostlinu(db, drevina);
                                   KlikniVedene(db->aUpravit);
                               }};
        };
        VedenyPrikaz(w, "aDatabankaRostlin",
                     {upravit(true),
                      {QStringLiteral("TDreviny1Form"), [](QDialog *d) {
                           auto *ed = static_cast<TDreviny1Form *>(d);
                           // The shape picker (the next step) takes a crown shape for the preview.
                           KlikniVedene(ed->pxTvar);
                           NabidkaPravym(ed->pxTvar, QStringLiteral("Zobrazit kresbu rostliny ve větším okně"));
                           NabidkaPravym(ed->pxTvar, QStringLiteral("Odstranit kresbu"));
                           ZrusVedene(ed);
                       }},
                      {QStringLiteral("TVzhledForm"), [](QDialog *d) {
                           auto *f = static_cast<TVzhledForm *>(d);
                           const QModelIndex i = f->Mrizka->model()->index(0, 0);
                           QTest::mouseClick(f->Mrizka->viewport(), Qt::LeftButton, {}, f->Mrizka->visualRect(i).center());
                           KlikniVedene(f->Pouzij);
                       }},
                      upravit(false),
                      {QStringLiteral("TDreviny1Form"), [](QDialog *d) {
                           auto *ed = static_cast<TDreviny1Form *>(d);
                           const int stranka = ed->Stranky->indexOf(ed->pgTrvVzhled);
                           OVER(stranka >= 0 && ed->Stranky->isTabVisible(stranka),
                                gPruchodAkce + QStringLiteral(": a perennial's record shows no 3D page"));
                           QTest::mouseClick(ed->Stranky->tabBar(), Qt::LeftButton, {}, ed->Stranky->tabBar()->tabRect(stranka).center());
                           KlikniVedene(ed->bVybratVzhled);
                           ZrusVedene(ed);
                       }},
                      {QStringLiteral("TDbfDrevinyForm"), [](QDialog *d) { QTest::keyClick(d, Qt::Key_Escape); }}});
    }
    if (chci("aPoznavaniRostlin")) {
        VedenyPrikaz(w, "aPoznavaniRostlin",
                     {{QStringLiteral("TZkouseniForm"), [](QDialog *d) {
                          auto *k = static_cast<TZkouseniForm *>(d);
                          // The page that holds the option, turned to by its tab.
                          for (int i = 0; i < k->pcStranky->count() && !k->eRucneTaxony->isVisible(); ++i)
                              if (k->pcStranky->widget(i)->isAncestorOf(k->eRucneTaxony))
                                  QTest::mouseClick(k->pcStranky->tabBar(), Qt::LeftButton, {}, k->pcStranky->tabBar()->tabRect(i).center());
                          KlikniVedene(k->eRucneTaxony);
                          KlikniVedene(TlacitkoOkna(k, QStringLiteral("Taxony...")));
                          KlikniVedene(k->eRucneTaxony);
                          OVER(!k->aZadatTaxony->isEnabled(), gPruchodAkce + QStringLiteral(": \"Taxony...\" stays enabled with the option off"));
                          QTest::keyClick(k, Qt::Key_Escape);
                      }}});
    }
}

void Nabidky(THlavniOkno &w) {
    const QStringList vynechat{QStringLiteral("aKonec"), QStringLiteral("aZavrit"), QStringLiteral("aNovyProjekt"),
                               QStringLiteral("aOtevritUkazku"), QStringLiteral("a3DOff")};
    // The sample garden named on the command line; without one, the archive's first sample.
    tProjekt *p = nullptr;
    if (w.PocetProjektu() == 1 && w.Projekt(0)->ZadalNazevSouboru) {
        p = w.Projekt(0);
    } else {
        const int pred = w.PocetProjektu();
        VyberZMenu(w, "aOtevritUkazku");
        // The sample comes as a new project, or in place of the untouched one of the start.
        Cekani::Dockej([&] {
            const tProjekt *a = w.AktivniProjekt();
            return (w.PocetProjektu() != pred || (a && !a->ZadalNazevSouboru)) && a && a->VsechnyPrvky.Count() > 0;
        });
        p = w.AktivniProjekt();
    }
    OVER(p && p->VsechnyPrvky.Count() > 0 && !p->Okna().empty(), QStringLiteral("no sample project was opened"));
    TZobrazeniForm *plan = Plan(w);

    // The windows the actions run in: the sample's plan, a print layout's window, a terrain
    // window and the two 3D windows the plan opens.
    struct tOknoPruchodu {
        QString nazev;
        IFormularOkna *okno;
    };
    std::vector<tOknoPruchodu> okna{{QStringLiteral("půdorys"), plan}};
    {
        // The project's own layout, or a new one with a title block and two texts to select.
        auto *rt = p->Rozvrzeni.Count() ? dynamic_cast<tRozvrzeniTisku *>(p->Rozvrzeni.GetItem(0)) : nullptr;
        if (!rt) {
            rt = dynamic_cast<tRozvrzeniTisku *>(VytvorPrvekPodleKodu(kpRozvrzeniTisku, p));
            OVER(rt, QStringLiteral("no print layout could be made"));
            rt->SetIdPrvku(p->Rozvrzeni.DejVolneIdPrvku());
            p->Rozvrzeni.Add(rt);
            for (tKodPrvku kod : {kpPopisovePole, kpVolnyText, kpVolnyText}) {
                tObjektHT *e = VytvorPrvekPodleKodu(kod, p);
                OVER(e, QStringLiteral("no layout item of kind %1").arg(int(kod)));
                e->SetIdPrvku(rt->Prvky.DejVolneIdPrvku());
                rt->Prvky.Add(e);
            }
            p->EndOp();
        }
        TRozvrzeniForm::OtevritOkno(p, rt);
        okna.push_back({QStringLiteral("rozvržení"), w.AktivniOkno()});
    }
    {
        if (p->Teren.Count() == 0) PridejMalyTeren(p);
        IFormularOkna *t = p->VytvorNoveOkno_Teren(0);
        OVER(t, QStringLiteral("no terrain window could be opened"));
        okna.push_back({QStringLiteral("terén"), t});
    }
    for (const char *akce : {"aNoveOknoAxonometrie", "aNoveOknoPerspektiva"}) {
        w.NastavAktivniOkno(plan);
        plan->Ukaz(false);
        const size_t pocet = p->Okna().size();
        w.ProvedAkci(QString::fromLatin1(akce));
        OVER(Cekani::Dockej([&] { return p->Okna().size() == pocet + 1; }), QStringLiteral("no new window from ") + QString::fromLatin1(akce));
        okna.push_back({QString::fromLatin1(akce), p->Okna().back()});
    }
    std::set<IFormularOkna *> nasiOkna;
    for (const auto &o : okna) nasiOkna.insert(o.okno);
    // The conifer atlas with one photo folder (the sample data has none), so that its folder
    // list offers editing and the change of all folders to the sweep.
    if (PripojeneFotky::FotkyJehlicnany && PripojeneFotky::FotkyJehlicnany->Adresare.Count() == 0)
        PripojeneFotky::FotkyJehlicnany->Adresare.Add(1, 1, QDir::homePath() + QStringLiteral("/atlas/"));

    const QStringList jen = qEnvironmentVariable("HORTANA_E2E_AKCE").split(QLatin1Char(','), Qt::SkipEmptyParts);
    gPruchod = true;
    // The sweep's count of turns (gPruchodTiku): a timer of no interval fires once every turn of
    // whichever loop runs, for the sweep only (it keeps the loop from resting).
    auto *tiky = new QTimer(qApp);
    QObject::connect(tiky, &QTimer::timeout, [] {
        if (!gPruchodBezi) return;
        if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) {
            gPruchodTiku = 0;
            return;
        }
        if (++gPruchodTiku < kPruchodTikuDoEsc) return;
        gPruchodTiku = 0;
        ++gPruchodEsc;
        gPruchodHlaseni << gPruchodAkce + QStringLiteral(" | still waiting after %1 turns: Esc").arg(kPruchodTikuDoEsc * gPruchodEsc);
        if (QWidget *f = QApplication::focusWidget()) QTest::keyClick(f, Qt::Key_Escape);
        else if (QWidget *a = QApplication::activeWindow()) QTest::keyClick(a, Qt::Key_Escape);
    });
    tiky->start(0);
    QStringList zakazane, chyby;
    std::set<QString> povolene;
    QStringList nenapojene, polozky;
    int spusteno = 0, polozekMenu = 0;
    QElapsedTimer cas;
    cas.start();
    // The window is brought to the front as a user clicks into it.
    auto aktivuj = [&](const tOknoPruchodu &o) {
        w.NastavAktivniOkno(o.okno);
        o.okno->Ukaz(false);
        return w.AktivniOkno() == o.okno;
    };
    const QHash<QString, QString> kDvojice{{QStringLiteral("aTerenZobrazitVykopy"), QStringLiteral("aTerenZobrazitPrechody")},
                                           {QStringLiteral("aTerenZobrazitPrechody"), QStringLiteral("aTerenZobrazitVykopy")}};
    auto spust = [&](const tOknoPruchodu &o, QAction *a, const QString &popis) {
        std::set<QWidget *> predTim;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->isVisible()) predTim.insert(t);
        const QByteArray seznam = SeznamyProjektu(*p);
        gPruchodAkce = popis;
        // Where a run that hangs stopped.
        Zapis(QStringLiteral("nabidky_posledni.txt"), gPruchodAkce.toUtf8());
        Hlidac::Pokrok(gPruchodAkce);
        gPruchodEsc = 0;
        gPruchodTiku = 0;
        gPruchodBezi = true;
        a->trigger();
        // A toggle goes back to where it was.
        if (a->isCheckable()) a->trigger();
        gPruchodBezi = false;
        ++spusteno;
        Cekani::Obehni();
        // An operation the action began in the window (a tool waiting for clicks) ends.
        if (auto *ow = dynamic_cast<QWidget *>(o.okno); ow && ow->isVisible())
            QTest::keyClick(ow, Qt::Key_Escape);
        // Windows it left open are looked at and closed; new windows of the project too.
        QList<QPointer<QWidget>> nechana;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->isVisible() && !predTim.count(t) && t != &w) nechana << t;
        for (const QPointer<QWidget> &t : nechana) {
            if (t && !qobject_cast<QMenu *>(t)) ProhledniNoveOkno(t);
            if (t) t->close();
        }
        for (IFormularOkna *n : std::vector<IFormularOkna *>(p->Okna()))
            if (!nasiOkna.count(n))
                if (auto *nw = dynamic_cast<QWidget *>(n)) {
                    gPruchodTridy.insert(KontrolaOken::TridaOkna(nw));
                    for (const QString &c : KontrolaOken::ViditelneAmpersandy(nw) + KontrolaOken::OrezaneTexty(nw) +
                                                KontrolaOken::TlacitkaBezPismene(nw) + KontrolaOken::PolozkyBezPismene(nw) + KontrolaOken::NabidkyAkciBezPismen(nw))
                        gPruchodVzhled << gPruchodAkce + QStringLiteral(" | ") + nw->windowTitle() + QStringLiteral(": ") + c;
                    VyzkousejTlacitka(nw);
                    nw->close();
                }
        Cekani::Obehni();
        // Windows laid side by side or in a cascade: the user maximises the working window
        // again, as the windows stood before, so the windows behind it (the 3D ones through
        // Mesa's software renderer among them) are not painted again for every later action.
        if (kUsporadaniOken.contains(a->objectName())) {
            QWidget *sw = dynamic_cast<QWidget *>(o.okno);
            while (sw && !qobject_cast<QMdiSubWindow *>(sw)) sw = sw->parentWidget();
            if (sw && sw->isVisible()) {
                sw->showMaximized();
                Cekani::Obehni();
            }
        }
        bool otevren = false;
        for (int i = 0; i < w.PocetProjektu(); ++i) otevren = otevren || w.Projekt(i) == p;
        OVER(otevren, QStringLiteral("the sample project is gone after ") + gPruchodAkce);
        for (const auto &n : okna)
            OVER(std::find(p->Okna().begin(), p->Okna().end(), n.okno) != p->Okna().end(),
                 QStringLiteral("the window %1 is gone after %2").arg(n.nazev, gPruchodAkce));
        // Cut and fill and the height colours colour the same triangles, so switching one on
        // switches the other off: what the double click took away, its partner gives back.
        if (const QString par = kDvojice.value(a->objectName()); !par.isEmpty() && SeznamyProjektu(*p) != seznam)
            if (QAction *b = w.Akce(par); b && b->isEnabled()) b->trigger();
        if (SeznamyProjektu(*p) != seznam) {
            const QByteArray po = SeznamyProjektu(*p);
            w.NastavAktivniOkno(o.okno);
            // Undo is the real action, enabled by the step the edit made: it runs here.
            if (QAction *zpet = w.Akce(QStringLiteral("aUndo")); zpet && zpet->isEnabled()) povolene.insert(QStringLiteral("aUndo"));
            w.ProvedAkci(QStringLiteral("aUndo"));
            Cekani::Obehni();
            const QByteArray vraceno = SeznamyProjektu(*p);
            if (vraceno != seznam)
                chyby << gPruchodAkce + QStringLiteral(": undo does not restore the project (%1 bytes before, %2 after the action, %3 after undo)")
                                            .arg(seznam.size()).arg(po.size()).arg(vraceno.size());
            // What undo gives back is selected once each, and only elements the window shows:
            // the pane counts and sums the selection.
            std::set<tObjektHT *> vybrane;
            const tPrvky *okna = o.okno->Okno().Prvky;
            for (int i = 0; i < p->Vyber.Count(); ++i) {
                tObjektHT *e = p->Vyber.GetItem(i);
                if (!vybrane.insert(e).second)
                    chyby << gPruchodAkce + QStringLiteral(": after undo an element is selected twice (%1 in the selection)").arg(p->Vyber.Count());
                else if (okna && okna->IndexOf(e) < 0)
                    chyby << gPruchodAkce + QStringLiteral(": after undo the selection holds an element the window does not show");
            }
        }
    };
    // What the user can reach, gathered in each window (some buttons change with the window).
    std::set<QString> dosah;
    for (const tOknoPruchodu &o : okna) {
        if (aktivuj(o)) {
            w.UpravMenu();
            SberDosahu(w, dosah);
        }
        for (const tPopisAkce &popis : Akce::Vsechny()) {
            const QString nazev = QString::fromLatin1(popis.Nazev);
            QAction *a = w.Akce(nazev);
            if (!a || vynechat.contains(nazev)) continue;
            // To run a few actions alone while looking into one of them.
            if (!jen.isEmpty() && !jen.contains(nazev)) continue;
            if (!aktivuj(o)) {
                chyby << o.nazev + QStringLiteral(": the window cannot be made active before ") + nazev;
                break;
            }
            if (!a->isEnabled()) {
                zakazane << o.nazev + QStringLiteral(" | ") + nazev;
                continue;
            }
            povolene.insert(nazev);
            spust(o, a, o.nazev + QStringLiteral(" | ") + nazev);
        }
        // The menus' own items, as a user finds them by opening every menu.
        for (const auto &[a, cesta] : PolozkyMimoTabulku(w)) {
            if (!jen.isEmpty() && !jen.contains(cesta)) continue;
            if (PrijemcuPolozky(a) == 0) {
                if (!nenapojene.contains(cesta)) nenapojene << cesta;
                continue;
            }
            // A language is chosen for the next start in a file beside the program.
            if (a->parent() && a->parent()->objectName() == QStringLiteral("mJazyk")) continue;
            if (!aktivuj(o)) break;
            w.UpravMenu();
            // A hidden item is disabled by its hiding alone; the program may still trigger it.
            if (!a->isEnabled() && a->isVisible()) {
                zakazane << o.nazev + QStringLiteral(" | ") + cesta;
                continue;
            }
            ++polozekMenu;
            polozky << o.nazev + QStringLiteral(" | ") + cesta;
            spust(o, a, o.nazev + QStringLiteral(" | ") + cesta);
        }
    }
    for (const QString &c : nenapojene) chyby << QStringLiteral("a menu item connected to nothing: ") + c;
    // The actions that work on a selection: in each window, an element of each kind it shows
    // is selected (and two of a kind, for those that join or align), and an action still not
    // run is run under the first selection that enables it.
    int sVyberem = 0;
    std::set<std::string> druhyVlastnosti;
    const QHash<QString, QString> kPanely{{QStringLiteral("aCislovaniRostlinPanelZavrit"), QStringLiteral("aCislovaniRostlinPanel")},
                                          {QStringLiteral("aGpsPanelZavrit"), QStringLiteral("aGpsPanel")}};
    for (const tOknoPruchodu &o : okna) {
        tPrvky *prvky = o.okno->Okno().Prvky;
        if (!prvky) continue;
        // Held by id: an undo puts new objects in place of the elements it gives back.
        std::vector<std::pair<std::string, std::vector<int32_t>>> vybery;
        {
            std::map<std::string, std::vector<int32_t>> podleDruhu;
            for (int i = 0; i < prvky->Count(); ++i)
                if (tObjektHT *e = prvky->GetItem(i)) {
                    auto &v = podleDruhu[typeid(*e).name()];
                    if (v.size() < 2) v.push_back(e->IdPrvku());
                }
            for (auto &[druh, v] : podleDruhu) {
                vybery.push_back({druh, {v.front()}});
                if (v.size() > 1) vybery.push_back({druh, v});
            }
        }
        auto najdi = [&](int32_t id) -> tObjektHT * {
            for (int i = 0; i < prvky->Count(); ++i)
                if (tObjektHT *e = prvky->GetItem(i); e && e->IdPrvku() == id) return e;
            return nullptr;
        };
        for (const tPopisAkce &popis : Akce::Vsechny()) {
            const QString nazev = QString::fromLatin1(popis.Nazev);
            QAction *a = w.Akce(nazev);
            // The properties of an element open the dialog of its kind: they are run with one
            // element of each kind, so that every kind's dialog is met.
            const bool kazdyDruh = nazev == QStringLiteral("aUpravitVlastnosti");
            if (!a || vynechat.contains(nazev) || (povolene.count(nazev) && !kazdyDruh)) continue;
            if (!jen.isEmpty() && !jen.contains(nazev)) continue;
            // A panel's close action needs its panel shown first.
            if (const QString panel = kPanely.value(nazev); !panel.isEmpty() && aktivuj(o)) {
                w.UpravMenu();
                if (QAction *zobraz = w.Akce(panel); zobraz && zobraz->isEnabled() && !zobraz->isChecked()) zobraz->trigger();
                w.UpravMenu();
                ZkontrolujPanely(w, o.nazev + QStringLiteral(" (panel) | ") + panel);
                if (a->isEnabled()) {
                    povolene.insert(nazev);
                    spust(o, a, o.nazev + QStringLiteral(" (panel) | ") + nazev);
                }
                if (QAction *zobraz = w.Akce(panel); zobraz && zobraz->isChecked()) zobraz->trigger();
                continue;
            }
            for (const auto &[druh, ids] : vybery) {
                // (Each kind once, in the first window that shows it.)
                if (kazdyDruh && (ids.size() > 1 || !druhyVlastnosti.insert(druh).second)) continue;
                if (!aktivuj(o)) break;
                p->Deselect(o.okno);
                int vybrano = 0;
                for (int32_t id : ids)
                    if (tObjektHT *e = najdi(id)) {
                        p->Select(e, o.okno, true);
                        ++vybrano;
                    }
                w.UpravMenu();
                if (vybrano == 0 || !a->isEnabled()) continue;
                povolene.insert(nazev);
                ++sVyberem;
                spust(o, a, o.nazev + QStringLiteral(" (výběr: %1×%2) | ").arg(vybrano).arg(QString::fromStdString(druh)) + nazev);
                if (!kazdyDruh) break;
            }
            // Commands that need more than a selection, given it as the user gives it: the
            // vertex commands a clicked vertex, the options of a leader label a plant whose
            // number was first drawn out on a leader (taken back afterwards).
            for (const auto &[druh, ids] : vybery) {
                if (povolene.count(nazev) || !aktivuj(o)) break;
                if (ids.size() != 1) continue;
                p->Deselect(o.okno);
                tObjektHT *e = najdi(ids.front());
                if (!e) continue;
                p->Select(e, o.okno, true);
                QString priprava;
                if ((e->Param() & parMaCary) && e->DejPocetCar() > 0 && e->DejPocetBodu(0) > 0) {
                    e->AktivujBod(0, 0, &o.okno->Okno(), true);
                    priprava = QStringLiteral("vrchol");
                    w.UpravMenu();
                    // Splitting needs a vertex inside the line: the middle one, where the
                    // first does not enable the command.
                    if (!a->isEnabled() && e->DejPocetBodu(0) > 2) {
                        e->AktivujBod(0, e->DejPocetBodu(0) / 2, &o.okno->Okno(), true);
                        priprava = QStringLiteral("prostřední vrchol");
                    }
                }
                w.UpravMenu();
                const QByteArray predPripravou = SeznamyProjektu(*p);
                // Splitting needs an open line of five vertices or more, which the garden has
                // not: the user shows the line (F3), adds vertices as the plan offers it (key
                // I, then a click in the middle of the line's first segment, each an undo step
                // of its own) and clicks its third vertex.
                int pridanychVrcholu = 0;
                auto *plan = dynamic_cast<TZobrazeniForm *>(o.okno);
                if (!a->isEnabled() && nazev == QStringLiteral("aPrvekNuzky") && plan && o.okno->Okno().Info.fTypOkna == toPudorys &&
                    e->DejPocetCar() == 1 && !(e->DejTypCary(0) & tcUzavrena) && e->DejPocetBodu(0) >= 2 &&
                    dynamic_cast<tLomenice *>(e)) {
                    w.ProvedAkci(QStringLiteral("aZobrazitVybrane"));
                    Cekani::Obehni();
                    while (e->DejPocetBodu(0) < 5 && pridanychVrcholu < 4) {
                        const int bodu = e->DejPocetBodu(0);
                        // The key takes its forced action off again when it is on already
                        // (kept from the line before), as the toolbar's button does.
                        if (p->VynutitTypAkce != aBodNovy) QTest::keyClick(plan, Qt::Key_I);
                        if (p->VynutitTypAkce != aBodNovy)
                            chyby << nazev + QStringLiteral(": key I did not force adding a vertex");
                        const tBod b0 = e->DejAbsBodCary(0, 0), b1 = e->DejAbsBodCary(0, 1);
                        const QPoint kde = Pixel(*plan, (b0.xx + b1.xx) / 2, (b0.yy + b1.yy) / 2);
                        QTest::mousePress(plan->PaintBox(), Qt::LeftButton, {}, kde);
                        QTest::mouseRelease(plan->PaintBox(), Qt::LeftButton, {}, kde, 30);
                        Cekani::Obehni();
                        if (e->DejPocetBodu(0) != bodu + 1) {
                            chyby << nazev + QStringLiteral(": key I and a click on the line of %1 added no vertex (%2 before, %3 after)")
                                                 .arg(QString::fromStdString(druh)).arg(bodu).arg(e->DejPocetBodu(0));
                            break;
                        }
                        ++pridanychVrcholu;
                    }
                    if (e->DejPocetBodu(0) >= 5) {
                        const tBod v = e->DejAbsBodCary(0, 2);
                        const QPoint kde = Pixel(*plan, v.xx, v.yy);
                        QTest::mousePress(plan->PaintBox(), Qt::LeftButton, {}, kde);
                        QTest::mouseRelease(plan->PaintBox(), Qt::LeftButton, {}, kde, 30);
                        Cekani::Obehni();
                        if (p->BodPrvek != e || p->BodCara != 0 || p->BodBod != 2)
                            chyby << nazev + QStringLiteral(": a click on the third vertex of %1 does not make it the active one")
                                                 .arg(QString::fromStdString(druh));
                        priprava = QStringLiteral("%1 vrcholy přidané klávesou I, třetí vrchol").arg(pridanychVrcholu);
                    }
                    w.UpravMenu();
                }
                QAction *vynest = w.Akce(QStringLiteral("aCislovaniRostlinKotaVynesenaSCarami"));
                if (!a->isEnabled() && nazev.startsWith(QStringLiteral("aCislovaniRostlin")) && vynest && vynest->isEnabled()) {
                    vynest->trigger();
                    w.UpravMenu();
                    priprava = QStringLiteral("vynesená kóta");
                }
                if (a->isEnabled()) {
                    povolene.insert(nazev);
                    ++sVyberem;
                    spust(o, a, o.nazev + QStringLiteral(" (výběr: 1×%1, %2) | ").arg(QString::fromStdString(druh), priprava) + nazev);
                }
                if (SeznamyProjektu(*p) != predPripravou && aktivuj(o)) {
                    // One step for the leader label, one for each vertex added.
                    for (int i = 0; i < std::max(pridanychVrcholu, 1); ++i) {
                        w.UpravMenu();
                        w.ProvedAkci(QStringLiteral("aUndo"));
                    }
                    if (SeznamyProjektu(*p) != predPripravou)
                        chyby << nazev + (pridanychVrcholu ? QStringLiteral(": undo does not take back the vertices added for it")
                                                           : QStringLiteral(": undo does not take back the leader label made for it"));
                }
            }
            // The selection may have gone with an undone element: it is made anew each time.
            if (aktivuj(o)) p->Deselect(o.okno);
            w.UpravMenu();
        }
    }
    QElapsedTimer casVedeni;
    casVedeni.start();
    VedeneKroky(w, jen);
    const qint64 msVedeni = casVedeni.elapsed();
    gPruchod = false;
    delete tiky;
    // Everything the plan shows, selected, cut and taken back through the edit menu: the pane
    // names and sums the same selection as before, each element once.
    if (jen.isEmpty() && aktivuj(okna.front())) {
        p->Deselect(okna.front().okno);
        VyberZMenu(w, "aVybratVse");
        const QStringList pred = w.RadkyInformaci();
        const int vybrano = p->Vyber.Count();
        const auto seznam = [p] {
            TMemoryStream m;
            p->VsechnyPrvky.Put(m, true);
            return m.Data();
        };
        const QByteArray prvkyPred = seznam();
        VyberZMenu(w, "aVyjmout");
        VyberZMenu(w, "aUndo");
        const QStringList po = w.RadkyInformaci();
        // Every element comes back as it was, with its outline and its links.
        const QByteArray prvkyPo = seznam();
        if (prvkyPo != prvkyPred)
            chyby << QStringLiteral("select all, cut, undo: the element list is %1 bytes before, %2 after, and differs")
                         .arg(prvkyPred.size()).arg(prvkyPo.size());
        std::set<tObjektHT *> jednou;
        for (int i = 0; i < p->Vyber.Count(); ++i) jednou.insert(p->Vyber.GetItem(i));
        if (vybrano < 2 || p->Vyber.Count() != vybrano || int(jednou.size()) != vybrano || po.value(3) != pred.value(3) ||
            po.value(5) != pred.value(5))
            chyby << QStringLiteral("select all, cut, undo: %1 selected before, %2 (%3 distinct) after; pane \"%4\" \"%5\" before, \"%6\" \"%7\" after")
                         .arg(vybrano).arg(p->Vyber.Count()).arg(jednou.size())
                         .arg(pred.value(3), pred.value(5), po.value(3), po.value(5));
        p->Deselect(okna.front().okno);
    }
    if (jen.isEmpty()) {
        QElapsedTimer dalsi;
        dalsi.start();
        chyby << OknaPoPruchodu(w, p, plan);
        std::printf("windows after the sweep: %lld ms\n", static_cast<long long>(dalsi.elapsed()));
        std::fflush(stdout);
    }
    // The main window with every window of the sweep, as they stand at its end.
    for (const QString &c : KontrolaOken::ViditelneAmpersandy(&w)) chyby << QStringLiteral("main window: ") + c;
    // Its panes, each as a window of its own.
    for (QDockWidget *d : w.findChildren<QDockWidget *>()) {
        if (!d->isVisible()) continue;
        gPruchodTridy.insert(d->objectName());
        for (const QString &c : KontrolaOken::OrezaneTexty(d)) chyby << QStringLiteral("pane ") + d->windowTitle() + QStringLiteral(": ") + c;
    }
    if (jen.isEmpty()) {
        // Every window class of the program met, or named below with why the sweep cannot
        // meet it.
        gPruchodTridy.insert(KontrolaOken::TridaOkna(&w));
        for (const auto &o : okna)
            if (auto *ow = dynamic_cast<QWidget *>(o.okno)) gPruchodTridy.insert(KontrolaOken::TridaOkna(ow));
        const QMap<QString, QString> tridy = KontrolaOken::TridyOkenZeZdroju(QStringLiteral(HORTANA_SOURCE_DIR));
        if (tridy.size() < 100) chyby << QStringLiteral("only %1 window classes found in the sources").arg(tridy.size());
        for (auto i = tridy.cbegin(); i != tridy.cend(); ++i)
            if (!gPruchodTridy.count(i.key()) && !kOknaMimoPruchod.contains(i.key()) && !kOknaJinychScenaru.contains(i.key()))
                chyby << QStringLiteral("window never opened by the sweep nor listed with a reason: %1 (%2)").arg(i.key(), i.value());
        for (auto i = kOknaMimoPruchod.cbegin(); i != kOknaMimoPruchod.cend(); ++i) {
            if (!tridy.contains(i.key())) chyby << QStringLiteral("listed window class no longer in the sources: ") + i.key();
            // (One met in some runs only stays listed; the log says when it was met.)
            else if (gPruchodTridy.count(i.key())) gPruchodHlaseni << QStringLiteral("listed, but met this time: ") + i.key();
        }
        for (auto i = kOknaJinychScenaru.cbegin(); i != kOknaJinychScenaru.cend(); ++i)
            if (!tridy.contains(i.key())) chyby << QStringLiteral("window class checked by another scenario no longer in the sources: ") + i.key();
    }
    for (const QString &c : gPruchodVzhled) chyby << c;
    for (const QString &h : gPruchodHlaseni) {
        if (h.contains(QStringLiteral("Neznámý prvek"))) chyby << QStringLiteral("shown: ") + h;
        // The program's own catch-all shows what escaped an action under this title.
        if (h.contains(QStringLiteral("QMessageBox \"Chyba\""))) chyby << QStringLiteral("error shown: ") + h;
    }
    // No action stays disabled everywhere except those this computer cannot serve.
    QStringList nikdy;
    if (jen.isEmpty()) {
        for (const tPopisAkce &popis : Akce::Vsechny()) {
            const QString nazev = QString::fromLatin1(popis.Nazev);
            if (!w.Akce(nazev) || vynechat.contains(nazev) || povolene.count(nazev)) continue;
            nikdy << nazev;
            if (!kVzdyZakazane.contains(nazev)) chyby << QStringLiteral("disabled in every window and with every selection: ") + nazev;
        }
        for (const QString &z : kVzdyZakazane)
            if (povolene.count(z)) chyby << QStringLiteral("listed as never enabled, but enabled: ") + z;
        // An action some window enables (or one the sweep leaves out, which the rules enable)
        // that no menu, toolbar, button, pane or key reaches is a command the user cannot give.
        for (const tPopisAkce &popis : Akce::Vsechny()) {
            const QString nazev = QString::fromLatin1(popis.Nazev);
            if (!w.Akce(nazev) || kBezMista.contains(nazev) || dosah.count(nazev)) continue;
            if (povolene.count(nazev) || vynechat.contains(nazev) || kVzdyZakazane.contains(nazev))
                chyby << QStringLiteral("in no menu, toolbar, button, pane or key: ") + nazev;
        }
    }
    for (const QString &n : VezmiNeodpovezeneDialogy()) chyby << QStringLiteral("a dialog the program has not got: ") + n;
    QStringList log;
    log << QStringLiteral("spuštěno %1 akcí v %2 oknech (%3 s výběrem, %4 položek mimo tabulku akcí) za %5 ms")
               .arg(spusteno).arg(okna.size()).arg(sVyberem).arg(polozekMenu).arg(cas.elapsed());
    for (const QString &h : gPruchodHlaseni) log << QStringLiteral("okno: ") + h;
    for (const QString &z : polozky) log << QStringLiteral("položka: ") + z;
    for (const QString &z : zakazane) log << QStringLiteral("zakázáno: ") + z;
    for (const QString &z : nikdy) log << QStringLiteral("nikde nepovoleno: ") + z;
    for (const QString &c : chyby) log << QStringLiteral("CHYBA: ") + c;
    Zapis(QStringLiteral("nabidky.log"), (log.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    for (const QString &t : gPruchodTridy) log << QStringLiteral("třída: ") + t;
    std::printf("menu sweep: %d actions run in %zu windows (%d with a selection) in %lld ms (%lld ms of them in steered windows), %d windows answered (%d classes), %d never enabled, %d failures\n",
                spusteno, okna.size(), sVyberem, static_cast<long long>(cas.elapsed()), static_cast<long long>(msVedeni), int(gPruchodHlaseni.size()),
                int(gPruchodTridy.size()), int(nikdy.size()), int(chyby.size()));
    std::fflush(stdout);
    std::_Exit(chyby.isEmpty() ? 0 : 3);
}

// Irrigation from the catalogue to the printed bill of materials. What the PDF must show is
// counted here from the elements as they stand: one line of tab-separated texts for each row
// the report must hold, its words in the order the page shows them.
void Zavlahy(THlavniOkno &w) {
    const int projektu = w.PocetProjektu();
    KlikniNaIkonu(w, "aNovyProjekt");
    OVER(w.PocetProjektu() == projektu + 1, QStringLiteral("no new project"));
    tProjekt *p = w.AktivniProjekt();
    Plan(w);

    VyberZMenu(w, "aDatabankaZavlahy");
    bool vKatalogu = false;
    for (int i = 0; i < ZavlahyDb().Count(); ++i) vKatalogu = vKatalogu || ZavlahyDb()[i]->fModel == gModelZavlahy;
    OVER(vKatalogu, QStringLiteral("the new model is not in the catalogue"));

    const int pred = p->VsechnyPrvky.Count();
    VyberZNabidky(w, "aSiteTechnickehoVybaveni", QStringLiteral("Postřikovač"));
    OVER(p->VsechnyPrvky.Count() == pred + 1, QStringLiteral("the sprinkler command inserted no element"));
    auto *s = dynamic_cast<tZavlahaPostrikovac *>(p->VsechnyPrvky[pred]);
    OVER(s && s->Model == gModelZavlahy && s->Sekce == gSekceZavlah,
         QStringLiteral("the sprinkler did not take the model and section: %1, %2").arg(s ? s->Model : QString(), s ? s->Sekce : QString()));

    // A pipe from the sprinkler 5 m to the right: its first end lies within the sprinkler's reach.
    auto *t = dynamic_cast<tZavlahaPotrubi *>(Nakresli(w, [&] { VyberZNabidky(w, "aSiteTechnickehoVybaveni", QStringLiteral("Závlahové potrubí")); }, QStringLiteral("pipe"), {{5, 0}}));
    OVER(t, QStringLiteral("the pipe command made no pipe"));
    OVER(t->DejUzel(0) == s || t->DejUzel(1) == s, QStringLiteral("the pipe is not connected to the sprinkler"));
    OVER(t->Sekce == gSekceZavlah, QStringLiteral("the pipe did not take the section"));

    VyberZMenu(w, "aZavlahyOznaceni");
    OVER(p->OznaceniZavlah.DejBarvuSekceBgra(gSekceZavlah) != 0, QStringLiteral("the section got no colour"));

    gJmenoProUlozeni = Vystup(QStringLiteral("Zavlahy.pdf"));
    VyberZMenu(w, "aSeznamZavlah");
    OVER(QFile::exists(gJmenoProUlozeni), QStringLiteral("no PDF of the bill of materials"));

    const QLocale l;
    const double delka = t->SpocitejDelku(false);
    QStringList radky{QStringLiteral("Seznam prvků závlah"),
                      QStringLiteral("1\t%1\t%2\t%3\t%4\t%5").arg(gSekceZavlah, s->Vyrobce, s->Model, l.toString(s->Cena, 'f', 2), l.toString(s->Cena, 'f', 2)),
                      // The sums stand in their columns: the count and the flow left of "Celkem:".
                      QStringLiteral("1\tCelkem:\t%1").arg(l.toString(s->Cena, 'f', 2)),
                      QStringLiteral("%1\tCelkem:").arg(l.toString(delka, 'f', 1)),
                      QStringLiteral("%1\tCelkem:\t1\t%2").arg(l.toString(s->Prutok, 'f', 3), l.toString(delka, 'f', 1))};
    Zapis(QStringLiteral("ocekavano.txt"), (radky.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());

    gJmenoProUlozeni = qEnvironmentVariable("HORTANA_E2E_SOUBOR");
    KlikniNaIkonu(w, "aUlozit");
    Cekani::Dockej([p] { return !p->Zmeneno(); });
    OVER(!p->Zmeneno() && QFile::exists(gJmenoProUlozeni), QStringLiteral("the project was not saved"));
    Zapis(QStringLiteral("ulozeno.bin"), Seznam(*p));
    std::printf("irrigation: sprinkler %s in %s, pipe %.2f m, bill printed to PDF, saved\n", qPrintable(s->Model),
                qPrintable(s->Sekce), delka);
    std::fflush(stdout);
    w.close();
}

void Spust() {
    // Windows of the start-up itself are answered too.
    ObsluhujDialogy();
    auto *t = new QTimer(qApp);
    QObject::connect(t, &QTimer::timeout, [t] {
        THlavniOkno *w = Okno();
        if (!w || !w->PlneInicializovano() || !w->isVisible()) return;
        t->stop();
        t->deleteLater();
        const QString scenar = qEnvironmentVariable("HORTANA_E2E");
        VezmiNeodpovezeneDialogy();  // starts watching for dialogs the program has not got
        OVER(Cekani::Ukazano(w), QStringLiteral("the main window is not on the screen"));
        Cekani::Obehni();
        // The first rock of the session, before the scenario draws anything: its shape seed
        // comes from the program's generator, which each start must seed afresh.
        if (scenar == u"kresli" || scenar == u"kontrola") {
            std::unique_ptr<tObjektHT> k(VytvorPrvekPodleKodu(kpKamen, w->AktivniProjekt()));
            auto *kamen = dynamic_cast<tKamen *>(k.get());
            OVER(kamen, QStringLiteral("the rock's kind code makes no rock"));
            if (kamen) Zapis(QStringLiteral("kamen_") + scenar + QStringLiteral(".txt"), QByteArray::number(kamen->RndSeed));
        }
        if (scenar == u"kresli") Kresli(*w);
        else if (scenar == u"kontrola") Kontrola(*w);
        else if (scenar == u"poskozeny") Poskozeny(*w);
        else if (scenar == u"schranka") Schranka(*w);
        else if (scenar == u"ukonceni") Ukonceni(*w);
        else if (scenar == u"obnova_pad") ObnovaPad(*w);
        else if (scenar == u"obnova") Obnova(*w);
        else if (scenar == u"obnova_storno") ObnovaStorno(*w);
        else if (scenar == u"ukazka") Ukazka(*w);
        else if (scenar == u"zahrada_ukazka") UkazkovaZahrada(*w);
        else if (scenar == u"zavlahy") Zavlahy(*w);
        else if (scenar == u"nabidky") Nabidky(*w);
        else if (scenar == u"prikazy") PruchodPrikazu(*w);
        else Selhani(QStringLiteral("no such scenario: ") + scenar);
    });
    t->start(50);
}

} // namespace

// A dialog the program has not got answers Cancel with a warning naming the member of the
// dialog service: noted with the command the menu sweep runs (the command sweep names its
// own command when it takes the notes), and a failure of either sweep.
namespace {
QStringList gNeodpovezene;
QtMessageHandler gPredchoziObsluha = nullptr;
void ObsluhaZprav(QtMsgType typ, const QMessageLogContext &kontext, const QString &zprava) {
    if (zprava.startsWith(QStringLiteral("IDialogyProjektu::")) && zprava.contains(QStringLiteral("has no dialog")))
        gNeodpovezene << (gPruchodAkce.isEmpty() ? zprava : gPruchodAkce + QStringLiteral(": ") + zprava);
    if (gPredchoziObsluha) gPredchoziObsluha(typ, kontext, zprava);
}
} // namespace

QStringList VezmiNeodpovezeneDialogy() {
    if (!gPredchoziObsluha) gPredchoziObsluha = qInstallMessageHandler(ObsluhaZprav);
    QStringList r;
    r.swap(gNeodpovezene);
    return r;
}

Q_COREAPP_STARTUP_FUNCTION(Spust)

// The watchdog: five minutes without a wait getting its event or a sweep's command running
// end the run naming what ran last (in the output folder's hlidac.log too).
int main(int argc, char **argv) {
    Hlidac::Spust(Hlidac::Mez(300), Vystup(QStringLiteral("hlidac.log")));
    return HortanaMain(argc, argv);
}
