#pragma once
// The mouse tools of the axonometric window: turning and tilting the view, panning it and
// zooming to a dragged box. They work in pixels of the window's drawing surface; while a
// button is held the scene is not drawn again: the frame of the press stays with the tool's
// marks inverted over it, and the release draws the scene once.
#include <QPointF>
#include <qnamespace.h>

class QPainter;
class TZobrazeniAxonForm;

class tObsluhaAxon {
public:
    explicit tObsluhaAxon(TZobrazeniAxonForm *rodic) : Rodic(rodic) {}
    virtual ~tObsluhaAxon() = default;
    virtual void MouseDown(Qt::MouseButton tlacitko, QPointF bod);
    virtual void MouseMove(QPointF bod);
    virtual void MouseUp(Qt::MouseButton tlacitko, QPointF bod);
    // The marks over the last frame; the painter inverts what lies under them.
    virtual void Zobraz(QPainter &p) const {}
    bool Aktivni = false;
    QPointF Prvni, Posledni;

protected:
    virtual void NoveSouradnice(QPointF bod) { Posledni = bod; }
    TZobrazeniAxonForm *Rodic;
    Qt::MouseButtons AktButtons;
};

class tOtaceniAxonometrie : public tObsluhaAxon {
public:
    using tObsluhaAxon::tObsluhaAxon;
    void MouseDown(Qt::MouseButton tlacitko, QPointF bod) override;
    void MouseMove(QPointF bod) override;
    void MouseUp(Qt::MouseButton tlacitko, QPointF bod) override;
    void Zobraz(QPainter &p) const override;
    double PrvneOtoceni = 0, PrvneNadhled = 0;

private:
    // Half a window's width turns the view by 234 degrees, half its height tilts it by 90.
    void Otoc(QPointF bod);
};

class tPosunVykresuAxonometrie : public tObsluhaAxon {
public:
    using tObsluhaAxon::tObsluhaAxon;
    void MouseUp(Qt::MouseButton tlacitko, QPointF bod) override;
    void Zobraz(QPainter &p) const override;
};

class tZmenaMeritkaAxonometrie : public tObsluhaAxon {
public:
    using tObsluhaAxon::tObsluhaAxon;
    void MouseUp(Qt::MouseButton tlacitko, QPointF bod) override;
    void Zobraz(QPainter &p) const override;

protected:
    // The box keeps the proportions of the window.
    void NoveSouradnice(QPointF bod) override;
};
