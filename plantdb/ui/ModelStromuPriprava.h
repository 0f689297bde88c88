#pragma once
// "Příprava prostorových modelů dřevin": grows the cached tree models of the whole plant
// databank in advance on worker threads and shows how far they are. The workers never talk
// to the user; their messages (a damaged file, the disk nearly full) are shown here, on the
// window's timer, in the main thread. The window cannot be closed while a worker runs.
#include <QDateTime>
#include <QDialog>
#include <QStringList>
#include <array>
#include <memory>

#include "plantdb/ModelyStromuDavka.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

class TModelStromuPripravaForm : public QDialog {
    Q_OBJECT
public:
    // The batch over the given plants (every record of the databank, in its order).
    TModelStromuPripravaForm(std::unique_ptr<tDavkaModeluStromu> davka, std::vector<tDrevina> rostliny,
                             QWidget *parent = nullptr);
    ~TModelStromuPripravaForm() override;
    // The window over the program's databank, seeded with the user's number.
    static std::unique_ptr<TModelStromuPripravaForm> ZDatabanky(QWidget *parent);

    void Start();
    // Asks first; only Yes stops the workers.
    void Prerusit();
    // Stops the workers; the window closes once none runs.
    void Zavrit();
    // What the 50 ms timer does: gauges, counts, time, messages and the buttons' states.
    void Obnov();
    tDavkaModeluStromu &Davka() { return *fDavka; }

    QLabel *ePolozka, *eTaxon, *ePocetNovychJedincu, *eUplynulyCas, *ePocetJader, *ePocetVlaken, *eProbihaVypocet;
    std::array<QProgressBar *, tDavkaModeluStromu::kMaxVlaken> ePrubeh{};
    QProgressBar *ePrubehCelkem;
    QPlainTextEdit *eDokonceno;
    QPushButton *bStart, *bPrerusit, *bZavrit;
    QTimer *tminfo;

protected:
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

private:
    std::unique_ptr<tDavkaModeluStromu> fDavka;
    QStringList fNazvy;  // scientific names by record index
    QDateTime fZacatek, fKonec;
    bool fProbihaVypocet = false;
    bool fVHlaseni = false;  // a message box is open: the timer must not open another
    int fVypsano = 0;        // finished lines already in the memo
};
