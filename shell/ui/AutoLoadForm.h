#pragma once
// The recovery dialog of the first show: the autosave copies a run that did not end properly
// left behind, each with a check box. The user deletes copies one by one (at once, on disk)
// or goes on with the checked ones; the flags of the list handed in carry the choice.
#include <QDialog>
#include <vector>

#include "shell/AutoLoaded.h"

class QLabel;
class QListWidget;
class QPushButton;

class TAutoLoadForm : public QDialog {
    Q_OBJECT
public:
    explicit TAutoLoadForm(QWidget *parent = nullptr);

    // Lists the entries of aZdroj (checked where their flag is set) and the folder.
    void Nastav(std::vector<tAutoLoadPolozka> *aZdroj, const QString &slozka);

    QLabel *lSlozka = nullptr;
    QListWidget *Seznam = nullptr;
    QPushButton *bVymazat = nullptr;
    QPushButton *bPokracovat = nullptr;
    QPushButton *bStorno = nullptr;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void UpravTlacitka();
    void Vymazat();
    void Pokracovat();
    int PocetZaskrtnutych() const;
    int OznacenyRadek() const;

    std::vector<tAutoLoadPolozka> *fZdroj = nullptr;
};
