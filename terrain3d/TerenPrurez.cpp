/*
 * Builds a vertical cut through a terrain along a chain of plan segments and draws it as a
 * dimensioned profile or as a plain picture. Adding a segment intersects its line with the
 * terrain's triangles and stores a part with plan ends, positions and heights for every piece
 * found. Positions in a part count from the start of its own segment, so drawing first gives the
 * segments their starts along the whole section and then adds the two. The parts arrive in
 * triangle order, while the drawing takes them in stored order, so they have to be sorted, and
 * merged if wanted, before it. The display settings carry their own defaults and their own stream
 * format.
 */
#include "terrain3d/TerenPrurez.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <stdexcept>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/gl/D3.h"
#include "core/Barva.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIZpravy.h"
#include "core/Verze.h"
#include "project/CaraBgra.h"
#include "terrain3d/Teren.h"

// --- segments and parts ----------------------------------------------------------------------------

tTerenPrurezSegment::tTerenPrurezSegment(int32_t id, double x1, double y1, double x2, double y2, double poziceZacatku)
    : fSegmentId(id), fX1(x1), fY1(y1), fX2(x2), fY2(y2), fPoziceZacatku(poziceZacatku),
      fDelka(std::hypot(x2 - x1, y2 - y1)) {}

// Summed afresh from the segments on each call, so it does not depend on the start positions
// having been filled in.
double tTerenPrurezSegmenty::CelkovaDelka() const {
    double s = 0;
    for (const auto &[id, seg] : *this) s += seg->fDelka;
    return s;
}

// Lays the segments end to end in order of identifier: lengths 5, 3 and 4 get the starts 0, 5 and
// 8. Whatever start a segment was created with is overwritten, and the drawing code calls this
// before it converts any position.
void tTerenPrurezSegmenty::DoplnPocatecniPozice() {
    // The map keeps its identifiers in increasing order.
    double s = 0;
    for (auto &[id, seg] : *this) {
        seg->fPoziceZacatku = s;
        s += seg->fDelka;
    }
}

// Gives null for an unknown identifier; the drawing code then counts the segment's start as 0. The
// map keeps ownership of the segment.
const tTerenPrurezSegment *tTerenPrurezSegmenty::Dej(int32_t id) const {
    const auto it = find(id);
    return it == end() ? nullptr : it->second.get();
}

tTerenPrurezCast::tTerenPrurezCast(int32_t segmentId, double x1, double y1, double x2, double y2, double poziceOd,
                                   double vyskaOd, double poziceDo, double vyskaDo)
    : fSegmentId(segmentId), fPoziceOd(poziceOd), fPoziceDo(poziceDo), fVyskaOd(vyskaOd), fVyskaDo(vyskaDo), fX1(x1),
      fY1(y1), fX2(x2), fY2(y2) {
    Prepocitej();
}

// Derives length and slope from the ends, so it must run again whenever an end or a height
// changes. The length is measured in plan, not along the slope: a rise of 0.5 over a plan length
// of 10 gives 5 percent and sign 1. The percentage is stored without its sign, which is kept apart
// as 1, 0 or -1.
void tTerenPrurezCast::Prepocitej() {
    fDelka = std::hypot(fX2 - fX1, fY2 - fY1);
    // A part this short would divide by almost nothing and give a huge slope, so it counts as
    // level.
    if (std::abs(fDelka) < 1e-5) {
        fSklonProcent = 0;
        fSklonZnamenko = 0;
        return;
    }
    const double s = (fVyskaDo - fVyskaOd) * 100 / fDelka;
    fSklonProcent = std::abs(s);
    fSklonZnamenko = s > 0 ? 1 : (s < 0 ? -1 : 0);
}

// Positions restart at 0 in every segment, so the identifier has to be compared first. The
// comparisons are exact, without a tolerance, because a tolerance would break the strict ordering
// that the sort needs.
void tTerenPrurezCasti::Serad() {
    std::stable_sort(begin(), end(), [](const auto &a, const auto &b) {
        if (a->fSegmentId != b->fSegmentId) return a->fSegmentId < b->fSegmentId;
        if (a->fPoziceOd != b->fPoziceOd) return a->fPoziceOd < b->fPoziceOd;
        return a->fPoziceDo < b->fPoziceDo;
    });
}

// Joins neighbours of one segment whose slopes agree, so that one terrain plane cut into several
// triangles shows as one part. It compares adjacent entries and nothing else, hence Serad has to
// come first. Parts 0 to 4 rising from 100 to 100.2 and 4 to 10 rising from 100.2 to 100.5 both
// have 5 percent and become 0 to 10 with 0.5 of rise.
void tTerenPrurezCasti::SpojStejneSklony() {
    size_t i = 0;
    while (i + 1 < size()) {
        tTerenPrurezCast &a = *(*this)[i];
        const tTerenPrurezCast &b = *(*this)[i + 1];
        if (a.fSegmentId == b.fSegmentId && std::abs(a.fSklonProcent - b.fSklonProcent) < 1e-4 &&
            a.fSklonZnamenko == b.fSklonZnamenko) {
            // The end of b is copied before the erase below destroys b; a stays valid, since the
            // vector moves pointers and not the parts themselves.
            a.fPoziceDo = b.fPoziceDo;
            a.fVyskaDo = b.fVyskaDo;
            a.fX2 = b.fX2;
            a.fY2 = b.fY2;
            a.Prepocitej();
            // The index stays put here, so the lengthened part is compared with its next neighbour
            // as well.
            erase(begin() + std::ptrdiff_t(i + 1));
        } else {
            ++i;
        }
    }
}

