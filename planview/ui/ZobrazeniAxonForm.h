#pragma once
// The axonometric window: the whole project as a 3D scene seen from above at any angle,
// drawn through OpenGL without perspective. It keeps the plan window's frame, record and
// commands; the mouse turns, pans and zooms the view through the tools of
// ObsluhaAxonometrie.h, the keys turn it and tilt it.
#include <QImage>
#include <QOpenGLWidget>
#include <QString>
#include <memory>
#include <optional>

#include "canvas/gl/D3.h"
#include "core/Obalky.h"
#include "planview/ui/Snimek3D.h"
#include "planview/ui/ZobrazeniForm.h"

class QPainter;
class tObsluhaAxon;
class tParAxonometrieObj;
class TZobrazeniAxonForm;

namespace ZobrazeniAxonForm {
// The drawing surface of the window (for tests that read its pixels).
Snimek3D::tPlocha *Plocha(TZobrazeniAxonForm *f);
// A new axonometric window for the project (on its window list, deleted on close).
TZobrazeniAxonForm *VytvorOkno(tProjekt *projekt);
} // namespace ZobrazeniAxonForm

class TZobrazeniAxonForm : public TZobrazeniForm {
public:
    explicit TZobrazeniAxonForm(QWidget *parent = nullptr);
    ~TZobrazeniAxonForm() override;

    // Binds the window to view parameters; none takes the project's last axonometry.
    void NastavOkno_Axon(const tParAxonometrieObj *Par);
    tParAxonometrieObj *Parametry() const;
    // Leaves this view with the project as the one the next 3D window starts from.
    void PredZavrenim() override;

    // Turns the view by uhel degrees or to uhel degrees and draws it anew.
    void OtocAxonometrii(bool relativne, double uhel);
    // Tilts the view by krok degrees within 0 to 90; false (nothing drawn, the section
    // kept) when the elevation stays as it was.
    bool Naklop(double krok);
    // Garden metres per pixel of the drawing surface at the window's scale.
    double MetruNaPixel();
    // The default tool of the left button: 1 zoom box, 2 pan, anything else turning.
    static constexpr int kObsluhaOtaceni = 4;
    // The left button's tool chosen in the settings (rotation unless zoom or pan is set).
    void NastavVychoziObsluhu();

    void Vykresli() override;
    void VyvolejPrekresleni(tCastiObrazu cast) override;
    void PosunZobrazeni(double dx, double dy) override;
    void CentrClick() override;
    // Centres the view on the whole garden (the envelope of all its elements) at a scale that
    // shows it whole: now when the window shows, else as it first shows with its size.
    void UkazCelouZahradu();
    // The same for the part of the garden a plan window shows (vyrez, plan metres): its
    // elements there, cut to it; the whole garden when it shows none.
    void UkazCastZahrady(const tObalka &vyrez);

    void OpenGl_Info();
    const tOpenGlInfo &OpenGlInfo() const { return fOpenGlInfo; }
    bool ChybaPriKresleni() const { return fChybaPriKresleni; }
    QString TextStavu() const { return fTextStavu; }
    int PocetSnimku() const { return fPocetSnimku; }
    int PocetPrekryti() const { return fPocetPrekryti; }
    // How often the scene was asked to be drawn anew (a paint follows each request).
    int PocetPozadavku() const { return fPocetPozadavku; }

    // The mouse on the drawing surface, in its pixels.
    void AxonMouseDown(Qt::MouseButton tlacitko, QPointF bod);
    void AxonMouseMove(QPointF bod);
    void AxonMouseUp(Qt::MouseButton tlacitko, QPointF bod);
    tObsluhaAxon *ObsluhaAxon() const { return fObsluhaAxon.get(); }
    // The tools ask for their marks to be shown again over the frame of the press.
    void ObnovPrekryti();
    // The borderless window that shows the frame and the marks over the surface while a tool
    // is held (where the window system allows one): whether it stands, how often it was drawn.
    bool StojiOknoNad() const;
    int PocetKresleniNad() const;
    QSize VelikostPlochy() const;
    // Draws the scene into the surface's current context (the surface calls it).
    void KresliGl(int sirka, int vyska);

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    class tPlocha;
    friend Snimek3D::tPlocha *ZobrazeniAxonForm::Plocha(TZobrazeniAxonForm *f);
    tPlocha *fPlocha = nullptr;
    tOpenGlInfo fOpenGlInfo;
    bool fChybaPriKresleni = false;
    // The whole garden is to be shown when the window first shows with its size.
    bool fCelaZahradaPriUkazani = false;
    std::optional<tObalka> fVyrezPriUkazani;  // the plan's part to show once the window shows
    // Centres the view on the ground box o at a scale that shows it whole.
    void UkazObalku(const tObalka &o);
    std::unique_ptr<tObsluhaAxon> fObsluhaAxon;
    // Whether the frame of the press was kept for the gesture under way.
    bool fMaSnimek = false;
    // The gesture ended: the window over the surface goes with the surface's next frame.
    bool fSkrytNad = false;
    void SkryjNad();
    QString fTextStavu;
    int fPocetSnimku = 0;
    int fPocetPrekryti = 0;
    int fPocetPozadavku = 0;
};
