/*
 * A dialog that runs a batch growing tree models for a list of plants and shows how far it has
 * got. The window owns the batch and learns its state by polling: a timer calls Obnov, which
 * copies progress, finished items and messages into the controls and switches the buttons. The
 * buttons only pass requests to the batch, so a start or an interruption shows its full effect in
 * a later refresh. When a run has ended, Obnov joins the workers once, and until then the window
 * refuses to close.
 */
#include "plantdb/ui/ModelStromuPriprava.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "core/ConfigDat.h"
#include "core/UNIZpravy.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyGlobalne.h"

using namespace Qt::StringLiterals;

// Takes ownership of davka, which must not be null, as it is queried here already. From rostliny
// only the names are kept; Obnov looks them up by the batch's item index, so both must come from
// the same list in the same order.
TModelStromuPripravaForm::TModelStromuPripravaForm(std::unique_ptr<tDavkaModeluStromu> davka,
                                                   std::vector<tDrevina> rostliny, QWidget *parent)
    : QDialog(parent), fDavka(std::move(davka)) {
    setObjectName(u"ModelStromuPripravaForm"_s);
    setWindowTitle(u"Příprava prostorových modelů dřevin"_s);
    setModal(true);
    for (const tDrevina &d : rostliny) fNazvy << DrevinyDat::DejLatinskyNazev(d);

    auto *hlavni = new QVBoxLayout(this);
    auto *vysvetleni = new QLabel(
        u"Výpočet prostorového modelu jedné dřeviny trvá zhruba 20 až 120 sekund. Zde můžete předem "
        "připravit modely všech dřevin databanky, aby se pak prostorové pohledy zobrazovaly rychle. "
        "Připravené modely se ukládají mezi data programu a výpočet lze kdykoli přerušit."_s,
        this);
    vysvetleni->setWordWrap(true);
    hlavni->addWidget(vysvetleni);

    auto *g = new QGridLayout;
    auto popis = [this](const char *jmeno) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(jmeno));
        return l;
    };
    ePolozka = popis("ePolozka");
    eTaxon = popis("eTaxon");
    ePocetNovychJedincu = popis("ePocetNovychJedincu");
    eUplynulyCas = popis("eUplynulyCas");
    ePocetJader = popis("ePocetJader");
    ePocetVlaken = popis("ePocetVlaken");
    int r = 0;
    g->addWidget(new QLabel(u"Položka:"_s, this), r, 0);
    g->addWidget(ePolozka, r++, 1);
    g->addWidget(new QLabel(u"Taxon:"_s, this), r, 0);
    g->addWidget(eTaxon, r++, 1);
    g->addWidget(new QLabel(u"Výpočty 3D modelů:"_s, this), r, 0, Qt::AlignTop);
    auto *mrizky = new QVBoxLayout;
    for (size_t i = 0; i < ePrubeh.size(); ++i) {
        ePrubeh[i] = new QProgressBar(this);
        ePrubeh[i]->setObjectName(u"ePrubeh%1"_s.arg(i));
        // Tenths of the unit Prubeh returns: Obnov writes ten times its value, so 37.26 becomes
        // 373 and the bar moves in finer steps.
        ePrubeh[i]->setRange(0, 1000);
        ePrubeh[i]->setValue(0);
        ePrubeh[i]->setTextVisible(false);
        mrizky->addWidget(ePrubeh[i]);
    }
    g->addLayout(mrizky, r++, 1);
    g->addWidget(new QLabel(u"Počet připravených modelů:"_s, this), r, 0);
    g->addWidget(ePocetNovychJedincu, r++, 1);
    g->addWidget(new QLabel(u"Uplynulý čas:"_s, this), r, 0);
    g->addWidget(eUplynulyCas, r++, 1);
    g->addWidget(new QLabel(u"Celkový průběh výpočtů:"_s, this), r, 0);
    ePrubehCelkem = new QProgressBar(this);
    ePrubehCelkem->setObjectName(u"ePrubehCelkem"_s);
    // The maximum is at least 1, because Qt draws a bar with the range 0 to 0 as a busy indicator;
    // an empty plant list would otherwise look like endless work.
    ePrubehCelkem->setRange(0, std::max(1, int(fNazvy.size())));
    ePrubehCelkem->setValue(0);
    g->addWidget(ePrubehCelkem, r++, 1);
    g->addWidget(new QLabel(u"Počet procesorových jader:"_s, this), r, 0);
    g->addWidget(ePocetJader, r++, 1);
    g->addWidget(new QLabel(u"Počet výpočetních vláken:"_s, this), r, 0);
    g->addWidget(ePocetVlaken, r++, 1);
    g->addWidget(new QLabel(u"Dokončeno:"_s, this), r, 0, Qt::AlignTop);
    eDokonceno = new QPlainTextEdit(this);
    eDokonceno->setObjectName(u"eDokonceno"_s);
    eDokonceno->setReadOnly(true);
    g->addWidget(eDokonceno, r++, 1);
    hlavni->addLayout(g, 1);

    auto *dole = new QHBoxLayout;
    eProbihaVypocet = new QLabel(u"Probíhá výpočet..."_s, this);
    eProbihaVypocet->setObjectName(u"eProbihaVypocet"_s);
    eProbihaVypocet->setVisible(false);
    dole->addWidget(eProbihaVypocet);
    dole->addStretch(1);
    bStart = new QPushButton(u"&Start"_s, this);
    bStart->setObjectName(u"aStart"_s);
    bStart->setToolTip(u"Zahájit přípravu prostorových modelů"_s);
    bPrerusit = new QPushButton(u"&Přerušit"_s, this);
    bPrerusit->setObjectName(u"aPrerusit"_s);
    bPrerusit->setEnabled(false);
    bZavrit = new QPushButton(u"&Zavřít"_s, this);
    bZavrit->setObjectName(u"aZavrit"_s);
    for (QPushButton *b : {bStart, bPrerusit, bZavrit}) {
        // Push buttons in a QDialog are auto-default, so without this Enter could press one of
        // them, for example start a run.
        b->setAutoDefault(false);
        dole->addWidget(b);
    }
    hlavni->addLayout(dole);
    connect(bStart, &QPushButton::clicked, this, &TModelStromuPripravaForm::Start);
    connect(bPrerusit, &QPushButton::clicked, this, &TModelStromuPripravaForm::Prerusit);
    connect(bZavrit, &QPushButton::clicked, this, &TModelStromuPripravaForm::Zavrit);

    // PocetJader may be unset; that, like a count of zero, is shown as "?".
    const int jader = fDavka->PocetJader ? fDavka->PocetJader() : 0;
    ePocetJader->setText(jader > 0 ? QString::number(jader) : u"?"_s);
    const int vlaken = fDavka->VlaknaMaxPocet();
    ePocetVlaken->setText(QString::number(vlaken));
    // The first bar stays visible whatever the count. With 3 threads the bars 1 and 2 are shown as
    // well and the rest are hidden.
    for (int i = 1; i < int(ePrubeh.size()); ++i) ePrubeh[size_t(i)]->setVisible(vlaken > i);
    ePolozka->setText(u"%1 / %2"_s.arg(0).arg(fNazvy.size()));
    ePocetNovychJedincu->setText(u"0"_s);

    // Ticks from construction on, also between runs, so the end of a run and late messages are
    // noticed without any signal from the batch.
    tminfo = new QTimer(this);
    tminfo->setInterval(50);
    connect(tminfo, &QTimer::timeout, this, &TModelStromuPripravaForm::Obnov);
    tminfo->start();
}

