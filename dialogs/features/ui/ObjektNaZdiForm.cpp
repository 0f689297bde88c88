/*
 * Lets the user edit the objects fixed to the sides of an element: windows, doors and strips.
 * tEditorObjektuNaZdi does the work without widgets, on its own copy Prac, with one chosen side
 * and one current object Aktualni, a pointer into that copy. The form wraps its commands in Akce,
 * which stores the edits into the current object, runs the command and then shows everything anew.
 * Nastav2 loads the element and the list before the dialog is used, and only OKClick copies the
 * result back to the caller's list. The previews and the mouse handlers read the same editor
 * state, so a drag, a typed number and a button take the same path.
 */
#include "dialogs/features/ui/ObjektNaZdiForm.h"

#include <array>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>
#include <QWheelEvent>
#include <cstring>
#include <iterator>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/ui/frMaterialUkazka.h"
#include "core/Barva.h"
#include "core/ConfigDat.h"
#include "core/Chyby.h"
#include "core/FormatySchranky.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"
#include "core/UNIZpravy.h"
#include "core/ui/UNIVstup.h"
#include "core/ui/OznaceniRadku.h"
#include "dialogs/zaklad/ui/frNahled.h"
#include "project/KodyPrvku.h"
#include "canvas/textury/VlastniTextury.h"
#include "project/ObjektHT.h"
#include "project/Projekt.h"
#include "project/prikazy/SchrankaPrvku.h"

namespace {

// Shared by KontrolaStrany and the archive button, so that both refuse a side with the same words.
QString TextZaobleneStrany() { return QStringLiteral("K této straně není možné objekty připojit (kvůli zaoblení)."); }

// Lengths in whole units of 1/10000 m. Absurd stored values are held far from the range of
// the arithmetic, so that sums and products of a few of them cannot overflow.
using tJednotky = int64_t;
// 1e13 units are 1e9 m. That is over 900,000 times below the int64 limit of about 9.2e18, and
// small enough for a double to hold each whole unit exactly.
constexpr double kMaxJednotek = 1e13;

// Rounding to whole units makes lengths comparable with == and <: 0.1 + 0.2 and 0.3 both give
// 3000, though they differ as doubles.
tJednotky NaJednotky(double m) {
    const double j = std::round(m * 10000);
    // Tested before the clamp and the cast: clamp lets NaN through, and casting NaN to an integer
    // is undefined. NaN and infinity count as length 0.
    if (!std::isfinite(j)) return 0;
    return tJednotky(std::clamp(j, -kMaxJednotek, kMaxJednotek));
}
// The way back to metres: 12345 units give 1.2345.
double ZJednotek(tJednotky j) { return double(j) / 10000; }

// One axis of an object's repetitions: start, count, step, overall size.
struct tOsaObjektu {
    // poz is where the first repetition starts and krok the distance between the starts of two
    // neighbours, so repetition c covers poz + c * krok up to that plus celkem.
    tJednotky poz, krok, celkem;
    // At least 1 when filled by OsaX or OsaY, so loops over the repetitions run at least once.
    int32_t pocet;
};

// The horizontal axis in whole units. The count is held between 1 and kMaxOpakovani whatever the
// object stores, which bounds the nested loops that run over it.
tOsaObjektu OsaX(const tObjektNaZdi &o) {
    return {NaJednotky(o.LevyDolniX), NaJednotky(o.KrokX), NaJednotky(o.SirkaObjektuCelkem()),
            std::clamp(o.PocetX, 1, tObjektNaZdi::kMaxOpakovani)};
}
// The vertical counterpart of OsaX. ZarovnejBezKontroly swaps the two to use one calculation for
// all four directions.
tOsaObjektu OsaY(const tObjektNaZdi &o) {
    return {NaJednotky(o.LevyDolniY), NaJednotky(o.KrokY), NaJednotky(o.VyskaObjektuCelkem()),
            std::clamp(o.PocetY, 1, tObjektNaZdi::kMaxOpakovani)};
}

// Whether two repetitions overlap across (touching does not count).
bool Prekryvaji(tJednotky a1, tJednotky a2, tJednotky b1, tJednotky b2) { return a1 < b2 && b1 < a2; }

} // namespace

// --- the editing -----------------------------------------------------------------------------

void tEditorObjektuNaZdi::Nastav(const tObjektHT *prvek, double vyskaStran, const tObjektyNaZdi &objekty) {
    // Starts a new editing session on a copy of the objects; the caller's list stays as it was.
    Prvek = prvek;
    // A height that is NaN or infinite would spoil the preview's range and the alignment, so 2.5 m
    // stands in for it.
    VyskaStran = std::isfinite(vyskaStran) ? vyskaStran : 2.5;
    Prac.KopirujOd(objekty);
    // Aktualni points into Prac, so it is dropped when Prac is refilled.
    Aktualni = nullptr;
    // Comes last, because choosing a side reads Prvek and sorts the new Prac.
    VyberStranu(0);
}

int tEditorObjektuNaZdi::PocetVrcholu() const {
    return Prvek && Prvek->DejPocetCar() > 0 ? std::max(0, int(Prvek->DejPocetBodu(0))) : 0;
}

// Chooses a side and derives its end points, length and usability. A number out of range wraps to
// the other end: with 4 points, -1 gives side 3 and 4 gives side 0. This is what lets the previous
// and next buttons just subtract or add 1.
void tEditorObjektuNaZdi::VyberStranu(int strana) {
    // Sorting can change the indexes, so those taken from Seznam before this call must not be used
    // after it. Aktualni is used on across the sort, which relies on objects keeping their
    // address.
    Prac.Serad();
    const int n = PocetVrcholu();
    if (strana < 0) strana = n - 1;
    if (strana >= n) strana = 0;
    // Both are reset before the early return, so an element with fewer than two points leaves a
    // side that refuses new objects and has no length.
    VybranyBodLze = false;
    DelkaStrany = 0;
    if (n <= 1) {
        // With no points at all, -1 becomes n - 1 = -1 again and passes the test above; max turns
        // it into 0. v1 and v2 keep their former values here, so they may be read only with two or
        // more points.
        VybranyBod = std::max(0, strana);
        return;
    }
    VybranyBod = strana;
    // Side k runs from point k to the next one and the last side closes the outline: with 4
    // points, side 3 goes from point 3 to point 0.
    const int k1 = (strana + 1) % n;
    v1 = Prvek->DejAbsBodCary(0, strana);
    v2 = Prvek->DejAbsBodCary(0, k1);
    // One flagged end is enough to make the side unusable. KontrolaStrany tests the result, and
    // the form shows it by colour, by a dashed line and by disabled buttons.
    VybranyBodLze = !Prvek->DejBodCary(0, strana).v.zp && !Prvek->DejBodCary(0, k1).v.zp;
    const double d = std::hypot(v2.xx - v1.xx, v2.yy - v1.yy);
    // Broken coordinates give length 0, so the preview and the alignment get a finite number.
    DelkaStrany = std::isfinite(d) ? d : 0;
}

// Returns indexes into Prac in its present order. The rows of the form's list are these positions,
// so a row can be turned back into an object only with the same filter setting and before the next
// sort.
std::vector<int> tEditorObjektuNaZdi::Seznam(bool jenTatoStrana) const {
    std::vector<int> r;
    for (int i = 0; i < Prac.Count(); ++i)
        if (!jenTatoStrana || Prac[i].Bod == VybranyBod) r.push_back(i);
    return r;
}

QString tEditorObjektuNaZdi::TextPolozky(int index) const {
    const tObjektNaZdi &o = Prac[index];
    // Sides count from 0 inside and from 1 on screen, so Bod 0 shows as "1: ...". The number is
    // filled in first and the name last, so a percent sign with a digit in the name stays as
    // typed.
    return QStringLiteral("%1: %2").arg(qlonglong(o.Bod) + 1).arg(o.Nazev);
}

// Listed objects against all of them: two on this side out of five give "2/5".
QString tEditorObjektuNaZdi::TextPoctu(bool jenTatoStrana) const {
    return QStringLiteral("%1/%2").arg(Seznam(jenTatoStrana).size()).arg(Prac.Count());
}

// Throws instead of returning a result. The adding methods call it first, so a refused side leaves
// the list untouched and Akce shows the text as a warning.
void tEditorObjektuNaZdi::KontrolaStrany() const {
    if (!VybranyBodLze) throw ExHortana(TextZaobleneStrany());
}

// Makes an object on the chosen side with the preset of its kind: 0 window, 1 door, 2 strip. The
// new object becomes the current one.
tObjektNaZdi &tEditorObjektuNaZdi::PridejNovy(int druh) {
    KontrolaStrany();
    auto o = std::make_unique<tObjektNaZdi>();
    o->Bod = VybranyBod;
    if (druh == 0) NastavOkno(*o);
    if (druh == 1) NastavDvere(*o);
    if (druh == 2) NastavPruh(*o);
    // Taken before the move below, after which o is empty. Prac owns the object from then on, so
    // the pointer and the returned reference last only as long as Prac keeps it.
    tObjektNaZdi *p = o.get();
    Prac.ZmenNazevPodleDruhu(*p, druh);
    Prac.Pridej(std::move(o), druh);
    Aktualni = p;
    return *p;
}

// Adds a copy of an archived object to the chosen side and makes it current. It passes kind 3,
// outside the three presets, as Vloz does.
tObjektNaZdi &tEditorObjektuNaZdi::PridejZArchivu(const tObjektNaZdi &vzor) {
    KontrolaStrany();
    // Through the record, as a paste would: the archived object is never shared.
    TMemoryStream s(Zaznam(vzor));
    auto o = std::make_unique<tObjektNaZdi>();
    o->Get(s);
    // Set after the read, so the object belongs to the side chosen now whatever the record
    // brought.
    o->Bod = VybranyBod;
    // The archived position was meant for another wall, so a fixed start is used: 1.0 m from the
    // left and 0.8 m from the bottom.
    o->LevyDolniX = 1.0;
    o->LevyDolniY = 0.8;
    tObjektNaZdi *p = o.get();
    Prac.Pridej(std::move(o), 3);
    Aktualni = p;
    return *p;
}

// The object written by Put as bytes, to be read back by Get. The clipboard and the copying from
// the archive both use this one form.
QByteArray tEditorObjektuNaZdi::Zaznam(const tObjektNaZdi &o) {
    TMemoryStream s;
    o.Put(s);
    return s.Data();
}

// Adds an object from a clipboard record to the chosen side. The object is read whole into a local
// owner before Prac sees it, so a failed read leaves the list and Aktualni as they were.
tObjektNaZdi &tEditorObjektuNaZdi::Vloz(const QByteArray &zaznam) {
    KontrolaStrany();
    TMemoryStream s(zaznam);
    auto o = std::make_unique<tObjektNaZdi>();
    // Damaged clipboard data are an error of the paste: shown, written to the event log, and
    // nothing is added.
    try {
        o->Get(s);
    } catch (const ExAbort &) {
        // Passed on untouched, as Akce ends quietly on it; this handler stands first so that no
        // message is shown for it.
        throw;
    } catch (const ExHortana &e) {
        UNI::OhlasChybu(e.Zprava());
        // Must leave by an exception: if it returned, the lines below would add the half-read
        // object.
        Abort();
    }
    o->Bod = VybranyBod;
    tObjektNaZdi *p = o.get();
    // A pasted object keeps its name, also an empty one.
    const QString nazev = p->Nazev;
    Prac.Pridej(std::move(o), 3);
    // Written back after Pridej, so nothing the list does to the name on adding can last.
    p->Nazev = nazev;
    Aktualni = p;
    return *p;
}

// Finds the object by its address, not by index, so it works after any sort. A pointer that is not
// in the list, null included, changes nothing.
void tEditorObjektuNaZdi::Odstran(const tObjektNaZdi *o) {
    for (int i = 0; i < Prac.Count(); ++i)
        if (&Prac[i] == o) {
            // Cleared before the object is deleted. Left in place, it would dangle and the next
            // ZobrazObjekt would read freed memory.
            if (Aktualni == o) Aktualni = nullptr;
            Prac.Smaz(i);
            return;
        }
}

