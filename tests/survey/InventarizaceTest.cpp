/*
 * Checks the code lists and the intervention catalogue of TdmInventarizace, reached through
 * dmInventarizace(). The first tests tie together three views of the same lists: the stored lines,
 * the lists filled for a combo box and the abbreviation returned for a stored code. The later
 * tests follow the catalogue from its raw tab-separated lines through RozeberZasah to the lookup
 * by code and to the tree of groups. The expected texts are written out here, so a change of
 * wording, line order or numbering in them shows up as a failure.
 */
#include "survey/Inventarizace.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStandardItemModel>
#include <utility>
#include <vector>

namespace {

// Joins one list with the two methods that serve it, by pointers to members, so a single loop can
// run the same checks on different lists. The pointers need an object, hence dm.*t.seznam for the
// field and (dm.*t.dejSeznam)(...) for a call, where the parentheses are required because a call
// binds tighter than the .* operator.
struct tTabulka {
    const char *jmeno;
    QStringList TdmInventarizace::*seznam;
    void (TdmInventarizace::*dejSeznam)(QStringList *, bool) const;
    QString (TdmInventarizace::*dejZkratku)(int) const;
    std::vector<std::pair<const char16_t *, const char16_t *>> radky;  // abbreviation, text
};

// The lists as the surveyor's methodology has them; the line position is the stored code.
const std::vector<tTabulka> &Tabulky() {
    // A local static is built on the first call and lives until the program ends, so the returned
    // reference stays valid for the caller's loop. Moving a pair within its list changes the code
    // expected for it.
    static const std::vector<tTabulka> t = {
        {"InvFyziologickeStari", &TdmInventarizace::InvFyziologickeStari, &TdmInventarizace::DejFyziologickeStariSeznam, &TdmInventarizace::DejFyziologickeStari_Zkratka, {{u"1", u"mladý jedinec ve stádiu aklimatizace"}, {u"2", u"aklimatizovaný mladý jedinec"}, {u"3", u"dospívající jedinec"}, {u"4", u"dospělý jedinec"}, {u"5", u"senescentní jedinec"}}},
        {"InvVitalita", &TdmInventarizace::InvVitalita, &TdmInventarizace::DejVitalituSeznam, &TdmInventarizace::DejVitalitu_Zkratka, {{u"1", u"výborná až mírně snížená"}, {u"2", u"zřetelně snížená"}, {u"3", u"výrazně snížená"}, {u"4", u"zbytková"}, {u"5", u"suchý strom"}}},
        {"InvPerspektivaStromu", &TdmInventarizace::InvPerspektivaStromu, &TdmInventarizace::DejPerspektivuStromuSeznam, &TdmInventarizace::DejPerspektivuStromu_Zkratka, {{u"a", u"dlouhodobě perspektivní"}, {u"b", u"krátkodobě perspektivní"}, {u"c", u"neperspektivní"}}},
        {"InvZdravotniStav", &TdmInventarizace::InvZdravotniStav, &TdmInventarizace::DejZdravotniStavSeznam, &TdmInventarizace::DejZdravotniStav_Zkratka, {{u"1", u"výborný až dobrý"}, {u"2", u"zhoršený"}, {u"3", u"výrazně zhoršený"}, {u"4", u"silně narušený"}, {u"5", u"havarijní/rozpadlý strom"}}},
        {"InvStabilita", &TdmInventarizace::InvStabilita, &TdmInventarizace::DejStabilituSeznam, &TdmInventarizace::DejStabilitu_Zkratka, {{u"1", u"výborná až dobrá"}, {u"2", u"zhoršená"}, {u"3", u"výrazně zhoršená"}, {u"4", u"silně narušená"}, {u"5", u"havarijní strom"}}},
        {"InvNalehavostZasahu", &TdmInventarizace::InvNalehavostZasahu, &TdmInventarizace::DejNalehavostZasahuSeznam, &TdmInventarizace::DejNalehavostZasahu_Zkratka, {{u"0", u"zásahy s nutností okamžitého provedení - riziko z prodlení"}, {u"1", u"realizovat v první etapě prací"}, {u"2", u"realizovat ve druhé etapě prací"}, {u"3", u"realizovat ve třetí etapě prací"}}},
        {"InvFunkcniVyznam", &TdmInventarizace::InvFunkcniVyznam, &TdmInventarizace::DejFunkcniVyznamSeznam, &TdmInventarizace::DejFunkcniVyznam_Zkratka, {{u"1", u"velmi vysoký"}, {u"2", u"vysoký"}, {u"3", u"střední"}, {u"4", u"nízký"}, {u"5", u"téměř žádný"}}},
        {"InvEstetickyVyznam", &TdmInventarizace::InvEstetickyVyznam, &TdmInventarizace::DejEstetickyVyznamSeznam, &TdmInventarizace::DejEstetickyVyznam_Zkratka, {{u"1", u"velmi vysoký, významná krajinná dominanta"}, {u"2", u"vysoký, krajinná dominanta"}, {u"3", u"střední"}, {u"4", u"nízký"}, {u"5", u"negativní, esteticky nefunkční"}}},
    };
    return t;
}

}  // namespace