// With no parts both results are 0. The flag makes the first height replace that 0, which would
// otherwise pass for the minimum of a terrain lying wholly above zero.
void tTerenPrurezCasti::DejNejmensiANejvetsiVysku(double &min, double &max) const {
    min = max = 0;
    bool prvni = true;
    for (const auto &c : *this)
        for (double v : {c->fVyskaOd, c->fVyskaDo}) {
            if (prvni || v < min) min = v;
            if (prvni || v > max) max = v;
            prvni = false;
        }
}

// --- display settings ----------------------------------------------------------------------------------

QString VychoziPismoPrurezu() {
    const QString p = ConfigDat::Config().PismoPrurezTerenem;
    if (p.isEmpty()) return QStringLiteral("Arial");
    // Without a GUI (file tools) nothing can be checked and the configured name stands.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return p;
    // The font database resolves the name through the system's aliases, which costs more than
    // the rest of a cross-section's construction, and a project being read makes one
    // cross-section per record: each name is asked once per thread.
    static thread_local QHash<QString, bool> nainstalovane;
    // The answer is kept as long as the thread lives, so a font installed later is not noticed by
    // a thread that has already asked for it.
    auto it = nainstalovane.constFind(p);
    if (it == nainstalovane.constEnd()) it = nainstalovane.insert(p, QFontDatabase::hasFamily(p));
    return *it ? p : QStringLiteral("Arial");
}

void tTerenPrurezParametryZobrazeni::VychoziHodnoty() {
    VnitrniOkraj = 2.0;
    PouzitNadmorskouVysku = false;
    PevneMeritkoDelka = true;
    // Fixed scales turn metres into millimetres of layout as metres * 1000 / scale: at 200 a
    // length of 10 m takes 50 mm, and at the vertical 50 a height of 3 m takes 60 mm.
    MeritkoDelka = 200;
    PevneMeritkoVyska = true;
    MeritkoVyska = 50;
    Pismo = VychoziPismoPrurezu();
    VelikostPisma = 2.5;
    // A colour whose top byte is zero means the pen's current colour, see BarvaProfilu; the two
    // line colours below have a full top byte and are used as given.
    BarvaPismaBgra = 0;
    Tucne = Kurziva = false;
    // The asterisk is the place where TitulekPrurezu puts the section's mark.
    Nadpis = QStringLiteral("Průřez *");
    NadpisVelikostPisma = 4.0;
    NadpisZarovnani = 1;
    PopisKotaTerenu = QStringLiteral("Kóta terénu [m]");
    PopisSrovnavaciRovina = QStringLiteral("Srovnávací rovina");
    PopisStaniceni = QStringLiteral("Staničení [m]");
    PopisDelkaUseku = QStringLiteral("Délka úseku [m]");
    PopisSklonVProcentech = QStringLiteral("Sklon úseku [%]");
    ZobrazitBarevnyPrechod = true;
    PrechodKryti = 50;
    HlavniCaraBarvaBgra = 0xFF000000u;
    OstatniCaryBarvaBgra = 0xFF808080u;
    ZobrazitVyskuNaKoncich = ZobrazitKotyTerenu = ZobrazitSrovnavaciRovinu = ZobrazitStaniceni =
        ZobrazitSklonVProcentech = ZobrazitDelkyUseku = true;
}

// A null source leaves the settings as they are.
void tTerenPrurezParametryZobrazeni::Assign(const tTerenPrurezParametryZobrazeni *zdroj) {
    if (zdroj && zdroj != this) *this = *zdroj;
}

// The order and width of these writes are the record format, and Get has to read them in the same
// sequence. Every field is written unconditionally, which matches the branch of Get for versions
// above 6008. Booleans take one byte.
void tTerenPrurezParametryZobrazeni::Put(TStream &s) const {
    const auto b = [&s](bool v) { WriteValue<uint8_t>(s, v ? 1 : 0); };
    WriteValue(s, VnitrniOkraj);
    b(PouzitNadmorskouVysku);
    b(PevneMeritkoDelka);
    WriteValue(s, MeritkoDelka);
    b(PevneMeritkoVyska);
    WriteValue(s, MeritkoVyska);
    UNI::ZapisString(s, Pismo);
    WriteValue(s, VelikostPisma);
    WriteValue(s, BarvaPismaBgra);
    b(Tucne);
    b(Kurziva);
    UNI::ZapisString(s, Nadpis);
    WriteValue(s, NadpisVelikostPisma);
    WriteValue(s, NadpisZarovnani);
    for (const QString *t : {&PopisKotaTerenu, &PopisSrovnavaciRovina, &PopisStaniceni, &PopisDelkaUseku,
                             &PopisSklonVProcentech})
        UNI::ZapisString(s, *t);
    b(ZobrazitBarevnyPrechod);
    WriteValue(s, PrechodKryti);
    WriteValue(s, HlavniCaraBarvaBgra);
    WriteValue(s, OstatniCaryBarvaBgra);
    for (bool v : {ZobrazitVyskuNaKoncich, ZobrazitKotyTerenu, ZobrazitSrovnavaciRovinu, ZobrazitStaniceni,
                   ZobrazitSklonVProcentech, ZobrazitDelkyUseku})
        b(v);
}