// The window preset. The widths of the outer frame are left alone, as are the entered bar
// positions and the remaining materials, so turning a door into a window keeps them.
void tEditorObjektuNaZdi::NastavOkno(tObjektNaZdi &o) {
    o.Sirka = 1.2;
    o.Vyska = 1.4;
    // Only raises the object: one at 0 goes up to 0.8 m, one at 1.1 m stays there.
    o.LevyDolniY = std::max(o.LevyDolniY, 0.8);
    o.VyplnMaterial.SetBarva(152, 0, 0);
    o.RamTloustka = 0.01;
    o.VnitrekHloubka = 0.15;
    // A sill left see-through by the door preset gets its colour back.
    if (o.VnitrekMaterialDole.Srafy == 1 && o.VnitrekMaterialDole.Barva2Bgra == 0) o.VnitrekMaterialDole.Srafy = 0;
    // An edge of 8 cm all round and one bar of 5 cm: in a width of 1.2 m this leaves 1.2 - 0.16 =
    // 1.04 m, and with the bar in the middle two panes of (1.04 - 0.05) / 2 = 0.495 m.
    o.PrickyTloustkaVlevo = o.PrickyTloustkaVpravo = o.PrickyTloustkaNahore = o.PrickyTloustkaDole = 0.08;
    o.PrickyTloustkaSvisle = o.PrickyTloustkaVodorovne = 0.05;
    o.PrickyPocetSvislych = 1;
    o.PrickyPocetVodorovnych = 0;
    o.PudorysZnazornit = zopAutomaticky;
}

// The door preset. Like the window's it fixes the size, but it sets the bottom to the floor
// whatever it was before.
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
    // The bars keep a thickness though their count is 0, so that raising the count later shows
    // bars at once.
    o.PrickyTloustkaSvisle = o.PrickyTloustkaVodorovne = 0.05;
    o.PrickyPocetSvislych = o.PrickyPocetVodorovnych = 0;
    o.PudorysZnazornit = zopAutomaticky;
}

// The strip preset makes a flat area: no frame, no recess, no edges and no bars. Size, position
// and fill stay those of the object, since a strip has no usual size.
void tEditorObjektuNaZdi::NastavPruh(tObjektNaZdi &o) {
    o.RamSirkaVlevo = o.RamSirkaVpravo = o.RamSirkaNahore = o.RamSirkaDole = 0;
    o.VnitrekHloubka = 0;
    o.PrickyTloustkaVlevo = o.PrickyTloustkaVpravo = o.PrickyTloustkaNahore = o.PrickyTloustkaDole = 0;
    o.PrickyTloustkaSvisle = o.PrickyTloustkaVodorovne = 0.05;
    o.PrickyPocetSvislych = o.PrickyPocetVodorovnych = 0;
    // Unlike the window and the door, a strip is set not to be shown in the plan.
    o.PudorysZnazornit = zopNezobrazit;
}

// Aligns or stretches the current object and returns the text of a warning. An empty text means
// that it moved, or that there is no current object.
QString tEditorObjektuNaZdi::Zarovnej(tSmer smer, bool roztahnout) {
    if (!Aktualni) return {};
    const tObjektNaZdi &o = *Aktualni;
    // Reads the position and size through the reference, so the second call sees what
    // ZarovnejBezKontroly has changed. Comparing whole units keeps differences too small to show
    // from counting as a move.
    const auto poloha = [&o] {
        return std::array<tJednotky, 4>{NaJednotky(o.LevyDolniX), NaJednotky(o.LevyDolniY), NaJednotky(o.Sirka), NaJednotky(o.Vyska)};
    };
    const auto pred = poloha();
    const QString varovani = ZarovnejBezKontroly(smer, roztahnout);
    if (!varovani.isEmpty() || poloha() != pred) return varovani;
    return roztahnout ? QStringLiteral("Objekt už sahá až k dalšímu objektu nebo ke kraji strany.")
                      : QStringLiteral("Objekt už je zarovnán k dalšímu objektu nebo ke kraji strany.");
}

// Needs a current object; Zarovnej checks that. F is the room measured from one edge of a
// repetition to the nearest obstacle or to the side's border, the smallest over all repetitions,
// because they all move or grow by the same amount. Each refusal returns before anything is
// written, so the object then stays as it was.
QString tEditorObjektuNaZdi::ZarovnejBezKontroly(tSmer smer, bool roztahnout) {
    tObjektNaZdi &o = *Aktualni;
    const bool vodorovne = smer == smVlevo || smer == smVpravo;
    const bool kKonci = smer == smVpravo || smer == smNahoru;
    // A is the axis the object moves along and B the one across it. The four directions thus need
    // only two branches: towards the end and towards the start.
    const tOsaObjektu A = vodorovne ? OsaX(o) : OsaY(o), B = vodorovne ? OsaY(o) : OsaX(o);
    const tJednotky konec = NaJednotky(vodorovne ? DelkaStrany : VyskaStran);
    // ram1 and ram2 are the frame parts at the start and at the end of the axis. F covers the
    // whole object, while the stored width and height exclude the frame, so both are subtracted
    // when stretching.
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
        // Only other objects on the same side can stand in the way. The object's own side counts
        // here, not the one chosen in the editor.
        if (&p == &o || p.Bod != o.Bod) continue;
        prekazky.push_back({vodorovne ? OsaX(p) : OsaY(p), vodorovne ? OsaY(p) : OsaX(p)});
    }
    // Tells whether repetition r of the object and pr of the obstacle meet across the movement. A
    // window above a door does not stop the door from moving sideways, even when their edges
    // touch.
    auto vRade = [&B](const tPrekazka &p, int32_t r, int32_t pr) {
        const tJednotky b1 = B.poz + r * B.krok, q1 = p.b.poz + pr * p.b.krok;
        return Prekryvaji(b1, b1 + B.celkem, q1, q1 + p.b.celkem);
    };
    tJednotky F;
    if (kKonci) {
        // Standing past the side's end, it has no room to go further.
        if (A.poz >= konec) return nemisto;
        // Example: side 5 m, object at 1 m and 1.2 m wide, obstacle starting at 4 m. F starts at
        // 40000 and the obstacle cuts it to 30000. Aligning gives 10000 + 30000 - 12000 = 28000,
        // so the object starts at 2.8 m and ends at 4 m; stretching gives it a width of 3 m.
        F = konec - A.poz;
        // A stretched repetition may reach only to the start of the next one: with a step of 1.5 m
        // the whole size stops at 1.5 m. Aligning needs no such limit, as the repetitions move
        // together.
        if (roztahnout && A.pocet >= 2) F = std::min(F, A.krok);
        for (int32_t r = 0; r < B.pocet; ++r)
            for (int32_t c = 0; c < A.pocet; ++c) {
                const tJednotky zac = A.poz + c * A.krok;
                // A repetition that starts beyond the end sets no limit, and the ones after it are
                // skipped with it.
                if (zac >= konec) break;
                F = std::min(F, konec - zac);
                for (const tPrekazka &p : prekazky)
                    for (int32_t pr = 0; pr < p.b.pocet; ++pr) {
                        if (!vRade(p, r, pr)) continue;
                        for (int32_t pc = 0; pc < p.a.pocet; ++pc) {
                            const tJednotky q = p.a.poz + pc * p.a.krok;
                            // Only an obstacle that starts at or after this repetition's start
                            // limits it. One that starts before it is passed over, even if the two
                            // overlap.
                            if (q >= zac) F = std::min(F, q - zac);
                        }
                    }
            }
        if (!roztahnout) {
            // F is the room for the whole object from its present start. Less than its size would
            // mean moving backwards, away from the wanted direction.
            if (F < A.celkem) return nemisto;
            const tJednotky nova = A.poz + F - A.celkem;
            (vodorovne ? o.LevyDolniX : o.LevyDolniY) = ZJednotek(nova);
        } else {
            // Equality is allowed and gives an opening of size 0 with just the frame left.
            if (F < ram1 + ram2) return mensi;
            (vodorovne ? o.Sirka : o.Vyska) = ZJednotek(F - ram1 - ram2);
        }
        return {};
    }
    // The mirrored case: F is now measured from the side's start to the far edge of the last
    // repetition. If even that edge is not past the start, there is nowhere to go.
    F = A.poz + (A.pocet - 1) * A.krok + A.celkem;
    if (F <= 0) return nemisto;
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
                        // The mirrored rule: an obstacle counts only if it ends at or before this
                        // repetition's far edge, and the room is the distance between the two
                        // edges.
                        if (q <= prava) F = std::min(F, prava - q);
                    }
                }
        }
    // How far the start moves back. Object at 3 m, 1.2 m wide, obstacle ending at 2 m: F = 42000 -
    // 20000 = 22000, H = 10000, new start 2 m. When stretching, H can be negative: with two
    // repetitions and a step of 1 m, F is 10000 and H is -2000, so the start moves to 3.2 m and
    // the far edge stays at 4.2 m.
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

// Centres the whole row or column of repetitions on the side, without regard to other objects.
// Returns a text only when the object was already there.
QString tEditorObjektuNaZdi::Vystred(bool vodorovne) {
    if (!Aktualni) return {};
    tObjektNaZdi &o = *Aktualni;
    const tOsaObjektu A = vodorovne ? OsaX(o) : OsaY(o);
    const tJednotky E = NaJednotky(vodorovne ? DelkaStrany : VyskaStran);
    // The extent from the first start to the last end: 1.2 m wide, 2 repetitions, step 2 m give
    // 12000 + 20000 = 32000. On a side of 5 m the row then starts at (50000 - 32000) / 2 = 9000,
    // which is 0.9 m.
    const tJednotky T = A.celkem + (A.pocet - 1) * A.krok;
    double &poloha = vodorovne ? o.LevyDolniX : o.LevyDolniY;
    const tJednotky pred = NaJednotky(poloha);
    // A row longer than the side cannot be centred inside it and starts at 0 instead of at a
    // negative position.
    poloha = T > E ? 0.0 : std::round(double(E - T) / 2) / 10000;
    if (NaJednotky(poloha) != pred) return {};
    return vodorovne ? QStringLiteral("Objekt už je vodorovně na středu strany.")
                     : QStringLiteral("Objekt už je svisle na středu strany.");
}

// Finds the object under a point given in metres along the chosen side and above its bottom. The
// borders belong to the object, and where objects overlap the first in the list wins. Null means
// an empty place, which the right click uses to clear the choice.
tObjektNaZdi *tEditorObjektuNaZdi::NajdiObjektNaPozici(double x, double y) {
    const tJednotky X = NaJednotky(x), Y = NaJednotky(y);
    for (int i = 0; i < Prac.Count(); ++i) {
        tObjektNaZdi &o = Prac[i];
        if (o.Bod != VybranyBod) continue;
        // Only the limited repetition counts are taken from these two; the positions are worked
        // out from the stored metres below.
        const tOsaObjektu A = OsaX(o), B = OsaY(o);
        // Each bound is rounded on its own, as the dialog shows it.
        for (int32_t r = 0; r < B.pocet; ++r) {
            const tJednotky y1 = NaJednotky(o.LevyDolniY + r * o.KrokY);
            const tJednotky y2 = NaJednotky(o.LevyDolniY + r * o.KrokY + o.VyskaObjektuCelkem());
            if (Y < y1 || Y > y2) continue;
            for (int32_t c = 0; c < A.pocet; ++c) {
                // Rounding the finished sum can differ from adding rounded steps: a step of
                // 0.33333 m taken 3 times is 0.99999 m and gives 10000, while three rounded steps
                // give 9999.
                const tJednotky x1 = NaJednotky(o.LevyDolniX + c * o.KrokX);
                const tJednotky x2 = NaJednotky(o.LevyDolniX + c * o.KrokX + o.SirkaObjektuCelkem());
                if (X >= x1 && X <= x2) return &o;
            }
        }
    }
    return nullptr;
}

