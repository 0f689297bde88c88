#include "dialogs/features/ui/ObjektNaZdiForm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Chyby.h"
#include "core/FormatySchranky.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"
#include "core/UNIZpravy.h"
#include "core/ui/UNIVstup.h"
#include "project/ObjektHT.h"

namespace {

QString TextZaobleneStrany() { return QStringLiteral("K této straně není možné objekty připojit (kvůli zaoblení)."); }

// Lengths in whole units of 1/10000 m. Absurd stored values are held far from the range of
// the arithmetic, so that sums and products of a few of them cannot overflow.
using tJednotky = int64_t;
constexpr double kMaxJednotek = 1e13;

tJednotky NaJednotky(double m) {
    const double j = std::round(m * 10000);
    if (!std::isfinite(j)) return 0;
    return tJednotky(std::clamp(j, -kMaxJednotek, kMaxJednotek));
}
double ZJednotek(tJednotky j) { return double(j) / 10000; }

// One axis of an object's repetitions: start, count, step, overall size.
struct tOsaObjektu {
    tJednotky poz, krok, celkem;
    int32_t pocet;
};

tOsaObjektu OsaX(const tObjektNaZdi &o) {
    return {NaJednotky(o.LevyDolniX), NaJednotky(o.KrokX), NaJednotky(o.SirkaObjektuCelkem()),
            std::clamp(o.PocetX, 1, tObjektNaZdi::kMaxOpakovani)};
}
tOsaObjektu OsaY(const tObjektNaZdi &o) {
    return {NaJednotky(o.LevyDolniY), NaJednotky(o.KrokY), NaJednotky(o.VyskaObjektuCelkem()),
            std::clamp(o.PocetY, 1, tObjektNaZdi::kMaxOpakovani)};
}

// Whether two repetitions overlap across (touching does not count).
bool Prekryvaji(tJednotky a1, tJednotky a2, tJednotky b1, tJednotky b2) { return a1 < b2 && b1 < a2; }

QString CisloDoEditu(double v) { return UNI::KratkyTvarCisla(v); }

} // namespace

// --- the editing -----------------------------------------------------------------------------

void tEditorObjektuNaZdi::Nastav(const tObjektHT *prvek, double vyskaStran, const tObjektyNaZdi &objekty) {
    Prvek = prvek;
    VyskaStran = std::isfinite(vyskaStran) ? vyskaStran : 2.5;
    Prac.KopirujOd(objekty);
    Aktualni = nullptr;
    VyberStranu(0);
}

int tEditorObjektuNaZdi::PocetVrcholu() const {
    return Prvek && Prvek->DejPocetCar() > 0 ? std::max(0, int(Prvek->DejPocetBodu(0))) : 0;
}

void tEditorObjektuNaZdi::VyberStranu(int strana) {
    Prac.Serad();
    const int n = PocetVrcholu();
    if (strana < 0) strana = n - 1;
    if (strana >= n) strana = 0;
    VybranyBodLze = false;
    DelkaStrany = 0;
    if (n <= 1) {
        VybranyBod = std::max(0, strana);
        return;
    }
    VybranyBod = strana;
    const int k1 = (strana + 1) % n;
    v1 = Prvek->DejAbsBodCary(0, strana);
    v2 = Prvek->DejAbsBodCary(0, k1);
    VybranyBodLze = !Prvek->DejBodCary(0, strana).v.zp && !Prvek->DejBodCary(0, k1).v.zp;
    const double d = std::hypot(v2.xx - v1.xx, v2.yy - v1.yy);
    DelkaStrany = std::isfinite(d) ? d : 0;
}

std::vector<int> tEditorObjektuNaZdi::Seznam(bool jenTatoStrana) const {
    std::vector<int> r;
    for (int i = 0; i < Prac.Count(); ++i)
        if (!jenTatoStrana || Prac[i].Bod == VybranyBod) r.push_back(i);
    return r;
}

QString tEditorObjektuNaZdi::TextPolozky(int index) const {
    const tObjektNaZdi &o = Prac[index];
    return QStringLiteral("%1: %2").arg(qlonglong(o.Bod) + 1).arg(o.Nazev);
}

QString tEditorObjektuNaZdi::TextPoctu(bool jenTatoStrana) const {
    return QStringLiteral("%1/%2").arg(Seznam(jenTatoStrana).size()).arg(Prac.Count());
}

void tEditorObjektuNaZdi::KontrolaStrany() const {
    if (!VybranyBodLze) throw ExHortana(TextZaobleneStrany());
}

