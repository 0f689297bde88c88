#pragma once
// The recommended interventions of a surveyed tree: a grid of code, urgency, name and note,
// edited through the intervention dialog. The frame works on its own copy; the element's list
// changes only when the plant dialog takes the copy back with DejData, so Cancel there leaves
// the element as it was.
#include <QWidget>
#include <functional>

#include "plantdb/Rostlina.h"

class QAction;
class QDialog;
class tDrawGrid;
class TInventarizaceZasahDetForm;

class TfrZasahyFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrZasahyFrame(QWidget *AOwner = nullptr);
    ~TfrZasahyFrame() override;

    void Nastav(const tRostlinaInventarizaceZasahy &aZdroj);
    void DejData(tRostlinaInventarizaceZasahy &aCil) const;

    // The text a grid cell shows (row 0 is the heading).
    QString TextBunky(int aSloupec, int aRadek) const;
    // The intervention dialog, made on first use and kept for every add and edit.
    TInventarizaceZasahDetForm *Det();
    const tRostlinaInventarizaceZasahy &Pracovni() const { return ZasahyPracovni; }

    // Shows the dialog modally and returns its result; tests answer it without a loop.
    std::function<int(QDialog *)> ZobrazModalne;

    tDrawGrid *grZasahy;
    QAction *aPridat, *aUpravit, *aOdstranit;

private:
    void Pridat();
    void Upravit();
    void Odstranit();
    void AktualizujMrizku();
    void AktualizujAkce();
    // The marked intervention's row of the grid (the heading is row 0), or -1.
    int OznacenyRadek() const;
    void KresliBunku(QPainter *p, const QRect &r, int sloupec, int radek, bool vybrana);
    // The columns' widths for the texts they show and the grid's width.
    void RozvrhniSloupce();
    bool eventFilter(QObject *o, QEvent *e) override;

    TInventarizaceZasahDetForm *fDet = nullptr;
    tRostlinaInventarizaceZasahy ZasahyPracovni;
};
