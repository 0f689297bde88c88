// The commands of the element, editing and project menus, run as their menu items run them in
// an axonometric window of the sample garden (with no selection, else the first kind alone
// that enables them, kinds with a property dialog first, else one element of each kind; those
// that changed the selected elements once more with one element of each kind selected) and
// those that changed the project once more in a perspective window, their dialogs answered
// with OK (with a change typed into those that left untouched change nothing); and the plants'
// age, the month and the time of day changed from both windows by their keys, the menu and the
// main window's panes. The 3D windows offer no Undo: the user turns to the plan, where Ctrl+Z
// gives back the project byte for byte as it saves, with the selection and what every window
// shows as before, and Alt+Backspace the project as the command left it. A change of the
// saved project without an undo step fails, and so does a step that changes nothing. The
// camera moved by the windows' keys or their view's dialog (F8) changes the view the file
// keeps and takes no step. The 3D windows need the OpenGL windows of the X server.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include "common/Cekani.h"
#include "common/UlozenyProjekt.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/KodyPrvku.h"
#include "project/Undo.h"
#include "shell/Akce.h"
#include "shell/ZahradaVHlavnimOkne.h"
#include "shell/ZmenyVDialozich.h"

using namespace Qt::StringLiterals;
using namespace ZmenyVDialozich;

