// Start-up time: the program block (the data files and catalogues of the sample data, then
// the main window up to its first show) beside a bare QMainWindow shown the same way in the
// same run. Run offscreen: QT_QPA_PLATFORM=offscreen build/bench/bench_startup
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolButton>
#include <QTemporaryDir>
#include <cstdio>

#include "CestyBuildu.h"
#include "tests/common/Registrovano.h"
#include "core/ConfigDat.h"
#include "core/Slozky.h"
#include "project/SluzbyProjektu.h"
#include "shell/ui/HlavniOkno.h"
#include "shell/ui/Start.h"
#include "shell/Novinky.h"
#include "shell/ui/NovinkyForm.h"
#include <QPlainTextEdit>
#include "core/Stream.h"
#include "elements/landscape/Komunikace.h"
#include "project/Projekt.h"
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {
void Kopiruj(const QString &z, const QString &kam) {
    QDir().mkpath(kam);
    for (const QFileInfo &fi : QDir(z).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (fi.isDir()) Kopiruj(fi.filePath(), kam + "/" + fi.fileName());
        else QFile::copy(fi.filePath(), kam + "/" + fi.fileName());
    }
}

// A project of paths and paved areas with one plan window, as its file's bytes.
QByteArray VelkyProjekt(int pocet) {
    auto p = std::make_unique<tProjekt>();
    std::vector<tVrchol> v;
    for (int i = 0; i < pocet; ++i) {
        const double x = (i % 300) * 2.0, y = (i / 300) * 2.0;
        tLomenice *e = i % 2 ? static_cast<tLomenice *>(new tCesta(p.get())) : new tZpevnenaPlocha(p.get());
        e->X = x;
        e->Y = y;
        if (i % 2) v = {{0, 0, 0}, {1.5, 0.5, 1}, {3, 0, 0}};
        else {
            v.clear();
            for (int k = 0; k < 6; ++k) v.push_back({0.7 * std::cos(-k * M_PI / 3), 0.7 * std::sin(-k * M_PI / 3), 0});
        }
        e->OdstranCary();
        e->VytvorCaru(int(v.size()), v.data(), i % 2 ? 0xF003 : 0xF00B);
        e->SetIdPrvku(i + 1);
        p->VsechnyPrvky.Add(e);
    }
    p->NazevSouboru = SlozkaProjektu + "Zahrada.prj";
    p->VytvorNoveOkno_Pudorys();
    TMemoryStream m;
    p->Put(m);
    // Closed as the program closes a project: its plan window (a real one, in the main window's
    // frame) goes with it, rather than outliving it.
    p->Zaviram_Neukladat = true;
    p->Zavri();
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QByteArray(m.Memory(), int(m.Size()));
}

// One open of the file (as "&Otevřít..." opens it, or as the recovery opens a copy), then the
// project closed; the milliseconds of the open.
double JednoOtevreni(THlavniOkno &w, const QString &soubor, bool obnova) {
    QElapsedTimer t;
    t.start();
    w.FileOpen0(soubor, obnova);
    const double ms = t.nsecsElapsed() / 1e6;
    tProjekt *p = w.AktivniProjekt();
    // An open that read less than the whole project measured nothing.
    if (!p || p->VsechnyPrvky.Count() != 100000) {
        std::fprintf(stderr, "the project was not opened whole (%d elements)\n", p ? p->VsechnyPrvky.Count() : -1);
        std::exit(1);
    }
    // Closed as "&Zavřít" closes it: the project of the active window, which its window is once
    // the user has it in front (the frame activates a new window from the event loop, which a
    // benchmark does not wait for).
    p->Zaviram_Neukladat = true;
    if (!p->Okna().empty()) w.NastavAktivniOkno(p->Okna().front());
    w.ProvedAkci(QStringLiteral("aZavrit"));
    // The closed project's windows go as the program's event loop lets them go (deferred):
    // before the next open, and before the main window itself goes, which would otherwise
    // free windows whose project is gone.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (w.PocetProjektu() != 0) {
        std::fprintf(stderr, "the project opened was not closed (%d projects open)\n", w.PocetProjektu());
        std::exit(1);
    }
    return ms;
}

