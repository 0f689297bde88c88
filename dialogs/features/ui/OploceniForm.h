/*
 * Declares seven dialogs that derive from TVecForm and override the same pair of methods: Nastav
 * takes the selection, the window and the flag for a new element, and OKClick is the protected
 * handler behind the OK button. The input widgets are public raw pointers, so code outside a form
 * can reach them, while material objects sit in unique_ptr members and belong to the form. Classes
 * from other headers are only forward declared here, which is enough for pointers but decides
 * which forms must declare a destructor.
 */
#pragma once
// Property dialogs of the line and area constructions of the plan: fence, low wall, fence on
// a wall base, plot boundary, palisade, trellis and utility-network line.
#include <QRadioButton>
#include <memory>
#include <vector>

#include "dialogs/zaklad/ui/VecForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TfrMaterialUkazkaFrame;
class TfrSrafovaniFrame;
class tBarva;
class tMaterial;

class TPlotForm : public TVecForm {
    Q_OBJECT
public:
    explicit TPlotForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eVyska, *eSirkaPole, *ePrumerSloupku, *ePrevyseniSloupku, *ePoleOdSloupku, *eNadTerenem;
    // One button for each choice, so the index in the vector identifies the choice.
    std::vector<QRadioButton *> eMaterialPole;
    tBarva *eBarva, *eBarvaSloupku;

protected:
    void OKClick() override;
};

class TZidkaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TZidkaForm(QWidget *parent = nullptr);
    // Declared here because tMaterial is incomplete in this header: an implicit inline destructor
    // would have to delete the unique_ptr members without knowing their type, and would not
    // compile. The definition belongs where tMaterial is complete.
    ~TZidkaForm() override;
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eVyskaNaZacatku, *eVyskaNaKonci, *eBase, *eBaseNaKonci, *eSirka, *eSklonL, *eSklonP;
    QPushButton *aVyskaKopirovat, *aBaseKopirovat;
    TfrMaterialUkazkaFrame *MatZidky, *MatVrsku;
    TfrSrafovaniFrame *frSrafovani;
    std::unique_ptr<tMaterial> MaterialZidky, MaterialVrsku;

protected:
    void OKClick() override;
    // Starts as null, unlike the other raw pointers of the class, which hold no usable value until
    // they are assigned.
    QLabel *ePodTerenem = nullptr;  // shown while the wall's top lies under the terrain
};

class TPodezdenyPlotForm : public TVecForm {
    Q_OBJECT
public:
    explicit TPodezdenyPlotForm(QWidget *parent = nullptr);
    // Needed for the four unique_ptr<tMaterial> members, for the same reason as in TZidkaForm.
    ~TPodezdenyPlotForm() override;
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eVyskaPole, *eSirkaPole, *eVyskaOblouku, *eVyskaPodezdivky, *eSirkaPodezdivky, *eVyskaSloupku,
        *eSirkaSloupku, *eSlVnejsi, *eSlVnitrni;
    std::vector<QRadioButton *> eTypPole;
    tBarva *eBarvaPole;
    QCheckBox *eSikmo, *eRovnomerne, *eSloupkyAzKZemi;
    TfrMaterialUkazkaFrame *MatZdi, *VrZdi, *MatSloupku, *VrSloupku;
    TfrSrafovaniFrame *frSrafovaniPodezdivka, *frSrafovaniSloupek;
    std::unique_ptr<tMaterial> MaterialZdi, VrsekZdi, MaterialSloupku, VrsekSloupku;

protected:
    void OKClick() override;
};

class THraniceForm : public TVecForm {
    Q_OBJECT
public:
    explicit THraniceForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eJmeno;
    tBarva *eMonitor, *eTiskarna;
    TfrSrafovaniFrame *frSrafovani;

protected:
    void OKClick() override;

private:
    // A copy held by value, so editing eJmeno does not change it.
    QString fJmenoPuvodni;  // the name as shown when the dialog opened
};

class TPalisadaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TPalisadaForm(QWidget *parent = nullptr);
    ~TPalisadaForm() override;
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eVyska1, *eVyska2, *ePrumer;
    QCheckBox *eVyskyNadTerenem;
    TfrMaterialUkazkaFrame *Mat;
    std::unique_ptr<tMaterial> Material;

protected:
    void OKClick() override;
};

class TTrelazForm : public TVecForm {
    Q_OBJECT
public:
    explicit TTrelazForm(QWidget *parent = nullptr);
    ~TTrelazForm() override;
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    QLineEdit *eVyska;
    TfrMaterialUkazkaFrame *Mat;
    std::unique_ptr<tMaterial> Material;

protected:
    void OKClick() override;
};

// Holds no material object, so the implicit destructor is enough.
class TIngSiteForm : public TVecForm {
    Q_OBJECT
public:
    explicit TIngSiteForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    std::vector<QRadioButton *> eTyp, eVedeni;
    QRadioButton *eStd1, *eStd0;
    QLineEdit *eOchrPasmo;
    QComboBox *eMeritkoCar;

protected:
    void OKClick() override;
};
