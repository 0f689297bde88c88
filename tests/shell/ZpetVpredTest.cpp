// Every command of the main window that changes the sample garden, run as its menu item runs
// it in the garden's plan, layout and terrain windows (with no selection, else the first
// selection of one or two elements of a kind that enables it; those that changed the project
// once more with one element of each kind selected), its dialogs answered with OK (a few
// after a change typed into them):
// "Zpět" gives back the project byte for byte as it saves, with the selection and what every
// window shows as before, and "Opakovat" gives back the project byte for byte as the command
// left it. A command that changes the project and takes no undo step fails, unless the list
// below names it with its reason, and so does one that changes nothing and takes an empty
// step. The commands that changed nothing with nothing selected and opened no dialog run once
// more with elements selected (one of each kind, in the terrain one element). Then one element of every kind in the plan that is joined to
// others is deleted, and undo and redo must give the project back as well.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <QRadioButton>
#include <QSpinBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QHeaderView>
#include <QTreeWidget>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "ZahradaVHlavnimOkne.h"
#include "ZmenyVDialozich.h"
#include "common/Cekani.h"
#include "common/UlozenyProjekt.h"
#include "common/ZaPripadu.h"
#include "elements/landscape/PrvekRostlina.h"
#include "exchange/dxf/ui/PodkladDxfForm.h"
#include "project/KodyPrvku.h"
#include "project/RozhraniPrvku.h"
#include "project/SouborProjektu.h"
#include "planview/ui/VrstvyForm.h"
#include "project/Undo.h"
#include "shell/Akce.h"

namespace {

using namespace ZmenyVDialozich;

// Commands left out, with the reason: they end the session, close or replace the project or
// the window the sweep works in, are the undo sweep's own tools, open a 3D window (their
// drawing is the OpenGL tests'), or hand the user over to a program outside (help, a GPS
// position this computer has not got).
const std::map<QString, const char *> kVynechat{
    {QStringLiteral("aKonec"), "ends the session"},
    {QStringLiteral("aZavrit"), "closes the project"},
    {QStringLiteral("aNovyProjekt"), "replaces the active project"},
    {QStringLiteral("aOtevrit"), "replaces the active project"},
    {QStringLiteral("aOtevritUkazku"), "replaces the active project"},
    {QStringLiteral("a3DOff"), "closes the window it runs in"},
    // Opens the 3D window of the garden: offscreen, Qt reports "QOpenGLWidget is not supported
    // on this platform" and its own backing store then crashes flushing that window (inside
    // QPlatformBackingStore::rhiFlush). The commands in the 3D windows are undone and redone by
    // the OpenGL test ZpetVpred3DGl under an X server.
    {QStringLiteral("a3DOn"), "opens a 3D window, which the offscreen platform cannot flush without OpenGL"},
    {QStringLiteral("aUndo"), "the sweep's own step back"},
    {QStringLiteral("aRedo"), "the sweep's own step forward"},
    {QStringLiteral("aNoveOknoAxonometrie"), "opens a 3D window, which the offscreen platform cannot flush without OpenGL"},
    {QStringLiteral("aNoveOknoPerspektiva"), "opens a 3D window, which the offscreen platform cannot flush without OpenGL"},
    {QStringLiteral("aNapovedaObsah"), "opens the help outside the program"},
    {QStringLiteral("aNapovedaRejstrik"), "opens the help outside the program"},
    {QStringLiteral("aNapovedaJakPouzivat"), "opens the help outside the program"},
    {QStringLiteral("aGpsMojePozice"), "needs a GPS position"},
    {QStringLiteral("aGpsPresunoutPrvek"), "needs a GPS position"},
};

// Commands that change what the file keeps and take no undo step, by design: how a window
// looks at the garden, not the garden. After one the garden is opened again.
const std::map<QString, const char *> kBezKroku{
    {QStringLiteral("aTerenZobrazitVykopy"), "a display switch of the terrain window"},
};

// A change that leaves the selection as it is: one terrain point turned or resized about the
// selection's centre, itself, stays where it was (and takes no undo step).
bool ZmenaBezUcinku(const QString &nazev, const QString &vyber) {
    return (nazev == QStringLiteral("aOtoceniPrvku") || nazev == QStringLiteral("aZmenaVelikostiPrvku")) &&
           vyber == QStringLiteral("1 × tBodTerenu");
}

// Rows not mended yet, each "window | command: what differs". A listed row is logged; a
// failure not listed fails the sweep.
const std::set<QString> kNeopraveno{};

using UlozenyProjekt::Rozdil;

// Rows of the mixed selections not mended yet.
const std::set<QString> kNeopravenoSmisene{};

// The commands that changed the project in a window run once more there with one element of
// each kind the window shows selected together: a command over a mixed selection reaches
// kinds and paths (lines of every kind turned at once, alignment of unlike elements) the
// first selection that enables it never does. Returns the number of commands run.
// With terenJednim, the terrain window takes part with one element selected (its first).
int ZnovuSeSmisenymVyberem(tZahradaVHlavnimOkne &z, const std::map<size_t, std::vector<QString>> &zmenenaVOkne,
                           QStringList &chyby, QStringList &zname, bool terenJednim = false) {
    THlavniOkno &w = *z.Hlavni;
    int spusteno = 0;
    for (const auto &[oi, nazvy] : zmenenaVOkne) {
        // A terrain's points and edges hang together (an edge goes with its points): its
        // mixed selections are the terrain rows' own.
        const bool teren = z.Okna[oi].okno->Okno().Info.fTypOkna == toTeren;
        if (teren && !terenJednim) continue;
        std::vector<int32_t> ids;
        {
            std::set<uint16_t> druhy;
            tPrvky *prvky = z.Okna[oi].okno->Okno().Prvky;
            for (int i = 0; prvky && i < prvky->Count() && !(teren && !ids.empty()); ++i)
                if (tObjektHT *e = prvky->GetItem(i); e && druhy.insert(e->WhoAmI(nullptr, z.Projekt)).second)
                    ids.push_back(e->IdPrvku());
        }
        if (ids.size() < (teren ? 1u : 2u)) continue;
        for (const QString &nazev : nazvy) {
            IFormularOkna *okno = z.Okna[oi].okno;
            tProjekt *p = z.Projekt;
            z.Aktivuj(okno);
            p->Deselect(okno);
            for (int32_t id : ids)
                if (tObjektHT *e = okno->Okno().Prvky->NajdiPrvek(id)) p->Select(e, okno, true);
            w.UpravMenu();
            QAction *a = w.Akce(nazev);
            if (!a || !a->isEnabled()) continue;
            const QString radek = z.Okna[oi].nazev + QStringLiteral(" | ") + nazev;
            const QString kde = radek + (teren ? QStringLiteral(" (one element)") : QStringLiteral(" (one of each kind)"));
            ++spusteno;
            if (qEnvironmentVariableIsSet("ZPET_LADIT")) std::fprintf(stderr, "command: %s\n", qPrintable(kde));
            const std::set<QWidget *> predTim = ViditelnaOkna();
            const std::vector<IFormularOkna *> oknaPred = p->Okna();
            const QByteArray pred = Obsah(z);
            const std::vector<int32_t> vyberPred = Vyber(*p);
            const QStringList obsahPred = CoUkazujiOkna(*p);
            const int krokuPred = p->UndoZaznamy.AktPozice;
            const tKrokyPred krokyPred(*p);
            const int dialogu = kSeZmenou.count(nazev)          ? z.Spust(nazev, ZmenAPotvrd)
                                : kSeZmenouHodnoty.count(nazev) ? z.Spust(nazev, ZmenHodnotuAPotvrd)
                                                                : z.Spust(nazev);
            if (a->isCheckable() && a->isEnabled()) z.Spust(nazev);
            if (auto *ow = dynamic_cast<QWidget *>(okno); ow && ow->isVisible()) QTest::keyClick(ow, Qt::Key_Escape);
            ZavriNovaOkna(predTim, oknaPred, *p, w);
            const QByteArray po = Obsah(z);
            if (qEnvironmentVariableIsSet("ZPET_LADIT"))
                std::fprintf(stderr, "  %lld bytes, then %lld; undo steps %d, then %d\n", static_cast<long long>(pred.size()),
                             static_cast<long long>(po.size()), krokuPred, p->UndoZaznamy.AktPozice);
            if (po == pred && dialogu > 0 && kSeZmenouHodnoty.count(nazev))
                chyby << kde + QStringLiteral(": its dialog answered with a change changes nothing");
            if (po == pred) {
                // Ctrl+Z would then do nothing visible and use the step up.
                if (krokyPred.VzalKrok(*p))
                    chyby << kde + QStringLiteral(": changes nothing and takes an empty undo step");
                continue;
            }
            QStringList vady;
            const bool krok = p->UndoZaznamy.AktPozice > krokuPred;
            if (!krok) {
                if (!kBezKroku.count(nazev)) vady << QStringLiteral("changes the project and takes no undo step: ") + Rozdil(*z.Projekt, po, pred);
            } else {
                z.Aktivuj(okno);
                z.Spust(QStringLiteral("aUndo"));
                const QByteArray zpet = Obsah(z);
                if (zpet != pred) vady << QStringLiteral("undo does not give back the project: ") + Rozdil(*z.Projekt, zpet, pred);
                if (Vyber(*p) != vyberPred) vady << QStringLiteral("undo does not give back the selection");
                if (p->Okna() != oknaPred || CoUkazujiOkna(*p) != obsahPred) vady << QStringLiteral("undo does not give back what the windows show");
                z.Spust(QStringLiteral("aRedo"));
                const QByteArray znovu = Obsah(z);
                if (znovu != po) vady << QStringLiteral("redo does not give back what the command made: ") + Rozdil(*z.Projekt, znovu, po);
                z.Spust(QStringLiteral("aUndo"));
            }
            for (const QString &v : vady) {
                const QString klic = radek + QStringLiteral(": ") + v.section(QLatin1Char(':'), 0, 0);
                (kNeopravenoSmisene.count(klic) ? zname : chyby) << kde + QStringLiteral(": ") + v;
            }
            if (!vady.isEmpty() || !krok || Obsah(z) != pred)
                if (!z.OtevriZnovu()) {
                    chyby << QStringLiteral("the garden did not open again after ") + kde;
                    return spusteno;
                }
        }
        z.Projekt->Deselect(z.Okna[oi].okno);
    }
    return spusteno;
}

// Commands run in the plan on one element of a named kind each, where the sweep's first
// selection is of another kind: a band or pipe turned round takes what its ends are attached
// to along (an end's number changes, the area, junction or node keeps the other), and a
// pond's outline, which the pond keeps clockwise itself, is not turned at all. The grid goes to
// the selected element, away from the plan's origin (where a mixed selection's last element
// may lie): its origin moved and its angle turned. A number given by hand to a plant that has
// none yet (the sweep's first plant has one already, and the command only says so).
struct tRadekDruhu {
    const char *druh;
    const char *akce;
    const char *text = nullptr;  // typed into the question the command asks; it must change the project
};
const tRadekDruhu kPoDruzich[] = {
    {"tJezirko", "aPrvekObraceniCary"},
    {"tPotok", "aPrvekObraceniCary"},
    {"tCesta", "aPrvekObraceniCary"},
    {"tZavlahaPotrubi", "aPrvekObraceniCary"},
    {"tRostlina", "aRastrPosunPocatku"},
    {"tRostlina", "aRastrZmenaUhlu"},
    {"tKvetina", "aRucneZadatCislo", "90"},
};

int PoDruzich(tZahradaVHlavnimOkne &z, QStringList &chyby) {
    int spusteno = 0;
    for (const tRadekDruhu &r : kPoDruzich) {
        IFormularOkna *okno = z.Okna.front().okno;
        tPrvky *prvky = okno->Okno().Prvky;
        tObjektHT *prvek = nullptr;
        for (int i = 0; prvky && i < prvky->Count() && !prvek; ++i)
            if (tObjektHT *e = prvky->GetItem(i)) {
                const tDruhPrvku *d = KodyPrvku::NajdiDruh(int16_t(e->WhoAmI(nullptr, z.Projekt)));
                if (d && qstrcmp(d->Trida, r.druh) == 0) prvek = e;
            }
        const QString kde = z.Okna.front().nazev + QStringLiteral(" | ") + QLatin1String(r.akce) + QStringLiteral(" (1 × ") +
                            QLatin1String(r.druh) + QLatin1Char(')');
        if (!prvek) {
            chyby << kde + QStringLiteral(": the garden has no such element");
            continue;
        }
        ++spusteno;
        z.Aktivuj(okno);
        z.Projekt->Deselect(okno);
        z.Projekt->Select(prvek, okno, true);
        const QByteArray pred = Obsah(z);
        const int krokuPred = z.Projekt->UndoZaznamy.AktPozice;
        if (r.text) z.Zpravy.zadaneTexty.push_back(QString::fromLatin1(r.text));
        z.Spust(QLatin1String(r.akce));
        z.Zpravy.zadaneTexty.clear();
        const QByteArray po = Obsah(z);
        if (po == pred && r.text) chyby << kde + QStringLiteral(": the text typed changed nothing");
        if (po == pred) continue;
        if (z.Projekt->UndoZaznamy.AktPozice == krokuPred) {
            chyby << kde + QStringLiteral(": changes the project and takes no undo step");
            if (!z.OtevriZnovu()) return spusteno;
            continue;
        }
        z.Spust(QStringLiteral("aUndo"));
        if (const QByteArray zpet = Obsah(z); zpet != pred)
            chyby << kde + QStringLiteral(": undo does not give back the project: ") + Rozdil(*z.Projekt, zpet, pred);
        z.Spust(QStringLiteral("aRedo"));
        if (const QByteArray znovu = Obsah(z); znovu != po)
            chyby << kde + QStringLiteral(": redo does not give back what the command made: ") + Rozdil(*z.Projekt, znovu, po);
        z.Spust(QStringLiteral("aUndo"));
        if (Obsah(z) != pred && !z.OtevriZnovu()) return spusteno;
    }
    return spusteno;
}

// The shape commands are offered only where they act: on one element of each kind the plan
// shows, a command the menu enables changes the project (and undo gives it back); one that
// would only say why nothing changed is not enabled. Returns the number of commands run.
int TvarJenKdePusobi(tZahradaVHlavnimOkne &z, QStringList &chyby) {
    int spusteno = 0;
    IFormularOkna *okno = z.Okna.front().okno;
    std::vector<std::pair<QString, int32_t>> druhy;
    {
        std::set<uint16_t> videne;
        tPrvky *prvky = okno->Okno().Prvky;
        for (int i = 0; prvky && i < prvky->Count(); ++i)
            if (tObjektHT *e = prvky->GetItem(i); e && videne.insert(e->WhoAmI(nullptr, z.Projekt)).second) {
                const tDruhPrvku *d = KodyPrvku::NajdiDruh(int16_t(e->WhoAmI(nullptr, z.Projekt)));
                druhy.push_back({d ? QString::fromUtf8(d->Trida) : QString::number(e->WhoAmI(nullptr, z.Projekt)), e->IdPrvku()});
            }
    }
    for (const auto &[druh, id] : druhy)
        for (const char *akce : {"aPrvekObraceniCary", "aPrvekOblouky", "aPrvekVrcholy", "aPrvekPreklopitVodorovne",
                                 "aPrvekPreklopitSvisle", "aPrvekVratitVychoziTvar"}) {
            okno = z.Okna.front().okno;
            tObjektHT *e = okno->Okno().Prvky->NajdiPrvek(id);
            if (!e) continue;
            z.Aktivuj(okno);
            z.Projekt->Deselect(okno);
            z.Projekt->Select(e, okno, true);
            z.Hlavni->UpravMenu();
            QAction *a = z.Hlavni->Akce(QString::fromLatin1(akce));
            if (!a || !a->isEnabled()) continue;
            ++spusteno;
            const QByteArray pred = Obsah(z);
            z.Spust(QString::fromLatin1(akce));
            if (Obsah(z) == pred) {
                chyby << QStringLiteral("půdorys | %1 (1 × %2): enabled, but changes nothing").arg(QLatin1String(akce), druh);
                continue;
            }
            z.Spust(QStringLiteral("aUndo"));
            if (Obsah(z) != pred && !z.OtevriZnovu()) return spusteno;
        }
    // The commands on the active vertex: the element selected and shown whole (F3), a click of
    // the real pointer on its middle vertex of its first line makes that vertex the active one;
    // each command is then offered only where it acts, and what it does undoes and redoes byte
    // for byte.
    int vrcholu = 0;
    QStringList bezVrcholu;
    for (const auto &[druh, id] : druhy) {
        // The element is shown whole once; Ctrl+Z leaves the view where it was.
        bool ukazano = false;
        for (const char *akce : {"aPrvekBodOblouk", "aPrvekBodVrchol", "aPrvekVymazatBod", "aPrvekNuzky"}) {
            okno = z.Okna.front().okno;
            tProjekt *p = z.Projekt;
            tObjektHT *e = okno->Okno().Prvky->NajdiPrvek(id);
            if (!e || !(e->Param() & parMaCary) || e->DejPocetCar() < 1 || e->DejPocetBodu(0) < 1) continue;
            auto *plan = dynamic_cast<TZobrazeniForm *>(okno);
            if (!plan) continue;
            z.Aktivuj(okno);
            p->Deselect(okno);
            p->Select(e, okno, true);
            if (!ukazano) z.Spust(QStringLiteral("aZobrazitVybrane"));
            ukazano = true;
            const int32_t bod = e->DejPocetBodu(0) / 2;
            const tBod v = e->DejAbsBodCary(0, bod);
            double px = 0, py = 0;
            plan->Platno().TransMonXyDouble(v.xx, v.yy, px, py);
            const QPoint kde(int(std::lround(px)), int(std::lround(py)));
            const QString nazev = QStringLiteral("půdorys | %1 (1 × %2, vertex %3 active)").arg(QLatin1String(akce), druh).arg(bod);
            const QByteArray predKliknutim = Obsah(z);
            QWidget *plocha = plan->PaintBox();
            QTest::mousePress(plocha, Qt::LeftButton, Qt::NoModifier, kde);
            QTest::mouseRelease(plocha, Qt::LeftButton, Qt::NoModifier, kde);
            QCoreApplication::processEvents();
            if (Obsah(z) != predKliknutim) {
                chyby << nazev + QStringLiteral(": the click on the vertex changed the project");
                if (ukazano = false; !z.OtevriZnovu()) return spusteno;
                continue;
            }
            if (p->BodPrvek != e || p->BodCara != 0 || p->BodBod != bod) {
                if (!bezVrcholu.contains(druh)) bezVrcholu << druh;
                continue;
            }
            ++vrcholu;
            z.Hlavni->UpravMenu();
            QAction *a = z.Hlavni->Akce(QString::fromLatin1(akce));
            if (!a || !a->isEnabled()) continue;
            ++spusteno;
            const QByteArray pred = Obsah(z);
            const int krokuPred = p->UndoZaznamy.AktPozice;
            z.Spust(QString::fromLatin1(akce));
            const QByteArray po = Obsah(z);
            if (po == pred) {
                chyby << nazev + QStringLiteral(": enabled, but changes nothing");
                continue;
            }
            if (p->UndoZaznamy.AktPozice != krokuPred + 1) {
                chyby << nazev + QStringLiteral(": changes the project without one undo step");
                if (ukazano = false; !z.OtevriZnovu()) return spusteno;
                continue;
            }
            z.Spust(QStringLiteral("aUndo"));
            if (const QByteArray zpet = Obsah(z); zpet != pred)
                chyby << nazev + QStringLiteral(": undo does not give back the project: ") + Rozdil(*z.Projekt, zpet, pred);
            z.Spust(QStringLiteral("aRedo"));
            if (const QByteArray znovu = Obsah(z); znovu != po)
                chyby << nazev + QStringLiteral(": redo does not give back what the command made: ") + Rozdil(*z.Projekt, znovu, po);
            z.Spust(QStringLiteral("aUndo"));
            if (Obsah(z) != pred && (ukazano = false, !z.OtevriZnovu())) return spusteno;
        }
    }
    std::printf("the active-vertex commands: %d vertices made active by a click; kinds whose middle vertex a click does not "
                "make active: %s\n",
                vrcholu, qPrintable(bezVrcholu.join(QStringLiteral(", "))));
    if (vrcholu == 0) chyby << QStringLiteral("no click made a vertex active");
    return spusteno;
}

} // namespace