// Reads what Put writes, leaving out fields that older records do not have. Those fields keep the
// value this object had before the call, because the copy starts from it. Version 6008, for
// example, has the title and its size but not its alignment.
void tTerenPrurezParametryZobrazeni::Get(TStream &s) {
    const int32_t v = ReadVersion();
    const bool ansi = ReadsAnsiStrings();
    // Read into a copy: a record that breaks off changes nothing.
    tTerenPrurezParametryZobrazeni n = *this;
    const auto b = [&s] { return ReadValueStrict<uint8_t>(s) != 0; };
    n.VnitrniOkraj = ReadValueStrict<double>(s);
    n.PouzitNadmorskouVysku = b();
    n.PevneMeritkoDelka = b();
    n.MeritkoDelka = ReadValueStrict<double>(s);
    n.PevneMeritkoVyska = b();
    n.MeritkoVyska = ReadValueStrict<double>(s);
    UNI::NactiString(s, ansi, n.Pismo);
    n.VelikostPisma = ReadValueStrict<double>(s);
    // The version tests must stay exactly at these places: reading a field that the record lacks
    // would shift everything after it.
    if (v > 6007) n.BarvaPismaBgra = ReadValueStrict<uint32_t>(s);
    n.Tucne = b();
    n.Kurziva = b();
    if (v > 6007) {
        UNI::NactiString(s, ansi, n.Nadpis);
        n.NadpisVelikostPisma = ReadValueStrict<double>(s);
    }
    // An alignment above 2 is brought down to 2, the highest value the drawing passes on.
    if (v > 6008) n.NadpisZarovnani = std::min<uint8_t>(ReadValueStrict<uint8_t>(s), 2);
    for (QString *t : {&n.PopisKotaTerenu, &n.PopisSrovnavaciRovina, &n.PopisStaniceni, &n.PopisDelkaUseku,
                       &n.PopisSklonVProcentech})
        UNI::NactiString(s, ansi, *t);
    n.ZobrazitBarevnyPrechod = b();
    n.PrechodKryti = ReadValueStrict<double>(s);
    n.HlavniCaraBarvaBgra = ReadValueStrict<uint32_t>(s);
    if (v > 6007) n.OstatniCaryBarvaBgra = ReadValueStrict<uint32_t>(s);
    for (bool *p : {&n.ZobrazitVyskuNaKoncich, &n.ZobrazitKotyTerenu, &n.ZobrazitSrovnavaciRovinu,
                    &n.ZobrazitStaniceni, &n.ZobrazitSklonVProcentech, &n.ZobrazitDelkyUseku})
        *p = b();
    *this = std::move(n);
}

// Replaces every asterisk: "Průřez *" with the mark A becomes "Průřez A-A'". With an empty mark
// the asterisk simply disappears.
QString TitulekPrurezu(const QString &nadpis, const QString &oznaceni) {
    QString t = nadpis;
    return t.replace(QLatin1Char('*'), oznaceni.isEmpty() ? QString() : oznaceni + QLatin1Char('-') + oznaceni +
                                                                            QLatin1Char('\''));
}

// --- the model -------------------------------------------------------------------------------------

tTerenPrurezSegment *tTerenPrurezCely::PridejSegment(int32_t id, double x1, double y1, double x2, double y2,
                                                     double poziceZacatku) {
    // Without a terrain nothing is stored and the caller gets null, so the result has to be
    // checked.
    if (!fTeren) return nullptr;
    // Tested before anything changes. The emplace below would not insert under an existing
    // identifier, and the pointer s would then not point to a segment owned by the map.
    if (fSegmenty.count(id)) throw std::invalid_argument("duplicate section segment");
    auto seg = std::make_unique<tTerenPrurezSegment>(id, x1, y1, x2, y2, poziceZacatku);
    // Taken before ownership moves into the map; it stays valid as long as the segment remains
    // there.
    tTerenPrurezSegment *s = seg.get();
    fSegmenty.emplace(id, std::move(seg));
    fCelkovaDelkaSegmentu += s->fDelka;

    const tBod konce[2] = {{x1, y1}, {x2, y2}};
    tPrvky &prvky = fTeren->Prvky;
    // Goes through all elements of the terrain and skips those that are not triangles or cannot
    // give their corners. The new parts therefore follow the order of the triangles, not the
    // direction of the line.
    for (int i = 0; i < prvky.Count(); ++i) {
        auto *t = dynamic_cast<tTrojuhelnikTerenu *>(prvky.GetItem(i));
        if (!t) continue;
        std::array<tBod3, 3> r;
        if (!t->DejRohy(r)) continue;
        // Prepared once per triangle, ahead of the height queries that the callback below makes
        // for its pieces.
        t->PripravRovniciRoviny();
        const double rohy[3][3] = {{r[0].xx, r[0].yy, r[0].zz}, {r[1].xx, r[1].yy, r[1].zz}, {r[2].xx, r[2].yy, r[2].zz}};
        D3::RozdelCaruTrojuhelnikem(
            2, konce, rohy,
            [&](const tUsekCary &u, void *) {
                bool chyba1 = false, chyba2 = false;
                const double z1 = t->ZjistiVysku(chyba1, u.x1, u.y1), z2 = t->ZjistiVysku(chyba2, u.x2, u.y2);
                // A piece is dropped whole if either end has no height, which leaves a gap in the
                // profile rather than an invented height.
                if (chyba1 || chyba2) return;
                // Positions are plan distances from the start of this segment: on a line from (0,
                // 0) to (10, 0), a piece between x = 4 and x = 7 gets 4 and 7. The offset of the
                // segment within the section is added when drawing.
                PridejCast(id, u.x1, u.y1, u.x2, u.y2, std::hypot(u.x1 - x1, u.y1 - y1), z1,
                           std::hypot(u.x2 - x1, u.y2 - y1), z2);
            },
            nullptr);
    }
    return s;
}

