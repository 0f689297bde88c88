#pragma once
// The property dialog of the inserted picture: its size, frame, colour adjustments for screen and
// printer, the picture's file or pasted data and whether it is kept in the project, and the size
// computed from the picture's native scale or from the real distance of its two marked points.
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

#include "dialogs/zaklad/ui/VecForm.h"
#include "elements/landscape/VlozenyObrazek.h"

class TfrKrytiFrame;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class tBarva;

namespace ObrazekVProjektuVypocty {
// The size of a picture of w x h pixels whose marked points (fractions of its width and
// height) lie d apart; false when it cannot be told.
bool VelikostZeVzdalenosti(double w, double h, const tBod &b1, const tBod &b2, double d, double &sirka,
                           double &vyska);
// The size in metres of a picture of w x h pixels at the given pixels per centimetre, scanned
// from a drawing at 1 : meritko and reduced to uprava percent before scanning.
// Resolutions above this are taken for damaged data, not a scan.
inline constexpr double kNejvyssiDpi = 100000;
// A resolution in pixels per centimetre that a size can be computed from: above 0 and not absurd.
bool RozliseniPouzitelne(double pxNaCm);
bool VelikostZMeritka(double w, double h, double pxNaCmX, double pxNaCmY, double meritko, double uprava,
                      double &sirka, double &vyska);
// Brightness bar positions 0 to 100 as the stored darkest and lightest values 0 to 255.
void JasZPozic(int a, int b, uint8_t &minJas, uint8_t &maxJas);
}  // namespace ObrazekVProjektuVypocty

class TfrObrazekFrame;

// The preview of the picture with its two marked points: the picture fitted into the widget at
// its own proportions, each point a ringed cross that the left button drags (a fraction of the
// picture's width and height, 0 to 1).
class tNahledBodu : public QWidget {
public:
    tNahledBodu(QWidget *parent, tVlozenyObrazek &obrazek, tBod &bod1, tBod &bod2);
    // The picture changed: its drawing is made again.
    void ObnovObrazek();
    // The rectangle the picture takes in the widget.
    QRectF ObdelnikObrazku() const;
    QPointF PoziceBodu(int i) const;
    // Called after a point moved.
    std::function<void()> PoPosunu;
    // Pressing away from the points pans: called with the pointer's move since the last call.
    std::function<void(QPoint)> Posun;
    // The wheel over the preview: the pointer's position and the wheel's turn (120 a notch).
    std::function<void(QPointF, int)> Kolecko;

    static constexpr int kDosah = 20;  // pixels around a point that take it

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    tVlozenyObrazek &fObrazek;
    tBod *fBody[2];
    int fTahne = -1;
    bool fPosun = false;
    QPoint fPosunMinule;  // global, as the panel itself moves under the pointer while panning
    QImage fCache;  // the fitted picture at the widget's size; null: to be drawn
    int NejblizsiBod(const QPointF &p, double &vzdalenost) const;
    void PosunBod(const QPointF &p);
};

class TObrazekVProjektuForm : public TVecForm {
    Q_OBJECT
public:
    explicit TObrazekVProjektuForm(QWidget *parent = nullptr);
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;
    // A picture made from the clipboard takes its picture from there at once; one handed over
    // as a picture object (a page of a document) takes that with its size.
    void NastavDalsiParametryPrvku(tDalsiParametryPrvku *aParametry) override;

    TfrKrytiFrame *frKryti;
    // The cover in per cent the fill showed (-1 when the pictures differ): OK writes it only
    // when the user set another, so a cover between two per cent stays as it is.
    int fKrytiNaplnene = -1;
    QLineEdit *eSirka, *eVyska, *eMeritkoProVypocet, *eUpravaProVypocet, *eVzdalenostBodu;
    QLabel *lVzdalenostBodu;
    QLabel *lChybaVzdalenosti = nullptr;  // the distance typed is no number
    QCheckBox *eKreslitRamecek, *eInverzeObrazovka, *eInverzeTiskarna, *ePrebarvit;
    QSlider *eJasMin, *eJasMax;
    tBarva *eNovaBarva;
    TfrObrazekFrame *frObrazek;
    tNahledBodu *eNahled;
    QPushButton *aNastavitVelikostPodleMeritka;
    // The scales a click writes into the scale edit.
    static constexpr std::array<int, 6> kRychlaMeritka{50, 100, 150, 200, 250, 500};
    std::array<QPushButton *, 6> aMeritko{};
    // The picture's own resolution in dots per inch and pixels per centimetre; "-" without one.
    QLabel *eDpiX, *eDpiY, *ePxCmX, *ePxCmY;
    // The toggle of the distance panel, usable with one picture of a known pixel size.
    QPushButton *aZadaniVzdalenostiPanel;
    QWidget *pZadaniVzdalenosti;
    QGroupBox *gMeritko;
    QLabel *lTextBodu;
    // The preview's zoom: 0 to 1280, where 1120 shows the picture at its pixel size, each 160
    // doubles it.
    QScrollArea *eNahledPosuv;
    QSlider *eZvetseni;
    QPushButton *aZvetsit, *aZmensit, *aZobrazitCely;
    static constexpr int kZvetseni1k1 = 1120, kZvetseniMax = 1280, kZvetseniKrok = 64;
    double FaktorZvetseni() const;
    // Chooses the zoom that shows the whole picture in the preview (at most twice its size).
    void ZobrazCely();
    // The slider's position that shows the whole picture in the box as it is now; -1 without
    // a picture.
    int PoziceCelehoObrazku();

    // The picture being edited (one picture only): the frame's working copy.
    tVlozenyObrazek &Obrazek();
    // Takes a picture from the clipboard; false when the clipboard holds none.
    bool VlozZeSchranky();
    const tBod &Bod(int i) const { return i == 0 ? fBod1 : fBod2; }

protected:
    void OKClick() override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    tBod fBod1{0.2, 0.2}, fBod2{0.8, 0.8};
    bool fJeden = true;
    void NastavVelikostNahledu();
    void KoleckoNahledu(QPointF kde, int otoceni);
    void PoZmeneObrazku();
    void VelikostZeVzdalenosti();
    void ObnovRozliseni();
    void NastavPanelVzdalenosti();
    bool fNastavuje = false;
    // The zoom is the one that shows the whole picture.
    bool fZobrazenCely = true;
};