// Stored codes count from 1. For InvNalehavostZasahu code 1 belongs to seznam[0], gives the
// abbreviation "0" and stands at combo[1], because the combo list begins with a "-" line. The list
// without that line is shifted, so its index is the code minus 1.
TEST(KodyInventarizace, KazdaTabulkaPresneAKodJePoziceRadku) {
    const TdmInventarizace &dm = dmInventarizace();
    ASSERT_EQ(Tabulky().size(), 8u);
    for (const tTabulka &t : Tabulky()) {
        SCOPED_TRACE(t.jmeno);
        const QStringList &seznam = dm.*t.seznam;
        // Asserted rather than expected, because the loop below indexes the lists by the number of
        // expected rows; a shorter list has to end the test before that.
        ASSERT_EQ(seznam.size(), qsizetype(t.radky.size()));
        QStringList combo, bezPrazdne;
        (dm.*t.dejSeznam)(&combo, true);
        (dm.*t.dejSeznam)(&bezPrazdne, false);
        ASSERT_EQ(combo.size(), seznam.size() + 1);
        ASSERT_EQ(bezPrazdne.size(), seznam.size());
        EXPECT_EQ(combo[0], "-");
        for (int kod = 1; kod <= int(t.radky.size()); ++kod) {
            const QString zkratka = QString::fromUtf16(t.radky[kod - 1].first);
            const QString text = QString::fromUtf16(t.radky[kod - 1].second);
            EXPECT_EQ(seznam[kod - 1], zkratka + u'\t' + text);
            EXPECT_EQ((dm.*t.dejZkratku)(kod), zkratka);
            // The combo index is the stored code.
            EXPECT_EQ(combo[kod], zkratka + " - " + text);
            EXPECT_EQ(bezPrazdne[kod - 1], zkratka + " - " + text);
        }
        // Codes just outside the valid range and at the top of a byte. InvPerspektivaStromu has
        // three lines, so it is asked for 0, -1, 4 and 255, and the answer has to be an empty
        // string.
        for (int mimo : {0, -1, int(t.radky.size()) + 1, 255})
            EXPECT_EQ((dm.*t.dejZkratku)(mimo), QString()) << mimo;
        (dm.*t.dejSeznam)(nullptr, true);  // no target: nothing happens
    }
}

// An abbreviation is text taken from the list, not the code printed as a number: urgency code 1
// reads "0" and perspective code 1 reads "a". Code 0 gives nothing and must not be mistaken for
// urgency "0".
TEST(KodyInventarizace, ZkratkyUlozenychKodu) {
    const TdmInventarizace &dm = dmInventarizace();
    EXPECT_EQ(dm.DejNalehavostZasahu_Zkratka(1), "0");
    EXPECT_EQ(dm.DejNalehavostZasahu_Zkratka(4), "3");
    EXPECT_EQ(dm.DejNalehavostZasahu_Zkratka(0), "");
    EXPECT_EQ(dm.DejNalehavostZasahu_Zkratka(255), "");
    EXPECT_EQ(dm.DejPerspektivuStromu_Zkratka(1), "a");
    EXPECT_EQ(dm.DejPerspektivuStromu_Zkratka(2), "b");
    // The old entry shows that filling replaces what the target held; appending would leave
    // "stale" in front.
    QStringList combo{"stale"};
    dm.DejFyziologickeStariSeznam(&combo, true);
    EXPECT_EQ(combo, QStringList({"-", "1 - mladý jedinec ve stádiu aklimatizace", "2 - aklimatizovaný mladý jedinec",
                                  "3 - dospívající jedinec", "4 - dospělý jedinec", "5 - senescentní jedinec"}));
}

