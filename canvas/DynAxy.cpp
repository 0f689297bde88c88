/*
 * Fills, reshapes and measures growable point buffers: device pixels, plan points in double and
 * float, plan points with height, and OpenGL vertices. The LineTo methods drop a point equal to
 * fPosledni, so code that moves or overwrites the points in fBody also has to bring fPosledni into
 * line with the new end. Conversion from plan to pixels is left to the tPlatno passed in. The
 * functions at the end hand out one static buffer per type, which still holds the previous user's
 * points until it is emptied.
 */
#include "canvas/DynAxy.h"

#include "canvas/PlatnoDat.h"

#include <cmath>

// ---- tDynAxy ----

void tDynAxy::LineTo(int nx, int ny) {
    const tBod2 b{nx, ny};
    // The test for an empty buffer comes first because Vymaz leaves fPosledni as it was. Without
    // it, a new path starting at the pixel where the previous one ended would lose its first
    // point.
    if (!fBody.empty() && b == fPosledni) return;
    Pridej(b);
}

// The first point sets both ends of each range, so ExX1 <= ExX2 holds from then on and one "else
// if" is enough: a value below the minimum cannot also be above the maximum. X values 3, 1, 7 give
// the range 1 to 7.
void tDynAxy::UpravExtrem(double px, double py) {
    if (!ExtremNastaven) {
        ExX1 = ExX2 = px;
        ExY1 = ExY2 = py;
        ExtremNastaven = true;
        return;
    }
    if (px < ExX1) ExX1 = px;
    else if (px > ExX2) ExX2 = px;
    if (py < ExY1) ExY1 = py;
    else if (py > ExY2) ExY2 = py;
}

// Hides the base's Vymaz, which is not virtual: a call through a reference to the base would leave
// the old extreme in force. The Ex values themselves stay until the next UpravExtrem overwrites
// them.
void tDynAxy::Vymaz() {
    tDynBufferBodu::Vymaz();
    ExtremNastaven = false;
}

void tDynAxy::TransFromBody(int pocetBodu, const tBod *zdroj, const tPlatno &kde) {
    // The result replaces the old content and is not tested for repeats, so point i here always
    // belongs to point i of the source. A negative count gives an empty buffer.
    fBody.resize(size_t(std::max(pocetBodu, 0)));
    for (int i = 0; i < pocetBodu; ++i) kde.TransMonXy(zdroj[i].xx, zdroj[i].yy, fBody[i].x, fBody[i].y);
    if (!fBody.empty()) fPosledni = fBody.back();
}

void tDynAxy::TransFromBody3D(int pocetBodu, const tBod3D *zdroj, const tPlatno &kde) {
    fBody.resize(size_t(std::max(pocetBodu, 0)));
    // Pairs x with z instead of y, so the picture is a view along the y axis and the y of the
    // points has no effect.
    for (int i = 0; i < pocetBodu; ++i) kde.TransMonXy(zdroj[i].x, zdroj[i].z, fBody[i].x, fBody[i].y);
    if (!fBody.empty()) fPosledni = fBody.back();
}

void tDynAxy::TransXYZFromBody(int pocetBodu, const tBod *zdroj, const tPlatno &kde) {
    fBody.resize(size_t(std::max(pocetBodu, 0)));
    for (int i = 0; i < pocetBodu; ++i) {
        int x = 0, y = 0;
        // TransMonXyz may be unset. Every point then becomes pixel 0, 0, while the number of
        // points still matches the source. The plan points are taken at height 0.
        if (kde.TransMonXyz) kde.TransMonXyz(zdroj[i].xx, zdroj[i].yy, 0, x, y);
        fBody[i] = {x, y};
    }
    if (!fBody.empty()) fPosledni = fBody.back();
}

// ---- tDynAxyz ----