TModelStromuPripravaForm::~TModelStromuPripravaForm() {
    // The batch stops and joins its workers before the window's controls go.
    fDavka.reset();
}

// Without a databank the list stays empty and the window still opens; items for which RStrom_P
// gives null are skipped.
std::unique_ptr<TModelStromuPripravaForm> TModelStromuPripravaForm::ZDatabanky(QWidget *parent) {
    std::vector<tDrevina> rostliny;
    if (const tDreviny *db = DrevinyGlobalne::Databanka()) {
        rostliny.reserve(size_t(db->PocetPolozekCelkem()));
        for (int i = 0; i < db->PocetPolozekCelkem(); ++i)
            if (const tDrevina *d = db->RStrom_P(i)) rostliny.push_back(*d);
    }
    // The batch has to be built before the next statement moves rostliny away; both then rest on
    // the same list.
    auto davka = std::make_unique<tDavkaModeluStromu>(rostliny, int32_t(ConfigDat::Config().usernr));
    return std::make_unique<TModelStromuPripravaForm>(std::move(davka), std::move(rostliny), parent);
}

void TModelStromuPripravaForm::Start() {
    if (fDavka->Bezi()) return;
    eDokonceno->clear();
    // Goes with the clearing above: it counts the lines already written to eDokonceno, and a stale
    // count would hide the first lines of the new run.
    fVypsano = 0;
    ePrubehCelkem->setMaximum(std::max(1, int(fNazvy.size())));
    fZacatek = fKonec = QDateTime::currentDateTime();
    fDavka->Start();
    fProbihaVypocet = fDavka->Bezi();
    Obnov();
}