TEST(ZpetVpred, EveryCommandThatChangesTheProjectUndoesAndRedoesByteForByte) {
    QElapsedTimer cas;
    cas.start();
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    THlavniOkno &w = *z.Hlavni;
    QStringList chyby, zname;
    std::set<QString> videno;
    int spusteno = 0, zmenilo = 0, bezKroku = 0, znovuOtevreno = 0;
    std::set<QString> zmenene;
    std::map<size_t, std::vector<QString>> zmenenaVOkne, bezVyberu;

    for (size_t oi = 0; oi < z.Okna.size(); ++oi) {
        const QString nazevOkna = z.Okna[oi].nazev;
        // The selections, held by id (undo puts new objects in place of the elements it gives
        // back, and the garden opened again has new ones): none, then one element of each
        // kind the window shows and two of a kind.
        std::vector<std::pair<QString, std::vector<int32_t>>> vybery{{QStringLiteral("nothing selected"), {}}};
        {
            tProjekt *p = z.Projekt;
            tPrvky *prvky = z.Okna[oi].okno->Okno().Prvky;
            std::map<uint16_t, std::vector<int32_t>> podleDruhu;
            for (int i = 0; prvky && i < prvky->Count(); ++i)
                if (tObjektHT *e = prvky->GetItem(i)) {
                    auto &v = podleDruhu[e->WhoAmI(nullptr, p)];
                    if (v.size() < 2) v.push_back(e->IdPrvku());
                }
            for (auto &[kod, v] : podleDruhu) {
                const tDruhPrvku *d = KodyPrvku::NajdiDruh(int16_t(kod));
                const QString druh = d ? QString::fromUtf8(d->Trida) : QString::number(kod);
                vybery.push_back({QStringLiteral("1 × ") + druh, {v.front()}});
                if (v.size() > 1) vybery.push_back({QStringLiteral("2 × ") + druh, v});
            }
        }
        const auto vyber = [&](const std::vector<int32_t> &ids) {
            IFormularOkna *okno = z.Okna[oi].okno;
            tPrvky *prvky = okno->Okno().Prvky;
            z.Aktivuj(okno);
            z.Projekt->Deselect(okno);
            for (int32_t id : ids)
                if (tObjektHT *e = prvky ? prvky->NajdiPrvek(id) : nullptr) z.Projekt->Select(e, okno, true);
            w.UpravMenu();
        };
        for (const tPopisAkce &popis : Akce::Vsechny()) {
            const QString nazev = QString::fromLatin1(popis.Nazev);
            QAction *a = w.Akce(nazev);
            if (!a || kVynechat.count(nazev)) continue;
            const QString *vyberAkce = nullptr;
            bool nicVybrano = false;
            for (const auto &[popisVyberu, ids] : vybery) {
                vyber(ids);
                if (a->isEnabled()) {
                    vyberAkce = &popisVyberu;
                    nicVybrano = ids.empty();
                    break;
                }
            }
            if (!vyberAkce) continue;
            tProjekt *p = z.Projekt;
            IFormularOkna *okno = z.Okna[oi].okno;
            const QString radek = nazevOkna + QStringLiteral(" | ") + nazev;
            const QString kde = radek + QStringLiteral(" (") + *vyberAkce + QLatin1Char(')');
            ++spusteno;
            if (qEnvironmentVariableIsSet("ZPET_LADIT")) std::fprintf(stderr, "command: %s\n", qPrintable(kde));
            const std::set<QWidget *> predTim = ViditelnaOkna();
            const std::vector<IFormularOkna *> oknaPred = p->Okna();
            const QByteArray pred = Obsah(z);
            const std::vector<int32_t> vyberPred = Vyber(*p);
            const QStringList obsahPred = CoUkazujiOkna(*p);
            const int krokuPred = p->UndoZaznamy.AktPozice;
            const tKrokyPred krokyPred(*p);
            const int dialogu = kSeZmenou.count(nazev)          ? z.Spust(nazev, ZmenAPotvrd)
                                : kSeZmenouHodnoty.count(nazev) ? z.Spust(nazev, ZmenHodnotuAPotvrd)
                                                                : z.Spust(nazev);
            if (qEnvironmentVariableIsSet("ZPET_LADIT")) std::fprintf(stderr, "  %d dialogs\n", dialogu);
            // A toggle goes back to where it was; a tool waiting for clicks ends.
            if (a->isCheckable() && a->isEnabled()) z.Spust(nazev);
            if (auto *ow = dynamic_cast<QWidget *>(okno); ow && ow->isVisible()) QTest::keyClick(ow, Qt::Key_Escape);
            ZavriNovaOkna(predTim, oknaPred, *p, w);
            ASSERT_TRUE(std::find(p->Okna().begin(), p->Okna().end(), okno) != p->Okna().end()) << kde.toStdString();
            const QByteArray po = Obsah(z);
            if (qEnvironmentVariableIsSet("ZPET_LADIT"))
                std::fprintf(stderr, "  %lld bytes, then %lld; undo steps %d, then %d\n", static_cast<long long>(pred.size()),
                             static_cast<long long>(po.size()), krokuPred, p->UndoZaznamy.AktPozice);
            const bool krok = krokyPred.VzalKrok(*p);
            if (po == pred && dialogu > 0 && kSeZmenouHodnoty.count(nazev) && !ZmenaBezUcinku(nazev, *vyberAkce))
                chyby << kde + QStringLiteral(": its dialog answered with a change changes nothing");
            if (po == pred) {
                // An empty step: Ctrl+Z would do nothing visible and use it up.
                if (krok) {
                    const QString v = QStringLiteral("changes nothing and takes an empty undo step");
                    videno.insert(radek + QStringLiteral(": ") + v);
                    (kNeopraveno.count(radek + QStringLiteral(": ") + v) ? zname : chyby) << kde + QStringLiteral(": ") + v;
                    ++znovuOtevreno;
                    ASSERT_TRUE(z.OtevriZnovu()) << "the garden did not open again after " << kde.toStdString();
                } else if (nicVybrano && dialogu == 0) {
                    // Run with nothing selected, the command may have needed a selection to
                    // act on: it runs once more with elements selected.
                    bezVyberu[oi].push_back(nazev);
                }
                continue;
            }
            ++zmenilo;
            zmenene.insert(nazev);
            zmenenaVOkne[oi].push_back(nazev);
            if (qEnvironmentVariableIsSet("ZPET_LADIT")) std::fprintf(stderr, "  changed the project\n");
            QStringList vady;
            if (!krok) {
                if (kBezKroku.count(nazev)) ++bezKroku;
                else vady << QStringLiteral("changes the project and takes no undo step: ") + Rozdil(*z.Projekt, po, pred);
            } else {
                z.Aktivuj(okno);
                z.Spust(QStringLiteral("aUndo"));
                const QByteArray zpet = Obsah(z);
                if (zpet != pred) vady << QStringLiteral("undo does not give back the project: ") + Rozdil(*z.Projekt, zpet, pred);
                if (Vyber(*p) != vyberPred) vady << QStringLiteral("undo does not give back the selection");
                if (p->Okna() != oknaPred || CoUkazujiOkna(*p) != obsahPred) {
                    vady << QStringLiteral("undo does not give back what the windows show");
                    if (qEnvironmentVariableIsSet("ZPET_LADIT"))
                        std::fprintf(stderr, "  windows before:\n    %s\n  after undo:\n    %s\n", qPrintable(obsahPred.join(QStringLiteral("\n    "))),
                                     qPrintable(CoUkazujiOkna(*p).join(QStringLiteral("\n    "))));
                }
                z.Spust(QStringLiteral("aRedo"));
                const QByteArray znovu = Obsah(z);
                if (znovu != po) vady << QStringLiteral("redo does not give back what the command made: ") + Rozdil(*z.Projekt, znovu, po);
                // The next command starts from the garden again.
                z.Spust(QStringLiteral("aUndo"));
            }
            for (const QString &v : vady) {
                const QString klic = radek + QStringLiteral(": ") + v.section(QLatin1Char(':'), 0, 0);
                videno.insert(klic);
                (kNeopraveno.count(klic) ? zname : chyby) << kde + QStringLiteral(": ") + v;
            }
            // A change that was not taken back whole would carry into the next rows.
            if (!vady.isEmpty() || !krok || Obsah(z) != pred) {
                ++znovuOtevreno;
                ASSERT_TRUE(z.OtevriZnovu()) << "the garden did not open again after " << kde.toStdString();
            }
        }
        z.Projekt->Deselect(z.Okna[oi].okno);
    }
    // Elements joined to others (a pipe to its sprinklers, a path to its junctions): deleting
    // one, of every such kind in the plan, changes its partners too; undo gives all back.
    int spojenych = 0;
    QElapsedTimer casSpojenych;
    casSpojenych.start();
    {
        IFormularOkna *plan = z.Okna.front().okno;
        tPrvky *prvky = plan->Okno().Prvky ? plan->Okno().Prvky : &z.Projekt->VsechnyPrvky;
        std::set<int32_t> spojene;
        for (int i = 0; i < prvky->Count(); ++i)
            if (const tObjektHT *e = prvky->GetItem(i)) {
                std::vector<int32_t> odkazy;
                e->DejOdkazy(odkazy);
                if (odkazy.empty()) continue;
                spojene.insert(e->IdPrvku());
                spojene.insert(odkazy.begin(), odkazy.end());
            }
        std::map<uint16_t, int32_t> podleDruhu;
        for (int32_t id : spojene)
            if (const tObjektHT *e = prvky->NajdiPrvek(id)) podleDruhu.emplace(e->WhoAmI(nullptr, z.Projekt), id);
        for (const auto &[kod, id] : podleDruhu) {
            tProjekt *p = z.Projekt;
            plan = z.Okna.front().okno;
            prvky = plan->Okno().Prvky ? plan->Okno().Prvky : &p->VsechnyPrvky;
            tObjektHT *e = prvky->NajdiPrvek(id);
            if (!e) continue;
            const QString kde = QStringLiteral("půdorys | aOdstranit of joined element %1 (kind %2)").arg(id).arg(kod);
            z.Aktivuj(plan);
            p->Deselect(plan);
            p->Select(e, plan, true);
            const QByteArray pred = Obsah(z);
            z.Spust(QStringLiteral("aOdstranit"));
            const QByteArray po = Obsah(z);
            if (po == pred) continue;
            ++spojenych;
            z.Spust(QStringLiteral("aUndo"));
            const QByteArray zpet = Obsah(z);
            if (zpet != pred) chyby << kde + QStringLiteral(": undo does not give back the project: ") + Rozdil(*z.Projekt, zpet, pred);
            z.Spust(QStringLiteral("aRedo"));
            const QByteArray znovu = Obsah(z);
            if (znovu != po) chyby << kde + QStringLiteral(": redo does not give back what the command made: ") + Rozdil(*z.Projekt, znovu, po);
            z.Spust(QStringLiteral("aUndo"));
            if (Obsah(z) != pred) ASSERT_TRUE(z.OtevriZnovu());
        }
    }
    std::printf("joined elements deleted and taken back: %d in %lld ms\n", spojenych, static_cast<long long>(casSpojenych.elapsed()));
    // A utility network laid over a plant the protection zones check marks that plant, one
    // its step never names; deleting the network and moving it mark and unmark it again.
    // Each undoes and redoes byte for byte, the plant's mark with it.
    {
        QElapsedTimer casSite;
        casSite.start();
        tProjekt *p = z.Projekt;
        IFormularOkna *plan = z.Okna.front().okno;
        tPrvky *prvky = plan->Okno().Prvky ? plan->Okno().Prvky : &p->VsechnyPrvky;
        tRostlina *rostlina = nullptr;
        for (int i = 0; i < prvky->Count() && !rostlina; ++i)
            if (auto *r = dynamic_cast<tRostlina *>(prvky->GetItem(i)); r && (r->r.Par & rpKontrolovat) && !(r->r.Par & rpChybneUmisteni))
                rostlina = r;
        ASSERT_NE(rostlina, nullptr) << "the sample garden has no unmarked plant the protection zones check";
        const int32_t idRostliny = rostlina->IdPrvku();
        const auto oznacena = [&] {
            auto *r = dynamic_cast<tRostlina *>(prvky->NajdiPrvek(idRostliny));
            return r && (r->r.Par & rpChybneUmisteni);
        };
        // The view is centred on the plant, where the new network is laid.
        z.Aktivuj(plan);
        p->Deselect(plan);
        p->Select(rostlina, plan, true);
        z.Spust(QStringLiteral("aZobrazitVybrane"));
        p->Deselect(plan);
        const auto zpetAZnovu = [&](const QString &kde, const QByteArray &pred) {
            const QByteArray po = Obsah(z);
            const bool znackaPo = oznacena();
            z.Spust(QStringLiteral("aUndo"));
            const QByteArray zpet = Obsah(z);
            if (zpet != pred) chyby << kde + QStringLiteral(": undo does not give back the project: ") + Rozdil(*z.Projekt, zpet, pred);
            z.Spust(QStringLiteral("aRedo"));
            const QByteArray znovu = Obsah(z);
            if (znovu != po) chyby << kde + QStringLiteral(": redo does not give back what the command made: ") + Rozdil(*z.Projekt, znovu, po);
            if (oznacena() != znackaPo) chyby << kde + QStringLiteral(": redo does not give back the plant's mark");
        };
        const QByteArray puvodni = Obsah(z);
        QByteArray pred = puvodni;
        z.Spust(QStringLiteral("aPrvekInzenyrskeSite"));
        EXPECT_TRUE(oznacena()) << "the new network did not mark the plant under it";
        zpetAZnovu(QStringLiteral("půdorys | aPrvekInzenyrskeSite over plant %1").arg(idRostliny), pred);
        // The network is selected as it was made: moved a little, the plant stays in its zone.
        pred = Obsah(z);
        z.Spust(QStringLiteral("aPosunPrvku"), [](QDialog &d) {
            for (QLineEdit *e : d.findChildren<QLineEdit *>())
                if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) {
                    e->setFocus();
                    e->selectAll();
                    QTest::keyClicks(e, QStringLiteral("1"));
                    break;
                }
            tZahradaVHlavnimOkne::KlikniOk(d);
        });
        if (Obsah(z) == pred) chyby << QStringLiteral("půdorys | aPosunPrvku of the new network: changed nothing");
        else zpetAZnovu(QStringLiteral("půdorys | aPosunPrvku of the new network over plant %1").arg(idRostliny), pred);
        pred = Obsah(z);
        z.Spust(QStringLiteral("aOdstranit"));
        EXPECT_FALSE(oznacena()) << "deleting the network left the plant marked";
        zpetAZnovu(QStringLiteral("půdorys | aOdstranit of the new network over plant %1").arg(idRostliny), pred);
        // The garden as it was: the three steps taken back.
        for (int i = 0; i < 3; ++i) z.Spust(QStringLiteral("aUndo"));
        if (Obsah(z) != puvodni) ASSERT_TRUE(z.OtevriZnovu());
        std::printf("a network over a plant made, moved and deleted: %lld ms\n", static_cast<long long>(casSite.elapsed()));
    }
    // The plants' protection-zone marks change with the drawing's marking switch, with the
    // check command and with the zones' widths: each such change is that command's own undo
    // step. Ctrl+Z in the plan gives back the project as the command found it byte for byte,
    // Alt+Backspace as the command left it.
    {
        QElapsedTimer casZnacek;
        casZnacek.start();
        tProjekt *p = z.Projekt;
        IFormularOkna *plan = z.Okna.front().okno;
        auto *planForm = dynamic_cast<TZobrazeniForm *>(plan);
        ASSERT_TRUE(planForm);
        tPrvky *prvky = plan->Okno().Prvky ? plan->Okno().Prvky : &p->VsechnyPrvky;
        // Unmarked plants the zones check, the first of them and the last.
        std::vector<int32_t> neoznacene;
        for (int i = 0; i < prvky->Count(); ++i)
            if (auto *r = dynamic_cast<tRostlina *>(prvky->GetItem(i)); r && (r->r.Par & rpKontrolovat) && !(r->r.Par & rpChybneUmisteni))
                neoznacene.push_back(r->IdPrvku());
        ASSERT_GE(neoznacene.size(), 2u) << "the sample garden has too few unmarked plants the protection zones check";
        const auto oznacena = [&](int32_t id) {
            auto *r = dynamic_cast<tRostlina *>(prvky->NajdiPrvek(id));
            return r && (r->r.Par & rpChybneUmisteni);
        };
        const int32_t podSiti = neoznacene.front();
        const auto klavesa = [&](Qt::Key k, Qt::KeyboardModifier m) {
            w.activateWindow();
            EXPECT_TRUE(Cekani::Aktivni(&w));
            QTest::keyClick(planForm->PaintBox(), k, m);
        };
        const auto zpetAZnovu = [&](const QString &kde, const QByteArray &pred) {
            const QByteArray po = Obsah(z);
            if (po == pred) {
                chyby << kde + QStringLiteral(": changed nothing");
                return;
            }
            z.Aktivuj(plan);
            klavesa(Qt::Key_Z, Qt::ControlModifier);
            const QByteArray zpet = Obsah(z);
            if (zpet != pred) chyby << kde + QStringLiteral(": Ctrl+Z does not give back the project: ") + Rozdil(*z.Projekt, zpet, pred);
            klavesa(Qt::Key_Backspace, Qt::AltModifier);
            const QByteArray znovu = Obsah(z);
            if (znovu != po) chyby << kde + QStringLiteral(": Alt+Backspace does not give back what it made: ") + Rozdil(*z.Projekt, znovu, po);
        };
        // "Odlišit chybné" on the settings' plan page clicked to the state asked, OK.
        const auto odlisit = [&](bool zapnout) {
            bool ok = false;
            z.Aktivuj(plan);
            const int dialogu = z.Spust(QStringLiteral("aNastaveniProjektu"), [&](QDialog &d) {
                auto *pg = d.findChild<QTabWidget *>(QStringLiteral("pg"));
                for (int i = 0; pg && i < pg->count(); ++i)
                    if (pg->tabText(i).remove(QLatin1Char('&')) == QStringLiteral("Půdorysné zobrazení"))
                        QTest::mouseClick(pg->tabBar(), Qt::LeftButton, Qt::NoModifier, pg->tabBar()->tabRect(i).center());
                auto *x = d.findChild<QCheckBox *>(QStringLiteral("xOdlisitChybne"));
                if (x && x->isVisible() && x->isChecked() != zapnout)
                    QTest::mouseClick(x, Qt::LeftButton, Qt::NoModifier, QPoint(x->height() / 2, x->height() / 2));
                ok = x && x->isVisible() && x->isChecked() == zapnout;
                tZahradaVHlavnimOkne::KlikniOk(d);
            });
            return dialogu == 1 && ok && p->Vykres.OdlisitChybne == zapnout;
        };
        // The view centred on the plant, where the new network is laid, with the marking off.
        z.Aktivuj(plan);
        p->Deselect(plan);
        p->Select(prvky->NajdiPrvek(podSiti), plan, true);
        z.Spust(QStringLiteral("aZobrazitVybrane"));
        p->Deselect(plan);
        ASSERT_TRUE(odlisit(false)) << "\"Odlišit chybné\" could not be turned off";
        z.Spust(QStringLiteral("aPrvekInzenyrskeSite"));
        EXPECT_FALSE(oznacena(podSiti)) << "a network laid with the marking off marked the plant under it";
        p->Deselect(plan);
        // The marking turned on marks the plant under the network in the settings' step.
        QByteArray pred = Obsah(z);
        EXPECT_TRUE(odlisit(true)) << "\"Odlišit chybné\" could not be turned on";
        EXPECT_TRUE(oznacena(podSiti)) << "turning the marking on did not mark the plant under the network";
        zpetAZnovu(QStringLiteral("\"Odlišit chybné\" turned on over a network laid with it off"), pred);
        // With the marking off the check clears the marks, in a step of its own.
        EXPECT_TRUE(odlisit(false)) << "\"Odlišit chybné\" could not be turned off again";
        pred = Obsah(z);
        z.Aktivuj(plan);
        z.Spust(QStringLiteral("aOchrannaPasmaZkontrolovat"));
        EXPECT_FALSE(oznacena(podSiti)) << "the check with the marking off left the plant marked";
        zpetAZnovu(QStringLiteral("\"Zkontrolovat ochranná pásma\" with the marking off"), pred);
        // Zones widened to take in the whole garden mark a plant far from the network.
        EXPECT_TRUE(odlisit(true)) << "\"Odlišit chybné\" could not be turned on again";
        const int32_t daleko = neoznacene.back();
        ASSERT_FALSE(oznacena(daleko));
        pred = Obsah(z);
        z.Aktivuj(plan);
        bool napsano = false;
        z.Spust(QStringLiteral("aOchrannaPasma"), [&](QDialog &d) {
            napsano = true;
            for (int n = 1; n <= tOchrannaPasma::kPocetTypu; ++n) {
                auto *e = d.findChild<QLineEdit *>(QStringLiteral("eSit%1").arg(n));
                if (!e || !e->isVisible()) {
                    napsano = false;
                    continue;
                }
                QTest::mouseClick(e, Qt::LeftButton);
                QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(e, QStringLiteral("5000"));
            }
            tZahradaVHlavnimOkne::KlikniOk(d);
        });
        EXPECT_TRUE(napsano) << "the zones' widths could not be typed";
        EXPECT_TRUE(oznacena(daleko)) << "zones widened over the whole garden left a plant unmarked";
        zpetAZnovu(QStringLiteral("\"Ochranná pásma...\" widened with the marking on"), pred);
        // The garden as it was for what follows.
        ASSERT_TRUE(z.OtevriZnovu()) << "the garden did not open again after the protection-zone marks";
        std::printf("protection-zone marks by the marking switch, the check and the widths: %lld ms\n",
                    static_cast<long long>(casZnacek.elapsed()));
    }
    // A plant deleted in the plan leaves the plants' numbering as it stood: the labels keep
    // their numbers until the user renumbers. "Přečíslovat rostliny" (Shift+F6) then counts
    // the plants without it, which changes the saved project: an undo step of its own. Ctrl+Z
    // in the plan gives back the numbering the deletion left, Ctrl+Z again the garden as it
    // was; Alt+Backspace brings back the deletion, then the renumbering. Shift+F6 once more
    // finds nothing to change and takes no step.
    {
        QElapsedTimer casCisel;
        casCisel.start();
        tProjekt *p = z.Projekt;
        IFormularOkna *plan = z.Okna.front().okno;
        auto *planForm = dynamic_cast<TZobrazeniForm *>(plan);
        ASSERT_TRUE(planForm);
        tPrvky *prvky = plan->Okno().Prvky ? plan->Okno().Prvky : &p->VsechnyPrvky;
        tObjektHT *rostlina = nullptr;
        for (int i = 0; i < prvky->Count() && !rostlina; ++i)
            if (auto *r = dynamic_cast<tRostlina *>(prvky->GetItem(i));
                r && r->JeViditelny(p, nullptr) && p->Cisla.NajdiPoradi_Setrideno(r->r.Rost) >= 0)
                rostlina = r;
        ASSERT_TRUE(rostlina) << "the sample garden has no numbered plant in the plan";
        const auto klavesa = [&](Qt::Key k, Qt::KeyboardModifier m) {
            w.activateWindow();
            EXPECT_TRUE(Cekani::Aktivni(&w));
            QTest::keyClick(planForm->PaintBox(), k, m);
        };
        z.Aktivuj(plan);
        p->Deselect(plan);
        p->Select(rostlina, plan, true);
        const QByteArray pred = Obsah(z);
        klavesa(Qt::Key_Delete, Qt::NoModifier);
        const QByteArray smazano = Obsah(z);
        EXPECT_NE(smazano, pred) << "Del did not delete the selected plant";
        const int krokuPred = p->UndoZaznamy.AktPozice;
        klavesa(Qt::Key_F6, Qt::ShiftModifier);
        const QByteArray precislovano = Obsah(z);
        EXPECT_NE(precislovano, smazano) << "Shift+F6 did not count the plants again without the deleted one";
        EXPECT_EQ(p->UndoZaznamy.AktPozice, krokuPred + 1) << "Shift+F6 changed the saved project and took no undo step of its own";
        const struct {
            Qt::Key klavesa;
            Qt::KeyboardModifier s;
            const QByteArray &ocekavano;
            const char *co;
        } kroky[] = {
            {Qt::Key_Z, Qt::ControlModifier, smazano, "Ctrl+Z does not give back the numbering the deletion left"},
            {Qt::Key_Z, Qt::ControlModifier, pred, "Ctrl+Z again does not give back the garden as it was"},
            {Qt::Key_Backspace, Qt::AltModifier, smazano, "Alt+Backspace does not bring back the deletion alone"},
            {Qt::Key_Backspace, Qt::AltModifier, precislovano, "Alt+Backspace again does not bring back the renumbering"},
        };
        for (const auto &k : kroky) {
            klavesa(k.klavesa, k.s);
            if (const QByteArray ted = Obsah(z); ted != k.ocekavano) chyby << QString::fromUtf8(k.co) + QStringLiteral(": ") + Rozdil(*z.Projekt, ted, k.ocekavano);
        }
        const int krokuZnovu = p->UndoZaznamy.AktPozice;
        klavesa(Qt::Key_F6, Qt::ShiftModifier);
        if (const QByteArray ted = Obsah(z); ted != precislovano)
            chyby << QStringLiteral("Shift+F6 once more changed the numbering: ") + Rozdil(*z.Projekt, ted, precislovano);
        EXPECT_EQ(p->UndoZaznamy.AktPozice, krokuZnovu) << "Shift+F6 with nothing to change took an undo step";
        ASSERT_TRUE(z.OtevriZnovu()) << "the garden did not open again after the renumbering";
        std::printf("a plant deleted, renumbered, undone and redone: %lld ms\n", static_cast<long long>(casCisel.elapsed()));
    }
    const qint64 doSmisenych = cas.elapsed();
    const int smisenych = ZnovuSeSmisenymVyberem(z, zmenenaVOkne, chyby, zname);
    std::printf("the same with one element of each kind selected: %d commands, %lld ms\n", smisenych,
                static_cast<long long>(cas.elapsed() - doSmisenych));
    const qint64 doBezVyberu = cas.elapsed();
    const int sVyberem = ZnovuSeSmisenymVyberem(z, bezVyberu, chyby, zname, true);
    std::printf("the commands that changed nothing with nothing selected, with elements selected: %d commands, %lld ms\n",
                sVyberem, static_cast<long long>(cas.elapsed() - doBezVyberu));
    const qint64 doTvaru = cas.elapsed();
    const int tvaru = TvarJenKdePusobi(z, chyby);
    std::printf("the shape commands on one element of each kind: %d run, %lld ms\n", tvaru,
                static_cast<long long>(cas.elapsed() - doTvaru));
    const qint64 doDruhu = cas.elapsed();
    const int poDruzich = PoDruzich(z, chyby);
    std::printf("the same on one element of a named kind: %d commands, %lld ms\n", poDruzich, static_cast<long long>(cas.elapsed() - doDruhu));
    for (const QString &k : kNeopraveno)
        if (!videno.count(k)) std::printf("listed as not mended, but passes now: %s\n", qPrintable(k));
    for (const QString &k : zname) std::printf("known, not mended: %s\n", qPrintable(k));
    std::printf("undo and redo: %d commands run in %zu windows, %d changed the project (%zu distinct), %d of them by design "
                "without an undo step; the garden opened again %d times; %lld ms\n",
                spusteno, z.Okna.size(), zmenilo, zmenene.size(), bezKroku, znovuOtevreno, static_cast<long long>(cas.elapsed()));
    EXPECT_GT(zmenilo, 20);
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}

