/*
 * Turns a tree's node graph into branch tubes and leaf quads, and prepares the materials they are
 * drawn with. Both passes walk the nodes depth first on an explicit stack and cut the segments
 * where the node size crosses the limits in the setup. Their output goes either straight to OpenGL
 * or into plain arrays stored with the individual under a key of the drawing parameters, and a
 * later call with an equal key replays those arrays. The arrays hold no colour or material, so the
 * look has to be set before each drawing; the trunk setup also decides the texture mapping that
 * enters the branch key. The grids, node points and attractors are drawn directly and nothing of
 * them is kept.
 */
#include "plantdb/ModelStromuKresleni.h"

#include <QOpenGLContext>
#include <GL/gl.h>
#include <cmath>
#include <vector>

#include "canvas/DynAxy.h"
#include "core/Barva.h"
#include "canvas/Grafika.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/GeneralizedCylinders.h"
#include "canvas/textury/Material.h"
#include "plantdb/ModelStromu.h"
#include "plantdb/ModelStromuDefinice.h"

namespace {

using V3 = TVector3f;

// The tube and leaf geometry is computed after this swap, so Y is the vertical in the segment code
// below.
V3 GlBodUzlu(const tModelStromuUzel &u) { return {u.PoziceX, u.PoziceZ, u.PoziceY}; }
V3 Plus(const V3 &a, const V3 &b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
V3 Minus(const V3 &a, const V3 &b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
V3 Krat(const V3 &a, float k) { return {a.X * k, a.Y * k, a.Z * k}; }
V3 Vektorove(const V3 &a, const V3 &b) { return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X}; }
float DelkaV3(const V3 &a) { return std::sqrt(a.X * a.X + a.Y * a.Y + a.Z * a.Z); }
// A zero vector comes back unchanged instead of dividing by zero, so a degenerate cross product
// simply contributes nothing further on.
V3 Normuj(const V3 &a) {
    const float l = DelkaV3(a);
    return l > 0 ? Krat(a, 1 / l) : a;
}
// f = 0 gives a and f = 1 gives b; f is not clamped, so the callers must keep it in that range.
V3 Mezi(const V3 &a, const V3 &b, float f) { return Plus(a, Krat(Minus(b, a), f)); }

// Leaf quads in plain arrays, drawn in one call: a tree has thousands of them, and vertex by
// vertex the calls cost more than the drawing.
struct tPoleListu {
    // The three arrays grow in step: one leaf adds 12 position, 12 normal and 8 texture floats,
    // which is four vertices in each.
    std::vector<float> Vrcholy, Normaly, Textury;

    void Pridej(const V3 &n, const std::array<V3, 4> &r) {
        static constexpr float tex[8] = {1, 1, 0, 1, 0, 0, 1, 0};
        // Vertex arrays take one normal per vertex, so the leaf's single normal is repeated for
        // its four corners.
        for (int i = 0; i < 4; ++i) {
            Vrcholy.insert(Vrcholy.end(), {r[size_t(i)].X, r[size_t(i)].Y, r[size_t(i)].Z});
            Normaly.insert(Normaly.end(), {n.X, n.Y, n.Z});
        }
        Textury.insert(Textury.end(), tex, tex + 8);
    }
    void Kresli() const {
        if (Vrcholy.empty()) return;
        // Saves the caller's array switches and pointers; the matching pop also makes OpenGL
        // forget the addresses of these vectors, which may be freed later.
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        // With the colour array off, the current colour applies to all the leaves.
        glDisableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, Vrcholy.data());
        glNormalPointer(GL_FLOAT, 0, Normaly.data());
        glTexCoordPointer(2, GL_FLOAT, 0, Textury.data());
        // The count is in vertices, not floats: two leaves are 24 floats, hence 8 vertices.
        glDrawArrays(GL_QUADS, 0, GLsizei(Vrcholy.size() / 3));
        glPopClientAttrib();
        // The last normal stays current, as drawing vertex by vertex left it.
        const size_t k = Normaly.size() - 3;
        // Drawing with a normal array leaves the current normal undefined, so it is set
        // explicitly. The early return for empty arrays keeps the index k from wrapping below
        // zero.
        glNormal3f(Normaly[k], Normaly[k + 1], Normaly[k + 2]);
    }
};

class tGlVystupListu final : public tVystupListu {
public:
    void List(const V3 &n, const std::array<V3, 4> &r) override { fPole.Pridej(n, r); }
    // Draws what was collected and empties the arrays, so a further pass through the same object
    // does not repeat the old leaves.
    void Skonci() override {
        fPole.Kresli();
        fPole = {};
    }

private:
    tPoleListu fPole;
};

// Only collects: it keeps the empty Skonci of its base, so whoever owns the arrays must draw them.
// The arrays are held by reference and must stay in place while recording.
class tZaznamListu final : public tVystupListu {
public:
    explicit tZaznamListu(tPoleListu &pole) : fPole(pole) {}
    void List(const V3 &n, const std::array<V3, 4> &r) override { fPole.Pridej(n, r); }

private:
    tPoleListu &fPole;
};

// The branch tubes as plain arrays: one quad strip per tube piece.
struct tPoleTrubek {
    std::vector<float> Vrcholy, Normaly, Textury;
    // Zacatky and Pocty run in parallel: the first vertex and the vertex count of each strip, both
    // counted in vertices of the shared arrays.
    std::vector<GLint> Zacatky;
    std::vector<GLsizei> Pocty;
    bool Textura = false;