// The vector owns the part. The returned pointer survives sorting, but not a merge that absorbs
// the part into its neighbour.
tTerenPrurezCast *tTerenPrurezCely::PridejCast(int32_t segmentId, double x1, double y1, double x2, double y2,
                                               double poziceOd, double vyskaOd, double poziceDo, double vyskaDo) {
    fCasti.push_back(
        std::make_unique<tTerenPrurezCast>(segmentId, x1, y1, x2, y2, poziceOd, vyskaOd, poziceDo, vyskaDo));
    return fCasti.back().get();
}

// --- the profile drawing -------------------------------------------------------------------------------

namespace {

// Text helpers of the profile: one font, sizes in layout millimetres.
class tTextyProfilu {
public:
    // Canvas and settings are held by reference and must outlive this object.
    tTextyProfilu(tUniCanvas &c, const tTerenPrurezParametryZobrazeni &p, TColor barva)
        : fC(c), fP(p), fBarva(barva) {}

    // Measures in a box so wide that the text cannot reach its edge. If the canvas gives no usable
    // metrics, the width is estimated at 0.55 of the text size per character: five characters at
    // size 2.5 give 6.875. Layout and fit tests thus still have a width to work with.
    double Sirka(const QString &text, double velikost) const {
        if (text.isEmpty() || velikost <= 0) return 0;
        auto l = fC.CreateTextLayout(0, 0, 1e6, velikost * 1.5, velikost, 0, 0, 0, fP.Pismo, fP.Tucne, fP.Kurziva,
                                     false, false, text, false, zlNezalamovat, 1.0);
        if (l) {
            const tUniCanvasTextMetrics m = l->Metrics();
            if (m.Ready && m.Width > 0) return m.Width;
        }
        return 0.55 * velikost * double(text.size());
    }
    // A text in the box of top-left (x, y), w wide and h high, aligned across by zarovnani.
    void Kresli(const QString &text, double x, double y, double w, double h, double velikost, uint8_t zarovnani,
                double uhel = 0, bool tucne = false) const {
        // A size of zero or less hides the text, and Sirka gives 0 for it as well, so it takes no
        // room either.
        if (text.isEmpty() || velikost <= 0) return;
        auto l = fC.CreateTextLayout(x, y, std::max(w, 1e-3), h, velikost, uhel, zarovnani, 1, fP.Pismo,
                                     fP.Tucne || tucne, fP.Kurziva, false, false, text, false, zlNezalamovat, 1.0);
        if (l) fC.DrawTextLayout(l.get(), fBarva, 1.0);
    }
    // A number turned by a quarter turn, centred on x and on the row's middle.
    void KresliOtoceny(const QString &text, double x, double stredRadku, double velikost) const {
        // The offsets fit a quarter turn about the box's top-left corner: the text then runs
        // upwards from that corner and its height extends to the right. The corner therefore lies
        // half a text height left of x and half a text width below the middle.
        const double w = Sirka(text, velikost);
        Kresli(text, x - velikost / 2, stredRadku - w / 2, w, velikost, velikost, 1, std::numbers::pi / 2);
    }

private:
    tUniCanvas &fC;
    const tTerenPrurezParametryZobrazeni &fP;
    TColor fBarva;
};

QString CisloPrurezu(double x) { return UNI::FormatCisla(QStringLiteral("%.2n"), {x}); }

// A top byte of zero selects the pen's colour; any other value uses the stored colour, adjusted
// with regard to the canvas background.
TColor BarvaProfilu(const tPlatno *Kde, uint32_t bgra, TColor pero) {
    if ((bgra >> 24) == 0) return pero;
    return Prom::ZamenBarvuSPozadim(Barva::BgraNaColor(bgra), Kde->Pozadi);
}

} // namespace