tObjektNaZdi &tEditorObjektuNaZdi::PridejNovy(int druh) {
    KontrolaStrany();
    auto o = std::make_unique<tObjektNaZdi>();
    o->Bod = VybranyBod;
    if (druh == 0) NastavOkno(*o);
    if (druh == 1) NastavDvere(*o);
    if (druh == 2) NastavPruh(*o);
    tObjektNaZdi *p = o.get();
    Prac.ZmenNazevPodleDruhu(*p, druh);
    Prac.Pridej(std::move(o), druh);
    Aktualni = p;
    return *p;
}

tObjektNaZdi &tEditorObjektuNaZdi::PridejZArchivu(const tObjektNaZdi &vzor) {
    KontrolaStrany();
    // Through the record, as a paste would: the archived object is never shared.
    TMemoryStream s(Zaznam(vzor));
    auto o = std::make_unique<tObjektNaZdi>();
    o->Get(s);
    o->Bod = VybranyBod;
    o->LevyDolniX = 1.0;
    o->LevyDolniY = 0.8;
    tObjektNaZdi *p = o.get();
    Prac.Pridej(std::move(o), 3);
    Aktualni = p;
    return *p;
}

QByteArray tEditorObjektuNaZdi::Zaznam(const tObjektNaZdi &o) {
    TMemoryStream s;
    o.Put(s);
    return s.Data();
}

tObjektNaZdi &tEditorObjektuNaZdi::Vloz(const QByteArray &zaznam) {
    KontrolaStrany();
    TMemoryStream s(zaznam);
    auto o = std::make_unique<tObjektNaZdi>();
    o->Get(s);
    o->Bod = VybranyBod;
    tObjektNaZdi *p = o.get();
    // A pasted object keeps its name, also an empty one.
    const QString nazev = p->Nazev;
    Prac.Pridej(std::move(o), 3);
    p->Nazev = nazev;
    Aktualni = p;
    return *p;
}

void tEditorObjektuNaZdi::Odstran(const tObjektNaZdi *o) {
    for (int i = 0; i < Prac.Count(); ++i)
        if (&Prac[i] == o) {
            if (Aktualni == o) Aktualni = nullptr;
            Prac.Smaz(i);
            return;
        }
}

void tEditorObjektuNaZdi::NastavOkno(tObjektNaZdi &o) {
    o.Sirka = 1.2;
    o.Vyska = 1.4;
    o.LevyDolniY = std::max(o.LevyDolniY, 0.8);
    o.VyplnMaterial.SetBarva(152, 0, 0);
    o.RamTloustka = 0.01;
    o.VnitrekHloubka = 0.15;
    // A sill left see-through by the door preset gets its colour back.
    if (o.VnitrekMaterialDole.Srafy == 1 && o.VnitrekMaterialDole.Barva2Bgra == 0) o.VnitrekMaterialDole.Srafy = 0;
    o.PrickyTloustkaVlevo = o.PrickyTloustkaVpravo = o.PrickyTloustkaNahore = o.PrickyTloustkaDole = 0.08;
    o.PrickyTloustkaSvisle = o.PrickyTloustkaVodorovne = 0.05;
    o.PrickyPocetSvislych = 1;
    o.PrickyPocetVodorovnych = 0;
    o.PudorysZnazornit = zopAutomaticky;
}

void tEditorObjektuNaZdi::NastavDvere(tObjektNaZdi &o) {
    o.Sirka = 1.0;
    o.Vyska = 2.0;
    o.LevyDolniY = 0;
    o.VyplnMaterial.SetBarva(179, 0, 0);
    o.RamTloustka = 0.01;
    o.VnitrekHloubka = 0.15;
    // No sill under a door: the bottom reveal lets the floor show through.
    o.VnitrekMaterialDole.Srafy = 1;
    o.VnitrekMaterialDole.Barva2Bgra = 0;
    o.PrickyTloustkaVlevo = o.PrickyTloustkaVpravo = o.PrickyTloustkaNahore = o.PrickyTloustkaDole = 0;
    o.PrickyTloustkaSvisle = o.PrickyTloustkaVodorovne = 0.05;
    o.PrickyPocetSvislych = o.PrickyPocetVodorovnych = 0;
    o.PudorysZnazornit = zopAutomaticky;
}

void tEditorObjektuNaZdi::NastavPruh(tObjektNaZdi &o) {
    o.RamSirkaVlevo = o.RamSirkaVpravo = o.RamSirkaNahore = o.RamSirkaDole = 0;
    o.VnitrekHloubka = 0;
    o.PrickyTloustkaVlevo = o.PrickyTloustkaVpravo = o.PrickyTloustkaNahore = o.PrickyTloustkaDole = 0;
    o.PrickyTloustkaSvisle = o.PrickyTloustkaVodorovne = 0.05;
    o.PrickyPocetSvislych = o.PrickyPocetVodorovnych = 0;
    o.PudorysZnazornit = zopNezobrazit;
}

