#include "planview/Pohled3D.h"
#include "planview/ui/ZobrazeniForm.h"
#include "planview/ui/NovyPrvekUmisteni.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QIcon>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "canvas/Grafika.h"
#include "canvas/UniCanvasPainter.h"
#include "core/Chyby.h"
#include "core/ConfigDat.h"
#include "core/Obalky.h"
#include "core/Stream.h"
#include "core/UNIZpravy.h"
#include "exchange/geodesy/Souradnice.h"
#include "project/ObjektHT.h"
#include "project/CastiObrazu.h"
#include "project/KrokNastaveni.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/RozhraniPrvku.h"
#include "project/SluzbyProjektu.h"
#include "project/SouborProjektu.h"
#include "project/Tazeni.h"
#include "project/KodyPrvku.h"
#include "project/PrvekPudorysu.h"
#include "dialogs/zaklad/ui/VecForm.h"
#include "planview/ui/Obsluha.h"
#include "planview/ui/Prikazy.h"
#include "printing/PohledyKamery.h"
#include "printing/RozvrzeniTisku.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TerenKresleni.h"
#include "project/Vykres.h"

namespace {
IHlavniOknoPlanu *gHlavniOkno = nullptr;

std::function<bool()> &DotazTazeni() {
    static std::function<bool()> d;
    return d;
}

// A whole wheel step; touchpads send fractions of it.
} // namespace

// The paint box: opaque, so nothing erases it before the picture is drawn.
class TZobrazeniForm::tPaintBox : public QWidget {
public:
    explicit tPaintBox(TZobrazeniForm *form) : QWidget(form), fForm(form) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent *) override { fForm->PaintBoxPaint(); }
    void mousePressEvent(QMouseEvent *e) override {
        fForm->PaintBoxMouseDown(e->button(), e->buttons(), e->position(), e->modifiers());
    }
    void mouseMoveEvent(QMouseEvent *e) override {
        fForm->PaintBoxMouseMove(e->buttons(), e->position(), e->modifiers());
    }
    void mouseReleaseEvent(QMouseEvent *e) override {
        fForm->PaintBoxMouseUp(e->button(), e->buttons(), e->position(), e->modifiers());
    }

private:
    TZobrazeniForm *fForm;
};

TZobrazeniForm::TZobrazeniForm(QWidget *parent) : QWidget(parent), fPlatno(std::make_unique<tPlatno>()) {
    setWindowTitle(QStringLiteral("Okno"));
    setFocusPolicy(Qt::StrongFocus);
    fOkno.Okno = this;
    fOkno.Meritko = -1;
    fOkno.Platno = fPlatno.get();
    fPlatno->MatOkno = &fOkno;
    static const bool dosahy = [] {
        ZobrazeniForm::RegistrujDosahyPrvku();
        return true;
    }();
    (void)dosahy;
    fPaintBox = new tPaintBox(this);
    fVert = new QScrollBar(Qt::Vertical, this);
    fHoriz = new QScrollBar(Qt::Horizontal, this);
    for (QScrollBar *b : {fVert, fHoriz}) {
        b->setRange(PohledOkna::kPosuvnikMin, PohledOkna::kPosuvnikMax);
        b->setSingleStep(100);
        b->setPageStep(1000);
        b->setFocusPolicy(Qt::NoFocus);
    }
    fCentr = new QToolButton(this);
    fCentr->setToolTip(QStringLiteral("Posunout zobrazení výkresu na počátek souřadnicového systému (na střed)"));
    fCentr->setFocusPolicy(Qt::NoFocus);
    {
        // A small cross in a ring: the origin the button brings back to the middle. Drawn at
        // twice the size so that it stays sharp on a high-density screen.
        QPixmap znak(24, 24);
        znak.fill(Qt::transparent);
        QPainter p(&znak);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
        p.drawEllipse(QRectF(5, 5, 14, 14));
        p.drawLine(QPointF(12, 1), QPointF(12, 23));
        p.drawLine(QPointF(1, 12), QPointF(23, 12));
        p.end();
        znak.setDevicePixelRatio(2);
        fCentr->setIcon(QIcon(znak));
        fCentr->setIconSize(QSize(12, 12));
        fCentr->setAutoRaise(true);
    }
    connect(fHoriz, &QScrollBar::valueChanged, this, [this](int v) { HorizScrollChange(v); });
    connect(fVert, &QScrollBar::valueChanged, this, [this](int v) { VertScrollChange(v); });
    connect(fCentr, &QToolButton::clicked, this, [this] { CentrClick(); });
    fCasovacObsluhy = new QTimer(this);
    fCasovacObsluhy->setSingleShot(true);
    connect(fCasovacObsluhy, &QTimer::timeout, this, [this] {
        fCasovacObsluhy->stop();
        if (fObsluha) fObsluha->OnTimer();
    });
    switch (ConfigDat::Config().LevePudorys) {
    case 0: fNovaObsluha = 0; break;
    case 1: fNovaObsluha = 1; break;
    case 2: fNovaObsluha = 2; break;
    default: fNovaObsluha = 3; break;
    }
    PripravTazeni();
    resize(640, 480);
    if (gHlavniOkno) gHlavniOkno->PridejOknoVykresu(this);
}

TZobrazeniForm::~TZobrazeniForm() {
    fZaviram = true;
    if (gHlavniOkno) gHlavniOkno->OdeberOknoVykresu(this);
    if (fOkno.Projekt) fOkno.Projekt->OdeberOkno(this);
}

// --- binding ------------------------------------------------------------------------------

void TZobrazeniForm::NastavProjekt(tProjekt *projekt, int32_t cislo) {
    fOkno.Info.Assign(nullptr);
    fHledani.Zneplatni();
    fOkno.Projekt = projekt;
    fOkno.Okno = this;
    fOkno.CisloOkna = cislo;
    fOkno.Prvky = projekt ? &projekt->VsechnyPrvky : nullptr;
    fOkno.Meritko = -1;
    fPlatno->Projekt = projekt;
}

void TZobrazeniForm::NastavOkno_RT(tObjektHT *rozvrzeni, tPrvky *prvky, int32_t id) {
    fOkno.Info.Assign(nullptr);
    fOkno.Info.fTypOkna = toRozvrzeniTisku;
    fOkno.Info.fRozvrzeniTisku_RT = rozvrzeni;
    fOkno.Info.fRozvrzeniTiskuId = id;
    fOkno.Info.fZobrazitCasti.NastavProRozvrzeniTisku();
    if (prvky) fOkno.Prvky = prvky;
}

const tViditelnostVrstev *TZobrazeniForm::ViditelnostVrstev() const {
    if (fOkno.Info.fTypOkna != toRozvrzeniTisku) return nullptr;
    const auto *rt = dynamic_cast<const IRozvrzeniKresleni *>(fOkno.Info.fRozvrzeniTisku_RT);
    return rt ? rt->DejViditelneVrstvy() : nullptr;
}

