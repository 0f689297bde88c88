#pragma once
// The mouse tool of the perspective window: the left button turns the view, the right one
// raises or lowers the eye, Ctrl with the left button tilts the view and Ctrl with the right
// one moves the horizon. It works in pixels of the window's drawing surface. While a button
// is held the scene is not drawn again: the frame of the press stays with the tool's marks
// inverted over it, and the release draws the scene once.
#include <QPointF>
#include <QSize>
#include <qnamespace.h>

#include "project/Par3D.h"

class QPainter;

// What the tool needs of its window: the camera it changes, the surface's size, and the
// two ways of showing the result.
class IOknoOtaceniPerspektivy {
public:
    virtual ~IOknoOtaceniPerspektivy() = default;
    virtual tParPerspektivaObj &ParametryOtaceni() = 0;
    virtual QSize VelikostPlochy() const = 0;
    // The marks over the frame of the press are to be shown again.
    virtual void ObnovPrekryti() = 0;
    // The gesture has ended: the scene is to be drawn anew.
    virtual void OtaceniSkonceno() = 0;
    // The pointer shape of the gesture, or the standard one back.
    virtual void NastavKurzor(Qt::CursorShape tvar) = 0;
};

class tOtaceniPerspektiva {
public:
    // What the gesture changes, chosen at the first press.
    enum tTyp { tOtoceni = 0, tVyska = 1, tSklon = 2, tHorizont = 3 };

    explicit tOtaceniPerspektiva(IOknoOtaceniPerspektivy *rodic) : Rodic(rodic) {}
    void MouseDown(Qt::MouseButton tlacitko, QPointF bod, Qt::KeyboardModifiers shift);
    void MouseMove(QPointF bod);
    void MouseUp(Qt::MouseButton tlacitko, QPointF bod);
    // The marks of the gesture; the painter inverts what lies under them.
    void Zobraz(QPainter &p) const;

    bool Aktivni = false;
    int Typ = tOtoceni;
    double ZmenaOtoceni = 0, ZmenaVysky = 0, ZmenaSklonu = 0;
    int iStredX = 0, iStredY = 0;
    QPointF Prvni, Posledni;
    // The camera at the first press: every move is measured from it, not from the last move.
    tParPerspektiva0Obj OrigParametry;

private:
    void Aktualizuj(QPointF bod);
    IOknoOtaceniPerspektivy *Rodic;
    Qt::MouseButtons AktButtons;
};