    void Kresli() const {
        if (Pocty.empty()) return;
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        // The caller may have left the texture array on; without texture coordinates it must be
        // off, or OpenGL would read through a pointer not set here.
        if (Textura) glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        else glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, Vrcholy.data());
        glNormalPointer(GL_FLOAT, 0, Normaly.data());
        if (Textura) glTexCoordPointer(2, GL_FLOAT, 0, Textury.data());
        // Quad strips as drawn piece by piece, so the pixels are the same; all in one call
        // where the driver has it (every current one does).
        using tMultiDraw = void (*)(GLenum, const GLint *, const GLsizei *, GLsizei);
        // The entry point is looked up through the current context; without a context or the
        // function, the loop below draws the same strips one by one.
        tMultiDraw multi = nullptr;
        if (QOpenGLContext *c = QOpenGLContext::currentContext())
            multi = reinterpret_cast<tMultiDraw>(c->getProcAddress("glMultiDrawArrays"));
        if (multi) multi(GL_QUAD_STRIP, Zacatky.data(), Pocty.data(), GLsizei(Pocty.size()));
        else
            for (size_t i = 0; i < Pocty.size(); ++i) glDrawArrays(GL_QUAD_STRIP, Zacatky[i], Pocty[i]);
        glPopClientAttrib();
        // The last normal and texture coordinates stay current, as drawing vertex by vertex
        // left them.
        const size_t k = Normaly.size() - 3;
        // The last entries exist because a recorded strip always comes with its normals, and an
        // empty record returned at the top.
        glNormal3f(Normaly[k], Normaly[k + 1], Normaly[k + 2]);
        if (Textura) glTexCoord2f(Textury[Textury.size() - 2], Textury.back());
    }
};

// A tube builder that records its pieces instead of drawing them, set up as the caller's.
class tZaznamTrubek final : public tGeneralizedCylinders3D {
public:
    // Copies the section, texture width, lengthwise factor and mapping from the model builder, so
    // the recorded tubes match what that builder would draw. The texture flag is stored with the
    // arrays because a replay has no builder to ask.
    tZaznamTrubek(tGeneralizedCylinders3D &vzor, tPoleTrubek &pole) : tGeneralizedCylinders3D(true), fPole(pole) {
        PouzijTvar(vzor.Tvar());
        SetTexturaSirka(vzor.TexturaSirka());
        fTexturaPodelneKoeficient = vzor.TexturaPodelneKoeficient();
        SetTexturaMapovat(vzor.TexturaMapovat());
        pole.Textura = vzor.TexturaMapovat();
    }

protected:
    void VykresliUsek() override {
        // Without section points there are no vertices, and an empty strip must not enter the
        // lists.
        if (fTvar->PocetBodu() == 0) return;
        // Taken before the vertices are appended, so that the difference afterwards is this
        // strip's length: with 54 floats already stored the strip starts at vertex 18, and if the
        // total then reaches 36 vertices its count is 18.
        const GLint zacatek = GLint(fPole.Vrcholy.size() / 3);
        ProjdiUsek([this](const V3 &n, const float *t, const V3 &p) {
            fPole.Normaly.insert(fPole.Normaly.end(), {n.X, n.Y, n.Z});
            // The coordinates are absent when the tube is not texture mapped; Textury then stays
            // empty and the drawing leaves it out.
            if (t) fPole.Textury.insert(fPole.Textury.end(), {t[0], t[1]});
            fPole.Vrcholy.insert(fPole.Vrcholy.end(), {p.X, p.Y, p.Z});
        });
        fPole.Zacatky.push_back(zacatek);
        fPole.Pocty.push_back(GLsizei(fPole.Vrcholy.size() / 3) - zacatek);
    }

private:
    tPoleTrubek &fPole;
};