void tDynAxyz::LineTo(double nx, double ny, double nz, int32_t poradi, bool li) {
    // A repeat is judged by the coordinates and li, not by poradi. The same place with a new
    // poradi only renumbers the stored point, in fBody and in fPosledni alike; the same place with
    // another li is added as a second point.
    if (!fBody.empty() && fPosledni.x == nx && fPosledni.y == ny && fPosledni.z == nz && fPosledni.li == li) {
        fBody.back().poradi = poradi;
        fPosledni.poradi = poradi;
        return;
    }
    tBod3D b;
    b.x = nx;
    b.y = ny;
    b.z = nz;
    b.poradi = poradi;
    b.li = li;
    Pridej(b);
}

void tDynAxyz::PridejBody(const tmglDynAxyz_D &odkud) {
    for (int i = 0; i < odkud.PocetBodu(); ++i) {
        const tmglBod3D &v = odkud[i];
        tBod3D b;
        // Turns OpenGL axes back into plan axes, the reverse of tmglDynAxyz_D::PridejXYZ: the
        // vertex (1, 5, -2) becomes plan point (1, 2) at height 5.
        b.x = v.x;
        b.y = -v.z;
        b.z = v.y;
        Pridej(b);
    }
}

// Shifts each edge sideways in parallel, then puts each point where its two shifted edges meet.
// Only x and y change; the other fields stay as copied. For an edge from (0, 0) to (10, 0) and
// posun 1 the offset is (0, -1), which is to the right of the travel.
void tDynAxyz::PridejPosunuteBody(int pocet, const tBod3D *odkud, double posun, bool uzavrene) {
    const int zacatek = PocetBodu();
    PridejBody(pocet, odkud);
    if (pocet < 2 || posun == 0) return;
    // Taken only after the append, which may move the whole block; that is why the start is
    // remembered as an index.
    tBod3D *p = fBody.data() + zacatek;
    struct tHrana {
        double ax, ay, bx, by;  // offset edge
    };
    // An open path of 4 points has 3 edges, a closed one has 4: the modulo below leads the last
    // edge back to the first point.
    const int hran = uzavrene ? pocet : pocet - 1;
    std::vector<tHrana> hrany(static_cast<size_t>(hran));
    for (int i = 0; i < hran; ++i) {
        const tBod3D &a = p[i], &b = p[(i + 1) % pocet];
        const double dx = b.x - a.x, dy = b.y - a.y, d = std::hypot(dx, dy);
        double ox = 0, oy = 0;
        // An edge of zero length has no direction and would divide by zero. It stays unshifted and
        // later falls into the parallel case of prusecik.
        if (d > 0) {
            ox = posun * dy / d;
            oy = -posun * dx / d;
        }
        hrany[i] = {a.x + ox, a.y + oy, a.x + ox + dx, a.y + oy + dy};
    }
    auto prusecik = [](const tHrana &e, const tHrana &f, double &x, double &y) {
        // Lines in general form a x + b y + c = 0.
        const double a1 = e.by - e.ay, b1 = e.ax - e.bx, c1 = -(a1 * e.ax + b1 * e.ay);
        const double a2 = f.by - f.ay, b2 = f.ax - f.bx, c2 = -(a2 * f.ax + b2 * f.ay);
        const double det = a1 * b2 - a2 * b1;
        // The determinant is the product of both edge lengths and the sine of the angle between
        // them, so it nears zero for edges in one line. The point then goes halfway between the
        // end of the first edge and the start of the second, which coincide on a straight run.
        if (std::fabs(det) <= 1e-5) {
            x = (e.bx + f.ax) / 2;
            y = (e.by + f.ay) / 2;
            return;
        }
        // Cramer's rule. The shifted edges y = -1 and x = 11 of a square with side 10 and posun 1
        // meet at (11, -1).
        x = (b1 * c2 - b2 * c1) / det;
        y = (a2 * c1 - a1 * c2) / det;
    };
    std::vector<std::pair<double, double>> nove(static_cast<size_t>(pocet));
    for (int i = 0; i < pocet; ++i) {
        double x, y;
        // The ends of an open path have one edge only, so they just move with it.
        if (!uzavrene && i == 0) {
            x = hrany[0].ax;
            y = hrany[0].ay;
        } else if (!uzavrene && i == pocet - 1) {
            x = hrany[hran - 1].bx;
            y = hrany[hran - 1].by;
        } else {
            // For a closed outline, point 0 lies between the last edge and edge 0; adding hran
            // keeps the index from going negative.
            const tHrana &pred = hrany[(i - 1 + hran) % hran], &po = hrany[i % hran];
            prusecik(pred, po, x, y);
        }
        nove[i] = {x, y};
    }
    for (int i = 0; i < pocet; ++i) {
        p[i].x = nove[i].first;
        p[i].y = nove[i].second;
    }
    // PridejBody above stored the last point before it was shifted.
    fPosledni = fBody.back();
}

