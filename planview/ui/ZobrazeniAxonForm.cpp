#include "planview/ui/ZobrazeniAxonForm.h"
#include "project/SluzbyProjektu.h"

#include <GL/gl.h>

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "canvas/textury/TexturyCache.h"
#include "core/Chyby.h"
#include "core/ConfigDat.h"
#include "core/Obalky.h"
#include "core/UNIZpravy.h"
#include "planview/Pohled3D.h"
#include "planview/ui/ObsluhaAxonometrie.h"
#include "planview/ui/OpenGLInfoForm.h"
#include "planview/ui/Snimek3D.h"
#include "planview/ui/SnimekPodZnackami.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "project/Scena3D.h"

// The OpenGL surface over the paint box: it draws the scene, or while a tool is held the
// frame of the press with the tool's marks inverted over it.
class TZobrazeniAxonForm::tPlocha : public Snimek3D::tPlocha {
public:
    tPlocha(TZobrazeniAxonForm *form, QWidget *rodic) : Snimek3D::tPlocha(rodic), fForm(form) {
        // Double-buffered unless the settings say otherwise (for the windows opened after them).
        setFormat(D3::FormatPovrchu(!ConfigDat::Config().OpenGL_ScreenSingleBuf));
        setFocusPolicy(Qt::NoFocus);
        setMouseTracking(false);
        // The window over the surface goes once the surface shows the scene of the release.
        connect(this, &QOpenGLWidget::frameSwapped, this, [this] {
            if (fForm->fSkrytNad) fForm->SkryjNad();
        });
    }
    ~tPlocha() override { fSnimek.Zahod(this); }
    // The frame under a held tool's marks, kept in this surface's context.
    tSnimekPodZnackami fSnimek;

protected:
    bool JenZnacky() const override {
        const auto *o = fForm->fObsluhaAxon.get();
        return o && o->Aktivni && fForm->fMaSnimek && fSnimek.Platny(this);
    }
    void paintGL() override {
        if (JenZnacky()) {
            tObsluhaAxon *o = fForm->fObsluhaAxon.get();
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
        fForm->AxonMouseDown(e->button(), e->position());
        e->accept();
    }
    void mouseMoveEvent(QMouseEvent *e) override {
        fForm->AxonMouseMove(e->position());
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent *e) override {
        fForm->AxonMouseUp(e->button(), e->position());
        e->accept();
    }

private:
    TZobrazeniAxonForm *fForm;
};

Snimek3D::tPlocha *ZobrazeniAxonForm::Plocha(TZobrazeniAxonForm *f) { return f ? f->fPlocha : nullptr; }

namespace {
class tSledovaniVelikostiAxon : public QObject {
public:
    tSledovaniVelikostiAxon(QWidget *sledovany, QWidget *cil) : QObject(cil), fCil(cil) {
        sledovany->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::Resize) fCil->setGeometry(static_cast<QWidget *>(o)->rect());
        return false;
    }

private:
    QWidget *fCil;
};
} // namespace

TZobrazeniAxonForm::TZobrazeniAxonForm(QWidget *parent) : TZobrazeniForm(parent) {
    fPlocha = new tPlocha(this, PaintBox());
    fPlocha->setGeometry(PaintBox()->rect());
    new tSledovaniVelikostiAxon(PaintBox(), fPlocha);
    NastavVychoziObsluhu();
}

void TZobrazeniAxonForm::NastavVychoziObsluhu() {
    switch (ConfigDat::Config().Leve3D) {
    case 1: NastavNovouObsluhu(1); break;
    case 2: NastavNovouObsluhu(2); break;
    default: NastavNovouObsluhu(kObsluhaOtaceni); break;
    }
}

TZobrazeniAxonForm::~TZobrazeniAxonForm() = default;

void TZobrazeniAxonForm::NastavOkno_Axon(const tParAxonometrieObj *Par) {
    tProjekt *p = Okno().Projekt;
    tInfoOknaObj &i = Okno().Info;
    i.fTypOkna = toAxonometrie;
    i.fAxonometrie_ParAxonObj = std::make_unique<tParAxonometrieObj>();
    if (Par) i.fAxonometrie_ParAxonObj->Assign(Par);
    else if (p && p->LastAxonDataObj) i.fAxonometrie_ParAxonObj->Assign(p->LastAxonDataObj.get());
    Okno().Meritko = i.fAxonometrie_ParAxonObj->Meritko();
    Prekresli();
}