// What decides the branch geometry besides the nodes: the size, the diameters' setting and
// the tube builder's section and texture mapping.
struct tKlicVetvi {
    // Keys are compared exactly, member by member, so the slightest change of size or section
    // means a new recording. Whatever else comes to influence the tubes must be added here, or old
    // geometry would be replayed.
    float MaxVelikost = 0;
    std::array<float, 4> Prumery{};
    std::vector<float> Tvar;
    float TexturaSirka = 0, TexturaPodelne = 0;
    bool Mapovat = false;
    bool operator==(const tKlicVetvi &) const = default;
};

using tKlicListu = std::array<float, 15>;

// Holds every setup value the leaf pass reads. A new leaf parameter has to be added here too,
// otherwise changing it would still replay the old leaves. The random seed is not needed, as
// recorded leaves are built under one fixed seed.
tKlicListu KlicListu(const tModelStromuVykreslovani &v) {
    return {v.MaxVelikost, v.MinVelikostProOlisteni, v.RozestupOlisteni, v.VelikostOlisteni,
            v.OsaListuZplosteniVodorovnych, v.OsaListuSvisleZaklad, v.OsaListuSvisleRozptyl, v.OsaListuSmerVetveZaklad,
            v.OsaListuSmerVetveRozptyl, v.NormalaListuSmerVetveZaklad, v.NormalaListuSmerVetveRozptyl,
            v.NormalaListuSvisleZaklad, v.NormalaListuSvisleRozptyl, v.NormalaListuOdKmeneZaklad,
            v.NormalaListuOdKmeneRozptyl};
}

// A few drawings per individual: trees sharing one individual are drawn at their own sizes.
constexpr size_t kNejviceKresebJedince = 4;

// Hangs on the individual through a base class pointer, so branches and leaves are remembered and
// dropped together with it. The two lists are searched and limited separately.
class tPametKresleniStromu final : public tModelStromuPametKresleni {
public:
    std::vector<std::pair<tKlicVetvi, tPoleTrubek>> Vetve;
    std::vector<std::pair<tKlicListu, tPoleListu>> Listy;
};

// Returns the individual's store, creating it on first use. The cast gives null both for an empty
// pointer and for a store of another type, and in either case a new one takes its place.
tPametKresleniStromu &PametJedince(const tModelStromuJedinec &j) {
    auto *p = dynamic_cast<tPametKresleniStromu *>(j.PametKresleni.get());
    if (!p) {
        auto nova = std::make_unique<tPametKresleniStromu>();
        p = nova.get();
        j.PametKresleni = std::move(nova);
    }
    return *p;
}

// Drops the entry added first, not the one unused for longest: with four stored, a fifth removes
// the first. The returned reference holds only until the next insertion into the same list, so it
// must be filled and drawn before that.
template <class K, class P> P &NovaPolozka(std::vector<std::pair<K, P>> &seznam, K klic) {
    if (seznam.size() >= kNejviceKresebJedince) seznam.erase(seznam.begin());
    seznam.emplace_back(std::move(klic), P{});
    return seznam.back().second;
}

