#pragma once
// "Kategorie prvků": the line style of every element category on a working copy, its factory
// styles, everything black, and the line scheme files that carry the styles between projects.
// Only OK writes the copy into the project.
#include <QAbstractTableModel>

#include "core/ui/VzorForm.h"
#include "project/CaraBgra.h"

class QTableView;
class QPushButton;
class tProjekt;

class TKategorieForm;

class tModelKategorii : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit tModelKategorii(const tCaryKategoriiObj *cary) : fCary(cary) {}
    int rowCount(const QModelIndex &rodic = {}) const override { return rodic.isValid() ? 0 : 83; }
    int columnCount(const QModelIndex &rodic = {}) const override { return rodic.isValid() ? 0 : 6; }
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int sekce, Qt::Orientation o, int role) const override;
    void Obnov() {
        beginResetModel();
        endResetModel();
    }

private:
    const tCaryKategoriiObj *fCary;
};

class TKategorieForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TKategorieForm(QWidget *parent = nullptr);
    // Copies the project's styles; an initial category 1 to 83 becomes the current row.
    void Nastav(tProjekt *projekt, int kategorie);

    void Upravit();
    void Tovarni();
    void Cernobile();
    // With a file name the file dialog is skipped (tests, and a name chosen elsewhere).
    void Nacist(const QString &soubor = QString());
    void Ulozit(const QString &soubor = QString());
    int AktualniKategorie() const;

    tProjekt *pr = nullptr;
    tCaryKategoriiObj Pracovni;
    QTableView *Grid;
    tModelKategorii *fModel;
    QPushButton *aUpravit, *aNacist, *aUlozit, *aTovarni, *aCernobile;

protected:
    void OKClick() override;
};

namespace KategorieFrm {
// Opens the dialog over the project; true on OK (the project's styles were replaced).
bool Otevri(tProjekt *projekt, int kategorie);
} // namespace KategorieFrm