namespace {

// The 3D windows draw through the X server's OpenGL windows: the offscreen platform has none.
const bool kPlatformaXZpet3D = [] {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

// Commands left out, with the reason: they end the session, close or replace the project or
// the window the sweep works in, are the sweep's own Undo and Redo, open another 3D window
// (the sweep's own are opened as the user opens them), or hand the user over to a program
// outside (help, a GPS position this computer has not got).
const std::map<QString, const char *> kVynechat3D{
    {u"aKonec"_s, "ends the session"},
    {u"aZavrit"_s, "closes the project"},
    {u"aNovyProjekt"_s, "replaces the active project"},
    {u"aOtevrit"_s, "replaces the active project"},
    {u"aOtevritUkazku"_s, "replaces the active project"},
    {u"a3DOff"_s, "closes the window it runs in"},
    {u"a3DOn"_s, "in a 3D window it closes the window it runs in"},
    {u"aUndo"_s, "the sweep's own step back"},
    {u"aRedo"_s, "the sweep's own step forward"},
    {u"aNoveOknoAxonometrie"_s, "opens another 3D window"},
    {u"aNoveOknoPerspektiva"_s, "opens another 3D window"},
    {u"aNapovedaObsah"_s, "opens the help outside the program"},
    {u"aNapovedaRejstrik"_s, "opens the help outside the program"},
    {u"aNapovedaJakPouzivat"_s, "opens the help outside the program"},
    {u"aGpsMojePozice"_s, "needs a GPS position"},
    {u"aGpsPresunoutPrvek"_s, "needs a GPS position"},
};

// The menus whose commands edit the project: the element's, the editing and the project's (the
// date's are the rows of the date below). The views, files, data and tools reach nothing a 3D
// window adds to what the plan's sweep and the command sweep do with them there.
const std::set<QString> kUpravy3D{u"Prvek"_s, u"Upravy"_s, u"Projekt"_s};

using UlozenyProjekt::Rozdil;

// Files are only looked at and the printer is not used: those dialogs are cancelled.
bool JenStorno3D(QDialog &d) {
    const QByteArray trida = d.metaObject()->className();
    return qobject_cast<QFileDialog *>(&d) || trida.contains("Print") || trida.contains("PageSetup");
}

} // namespace

TEST(ZpetVpred3DGl, CommandsInTheThreeDWindowsUndoAndRedoByteForByteInThePlan) {
    QElapsedTimer cas;
    cas.start();
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    THlavniOkno &w = *z.Hlavni;
    ASSERT_TRUE(Cekani::Aktivni(&w));
    QStringList chyby;

    // The two 3D windows, opened from the plan by their menu items as the user opens them.
    struct tOkno3D {
        QString nazev;
        const char *akce;
        tTypOkna typ;
        IFormularOkna *okno = nullptr;
    };
    std::vector<tOkno3D> okna3D{{u"axonometrie"_s, "aNoveOknoAxonometrie", toAxonometrie},
                                {u"perspektiva"_s, "aNoveOknoPerspektiva", toPerspektiva}};
    const auto otevri3D = [&] {
        for (tOkno3D &o : okna3D) {
            z.Aktivuj(z.Okna.front().okno);
            const size_t pred = z.Projekt->Okna().size();
            z.Spust(QString::fromLatin1(o.akce));
            o.okno = z.Projekt->Okna().size() == pred + 1 ? z.Projekt->Okna().back() : nullptr;
            if (!o.okno || o.okno->Okno().Info.fTypOkna != o.typ) return false;
        }
        return true;
    };
    const auto otevriZnovu = [&] { return z.OtevriZnovu() && otevri3D(); };
    ASSERT_TRUE(otevri3D()) << "the 3D windows did not open from the plan";

    const auto plan = [&] { return dynamic_cast<TZobrazeniForm *>(z.Okna.front().okno); };
    // Ctrl+Z and Alt+Backspace pressed in the plan, chosen first: a 3D window offers neither.
    const auto klavesaVPlanu = [&](Qt::Key k, Qt::KeyboardModifier m) {
        z.Aktivuj(plan());
        w.activateWindow();
        EXPECT_TRUE(Cekani::Aktivni(&w));
        QTest::keyClick(plan()->PaintBox(), k, m);
        QCoreApplication::processEvents();
    };
    const auto zpet = [&] { klavesaVPlanu(Qt::Key_Z, Qt::ControlModifier); };
    const auto znovu = [&] { klavesaVPlanu(Qt::Key_Backspace, Qt::AltModifier); };

    // One command in one selection: the project, the selection and the windows before; the
    // command; then Undo and Redo in the plan. Returns whether it changed the project.
    int spusteno = 0, zmenilo = 0, znovuOtevreno = 0;
    const auto radek = [&](size_t oi, const QString &nazev, const std::vector<int32_t> &ids, const QString &kde) {
        tProjekt *p = z.Projekt;
        IFormularOkna *okno = okna3D[oi].okno;
        z.Aktivuj(okno);
        p->Deselect(okno);
        for (int32_t id : ids)
            if (tObjektHT *e = okno->Okno().Prvky ? okno->Okno().Prvky->NajdiPrvek(id) : nullptr) p->Select(e, okno, true);
        w.UpravMenu();
        QAction *a = w.Akce(nazev);
        if (!a || !a->isEnabled()) return false;
        ++spusteno;
        static QElapsedTimer hodiny;
        if (!hodiny.isValid()) hodiny.start();
        if (qEnvironmentVariableIsSet("ZPET_LADIT")) std::fprintf(stderr, "%lld command: %s\n", static_cast<long long>(hodiny.elapsed()), qPrintable(kde));
        const std::set<QWidget *> predTim = ViditelnaOkna();
        const std::vector<IFormularOkna *> oknaPred = p->Okna();
        const QByteArray pred = Obsah(z);
        const std::vector<int32_t> vyberPred = Vyber(*p);
        const QStringList obsahPred = CoUkazujiOkna(*p);
        const tKrokyPred krokyPred(*p);
        const auto odpoved = [&](QDialog &d) {
            if (JenStorno3D(d)) d.reject();
            else if (kSeZmenou.count(nazev)) ZmenAPotvrd(d);
            else if (kSeZmenouHodnoty.count(nazev)) ZmenHodnotuAPotvrd(d);
            else tZahradaVHlavnimOkne::KlikniOk(d);
        };
        const int dialogu = z.Spust(nazev, odpoved);
        if (qEnvironmentVariableIsSet("ZPET_LADIT")) std::fprintf(stderr, "  %d dialogs\n", dialogu);
        // A toggle goes back to where it was; a tool waiting for clicks ends.
        if (a->isCheckable() && a->isEnabled()) z.Spust(nazev);
        if (auto *ow = dynamic_cast<QWidget *>(okno); ow && ow->isVisible()) QTest::keyClick(ow, Qt::Key_Escape);
        ZavriNovaOkna(predTim, oknaPred, *p, w);
        if (std::find(p->Okna().begin(), p->Okna().end(), okno) == p->Okna().end()) {
            chyby << kde + u": the 3D window is gone"_s;
            ++znovuOtevreno;
            if (!otevriZnovu()) chyby << u"the garden did not open again after "_s + kde;
            return false;
        }
        const QByteArray po = Obsah(z);
        const bool krok = krokyPred.VzalKrok(*p);
        if (po == pred && dialogu > 0 && kSeZmenouHodnoty.count(nazev))
            chyby << kde + u": its dialog answered with a change changes nothing"_s;
        if (po == pred) {
            if (krok) {
                chyby << kde + u": changes nothing and takes an empty undo step"_s;
                ++znovuOtevreno;
                if (!otevriZnovu()) chyby << u"the garden did not open again after "_s + kde;
            }
            return false;
        }
        ++zmenilo;
        QStringList vady;
        if (!krok) {
            vady << u"changes the project and takes no undo step: "_s + Rozdil(*z.Projekt, po, pred);
        } else {
            zpet();
            if (const QByteArray b = Obsah(z); b != pred) vady << u"Ctrl+Z in the plan does not give back the project: "_s + Rozdil(*z.Projekt, b, pred);
            if (Vyber(*p) != vyberPred) vady << u"Ctrl+Z in the plan does not give back the selection"_s;
            if (p->Okna() != oknaPred || CoUkazujiOkna(*p) != obsahPred) vady << u"Ctrl+Z in the plan does not give back what the windows show"_s;
            znovu();
            if (const QByteArray b = Obsah(z); b != po)
                vady << u"Alt+Backspace in the plan does not give back what the command made: "_s + Rozdil(*z.Projekt, b, po);
            zpet();
        }
        for (const QString &v : vady) chyby << kde + u": "_s + v;
        if (!vady.isEmpty() || Obsah(z) != pred) {
            ++znovuOtevreno;
            if (!otevriZnovu()) chyby << u"the garden did not open again after "_s + kde;
        }
        return true;
    };

    QElapsedTimer casPrikazu;
    casPrikazu.start();
    int smisenych = 0;
    std::vector<QString> zmenene;
    for (size_t oi = 0; oi < okna3D.size() && z.Otevrena(); ++oi) {
        // The selections by id: none, then one element of each kind the window shows; and one
        // element of every kind together.
        std::vector<std::pair<QString, std::vector<int32_t>>> vybery{{u"nothing selected"_s, {}}};
        std::vector<int32_t> smiseny;
        {
            // The kinds that have a property dialog first: a command of the element's opens
            // it for the first kind that enables the command.
            std::set<uint16_t> druhy;
            std::vector<std::pair<QString, std::vector<int32_t>>> bezDialogu;
            tPrvky *prvky = okna3D[oi].okno->Okno().Prvky;
            for (int i = 0; prvky && i < prvky->Count(); ++i)
                if (tObjektHT *e = prvky->GetItem(i); e && druhy.insert(e->WhoAmI(nullptr, z.Projekt)).second) {
                    const tDruhPrvku *d = KodyPrvku::NajdiDruh(int16_t(e->WhoAmI(nullptr, z.Projekt)));
                    (d && d->Formular ? vybery : bezDialogu)
                        .push_back({u"1 × "_s + (d ? QString::fromUtf8(d->Trida) : QString::number(e->WhoAmI(nullptr, z.Projekt))),
                                    {e->IdPrvku()}});
                    smiseny.push_back(e->IdPrvku());
                }
            vybery.insert(vybery.end(), bezDialogu.begin(), bezDialogu.end());
        }
        // Last, for the commands that need several elements (alignment): one of each kind.
        vybery.push_back({u"one of each kind"_s, smiseny});
        ASSERT_GT(smiseny.size(), 2u) << okna3D[oi].nazev.toStdString() << ": the 3D window shows too few kinds";
        // The perspective runs the commands that changed the project in the axonometric
        // window, with their first selection: the code behind them is the same, the window
        // is another.
        const std::vector<QString> zmenenaPred = zmenene;
        zmenene.clear();
        std::vector<QString> naVyberu;
        for (const tPopisAkce &popis : Akce::Vsechny()) {
            const QString nazev = QString::fromLatin1(popis.Nazev);
            if (kVynechat3D.count(nazev) || !w.Akce(nazev) || !kUpravy3D.count(popis.Kategorie)) continue;
            if (oi > 0 && std::find(zmenenaPred.begin(), zmenenaPred.end(), nazev) == zmenenaPred.end()) continue;
            IFormularOkna *okno = okna3D[oi].okno;
            for (const auto &[popisVyberu, ids] : vybery) {
                z.Aktivuj(okno);
                z.Projekt->Deselect(okno);
                for (int32_t id : ids)
                    if (tObjektHT *e = okno->Okno().Prvky ? okno->Okno().Prvky->NajdiPrvek(id) : nullptr) z.Projekt->Select(e, okno, true);
                w.UpravMenu();
                if (!w.Akce(nazev)->isEnabled()) continue;
                if (radek(oi, nazev, ids, okna3D[oi].nazev + u" | "_s + nazev + u" ("_s + popisVyberu + u')')) {
                    zmenene.push_back(nazev);
                    if (!ids.empty() && ids != smiseny) naVyberu.push_back(nazev);
                }
                break;
            }
        }
        // Those that changed the selected elements once more with one element of each kind
        // selected (a command of the whole project acts the same whatever is selected).
        for (const QString &nazev : oi == 0 ? naVyberu : std::vector<QString>{}) {
            smisenych += radek(oi, nazev, smiseny, okna3D[oi].nazev + u" | "_s + nazev + u" (one of each kind)"_s) ? 1 : 0;
            if (!z.Otevrena()) break;
        }
        z.Projekt->Deselect(okna3D[oi].okno);
        std::printf("%s: %zu commands changed the project\n", qPrintable(okna3D[oi].nazev), zmenene.size());
    }
    std::printf("commands in the 3D windows: %d runs, %d changed the project (%d with the mixed selection), the garden "
                "opened again %d times; %lld ms\n",
                spusteno, zmenilo, smisenych, znovuOtevreno, static_cast<long long>(casPrikazu.elapsed()));
    ASSERT_TRUE(z.Otevrena());

    // The plants' age, the month and the time of day, saved with the drawing, changed from a 3D
    // window: the keypad's "+" and "-" pressed in it (a year, with Ctrl a month), and a click on
    // the panes "Stáří" and "Čas" with a value changed in the dialog each opens. Each press is
    // an undo step of its own, which Ctrl+Z in the plan takes back byte for byte, the panes
    // showing the values of before; Alt+Backspace brings them back.
    QElapsedTimer casData;
    casData.start();
    IFormularOkna *aktivni = nullptr;
    const auto klavesaV3D = [&](Qt::Key k, Qt::KeyboardModifiers m) {
        return [&, k, m] {
            w.activateWindow();
            EXPECT_TRUE(Cekani::Aktivni(&w));
            if (auto *f = dynamic_cast<TZobrazeniForm *>(aktivni)) QTest::keyClick(f->PaintBox(), k, m);
        };
    };
    const auto naPanel = [&](const char *panel) {
        return [&w, nazev = QString::fromLatin1(panel)] {
            if (auto *l = w.findChild<QLabel *>(nazev)) QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, l->rect().center());
        };
    };
    const std::vector<tZmenaData> vData{
        {"keypad \"+\" twice", klavesaV3D(Qt::Key_Plus, Qt::KeypadModifier), {}, 2},
        {"Ctrl and keypad \"-\"", klavesaV3D(Qt::Key_Minus, Qt::KeypadModifier | Qt::ControlModifier), {}},
        {"\"O půl hodiny později\" from the menu", [&] { z.Spust(u"aPridatCas"_s); }, {}},
        {"a click on the pane \"Stáří\", another age typed, OK", naPanel("Stari"), JineStariAOk},
        {"a click on the pane \"Čas\", Alt+H and another hour, OK", naPanel("Cas"), JinaHodinaAOk},
    };
    const auto panely = [&] { return QStringList{w.TextPanelu(u"Stari"_s), w.TextPanelu(u"Mesic"_s), w.TextPanelu(u"Cas"_s)}; };
    int radkuData = 0;
    for (size_t oi = 0; oi < okna3D.size(); ++oi)
        for (const tZmenaData &r : vData) {
            const QString kde = okna3D[oi].nazev + u" | "_s + QString::fromUtf8(r.popis);
            tProjekt *p = z.Projekt;
            aktivni = okna3D[oi].okno;
            z.Aktivuj(aktivni);
            p->Deselect(aktivni);
            w.UpravMenu();
            ++radkuData;
            const QByteArray pred = Obsah(z);
            const QStringList vady = ZmenaDataZpetAZnovu(z, r, panely, [&] { z.Aktivuj(aktivni); }, zpet, znovu, u" in the plan"_s);
            for (const QString &v : vady) chyby << kde + u": "_s + v;
            if (!vady.isEmpty() || Obsah(z) != pred) ASSERT_TRUE(otevriZnovu()) << kde.toStdString();
        }
    std::printf("the age, the month and the time of day from the 3D windows: %d rows; %lld ms; the whole sweep %lld ms\n",
                radkuData, static_cast<long long>(casData.elapsed()), static_cast<long long>(cas.elapsed()));