// The leaves along one segment from s to e; the offset and the rotation state run on from
// segment to segment so that leaves keep their spacing across nodes.
void VykresliListyUseku(const V3 &s, const V3 &e, float &posun, float &rotX, float &rotY, const tModelStromuVykreslovani &v,
                        tVystupListu &vystup) {
    // Here smer keeps its full length, so d / l below is a fraction of the segment, while u is the
    // unit direction.
    const V3 smer = Minus(e, s);
    const float l = DelkaV3(smer);
    // Also catches NaN. The offset and rotation are left as they were, so a zero-length segment
    // does not disturb the leaf spacing.
    if (!(l > 0)) return;
    // 0 for a level branch and 1 for an upright one; the minimum removes a rounding excess above
    // 1.
    const float svislost = std::min(1.0f, std::fabs(smer.Y) / l);
    const V3 u = Krat(smer, 1 / l);
    V3 p;
    // A vector at right angles to the branch. The general formula gives zero along an axis, hence
    // the three special cases. For (1, 2, 3) it gives (6, 3, -4), whose dot product with the
    // branch is 6 + 6 - 12 = 0.
    if (smer.X == 0 && smer.Y == 0) p = {smer.Z, 0, 0};
    else if (smer.Y == 0 && smer.Z == 0) p = {0, smer.X, 0};
    else if (smer.X == 0 && smer.Z == 0) p = {0, 0, smer.Y};
    else p = {smer.Y * smer.Z, smer.X * smer.Z, -2 * smer.X * smer.Y};
    const V3 q = Normuj(Vektorove(smer, p));
    p = Normuj(p);
    const float rozestup = v.RozestupOlisteni;
    // A spacing near zero would make the loop below practically endless.
    if (rozestup <= 1e-6f) return;
    // Each leaf is turned about the branch by this angle, roughly 137.5 degrees, from the one
    // before, so neighbours do not line up.
    static const float kCos = float(std::cos(2.3998277)), kSin = float(std::sin(2.3998277));
    const V3 nahoru{0, 1, 0};
    const float plochost = v.OsaListuZplosteniVodorovnych;
    float d = posun;
    // With a segment of 0.05, a spacing of 0.02 and offset 0, leaves sit at 0, 0.02 and 0.04. The
    // loop ends with d = 0.06, so 0.01 is carried over and the next leaf is again 0.02 from the
    // last.
    for (; d <= l; d += rozestup) {
        const V3 b = Plus(s, Krat(smer, d / l));
        // The level direction away from the vertical axis through the model's origin; a point on
        // that axis gives zero.
        const V3 h = Normuj(V3{b.X, 0, b.Z});
        // Both new values are computed before either is stored, as each needs the old pair.
        const float nx = rotX * kCos - rotY * kSin, ny = rotX * kSin + rotY * kCos;
        rotX = nx;
        rotY = ny;
        V3 w = Plus(Krat(p, rotX), Krat(q, rotY));
        // Flattens the leaves of level branches: with a flatness of 0.8 the vertical part is
        // scaled by 0.2 on a level branch and by 1 on an upright one.
        w.Y *= 1 - plochost + plochost * svislost;
        // The order and number of random draws decide how the leaves look under a given seed, so
        // adding, removing or moving a draw changes every later leaf.
        w.Y += v.OsaListuSvisleZaklad + float(Grafika::Nahodne()) * v.OsaListuSvisleRozptyl;
        w = Plus(w, Krat(u, v.OsaListuSmerVetveZaklad + float(Grafika::Nahodne()) * v.OsaListuSmerVetveRozptyl));
        const V3 osa = Krat(Normuj(w), v.VelikostOlisteni);
        const V3 m = Normuj(Vektorove(smer, osa));
        // The double cross product gives the part of the leaf axis at right angles to the branch,
        // reversed, so n points against the side the leaf leans to.
        const V3 n = Normuj(Vektorove(smer, m));
        V3 normala;
        for (int c = 0; c < 3; ++c) {
            // The base value scales a direction, while the spread is added to each component with
            // a draw of its own and so tilts the normal whichever way the branch runs.
            float hodnota = n[c] * v.NormalaListuSmerVetveZaklad + float(Grafika::Nahodne()) * v.NormalaListuSmerVetveRozptyl;
            hodnota += nahoru[c] * v.NormalaListuSvisleZaklad + float(Grafika::Nahodne()) * v.NormalaListuSvisleRozptyl;
            hodnota += h[c] * v.NormalaListuOdKmeneZaklad + float(Grafika::Nahodne()) * v.NormalaListuOdKmeneRozptyl;
            normala[c] = hodnota;
        }
        normala = Normuj(normala);
        // Half the leaf's width, across both its axis and its normal. Half the axis length to
        // either side makes the quad a square: a 0.05 leaf gets a k of 0.025.
        const V3 k = Krat(Normuj(Vektorove(osa, normala)), DelkaV3(osa) / 2);
        const V3 spicka = Plus(b, osa);
        vystup.List(normala, {Plus(spicka, k), Minus(spicka, k), Minus(b, k), Plus(b, k)});
    }
    // What is left of the spacing beyond this segment's end becomes the first leaf's distance in
    // the next one.
    posun = d - l;
}

} // namespace

// Lengths are divided from metres into model units; each range becomes a base and a spread, which
// the leaf pass joins as base + random x spread.
void tModelStromuDefinice::NastavVykreslovaniListu(tModelStromuVykreslovani &v, float delitel) const {
    if (std::fabs(delitel) <= 1e-6f) delitel = 1;
    v.RozestupOlisteni = RozestupListuMetry() / delitel;
    v.VelikostOlisteni = VelikostListuMetry() / delitel;
    v.OsaListuZplosteniVodorovnych = OsaListuZplosteniVodorovnych();
    // The share of foliage counts down from the drawn size: at size 80 and a share of 0.25, leaves
    // start at node size 60. This is why MaxVelikost has to be set first.
    v.MinVelikostProOlisteni = v.MaxVelikost * (1 - MiraOlisteni());
    v.OsaListuSvisleZaklad = OsaListuSvisleMin();
    v.OsaListuSvisleRozptyl = OsaListuSvisleMax() - OsaListuSvisleMin();
    v.OsaListuSmerVetveZaklad = OsaListuSmerVetveMin();
    v.OsaListuSmerVetveRozptyl = OsaListuSmerVetveMax() - OsaListuSmerVetveMin();
    v.NormalaListuSmerVetveZaklad = NormalaListuSmerVetveMin();
    v.NormalaListuSmerVetveRozptyl = NormalaListuSmerVetveMax() - NormalaListuSmerVetveMin();
    v.NormalaListuSvisleZaklad = NormalaListuSvisleMin();
    v.NormalaListuSvisleRozptyl = NormalaListuSvisleMax() - NormalaListuSvisleMin();
    v.NormalaListuOdKmeneZaklad = NormalaListuOdKmeneMin();
    v.NormalaListuOdKmeneRozptyl = NormalaListuOdKmeneMax() - NormalaListuOdKmeneMin();
}