// The order of these entries matters, because the survey table shows a stored SadHodnota of 2 as
// "4,5", the entry at index 2. The decimal comma is part of the text.
TEST(KodyInventarizace, PomocneHodnoty) {
    EXPECT_EQ(dm_pom().yySadHodnoty,
              QStringList({"- ? -", "5", "4,5", "4", "3,5", "3", "2,5", "2", "1,5", "1"}));
    EXPECT_EQ(dm_pom().yyDidHodnoty, QStringList({"- ? -", "1", "2", "3", "4", "5"}));
}

TEST(Zasahy, KatalogSkupinyARozsahyKodu) {
    const QStringList &radky = dmInventarizace().InvZasahy;
    ASSERT_EQ(radky.size(), 66);
    // First code of each group. A group owns the 40 codes from there, so the second one may use 41
    // to 80.
    const int zacatky[] = {1, 41, 81, 121, 161, 201};
    // skupina is an index that starts before the first group and moves on at a heading, so the
    // lines after a heading are measured against that group's range.
    int skupina = -1, zasahu = 0;
    QSet<int> kody;
    for (const QString &radek : radky) {
        SCOPED_TRACE(radek.toStdString());
        EXPECT_EQ(radek.count(u'\t'), 4);  // five fields, the last one empty
        EXPECT_TRUE(radek.endsWith(u'\t'));
        const auto z = TdmInventarizace::RozeberZasah(radek);
        if (z.Kod == -1) {
            ++skupina;
            EXPECT_TRUE(z.Zkratka.isEmpty());
            continue;
        }
        // An intervention ahead of the first heading would index zacatky at -1, so the test stops
        // here instead.
        ASSERT_GE(skupina, 0);
        ++zasahu;
        EXPECT_FALSE(kody.contains(z.Kod));
        kody.insert(z.Kod);
        EXPECT_GE(z.Kod, zacatky[skupina]);
        EXPECT_LT(z.Kod, zacatky[skupina] + 40);
        EXPECT_FALSE(z.Zkratka.isEmpty());
        EXPECT_FALSE(z.Nazev.isEmpty());
    }
    // This is the index of the last group, so 5 means six headings; with the 60 interventions they
    // make up the 66 lines.
    EXPECT_EQ(skupina, 5);
    EXPECT_EQ(zasahu, 60);
}

// Covers known codes from different groups and codes without a line. 16 lies in the first group's
// range of 1 to 40 and 208 in the last group's range, yet the lookup must find neither.
TEST(Zasahy, PodrobnostiOZasahu) {
    struct Pripad {
        int kod;
        const char16_t *zkratka, *nazev, *poznamka;
    } const pripady[] = {
        {1, u"S-RZK", u"Řez zapěstování koruny", u""},
        {6, u"S-RLSP", u"Lokální redukce směrem k překážce", u"Povinné uvedení záměru řezu"},
        {43, u"O-RP", u"Řez ovocných dřevin prosvětlovací - průklest", u""},
        {45, u"O-RA", u"Řez ovocných dřevin zdravotní \u2013 asanační", u""},
        {81, u"S-KS", u"Kácení stromů volné",
         u"Povinné uvedení typu manipulace zbytků po kácení (vyklízení mechanizací či ručně)."},
        {84, u"S-KPP", u"Postupné kácení s překážkou v dopadové ploše",
         u"Povinné uvedení typu manipulace zbytků po kácení (vyklízení mechanizací či ručně)."},
        {131, u"S-VSD", u"Instalace statické vazby v dolní úrovni",
         u"Povinné uvedení počtu lan, typu vazby a dimenzování systému"},
        {167, u"K-Z", u"Zpětný řez", u""},
        {207, u"SK-PP", u"Probírka/prořezávka s pozitivním výběrem",
         u"Povinné uvedení počtu stromů pro kácení (není součástí dendrologického průzkumu)"},
        {16, u"", u"", u""},
        {208, u"", u"", u""},
        {0, u"", u"", u""},
        // A group heading is no intervention, even when asked for its parsed code.
        {-1, u"", u"", u""},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.kod);
        // The outputs start with a dummy text, so an unknown code passes only if the method really
        // clears them.
        QString z = "x", n = "x", pozn = "x";
        dmInventarizace().PodrobnostiOZasahu(p.kod, z, n, pozn);
        EXPECT_EQ(z, QString::fromUtf16(p.zkratka));
        EXPECT_EQ(n, QString::fromUtf16(p.nazev));
        EXPECT_EQ(pozn, QString::fromUtf16(p.poznamka));
    }
}