QString tEditorObjektuNaZdi::Zarovnej(tSmer smer, bool roztahnout) {
    if (!Aktualni) return {};
    tObjektNaZdi &o = *Aktualni;
    const bool vodorovne = smer == smVlevo || smer == smVpravo;
    const bool kKonci = smer == smVpravo || smer == smNahoru;
    const tOsaObjektu A = vodorovne ? OsaX(o) : OsaY(o), B = vodorovne ? OsaY(o) : OsaX(o);
    const tJednotky konec = NaJednotky(vodorovne ? DelkaStrany : VyskaStran);
    const tJednotky ram1 = NaJednotky(vodorovne ? o.RamSirkaVlevo : o.RamSirkaDole);
    const tJednotky ram2 = NaJednotky(vodorovne ? o.RamSirkaVpravo : o.RamSirkaNahore);
    const QString nemisto = QStringLiteral("Pro posun objektu není volné místo.");
    const QString mensi = vodorovne ? QStringLiteral("Objekt není možné roztáhnout - šířka by vyšla menší než 0.")
                                    : QStringLiteral("Objekt není možné roztáhnout - výška by vyšla menší než 0.");
    // The obstacles' repetitions that share a row (or column) with repetition r of the object.
    struct tPrekazka {
        tOsaObjektu a, b;
    };
    std::vector<tPrekazka> prekazky;
    for (int i = 0; i < Prac.Count(); ++i) {
        const tObjektNaZdi &p = Prac[i];
        if (&p == &o || p.Bod != o.Bod) continue;
        prekazky.push_back({vodorovne ? OsaX(p) : OsaY(p), vodorovne ? OsaY(p) : OsaX(p)});
    }
    auto vRade = [&B](const tPrekazka &p, int32_t r, int32_t pr) {
        const tJednotky b1 = B.poz + r * B.krok, q1 = p.b.poz + pr * p.b.krok;
        return Prekryvaji(b1, b1 + B.celkem, q1, q1 + p.b.celkem);
    };
    tJednotky F;
    if (kKonci) {
        if (A.poz >= konec) return {};
        F = konec - A.poz;
        if (roztahnout && A.pocet >= 2) F = std::min(F, A.krok);
        for (int32_t r = 0; r < B.pocet; ++r)
            for (int32_t c = 0; c < A.pocet; ++c) {
                const tJednotky zac = A.poz + c * A.krok;
                if (zac >= konec) break;
                F = std::min(F, konec - zac);
                for (const tPrekazka &p : prekazky)
                    for (int32_t pr = 0; pr < p.b.pocet; ++pr) {
                        if (!vRade(p, r, pr)) continue;
                        for (int32_t pc = 0; pc < p.a.pocet; ++pc) {
                            const tJednotky q = p.a.poz + pc * p.a.krok;
                            if (q >= zac) F = std::min(F, q - zac);
                        }
                    }
            }
        if (!roztahnout) {
            if (F < A.celkem) return nemisto;
            const tJednotky nova = A.poz + F - A.celkem;
            (vodorovne ? o.LevyDolniX : o.LevyDolniY) = ZJednotek(nova);
        } else {
            if (F < ram1 + ram2) return mensi;
            (vodorovne ? o.Sirka : o.Vyska) = ZJednotek(F - ram1 - ram2);
        }
        return {};
    }
    F = A.poz + (A.pocet - 1) * A.krok + A.celkem;
    if (F <= 0) return {};
    if (roztahnout && A.pocet >= 2) F = std::min(F, A.krok);
    for (int32_t r = 0; r < B.pocet; ++r)
        for (int32_t c = A.pocet - 1; c >= 0; --c) {
            const tJednotky prava = A.poz + c * A.krok + A.celkem;
            if (prava <= 0) break;
            F = std::min(F, prava);
            for (const tPrekazka &p : prekazky)
                for (int32_t pr = 0; pr < p.b.pocet; ++pr) {
                    if (!vRade(p, r, pr)) continue;
                    for (int32_t pc = 0; pc < p.a.pocet; ++pc) {
                        const tJednotky q = p.a.poz + pc * p.a.krok + p.a.celkem;
                        if (q <= prava) F = std::min(F, prava - q);
                    }
                }
        }
    const tJednotky H = F - A.celkem;
    if (!roztahnout) {
        if (H < 0) return nemisto;
    } else {
        if (F < ram1 + ram2) return mensi;
        (vodorovne ? o.Sirka : o.Vyska) = ZJednotek(F - ram1 - ram2);
    }
    (vodorovne ? o.LevyDolniX : o.LevyDolniY) = ZJednotek(A.poz - H);
    return {};
}

