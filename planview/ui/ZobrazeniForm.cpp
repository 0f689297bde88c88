#include "planview/ui/ZobrazeniForm.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>

#include "canvas/Grafika.h"
#include "canvas/UniCanvasPainter.h"
#include "core/Chyby.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "core/UNIZpravy.h"
#include "exchange/geodesy/Souradnice.h"
#include "project/ObjektHT.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/RozhraniPrvku.h"
#include "project/SluzbyProjektu.h"
#include "project/SouborProjektu.h"
#include "project/Tazeni.h"
#include "project/VodiciCary.h"
#include "project/KodyPrvku.h"
#include "project/PrvekPudorysu.h"
#include "planview/ui/VecForm.h"
#include "planview/ui/Obsluha.h"
#include "planview/ui/VyberMeritka.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/reports/ui/LegendaZobraz.h"
#include "printing/ui/RozvrzeniTiskuForm.h"
#include "printing/ui/SpousteniTisku.h"
#include "terrain3d/Teren.h"
#include "project/Par3D.h"
#include "project/Vykres.h"

namespace {
IHlavniOknoPlanu *gHlavniOkno = nullptr;

std::function<bool()> &DotazTazeni() {
    static std::function<bool()> d;
    return d;
}

// A whole wheel step; touchpads send fractions of it.
constexpr int kKrokKolecka = 120;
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
    void mousePressEvent(QMouseEvent *e) override { fForm->PaintBoxMouseDown(e->button(), e->position(), e->modifiers()); }
    void mouseMoveEvent(QMouseEvent *e) override { fForm->PaintBoxMouseMove(e->position(), e->modifiers()); }
    void mouseReleaseEvent(QMouseEvent *e) override {
        fForm->PaintBoxMouseUp(e->button(), e->position(), e->modifiers());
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

void TZobrazeniForm::NastavOkno_Teren(tObjektHT *teren, tPrvky *prvky, int32_t id) {
    fOkno.Info.Assign(nullptr);
    fOkno.Info.fTypOkna = toTeren;
    fOkno.Info.fTer = teren;
    fOkno.Info.fTerId = id;
    fOkno.Info.fZobrazitCasti.NastavProTeren();
    if (prvky) fOkno.Prvky = prvky;
}

QString TZobrazeniForm::JmenoOkna(const QString &nazevSouboru, const tInfoOknaObj &info) {
    QString jmeno = QFileInfo(nazevSouboru).fileName();
    if (jmeno.toUpper().endsWith(QStringLiteral(".PRJ"))) jmeno.chop(4);
    return jmeno + QStringLiteral(" - ") + info.DejTypOknaSlovne();
}

void TZobrazeniForm::VytvorJmenoOkna() {
    setWindowTitle(JmenoOkna(fOkno.Projekt ? fOkno.Projekt->NazevSouboru : QString(), fOkno.Info));
}

void TZobrazeniForm::Uvolni() {
    fZaviram = true;
    if (fOkno.Projekt) {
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
    fPlatno->PosunX = (o.x1 + o.x2) / 2;
    fPlatno->PosunY = (o.y1 + o.y2) / 2;
    PrepocitejPlatno(true);
    const tPlatno &k = *fPlatno;
    if (k.LimX1 <= o.x1 && k.LimY1 <= o.y1 && o.x2 <= k.LimX2 && o.y2 <= k.LimY2) return;
    const double vyska = k.LimY2 - k.LimY1, sirka = k.LimX2 - k.LimX1;
    if (!(vyska > 0) || !(sirka > 0)) return;
    const double r = std::max((o.y2 - o.y1) / vyska, (o.x2 - o.x1) / sirka);
    double mn, mx, st;
    DejMezeMeritek(mn, mx, st);
    double nove = fOkno.Meritko * r / 0.5;
    if (p->Vyber.Count() == 1) nove = std::max(nove, st);
    nove = std::max(nove, st / 2);
    NastavMeritko(nove);
    PrepocitejPlatno(true);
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

bool TZobrazeniForm::OUTOFSYNC() const {
    return fOkno.Projekt && fPosledniPrekresleniPri != fOkno.Projekt->CisloPosledniOperace;
}

void TZobrazeniForm::NastavPosuvnik(QScrollBar *bar, int pozice) {
    const bool p = fPosuvnikyProgramove;
    fPosuvnikyProgramove = true;
    bar->setValue(pozice);
    fPosuvnikyProgramove = p;
}

void TZobrazeniForm::NastavPosuvnikyPodlePosunuti() {
    fLastHorizScroll = PohledOkna::PoziceZPosunu(fPlatno->PosunX);
    fLastVertScroll = PohledOkna::PoziceZPosunu(-fPlatno->PosunY);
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
    fLastHorizScroll = PohledOkna::PoziceZPosunu(pozice / 100.0);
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
    fLastVertScroll = PohledOkna::PoziceZPosunu(pozice / 100.0);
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

void TZobrazeniForm::ZmenVelikostOkna() {
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) showNormal();
    else showMaximized();
}

QString TZobrazeniForm::TextMeritka() const {
    const double m = fOkno.Meritko;
    const int desetin = std::fabs(m - std::trunc(m)) < 0.01 ? 0 : 2;
    return QStringLiteral("M 1:%1").arg(m, 0, 'f', desetin);
}

void TZobrazeniForm::UKAZ_STAV() {
    if (!gHlavniOkno || fOkno.Info.fTypOkna == toPerspektiva) return;
    gHlavniOkno->UkazMeritko(TextMeritka());
    if (fOkno.Projekt && fOkno.Projekt->Rastr.JeZapnuty())
        gHlavniOkno->UkazRastr(QStringLiteral("R %1").arg(fOkno.Projekt->Rastr.Velikost * fPlatno->RastrKrat, 0, 'f', 6));
    else
        gHlavniOkno->UkazRastr(QStringLiteral("Rastr"));
}

// --- record -------------------------------------------------------------------------------

void TZobrazeniForm::Put(TStream &s) const {
    PohledOkna::tStavOkna st;
    st.Stav = isMaximized() ? 2 : isMinimized() ? 1 : 0;
    st.Meze = geometry();
    PohledOkna::PutOkno(fOkno, *fPlatno, st, s);
}

void TZobrazeniForm::Get(TStream &s) {
    PohledOkna::GetOkno(fOkno, *fPlatno, fStavPriCteni, s);
    fPlatno->Meritko = fOkno.Meritko;
    if (fStavPriCteni.Stav != 2) setGeometry(fStavPriCteni.Meze);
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
        return false;
    }
    default: fOkno.Prvky = &p->VsechnyPrvky; return false;
    }
}

// --- painting -----------------------------------------------------------------------------

void TZobrazeniForm::PaintBoxPaint() {
    if (!fOkno.Projekt || fKresli) return;
    Vykresli();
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
    auto *canvas = dynamic_cast<tHtwPainterCanvas *>(p.UniCanvas);
    if (!canvas) {
        p.PripravProPainter(fPaintBox, rect, false, true);
        p.NastavBarvyBgra2(fOkno.Info.fTypOkna, 0);
    } else {
        canvas->BindDC(fPaintBox, rect);
    }
    PrepocitejPlatno(false);
    p.ChybyPriVykreslovani.clear();
    bool prerusil = false;
    p.UniCanvas->BeginDraw();
    p.UniCanvas->VyhlazovaniNastavit(ConfigDat::Config().Vyhlazovani2D);
    try {
        p.UniCanvas->Clear(ConfigDat::Config().DejBarevneSchema(fOkno.Info.fTypOkna).BarvaPlochyBgra | 0xFF000000u);
        switch (fOkno.Info.fTypOkna) {
        case toPudorys:
        case toTeren:
            CastiObrazu::PrekresliNove(*fOkno.Projekt, &p, fPrekreslitOdCasti, rect, true, prerusil, nullptr, false,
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

void TZobrazeniForm::closeEvent(QCloseEvent *e) {
    fZaviram = true;
    QWidget::closeEvent(e);
}

void TZobrazeniForm::changeEvent(QEvent *e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && fOkno.Projekt && !fOkno.Projekt->Loading) {
        fOkno.Projekt->MinuleOkno = fOkno.CisloOkna;
        UKAZ_STAV();
        if (ConfigDat::Config().DalsiOkna2D == 2) SETSYNC();
        else if (OUTOFSYNC()) Prekresli();
        if (gHlavniOkno) gHlavniOkno->NastavOvladaciPrvky(this);
    }
}

void TZobrazeniForm::wheelEvent(QWheelEvent *e) {
    // Touchpads send deltas well below one step; the remainder is kept so that they add up.
    fZbytekKolecka += e->angleDelta().y();
    while (fZbytekKolecka >= kKrokKolecka) {
        fZbytekKolecka -= kKrokKolecka;
        if (e->modifiers() & Qt::ControlModifier) ZvetsiMeritko();
        else PosunPosuvniky(0, -1, 1);
    }
    while (fZbytekKolecka <= -kKrokKolecka) {
        fZbytekKolecka += kKrokKolecka;
        if (e->modifiers() & Qt::ControlModifier) ZmensiMeritko();
        else PosunPosuvniky(0, 1, 1);
    }
    e->accept();
}

void TZobrazeniForm::keyPressEvent(QKeyEvent *e) {
    const Qt::KeyboardModifiers m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool jenShift = m == Qt::ShiftModifier;
    const tTypOkna typ = fOkno.Info.fTypOkna;
    int kod = 0;
    switch (e->key()) {
    case Qt::Key_Home: kod = 1003; break;
    case Qt::Key_End: kod = 1004; break;
    case Qt::Key_Left: kod = m == 0 ? 1013 : jenShift ? 1099 : 0; break;
    case Qt::Key_Right: kod = m == 0 ? 1014 : jenShift ? 1100 : 0; break;
    case Qt::Key_Up: kod = m == 0 ? 1015 : jenShift ? 1101 : 0; break;
    case Qt::Key_Down: kod = m == 0 ? 1016 : jenShift ? 1102 : 0; break;
    case Qt::Key_F5: kod = 1026; break;
    case Qt::Key_Escape:
        if (fOkno.Projekt && fOkno.Projekt->Vyber.Count() > 0) kod = 1027;
        if (gHlavniOkno) gHlavniOkno->NastavOvladaciPrvky(this);
        break;
    default: break;
    }
    if (kod == 0 && (m & ~Qt::ShiftModifier) == 0 && e->text().size() == 1) {
        // Letter keys, tested from top to bottom: the plan's B comes before the terrain's.
        const QChar z = e->text().at(0).toUpper();
        const bool P = typ == toPudorys, L = typ == toRozvrzeniTisku, T = typ == toTeren;
        tProjekt *p = fOkno.Projekt;
        const bool prazdny = !p || p->Vyber.Count() == 0;
        const auto vynut = [&](tTypAkce a) {
            if (p) p->VynutitTypAkce = p->VynutitTypAkce == a ? aNic : a;
        };
        switch (z.unicode()) {
        case 'R': if (P || T) kod = 1128; break;
        case 'T': if (P || T) kod = 1129; break;
        case 'P': if (P) { vynut(aPresun); e->accept(); return; } break;
        case 'B':
            if (P) { vynut(aBodPresun); e->accept(); return; }
            if (T) kod = 1701;
            break;
        case 'I': if (P) { vynut(aBodNovy); e->accept(); return; } break;
        case 'Q': if (P || L) kod = 1601; break;
        case 'W': if (P || L) kod = 1602; break;
        case 'E': if (P || L) kod = 1600; break;
        case 'S': if (P || L) kod = jenShift ? 1197 : 1198; break;
        case 'D': if (P || L || T) kod = 1138; break;
        case 'X': if (P || L || T) kod = 1136; break;
        case 'Y': if (P || L || T) kod = 1135; break;
        case 'U': if (P || L || T) kod = 1137; break;
        case 'V': if (P || L || T) kod = 1153; break;
        case 'N': if (P || L || T) kod = 1139; break;
        case 'H': if (T) kod = prazdny ? 1702 : 1710; break;
        case 'O': if (T) kod = prazdny ? 1703 : 1711; break;
        default: break;
        }
        if (kod == 1701 && p) {
            for (int i = 0; i < p->Vyber.Count(); ++i)
                if (tObjektHT *o = p->Vyber.GetItem(i)) o->Sel = 0;
            p->Vyber.Clear();
        }
    }
    if (kod == 0) {
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
    PosliPrikaz(this, kod, 0);
}

// --- command dispatcher -------------------------------------------------------------------

namespace {
// The message of the print command in a window that cannot be printed itself.
QString ZpravaTiskNelze() {
    return QStringLiteral("Půdorys ani modelace terénu není možné tisknout přímo - nejprve musíte do půdorysu umístit "
                          "prvek \"Oblast pro tisk\", potom např. příkazem Rozvržení tisku, Nové rozvržení tisku "
                          "vytvořit rozvržení tisku a do něj přidat oblast tisku příkazem Rozvržení tisku, Přidat "
                          "oblast tisku.\r\rPodrobnější vysvětlení naleznete v nápovědě.");
}

// The elements the commands 1999 to 2100 create, and in which windows.
constexpr uint8_t kVPudorysu = 1, kVRozvrzeni = 2;
struct tNovyPrvek {
    int32_t Prikaz;
    tKodPrvku Druh;
    uint8_t Okna;
};
constexpr tNovyPrvek kNovePrvky[] = {
    // Plan and layout windows.
    {2021, kpVolnyText, kVPudorysu | kVRozvrzeni},
    {2022, kpSeverka, kVPudorysu | kVRozvrzeni},
    {2023, kpMeritko, kVPudorysu | kVRozvrzeni},
    {2031, kpPopisovePole, kVPudorysu | kVRozvrzeni},
    {2044, kpObrazekVProjektu, kVPudorysu | kVRozvrzeni},
    {2053, kpVlozenaLegenda, kVPudorysu | kVRozvrzeni},
    {2054, kpObrazekVProjektu, kVPudorysu | kVRozvrzeni},
    {2055, kpVolnyText, kVPudorysu | kVRozvrzeni},
    {2060, kpKresleniUsecka, kVPudorysu | kVRozvrzeni},
    {2061, kpKresleniKruznice, kVPudorysu | kVRozvrzeni},
    {2062, kpKresleniKrivka, kVPudorysu | kVRozvrzeni},
    {2065, kpKresleniKruhovyOblouk, kVPudorysu | kVRozvrzeni},
    // Plan windows only.
    {2000, kpKos, kVPudorysu}, {2001, kpRostlina, kVPudorysu}, {2002, kpLampa, kVPudorysu},
    {2003, kpIngSite, kVPudorysu}, {2004, kpZahon, kVPudorysu}, {2005, kpRadovaVysadba, kVPudorysu},
    {2006, kpSkupina, kVPudorysu}, {2007, kpLavicka, kVPudorysu}, {2008, kpKolotoc, kVPudorysu},
    {2009, kpHoupacka, kVPudorysu}, {2010, kpPiskoviste, kVPudorysu}, {2011, kpProlezacka, kVPudorysu},
    {2012, kpHranice, kVPudorysu}, {2013, kpPalisada, kVPudorysu}, {2014, kpTrelaz, kVPudorysu},
    {2015, kpJinaStavba, kVPudorysu}, {2016, kpPlot, kVPudorysu}, {2017, kpZidka, kVPudorysu},
    {2018, kpBazen, kVPudorysu}, {2019, kpKasna, kVPudorysu}, {2020, kpRamec, kVPudorysu},
    {2024, kpStavba, kVPudorysu}, {2025, kpPergola, kVPudorysu}, {2026, kpAltan, kVPudorysu},
    {2027, kpCesta, kVPudorysu}, {2028, kpZpevnenaPlocha, kVPudorysu}, {2029, kpKrizovatka, kVPudorysu},
    {2032, kpPotok, kVPudorysu}, {2033, kpJezirko, kVPudorysu}, {2034, kpPodezdenyPlot, kVPudorysu},
    {2035, kpKamen, kVPudorysu}, {2036, kpPohledPerspektiva, kVPudorysu}, {2037, kpPohledAxonometrie, kVPudorysu},
    {2039, kpMustek, kVPudorysu}, {2040, kpSchody, kVPudorysu}, {2041, kpMerickaPrimka, kVPudorysu},
    {2042, kpSusak, kVPudorysu}, {2043, kpKotaVykresu, kVPudorysu}, {2045, kpKvetina, kVPudorysu},
    {2046, kpSlunecnik, kVPudorysu}, {2047, kpZavlahaPostrikovac, kVPudorysu},
    {2048, kpZavlahaPotrubi, kVPudorysu}, {2049, kpZavlahaSpojka, kVPudorysu}, {2050, kpPraporek, kVPudorysu},
    {2052, kpVlozenyObrazek3D, kVPudorysu}, {2056, kpPrurezTerenem, kVPudorysu},
    {2058, kpVlozenyPrvekDxf_Saternus, kVPudorysu}, {2059, kpVlozenyPodkladShp, kVPudorysu},
    {2064, kpVlozenyPrvekDxf_Herold, kVPudorysu}, {2067, kpRamecNepravidelny, kVPudorysu},
    {2068, kpObloukProRostliny, kVPudorysu}, {2069, kpSrafovaniSvahu, kVPudorysu},
    // Layout windows only.
    {2030, kpOblastTiskuVTisku, kVRozvrzeni}, {2038, kpPohledVTisku, kVRozvrzeni},
    {2057, kpPrurezTerenemVTisku, kVRozvrzeni},
};

void ObnovStatusHlavnihoOkna() {
    if (IHlavniOkno *h = SluzbyProjektu::HlavniOkno()) h->ObnovStatus();
}

// The terrain display switches: which flag each pair of codes sets (the first code of the
// pair switches it off, the second on) and from which part the window repaints.
struct tZobrazeniTerenu {
    int32_t Vypnout;
    bool tTerenZobrazit::*Priznak;
    tCastiObrazu Od;
};
constexpr tZobrazeniTerenu kZobrazeniTerenu[] = {
    {1056, &tTerenZobrazit::ZobrazitPrvkyVykresu, coPrvkyPodTerenem},
    {1058, &tTerenZobrazit::ZobrazitBody, coPrvkyNevybrane},
    {1060, &tTerenZobrazit::ZobrazitUsecky, coPrvkyNevybrane},
    {1062, &tTerenZobrazit::ZobrazitPricky, coPrvkyNevybrane},
    {1066, &tTerenZobrazit::ZobrazitPrechody, coPrvkyNevybrane},
    {1068, &tTerenZobrazit::ZobrazitMrizku, coPrvkyNevybrane},
    {1070, &tTerenZobrazit::ZobrazitVrstevnice, coPrvkyNevybrane},
    {1111, &tTerenZobrazit::ZobrazitVykopy, coPrvkyNevybrane},
    {1143, &tTerenZobrazit::ZobrazitVyskuBodu, coPrvkyNevybrane},
    {1145, &tTerenZobrazit::ZobrazitPoznamkuBodu, coPrvkyNevybrane},
};

const tZobrazeniTerenu *NajdiZobrazeniTerenu(int32_t kod) {
    for (const tZobrazeniTerenu &z : kZobrazeniTerenu)
        if (kod == z.Vypnout || kod == z.Vypnout + 1) return &z;
    return nullptr;
}

const tNovyPrvek *NajdiNovyPrvek(int32_t prikaz) {
    for (const tNovyPrvek &n : kNovePrvky)
        if (n.Prikaz == prikaz) return &n;
    return nullptr;
}
} // namespace

void TZobrazeniForm::ProvedPrikaz(int32_t kod, intptr_t lParam) {
    // During a drag or with an active tool a command is not even counted as an operation.
    if (Zaneprazdneno()) return;
    tProjekt *p = fOkno.Projekt;
    const tTypOkna typ = fOkno.Info.fTypOkna;
    const bool je3D = typ == toAxonometrie || typ == toPerspektiva;
    const bool L = typ == toRozvrzeniTisku;
    tObjektHT *rt = L ? fOkno.Info.fRozvrzeniTisku_RT : nullptr;
    auto *rozvrzeni = dynamic_cast<tRozvrzeniTisku *>(rt);
    const int32_t argument = int32_t(lParam);
    try {
        // Commands of the project: none of them has anything to act on without a project.
        if (p) switch (kod) {
        case 1001: p->ZmenVrstvy(this); break;
        case 1002:
        case 1029:
            p->PrepocitejCislaRostlin();
            p->AktualizovatSeznamRostlin();
            p->PrekresliVsechny(false);
            break;
        case 1005:
            p->ZmenRastr();
            UKAZ_STAV();
            break;
        case 1006:
            if (typ != toPudorys) p->Deselect(this);
            p->VytvorNoveOkno_Pudorys();
            break;
        case 1008: p->EDIT(this); break;
        case 1011: p->ZrusPrvky(this, &p->Vyber); break;
        case 1012:
        case 1030:
        case 1048:
            p->ZmenNastaveni(kod, this);
            UKAZ_STAV();
            break;
        case 1017: p->ZmenBarvyCary(); break;
        case 1018: p->EditBarvaCara(this); break;
        case 1019: p->ZmenSadHodnoty(); break;
        case 1023:
            if (!je3D) p->CopyToClipboard();
            break;
        case 1024:
            if (!je3D) p->CutToClipboard(this);
            break;
        case 1025:
            if (!je3D) p->PasteFromClipboard(this);
            break;
        case 1028: p->NastavCislovani(); break;
        case 1031:
            p->Deselect(this);
            p->VytvorNoveOkno_RT(nullptr);
            break;
        case 1033:
            if (L) SpousteniTisku::Tisk_RT(p, rozvrzeni, false);
            break;
        case 1133:
            if (L) PosliPrikaz(this, 1134, 0);
            break;
        case 1134:
            if (L) SpousteniTisku::Tisk_RT(p, rozvrzeni, true);
            break;
        case 1034:
            p->Deselect(this);
            SpousteniTisku::PRACE_RT(p);
            break;
        case 1037: LegendaProjektu::UlozLegendu_Txt(p); break;
        case 1038: LegendaProjektu::ZobrazLegendu(p); break;
        case 1039: p->EditVrstva(this); break;
        case 1041:
            if (!je3D) p->Duplikovat(this);
            break;
        case 1042:
            // A selected view element would open its own 3D window; that needs the 3D windows.
            if (typ == toPudorys || typ == toTeren) {
                tObjektHT *posledni = p->Vyber.Count() > 0 ? p->Vyber.LastItem() : nullptr;
                const int16_t druh = posledni ? int16_t(posledni->WhoAmI(nullptr, p)) : int16_t(0);
                if (!(typ == toPudorys && (druh == kpPohledPerspektiva || druh == kpPohledAxonometrie)))
                    PosliPrikaz(this, p->LastPerspektiva ? 1092 : 1043, 0);
            }
            break;
        case 1043: {
            p->Deselect(this);
            tParAxonometrieObj par;
            if (p->LastAxonDataObj) par.Assign(p->LastAxonDataObj.get());
            p->VytvorNoveOkno_Axon(&par);
            break;
        }
        case 1092: {
            p->Deselect(this);
            tParPerspektivaObj par;
            if (p->LastPerspDataObj) par.Assign(p->LastPerspDataObj.get());
            p->VytvorNoveOkno_Persp(&par);
            break;
        }
        case 1049:
            if (L) PosliPrikaz(this, 1033, 0);
            else if (typ == toPudorys || typ == toTeren) UNI::ZobrazUpozorneni(ZpravaTiskNelze());
            break;
        case 1052: p->InfoOProjektu(); break;
        case 1064: p->Select_Viditelne(this); break;
        case 1065: p->Select_PracovniVrstvu(this); break;
        case 1072:
            if (typ == toPudorys || L) p->NajitText(this, fOkno.Prvky ? fOkno.Prvky : &p->VsechnyPrvky);
            break;
        case 1073: p->PrenestDoPopredi(this); break;
        case 1074: p->PrenestDoPozadi(this); break;
        case 1089: p->EditUhel(this); break;
        case 1114:
            if (gHlavniOkno) {
                const int16_t vrstva = gHlavniOkno->VybranaVrstva();
                if (vrstva >= 0) p->VrstvaVybrana(this, vrstva);
            }
            activateWindow();
            setFocus();
            break;
        case 1120: p->NastavOznaceniZavlah(); break;
        case 1122: p->ZmenOchrannaPasma(); break;
        case 1123: p->ZkontrolujVsechnyPrvky(); break;
        case 1128: p->PosunRastr(this, true); break;
        case 1129: p->PosunRastr(this, false); break;
        case 1131: p->Select_StejneRostliny(this); break;
        case 1132: p->PrvekRucneZadatCislo(this); break;
        case 1147: p->PosunPrvku(this); break;
        case 1151: p->ZmenaVelikostiPrvku(this); break;
        case 1158: p->OtoceniPrvku(this); break;
        case 1148: p->VynutTypAkce(this, aPresun); break;
        case 1149: p->VynutTypAkce(this, aBodPresun); break;
        case 1150: p->VynutTypAkce(this, aBodNovy); break;
        case 1154: p->PrichytavatVrcholPrepni(this); break;
        case 1155: p->PrichytavatObloukPrepni(this); break;
        case 1156: p->PrichytavatBodVlozeniPrepni(this); break;
        case 1157: p->PrichytavatCaruPrepni(this); break;
        case 1159: p->ZobrazeniSrafovaniPrepni(this); break;
        case 1160: p->ZobrazeniBezpecnostnichZonPrepni(this); break;
        case 1214: p->ZobrazeniDxfPrepni(this); break;
        case 1215: p->ZobrazeniWmsPrepni(this); break;
        case 1216: p->ZobrazeniCiselRostlinPrepni(this); break;
        case 1163:
            if (L) {
                p->Deselect(this);
                if (rozvrzeni) SpousteniTisku::Export_Pdf1(p, rozvrzeni);
            }
            break;
        case 1184:
            if (L) p->ZarovnaniPrvkuVRozvrzeni(this, rt);
            break;
        case 1185: p->ZarovnaniPrvkuNavzajem(this, zzZarovnaniDoleva); break;
        case 1186: p->ZarovnaniPrvkuNavzajem(this, zzZarovnaniDoprava); break;
        case 1187: p->ZarovnaniPrvkuNavzajem(this, zzZarovnaniVodorovneNaStred); break;
        case 1188: p->ZarovnaniPrvkuNavzajem(this, zzZarovnaniNahoru); break;
        case 1189: p->ZarovnaniPrvkuNavzajem(this, zzZarovnaniDolu); break;
        case 1190: p->ZarovnaniPrvkuNavzajem(this, zzZarovnaniSvisleNaStred); break;
        case 1193: p->Select_PodleKategorie(this); break;
        case 1197: p->OtocSrafy(this, 15); break;
        case 1198: p->ZmenOtoceniSraf(this); break;
        case 1199: p->Select_StejneSrafovane(this); break;
        case 1200: p->TextKPrvkum(this); break;
        case 1201: p->SrafovaniPodleBarvyKvetu(this); break;
        case 1204: MojePoziceDleGps(); break;
        case 1205: p->PresunPrvekDleGps(this); break;
        // Plant number labels of the selected plants.
        case 1167: p->CislovaniVolbaVynesenaKota(this, false, false); break;
        case 1168: p->CislovaniVolbaVynesenaKota(this, true, false); break;
        case 1183: p->CislovaniVolbaVynesenaKota(this, true, true); break;
        case 1169: p->CislovaniVolbaPodtrzeni(this, true); break;
        case 1170: p->CislovaniVolbaPodtrzeni(this, false); break;
        case 1171: p->CislovaniVolbaVynaseciCara(this, true); break;
        case 1172: p->CislovaniVolbaVynaseciCara(this, false); break;
        case 1173:
        case 1174:
        case 1175:
        case 1176:
        case 1177:
        case 1178: p->CislovaniVolbaVynaseciCaraDelka(this, kod - 1172, false); break;
        case 1179: p->CislovaniVolbaVynaseciCaraDelka(this, -0.5, true); break;
        case 1180: p->CislovaniVolbaVynaseciCaraDelka(this, 0.5, true); break;
        case 1181: p->CislovaniUhelVynaseciCary(this, argument); break;
        case 1182: p->CislovaniUhelKoty(this, argument); break;
        case 1206:
        case 1207:
        case 1208:
        case 1209: p->CislovaniVolbaZarovnani(this, uint8_t(kod - 1206)); break;
        case 1210: p->CislovaniVolbaVzdyDovnitr(this, false); break;
        case 1211: p->CislovaniVolbaVzdyDovnitr(this, true); break;
        case 1212: p->CislovaniVolbaPresKmen(this, false); break;
        case 1213: p->CislovaniVolbaPresKmen(this, true); break;
        // Shape of the selected elements or of the active vertex.
        case 1600: p->VYMAZBOD(this); break;
        case 1601: p->ZmenBod(this, 1); break;
        case 1602: p->ZmenBod(this, 0); break;
        case 1603: p->ZmenBody(this, 1); break;
        case 1604: p->ZmenBody(this, 0); break;
        case 1605: p->ZmenVelikostPrvku(this); break;
        case 1607: p->MnohoUhelnik(this); break;
        case 1608: p->RozdeleniPrvku(this); break;
        case 1609: p->PretoceniPrvku(this); break;
        case 1610: p->PreklopitVodorovne(this); break;
        case 1611: p->PreklopitSvisle(this); break;
        case 1612: p->VratitVychoziTvar(this); break;
        default: break;
        }
        switch (kod) {
        case 1003: ZvetsiMeritko(); break;
        case 1004: ZmensiMeritko(); break;
        case 1007: {
            TVyberMeritkaForm d(this);
            d.mer = fOkno.Meritko > 0 ? fOkno.Meritko : 100;
            if (d.exec() == ModalniVysledek::mrOk) NastavMeritko(d.mer);
            break;
        }
        case 1009: showMaximized(); break;
        case 1013: PosunPosuvniky(-1, 0, 1); break;
        case 1014: PosunPosuvniky(1, 0, 1); break;
        case 1015: PosunPosuvniky(0, -1, 1); break;
        case 1016: PosunPosuvniky(0, 1, 1); break;
        case 1099: PosunPosuvniky(-1, 0, 10); break;
        case 1100: PosunPosuvniky(1, 0, 10); break;
        case 1101: PosunPosuvniky(0, -1, 10); break;
        case 1102: PosunPosuvniky(0, 1, 10); break;
        case 1020:
            if (p) p->Uloz(false);
            break;
        case 1021:
            if (p) p->Uloz(true);
            break;
        case 1022:
            if (p) p->Zavri();
            break;
        case 1026: ZmenVelikostOkna(); break;
        case 1027:
            if (p && p->Vyber.Count() > 0) {
                for (int i = 0; i < p->Vyber.Count(); ++i)
                    if (tObjektHT *o = p->Vyber.GetItem(i)) o->Sel = 0;
                p->Vyber.Clear();
                CastiObrazu::VyvolejPrekresleniVsech(*p, coPrvkyNevybrane);
            }
            break;
        case 1044:
            if (p) p->ZmenDatum(1, 0);
            break;
        case 1045:
            if (p) p->ZmenDatum(-1, 0);
            break;
        case 1046:
            if (p) p->ZmenDatum(0, 1);
            break;
        case 1047:
            if (p) p->ZmenDatum(0, -1);
            break;
        case 1051: close(); break;
        case 1075:
            if (p) p->Undo(this);
            break;
        case 1076:
            if (p) p->Redo(this);
            break;
        case 1077:
            if (p) p->ZmenCas(30);
            break;
        case 1078:
            if (p) p->ZmenCas(-30);
            break;
        // The tool that the next left press on an empty selection starts.
        case 1084: NastavNovouObsluhu(1); break;
        case 1085:
            if (!je3D) NastavNovouObsluhu(0);
            break;
        case 1086: NastavNovouObsluhu(2); break;
        case 1195:
        case 1196: {
            // The scheme belongs to the kind of window: every window of the kind takes it.
            bool zmeneno = false;
            ConfigDat::Config().NastavBarevneSchema(typ, kod == 1196, zmeneno);
            if (zmeneno && p)
                for (IFormularOkna *o : p->Okna())
                    if (o->Okno().Info.fTypOkna == typ) o->VyvolejPrekresleni(coPozadi);
            break;
        }
        case 1097:
            if (gHlavniOkno) gHlavniOkno->NastavOvladaciPrvky(this);
            break;
        case 1110: UkazVybranePrvky(); break;
        case 1115:
            activateWindow();
            setFocus();
            break;
        case 1135: VodiciCary::PridejVodiciCaru(p, this, rt, vCaraVodorovnaPrimka); break;
        case 1136: VodiciCary::PridejVodiciCaru(p, this, rt, vCaraSvislaPrimka); break;
        case 1137: VodiciCary::PridejVodiciCaru(p, this, rt, vCaraSikmaPrimka); break;
        case 1138: VodiciCary::PridejVodiciCaru(p, this, rt, vCaraKruznice); break;
        case 1139: VodiciCary::OdstranVodiciCary(p, rt); break;
        case 1140: VodiciCary::PrepniPrichytavani(p, rt); break;
        case 1153: VodiciCary::OtocVodiciCaru(p, rt); break;
        case 1032:
            if (rozvrzeni && p) {
                TRozvrzeniTiskuForm d(this);
                d.Nastav2(rozvrzeni, p, false);
                if (d.exec() == ModalniVysledek::mrOk) {
                    VyvolejPrekresleni(coPozadi);
                    p->SetZmeneno(true);
                }
            }
            break;
        case 1054:
        case 1055:
            if (rozvrzeni) {
                rozvrzeni->ZobrazitPrvkyVykresu = kod == 1055;
                if (gHlavniOkno) gHlavniOkno->NastavOvladaciPrvky(this);
                VyvolejPrekresleni(coPrvkyNevybrane);
            }
            break;
        case 1056: case 1057: case 1058: case 1059: case 1060: case 1061: case 1062: case 1063:
        case 1066: case 1067: case 1068: case 1069: case 1070: case 1071: case 1111: case 1112:
        case 1143: case 1144: case 1145: case 1146:
            // A terrain window shows its terrain in 2D; the 3D windows draw the terrain
            // attached to them with its 3D switches.
            if (auto *teren = dynamic_cast<tTeren *>(fOkno.Info.fTer)) {
                const tZobrazeniTerenu *z = NajdiZobrazeniTerenu(kod);
                tTerenZobrazit &zobrazit = typ == toTeren ? teren->Zobrazit2D : teren->Zobrazit3D;
                const bool zapnout = kod == z->Vypnout + 1;
                // Colour transitions and cut and fill colour the same triangles: one at a time.
                if (zapnout && z->Priznak == &tTerenZobrazit::ZobrazitPrechody) zobrazit.ZobrazitVykopy = false;
                if (zapnout && z->Priznak == &tTerenZobrazit::ZobrazitVykopy) zobrazit.ZobrazitPrechody = false;
                zobrazit.*(z->Priznak) = zapnout;
                if (gHlavniOkno) gHlavniOkno->NastavOvladaciPrvky(this);
                VyvolejPrekresleni(z->Od);
                if (z->Priznak == &tTerenZobrazit::ZobrazitVykopy) ObnovStatusHlavnihoOkna();
            }
            break;
        case 1079:
        case 1080:
            if (fOkno.Info.fTer && p) {
                p->Vykres.Teren3D = kod == 1080;
                VyvolejPrekresleni(coPozadi);
                if (gHlavniOkno) gHlavniOkno->NastavOvladaciPrvky(this);
            }
            break;
        case 1125:
        case 1126:
        case 1127:
        case 1130:
            if (p) {
                const tFormatSouradnic f = kod == 1125 ? souLokalni : kod == 1126 ? souJtsk : kod == 1127 ? souWgs84 : souUtm;
                if (f != souLokalni && !p->Vykres.JeGpsPoziceZadana())
                    UNI::ZobrazUpozorneni(QStringLiteral("Před tím, než přepnete do tohoto souřadného systému, musíte v "
                                                         "nastavení zadat pozici pozemku."));
                else
                    p->Vykres.FormatSouradnic = f;
            }
            break;
        case 1700:
        case 1701:
        case 1702:
        case 1703:
            if (tTeren *teren = TerenOkna(); teren && p) {
                const auto zadavani = tZadavaniTerenu(kod - 1700);
                if (teren->Zadavani != zadavani) {
                    teren->Zadavani = zadavani;
                    p->Deselect(this);
                }
                if (gHlavniOkno) gHlavniOkno->NastavOvladaciPrvky(this);
            }
            break;
        case 1710:
        case 1711:
            if (p && p->Vyber.Count() > 0) {
                p->Backup(this, &p->Vyber, true);
                try {
                    for (int i = 0; i < p->Vyber.Count(); ++i)
                        if (auto *u = dynamic_cast<tUseckaTerenu *>(p->Vyber.GetItem(i))) {
                            u->Vyhladit = kod == 1711;
                            u->Changed(chVlastnosti, 0, 0);
                        }
                } catch (...) {
                    VyvolejPrekresleni(coPrvkyVybrane);
                    ObnovStatusHlavnihoOkna();
                    throw;
                }
                p->SetZmeneno(true);
                VyvolejPrekresleni(coPrvkyVybrane);
                ObnovStatusHlavnihoOkna();
            }
            break;
        // The terrain window's own commands act on the terrain it shows.
        case 1082:
        case 1116:
        case 1117:
        case 1141:
        case 1142:
            if (tTeren *teren = TerenOkna(); teren && p) switch (kod) {
                case 1082: teren->PropojVsechnyBody(&fOkno); break;
                case 1116: teren->PomocneBodyNaPlatne(&fOkno); break;
                case 1117: teren->HromadnaZmenaVysky(&fOkno); break;
                case 1141: teren->OtocCelyTeren(&fOkno); break;
                default: teren->PosunCelyTeren(&fOkno); break;
                }
            break;
        default:
            if (kod >= 1999 && kod <= 2100 && p) {
                // New elements need a working layer before anything is created.
                if (p->PracovniVrstva < 0) {
                    UNI::ZobrazUpozorneni(QStringLiteral("Nejprve vyberte pracovní vrstvu."));
                    break;
                }
                const tNovyPrvek *n = NajdiNovyPrvek(kod);
                const uint8_t okno = typ == toPudorys ? kVPudorysu : L ? kVRozvrzeni : 0;
                if (!n || !(n->Okna & okno)) break;
                tDalsiParametryPrvku parametry;
                parametry.VlozitZeSchranky = kod == 2054 || kod == 2055;
                ZobrazeniForm::PridejNovyPrvek(fOkno, VytvorPrvekPodleKodu(n->Druh, p), true,
                                               parametry.VlozitZeSchranky ? &parametry : nullptr, true, true);
            }
            break;
        }
    } catch (const ExAbort &) {
    } catch (const ExHortana &e) {
        UNI::ZobrazUpozorneni(e.Zprava());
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

// Takes a new element out of its list and the selection again and frees it.
void OdeberNovy(tOkno &okno, tObjektHT *prvek) {
    tProjekt &p = *okno.Projekt;
    p.Vyber.Remove(prvek);
    if (okno.Prvky) {
        const int i = okno.Prvky->IndexOf(prvek);
        if (i >= 0) okno.Prvky->Delete(i);
    }
    if (okno.Prvky != &p.VsechnyPrvky) {
        const int i = p.VsechnyPrvky.IndexOf(prvek);
        if (i >= 0) p.VsechnyPrvky.Delete(i);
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
    if (auto *pp = dynamic_cast<tPrvekPudorysu *>(prvek); pp && okno.Platno && !(parametry && parametry->NenastavovatSouradnice)) {
        pp->X = okno.Platno->PosunX;
        pp->Y = okno.Platno->PosunY;
    }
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
    const auto hotovo = [&] {
        p->SetZmeneno(true);
        p->BACKUP_DOPLNJEDEN(prvek);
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
    int vysledek = QDialog::Rejected;
    try {
        vec->Nastav(&docasny, &okno, true);
        vec->NastavDalsiParametryPrvku(parametry);
        vysledek = vec->exec();
    } catch (const ExHortana &e) {
        // The element must not stay outside its undo step: it goes as on Cancel.
        OdeberNovy(okno, prvek);
        if (!dynamic_cast<const ExAbort *>(&e)) UNI::ZobrazUpozorneni(e.Zprava());
        okno.VyvolejPrekresleni(coPrvkyNevybrane);
        return nullptr;
    }
    if (vysledek == ModalniVysledek::mrCancel) {
        OdeberNovy(okno, prvek);
        okno.VyvolejPrekresleni(coPrvkyNevybrane);
        return nullptr;
    }
    hotovo();
    okno.VyvolejPrekresleni(coPrvkyVybrane);
    return prvek;
}

TZobrazeniForm *VytvorOkno(tProjekt *projekt) {
    auto *f = new TZobrazeniForm;
    f->setAttribute(Qt::WA_DeleteOnClose);
    int32_t cislo = 1;
    if (projekt)
        for (IFormularOkna *o : projekt->Okna()) cislo = std::max(cislo, o->Okno().CisloOkna + 1);
    f->NastavProjekt(projekt, cislo);
    if (projekt) projekt->PridejOkno(f);
    return f;
}

} // namespace ZobrazeniForm
