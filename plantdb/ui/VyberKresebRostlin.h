#pragma once
// The pickers of the drawing a plant shows in 3D, and the enlarged view of a crown shape. The
// caller creates the form, calls Nastav, shows it modally and reads the result (vyb_id or
// VybralKresbu) when the result is Accepted. The plant record editor opens them.
#include <QDialog>
#include <QImage>
#include <functional>
#include <memory>
#include <vector>

#include "plantdb/DrevinyDat.h"

class QMenu;
class QPushButton;
class QSlider;
class tBarva;
class tDrawGrid;
class tGlCanvas;
class tVDFtvar;
class tVdf2Kresba;

// A widget painted by a function.
class tPlocha : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    std::function<void(QPainter *, const QRect &)> Kresli;

protected:
    void paintEvent(QPaintEvent *) override;
};

// "Zvětšený vzhled rostliny": one crown shape enlarged, fitted into the window.
class TVzhledVelkyForm : public QDialog {
    Q_OBJECT
public:
    explicit TVzhledVelkyForm(QWidget *owner = nullptr);
    ~TVzhledVelkyForm() override;
    void Nastav(const tTvar &aTvarKoruny, tVDFtvar *aVDFTvar, float aSirka, float aVyska, uint8_t aBarvaListu,
                uint8_t aBarvaKmene);
    // Makes the form, shows it modally and frees it (the shape's large view).
    static void UkazVelkyNahled(tVDFtvar *tvar, const tTvar &TvarKoruny, float aSirka, float aVyska,
                                uint8_t BarvaListu, uint8_t BarvaKmene, QWidget *owner);

    tTvar TvarKoruny{};
    tVDFtvar *VDFTvar = nullptr;
    uint8_t BarvaKmene = 8, BarvaListu = 2;
    float Vyska = 1, Sirka = 1;
    tPlocha *PaintBox;
    tBarva *BarvaPozadi;
    QPushButton *Zavrit;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    std::unique_ptr<tGlCanvas> GlPlatnoDreviny;
    QSize GlPlatnoDrevinyVelikost;
};

// "Vzhled rostliny": the crown shape of a tree or shrub.
class TVzhledForm : public QDialog {
    Q_OBJECT
public:
    explicit TVzhledForm(QWidget *owner = nullptr);
    ~TVzhledForm() override;
    void Nastav(int i, const tTvar &aTvarKoruny, float aSirka, float aVyska, uint8_t aBarvaListu, uint8_t aBarvaKmene);
    // The shape of a cell, or none.
    tVDFtvar *TvarBunky(int sloupec, int radek) const;
    void Pouzit();
    void VelkyNahled();

    static constexpr int kSloupcu = 7;
    std::vector<tVDFtvar *> Seznam;
    tTvar TvarKoruny{};
    float Sirka = 1, Vyska = 1;
    uint8_t BarvaListu = 2, BarvaKmene = 8;
    uint16_t vyb_id = 0;
    tDrawGrid *Mrizka;
    QPushButton *Pouzij, *Zavri;
    QAction *AkcePouzit, *AkceZavrit, *AkceVelky;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void Stav();
    std::unique_ptr<tGlCanvas> GlPlatno;
    QSize GlPlatnoVelikost;
};

// "Nové kresby rostlin": the new raster drawing of a tree or shrub.
class TNoveKresbyVyberForm : public QDialog {
    Q_OBJECT
public:
    struct tNahled {
        int32_t IdKresby;
        QImage NahledBmp;
    };
    explicit TNoveKresbyVyberForm(QWidget *owner = nullptr);
    void Nastav(int32_t aIdKresby, int32_t aCisloRostliny, const tDrevina *aDrevinap);
    void PripravNahledy();
    void Pouzit();
    const tNahled *NahledBunky(int sloupec, int radek) const;

    static constexpr int kSloupcu = 5;
    std::vector<tNahled> Nahledy;
    int32_t fIdKresby = 0, fCisloRostliny = -1;
    const tDrevina *fDrevinap = nullptr;
    int32_t vyb_id = 0;
    tDrawGrid *Mrizka;
    tBarva *Pozadi;
    QPushButton *Pouzij, *Zavri;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void Stav();
    tDrevina fKopie{};
    bool fSledujeDpi = false;
};

// "Vzhled květiny": the VD2 drawing of a perennial.
class TVzhledKvetinyForm : public QDialog {
    Q_OBJECT
public:
    explicit TVzhledKvetinyForm(QWidget *owner = nullptr);
    ~TVzhledKvetinyForm() override;
    void Nastav(uint8_t aBarvaListu, uint8_t aBarvaKvetu, uint32_t aVychoziKresba);
    // Lists the drawings of the folder (done when the form shows).
    void NactiKresby();
    void Rozvrhni();
    void Ok();
    int IndexBunky(int sloupec, int radek) const;

    std::vector<std::unique_ptr<tVdf2Kresba>> KresbyKDispozici;
    std::vector<uint32_t> KresbyId;
    double KoeficientZvetseni = 1.0;
    uint8_t BarvaListu = 2, BarvaKvetu = 14;
    uint32_t VychoziKresba = 0, VybralKresbu = 0;
    tDrawGrid *Mrizka;
    QSlider *Velikost;
    tBarva *Pozadi;
    QPushButton *OK, *Storno;

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void KresliBunku(QPainter *p, const QRect &r, int sloupec, int radek, bool vybrana);
    bool fNacteno = false;
    bool fSledujeDpi = false;
    QRect GlRect;
    std::unique_ptr<tGlCanvas> GlPlatno;
};
