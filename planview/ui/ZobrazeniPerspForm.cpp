#include "planview/ui/ZobrazeniPerspForm.h"

#include <GL/gl.h>

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "canvas/textury/TexturyCache.h"
#include "core/Chyby.h"
#include "core/ConfigDat.h"
#include "core/UNIZpravy.h"
#include "planview/ui/OpenGLInfoForm.h"
#include "planview/ui/Snimek3D.h"
#include "planview/ui/SnimekPodZnackami.h"
#include "project/Par3D.h"
#include "project/Projekt.h"

// The OpenGL surface over the paint box: it draws the scene and turns the view on a drag.
class TZobrazeniPerspForm::tPlocha : public Snimek3D::tPlocha {
public:
    tPlocha(TZobrazeniPerspForm *form, QWidget *rodic) : Snimek3D::tPlocha(rodic), fForm(form) {
        // Double-buffered unless the settings say otherwise (for the windows opened after them).
        setFormat(D3::FormatPovrchu(!ConfigDat::Config().OpenGL_ScreenSingleBuf));
        // The framebuffer keeps its content between paints: a move of the turning tool only
        // swaps its marks over the frame (the scene clears all it draws on itself).
        setUpdateBehavior(QOpenGLWidget::PartialUpdate);
        setFocusPolicy(Qt::NoFocus);
        setMouseTracking(false);
        // The window over the surface goes once the surface shows the scene of the release.
        connect(this, &QOpenGLWidget::frameSwapped, this, [this] {
            if (fForm->fSkrytNad) fForm->SkryjNad();
        });
    }
    ~tPlocha() override { fSnimek.Zahod(this); }
    // The frame under the turning tool's marks, kept in this surface's context.
    tSnimekPodZnackami fSnimek;

protected:
    bool JenZnacky() const override {
        const auto *o = fForm->fObsluhaPersp.get();
        return o && o->Aktivni && fForm->fMaSnimek && fSnimek.Platny(this);
    }
    void paintGL() override {
        // While a gesture runs, its marks stand over the last frame; the scene itself is
        // drawn once more at the release.
        if (JenZnacky()) {
            const tOtaceniPerspektiva *o = fForm->fObsluhaPersp.get();
            fSnimek.Kresli(this, [o](QPainter &p) { o->Zobraz(p); });
            ++fForm->fPocetPrekryti;
            return;
        }
        if (!MusiKreslit()) return;
        fSnimek.Zneplatni();
        fForm->KresliGl(int(width() * devicePixelRatioF()), int(height() * devicePixelRatioF()));
    }
    void mousePressEvent(QMouseEvent *e) override {
        fForm->setFocus();
        fForm->PerspMouseDown(e->button(), e->position(), e->modifiers());
        e->accept();
    }
    void mouseMoveEvent(QMouseEvent *e) override {
        fForm->PerspMouseMove(e->position());
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent *e) override {
        fForm->PerspMouseUp(e->button(), e->position());
        e->accept();
    }

private:
    TZobrazeniPerspForm *fForm;
};

Snimek3D::tPlocha *ZobrazeniPerspForm::Plocha(TZobrazeniPerspForm *f) { return f ? f->fPlocha : nullptr; }

namespace {
// Follows the paint box's size with the surface.
class tSledovaniVelikosti : public QObject {
public:
    tSledovaniVelikosti(QWidget *sledovany, QWidget *cil) : QObject(cil), fCil(cil) { sledovany->installEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::Resize) fCil->setGeometry(static_cast<QWidget *>(o)->rect());
        return false;
    }

private:
    QWidget *fCil;
};
} // namespace

TZobrazeniPerspForm::TZobrazeniPerspForm(QWidget *parent) : TZobrazeniForm(parent) {
    fPlocha = new tPlocha(this, PaintBox());
    fPlocha->setGeometry(PaintBox()->rect());
    new tSledovaniVelikosti(PaintBox(), fPlocha);
    NastavNovouObsluhu(kObsluhaOtaceni);
}

TZobrazeniPerspForm::~TZobrazeniPerspForm() = default;

