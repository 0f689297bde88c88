#pragma once
// The colour picker: the program palette in three grids, free colours through six component
// sliders, a vertical strip and a two-dimensional picker, the recently used colours and,
// where the caller allows it, no colour. In palette mode the result is a palette index (a
// free colour is reduced to its nearest palette entry); in full-colour mode a BGRA colour or
// a colour value. One dialog serves the whole run (VyberBarvyForm()).
#include <QDialog>
#include <QImage>
#include <cstdint>

#include "core/Barva.h"
#include "core/HsvUtil.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class tDrawGrid;
class TVyberBarvyForm;

enum tVyberBarvyKomponenta : uint8_t { vbkRed, vbkGreen, vbkBlue, vbkHue, vbkSaturation, vbkValue };

// One component slider: a ramp of the component with the others at the current colour and a
// thumb at the current value.
class tPosuvnikBarvy : public QWidget {
    Q_OBJECT
public:
    tPosuvnikBarvy(TVyberBarvyForm *form, tVyberBarvyKomponenta k, QWidget *parent);
    int Okraj() const;
    // The component's fraction 0..1 at the x coordinate.
    double PodilNaX(int x) const;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    TVyberBarvyForm *fForm;
    tVyberBarvyKomponenta fK;
};

// The vertical strip of the chosen component.
class tSvislyVyber : public QWidget {
    Q_OBJECT
public:
    tSvislyVyber(TVyberBarvyForm *form, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    TVyberBarvyForm *fForm;
};

// The two-dimensional picker of the other two components; its picture is cached.
class tVelkyVyber : public QWidget {
    Q_OBJECT
public:
    tVelkyVyber(TVyberBarvyForm *form, QWidget *parent);
    // The picture without the crosshair (redrawn only when its key changes).
    const QImage &Obraz();
    int PocetPrekresleni = 0;  // how often the cached picture was built

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    TVyberBarvyForm *fForm;
    QImage fCache;
    int fCacheKomp = -1;
    QSize fCacheVelikost;
    int fCacheRgb = -1;
    float fCacheHsv = -1;
};

class TVyberBarvyForm : public QDialog {
    Q_OBJECT
public:
    explicit TVyberBarvyForm(QWidget *parent = nullptr);
    ~TVyberBarvyForm() override;

    // Palette mode: the index by reference; 1 OK, 2 Storno.
    int VyberBarvu(uint8_t &index, bool smiBezBarvy);
    // Full-colour mode.
    int VyberBarvuBgra(TAlphaColor &barva, bool smiBezBarvy);
    // Full-colour mode for a colour value; no colour returns white.
    int VyberBarvuRgb(TColor &barva, bool smiBezBarvy);

    // The preparation of the three calls without showing the dialog (exec follows).
    void PripravVyberBarvu(uint8_t *kam, bool smiBezBarvy);
    void PripravVyberBarvuBgra(TAlphaColor *kam, bool smiBezBarvy);
    void PripravVyberBarvuRgb(TColor *kam, bool smiBezBarvy);

    void reject() override;
    // The value OK writes now in palette and in full-colour mode.
    uint8_t VyslednyIndex() const;
    TAlphaColor VyslednaBgra() const;

    // The current colour as the RGB sliders hold it.
    TColor DejRgb() const;
    double Komponenta(tVyberBarvyKomponenta k) const;  // 0..1
    // A component set by a slider, the strip or the picker (0..1).
    void NastavKomponentu(tVyberBarvyKomponenta k, double q);
    void NastavDveKomponenty(tVyberBarvyKomponenta k1, double q1, tVyberBarvyKomponenta k2, double q2);
    // A palette entry chosen (a cell, the index edit).
    void ZvolPaletu(int index);
    // A colour set from outside the palette (sliders, recent colours).
    void AplikujVolnouBarvu();
    // The palette cell of an index: its grid, column and row (false for 248..255).
    bool BunkaPalety(int index, tDrawGrid *&grid, int &sloupec, int &radek) const;
    static void KresliZnacku(QPainter *p, const QRect &r, TColor kontrast, bool presne);

    tDrawGrid *DrawGridZakladni = nullptr;
    tDrawGrid *DrawGridSede = nullptr;
    tDrawGrid *DrawGrid216 = nullptr;
    tDrawGrid *DrawGridNedavnoPouzite = nullptr;
    tVelkyVyber *pxVelkyVyber = nullptr;
    tSvislyVyber *pxSvislyVyber = nullptr;
    tPosuvnikBarvy *Posuvnik[6] = {};
    QRadioButton *xKomponenta[6] = {};
    QSpinBox *Hodnota[6] = {};  // R, G, B 0..255; H 0..360; S, V 0..100
    QRadioButton *xVybranaBarva = nullptr;
    QRadioButton *xBezBarvy = nullptr;
    QSpinBox *eBarva = nullptr;
    QWidget *PanelVypln = nullptr;
    QLabel *lPriblizna = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnStorno = nullptr;

    uint8_t *Kam = nullptr;
    TAlphaColor *KamBgra = nullptr;
    TColor *KamRgb = nullptr;
    int AktBarva = 0;
    bool SmiBezBarvy = false;
    bool SmiRgb = false;
    tHsvPixelFloat NastaveneHsvPresne;
    tVyberBarvyKomponenta KompSvislyVyber = vbkHue;
    bool Programove = false;
    bool Pripraveno = false;
    // The user chose a colour since the picker opened (a cell, a slider, a number, a recent
    // colour, one of the two choices clicked), even the one it opened on. A caller standing for
    // several differing colours proposes a placeholder: only a choice may replace them all.
    bool Vybrano = false;

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

public:
    void OKClick();

private:
    void NastavRgbOvladace(TColor c);
    void NastavHsvOvladace();
    void PrekresliVse();
    void UkazPanel();
    void ZvolNedavnou(int sloupec, int radek);
    void KresliPaletu(tDrawGrid *grid, int tag, QPainter *p, const QRect &r, int sloupec, int radek);
    void VymazMista();
};

// The one picker of the program, made on first use and kept until the application ends.
TVyberBarvyForm &VyberBarvyForm();