void TZobrazeniForm::NastavOkno_Teren(tObjektHT *teren, tPrvky *prvky, int32_t id) {
    fOkno.Info.Assign(nullptr);
    fOkno.Info.fTypOkna = toTeren;
    fOkno.Info.fTer = teren;
    fOkno.Info.fTerId = id;
    fOkno.Info.fZobrazitCasti.NastavProTeren();
    if (prvky) fOkno.Prvky = prvky;
}

void TZobrazeniForm::VytvorJmenoOkna() {
    // The project words the captions of all its windows alike.
    setWindowTitle(fOkno.Projekt ? fOkno.Projekt->TitulekOkna(fOkno)
                                 : QStringLiteral(" - ") + fOkno.Info.DejTypOknaSlovne());
}

void TZobrazeniForm::Uvolni() {
    fZaviram = true;
    if (fOkno.Projekt) {
        ZrusNahledyRozvrzeni();
        fOkno.Projekt->OdeberOkno(this);
        fOkno.Projekt = nullptr;
    }
    deleteLater();
}

// --- view ---------------------------------------------------------------------------------

bool TZobrazeniForm::TahneSe() {
    const auto &d = DotazTazeni();
    if (d) return d();
    return TazeniGlobal().Tahne != taNic;
}

std::function<bool()> TZobrazeniForm::NastavDotazTazeni(std::function<bool()> dotaz) {
    auto s = std::move(DotazTazeni());
    DotazTazeni() = std::move(dotaz);
    return s;
}

bool TZobrazeniForm::Zaneprazdneno() const { return TahneSe() || NastrojAktivni(); }

void TZobrazeniForm::DejMezeMeritek(double &min, double &max, double &standard) const {
    PohledOkna::DejMezeMeritek(fOkno.Info.fTypOkna, min, max, standard);
}

void TZobrazeniForm::NastavMeritko(double meritko) {
    if (Zaneprazdneno()) return;
    const double m = PohledOkna::OmezMeritko(fOkno.Info.fTypOkna, meritko);
    if (m == fOkno.Meritko) return;
    fOkno.Meritko = m;
    fPlatno->Meritko = m;
    PrepocitejPlatno(true);
    UKAZ_STAV();
}

void TZobrazeniForm::ZmenilaSeKonfigurace() {
    PrepocitejPlatno(true);
    // The scale is set anew: the monitor width changes what it means on the screen.
    const double meritko = fOkno.Meritko;
    fOkno.Meritko = -1;
    NastavMeritko(meritko);
    if (fOkno.Meritko == -1) fOkno.Meritko = meritko;  // a busy window kept its old scale
    Prekresli();
}

void TZobrazeniForm::ZvetsiMeritko() {
    NastavMeritko(PohledOkna::DalsiMeritko(fOkno.Info.fTypOkna, fOkno.Meritko, true));
}

void TZobrazeniForm::ZmensiMeritko() {
    NastavMeritko(PohledOkna::DalsiMeritko(fOkno.Info.fTypOkna, fOkno.Meritko, false));
}

void TZobrazeniForm::UkazVybranePrvky() {
    tProjekt *p = fOkno.Projekt;
    if (!p || p->Vyber.Count() == 0) return;
    tObalka o;
    bool prvni = true;
    for (int i = 0; i < p->Vyber.Count(); ++i) {
        tObjektHT *prvek = p->Vyber.GetItem(i);
        if (!prvek) continue;
        prvek->PripravObalku();
        if (prvni) o = prvek->Obalka;
        else o.ZvetsiOObalku(prvek->Obalka);
        prvni = false;
    }
    if (prvni) return;
    const double predX = fPlatno->PosunX, predY = fPlatno->PosunY, predMeritko = fOkno.Meritko;
    // The view stays as it was (the selection lies where the window cannot scroll further, in
    // the middle already): the note says so, or the command would seem to do nothing.
    const auto nezmeneno = [&] {
        if (fPlatno->PosunX != predX || fPlatno->PosunY != predY || fOkno.Meritko != predMeritko) return;
        if (IHlavniOkno *h = SluzbyProjektu::HlavniOkno())
            h->ZpravaVeStavu(QStringLiteral("Vybrané prvky jsou zobrazeny, jak to okno dovoluje."));
    };
    fPlatno->PosunX = (o.x1 + o.x2) / 2;
    fPlatno->PosunY = (o.y1 + o.y2) / 2;
    PrepocitejPlatno(true);
    const tPlatno &k = *fPlatno;
    if (k.LimX1 <= o.x1 && k.LimY1 <= o.y1 && o.x2 <= k.LimX2 && o.y2 <= k.LimY2) return nezmeneno();
    const double vyska = k.LimY2 - k.LimY1, sirka = k.LimX2 - k.LimX1;
    if (!(vyska > 0) || !(sirka > 0)) return nezmeneno();
    const double r = std::max((o.y2 - o.y1) / vyska, (o.x2 - o.x1) / sirka);
    double mn, mx, st;
    DejMezeMeritek(mn, mx, st);
    double nove = fOkno.Meritko * r / 0.5;
    if (p->Vyber.Count() == 1) nove = std::max(nove, st);
    nove = std::max(nove, st / 2);
    NastavMeritko(nove);
    PrepocitejPlatno(true);
    nezmeneno();
}

void TZobrazeniForm::PrepocitejPlatno(bool prekreslit) {
    PohledOkna::PrepocitejPlatno(fOkno, *fPlatno, fPaintBox->width(), fPaintBox->height(), fLimity, fKroky);
    fHoriz->setSingleStep(fKroky.HorizMaly);
    fHoriz->setPageStep(fKroky.HorizVelky);
    fVert->setSingleStep(fKroky.VertMaly);
    fVert->setPageStep(fKroky.VertVelky);
    if (prekreslit) Prekresli();
}

void TZobrazeniForm::VyvolejPrekresleni(tCastiObrazu cast) {
    const tZobrazitCastiObrazu &L = fOkno.Info.fZobrazitCasti;
    const auto pozice = [&](tCastiObrazu c) -> int {
        const auto it = std::find(L.begin(), L.end(), c);
        return it == L.end() ? -1 : int(it - L.begin());
    };
    const int ted = pozice(fPrekreslitOdCasti);
    if (ted < 0 || pozice(cast) < ted) fPrekreslitOdCasti = cast;
    fPaintBox->update();
}

void TZobrazeniForm::Prekresli() {
    fDokreslit = true;
    VyvolejPrekresleni(coPozadi);
}

void TZobrazeniForm::SETSYNC() {
    if (fOkno.Projekt) fPosledniPrekresleniPri = fOkno.Projekt->CisloPosledniOperace;
}

void TZobrazeniForm::Deaktivovano() {
    if (fZaviram || !fOkno.Projekt || fDokreslit) return;
    SETSYNC();
}

bool TZobrazeniForm::OUTOFSYNC() const {
    return fOkno.Projekt && fPosledniPrekresleniPri != fOkno.Projekt->CisloPosledniOperace;
}

