// The tree survey table built from planted elements: its text form, which plants it lists,
// the GPS and national-grid columns, the two orders, the interventions column and the trunk
// conversions under a comma locale.
#include <gtest/gtest.h>

#include <QLocale>

#include "core/ConfigDat.h"
#include "core/UNIZpravy.h"
#include "exchange/geodesy/PrevodProjektu.h"
#include "exchange/geodesy/Souradnice.h"
#include "printing/reports/PomocneSeznamu.h"
#include "project/SouradniceProjektu.h"
#include "plantdb/Dreviny.h"
#include "survey/TabulkaInventarizace.h"

namespace {

// Gives the tests a project with planted elements, a registered plant databank and a coordinate
// converter. A test plants with Strom, sets the project's survey options, calls
// SestavInventarizaci and then reads the finished table. The table is a result of that call, so a
// change to the project needs another one.
class TabulkaInventarizace_ : public ::testing::Test {
protected:
    void SetUp() override {
        fLocale = QLocale();
        // Numbers in the table are expected with a decimal comma, so the default locale is fixed
        // instead of being taken from the machine. It is global to the process, hence the saved
        // copy.
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        // The setter returns the converter registered before. It has to be put back in TearDown,
        // because the one registered here is a member and disappears with the fixture.
        fPuvodni = SluzbyProjektu::NastavPrevodSouradnic(&fPrevod);
    }
    void TearDown() override {
        SluzbyProjektu::NastavPrevodSouradnic(fPuvodni);
        QLocale::setDefault(fLocale);
    }
    tRostlina *Strom(int16_t rost, const QString &kod, int32_t par = 0) {
        tRostlina *s = fP.Strom(rost, false, 0, par);
        s->r.InvKod = kod;
        // Turned off so that a plant has no position derived from the plan unless a test asks for
        // one; otherwise the position columns could fill unexpectedly.
        s->r.GpsPoziceAutomaticky = false;
        return s;
    }
    // The codes in the order of the table's rows, which lets a test check both the selection and
    // the sorting with one comparison.
    QStringList Kody() const {
        QStringList k;
        for (int i = 0; i < fTab.Count(); ++i) k << fTab.DejHodnotu(i, 0);
        return k;
    }

    tPrevodSouradnicProjektu fPrevod;
    IPrevodSouradnic *fPuvodni = nullptr;
    QLocale fLocale;
    tProjektSeznamu fP;
    // Kept as a member so that plant names can be looked up during the whole test. One test below
    // puts another registration over it for the length of a block.
    tRegistraceDrevin fDreviny;
    tRadkyInventarizace fTab;
};

// The 27 columns are separated by 26 tabs and the line ends with CR LF. Without headings an empty
// project gives an empty text, not a blank line.
TEST_F(TabulkaInventarizace_, PrazdnyProjektDavaJenRadekHlavicek) {
    fTab.SestavInventarizaci(&fP.projekt);
    EXPECT_EQ(fTab.Count(), 0);
    EXPECT_EQ(fTab.DejPocetSloupcu(), 27);
    EXPECT_EQ(fTab.DejText(false), QString());
    const QString text = fTab.DejText(true);
    ASSERT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 1);
    EXPECT_EQ(text.count(u'\t'), 26);
    // The two characters of the line end are cut off first, otherwise they would stick to the last
    // heading.
    const QStringList hlavicky = text.chopped(2).split(u'\t');
    ASSERT_EQ(hlavicky.size(), 27);
    EXPECT_EQ(hlavicky.first(), QStringLiteral("Kód"));
    EXPECT_EQ(hlavicky[20], QStringLiteral("Navrhované zásahy a ošetření"));
    EXPECT_EQ(hlavicky.last(), QStringLiteral("Nová výsadba"));
    // Headings for negative rows; nothing outside the table.
    EXPECT_EQ(fTab.DejHodnotu(-1, 24), QStringLiteral("JTSK Y"));
    EXPECT_EQ(fTab.DejHodnotu(0, 0), QString());
    EXPECT_EQ(fTab.DejHodnotu(-1, 27), QString());
}

TEST_F(TabulkaInventarizace_, RadekBezKoduANazvuDrziSvychDvacetSestTabulatoru) {
    // A plant index beyond the plant table: the row keeps its index and shows no names,
    // never those of the first plant.
    Strom(999, QString());
    // The width must not depend on the content: empty cells still get their tabs, so later columns
    // stay in place when the text is pasted or split.
    fTab.SestavInventarizaci(&fP.projekt);
    ASSERT_EQ(fTab.Count(), 1);
    EXPECT_EQ(fTab.DejRadek(0)->Rost, 999);
    const QString text = fTab.DejText(false);
    EXPECT_EQ(text.count(u'\t'), 26);
    const QStringList bunky = text.chopped(2).split(u'\t');
    ASSERT_EQ(bunky.size(), 27);
    EXPECT_TRUE(bunky[0].isEmpty() && bunky[1].isEmpty() && bunky[2].isEmpty());
    EXPECT_EQ(bunky[26], QStringLiteral("Ne"));
}

