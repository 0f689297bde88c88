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
#include <functional>
#include <memory>
#include <optional>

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

}  // namespace Benchmark