void TModelStromuPripravaForm::Prerusit() {
    if (!fDavka->Bezi()) return;
    if (UNI::DotazAnoNeStorno(u"Opravdu chcete přerušit probíhající výpočty?"_s) == 1) fDavka->Prerusit();
}

// Obnov keeps this button disabled during a run. Should workers still be running here, closeEvent
// refuses the close and the window stays.
void TModelStromuPripravaForm::Zavrit() {
    fDavka->Prerusit();
    close();
}

// Closing during a run is refused without a question, unlike Escape. Otherwise QDialog::closeEvent
// goes on to call reject, where stopping the timer again does no harm.
void TModelStromuPripravaForm::closeEvent(QCloseEvent *e) {
    if (fDavka->Bezi()) {
        e->ignore();
        return;
    }
    tminfo->stop();
    QDialog::closeEvent(e);
}

void TModelStromuPripravaForm::reject() {
    // Escape during a run asks as Přerušit does: hours of work are not thrown away by a stray
    // key. The window stays until the workers end.
    if (fDavka->Bezi()) {
        Prerusit();
        return;
    }
    tminfo->stop();
    QDialog::reject();
}

void TModelStromuPripravaForm::Obnov() {
    // Read once, before the results: the pass that first sees the run ended still collects its
    // last lines and counts below.
    const bool bezi = fDavka->Bezi();
    for (size_t i = 0; i < ePrubeh.size(); ++i)
        ePrubeh[i]->setValue(bezi ? int(std::lround(10 * fDavka->Prubeh(int(i)))) : 0);
    const int index = fDavka->AktualniPolozka();
    // QProgressBar ignores a value outside its range, so a larger index is cut to the maximum
    // instead of leaving the bar where it was.
    ePrubehCelkem->setValue(std::min(index, ePrubehCelkem->maximum()));
    ePolozka->setText(u"%1 / %2"_s.arg(index).arg(fNazvy.size()));
    // The index may reach the number of plants: with 12 plants, index 12 shows the last name,
    // entry 11. Before the first run the taxon stays blank.
    if (!fNazvy.isEmpty() && fProbihaVypocet) eTaxon->setText(fNazvy.value(std::min(index, int(fNazvy.size()) - 1)));
    const QStringList hotovo = fDavka->Dokonceno();
    // Appends only what is new since the last tick, which relies on the list growing at its end
    // during a run.
    for (; fVypsano < hotovo.size(); ++fVypsano) eDokonceno->appendPlainText(hotovo[fVypsano]);
    ePocetNovychJedincu->setText(QString::number(fDavka->PocetNovych()));
    // Moves only while running, so the elapsed time freezes when the run ends.
    if (bezi) fKonec = QDateTime::currentDateTime();
    // For example 3725 s gives 01:02:05; equal stamps leave the text empty.
    const qint64 s = fZacatek.secsTo(fKonec);
    eUplynulyCas->setText(fZacatek == fKonec ? QString()
                                             : u"%1:%2:%3"_s.arg(s / 3600, 2, 10, QChar(u'0'))
                                                   .arg(s / 60 % 60, 2, 10, QChar(u'0'))
                                                   .arg(s % 60, 2, 10, QChar(u'0')));
    bStart->setEnabled(!bezi);
    bZavrit->setEnabled(!bezi);
    bPrerusit->setEnabled(bezi);
    eProbihaVypocet->setVisible(bezi);
    if (!bezi && fProbihaVypocet) {
        // Every worker has ended: join them so a new start begins clean.
        fDavka->Pockej();
        fProbihaVypocet = false;
    }
    // The workers' messages, shown here in the main thread, one box at a time.
    if (!fVHlaseni) {
        // An open message box lets the timer call Obnov again. The flag keeps that nested call
        // from opening a second box, while the rest of the refresh carries on.
        fVHlaseni = true;
        for (const QString &t : fDavka->VezmiHlaseni()) UNI::ZobrazUpozorneni(t);
        fVHlaseni = false;
    }
}