// Fields are trimmed, and those absent from a short line come back empty. A first field that is
// blank or no number, such as "x1", gives the code -1, while the other fields are still filled in.
TEST(Zasahy, RozborRadku) {
    struct Pripad {
        const char16_t *radek;
        int kod;
        const char16_t *zkratka, *nazev, *poznamka;
    } const pripady[] = {
        {u" 12 \t ab \t Název \t Pozn. \t", 12, u"ab", u"Název", u"Pozn."},
        {u"\t\tSkupina\t\t", -1, u"", u"Skupina", u""},
        {u"5\tX", 5, u"X", u"", u""},
        {u"", -1, u"", u"", u""},
        {u"x1\tA\tB", -1, u"A", u"B", u""},
    };
    for (const auto &p : pripady) {
        const auto z = TdmInventarizace::RozeberZasah(QString::fromUtf16(p.radek));
        SCOPED_TRACE(QString::fromUtf16(p.radek).toStdString());
        EXPECT_EQ(z.Kod, p.kod);
        EXPECT_EQ(z.Zkratka, QString::fromUtf16(p.zkratka));
        EXPECT_EQ(z.Nazev, QString::fromUtf16(p.nazev));
        EXPECT_EQ(z.Poznamka, QString::fromUtf16(p.poznamka));
    }
}

TEST(Zasahy, StromSkupin) {
    QStandardItemModel model;
    // A row already in the model, which takes ownership of it; the count of 6 further down holds
    // only if filling clears the model first.
    model.appendRow(new QStandardItem("old"));
    dmInventarizace().PripravZasahyTreeView(&model);
    const QStringList skupiny{"Řez stromů",  "Řez ovocných stromů", "Kácení stromů",
                              "Ostatní typy zásahů", "Řez keřů", "Zásahy ve skupinách stromů"};
    // The group sizes add up to the 60 interventions of the catalogue.
    const int pocty[] = {15, 9, 8, 14, 7, 7};
    ASSERT_EQ(model.rowCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const QStandardItem *s = model.item(i);
        EXPECT_EQ(s->text(), skupiny[i]);
        // A heading carries no code in Qt::UserRole, which is how a reader of the tree can tell it
        // from an intervention.
        EXPECT_FALSE(s->data(Qt::UserRole).isValid());
        EXPECT_EQ(s->rowCount(), pocty[i]);
    }
    const QStandardItem *kaceni = model.item(2);
    EXPECT_EQ(kaceni->child(0)->text(), "Kácení stromů volné");
    EXPECT_EQ(kaceni->child(0)->data(Qt::UserRole).toInt(), 81);
    // Children keep the catalogue order: the third group starts at 81, so its eighth child has 88.
    EXPECT_EQ(kaceni->child(7)->data(Qt::UserRole).toInt(), 88);
    EXPECT_EQ(model.item(5)->child(6)->data(Qt::UserRole).toInt(), 207);
    // Filling again gives the same tree, not a second copy.
    dmInventarizace().PripravZasahyTreeView(&model);
    EXPECT_EQ(model.rowCount(), 6);
    // A null model has to be accepted without a crash.
    dmInventarizace().PripravZasahyTreeView(nullptr);
}