namespace {

// A visible, enabled button of the window with the caption given (a tool button also by its
// action's caption), as the user finds it.
QAbstractButton *Tlacitko(QWidget &kde, const QString &text) {
    const auto bez = [](QString t) { return t.remove(QLatin1Char('&')); };
    for (QAbstractButton *b : kde.findChildren<QAbstractButton *>()) {
        if (!b->isVisible() || !b->isEnabled()) continue;
        if (bez(b->text()) == text) return b;
        if (auto *t = qobject_cast<QToolButton *>(b); t && t->defaultAction() && bez(t->defaultAction()->text()) == text) return b;
    }
    return nullptr;
}

// Where the user clicks a button: a check box or radio button takes a click only on its box
// and caption, which the middle of a wide one misses.
QPoint Stred(QAbstractButton *b) {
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

bool Klikni(QWidget &kde, const QString &text) {
    QAbstractButton *b = Tlacitko(kde, text);
    if (b) QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, Stred(b));
    return b != nullptr;
}

// A click into a cell of the window's table.
bool KlikniNaBunku(QWidget &kde, int radek, int sloupec) {
    auto *g = kde.findChild<QTableView *>();
    if (!g || !g->model() || radek >= g->model()->rowCount() || sloupec >= g->model()->columnCount()) return false;
    const QModelIndex i = g->model()->index(radek, sloupec);
    g->scrollTo(i);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->visualRect(i).center());
    return true;
}