// Finds the side nearest to a point of the plan, or -1 if none lies within the tolerance. At a
// corner shared by two sides at the same distance the lower number wins, as only a smaller
// distance replaces the best one.
int tEditorObjektuNaZdi::NajdiStranu(const tBod &bod, double tolerance) const {
    const int n = PocetVrcholu();
    // Written as a negated comparison, so that a NaN tolerance is refused together with a negative
    // one.
    if (n < 2 || !Prvek || !(tolerance >= 0)) return -1;
    int nejlepsi = -1;
    double nejmensi = 0;
    for (int k = 0; k < n; ++k) {
        const tBod a = Prvek->DejAbsBodCary(0, k), b = Prvek->DejAbsBodCary(0, (k + 1) % n);
        const double dx = b.xx - a.xx, dy = b.yy - a.yy, d2 = dx * dx + dy * dy;
        // The place of the nearest point along the side, 0 at its start and 1 at its end. A side
        // of zero length uses its start, which avoids a division by zero.
        double t = d2 > 0 ? ((bod.xx - a.xx) * dx + (bod.yy - a.yy) * dy) / d2 : 0;
        // Keeps the nearest point on the side itself: for a side from (0, 0) to (4, 0) and the
        // point (5, 0), t is 1.25, becomes 1, and the distance is 1 and not 0.
        t = std::clamp(t, 0.0, 1.0);
        const double d = std::hypot(bod.xx - (a.xx + t * dx), bod.yy - (a.yy + t * dy));
        if (!std::isfinite(d) || d > tolerance) continue;
        if (nejlepsi < 0 || d < nejmensi) {
            nejlepsi = k;
            nejmensi = d;
        }
    }
    return nejlepsi;
}

// One step up or down from the number in an edit, as text for that edit. Adding in whole units
// keeps repeated steps exact: 1.25 with a step of 0.1 gives 12500 + 1000 = 13500, so 1.35. The
// result may be negative; UlozDoObjektu raises it to 0 where a size is meant.
QString tEditorObjektuNaZdi::Krok(const QString &text, double krok, int smer) {
    const tJednotky v = NaJednotky(UNI::VyrazNaDouble(text)) + (smer >= 0 ? 1 : -1) * NaJednotky(krok);
    return UNI::KratkyTvarCisla(ZJednotek(std::clamp<tJednotky>(v, -tJednotky(kMaxJednotek), tJednotky(kMaxJednotek))));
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
    // Names under the icons can be longer than a cell, so they may break into more lines.
    Grid->setWordWrap(true);
    // "Použít" takes the current object: the archive shows it marked.
    UNI::OznaceniNaAktualnimRadku(Grid);
    // The rows are added in the order of the archive, and vyb_Index is a row number, so this list
    // must not be sorted or filtered on its own.
    for (const tObjektyNaZdiArchiv::tPolozka &p : archiv.Polozky)
        Grid->addItem(new QListWidgetItem(QIcon(Nahled(p.Objekt, kBunka)), p.Objekt.Nazev));
    l->addWidget(Grid);
    auto *tl = new QHBoxLayout;
    tl->addStretch();
    aPouzit = new QPushButton(QStringLiteral("&Použít"), this);
    aZavrit = new QPushButton(QStringLiteral("&Zavřít"), this);
    tl->addWidget(aPouzit);
    tl->addWidget(aZavrit);
    l->addLayout(tl);
    if (Grid->count() > 0) Grid->setCurrentRow(0);
    // Set by hand, since the first row was chosen before the signal below was connected. With an
    // empty archive the button stays disabled.
    aPouzit->setEnabled(Grid->currentRow() >= 0);
    connect(Grid, &QListWidget::currentRowChanged, this, [this](int r) { aPouzit->setEnabled(r >= 0); });
    connect(Grid, &QListWidget::itemDoubleClicked, this, [this] { Pouzit(); });
    connect(aPouzit, &QPushButton::clicked, this, [this] { Pouzit(); });
    connect(new QShortcut(QKeySequence(Qt::Key_F9), this), &QShortcut::activated, this, [this] { Pouzit(); });
    connect(aZavrit, &QPushButton::clicked, this, [this] { done(ModalniVysledek::mrCancel); });
    resize(560, 420);
}

// The double click, the button and F9 all end here. F9 works also with an empty archive, hence the
// tests. vyb_Index has a meaning only after the window has closed with mrOk.
void TObjektyNaZdiArchivFrmForm::Pouzit() {
    const int r = Grid->currentRow();
    if (!aPouzit->isEnabled() || r < 0 || r >= Grid->count()) return;
    vyb_Index = r;
    done(ModalniVysledek::mrOk);
}