// ---- tDynAxyF ----

void tDynAxyF::LineTo(double nx, double ny) {
    const tBod b{nx, ny};
    if (!fBody.empty() && b == fPosledni) return;
    Pridej(b);
}

void tDynAxyF::Uzavri() {
    if (!fBody.empty()) Pridej(fBody.front());
}

void tDynAxyF::Vymaz() {
    // Unlike the base's Vymaz, this also resets the last point, so PosledniBod does not return the
    // end of the old path.
    tDynBufferBodu::Vymaz();
    fPosledni = tBod();
}

// Moving the points moves the last one too: the repeat test of the next LineTo compares with
// where the path really ends.
void tDynAxyF::PosunBody(double dx, double dy) {
    for (tBod &b : fBody) {
        b.xx += dx;
        b.yy += dy;
    }
    if (!fBody.empty()) fPosledni = fBody.back();
}

void tDynAxyF::OtocBody(double uhelRad) { OtocBody(uhelRad, 0, 0); }

void tDynAxyF::OtocBody(double uhelRad, double sx, double sy) {
    Vzorce::OtocBody(Body(), PocetBodu(), {sx, sy}, uhelRad);
    if (!fBody.empty()) fPosledni = fBody.back();
}

// Sums the edges between stored points. The way back to the start counts only if the first point
// is repeated at the end; fewer than two points give 0.
double tDynAxyF::DejDelku() const {
    double d = 0;
    for (size_t i = 1; i < fBody.size(); ++i)
        d += std::hypot(fBody[i].xx - fBody[i - 1].xx, fBody[i].yy - fBody[i - 1].yy);
    return d;
}

void tDynAxyF::PripravKruznici(double cx, double cy, double r, int n) {
    Vymaz();
    if (n < 3) return;
    // Runs to n inclusive, so the last point returns to the start, up to rounding, and the outline
    // is closed without a further step.
    for (int k = 0; k <= n; ++k) {
        const double a = 2 * M_PI * k / n;
        LineTo(cx + r * std::cos(a), cy + r * std::sin(a));
    }
}

void tDynAxyF::PripravEliptickyOblouk(double cx, double cy, double rx, double ry, double zacatek, double konec,
                                      int n, bool bocniCary) {
    if (n < 1) return;
    // An arc whose start exceeds its end goes on through angle 0: from 270 to 90 degrees it runs
    // to 450, half a turn. Unlike PripravKruznici, this method appends to the points already
    // there.
    if (zacatek > konec) konec += 2 * M_PI;
    if (bocniCary) LineTo(cx, cy);
    for (int k = 0; k <= n; ++k) {
        const double a = zacatek + (konec - zacatek) * k / n;
        LineTo(cx + rx * std::cos(a), cy + ry * std::sin(a));
    }
    if (bocniCary) LineTo(cx, cy);
}