void TZobrazeniForm::NastavPosuvnik(QScrollBar *bar, int pozice) {
    const bool p = fPosuvnikyProgramove;
    fPosuvnikyProgramove = true;
    bar->setValue(pozice);
    fPosuvnikyProgramove = p;
}

void TZobrazeniForm::NastavRozsahPosuvniku() {
    double x1 = PohledOkna::kPosuvnikMin, x2 = PohledOkna::kPosuvnikMax;
    double y1 = PohledOkna::kPosuvnikMin, y2 = PohledOkna::kPosuvnikMax;  // -PosunY, hundredths
    if (fOkno.Info.fTypOkna == toPudorys && fOkno.Projekt) {
        fRozsahPosuvnikuPri = fOkno.Projekt->CisloPosledniOperace;
        tObalka o;
        fOkno.Projekt->VsechnyPrvky.DejObalkuVsech(o);
        if (std::isfinite(o.x1) && std::isfinite(o.x2) && std::isfinite(o.y1) && std::isfinite(o.y2) &&
            o.x1 <= o.x2 && o.y1 <= o.y2) {
            x1 = std::min(x1, o.x1 * 100), x2 = std::max(x2, o.x2 * 100);
            y1 = std::min(y1, -o.y2 * 100), y2 = std::max(y2, -o.y1 * 100);
        }
        if (std::isfinite(fPlatno->PosunX) && std::isfinite(fPlatno->PosunY)) {
            x1 = std::min(x1, fPlatno->PosunX * 100), x2 = std::max(x2, fPlatno->PosunX * 100);
            y1 = std::min(y1, -fPlatno->PosunY * 100), y2 = std::max(y2, -fPlatno->PosunY * 100);
        }
    }
    // A bar counts in int: kept far short of its limits (20,000 km either way).
    static constexpr double kMez = 2.0e9;
    const auto nastav = [this](QScrollBar *b, double a, double z) {
        const int mn = int(std::floor(std::clamp(a, -kMez, 0.0))), mx = int(std::ceil(std::clamp(z, 0.0, kMez)));
        if (b->minimum() == mn && b->maximum() == mx) return;
        const bool p = fPosuvnikyProgramove;
        fPosuvnikyProgramove = true;
        b->setRange(mn, mx);
        fPosuvnikyProgramove = p;
    };
    nastav(fHoriz, x1, x2);
    nastav(fVert, y1, y2);
}

void TZobrazeniForm::NastavPosuvnikyPodlePosunuti() {
    NastavRozsahPosuvniku();
    fLastHorizScroll = PohledOkna::PoziceZPosunu(fPlatno->PosunX, fHoriz->minimum(), fHoriz->maximum());
    fLastVertScroll = PohledOkna::PoziceZPosunu(-fPlatno->PosunY, fVert->minimum(), fVert->maximum());
    NastavPosuvnik(fHoriz, fLastHorizScroll);
    NastavPosuvnik(fVert, fLastVertScroll);
}

void TZobrazeniForm::HorizScrollChange(int pozice) {
    if (fPosuvnikyProgramove) return;
    double d;
    const int maly = fHoriz->singleStep();
    if (pozice <= fHoriz->minimum() && fLastHorizScroll == fHoriz->minimum() + 1) d = -maly;
    else if (pozice >= fHoriz->maximum() && fLastHorizScroll == fHoriz->maximum() - 1) d = maly;
    else d = pozice - fLastHorizScroll;
    PosunZobrazeni(d / 100, 0);
    fLastHorizScroll = PohledOkna::PoziceZPosunu(pozice / 100.0, fHoriz->minimum(), fHoriz->maximum());
    NastavPosuvnik(fHoriz, fLastHorizScroll);
}

void TZobrazeniForm::VertScrollChange(int pozice) {
    if (fPosuvnikyProgramove) return;
    double d;
    const int maly = fVert->singleStep();
    if (pozice <= fVert->minimum() && fLastVertScroll == fVert->minimum() + 1) d = -maly;
    else if (pozice >= fVert->maximum() && fLastVertScroll == fVert->maximum() - 1) d = maly;
    else d = pozice - fLastVertScroll;
    PosunZobrazeni(0, -d / 100);
    fLastVertScroll = PohledOkna::PoziceZPosunu(pozice / 100.0, fVert->minimum(), fVert->maximum());
    NastavPosuvnik(fVert, fLastVertScroll);
}

void TZobrazeniForm::PosunPosuvniky(int dx, int dy, int delitel) {
    if (Zaneprazdneno() || delitel == 0) return;
    if (dx != 0) {
        int krok = std::abs(dx) == 1 ? fHoriz->singleStep() : fHoriz->pageStep();
        if (dx < 0) krok = -krok;
        fHoriz->setValue(fHoriz->value() + krok / delitel);
    }
    if (dy != 0) {
        int krok = std::abs(dy) == 1 ? fVert->singleStep() : fVert->pageStep();
        if (dy < 0) krok = -krok;
        fVert->setValue(fVert->value() + krok / delitel);
    }
}

void TZobrazeniForm::PosunZobrazeni(double dx, double dy) {
    if (!std::isfinite(dx) || !std::isfinite(dy)) return;
    fPlatno->PosunX += dx;
    fPlatno->PosunY += dy;
    PrepocitejPlatno(false);
    VyvolejPrekresleni(coPozadi);
}

void TZobrazeniForm::CentrClick() {
    NastavPosuvnik(fHoriz, 0);
    NastavPosuvnik(fVert, 0);
    fPlatno->PosunX = fPlatno->PosunY = 0;
    fLastHorizScroll = fLastVertScroll = 0;
    PrepocitejPlatno(false);
    VyvolejPrekresleni(coPozadi);
}

void TZobrazeniForm::MojePoziceDleGps() {
    tProjekt *p = fOkno.Projekt;
    IHlavniOkno *h = SluzbyProjektu::HlavniOkno();
    double sirka = 0, delka = 0, x = 0, y = 0;
    if (!p || !h || !h->DejPolohu(sirka, delka) || !std::isfinite(sirka) || !std::isfinite(delka)) return;
    // Without the plot's own position the plan has no place on the globe to be measured from.
    const tVykres &v = p->Vykres;
    if (!v.JeGpsPoziceZadana()) return;
    if (!PosunWgs84NaMetry(x, y, v.GpsPoziceSirka, v.GpsPoziceDelka, sirka, delka) || !std::isfinite(x) ||
        !std::isfinite(y))
        return;
    fPlatno->PosunX = x;
    fPlatno->PosunY = y;
    // Every 2D window follows at once, its scroll bars with it.
    PrepocitejPlatno(false);
    NastavPosuvnikyPodlePosunuti();
    VyvolejPrekresleni(coPozadi);
}

