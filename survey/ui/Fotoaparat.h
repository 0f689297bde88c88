#pragma once
// The photo dialog of a camera attached to the computer: a live preview of the chosen device,
// the device and its resolution to choose, and F9 takes the frame shown. The device and the
// resolution are remembered in the program's settings under the key the caller gives.
#include <QDialog>
#include <QImage>
#include <memory>

#include "survey/camera/CameraSupport.h"

class QAction;
class QComboBox;
class QLabel;
class QToolButton;
class TCameraCaptureAsync;

// The key under which the element dialogs keep the camera's settings.
inline const QString kKlicFotoaparatu = QStringLiteral("SOFTWARE/HTW/Camera");

class TFotoaparatForm : public QDialog {
    Q_OBJECT
public:
    TFotoaparatForm(QWidget *aOwner, const QString &aRegistryPathForSettings);
    ~TFotoaparatForm() override;

    // Opens the dialog modally and returns the photo taken, or a null image when the user
    // cancelled. The entry point of everything that takes photos.
    static QImage Vyfot(QWidget *aOwner, const QString &aRegistryPathForSettings = kKlicFotoaparatu);

    // Where a frame of this size is drawn in a preview box of that size: never enlarged,
    // centred.
    static QRect ObdelnikNahledu(QSize aBox, QSize aFrame);

    // The pause after a device is stopped before it is opened again: some drivers refuse a
    // device that was released a moment ago. Tests set it to 0.
    static int iCekaniPoZastaveniMs;

    // The photo taken; valid after the dialog closed with OK.
    QImage PorizenaFotografie;

    QWidget *pxNahled;
    // Shown instead of a blank preview when the computer offers no camera.
    QLabel *lBezKamery;
    QWidget *pNastaveni;
    QWidget *pDolni;
    QComboBox *eZarizeni;
    QComboBox *eRozliseni;
    QAction *aNastaveni, *aOk, *aStorno;
    QToolButton *btnNastaveni, *btnOk, *btnStorno;

    TCameraCaptureAsync &Kamera() { return *fKamera; }
    const TCameraDeviceDetailsList &Zarizeni() const { return fZarizeni; }
    const QImage &MinulySnimek() const { return MinulySnimekBitmap; }

    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void NactiNastaveni();
    void UlozNastaveni();
    void OtevriZarizeni();
    void NaplnFormaty();
    void PouzijFormat();
    void SpustNahled();
    void Pockej();
    void AktualizujOk();
    void SnimekNalezen(const QImage &aSnimek);
    void RozmistiTlacitka();

    QString RegistryPathForSettings;
    QString VychoziZarizeni;
    QString VychoziRozliseni;
    TCameraDeviceDetailsList fZarizeni;
    std::unique_ptr<TCameraCaptureAsync> fKamera;
    QImage MinulySnimekBitmap;
};
