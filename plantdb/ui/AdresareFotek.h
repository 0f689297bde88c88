#pragma once
// The editor of the conifer atlas's photo folders: where each folder of the atlas lies on this
// computer and what kind of photos it holds, one at a time or all that share a drive or a
// parent folder at once.
#include <QDialog>
#include <functional>

#include "printing/reports/PripojeneFotky.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// One folder: its path and the kind of its photos.
class TAdresarFotekForm : public QDialog {
    Q_OBJECT
public:
    explicit TAdresarFotekForm(QWidget *parent = nullptr);
    void Nastav(const tAdresarFotekObj &a);
    // The trimmed path with a trailing separator, and the chosen kind (unchanged when the
    // list has no selection, as for a kind outside the nine known ones).
    void Zapis(tAdresarFotekObj &a) const;
    QLineEdit *eCesta;
    QComboBox *eTyp;
    QPushButton *OK, *Storno;
};

// The bulk change: every folder beginning with the old text gets the new one instead.
class TAdresareFotekZamenaForm : public QDialog {
    Q_OBJECT
public:
    explicit TAdresareFotekZamenaForm(QWidget *parent = nullptr);
    QLineEdit *ePuvodni, *eNova;
    QPushButton *OK, *Storno;
};

class TAdresareFotekForm : public QDialog {
    Q_OBJECT
public:
    explicit TAdresareFotekForm(QWidget *parent = nullptr);
    // Works on a copy of the list; OK copies it back.
    void Nastav(tAdresareFotek *aAdresare);
    const tAdresareFotek &Adresare() const { return fAdresare; }

    void Upravit();
    void ZmenitVse();
    void Obnov();
    // The marked folder's row, the one Upravit edits, or -1.
    int OznacenaSlozka() const;

    // Replaces the beginning `puvodni` (compared ignoring case) of every folder by `nova`;
    // the number of folders changed.
    static int ZamenZacatky(tAdresareFotek &a, const QString &puvodni, const QString &nova);
    // The path up to and including its first separator (a drive or the first folder).
    static QString PrvniUroven(const QString &cesta);

    // The dialogs of one folder and of the bulk change run through these (tests answer them).
    static std::function<int(QDialog &)> &Spust();

    QTableWidget *Mrizka;
    QPushButton *aUpravit, *aZmenitVse, *OK, *Storno;

private:
    tAdresareFotek *fOrig = nullptr;
    tAdresareFotek fAdresare;
};