void tEditorObjektuNaZdi::Vystred(bool vodorovne) {
    if (!Aktualni) return;
    tObjektNaZdi &o = *Aktualni;
    const tOsaObjektu A = vodorovne ? OsaX(o) : OsaY(o);
    const tJednotky E = NaJednotky(vodorovne ? DelkaStrany : VyskaStran);
    const tJednotky T = A.celkem + (A.pocet - 1) * A.krok;
    (vodorovne ? o.LevyDolniX : o.LevyDolniY) = T > E ? 0.0 : std::round(double(E - T) / 2) / 10000;
}

// --- the archive window ----------------------------------------------------------------------

TObjektyNaZdiArchivFrmForm::TObjektyNaZdiArchivFrmForm(const tObjektyNaZdiArchiv &archiv, QWidget *parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Archiv oken, dveří apod."));
    setSizeGripEnabled(true);
    auto *l = new QVBoxLayout(this);
    Grid = new QListWidget(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setViewMode(QListView::IconMode);
    Grid->setResizeMode(QListView::Adjust);
    Grid->setMovement(QListView::Static);
    constexpr int kBunka = 96;
    Grid->setIconSize(QSize(kBunka, kBunka));
    Grid->setGridSize(QSize(kBunka + 24, kBunka + 40));
    Grid->setWordWrap(true);
    for (const tObjektyNaZdiArchiv::tPolozka &p : archiv.Polozky)
        Grid->addItem(new QListWidgetItem(QIcon(Nahled(p.Objekt, kBunka)), p.Objekt.Nazev));
    l->addWidget(Grid);
    auto *tl = new QHBoxLayout;
    tl->addStretch();
    aPouzit = new QPushButton(QStringLiteral("&Použít"), this);
    aZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    tl->addWidget(aPouzit);
    tl->addWidget(aZavrit);
    l->addLayout(tl);
    if (Grid->count() > 0) Grid->setCurrentRow(0);
    aPouzit->setEnabled(Grid->currentRow() >= 0);
    connect(Grid, &QListWidget::currentRowChanged, this, [this](int r) { aPouzit->setEnabled(r >= 0); });
    connect(Grid, &QListWidget::itemDoubleClicked, this, [this] { Pouzit(); });
    connect(aPouzit, &QPushButton::clicked, this, [this] { Pouzit(); });
    connect(new QShortcut(QKeySequence(Qt::Key_F9), this), &QShortcut::activated, this, [this] { Pouzit(); });
    connect(aZavrit, &QPushButton::clicked, this, [this] { done(ModalniVysledek::mrCancel); });
    resize(560, 420);
}

void TObjektyNaZdiArchivFrmForm::Pouzit() {
    const int r = Grid->currentRow();
    if (!aPouzit->isEnabled() || r < 0 || r >= Grid->count()) return;
    vyb_Index = r;
    done(ModalniVysledek::mrOk);
}

QPixmap TObjektyNaZdiArchivFrmForm::Nahled(const tObjektNaZdi &o, int velikost) {
    QPixmap pm(velikost, velikost);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 0));
    const double okraj = velikost / 20.0, vnitrek = velikost - 2 * okraj;
    const double W = std::max(0.1, o.SirkaObjektuCelkem()), H = std::max(0.1, o.VyskaObjektuCelkem());
    const double m = std::min(vnitrek / W, vnitrek / H);
    if (!std::isfinite(m) || !(m > 0)) return pm;
    // Metres to pixels about the object's middle, y upward.
    const auto obd = [&](double x1, double y1, double x2, double y2) {
        const double cx = velikost / 2.0 - W / 2 * m, cy = velikost / 2.0 + H / 2 * m;
        const QRectF r(QPointF(cx + x1 * m, cy - y2 * m), QPointF(cx + x2 * m, cy - y1 * m));
        if (r.isValid()) p.drawRect(r);
    };
    obd(0, 0, o.SirkaObjektuCelkem(), o.VyskaObjektuCelkem());
    const double xl = o.RamSirkaVlevo, yb = o.RamSirkaDole;
    obd(xl, yb, xl + o.Sirka, yb + o.Vyska);
    const double Fw = o.Sirka - o.PrickyTloustkaVlevo - o.PrickyTloustkaVpravo;
    const double Fh = o.Vyska - o.PrickyTloustkaNahore - o.PrickyTloustkaDole;
    const int32_t nv = std::clamp(o.PrickyPocetSvislych, 0, tObjektNaZdi::kMaxPricek);
    const int32_t nh = std::clamp(o.PrickyPocetVodorovnych, 0, tObjektNaZdi::kMaxPricek);
    if (!(Fw > nv * o.PrickyTloustkaSvisle) || !(Fh > nh * o.PrickyTloustkaVodorovne)) return pm;
    const auto px = ObjektyNaZdi::PoziceProcek(nv, o.PrickyTloustkaSvisle, Fw, o.PrickyPoziceSvisle);
    const auto py = ObjektyNaZdi::PoziceProcek(nh, o.PrickyTloustkaVodorovne, Fh, o.PrickyPoziceVodorovne);
    const double ix = xl + o.PrickyTloustkaVlevo, iy = yb + o.PrickyTloustkaDole;
    for (size_t j = 0; j < py.size(); ++j)
        for (size_t i = 0; i < px.size(); ++i) {
            const double a = i == 0 ? 0 : px[i - 1] + o.PrickyTloustkaSvisle;
            const double b = j == 0 ? 0 : py[j - 1] + o.PrickyTloustkaVodorovne;
            obd(ix + a, iy + b, ix + px[i], iy + py[j]);
        }
    return pm;
}

