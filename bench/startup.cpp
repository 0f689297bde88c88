// Start-up time: the program block (the data files and catalogues of the sample data, then
// the main window up to its first show) beside a bare QMainWindow shown the same way in the
// same run. Run offscreen: QT_QPA_PLATFORM=offscreen build/bench/bench_startup
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTemporaryDir>
#include <cstdio>

#include "CestyBuildu.h"
#include "core/ConfigDat.h"
#include "core/Slozky.h"
#include "project/SluzbyProjektu.h"
#include "shell/ui/HlavniOkno.h"
#include "shell/ui/Start.h"

namespace {
void Kopiruj(const QString &z, const QString &kam) {
    QDir().mkpath(kam);
    for (const QFileInfo &fi : QDir(z).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (fi.isDir()) Kopiruj(fi.filePath(), kam + "/" + fi.fileName());
        else QFile::copy(fi.filePath(), kam + "/" + fi.fileName());
    }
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
        QElapsedTimer o;
        o.start();
        THlavniOkno w;
        Zobraz(w);
        w.PoPrvnimZobrazeni();
        okno = o.nsecsElapsed() / 1e6;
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
    return 0;
}