tParAxonometrieObj *TZobrazeniAxonForm::Parametry() const {
    auto &info = const_cast<TZobrazeniAxonForm *>(this)->Okno().Info;
    if (!info.fAxonometrie_ParAxonObj) {
        info.fAxonometrie_ParAxonObj = std::make_unique<tParAxonometrieObj>();
        info.fTypOkna = toAxonometrie;
    }
    return info.fAxonometrie_ParAxonObj.get();
}

void TZobrazeniAxonForm::OtocAxonometrii(bool relativne, double uhel) {
    Scena3D::OtocAxonometrii(*Parametry(), relativne, uhel);
    Prekresli();
}

bool TZobrazeniAxonForm::Naklop(double krok) {
    tParAxonometrieObj &p = *Parametry();
    const double nove = std::clamp(p.Nadhled() + krok, 0.0, 90.0);
    if (nove == p.Nadhled()) return false;
    p.SetNadhled(nove);
    p.RezZapnout = false;
    Prekresli();
    return true;
}

double TZobrazeniAxonForm::MetruNaPixel() {
    PrepocitejPlatno(false);
    const double k = Platno().fKX;
    return k > 0 && std::isfinite(k) ? 1 / k : 0;
}

QSize TZobrazeniAxonForm::VelikostPlochy() const { return fPlocha ? fPlocha->size() : QSize(1, 1); }

// The paint box lies under the surface, and Qt paints it whenever it paints that part of the
// window together with other widgets (the status line, say): the surface keeps its own frame,
// and a scene asked for from here would ask for the next paint, and so on without end.
void TZobrazeniAxonForm::Vykresli() {}

// The whole scene is drawn anew each time: there are no cached parts to start from.
void TZobrazeniAxonForm::VyvolejPrekresleni(tCastiObrazu) {
    ++fPocetPozadavku;
    if (fPlocha) fPlocha->Prekresli();
}

void TZobrazeniAxonForm::ObnovPrekryti() {
    // The marks go to the window over the surface where it stands, else onto the surface.
    if (fPlocha && !(fMaSnimek && fPlocha->fSnimek.KresliNad())) fPlocha->Prekresli();
}

void TZobrazeniAxonForm::SkryjNad() {
    fSkrytNad = false;
    if (fPlocha) fPlocha->fSnimek.SkryjNad();
}

bool TZobrazeniAxonForm::StojiOknoNad() const { return fPlocha && fPlocha->fSnimek.StojiNad(); }

int TZobrazeniAxonForm::PocetKresleniNad() const { return fPlocha ? fPlocha->fSnimek.PocetKresleniNad() : 0; }

void TZobrazeniAxonForm::PosunZobrazeni(double dx, double dy) {
    if (!std::isfinite(dx) || !std::isfinite(dy)) return;
    tParAxonometrieObj &p = *Parametry();
    p.StredX += dx;
    p.StredY += dy;
    p.RezZapnout = false;
    Prekresli();
}

void TZobrazeniAxonForm::CentrClick() {
    tParAxonometrieObj *par = Parametry();
    par->Vynuluj();
    // The window's scale is what a paint gives the view: it takes the default too (and the
    // scale pane with it), or the old scale would come back with the next paint.
    const double meritko = par->Meritko();
    Okno().Meritko = -1;
    NastavMeritko(meritko);
    if (Okno().Meritko == -1) Okno().Meritko = meritko;
    TZobrazeniForm::CentrClick();
}

void TZobrazeniAxonForm::UkazCelouZahradu() {
    if (!isVisible()) {
        fCelaZahradaPriUkazani = true;
        return;
    }
    fCelaZahradaPriUkazani = false;
    fVyrezPriUkazani.reset();
    tProjekt *p = Okno().Projekt;
    if (!p || p->VsechnyPrvky.Count() == 0) return;
    tObalka o;
    p->VsechnyPrvky.DejObalkuVsech(o);
    UkazObalku(o);
}

void TZobrazeniAxonForm::UkazCastZahrady(const tObalka &vyrez) {
    if (!isVisible()) {
        fCelaZahradaPriUkazani = false;
        fVyrezPriUkazani = vyrez;
        return;
    }
    fVyrezPriUkazani.reset();
    tProjekt *p = Okno().Projekt;
    if (!p) return;
    // What the plan shows of its elements: an underlay far away or a house beside the view
    // does not pull the picture off what the user looks at.
    tObalka o;
    if (!Pohled3D::ObalkaVeVyrezu(*p, vyrez, o)) {
        UkazCelouZahradu();
        return;
    }
    UkazObalku(o);
}

