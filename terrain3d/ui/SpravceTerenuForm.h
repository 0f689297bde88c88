#pragma once
// "Správce modelací terénu": the project's terrains, the active and the initial one, and new,
// copied, opened, renamed and deleted terrains; "Nový model terénu" asks for a new one's name.
#include <QDialog>
#include <functional>

#include "terrain3d/ui/TerenDialogy.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class tProjekt;
class tTeren;
class IFormularOkna;

class TTerenNovyForm : public TTerenPevnyDialog {
    Q_OBJECT
public:
    explicit TTerenNovyForm(QWidget *parent = nullptr);
    void Nastav(const QString &nazev, double nadmorskaVyskaNuly);

    QLineEdit *eNazev = nullptr;
    QCheckBox *eNastavitAktivni = nullptr;
    QLineEdit *eNadmorskaVyskaNuly = nullptr;
    QString vyb_Nazev;
    double vyb_NadmorskaVyskaNuly = 0;
    bool vyb_NastavitAktivni = false;

protected:
    void showEvent(QShowEvent *e) override;
    void NactiVysledky() override;
};

class TTerenCfgForm : public QDialog {
    Q_OBJECT
public:
    explicit TTerenCfgForm(QWidget *parent = nullptr);
    void NASTAV(tProjekt *projekt, IFormularOkna *okno);

    QListWidget *eSeznam = nullptr;
    QComboBox *eVychozi = nullptr;
    QCheckBox *eKopie = nullptr;
    QPushButton *aPridat = nullptr, *aUpravit = nullptr, *aAktivni = nullptr, *aPrejmenovat = nullptr,
                *aOdstranit = nullptr, *aZavrit = nullptr;
    // The new-terrain dialog (tests replace it): name, altitude and "active" in, true for OK.
    std::function<bool(QString &nazev, double &nula, bool &aktivni)> NovyTeren;
    // Opens a terrain window on the terrain of the index (the project's own by default).
    std::function<void(int index)> OtevriOkno;

    void Pridat();
    void Upravit();
    void NastavAktivni();
    void Prejmenovat();
    void Odstranit();

protected:
    void done(int r) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // The lists from the project, with the check mark on aktivni and the initial terrain vychozi.
    void Napln(int aktivni, int vychozi);
    // The first checked row, -1 when none is.
    int ZaskrtnutyRadek() const;
    void Povol();
    tProjekt *fProjekt = nullptr;
    IFormularOkna *fOkno = nullptr;
    bool fZmeneno = false;
    bool fProgramove = false;
    int fPuvodniAktivni = 0, fPuvodniVychozi = -1;
};

namespace SpravceTerenu {
// The manager for a project, modal; true when it closed with OK (a terrain was opened or made).
bool Otevri(tProjekt *projekt, IFormularOkna *okno, QWidget *rodic = nullptr);
// The initial-terrain index after the terrain at smazany left the list: a later one moves up
// with its terrain, the deleted one itself becomes -1.
int16_t VychoziPoSmazani(int16_t vychozi, int smazany);
} // namespace SpravceTerenu