// Draws a small picture of an archived object: the outer outline, the opening inside the frame and
// the panes. Values that cannot be drawn end the drawing early and leave what is already there.
QPixmap TObjektyNaZdiArchivFrmForm::Nahled(const tObjektNaZdi &o, int velikost) {
    QPixmap pm(velikost, velikost);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 0));
    const double okraj = velikost / 20.0, vnitrek = velikost - 2 * okraj;
    // At least 0.1 m each way, so that the scale below does not divide by zero.
    const double W = std::max(0.1, o.SirkaObjektuCelkem()), H = std::max(0.1, o.VyskaObjektuCelkem());
    // The smaller scale fits both ways. For 96 pixels the margins leave 86.4, and an object of 1.2
    // by 1.4 m gets min(72, 61.7), so 61.7 pixels to a metre.
    const double m = std::min(vnitrek / W, vnitrek / H);
    // An infinite size brings the scale to 0; the picture then stays white.
    if (!std::isfinite(m) || !(m > 0)) return pm;
    // Metres to pixels about the object's middle, y upward.
    const auto obd = [&](double x1, double y1, double x2, double y2) {
        // cx is the pixel of the object's left edge and cy of its bottom edge. Pixels grow
        // downward, so the upper value y2 gives the rectangle's top.
        const double cx = velikost / 2.0 - W / 2 * m, cy = velikost / 2.0 + H / 2 * m;
        const QRectF r(QPointF(cx + x1 * m, cy - y2 * m), QPointF(cx + x2 * m, cy - y1 * m));
        // Leaves out rectangles with no width or height, such as an opening of size 0.
        if (r.isValid()) p.drawRect(r);
    };
    obd(0, 0, o.SirkaObjektuCelkem(), o.VyskaObjektuCelkem());
    const double xl = o.RamSirkaVlevo, yb = o.RamSirkaDole;
    obd(xl, yb, xl + o.Sirka, yb + o.Vyska);
    // The room for panes and bars, inside the edges of the fill.
    const double Fw = o.Sirka - o.PrickyTloustkaVlevo - o.PrickyTloustkaVpravo;
    const double Fh = o.Vyska - o.PrickyTloustkaNahore - o.PrickyTloustkaDole;
    const int32_t nv = std::clamp(o.PrickyPocetSvislych, 0, tObjektNaZdi::kMaxPricek);
    const int32_t nh = std::clamp(o.PrickyPocetVodorovnych, 0, tObjektNaZdi::kMaxPricek);
    // If the bars fill the whole opening there is no pane to draw. The negated form stops on NaN
    // as well.
    if (!(Fw > nv * o.PrickyTloustkaSvisle) || !(Fh > nh * o.PrickyTloustkaVodorovne)) return pm;
    const auto px = ObjektyNaZdi::PoziceProcek(nv, o.PrickyTloustkaSvisle, Fw, o.PrickyPoziceSvisle);
    const auto py = ObjektyNaZdi::PoziceProcek(nh, o.PrickyTloustkaVodorovne, Fh, o.PrickyPoziceVodorovne);
    const double ix = xl + o.PrickyTloustkaVlevo, iy = yb + o.PrickyTloustkaDole;
    for (size_t j = 0; j < py.size(); ++j)
        for (size_t i = 0; i < px.size(); ++i) {
            // Pane i starts one bar's thickness after the end of the pane before it, px[i - 1],
            // and ends at px[i]. The first starts at 0. The same goes for the rows.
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
    auto *gStranaL = new QVBoxLayout(gStrana);
    auto *ls = new QHBoxLayout;
    gStranaL->addLayout(ls);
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
    frNahledRodic = new TfrNahledFrame(gStrana);
    frNahledRodic->setObjectName(QStringLiteral("frNahledRodic"));
    gStranaL->addWidget(frNahledRodic, 1);
    levy->addWidget(gStrana);
    gNahledRodic = gStrana;

    auto *gSeznam = new QGroupBox(QStringLiteral("Seznam vytvořených objektů:"), pHlavni);
    auto *lSeznam = new QVBoxLayout(gSeznam);
    eObjekty = new QListWidget(gSeznam);
    eObjekty->setObjectName(QStringLiteral("eObjekty"));
    UNI::OznaceniNaAktualnimRadku(eObjekty);
    eObjektyInfo = new QLabel(gSeznam);
    eObjektyJenTato = new QCheckBox(QStringLiteral("&Jen tato strana"), gSeznam);
    eObjektyJenTato->setObjectName(QStringLiteral("eObjektyJenTato"));
    // Checked before its signal is connected further down; otherwise Akce would run while most of
    // the widgets do not exist yet.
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
    aNoveOkno = tlacitko(pHlavni, lNove, QStringLiteral("O&kno"), QStringLiteral("Přidat nové okno"));
    aNoveDvere = tlacitko(pHlavni, lNove, QStringLiteral("&Dveře"), QStringLiteral("Přidat nové dveře"));
    aNovyPruh = tlacitko(pHlavni, lNove, QStringLiteral("&Pruh"),
                         QStringLiteral("Přidat nový pruh na fasádě (dlaždičky apod.)"));
    aZArchivu = tlacitko(pHlavni, lNove, QStringLiteral("Z &archivu..."),
                         QStringLiteral("Vložit okno, dveře či pruh z archivu připravených objektů"));
    auto *lSchranka = new QHBoxLayout;
    levy->addLayout(lSchranka);
    aVyjmout = tlacitko(pHlavni, lSchranka, QStringLiteral("V&yjmout"), QStringLiteral("Vyjmout do schránky"));
    aKopirovat = tlacitko(pHlavni, lSchranka, QStringLiteral("Kop&írovat"), QStringLiteral("Kopírovat do schránky"));
    aVlozit = tlacitko(pHlavni, lSchranka, QStringLiteral("&Vložit"), QStringLiteral("Vložit ze schránky"));
    aOdstranitObj = tlacitko(pHlavni, lSchranka, QStringLiteral("Od&stranit"), QStringLiteral("Odstranit označený objekt"));

    auto *stred = new QVBoxLayout;
    h->addLayout(stred, 1);
    auto *gNahledStrana = new QGroupBox(QStringLiteral("Náhled vybrané strany:"), pHlavni);
    auto *lNahledStrana = new QVBoxLayout(gNahledStrana);
    frNahledStrana = new TfrNahledFrame(gNahledStrana);
    frNahledStrana->setObjectName(QStringLiteral("frNahledStrana"));
    frNahledStrana->NastavMrizku(true);
    frNahledStrana->PaintBox->setMinimumSize(320, 200);
    // MysStrany sets the cursor as the pointer passes, so moves without a pressed button must
    // arrive too.
    frNahledStrana->PaintBox->setMouseTracking(true);
    lNahledStrana->addWidget(frNahledStrana);
    stred->addWidget(gNahledStrana, 2);
    auto *gNahledObjekt = new QGroupBox(QStringLiteral("Náhled aktuálního objektu:"), pHlavni);
    auto *lNahledObjekt = new QVBoxLayout(gNahledObjekt);
    frNahledObjekt = new TfrNahledFrame(gNahledObjekt);
    frNahledObjekt->setObjectName(QStringLiteral("frNahledObjekt"));
    lNahledObjekt->addWidget(frNahledObjekt);
    stred->addWidget(gNahledObjekt, 1);

    auto *pravy = new QVBoxLayout;
    h->addLayout(pravy);
    Pages = new QTabWidget(pHlavni);
    // Every tab in sight with its whole name: no scroll arrows, no elided names.
    Pages->setUsesScrollButtons(false);
    Pages->setElideMode(Qt::ElideNone);
    Pages->setObjectName(QStringLiteral("Pages"));
    pravy->addWidget(Pages);
    auto edit = [](QWidget *rodic, const char *jmeno) {
        auto *e = new QLineEdit(rodic);
        e->setObjectName(QLatin1String(jmeno));
        return e;
    };
    // A length edit with its up-down buttons, stepping by krok metres.
    auto delka = [this, &edit](QWidget *rodic, const char *jmeno, double krok, QLineEdit *&cil) {
        cil = edit(rodic, jmeno);
        auto *radek = new QWidget(rodic);
        auto *l = new QHBoxLayout(radek);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(1);
        l->addWidget(cil, 1);
        QLineEdit *e = cil;
        for (const int smer : {1, -1}) {
            auto *b = new QToolButton(radek);
            b->setArrowType(smer > 0 ? Qt::UpArrow : Qt::DownArrow);
            // The buttons are named after their edit: eSirka gets eSirkaNahoru and eSirkaDolu.
            b->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(jmeno), smer > 0 ? QStringLiteral("Nahoru")
                                                                                    : QStringLiteral("Dolu")));
            b->setAutoRepeat(true);
            // Without focus of its own, the button does not take it from the edit, so a click
            // causes no editingFinished before the step is made.
            b->setFocusPolicy(Qt::NoFocus);
            connect(b, &QToolButton::clicked, this, [this, e, krok, smer] { KrokEditu(e, krok, smer); });
            l->addWidget(b);
        }
        cil->installEventFilter(this);
        // eventFilter knows a length edit by its entry here and takes the step for the wheel and
        // the arrow keys from it. The entry and the filter installed above are needed together.
        fKroky.insert(cil, krok);
        return radek;
    };
    // A page holds up to four material frames beside the window's own buttons: each button's
    // caption underlines a letter of its own on its page.
    auto material = [this](QWidget *rodic, const QString &text, tMaterial *m, const QString &tlacitko) {
        auto *g = new QGroupBox(text, rodic);
        auto *l = new QVBoxLayout(g);
        auto *fr = new TfrMaterialUkazkaFrame(g);
        fr->btnMaterial->setText(tlacitko);
        // The frame edits a material of Pom, not of an object, so its pointer stays good whichever
        // object is current or deleted. ZobrazObjekt copies the object's materials into Pom and
        // UlozDoObjektu copies them back.
        fr->Nastav(m);
        // The empty command is enough: Akce itself stores the changed material and refreshes the
        // previews.
        fr->PoZmene = [this] { Akce([] {}); };
        l->addWidget(fr);
        frMaterialy.push_back(fr);
        return g;
    };

    auto *pgZakl = new QWidget;
    auto *f = new QFormLayout(pgZakl);
    eBod = edit(pgZakl, "eBod");
    eBod->setReadOnly(true);
    eNazev = edit(pgZakl, "eNazev");
    ePocetX = new QSpinBox(pgZakl);
    ePocetY = new QSpinBox(pgZakl);
    // The ranges are set before valueChanged is connected: raising the value from 0 to 1 here
    // would otherwise start Akce in a half-built window.
    for (QSpinBox *s : {ePocetX, ePocetY}) s->setRange(1, tObjektNaZdi::kMaxOpakovani);
    f->addRow(QStringLiteral("Strana číslo:"), eBod);
    f->addRow(QStringLiteral("Název objektu:"), eNazev);
    f->addRow(QStringLiteral("Odsazení zleva:"), delka(pgZakl, "eLevyDolniX", 0.1, eLevyDolniX));
    f->addRow(QStringLiteral("Odsazení zdola:"), delka(pgZakl, "eLevyDolniY", 0.1, eLevyDolniY));
    f->addRow(QStringLiteral("Počet vodorovně:"), ePocetX);
    f->addRow(QStringLiteral("Počet svisle:"), ePocetY);
    f->addRow(QStringLiteral("Šířka:"), delka(pgZakl, "eSirka", 0.1, eSirka));
    f->addRow(QStringLiteral("Výška:"), delka(pgZakl, "eVyska", 0.1, eVyska));
    f->addRow(QStringLiteral("Krok vodorovně:"), delka(pgZakl, "eKrokX", 0.1, eKrokX));
    f->addRow(QStringLiteral("Krok svisle:"), delka(pgZakl, "eKrokY", 0.1, eKrokY));
    f->addRow(material(pgZakl, QStringLiteral("Výplň"), &Pom.VyplnMaterial, QStringLiteral("&Materiál...")));
    Pages->addTab(pgZakl, QStringLiteral("Základní vlastnosti"));

    auto *pgRam = new QWidget;
    auto *fRam = new QFormLayout(pgRam);
    fRam->addRow(QStringLiteral("Šířka rámu vlevo:"), delka(pgRam, "eRamSirkaVlevo", 0.01, eRamSirkaVlevo));
    fRam->addRow(QStringLiteral("Šířka rámu nahoře:"), delka(pgRam, "eRamSirkaNahore", 0.01, eRamSirkaNahore));
    fRam->addRow(QStringLiteral("Šířka rámu vpravo:"), delka(pgRam, "eRamSirkaVpravo", 0.01, eRamSirkaVpravo));
    fRam->addRow(QStringLiteral("Šířka rámu dole:"), delka(pgRam, "eRamSirkaDole", 0.01, eRamSirkaDole));
    fRam->addRow(QStringLiteral("Tloušťka rámu:"), delka(pgRam, "eRamTloustka", 0.01, eRamTloustka));
    auto *poznamka = new QLabel(
        QStringLiteral("Případný rám není zahrnut v šířce a výšce objektu - rozměry objektu se o něj zvětší."), pgRam);
    poznamka->setWordWrap(true);
    fRam->addRow(poznamka);
    auto *gridRam = new QGridLayout;
    gridRam->addWidget(material(pgRam, QStringLiteral("Vlevo"), &Pom.RamMaterialVlevo, QStringLiteral("&Materiál...")), 0, 0);
    gridRam->addWidget(material(pgRam, QStringLiteral("Vpravo"), &Pom.RamMaterialVpravo, QStringLiteral("Mater&iál...")), 0, 1);
    gridRam->addWidget(material(pgRam, QStringLiteral("Nahoře"), &Pom.RamMaterialNahore, QStringLiteral("Ma&teriál...")), 1, 0);
    gridRam->addWidget(material(pgRam, QStringLiteral("Dole"), &Pom.RamMaterialDole, QStringLiteral("Materiá&l...")), 1, 1);
    fRam->addRow(gridRam);
    Pages->addTab(pgRam, QStringLiteral("Rám"));

    auto *pgVnitrek = new QWidget;
    auto *fVnitrek = new QFormLayout(pgVnitrek);
    fVnitrek->addRow(QStringLiteral("Zapuštění objektu:"), delka(pgVnitrek, "eVnitrekHloubka", 0.01, eVnitrekHloubka));
    auto *gridVnitrek = new QGridLayout;
    // This array and the four below go by the same index: left, right, top, bottom. A change of
    // order has to be made in all of them.
    const QString strany[4] = {QStringLiteral("Vlevo"), QStringLiteral("Vpravo"), QStringLiteral("Nahoře"),
                               QStringLiteral("Dole")};
    tMaterial *vnitrek[4] = {&Pom.VnitrekMaterialVlevo, &Pom.VnitrekMaterialVpravo, &Pom.VnitrekMaterialNahore,
                             &Pom.VnitrekMaterialDole};
    // Addresses of the member pointers, because the check boxes are created only in the loop that
    // follows.
    QCheckBox **dle[4] = {&eVnitrekDleStavbyVlevo, &eVnitrekDleStavbyVpravo, &eVnitrekDleStavbyNahore,
                          &eVnitrekDleStavbyDole};
    // Each with a letter of its own: the four boxes and the four buttons share their words.
    const QString dleTexty[4] = {QStringLiteral("Vlevo &materiál dle prvku"), QStringLiteral("Vpravo mater&iál dle prvku"),
                                 QStringLiteral("Nahoře ma&teriál dle prvku"), QStringLiteral("Dole materiál dle prvk&u")};
    const QString tlacitkaTexty[4] = {QStringLiteral("Mat&eriál..."), QStringLiteral("Materi&ál..."),
                                      QStringLiteral("Mate&riál..."), QStringLiteral("Materiá&l...")};
    for (int i = 0; i < 4; ++i) {
        auto *box = new QWidget(pgVnitrek);
        auto *l = new QVBoxLayout(box);
        l->setContentsMargins(0, 0, 0, 0);
        *dle[i] = new QCheckBox(dleTexty[i], box);
        QGroupBox *g = material(box, strany[i], vnitrek[i], tlacitkaTexty[i]);
        l->addWidget(*dle[i]);
        l->addWidget(g);
        // The wall's own material needs no frame of its own.
        connect(*dle[i], &QCheckBox::toggled, g, [g](bool dleStavby) { g->setEnabled(!dleStavby); });
        connect(*dle[i], &QCheckBox::toggled, this, [this] { Akce([] {}); });
        // The first two go to the upper row and the last two to the lower one: i = 2 gives row 1,
        // column 0.
        gridVnitrek->addWidget(box, i / 2, i % 2);
    }
    fVnitrek->addRow(gridVnitrek);
    Pages->addTab(pgVnitrek, QStringLiteral("Zapuštění"));

    auto *pgPricky = new QWidget;
    auto *fPricky = new QFormLayout(pgPricky);
    fPricky->addRow(QStringLiteral("Šířka okraje vlevo:"), delka(pgPricky, "ePrickyTloustkaVlevo", 0.01, ePrickyTloustkaVlevo));
    fPricky->addRow(QStringLiteral("Šířka okraje vpravo:"),
                    delka(pgPricky, "ePrickyTloustkaVpravo", 0.01, ePrickyTloustkaVpravo));
    fPricky->addRow(QStringLiteral("Šířka okraje nahoře:"),
                    delka(pgPricky, "ePrickyTloustkaNahore", 0.01, ePrickyTloustkaNahore));
    fPricky->addRow(QStringLiteral("Šířka okraje dole:"), delka(pgPricky, "ePrickyTloustkaDole", 0.01, ePrickyTloustkaDole));
    fPricky->addRow(QStringLiteral("Šířka svislých příček:"),
                    delka(pgPricky, "ePrickyTloustkaSvisle", 0.01, ePrickyTloustkaSvisle));
    fPricky->addRow(QStringLiteral("Šířka vodorovných příček:"),
                    delka(pgPricky, "ePrickyTloustkaVodorovne", 0.01, ePrickyTloustkaVodorovne));
    ePrickyPocetSvislych = new QSpinBox(pgPricky);
    ePrickyPocetVodorovnych = new QSpinBox(pgPricky);
    for (QSpinBox *s : {ePrickyPocetSvislych, ePrickyPocetVodorovnych}) s->setRange(0, tObjektNaZdi::kMaxPricek);
    fPricky->addRow(QStringLiteral("Počet svislých příček:"), ePrickyPocetSvislych);
    fPricky->addRow(QStringLiteral("Počet vodorovných příček:"), ePrickyPocetVodorovnych);
    ePrickyPoziceSvislych = edit(pgPricky, "ePrickyPoziceSvislych");
    ePrickyPoziceVodorovnych = edit(pgPricky, "ePrickyPoziceVodorovnych");
    const QString napovedaPozic = QStringLiteral(
        "Zadejte pozice %1 příček (pokud je nezadáte, příčky budou rozmístěny rovnoměrně). Pozice se zadávají v "
        "procentech, např. \"33,3; 66,7\". Desetinný oddělovač a oddělovač jednotlivých hodnot je závislý na "
        "nastavení vašeho počítače.");
    ePrickyPoziceSvislych->setToolTip(napovedaPozic.arg(QStringLiteral("svislých")));
    ePrickyPoziceVodorovnych->setToolTip(napovedaPozic.arg(QStringLiteral("vodorovných")));
    fPricky->addRow(QStringLiteral("Pozice svislých příček:"), ePrickyPoziceSvislych);
    fPricky->addRow(QStringLiteral("Pozice vodorovných příček:"), ePrickyPoziceVodorovnych);
    auto *lPrickyMat = new QHBoxLayout;
    lPrickyMat->addWidget(material(pgPricky, QStringLiteral("Vnější okraj"), &Pom.PrickyMaterialVnejsi, QStringLiteral("&Materiál...")));
    lPrickyMat->addWidget(material(pgPricky, QStringLiteral("Vnitřní příčky"), &Pom.PrickyMaterialVnitrni, QStringLiteral("Mater&iál...")));
    fPricky->addRow(lPrickyMat);
    Pages->addTab(pgPricky, QStringLiteral("Příčky a okraje výplně"));

    auto *pgPudorys = new QWidget;
    auto *lPudorys = new QVBoxLayout(pgPudorys);
    // Builds a group of radio buttons whose ids count from 0 in the order of the texts. These ids
    // are what the object stores, so the order of the texts must not change.
    auto skupina = [this, pgPudorys, lPudorys](const QString &titulek, std::initializer_list<QString> polozky) {
        auto *g = new QGroupBox(titulek, pgPudorys);
        auto *l = new QVBoxLayout(g);
        auto *bg = new QButtonGroup(g);
        int id = 0;
        for (const QString &t : polozky) {
            auto *r = new QRadioButton(t, g);
            bg->addButton(r, id++);
            l->addWidget(r);
        }
        // idClicked comes only from a click, not from setChecked, so showing an object does not
        // set off an action.
        connect(bg, &QButtonGroup::idClicked, this, [this] { Akce([] {}); });
        lPudorys->addWidget(g);
        return bg;
    };
    ePudorysZnazornit = skupina(QStringLiteral("Zobrazení v půdorysu:"),
                                {QStringLiteral("automati&cky (podle výšky)"), QStringLiteral("&zobrazovat"),
                                 QStringLiteral("nezo&brazovat")});
    ePudorysSmerOteviraniDveri =
        skupina(QStringLiteral("Dveře - směr otevírání:"), {QStringLiteral("dovn&itř"), QStringLiteral("v&en")});
    ePudorysZpusobOteviraniDveri =
        skupina(QStringLiteral("Dveře - způsob otevírání:"),
                {QStringLiteral("&žádné"), QStringLiteral("otočné, &levé dveře"), QStringLiteral("o&točné, pravé dveře"),
                 QStringLiteral("pos&uvné doleva"), QStringLiteral("posuvn&é doprava")});
    lPudorys->addStretch(1);
    Pages->addTab(pgPudorys, QStringLiteral("Půdorys"));

    auto *lPresety = new QHBoxLayout;
    pravy->addLayout(lPresety);
    lPresety->addWidget(new QLabel(QStringLiteral("Změnit aktuální objekt na:"), pHlavni));
    aOkno = tlacitko(pHlavni, lPresety, QStringLiteral("Ok&no"), QStringLiteral("Nastavit parametry objektu pro okno"));
    aDvere = tlacitko(pHlavni, lPresety, QStringLiteral("Dve&ře"), QStringLiteral("Nastavit parametry objektu pro dveře"));
    aPruh = tlacitko(pHlavni, lPresety, QStringLiteral("Pru&h"),
                     QStringLiteral("Nastavit parametry objektu pro pruh na fasádě (dlaždičky apod.)"));
    // Aligning and stretching in a grid, a row for each direction pair: the ten buttons in two
    // rows made the window wider than a screen 1280 pixels wide.
    auto *gPosuny = new QGridLayout;
    pravy->addLayout(gPosuny);
    // In the order of tSmer, as the index is cast to that type when the buttons are connected.
    const QString smery[4] = {QStringLiteral("doleva"), QStringLiteral("doprava"), QStringLiteral("nahoru"),
                              QStringLiteral("dolu")};
    const auto doMrizky = [&](const QString &text, const QString &napoveda, int radek, int sloupec) {
        auto *b = new QPushButton(text, pHlavni);
        b->setToolTip(napoveda);
        gPosuny->addWidget(b, radek, sloupec);
        return b;
    };
    // Left and right use rows 0 and 1, up and down rows 2 and 3: i / 2 * 2 is the row for aligning
    // and the one below it is for stretching. Column 2 is left for the two centring buttons.
    for (int i = 0; i < 4; ++i) {
        aZarovnat.push_back(doMrizky(QStringLiteral("Zarovnat %1").arg(smery[i]),
                                     QStringLiteral("Posunout %1 k dalšímu objektu nebo ke kraji strany").arg(smery[i]),
                                     i / 2 * 2, i % 2));
        const QString r = i == 3 ? QStringLiteral("dolů") : smery[i];
        aRoztahnout.push_back(doMrizky(QStringLiteral("Roztáhnout %1").arg(r),
                                       QStringLiteral("Roztáhnout %1 k dalšímu objektu nebo ke kraji strany").arg(r),
                                       i / 2 * 2 + 1, i % 2));
    }
    aZarovnatVodorovneStred = doMrizky(QStringLiteral("Zarovnat vodorovně na střed"),
                                       QStringLiteral("Posunout vodorovně na střed vzhledem ke krajům strany"), 0, 2);
    aZarovnatSvisleStred = doMrizky(QStringLiteral("Zarovnat svisle na střed"),
                                    QStringLiteral("Posunout svisle na střed vzhledem ke krajům strany"), 2, 2);

    frNahledRodic->Kresli = [this](tPlatno &p) { KresliPudorys(p); };
    frNahledStrana->Kresli = [this](tPlatno &p) { KresliStranu(p); };
    frNahledObjekt->Kresli = [this](tPlatno &p) { KresliObjekt(p); };
    frNahledRodic->PaintBox->installEventFilter(this);
    frNahledRodic->PaintBox->setMouseTracking(true);
    frNahledStrana->PaintBox->installEventFilter(this);
    frNahledObjekt->PaintBox->installEventFilter(this);

    // Leaving an edit stores the object.
    for (QLineEdit *e : DelkoveEdity())
        connect(e, &QLineEdit::editingFinished, this, [this] { Akce([] {}); });
    for (QLineEdit *e : {eNazev, ePrickyPoziceSvislych, ePrickyPoziceVodorovnych})
        connect(e, &QLineEdit::editingFinished, this, [this] { Akce([] {}); });
    // valueChanged also fires when ZobrazObjekt sets a value; fProgramove makes Akce ignore those.
    for (QSpinBox *s : {ePocetX, ePocetY, ePrickyPocetSvislych, ePrickyPocetVodorovnych})
        connect(s, qOverload<int>(&QSpinBox::valueChanged), this, [this] { Akce([] {}); });
    connect(aOkno, &QPushButton::clicked, this, [this] { NastavPreset(0); });
    connect(aDvere, &QPushButton::clicked, this, [this] { NastavPreset(1); });
    connect(aPruh, &QPushButton::clicked, this, [this] { NastavPreset(2); });
    connect(eObjekty, &QListWidget::currentRowChanged, this, [this](int radek) {
        // Refilling the list changes its current row too, and clearing it gives -1. Neither is a
        // choice of the user.
        if (fProgramove || radek < 0) return;
        // The choice is made inside Akce, which first stores the edits into the object that was
        // current until now.
        Akce([this, radek] {
            // Uses the same filter as NaplnSeznamObjektu, so that the row leads to the object
            // shown in it.
            const std::vector<int> s = Editor.Seznam(eObjektyJenTato->isChecked());
            if (radek >= int(s.size())) return;
            Editor.Aktualni = &Editor.Prac[s[size_t(radek)]];
            if (Editor.Aktualni->Bod == Editor.VybranyBod) return;
            // The editor's method and not the form's: an object whose Bod is beyond the last side
            // sends the choice to side 0, and the form's method would then drop the object just
            // picked.
            Editor.VyberStranu(Editor.Aktualni->Bod);
            // The elevation takes the new side's length and height, as the side buttons give it.
            NastavRozsahStrany();
        });
    });
    connect(eObjektyJenTato, &QCheckBox::toggled, this, [this] { Akce([] {}); });
    eObjekty->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(eObjekty, &QWidget::customContextMenuRequested, this, [this](const QPoint &kde) {
        QMenu *m = NabidkaSeznamu();
        m->setAttribute(Qt::WA_DeleteOnClose);
        m->popup(eObjekty->viewport()->mapToGlobal(kde));
    });
    connect(aPredchoziStrana, &QPushButton::clicked, this, [this] { Akce([this] { VyberStranu(Editor.VybranyBod - 1); }); });
    connect(aDalsiStrana, &QPushButton::clicked, this, [this] { Akce([this] { VyberStranu(Editor.VybranyBod + 1); }); });
    connect(aNoveOkno, &QPushButton::clicked, this, [this] { NovyObjekt([this] { Editor.PridejNovy(0); }); });
    connect(aNoveDvere, &QPushButton::clicked, this, [this] { NovyObjekt([this] { Editor.PridejNovy(1); }); });
    connect(aNovyPruh, &QPushButton::clicked, this, [this] { NovyObjekt([this] { Editor.PridejNovy(2); }); });
    connect(aZArchivu, &QPushButton::clicked, this, [this] {
        NovyObjekt([this] {
            // Asked before the archive opens, so the user does not pick an object that could not
            // be added.
            if (!Editor.VybranyBodLze) throw ExHortana(TextZaobleneStrany());
            const tObjektyNaZdiArchiv &a = ArchivObjektuNaZdi();
            TObjektyNaZdiArchivFrmForm okno(a, this);
            // fVKontrole stays set while this window is open, so an edit losing its focus to it
            // starts no second action.
            if (okno.exec() != ModalniVysledek::mrOk) return;
            if (okno.vyb_Index >= 0 && okno.vyb_Index < int(a.Polozky.size()))
                Editor.PridejZArchivu(a.Polozky[size_t(okno.vyb_Index)].Objekt);
        });
    });
    connect(aKopirovat, &QPushButton::clicked, this, [this] {
        Akce([this] {
            if (Editor.Aktualni) DoSchranky(*Editor.Aktualni);
        });
    });
    connect(aVyjmout, &QPushButton::clicked, this, [this] {
        Akce([this] {
            if (!Editor.Aktualni) return;
            // Copied first and removed second: if the copying throws, the object stays in the
            // list.
            DoSchranky(*Editor.Aktualni);
            Editor.Odstran(Editor.Aktualni);
        });
    });
    connect(aVlozit, &QPushButton::clicked, this, [this] {
        NovyObjekt([this] {
            TMemoryStream s;
            // Without data of this format in the clipboard the command ends with no change.
            if (!UNI::NactiZeSchranky(QString::fromLatin1(kFormatSchrankyOkna), s)) return;
            // The user textures that came with the object (from another project, say) become
            // this project's, or its surfaces would show a plain default colour. They are read
            // first and join the project only once the object has been read whole and added.
            tDefiniceVlastnichTextur textury;
            if (!SchrankaPrvku::Precti([&] {
                    SchrankaPrvku::NactiTextury(textury);
                    return true;
                }))
                return;
            Editor.Vloz(s.Data());
            if (tProjekt *p = fPrvek ? fPrvek->DejProjekt() : nullptr) SchrankaPrvku::PrevezmiTextury(*p, textury);
        });
    });
    connect(aOdstranitObj, &QPushButton::clicked, this, [this] {
        Akce([this] {
            // Only the answer 1 deletes. The object is read again from Aktualni after the
            // question, not remembered from before it.
            if (Editor.Aktualni && UNI::DotazAnoNeStorno(QStringLiteral("Opravdu chcete odstranit označený objekt?")) == 1)
                Editor.Odstran(Editor.Aktualni);
        });
    });
    for (int i = 0; i < 4; ++i) {
        const auto smer = tEditorObjektuNaZdi::tSmer(i);
        // One handler serves both rows of buttons; the flag decides between moving the object and
        // changing its size.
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
    for (const bool vodorovne : {true, false})
        connect(vodorovne ? aZarovnatVodorovneStred : aZarovnatSvisleStred, &QPushButton::clicked, this, [this, vodorovne] {
            Akce([this, vodorovne] {
                const QString varovani = Editor.Vystred(vodorovne);
                if (!varovani.isEmpty()) UNI::ZobrazUpozorneni(varovani);
            });
        });
    // Brings the widgets and buttons in line with the editor before Nastav2 loads any data.
    ZobrazObjekt();
}