// --- the window -----------------------------------------------------------------------------

TObjektNaZdiForm::TObjektNaZdiForm(QWidget *parent) : TVzorBezPaneluForm(parent, true) {
    setWindowTitle(QStringLiteral("Objekty spojené s prvkem (okna, dveře apod.)"));
    setSizeGripEnabled(true);
    auto *h = new QHBoxLayout;
    fHlavniLayout->addLayout(h);

    auto *levy = new QVBoxLayout;
    h->addLayout(levy);
    auto *gStrana = new QGroupBox(QStringLiteral("Prvek v půdorysu:"), pHlavni);
    auto *ls = new QHBoxLayout(gStrana);
    ls->addWidget(new QLabel(QStringLiteral("Změna strany:"), gStrana));
    aPredchoziStrana = new QPushButton(QStringLiteral("<"), gStrana);
    aPredchoziStrana->setToolTip(QStringLiteral("Přejít na předchozí stranu prvku"));
    eVybranyBod = new QLineEdit(gStrana);
    eVybranyBod->setObjectName(QStringLiteral("eVybranyBod"));
    eVybranyBod->setReadOnly(true);
    aDalsiStrana = new QPushButton(QStringLiteral(">"), gStrana);
    aDalsiStrana->setToolTip(QStringLiteral("Přejít na následující stranu prvku"));
    ls->addWidget(aPredchoziStrana);
    ls->addWidget(eVybranyBod);
    ls->addWidget(aDalsiStrana);
    levy->addWidget(gStrana);

    auto *gSeznam = new QGroupBox(QStringLiteral("Seznam vytvořených objektů:"), pHlavni);
    auto *lSeznam = new QVBoxLayout(gSeznam);
    eObjekty = new QListWidget(gSeznam);
    eObjekty->setObjectName(QStringLiteral("eObjekty"));
    eObjektyInfo = new QLabel(gSeznam);
    eObjektyJenTato = new QCheckBox(QStringLiteral("Jen tato strana"), gSeznam);
    eObjektyJenTato->setChecked(true);
    lSeznam->addWidget(eObjekty);
    auto *lInfo = new QHBoxLayout;
    lInfo->addWidget(eObjektyInfo);
    lInfo->addWidget(eObjektyJenTato);
    lSeznam->addLayout(lInfo);
    levy->addWidget(gSeznam);

    auto tlacitko = [](QWidget *kam, QLayout *l, const QString &text, const QString &napoveda) {
        auto *b = new QPushButton(text, kam);
        b->setToolTip(napoveda);
        l->addWidget(b);
        return b;
    };
    auto *lNove = new QHBoxLayout;
    levy->addLayout(lNove);
    aNoveOkno = tlacitko(pHlavni, lNove, QStringLiteral("Okno"), QStringLiteral("Přidat nové okno"));
    aNoveDvere = tlacitko(pHlavni, lNove, QStringLiteral("Dveře"), QStringLiteral("Přidat nové dveře"));
    aNovyPruh = tlacitko(pHlavni, lNove, QStringLiteral("Pruh"),
                         QStringLiteral("Přidat nový pruh na fasádě (dlaždičky apod.)"));
    aZArchivu = tlacitko(pHlavni, lNove, QStringLiteral("Z archivu..."),
                         QStringLiteral("Vložit okno, dveře či pruh z archivu připravených objektů"));
    auto *lSchranka = new QHBoxLayout;
    levy->addLayout(lSchranka);
    aVyjmout = tlacitko(pHlavni, lSchranka, QStringLiteral("Vyjmout"), QStringLiteral("Vyjmout do schránky"));
    aKopirovat = tlacitko(pHlavni, lSchranka, QStringLiteral("Kopírovat"), QStringLiteral("Kopírovat do schránky"));
    aVlozit = tlacitko(pHlavni, lSchranka, QStringLiteral("Vložit"), QStringLiteral("Vložit ze schránky"));
    aOdstranitObj = tlacitko(pHlavni, lSchranka, QStringLiteral("Odstranit"), QStringLiteral("Odstranit označený objekt"));

    auto *pravy = new QVBoxLayout;
    h->addLayout(pravy);
    auto *gZakl = new QGroupBox(QStringLiteral("Základní vlastnosti"), pHlavni);
    auto *f = new QFormLayout(gZakl);
    auto edit = [gZakl](const char *jmeno) {
        auto *e = new QLineEdit(gZakl);
        e->setObjectName(QLatin1String(jmeno));
        return e;
    };
    eBod = edit("eBod");
    eBod->setReadOnly(true);
    eNazev = edit("eNazev");
    eLevyDolniX = edit("eLevyDolniX");
    eLevyDolniY = edit("eLevyDolniY");
    ePocetX = new QSpinBox(gZakl);
    ePocetY = new QSpinBox(gZakl);
    for (QSpinBox *s : {ePocetX, ePocetY}) s->setRange(1, tObjektNaZdi::kMaxOpakovani);
    eSirka = edit("eSirka");
    eVyska = edit("eVyska");
    eKrokX = edit("eKrokX");
    eKrokY = edit("eKrokY");
    f->addRow(QStringLiteral("Strana číslo:"), eBod);
    f->addRow(QStringLiteral("Název objektu:"), eNazev);
    f->addRow(QStringLiteral("Odsazení zleva:"), eLevyDolniX);
    f->addRow(QStringLiteral("Odsazení zdola:"), eLevyDolniY);
    f->addRow(QStringLiteral("Počet vodorovně:"), ePocetX);
    f->addRow(QStringLiteral("Počet svisle:"), ePocetY);
    f->addRow(QStringLiteral("Šířka:"), eSirka);
    f->addRow(QStringLiteral("Výška:"), eVyska);
    f->addRow(QStringLiteral("Krok vodorovně:"), eKrokX);
    f->addRow(QStringLiteral("Krok svisle:"), eKrokY);
    pravy->addWidget(gZakl);
    auto *lZarovnani = new QHBoxLayout;
    auto *lRoztazeni = new QHBoxLayout;
    pravy->addLayout(lZarovnani);
    pravy->addLayout(lRoztazeni);
    const QString smery[4] = {QStringLiteral("doleva"), QStringLiteral("doprava"), QStringLiteral("nahoru"),
                              QStringLiteral("dolu")};
    for (int i = 0; i < 4; ++i) {
        aZarovnat.push_back(tlacitko(pHlavni, lZarovnani, QStringLiteral("Zarovnat %1").arg(smery[i]),
                                     QStringLiteral("Posunout %1 k dalšímu objektu nebo ke kraji strany").arg(smery[i])));
        const QString r = i == 3 ? QStringLiteral("dolů") : smery[i];
        aRoztahnout.push_back(tlacitko(pHlavni, lRoztazeni, QStringLiteral("Roztáhnout %1").arg(r),
                                       QStringLiteral("Roztáhnout %1 k dalšímu objektu nebo ke kraji strany").arg(r)));
    }
    aZarovnatVodorovneStred =
        tlacitko(pHlavni, lZarovnani, QStringLiteral("Zarovnat vodorovně na střed"),
                 QStringLiteral("Posunout vodorovně na střed vzhledem ke krajům strany"));
    aZarovnatSvisleStred = tlacitko(pHlavni, lRoztazeni, QStringLiteral("Zarovnat svisle na střed"),
                                    QStringLiteral("Posunout svisle na střed vzhledem ke krajům strany"));

    // Leaving an edit stores the object.
    for (QLineEdit *e : {eNazev, eLevyDolniX, eLevyDolniY, eSirka, eVyska, eKrokX, eKrokY})
        connect(e, &QLineEdit::editingFinished, this, [this] { Akce([] {}); });
    for (QSpinBox *s : {ePocetX, ePocetY})
        connect(s, qOverload<int>(&QSpinBox::valueChanged), this, [this] { Akce([] {}); });
    connect(eObjekty, &QListWidget::currentRowChanged, this, [this](int radek) {
        if (fProgramove || radek < 0) return;
        Akce([this, radek] {
            const std::vector<int> s = Editor.Seznam(eObjektyJenTato->isChecked());
            if (radek >= int(s.size())) return;
            Editor.Aktualni = &Editor.Prac[s[size_t(radek)]];
            if (Editor.Aktualni->Bod != Editor.VybranyBod) Editor.VyberStranu(Editor.Aktualni->Bod);
        });
    });
    connect(eObjektyJenTato, &QCheckBox::toggled, this, [this] { Akce([] {}); });
    connect(aPredchoziStrana, &QPushButton::clicked, this, [this] { Akce([this] { VyberStranu(Editor.VybranyBod - 1); }); });
    connect(aDalsiStrana, &QPushButton::clicked, this, [this] { Akce([this] { VyberStranu(Editor.VybranyBod + 1); }); });
    connect(aNoveOkno, &QPushButton::clicked, this, [this] { Akce([this] { Editor.PridejNovy(0); }); });
    connect(aNoveDvere, &QPushButton::clicked, this, [this] { Akce([this] { Editor.PridejNovy(1); }); });
    connect(aNovyPruh, &QPushButton::clicked, this, [this] { Akce([this] { Editor.PridejNovy(2); }); });
    connect(aZArchivu, &QPushButton::clicked, this, [this] {
        Akce([this] {
            if (!Editor.VybranyBodLze) throw ExHortana(TextZaobleneStrany());
            const tObjektyNaZdiArchiv &a = ArchivObjektuNaZdi();
            TObjektyNaZdiArchivFrmForm okno(a, this);
            if (okno.exec() != ModalniVysledek::mrOk) return;
            if (okno.vyb_Index >= 0 && okno.vyb_Index < int(a.Polozky.size()))
                Editor.PridejZArchivu(a.Polozky[size_t(okno.vyb_Index)].Objekt);
        });
    });
    connect(aKopirovat, &QPushButton::clicked, this, [this] {
        Akce([this] {
            if (!Editor.Aktualni) return;
            TMemoryStream s(tEditorObjektuNaZdi::Zaznam(*Editor.Aktualni));
            UNI::ZapisStreamDoSchranky(QString::fromLatin1(kFormatSchrankyOkna), s);
        });
    });
    connect(aVyjmout, &QPushButton::clicked, this, [this] {
        Akce([this] {
            if (!Editor.Aktualni) return;
            TMemoryStream s(tEditorObjektuNaZdi::Zaznam(*Editor.Aktualni));
            UNI::ZapisStreamDoSchranky(QString::fromLatin1(kFormatSchrankyOkna), s);
            Editor.Odstran(Editor.Aktualni);
        });
    });
    connect(aVlozit, &QPushButton::clicked, this, [this] {
        Akce([this] {
            TMemoryStream s;
            if (UNI::NactiZeSchranky(QString::fromLatin1(kFormatSchrankyOkna), s)) Editor.Vloz(s.Data());
        });
    });
    connect(aOdstranitObj, &QPushButton::clicked, this, [this] {
        Akce([this] {
            if (Editor.Aktualni && UNI::DotazAnoNeStorno(QStringLiteral("Opravdu chcete odstranit označený objekt?")) == 1)
                Editor.Odstran(Editor.Aktualni);
        });
    });
    for (int i = 0; i < 4; ++i) {
        const auto smer = tEditorObjektuNaZdi::tSmer(i);
        for (const bool roztahnout : {false, true}) {
            QPushButton *b = roztahnout ? aRoztahnout[size_t(i)] : aZarovnat[size_t(i)];
            connect(b, &QPushButton::clicked, this, [this, smer, roztahnout] {
                Akce([this, smer, roztahnout] {
                    const QString varovani = Editor.Zarovnej(smer, roztahnout);
                    if (!varovani.isEmpty()) UNI::ZobrazUpozorneni(varovani);
                });
            });
        }
    }
    connect(aZarovnatVodorovneStred, &QPushButton::clicked, this, [this] { Akce([this] { Editor.Vystred(true); }); });
    connect(aZarovnatSvisleStred, &QPushButton::clicked, this, [this] { Akce([this] { Editor.Vystred(false); }); });
    ZobrazObjekt();
}