// Shows the window and waits until the platform has it exposed.
void Zobraz(QWidget &w) {
    w.show();
    for (int i = 0; i < 100 && !w.isVisible(); ++i) QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}
} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString vzorek = QStringLiteral(HORTANA_BINARY_DIR) + "/sample-data";
    if (!QFile::exists(vzorek + "/Dreviny.dat")) {
        std::fprintf(stderr, "the sample data is missing: %s\n", qPrintable(vzorek));
        return 1;
    }
    QTemporaryDir dir;
    Kopiruj(vzorek, dir.path() + "/data");
    SlozkaDat = dir.path() + "/data/";
    SlozkaTextur = SlozkaDat + "Textury/";
    SlozkaAutoSave = dir.path() + "/autosave/";
    SlozkaProjektu = dir.path() + "/projekty/";
    // The news of this version count as seen: the first show measured is an ordinary start's.
    {
        QFile verze(SlozkaDat + "HTW.VER");
        if (verze.open(QIODevice::WriteOnly)) verze.write("627\r\n");
    }

    // The bare window first, so that the platform's own first-window cost is not ours.
    QElapsedTimer t;
    t.start();
    {
        QMainWindow holy;
        holy.resize(1024, 768);
        Zobraz(holy);
    }
    const double holeOkno = t.nsecsElapsed() / 1e6;

    t.restart();
    if (!Start::NactiData()) return 1;
    const double data = t.nsecsElapsed() / 1e6;
    double okno = 0;
    {
        // The project file's elements, records and plan windows come from the program's
        // registrations, made before the main window as at the program's start: a window the
        // main window made before them would not be among its windows, and would outlive its
        // project.
        const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Projekt,
                            tKrokRegistrace::PodkladyDxf, tKrokRegistrace::OknaPlanu, tKrokRegistrace::RostlinyProjektu,
                            tKrokRegistrace::Sestavy>
            registrace;
        QElapsedTimer o;
        o.start();
        THlavniOkno w;
        Zobraz(w);
        w.PoPrvnimZobrazeni();
        okno = o.nsecsElapsed() / 1e6;

        // A crashed session's copy of 100,000 elements recovered, against the same bytes opened
        // as a file; the best of five each, alternating.
        QDir().mkpath(SlozkaProjektu);
        QDir().mkpath(SlozkaAutoSave);
        const QByteArray bajty = VelkyProjekt(100000);
        const QString soubor = SlozkaProjektu + "Zahrada.prj", kopie = SlozkaAutoSave + "ABCDEFGH - Zahrada.!prj";
        const auto zapis = [&bajty](const QString &f) {
            QFile z(f);
            return z.open(QIODevice::WriteOnly) && z.write(bajty) == bajty.size();
        };
        if (!zapis(soubor)) return 1;
        double otevreni = 1e300, obnova = 1e300;
        for (int i = 0; i < 5; ++i) {
            otevreni = std::min(otevreni, JednoOtevreni(w, soubor, false));
            // The recovery takes its copy over (the project saves under its own name later and
            // the copy goes): each recovery gets a fresh copy, written outside the measurement.
            if (!zapis(kopie)) return 1;
            obnova = std::min(obnova, JednoOtevreni(w, kopie, true));
        }
        std::printf("recovery of a 100,000-element copy: %.1f ms, the same file opened: %.1f ms (%.2fx, goal 1.1x) -> %s\n",
                    obnova, otevreni, obnova / otevreni, obnova <= 1.1 * otevreni ? "met" : "NOT met");
        std::fflush(stdout);
        // The window closes as the program's end closes it, while the registrations live.
        w.close();
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // The status bar's buttons: the main window made and shown to its first paint with them,
    // against the same window whose status-bar buttons are hidden before the show (so neither
    // laid out nor painted); the best of five each, alternating.
    {
        double s = 1e300, bez = 1e300;
        for (int i = 0; i < 10; ++i) {
            const bool skryt = i % 2;
            QElapsedTimer o;
            o.start();
            THlavniOkno w;
            if (skryt)
                for (QToolButton *b : w.statusBar()->findChildren<QToolButton *>()) b->hide();
            Zobraz(w);
            w.statusBar()->repaint();
            const double ms = o.nsecsElapsed() / 1e6;
            (skryt ? bez : s) = std::min(skryt ? bez : s, ms);
        }
        std::printf("main window to first paint: %.1f ms with the status-bar buttons, %.1f ms without (%+.1f ms)\n", s,
                    bez, s - bez);
    }
    const double celkem = data + okno;
    Start::Uvolni();

    // A second bare window, to see the platform's warm cost.
    t.restart();
    {
        QMainWindow holy;
        holy.resize(1024, 768);
        Zobraz(holy);
    }
    const double holeOkno2 = t.nsecsElapsed() / 1e6;
    std::printf("program block to first show: %.1f ms (data %.1f ms, main window %.1f ms)\n", celkem, data, okno);
    std::printf("bare QMainWindow shown:       %.1f ms (first), %.1f ms (second)\n", holeOkno, holeOkno2);
    std::printf("goal: under 500 ms -> %s\n", celkem < 500 ? "met" : "NOT met");

    // The news window filled from 5,000 lines, against the same text put into a bare text box.
    {
        QStringList radky;
        for (int i = 0; radky.size() < 5000; ++i) {
            radky << QStringLiteral("$%1\t%2. 1. 2026").arg(700 - i).arg(i % 28 + 1);
            for (int k = 0; k < 24; ++k)
                radky << QStringLiteral("+ Změna %1 verze %2: nová funkce, která se týká kreslení a tisku.").arg(k).arg(i);
        }
        const QString soubor = dir.path() + "/Novinky.txt";
        QFile f(soubor);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write(radky.join(QStringLiteral("\r\n")).toUtf8());
        f.close();
        TNovinkyForm okno(nullptr, soubor);
        QPlainTextEdit holy;
        const QString text = Novinky::Text(radky, 0, true);
        double novinky = 1e300, setPlain = 1e300;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer n;
            n.start();
            okno.Napln();
            novinky = std::min(novinky, n.nsecsElapsed() / 1e6);
            n.restart();
            holy.setPlainText(text);
            setPlain = std::min(setPlain, n.nsecsElapsed() / 1e6);
        }
        std::printf("news window from 5,000 lines: %.1f ms, QPlainTextEdit::setPlainText: %.1f ms (%.2fx, goal 1.5x) -> %s\n",
                    novinky, setPlain, novinky / setPlain, novinky <= 1.5 * setPlain ? "met" : "NOT met");
    }
    return 0;
}
