#pragma once
// The perspective window: a drawing window that shows its project through OpenGL from an
// eye standing in the garden. It keeps the plan window's frame, scroll bars (they walk the
// eye) and commands, and adds the camera keys, the wheel's field of view and turning the
// view by dragging.
#include <QImage>
#include <QOpenGLWidget>
#include <QString>

#include "canvas/gl/D3.h"
#include "planview/ui/ZobrazeniForm.h"

class QPainter;
class tParPerspektivaObj;
class TZobrazeniPerspForm;

namespace ZobrazeniPerspForm {
// The drawing surface of the window (for tests that read its pixels).
QOpenGLWidget *Plocha(TZobrazeniPerspForm *f);
// A new perspective window for the project (on its window list, deleted on close).
TZobrazeniPerspForm *VytvorOkno(tProjekt *projekt);
}

class TZobrazeniPerspForm : public TZobrazeniForm {
public:
    explicit TZobrazeniPerspForm(QWidget *parent = nullptr);
    ~TZobrazeniPerspForm() override;

    // Binds the window to view parameters; none takes the project's last perspective.
    void NastavOkno_Persp(const tParPerspektivaObj *Par);
    tParPerspektivaObj *Parametry() const;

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
    // The drag that turns the view: press, moves and release in surface pixels. While it
    // runs, the frame of the press stays with the turn drawn over it; the release draws the
    // scene once.
    void OtaceniZacni(QPointF bod);
    void OtaceniPohyb(QPointF bod);
    void OtaceniKonec();
    // Paints of the surface that only drew the turn's feedback over the last frame.
    int PocetPrekryti() const { return fPocetPrekryti; }
    // Draws the scene into the surface's current context (the surface calls it).
    void KresliGl(int sirka, int vyska);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    class tPlocha;
    friend QOpenGLWidget *ZobrazeniPerspForm::Plocha(TZobrazeniPerspForm *f);
    tPlocha *fPlocha = nullptr;
    tOpenGlInfo fOpenGlInfo;
    bool fChybaPriKresleni = false;
    bool fOtaci = false;
    QPointF fOtaceniStart;
    double fOtaceniPuvodni = 0, fSklonPuvodni = 0;
    QImage fSnimek;
    int fPocetPrekryti = 0;
    void KresliOtaceni(QPainter &p) const;
    QString fTextStavu;
    int fPocetSnimku = 0;
};
