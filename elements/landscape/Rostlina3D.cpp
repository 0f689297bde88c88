#include "elements/landscape/Rostlina3D.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <array>
#include <cmath>

#include "canvas/DynAxy.h"
#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/GeneralizedCylinders.h"
#include "canvas/gl/Zaber.h"
#include "canvas/textury/Material.h"
#include "core/ConfigDat.h"
#include "elements/landscape/Kvetina.h"
#include "elements/landscape/Plochy3D.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/Prvky1.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "elements/landscape/Vysadby.h"
#include "plantdb/Dreviny.h"
#include "plantdb/PrevodDrevin.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/Koruna3D.h"
#include "plantdb/ModelStromu.h"
#include "plantdb/ModelStromuDefinice.h"
#include "plantdb/ModelStromuKresleni.h"
#include "plantdb/ModelStromuSnimky.h"
#include "plantdb/ModelyStromuCache.h"
#include "plantdb/NoveKresby.h"
#include "plantdb/Rostlina.h"
#include "plantdb/Vdf2.h"
#include "project/Par3D.h"
#include "plantdb/VdfTvary.h"
#include "project/LomenaCara.h"
#include "project/Projekt.h"
#include "project/VyskaTerenu.h"

namespace {

// Texturing ends with the mulch, also when its drawing fails.
struct tKonecTexturMulce {
    tKonecTexturMulce() = default;
    ~tKonecTexturMulce() { D3::ZapniTextury(false); }
    tKonecTexturMulce(const tKonecTexturMulce &) = delete;
    tKonecTexturMulce &operator=(const tKonecTexturMulce &) = delete;
};

// The mulch disc of a single plant at (x, y) in its material.
void MulcRostliny(tPlatno *kde, const tRostlinaObj &r, double x, double y) {
    if (r.MulcovaniTloustka <= 0) return;
    const tKonecTexturMulce konec;
    Rostlina3D::GlPripravMaterialMulce(kde, r.MulcovaniMaterial, x, y);
    Rostlina3D::GlNakresliMulc(kde, std::abs(r.MulcovaniPolomer), r.MulcovaniTloustka / 1000.0, x, y);
}

// The model matrix comes back on every way out, exceptions included.
struct tUlozMatici {
    tUlozMatici() { glPushMatrix(); }
    ~tUlozMatici() { glPopMatrix(); }
    tUlozMatici(const tUlozMatici &) = delete;
    tUlozMatici &operator=(const tUlozMatici &) = delete;
};

uint8_t BarvaMesice(const tMesice &m, int mesic) { return m[std::clamp(mesic, 1, 12) - 1]; }

// What came of drawing a plant as its generated model.
enum class tVysledekModelu { Nakreslen, Stinovane, Nahradni };

TColor BarvaPaletyModelu(uint8_t index) { return Barva::BgraNaColor(DrevinyDat::DejBarvuPaletyBgra(index)); }

// The trunk in the definition's own material where it asks for it, else in the record's bark
// colour. A textured material goes round the trunk as many times as its texture fits round
// the adult trunk's estimated circumference, kept within the definition's limit.
void PripravMaterialKmene(tPlatno *Kde, const tModelStromuDefinice &d, const tDrevina &drevina,
                          tGeneralizedCylinders3D &trubky) {
    D3::ZapniTextury(false);
    const tMaterial &m = d.MaterialKmene;
    if (d.PouzitMaterialKmene && (m.Typ == tmBarva || (m.JeTextura() && m.DejTexturu()))) {
        m.mglPriprav(Kde);
        if (D3::TexturyZapnuty) {
            // The tubes give their own texture coordinates, around and along.
            trubky.PripravVykresleni();
            const double obvod = M_PI * DrevinyDat::OdhadniPrumerKmene(drevina.Cha.Vyska, drevina.Cha.Sirka);
            const double kolikrat = std::nearbyint(obvod * D3::TexturaMeritko);
            trubky.SetTexturaSirka(float(std::clamp(std::isfinite(kolikrat) ? kolikrat : 1.0, 1.0,
                                                    double(std::max<int16_t>(1, d.TexturuKmeneOpakovatMax())))));
        } else if (m.Typ == tmBarva) {
            // Textures switched off: the material's own colour.
            D3::NastavBarvuBgra(Kde, m.Barva1Bgra);
        }
        // A texture shown by its colour has set that colour.
        D3::SladMaterialSBarvou();
        return;
    }
    D3::NastavBarvuBgra(Kde, DrevinyDat::BarvaKury(drevina));
    D3::SladMaterialSBarvou();
}

// The leaves in the definition's leaf texture turned from its own colour to the month's
// foliage colour, so one leaf picture serves every season; a leaf material without a texture
// (or whose texture is missing) leaves the plain foliage colour.
void PripravMaterialListu(tPlatno *Kde, const tModelStromuDefinice &d, uint8_t listy) {
    const TAlphaColor listyBgra = DrevinyDat::DejBarvuPaletyBgra(listy);
    const TAlphaColor barva = listyBgra ? listyBgra : Barva::PaletaBgra[2];
    D3::ZapniTextury(false);
    if (d.MaterialListu.JeTextura() && d.MaterialListu.DejTexturu()) {
        tMaterial m = d.MaterialListu;
        m.SpocitejNovyHsvPosun(m.NahradniBarva(), Barva::BgraNaColor(barva));
        m.mglPriprav(Kde);
        if (D3::TexturyZapnuty) {
            // A leaf quad carries its own texture coordinates.
            glDisable(GL_TEXTURE_GEN_S);
            glDisable(GL_TEXTURE_GEN_T);
        }
        // A texture shown by its colour has set that colour, shifted as the texture would be.
        D3::SladMaterialSBarvou();
        return;
    }
    D3::NastavBarvuBgra(Kde, barva);
    D3::SladMaterialSBarvou();
}

// A distant tree as the snapshot of its model: a picture facing the viewer, seen from the
// view's elevation. False when no snapshot can be had.
bool NakresliSnimekStromu(tPlatno *Kde, const tDrevina &drevina, const tModelyStromuDefiniceCachePolozka &def,
                          const tTvar &tvar, double w, double h, double g, uint8_t listy, uint8_t kura, double x,
                          double y) {
    const tModelStromuDefinice &d = *def.Definice();
    tModelStromuSnimkyCache::tPozadavek q;
    q.Definice = &d;
    q.HashDefinice = &def.DefiniceHash();
    q.Seminko = int32_t(ConfigDat::Config().usernr);
    q.BarvaKury = BarvaPaletyModelu(kura);
    q.IndexKury = kura;
    const bool olisteni = listy != 0 && listy != 255;
    q.BarvaListu = olisteni ? BarvaPaletyModelu(listy) : 0;
    q.IndexListu = olisteni ? listy : 0;
    q.StandardniPomer = ModelyStromu::SpocitejPomerStran(float(drevina.Cha.Sirka / 100.0), float(drevina.Cha.Vyska / 100.0));
    q.Pomer = ModelyStromu::SpocitejPomerStran(float(w), float(h));
    q.VelikostProcent = int32_t(std::lround(g));
    q.Nadhled = Rostlina3D::DejNadhled(Kde);
    q.Tvar = tvar;
    q.VyskaCm = drevina.Cha.Vyska;
    const tModelStromuSnimek *s = ModelStromuSnimky::SnimkyCache().DejSnimek(q);
    if (!s) return false;
    tUlozMatici matice;
    glRotated(Rostlina3D::UhelKPozorovateli(Kde, x, y), 0, 1, 0);
    s->GlZobraz(Kde, q.Pomer, q.Nadhled, h);
    return true;
}

// A planted tree as its generated model: branches as square tubes in the trunk material or
// the bark colour, leaves in the leaf texture or the month's foliage colour, grown to the
// plant's share of the record's adult size and turned by its position so that every tree
// shows its own side. Small on the screen it becomes the model's snapshot, smaller still the
// plain crown; a record without a model (or a snapshot that cannot be had) takes the
// drawing's fallback style.
tVysledekModelu NakresliModelStromu(tPlatno *Kde, const tDrevina &drevina, const tTvar &tvar, double w, double h,
                                    double w0, uint8_t listy, uint8_t kura, double x, double y) {
    const tConfig &cfg = ConfigDat::Config();
    const int32_t snimkyDo = cfg.SnimkyMistoModeluOdVelikosti, stinovaneDo = cfg.StinovaneMistoModeluOdVelikosti;
    // Measured once per plant and frame.
    const double velikost = snimkyDo > 0 || stinovaneDo > 0 ? Rostlina3D::VelikostVPixelech(w, h) : 0;
    if (stinovaneDo > 0 && velikost <= stinovaneDo) return tVysledekModelu::Stinovane;
    const bool snimek = snimkyDo > 0 && velikost <= snimkyDo;
    if (Kde && Kde->Dratene3D_obrysy) return tVysledekModelu::Nakreslen;
    tModelyStromuDefiniceCachePolozka *def =
        ModelyStromu::DefiniceCache().DejPolozku(drevina.Zadal & 0x7FFF, drevina.Cislo & 0x7FFF, true,
                                                  Kde ? Kde->Projekt : nullptr);
    if (!def || !def->Definice()) return tVysledekModelu::Nahradni;
    const tModelStromuDefinice &d = *def->Definice();
    const double dospelaVyska = drevina.Cha.Vyska, dospelaSirka = drevina.Cha.Sirka;  // centimetres
    double g = 100;
    if (dospelaSirka > dospelaVyska) g = dospelaSirka < 1 ? 100 : 10000 * w0 / dospelaSirka;
    else if (dospelaVyska > 0) g = 10000 * h / dospelaVyska;
    g = std::min(g, 100.0);
    if (!(g > 0)) return tVysledekModelu::Nahradni;
    if (snimek)
        return NakresliSnimekStromu(Kde, drevina, *def, tvar, w, h, g, listy, kura, x, y) ? tVysledekModelu::Nakreslen
                                                                                         : tVysledekModelu::Nahradni;
    // A 3D window's frame does not wait for an individual still to be grown: it draws the
    // fallback and is drawn again once the individual is in.
    bool pripravuje = false;
    const tModelStromuJedinec *jedinec = ModelyStromu::JedinecCache().DejPolozkuBezCekani(
        d, def->DefiniceHash(), tvar, ModelyStromu::SpocitejPomerStran(float(w), float(h)), int32_t(cfg.usernr), pripravuje);
    if (!jedinec || !jedinec->JeZadany()) return tVysledekModelu::Nahradni;
    // The cache's individual carries the branch diameters of the stage it was last drawn at.
    auto &j = const_cast<tModelStromuJedinec &>(*jedinec);
    double stadium = g, faktor = 1;
    if (d.OpravdovyRust() > g) {
        stadium = (d.OpravdovyRust() + g) / 2;
        faktor = g / stadium;
    }
    const int32_t pomer = ModelyStromu::SpocitejPomerStran(float(w), float(h));
    if (pomer > 100) faktor *= pomer / 100.0;
    const double meritko = (dospelaVyska > 0 ? dospelaVyska / 100 : h) * faktor;
    if (!(meritko > 0) || !std::isfinite(meritko)) return tVysledekModelu::Nahradni;
    j.AktualniDelitelVelikosti = float(meritko);
    // The individual is shared with every tree of its key and with the snapshot renderer:
    // its diameters are set again whenever they were last set for anything else.
    const float kmen =
        DrevinyDat::OdhadniPrumerKmene(int(std::lround(h * 100)), int(std::lround(w * 100))) * d.KmenyTloustka();
    const std::array<float, 4> prumery{float(stadium), d.SpojovaniVetviKoeficient(), kmen, float(meritko)};
    if (!j.PrumeryZnamy || j.PrumeryPro != prumery) j.NastavVelikost(float(stadium), d.SpojovaniVetviKoeficient(), kmen);
    glPushMatrix();
    // The lighting bit too: popping the current colour alone leaves the material at the last
    // colour drawn, and the next element setting that same colour would not update it.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_POLYGON_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT);
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    // The materials change the shared texture settings; the next element finds them as they were.
    const bool texturyZapnuty = D3::TexturyZapnuty;
    const int32_t texturaOtoceni = D3::TexturaOtoceni;
    const double texturaMeritko = D3::TexturaMeritko, texturaMeritkoSvisle = D3::TexturaMeritkoSvisle;
    const auto vrat = [&] {
        glMatrixMode(GL_TEXTURE);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopAttrib();
        glPopMatrix();
        D3::TexturyZapnuty = texturyZapnuty;
        D3::TexturaOtoceni = texturaOtoceni;
        D3::TexturaMeritko = texturaMeritko;
        D3::TexturaMeritkoSvisle = texturaMeritkoSvisle;
    };
    try {
        const double otoceni = (y * 0.175 + x) / 3.238721;
        glRotated((otoceni - std::floor(otoceni)) * 360, 0, 1, 0);
        glScaled(meritko, meritko, meritko);
        // The uniform scale must not change how the branches are lit.
        glEnable(GL_NORMALIZE);
        tGeneralizedCylinders3D trubky(true);
        tDynAxyFlt ctverec;
        ctverec.PripravKruznici(0.0f, 0.0f, 0.5f, 4);
        trubky.PouzijTvar(ctverec);
        PripravMaterialKmene(Kde, d, drevina, trubky);
        trubky.SetTexturaMapovat(D3::TexturyZapnuty);
        tModelStromuVykreslovani v;
        v.Cylindry = &trubky;
        v.MaxVelikost = float(stadium);
        v.Pamatovat = true;
        ModelStromuKresleni::GlVykresli(j, v);
        if (listy != 0 && listy != 255) {
            ModelStromuKresleni::NastavVykreslovaniListu(d, v, j.AktualniDelitelVelikosti);
            glDisable(GL_CULL_FACE);
            PripravMaterialListu(Kde, d, listy);
            ModelStromuKresleni::GlVykresliOlisteniStabilne(j, v);
        }
    } catch (...) {
        vrat();
        throw;
    }
    vrat();
    return tVysledekModelu::Nakreslen;
}

} // namespace