void ModelStromuKresleni::NastavVykreslovaniListu(const tModelStromuDefinice &d, tModelStromuVykreslovani &v, float delitel) {
    d.NastavVykreslovaniListu(v, delitel);
}

namespace {

// Feeds the nodes to the tube builder as runs of points with diameters. The builder may be the
// caller's, which draws, or the recorder, so both ways get identical tubes.
void VetveDoTrubek(const tModelStromuJedinec &j, tModelStromuVykreslovani &v, tGeneralizedCylinders3D *c) {
    struct tUkol {
        const tModelStromuUzel *uzel, *rodic;
        bool novyBeh;
    };
    // Depth first without recursion: the first child continues its parent's tube, every
    // further child starts a run of its own at the parent once the first one's subtree is done.
    std::vector<tUkol> zasobnik;
    const bool viceKmenu = j.Koren.size() > 1;
    for (const auto &koren : j.Koren) {
        c->NoveKresleni(true);
        v.MinulyUzel = nullptr;
        // With several trunks each tube starts at the origin, which joins them at the foot.
        if (viceKmenu) c->PridejBod(0, 0, 0, koren->Prumer);
        zasobnik.push_back({koren.get(), nullptr, false});
        while (!zasobnik.empty()) {
            const tUkol u = zasobnik.back();
            zasobnik.pop_back();
            const tModelStromuUzel &n = *u.uzel;
            if (u.novyBeh) {
                // A branch beyond the size keeps the diameter of a larger size it was last
                // prepared for: its tip tapers from the parent's instead.
                c->NoveKresleni(true);
                // The parent's point is repeated so that the side branch is attached to its
                // parent's tube.
                c->PridejBod(GlBodUzlu(*u.rodic), n.Velikost <= v.MaxVelikost ? n.Prumer : u.rodic->Prumer);
            }
            if (n.Velikost <= v.MaxVelikost) {
                c->PridejBod(GlBodUzlu(n), n.Prumer);
                if (n.Potomci.empty()) {
                    c->PridejPokracovani();
                    continue;
                }
                v.MinulyUzel = &n;
                // Pushed from last to first, so the first child is taken next and continues the
                // open tube. With children A, B, C the whole subtree of A is finished before B
                // starts a new run.
                for (size_t i = n.Potomci.size(); i-- > 0;) zasobnik.push_back({n.Potomci[i].get(), &n, i > 0});
            } else if (u.rodic) {
                // The branch ends inside this segment: a tapered tip at the interpolated point.
                const tModelStromuUzel &p = *u.rodic;
                // The parent was within the size and this node is beyond it, so the divisor is
                // positive and f lies from 0 to below 1. Sizes 40 and 60 with a limit of 45 give f
                // = 0.25: the tip is a quarter of the way along, with 0.75 of the parent's
                // diameter. The children are not pushed, so nothing beyond the cut is visited.
                const float f = (v.MaxVelikost - p.Velikost) / (n.Velikost - p.Velikost);
                c->PridejBod(Mezi(GlBodUzlu(p), GlBodUzlu(n), f), p.Prumer * (1 - f));
                c->PridejPokracovani();
            }
        }
    }
}

} // namespace

