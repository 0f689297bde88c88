#pragma once
// "Obloha v prostorovém zobrazení": the thirty sky pictures as thumbnails in a grid of three
// columns, loaded by background tasks while the picker is open; the preferred picture first.
#include <QDialog>
#include <QImage>
#include <QReadWriteLock>
#include <QThreadPool>
#include <atomic>
#include <deque>
#include <map>

class TOblohaVyberForm;

// The grid: cells of 268 x 76, a selected cell orange, each thumbnail framed in dark grey.
class tMrizkaOblohy : public QWidget {
public:
    explicit tMrizkaOblohy(TOblohaVyberForm *form);
    static constexpr int kSloupcu = 3, kSirkaBunky = 268, kVyskaBunky = 76;
    QSize sizeHint() const override;
    int Vybrana() const { return fRadek * kSloupcu + fSloupec; }
    void Vyber(int radek, int sloupec);
    QRect Bunka(int index) const;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    TOblohaVyberForm *fForm;
    int fRadek = 0, fSloupec = 0;
};

class TOblohaVyberForm : public QDialog {
public:
    explicit TOblohaVyberForm(QWidget *parent = nullptr);
    ~TOblohaVyberForm() override;

    int VychoziCisloOblohy = -1;  // loaded first; -1 none
    int vyb_CisloOblohy = -1;     // the result

    // OK: the selected cell's picture; only an existing picture closes the picker.
    void aOK();
    // The thumbnail of a picture when it has been loaded (a copy, taken under the lock).
    QImage Nahled(int index) const;
    int PocetNactenych() const;
    // Waits until every loading task has ended (tests).
    void PockejNaNacteni();
    tMrizkaOblohy *grObloha;

    static constexpr int kSirkaNahledu = 256, kVyskaNahledu = 64;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void done(int r) override;

private:
    void Nacitej();
    void ZrusNacitani();
    mutable QReadWriteLock OblohyCacheZamek;
    std::deque<int> OblohyKNacteni;
    std::map<int, QImage> OblohyCache;
    QThreadPool NacitaniTasks;
    std::atomic<bool> fZrusit{false};
    bool PodkladyPripraveny = false;
};

namespace OblohaVyberForm {
// The preview of a sky picture at a size (null when it cannot be read).
QImage Nahled(int cislo, QSize velikost);
// The picker starting at the picture cislo; true with the chosen one in cislo.
bool Vyber(QWidget *rodic, int &cislo);
} // namespace OblohaVyberForm
