// The trellis and the plot boundary in the 3D views: the trellis as panels between posts
// standing on the terrain, the boundary as a line (or a coloured strip) laid onto it.
#include <GL/gl.h>
#include <cmath>
#include <vector>

#include "canvas/DynAxy.h"
#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "core/Barva.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/Plochy3D.h"
#include "elements/structures/TrelazHranice.h"
#include "project/LomenaCara.h"
#include "project/PresneMereni.h"
#include "project/Projekt.h"

using Plochy3D::CaraNaTerenu;
using Plochy3D::JeKonecne;
using Plochy3D::ProjektPrvku;
using Plochy3D::Stena;

// Each side between two vertices is cut into pieces by the terrain. A piece gives a panel and the
// post at its start; the post at the very end is added after the loop.
void tTrelaz::Zobraz_GL(tPlatno *kde) {
    if (!Plochy3D::VPruchodu(kde, false) || fCary.empty() || fCary[0].PocetVrcholu() < 2) return;
    if (!std::isfinite(Vyska)) return;
    std::vector<tBod> body;
    for (int32_t i = 0; i < fCary[0].PocetVrcholu(); ++i) body.push_back(DejAbsBodCary(0, i));
    if (!JeKonecne(body)) return;
    D3::NastavRezimBarev(kde, 2, false);
    const Plochy3D::tKonecTextur konec;
    const tTerenD3 *teren = D3::AktTeren(kde);
    const auto zem = [teren](double x, double y, double &z) {
        if (!teren) {
            z = 0;
            return true;
        }
        z = Plochy3D::VyskaZeme(teren, x, y);
        return true;
    };
    const auto sloupek = [&](double x, double y) {
        double z = 0;
        if (!zem(x, y, z)) return;
        D3::ZapniTextury(false);
        if (!kde->Dratene3D_obrysy) D3::NastavBarvuBgra(kde, Barva::PaletaBgra[8]);
        glPushMatrix();
        // Plan coordinates (x, y) become (x, height, -y) in the 3D space.
        glTranslated(x, z, -y);
        // The post rises 0.05 above the panel's height, and a negative height still leaves that
        // 0.05 stub.
        D3::VykresliValec(kde, true, false, 0.03, 0.03, std::max(0.0, Vyska) + 0.05, 12, 1);
        glPopMatrix();
    };
    const Plochy3D::tOboustrannePlochy strany(kde);
    for (size_t i = 1; i < body.size(); ++i) {
        D3::RozdelCaruPodleTerenu(
            kde, 2, &body[i - 1],
            [&](const tUsekCary &u, void *) {
                const double dx = u.x2 - u.x1, dy = u.y2 - u.y1, l = std::hypot(dx, dy);
                // Each panel stops short of the posts at its ends.
                if (Vyska > 0 && l > 2 * 0.031) {
                    // The 0.031 is just over the 0.03 given to the post's cylinder. A piece 1 m
                    // long gets a panel of 0.938 m; one of 0.062 m or less gets no panel, just its
                    // post.
                    const double ux = dx / l * 0.031, uy = dy / l * 0.031;
                    const double ax = u.x1 + ux, ay = u.y1 + uy, bx = u.x2 - ux, by = u.y2 - uy;
                    double za = 0, zb = 0;
                    if (zem(ax, ay, za) && zem(bx, by, zb)) {
                        if (teren) {
                            za += 0.01;
                            zb += 0.01;
                        }
                        // Prepared anew for each panel, because the post drawn after the previous
                        // one switched the textures off and set its own colour.
                        if (!kde->Dratene3D_obrysy) Material.mglPriprav(kde);
                        Stena(kde, ax, ay, za, bx, by, zb, Vyska);
                    }
                }
                // Only the start gets a post here: the end of this piece is the start of the next,
                // and posts at both would be doubled.
                sloupek(u.x1, u.y1);
            },
            nullptr);
    }
    sloupek(body.back().xx, body.back().yy);
}

void tHranice::Zobraz_GL(tPlatno *kde) {
    if (!Plochy3D::VPruchodu(kde, true) || fCary.empty() || fCary[0].PocetVrcholu() < 2) return;
    const TAlphaColor barva = kde->Tisk ? BarvaTiskarnaBgra : BarvaMonitorBgra;
    // The print and the screen have separate colours, and 0 in the one that applies hides the
    // boundary there.
    if (barva == 0) return;
    tObrysPresny op;
    const tLomenaCara &l = fCary[0];
    // The points are taken at the element's position X, Y, so they can be laid onto the terrain
    // without moving the model matrix.
    PresneMereni::PridejCaru(op, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, Uhel, X, Y);
    const std::vector<tBod> b = Komunikace::BodyProKresleni(kde, op, false);
    if (b.size() < 2 || !JeKonecne(b)) return;
    D3::NastavRezimBarev(kde, 2, false);
    const tProjekt *projekt = ProjektPrvku(*this, kde);
    // With this project setting the boundary is a strip in its own colour; without it, a line in a
    // fixed palette colour.
    if (projekt && projekt->Vykres.VybarvitHranicePozemku) {
        if (!kde->Dratene3D_obrysy) D3::NastavBarvuBgra(kde, barva);
        tmglDynAxyz_D o;
        Plochy3D::Prstenec(b, 0.004, o);
        Plochy3D::PlochaNaTerenuNeboRovna(kde, o, 0.004);
        return;
    }
    // Keeps the lighting switch, so that turning it off for the line does not reach the elements
    // drawn later.
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    if (!kde->Dratene3D_obrysy) D3::NastavBarvuBgra(kde, Barva::PaletaBgra[8]);
    CaraNaTerenu(kde, b, true, 0.004);
    glPopAttrib();
}

