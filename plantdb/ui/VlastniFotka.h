#pragma once
// The user's own photo links of a plant: the list in the record editor and the dialog of one
// link. Only the file name, a description and the photo type are kept, in the own album; the
// photo file itself is never touched.
#include <QWidget>
#include <vector>

#include "core/ui/VzorForm.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class tFotka;
class tFotkaVlastni;
class tFotkyVlastni;

class ToVlastniFotkaForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit ToVlastniFotkaForm(QWidget *parent = nullptr);
    void Nastav2(tFotkaVlastni *aVlastniFotka, bool aNovy, const QString &aLat, const QString &aCes);
    // Shows the named photo in the preview; nothing when it cannot be read.
    void NactiNahled();

    QLineEdit *eSoubor, *ePopis;
    QComboBox *eTyp;
    QLabel *lRostlina, *imgNahled;
    QPushButton *bSoubor;
    bool NacteniOK = false;
    bool Novy = false;

protected:
    void OKClick() override;
    // The preview is read once the dialog has its size.
    void showEvent(QShowEvent *e) override;

private:
    tFotkaVlastni *VlastniFotka = nullptr;
    bool Programove = false;
};

class TfrVlastniFotkaFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrVlastniFotkaFrame(QWidget *parent = nullptr);
    // The plant whose links are listed; without an album the program's own album is used.
    void NASTAV(uint8_t aSkupina, int16_t aCislo, int16_t aZadal, const QString &aLat, const QString &aCes,
                tFotkyVlastni *album = nullptr);
    void Obnov();
    void Pridat();
    void Upravit();
    void Odstranit();
    tFotka *AktFotka() const;

    QTableWidget *Grid;
    QPushButton *aPridat, *aUpravit, *aOdstranit;
    // The same three commands in the list's context menu.
    QAction *akPridat, *akUpravit, *akOdstranit;

private:
    void PovolPrikazy();
    tFotkyVlastni *Album() const;
    uint8_t Skupina = 0;
    int16_t Cislo = 0, Zadal = 0;
    QString Lat, Ces;
    tFotkyVlastni *fAlbum = nullptr;
    std::vector<tFotka *> fFotky;
};
