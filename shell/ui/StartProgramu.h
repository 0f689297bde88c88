#pragma once
// The program's start-up and ending around its event loop: the registrations of
// StartRegistrace.h phase by phase, the services that live as long as the program (message
// boxes, terrain dialogs, plan dialogs, the databank and the national-grid conversion for the
// project) installed between them, the folders, the single-instance check, the data files,
// and the main window. The ending takes the services back in its fixed order.
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class tQtDialogy;
class tQtTerenDialogy;
class tDialogyPlanu;
class tDrevinyProjektu;
class tPrevodSouradnicProjektu;

class tStartProgramu {
public:
    tStartProgramu();
    ~tStartProgramu();
    tStartProgramu(const tStartProgramu &) = delete;
    tStartProgramu &operator=(const tStartProgramu &) = delete;

    // Everything up to the main window; false when the program ends at once with Kod(): a
    // second start that handed its command line to the running program (0), or data files
    // the program cannot work without (1, the error has been shown).
    bool Priprav(const QStringList &parametry);
    int Kod() const { return fKod; }

    // Shows the main window, listens for the command lines of later starts and runs
    // `smycka` (the event loop, given the window) until the program ends; then saves the
    // photo albums, takes the services back and returns what `smycka` returned.
    int Spust(const std::function<int(QWidget &okno)> &smycka);

private:
    // The services in the order they are installed; they are freed in the opposite order.
    std::unique_ptr<tQtDialogy> fDialogy;
    std::unique_ptr<tQtTerenDialogy> fTerenDialogy;
    std::unique_ptr<tDialogyPlanu> fDialogyPlanu;
    std::unique_ptr<tDrevinyProjektu> fDreviny;
    std::unique_ptr<tPrevodSouradnicProjektu> fPrevodSouradnic;
    int fKod = 0;
};
