#pragma once
// Picks one intervention from the catalogue, with its urgency and the surveyor's note. Group
// headings of the catalogue cannot be chosen.
#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTreeView;
class TfrKodInventarizace;

class TInventarizaceZasahDetForm : public QDialog {
    Q_OBJECT
public:
    explicit TInventarizaceZasahDetForm(QWidget *aOwner = nullptr);

    // Prepares the dialog for one intervention; -1 and -1 prepare a new one.
    void Nastav(int aZasah, int aNalehavostZasahu, const QString &aPoznamkaKZasahu);

    // The choice after OK.
    int vyb_Zasah = -1;
    int vyb_NalehavostZasahu = -1;
    QString vyb_PoznamkaKZasahu;

    // The code of the selected node: > 0 for an intervention, 0 for a heading or nothing.
    int VybranyKod() const;
    // Selects the node of this code; false when the catalogue has none.
    bool VyberKod(int aKod);

    QTreeView *tvZasahy;
    QLabel *ePoznamka;
    TfrKodInventarizace *frNalehavostZasahu;
    QLineEdit *ePoznamkaKZasahu;
    QAction *aOK, *aStorno;

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void AktualizujStav();
    void Potvrd();
    QStandardItemModel *fModel;
};