void TZobrazeniForm::ZavriOkno() {
    // Closing only the form inside the frame would leave the frame to be deleted behind the
    // frame area's back: among tabs the plan left would stay un-maximised and unactivated.
    if (auto *ramec = qobject_cast<QMdiSubWindow *>(parentWidget())) ramec->close();
    else close();
}

void TZobrazeniForm::ZmenVelikostOkna() {
    // In the main window the frame is what is maximised, and the frame area knows the tabs.
    if (gHlavniOkno && gHlavniOkno->ZmenVelikostOkna(this)) return;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) showNormal();
    else showMaximized();
}

QString TZobrazeniForm::TextMeritka() const {
    const double m = fOkno.Meritko;
    const int desetin = std::fabs(m - std::trunc(m)) < 0.01 ? 0 : 2;
    return QStringLiteral("M 1:") + UNI::CisloMistne(m, desetin);
}

QString TZobrazeniForm::TextRastru(double krok) {
    // Two decimals as a grid is usually set (0.50, 1.00); a finer step keeps its digits
    // (0.125) rather than be shown rounded to a step it is not.
    const QLocale l;
    QString t = l.toString(krok, 'f', 6);
    const QString desetinna = l.decimalPoint();
    if (t.contains(desetinna)) {
        while (t.endsWith(u'0') && t.size() - t.indexOf(desetinna) > 3) t.chop(1);
    }
    return QStringLiteral("R ") + t;
}

void TZobrazeniForm::UKAZ_STAV() {
    // A window in the background (zoomed by the wheel, or re-scaled with its colours) leaves
    // the panes to the window the user works in.
    if (!gHlavniOkno || !gHlavniOkno->JeAktivniOkno(this)) return;
    // A perspective has no scale: its pane is emptied, or the last window's scale would stay.
    gHlavniOkno->UkazMeritko(fOkno.Info.fTypOkna == toPerspektiva ? QString() : TextMeritka());
    if (fOkno.Projekt && fOkno.Projekt->Rastr.JeZapnuty())
        gHlavniOkno->UkazRastr(TextRastru(std::fabs(fOkno.Projekt->Rastr.Velikost) * fPlatno->RastrKrat));
    else
        gHlavniOkno->UkazRastr(QStringLiteral("Rastr"));
    // A 3D window has no point under the pointer; its next frame writes its own state there.
    if (fOkno.Info.fTypOkna == toAxonometrie || fOkno.Info.fTypOkna == toPerspektiva)
        gHlavniOkno->UkazSouradnice(QString());
}

// --- record -------------------------------------------------------------------------------

void TZobrazeniForm::Put(TStream &s) const {
    // The user places and sizes the window's frame in the main window, not the form in it.
    const QWidget *ramec = qobject_cast<const QMdiSubWindow *>(parentWidget()) ? parentWidget() : this;
    PohledOkna::tStavOkna st;
    st.Stav = ramec->isMaximized() ? 2 : ramec->isMinimized() ? 1 : 0;
    st.Meze = ramec->geometry();
    PohledOkna::PutOkno(fOkno, *fPlatno, st, s);
}

void TZobrazeniForm::Get(TStream &s) {
    PohledOkna::GetOkno(fOkno, *fPlatno, fStavPriCteni, s);
    fPlatno->Meritko = fOkno.Meritko;
    // The frame takes the stored bounds now; the state (maximised, an icon) is applied when
    // the main window shows the frame (PrevezmiUlozenyStav).
    QWidget *ramec = qobject_cast<QMdiSubWindow *>(parentWidget()) ? parentWidget() : this;
    fMaUlozeneMeze = fStavPriCteni.Stav != 2 && fStavPriCteni.Meze.isValid();
    if (fMaUlozeneMeze) ramec->setGeometry(fStavPriCteni.Meze);
    fStavKPouziti = fStavPriCteni.Stav;
    PrepocitejPlatno(false);
    NastavPosuvnikyPodlePosunuti();
    fPaintboxResized = true;
}

bool TZobrazeniForm::xxINICIALIZACE() {
    tProjekt *p = fOkno.Projekt;
    if (!p) return false;
    tInfoOknaObj &i = fOkno.Info;
    switch (i.fTypOkna) {
    case toRozvrzeniTisku: {
        tObjektHT *rt = p->Rozvrzeni.NajdiPrvek(i.fRozvrzeniTiskuId);
        if (!rt) return true;
        i.fRozvrzeniTisku_RT = rt;
        // A layout window read from a file shows and edits the layout's own items, as a new
        // one does; left on the plan's list it would show the plan and put items into it.
        if (auto *obsah = dynamic_cast<IObsahOkna *>(rt))
            if (tPrvky *prvky = obsah->DejPrvkyObsahu()) fOkno.Prvky = prvky;
        return false;
    }
    case toTeren: {
        tObjektHT *t = p->Teren.NajdiPrvek(i.fTerId);
        if (!t) return true;
        i.fTer = t;
        // A terrain window shows and edits the terrain's own points, edges and triangles.
        if (auto *obsah = dynamic_cast<IObsahOkna *>(t))
            if (tPrvky *prvky = obsah->DejPrvkyObsahu()) fOkno.Prvky = prvky;
        return false;
    }
    default:
        fOkno.Prvky = &p->VsechnyPrvky;
        Pohled3D::PripojTeren(fOkno);
        return false;
    }
}

// --- painting -----------------------------------------------------------------------------

void TZobrazeniForm::PaintBoxPaint() {
    if (!fOkno.Projekt || fKresli) return;
    auto *posun = dynamic_cast<tPosunVykresu *>(fObsluha.get());
    if (!posun || !posun->Aktivni) {
        Vykresli();
        return;
    }
    // While the pan is held, the last picture of the plan follows the pointer; drawing the plan
    // anew at every move would make a long drag stutter, so that happens only when the pointer
    // rests (the pan tool's timer) and at the release.
    double x0, y0, x1, y1;
    fPlatno->TransMonXyDouble(posun->PrvneX, posun->PrvneY, x0, y0);
    fPlatno->TransMonXyDouble(posun->LastX, posun->LastY, x1, y1);
    const QPoint odsazeni(int(std::lround(x1 - x0)), int(std::lround(y1 - y0)));
    const qreal dpr = fPaintBox->devicePixelRatioF();
    const QSize velikost = fPaintBox->size() * dpr;
    if (odsazeni.isNull() || fSnimekPosunu.size() != velikost) {
        fSnimekPosunu = QImage(velikost, QImage::Format_ARGB32_Premultiplied);
        fSnimekPosunu.setDevicePixelRatio(dpr);
        fPrekreslitOdCasti = coPozadi;
        fCilKresleni = &fSnimekPosunu;
        Vykresli();
        fCilKresleni = nullptr;
    }
    QPainter p(fPaintBox);
    const QRgb plocha = ConfigDat::Config().DejBarevneSchema(fOkno.Info.fTypOkna).BarvaPlochyBgra | 0xFF000000u;
    if (!odsazeni.isNull()) p.fillRect(fPaintBox->rect(), QColor::fromRgb(plocha));
    p.drawImage(odsazeni, fSnimekPosunu);
}