void ModelStromuKresleni::GlVykresli(const tModelStromuJedinec &j, tModelStromuVykreslovani &v) {
    tGeneralizedCylinders3D *c = v.Cylindry;
    if (!c) return;
    // A builder without a cross-section draws nothing: branches are then round, eight sides,
    // the point size being the diameter.
    if (c->Tvar().PocetBodu() == 0) {
        tDynAxyFlt kruh;
        // Radius 0.5 makes the section one unit across, so scaling by a node's diameter gives that
        // diameter. The section stays set in the caller's builder.
        kruh.PripravKruznici(0.0f, 0.0f, 0.5f, 8);
        c->PouzijTvar(kruh);
    }
    // Diameters set some other way than by the size are not known to the key: drawn afresh.
    if (!v.Pamatovat || !j.PrumeryZnamy) {
        VetveDoTrubek(j, v, c);
        return;
    }
    // Built only after the default section is in place, so the key describes the section really
    // used.
    tKlicVetvi klic;
    klic.MaxVelikost = v.MaxVelikost;
    klic.Prumery = j.PrumeryPro;
    for (int i = 0; i < c->Tvar().PocetBodu(); ++i) klic.Tvar.insert(klic.Tvar.end(), {c->Tvar()[i].xx, c->Tvar()[i].yy});
    klic.TexturaSirka = c->TexturaSirka();
    klic.TexturaPodelne = c->TexturaPodelneKoeficient();
    klic.Mapovat = c->TexturaMapovat();
    tPametKresleniStromu &pamet = PametJedince(j);
    for (const auto &[k, pole] : pamet.Vetve)
        if (k == klic) {
            // The stored tubes are drawn under the current colour and material, so a change of
            // look alone needs no new recording.
            pole.Kresli();
            return;
        }
    tPoleTrubek &pole = NovaPolozka(pamet.Vetve, std::move(klic));
    // The recorder stands in for the caller's builder during the walk and draws nothing itself;
    // the arrays are drawn once they are complete.
    tZaznamTrubek zaznam(*c, pole);
    VetveDoTrubek(j, v, &zaznam);
    pole.Kresli();
}

// Each stack entry carries its own leaf offset and rotation. A child starts from the state at its
// parent's end, and siblings do not affect each other.
void ModelStromuKresleni::GlVykresliOlisteni(const tModelStromuJedinec &j, tModelStromuVykreslovani &v, tVystupListu *vystup) {
    tGlVystupListu gl;
    tVystupListu &ven = vystup ? *vystup : gl;
    struct tUkol {
        const tModelStromuUzel *uzel, *rodic;
        float posun, rotX, rotY;
    };
    std::vector<tUkol> zasobnik;
    ven.Zacni();
    // Pushed in reverse so that the roots are visited in their stored order, which also fixes the
    // order of the random draws. Each starts with offset 0 and the unit rotation (1, 0).
    for (auto it = j.Koren.rbegin(); it != j.Koren.rend(); ++it) zasobnik.push_back({it->get(), nullptr, 0, 1, 0});
    while (!zasobnik.empty()) {
        tUkol u = zasobnik.back();
        zasobnik.pop_back();
        const tModelStromuUzel &n = *u.uzel;
        // Leaves belong to the segment from parent to node, so a root has none of its own.
        if (u.rodic && n.Velikost >= v.MinVelikostProOlisteni) {
            const tModelStromuUzel &p = *u.rodic;
            const float rozdil = n.Velikost - p.Velikost;
            V3 s = GlBodUzlu(p), e = GlBodUzlu(n);
            // Cuts the segment to the leafy range. With sizes 40 to 60 and limits of 45 and 55 the
            // start moves to 0.25 and the end, below, to 0.75 of the way. The check on rozdil
            // avoids dividing by zero when both nodes have the same size.
            if (p.Velikost < v.MinVelikostProOlisteni && rozdil > 0)
                s = Mezi(GlBodUzlu(p), GlBodUzlu(n), (v.MinVelikostProOlisteni - p.Velikost) / rozdil);
            if (n.Velikost > v.MaxVelikost && rozdil > 0)
                e = Mezi(GlBodUzlu(p), GlBodUzlu(n), (v.MaxVelikost - p.Velikost) / rozdil);
            VykresliListyUseku(s, e, u.posun, u.rotX, u.rotY, v, ven);
        }
        // A node beyond the limit ends the walk there. The children get the state as the segment
        // above left it, so leaf spacing continues across the node.
        if (n.Velikost <= v.MaxVelikost)
            for (auto it = n.Potomci.rbegin(); it != n.Potomci.rend(); ++it) zasobnik.push_back({it->get(), &n, u.posun, u.rotX, u.rotY});
    }
    ven.Skonci();
}

void ModelStromuKresleni::GlVykresliOlisteniStabilne(const tModelStromuJedinec &j, tModelStromuVykreslovani &v,
                                                    tVystupListu *vystup) {
    // Created before the branching below, so the direct and the recorded way both build their
    // leaves under the same seed.
    tSeminkoNahody seminko{11};
    // A caller's own output has to receive the leaves themselves, so it bypasses the stored
    // arrays.
    if (vystup || !v.Pamatovat) {
        GlVykresliOlisteni(j, v, vystup);
        return;
    }
    const tKlicListu klic = KlicListu(v);
    tPametKresleniStromu &pamet = PametJedince(j);
    for (const auto &[k, pole] : pamet.Listy)
        if (k == klic) {
            pole.Kresli();
            return;
        }
    tPoleListu &pole = NovaPolozka(pamet.Listy, klic);
    // The recorder does nothing at the end of the pass, so the arrays are drawn separately after
    // it.
    tZaznamListu zaznam(pole);
    GlVykresliOlisteni(j, v, &zaznam);
    pole.Kresli();
}

