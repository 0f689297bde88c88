// The program's entry point; it stays small: the shell does the real start-up.
#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "core/Chyby.h"
#include "core/Slozky.h"
#include "core/ui/QtDialogy.h"
#include "canvas/ui/InformaceOVyrobci.h"
#include "dialogs/features/ui/OblastTiskuForm.h"
#include "dialogs/features/ui/RostlinaForm.h"
#include "exchange/dxf/DxfList.h"
#include "elements/landscape/RegistracePrvkuKrajiny.h"
#include "plantdb/DrevinyGlobalne.h"
#include "printing/RozvrzeniTisku.h"
#include "plantdb/DrevinyProjektu.h"
#include "plantdb/UdajeRostlinyProjektu.h"
#include "plantdb/ZaznamyRostlinProjektu.h"
#include "printing/reports/Legenda.h"
#include "printing/reports/PripojeneFotky.h"
#include "printing/reports/ui/LegendaZobraz.h"
#include "exchange/geodesy/MerickaPrimka.h"
#include "exchange/geodesy/PrevodProjektu.h"
#include "exchange/geodesy/RuianParcela.h"
#include "exchange/geodesy/ui/MerickaPrimkaForm.h"
#include "exchange/shapefile/ui/VlozenyPodkladShpForm.h"
#include "dialogs/features/ui/CestaForm.h"
#include "exchange/shapefile/VlozenyPodkladShp.h"
#include "shell/ui/DialogyPlanu.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"
#include "project/VodiciCary.h"
#include "project/ZdrojeD3.h"
#include "shell/JednaInstance.h"
#include "shell/SlozkyProgramu.h"
#include "shell/ZaznamHlaseni.h"
#include "shell/ui/Aplikace.h"
#include "shell/ui/HlavniOkno.h"
#include "shell/ui/Start.h"
#include "terrain3d/Teren.h"
#include "terrain3d/ui/TerenDialogy.h"

namespace {
int gSignalFd[2] = {-1, -1};

void OnTerminate(int) {
    const char c = 1;
    [[maybe_unused]] auto n = ::write(gSignalFd[0], &c, 1);
}

// Set by SIGTERM and SIGINT: the main event loop ended to close the program.
bool gUkoncitSignalem = false;

// SIGTERM and SIGINT end the program through the event loop, so it closes like a click on
// the window's close button instead of dying in the middle of a write.
void QuitOnSignals(QApplication &app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalFd) != 0) return;
    auto *n = new QSocketNotifier(gSignalFd[1], QSocketNotifier::Read, &app);
    QObject::connect(n, &QSocketNotifier::activated, &app, [] {
        char c;
        [[maybe_unused]] auto r = ::read(gSignalFd[1], &c, 1);
        // A modal window (a save dialog, a question) runs an event loop of its own inside a
        // command that still works on a project; closing the windows from in there would free
        // the project under that command. So the open windows are cancelled and every event
        // loop ends; the main window closes in main, once every command has returned.
        gUkoncitSignalem = true;
        if (QWidget *popup = QApplication::activePopupWidget()) popup->close();
        for (int i = 0; i < 16; ++i) {
            QWidget *m = QApplication::activeModalWidget();
            if (!m) break;
            if (auto *d = qobject_cast<QDialog *>(m)) d->reject();
            else m->close();
            if (QApplication::activeModalWidget() == m) break;
        }
        // Unlike quit(), exit() closes no window: it only ends the event loops.
        QCoreApplication::exit(0);
    });
    struct sigaction sa {};
    sa.sa_handler = OnTerminate;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}
} // namespace