void TZobrazeniPerspForm::NastavOkno_Persp(const tParPerspektivaObj *Par) {
    tProjekt *p = Okno().Projekt;
    tInfoOknaObj &i = Okno().Info;
    i.Assign(nullptr);
    i.fTypOkna = toPerspektiva;
    i.fPerspektiva_ParPerspObj = std::make_unique<tParPerspektivaObj>();
    if (Par) i.fPerspektiva_ParPerspObj->Assign(Par);
    else if (p && p->LastPerspDataObj) i.fPerspektiva_ParPerspObj->Assign(p->LastPerspDataObj.get());
    Platno().Perspektiva = true;
    Platno().Par3D = i.fPerspektiva_ParPerspObj.get();
    Prekresli();
}

tParPerspektivaObj *TZobrazeniPerspForm::Parametry() const {
    auto &info = const_cast<TZobrazeniPerspForm *>(this)->Okno().Info;
    if (!info.fPerspektiva_ParPerspObj) {
        info.fPerspektiva_ParPerspObj = std::make_unique<tParPerspektivaObj>();
        info.fTypOkna = toPerspektiva;
    }
    return info.fPerspektiva_ParPerspObj.get();
}

bool TZobrazeniPerspForm::Krok(tAkce akce, double krok) {
    tParPerspektivaObj &p = *Parametry();
    switch (akce) {
    case aOtoc: {
        // One unit is a sixtieth of the field of view: a degree at the usual 60.
        double o = std::fmod(p.Otoceni + krok * p.ZornyUhel() / 60, 360.0);
        if (o < 0) o += 360;
        p.Otoceni = o;
        break;
    }
    case aVyska: {
        const double v = std::clamp(p.StredZ + krok, 0.0, 200.0);
        if (v == p.StredZ) return false;
        p.StredZ = v;
        break;
    }
    case aHorizont: p.SetHorizont(p.Horizont() + krok); break;
    case aSklon: p.SetSklonPohledu(p.SklonPohledu() + krok); break;
    case aZorny: p.SetZornyUhel(p.ZornyUhel() + krok); break;
    case aZornyNorm: p.SetZornyUhel(60); break;
    }
    Prekresli();
    return true;
}

// The paint box lies under the surface, and Qt paints it whenever it paints that part of the
// window together with other widgets (the status line, say): the surface keeps its own frame,
// and a scene asked for from here would ask for the next paint, and so on without end.
void TZobrazeniPerspForm::Vykresli() {}

// The whole scene is drawn anew each time: there are no cached parts to start from.
void TZobrazeniPerspForm::VyvolejPrekresleni(tCastiObrazu) {
    if (fPlocha) fPlocha->Prekresli();
}

void TZobrazeniPerspForm::PosunZobrazeni(double dx, double dy) {
    if (!std::isfinite(dx) || !std::isfinite(dy)) return;
    tParPerspektivaObj &p = *Parametry();
    // The scroll bars walk the eye: across and ahead as the view is turned.
    const double o = p.Otoceni * M_PI / 180;
    p.StredX += dx * std::cos(o) + dy * std::sin(o);
    p.StredY += -dx * std::sin(o) + dy * std::cos(o);
    Prekresli();
}

void TZobrazeniPerspForm::CentrClick() {
    Parametry()->Vynuluj();
    TZobrazeniForm::CentrClick();
}

void TZobrazeniPerspForm::PerspMouseDown(Qt::MouseButton tlacitko, QPointF bod, Qt::KeyboardModifiers shift) {
    if (OtaceniBezi()) {
        // A second button joins the gesture under way.
        fObsluhaPersp->MouseDown(tlacitko, bod, shift);
        return;
    }
    fObsluhaPersp = std::make_unique<tOtaceniPerspektiva>(static_cast<IOknoOtaceniPerspektivy *>(this));
    // The frame of the press carries the marks of the whole gesture; it stays on the
    // graphics card, so a move neither reads it back nor uploads it again.
    fMaSnimek = fPlocha && !fChybaPriKresleni && fPlocha->fSnimek.Zachyt(fPlocha);
    fSkrytNad = false;
    if (fMaSnimek)
        fPlocha->fSnimek.ZobrazNad(fPlocha, [this](QPainter &p) {
            if (fObsluhaPersp && fObsluhaPersp->Aktivni) fObsluhaPersp->Zobraz(p);
        });
    fObsluhaPersp->MouseDown(tlacitko, bod, shift);
}