namespace Rostlina3D {

bool KresliStiny(const tPlatno *Kde) { return Kde && (Kde->Co & (1u << zcStin)); }

std::vector<size_t> PoradiOdOka(const std::vector<std::array<double, 3>> &body) {
    GLdouble mv[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    // The eye looks down its -z: the nearer a point, the greater its z in the eye's space.
    std::vector<std::pair<double, size_t>> z(body.size());
    for (size_t i = 0; i < body.size(); ++i) {
        const auto &b = body[i];
        const double h = mv[2] * b[0] + mv[6] * b[1] + mv[10] * b[2] + mv[14];
        z[i] = {std::isfinite(h) ? -h : 0.0, i};
    }
    std::stable_sort(z.begin(), z.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<size_t> poradi(z.size());
    for (size_t i = 0; i < z.size(); ++i) poradi[i] = z[i].second;
    return poradi;
}

bool SmiKresleneTvary(const tPlatno *Kde) {
    if (!Kde) return false;
    if (!Kde->Par3D) return true;
    // Flat pictures stand upright; seen from too steeply above they would show as slivers,
    // so a steep view draws solids instead.
    if (Kde->Perspektiva) {
        const auto *p = dynamic_cast<const tParPerspektiva0Obj *>(Kde->Par3D);
        return !p || std::fabs(p->SklonPohledu()) < 50;
    }
    const auto *a = dynamic_cast<const tParAxonometrie0Obj *>(Kde->Par3D);
    return a && a->Nadhled() < 60;
}

tKresleniRostlin DejZpusobKresleni3D(const tPlatno *Kde, bool nlqD3, tKresleniRostlin zpusobPrvku,
                                     tKresleniRostlin zpusobVykresu) {
    if (!nlqD3) return kr_Stinovane;
    const tKresleniRostlin s = zpusobPrvku != kr_DleNastaveni ? zpusobPrvku : zpusobVykresu;
    switch (s) {
    case kr_StareKresby: return SmiKresleneTvary(Kde) && !KresliStiny(Kde) ? kr_StareKresby : kr_Stinovane;
    case kr_3dModely: return kr_3dModely;
    case kr_NoveKresby: return SmiKresleneTvary(Kde) ? kr_NoveKresby : kr_Stinovane;
    default: return kr_Stinovane;
    }
}

tKresleniRostlin DejNahradniZpusobKresleni3D(const tPlatno *Kde, tKresleniRostlin zpusobVykresu) {
    switch (zpusobVykresu) {
    case kr_StareKresby: return SmiKresleneTvary(Kde) && !KresliStiny(Kde) ? kr_StareKresby : kr_Stinovane;
    case kr_3dModely:
    case kr_NoveKresby: return SmiKresleneTvary(Kde) ? kr_NoveKresby : kr_Stinovane;
    default: return kr_Stinovane;
    }
}

double VelikostVPixelech(double w, double h) {
    GLdouble mv[16], pr[16];
    GLint vp[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    GLdouble z[3], a[3], b[3];
    if (!gluProject(0, 0, 0, mv, pr, vp, &z[0], &z[1], &z[2]) || !gluProject(w, h, w, mv, pr, vp, &a[0], &a[1], &a[2]) ||
        !gluProject(-w, h, w, mv, pr, vp, &b[0], &b[1], &b[2]))
        return 0;
    const auto d2 = [&](const GLdouble *p) {
        return (p[0] - z[0]) * (p[0] - z[0]) + (p[1] - z[1]) * (p[1] - z[1]) + (p[2] - z[2]) * (p[2] - z[2]);
    };
    const double v = std::sqrt(std::max(d2(a), d2(b)));
    return std::isfinite(v) ? v : 0;
}

double UhelKPozorovateli(const tPlatno *Kde, double x, double y) {
    if (!Kde) return 0;
    const double sever = Kde->Projekt ? Kde->Projekt->Vykres.Sever : 0;
    if (KresliStiny(Kde)) {
        double slunce = 0;
        if (const auto *pp = dynamic_cast<const tParPerspektivaObj *>(Kde->Par3D)) slunce = pp->Slunce.HorUhel;
        else if (const auto *a = dynamic_cast<const tParAxonometrieObj *>(Kde->Par3D)) slunce = a->Slunce.HorUhel;
        return slunce * 180 / M_PI - sever;
    }
    if (const auto *p = dynamic_cast<const tParPerspektiva0Obj *>(Kde->Par3D)) {
        // The picture's face (+z) turned toward the eye: plan direction (dx, dy) is OpenGL (dx, -dy).
        const double dx = p->StredX - x, dy = p->StredY - y;
        if (dx == 0 && dy == 0) return 0;
        return std::atan2(dx, -dy) * 180 / M_PI;
    }
    if (const auto *a = dynamic_cast<const tParAxonometrie0Obj *>(Kde->Par3D)) return a->Otoceni;
    return 0;
}

double DejNadhled(const tPlatno *Kde) {
    if (!Kde) return 0;
    const auto zaokrouhli = [](double stupne) { return std::isfinite(stupne) ? std::clamp(std::round(stupne), 0.0, 90.0) : 0.0; };
    if (KresliStiny(Kde)) {
        if (const auto *pp = dynamic_cast<const tParPerspektivaObj *>(Kde->Par3D))
            return zaokrouhli(pp->Slunce.VerUhel * 180 / M_PI);
        if (const auto *a = dynamic_cast<const tParAxonometrieObj *>(Kde->Par3D))
            return zaokrouhli(a->Slunce.VerUhel * 180 / M_PI);
        return 0;
    }
    if (dynamic_cast<const tParPerspektiva0Obj *>(Kde->Par3D)) {
        // The eye in the plant's own space (its base at the origin) from the current
        // modelview: whatever terrain or base height lifted the plant is in it already.
        GLdouble mv[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, mv);
        double oko[3];
        for (int i = 0; i < 3; ++i) oko[i] = -(mv[4 * i] * mv[12] + mv[4 * i + 1] * mv[13] + mv[4 * i + 2] * mv[14]);
        const double vzdalenost = std::sqrt(oko[0] * oko[0] + oko[1] * oko[1] + oko[2] * oko[2]);
        if (!(vzdalenost > 0)) return 0;
        return zaokrouhli(std::asin(std::clamp(oko[1] / vzdalenost, -1.0, 1.0)) * 180 / M_PI);
    }
    if (const auto *a = dynamic_cast<const tParAxonometrie0Obj *>(Kde->Par3D)) return zaokrouhli(a->Nadhled());
    return 0;
}

void GlNakresliRostlinu(tPlatno *Kde, const tRostlinaObj &rostlina, const tDrevina &drevina, int omezeniSirky,
                        tKresleniRostlin zpusob, int mesic, double vyskaZakladny, double x, double y,
                        tKresleniRostlin zpusobVykresu) {
    if (drevina.TypPolozky >= 10) return;
    const tProjekt *projekt = Kde ? Kde->Projekt : nullptr;
    const tRostlinyVProjektu &p = RostlinyVProjektu::Dej(projekt);
    tNastaveniVelikostiRostlin n;
    n.Realna = p.Realna;
    n.Stari = p.Stari;
    n.PomVelikost = p.PomVelikost;
    float sirka = 0, vyska = 0;
    DrevinyDat::SpocitejVyskuASirku(drevina, rostlina.Vek, rostlina.Vyska, rostlina.Sirka, &n,
                                    rostlina.KoeficientRustu, rostlina.OmezenaVyska, sirka, vyska);
    double w = sirka, h = vyska;
    if (omezeniSirky > 0 && w > omezeniSirky / 100.0) w = omezeniSirky / 100.0;
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) return;
    tTvar tvar = drevina.Cha.Koruna;
    if (rostlina.Par & rpVlastniTvar) tvar = rostlina.Tvar;
    else if (p.Realna && rostlina.Vek + p.Stari < drevina.Cha.KorunaZlom) tvar = drevina.Cha.Koruna0;
    const tVykres *vykres = projekt ? &projekt->Vykres : nullptr;
    if (mesic < 1) mesic = vykres ? vykres->AktMesic : 6;
    const bool kvetyAPlody = !(p.Realna && rostlina.Vek + p.Stari < drevina.Cha.KvetyOd);
    // Every tree and shrub, solitary or in a planting, in the drawing's colour setting for
    // plants, not in whatever the element drawn before it left.
    if (Kde) D3::NastavRezimBarev(Kde, 0, false);
    tUlozMatici matice;
    if (vyskaZakladny != 0) glTranslated(0, vyskaZakladny, 0);
    const uint8_t listy = BarvaMesice(drevina.Cha.kListy, mesic), kvety = BarvaMesice(drevina.Cha.kKvety, mesic),
                  plody = BarvaMesice(drevina.Cha.kPlody, mesic), kura = drevina.Cha.Kura;
    if (zpusob == kr_3dModely) {
        switch (NakresliModelStromu(Kde, drevina, tvar, w, h, sirka, listy, kura, x, y)) {
        case tVysledekModelu::Nakreslen: return;
        case tVysledekModelu::Stinovane: zpusob = kr_Stinovane; break;
        case tVysledekModelu::Nahradni:
            if (zpusobVykresu == kr_Nezadano) zpusobVykresu = vykres ? vykres->KreslitSolitery : kr_Stinovane;
            zpusob = DejNahradniZpusobKresleni3D(Kde, zpusobVykresu);
            break;
        }
    }
    if (zpusob == kr_NoveKresby) {
        if (drevina.Tva.NovyLetni3D != 0)
            if (tNovaKresbaCache *c = NoveKresbyCache().DejKresbu(drevina.Tva.NovyLetni3D, true)) {
                glPushMatrix();
                glRotated(UhelKPozorovateli(Kde, x, y), 0, 1, 0);
                const bool hotovo = c->GlZobrazDrevinu(Kde, tvar, h, w, listy, kvety, plody, kura, kvetyAPlody);
                glPopMatrix();
                if (hotovo) return;
            }
        zpusob = kr_StareKresby;
    }
    if (zpusob == kr_StareKresby && drevina.Tva.Letni3D != 0 && listy != 0 && listy != 255) {
        if (tVDFtvar *t = VdfTvary().DejTvar(drevina.Tva.Letni3D)) {
            glRotated(UhelKPozorovateli(Kde, x, y), 0, 1, 0);
            if (!(Kde && Kde->Dratene3D_obrysy)) VDF::GlVykresliTvar(Kde, t, tvar, float(w / 2), float(h), listy, kura);
            return;
        }
    }
    DrevinyDat::tParametryKoruny par;
    par.Mesic = vykres ? vykres->AktMesic : mesic;
    par.Zima = projekt && projekt->JeZima();
    par.Texturovat = vykres ? vykres->NLQ_D3 : true;
    par.ZobrazitKvety = kvetyAPlody && (!vykres || vykres->ZobrazitKvety);
    par.ZobrazitPlody = kvetyAPlody && (!vykres || vykres->ZobrazitPlody);
    DrevinyDat::GlKresliKorunu(Kde, tvar, &drevina, par, h, w / 2);
}

std::vector<tBod> KruhMulce(double polomer, double x, double y) {
    std::vector<tBod> b;
    if (!(polomer > 0) || !std::isfinite(polomer) || !std::isfinite(x) || !std::isfinite(y)) return b;
    const int n = polomer > 0.5 ? 32 : 16;
    b.reserve(size_t(n));
    for (int k = n - 1; k >= 0; --k) {
        const double u = 2 * M_PI * k / n;
        b.push_back({x + polomer * std::cos(u), y + polomer * std::sin(u)});
    }
    return b;
}

std::vector<tBod> PasMulce(const std::vector<tBod> &cesta, double polomer) {
    std::vector<tBod> body;
    for (const tBod &b : cesta)
        if (std::isfinite(b.xx) && std::isfinite(b.yy) && (body.empty() || !(body.back() == b))) body.push_back(b);
    if (body.size() < 2 || !(polomer > 0) || !std::isfinite(polomer)) return {};
    const size_t n = body.size();
    // The unit direction of each segment.
    std::vector<tBod> smer(n - 1);
    for (size_t i = 0; i + 1 < n; ++i) {
        const double dx = body[i + 1].xx - body[i].xx, dy = body[i + 1].yy - body[i].yy, l = std::hypot(dx, dy);
        smer[i] = {dx / l, dy / l};
    }
    // One side at the offset d (left of the direction for d > 0): the ends pushed out along
    // their segments, the corners where the two offset segments meet (a mitre no longer than
    // four times the offset, so that a hairpin turn does not shoot far out).
    const auto strana = [&](double d, std::vector<tBod> &ven) {
        for (size_t i = 0; i < n; ++i) {
            double nx, ny;
            if (i == 0 || i == n - 1) {
                const tBod &s = smer[i == 0 ? 0 : n - 2];
                nx = -s.yy * d;
                ny = s.xx * d;
                const double k = i == 0 ? -polomer : polomer;
                ven.push_back({body[i].xx + s.xx * k + nx, body[i].yy + s.yy * k + ny});
                continue;
            }
            const tBod &a = smer[i - 1], &b = smer[i];
            double bx = -(a.yy + b.yy), by = a.xx + b.xx;
            const double l = std::hypot(bx, by);
            if (l < 1e-9) {
                bx = -a.yy;
                by = a.xx;
            } else {
                bx /= l;
                by /= l;
            }
            // The mitre grows as the corner sharpens: d / cos of half the turn.
            const double c = std::max(0.25, bx * -a.yy + by * a.xx);
            ven.push_back({body[i].xx + bx * d / c, body[i].yy + by * d / c});
        }
    };
    std::vector<tBod> obrys;
    obrys.reserve(2 * n);
    strana(polomer, obrys);
    std::vector<tBod> druha;
    strana(-polomer, druha);
    obrys.insert(obrys.end(), druha.rbegin(), druha.rend());
    return obrys;
}

void GlPripravMaterialMulce(tPlatno *Kde, const tMaterial &material, double x, double y) {
    if (!Kde) return;
    D3::NastavRezimBarev(Kde, 0, false);
    if (Kde->Dratene3D_obrysy) return;
    if (material.Typ != tmNezadany) {
        material.mglPriprav(Kde);
    } else {
        tMaterial kura;
        kura.SetTextInt(74);
        kura.mglPriprav(Kde);
    }
    Plochy3D::TexturaVodorovne(1, 0, x, y);
}

void GlNakresliVrstvuMulce(tPlatno *Kde, const std::vector<tBod> &obrys, double tloustka) {
    if (!Kde || !(tloustka > 0) || !std::isfinite(tloustka) || obrys.size() < 3) return;
    tmglDynAxyz_D o;
    Plochy3D::Prstenec(obrys, 0, o);
    Plochy3D::VrstvaNaTerenu(Kde, o, 0, tloustka);
}

void GlNakresliMulc(tPlatno *Kde, double polomer, double tloustka, double x, double y) {
    if (!(tloustka > 0)) return;
    GlNakresliVrstvuMulce(Kde, KruhMulce(polomer, x, y), tloustka);
}

} // namespace Rostlina3D

void tRostlina::Zobraz_GL(tPlatno *kde) {
    if (!kde || !(kde->Co & ((1u << zc3D) | (1u << zcStin)))) return;
    const tProjekt *projekt = DejProjekt() ? DejProjekt() : kde->Projekt;
    const tRostlinyVProjektu &p = RostlinyVProjektu::Dej(projekt);
    if (Prvky1::JeVykacena(p, r) || !std::isfinite(X) || !std::isfinite(Y)) return;
    double zaklad = 0;
    if (kde->AktTeren && projekt) {
        // A tree past the terrain's edge has no ground to stand on: it is left out rather
        // than drawn at height 0 under or above the terrain, as the plants of a row are.
        bool zjistil = false;
        zaklad = VyskaTerenu::ZjistiVysku(*projekt, false, zjistil, Y, X);
        if (!zjistil || !std::isfinite(zaklad)) return;
        // A centimetre above the ground keeps the trunk's foot out of the terrain's faces.
        zaklad += 0.01;
    }
    const tDreviny *db = r.Rost < 0 ? nullptr : RostlinyVProjektu::Databanka(p);
    const tDrevina *d = db ? db->RStrom_P(r.Rost, p.DrevinyMale) : nullptr;
    // A plant wholly outside the picture is left out: of a garden of many thousand plants an
    // eye inside it sees a few. Its ball holds the crown at the size drawn, the mulch and a
    // generous margin (a grown model's branches, the trunk's foot).
    {
        double sirka = 0, vyska = 0;
        if (d) {
            tNastaveniVelikostiRostlin n;
            n.Realna = p.Realna;
            n.Stari = p.Stari;
            n.PomVelikost = p.PomVelikost;
            float s = 0, v = 0;
            DrevinyDat::SpocitejVyskuASirku(*d, r.Vek, r.Vyska, r.Sirka, &n, r.KoeficientRustu, r.OmezenaVyska, s, v);
            sirka = s;
            vyska = v;
        }
        const double vodorovne = std::max(sirka / 2, std::abs(double(r.MulcovaniPolomer)));
        const double polomer = 1.5 * std::hypot(vodorovne, vyska / 2 + std::abs(NadTerenem)) + 0.5;
        if (std::isfinite(polomer) &&
            D3::KouleMimoZaber(X, zaklad + NadTerenem + vyska / 2, -Y, polomer))
            return;
    }
    // The mulch lies under the plant also where its record is missing.
    MulcRostliny(kde, r, X, Y);
    if (!d) return;
    const bool nlq = projekt ? projekt->Vykres.NLQ_D3 : true;
    const tKresleniRostlin vykres = projekt ? projekt->Vykres.KreslitSolitery : kr_Stinovane;
    glPushMatrix();
    // The element's own lift above the ground (a tree on a terrace or in a raised bed).
    glTranslated(X, zaklad + NadTerenem, -Y);
    try {
        Rostlina3D::GlNakresliRostlinu(kde, r, *d, 0,
                                       Rostlina3D::DejZpusobKresleni3D(kde, nlq, tKresleniRostlin(Kreslit), vykres), 0,
                                       0, X, Y);
    } catch (...) {
        glPopMatrix();
        throw;
    }
    glPopMatrix();
}

namespace {
// The plants of a planting in 3D, each at its position on the terrain (or the ground), as
// wide as the plan draws them: the record's width, at most omezeniSirky centimetres when that
// is above 0 (a clipped hedge's width). The spacing is no limit: a hornbeam avenue is drawn
// with its crowns, a clipped hedge at the width the user gave it, not at the distance of its
// plants.
void NakresliVysadbu(tPlatno *kde, const tObjektHT &prvek, const tRostlinaObj &r, uint8_t kreslit,
                     const std::vector<tBod> &pozice, int omezeniSirky, double nadTerenem) {
    if (!kde || !(kde->Co & ((1u << zc3D) | (1u << zcStin)))) return;
    const tProjekt *projekt = prvek.DejProjekt() ? prvek.DejProjekt() : kde->Projekt;
    const tRostlinyVProjektu &p = RostlinyVProjektu::Dej(projekt);
    if (Prvky1::JeVykacena(p, r) || r.Rost < 0) return;
    const tDreviny *db = RostlinyVProjektu::Databanka(p);
    const tDrevina *d = db ? db->RStrom_P(r.Rost, p.DrevinyMale) : nullptr;
    if (!d) return;
    const bool nlq = projekt ? projekt->Vykres.NLQ_D3 : true;
    const tKresleniRostlin vykres = projekt ? projekt->Vykres.KreslitSkupiny : kr_Stinovane;
    const tKresleniRostlin zpusob = Rostlina3D::DejZpusobKresleni3D(kde, nlq, tKresleniRostlin(kreslit), vykres);
    std::vector<std::array<double, 3>> paty;  // each plant's base in OpenGL axes
    paty.reserve(pozice.size());
    for (const tBod &b : pozice) {
        if (!std::isfinite(b.xx) || !std::isfinite(b.yy)) continue;
        double zaklad = 0;
        if (kde->AktTeren && projekt) {
            // A plant past the terrain's edge has no ground to stand on: it is left out
            // rather than drawn at height 0 under or above the terrain.
            bool zjistil = false;
            zaklad = VyskaTerenu::ZjistiVysku(*projekt, false, zjistil, b.yy, b.xx);
            if (!zjistil || !std::isfinite(zaklad)) continue;
        }
        // A centimetre above the ground keeps the trunk's foot out of the terrain's faces.
        paty.push_back({b.xx, zaklad + 0.01 + nadTerenem, -b.yy});
    }
    // A plant wholly outside the picture is left out, as a solitary one is: its ball holds the
    // crown at the size drawn with a generous margin.
    double polomer = -1, vyskaRostliny = 0;
    {
        const tNastaveniVelikostiRostlin n{p.Realna, p.Stari, p.PomVelikost};
        float sirka = 0, vyska = 0;
        DrevinyDat::SpocitejVyskuASirku(*d, r.Vek, r.Vyska, r.Sirka, &n, r.KoeficientRustu, r.OmezenaVyska, sirka, vyska);
        if (std::isfinite(sirka) && std::isfinite(vyska)) {
            polomer = 1.5 * std::hypot(sirka / 2.0, vyska / 2.0) + 0.5;
            vyskaRostliny = vyska;
        }
    }
    for (const size_t i : Rostlina3D::PoradiOdOka(paty)) {
        const double x = paty[i][0], y = -paty[i][2];
        if (polomer >= 0 && D3::KouleMimoZaber(paty[i][0], paty[i][1] + vyskaRostliny / 2, paty[i][2], polomer))
            continue;
        glPushMatrix();
        glTranslated(paty[i][0], paty[i][1], paty[i][2]);
        try {
            Rostlina3D::GlNakresliRostlinu(kde, r, *d, std::max(0, omezeniSirky), zpusob, 0, 0, x, y, vykres);
        } catch (...) {
            glPopMatrix();
            throw;
        }
        glPopMatrix();
    }
}
} // namespace


namespace {
// Whether a planting draws its mulch in this pass.
bool KresliMulcVysadby(const tPlatno *kde, const tObjektHT &prvek, const tRostlinaObj &r) {
    if (!kde || !(kde->Co & ((1u << zc3D) | (1u << zcStin))) || r.MulcovaniTloustka <= 0) return false;
    const tProjekt *projekt = prvek.DejProjekt() ? prvek.DejProjekt() : kde->Projekt;
    return !Prvky1::JeVykacena(RostlinyVProjektu::Dej(projekt), r);
}
} // namespace

namespace {
// The height of a planting's plants as the plan sizes them; 0 when there is nothing to draw
// (no record, felled in realistic mode).
double VyskaVysadby(const tPlatno *kde, const tObjektHT &prvek, const tRostlinaObj &r, const tDrevina *&d,
                    const tProjekt *&projekt, double *sirkaRostliny = nullptr) {
    d = nullptr;
    projekt = prvek.DejProjekt() ? prvek.DejProjekt() : kde->Projekt;
    const tRostlinyVProjektu &p = RostlinyVProjektu::Dej(projekt);
    if (Prvky1::JeVykacena(p, r) || r.Rost < 0) return 0;
    const tDreviny *db = RostlinyVProjektu::Databanka(p);
    d = db ? db->RStrom_P(r.Rost, p.DrevinyMale) : nullptr;
    if (!d) return 0;
    tNastaveniVelikostiRostlin n{p.Realna, p.Stari, p.PomVelikost};
    float sirka = 0, vyska = 0;
    DrevinyDat::SpocitejVyskuASirku(*d, r.Vek, r.Vyska, r.Sirka, &n, r.KoeficientRustu, r.OmezenaVyska, sirka, vyska);
    if (sirkaRostliny) *sirkaRostliny = std::isfinite(sirka) && sirka > 0 ? double(sirka) : 0;
    return std::isfinite(vyska) && vyska > 0 ? double(vyska) : 0;
}

// The foliage of a mass of plants (a climbers' wall, a ground cover): the month's leaf colour
// (the bark's when the month has none) with its shades, as a foliage texture with the month's
// flowers and fruit in detailed 3D, else as the plain colour; the outline pass keeps its own
// colour. The caller ends the texturing and restores the attributes.
void PripravOlisteniVysadby(tPlatno *kde, const tProjekt *projekt, const tDrevina &d) {
    const int mesic = projekt ? std::clamp(int(projekt->Vykres.AktMesic), 1, 12) : 6;
    const bool zima = projekt && projekt->JeZima();
    const TAlphaColor zaklad = DrevinyDat::BarvaKorunyVMesici(d, mesic);
    int svetlost = d.Cha.Svetlost;
    const tOdstinyBarvy odstiny = DrevinyDat::PripravOdstinyBarvy(zaklad, zima, svetlost);
    if (kde->Dratene3D_obrysy) return;
    const bool nlq = projekt ? projekt->Vykres.NLQ_D3 : true;
    const bool barvou = kde->TexturyBarvou || (projekt && projekt->Vykres.TexturyBarvou);
    if (nlq && !barvou && !D3::TexturyPotlaceny) {
        const bool kvety = !projekt || projekt->Vykres.ZobrazitKvety;
        const bool plody = !projekt || projekt->Vykres.ZobrazitPlody;
        DrevinyDat::tTexturaOlisteni t;
        DrevinyDat::PripravTexturuOlisteni(t, 64, odstiny, DrevinyDat::DejBarvuPaletyBgra(d.Cha.kKvety[mesic - 1]),
                                           d.Cha.aKvety, DrevinyDat::DejBarvuPaletyBgra(d.Cha.kPlody[mesic - 1]),
                                           d.Cha.aPlody, kvety, plody, d.Cha.Plnost, svetlost);
        DrevinyDat::GlNahrajTexturuOlisteni(kde, t);
    } else {
        D3::ZapniTextury(false);
        const int64_t c = odstiny.Zakladni >= 0 ? odstiny.Zakladni : odstiny.Stredni >= 0 ? odstiny.Stredni : zaklad;
        D3::NastavBarvuBgra(kde, TAlphaColor(uint32_t(c) | 0xFF000000u));
    }
    D3::SladMaterialSBarvou();
}

// The foliage of a planting drawn as one surface, raised by the planting's lift above the
// terrain: the matrix, the textures and the attributes it changes are put back at its end.
class tOlisteniVysadby {
public:
    tOlisteniVysadby(tPlatno *kde, const tProjekt *projekt, const tDrevina &d, double nadTerenem) {
        glTranslated(0, nadTerenem, 0);
        D3::NastavRezimBarev(kde, 0, false);
        glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT);
        PripravOlisteniVysadby(kde, projekt, d);
    }
    ~tOlisteniVysadby() { glPopAttrib(); }
    tOlisteniVysadby(const tOlisteniVysadby &) = delete;
    tOlisteniVysadby &operator=(const tOlisteniVysadby &) = delete;

private:
    tUlozMatici fMatice;  // made first, so the matrix is saved before the lift
    Plochy3D::tKonecTextur fKonec;
};

// Climbers cover their support as one wall of foliage of the plant's height along the row's
// line, standing on the terrain (or the ground) and following it across its triangles.
void NakresliStenuPopinavych(tPlatno *kde, const tRadovaVysadba &rada) {
    if (!kde || !(kde->Co & ((1u << zc3D) | (1u << zcStin))) || rada.PocetVlastnichCar() < 1) return;
    const tDrevina *d = nullptr;
    const tProjekt *projekt = nullptr;
    const double H = VyskaVysadby(kde, rada, rada.r, d, projekt);
    if (!d || !(H > 0)) return;

    // The line flattened finer than any plan drawing, so a curved support is a smooth wall.
    constexpr double kToleranceSteny = 0.0009;
    const tLomenaCara &cara = rada.Cara(0);
    std::vector<tBod> body;
    WalkPolyline(nullptr, &body, 0, kToleranceSteny, &Prom::PridejUsekDoBodu, true, false, 0, cara.tCary,
                 cara.Vrcholy.data(), cara.PocetVrcholu(), rada.Uhel, rada.Y, rada.X);
    if (body.size() < 2 || !Plochy3D::JeKonecne(body)) return;

    const tOlisteniVysadby olisteni(kde, projekt, *d, rada.NadTerenem);
    const tTerenD3 *teren = D3::AktTeren(kde);
    const auto zem = [teren](double x, double y, double &z) {
        z = 0;
        return !teren || Plochy3D::VyskaTerenu(*teren, x, y, z);
    };
    const Plochy3D::tOboustrannePlochy strany(kde);
    for (size_t i = 1; i < body.size(); ++i) {
        D3::RozdelCaruPodleTerenu(
            kde, 2, &body[i - 1],
            [&](const tUsekCary &u, void *) {
                // A piece off the terrain has no ground to stand on.
                double za = 0, zb = 0;
                if (zem(u.x1, u.y1, za) && zem(u.x2, u.y2, zb)) Plochy3D::Stena(kde, u.x1, u.y1, za, u.x2, u.y2, zb, H);
            },
            nullptr);
    }
}

// A clipped hedge is kept at the size it is cut to, not at the size its species grows to at
// its age: one solid mass of foliage along the row's line, as wide as the band the plan shows
// (the plant's width, at most the hedge's set width) and as high as the plant's measured
// height (else its computed one), at most its height limit; draped over the terrain.
bool NakresliStrihanyPlot(tPlatno *kde, const tRadovaVysadba &rada) {
    if (!kde || !(kde->Co & ((1u << zc3D) | (1u << zcStin)))) return false;
    const tDrevina *d = nullptr;
    const tProjekt *projekt = nullptr;
    double W = 0;
    double H = VyskaVysadby(kde, rada, rada.r, d, projekt, &W);
    if (!d || !(H > 0)) return false;
    if (rada.r.Vyska >= 5) H = rada.r.Vyska / 100.0;
    if (rada.r.OmezenaVyska > 0) H = std::min(H, rada.r.OmezenaVyska / 100.0);
    if (rada.OmezSirka > 0) W = std::min(W, rada.OmezSirka / 100.0);
    if (!(H > 0) || !(W > 0)) return false;
    const std::vector<tBod> pas = Rostlina3D::PasMulce(rada.DejCestu(rada.X, rada.Y, rada.Uhel), W / 2);
    if (pas.size() < 3 || !Plochy3D::JeKonecne(pas)) return false;
    const tOlisteniVysadby olisteni(kde, projekt, *d, rada.NadTerenem);
    tmglDynAxyz_D o;
    Plochy3D::Prstenec(pas, 0, o);
    Plochy3D::VrstvaNaTerenu(kde, o, 0, H);
    return true;
}

// A group planted as a ground cover is one mass of foliage: its outline raised by the plant's
// height, draped over the terrain (flat without one), with sides down to the ground.
bool NakresliPokryvSkupiny(tPlatno *kde, const tSkupina &skupina) {
    const tDrevina *d = nullptr;
    const tProjekt *projekt = nullptr;
    const double H = VyskaVysadby(kde, skupina, skupina.r, d, projekt);
    if (!d || !(H > 0)) return false;
    const std::vector<tBod> obrys = skupina.DejObrys(skupina.X, skupina.Y, skupina.Uhel);
    if (obrys.size() < 3 || !Plochy3D::JeKonecne(obrys)) return false;
    const tOlisteniVysadby olisteni(kde, projekt, *d, skupina.NadTerenem);
    tmglDynAxyz_D o;
    Plochy3D::Prstenec(obrys, 0, o);
    Plochy3D::VrstvaNaTerenu(kde, o, 0, H);
    return true;
}
} // namespace

void tRadovaVysadba::Zobraz_GL(tPlatno *kde) {
    // Climbers have no single plants to show: their foliage covers the support as one wall.
    if (Typ == 4) NakresliStenuPopinavych(kde, *this);
    const std::vector<tBod> pozice = Typ == 4 ? std::vector<tBod>{} : DejPoziceRostlin(X, Y, Uhel);
    if (KresliMulcVysadby(kde, *this, r)) {
        const tKonecTexturMulce konec;
        const double rr = std::abs(r.MulcovaniPolomer), t = r.MulcovaniTloustka / 1000.0;
        Rostlina3D::GlPripravMaterialMulce(kde, r.MulcovaniMaterial, X, Y);
        // An avenue whose discs keep apart gets a disc at each tree; anything else one strip.
        if (Typ == 1 && 2 * rr <= Spon / 100.0) {
            for (const tBod &b : pozice) Rostlina3D::GlNakresliMulc(kde, rr, t, b.xx, b.yy);
        } else {
            Rostlina3D::GlNakresliVrstvuMulce(kde, Rostlina3D::PasMulce(DejCestu(X, Y, Uhel), rr), t);
        }
    }
    if (Typ == 3) {
        NakresliStrihanyPlot(kde, *this);
        return;
    }
    if (Typ != 4) NakresliVysadbu(kde, *this, r, Kreslit, pozice, 0, NadTerenem);
}

void tSkupina::Zobraz_GL(tPlatno *kde) {
    if (KresliMulcVysadby(kde, *this, r)) {
        const tKonecTexturMulce konec;
        Rostlina3D::GlPripravMaterialMulce(kde, r.MulcovaniMaterial, X, Y);
        Rostlina3D::GlNakresliVrstvuMulce(kde, DejObrys(X, Y, Uhel), r.MulcovaniTloustka / 1000.0);
    }
    if (Pokryv) {
        if (kde && (kde->Co & ((1u << zc3D) | (1u << zcStin)))) NakresliPokryvSkupiny(kde, *this);
        return;
    }
    NakresliVysadbu(kde, *this, r, Kreslit, Rozmisti(X, Y, Uhel), 0, NadTerenem);
}

double Rostlina3D::FaktorVyskyTrvalky(const tDrevina *d, int mesic, bool stalezeleny) {
    if (stalezeleny || mesic < 1 || mesic > 12 || !d) return 1;
    for (int m = 1; m <= mesic; ++m)
        if (d->TrvCha.KvetyMesice[m - 1]) return 1;
    int f = 0;
    for (int m = mesic + 1; m <= 12 && f == 0; ++m)
        if (d->TrvCha.KvetyMesice[m - 1]) f = m;
    // A perennial grows from the third month up to its first flowering.
    if (f >= 4 && f <= 12) return std::max(0.0, double(mesic - 2) / (f - 2));
    return 1;
}

tSvgSlozeneCasti Rostlina3D::DejZpusobKresleniTrvalek(const tProjekt *projekt, const tDrevina *d, bool stalezeleny) {
    if (!d) return SvgSlozeneNic;
    const int m = projekt ? std::clamp(int(projekt->Vykres.AktMesic), 1, 12) : 6;
    const auto kvete = [d](int mesic) { return d->TrvCha.KvetyMesice[(mesic + 11) % 12] != 0; };
    const bool kvety = !projekt || projekt->Vykres.ZobrazitKvety, plody = !projekt || projekt->Vykres.ZobrazitPlody;
    if (kvety && kvete(m)) return SvgSlozeneOlisteniLodyhaKvet;
    if (kvety && kvete(m + 1)) return SvgSlozeneOlisteniLodyhaPoupe;
    if (plody && kvete(m - 1)) return SvgSlozeneOlisteniLodyhaPlod;
    if (stalezeleny || (projekt ? !projekt->JeZima() : true)) return SvgSlozeneOlisteni;
    return SvgSlozeneNic;
}

void tKvetina::Zobraz_GL(tPlatno *kde) {
    if (!kde || !(kde->Co & ((1u << zc3D) | (1u << zcStin)))) return;
    const tProjekt *projekt = DejProjekt() ? DejProjekt() : kde->Projekt;
    const tRostlinyVProjektu &p = RostlinyVProjektu::Dej(projekt);
    if ((p.Realna && Prvky1::JeVykacena(p, r)) || !std::isfinite(X) || !std::isfinite(Y)) return;
    double zaklad = 0;
    if (kde->AktTeren && projekt) {
        bool zjistil = false;
        zaklad = VyskaTerenu::ZjistiVysku(*projekt, false, zjistil, Y, X);
        if (!zjistil) return;
        zaklad += 0.01;
    }
    // The mulch stays in winter and without a record.
    MulcRostliny(kde, r, X, Y);
    if (r.Rost < 0) return;
    if (!Stalezeleny && projekt && projekt->JeZima()) return;
    const tDreviny *db = RostlinyVProjektu::Databanka(p);
    const tDrevina *d = db ? db->RStrom_P(r.Rost, p.DrevinyMale) : nullptr;
    if (!d) return;
    // In the drawing's colour setting for plants, whether or not a mulch set it before.
    D3::NastavRezimBarev(kde, 0, false);
    const int mesic = projekt ? projekt->Vykres.AktMesic : 6;
    // Before its flowering a perennial grows in height and width alike.
    const double faktor = Rostlina3D::FaktorVyskyTrvalky(d, mesic, Stalezeleny);
    const double H = r.Vyska / 100.0 * faktor;
    const double D = DejPrumer(d) * faktor;
    if (!(H > 0) || !(D > 0) || !std::isfinite(H) || !std::isfinite(D)) return;
    // Wholly outside the picture (its mulch is drawn above): left out, as a tree is.
    if (D3::KouleMimoZaber(X, zaklad + H / 2, -Y, 1.5 * std::hypot(D / 2, H / 2) + 0.5)) return;
    // The plant's own vector picture where flat pictures may stand; in the wire-outline pass
    // a plant with a picture draws nothing, and a month that shows no part of it neither.
    const tVdf2Kresba *kresba =
        Rostlina3D::SmiKresleneTvary(kde) ? Vdf2Cache().DejKresbu(r.Rost, p.DrevinyMale) : nullptr;
    if (kresba) {
        if (kde->Dratene3D_obrysy) return;
        const tSvgSlozeneCasti casti = Rostlina3D::DejZpusobKresleniTrvalek(projekt, d, Stalezeleny);
        if (casti == SvgSlozeneNic) return;
        tUlozMatici matice;
        glTranslated(X, zaklad + NadTerenem, -Y);
        glRotated(Rostlina3D::UhelKPozorovateli(kde, X, Y), 0, 1, 0);
        glScaled(H, H, H);
        kresba->GlVykresliBgra(casti, BarvaListuBgra, BarvaKvetuBgra, true, kde);
        return;
    }
    DrevinyDat::tParametryKoruny par;
    par.Mesic = mesic;
    par.Zima = projekt && projekt->JeZima();
    par.Texturovat = projekt ? projekt->Vykres.NLQ_D3 : true;
    par.ZobrazitKvety = !projekt || projekt->Vykres.ZobrazitKvety;
    glPushMatrix();
    glPushAttrib(GL_ENABLE_BIT);
    glTranslated(X, zaklad + NadTerenem, -Y);
    glScaled(D, H, D);
    // A ball from the ground up to the plant's height, as wide as the plant; the scale must
    // not change how it is lit.
    glEnable(GL_NORMALIZE);
    try {
        // Leaves with flowers among them; a plant without a leaf colour is a ball of its flowers.
        DrevinyDat::GlKresliKouliRostliny(kde, BarvaListuBgra ? BarvaListuBgra : BarvaKvetuBgra, par,
                                          BarvaListuBgra ? BarvaKvetuBgra : 0, d);
    } catch (...) {
        glPopAttrib();
        glPopMatrix();
        throw;
    }
    glPopAttrib();
    glPopMatrix();
}