void TZobrazeniForm::Vykresli() {
    // No paint inside a paint: the input test holds back events, but be sure of it anyway.
    if (fKresli) return;
    fKresli = true;
    ++fPocetKresleni;
    tPlatno &p = *fPlatno;
    const QRect rect(0, 0, fPaintBox->width(), fPaintBox->height());
    if (fPaintboxResized) {
        fPaintboxResized = false;
        p.UvolniUniCanvas();
    }
    QPaintDevice *cil = fCilKresleni ? fCilKresleni : fPaintBox;
    auto *canvas = dynamic_cast<tHtwPainterCanvas *>(p.UniCanvas);
    if (!canvas) {
        p.PripravProPainter(cil, rect, false, true);
        p.NastavBarvyBgra2(fOkno.Info.fTypOkna, 0);
    } else {
        canvas->BindDC(cil, rect);
    }
    PrepocitejPlatno(false);
    // Elements added, moved or removed since: the bars take in the plan as it is now.
    if (fOkno.Info.fTypOkna == toPudorys && fOkno.Projekt && fRozsahPosuvnikuPri != fOkno.Projekt->CisloPosledniOperace)
        NastavPosuvnikyPodlePosunuti();
    p.ChybyPriVykreslovani.clear();
    bool prerusil = false;
    p.UniCanvas->BeginDraw();
    p.UniCanvas->VyhlazovaniNastavit(ConfigDat::Config().Vyhlazovani2D);
    try {
        p.UniCanvas->Clear(ConfigDat::Config().DejBarevneSchema(fOkno.Info.fTypOkna).BarvaPlochyBgra | 0xFF000000u);
        switch (fOkno.Info.fTypOkna) {
        case toPudorys:
            CastiObrazu::PrekresliNove(*fOkno.Projekt, &p, fPrekreslitOdCasti, rect, true, prerusil, nullptr, false,
                                       false, fOkno.Meritko, false, true);
            break;
        case toTeren:
            TerenKresleni::PrekresliTerenNove(*fOkno.Projekt, &p, fPrekreslitOdCasti, rect,
                                              dynamic_cast<tTeren *>(fOkno.Info.fTer), true, prerusil, nullptr, false,
                                              false, fOkno.Meritko, false, true);
            break;
        case toRozvrzeniTisku:
            CastiObrazu::PrekresliRTNove(*fOkno.Projekt, &p, fPrekreslitOdCasti, rect, fOkno.Info.fRozvrzeniTisku_RT,
                                         true, prerusil);
            break;
        default: break;
        }
    } catch (const ExHortana &e) {
        p.ChybyPriVykreslovani.PoznamenejChybu(e.Zprava());
    } catch (const std::exception &e) {
        p.ChybyPriVykreslovani.PoznamenejChybu(QString::fromLocal8Bit(e.what()));
    }
    p.UniCanvas->EndDraw();
    fKresli = false;
    if (prerusil) {
        ++fPocetPreruseni;
        // The input that stopped the picture is delivered first; asking for the paint at once
        // would let the next paint take that input again before anyone has seen it.
        QTimer::singleShot(10, fPaintBox, [pb = fPaintBox] { pb->update(); });
    } else {
        fPrekreslitOdCasti = coPopredi;
        fDokreslit = false;
    }
    if (!p.ChybyPriVykreslovani.isEmpty() && gHlavniOkno)
        gHlavniOkno->UkazPoznamku(this, p.ChybyPriVykreslovani.TextProZobrazeni());
    SETSYNC();
}

// --- mouse tools --------------------------------------------------------------------------

bool TZobrazeniForm::NastrojAktivni() const { return fObsluha && fObsluha->Aktivni; }

void TZobrazeniForm::ZobrazNastroj(tPlatno *Kde) {
    if (fObsluha) fObsluha->Zobraz(Kde);
}

void TZobrazeniForm::ZastavCasovacObsluhy() { fCasovacObsluhy->stop(); }

void TZobrazeniForm::PripravCasovacObsluhy(int ms) {
    fCasovacObsluhy->stop();
    fCasovacObsluhy->setInterval(ms);
    fCasovacObsluhy->start();
}

// --- events -------------------------------------------------------------------------------

void TZobrazeniForm::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    if (fZaviram) return;
    const int w = width(), h = height();
    const int sv = 17, sh = 16;
    fHoriz->setGeometry(0, h - sh - 1, std::max(0, w - sv - 2), sh);
    fVert->setGeometry(w - sv - 1, 0, sv, std::max(0, h - sh - 2));
    fPaintBox->setGeometry(0, 0, std::max(1, w - sv - 2), std::max(1, h - sh - 2));
    fCentr->setGeometry(w - sv - 1, h - sh - 1, sv, sh);
    fPaintboxResized = true;
    if (fOkno.Projekt) PrepocitejPlatno(true);
}

void TZobrazeniForm::ZrusNahledyRozvrzeni() {
    if (fOkno.Projekt && fOkno.Info.fTypOkna == toRozvrzeniTisku)
        if (auto *rt = dynamic_cast<tRozvrzeniTisku *>(fOkno.Info.fRozvrzeniTisku_RT))
            PohledyKamery::ZrusNahledy3DPohledu(rt->Prvky);
}

void TZobrazeniForm::closeEvent(QCloseEvent *e) {
    fZaviram = true;
    // Outside the main window's frame nothing freed the window before: it is closed here.
    // (In the frame it was freed already and has no project any more.)
    if (fOkno.Projekt) {
        PredZavrenim();
        ZrusNahledyRozvrzeni();
    }
    QWidget::closeEvent(e);
}

void TZobrazeniForm::changeEvent(QEvent *e) {
    QWidget::changeEvent(e);
    // A window that stops being active (a modal dialog came up) hears no release.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) {
        fTlacitka = {};
        UkonciTazeni();
        Deaktivovano();
    }
    // The main window's activation reaches every window in its frame; only the one the user
    // works in (the frame's current window) takes it, or the actions and the project's last
    // window would follow whichever window heard it last.
    auto *ramec = qobject_cast<QMdiSubWindow *>(parentWidget());
    const bool vPopredi = !ramec || !ramec->mdiArea() || ramec->mdiArea()->currentSubWindow() == ramec;
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && vPopredi && fOkno.Projekt &&
        !fOkno.Projekt->Loading) {
        fOkno.Projekt->MinuleOkno = fOkno.CisloOkna;
        UKAZ_STAV();
        const bool je3D = fOkno.Info.fTypOkna == toAxonometrie || fOkno.Info.fTypOkna == toPerspektiva;
        // A 3D window that follows every operation is in step already; one that waits for
        // its activation catches up now.
        if (je3D ? ConfigDat::Config().DalsiOkna3D == 1 : ConfigDat::Config().DalsiOkna2D == 2) SETSYNC();
        else if (OUTOFSYNC()) {
            Prekresli();
            if (je3D) SETSYNC();
        }
        if (gHlavniOkno) gHlavniOkno->NastavOvladaciPrvky(this);
    }
}