void TZobrazeniPerspForm::PerspMouseMove(QPointF bod) {
    if (OtaceniBezi()) fObsluhaPersp->MouseMove(bod);
}

void TZobrazeniPerspForm::PerspMouseUp(Qt::MouseButton tlacitko, QPointF bod) {
    if (OtaceniBezi()) fObsluhaPersp->MouseUp(tlacitko, bod);
}

QSize TZobrazeniPerspForm::VelikostPlochy() const { return fPlocha ? fPlocha->size() : QSize(); }

void TZobrazeniPerspForm::ObnovPrekryti() {
    // Without a frame to draw over (a failed paint, no context) the scene itself follows;
    // the marks go to the window over the surface where it stands, else onto the surface.
    if (!fMaSnimek) Prekresli();
    else if (fPlocha && !fPlocha->fSnimek.KresliNad()) fPlocha->Prekresli();
}

void TZobrazeniPerspForm::OtaceniSkonceno() {
    fMaSnimek = false;
    if (fPlocha && fPlocha->fSnimek.StojiNad()) {
        // The window over the surface keeps the frame of the press (without marks) until the
        // surface has shown the scene of the release, and at most a second should that
        // never come (a hidden window).
        fSkrytNad = true;
        fPlocha->fSnimek.KresliNad();
        QTimer::singleShot(1000, this, [this] {
            if (fSkrytNad) SkryjNad();
        });
    }
    Prekresli();
}

void TZobrazeniPerspForm::SkryjNad() {
    fSkrytNad = false;
    if (fPlocha) fPlocha->fSnimek.SkryjNad();
}

bool TZobrazeniPerspForm::StojiOknoNad() const { return fPlocha && fPlocha->fSnimek.StojiNad(); }

QRect TZobrazeniPerspForm::OblastOknaNad() const { return fPlocha ? fPlocha->fSnimek.OblastNad() : QRect(); }

int TZobrazeniPerspForm::PocetKresleniNad() const { return fPlocha ? fPlocha->fSnimek.PocetKresleniNad() : 0; }

QImage TZobrazeniPerspForm::ObrazOknaNad() { return fPlocha ? fPlocha->fSnimek.ObrazNad() : QImage(); }

void TZobrazeniPerspForm::NastavKurzor(Qt::CursorShape tvar) {
    if (fPlocha) fPlocha->setCursor(tvar);
}

void TZobrazeniPerspForm::KresliGl(int sirka, int vyska) {
    // A platform without OpenGL windows paints without a context: nothing can be drawn.
    if (!QOpenGLContext::currentContext()) return;
    tProjekt *projekt = Okno().Projekt;
    if (fChybaPriKresleni) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        fTextStavu = QStringLiteral("Chyba - okno zavřete");
        if (IHlavniOknoPlanu *h = ZobrazeniForm::HlavniOkno(); h && h->JeAktivniOkno(this))
            h->UkazVrstvu(fTextStavu);
        return;
    }
    if (!projekt) return;
    QElapsedTimer cas;
    cas.start();
    tPlatno &Kde = Platno();
    D3::ZjistiOpenGlInfo(fOpenGlInfo);
    if (QOpenGLContext *k = QOpenGLContext::currentContext()) fOpenGlInfo.UsedPfd = k->format();
    tOpenGlInfo::ZapisDoPlatna(fOpenGlInfo, &Kde);
    Kde.Projekt = projekt;
    Kde.Perspektiva = true;
    Kde.Par3D = Parametry();
    Kde.dpiX = Kde.dpiY = std::max(1, logicalDpiX());
    const QRect r(0, 0, std::max(1, sirka), std::max(1, vyska));
    fTextStavu = Snimek3D::Vykresli(this, fPlocha, cas, fPocetSnimku, fChybaPriKresleni, [&](bool &prerusil) {
        projekt->Prekresli_GL_Persp(&Kde, r, r, r, Parametry(), true, prerusil, fOpenGlInfo.UsedPfd.depthBufferSize(),
                                    nullptr, false);
    });
    // A 3D window drawn in the background keeps its timing out of the active window's pane.
    if (IHlavniOknoPlanu *h = ZobrazeniForm::HlavniOkno(); h && h->JeAktivniOkno(this))
        h->UkazSouradnice(fTextStavu);
}

