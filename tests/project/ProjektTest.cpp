// The project object: defaults at creation, the drawing defaults file, the modified flag,
// operations, date and time, north, ornamental values and irrigation sections, closing and
// destruction against recording fakes of the main window and the windows; the window data;
// the stand-ins of records that higher subsystems own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ZaznamyPomocne.h"
#include "canvas/textury/Material.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/Stream.h"
#include "common/ZaznamDialogu.h"
#include "core/Barva.h"
#include "core/Chyby.h"
#include "core/Slozky.h"
#include "project/Okna.h"
#include "project/Par3D.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"

namespace {
// Puts itself in as the program's main window for as long as it lives and hands the place back
// afterwards. Tests declare it before the project, so it still receives the calls the project
// makes while being destroyed.
class tHlavniOknoTest : public IHlavniOkno {
public:
    // NastavHlavniOkno returns the window that was set before; the destructor puts that one back,
    // so nested or successive fakes must end in reverse order of their creation.
    tHlavniOknoTest() { fPredchozi = SluzbyProjektu::NastavHlavniOkno(this); }
    ~tHlavniOknoTest() override { SluzbyProjektu::NastavHlavniOkno(fPredchozi); }
    void UkazZmeneno(bool z) override { zaznam << (z ? "Zmeneno" : "Nezmeneno"); }
    void UpravMenu() override { zaznam << "UpravMenu"; }
    void UkazStari(tProjekt *) override { zaznam << "UkazStari"; }
    void UkazMesic(tProjekt *) override { zaznam << "UkazMesic"; }
    void UkazCas(tProjekt *) override { zaznam << "UkazCas"; }
    tProjekt *AktivniProjekt() const override { return aktivni; }
    // The call is recorded even when p is not the active project, but the pointer is cleared only
    // on a match, so destroying a second project leaves the active one in place.
    void ZrusAktivniProjekt(tProjekt *p) override {
        if (p == aktivni) aktivni = nullptr;
        zaznam << "ZrusAktivniProjekt";
    }
    void PridejNedavnySoubor(const QString &s) override { nedavne << s; }

    QStringList zaznam;
    QStringList nedavne;
    tProjekt *aktivni = nullptr;

private:
    IHlavniOkno *fPredchozi = nullptr;
};

// Registers itself with the project on construction and writes each request into a log shared by
// reference. Several forms of one test use the same log, so it shows the order of calls across
// windows, with fJmeno as the prefix.
class tFormularTest : public IFormularOkna {
public:
    tFormularTest(tProjekt &p, tTypOkna typ, QStringList &denik, const QString &jmeno)
        : fDenik(denik), fJmeno(jmeno) {
        // The window data are filled in before PridejOkno, so the project gets a complete form;
        // Uvolni later needs Projekt to find the list to leave.
        fOkno.Projekt = &p;
        fOkno.Info.fTypOkna = typ;
        p.PridejOkno(this);
    }
    tOkno &Okno() override { return fOkno; }
    // The requested part goes into the log as its number, for instance "A:od 3" for a part whose
    // value is 3. Expected values are therefore built from the enumerators and not written out.
    void VyvolejPrekresleni(tCastiObrazu cast) override { fDenik << fJmeno + QStringLiteral(":od %1").arg(int(cast)); }
    void PrepocitejPlatno(bool) override { fDenik << fJmeno + QStringLiteral(":prepocitej"); }
    void Prekresli() override { fDenik << fJmeno + QStringLiteral(":prekresli"); }
    // Takes the form off the project's list but deletes nothing, because the forms here are local
    // variables of the tests. Whoever walks the window list while calling this must expect it to
    // shrink.
    void Uvolni() override {
        fDenik << fJmeno + QStringLiteral(":uvolni");
        fOkno.Projekt->OdeberOkno(this);
    }

private:
    tOkno fOkno;
    QStringList &fDenik;
    QString fJmeno;
};

// A project whose save succeeds or fails as told.
class tProjektSUlozenim : public tProjekt {
public:
    // A failed save returns normally, without an exception. The only trace of the failure is that
    // the modified flag stays set, and that is all Zavri has to go by when it decides whether it
    // may go on.
    void Uloz(bool saveAs) override {
        ++ulozeni;
        if (uspech) SetZmeneno(false);
    }
    bool uspech = true;
    int ulozeni = 0;
};
} // namespace