void TZobrazeniAxonForm::UkazObalku(const tObalka &o) {
    if (!std::isfinite(o.x1) || !std::isfinite(o.y1) || !std::isfinite(o.x2) || !std::isfinite(o.y2)) return;
    // The garden's ground corners as the view projects them: their box is centred. The plan
    // keeps no heights, so a few metres over the ground stand for the houses and trees that
    // must fit too.
    tParAxonometrieObj &par = *Parametry();
    double sx1 = HUGE_VAL, sy1 = HUGE_VAL, sx2 = -HUGE_VAL, sy2 = -HUGE_VAL, horni = -HUGE_VAL;
    for (const double x : {o.x1, o.x2})
        for (const double y : {o.y1, o.y2}) {
            double sx = 0, sy = 0, sz = 0;
            Scena3D::PrumetAxon(par, x, y, 0, sx, sy);
            sx1 = std::min(sx1, sx), sx2 = std::max(sx2, sx);
            sy1 = std::min(sy1, sy), sy2 = std::max(sy2, sy);
            Scena3D::PrumetAxon(par, x, y, 5, sx, sz);
            horni = std::max(horni, sz);
        }
    par.StredX = (sx1 + sx2) / 2;
    par.StredY = (sy1 + sy2) / 2;
    par.RezZapnout = false;
    const double vyska = 2 * std::max(horni - par.StredY, par.StredY - sy1);
    const QSize v = VelikostPlochy();
    const double m = MetruNaPixel();
    if (m > 0 && v.width() > 1 && v.height() > 1) {
        // A tenth to spare round it; a small garden keeps the default scale rather than
        // filling the window with one house.
        const double potreba = std::max((sx2 - sx1) / v.width(), vyska / v.height()) * 1.1;
        if (potreba > m && std::isfinite(potreba))
            NastavMeritko(std::trunc(Okno().Meritko * potreba / m * 1000) / 1000);
    }
    Prekresli();
}

void TZobrazeniAxonForm::showEvent(QShowEvent *e) {
    TZobrazeniForm::showEvent(e);
    if (fVyrezPriUkazani) UkazCastZahrady(*fVyrezPriUkazani);
    else if (fCelaZahradaPriUkazani) UkazCelouZahradu();
}

void TZobrazeniAxonForm::AxonMouseDown(Qt::MouseButton tlacitko, QPointF bod) {
    if (fObsluhaAxon && fObsluhaAxon->Aktivni) return;
    int druh = NovaObsluha();
    if (tlacitko == Qt::RightButton) druh = kObsluhaOtaceni;
    else if (tlacitko == Qt::MiddleButton) druh = 2;
    else if (tlacitko != Qt::LeftButton) return;
    switch (druh) {
    case 1: fObsluhaAxon = std::make_unique<tZmenaMeritkaAxonometrie>(this); break;
    case 2: fObsluhaAxon = std::make_unique<tPosunVykresuAxonometrie>(this); break;
    default: fObsluhaAxon = std::make_unique<tOtaceniAxonometrie>(this); break;
    }
    // The frame of the press carries the marks of the whole gesture.
    // It stays on the graphics card: a move neither reads it back nor uploads it again.
    fMaSnimek = fPlocha && !fChybaPriKresleni && fPlocha->fSnimek.Zachyt(fPlocha);
    fSkrytNad = false;
    if (fMaSnimek)
        fPlocha->fSnimek.ZobrazNad(fPlocha, [this](QPainter &p) {
            if (fObsluhaAxon && fObsluhaAxon->Aktivni) fObsluhaAxon->Zobraz(p);
        });
    fObsluhaAxon->MouseDown(tlacitko, bod);
}

void TZobrazeniAxonForm::AxonMouseMove(QPointF bod) {
    if (fObsluhaAxon && fObsluhaAxon->Aktivni) fObsluhaAxon->MouseMove(bod);
}

void TZobrazeniAxonForm::AxonMouseUp(Qt::MouseButton tlacitko, QPointF bod) {
    if (!fObsluhaAxon || !fObsluhaAxon->Aktivni) return;
    fObsluhaAxon->MouseUp(tlacitko, bod);
    if (!fObsluhaAxon->Aktivni) {
        fMaSnimek = false;
        if (fPlocha && fPlocha->fSnimek.StojiNad()) {
            // The frame of the press, without marks, until the surface shows the new scene
            // (at most a second, should that never come).
            fSkrytNad = true;
            fPlocha->fSnimek.KresliNad();
            QTimer::singleShot(1000, this, [this] {
                if (fSkrytNad) SkryjNad();
            });
        }
        if (fPlocha) fPlocha->Prekresli();
    }
}