void ModelStromuKresleni::GlVykresliMetrovouMrizku(double vyskaM, double sirkaM, double delitel) {
    // Written this way round to reject NaN as well as zero and negative divisors.
    if (!(delitel > 0)) return;
    // A damaged record's size must not ask for millions of lines.
    constexpr double kNejvic = 1000;
    // A width of 5 m gives 2.5, rounded up to 3, so lines run from -3 to 3. Negative sizes count
    // as zero.
    const double pul = std::min(std::ceil(std::max(0.0, sirkaM) / 2), kNejvic);
    const double vys = std::min(std::ceil(std::max(0.0, vyskaM)), kNejvic);
    const double k = 1 / delitel;
    glLineWidth(1);
    glBegin(GL_LINES);
    // Across the width: x to either side, y up.
    glColor3ub(255, 200, 200);
    // Counted in whole metres and scaled only at the vertex. As pul is a whole number, the steps
    // land exactly on the last line.
    for (double x = -pul; x <= pul; ++x) {
        glVertex3d(x * k, 0, 0);
        glVertex3d(x * k, vys * k, 0);
    }
    for (double y = 0; y <= vys; ++y) {
        glVertex3d(-pul * k, y * k, 0);
        glVertex3d(pul * k, y * k, 0);
    }
    // Along the depth.
    glColor3ub(200, 200, 255);
    for (double z = -pul; z <= pul; ++z) {
        glVertex3d(0, 0, z * k);
        glVertex3d(0, vys * k, z * k);
    }
    for (double y = 0; y <= vys; ++y) {
        glVertex3d(0, y * k, -pul * k);
        glVertex3d(0, y * k, pul * k);
    }
    // The ground.
    glColor3ub(100, 200, 100);
    for (double a = -pul; a <= pul; ++a) {
        glVertex3d(a * k, 0, -pul * k);
        glVertex3d(a * k, 0, pul * k);
        glVertex3d(-pul * k, 0, a * k);
        glVertex3d(pul * k, 0, a * k);
    }
    glEnd();
}

// Emits vertices only, so it has to be called between glBegin and glEnd. The visiting order does
// not matter for points.
void ModelStromuKresleni::GlVykresliUzlyFast(const tModelStromuJedinec &j) {
    std::vector<const tModelStromuUzel *> zasobnik;
    for (const auto &k : j.Koren) zasobnik.push_back(k.get());
    while (!zasobnik.empty()) {
        const tModelStromuUzel *u = zasobnik.back();
        zasobnik.pop_back();
        glVertex3f(u->PoziceX, u->PoziceZ, u->PoziceY);
        for (const auto &c : u->Potomci) zasobnik.push_back(c.get());
    }
}

void ModelStromuKresleni::GlVykresliAtraktory(const tModelStromuPripravaJedince &g) {
    glBegin(GL_POINTS);
    for (const tModelStromuAtraktor &a : g.Atraktory) {
        if (a.Odumrel) glColor3ub(0, 255, 0);
        else glColor3ub(128, 128, 255);
        glVertex3f(a.PoziceX, a.PoziceZ, a.PoziceY);
    }
    glEnd();
}

void ModelStromuKresleni::GlVykresliMrizku(const tModelStromuPripravaJedince &g, uint8_t barvaPalety) {
    // Any other value indexes the palette directly and must lie within it.
    if (barvaPalety == Barva::kIndexBezBarvy) return;
    const TColor c = Barva::Paleta[barvaPalety];
    glColor3ub(GLubyte(Barva::Cervena(c)), GLubyte(Barva::Zelena(c)), GLubyte(Barva::Modra(c)));
    glLineWidth(1);
    constexpr int pasu = tModelStromuPripravaJedince::PocetPasu, dilku = tModelStromuPripravaJedince::PocetDilku;
    // A grid point from the row's height and its radius in one sector, with the angle growing from
    // the X axis towards Z: a quarter of the sectors is 90 degrees.
    const auto bod = [&g](int radek, int dilek) {
        const double uhel = dilek * 2 * M_PI / dilku;
        const double r = g.KorunaX[size_t(radek)][size_t(dilek)];
        glVertex3d(r * std::cos(uhel), g.KorunaY[size_t(radek)], r * std::sin(uhel));
    };
    for (int i = 0; i < pasu; ++i) {
        glBegin(GL_LINE_LOOP);
        for (int j = 0; j < dilku; ++j) bod(i, j);
        glEnd();
    }
    // The meridians run through row pasu inclusive, one row past the last ring, so the crown
    // arrays need pasu + 1 rows.
    for (int j = 0; j < dilku; ++j) {
        glBegin(GL_LINE_STRIP);
        for (int i = 0; i <= pasu; ++i) bod(i, j);
        glEnd();
    }
}

