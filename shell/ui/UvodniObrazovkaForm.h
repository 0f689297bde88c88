#pragma once
// The welcome screen: a new project, the recent projects and the sample projects, each a
// large button with its caption and description. It closes with OK and a result (Vysledek:
// 0 new project, 1 open VysledekSoubor, 2 open the sample bytes VysledekData) or with cancel.
// Its check box decides whether the program shows it at start ("Enabled" in the settings).
#include <QByteArray>
#include <QDialog>
#include <QHash>
#include <vector>

#include "shell/ArchivZip.h"
#include "shell/Ukazky.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;

class TUvodniObrazovkaForm : public QDialog {
    Q_OBJECT
public:
    explicit TUvodniObrazovkaForm(QWidget *parent = nullptr);

    // Which parts it offers; then exec().
    void Nastav(bool aSmiNovy, bool aSmiNedavne, bool aSmiUkazky);

    // The setting behind the check box; a missing value reads false.
    static bool ZobrazovatPoSpusteni();
    // The archive the samples come from (tests hand in their own; by default the built-in one).
    void NastavArchiv(const QByteArray &zip);

    int Vysledek = -1;
    QString VysledekSoubor;
    QByteArray VysledekData;

    QCheckBox *cbZobrazovat = nullptr;
    QPushButton *bNovy = nullptr;
    QPushButton *bZavrit = nullptr;
    QLabel *lOdkaz = nullptr;
    // The large buttons of the recent and sample items, in the order shown.
    std::vector<QPushButton *> TlacitkaNedavnych, TlacitkaUkazek;
    const std::vector<tUvodniObrazovkaUkazka> &SeznamUkazek() const { return fUkazkySeznam; }

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;

private:
    void NactiUkazky();
    void PridejNadpis(const QString &text);
    QPushButton *PridejPolozku(const QString &tlacitko, const QString &titulek, const QString &popis, int obrazek);
    void OtevriUkazku(int poradi);

    bool SmiNovy = true, SmiNedavne = true, SmiUkazky = true;
    bool Programove = false;
    bool fSestaveno = false;
    QByteArray fUkazkyZip;
    bool fArchivZadan = false;
    tArchivZip fArchiv;
    std::vector<tUvodniObrazovkaUkazka> fUkazkySeznam;
    QHash<QPushButton *, int> fTlacitka;  // a large button and its picture
    QGridLayout *fMrizka = nullptr;
    QWidget *fNovyTitulek = nullptr;
    int fRadek = 0;
};