// X2 carries both flags and must stay out even when new plantings are wanted, so the exclusion
// outweighs the option. The same table object is rebuilt for the second case, which also shows
// that the old rows are dropped.
TEST_F(TabulkaInventarizace_, NoveVysadbyJenNaPraniVyrazeneZeSeznamuNikdy) {
    Strom(0, QStringLiteral("S1"));
    Strom(1, QStringLiteral("N1"), rpNovaVysadba);
    Strom(2, QStringLiteral("X1"), rpMimoSeznamy);
    Strom(2, QStringLiteral("X2"), rpMimoSeznamy | rpNovaVysadba);
    struct tPripad {
        bool vcetneNovych;
        QStringList kody;
    } pripady[] = {{false, {QStringLiteral("S1")}}, {true, {QStringLiteral("N1"), QStringLiteral("S1")}}};
    // Sorting by code makes the expected order independent of the plant names, so N1 comes before
    // S1.
    fP.projekt.InventarizaceNastaveni.Razeni = 1;
    for (const tPripad &p : pripady) {
        fP.projekt.InventarizaceNastaveni.VcetneNoveVysadby = p.vcetneNovych;
        fTab.SestavInventarizaci(&fP.projekt);
        EXPECT_EQ(Kody(), p.kody) << p.vcetneNovych;
    }
    // The table still holds the last case of the loop, so row 0 is N1, the new planting of plant
    // 1.
    EXPECT_EQ(fTab.DejHodnotu(0, 26), QStringLiteral("Ano"));
    EXPECT_EQ(fTab.DejHodnotu(0, 1), QStringLiteral("Picea abies"));
    EXPECT_EQ(fTab.DejHodnotu(0, 2), QStringLiteral("smrk ztepilý"));
}

// By code, digits compare as numbers, so B2 comes before B10, where a plain text comparison would
// swap them. By name the order is Cornus, Picea, Tilia, which gives A1, B10, B2.
TEST_F(TabulkaInventarizace_, RazeniPodleKoduPrirozenePodleNazvuPoradove) {
    Strom(0, QStringLiteral("B2"));   // Tilia
    Strom(1, QStringLiteral("B10"));  // Picea
    Strom(2, QStringLiteral("A1"));   // Cornus
    fP.projekt.InventarizaceNastaveni.Razeni = 1;
    fTab.SestavInventarizaci(&fP.projekt);
    EXPECT_EQ(Kody(), (QStringList{QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("B10")}));
    // Any other stored order, even a damaged one, sorts by name.
    for (int32_t razeni : {0, 7, -3}) {
        fP.projekt.InventarizaceNastaveni.Razeni = razeni;
        fTab.SestavInventarizaci(&fP.projekt);
        EXPECT_EQ(Kody(), (QStringList{QStringLiteral("A1"), QStringLiteral("B10"), QStringLiteral("B2")})) << razeni;
    }
}

TEST_F(TabulkaInventarizace_, HodnotyRostlinyVeSloupcich) {
    tRostlina *s = Strom(0, QStringLiteral("T7"));
    tRostlinaObj &r = s->r;
    // Sizes are stored in centimetres and shown in metres with two decimals: 1250 becomes 12,50
    // and 75 becomes 0,75.
    r.Vyska = 1250;
    r.Sirka = 75;
    r.Vek = 40;
    // Trunk circumferences in centimetres, separated by semicolons. Column 7 shows them as
    // diameters in metres: 64 / 3.1416 is 20.4 cm, so 0,20, and 80 gives 25.5 cm, so 0,25.
    r.ObvodKmene = QStringLiteral("64;80");
    // An index into the list of values, where position 2 holds 4,5.
    r.SadHodnota = 2;
    r.DidaktickaHodnota = 200;  // beyond its list: damaged data shows nothing
    r.PoskozeniKorenu = true;
    r.PoskozeniKoruny = true;
    tRostlinaInventarizaceZasah z1;
    z1.ZasahKod = 4;
    // A stored urgency code, which column 20 shows as its abbreviation: code 3 reads 2, and code 1
    // of the second intervention reads 0.
    z1.NalehavostZasahuKod = 3;
    tRostlinaInventarizaceZasah z2;
    z2.ZasahKod = 81;
    z2.NalehavostZasahuKod = 1;
    r.Zasahy.Add(z1);
    r.Zasahy.Add(z2);
    fTab.SestavInventarizaci(&fP.projekt);
    ASSERT_EQ(fTab.Count(), 1);
    EXPECT_EQ(fTab.DejHodnotu(0, 3), QStringLiteral("12,50"));
    EXPECT_EQ(fTab.DejHodnotu(0, 4), QStringLiteral("0,75"));
    EXPECT_EQ(fTab.DejHodnotu(0, 5), QStringLiteral("40"));
    EXPECT_EQ(fTab.DejHodnotu(0, 7), QStringLiteral("0,20;0,25"));
    EXPECT_EQ(fTab.DejHodnotu(0, 11), QStringLiteral("4,5"));
    EXPECT_EQ(fTab.DejHodnotu(0, 12), QString());
    EXPECT_EQ(fTab.DejHodnotu(0, 15), QStringLiteral("A, C"));
    // The space after the colon is a no-break one, so the urgency cannot be wrapped away from its
    // intervention.
    EXPECT_EQ(fTab.DejHodnotu(0, 20), QStringLiteral("S-RZ:\u00A02, S-KS:\u00A00"));
    // No GPS position anywhere: the four position columns stay empty.
    for (int sloupec = 22; sloupec <= 25; ++sloupec) EXPECT_EQ(fTab.DejHodnotu(0, sloupec), QString()) << sloupec;
}

