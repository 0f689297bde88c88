#pragma once
// The program as its start sets it up, for the benchmarks that drive the main window: a copy of
// the sample data in a folder of its own, the registrations before and after the data are read,
// the plan's own dialogs, and the main window shown at 1280 × 800 and active; and the two waits
// such a benchmark times with.
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "CestyBuildu.h"
#include "bench/SlozkaAMedian.h"
#include "core/Slozky.h"
#include "project/DialogyProjektu.h"
#include "shell/ui/DialogyPlanu.h"
#include "shell/ui/HlavniOkno.h"
#include "shell/ui/Start.h"
#include "tests/common/Registrovano.h"

namespace Benchmark {

class tProgramProLavici {
public:
    tProgramProLavici() {
        if (!Start::NactiData()) return;
        fPoDatech.emplace();
        fPredchoziDialogy = DialogyProjektu::Nastav(&fDialogyPlanu);
        fOkno = std::make_unique<THlavniOkno>();
        fOkno->resize(1280, 800);
        fOkno->show();
        fOkno->activateWindow();
        for (int i = 0; i < 1000 && !(fOkno->isVisible() && QApplication::activeWindow() == fOkno.get()); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ~tProgramProLavici() {
        if (!fOkno) return;
        DialogyProjektu::Nastav(fPredchoziDialogy);
        Start::Uvolni();
    }
    tProgramProLavici(const tProgramProLavici &) = delete;
    tProgramProLavici &operator=(const tProgramProLavici &) = delete;

    // Null where the data could not be read.
    THlavniOkno *Okno() const { return fOkno.get(); }
    QString Slozka() const { return fSlozka.path(); }
    QString Ukazka() const { return fSlozka.path() + "/data/Ukazka.prj"; }

private:
    bool NastavSlozky() {
        Kopiruj(QStringLiteral(HORTANA_BINARY_DIR) + "/sample-data", fSlozka.path() + "/data");
        SlozkaDat = fSlozka.path() + "/data/";
        SlozkaTextur = SlozkaDat + "Textury/";
        SlozkaAutoSave = fSlozka.path() + "/autosave/";
        SlozkaProjektu = fSlozka.path() + "/";
        return true;
    }

    QTemporaryDir fSlozka;
    bool fSlozkyNastaveny = NastavSlozky();
    tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                  tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp, tKrokRegistrace::Geodezie,
                  tKrokRegistrace::PodkladyDxf, tKrokRegistrace::OknaPlanu>
        fPredDaty;
    std::optional<tRegistrovano<tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>> fPoDatech;
    tDialogyPlanu fDialogyPlanu;
    IDialogyProjektu *fPredchoziDialogy = nullptr;
    std::unique_ptr<THlavniOkno> fOkno;
};

// Until the event loop has answered everything posted so far: the window answers again. The
// milliseconds since t started.
inline double Odpoved(const QElapsedTimer &t) {
    bool hotovo = false;
    QTimer::singleShot(0, qApp, [&hotovo] { hotovo = true; });
    while (!hotovo) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return t.nsecsElapsed() / 1e6;
}

// Answers the next modal dialog with f once it shows.
inline void OdpovezDialogu(const std::function<void(QWidget *)> &f) {
    auto *casovac = new QTimer(qApp);
    casovac->setInterval(0);
    QObject::connect(casovac, &QTimer::timeout, qApp, [casovac, f] {
        QWidget *d = QApplication::activeModalWidget();
        if (!d || !d->isVisible()) return;
        casovac->stop();
        casovac->deleteLater();
        f(d);
    });
    casovac->start();
}

// One measured quantity of a plan: its name and the value of each run.
struct tRadek {
    const char *nazev;
    std::vector<double> hodnoty;
};

// The median of each quantity for every plan from the od-th on, with how it grew from the first
// of them to the last.
inline void TiskniRust(const char *nadpis, const std::vector<int> &prvku, const std::vector<std::vector<tRadek>> &tabulka,
                       size_t od = 0) {
    if (tabulka.size() < od + 2) return;
    std::printf("\n%-34s", nadpis);
    for (size_t j = od; j < prvku.size(); ++j) std::printf(" %10d", prvku[j]);
    std::printf("   growth first->last (elements x%.0f)\n", double(prvku.back()) / prvku[od]);
    for (size_t k = 0; k < tabulka.front().size(); ++k) {
        std::printf("%-34s", tabulka.front()[k].nazev);
        for (size_t j = od; j < tabulka.size(); ++j) std::printf(" %10.1f", Median(tabulka[j][k].hodnoty));
        const double a = Median(tabulka[od][k].hodnoty), b = Median(tabulka.back()[k].hodnoty);
        std::printf("   x%.1f\n", a > 0 ? b / a : 0.0);
    }
}

}  // namespace Benchmark