void tDynAxyF::PripravObdelnik(double cx, double cy, double w, double h, double uhel, bool uzavrit) {
    tBod rohy[5] = {{-w / 2, h / 2}, {-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {}};
    // At angle 0 the sine is 0 and the cosine 1: the corners are only moved.
    const double s = std::sin(uhel), c = std::cos(uhel);
    for (int i = 0; i < 4; ++i) rohy[i] = Vzorce::OtocAPosunBod(rohy[i], s, c, {cx, cy});
    // Copied after the turn, so the closing point equals the first one exactly.
    rohy[4] = rohy[0];
    PridejBody(uzavrit ? 5 : 4, rohy);
}

// Appends to cil points that cut the path into n parts of equal length, both ends included. Given
// pocetDilku, that count is used, raised to even if sudy asks for it (5 becomes 6). Otherwise
// rozestup is only a wish: length 10 and spacing 3 give 3 parts, or 4 when the count must be even.
void tDynAxyF::Rozdel(tDynAxyF &cil, double rozestup, int pocetDilku, bool sudy) const {
    if (fBody.empty()) return;
    const double delka = DejDelku();
    int n;
    if (pocetDilku > 0) {
        n = pocetDilku;
        if (sudy && (n % 2)) ++n;
    } else {
        if (rozestup <= 1e-6) return;
        if (sudy)
            n = std::max(2, 2 * int(std::nearbyint(delka / (2 * rozestup))));
        else
            n = std::max(1, int(std::nearbyint(delka / rozestup)));
    }
    cil.LineTo(fBody.front().xx, fBody.front().yy);
    size_t hrana = 1;
    double ujeto = 0;  // length up to the start of edge `hrana`
    for (int k = 1; k < n; ++k) {
        const double cilova = k * delka / n;
        // The wanted lengths grow with k, so hrana and ujeto carry on from the previous one
        // instead of starting again. The break leaves the edge current, because the next point may
        // lie on it too. Edges of zero length are passed over, which also protects the division.
        while (hrana < fBody.size()) {
            const tBod &a = fBody[hrana - 1], &b = fBody[hrana];
            const double d = std::hypot(b.xx - a.xx, b.yy - a.yy);
            if (d > 0 && ujeto + d >= cilova) {
                const double t = (cilova - ujeto) / d;
                cil.LineTo(a.xx + (b.xx - a.xx) * t, a.yy + (b.yy - a.yy) * t);
                break;
            }
            ujeto += d;
            ++hrana;
        }
    }
    // The end is copied rather than computed, so rounding cannot shift it.
    cil.LineTo(fBody.back().xx, fBody.back().yy);
}

// ---- tDynAxyFlt ----

void tDynAxyFlt::LineTo(float nx, float ny) {
    const tBodFlt b{nx, ny};
    if (!fBody.empty() && b == fPosledni) return;
    Pridej(b);
}

void tDynAxyFlt::PripravKruznici(float cx, float cy, float r, int n) {
    Vymaz();
    if (n < 3) return;
    for (int k = 0; k <= n; ++k) {
        const float a = float(2 * M_PI * k / n);
        LineTo(cx + r * std::cos(a), cy + r * std::sin(a));
    }
}

// ---- tmglDynAxyz_D ----

void tmglDynAxyz_D::LineToXY(double nx, double ny) {
    // Compares x and y only: a changed StdHodnota does not add a second vertex at the same place.
    if (!fBody.empty() && fPosledni.x == nx && fPosledni.y == ny) return;
    Pridej({nx, ny, StdHodnota});
}

void tmglDynAxyz_D::LineToXZ(double nx, double nz) {
    // The sign is changed before the comparison because fPosledni holds the stored, already
    // negated value.
    if (NegovatY) nz = -nz;
    if (!fBody.empty() && fPosledni.x == nx && fPosledni.z == nz) return;
    Pridej({nx, StdHodnota, nz});
}

void tmglDynAxyz_D::LineToXYZ(double nx, double ny, double nz) {
    if (NegovatY) nz = -nz;
    const tmglBod3D b{nx, ny, nz};
    if (!fBody.empty() && b == fPosledni) return;
    Pridej(b);
}

void tmglDynAxyz_D::PridejXYZ(double nx, double ny, double nz) {
    // Plan point (1, 2) at height 5 becomes the vertex (1, 5, -2). The plan y is negated here
    // whatever NegovatY says.
    const tmglBod3D b{nx, nz, -ny};
    if (!fBody.empty() && b == fPosledni) return;
    Pridej(b);
}

void tmglDynAxyz_D::PridejVrchol(const tVrchol &v, double vyska) { Pridej({v.xx, vyska, -v.yy}); }

void tmglDynAxyz_D::PridejBod(const tmglBod3D &b) { Pridej(b); }

void tmglDynAxyz_D::PridejBod_Single(const float b[3]) { Pridej({b[0], b[1], b[2]}); }

void tmglDynAxyz_D::PridejBody(int pocet, const tBod3D *odkud) {
    // Goes through PridejXYZ, so the axes are converted and repeats dropped; the inherited
    // PridejBody for vertices does neither.
    for (int i = 0; i < pocet; ++i) PridejXYZ(odkud[i].x, odkud[i].y, odkud[i].z);
}

void tmglDynAxyz_D::PridejBody_Single(int pocet, const float *odkud) {
    for (int i = 0; i < pocet; ++i) Pridej({odkud[3 * i], odkud[3 * i + 1], odkud[3 * i + 2]});
}

void tmglDynAxyz_D::PosunBody(double dx, double dy, double dz) {
    if (fBody.empty()) return;
    for (tmglBod3D &b : fBody) b = {b.x + dx, b.y + dy, b.z + dz};
    fPosledni = {fPosledni.x + dx, fPosledni.y + dy, fPosledni.z + dz};
}

// Crosses the first edge with the line from p1 to each further vertex until the result is not
// zero, so vertices in line with the first edge are skipped. (0, 0, 0), (1, 0, 0), (1, 1, 0) give
// (0, 0, -1). If nothing spans a plane, (0, 0, 1) is returned.
void tmglDynAxyz_D::DejNormalu(float &nx, float &ny, float &nz) const {
    nx = 0;
    ny = 0;
    nz = 1;
    if (fBody.size() < 3) return;
    const tmglBod3D &p0 = fBody[0], &p1 = fBody[1];
    const float ux = float(p1.x - p0.x), uy = float(p1.y - p0.y), uz = float(p1.z - p0.z);
    for (size_t k = 2; k < fBody.size(); ++k) {
        const float vx = float(fBody[k].x - p1.x), vy = float(fBody[k].y - p1.y), vz = float(fBody[k].z - p1.z);
        float cx = vy * uz - vz * uy, cy = vz * ux - vx * uz, cz = vx * uy - vy * ux;
        const float d = std::sqrt(cx * cx + cy * cy + cz * cz);
        if (d > 0) {
            cx /= d;
            cy /= d;
            cz /= d;
        }
        if (std::fabs(cx) > 1e-8f || std::fabs(cy) > 1e-8f || std::fabs(cz) > 1e-8f) {
            nx = cx;
            ny = cy;
            nz = cz;
            return;
        }
    }
}

tDoubleRect tmglDynAxyz_D::DejObalkuXZ() const {
    tDoubleRect r;
    if (fBody.empty()) return r;
    // Starts from a real vertex; starting from zeros would pull the origin into the envelope.
    r.Left = r.Right = fBody[0].x;
    r.Top = r.Bottom = fBody[0].z;
    for (const tmglBod3D &b : fBody) {
        r.Left = std::min(r.Left, b.x);
        r.Right = std::max(r.Right, b.x);
        r.Top = std::min(r.Top, b.z);
        r.Bottom = std::max(r.Bottom, b.z);
    }
    return r;
}

void tmglDynAxyz_D::Vymaz() {
    tDynBufferBodu::Vymaz();
    // StdHodnota falls back to 0, so it has to be set after the buffer is emptied. NegovatY is
    // kept.
    StdHodnota = 0;
}

tDynAxy &SdilenyDynAxy() {
    static tDynAxy b;
    return b;
}
tDynAxyz &SdilenyDynAxyz() {
    static tDynAxyz b;
    return b;
}
tDynAxyF &SdilenyDynAxyF() {
    static tDynAxyF b;
    return b;
}
tmglDynAxyz_D &SdilenyMglDynAxyz_D() {
    static tmglDynAxyz_D b;
    return b;
}