void TZobrazeniPerspForm::OpenGl_Info() {
    TOpenGLInfoForm f(this);
    f.Nastav(fOpenGlInfo);
    f.exec();
}

void TZobrazeniPerspForm::keyPressEvent(QKeyEvent *e) {
    const Qt::KeyboardModifiers m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool shift = m & Qt::ShiftModifier, ctrl = m & Qt::ControlModifier, alt = m & Qt::AltModifier;
    const double k = shift ? 1 : 10;
    // A gesture under way owns the camera until its release.
    if (OtaceniBezi()) {
        e->accept();
        return;
    }
    bool hotovo = true;
    switch (e->key()) {
    case Qt::Key_Left:
        if (ctrl && !alt) Krok(aOtoc, -k);
        else hotovo = false;
        break;
    case Qt::Key_Right:
        if (ctrl && !alt) Krok(aOtoc, k);
        else hotovo = false;
        break;
    case Qt::Key_PageUp:
        if (alt && !ctrl) Krok(aSklon, -k);
        else if (ctrl && !alt) Krok(aHorizont, -k);
        else if (!ctrl && !alt) Krok(aVyska, shift ? 0.1 : 1);
        else hotovo = false;
        break;
    case Qt::Key_PageDown:
        if (alt && !ctrl) Krok(aSklon, k);
        else if (ctrl && !alt) Krok(aHorizont, k);
        else if (!ctrl && !alt) Krok(aVyska, shift ? -0.1 : -1);
        else hotovo = false;
        break;
    case Qt::Key_Home:
        if (ctrl && !alt && !shift) Krok(aZornyNorm, 0);
        else if (!ctrl && !alt) Krok(aZorny, -k);
        else hotovo = false;
        break;
    case Qt::Key_End:
        if (!ctrl && !alt) Krok(aZorny, k);
        else hotovo = false;
        break;
    default: hotovo = false; break;
    }
    if (hotovo) e->accept();
    else TZobrazeniForm::keyPressEvent(e);
}

void TZobrazeniPerspForm::wheelEvent(QWheelEvent *e) {
    if (OtaceniBezi()) {
        e->accept();
        return;
    }
    const int d = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
    if (e->modifiers() & Qt::ControlModifier) {
        Krok(aZorny, -d / 40.0);
    } else {
        // A notch (120) makes three steps, one for every 40: a touchpad or a fine wheel sends
        // smaller turns, which add up until they make a step instead of being lost.
        const bool vodorovne = e->modifiers() & Qt::ShiftModifier;
        int &zbytek = fZbytekKolecka[vodorovne ? 1 : 0];
        zbytek += d;
        const int kroku = zbytek / 40;
        zbytek -= kroku * 40;
        for (int i = 0; i < std::abs(kroku); ++i) {
            if (vodorovne) PosunPosuvniky(kroku > 0 ? -1 : 1, 0, 1);
            else PosunPosuvniky(0, kroku > 0 ? -1 : 1, 1);
        }
    }
    e->accept();
}

void TZobrazeniPerspForm::PredZavrenim() {
    // The next 3D window opened by 1042 is a perspective and starts from this view.
    if (tProjekt *p = Okno().Projekt) {
        if (!p->LastPerspDataObj) p->LastPerspDataObj = std::make_unique<tParPerspektiva0Obj>();
        p->LastPerspDataObj->Assign(Parametry());
        p->LastPerspektiva = true;
    }
}

TZobrazeniPerspForm *ZobrazeniPerspForm::VytvorOkno(tProjekt *projekt) {
    auto *f = new TZobrazeniPerspForm;
    ZobrazeniForm::UvedOkno(f, projekt, toPerspektiva);
    return f;
}