// A click into the column of the first row of the window's layer tree whose header tells
// the user what it does (its tool tip).
bool KlikniDoStromu(QWidget &kde, const QString &sloupec) {
    auto *t = kde.findChild<QTreeWidget *>();
    if (!t || t->topLevelItemCount() == 0) return false;
    for (int c = 0; c < t->columnCount(); ++c)
        if (t->headerItem()->toolTip(c) == sloupec && !t->isColumnHidden(c)) {
            QTreeWidgetItem *u = t->topLevelItem(0);
            t->scrollToItem(u);
            const QPoint bod(t->header()->sectionViewportPosition(c) + t->header()->sectionSize(c) / 2, t->visualItemRect(u).center().y());
            QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, bod);
            return true;
        }
    return false;
}

// The row of the layer list that shows the layer given.
int RadekVrstvy(QDialog &d, int vrstva) {
    auto *f = qobject_cast<TVrstvyForm *>(&d);
    for (int r = 0; f && f->Polozka(r); ++r)
        if (f->Polozka(r)->PuvodniCisloVrstvy == vrstva) return r;
    return -1;
}

// A layer that holds plan elements, and one element of it.
std::pair<int, int32_t> VrstvaSPrvky(tProjekt &p) {
    for (int i = 0; i < p.VsechnyPrvky.Count(); ++i)
        if (tObjektHT *e = p.VsechnyPrvky.GetItem(i); e && e->Vrstva >= 0 && e->Vrstva < p.Vrstvy.Count())
            return {e->Vrstva, e->IdPrvku()};
    return {-1, 0};
}

} // namespace