void TZobrazeniAxonForm::KresliGl(int sirka, int vyska) {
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
    tParAxonometrieObj *par = Parametry();
    // The window's scale is the view's own: it is stored with the view.
    par->SetMeritko(Okno().Meritko > 0 ? Okno().Meritko : par->Meritko());
    const double m = MetruNaPixel();
    tPlatno &Kde = Platno();
    D3::ZjistiOpenGlInfo(fOpenGlInfo);
    if (QOpenGLContext *k = QOpenGLContext::currentContext()) fOpenGlInfo.UsedPfd = k->format();
    tOpenGlInfo::ZapisDoPlatna(fOpenGlInfo, &Kde);
    Kde.Projekt = projekt;
    Scena3D::NastavPlatnoAxon(Kde, par);
    Kde.Meritko = par->Meritko();
    const QRect r(0, 0, std::max(1, sirka), std::max(1, vyska));
    // The surface's width on the screen in metres: the garden it spans over the scale.
    const double sirkaM = m > 0 ? r.width() * m / Kde.Meritko : 0;
    fTextStavu = Snimek3D::Vykresli(this, fPlocha, cas, fPocetSnimku, fChybaPriKresleni, [&](bool &prerusil) {
        Scena3D::Prekresli_GL_Axon(*projekt, &Kde, r, r, sirkaM, r, par, true, prerusil,
                                   fOpenGlInfo.UsedPfd.depthBufferSize(), nullptr, false);
    });
    // A 3D window drawn in the background keeps its timing out of the active window's pane.
    if (IHlavniOknoPlanu *h = ZobrazeniForm::HlavniOkno(); h && h->JeAktivniOkno(this))
        h->UkazSouradnice(fTextStavu);
}

void TZobrazeniAxonForm::OpenGl_Info() {
    TOpenGLInfoForm f(this);
    f.Nastav(fOpenGlInfo);
    f.exec();
}

void TZobrazeniAxonForm::keyPressEvent(QKeyEvent *e) {
    const Qt::KeyboardModifiers m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool shift = m & Qt::ShiftModifier, ctrl = m & Qt::ControlModifier, alt = m & Qt::AltModifier;
    const double k = shift ? 1 : 10;
    bool hotovo = !alt && !(fObsluhaAxon && fObsluhaAxon->Aktivni);
    if (hotovo) {
        switch (e->key()) {
        case Qt::Key_Escape:
            // Back to the left button's tool of the settings; the tool button shows it.
            if (m != Qt::NoModifier) {
                hotovo = false;
                break;
            }
            NastavVychoziObsluhu();
            if (IHlavniOkno *h = SluzbyProjektu::HlavniOkno()) h->UpravMenu();
            break;
        case Qt::Key_Left:
            if (ctrl) OtocAxonometrii(true, -k);
            else hotovo = false;
            break;
        case Qt::Key_Right:
            if (ctrl) OtocAxonometrii(true, k);
            else hotovo = false;
            break;
        case Qt::Key_PageUp:
            if (!ctrl) Naklop(k);
            else hotovo = false;
            break;
        case Qt::Key_PageDown:
            if (!ctrl) Naklop(-k);
            else hotovo = false;
            break;
        default: hotovo = false; break;
        }
    }
    if (hotovo) e->accept();
    else TZobrazeniForm::keyPressEvent(e);
}

void TZobrazeniAxonForm::wheelEvent(QWheelEvent *e) {
    // No scale change or scrolling while a tool is held.
    if (fObsluhaAxon && fObsluhaAxon->Aktivni) {
        e->accept();
        return;
    }
    TZobrazeniForm::wheelEvent(e);
}

void TZobrazeniAxonForm::PredZavrenim() {
    // The next 3D window opened by 1042 is axonometric and starts from this view.
    if (tProjekt *p = Okno().Projekt) {
        if (!p->LastAxonDataObj) p->LastAxonDataObj = std::make_unique<tParAxonometrie0Obj>();
        p->LastAxonDataObj->Assign(Parametry());
        p->LastPerspektiva = false;
    }
}

TZobrazeniAxonForm *ZobrazeniAxonForm::VytvorOkno(tProjekt *projekt) {
    auto *f = new TZobrazeniAxonForm;
    ZobrazeniForm::UvedOkno(f, projekt, toAxonometrie);
    return f;
}