// Takes a copy of the shared values when constructed, so it must be created before anything
// prepares a material.
tUschovaStavuTextur::tUschovaStavuTextur()
    : fMeritko(D3::TexturaMeritko), fMeritkoSvisle(D3::TexturaMeritkoSvisle), fOtoceni(D3::TexturaOtoceni),
      fZapnuty(D3::TexturyZapnuty), fPotlaceny(D3::TexturyPotlaceny) {}

// Puts back only the D3 values; OpenGL's own state is not touched here.
tUschovaStavuTextur::~tUschovaStavuTextur() {
    D3::TexturaMeritko = fMeritko;
    D3::TexturaMeritkoSvisle = fMeritkoSvisle;
    D3::TexturaOtoceni = fOtoceni;
    D3::TexturyZapnuty = fZapnuty;
    D3::TexturyPotlaceny = fPotlaceny;
}

namespace {

// A material that shows as itself: set, and a texture one only with its texture in the library
// (a missing one would draw grey, which is neither the bark nor the leaves).
bool LzeKreslitMaterial(const tMaterial *m) {
    if (!m || m->Typ == tmNezadany) return false;
    if (m->Typ == tmTextInt || m->Typ == tmTextExt) return m->DejTexturu() != nullptr;
    return true;
}

void BarvaBezTextury(tPlatno *kde, TColor barva) {
    D3::ZapniTextury(false);
    D3::NastavBarvu(kde, barva);
}

// The quads and tubes give their own texture coordinates, straight from the picture.
void TexturaZVlastnichSouradnic() {
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    GLint rezim = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &rezim);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GLenum(rezim));
}

} // namespace

int ModelStromuKresleni::OpakovaniKuryKolemKmene(double prumerM, double opakovaniNaMetr, int opakovatMax) {
    // A trunk of 0.5 m with 2 repetitions per metre gives 3.14, so 3. A whole number lets the bark
    // meet itself around the trunk without a cut tile.
    const double n = std::round(M_PI * prumerM * opakovaniNaMetr);
    // NaN (a missing scale) and anything below one repetition count as one.
    if (!(n >= 1)) return 1;
    // Limited while still a double, since converting a huge value to int would be undefined. A
    // maximum below 1 counts as 1.
    return int(std::min(n, double(std::max(1, opakovatMax))));
}

// Must come before the branches are drawn: every path sets the builder's texture mapping, which
// goes into the tubes and their key.
bool ModelStromuKresleni::PripravKmen(tPlatno *kde, const tMaterial *material, TColor barva, float prumerKmeneM,
                                      int opakovatMax, tGeneralizedCylinders3D &trubky) {
    if (!LzeKreslitMaterial(material)) {
        BarvaBezTextury(kde, barva);
        trubky.SetTexturaMapovat(false);
        return false;
    }
    material->mglPriprav(kde);
    // Read after the material is prepared, because textures can be off even for a texture
    // material; the tubes then get no coordinates.
    const bool textura = material->JeTextura() && D3::TexturyZapnuty;
    trubky.SetTexturaMapovat(textura);
    if (textura) {
        TexturaZVlastnichSouradnic();
        // After the material: its repetitions per metre and its picture's proportions are
        // those just set.
        trubky.SetTexturaSirka(float(OpakovaniKuryKolemKmene(prumerKmeneM, D3::TexturaMeritko, opakovatMax)));
    }
    return textura;
}

bool ModelStromuKresleni::PripravListy(tPlatno *kde, const tMaterial &material, TColor barva) {
    // Only a texture turns to the leaf colour; a colour or hatch material would hide it.
    const bool textura = material.Typ == tmTextInt || material.Typ == tmTextExt;
    if (!textura || !LzeKreslitMaterial(&material)) {
        BarvaBezTextury(kde, barva);
        return false;
    }
    // The colour shift is applied to a copy, so the material passed in keeps its own; the shift
    // has to be computed before the copy is prepared.
    tMaterial kopie = material;
    kopie.SpocitejNovyHsvPosun(kopie.NahradniBarva(), barva);
    kopie.mglPriprav(kde);
    // With textures off after the preparation, the caller has nothing to switch off and the
    // texture matrix is left alone.
    if (!D3::TexturyZapnuty) return false;
    TexturaZVlastnichSouradnic();
    return true;
}