// The single gate for changes made by the user: store the edits, run the command, show the result.
// It does nothing while the form fills its own widgets (fProgramove) or while another action runs
// (fVKontrole), for example when a message box takes the focus from an edit and editingFinished
// fires.
template <class F> void TObjektNaZdiForm::Akce(F f) {
    if (fProgramove || fVKontrole) return;
    const QScopedValueRollback<bool> kontrola(fVKontrole, true);
    try {
        // Before the command, because f may change Aktualni and the edits belong to the object
        // shown until now. If storing throws, the command does not run.
        UlozDoObjektu();
        f();
    } catch (const ExAbort &) {
    } catch (const ExHortana &e) {
        UNI::ZobrazUpozorneni(e.Zprava());
    }
    // Runs after a failure too, so the widgets return to what the object really holds.
    ZobrazObjekt();
}

TObjektNaZdiForm::~TObjektNaZdiForm() {
    // Hiding the closing window takes the focus out of an edit: nothing may be stored or drawn
    // into a form whose members are already going.
    fProgramove = true;
    // The child widgets are destroyed by the base class after this body, and the drawing callbacks
    // capture this form. Taking both away here keeps late events and paints out of it.
    for (TfrNahledFrame *f : {frNahledRodic, frNahledStrana, frNahledObjekt}) {
        f->PaintBox->removeEventFilter(this);
        f->Kresli = nullptr;
    }
    for (QObject *e : fKroky.keys()) e->removeEventFilter(this);
}