void TZobrazeniForm::focusOutEvent(QFocusEvent *e) {
    QWidget::focusOutEvent(e);
    fTlacitka = {};
    UkonciTazeni();
}

void TZobrazeniForm::wheelEvent(QWheelEvent *e) {
    e->accept();
    // A drag or a tool in progress owns the view until it ends.
    if (Zaneprazdneno()) return;
    QPoint uhel = e->angleDelta();
    const Qt::KeyboardModifiers m = e->modifiers();
    // Shift turns the wheel sideways (some systems already deliver it as a sideways delta).
    if ((m & Qt::ShiftModifier) && uhel.x() == 0) uhel = QPoint(uhel.y(), 0);
    const QPointF bod = fPaintBox->mapFrom(this, e->position());
    Kolecko(uhel, e->pixelDelta(), bod, m);
}

void TZobrazeniForm::Kolecko(QPoint uhel, QPoint pixely, QPointF bod, Qt::KeyboardModifiers m) {
    if (Zaneprazdneno()) return;
    const bool ctrl = m.testFlag(Qt::ControlModifier);
    if (ctrl == ConfigDat::Config().KoleckoMeritko) {
        // Scrolling: 40 units of the wheel (a third of a notch) move by a third of a small
        // scroll step; finer wheels and touchpads move in proportion, so nothing jumps.
        // A touchpad's pixel delta, where the system gives one, moves the plan with the fingers.
        double dx = 0, dy = 0;
        const double naPixel = 1 / std::fabs(fPlatno->fKX);
        if (!pixely.isNull() && uhel.isNull()) {
            dx = -pixely.x() * naPixel;
            dy = pixely.y() * naPixel;
        } else {
            dx = -uhel.x() / 40.0 * fHoriz->singleStep() / 3.0 / 100.0;
            dy = uhel.y() / 40.0 * fVert->singleStep() / 3.0 / 100.0;
        }
        if (dx == 0 && dy == 0) return;
        PosunZobrazeni(dx, dy);
        NastavPosuvnikyPodlePosunuti();
        return;
    }
    // Zooming about the point under the pointer: 0.965 to the power delta / 40, a positive
    // delta bringing the plan closer. Worked out in logarithms so that no turn of the wheel,
    // however large, overflows or reaches zero; the scale stops at its limits.
    int delta = uhel.y() != 0 ? uhel.y() : uhel.x();
    if (delta == 0) delta = pixely.y() != 0 ? pixely.y() : pixely.x();
    if (delta == 0) return;
    double mn, mx, st;
    DejMezeMeritek(mn, mx, st);
    const double stare = fOkno.Meritko > 0 ? fOkno.Meritko : st;
    double nove = std::exp(std::log(stare) + delta / 40.0 * std::log(0.965));
    if (!std::isfinite(nove)) nove = delta > 0 ? mn : mx;
    nove = std::clamp(nove, mn, mx);
    if (nove == fOkno.Meritko) return;
    double x0 = 0, y0 = 0;
    // The 3D windows keep their centre: their plan mapping is not what lies under the pointer.
    const bool pevnyBod = fOkno.Info.fTypOkna != toAxonometrie && fOkno.Info.fTypOkna != toPerspektiva;
    if (pevnyBod) fPlatno->TransPrjXyDouble(bod.x(), bod.y(), x0, y0);
    NastavMeritko(nove);
    if (!pevnyBod) return;
    double x1 = 0, y1 = 0;
    fPlatno->TransPrjXyDouble(bod.x(), bod.y(), x1, y1);
    if (!std::isfinite(x1) || !std::isfinite(y1)) return;
    fPlatno->PosunX += x0 - x1;
    fPlatno->PosunY += y0 - y1;
    PrepocitejPlatno(false);
    NastavPosuvnikyPodlePosunuti();
}