// Three plants cover the sources of a position: A takes it from the plan, B has a manual latitude
// without a longitude, and C has a full manual position that the national grid cannot express.
TEST_F(TabulkaInventarizace_, GpsZPolohyVPlanuARucniPoloha) {
    fP.projekt.Vykres.GpsPoziceSirka = 50.0;
    fP.projekt.Vykres.GpsPoziceDelka = 14.4;
    tRostlina *automaticky = Strom(0, QStringLiteral("A"));
    automaticky->Move(10, 20);
    automaticky->r.GpsPoziceAutomaticky = true;
    automaticky->r.GpsPoziceSirkaRucne = 49.0;  // longitude 0: both come from the plan
    tRostlina *rucne = Strom(0, QStringLiteral("B"));
    rucne->r.GpsPoziceSirkaRucne = 49.0;  // option off: the latitude alone
    tRostlina *jizne = Strom(0, QStringLiteral("C"));
    jizne->r.GpsPoziceSirkaRucne = -33.5;  // outside the national grid's reach
    jizne->r.GpsPoziceDelkaRucne = 18.25;
    fP.projekt.InventarizaceNastaveni.Razeni = 1;
    fTab.SestavInventarizaci(&fP.projekt);
    // Asserted because the checks below address the plants by row number.
    ASSERT_EQ(Kody(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));

    double sirka = 0, delka = 0;
    ASSERT_TRUE(SouradniceProjektu::DejGpsSouradnice(fP.projekt, automaticky->GetX(), automaticky->GetY(), sirka, delka));
    // The plan's own latitude is 50.0. The tolerance of 0.0001 is smaller than the expected shift
    // of 0.0002, so neither an unmoved position nor the manual 49.0 would pass.
    EXPECT_NEAR(sirka, 50.0002, 0.0001);
    EXPECT_EQ(fTab.DejHodnotu(0, 22), UNI::FormatCisla(QStringLiteral("%.7n"), {sirka}));
    EXPECT_EQ(fTab.DejHodnotu(0, 23), UNI::FormatCisla(QStringLiteral("%.7n"), {delka}));
    tBod jtsk{};
    ASSERT_TRUE(Wgs84NaJtsk(jtsk, sirka, delka));
    // A large positive value proves that the conversion produced something, so the minus sign
    // expected in the column comes from turning the sign.
    EXPECT_GT(jtsk.xx, 400000);
    // Signs turned, as the status bar, the dimensions and the shapefiles write the grid.
    EXPECT_EQ(fTab.DejHodnotu(0, 24), UNI::FormatCisla(QStringLiteral("%.3f"), {-jtsk.xx}));
    EXPECT_EQ(fTab.DejHodnotu(0, 25), UNI::FormatCisla(QStringLiteral("%.3f"), {-jtsk.yy}));
    EXPECT_TRUE(fTab.DejHodnotu(0, 24).startsWith(u'-'));
    EXPECT_FALSE(fTab.DejHodnotu(0, 24).contains(u' '));

    // The latitude is shown as entered, but the grid needs both coordinates, so its columns stay
    // empty.
    EXPECT_EQ(fTab.DejHodnotu(1, 22), QStringLiteral("49,0000000"));
    EXPECT_EQ(fTab.DejHodnotu(1, 23), QString());
    EXPECT_EQ(fTab.DejHodnotu(1, 24), QString());

    // A refused grid conversion leaves the grid columns empty and keeps the degrees.
    EXPECT_EQ(fTab.DejHodnotu(2, 22), QStringLiteral("-33,5000000"));
    EXPECT_EQ(fTab.DejHodnotu(2, 23), QStringLiteral("18,2500000"));
    EXPECT_EQ(fTab.DejHodnotu(2, 24), QString());
    EXPECT_EQ(fTab.DejHodnotu(2, 25), QString());
}