// Runs an adding command and puts the cursor into the name if an object was really added. A
// cancelled archive, a refused side or a failed paste changes neither the current object nor the
// count, so the focus stays where it was.
template <class F> void TObjektNaZdiForm::NovyObjekt(F f) {
    const tObjektNaZdi *pred = Editor.Aktualni;
    const int pocet = Editor.Prac.Count();
    Akce(f);
    // A new object is named first.
    if (Editor.Aktualni && (Editor.Aktualni != pred || Editor.Prac.Count() != pocet)) {
        Pages->setCurrentIndex(0);
        eNazev->setFocus();
        eNazev->selectAll();
    }
}

// Loads the element and the objects; call it before showing the dialog. The caller's list is only
// remembered here and must live until the dialog closes, since OKClick writes into it. Null for it
// gives an empty list whose result goes nowhere.
void TObjektNaZdiForm::Nastav2(const tObjektHT *prvek, double maxHloubka, double snizenaVyskaStran, double vyskaStran,
                               tObjektyNaZdi *objektyNaZdi) {
    fObjektyNaZdi = objektyNaZdi;
    // Drawing an element in the preview does not change it; the plan's drawing call is not const.
    fPrvek = const_cast<tObjektHT *>(prvek);
    // The depth is used as a distance downward, so a negative or broken one becomes 0.
    fMaxHloubka = std::isfinite(maxHloubka) ? std::max(0.0, maxHloubka) : 0.0;
    fSnizenaVyskaStran = std::isfinite(snizenaVyskaStran) ? snizenaVyskaStran : 0.0;
    // Stands for a missing list; the editor copies from it and leaves it empty.
    static const tObjektyNaZdi prazdny;
    Editor.Nastav(prvek, vyskaStran, objektyNaZdi ? *objektyNaZdi : prazdny);
    if (prvek) {
        QString typ = ElementTypeName(int16_t(prvek->WhoAmI(nullptr, prvek->DejProjekt())));
        // The name stands inside a sentence, so it starts with a small letter. The test protects
        // typ[0] of an empty text.
        if (!typ.isEmpty()) typ[0] = typ[0].toLower();
        gNahledRodic->setTitle(QStringLiteral("Prvek v půdorysu (%1):").arg(typ));
    }
    tProjekt *projekt = prvek ? prvek->DejProjekt() : nullptr;
    // The element is seen as in the plan window: on the plan's working-area colour.
    frNahledRodic->PozadiBgra = ConfigDat::Config().DejBarevneSchema(toPudorys).BarvaPlochyBgra | 0xFF000000u;
    frNahledRodic->NastavPrvek(projekt, fPrvek, 1.0);
    Pages->setCurrentIndex(0);
    VyberStranu(0);
}

// Chooses a side for the user and adjusts the window to it. It shows the result itself, because
// Nastav2 calls it outside Akce.
void TObjektNaZdiForm::VyberStranu(int strana) {
    Editor.VyberStranu(strana);
    // An object on another side would not be seen in the elevation while the edits still changed
    // it, so it stops being current.
    if (Editor.Aktualni && Editor.Aktualni->Bod != Editor.VybranyBod) Editor.Aktualni = nullptr;
    NastavRozsahStrany();
    ZobrazObjekt();
}

void TObjektNaZdiForm::DoSchranky(const tObjektNaZdi &o) {
    // The object's user textures go with it, with their pictures, as with copied elements.
    tExterniTextury pouzite;
    o.DejExterniTextury(&pouzite);
    tProjekt *p = fPrvek ? fPrvek->DejProjekt() : nullptr;
    // Without an element or a project the object is copied alone, without textures.
    const QByteArray textury = p ? SchrankaPrvku::Textury(*p, pouzite) : QByteArray();
    UNI::tZapisDoSchranky schranka;
    schranka.Pridej(QString::fromLatin1(kFormatSchrankyOkna), tEditorObjektuNaZdi::Zaznam(o));
    if (!textury.isEmpty()) schranka.Pridej(SchrankaPrvku::FormatTextur(), textury);
}

// Has to follow each change of side, since the length differs from side to side. A ground depth of
// 5 m is shown down to -3, one of 1.2 m down to -1.2.
void TObjektNaZdiForm::NastavRozsahStrany() {
    // The elevation's range: the side's length, from the ground's lowest point (at most 3 m
    // down) to the side's height.
    frNahledStrana->NastavRozmery(fPrvek ? fPrvek->DejProjekt() : nullptr, 0.5, 0, -std::min(3.0, fMaxHloubka),
                                  std::max(0.0, Editor.DelkaStrany), Editor.VyskaStran);
}

// The order is shared with the array of values in ZobrazObjekt, which pairs the two by index. A
// new edit must be put at the same place in both.
std::vector<QLineEdit *> TObjektNaZdiForm::DelkoveEdity() const {
    return {eLevyDolniX,         eLevyDolniY,           eSirka,
            eVyska,              eKrokX,                eKrokY,
            eRamSirkaVlevo,      eRamSirkaNahore,       eRamSirkaVpravo,
            eRamSirkaDole,       eRamTloustka,          eVnitrekHloubka,
            ePrickyTloustkaVlevo, ePrickyTloustkaVpravo, ePrickyTloustkaNahore,
            ePrickyTloustkaDole, ePrickyTloustkaSvisle, ePrickyTloustkaVodorovne};
}

// One step for the arrow buttons, the wheel and the arrow keys. Setting the text fires no
// editingFinished, so the empty Akce stores the new number.
void TObjektNaZdiForm::KrokEditu(QLineEdit *e, double krok, int smer) {
    if (!Editor.Aktualni || !e->isEnabled()) return;
    e->setText(tEditorObjektuNaZdi::Krok(e->text(), krok, smer));
    e->selectAll();
    Akce([] {});
}

namespace {
// Gives the same numbering to the materials of any object, so Pom and the current object can be
// copied one to one in a loop. The index is not checked and must be below kPocetMaterialu.
tMaterial *MaterialObjektu(tObjektNaZdi &o, size_t i) {
    tMaterial *m[11] = {&o.VyplnMaterial,         &o.RamMaterialVlevo,      &o.RamMaterialVpravo,
                        &o.RamMaterialNahore,     &o.RamMaterialDole,       &o.VnitrekMaterialVlevo,
                        &o.VnitrekMaterialVpravo, &o.VnitrekMaterialNahore, &o.VnitrekMaterialDole,
                        &o.PrickyMaterialVnejsi,  &o.PrickyMaterialVnitrni};
    return m[i];
}
// Must equal the size of the array in MaterialObjektu: a larger number would read past it, a
// smaller one would leave materials uncopied.
constexpr size_t kPocetMaterialu = 11;

// Checks the button with the given id and unchecks the rest. An id no button has, such as -1 or an
// odd stored value, leaves the group empty, and UlozDoObjektu then keeps what the object holds.
void NastavSkupinu(QButtonGroup *g, int id) {
    // An exclusive group cannot be left empty by unchecking its button.
    g->setExclusive(false);
    for (QAbstractButton *b : g->buttons()) b->setChecked(g->id(b) == id);
    g->setExclusive(true);
}
} // namespace

// Carries the widgets' contents into the current object, the reverse of ZobrazObjekt. If reading
// one edit throws, the fields above it are already stored; the callers catch the exception.
void TObjektNaZdiForm::UlozDoObjektu() {
    if (!Editor.Aktualni || fProgramove) return;
    tObjektNaZdi &o = *Editor.Aktualni;
    o.Nazev = eNazev->text();
    // For sizes and thicknesses: a negative number becomes 0. Offsets, steps and the recess depth
    // are read without it and keep their sign.
    const auto kladne = [](QLineEdit *e) { return std::max(0.0, UNI::NactiDesetinneCislo(e)); };
    o.LevyDolniX = UNI::NactiDesetinneCislo(eLevyDolniX);
    o.LevyDolniY = UNI::NactiDesetinneCislo(eLevyDolniY);
    o.Sirka = kladne(eSirka);
    o.Vyska = kladne(eVyska);
    o.KrokX = UNI::NactiDesetinneCislo(eKrokX);
    o.KrokY = UNI::NactiDesetinneCislo(eKrokY);
    o.PocetX = ePocetX->value();
    o.PocetY = ePocetY->value();
    o.RamSirkaVlevo = kladne(eRamSirkaVlevo);
    o.RamSirkaNahore = kladne(eRamSirkaNahore);
    o.RamSirkaVpravo = kladne(eRamSirkaVpravo);
    o.RamSirkaDole = kladne(eRamSirkaDole);
    o.RamTloustka = kladne(eRamTloustka);
    o.VnitrekHloubka = UNI::NactiDesetinneCislo(eVnitrekHloubka);
    o.VnitrekDleStavbyVlevo = eVnitrekDleStavbyVlevo->isChecked();
    o.VnitrekDleStavbyVpravo = eVnitrekDleStavbyVpravo->isChecked();
    o.VnitrekDleStavbyNahore = eVnitrekDleStavbyNahore->isChecked();
    o.VnitrekDleStavbyDole = eVnitrekDleStavbyDole->isChecked();
    o.PrickyTloustkaVlevo = kladne(ePrickyTloustkaVlevo);
    o.PrickyTloustkaVpravo = kladne(ePrickyTloustkaVpravo);
    o.PrickyTloustkaNahore = kladne(ePrickyTloustkaNahore);
    o.PrickyTloustkaDole = kladne(ePrickyTloustkaDole);
    o.PrickyTloustkaSvisle = kladne(ePrickyTloustkaSvisle);
    o.PrickyTloustkaVodorovne = kladne(ePrickyTloustkaVodorovne);
    o.PrickyPocetSvislych = ePrickyPocetSvislych->value();
    o.PrickyPocetVodorovnych = ePrickyPocetVodorovnych->value();
    o.SetPrickyPoziceSvisleText(ePrickyPoziceSvislych->text());
    o.SetPrickyPoziceVodorovneText(ePrickyPoziceVodorovnych->text());
    // The material frames have changed Pom only; here the changes reach the object.
    for (size_t i = 0; i < kPocetMaterialu; ++i) *MaterialObjektu(o, i) = *MaterialObjektu(Pom, i);
    // An empty group (nothing shown yet) keeps the stored choice.
    if (ePudorysZnazornit->checkedId() >= 0) o.PudorysZnazornit = uint8_t(ePudorysZnazornit->checkedId());
    if (ePudorysSmerOteviraniDveri->checkedId() >= 0)
        o.PudorysSmerOteviraniDveri = uint8_t(ePudorysSmerOteviraniDveri->checkedId());
    if (ePudorysZpusobOteviraniDveri->checkedId() >= 0)
        o.PudorysZpusobOteviraniDveri = uint8_t(ePudorysZpusobOteviraniDveri->checkedId());
}

// Rebuilds the list and marks the current object. It runs inside ZobrazObjekt with fProgramove
// set, so the row changes it causes are ignored.
void TObjektNaZdiForm::NaplnSeznamObjektu() {
    const std::vector<int> s = Editor.Seznam(eObjektyJenTato->isChecked());
    eObjekty->clear();
    // Stays -1 when there is no current object or the filter hides it, and the list then has no
    // current row.
    int vybrany = -1;
    for (size_t i = 0; i < s.size(); ++i) {
        eObjekty->addItem(Editor.TextPolozky(s[i]));
        if (&Editor.Prac[s[i]] == Editor.Aktualni) vybrany = int(i);
    }
    eObjekty->setCurrentRow(vybrany);
    eObjektyInfo->setText(Editor.TextPoctu(eObjektyJenTato->isChecked()));
}

