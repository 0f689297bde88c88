// Every command of the main window that changes the sample garden, run as its menu item runs
// it in the garden's plan, layout and terrain windows (with no selection, else the first
// selection of one or two elements of a kind that enables it), its dialogs answered with OK:
// "Zpět" gives back the project byte for byte as it saves, with the selection and every
// window as before, and "Opakovat" gives back the project byte for byte as the command left it.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "ZahradaVHlavnimOkne.h"
#include "shell/Akce.h"

namespace {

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
    {QStringLiteral("a3DOn"), "opens a 3D window"},
    {QStringLiteral("aUndo"), "the sweep's own step back"},
    {QStringLiteral("aRedo"), "the sweep's own step forward"},
    {QStringLiteral("aNoveOknoAxonometrie"), "opens a 3D window"},
    {QStringLiteral("aNoveOknoPerspektiva"), "opens a 3D window"},
    {QStringLiteral("aNapovedaObsah"), "opens the help outside the program"},
    {QStringLiteral("aNapovedaRejstrik"), "opens the help outside the program"},
    {QStringLiteral("aNapovedaJakPouzivat"), "opens the help outside the program"},
    {QStringLiteral("aGpsMojePozice"), "needs a GPS position"},
    {QStringLiteral("aGpsPresunoutPrvek"), "needs a GPS position"},
};

std::vector<int32_t> Vyber(const tProjekt &p) {
    std::vector<int32_t> ids;
    for (int i = 0; i < p.Vyber.Count(); ++i)
        if (const tObjektHT *e = p.Vyber.GetItem(i)) ids.push_back(e->IdPrvku());
    std::sort(ids.begin(), ids.end());
    return ids;
}

QString Rozdil(const QByteArray &a, const QByteArray &b) {
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return QStringLiteral("%1 bytes against %2, first difference at byte %3").arg(a.size()).arg(b.size()).arg(i);
}

} // namespace

TEST(ZpetVpred, EveryCommandThatChangesTheProjectUndoesAndRedoesByteForByte) {
    QElapsedTimer cas;
    cas.start();
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    tProjekt *p = z.Projekt;
    THlavniOkno &w = *z.Hlavni;
    QStringList chyby;
    int spusteno = 0, zmenilo = 0;
    std::set<QString> zmenene;

    for (const auto &o : z.Okna) {
        tPrvky *prvky = o.okno->Okno().Prvky;
        // The selections, held by id (undo puts new objects in place of the elements it gives
        // back): none, then one element of each kind the window shows and two of a kind.
        std::vector<std::pair<QString, std::vector<int32_t>>> vybery{{QStringLiteral("nothing selected"), {}}};
        {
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
            z.Aktivuj(o.okno);
            p->Deselect(o.okno);
            for (int32_t id : ids)
                if (tObjektHT *e = prvky ? prvky->NajdiPrvek(id) : nullptr) p->Select(e, o.okno, true);
            w.UpravMenu();
        };
        for (const tPopisAkce &popis : Akce::Vsechny()) {
            const QString nazev = QString::fromLatin1(popis.Nazev);
            QAction *a = w.Akce(nazev);
            if (!a || kVynechat.count(nazev)) continue;
            const QString *vyberAkce = nullptr;
            for (const auto &[popisVyberu, ids] : vybery) {
                vyber(ids);
                if (a->isEnabled()) {
                    vyberAkce = &popisVyberu;
                    break;
                }
            }
            if (!vyberAkce) continue;
            const QString kde = o.nazev + QStringLiteral(" | ") + nazev + QStringLiteral(" (") + *vyberAkce + QLatin1Char(')');
            ++spusteno;
            if (qEnvironmentVariableIsSet("ZPET_LADIT")) std::fprintf(stderr, "command: %s\n", qPrintable(kde));
            std::set<QWidget *> predTim;
            for (QWidget *t : QApplication::topLevelWidgets())
                if (t->isVisible()) predTim.insert(t);
            const std::vector<IFormularOkna *> oknaPred = p->Okna();
            const QByteArray pred = z.Ulozeno();
            const std::vector<int32_t> vyberPred = Vyber(*p);
            z.Spust(nazev);
            // A toggle goes back to where it was; a tool waiting for clicks ends.
            if (a->isCheckable() && a->isEnabled()) z.Spust(nazev);
            if (auto *ow = dynamic_cast<QWidget *>(o.okno); ow && ow->isVisible()) QTest::keyClick(ow, Qt::Key_Escape);
            // Windows it opened are closed: they are views, not the project.
            for (QWidget *t : QApplication::topLevelWidgets())
                if (t->isVisible() && !predTim.count(t) && t != &w && !qobject_cast<QMenu *>(t)) t->close();
            for (IFormularOkna *n : std::vector<IFormularOkna *>(p->Okna()))
                if (std::find(oknaPred.begin(), oknaPred.end(), n) == oknaPred.end())
                    if (auto *nw = dynamic_cast<QWidget *>(n)) nw->close();
            QCoreApplication::processEvents();
            ASSERT_TRUE(std::find(p->Okna().begin(), p->Okna().end(), o.okno) != p->Okna().end()) << kde.toStdString();
            const QByteArray po = z.Ulozeno();
            if (po == pred) continue;
            ++zmenilo;
            z.Aktivuj(o.okno);
            z.Spust(QStringLiteral("aUndo"));
            const QByteArray zpet = z.Ulozeno();
            if (zpet != pred) chyby << kde + QStringLiteral(": undo does not give back the project: ") + Rozdil(zpet, pred);
            if (Vyber(*p) != vyberPred) chyby << kde + QStringLiteral(": undo does not give back the selection");
            if (p->Okna() != oknaPred) chyby << kde + QStringLiteral(": undo does not give back the windows");
            z.Spust(QStringLiteral("aRedo"));
            const QByteArray znovu = z.Ulozeno();
            if (znovu != po) chyby << kde + QStringLiteral(": redo does not give back what the command made: ") + Rozdil(znovu, po);
            // The next command starts from the garden again.
            z.Spust(QStringLiteral("aUndo"));
            zmenene.insert(nazev);
        }
        p->Deselect(o.okno);
    }
    std::printf("undo and redo: %d commands run in %zu windows, %d changed the project (%zu distinct), in %lld ms\n", spusteno,
                z.Okna.size(), zmenilo, zmenene.size(), static_cast<long long>(cas.elapsed()));
    EXPECT_GT(zmenilo, 20);
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}