int main(int argc, char **argv) {
    THortanaAplikace app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hortana"));
    QApplication::setOrganizationName(QStringLiteral("HTW"));
    QuitOnSignals(app);
    PrvkyKrajiny::Registruj();
    // Print layouts, their plan areas and the print frames of the plan.
    RozvrzeniTisku::RegistrujPrvky();
    tQtDialogy dialogy;
    Dialogy::Nastav(&dialogy);
    tQtTerenDialogy terenDialogy;
    TerenDialogy::Nastav(&terenDialogy);
    tDialogyPlanu dialogyPlanu;
    DialogyProjektu::Nastav(&dialogyPlanu);
    RegistrujPrvkyTerenu();
    // The 3D drawing and the drawing context read the project's settings through these.
    ZdrojeD3::RegistrujProjekt();
    // Geodata elements: the attached shapefile underlay, the cadastral parcel, the measuring line.
    RegistrujPodkladShp();
    RegistrujRuianParcelu();
    RegistrujMerickouPrimku();
    RegistrujFormularPodkladuShp();
    RegistrujFormularMerickePrimky();
    // Property dialogs of paths, junctions, streams, ponds and paved areas.
    RegistrujFormulareCestAPloch();
    // Property dialogs of trees, row plantings and group plantings.
    RegistrujFormulareRostlin();
    // The plan area of a print layout: which print frame of the plan it shows.
    RegistrujFormularOblastiTisku();
    PripravSlozkyProgramu(QApplication::arguments().mid(1));
    // A second start hands its command line to the running program and ends.
    if (!NoOtherInstance(true)) {
        Dialogy::Nastav(nullptr);
        return 0;
    }
    PripravNastaveniASlozkyDat();
    // The manufacturers' information forms open from the texture and catalogue lists.
    InformaceOVyrobci::Zaregistruj();
    // Projects keep their DXF underlays in the import subsystem's list.
    tDxfList::Zaregistruj();
    // Guide lines are the project's record; drawing windows open through the window factory.
    VodiciCary::Registruj();
    ZobrazeniForm::Registruj();
    ZobrazeniForm::PouzijObrazovkuSystemu();
    // The data files and catalogues in their order; without the plant databank the program
    // cannot work (its error has been shown already).
    if (!Start::NactiData()) {
        Start::Uvolni();
        Dialogy::Nastav(nullptr);
        return 1;
    }

    // The project reaches the databank and the national-grid conversion through these.
    tDrevinyProjektu drevinyProjektu;
    SluzbyProjektu::NastavDreviny(&drevinyProjektu);
    // Plant numbering, the project's own plants and its plant table are the databank's records.
    ZaznamyRostlinProjektu::Registruj();
    // Plant labels and numbers read the plant record of an element through this.
    UdajeRostlinyProjektu::Zaregistruj();
    // The plant list settings are the project's legend record.
    Legenda::Registruj();
    // The plant list numbers the plants afresh each time it is built.
    Legenda::NastavPrepocetCisel([](tProjekt *p) { p->PrepocitejCislaRostlin(); });
    LegendaProjektu::RegistrujNahled();
    tPrevodSouradnicProjektu prevodSouradnic;
    SluzbyProjektu::NastavPrevodSouradnic(&prevodSouradnic);

    const int rc = [&] {
        THlavniOkno w;
        w.NastavUdrzbu(Start::Udrzba());
        ZaznamHlaseni::NastavZdrojTitulku([]() -> std::optional<QString> {
            if (QWidget *a = QApplication::activeWindow()) return a->windowTitle();
            return std::nullopt;
        });
        w.show();
        w.PoPrvnimZobrazeni();
        tPrijemParametru prijem;
        QObject::connect(&prijem, &tPrijemParametru::Prijato, &w, [&w](const QStringList &p) { w.PrijmiParametry(p); });
        prijem.Spust(NazevInstance());
        prijem.NastavPripraveno(true);
        int rc = gUkoncitSignalem ? 0 : app.exec();
        // Ended by a signal: the window closes as from its close button, asking about unsaved
        // projects; when the user keeps it open, the program goes on.
        while (gUkoncitSignalem) {
            gUkoncitSignalem = false;
            QApplication::closeAllWindows();
            if (!w.isVisible()) break;
            rc = app.exec();
        }
        return rc;
    }();
    // The photo albums loaded at start are saved when the main window has closed.
    PripojeneFotky::UlozFotoAlba(SlozkaDat);
    ZaznamHlaseni::NastavZdrojTitulku({});
    SluzbyProjektu::NastavDreviny(nullptr);
    SluzbyProjektu::NastavPrevodSouradnic(nullptr);
    Start::Uvolni();
    TerenDialogy::Nastav(nullptr);
    DialogyProjektu::Nastav(nullptr);
    Dialogy::Nastav(nullptr);
    return rc;
}
