#include "shell/ui/StartProgramu.h"

#include <QApplication>
#include <chrono>
#include <optional>

#include "canvas/Grafika.h"
#include "core/Dialogy.h"
#include "core/Slozky.h"
#include "core/Prubeh.h"
#include "core/ui/QtDialogy.h"
#include "exchange/geodesy/PrevodProjektu.h"
#include "plantdb/DrevinyProjektu.h"
#include "shell/ui/DialogyPlanu.h"
#include "printing/reports/PripojeneFotky.h"
#include "project/DialogyProjektu.h"
#include "project/SluzbyProjektu.h"
#include "shell/JednaInstance.h"
#include "shell/SlozkyProgramu.h"
#include "shell/ZaznamHlaseni.h"
#include "shell/ui/Aplikace.h"
#include "shell/ui/HlavniOkno.h"
#include "shell/ui/Start.h"
#include "shell/ui/StartRegistrace.h"
#include "terrain3d/SluzbyTerenu.h"
#include "terrain3d/ui/OblohaVyberForm.h"
#include "terrain3d/ui/TerenDialogy.h"
#include "shell/ui/nastaveni/NastaveniForm.h"

tStartProgramu::tStartProgramu() = default;

tStartProgramu::~tStartProgramu() {
    fPrevodSouradnic.reset();
    fDreviny.reset();
    fDialogyPlanu.reset();
    fTerenDialogy.reset();
    Prubeh::Nastav(nullptr);
    fDialogy.reset();
}

bool tStartProgramu::Priprav(const QStringList &parametry) {
    StartRegistrace::Registruj(StartRegistrace::kPredDialogy);
    fDialogy = std::make_unique<tQtDialogy>();
    Dialogy::Nastav(fDialogy.get());
    Prubeh::Nastav(fDialogy.get());
    fTerenDialogy = std::make_unique<tQtTerenDialogy>();
    TerenDialogy::Nastav(fTerenDialogy.get());
    // The settings dialog's sky page shows and picks the sky pictures.
    TNastaveniForm::NahledOblohy() = &OblohaVyberForm::Nahled;
    TNastaveniForm::VyberOblohy() = &OblohaVyberForm::Vyber;
    fDialogyPlanu = std::make_unique<tDialogyPlanu>();
    DialogyProjektu::Nastav(fDialogyPlanu.get());
    StartRegistrace::Registruj(StartRegistrace::kPredSlozkami);
    PripravSlozkyProgramu(parametry);
    // A second start hands its command line to the running program and ends.
    if (!NoOtherInstance(true)) {
        Dialogy::Nastav(nullptr);
        fKod = 0;
        return false;
    }
    // Without a seed every session repeats the last one's random choices: a new rock takes
    // its shape seed from this generator, so each session's first rock would look the same.
    // Nanoseconds, folded to 32 bits, so that two starts within a second differ too.
    const auto ted = uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    Grafika::NastavStavNahody(uint32_t(ted ^ (ted >> 32)));
    PripravNastaveniASlozkyDat();
    StartRegistrace::Registruj(StartRegistrace::kPredDaty);
    // The data files and catalogues in their order; without the plant databank the program
    // cannot work (its error has been shown already).
    if (!Start::NactiData()) {
        Start::Uvolni();
        Dialogy::Nastav(nullptr);
        fKod = 1;
        return false;
    }
    // The project reaches the databank and the national-grid conversion through these.
    fDreviny = std::make_unique<tDrevinyProjektu>();
    SluzbyProjektu::NastavDreviny(fDreviny.get());
    StartRegistrace::Registruj(StartRegistrace::kPoDatech);
    fPrevodSouradnic = std::make_unique<tPrevodSouradnicProjektu>();
    SluzbyProjektu::NastavPrevodSouradnic(fPrevodSouradnic.get());
    return true;
}

int tStartProgramu::Spust(const std::function<int(QWidget &okno)> &smycka) {
    const int rc = [&] {
        THlavniOkno w;
        w.NastavUdrzbu(Start::Udrzba());
        ZaznamHlaseni::NastavZdrojTitulku(&THortanaAplikace::TitulekAktivnihoOkna);
        w.show();
        w.PoPrvnimZobrazeni();
        tPrijemParametru prijem;
        QObject::connect(&prijem, &tPrijemParametru::Prijato, &w,
                         [&w](const QStringList &p) { w.PrijmiParametry(p); });
        prijem.Spust(NazevInstance());
        prijem.NastavPripraveno(true);
        return smycka(w);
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