// Lays the whole chart out first and draws afterwards, because the column width, margins and row
// heights depend on measured texts. The corners may come in any order; y grows upwards, so the top
// is the larger y. The parts must already be in order along the section, since the first and last
// are taken as its ends.
void tTerenPrurezCely::Zobraz(tPlatno *Kde, const tTerenPrurezParametryZobrazeni &par, double &spocitanaVyska,
                              double &spocitanaSirka, const QString &oznaceni, uint32_t pozadiBgra, double x1,
                              double y1, double x2, double y2) {
    // Set before the early returns, so a caller gets the size of the given rectangle when nothing
    // is drawn.
    spocitanaSirka = std::abs(x2 - x1);
    spocitanaVyska = std::abs(y1 - y2);
    if (!fTeren || !Kde || !Kde->UniCanvas) return;
    tUniCanvas &c = *Kde->UniCanvas;
    fTeren->ZjistiMeze();
    const QString titulek = TitulekPrurezu(par.Nadpis, oznaceni);

    // The lower limit keeps row heights and spacings above zero. A row is 1.2 text heights, so 2.5
    // gives rows of 3.
    const double t = std::max(par.VelikostPisma, 0.1), r = 1.2 * t;
    const TColor pero = c.XXPen.Color();
    const TColor barvaTextu = BarvaProfilu(Kde, par.BarvaPismaBgra, pero);
    const TColor barvaOstatni = BarvaProfilu(Kde, par.OstatniCaryBarvaBgra, pero);
    const TColor barvaHlavni = BarvaProfilu(Kde, par.HlavniCaraBarvaBgra, pero);
    // Added to printed heights and nowhere else; the mapping to the drawing works with the
    // terrain's own heights.
    const double z0 = par.PouzitNadmorskouVysku ? fTeren->DejNulovyBod() : 0;
    const tTextyProfilu texty(c, par, barvaTextu);

    // The captions of the shown rows decide the label column's width.
    double sloupec = 0;
    const std::initializer_list<std::pair<bool, const QString *>> popisy = {
        {par.ZobrazitKotyTerenu, &par.PopisKotaTerenu}, {par.ZobrazitSrovnavaciRovinu, &par.PopisSrovnavaciRovina},
        {par.ZobrazitStaniceni, &par.PopisStaniceni}, {par.ZobrazitDelkyUseku, &par.PopisDelkaUseku},
        {par.ZobrazitSklonVProcentech, &par.PopisSklonVProcentech}};
    for (const auto &radek : popisy)
        if (radek.first) sloupec = std::max(sloupec, texty.Sirka(*radek.second, t));

    // Has to precede every use of stanice below, which reads these starts.
    fSegmenty.DoplnPocatecniPozice();
    const double L = fSegmenty.CelkovaDelka();
    // Written as a negation so that a length that is not a number also ends here; mapX divides by
    // L.
    if (!(L > 0)) return;
    // A fixed vertical scale of 0 (or less) gives the profile no height to map to: such a
    // chart draws nothing rather than dividing by it.
    if (par.PevneMeritkoVyska && !(par.MeritkoVyska > 0)) return;
    double minV = 0, maxV = 0;
    fCasti.DejNejmensiANejvetsiVysku(minV, maxV);

    // The rows of the table, from the bottom up.
    const double hDelky = par.ZobrazitDelkyUseku ? r : 0;
    const double hSklony = par.ZobrazitSklonVProcentech ? r : 0;
    // Station numbers stand upright, so the row is as high as a number is wide, plus one text
    // height of space. The total length is the largest station and serves as the measure.
    const double hStaniceni = par.ZobrazitStaniceni ? texty.Sirka(CisloPrurezu(L), t) + t : 0;
    const double hRovina = par.ZobrazitSrovnavaciRovinu ? r : 0;
    // Both extremes are measured, since a negative minimum can be wider than the maximum because
    // of its minus sign.
    const double hVysky = par.ZobrazitKotyTerenu
                              ? std::max(texty.Sirka(CisloPrurezu(maxV + z0), t), texty.Sirka(CisloPrurezu(minV + z0), t)) +
                                    t / 2
                              : 0;
    double pas = hDelky + hSklony + hStaniceni + hRovina + hVysky;
    // Half a text height separates the band from the lower edge of the profile, and is left out
    // when there is no band.
    if (pas > 0) pas += t / 2;
    // The datum row is not in this test: it is drawn only together with at least one of the other
    // rows.
    const bool radkyPodProfilem =
        par.ZobrazitKotyTerenu || par.ZobrazitStaniceni || par.ZobrazitSklonVProcentech || par.ZobrazitDelkyUseku;

    // Margins.
    double levy = 0, pravy = 0, nahore = 0;
    if (par.ZobrazitVyskuNaKoncich && !fCasti.empty()) {
        double w = texty.Sirka(CisloPrurezu(fCasti.front()->fVyskaOd + z0), t);
        if (par.ZobrazitSrovnavaciRovinu) w = std::max(w, texty.Sirka(CisloPrurezu(minV + z0), t));
        levy = 2 * t + w;
        pravy = 2 * t + texty.Sirka(CisloPrurezu(fCasti.back()->fVyskaDo + z0), t);
        // The number of a height symbol reaches 2.2 text heights above its point, which this
        // margin just covers if the point is the highest one.
        nahore = std::max(nahore, 2.236 * t);
    }
    const bool nadpisZobrazit = par.NadpisVelikostPisma > 0 && !titulek.isEmpty();
    // Depends on the size alone, so an empty title still keeps its space; a size of 4 reserves
    // 5.8.
    const double hNadpis = par.NadpisVelikostPisma > 0 ? 1.2 * par.NadpisVelikostPisma + 1 : 0;
    // An upright number is centred on its station and so reaches half a text height beyond each
    // end of the profile.
    if (par.ZobrazitStaniceni) {
        levy = std::max(levy, t / 2);
        pravy = std::max(pravy, t / 2);
    }
    if (sloupec > 0 && levy > 0) levy += t / 2;

    const double ok = par.VnitrniOkraj;
    const double L1 = std::min(x1, x2) + ok, R1 = std::max(x1, x2) - ok;
    const double T1 = std::max(y1, y2) - ok, B1 = std::min(y1, y2) + ok;
    const double levaHrana = L1 + sloupec + levy;
    double sirkaProfilu;
    // A fixed scale ignores the room available: 30 m at 200 gives 150 mm. Otherwise the profile
    // takes what the margins leave, but never less than zero.
    if (par.PevneMeritkoDelka && par.MeritkoDelka > 0)
        sirkaProfilu = L * 1000 / par.MeritkoDelka;
    else
        sirkaProfilu = std::max(0.0, R1 - pravy - levaHrana);
    const double hornaHrana = T1 - hNadpis - nahore;
    double vyskaProfilu;
    if (par.PevneMeritkoVyska)
        vyskaProfilu = (maxV - minV) * 1000 / par.MeritkoVyska;
    else
        vyskaProfilu = std::max(0.0, hornaHrana - B1 - pas);
    const double dolniHrana = hornaHrana - vyskaProfilu;  // the band hangs below

    // Returns the size the chart really takes, which with a fixed scale can be larger or smaller
    // than the given rectangle.
    spocitanaSirka = sirkaProfilu + sloupec + levy + pravy + 2 * ok;
    spocitanaVyska = vyskaProfilu + pas + hNadpis + nahore + 2 * ok;

    const double stredV = (minV + maxV) / 2, rozsahV = maxV - minV;
    const auto mapX = [&](double stan) { return levaHrana + stan * sirkaProfilu / L; };
    // Puts minV on the lower edge and maxV on the upper one. With heights 100 to 103 on edges 0
    // and 60, the height 102 lands at 30 + 0.5 * 60 / 3 = 40. A level section has no range to
    // divide by and runs through the middle.
    const auto mapY = [&](double v) {
        const double stred = (hornaHrana + dolniHrana) / 2;
        return rozsahV > 0 ? stred + (v - stredV) * vyskaProfilu / rozsahV : stred;
    };
    // Turns a position within a segment into a station along the section: position 2 in a segment
    // that starts at 5 is station 7.
    const auto stanice = [&](const tTerenPrurezCast &p, bool konec) {
        const tTerenPrurezSegment *s = fSegmenty.Dej(p.fSegmentId);
        return (s ? s->fPoziceZacatku : 0) + (konec ? p.fPoziceDo : p.fPoziceOd);
    };

    // The caller's canvas state is saved after the last early return, so every path that changes
    // it also reaches obnov at the end.
    const float kryti = c.Opacity();
    const TPenStyle stylPera = c.XXPen.Style();
    const float sirkaPera = c.XXPen.Width();
    const TBrushStyle stylStetce = c.Brush.Style();
    const TColor barvaStetce = c.Brush.Color();
    const auto obnov = [&] {
        c.SetOpacity(kryti);
        c.XXPen.SetStyle(stylPera);
        c.XXPen.SetWidth(sirkaPera);
        c.XXPen.SetColor(pero);
        c.Brush.SetStyle(stylStetce);
        c.Brush.SetColor(barvaStetce);
    };

    // Background.
    const double levaCelku = std::min(x1, x2), hornaCelku = std::max(y1, y2);
    // Drawn first, without an outline, and sized by the computed chart rather than the given
    // rectangle. A top byte of zero means no background.
    if ((pozadiBgra >> 24) != 0) {
        c.XXPen.SetStyle(psClear);
        c.Brush.SetStyle(bsSolid);
        c.Brush.SetColor(Prom::ZamenBarvuSPozadim(Barva::BgraNaColor(pozadiBgra), Kde->Pozadi));
        c.FillRectangle(levaCelku, hornaCelku, levaCelku + spocitanaSirka, hornaCelku - spocitanaVyska);
        c.XXPen.SetStyle(psSolid);
    }

    // Band rows: tops and bottoms, from the bottom up.
    const double pasDole = dolniHrana - pas;
    const double delkyDole = pasDole, delkyNahore = delkyDole + hDelky;
    const double sklonyNahore = delkyNahore + hSklony;
    const double staniceniNahore = sklonyNahore + hStaniceni;
    const double rovinaNahore = staniceniNahore + hRovina;
    const double rovinaStred = staniceniNahore + hRovina / 2;
    const double vyskyNahore = rovinaNahore + hVysky;
    const double pravaHrana = levaHrana + sirkaProfilu;

    // The height-colour fill under the profile.
    const double dnoVyplne = par.ZobrazitSrovnavaciRovinu ? rovinaStred : staniceniNahore;
    if (par.ZobrazitBarevnyPrechod && par.PrechodKryti > 0 && !fCasti.empty()) {
        fTeren->PripravPaletuTerenu(fTeren->BarvyListy, nullptr, nullptr, &fTeren->GradientVysek, fTeren->TexturaTerenu);
        Kde->PripravKresleniGradientu(fTeren->GradientVysek);
        // A percentage of the canvas's current opacity: 50 halves it, and values outside 0 to 100
        // are clamped.
        c.SetOpacity(kryti * float(std::clamp(par.PrechodKryti / 100, 0.0, 1.0)));
        c.XXPen.SetStyle(psClear);
        const double xg = levaHrana;
        if (Kde->GradientBrush) {
            // The gradient spans the heights of the whole terrain, not those of this section, so a
            // cut through the middle heights shows just the middle colours.
            Kde->GradientBrush->ChangeDirection(xg, mapY(fTeren->MinZ), xg, mapY(fTeren->MaxZ));
            c.ApplyLinearGradientBrush(Kde->GradientBrush.get());
        } else {
            c.Brush.SetStyle(bsSolid);
            // With no gradient brush the fill gets one plain colour, the middle of the palette, or
            // the colour of the secondary lines if the palette is empty.
            c.Brush.SetColor(fTeren->GradientVysek.empty() ? barvaOstatni : fTeren->GradientVysek.DejBarvu(0.5f));
        }
        for (const auto &p : fCasti) {
            const double xa = mapX(stanice(*p, false)), xb = mapX(stanice(*p, true));
            const tBod q[4] = {{xa, mapY(p->fVyskaOd)}, {xb, mapY(p->fVyskaDo)}, {xb, dnoVyplne}, {xa, dnoVyplne}};
            c.Polygon(q, 4);
        }
        // The gradient and the reduced opacity must be gone before the texts and lines, which are
        // drawn at the canvas's own opacity.
        c.ApplyLinearGradientBrush(nullptr);
        c.SetOpacity(kryti);
        c.XXPen.SetStyle(psSolid);
    }
    c.Brush.SetStyle(bsClear);

    // Title.
    if (nadpisZobrazit)
        texty.Kresli(titulek, L1, T1, std::max(0.0, spocitanaSirka - 2 * ok), 1.2 * par.NadpisVelikostPisma,
                     par.NadpisVelikostPisma, std::min<uint8_t>(par.NadpisZarovnani, 2));

    c.XXPen.SetColor(barvaOstatni);
    Kde->UseWide(2);
    const auto cara = [&](double ax, double ay, double bx, double by) { c.Line(ax, ay, bx, by); };

    // Lengths and slopes rows.
    if (hDelky + hSklony > 0) {
        cara(levaHrana, pasDole, pravaHrana, pasDole);
        if (hDelky > 0) {
            cara(levaHrana, delkyNahore, pravaHrana, delkyNahore);
            // Half of the row's spare height, (3 - 2.5) / 2 = 0.25 at the default size, goes above
            // the text, which centres it in the row.
            texty.Kresli(par.PopisDelkaUseku, L1, delkyNahore - (r - t) / 2, sloupec, t, t, 0);
        }
        if (hSklony > 0) {
            cara(levaHrana, sklonyNahore, pravaHrana, sklonyNahore);
            texty.Kresli(par.PopisSklonVProcentech, L1, sklonyNahore - (r - t) / 2, sloupec, t, t, 0);
        }
        for (const auto &p : fCasti) {
            const double xa = mapX(stanice(*p, false)), xb = mapX(stanice(*p, true));
            // Both ends get a divider, because the next part need not begin where this one ends if
            // the terrain has a gap there.
            cara(xa, delkyDole, xa, sklonyNahore);
            cara(xb, delkyDole, xb, sklonyNahore);
            const double w = xb - xa;
            // Columns narrower than a fifth of the text height keep their dividers but are not
            // tested for numbers.
            if (w < t / 5) continue;
            const auto bunka = [&](const QString &s, double nahore) {
                // A number that does not fit its column is left out instead of running into the
                // next; two percent of overhang is tolerated.
                if (texty.Sirka(s, t) <= 1.02 * w) texty.Kresli(s, xa, nahore - (r - t) / 2, w, t, t, 1);
            };
            if (hDelky > 0) bunka(CisloPrurezu(p->fDelka), delkyNahore);
            // Printed without a sign, as the stored percentage is an absolute value.
            if (hSklony > 0) bunka(CisloPrurezu(p->fSklonProcent), sklonyNahore);
        }
    }

    // Stationing, then heights with the same spacing; ends without room are remembered.
    std::set<std::pair<size_t, int>> bezMista;
    const auto radekCisel = [&](bool vysky, double stred) {
        bool prvni = true;
        double posledni = 0, posledniX = 0;
        for (size_t i = 0; i < fCasti.size(); ++i)
            for (int k = 0; k < 2; ++k) {
                const double s = stanice(*fCasti[i], k == 1), x = mapX(s);
                if (vysky && bezMista.count({i, k})) continue;
                // The end of one part and the start of the next are usually the same point, which
                // is written once.
                if (!prvni && std::abs(s - posledni) < 0.001) continue;
                // Upright numbers need 0.8 of the text height between them, 2 mm at size 2.5. The
                // distance counts from the last number written, not from the last one skipped.
                if (!prvni && x - posledniX < 0.8 * t) {
                    if (!vysky) bezMista.insert({i, k});
                    continue;
                }
                const double hodnota = vysky ? (k ? fCasti[i]->fVyskaDo : fCasti[i]->fVyskaOd) + z0 : s;
                texty.KresliOtoceny(CisloPrurezu(hodnota), x, stred, t);
                prvni = false;
                posledni = s;
                posledniX = x;
            }
    };
    if (hStaniceni > 0) {
        texty.Kresli(par.PopisStaniceni, L1, sklonyNahore + hStaniceni / 2 + t / 2, sloupec, t, t, 0);
        radekCisel(false, sklonyNahore + hStaniceni / 2);
    }

    // Datum row.
    if (hRovina > 0 && radkyPodProfilem) {
        cara(levaHrana, rovinaStred, pravaHrana, rovinaStred);
        texty.Kresli(par.PopisSrovnavaciRovina, L1, rovinaStred + t / 2, sloupec, t, t, 0);
        bool prvni = true;
        double posledni = 0;
        for (size_t i = 0; i < fCasti.size(); ++i) {
            for (int k = 0; k < 2; ++k) {
                const double s = stanice(*fCasti[i], k == 1);
                if (!prvni && std::abs(s - posledni) < 0.001) continue;
                // Ticks are drawn even at stations whose number was left out, so the datum line
                // shows every break of the terrain.
                cara(mapX(s), rovinaStred, mapX(s), rovinaNahore);
                prvni = false;
                posledni = s;
            }
            // A small circle marks the place where the section passes from one segment to the
            // next.
            if (i + 1 < fCasti.size() && fCasti[i + 1]->fSegmentId != fCasti[i]->fSegmentId) {
                const double x = mapX(stanice(*fCasti[i], true));
                c.Ellipse(x - t / 4, rovinaStred + t / 4, x + t / 4, rovinaStred - t / 4);
            }
        }
    }

    // Heights row.
    if (hVysky > 0) {
        texty.Kresli(par.PopisKotaTerenu, L1, rovinaNahore + hVysky / 2 + t / 2, sloupec, t, t, 0);
        radekCisel(true, rovinaNahore + hVysky / 2);
    }

    // Vertical lines from the profile down to the band.
    if (radkyPodProfilem) {
        bool prvni = true;
        double posledni = 0;
        for (size_t i = 0; i < fCasti.size(); ++i)
            for (int k = 0; k < 2; ++k) {
                const double s = stanice(*fCasti[i], k == 1);
                // Lines are left out where the station number was, and drawn once for a point
                // shared by two parts.
                if (bezMista.count({i, k}) || (!prvni && std::abs(s - posledni) < 0.001)) continue;
                const double v = k ? fCasti[i]->fVyskaDo : fCasti[i]->fVyskaOd;
                // Stops at the top of the band, across the half text height left free under the
                // profile.
                cara(mapX(s), mapY(v), mapX(s), pas > 0 ? vyskyNahore : dolniHrana);
                prvni = false;
                posledni = s;
            }
    }

    // Height symbols: a stem with an arrow tip at the height, a shelf carrying the number.
    const auto symbol = [&](double px, double py, double vyska, bool vlevo, bool rovina) {
        const double smer = vlevo ? -1 : 1;
        const double sx = rovina ? px + smer * t : px + smer * 2.2 * t;
        const QString text = CisloPrurezu(vyska);
        const double w = texty.Sirka(text, t);
        if (rovina)
            cara(sx - t, py, sx + t, py);
        else
            cara(px, py, sx, py);
        cara(sx, py, sx, py + t);
        cara(sx, py, sx - t / 4, py + t / 4);
        cara(sx, py, sx + t / 4, py + t / 4);
        const double konec = sx + smer * w;
        cara(sx, py + t, konec, py + t);
        // The shelf may run either way from the stem, so the text starts at whichever of its ends
        // is further left.
        texty.Kresli(text, std::min(sx, konec), py + t + 1.2 * t, w, 1.2 * t, t, 0);
    };
    if (par.ZobrazitVyskuNaKoncich && !fCasti.empty()) {
        const tTerenPrurezCast &a = *fCasti.front(), &b = *fCasti.back();
        // The leading and closing heights come from the first and last stored part, which is where
        // the order of the parts matters most.
        symbol(mapX(stanice(a, false)), mapY(a.fVyskaOd), a.fVyskaOd + z0, true, false);
        symbol(mapX(stanice(b, true)), mapY(b.fVyskaDo), b.fVyskaDo + z0, false, false);
        if (hRovina > 0 && radkyPodProfilem) {
            // The height that maps to the datum row's middle.
            const double v = rozsahV > 0 && vyskaProfilu > 0
                                 ? stredV + (rovinaStred - (hornaHrana + dolniHrana) / 2) * rozsahV / vyskaProfilu
                                 : stredV;
            // The height comes from mapY solved backwards: with heights 100 to 103 on edges 0 and
            // 60, a datum line at -20 stands for 101.5 + (-20 - 30) * 3 / 60 = 99.
            symbol(levaHrana, rovinaStred, v + z0, true, true);
        }
    }

    // The profile itself.
    c.XXPen.SetColor(barvaHlavni);
    // Drawn last so that the wide main line covers the ends of the vertical lines and the edge of
    // the fill.
    Kde->UseWide(8);
    for (const auto &p : fCasti)
        cara(mapX(stanice(*p, false)), mapY(p->fVyskaOd), mapX(stanice(*p, true)), mapY(p->fVyskaDo));
    Kde->UseWide(0);
    obnov();
}

