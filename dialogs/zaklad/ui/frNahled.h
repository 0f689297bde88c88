#pragma once
// A small plan preview for the element dialogs: a drawing area that shows an envelope of the
// plan (a selection, one element, given corners), with zoom buttons, the wheel, scroll bars to
// move the view, and an optional grid switch. The owner draws the content through the frame's
// drawing context, which maps plan metres onto the area.
#include <QWidget>
#include <functional>
#include <memory>

#include "core/Barva.h"
#include "core/Obalky.h"

class QScrollBar;
class QToolButton;
class tObjektHT;
class tPlatno;
class tPrvky;
class tProjekt;

class TfrNahledFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrNahledFrame(QWidget *parent = nullptr);
    ~TfrNahledFrame() override;

    // What the preview shows, each grown by the margin on every side.
    void NastavVyber(tProjekt *projekt, tPrvky *vyber, double rezerva);
    void NastavPrvek(tProjekt *projekt, tObjektHT *prvek, double rezerva);
    void NastavObalku(tProjekt *projekt, const tObalka &obalka, double rezerva);
    void NastavRozmery(tProjekt *projekt, double rezerva, double x1, double y1, double x2, double y2);
    // Offers the grid switch.
    void NastavMrizku(bool povolit);
    // The mapping recomputed from the envelope, the zoom and the scroll bars.
    void PrepocitejPlatno();

    // The view buttons are enabled only where they would change what the area shows: nothing
    // to move or zoom over an empty envelope (an owner with nothing to draw), no centring of a
    // centred view, no zoom past its limits, no "show all" of a view that shows all.
    // Zoom by a factor, kept within 0.1 to 100; false when nothing changed.
    bool Zoomuj(double koeficient);
    // A wheel turn: downward turns shrink by 0.965 per 40 units, upward ones enlarge.
    void Kolecko(int delta);
    void LupaAkorat();
    void Vycentruj();

    // The owner's drawing, called from the area's paint event with the prepared context, its
    // canvas begun (and ended after the call, also when the drawing fails).
    std::function<void(tPlatno &platno)> Kresli;
    // The area's background (opaque; white unless the owner sets another, as a plan preview
    // takes the plan's working-area colour).
    TAlphaColor PozadiBgra = 0xFFFFFFFFu;

    QWidget *PaintBox;
    QScrollBar *sbVertikalni, *sbHorizontalni;
    QToolButton *Centr, *aZmensit, *aZvetsit, *aLupaAkorat, *aMrizka;

    tObalka Obalka;
    double Sirka = 0, Vyska = 0;
    double MKoef = 1;
    double Rezerva = 1;
    tProjekt *Projekt = nullptr;
    std::unique_ptr<tPlatno> Platno;

protected:
    void wheelEvent(QWheelEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void PouzijObalku(tProjekt *projekt, const tObalka &obalka, double rezerva);
    void NastavTlacitka();
    bool fPrazdna = true;  // the envelope given (before its margin) has no extent
};
