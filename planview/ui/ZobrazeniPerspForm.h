#pragma once
// The perspective window: a drawing window that shows its project through OpenGL from an
// eye standing in the garden. It keeps the plan window's frame, scroll bars (they walk the
// eye) and commands, and adds the camera keys, the wheel's field of view and the mouse tool
// that turns the view, raises the eye, tilts the view and moves the horizon.
#include <QImage>
#include <QOpenGLWidget>
#include <QString>
#include <memory>

#include "canvas/gl/D3.h"
#include "planview/ui/ObsluhaPerspektivy.h"
#include "planview/ui/Snimek3D.h"
#include "planview/ui/ZobrazeniForm.h"

class QPainter;
class tParPerspektivaObj;
class TZobrazeniPerspForm;

namespace ZobrazeniPerspForm {
// The drawing surface of the window (for tests that read its pixels).
Snimek3D::tPlocha *Plocha(TZobrazeniPerspForm *f);
// A new perspective window for the project (on its window list, deleted on close).
TZobrazeniPerspForm *VytvorOkno(tProjekt *projekt);
}

class TZobrazeniPerspForm : public TZobrazeniForm, private IOknoOtaceniPerspektivy {
public:
    explicit TZobrazeniPerspForm(QWidget *parent = nullptr);
    ~TZobrazeniPerspForm() override;

    // Binds the window to view parameters; none takes the project's last perspective.
    void NastavOkno_Persp(const tParPerspektivaObj *Par);
    tParPerspektivaObj *Parametry() const;
    // Leaves this view with the project as the one the next 3D window starts from.
    void PredZavrenim() override;

    // One camera step of the key table: the action's name and its step.
    enum tAkce {
        aOtoc, aVyska, aHorizont, aSklon, aZorny, aZornyNorm
    };
    // Applies one step; answers whether the view changed (and a repaint was asked for).
    bool Krok(tAkce akce, double krok);

    void Vykresli() override;
    void VyvolejPrekresleni(tCastiObrazu cast) override;
    void PosunZobrazeni(double dx, double dy) override;
    void CentrClick() override;

    // Shows the description of this window's OpenGL context.
    void OpenGl_Info();
    const tOpenGlInfo &OpenGlInfo() const { return fOpenGlInfo; }
    bool ChybaPriKresleni() const { return fChybaPriKresleni; }
    // The status text of the last paint ("0.012 s (hotovo), tex: ...").
    QString TextStavu() const { return fTextStavu; }
    int PocetSnimku() const { return fPocetSnimku; }
    // The default tool of the left button; the window has no other, so any default chosen
    // for the plan windows (zoom box, pan) turns the view here too.
    static constexpr int kObsluhaOtaceni = 5;
    // The mouse on the drawing surface, in its pixels. While a gesture runs, the frame of
    // the press stays with the tool's marks over it; the release draws the scene once.
    void PerspMouseDown(Qt::MouseButton tlacitko, QPointF bod, Qt::KeyboardModifiers shift);
    void PerspMouseMove(QPointF bod);
    void PerspMouseUp(Qt::MouseButton tlacitko, QPointF bod);
    const tOtaceniPerspektiva *ObsluhaPersp() const { return fObsluhaPersp.get(); }
    // Paints of the surface that only drew the tool's feedback over the last frame.
    int PocetPrekryti() const { return fPocetPrekryti; }
    // The borderless window that shows the frame and the marks over the surface while a
    // gesture runs (where the window system allows one): whether it stands, where, how often
    // it was drawn, and what it shows.
    bool StojiOknoNad() const;
    QRect OblastOknaNad() const;
    int PocetKresleniNad() const;
    QImage ObrazOknaNad();
    // Draws the scene into the surface's current context (the surface calls it).
    void KresliGl(int sirka, int vyska);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    class tPlocha;
    friend Snimek3D::tPlocha *ZobrazeniPerspForm::Plocha(TZobrazeniPerspForm *f);
    tPlocha *fPlocha = nullptr;
    tOpenGlInfo fOpenGlInfo;
    bool fChybaPriKresleni = false;
    std::unique_ptr<tOtaceniPerspektiva> fObsluhaPersp;
    // Whether the frame of the press was kept for the gesture under way.
    bool fMaSnimek = false;
    // The gesture ended: the window over the surface goes with the surface's next frame.
    bool fSkrytNad = false;
    void SkryjNad();
    int fPocetPrekryti = 0;
    bool OtaceniBezi() const { return fObsluhaPersp && fObsluhaPersp->Aktivni; }
    // What the tool asks of the window.
    tParPerspektivaObj &ParametryOtaceni() override { return *Parametry(); }
    QSize VelikostPlochy() const override;
    void ObnovPrekryti() override;
    void OtaceniSkonceno() override;
    void NastavKurzor(Qt::CursorShape tvar) override;
    QString fTextStavu;
    int fPocetSnimku = 0;
    // Wheel turns not yet made into steps, along and across: fine wheels and touchpads send
    // parts of a notch.
    int fZbytekKolecka[2] = {0, 0};
};
