#pragma once
// A picture viewer with zoom and panning: opened from the photo strip of a plant and from the
// photo list of an element dialog. A picture larger than the screen opens fitted to it.
#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QRect>

class QScrollArea;

// The window's geometry for a picture at a zoom: the client size, whether scroll bars are
// needed, and the left edge that centres the window on the work area.
struct tRozlozeniProhlizece {
    QSize klient;
    QSize obrazek;  // the picture at the zoom
    bool scrollbarX = false;
    bool scrollbarY = false;
    int levy = 0;
    int horni = 0;
};

class TProhlizecObrazkuForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMinMeritko = 100;    // 1 %
    static constexpr int kMaxMeritko = 30000;  // 300 %
    static constexpr int kOkraj = 16;          // room for a scroll bar

    explicit TProhlizecObrazkuForm(QWidget *parent = nullptr);

    // The top edge, the file, the window that closes with this one (or none) and the caption;
    // a visible viewer loads the new picture at once, a hidden one when it is shown.
    void Nastav(int aHorni, const QString &aObrazekVSouboru, QWidget *aZavritS, const QString &aNadpis);
    // Shows a picture already in memory (the strip's album pictures, tests).
    void NastavObrazek(const QImage &obrazek);
    // The work area the window fits into; by default the one of the screen it is on.
    void NastavPracovniPlochu(const QRect &plocha) { fPracovniPlocha = plocha; }

    int Meritko() const { return fMeritko; }
    void NastavMeritko(int meritko);
    void Zvetsit();
    void Zmensit();
    // Zooms by the wheel's delta: away from the user (positive) zooms in.
    void ZoomKoleckem(int delta);
    bool ChceScrollbarX() const { return fRozlozeni.scrollbarX; }
    bool ChceScrollbarY() const { return fRozlozeni.scrollbarY; }
    const tRozlozeniProhlizece &Rozlozeni() const { return fRozlozeni; }
    const QImage &Obrazek() const { return fObrazek; }

    // The layout for a picture of the size at the zoom (hundredths of a percent) on a work area.
    static tRozlozeniProhlizece SpocitejRozlozeni(QSize obrazek, int meritko, const QRect &plocha, int horni,
                                                  QSize ramecek = QSize(0, 0));
    // The zoom that fits the picture into the window laid out at 100 %.
    static int UvodniMeritko(QSize obrazek, const QRect &plocha, int horni);

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void NactiObrazek();
    void Rozloz();
    void AktualizujTitulek();
    QRect PracovniPlocha() const;

    int fHorni = 0;
    QString fNadpis;
    QString fSoubor;
    QPointer<QWidget> fZavritS;
    int fMeritko = 10000;
    QImage fObrazek;
    tRozlozeniProhlizece fRozlozeni;
    QRect fPracovniPlocha;
    bool fPresouva = false;
    QPoint fPresunStart;
    QScrollArea *fScroll;
    QWidget *Image;
};