TEST_F(TabulkaInventarizace_, NazvyZDatabankyKteruProjektPouziva) {
    // A second databank of one plant, and one plant of the project's own list.
    tSlozka slozka;
    ZapisSoubor(slozka.Soubor(QStringLiteral("Dreviny.dat")),
                Databanka({Drevina(1, 0, QStringLiteral("Quercus robur"), QStringLiteral("dub letní"))}));
    // The file has to be written before the databank is opened, and the temporary folder is
    // declared first so that it outlives the databank.
    tDreviny druha(slozka.Cesta(), slozka.Cesta());
    druha.OtevriDatabanku();
    // The project's own plants have indices from kPrvniRostlinaProjektu up, so row B finds this
    // first entry whichever databank is registered.
    ZaznamyRostlinProjektu::DrevinyMale(&fP.projekt)
        ->PridejPolozku(Drevina(2, 0, QStringLiteral("Acer campestre"), QStringLiteral("javor babyka")));
    Strom(0, QStringLiteral("A"));
    Strom(int16_t(kPrvniRostlinaProjektu), QStringLiteral("B"));
    Strom(1, QStringLiteral("C"));  // beyond the second databank
    fP.projekt.InventarizaceNastaveni.Razeni = 1;
    // Rebuilds the table on each call, so the names come from the databank registered at that
    // moment. A bare "/" means that both names are empty.
    const auto nazvy = [this] {
        fTab.SestavInventarizaci(&fP.projekt);
        QStringList n;
        for (int i = 0; i < fTab.Count(); ++i) n << fTab.DejHodnotu(i, 1) + u'/' + fTab.DejHodnotu(i, 2);
        return n;
    };
    EXPECT_EQ(nazvy(), (QStringList{QStringLiteral("Tilia cordata/lípa srdčitá"),
                                    QStringLiteral("Acer campestre/javor babyka"), QStringLiteral("Picea abies/smrk ztepilý")}));
    {
        // Plant 0 now reads as Quercus robur and plant 1 has no entry, so row C loses its names
        // instead of keeping those of the first databank.
        tRegistraceDrevin jina(&druha);
        EXPECT_EQ(nazvy(), (QStringList{QStringLiteral("Quercus robur/dub letní"),
                                        QStringLiteral("Acer campestre/javor babyka"), QStringLiteral("/")}));
    }
    // Nothing registered: every row is still listed, without names.
    IDrevinyProjektu *predchozi = SluzbyProjektu::NastavDreviny(nullptr);
    EXPECT_EQ(nazvy(), (QStringList{QStringLiteral("/"), QStringLiteral("/"), QStringLiteral("/")}));
    EXPECT_EQ(Kody(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    SluzbyProjektu::NastavDreviny(predchozi);
    druha.ZavriDatabanku();
}

// Each input goes through both conversions. Read as circumferences in centimetres, 64 gives 0,20
// m; read as a diameter, 64 x 3.1416 x 100 gives 20106. An item that is no number is passed on
// unchanged, and an empty one in the middle keeps its separator.
TEST_F(TabulkaInventarizace_, PrevodyObvoduAPrumeruKmene) {
    struct tPripad {
        const char16_t *vstup;
        const char16_t *prumery;
        const char16_t *obvody;
    } pripady[] = {
        {u"64;80", u"0,20;0,25", u"20106;25133"},
        {u"abc;80", u"abc;0,25", u"abc;25133"},
        {u"0,2;0,25", u"0,00;0,00", u"63;79"},
        {u";80", u"0,25", u"25133"},          // an empty first item adds nothing
        {u"64;", u"0,20", u"20106"},          // nor does a trailing separator
        {u"64;;80", u"0,20;;0,25", u"20106;;25133"},
        {u"", u"", u""},
    };
    for (const tPripad &p : pripady) {
        const QString vstup = QString::fromUtf16(p.vstup);
        EXPECT_EQ(Inventarizace::PrevedObvodyNaPrumery(vstup), QString::fromUtf16(p.prumery)) << vstup.toStdString();
        EXPECT_EQ(Inventarizace::PrevedPrumeryNaObvody(vstup, 1), QString::fromUtf16(p.obvody)) << vstup.toStdString();
    }
    // The divisor scales the circumference.
    EXPECT_EQ(Inventarizace::PrevedPrumeryNaObvody(QStringLiteral("1"), 2), QStringLiteral("157"));
}

}  // namespace
