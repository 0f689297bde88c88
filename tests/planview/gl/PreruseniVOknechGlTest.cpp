// A long drawing on the X server and the user's input from outside the program, as the
// window system delivers it: a wheel turn or a quick click over the window interrupts the
// drawing at its next check, although both are over before any check could see a button
// held; a click beside the program's windows or a bare shift does not.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <cmath>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include "canvas/Grafika.h"
#include "common/Cekani.h"

namespace {

// Input from outside needs the X server the test runs under (as for the other window tests
// of this program).
const bool kPlatformaXPreruseni = [] {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

// Runs xdotool with the arguments; true when it did its work.
bool Xdotool(const QStringList &argumenty) { return QProcess::execute(QStringLiteral("xdotool"), argumenty) == 0; }

// A drawing that sends the input at its start and then draws on until a check reports
// input or the limit runs out; true when it was interrupted.
bool KresliSVstupem(QWidget *okno, const QStringList &vstup, qint64 limitMs) {
    Grafika::tProbihaKresleni kresleni;
    EXPECT_TRUE(Xdotool(vstup)) << qPrintable(vstup.join(u' '));
    const int maska = Grafika::ZjistiMaskuKontrolyVstupu(1 << 20);
    QElapsedTimer cas;
    cas.start();
    volatile double soucet = 0;
    for (int i = 0;; ++i) {
        soucet = soucet + std::sqrt(double(i));  // the drawing's work
        bool preruseno = false;
        if (((i + 1) & maska) == 0) {
            const bool ceka = Grafika::InputPending(okno, preruseno);
            EXPECT_EQ(ceka, preruseno);
            if (ceka) return true;
            if (cas.elapsed() > limitMs) return false;
        }
    }
}

}  // namespace

TEST(PreruseniVOknech, KoleckoAKlikZvenkuPreruseKresleni) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs the X server";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty());
    QWidget okno;
    okno.setWindowTitle(QStringLiteral("Kresleni"));
    okno.setGeometry(100, 100, 300, 200);
    okno.show();
    ASSERT_TRUE(Cekani::Ukazano(&okno));
    okno.activateWindow();
    // Over the window, and beside it where no window of the program is.
    const QPoint nad = okno.mapToGlobal(QPoint(150, 100)), mimo(900, 700);
    const auto najet = [](QPoint b) {
        return QStringList{QStringLiteral("mousemove"), QString::number(b.x()), QString::number(b.y())};
    };
    ASSERT_TRUE(Xdotool(najet(nad)));

    // What must interrupt: the check keeps waiting for it (the limit only guards the test
    // against a drawing that is never interrupted).
    constexpr qint64 kNejdeleMs = 20000;
    struct {
        const char *nazev;
        QStringList vstup;
    } prerusi[] = {
        {"kolecko dolu", {"click", "5"}},
        {"kolecko nahoru", {"click", "4"}},
        {"rychly klik levym", {"click", "1"}},
        {"rychly klik pravym", {"click", "3"}},
    };
    for (const auto &p : prerusi) {
        ASSERT_TRUE(Xdotool(najet(nad)));
        EXPECT_TRUE(KresliSVstupem(&okno, p.vstup, kNejdeleMs)) << p.nazev;
        QCoreApplication::sendPostedEvents();
    }

    // What must not: a drawing long enough for many checks goes on to its end.
    constexpr qint64 kZaMs = 300;
    struct {
        const char *nazev;
        QPoint kde;
        QStringList vstup;
    } neprerusi[] = {
        {"klik mimo okna programu", mimo, {"click", "1"}},
        {"kolecko mimo okna programu", mimo, {"click", "5"}},
        {"shift", nad, {"key", "shift"}},
    };
    for (const auto &p : neprerusi) {
        ASSERT_TRUE(Xdotool(najet(p.kde)));
        EXPECT_FALSE(KresliSVstupem(&okno, p.vstup, kZaMs)) << p.nazev;
        QCoreApplication::sendPostedEvents();
    }
}