    // The camera moved by the window's keys (turned, tilted, raised; the perspective's horizon,
    // slope and field of view): the window's record in the file keeps the new view, but a view
    // is how the user looks at the garden, not the garden. It takes no undo step (Ctrl+Z in the
    // plan must take back the user's last edit, not a look around) and leaves the rest of the
    // project byte for byte as it was.
    const struct {
        const char *popis;
        Qt::Key klavesa;
        Qt::KeyboardModifiers mod;
        bool jenPerspektiva;
    } kKamera[] = {
        {"Ctrl+Left", Qt::Key_Left, Qt::ControlModifier, false},
        {"PageUp", Qt::Key_PageUp, {}, false},
        {"Ctrl+PageDown", Qt::Key_PageDown, Qt::ControlModifier, true},
        {"Alt+PageUp", Qt::Key_PageUp, Qt::AltModifier, true},
        {"Shift+End", Qt::Key_End, Qt::ShiftModifier, true},
    };
    // One change of the view made as the user makes it (uzivatel returns what kept it from being
    // made, empty when it was): the file keeps the new view, the garden stays byte for byte and
    // no undo step is taken.
    int radkuKamery = 0;
    const auto zmenaPohledu = [&](size_t oi, const QString &kde, const std::function<QString()> &uzivatel) {
        tProjekt *p = z.Projekt;
        aktivni = okna3D[oi].okno;
        z.Aktivuj(aktivni);
        ++radkuKamery;
        const QByteArray pred = Obsah(z), celyPred = z.Ulozeno();
        const int krokuPred = p->UndoZaznamy.AktPozice;
        if (const QString nezdar = uzivatel(); !nezdar.isEmpty()) chyby << kde + u": "_s + nezdar;
        else if (z.Ulozeno() == celyPred) chyby << kde + u": the view the file keeps did not change"_s;
        if (const QByteArray po = Obsah(z); po != pred) chyby << kde + u": changes the garden, not the view: "_s + Rozdil(*z.Projekt, po, pred);
        if (p->UndoZaznamy.AktPozice != krokuPred) chyby << kde + u": a change of the view takes an undo step"_s;
    };
    for (size_t oi = 0; oi < okna3D.size(); ++oi) {
        for (const auto &k : kKamera) {
            if (k.jenPerspektiva && okna3D[oi].typ != toPerspektiva) continue;
            zmenaPohledu(oi, okna3D[oi].nazev + u" | the key "_s + QString::fromLatin1(k.popis), [&] {
                klavesaV3D(k.klavesa, k.mod)();
                QCoreApplication::processEvents();
                return QString();
            });
        }
        // The view's own dialog (F8), a value changed in it and OK: the same, a view.
        zmenaPohledu(oi, okna3D[oi].nazev + u" | F8, a value changed, OK"_s, [&] {
            const int dialogu = z.Proved(klavesaV3D(Qt::Key_F8, {}), ZmenHodnotuAPotvrd);
            return dialogu == 1 ? QString() : u"F8 opened %1 dialogs"_s.arg(dialogu);
        });
    }
    std::printf("the camera keys and the view's dialog of the 3D windows: %d rows; the whole sweep %lld ms\n", radkuKamery,
                static_cast<long long>(cas.elapsed()));
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(u'\n').toStdString();
}