// Shows the editor's whole state: side, object, list, buttons and previews. It can be called at
// any time and changes no object.
void TObjektNaZdiForm::ZobrazObjekt() {
    // The widgets below fire their signals while being filled, and the flag keeps Akce from
    // storing a half-filled form. konec drops it however the method ends. It sets false, not the
    // former value, so this method must not run inside itself.
    fProgramove = true;
    struct tKonec {
        bool &b;
        ~tKonec() { b = false; }
    } konec{fProgramove};
    eVybranyBod->setText(QString::number(Editor.VybranyBod + 1));
    QPalette pal = eVybranyBod->palette();
    // A pink field marks a side that takes no objects; otherwise the form's own colour returns.
    pal.setColor(QPalette::Base, Editor.VybranyBodLze ? palette().color(QPalette::Base) : QColor(0xFF, 0xC0, 0xC0));
    eVybranyBod->setPalette(pal);
    const tObjektNaZdi *o = Editor.Aktualni;
    // With no current object there is nothing to edit, so all the tabs are disabled at once.
    Pages->setEnabled(o);
    const std::vector<QLineEdit *> delky = DelkoveEdity();
    if (o) {
        eBod->setText(QString::number(qlonglong(o->Bod) + 1));
        eNazev->setText(o->Nazev);
        const double hodnoty[] = {o->LevyDolniX,          o->LevyDolniY,           o->Sirka,
                                  o->Vyska,               o->KrokX,                o->KrokY,
                                  o->RamSirkaVlevo,       o->RamSirkaNahore,       o->RamSirkaVpravo,
                                  o->RamSirkaDole,        o->RamTloustka,          o->VnitrekHloubka,
                                  o->PrickyTloustkaVlevo, o->PrickyTloustkaVpravo, o->PrickyTloustkaNahore,
                                  o->PrickyTloustkaDole,  o->PrickyTloustkaSvisle, o->PrickyTloustkaVodorovne};
        // Catches a value added or left out here. It says nothing about the order, which must be
        // that of DelkoveEdity.
        static_assert(std::size(hodnoty) == 18);
        for (size_t i = 0; i < delky.size(); ++i) UNI::ZobrazPresneCislo(delky[i], hodnoty[i], false);
        // A stored count out of range is shown limited, and the next action stores the limited
        // one: 0 is shown as 1 and becomes 1.
        ePocetX->setValue(std::clamp(o->PocetX, 1, tObjektNaZdi::kMaxOpakovani));
        ePocetY->setValue(std::clamp(o->PocetY, 1, tObjektNaZdi::kMaxOpakovani));
        ePrickyPocetSvislych->setValue(std::clamp(o->PrickyPocetSvislych, 0, tObjektNaZdi::kMaxPricek));
        ePrickyPocetVodorovnych->setValue(std::clamp(o->PrickyPocetVodorovnych, 0, tObjektNaZdi::kMaxPricek));
        eVnitrekDleStavbyVlevo->setChecked(o->VnitrekDleStavbyVlevo);
        eVnitrekDleStavbyVpravo->setChecked(o->VnitrekDleStavbyVpravo);
        eVnitrekDleStavbyNahore->setChecked(o->VnitrekDleStavbyNahore);
        eVnitrekDleStavbyDole->setChecked(o->VnitrekDleStavbyDole);
        ePrickyPoziceSvislych->setText(o->PrickyPoziceSvisleText());
        ePrickyPoziceVodorovnych->setText(o->PrickyPoziceVodorovneText());
        // The same object as o, but not const, as MaterialObjektu takes.
        tObjektNaZdi &z = *Editor.Aktualni;
        for (size_t i = 0; i < kPocetMaterialu; ++i) *MaterialObjektu(Pom, i) = *MaterialObjektu(z, i);
        NastavSkupinu(ePudorysZnazornit, o->PudorysZnazornit);
        NastavSkupinu(ePudorysSmerOteviraniDveri, o->PudorysSmerOteviraniDveri);
        NastavSkupinu(ePudorysZpusobOteviraniDveri, o->PudorysZpusobOteviraniDveri);
    } else {
        eBod->clear();
        eNazev->clear();
        for (QLineEdit *e : delky) e->clear();
        for (QLineEdit *e : {ePrickyPoziceSvislych, ePrickyPoziceVodorovnych}) e->clear();
        ePocetX->setValue(1);
        ePocetY->setValue(1);
        ePrickyPocetSvislych->setValue(0);
        ePrickyPocetVodorovnych->setValue(0);
        for (QCheckBox *c : {eVnitrekDleStavbyVlevo, eVnitrekDleStavbyVpravo, eVnitrekDleStavbyNahore,
                             eVnitrekDleStavbyDole})
            c->setChecked(false);
        // Gives the frames a plain colour, so that they do not go on showing the materials of the
        // last object.
        for (size_t i = 0; i < kPocetMaterialu; ++i) MaterialObjektu(Pom, i)->SetBarva(15, 0, 0);
        for (QButtonGroup *g : {ePudorysZnazornit, ePudorysSmerOteviraniDveri, ePudorysZpusobOteviraniDveri})
            NastavSkupinu(g, -1);
    }
    // After Pom has been filled, as the frames draw from it.
    for (TfrMaterialUkazkaFrame *fr : frMaterialy) fr->Prekresli();
    NaplnSeznamObjektu();
    NastavAkce();
    // The range is the object's whole size from 0, 0, where KresliObjekt draws it. Without an
    // object it is 0 by 0.
    frNahledObjekt->NastavRozmery(nullptr, 0.2, 0, 0, o ? o->SirkaObjektuCelkem() : 0, o ? o->VyskaObjektuCelkem() : 0);
    PrekresliNahledy();
}

// Only asks for a repaint; the Kresli callbacks run later, and several requests in a row can end
// in one drawing.
void TObjektNaZdiForm::PrekresliNahledy() {
    for (TfrNahledFrame *f : {frNahledRodic, frNahledStrana, frNahledObjekt}) f->PaintBox->update();
}

// Turns the current object into another kind after a question; druh is 0, 1 or 2 and also picks
// the text. The question is asked inside Akce, so edits made before it are stored even if the
// answer is no.
void TObjektNaZdiForm::NastavPreset(int druh) {
    static const QString otazky[3] = {
        QStringLiteral("Opravdu chcete nastavit standardní parametry pro okno?"),
        QStringLiteral("Opravdu chcete nastavit standardní parametry pro dveře?"),
        QStringLiteral("Opravdu chcete nastavit standardní parametry pro pruh materiálu na fasádě?")};
    Akce([this, druh] {
        if (!Editor.Aktualni || UNI::DotazAnoNeStorno(otazky[druh]) != 1) return;
        tObjektNaZdi &o = *Editor.Aktualni;
        // The same two steps as in PridejNovy, the name and then the preset, but the object keeps
        // its place in the list and its side.
        Editor.Prac.ZmenNazevPodleDruhu(o, druh);
        if (druh == 0) tEditorObjektuNaZdi::NastavOkno(o);
        if (druh == 1) tEditorObjektuNaZdi::NastavDvere(o);
        if (druh == 2) tEditorObjektuNaZdi::NastavPruh(o);
    });
}

// Enables the buttons by two conditions: those that change an object need a current one, those
// that add need a usable side. The archive button is left enabled and explains the refusal itself.
void TObjektNaZdiForm::NastavAkce() {
    const bool akt = Editor.Aktualni != nullptr;
    for (QPushButton *b : {aVyjmout, aKopirovat, aOdstranitObj, aOkno, aDvere, aPruh}) b->setEnabled(akt);
    for (QPushButton *b : aZarovnat) b->setEnabled(akt);
    for (QPushButton *b : aRoztahnout) b->setEnabled(akt);
    for (QPushButton *b : {aNoveOkno, aNoveDvere, aNovyPruh}) b->setEnabled(Editor.VybranyBodLze);
    // The contents are thrown away; the reading only shows whether the clipboard holds an object.
    // It is skipped when the side takes none.
    TMemoryStream s;
    aVlozit->setEnabled(Editor.VybranyBodLze && UNI::NactiZeSchranky(QString::fromLatin1(kFormatSchrankyOkna), s));
}

// --- the previews -----------------------------------------------------------------------------

void TObjektNaZdiForm::KresliPudorys(tPlatno &p) {
    if (!fPrvek || !p.UniCanvas) return;
    {
        // The dialog is opened on the plan's selected element; drawn as selected here, its
        // outline would take the selection colour (hiding which side is picked) and its vertex
        // handles, sized for the plan, would cover the preview. Its selection is the plan's
        // again however the drawing ends.
        struct tBezVyberu {
            tObjektHT &prvek;
            const uint8_t sel;
            ~tBezVyberu() { prvek.Sel = sel; }
        } bezVyberu{*fPrvek, fPrvek->Sel};
        // After bezVyberu has taken the old value, which it writes back at the end of this block.
        fPrvek->Sel = 0;
        fPrvek->Zobraz(&p, fPrvek->GetX(), fPrvek->GetY(), 0);
    }
    // With fewer than two points VyberStranu has not set v1 and v2, so there is no side to mark.
    if (Editor.PocetVrcholu() < 2) return;
    tUniCanvas &c = *p.UniCanvas;
    // The selected side in the plan's colour of selected elements, which the colour scheme keeps
    // apart from its area: a black side vanished on the dark plan area.
    c.XXPen.SetColor(Barva::BgraNaColor(ConfigDat::Config().DejBarevneSchema(toPudorys).BarvaVybranychBgra));
    // At least 1.618 wide, so the side stands out from the outline beneath it.
    c.XXPen.SetWidth(float(std::max(1.0f, c.XXPen.Width()) * 1.618));
    c.XXPen.SetStyle(Editor.VybranyBodLze ? psSolid : psDash);
    c.Line(Editor.v1.xx, Editor.v1.yy, Editor.v2.xx, Editor.v2.yy);
    c.XXPen.SetStyle(psSolid);
}

void TObjektNaZdiForm::KresliStranu(tPlatno &p) {
    // The drawing has x from 0 to L along the side and y upward from the ground at 0. What comes
    // later covers what came before: grid, outline, ground, other objects and the current object
    // last.
    if (!p.UniCanvas) return;
    tUniCanvas &c = *p.UniCanvas;
    const double L = Editor.DelkaStrany, V = Editor.VyskaStran;
    c.XXPen.SetWidth(1);
    c.XXPen.SetStyle(psSolid);
    if (frNahledStrana->aMrizka->isChecked()) {
        c.XXPen.SetColor(TColor(0xE0E0E0));
        // The grid goes somewhat beyond the side: for a length of 4.3 m, x2 is 5.5, and the lines
        // stand at -1 to 5.
        const double x1 = -1.5, x2 = std::round(L) + 1.5;
        const double y1 = -std::round(fMaxHloubka) - 1.5, y2 = std::round(V) + 1.5;
        // Whole metres only, and never more lines than a screen can show.
        for (double x = std::ceil(x1), n = 0; x <= x2 && n < 1000; x += 1, ++n) c.Line(x, y1, x, y2);
        for (double y = std::ceil(y1), n = 0; y <= y2 && n < 1000; y += 1, ++n) c.Line(x1, y, x2, y);
    }
    // The side's outline as the element gives it: x, height and -y per point, the side's two
    // ends first. The elevation is seen from outside: the second end stands at the left.
    std::vector<tBod> obrys;
    if (fPrvek) {
        TMemoryStream popis;
        fPrvek->DejPopisStrany(0, Editor.VybranyBod, popis, 0, 0, true);
        const QByteArray &d = popis.Data();
        // Whole points only, three doubles each; bytes left over at the end are ignored.
        const qsizetype n = d.size() / qsizetype(3 * sizeof(double));
        std::vector<double> b(size_t(n) * 3);
        // Copied into a vector of doubles, because the byte array need not be aligned for reading
        // them in place.
        if (n > 0) std::memcpy(b.data(), d.constData(), b.size() * sizeof(double));
        // Two ends alone make no outline; a plain rectangle is drawn below instead.
        if (n >= 3) {
            const double kx = b[0], ky = -b[2], zx = b[3], zy = -b[5];
            // Measures along the axis in which the side is longer, so a side parallel to the other
            // axis does not divide by a number near zero.
            const bool podleX = std::abs(kx - zx) >= std::abs(ky - zy);
            const double rozsah = podleX ? kx - zx : ky - zy;
            obrys.push_back({0, 0});
            for (qsizetype i = 2; i < n; ++i) {
                // The distance from the second end, which becomes 0 at the left. With ends at x =
                // 2 and x = 6 and L = 4, a point at x = 5 gives q = -1 and rozsah = -4, so it is
                // drawn at 4 * -1 / -4 = 1.
                const double q = podleX ? b[size_t(i) * 3] - zx : -b[size_t(i) * 3 + 2] - zy;
                obrys.push_back({rozsah != 0 ? L * q / rozsah : 0, b[size_t(i) * 3 + 1]});
            }
            // The outline starts and ends on the ground line; the loop has skipped the first two
            // points, as they are the side's ends.
            obrys.push_back({L, 0});
        }
    }
    c.XXPen.SetColor(TColor(0));
    if (obrys.size() >= 3) {
        c.PolyLine(obrys.data(), int(obrys.size()));
    } else {
        // The stand-by outline: a rectangle of the side's length and height.
        const tBod tri[4] = {{0, 0}, {0, V}, {L, V}, {L, 0}};
        c.PolyLine(tri, 4);
    }
    c.XXPen.SetColor(TColor(0x808080));
    c.XXPen.SetStyle(psDash);
    // Dashed lines lead both ends of the side down below the ground to the largest depth.
    c.Line(0, 0, 0, -fMaxHloubka);
    c.Line(L, 0, L, -fMaxHloubka);
    c.XXPen.SetStyle(psSolid);
    c.XXPen.SetColor(TColor(0x008000));
    c.Line(-1, 0, L + 1, 0);
    // The lowered height is marked only when there is one; 0 means none.
    if (fSnizenaVyskaStran != 0) {
        c.XXPen.SetColor(TColor(0xFF0000));
        c.Line(-0.5, fSnizenaVyskaStran, L + 0.5, fSnizenaVyskaStran);
    }
    for (int i = 0; i < Editor.Prac.Count(); ++i) {
        const tObjektNaZdi &o = Editor.Prac[i];
        // The current object is left out here and drawn after the loop, so that the grey ones do
        // not cover it.
        if (o.Bod != Editor.VybranyBod || &o == Editor.Aktualni) continue;
        c.XXPen.SetColor(TColor(0x808080));
        o.ZobrazNahled(&p, o.LevyDolniX, o.LevyDolniY, true);
    }
    // The current object over the others.
    if (const tObjektNaZdi *o = Editor.Aktualni; o && o->Bod == Editor.VybranyBod) {
        c.XXPen.SetColor(TColor(0x0000FF));
        o->ZobrazNahled(&p, o->LevyDolniX, o->LevyDolniY, true);
    }
}

