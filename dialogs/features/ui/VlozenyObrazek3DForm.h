#pragma once
// The 3D picture's property dialog, the picture frame that shows and picks a catalogue
// picture, and the picker window that shows the catalogue by category.
#include <QDialog>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <functional>
#include <memory>
#include <vector>

#include "dialogs/zaklad/ui/VecForm.h"
#include "elements/landscape/VlozeneObrazkyDat.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace VlozeneObrazky {
// A thumbnail of a picture file whose longer side is velikost pixels (null when the file
// cannot be read), from the program's thumbnail cache.
QImage MalyObrazek(const QString &soubor, int velikost);
// The columns of the picker's grid: what fits beside the vertical scroll bar, at least one.
int PocetSloupcu(int sirkaMrizky, int sirkaCary, int sirkaPosuvniku, int sirkaSloupce);
} // namespace VlozeneObrazky

class TVlozeneObrazkyForm : public QDialog {
    Q_OBJECT
public:
    explicit TVlozeneObrazkyForm(QWidget *parent = nullptr);
    ~TVlozeneObrazkyForm() override;
    // Shows the window modally with the picture of that id selected; mrOk with vyb_ID set.
    int Vyber(int32_t id);
    // What showing the window does: selects the first category when none is, then the node
    // and cell of the picture OznacitID, searched from the last category back.
    void PoZobrazeni();
    // The grid for the selected node, keeping the current cell's index.
    void ObnovMrizku();
    // The picture list of the selected node, null when none is selected.
    const tVlozeneObrazky *VybranySeznam() const;
    // The picture in the current cell, null when the cell is empty.
    const tVlozenyObrazekKatalogu *VybranyObrazek() const;

    QTreeWidget *eKategorie;
    QTableWidget *grVlozeneObrazky;
    QPushButton *aOK, *aStorno;
    std::vector<std::unique_ptr<tVlozeneObrazky>> ObrazkyVKategoriich;
    int16_t OznacitID = -1;
    int32_t vyb_ID = 0;

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void AktualizujOK();
    void OKClick();
    // How many picture columns the grid's present width holds.
    int SloupcuMrizky() const;
};

class TfrVlozenyObrazekFrame : public QFrame {
    Q_OBJECT
public:
    explicit TfrVlozenyObrazekFrame(QWidget *parent = nullptr);
    ~TfrVlozenyObrazekFrame() override;
    void Nastav(int32_t id);
    int32_t VybraneID() const { return fVybraneID; }
    // Opens the picker on the current picture; a pick is taken as Vybrano.
    void VyberObrazek();
    // Takes a picked picture: shows it and tells the owner.
    void Vybrano(int32_t id);

    std::function<void()> Vybral;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    int32_t fVybraneID = 0;
    std::unique_ptr<TVlozeneObrazkyForm> fObrazky;
};

class TVlozenyObrazek3DForm : public TVecForm {
    Q_OBJECT
public:
    explicit TVlozenyObrazek3DForm(QWidget *parent = nullptr);
    ~TVlozenyObrazek3DForm() override;
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;
    // The picture's recommended size into the read-only edits; also into the width and height
    // when doVelikosti is set.
    void DoporucenaVelikost(bool doVelikosti);

    QLineEdit *eSirka, *eVyska, *ePuvodniSirka, *ePuvodniVyska, *eNadZemi, *eNezobrazovatPresOdklon;
    QCheckBox *eZachovatProporce, *ePotlacitPudorysPriTisku, *eOtacetKPozorovateli;
    TfrVlozenyObrazekFrame *frObrazek;
    double OrigVyskaM = 0, OrigSirkaM = 0;
    bool Programove = false;

protected:
    void OKClick() override;
    void showEvent(QShowEvent *e) override;

private:
    void ZmenaRozmeru(QLineEdit *zmeneny, QLineEdit *druhy, double pomer);
};
