#pragma once
// The property dialog of the attached shapefile underlay: the file, its type and extents,
// the placement (shift and rotation) with the recognition of S-JTSK shifts, the 2D and 3D
// display and the text encoding of the attribute table. Several underlays are edited at
// once; a field shows a value only where all agree and OK writes only what is filled.
#include <QString>
#include <functional>
#include <memory>

#include "dialogs/zaklad/ui/VecForm.h"

class QCheckBox;
class QComboBox;
class QImage;
class QLabel;
class QLineEdit;
class QPushButton;
class tBarva;
class tEsriShp;
class tProjekt;
class tVlozenyPodkladShp;

// The choice of one of the six point symbols; -1 for none.
class TfrZobrazeniBoduFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrZobrazeniBoduFrame(QWidget *parent = nullptr);
    int Hodnota() const;
    void SetHodnota(int index);
    // The 16 x 16 picture of a symbol that its row shows, black on transparent.
    static QImage ObrazekSymbolu(int symbol);
    QComboBox *eSymbol = nullptr;
};

class TVlozenyPodkladShpForm : public TVecForm {
    Q_OBJECT
public:
    explicit TVlozenyPodkladShpForm(QWidget *parent = nullptr);
    ~TVlozenyPodkladShpForm() override;

    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;
    // Edits one element through a selection of the dialog's own.
    void Nastav1(tObjektHT *prvek, tOkno *aOkno, bool aNovy);

    // The file search; public for the actions and the tests.
    void aNajitSouborExecute();
    void aPosunPodleExtremuExecute();
    void aPosunPodleGpsPoziceExecute();
    void aPrevzitDoporuceneOtoceniExecute();
    // Recognises an S-JTSK shift and fills the recommended rotation.
    void ePosunXChange();

    // Asks for the file: the start path in, the chosen path out; empty when cancelled.
    // Tests replace it.
    static std::function<QString(QWidget *, const QString &)> VyberSouboru;

    bool NeniPrvne = false;
    bool PosunOdhadnutNaJtsk = false;
    double PosunX = 0, PosunY = 0;
    std::unique_ptr<tEsriShp> TmpEsri;
    tEsriShp *VstupEsri = nullptr;

    QLineEdit *eSoubor = nullptr;
    QPushButton *bNajitSoubor = nullptr;
    QLineEdit *ePoznamkaKPodkladu = nullptr;
    TfrZobrazeniBoduFrame *frSymbolBodu = nullptr;
    QLineEdit *eShapeType = nullptr;
    QComboBox *eKodovaniZnakuVDbf = nullptr;
    QLineEdit *ePosunX = nullptr, *ePosunY = nullptr, *ePosunZ = nullptr;
    QPushButton *bPosunPodleGpsPozice = nullptr;
    QLabel *lMinX = nullptr, *lMaxX = nullptr, *lMinY = nullptr, *lMaxY = nullptr, *lMinZ = nullptr,
           *lMaxZ = nullptr;
    QLabel *lStredX = nullptr, *lStredY = nullptr, *lStredZ = nullptr;
    QPushButton *bPosunPodleExtremu = nullptr;
    QLineEdit *eRotace = nullptr;
    QLineEdit *eRotaceDoporucena = nullptr;
    QPushButton *bPrevzitDoporuceneOtoceni = nullptr;
    QCheckBox *eZobrazit2D = nullptr, *eZobrazit3D = nullptr;
    tBarva *eBarva2D = nullptr, *eBarva3D = nullptr;
    QLineEdit *eSymbolBodu2DVelikostPx = nullptr;
    QLineEdit *eSymbolBodu3DVelikostM = nullptr;

protected:
    void OKClick() override;

private:
    void ZobrazExtremy(const tEsriShp *esri);
    tProjekt *Projekt() const;
    bool MaGpsPozici() const;

    std::unique_ptr<tVyber> fInterniVyber;
};