void TZobrazeniForm::keyPressEvent(QKeyEvent *e) {
    const Qt::KeyboardModifiers m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool jenShift = m == Qt::ShiftModifier;
    const tTypOkna typ = fOkno.Info.fTypOkna;
    tKodPrikazu kod = pkZadny;
    switch (e->key()) {
    case Qt::Key_Home: kod = pkZvetsitZobrazeni; break;
    case Qt::Key_End: kod = pkZmensitZobrazeni; break;
    case Qt::Key_Left: kod = m == 0 ? pkPosunVlevo : jenShift ? pkPosunVlevoRychle : pkZadny; break;
    case Qt::Key_Right: kod = m == 0 ? pkPosunVpravo : jenShift ? pkPosunVpravoRychle : pkZadny; break;
    case Qt::Key_Up: kod = m == 0 ? pkPosunNahoru : jenShift ? pkPosunNahoruRychle : pkZadny; break;
    case Qt::Key_Down: kod = m == 0 ? pkPosunDolu : jenShift ? pkPosunDoluRychle : pkZadny; break;
    case Qt::Key_F5: kod = pkVelikostOkna; break;
    case Qt::Key_Escape:
        if (fOkno.Projekt && fOkno.Projekt->Vyber.Count() > 0) kod = pkZrusitVyber;
        if (gHlavniOkno) gHlavniOkno->NastavOvladaciPrvky(this);
        break;
    default: break;
    }
    if (kod == pkZadny && (m & ~Qt::ShiftModifier) == 0 && e->text().size() == 1) {
        // Letter keys, tested from top to bottom: the plan's B comes before the terrain's.
        const QChar z = e->text().at(0).toUpper();
        const bool P = typ == toPudorys, L = typ == toRozvrzeniTisku, T = typ == toTeren;
        tProjekt *p = fOkno.Projekt;
        const bool prazdny = !p || p->Vyber.Count() == 0;
        switch (z.unicode()) {
        case 'R': if (P || T) kod = pkPosunPocatkuRastru; break;
        case 'T': if (P || T) kod = pkOtocitRastr; break;
        case 'P': if (P) { VynutTypAkce(aPresun); e->accept(); return; } break;
        case 'B':
            if (P) { VynutTypAkce(aBodPresun); e->accept(); return; }
            if (T) kod = pkZadavaniBodu;
            break;
        case 'I': if (P) { VynutTypAkce(aBodNovy); e->accept(); return; } break;
        case 'Q': if (P || L) kod = pkBodOblouk; break;
        case 'W': if (P || L) kod = pkBodVrchol; break;
        case 'E': if (P || L) kod = pkVymazatBod; break;
        case 'S': if (P || L) kod = jenShift ? pkOtocitSrafovani : pkSrovnatSrafovani; break;
        case 'D': if (P || L || T) kod = pkVodiciKruznice; break;
        case 'X': if (P || L || T) kod = pkVodiciSvisla; break;
        case 'Y': if (P || L || T) kod = pkVodiciVodorovna; break;
        case 'U': if (P || L || T) kod = pkVodiciSikma; break;
        case 'V': if (P || L || T) kod = pkOtocitVodiciCaru; break;
        case 'N': if (P || L || T) kod = pkOdstranitVodiciCary; break;
        case 'H': if (T) kod = prazdny ? pkZadavaniHran : pkUseckyTerenuHrany; break;
        case 'O': if (T) kod = prazdny ? pkZadavaniOblychUsecek : pkUseckyTerenuOble; break;
        case 'G':
            if ((P || T) && gHlavniOkno && gHlavniOkno->PanelGpsViditelny()) kod = pkGpsPresunoutPrvek;
            break;
        default: break;
        }
        if (kod == pkZadavaniBodu && p) {
            for (int i = 0; i < p->Vyber.Count(); ++i)
                if (tObjektHT *o = p->Vyber.GetItem(i)) o->Sel = 0;
            p->Vyber.Clear();
        }
    }
    if (kod == pkZadny) {
        if (PrehrajZmenuKlaves(e->key(), e->modifiers(), true)) e->accept();
        else QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
    PosliPrikaz(this, kod, 0);
}

void TZobrazeniForm::keyReleaseEvent(QKeyEvent *e) {
    if (PrehrajZmenuKlaves(e->key(), e->modifiers(), false)) e->accept();
    else QWidget::keyReleaseEvent(e);
}

void TZobrazeniForm::VynutTypAkce(tTypAkce akce) {
    tProjekt *p = fOkno.Projekt;
    if (!p) return;
    // As the toolbar's buttons: the same key again takes the forced action off.
    p->VynutTypAkce(this, akce);
    if (Zaneprazdneno()) return;
    const QPointF bod = fPaintBox->mapFromGlobal(QCursor::pos());
    PaintBoxMouseMove(Qt::NoButton, bod, Qt::NoModifier);
}

// --- command dispatcher -------------------------------------------------------------------

// The commands themselves are rows of the theme tables (planview/ui/Prikazy.h).
void TZobrazeniForm::ProvedPrikaz(tKodPrikazu kod, intptr_t lParam) {
    // During a drag or with an active tool a command is not even counted as an operation.
    if (Zaneprazdneno()) return;
    tProjekt *p = fOkno.Projekt;
    // A 3D window's terrain commands act on the terrain it draws now.
    Pohled3D::PripojTeren(fOkno);
    const tTypOkna typ = fOkno.Info.fTypOkna;
    const bool L = typ == toRozvrzeniTisku;
    tObjektHT *rt = L ? fOkno.Info.fRozvrzeniTisku_RT : nullptr;
    const tPrikazOkna prikaz{*this, fOkno, p, kod, int32_t(lParam), typ,
                             typ == toAxonometrie || typ == toPerspektiva, L, rt,
                             dynamic_cast<tRozvrzeniTisku *>(rt)};
    if (p) p->ZacniOperaci();
    try {
        if (const tRadekPrikazu *r = Prikazy::Najdi(kod)) {
            if (p || !r->SProjektem) r->Obsluha(prikaz);
        } else if (JeKodNovehoPrvku(kod) && p) {
            Prikazy::NovyPrvek(prikaz);
        }
    } catch (const ExAbort &) {
    } catch (const ExHortana &e) {
        // The operation still ends below; the error is shown and logged as one reaching the
        // event loop is.
        UNI::OhlasChybu(e.Zprava());
    }
    if (p && fOkno.Projekt == p) p->EndOp();
}

// --- registration -------------------------------------------------------------------------

namespace ZobrazeniForm {
IHlavniOknoPlanu *HlavniOkno() { return gHlavniOkno; }

IHlavniOknoPlanu *NastavHlavniOkno(IHlavniOknoPlanu *okno) {
    IHlavniOknoPlanu *s = gHlavniOkno;
    gHlavniOkno = okno;
    return s;
}

namespace {
void ZrusVyber(tProjekt &p) {
    for (int i = 0; i < p.Vyber.Count(); ++i)
        if (tObjektHT *o = p.Vyber.GetItem(i)) o->Sel = 0;
    p.Vyber.Clear();
}

// The shift (dx, dy) of a new layout item whose box o, so shifted, would cover an item the
// sheet holds already: the item goes to the nearest place on the sheet where it covers
// none, beside the others' edges or the sheet's, a little apart from them. Where the sheet
// has no such place it stays where it was put.
void VolneMisto(tOkno &okno, tObjektHT *prvek, const tObalka &o, double s2, double v2, double &dx, double &dy) {
    const double w = o.x2 - o.x1, h = o.y2 - o.y1;
    if (!okno.Prvky || w > 2 * s2 || h > 2 * v2) return;
    const tProjekt *p = okno.Projekt;
    std::vector<tObalka> ostatni;
    for (int i = 0; i < okno.Prvky->Count(); ++i) {
        tObjektHT *e = okno.Prvky->GetItem(i);
        if (!e || e == prvek || !e->JeViditelny(p, okno.Prvky->ViditelnostVrstev())) continue;
        e->PripravObalku();
        const tObalka b = e->Obalka;
        if (b.x2 >= b.x1 && b.y2 >= b.y1 && std::isfinite(b.x1) && std::isfinite(b.x2) && std::isfinite(b.y1) &&
            std::isfinite(b.y2))
            ostatni.push_back(b);
    }
    // The box's left and bottom edge at a place; whether it covers another item there.
    const auto kryje = [&](double x1, double y1) {
        for (const tObalka &b : ostatni)
            if (x1 < b.x2 && b.x1 < x1 + w && y1 < b.y2 && b.y1 < y1 + h) return true;
        return false;
    };
    const double x0 = o.x1 + dx, y0 = o.y1 + dy;
    if (!kryje(x0, y0)) return;
    constexpr double kMezera = 5;  // millimetres between the new item and the others
    std::vector<double> xs{x0, -s2, s2 - w}, ys{y0, -v2, v2 - h};
    for (const tObalka &b : ostatni) {
        xs.insert(xs.end(), {b.x2 + kMezera, b.x1 - kMezera - w, b.x1, b.x2 - w});
        ys.insert(ys.end(), {b.y2 + kMezera, b.y1 - kMezera - h, b.y1, b.y2 - h});
    }
    const auto naListu = [](double a, double delka, double mez) { return a >= -mez - 1e-9 && a + delka <= mez + 1e-9; };
    double nejlepsi = std::numeric_limits<double>::infinity(), bx = x0, by = y0;
    for (double x : xs) {
        if (!naListu(x, w, s2)) continue;
        for (double y : ys) {
            if (!naListu(y, h, v2)) continue;
            const double d = (x - x0) * (x - x0) + (y - y0) * (y - y0);
            if (d < nejlepsi && !kryje(x, y)) {
                nejlepsi = d;
                bx = x;
                by = y;
            }
        }
    }
    dx += bx - x0;
    dy += by - y0;
}

// A new element of a layout window that kept the place it was given (the view's centre) is
// centred there and then moved inside the sheet: placed by its top-left corner, a print area
// would start at the sheet's centre and run off the page. One larger than the sheet keeps
// the sheet's top-left corner. A place the user typed stays as it is.
void NaList(tOkno &okno, tObjektHT *prvek, double x0, double y0) {
    if (okno.Info.fTypOkna != toRozvrzeniTisku || prvek->GetX() != x0 || prvek->GetY() != y0) return;
    const auto *rt = dynamic_cast<const tRozvrzeniTisku *>(okno.Info.fRozvrzeniTisku_RT);
    if (!rt) return;
    const double s2 = rt->Sirka.Double() / 2, v2 = rt->Vyska.Double() / 2;
    prvek->PripravObalku();
    const tObalka o = prvek->Obalka;
    if (!(o.x2 >= o.x1 && o.y2 >= o.y1)) return;
    // Centred on the place, then within the sheet's edges (x to the right, y up).
    double dx = x0 - (o.x1 + o.x2) / 2, dy = y0 - (o.y1 + o.y2) / 2;
    const auto doListu = [](double d, double a, double b, double mez) {
        if (b - a > 2 * mez) return -mez - a;
        if (a + d < -mez) d = -mez - a;
        if (b + d > mez) d = mez - b;
        return d;
    };
    dx = doListu(dx, o.x1, o.x2, s2);
    dy = o.y2 - o.y1 > 2 * v2 ? v2 - o.y2 : doListu(dy, o.y1, o.y2, v2);
    VolneMisto(okno, prvek, o, s2, v2, dx, dy);
    if (dx == 0 && dy == 0) return;
    prvek->SetX(prvek->GetX() + dx);
    prvek->SetY(prvek->GetY() + dy);
    prvek->PripravObalku();
}

// Takes a new element out of its list and the selection again and frees it.
void OdeberNovy(tOkno &okno, tObjektHT *prvek) {
    tProjekt &p = *okno.Projekt;
    p.Vyber.Remove(prvek);
    if (okno.Prvky) {
        const int i = okno.Prvky->IndexOf(prvek);
        if (i >= 0) okno.Prvky->Delete(i);
    }
    // The project's list finds an element by its id: a layout item's id may be a plan
    // element's too, and only the very element may go.
    if (okno.Prvky != &p.VsechnyPrvky) {
        const int i = p.VsechnyPrvky.IndexOf(prvek);
        if (i >= 0 && p.VsechnyPrvky.GetItem(i) == prvek) p.VsechnyPrvky.Delete(i);
    }
    delete prvek;
    p.BACKUP_CANCEL();
}
} // namespace

tObjektHT *PridejNovyPrvek(tOkno &okno, tObjektHT *prvek, bool sDialogem, tDalsiParametryPrvku *parametry,
                           bool oznamitNovy, bool vybrat) {
    if (!prvek) return nullptr;
    tProjekt *p = okno.Projekt;
    if (!p) {
        delete prvek;
        return nullptr;
    }
    bool veStreduPohledu = false;
    if (auto *pp = dynamic_cast<tPrvekPudorysu *>(prvek); pp && okno.Platno && !(parametry && parametry->NenastavovatSouradnice)) {
        pp->X = okno.Platno->PosunX;
        pp->Y = okno.Platno->PosunY;
        veStreduPohledu = true;
    }
    // The elements selected until now are drawn with the unselected ones from here on: the
    // cached picture below the selection holds none of them.
    if (p->Vyber.Count() > 0) okno.VyvolejPrekresleni(coPrvkyNevybrane);
    ZrusVyber(*p);
    p->Backup(okno.Okno, nullptr, false);
    tPrvky *seznam = okno.Prvky ? okno.Prvky : &p->VsechnyPrvky;
    prvek->SetIdPrvku(seznam->DejVolneIdPrvku());
    seznam->Add(prvek);
    if (oznamitNovy) prvek->Changed(chNovy, 0, 0);
    if (vybrat) {
        prvek->Sel = 1;
        p->Vyber.Add(prvek, false);
    } else {
        okno.VyvolejPrekresleni(coPrvkyNevybrane);
    }
    const double x0 = prvek->GetX(), y0 = prvek->GetY();
    const auto hotovo = [&] {
        if (veStreduPohledu) NaList(okno, prvek, x0, y0);
        p->SetZmeneno(true);
        p->BACKUP_DOPLNJEDEN(prvek);
        // Put at the view centre and selected, it now waits for the click that places it.
        if (veStreduPohledu && vybrat) PametujNovy(*p, *prvek);
    };
    if (!sDialogem) {
        hotovo();
        return prvek;
    }
    std::unique_ptr<QDialog> dialog(VytvorFormularPrvku(int16_t(prvek->WhoAmI(nullptr, p))));
    auto *vec = dynamic_cast<TVecForm *>(dialog.get());
    if (!vec) {
        hotovo();
        okno.VyvolejPrekresleni(coPrvkyVybrane);
        return prvek;
    }
    tVyber docasny(p);
    docasny.Add(prvek, false);
    // The dialog of a new element may set the project's north or what the project remembers
    // for the next element: Ctrl+Z takes that back with the element.
    tKrokNastaveni nastaveni = KrokDialoguPrvku(*p, okno.Okno);
    int vysledek = QDialog::Rejected;
    try {
        vec->Nastav(&docasny, &okno, true);
        vec->NastavDalsiParametryPrvku(parametry);
        vysledek = vec->exec();
    } catch (const ExHortana &e) {
        // The element must not stay outside its undo step: it goes as on Cancel.
        OdeberNovy(okno, prvek);
        if (!dynamic_cast<const ExAbort *>(&e)) UNI::OhlasChybu(e.Zprava());
        okno.VyvolejPrekresleni(coPrvkyNevybrane);
        return nullptr;
    }
    if (vysledek == ModalniVysledek::mrCancel) {
        OdeberNovy(okno, prvek);
        okno.VyvolejPrekresleni(coPrvkyNevybrane);
        return nullptr;
    }
    hotovo();
    nastaveni.PridejKNejnovejsimu();
    okno.VyvolejPrekresleni(coPrvkyVybrane);
    return prvek;
}

void UvedOkno(TZobrazeniForm *f, tProjekt *projekt, tTypOkna typ) {
    f->setAttribute(Qt::WA_DeleteOnClose);
    int32_t cislo = 1;
    if (projekt)
        for (IFormularOkna *o : projekt->Okna()) cislo = std::max(cislo, o->Okno().CisloOkna + 1);
    f->NastavProjekt(projekt, cislo);
    f->Okno().Info.fTypOkna = typ;
    if (projekt) projekt->PridejOkno(f);
}

TZobrazeniForm *VytvorOkno(tProjekt *projekt) {
    auto *f = new TZobrazeniForm;
    UvedOkno(f, projekt, f->Okno().Info.fTypOkna);
    return f;
}

} // namespace ZobrazeniForm