void TObjektNaZdiForm::KresliObjekt(tPlatno &p) {
    if (!Editor.Aktualni || !p.UniCanvas) return;
    tUniCanvas &c = *p.UniCanvas;
    c.XXPen.SetColor(TColor(0));
    c.XXPen.SetWidth(1);
    c.XXPen.SetStyle(psSolid);
    // Drawn from the origin, where the range set in ZobrazObjekt begins, and not at its place on
    // the side.
    Editor.Aktualni->ZobrazNahled(&p, 0, 0, false);
}

// --- the mouse over the previews -----------------------------------------------------------------

bool TObjektNaZdiForm::MysPudorysu(QEvent *e) {
    auto *m = static_cast<QMouseEvent *>(e);
    const tPlatno &p = *frNahledRodic->Platno;
    double x = 0, y = 0;
    p.TransPrjXyDouble(m->position().x(), m->position().y(), x, y);
    // Six pixels turned into units of the plan, so a side is equally easy to hit at any zoom: at
    // 50 pixels to a metre it is 0.12 m. A scale of 0 gives no tolerance instead of a division by
    // zero.
    const double tolerance = p.fKX != 0 ? 6 / std::abs(p.fKX) : 0;
    const int strana = Editor.NajdiStranu({x, y}, tolerance);
    if (e->type() == QEvent::MouseMove) {
        frNahledRodic->PaintBox->setCursor(strana >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // The move is only watched for the cursor and goes on to the paint box.
        return false;
    }
    // Taking the focus from an edit makes it store its text while its own object is still the
    // current one.
    eObjekty->setFocus();
    if (strana >= 0) Akce([this, strana] { VyberStranu(strana); });
    return true;
}

bool TObjektNaZdiForm::MysStrany(QEvent *e) {
    auto *m = static_cast<QMouseEvent *>(e);
    const tPlatno &p = *frNahledStrana->Platno;
    const QPoint bod = m->position().toPoint();
    double x = 0, y = 0;
    p.TransPrjXyDouble(m->position().x(), m->position().y(), x, y);
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        eObjekty->setFocus();
        if (m->button() == Qt::LeftButton && Editor.Aktualni) {
            // Stores and shows typed values first, so that the drag starts from the position seen
            // in the edits.
            Akce([] {});
            if (!Editor.Aktualni) return true;
            // The pointer's and the object's places at the press are remembered; the whole drag is
            // counted from them.
            fStisk = bod;
            fStiskObjX = Editor.Aktualni->LevyDolniX;
            fStiskObjY = Editor.Aktualni->LevyDolniY;
            fStiskX = x;
            fStiskY = y;
            fStisknuto = true;
            fTahne = false;
        } else if (m->button() == Qt::RightButton) {
            // The right button picks the object under the pointer, and on an empty place clears
            // the choice.
            Akce([this, x, y] { Editor.Aktualni = Editor.NajdiObjektNaPozici(x, y); });
        }
        return true;
    case QEvent::MouseMove:
        frNahledStrana->PaintBox->setCursor(Editor.Aktualni ? Qt::SizeAllCursor : Qt::ArrowCursor);
        // The left button is tested again, so a drag does not go on if its release never arrived
        // here.
        if (!fStisknuto || !(m->buttons() & Qt::LeftButton) || !Editor.Aktualni) return false;
        // Movements up to 4 pixels each way count as a plain click and leave the object in place.
        // Once the drag has begun, fTahne lets it follow the pointer back into this small area as
        // well.
        if (!fTahne && std::abs(bod.x() - fStisk.x()) <= 4 && std::abs(bod.y() - fStisk.y()) <= 4) return true;
        fTahne = true;
        // Positions follow the pointer on a 0.1 m grid.
        eLevyDolniX->setText(UNI::CisloMistne(fStiskObjX + x - fStiskX, 1));
        // Counted from the values at the press, so the rounding does not add up: an object at 1.03
        // m dragged by 0.50 m goes to 1.5 m. The numbers pass through the edits and Akce, as if
        // typed.
        eLevyDolniY->setText(UNI::CisloMistne(fStiskObjY + y - fStiskY, 1));
        Akce([] {});
        return true;
    case QEvent::MouseButtonRelease:
        fStisknuto = fTahne = false;
        return true;
    default:
        return false;
    }
}

// Sorts the events of the previews and the length edits. True means the event is used up here;
// what no branch takes goes to the base class.
bool TObjektNaZdiForm::eventFilter(QObject *o, QEvent *e) {
    const QEvent::Type t = e->type();
    const bool mys = t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease;
    if (mys && o == frNahledStrana->PaintBox) return MysStrany(e);
    // The plan has no dragging, so a button release there is left to the paint box.
    if (mys && o == frNahledRodic->PaintBox && t != QEvent::MouseButtonRelease) return MysPudorysu(e);
    if (t == QEvent::MouseButtonPress && o == frNahledObjekt->PaintBox) {
        eObjekty->setFocus();
        return true;
    }
    if (t == QEvent::Wheel && fKroky.contains(o)) {
        // Every 120 units of the wheel make one step of the edit.
        const int delta = static_cast<QWheelEvent *>(e)->angleDelta().y();
        // A turn of 240 makes two steps, one below 120 none.
        for (int i = 0; i < std::abs(delta) / 120; ++i)
            KrokEditu(static_cast<QLineEdit *>(o), fKroky.value(o), delta > 0 ? 1 : -1);
        return true;
    }
    // The arrow keys up and down make the same step as the buttons beside the edit; other keys
    // edit the text as usual.
    if (t == QEvent::KeyPress && fKroky.contains(o)) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Up || k == Qt::Key_Down) {
            KrokEditu(static_cast<QLineEdit *>(o), fKroky.value(o), k == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return TVzorBezPaneluForm::eventFilter(o, e);
}

void TObjektNaZdiForm::OKClick() {
    // OK is ignored while an action is still going, for example under an open question.
    if (fVKontrole) return;
    {
        const QScopedValueRollback<bool> kontrola(fVKontrole, true);
        try {
            // Stores the edit that still has the focus. On an error the dialog stays open and,
            // unlike in Akce, is not shown anew, so the rejected text can be corrected.
            UlozDoObjektu();
        } catch (const ExAbort &) {
            return;
        } catch (const ExHortana &e) {
            UNI::ZobrazUpozorneni(e.Zprava());
            return;
        }
    }
    // Objects may have been added since the last change of side, so the list is sorted once more
    // before it is handed over.
    Editor.Prac.Serad();
    // The one place where the caller's list is changed; closing the dialog any other way leaves it
    // as it was.
    if (fObjektyNaZdi) fObjektyNaZdi->KopirujOd(Editor.Prac);
    done(ModalniVysledek::mrOk);
}

// Builds the list's context menu from the window's buttons, so each command exists once, behind
// its button. The caller shows the menu and arranges its deletion.
QMenu *TObjektNaZdiForm::NabidkaSeznamu() {
    auto *m = new QMenu(this);
    const auto polozka = [m](QMenu *kam, QPushButton *b, const QString &text = {}) {
        QAction *a = kam->addAction(text.isEmpty() ? b->text() : text);
        a->setToolTip(b->toolTip());
        // Takes the button's state at this moment; the menu is built anew for each opening, so the
        // state is fresh.
        a->setEnabled(b->isEnabled());
        // The button may be gone with the dialog before the menu is. Its click runs once the
        // menu has finished its own trigger: the command may ask first, and the menu (deleted on
        // close) must not be taken away while its activation is still running under the question.
        QObject::connect(a, &QAction::triggered, b, [b] { b->click(); }, Qt::QueuedConnection);
        (void)m;
    };
    // The menu's items say what their buttons say, each with a letter of its own in the menu:
    // the buttons share their words (the same directions to align and to stretch).
    QMenu *nove = m->addMenu(QStringLiteral("&Nový"));
    polozka(nove, aNoveOkno, QStringLiteral("&Okno"));
    polozka(nove, aNoveDvere, QStringLiteral("&Dveře"));
    polozka(nove, aNovyPruh, QStringLiteral("&Pruh"));
    polozka(m, aZArchivu, QStringLiteral("&Z archivu..."));
    m->addSeparator();
    polozka(m, aVyjmout, QStringLiteral("Vy&jmout"));
    polozka(m, aKopirovat, QStringLiteral("&Kopírovat"));
    polozka(m, aVlozit, QStringLiteral("&Vložit"));
    polozka(m, aOdstranitObj, QStringLiteral("&Odstranit"));
    m->addSeparator();
    QMenu *zmenit = m->addMenu(QStringLiteral("Z&měnit aktuální objekt na"));
    polozka(zmenit, aOkno, QStringLiteral("&Okno"));
    polozka(zmenit, aDvere, QStringLiteral("&Dveře"));
    polozka(zmenit, aPruh, QStringLiteral("&Pruh"));
    m->addSeparator();
    const char *zarovnat[4] = {"Zarovnat do&leva", "Zarovnat dop&rava", "Zarovnat na&horu", "Zarovnat dol&u"};
    // The texts follow the order in which aZarovnat was filled: left, right, up, down. The second
    // limit keeps the index inside the array of texts.
    for (size_t i = 0; i < aZarovnat.size() && i < 4; ++i) polozka(m, aZarovnat[i], QString::fromUtf8(zarovnat[i]));
    polozka(m, aZarovnatVodorovneStred, QStringLiteral("Zarovnat vodorovně na s&třed"));
    polozka(m, aZarovnatSvisleStred, QStringLiteral("Zarovnat sv&isle na střed"));
    m->addSeparator();
    const char *roztahnout[4] = {"Roztáhnout dol&eva", "Roztáhnout do&prava", "Roztáhnout n&ahoru", "Roztáhnout &dolů"};
    // The same pairing by index for the stretching buttons.
    for (size_t i = 0; i < aRoztahnout.size() && i < 4; ++i) polozka(m, aRoztahnout[i], QString::fromUtf8(roztahnout[i]));
    m->addSeparator();
    polozka(m, aPredchoziStrana, QStringLiteral("Před&chozí strana"));
    polozka(m, aDalsiStrana, QStringLiteral("Ná&sledující strana"));
    return m;
}