TEST(Projekt, DefaultsAtCreation) {
    tProjekt p;
    EXPECT_FALSE(p.Zmeneno());
    EXPECT_EQ(p.AktVerze, 627);
    EXPECT_FALSE(p.ZadalNazevSouboru);
    // Must hold before the next line indexes the first layer, hence ASSERT and not EXPECT.
    ASSERT_EQ(p.Vrstvy.Count(), 1);
    EXPECT_EQ(p.Vrstvy[0]->Nazev, QStringLiteral("Základní vrstva"));
    EXPECT_EQ(p.PracovniVrstva, 0);
    EXPECT_EQ(p.VsechnyPrvky.Projekt(), &p);
    EXPECT_EQ(p.Rozvrzeni.Projekt(), &p);
    EXPECT_EQ(p.Teren.Projekt(), &p);
    EXPECT_EQ(p.Vyber.Projekt(), &p);
    EXPECT_TRUE(p.Okna().empty());
    EXPECT_EQ(p.Vykres.PomVelikost, 67);  // no defaults file here
    EXPECT_EQ(p.Rastr.TiskPrumerTecek, 300);
    EXPECT_EQ(p.CislaVlastni.Count(), 0);
    EXPECT_EQ(p.Cisla.Count(), 0);
    EXPECT_EQ(p.OznaceniZavlah.Pismo, QStringLiteral("Arial"));
    EXPECT_EQ(p.PrehledKveteni.ZnakKveteni, QStringLiteral("X"));
    EXPECT_TRUE(p.PripojeneGisZobrazit);
    EXPECT_TRUE(p.Prichytavani.PrichytavatCaru());
    EXPECT_EQ(p.LastTerenMinUhel, 5.0);
    EXPECT_FLOAT_EQ(p.MinuleSrafovaniPodleBarvyKvetuKryti, 0.6f);
    EXPECT_FLOAT_EQ(p.MinuleSrafovaniPodleBarvyKvetuPomerBile, 0.6f);
    EXPECT_EQ(p.LastAxonDataObj->Otoceni, 30);
    EXPECT_EQ(p.LastPerspDataObj->ZornyUhel(), 60);
    EXPECT_FALSE(p.SadHodnotyObj.Zobrazit);
    EXPECT_EQ(p.Stiny.Cas.Hodiny, 12);
    EXPECT_EQ(p.Stiny.Cas.Minuty, 0);
    EXPECT_EQ(p.Stiny.ZSirka.Stupne, 50);
    EXPECT_EQ(p.Stiny.ZDelka.Stupne, 15);
    EXPECT_EQ(p.Stiny.CasovySystem, 2);
    EXPECT_EQ(p.Stiny.AnimaceKrok, 30);
    EXPECT_EQ(p.Stiny.AnimaceCekani, 2);
    EXPECT_FALSE(p.Stiny.Akt);
    // What hodnota means depends on typ: for tmBarva it is an index into Barva::PaletaBgra, for
    // tmTextInt the expected TextInt itself. So {Cesta_Material, tmBarva, 6} asks for the colour
    // PaletaBgra[6]. The pointers are borrowed from p.
    struct {
        const tMaterial *m;
        tTypMaterialu typ;
        int hodnota;
    } const materialy[] = {
        {p.Cesta_Material.get(), tmBarva, 6},           {p.Zidka_MaterialZidky.get(), tmTextInt, 15},
        {p.Zidka_MaterialVrsku.get(), tmTextInt, 15},   {p.Podezdeny_MaterialZdi.get(), tmBarva, 7},
        {p.Podezdeny_VrsekZdi.get(), tmBarva, 7},       {p.Podezdeny_MaterialSloupku.get(), tmBarva, 8},
        {p.Podezdeny_VrsekSloupku.get(), tmBarva, 8},
    };
    for (const auto &m : materialy) {
        EXPECT_EQ(m.m->Typ, m.typ);
        // A plain colour must also come without hatching and with scale 0; an internal texture is
        // checked by its number alone.
        if (m.typ == tmBarva) {
            EXPECT_EQ(m.m->Barva1Bgra, Barva::PaletaBgra[size_t(m.hodnota)]);
            EXPECT_EQ(m.m->Srafy, 0);
            EXPECT_EQ(m.m->Meritko, 0);
        } else {
            EXPECT_EQ(m.m->TextInt, m.hodnota);
        }
    }
    EXPECT_TRUE(p.HledatText.HledanyText.isEmpty());
    EXPECT_FALSE(p.HledatText.RozlisovatMalaAVelka);
    EXPECT_TRUE(p.HledatText.HledatText && p.HledatText.HledatInventarizacniKody);
    // The autosave clock starts at the creation of the project. Five seconds of tolerance in
    // either direction keep a slow run from failing.
    EXPECT_LE(qAbs(p.fAutoSave.NaposledyUlozeno.secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_TRUE(p.fAutoSave.Soubor.isEmpty());
    // Stand-ins of the records of higher subsystems are there.
    ASSERT_NE(p.DejCislovani(), nullptr);
    EXPECT_FALSE(p.DejCislovani()->NejprveViditelne());
    EXPECT_NE(p.VodiciCary, nullptr);
    ASSERT_NE(p.VlastniTextury, nullptr);
    EXPECT_EQ(p.VlastniTextury->Projekt(), &p);
    EXPECT_EQ(p.VlastniTextury->Count(), 0);
}

TEST(Projekt, DefaultsFileOverridesTheDrawingSettings) {
    QTemporaryDir dir;
    // SlozkaDat is global and the project's constructor reads it, so the old value is kept and put
    // back at the end for the tests that follow.
    const QString puvodni = SlozkaDat;
    // The closing slash is needed because the file name is appended by plain concatenation.
    SlozkaDat = dir.path() + QLatin1Char('/');
    {
        tVykres v;
        v.PomVelikost = 90;
        v.Poznamky = QStringLiteral("Výchozí poznámka");
        v.SaveToFile(SlozkaDat + QStringLiteral("Projekt.dat"));
        // Created after the file is written: the defaults are read during construction, so a
        // project made earlier would not have seen them.
        tProjekt p;
        EXPECT_EQ(p.Vykres.PomVelikost, 90);
        EXPECT_EQ(p.Vykres.Poznamky, QStringLiteral("Výchozí poznámka"));
    }
    {
        // A damaged file: the warning, and the built-in defaults.
        QFile f(SlozkaDat + QStringLiteral("Projekt.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The length is given explicitly because the data hold zero bytes; without it, write would
        // stop at the first of them and store 6 bytes instead of 11.
        f.write("Vyk\x1A\x73\x02\x00\x00\x00\x00\x05", 11);
        // Closing writes the buffered bytes out before the constructor below opens the same file.
        f.close();
        // Must exist before the project, since the warning comes up inside the constructor.
        tZaznamDialogu dialogy;
        tProjekt p;
        EXPECT_EQ(p.Vykres.PomVelikost, 67);
        ASSERT_EQ(dialogy.zaznamy.size(), 1u);
        // Only the beginning is compared; what follows the bracket depends on the error that
        // stopped the reading.
        EXPECT_TRUE(dialogy.zaznamy[0].text.startsWith(
            QStringLiteral("Chyba při načítání výchozího nastavení parametrů projektu (")));
    }
    SlozkaDat = puvodni;
}

TEST(Projekt, ModifiedFlagAndOperations) {
    tHlavniOknoTest hlavni;
    tProjekt p;
    // A new project is already unmodified, so this call reports nothing. The same goes for the
    // second SetZmeneno(true) below: the main window hears of a change of the flag, not of every
    // call.
    p.SetZmeneno(false);
    p.SetZmeneno(true);
    p.SetZmeneno(true);
    p.EndOp();
    p.EndOp();
    p.SetZmeneno(false);
    // Two EndOp calls give two menu updates and raise the operation number to 2, while four
    // SetZmeneno calls leave just two entries.
    EXPECT_EQ(hlavni.zaznam, (QStringList{"Zmeneno", "UpravMenu", "UpravMenu", "Nezmeneno"}));
    EXPECT_EQ(p.CisloPosledniOperace, 2);
}

TEST(Projekt, DateTimeAndNorth) {
    const QStringList kPanely{"UkazStari", "UkazMesic", "UkazCas"};
    // The state before, the shift in years and months, and the expected state after. January at
    // age 20 moved by -1 month gives December at 19 with real ages, but December still at 20
    // without them. A shift in years switches real ages on: 20 + 600 stops at the upper limit 500.
    // At -500 a shift of -3 changes nothing.
    struct tDatum {
        int mesic, stari;
        bool realna;
        int roky, mesice;
        int mesicPo, stariPo;
        bool realnaPo;
    } const data[] = {
        {1, 20, true, 0, -1, 12, 19, true},   {1, 20, false, 0, -1, 12, 20, false},
        {12, 20, true, 0, 1, 1, 21, true},    {6, 20, false, 600, 0, 6, 500, true},
        {6, 20, false, -1, 2, 8, 19, true},   {6, -500, true, -3, 0, 6, -500, true},
    };
    for (const auto &d : data) {
        tHlavniOknoTest hlavni;
        tProjekt p;
        QStringList denik;
        tFormularTest okno(p, toPudorys, denik, QStringLiteral("A"));
        // The panes follow the active project, so without this line none of the three calls would
        // be recorded.
        hlavni.aktivni = &p;
        p.Vykres.AktMesic = int16_t(d.mesic);
        p.Vykres.Stari = int16_t(d.stari);
        p.Vykres.Realna = d.realna;
        p.ZmenDatum(d.roky, d.mesice);
        EXPECT_EQ(p.Vykres.AktMesic, d.mesicPo) << d.mesic << " " << d.roky << " " << d.mesice;
        EXPECT_EQ(p.Vykres.Stari, d.stariPo) << d.mesic << " " << d.roky << " " << d.mesice;
        EXPECT_EQ(p.Vykres.Realna, d.realnaPo);
        // The active project's panes show the values anew when anything changed.
        const bool zmena = d.stari != d.stariPo || d.mesic != d.mesicPo;
        EXPECT_EQ(hlavni.zaznam, zmena ? kPanely : QStringList{});
        // The windows repaint when anything changed; real ages recompute the context.
        EXPECT_EQ(denik.contains("A:prekresli"), zmena);
        // Recomputing needs a changed age together with real ages. The second row moves from
        // January to December with the age unchanged, so it repaints without recomputing.
        EXPECT_EQ(denik.contains("A:prepocitej"), zmena && d.realnaPo && d.stari != d.stariPo);
    }

    // The time wraps around midnight in minutes: 0:10 less 30 is -20, and adding 1440 gives 1420,
    // which is 23:40. From 22:00, 180 more gives 1500, less 1440 is 60, so 1:00.
    struct tCas {
        int h, m, zmena, hPo, mPo;
    } const casy[] = {{0, 10, -30, 23, 40}, {23, 45, 30, 0, 15}, {10, 20, -30, 9, 50},
                      {0, 10, -90, 22, 40}, {22, 0, 180, 1, 0},  {5, 5, 0, 5, 5}, {12, 0, 1440, 12, 0}};
    for (const auto &c : casy) {
        tHlavniOknoTest hlavni;
        tProjekt p;
        QStringList denik;
        tFormularTest pudorys(p, toPudorys, denik, QStringLiteral("P"));
        tFormularTest persp(p, toPerspektiva, denik, QStringLiteral("3D"));
        hlavni.aktivni = &p;
        p.Stiny.Akt = true;
        p.Stiny.Cas = {int16_t(c.h), int16_t(c.m)};
        p.ZmenCas(c.zmena);
        EXPECT_EQ(p.Stiny.Cas.Hodiny, c.hPo) << c.h << ":" << c.m << " " << c.zmena;
        EXPECT_EQ(p.Stiny.Cas.Minuty, c.mPo) << c.h << ":" << c.m << " " << c.zmena;
        // Judged by the resulting clock time and not by the shift, so moving by 1440 minutes, a
        // whole day, counts as no change, just like 0.
        const bool zmena = c.h != c.hPo || c.m != c.mPo;
        EXPECT_EQ(hlavni.zaznam, zmena ? kPanely : QStringList{});
        // The plan is registered first and yet stays out of the log: a change of time repaints the
        // perspective alone.
        EXPECT_EQ(denik, zmena ? QStringList{"3D:prekresli"} : QStringList{});
    }
    {
        // The panes show the active project: another project's change leaves them alone.
        tHlavniOknoTest hlavni;
        tProjekt p, aktivni;
        hlavni.aktivni = &aktivni;
        p.ZmenDatum(1, 1);
        p.ZmenCas(30);
        EXPECT_TRUE(hlavni.zaznam.isEmpty()) << hlavni.zaznam.join(u' ').toStdString();
    }

    tProjekt p;
    QStringList denik;
    tFormularTest okno(p, toPudorys, denik, QStringLiteral("A"));
    // Whole turns are dropped and the sign is kept: 725 less 720 is 5, while -30 stays -30 and
    // does not become 330.
    for (auto [uhel, sever] : {std::pair{725.0, 5.0}, {-30.0, -30.0}, {450.0, 90.0}, {-90.0, -90.0}}) {
        p.ZMENASEVERU(nullptr, nullptr, uhel);
        EXPECT_EQ(p.Vykres.Sever, sever) << uhel;
    }
    // The form is registered with the project, but no window was passed to ZMENASEVERU, so nothing
    // was asked to repaint.
    EXPECT_TRUE(denik.isEmpty());
    // With a window given, that window is asked to repaint from the unselected elements on.
    p.ZMENASEVERU(&okno, nullptr, 10);
    EXPECT_EQ(denik, QStringList{QStringLiteral("A:od %1").arg(int(coPrvkyNevybrane))});
    p.Vykres.AktMesic = 12;
    EXPECT_TRUE(p.JeZima());
    p.Vykres.AktMesic = 3;
    EXPECT_FALSE(p.JeZima());
}

TEST(Projekt, OrnamentalValuesAndIrrigationSections) {
    tProjekt p;
    // Gives the value 3 a colour, line type 5 and thickness 7; the value 10 used below gets no
    // settings here.
    p.SadHodnotyObj.BarvyCary[3] = {0xFF0000FFu, 5, 2.0f, 7};
    // The colour 0 stands for no colour. With the display off, even a value that has settings
    // answers 0, with the thickness 252.
    EXPECT_EQ(p.SadHodnotyBarvaBgra(3), 0u);  // display off
    EXPECT_EQ(p.SadHodnotyTloustkaCary(3), 252);
    tCaraBgra c;
    p.SadHodnotyCara(3, c);
    // In a line record the missing colour is kBarvaNechat and not 0, so the element keeps its own.
    EXPECT_EQ(c.BarvaBgra, kBarvaNechat);
    p.SadHodnotyObj.Zobrazit = true;
    EXPECT_EQ(p.SadHodnotyBarvaBgra(3), 0xFF0000FFu);
    EXPECT_EQ(p.SadHodnotyBarvaBgra(10), 0u);
    EXPECT_EQ(p.SadHodnotyTloustkaCary(3), 7);
    EXPECT_EQ(p.SadHodnotyTloustkaCary(10), 252);
    p.SadHodnotyCara(3, c);
    EXPECT_EQ(c.BarvaBgra, 0xFF0000FFu);
    EXPECT_EQ(c.TypCary, 5);
    // The entry holds 2.0f as its third value, yet the line record comes back with scale 0.
    EXPECT_EQ(c.TypCaryMeritko, 0.0f);

    p.OznaceniZavlah.PridejBarvuSekce(QStringLiteral("Trávník"), 0xFF00FF00u);
    // Section names match regardless of case, accented letters included: "trávník" and "TRÁVNÍK"
    // both find "Trávník".
    EXPECT_EQ(p.BarvaSekceZavlahBgra(QStringLiteral("trávník")), 0xFF00FF00u);
    EXPECT_EQ(p.BarvaSekceZavlahBgra(QStringLiteral("Záhon")), 0u);
    p.SekceZavlahCara(QStringLiteral("TRÁVNÍK"), c);
    EXPECT_EQ(c.BarvaBgra, 0xFF00FF00u);
    // The record still held line type 5 from the ornamental values above, so this also shows that
    // the section overwrites it: a section sets the colour and leaves the line type to the
    // element.
    EXPECT_EQ(c.TypCary, kTypCaryNechat);
    // A section without a colour keeps the element's colour instead of none at all.
    p.SekceZavlahCara(QStringLiteral("Záhon"), c);
    EXPECT_EQ(c.BarvaBgra, kBarvaNechat);
    p.OznaceniZavlah.ZobrazitBarvySekci = false;
    EXPECT_EQ(p.BarvaSekceZavlahBgra(QStringLiteral("Trávník")), 0u);
    QStringList sekce;
    // With false, sections known only by their assigned colour are left out, and no element here
    // names one, so the list stays empty.
    p.DejNazvySekciZavlah(sekce, false);
    EXPECT_TRUE(sekce.isEmpty());
    p.DejNazvySekciZavlah(sekce, true);
    // The second call on the same list must not add the name again.
    p.DejNazvySekciZavlah(sekce, true);
    EXPECT_EQ(sekce, QStringList{QStringLiteral("Trávník")});

    p.PouzilMulcovaciMaterial(QStringLiteral("kůra"));
    // An empty name is no choice of material and must not wipe out the last one used.
    p.PouzilMulcovaciMaterial(QString());
    EXPECT_EQ(p.MinulyMulcovaciMaterial, QStringLiteral("kůra"));
}

TEST(Projekt, Windows) {
    tProjekt p;
    QStringList denik;
    tFormularTest a(p, toPudorys, denik, QStringLiteral("P"));
    tFormularTest t(p, toTeren, denik, QStringLiteral("T"));
    tFormularTest x(p, toAxonometrie, denik, QStringLiteral("X"));
    EXPECT_TRUE(p.MaOtevrene3D());
    EXPECT_EQ(p.DejOknoSPudorysem(), &a);
    p.PrekresliVsechny(true);
    // Each window is recomputed and then repainted before the next one has its turn, in the order
    // of registration.
    EXPECT_EQ(denik, (QStringList{"P:prepocitej", "P:prekresli", "T:prepocitej", "T:prekresli", "X:prepocitej",
                                  "X:prekresli"}));
    denik.clear();
    p.PrekresliVsechnyTereny(false);
    // Reaches the axonometry but not the terrain window, which has its own call above.
    p.PrekresliVsechny3D(false);
    p.PrekresliVybranePrvky();
    const QString vybrane = QStringLiteral(":od %1").arg(int(coPrvkyVybrane));
    EXPECT_EQ(denik, (QStringList{"T:prekresli", "X:prekresli", "P" + vybrane, "T" + vybrane, "X" + vybrane}));
    p.OdeberOkno(&x);
    p.OdeberOkno(&a);
    // The terrain window is still open here, so it does not count as 3D.
    EXPECT_FALSE(p.MaOtevrene3D());
    EXPECT_EQ(p.DejOknoSPudorysem(), nullptr);
    // The forms are destroyed before p, so the last one is taken off the list here too.
    p.OdeberOkno(&t);
}

TEST(Projekt, Closing) {
    // In odpoved, -1 cancels, 0 declines the save and 1 accepts it. Closing is refused in two
    // cases, by cancelling and by a save that fails; declining closes without saving.
    struct tPripad {
        const char *nazev;
        bool zmeneno;
        int odpoved;       // to the question, -2: no question expected
        bool uspech;       // of the save
        bool zavreno;
        int ulozeni;
    } const pripady[] = {
        {"bez zmen", false, -2, true, true, 0},   {"storno", true, -1, true, false, 0},
        {"ne", true, 0, true, true, 0},           {"ano", true, 1, true, true, 1},
        {"ano, ulozeni selhalo", true, 1, false, false, 1},
    };
    for (const auto &c : pripady) {
        tHlavniOknoTest hlavni;
        tZaznamDialogu dialogy;
        tProjektSUlozenim p;
        hlavni.aktivni = &p;
        p.NazevSouboru = QStringLiteral("/tmp/Zahrada.prj");
        p.uspech = c.uspech;
        QStringList denik;
        tFormularTest a(p, toPudorys, denik, QStringLiteral("A"));
        tFormularTest b(p, toTeren, denik, QStringLiteral("B"));
        p.SetZmeneno(c.zmeneno);
        // An answer is prepared only where a question is due; for an unmodified project the
        // recorder must stay empty.
        if (c.odpoved != -2) dialogy.odpovedi = {c.odpoved};
        if (c.zavreno)
            EXPECT_NO_THROW(p.Zavri()) << c.nazev;
        else
            EXPECT_THROW(p.Zavri(), ExAbort) << c.nazev;
        if (c.odpoved == -2) {
            EXPECT_TRUE(dialogy.zaznamy.empty()) << c.nazev;
        } else {
            ASSERT_EQ(dialogy.zaznamy.size(), 1u) << c.nazev;
            EXPECT_EQ(dialogy.zaznamy[0].text,
                      QStringLiteral("Projekt »/tmp/Zahrada.prj« není uložen. Chcete jej uložit?"));
        }
        EXPECT_EQ(p.ulozeni, c.ulozeni) << c.nazev;
        // Windows are released in reverse order of registration, the last one first. A refused
        // close must not have released any of them.
        EXPECT_EQ(denik, (c.zavreno ? QStringList{"B:uvolni", "A:uvolni"} : QStringList{})) << c.nazev;
        EXPECT_EQ(p.Okna().empty(), c.zavreno) << c.nazev;
        EXPECT_EQ(hlavni.aktivni == nullptr, c.zavreno) << c.nazev;
        // After a refused close the forms are still registered. The loop runs over a copy of the
        // list, because OdeberOkno changes the original.
        for (IFormularOkna *o : tOkna(p.Okna())) p.OdeberOkno(o);
        hlavni.aktivni = nullptr;
    }
}

TEST(Projekt, Destruction) {
    QTemporaryDir dir;
    const QString autosave = dir.filePath(QStringLiteral("ABCDEFGH - Zahrada.!prj"));
    const QString jiny = dir.filePath(QStringLiteral("jiny.!prj"));
    for (const QString &s : {autosave, jiny}) {
        QFile f(s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    tHlavniOknoTest hlavni;
    {
        // Created on the heap so that the moment of destruction is fixed by delete and its effects
        // can be checked right after it.
        auto *p = new tProjekt;
        hlavni.aktivni = p;
        p->NazevSouboru = QStringLiteral("/data/Zahrada.prj");
        // This flag, and not the mere presence of a name, decides whether the path goes to the
        // recent files; the second project below has a name without the flag and is not added.
        p->ZadalNazevSouboru = true;
        p->fAutoSave.Soubor = autosave;
        delete p;
    }
    // Just the file recorded in fAutoSave.Soubor goes; another one with the same extension in the
    // same folder stays.
    EXPECT_FALSE(QFile::exists(autosave));
    EXPECT_TRUE(QFile::exists(jiny));
    EXPECT_EQ(hlavni.aktivni, nullptr);
    EXPECT_EQ(hlavni.nedavne, QStringList{"/data/Zahrada.prj"});
    // Never autosaved, no given name: no file touched, nothing added.
    {
        tProjekt p;
        p.NazevSouboru = QStringLiteral("Projekt 1");
    }
    EXPECT_TRUE(QFile::exists(jiny));
    EXPECT_EQ(hlavni.nedavne.size(), 1);
}

TEST(Okna, WindowInformation) {
    tInfoOknaObj i;
    EXPECT_EQ(i.DejTypOknaSlovne(), QStringLiteral("půdorys"));
    EXPECT_EQ(i.fZobrazitCasti.size(), 16u);
    i.fTypOkna = toRozvrzeniTisku;
    // Left set when the type changes below, to show that Assign does not carry it over for a
    // perspective window.
    i.fRozvrzeniTiskuId = 7;
    EXPECT_EQ(i.DejTypOknaSlovne(), QStringLiteral("rozvržení"));
    i.fTypOkna = toPerspektiva;
    i.fTerId = 3;
    i.fPerspektiva_ParPerspObj = std::make_unique<tParPerspektivaObj>();
    i.fPerspektiva_ParPerspObj->fHorizont = 5;
    tInfoOknaObj k;
    k.Assign(&i);
    EXPECT_EQ(k.fTypOkna, toPerspektiva);
    EXPECT_EQ(k.fTerId, 3);
    ASSERT_NE(k.fPerspektiva_ParPerspObj, nullptr);
    // Horizont() answers 10 for the stored 5, so the copy is checked through the accessor and not
    // against the raw field.
    EXPECT_EQ(k.fPerspektiva_ParPerspObj->Horizont(), 10);
    // The source still holds 7 from its time as a print layout, but the copy takes over what
    // belongs to its present type, so this stays 0.
    EXPECT_EQ(k.fRozvrzeniTiskuId, 0);
    EXPECT_EQ(k.DejTypOknaSlovne(), QStringLiteral("perspektiva"));
    // Null resets the record to its defaults: a plan without perspective parameters.
    k.Assign(nullptr);
    EXPECT_EQ(k.fTypOkna, toPudorys);
    EXPECT_EQ(k.fPerspektiva_ParPerspObj, nullptr);
    tInfoOknaObj jine;
    jine.fTypOkna = toAxonometrie;
    EXPECT_EQ(jine.DejTypOknaSlovne(), QStringLiteral("axonometrie"));
    // A value with no name of its own gives an empty text and no error.
    jine.fTypOkna = tTypOkna(9);
    EXPECT_TRUE(jine.DejTypOknaSlovne().isEmpty());

    tOkno o;
    EXPECT_FALSE(o.JeDruheOknoStejne(nullptr));
    tInfoOknaObj druhe;
    EXPECT_TRUE(o.JeDruheOknoStejne(&druhe));
    o.Info.fTypOkna = toRozvrzeniTisku;
    o.Info.fRozvrzeniTiskuId = 4;
    druhe.fTypOkna = toRozvrzeniTisku;
    druhe.fRozvrzeniTiskuId = 5;
    // Two print layouts are the same window only if their ids agree as well; the type alone is not
    // enough.
    EXPECT_FALSE(o.JeDruheOknoStejne(&druhe));
    druhe.fRozvrzeniTiskuId = 4;
    EXPECT_TRUE(o.JeDruheOknoStejne(&druhe));
    druhe.fTypOkna = toTeren;
    EXPECT_FALSE(o.JeDruheOknoStejne(&druhe));
    // The plan and the 3D windows show the same elements: their steps are one another's.
    const struct {
        // Here okno is the type of the open window and krok that of the information it is compared
        // with. The terrain and print layout windows do not match the 3D types.
        tTypOkna okno, krok;
        bool stejne;
    } typy[] = {{toPudorys, toAxonometrie, true},  {toPudorys, toPerspektiva, true},
                {toAxonometrie, toPudorys, true},  {toPerspektiva, toAxonometrie, true},
                {toTeren, toAxonometrie, false},   {toRozvrzeniTisku, toPerspektiva, false},
                {toAxonometrie, toTeren, false}};
    for (const auto &t : typy) {
        o.Info.fTypOkna = t.okno;
        druhe.fTypOkna = t.krok;
        EXPECT_EQ(o.JeDruheOknoStejne(&druhe), t.stejne) << t.okno << " " << t.krok;
    }
    o.VyvolejPrekresleni(coPozadi);  // no form: nothing
}

TEST(SluzbyProjektu, StandInsKeepEmptyFormsAndNameTheRest) {
    struct tPripad {
        tDruhZaznamuProjektu druh;
        QByteArray prazdny;  // the empty form; empty: no form known
    } const pripady[] = {
        {tDruhZaznamuProjektu::VodiciCary, B().i32(0)},
        {tDruhZaznamuProjektu::PripojeneDxf, B().u8(1).i32(0)},
        {tDruhZaznamuProjektu::PripojeneWms, B().u8(1).i32(0)},
        {tDruhZaznamuProjektu::PrevodDrevin, B().i16(903).i32(0)},
        {tDruhZaznamuProjektu::Cislovani, {}},
        {tDruhZaznamuProjektu::Legenda, {}},
    };
    for (const auto &p : pripady) {
        auto z = SluzbyProjektu::VytvorZaznam(p.druh, nullptr);
        const QString chyba = QStringLiteral("Záznam \"%1\" není v této verzi programu k dispozici.")
                                  .arg(SluzbyProjektu::NazevZaznamu(p.druh));
        if (p.prazdny.isEmpty()) {
            TMemoryStream m;
            try {
                // A record whose empty form is not known refuses to be written, since a guessed
                // form would damage the file; the message names the record.
                z->Put(m);
                ADD_FAILURE() << "no error";
            } catch (const ExHortana &e) {
                EXPECT_EQ(e.Zprava(), chyba);
            }
            continue;
        }
        EXPECT_EQ(Zapis(*z), p.prazdny);
        EXPECT_TRUE(Nacti(*z, p.prazdny, 6270));
        // A stored list that holds something cannot be read without its subsystem.
        QByteArray plny = p.prazdny;
        // The count is the last four bytes, lowest byte first, so setting the first of these turns
        // 0 into 1. For PrevodDrevin, with 2 + 4 bytes, that is index 2.
        plny[plny.size() - 4] = 1;
        try {
            Nacti(*z, plny, 6270);
            ADD_FAILURE() << "no error";
        } catch (const ExHortana &e) {
            EXPECT_EQ(e.Zprava(), chyba);
        }
    }
    // The DXF list reads its display flag only from 619.7 on.
    auto dxf = SluzbyProjektu::VytvorZaznam(tDruhZaznamuProjektu::PripojeneDxf, nullptr);
    // At 619.6 the stream is just the count; if the flag were read as well, the four bytes would
    // not suffice.
    EXPECT_TRUE(Nacti(*dxf, B().i32(0), 6196));
    auto tabulka = SluzbyProjektu::VytvorZaznam(tDruhZaznamuProjektu::PrevodDrevin, nullptr);
    // The table starts with its own version number, and 902 in place of 903 is refused even though
    // the list is empty.
    EXPECT_THROW(Nacti(*tabulka, B().i16(902).i32(0), 6270), ExHortana);

    // A registered maker replaces the stand-in, and an empty one restores it.
    struct tVlastni : tZaznamProjektu {
        void Put(TStream &s) const override { WriteValue<int32_t>(s, 42); }
        void Get(TStream &) override {}
    };
    // The registration is shared by the whole program. The previous maker is returned and must be
    // put back, or later tests would get tVlastni for the legend.
    auto stary = SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::Legenda,
                                                 [](tProjekt *) { return std::make_unique<tVlastni>(); });
    EXPECT_EQ(Zapis(*SluzbyProjektu::VytvorZaznam(tDruhZaznamuProjektu::Legenda, nullptr)), B().i32(42).d);
    SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::Legenda, stary);
    EXPECT_THROW(Zapis(*SluzbyProjektu::VytvorZaznam(tDruhZaznamuProjektu::Legenda, nullptr)), ExHortana);
}

namespace {
// An element that names a mulch, an irrigation section and an inserted DXF item.
class tPrvekSJmeny : public tObjektHT, public ISekceZavlah {
public:
    tPrvekSJmeny(tProjekt *p, QString mulc, QString sekce, QString dxf)
        : tObjektHT(p), fMulc(std::move(mulc)), fSekce(std::move(sekce)), fDxf(std::move(dxf)) {}
    void Zobraz(tPlatno *, double, double, double) override {}
    // So far away that a search for the nearest element would not choose it.
    double HowFar(double, double) override { return 1e20; }
    void Move(double, double) override {}
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return 45; }
    void DejVlastnostiMulce(QString &material, double &plocha, double &objem) const override {
        material = fMulc;
        plocha = 1;
        objem = 0.1;
    }
    // The element itself guards against repeated names, as the list is handed from one element to
    // the next.
    void DejPouziteVlozeneDxf(QStringList &s) override {
        if (!fDxf.isEmpty() && !s.contains(fDxf)) s << fDxf;
    }
    // An element without a section name answers null and so does not take part in sections at all,
    // instead of contributing an empty name.
    ISekceZavlah *JakoSekceZavlah() override { return fSekce.isEmpty() ? nullptr : this; }
    QString DejNazevSekce() const override { return fSekce; }

private:
    QString fMulc, fSekce, fDxf;
};
} // namespace

TEST(Projekt, NamesUsedByTheElements) {
    tProjekt p;
    p.VsechnyPrvky.Add(new tPrvekSJmeny(&p, QStringLiteral("kůra"), QStringLiteral("Sever"), QStringLiteral("Lavice")));
    p.VsechnyPrvky.Add(new tPrvekSJmeny(&p, QString(), QStringLiteral("Jih"), QString()));
    p.VsechnyPrvky.Add(new tPrvekSJmeny(&p, QStringLiteral("kůra"), QString(), QString()));
    p.VsechnyPrvky.Add(new tPrvekSJmeny(&p, QStringLiteral("štěrk"), QStringLiteral("Sever"), QString()));
    // Placed in the print layout and not among the project's elements, to show that the DXF names
    // are collected from both lists.
    p.Rozvrzeni.Add(new tPrvekSJmeny(&p, QString(), QString(), QStringLiteral("Rozvržená lavice")));
    QStringList mulc, dxf, sekce;
    p.DejNazvyMulcovacihoMaterialu(mulc);
    // Each name appears once, in order of first use; the second element has no mulch and adds
    // nothing.
    EXPECT_EQ(mulc, (QStringList{"kůra", "štěrk"}));
    p.DejPouziteVlozeneDxf(dxf);
    EXPECT_EQ(dxf, (QStringList{"Lavice", "Rozvržená lavice"}));
    p.OznaceniZavlah.PridejBarvuSekce(QStringLiteral("Západ"), 0xFF0000FFu);
    p.DejNazvySekciZavlah(sekce, true);
    // Sections used by elements come first, in the order met, and those known only by their colour
    // follow.
    EXPECT_EQ(sekce, (QStringList{"Sever", "Jih", "Západ"}));
    // The project frees its elements when it is destroyed.
}
