#pragma once
// The property dialog of free texts: font and sample, size, line spacing, box, wrapping,
// the angle with its rotation dial, alignment, style, frame, leader with its end mark,
// background, pen, the text itself and buttons that insert symbols.
#include <QWidget>

#include "dialogs/zaklad/ui/VecForm.h"
#include "project/CaraBgra.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TfrZakonceniCary;
class tBarva;

// The rotation dial: 24 dots every 15 degrees, a line and the word "Text" at the angle; a
// drag sets the angle, snapping to a dot within 5 pixels.
class TRotaceText : public QWidget {
    Q_OBJECT
public:
    explicit TRotaceText(QWidget *parent = nullptr);
    // The angle the dial shows, degrees in 0 to under 360.
    double Uhel() const { return fUhel; }
    void NastavUhel(double stupne);
    // The angle a pointer position stands for.
    double UhelZBodu(const QPoint &p) const;
    bool tahne = false;

signals:
    void Otoceno(double stupne);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    double fUhel = 0;
};

class TTextForm : public TVecForm {
    Q_OBJECT
public:
    explicit TTextForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;
    void NastavDalsiParametryPrvku(tDalsiParametryPrvku *aParametry) override;

    QComboBox *ePismo = nullptr;
    QLabel *Ukazka = nullptr;
    QLineEdit *eVelikost = nullptr;
    QComboBox *eRadkovani = nullptr;
    QLineEdit *eMaxSirka = nullptr, *eMaxVyska = nullptr;
    QCheckBox *eZalomit = nullptr, *eOriznout = nullptr;
    QLineEdit *eUhel = nullptr;
    TRotaceText *Rotace = nullptr;
    QButtonGroup *eZarovnaniX = nullptr, *eZarovnaniY = nullptr;
    QCheckBox *eTucne = nullptr, *eKurziva = nullptr, *ePodtrzene = nullptr, *eSkrtnute = nullptr,
              *eVsechnaVelka = nullptr;
    QCheckBox *eRamecek = nullptr, *eRamecekTesneKolemTextu = nullptr;
    QComboBox *eOdsazeniRameckuProcent = nullptr;
    QCheckBox *eVynaseci = nullptr;
    TfrZakonceniCary *frZnackaNaKonciCary = nullptr;
    QLineEdit *eVelikostZnacky = nullptr;
    tBarva *ePozadiBarva = nullptr;
    QPushButton *aBarvaPismaACar = nullptr;
    QPlainTextEdit *eText = nullptr;
    QList<QPushButton *> aSymboly;

    bool Programove = false;
    tCaraBgra CaraPracovni;

    // The angle typed into eUhel, reduced into 0 to under 360; 0 when empty or not a number.
    double UhelZEditu() const;

protected:
    void OKClick() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void BarvaPismaACar();
    void VlozSymbol(const QString &symbol);
};