template <class F> void TObjektNaZdiForm::Akce(F f) {
    if (fProgramove) return;
    try {
        UlozDoObjektu();
        f();
    } catch (const ExAbort &) {
    } catch (const ExHortana &e) {
        UNI::ZobrazUpozorneni(e.Zprava());
    }
    ZobrazObjekt();
}

void TObjektNaZdiForm::Nastav2(const tObjektHT *prvek, double, double, double vyskaStran, tObjektyNaZdi *objektyNaZdi) {
    fObjektyNaZdi = objektyNaZdi;
    static const tObjektyNaZdi prazdny;
    Editor.Nastav(prvek, vyskaStran, objektyNaZdi ? *objektyNaZdi : prazdny);
    VyberStranu(0);
}

void TObjektNaZdiForm::VyberStranu(int strana) {
    Editor.VyberStranu(strana);
    if (Editor.Aktualni && Editor.Aktualni->Bod != Editor.VybranyBod) Editor.Aktualni = nullptr;
    ZobrazObjekt();
}

void TObjektNaZdiForm::UlozDoObjektu() {
    if (!Editor.Aktualni || fProgramove) return;
    tObjektNaZdi &o = *Editor.Aktualni;
    o.Nazev = eNazev->text();
    o.LevyDolniX = UNI::NactiDesetinneCislo(eLevyDolniX);
    o.LevyDolniY = UNI::NactiDesetinneCislo(eLevyDolniY);
    o.Sirka = std::max(0.0, UNI::NactiDesetinneCislo(eSirka));
    o.Vyska = std::max(0.0, UNI::NactiDesetinneCislo(eVyska));
    o.KrokX = UNI::NactiDesetinneCislo(eKrokX);
    o.KrokY = UNI::NactiDesetinneCislo(eKrokY);
    o.PocetX = ePocetX->value();
    o.PocetY = ePocetY->value();
}