namespace TerenPrurez {

// Picks a step of 1, 2 or 5 times a power of ten that divides the length into about 10 to 25
// intervals. A length of 150 gives 10, 30 gives 2 and 70 gives 5. A length that is zero, negative,
// infinite or not a number gives 0, which callers must treat as no grid.
double KrokMrizky(double delka) {
    if (!(delka > 0) || !std::isfinite(delka)) return 0;
    const double l = std::log10(delka);
    // f is the logarithm of the leading digits: for 30 it is 0.477, between log 2 and log 5, so
    // the base step of 1 is doubled.
    const double k = std::floor(l), f = l - k;
    double krok = std::pow(10.0, k) / 10;
    if (f <= std::log10(2.0)) krok *= 1;
    else if (f <= std::log10(5.0)) krok *= 2;
    else krok *= 5;
    return krok;
}

// Stretches the section over the whole image, with separate scales for length and height, and
// draws a vertical grid without texts. It also rewrites the segments' start positions.
void KresliCelyPrurez(QImage *vystup, tTerenPrurezCely *cely) {
    if (!vystup || vystup->isNull() || !cely) return;
    cely->fSegmenty.DoplnPocatecniPozice();
    const double L = cely->fSegmenty.CelkovaDelka();
    // A section of no length has no chart (and no logarithm).
    const double krok = KrokMrizky(L);
    if (!(krok > 0)) return;
    double minV = 0, maxV = 0;
    cely->fCasti.DejNejmensiANejvetsiVysku(minV, maxV);
    // Pixel rows count downwards, so y0 is the bottom and y1 the top; this is the opposite of the
    // direction in Zobraz.
    const double x0 = 10, x1 = vystup->width() - 10, y0 = vystup->height() - 2, y1 = 1;
    const auto mapX = [&](double s) { return x0 + s * (x1 - x0) / L; };
    const auto mapY = [&](double v) { return maxV > minV ? y0 + (v - minV) * (y1 - y0) / (maxV - minV) : (y0 + y1) / 2; };
    QPainter p(vystup);
    p.setPen(QPen(Qt::black));
    // Multiplying by the index avoids adding up rounding errors, and the small tolerance keeps the
    // last line when the length is an exact multiple of the step.
    for (int i = 0; double(i) * krok <= L + 1e-9 * L; ++i) {
        const double x = mapX(i * krok);
        p.drawLine(QPointF(x, mapY(minV)), QPointF(x, mapY(maxV)));
    }
    p.setPen(QPen(Qt::red, 5));
    for (const auto &c : cely->fCasti) {
        const tTerenPrurezSegment *s = cely->fSegmenty.Dej(c->fSegmentId);
        const double z = s ? s->fPoziceZacatku : 0;
        p.drawLine(QPointF(mapX(z + c->fPoziceOd), mapY(c->fVyskaOd)), QPointF(mapX(z + c->fPoziceDo), mapY(c->fVyskaDo)));
    }
}

} // namespace TerenPrurez