// What the user changes inside the project's dialogs and windows, past their first OK: the
// layer list's buttons, cells and keys with the dialogs they open, moving an element to another
// layer, the colours of the line categories, the plant list's cells and its properties
// dialog, the list of print layouts with the parameters dialog it opens, that dialog opened
// from the print and PDF export dialogs of a layout's window, the layers shown and locked in
// the dialog that selects by category, the active and initial terrain of the terrain manager,
// the project parameters that make every element count its plants again, and what is drawn,
// labelled and pasted in a layout that hides the layer it lands on, the project's north typed
// into a north arrow's dialog and the choices of the overview windows (these on the garden as
// it opens: the status bar must show it changed, and closing it must offer to save). Each
// change, then "Zpět"
// (Ctrl+Z) gives back the project byte for byte, the selection and what the windows show;
// "Opakovat" (Alt+Backspace) gives back what the change made.
TEST(ZpetVpred, ChangesInsideDialogsAndWindowsUndoAndRedoByteForByte) {
    QElapsedTimer cas;
    cas.start();
    // The plant list's properties dialog, as the program registers it at its start.
    tRegistrovano<tKrokRegistrace::NahledySestav> nahledy;
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    using tOdpoved = std::function<bool(tZahradaVHlavnimOkne &, QDialog &)>;
    // A nested dialog answered by typing at the end of its first text field, then OK.
    const auto vnorenyOk = [](const QString &pripis) {
        return [pripis](QDialog &d) {
            if (!pripis.isEmpty()) {
                for (QLineEdit *e : d.findChildren<QLineEdit *>())
                    if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) {
                        QTest::mouseClick(e, Qt::LeftButton);
                        QTest::keyClick(e, Qt::Key_End);
                        QTest::keyClicks(e, pripis);
                        break;
                    }
            }
            tZahradaVHlavnimOkne::KlikniOk(d);
            return true;
        };
    };
    // The layer list: a click into a row, then on a button or cell; the list closes with its
    // "Zavřít" button.
    const auto vrstvy = [&](std::function<int(tProjekt &)> vrstva, std::function<bool(QDialog &, int)> zmena,
                            std::function<bool(QDialog &)> vnoreny = {}) -> tOdpoved {
        return [=](tZahradaVHlavnimOkne &zz, QDialog &d) {
            zz.Vnorene = vnoreny;
            const int r = RadekVrstvy(d, vrstva(*zz.Projekt));
            const bool ok = r >= 0 && KlikniNaBunku(d, r, 0) && zmena(d, r);
            zz.Vnorene = {};
            return Klikni(d, QStringLiteral("Zavřít")) && ok;
        };
    };
    const auto tlacitko = [](const char *text) {
        return [t = QString::fromUtf8(text)](QDialog &d, int) { return Klikni(d, t); };
    };
    const auto bunka = [](int sloupec) { return [sloupec](QDialog &d, int r) { return KlikniNaBunku(d, r, sloupec); }; };
    const auto sPrvky = [](tProjekt &p) { return VrstvaSPrvky(p).first; };
    // The layer the sweep adds before a row when the garden has only one.
    const auto druha = [](tProjekt &p) { return p.Vrstvy.Count() - 1; };
    const auto vrstvaPrvku = [](tProjekt &p) { return int(p.VsechnyPrvky.NajdiPrvek(VrstvaSPrvky(p).second)->Vrstva); };
    // The plant list: a change, then its "Zavřít".
    const auto seznam = [&](std::function<bool(QDialog &)> zmena, std::function<bool(QDialog &)> vnoreny = {}) -> tOdpoved {
        return [=](tZahradaVHlavnimOkne &zz, QDialog &d) {
            zz.Vnorene = vnoreny;
            const bool ok = zmena(d);
            zz.Vnorene = {};
            return Klikni(d, QStringLiteral("Zavřít")) && ok;
        };
    };

    struct tRadek {
        const char *popis;
        const char *akce;
        bool sPrvkem;          // one element selected
        tOdpoved odpoved;
        int otazek;            // questions answered Yes on the way
        const char *bezKroku;  // by design no undo step: why
        size_t okno = 0;       // the window it runs in: the plan, or the first layout's
        bool dvaTereny = false; // needs two terrains to choose between
        bool meniPrvky = false; // changes elements of the plan as well
        bool vTerenu = false;   // runs in the terrain's window instead
        // The element selected instead (an element dialog's row): the change must also mark
        // the project changed in the status bar, and closing it must offer to save.
        std::function<tObjektHT *(tProjekt &)> prvek = {};
        // Starts on the garden as it opens, with the same checks (the element's row does too).
        bool cerstva = false;
        // Done before the row as the user does it, its own change not the row's.
        std::function<void(tZahradaVHlavnimOkne &)> priprava = {};
    };
    // A box or radio button of a window clicked, then the button that closes it.
    const auto klikniAZavri = [](const char *volba, const char *zavrit) {
        return [v = QString::fromUtf8(volba), c = QString::fromUtf8(zavrit)](tZahradaVHlavnimOkne &, QDialog &d) {
            const bool ok = Klikni(d, v);
            return Klikni(d, c) && ok;
        };
    };
    // The first element of a kind in the plan.
    const auto prvekDruhu = [](uint16_t kod) {
        return [kod](tProjekt &p) -> tObjektHT * {
            for (int i = 0; i < p.VsechnyPrvky.Count(); ++i)
                if (tObjektHT *e = p.VsechnyPrvky.GetItem(i); e && e->WhoAmI(nullptr, &p) == kod) return e;
            return nullptr;
        };
    };
    // A field of an element dialog retyped as the user does: a click, Ctrl+A, the characters.
    const auto prepisAOk = [](const char *pole, const QString &text) {
        return [pole, text](tZahradaVHlavnimOkne &, QDialog &d) {
            auto *e = d.findChild<QLineEdit *>(QString::fromLatin1(pole));
            if (!e || !e->isVisible()) return false;
            QTest::mouseClick(e, Qt::LeftButton);
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(e, text);
            const bool ok = e->text() == text;
            tZahradaVHlavnimOkne::KlikniOk(d);
            return ok;
        };
    };
    // Numbers typed into the exact-edit dialog's fields, the boxes that take the underlays and
    // the terrains along clicked by their captions, OK. The values are such that turning or
    // scaling back by the inverse leaves the coordinates rounded: undo must give back the
    // values before, not compute them again.
    const auto napisZaskrtniAOk = [](std::vector<std::pair<const char *, QString>> pole, std::vector<const char *> volby) {
        return [=](tZahradaVHlavnimOkne &, QDialog &d) {
            for (const auto &[jmeno, text] : pole) {
                auto *e = d.findChild<QLineEdit *>(QString::fromLatin1(jmeno));
                if (!e || !e->isVisible()) return false;
                QTest::mouseClick(e, Qt::LeftButton);
                QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(e, text);
                if (e->text() != text) return false;
            }
            for (const char *volba : volby) {
                auto *c = qobject_cast<QCheckBox *>(Tlacitko(d, QString::fromUtf8(volba)));
                if (!c) return false;
                QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, Stred(c));
                if (!c->isChecked()) return false;
            }
            tZahradaVHlavnimOkne::KlikniOk(d);
            return true;
        };
    };
    const char *otocitTeren = "Otočit všechny terénní modelace";
    const char *posunoutPodklady = "Posunout připojené podklady z CADu (.DXF)", *posunoutTeren = "Posunout všechny terénní modelace";
    // The garden's underlay shifted in its own dialog to an offset that moving or scaling back
    // would leave rounded.
    const auto posunPodkladu = [](tZahradaVHlavnimOkne &zz) {
        bool posunut = false;
        zz.Spust(QStringLiteral("aUpravitPodkladDxf"), [&](QDialog &d) {
            if (auto *f = dynamic_cast<TPodkladDxfForm *>(&d)) {
                for (QLineEdit *e : {f->ePosunX, f->ePosunY}) {
                    QTest::mouseClick(e, Qt::LeftButton);
                    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(e, QStringLiteral("0.7"));
                }
                posunut = f->ePosunX->text() == QStringLiteral("0.7") && f->ePosunY->text() == QStringLiteral("0.7");
            }
            tZahradaVHlavnimOkne::KlikniOk(d);
            if (d.isVisible()) d.reject();
        });
        EXPECT_TRUE(posunut) << "the garden's underlay could not be shifted in its dialog";
    };
    const char *velikostPodkladu = "Změnit velikost připojených podkladů z CADu (.DXF)",
               *velikostTerenu = "Změnit velikost všech terénních modelací";
    const std::vector<tRadek> radky{
        {"layers: a click into the visibility cell", "aVrstvy", false, vrstvy(druha, bunka(1)), 0, nullptr},
        {"layers: a click into the lock cell", "aVrstvy", false, vrstvy(druha, bunka(2)), 0, nullptr},
        {"layers: a click into the sleep cell", "aVrstvy", false, vrstvy(druha, bunka(3)), 0, nullptr},
        {"layers: Ctrl+1 on the list, a red highlight", "aVrstvy", false,
         vrstvy(druha,
                [](QDialog &d, int) {
                    // The key goes where the user's click into the row left the focus, in the
                    // dialog in front.
                    d.activateWindow();
                    if (!Cekani::Dockej([&] { return QApplication::activeWindow() == &d; })) return false;
                    auto *g = d.findChild<QTableView *>();
                    if (!g || !g->hasFocus()) return false;
                    QTest::keyClick(g, Qt::Key_1, Qt::ControlModifier);
                    return true;
                }),
         0, nullptr},
        {"layers: \"Přidat...\" with a name typed", "aVrstvy", false, vrstvy(druha, tlacitko("Přidat..."), vnorenyOk(QStringLiteral("Nova vrstva"))), 0,
         nullptr},
        {"layers: \"Upravit...\" renaming", "aVrstvy", false, vrstvy(druha, tlacitko("Upravit..."), vnorenyOk(QStringLiteral(" 2"))), 0, nullptr},
        {"layers: \"Přidat kopii...\" of a layer with elements", "aVrstvy", false,
         vrstvy(sPrvky, tlacitko("Přidat kopii..."), vnorenyOk({})), 0, nullptr},
        {"layers: \"Posunout nahoru\"", "aVrstvy", false, vrstvy(druha, tlacitko("Posunout nahoru")), 0, nullptr},
        {"layers: \"Nastavit jako pracovní\"", "aVrstvy", false, vrstvy(druha, tlacitko("Nastavit jako pracovní")), 0, nullptr},
        {"layers: \"Žádná pracovní vrstva\"", "aVrstvy", false, vrstvy(druha, tlacitko("Žádná pracovní vrstva")), 0, nullptr},
        {"layers: \"Odstranit\"", "aVrstvy", false, vrstvy(druha, tlacitko("Odstranit"), vnorenyOk({})), 1,
         "deleting a layer renumbers the layers of every element and clears the undo history, as its question tells"},
        {"element's layer: another row chosen", "aVrstva", true,
         [&](tZahradaVHlavnimOkne &zz, QDialog &d) {
             const int r = RadekVrstvy(d, vrstvaPrvku(*zz.Projekt));
             if (r < 0 || !KlikniNaBunku(d, r == 0 ? 1 : 0, 0)) return false;
             tZahradaVHlavnimOkne::KlikniOk(d);
             return true;
         },
         0, nullptr},
        {"element's layer: \"Přidat...\" there, then Storno", "aVrstva", true,
         [&](tZahradaVHlavnimOkne &zz, QDialog &d) {
             zz.Vnorene = vnorenyOk(QStringLiteral("Nova vrstva"));
             const bool ok = Klikni(d, QStringLiteral("Přidat..."));
             zz.Vnorene = {};
             return Klikni(d, QStringLiteral("Storno")) && ok;
         },
         0, nullptr},
        {"line categories: \"Vše černou barvou\"", "aBarvyCary", false,
         [](tZahradaVHlavnimOkne &, QDialog &d) {
             const bool ok = Klikni(d, QStringLiteral("Vše černou barvou"));
             tZahradaVHlavnimOkne::KlikniOk(d);
             return ok;
         },
         1, nullptr},
        {"plant list: a click into the photo column", "aSeznamRostlin", false,
         seznam([](QDialog &d) { return KlikniNaBunku(d, 0, 5); }), 0, nullptr},
        {"plant list: \"Vlastnosti...\" hiding rows of no plants", "aSeznamRostlin", false,
         seznam([](QDialog &d) { return Klikni(d, QStringLiteral("Vlastnosti...")); },
                [](QDialog &d) {
                    const bool ok = Klikni(d, QStringLiteral("skrýt položky s množstvím 0 ks"));
                    tZahradaVHlavnimOkne::KlikniOk(d);
                    return ok;
                }),
         0, nullptr},
        {"print layouts: \"Parametry...\" renaming the first", "aRTPrace", false,
         seznam([](QDialog &d) { return KlikniNaBunku(d, 0, 1) && Klikni(d, QStringLiteral("Parametry...")); }, vnorenyOk(QStringLiteral(" 2"))),
         0, nullptr},
        {"print layouts: a highlight colour", "aRTPrace", false,
         seznam([](QDialog &d) { return KlikniNaBunku(d, 0, 1) && Klikni(d, QStringLiteral("Zvýraznění - červená")); }), 0, nullptr},
        {"print layouts: \"Kopírovat\", then \"Vložit\"", "aRTPrace", false,
         seznam([](QDialog &d) {
             return KlikniNaBunku(d, 0, 1) && Klikni(d, QStringLiteral("Kopírovat")) && Klikni(d, QStringLiteral("Vložit"));
         }),
         0, nullptr},
        {"select by category: a click into a layer's visibility, then Storno", "aVybratPodleKategorie", false,
         [](tZahradaVHlavnimOkne &, QDialog &d) {
             const bool ok = KlikniDoStromu(d, QStringLiteral("Zobrazit"));
             return Klikni(d, QStringLiteral("Storno")) && ok;
         },
         0, nullptr},
        {"select by category: a click into a layer's lock, then Storno", "aVybratPodleKategorie", false,
         [](tZahradaVHlavnimOkne &, QDialog &d) {
             const bool ok = KlikniDoStromu(d, QStringLiteral("Zamknout"));
             return Klikni(d, QStringLiteral("Storno")) && ok;
         },
         0, nullptr},
        {"terrain manager: another terrain made active, then \"Zavřít\"", "aTeren", false,
         [](tZahradaVHlavnimOkne &, QDialog &d) {
             auto *l = d.findChild<QListWidget *>();
             if (!l || l->count() < 2) return false;
             // The row that is not checked now.
             int jiny = -1;
             for (int i = 0; i < l->count(); ++i)
                 if (l->item(i)->checkState() != Qt::Checked) jiny = i;
             if (jiny < 0) return false;
             QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->visualItemRect(l->item(jiny)).center());
             const bool ok = Klikni(d, QStringLiteral("Nastavit jako aktivní")) && l->item(jiny)->checkState() == Qt::Checked;
             return Klikni(d, QStringLiteral("Zavřít")) && ok;
         },
         0, nullptr, 0, true},
        {"terrain manager: another initial terrain chosen by its keys, then \"Zavřít\"", "aTeren", false,
         [](tZahradaVHlavnimOkne &, QDialog &d) {
             auto *c = d.findChild<QComboBox *>();
             if (!c || c->count() < 2) return false;
             const int pred = c->currentIndex();
             d.activateWindow();
             if (!Cekani::Dockej([&] { return QApplication::activeWindow() == &d; })) return false;
             QTest::keyClick(&d, Qt::Key_V, Qt::AltModifier);
             const bool zamereno = c->hasFocus();
             if (zamereno) QTest::keyClick(c, pred == 0 ? Qt::Key_End : Qt::Key_Home);
             const bool ok = zamereno && c->currentIndex() != pred;
             return Klikni(d, QStringLiteral("Zavřít")) && ok;
         },
         0, nullptr, 0, true},
        {"terrain manager: a terrain renamed by \"Přejmenovat\", then \"Zavřít\"", "aTeren", false,
         [](tZahradaVHlavnimOkne &zz, QDialog &d) {
             auto *l = d.findChild<QListWidget *>();
             if (!l || l->count() < 1) return false;
             QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->visualItemRect(l->item(0)).center());
             // The new name, typed into the question the button asks.
             const QString nazev = l->item(0)->text() + QStringLiteral(" přejmenovaný");
             zz.Zpravy.zadaneTexty.push_back(nazev);
             const bool ok = Klikni(d, QStringLiteral("Přejmenovat")) && l->item(0)->text() == nazev;
             zz.Zpravy.zadaneTexty.clear();
             return Klikni(d, QStringLiteral("Zavřít")) && ok;
         },
         0, nullptr, 0, true},
        {"print dialog of a layout: \"Upravit parametry...\" renaming it", "aTisk", false,
         seznam([](QDialog &d) { return Klikni(d, QStringLiteral("Upravit parametry...")); }, vnorenyOk(QStringLiteral(" 2"))), 0,
         nullptr, 1},
        {"PDF export of a layout: \"Upravit parametry...\" renaming it", "aExportPdf", false,
         seznam([](QDialog &d) { return Klikni(d, QStringLiteral("Upravit parametry...")); }, vnorenyOk(QStringLiteral(" 2"))), 0,
         nullptr, 1},
        {"project parameters: rounding of plant counts switched, every element counts again", "aNastaveniProjektu", false,
         [](tZahradaVHlavnimOkne &, QDialog &d) {
             auto *pg = d.findChild<QTabWidget *>(QStringLiteral("pg"));
             bool ok = false;
             for (int i = 0; pg && i < pg->count(); ++i)
                 if (pg->tabText(i).remove(QLatin1Char('&')) == QStringLiteral("Počítání rostlin")) {
                     QTest::mouseClick(pg->tabBar(), Qt::LeftButton, Qt::NoModifier, pg->tabBar()->tabRect(i).center());
                     // Rounding on, from one plant up to tens: the beds and plantings count
                     // their plants anew.
                     auto *zapnout = qobject_cast<QCheckBox *>(Tlacitko(d, QStringLiteral("Zapnout zaokrouhlování počtu rostlin")));
                     ok = zapnout != nullptr;
                     if (zapnout && !zapnout->isChecked()) QTest::mouseClick(zapnout, Qt::LeftButton, Qt::NoModifier, Stred(zapnout));
                     ok = ok && zapnout->isChecked();
                     const auto napis = [](QLineEdit *e, const QString &text) {
                         QTest::mouseClick(e, Qt::LeftButton);
                         QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
                         QTest::keyClicks(e, text);
                     };
                     auto *hranice = d.findChild<QLineEdit *>(QStringLiteral("eZaokrouhlovaniHranice1"));
                     auto *krok = d.findChild<QWidget *>(QStringLiteral("frZaokrouhlovaniHranice1"));
                     auto *nasobky = krok ? krok->findChild<QComboBox *>(QStringLiteral("eNaNasobky")) : nullptr;
                     ok = ok && hranice && nasobky && nasobky->lineEdit();
                     if (ok) {
                         napis(hranice, QStringLiteral("1"));
                         napis(nasobky->lineEdit(), QStringLiteral("10"));
                     }
                 }
             tZahradaVHlavnimOkne::KlikniOk(d);
             return ok;
         },
         0, nullptr, 0, false, true},
        {"terrain properties: the contour step typed and \"Převádět barvy prvků\" clicked, OK", "aTerenNastavitVlastnosti", false,
         [](tZahradaVHlavnimOkne &, QDialog &d) {
             auto *krok = d.findChild<QLineEdit *>(QStringLiteral("eKrokVrstevnic"));
             if (!krok) return false;
             QTest::mouseClick(krok, Qt::LeftButton);
             QTest::keyClick(krok, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(krok, QStringLiteral("2"));
             const bool ok = Klikni(d, QStringLiteral("Převádět barvy prvků"));
             tZahradaVHlavnimOkne::KlikniOk(d);
             return ok;
         },
         0, nullptr, 0, false, false, true},
        // The terrains and the underlays taken along by the exact edits come back exactly.
        {"rotation: 30° about 12 / 7.25 typed, all terrains ticked, OK", "aOtoceniPrvku", true,
         napisZaskrtniAOk({{"eUhel", QStringLiteral("30")}, {"eStredX", QStringLiteral("12")}, {"eStredY", QStringLiteral("7.25")}},
                          {otocitTeren}),
         0, nullptr, 0, false, true},
        {"rotation: 45° about 0 / 0 typed, all terrains ticked, OK", "aOtoceniPrvku", true,
         napisZaskrtniAOk({{"eUhel", QStringLiteral("45")}, {"eStredX", QStringLiteral("0")}, {"eStredY", QStringLiteral("0")}},
                          {otocitTeren}),
         0, nullptr, 0, false, true},
        {"move: 3.3 / 2.9 typed, the underlays and all terrains ticked, OK", "aPosunPrvku", true,
         napisZaskrtniAOk({{"ePosunX", QStringLiteral("3.3")}, {"ePosunY", QStringLiteral("2.9")}}, {posunoutPodklady, posunoutTeren}),
         0, nullptr, 0, false, true, false, {}, false, posunPodkladu},
        {"resize: coefficient 1.3 typed, the underlays and all terrains ticked, OK", "aZmenaVelikostiPrvku", true,
         napisZaskrtniAOk({{"eKoeficient", QStringLiteral("1.3")}}, {velikostPodkladu, velikostTerenu}), 0, nullptr, 0, false, true, false, {}, false, posunPodkladu},
        {"resize: coefficient 2.6 typed, the underlays and all terrains ticked, OK", "aZmenaVelikostiPrvku", true,
         napisZaskrtniAOk({{"eKoeficient", QStringLiteral("2.6")}}, {velikostPodkladu, velikostTerenu}), 0, nullptr, 0, false, true, false, {}, false, posunPodkladu},
        // The north is the drawing's, not the arrow's: the arrows turn with it.
        {"north arrow: \"Úhel [°]\" typed, OK", "aUpravitVlastnosti", false, prepisAOk("eUhel", QStringLiteral("45")), 0,
         nullptr, 0, false, false, false, prvekDruhu(kpSeverka)},
        {"new north arrow: \"Úhel [°]\" typed, OK", "aVlozitSeverku", false, prepisAOk("eUhel", QStringLiteral("45")), 0,
         nullptr, 0, false, false, false, {}, true},
        // The material a bed's dialog remembers for the next mulched area goes back with it.
        {"firm area: mulching on and a material name typed, OK", "aUpravitVlastnosti", false,
         [](tZahradaVHlavnimOkne &, QDialog &d) {
             auto *mulcovani = qobject_cast<QCheckBox *>(Tlacitko(d, QStringLiteral("Použít zpevněnou plochu pro mulčování")));
             if (!mulcovani) return false;
             if (!mulcovani->isChecked()) QTest::mouseClick(mulcovani, Qt::LeftButton, Qt::NoModifier, Stred(mulcovani));
             auto *c = d.findChild<QComboBox *>(QStringLiteral("eMulcovaniNazevMaterialu"));
             if (!mulcovani->isChecked() || !c || !c->isEnabled() || !c->lineEdit()) return false;
             QTest::mouseClick(c->lineEdit(), Qt::LeftButton);
             QTest::keyClick(c->lineEdit(), Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(c->lineEdit(), QStringLiteral("Kura nova"));
             tZahradaVHlavnimOkne::KlikniOk(d);
             return true;
         },
         0, nullptr, 0, false, false, false, prvekDruhu(kpZpevnenaPlocha)},
        // The overview windows keep the user's choices with the project.
        {"element list: \"podle polohy\" clicked, OK", "aSeznamVsechPrvku", false,
         klikniAZavri("podle polohy (shora dolů, zleva doprava)", "OK"), 0, nullptr, 0, false, false, false, {}, true},
        {"flowering overview: \"Číslo/zkratku rostliny\" clicked, OK", "aPrehledKveteni", false,
         klikniAZavri("Číslo/zkratku rostliny", "OK"), 0, nullptr, 0, false, false, false, {}, true},
        {"inventory: \"Včetně nových výsadeb\" clicked, \"Zavřít\"", "aInventarizaceZobraz", false,
         klikniAZavri("Včetně nových výsadeb", "Zavřít"), 0, nullptr, 0, false, false, false, {}, true},
    };

    THlavniOkno &w = *z.Hlavni;
    // Two layers at least, the second added as the user adds one.
    const auto dveVrstvy = [&] {
        if (z.Projekt->Vrstvy.Count() >= 2) return;
        z.Spust(QStringLiteral("aVrstvy"), [&](QDialog &d) {
            z.Vnorene = vnorenyOk(QStringLiteral("Vrstva 2"));
            Klikni(d, QStringLiteral("Přidat..."));
            z.Vnorene = {};
            Klikni(d, QStringLiteral("Zavřít"));
            if (d.isVisible()) d.reject();
        });
    };
    QStringList chyby;
    for (const tRadek &r : radky) {
        const QString kde = QString::fromUtf8(r.popis);
        if (qEnvironmentVariableIsSet("ZPET_LADIT")) std::fprintf(stderr, "change: %s\n", r.popis);
        // An element dialog's row starts on the garden as it opens: nothing to undo, not
        // marked changed, so that what the change itself marks shows.
        const bool cerstva = r.prvek || r.cerstva;
        if (cerstva) {
            ASSERT_TRUE(z.OtevriZnovu()) << "the garden did not open again before " << r.popis;
            // The windows the sweep opened on it are the project's too: saved, it is as the
            // user has it after a save.
            z.Aktivuj(z.Okna.front().okno);
            z.Spust(QStringLiteral("aUlozit"));
        }
        tProjekt *p = z.Projekt;
        ASSERT_LT(r.okno, z.Okna.size()) << "the garden has no window for " << r.popis;
        // The terrain's window is the last of the garden's.
        IFormularOkna *okno = r.vTerenu ? z.Okna.back().okno : z.Okna[r.okno].okno;
        ASSERT_TRUE(!r.vTerenu || okno->Okno().Info.fTypOkna == toTeren) << "the garden has no terrain window for " << r.popis;
        auto *plan = dynamic_cast<TZobrazeniForm *>(okno);
        ASSERT_TRUE(plan);
        QWidget *plocha = plan->PaintBox();
        // The keys go to the plan in the main window, as the user presses them there.
        const auto klavesa = [&](Qt::Key k, Qt::KeyboardModifier m) {
            w.activateWindow();
            EXPECT_TRUE(Cekani::Aktivni(&w));
            QTest::keyClick(plocha, k, m);
        };
        z.Aktivuj(okno);
        p->Deselect(okno);
        if (r.sPrvkem)
            if (tObjektHT *e = p->VsechnyPrvky.NajdiPrvek(VrstvaSPrvky(*p).second)) p->Select(e, okno, true);
        if (r.prvek) {
            tObjektHT *e = r.prvek(*p);
            ASSERT_TRUE(e) << "the garden has no element for " << r.popis;
            p->Select(e, okno, true);
        }
        if (!cerstva) {
            dveVrstvy();
            ASSERT_GE(p->Vrstvy.Count(), 2) << "a second layer could not be added before " << r.popis;
        }
        z.Aktivuj(okno);
        // A second terrain, added as the user adds one through the terrain manager.
        if (r.dvaTereny && p->Teren.Count() < 2) {
            z.Spust(QStringLiteral("aTeren"), [&](QDialog &d) {
                // Its name, and the altitude of "zero" the new terrain asks for when the
                // project has none yet.
                z.Vnorene = [](QDialog &n) {
                    auto *jmeno = n.findChild<QLineEdit *>(QStringLiteral("eNazev"));
                    auto *nula = n.findChild<QLineEdit *>(QStringLiteral("eNadmorskaVyskaNuly"));
                    if (!jmeno || !nula) return false;
                    for (auto [e, text] : {std::pair{jmeno, QStringLiteral(" 2")}, std::pair{nula, QStringLiteral("250")}}) {
                        QTest::mouseClick(e, Qt::LeftButton);
                        QTest::keyClick(e, Qt::Key_End);
                        if (e == nula && !e->text().isEmpty()) continue;
                        QTest::keyClicks(e, text);
                    }
                    tZahradaVHlavnimOkne::KlikniOk(n);
                    return true;
                };
                Klikni(d, QStringLiteral("Nový model terénu"));
                z.Vnorene = {};
                if (d.isVisible()) Klikni(d, QStringLiteral("Zavřít"));
            });
            ASSERT_GE(p->Teren.Count(), 2) << "a second terrain could not be added before " << r.popis;
            z.Aktivuj(okno);
        }
        if (r.priprava) {
            r.priprava(z);
            z.Aktivuj(okno);
        }
        w.UpravMenu();
        const QByteArray pred = Obsah(z);
        const std::vector<int32_t> vyberPred = Vyber(*p);
        const QStringList obsahPred = CoUkazujiOkna(*p);
        const int krokuPred = p->UndoZaznamy.AktPozice;
        const tKrokyPred krokyPred(*p);
        const auto prvkyPlanu = [&] {
            TMemoryStream m;
            p->VsechnyPrvky.Put(m);
            return m.Data();
        };
        const QByteArray prvkyPred = prvkyPlanu();
        const QString zmenenoPred = w.TextPanelu(QStringLiteral("Zmeneno"));
        for (int i = 0; i < r.otazek; ++i) z.Zpravy.odpovedi.push_back(1);
        bool zmeneno = false;
        const int dialogu = z.Spust(QString::fromLatin1(r.akce), [&](QDialog &d) {
            zmeneno = r.odpoved(z, d);
            // A dialog the answer left open is cancelled, and the row reported.
            if (d.isVisible()) {
                zmeneno = false;
                d.reject();
            }
        });
        z.Zpravy.odpovedi.clear();
        QCoreApplication::processEvents();
        if (dialogu != 1 || !zmeneno) {
            chyby << kde + QStringLiteral(": the change could not be made in the dialog");
            continue;
        }
        const QByteArray po = Obsah(z);
        if (po == pred) {
            chyby << kde + QStringLiteral(": did not change the project");
            continue;
        }
        const bool krok = krokyPred.VzalKrok(*p);
        QStringList vady;
        if (cerstva && (krokuPred != 0 || !zmenenoPred.isEmpty()))
            vady << QStringLiteral("the garden did not start unchanged with nothing to undo (%1 steps, status \"%2\")").arg(krokuPred).arg(zmenenoPred);
        if (cerstva && w.TextPanelu(QStringLiteral("Zmeneno")) != QStringLiteral("Změněn"))
            vady << QStringLiteral("the status bar does not show the project changed");
        // Closing the project now asks whether to save it; Storno keeps it open.
        if (cerstva) {
            z.Zpravy.zaznamy.clear();
            z.Zpravy.odpovedi.push_back(-1);
            z.Spust(QStringLiteral("aZavrit"));
            z.Zpravy.odpovedi.clear();
            bool dotaz = false;
            for (const auto &zz : z.Zpravy.zaznamy)
                dotaz = dotaz || (zz.druh == QStringLiteral("AnoNeStorno") && zz.text.contains(QStringLiteral("není uložen")));
            if (!dotaz) vady << QStringLiteral("closing the project does not offer to save the change");
            if (w.AktivniProjekt() != p) {
                for (const QString &v : vady) chyby << kde + QStringLiteral(": ") + v;
                chyby << kde + QStringLiteral(": Storno on closing did not keep the project open");
                // Closed without a question: nothing of it is left to close again.
                if (w.PocetProjektu() == 0) z.Projekt = nullptr;
                ASSERT_TRUE(z.OtevriZnovu()) << "the garden did not open again after " << r.popis;
                continue;
            }
            z.Aktivuj(okno);
        }
        // A change meant to reach the elements that leaves them as they were tests nothing of
        // how their change is taken back.
        if (r.meniPrvky && prvkyPlanu() == prvkyPred) vady << QStringLiteral("the elements of the plan did not change");
        if (r.bezKroku) {
            if (krok) vady << QStringLiteral("takes an undo step, though it is listed as none");
            else std::printf("no undo step by design: %s: %s\n", r.popis, r.bezKroku);
        } else if (!krok) {
            vady << QStringLiteral("changes the project and takes no undo step: ") + Rozdil(*z.Projekt, po, pred);
        } else {
            z.Aktivuj(okno);
            klavesa(Qt::Key_Z, Qt::ControlModifier);
            const QByteArray zpet = Obsah(z);
            if (zpet != pred) vady << QStringLiteral("Ctrl+Z does not give back the project: ") + Rozdil(*z.Projekt, zpet, pred);
            if (Vyber(*p) != vyberPred) vady << QStringLiteral("Ctrl+Z does not give back the selection");
            if (CoUkazujiOkna(*p) != obsahPred) vady << QStringLiteral("Ctrl+Z does not give back what the windows show");
            klavesa(Qt::Key_Backspace, Qt::AltModifier);
            const QByteArray znovu = Obsah(z);
            if (znovu != po) vady << QStringLiteral("Alt+Backspace does not give back what the change made: ") + Rozdil(*z.Projekt, znovu, po);
            klavesa(Qt::Key_Z, Qt::ControlModifier);
        }
        for (const QString &v : vady) chyby << kde + QStringLiteral(": ") + v;
        if (!vady.isEmpty() || !krok || Obsah(z) != pred) ASSERT_TRUE(z.OtevriZnovu()) << "the garden did not open again after " << r.popis;
    }
    std::printf("changes inside dialogs and windows: %zu rows; %lld ms\n", radky.size(), static_cast<long long>(cas.elapsed()));
    // The windows that show the plant numbers count the plants again as they open, as
    // Shift+F6 does. On the numbering a deleted plant left (not saved since: a save counts the
    // plants itself) that changes the project, and it is one undo step of its own: Ctrl+Z in
    // the plan gives back the project byte for byte, Alt+Backspace the numbers counted again.
    {
        QElapsedTimer casOken;
        casOken.start();
        tProjekt *p = nullptr;
        IFormularOkna *plan = nullptr;
        const auto klavesa = [&](Qt::Key k, Qt::KeyboardModifier m) {
            w.activateWindow();
            EXPECT_TRUE(Cekani::Aktivni(&w));
            QTest::keyClick(dynamic_cast<TZobrazeniForm *>(plan)->PaintBox(), k, m);
        };
        // A numbered plant deleted in the plan: the numbering stays as it stood.
        const auto zastarale = [&] {
            p = z.Projekt;
            plan = z.Okna.front().okno;
            if (!dynamic_cast<TZobrazeniForm *>(plan)) return false;
            tObjektHT *rostlina = nullptr;
            for (int i = 0; i < p->VsechnyPrvky.Count() && !rostlina; ++i)
                if (auto *r = dynamic_cast<tRostlina *>(p->VsechnyPrvky.GetItem(i));
                    r && r->JeViditelny(p, nullptr) && p->Cisla.NajdiPoradi_Setrideno(r->r.Rost) >= 0)
                    rostlina = r;
            if (!rostlina) return false;
            z.Aktivuj(plan);
            p->Deselect(plan);
            p->Select(rostlina, plan, true);
            const int krokuPred = p->UndoZaznamy.AktPozice;
            klavesa(Qt::Key_Delete, Qt::NoModifier);
            return p->UndoZaznamy.AktPozice == krokuPred + 1;
        };
        ASSERT_TRUE(zastarale()) << "no numbered plant of the sample garden could be deleted in the plan";
        const auto zavri = [](const char *tlacitko) {
            return [t = QString::fromUtf8(tlacitko)](QDialog &d) {
                if (!Klikni(d, t)) d.reject();
            };
        };
        const struct {
            const char *okno;
            const char *akce;
            std::function<void(QDialog &)> odpoved;
        } okna[] = {
            {"the plant list", "aSeznamRostlin", zavri("Zavřít")},
            {"the element list", "aSeznamVsechPrvku", zavri("Storno")},
            {"the flowering overview", "aPrehledKveteni", zavri("Storno")},
            {"the first print layout, opened from the layouts' list", "aRTPrace",
             [](QDialog &d) {
                 if (!KlikniNaBunku(d, 0, 1) || !Klikni(d, QStringLiteral("Otevřít"))) d.reject();
             }},
        };
        qsizetype chybPredOknem = chyby.size();
        for (const auto &o : okna) {
            const QString kde = QString::fromUtf8(o.okno);
            // A row that failed leaves the project as it may: the next starts afresh.
            if (chyby.size() != chybPredOknem) {
                ASSERT_TRUE(z.OtevriZnovu()) << "the garden did not open again before " << o.okno;
                ASSERT_TRUE(zastarale()) << "no numbered plant could be deleted before " << o.okno;
            }
            chybPredOknem = chyby.size();
            z.Aktivuj(plan);
            const QByteArray pred = Obsah(z);
            const int krokuPred = p->UndoZaznamy.AktPozice;
            if (z.Spust(QString::fromLatin1(o.akce), o.odpoved) != 1) {
                chyby << kde + QStringLiteral(": did not open");
                continue;
            }
            z.Aktivuj(plan);
            const QByteArray po = Obsah(z);
            if (po == pred) {
                chyby << kde + QStringLiteral(": did not count the plants again without the deleted one");
                continue;
            }
            if (p->UndoZaznamy.AktPozice != krokuPred + 1)
                chyby << kde + QStringLiteral(": counted the plants again and took no undo step of its own");
            if (w.TextPanelu(QStringLiteral("Zmeneno")) != QStringLiteral("Změněn"))
                chyby << kde + QStringLiteral(": counted the plants again and the status bar does not show the project changed");
            klavesa(Qt::Key_Z, Qt::ControlModifier);
            if (const QByteArray ted = Obsah(z); ted != pred)
                chyby << kde + QStringLiteral(": Ctrl+Z does not give back the numbering the deletion left: ") + Rozdil(*z.Projekt, ted, pred);
            klavesa(Qt::Key_Backspace, Qt::AltModifier);
            if (const QByteArray ted = Obsah(z); ted != po)
                chyby << kde + QStringLiteral(": Alt+Backspace does not bring back the numbers counted again: ") + Rozdil(*z.Projekt, ted, po);
            // The next window again finds the numbering the deletion left.
            klavesa(Qt::Key_Z, Qt::ControlModifier);
        }
        ASSERT_TRUE(z.OtevriZnovu()) << "the garden did not open again after the windows that count the plants";
        std::printf("windows that count the plants again, on a stale numbering: %lld ms\n",
                    static_cast<long long>(casOken.elapsed()));
    }

    // The first layout shows layers of its own and hides the working layer, which holds a
    // plan element: what the user draws or pastes there lands on a layer the layout hides, and
    // the layout shows that layer from then on, in the same undo step. Ctrl+Z in the layout's
    // window gives back the project byte for byte (the layout's layers with it), the selection
    // and what the windows show, Alt+Backspace what the command made; a dialog cancelled
    // changes nothing.
    struct tRadekRozvrzeni {
        const char *popis;
        std::function<int16_t(tProjekt &)> vrstva;  // the layer the layout hides, the working layer
        std::function<bool()> priprava;  // before the command (none: nothing)
        std::function<bool()> prikaz;    // run in the layout's window: false when it could not be run
        bool meni;                        // whether it changes the project
        bool ukazuje = true;              // whether what it changed shows on the hidden layer
    };
    // The layout's window, its drawing area, and a real key pressed there.
    const auto rozvrzeni = [&] { return dynamic_cast<TZobrazeniForm *>(z.Okna[1].okno); };
    const auto klavesaV = [&](TZobrazeniForm *f, Qt::Key k, Qt::KeyboardModifier m) {
        w.activateWindow();
        EXPECT_TRUE(Cekani::Aktivni(&w));
        QTest::keyClick(f->PaintBox(), k, m);
    };
    const auto kruznice = [&](bool ok) {
        const int dialogu = z.Spust(QStringLiteral("aPrvekKresleniKruznice"), [&](QDialog &d) {
            if (ok) tZahradaVHlavnimOkne::KlikniOk(d);
            else if (!Klikni(d, QStringLiteral("Storno"))) d.reject();
        });
        return dialogu == 1;
    };
    // A layer of no plan element, and the layer of the plan element the paste copies.
    const auto posledni = [](tProjekt &p) { return int16_t(p.Vrstvy.Count() - 1); };
    const auto vrstvaPrvkuPlanu = [](tProjekt &p) { return int16_t(VrstvaSPrvky(p).first); };
    // A placed element the layout shows by its layer (not one every layer shows, as a print
    // area), selected there.
    const auto vyberViditelnou = [&] {
        TZobrazeniForm *f = rozvrzeni();
        auto *rt = dynamic_cast<tRozvrzeniTisku *>(f->Okno().Info.fRozvrzeniTisku_RT);
        const tViditelnostVrstev zadna;
        for (int i = 0; i < rt->Prvky.Count(); ++i)
            if (tObjektHT *e = rt->Prvky.GetItem(i); dynamic_cast<tPrvekPudorysu *>(e) &&
                                                     e->JeViditelny(z.Projekt, f->ViditelnostVrstev()) &&
                                                     !e->JeViditelny(z.Projekt, &zadna)) {
                z.Projekt->Select(e, f, true);
                return true;
            }
        return false;
    };
    const std::vector<tRadekRozvrzeni> vRozvrzeni{
        {"layout | Prvky → Kružnice, OK, a click places it", posledni, {},
         [&] {
             if (!kruznice(true)) return false;
             QWidget *plocha = rozvrzeni()->PaintBox();
             QTest::mouseClick(plocha, Qt::LeftButton, Qt::NoModifier, plocha->rect().center() + QPoint(40, 30));
             return true;
         },
         true},
        {"layout | Prvky → Kružnice, Storno", posledni, {}, [&] { return kruznice(false); }, false},
        {"layout | an item selected, \"Text k prvkům\" with a text typed, OK", posledni, vyberViditelnou,
         [&] {
             return z.Spust(QStringLiteral("aTextKPrvkum"), [](QDialog &d) {
                        auto *text = d.findChild<QLineEdit *>(QStringLiteral("eText"));
                        if (text) {
                            QTest::mouseClick(text, Qt::LeftButton);
                            QTest::keyClicks(text, QStringLiteral("Popis"));
                        }
                        tZahradaVHlavnimOkne::KlikniOk(d);
                    }) == 1;
         },
         true},
        // Moved where the layout does not show it, the item leaves the selection: a command
        // that follows would act on what the user cannot see.
        {"layout | an item selected, Ctrl+W, the layer the layout hides chosen, OK", posledni, vyberViditelnou,
         [&] {
             return z.Spust(QStringLiteral("aVrstva"), [&](QDialog &d) {
                        const int radek = RadekVrstvy(d, z.Projekt->Vrstvy.Count() - 1);
                        if (radek >= 0) KlikniNaBunku(d, radek, 0);
                        tZahradaVHlavnimOkne::KlikniOk(d);
                    }) == 1;
         },
         true, false},
        {"layout | Ctrl+C on a plan element of the working layer, Ctrl+V in the layout", vrstvaPrvkuPlanu,
         [&] {
             IFormularOkna *plan = z.Okna[0].okno;
             tProjekt *p = z.Projekt;
             tObjektHT *e = p->VsechnyPrvky.NajdiPrvek(VrstvaSPrvky(*p).second);
             if (!e) return false;
             z.Aktivuj(plan);
             p->Deselect(plan);
             p->Select(e, plan, true);
             klavesaV(dynamic_cast<TZobrazeniForm *>(plan), Qt::Key_C, Qt::ControlModifier);
             z.Aktivuj(z.Okna[1].okno);
             p->Deselect(z.Okna[1].okno);
             return true;
         },
         [&] {
             klavesaV(rozvrzeni(), Qt::Key_V, Qt::ControlModifier);
             return true;
         },
         true},
    };
    QElapsedTimer casRozvrzeni;
    casRozvrzeni.start();
    for (const tRadekRozvrzeni &r : vRozvrzeni) {
        const QString kde = QString::fromUtf8(r.popis);
        ASSERT_GT(z.Okna.size(), size_t(1)) << "the garden has no layout";
        dveVrstvy();
        tProjekt *p = z.Projekt;
        ASSERT_GE(p->Vrstvy.Count(), 2);
        TZobrazeniForm *f = rozvrzeni();
        auto *rt = f ? dynamic_cast<tRozvrzeniTisku *>(f->Okno().Info.fRozvrzeniTisku_RT) : nullptr;
        ASSERT_TRUE(rt);
        // The layout's own layers: every one but the working layer.
        const int16_t pracovni = r.vrstva(*p);
        ASSERT_GE(pracovni, 0);
        p->PracovniVrstva = pracovni;
        rt->ViditelneVrstvyPouzit = true;
        rt->ViditelneVrstvy.Clear();
        for (int i = 0; i < p->Vrstvy.Count(); ++i)
            if (i != pracovni) rt->ViditelneVrstvy.NastavViditelnost(i, true);
        z.Aktivuj(f);
        p->Deselect(f);
        if (r.priprava && !r.priprava()) {
            chyby << kde + QStringLiteral(": could not be prepared");
            continue;
        }
        w.UpravMenu();
        const QByteArray pred = Obsah(z);
        const std::vector<int32_t> vyberPred = Vyber(*p);
        const QStringList obsahPred = CoUkazujiOkna(*p);
        if (!r.prikaz()) {
            chyby << kde + QStringLiteral(": the command could not be run");
            continue;
        }
        QCoreApplication::processEvents();
        const QByteArray po = Obsah(z);
        const std::vector<int32_t> vyberPo = Vyber(*p);
        QStringList vady;
        for (int i = 0; i < p->Vyber.Count(); ++i)
            if (const tObjektHT *e = p->Vyber.GetItem(i); e && !e->JeViditelny(p, f->ViditelnostVrstev())) {
                vady << QStringLiteral("the selection holds what the layout hides");
                break;
            }
        if (!r.meni) {
            if (po != pred) vady << QStringLiteral("changes the project though nothing was made: ") + Rozdil(*z.Projekt, po, pred);
        } else if (po == pred) {
            vady << QStringLiteral("did not change the project");
        } else {
            if (r.ukazuje != rt->ViditelneVrstvy.JeViditelna(pracovni))
                vady << (r.ukazuje ? QStringLiteral("the layout does not show what was made there")
                                   : QStringLiteral("the layout shows a layer it hid"));
            klavesaV(f, Qt::Key_Z, Qt::ControlModifier);
            const QByteArray zpet = Obsah(z);
            if (zpet != pred) vady << QStringLiteral("Ctrl+Z does not give back the project: ") + Rozdil(*z.Projekt, zpet, pred);
            if (Vyber(*p) != vyberPred) vady << QStringLiteral("Ctrl+Z does not give back the selection");
            if (CoUkazujiOkna(*p) != obsahPred) vady << QStringLiteral("Ctrl+Z does not give back what the windows show");
            klavesaV(f, Qt::Key_Backspace, Qt::AltModifier);
            const QByteArray znovu = Obsah(z);
            if (znovu != po) vady << QStringLiteral("Alt+Backspace does not give back what the command made: ") + Rozdil(*z.Projekt, znovu, po);
            // What comes back is selected as the command left it: the layout shows it again.
            if (Vyber(*p) != vyberPo) vady << QStringLiteral("Alt+Backspace does not give back the selection");
            klavesaV(f, Qt::Key_Z, Qt::ControlModifier);
        }
        for (const QString &v : vady) chyby << kde + QStringLiteral(": ") + v;
        if (!vady.isEmpty() || Obsah(z) != pred) ASSERT_TRUE(z.OtevriZnovu()) << "the garden did not open again after " << r.popis;
    }
    std::printf("drawn and pasted in a layout that hides the working layer: %zu rows; %lld ms\n", vRozvrzeni.size(),
                static_cast<long long>(casRozvrzeni.elapsed()));

    // A 3D view of the layout selected in its window, the layer dialog (Ctrl+W) opened on it:
    // each item of its list's pop-up menu clicked over the view's layer, nested dialogs
    // answered with OK and questions with "Ano", the dialog closed with Esc. Whatever the item
    // changed, Ctrl+Z in the layout's window gives back the project byte for byte.
    {
        QElapsedTimer casMenu;
        casMenu.start();
        dveVrstvy();
        tProjekt *p = z.Projekt;
        TZobrazeniForm *f = rozvrzeni();
        ASSERT_TRUE(f);
        auto *rt = dynamic_cast<tRozvrzeniTisku *>(f->Okno().Info.fRozvrzeniTisku_RT);
        ASSERT_TRUE(rt);
        const auto vyberPohled = [&] {
            z.Aktivuj(f);
            p->Deselect(f);
            for (int i = 0; i < rt->Prvky.Count(); ++i)
                if (tObjektHT *e = rt->Prvky.GetItem(i); e && e->WhoAmI(nullptr, p) == kpPohledVTisku) {
                    p->Select(e, f, true);
                    return true;
                }
            return false;
        };
        // The list's pop-up menu over its current row, an item clicked there by the pointer.
        const auto nabidka = [](QDialog &d, const std::function<bool(QMenu &)> &coVMenu) {
            auto *g = d.findChild<QTableView *>();
            if (!g) return false;
            const QPoint bod = g->visualRect(g->currentIndex()).center();
            bool hotovo = false;
            QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!menu) return;
                hotovo = coVMenu(*menu);
                if (menu->isVisible()) menu->close();
            });
            QContextMenuEvent u(QContextMenuEvent::Mouse, bod, g->viewport()->mapToGlobal(bod));
            QApplication::sendEvent(g->viewport(), &u);
            QCoreApplication::processEvents();
            return hotovo;
        };
        ASSERT_TRUE(vyberPohled()) << "the first layout holds no 3D view";
        QStringList polozky;
        z.Spust(QStringLiteral("aVrstva"), [&](QDialog &d) {
            nabidka(d, [&](QMenu &m) {
                for (QAction *a : m.actions())
                    if (!a->isSeparator() && a->isVisible() && a->isEnabled() && !a->menu()) polozky << a->text();
                return true;
            });
            d.reject();
        });
        ASSERT_GE(polozky.size(), 10) << polozky.join(QStringLiteral(", ")).toStdString();
        int zmenilo = 0;
        for (const QString &polozka : polozky) {
            dveVrstvy();
            p = z.Projekt;
            f = rozvrzeni();
            rt = f ? dynamic_cast<tRozvrzeniTisku *>(f->Okno().Info.fRozvrzeniTisku_RT) : nullptr;
            ASSERT_TRUE(rt);
            const QString kde = QStringLiteral("layout, a 3D view selected | Ctrl+W, \"%1\" from the list's menu, Esc").arg(polozka);
            if (!vyberPohled()) {
                chyby << kde + QStringLiteral(": the 3D view could not be selected");
                continue;
            }
            w.UpravMenu();
            const QByteArray pred = Obsah(z);
            const int krokuPred = p->UndoZaznamy.AktPozice;
            z.Vnorene = [](QDialog &n) {
                tZahradaVHlavnimOkne::KlikniOk(n);
                return true;
            };
            for (int i = 0; i < 4; ++i) z.Zpravy.odpovedi.push_back(1);
            bool kliknuto = false;
            z.Spust(QStringLiteral("aVrstva"), [&](QDialog &d) {
                kliknuto = nabidka(d, [&](QMenu &m) {
                    for (QAction *a : m.actions())
                        if (a->text() == polozka && a->isEnabled()) {
                            QTest::mouseClick(&m, Qt::LeftButton, Qt::NoModifier, m.actionGeometry(a).center());
                            return true;
                        }
                    return false;
                });
                if (d.isVisible()) QTest::keyClick(&d, Qt::Key_Escape);
                if (d.isVisible()) d.reject();
            });
            z.Vnorene = {};
            z.Zpravy.odpovedi.clear();
            QCoreApplication::processEvents();
            if (!kliknuto) {
                chyby << kde + QStringLiteral(": the item could not be clicked");
                continue;
            }
            // Copies of a layer's plan elements are a step of the plan: the layout's window
            // tells the user to take it back there, and the plan's Ctrl+Z does.
            const bool kopiePlanu = QString(polozka).remove(QLatin1Char('&')) == QStringLiteral("Přidat kopii...");
            auto *plan = dynamic_cast<TZobrazeniForm *>(z.Okna[0].okno);
            if (kopiePlanu) {
                // The user has the plants renumbered (Shift+F6 in the plan): the numbering now
                // counts the copied plants too, and undo must give the counts of before back.
                z.Aktivuj(plan);
                klavesaV(plan, Qt::Key_F6, Qt::ShiftModifier);
                z.Aktivuj(f);
            }
            const QByteArray po = Obsah(z);
            if (po == pred) continue;
            ++zmenilo;
            const int kroku = p->UndoZaznamy.AktPozice - krokuPred;
            // Deleting a layer clears the undo history, as its question tells.
            if (p->UndoZaznamy.AktPozice == 0 && krokuPred > 0) {
                ASSERT_TRUE(z.OtevriZnovu());
                continue;
            }
            if (kroku <= 0) chyby << kde + QStringLiteral(": changes the project and takes no undo step");
            z.Zpravy.zaznamy.clear();
            for (int i = 0; i < kroku; ++i) klavesaV(f, Qt::Key_Z, Qt::ControlModifier);
            TZobrazeniForm *zpetV = f;
            if (kopiePlanu) {
                bool odkaz = false;
                for (const auto &zz : z.Zpravy.zaznamy) odkaz = odkaz || zz.text.contains(QStringLiteral("v jiném okně"));
                if (!odkaz) chyby << kde + QStringLiteral(": Ctrl+Z in the layout does not send the user to the plan");
                zpetV = plan;
                z.Aktivuj(plan);
                for (int i = 0; i < kroku; ++i) klavesaV(plan, Qt::Key_Z, Qt::ControlModifier);
            }
            // The layout's legend has counted the copied plants by now as well: their counts
            // in the plants' numbering go back with them.
            if (const QByteArray zpet = Obsah(z); kroku > 0 && zpet != pred) {
                chyby << kde + QStringLiteral(": Ctrl+Z does not give back the project: ") + Rozdil(*z.Projekt, zpet, pred);
            } else if (kroku > 0) {
                // Alt+Backspace where Ctrl+Z was pressed brings the change back whole, and
                // Ctrl+Z takes it back again.
                for (int i = 0; i < kroku; ++i) klavesaV(zpetV, Qt::Key_Backspace, Qt::AltModifier);
                if (const QByteArray znovu = Obsah(z); znovu != po)
                    chyby << kde + QStringLiteral(": Alt+Backspace does not bring the change back: ") + Rozdil(*z.Projekt, znovu, po);
                for (int i = 0; i < kroku; ++i) klavesaV(zpetV, Qt::Key_Z, Qt::ControlModifier);
                if (kopiePlanu) {
                    // The numbering given back is the one the plan had: renumbering it now
                    // changes nothing, or is a step Ctrl+Z takes back.
                    const int krokuZpet = p->UndoZaznamy.AktPozice;
                    klavesaV(plan, Qt::Key_F6, Qt::ShiftModifier);
                    if (const QByteArray precislovano = Obsah(z); precislovano != pred) {
                        if (p->UndoZaznamy.AktPozice == krokuZpet)
                            chyby << kde + QStringLiteral(": Shift+F6 after Ctrl+Z changes the project and takes no undo step: ") +
                                         Rozdil(*z.Projekt, precislovano, pred);
                        klavesaV(plan, Qt::Key_Z, Qt::ControlModifier);
                    }
                }
                if (const QByteArray zpet = Obsah(z); zpet != pred)
                    chyby << kde + QStringLiteral(": Ctrl+Z after Alt+Backspace does not give back the project: ") + Rozdil(*z.Projekt, zpet, pred);
            }
            if (Obsah(z) != pred) ASSERT_TRUE(z.OtevriZnovu()) << "the garden did not open again after " << kde.toStdString();
        }
        EXPECT_GE(zmenilo, 5) << "the menu's items changed too little to test their undo";
        std::printf("the layer dialog's menu over a layout's 3D view: %lld items; %lld ms\n", static_cast<long long>(polozky.size()),
                    static_cast<long long>(casMenu.elapsed()));
    }

    // The plants' age, the month and the sun's time of day are the drawing's and saved with
    // it. In the plan, a layout and the terrain's window: the keypad's "+" and "-" (a year),
    // with Ctrl (a month), "O půl hodiny později/dříve" from the menu, and a click on the
    // panes "Stáří", "Měsíc" and "Čas" with a value changed in the dialog each opens. Each
    // press is an undo step of its own: Ctrl+Z takes back the presses one by one, byte for
    // byte, with the panes showing the values again; Alt+Backspace brings them back.
    const auto naPanel = [&](const char *panel) {
        return [&w, nazev = QString::fromLatin1(panel)] {
            auto *l = w.findChild<QLabel *>(nazev);
            if (l) QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, l->rect().center());
        };
    };
    TZobrazeniForm *aktivni = nullptr;
    const auto klavesaData = [&](Qt::Key k, Qt::KeyboardModifiers m) {
        return [&, k, m] {
            w.activateWindow();
            EXPECT_TRUE(Cekani::Aktivni(&w));
            QTest::keyClick(aktivni->PaintBox(), k, m);
        };
    };
    // The dialog's field the click put the focus in, as the user finds it there.
    const auto vZamerenem = [](const std::function<bool(QWidget *)> &zmena) {
        return [zmena](QDialog &d) {
            d.activateWindow();
            const bool ok = Cekani::Dockej([&] { return QApplication::activeWindow() == &d; }) && QApplication::focusWidget() &&
                            zmena(QApplication::focusWidget());
            tZahradaVHlavnimOkne::KlikniOk(d);
            return ok;
        };
    };
    const std::vector<tZmenaData> vData{
        {"keypad \"+\" twice", klavesaData(Qt::Key_Plus, Qt::KeypadModifier), {}, 2},
        {"keypad \"-\"", klavesaData(Qt::Key_Minus, Qt::KeypadModifier), {}},
        {"Ctrl and keypad \"+\" twice", klavesaData(Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier), {}, 2},
        {"Ctrl and keypad \"-\"", klavesaData(Qt::Key_Minus, Qt::KeypadModifier | Qt::ControlModifier), {}},
        {"\"O půl hodiny později\" from the menu", [&] { z.Spust(QStringLiteral("aPridatCas")); }, {}},
        {"\"O půl hodiny dříve\" from the menu", [&] { z.Spust(QStringLiteral("aUbratCas")); }, {}},
        {"a click on the pane \"Stáří\", another age typed, OK", naPanel("Stari"), JineStariAOk},
        {"a click on the pane \"Měsíc\", another month chosen, OK", naPanel("Mesic"),
         vZamerenem([](QWidget *f) {
             auto *c = qobject_cast<QComboBox *>(f);
             if (!c) return false;
             const int pred = c->currentIndex();
             QTest::keyClick(c, pred == c->count() - 1 ? Qt::Key_Up : Qt::Key_Down);
             return c->currentIndex() != pred;
         })},
        {"a click on the pane \"Čas\", Alt+H and another hour, OK", naPanel("Cas"), JinaHodinaAOk},
    };
    const auto panely = [&] {
        return QStringList{w.TextPanelu(QStringLiteral("Stari")), w.TextPanelu(QStringLiteral("Mesic")), w.TextPanelu(QStringLiteral("Cas"))};
    };
    QElapsedTimer casData;
    casData.start();
    int radkuData = 0;
    for (size_t oi : {size_t(0), size_t(1), z.Okna.size() - 1}) {
        for (const tZmenaData &r : vData) {
            ASSERT_LT(oi, z.Okna.size());
            const QString kde = z.Okna[oi].nazev + QStringLiteral(" | ") + QString::fromUtf8(r.popis);
            if (qEnvironmentVariableIsSet("ZPET_LADIT")) std::fprintf(stderr, "date: %s\n", qPrintable(kde));
            tProjekt *p = z.Projekt;
            aktivni = dynamic_cast<TZobrazeniForm *>(z.Okna[oi].okno);
            ASSERT_TRUE(aktivni);
            z.Aktivuj(aktivni);
            p->Deselect(aktivni);
            w.UpravMenu();
            ++radkuData;
            const QByteArray pred = Obsah(z);
            const auto klavesa = [&](Qt::Key k, Qt::KeyboardModifier m) {
                w.activateWindow();
                EXPECT_TRUE(Cekani::Aktivni(&w));
                QTest::keyClick(aktivni->PaintBox(), k, m);
            };
            const QStringList vady = ZmenaDataZpetAZnovu(
                z, r, panely, {}, [&] { klavesa(Qt::Key_Z, Qt::ControlModifier); },
                [&] { klavesa(Qt::Key_Backspace, Qt::AltModifier); }, QString());
            for (const QString &v : vady) chyby << kde + QStringLiteral(": ") + v;
            if (!vady.isEmpty() || Obsah(z) != pred)
                ASSERT_TRUE(z.OtevriZnovu()) << "the garden did not open again after " << kde.toStdString();
        }
    }
    std::printf("the age, the month and the time of day by keys, menu and panes: %d rows; %lld ms\n", radkuData,
                static_cast<long long>(casData.elapsed()));
    // The surveyed points of the measuring line: the line selected and shown whole (F3), two
    // points are added by clicks beside it; then the last point, clicked, goes with the key E,
    // and so does the one left after it (the list empties). Each removal is one step: Ctrl+Z
    // gives back the project byte for byte, Alt+Backspace what the key made.
    {
        tProjekt *p = z.Projekt;
        auto *plan = dynamic_cast<TZobrazeniForm *>(z.Okna.front().okno);
        ASSERT_TRUE(plan);
        QWidget *plocha = plan->PaintBox();
        const auto px = [&](double x, double y) {
            double a = 0, b = 0;
            plan->Platno().TransMonXyDouble(x, y, a, b);
            return QPoint(int(std::lround(a)), int(std::lround(b)));
        };
        const auto klik = [&](QPoint kde) {
            QTest::mousePress(plocha, Qt::LeftButton, Qt::NoModifier, kde);
            QTest::mouseRelease(plocha, Qt::LeftButton, Qt::NoModifier, kde, 30);
            QCoreApplication::processEvents();
        };
        tObjektHT *primka = nullptr;
        for (int i = 0; i < p->VsechnyPrvky.Count() && !primka; ++i)
            if (tObjektHT *e = p->VsechnyPrvky.GetItem(i); e && e->WhoAmI(nullptr, p) == kpMerickaPrimka) primka = e;
        ASSERT_TRUE(primka) << "the garden has no measuring line";
        ASSERT_EQ(primka->DejPocetBodu(1), 0) << "the garden's measuring line holds surveyed points already";
        const int32_t idPrimky = primka->IdPrvku();
        z.Aktivuj(plan);
        p->Deselect(plan);
        p->Select(primka, plan, true);
        z.Spust(QStringLiteral("aZobrazitVybrane"));
        const tBod a0 = primka->DejAbsBodCary(0, 0), a1 = primka->DejAbsBodCary(0, 1);
        // Beside the line, a fifth of its length aside, at two fifths and three fifths of it.
        const double dx = a1.xx - a0.xx, dy = a1.yy - a0.yy;
        for (double t : {0.4, 0.6}) klik(px(a0.xx + t * dx + 0.2 * dy, a0.yy + t * dy - 0.2 * dx));
        ASSERT_EQ(primka->DejPocetBodu(1), 2) << "two clicks beside the selected measuring line did not add two points";
        for (int bodu = 2; bodu > 0; --bodu) {
            const QString kde = QStringLiteral("measuring line, key E on its last surveyed point of %1").arg(bodu);
            const tBod b = primka->DejAbsBodCary(1, bodu - 1);
            klik(px(b.xx, b.yy));
            if (p->BodPrvek != primka || p->BodCara != 1 || p->BodBod != bodu - 1) {
                chyby << kde + QStringLiteral(": a click on the point does not make it the active one");
                break;
            }
            const QByteArray pred = Obsah(z);
            const int krokuPred = p->UndoZaznamy.AktPozice;
            klavesaV(plan, Qt::Key_E, Qt::NoModifier);
            const QByteArray po = Obsah(z);
            if (primka->DejPocetBodu(1) != bodu - 1) {
                chyby << kde + QStringLiteral(": the point was not removed");
                break;
            }
            if (p->UndoZaznamy.AktPozice != krokuPred + 1) {
                chyby << kde + QStringLiteral(": the removal took no undo step");
                break;
            }
            klavesaV(plan, Qt::Key_Z, Qt::ControlModifier);
            if (const QByteArray zpet = Obsah(z); zpet != pred)
                chyby << kde + QStringLiteral(": Ctrl+Z does not give back the project: ") + Rozdil(*z.Projekt, zpet, pred);
            klavesaV(plan, Qt::Key_Backspace, Qt::AltModifier);
            if (const QByteArray znovu = Obsah(z); znovu != po)
                chyby << kde + QStringLiteral(": Alt+Backspace does not give back what the key made: ") + Rozdil(*z.Projekt, znovu, po);
            // The undo step gave back new objects in place of the line.
            primka = p->VsechnyPrvky.NajdiPrvek(idPrimky);
            ASSERT_TRUE(primka);
        }
    }
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}