void TObjektNaZdiForm::NaplnSeznamObjektu() {
    const std::vector<int> s = Editor.Seznam(eObjektyJenTato->isChecked());
    eObjekty->clear();
    int vybrany = -1;
    for (size_t i = 0; i < s.size(); ++i) {
        eObjekty->addItem(Editor.TextPolozky(s[i]));
        if (&Editor.Prac[s[i]] == Editor.Aktualni) vybrany = int(i);
    }
    eObjekty->setCurrentRow(vybrany);
    eObjektyInfo->setText(Editor.TextPoctu(eObjektyJenTato->isChecked()));
}

void TObjektNaZdiForm::ZobrazObjekt() {
    fProgramove = true;
    struct tKonec {
        bool &b;
        ~tKonec() { b = false; }
    } konec{fProgramove};
    eVybranyBod->setText(QString::number(Editor.VybranyBod + 1));
    QPalette pal = eVybranyBod->palette();
    pal.setColor(QPalette::Base, Editor.VybranyBodLze ? palette().color(QPalette::Base) : QColor(0xFF, 0xC0, 0xC0));
    eVybranyBod->setPalette(pal);
    const tObjektNaZdi *o = Editor.Aktualni;
    for (QLineEdit *e : {eBod, eNazev, eLevyDolniX, eLevyDolniY, eSirka, eVyska, eKrokX, eKrokY}) e->setEnabled(o);
    for (QSpinBox *s : {ePocetX, ePocetY}) s->setEnabled(o);
    if (o) {
        eBod->setText(QString::number(qlonglong(o->Bod) + 1));
        eNazev->setText(o->Nazev);
        eLevyDolniX->setText(CisloDoEditu(o->LevyDolniX));
        eLevyDolniY->setText(CisloDoEditu(o->LevyDolniY));
        eSirka->setText(CisloDoEditu(o->Sirka));
        eVyska->setText(CisloDoEditu(o->Vyska));
        eKrokX->setText(CisloDoEditu(o->KrokX));
        eKrokY->setText(CisloDoEditu(o->KrokY));
        ePocetX->setValue(std::clamp(o->PocetX, 1, tObjektNaZdi::kMaxOpakovani));
        ePocetY->setValue(std::clamp(o->PocetY, 1, tObjektNaZdi::kMaxOpakovani));
    } else {
        for (QLineEdit *e : {eBod, eNazev, eLevyDolniX, eLevyDolniY, eSirka, eVyska, eKrokX, eKrokY}) e->clear();
        ePocetX->setValue(1);
        ePocetY->setValue(1);
    }
    NaplnSeznamObjektu();
    NastavAkce();
}

void TObjektNaZdiForm::NastavAkce() {
    const bool akt = Editor.Aktualni != nullptr;
    for (QPushButton *b : {aVyjmout, aKopirovat, aOdstranitObj}) b->setEnabled(akt);
    for (QPushButton *b : aZarovnat) b->setEnabled(akt);
    for (QPushButton *b : aRoztahnout) b->setEnabled(akt);
    for (QPushButton *b : {aNoveOkno, aNoveDvere, aNovyPruh}) b->setEnabled(Editor.VybranyBodLze);
    TMemoryStream s;
    aVlozit->setEnabled(Editor.VybranyBodLze && UNI::NactiZeSchranky(QString::fromLatin1(kFormatSchrankyOkna), s));
}

void TObjektNaZdiForm::OKClick() {
    try {
        UlozDoObjektu();
    } catch (const ExAbort &) {
        return;
    } catch (const ExHortana &e) {
        UNI::ZobrazUpozorneni(e.Zprava());
        return;
    }
    Editor.Prac.Serad();
    if (fObjektyNaZdi) fObjektyNaZdi->KopirujOd(Editor.Prac);
    done(ModalniVysledek::mrOk);
}
