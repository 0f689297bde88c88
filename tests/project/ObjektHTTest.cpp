/*
 * Checks how plan elements behave, from the root object through point and polyline elements to the
 * table of element codes with its factories. Many tests build a project with layers, put an
 * element in a list, change one property or call one operation, and compare the resulting state,
 * bytes, text or recorded drawing. The project supplies what elements look up: the working layer,
 * layer flags, line styles and the active point. Binary records are written and read through
 * memory streams, with the format version set outside the call that reads. Elements added to a
 * list are created with new and released by that list's FreeObjectsAndClear at the end of the
 * test.
 */
#include <gtest/gtest.h>

#include <QDialog>

#include "TestovaciPrvky.h"
#include "common/Fixtures.h"
#include "common/ZaznamDialogu.h"
#include "common/ZaznamovyCanvas.h"
#include "project/Prichytavani.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {

// A project with five layers in a list, and an object in that list.
struct tSProjektem : ::testing::Test {
    tSProjektem() {
        // The loop adds V1 to V4 behind the layer the project starts with, so the valid indices
        // are 0 to 4.
        for (int i = 1; i < 5; ++i) {
            auto v = std::make_unique<tVrstvaObj>();
            v->Nazev = QStringLiteral("V%1").arg(i);
            projekt.Vrstvy.Add(std::move(v));
        }
    }
    tProjekt projekt;
    // Must stay below projekt: members are built in order and destroyed in reverse, so the list is
    // given the address of a finished project and goes away before it.
    tPrvky prvky{&projekt};
};

} // namespace

TEST_F(tSProjektem, RootObjectDefaults) {
    // Set before the object is made, because the constructor is what takes over the working layer.
    projekt.PracovniVrstva = 3;
    tTestObjekt o(&projekt);
    EXPECT_EQ(o.Vrstva, 3);  // the working layer of the project it was made for
    EXPECT_EQ(o.IdPrvku(), 0);
    EXPECT_EQ(o.Param(), parBodVlozeni);
    EXPECT_EQ(o.GetU(), 0);
    tCaraBgra c;
    o.DejCaru(c);
    EXPECT_EQ(c, CaraBgraDlePrvku());
    // Both outputs start at 5, a value no miss would report, so the -1 checked below must have
    // been written by the call.
    int16_t cara = 5;
    int32_t bod = 5;
    // The two searches report a miss with different distances, 1e40 here and 1e20 from HOWFARSUB,
    // so a caller can't test both against one constant.
    EXPECT_EQ(o.HowFarCary(1, 1, cara, bod, 0, false), 1e40);
    EXPECT_EQ(cara, -1);
    cara = 5;
    EXPECT_EQ(o.HOWFARSUB(1, 1, cara, bod, false), 1e20);  // no Param bit 1
    EXPECT_EQ(cara, -1);
    EXPECT_EQ(o.DejRostlinu(), -1);
    EXPECT_EQ(o.DejNazevProEsri(), QStringLiteral("?"));  // the terrain's kind name
    o.kod = kpLavicka;
    EXPECT_EQ(o.DejNazevProEsri(), QStringLiteral("Lavička"));
    EXPECT_TRUE(o.JeVlozeniPovoleno(toTeren));
    EXPECT_EQ(o.InformaceOMulci(), QString());

    // The root object has no shape to measure, so preparing its box ends in a state of its own. A
    // property change drops that result back to bbsNull.
    o.PripravBBox2D();
    EXPECT_EQ(o.BBox2DState, bbsUnableToCompute);
    o.Changed(chVlastnosti, 0, 0);
    EXPECT_EQ(o.BBox2DState, bbsNull);

    o.Move(2, 3);
    o.PripravObalku();
    // An object without extent has an envelope shrunk to its position: both corners are (2, 3).
    EXPECT_EQ(o.Obalka, (tObalka{2, 3, 2, 3}));
    // Factors of zero and below are ignored: X is still 2 after both calls, where applying them
    // would have given 0 and then a sign change. The factor 2 below does act and takes Y from 3 to
    // 6.
    o.ZmenVelikost(0, true);
    o.ZmenVelikost(-2, true);
    EXPECT_EQ(o.GetX(), 2);
    o.ZmenVelikost(2, true);
    EXPECT_EQ(o.GetY(), 6);

    // The stream starts with two bytes so that the size of 0 afterwards proves the call empties
    // it, not merely that it adds nothing.
    TMemoryStream popis(Hex("01 02"));
    o.DejPopisStrany(0, 0, popis, 0, 0, false);
    EXPECT_EQ(popis.Size(), 0);
}

TEST_F(tSProjektem, BaseRecordAndItsVersionGate) {
    tTestObjekt o(nullptr);
    // Four different bytes make the byte order visible: the record below starts with 04, the
    // lowest one.
    o.SetIdPrvku(0x01020304);
    o.Vrstva = 2;
    TMemoryStream s;
    o.Put(s);
    // The base record is six bytes, a 32-bit id and a 16-bit layer, both with the low byte first.
    EXPECT_EQ(s.Data(), Hex("04 03 02 01 02 00"));
    {
        // Up to 6003 one more byte follows the layer.
        tVerzeCteni v(600, 3);
        // Get has no version parameter, so v acts through shared state for as long as this block
        // lasts. Of the eight bytes, four are the id, two the layer and AA is the extra one, which
        // leaves only 55 unread.
        TMemoryStream r(Hex("07 00 00 00 03 00 AA 55"));
        tTestObjekt x(nullptr);
        x.Get(r);
        EXPECT_EQ(x.IdPrvku(), 7);
        EXPECT_EQ(x.Vrstva, 3);
        EXPECT_EQ(r.Remaining(), 1);
    }
    // The id is complete but the layer has just one of its two bytes, so reading has to throw
    // instead of returning half a value.
    TMemoryStream krat(Hex("07 00 00 00 03"));
    tTestObjekt x(nullptr);
    EXPECT_THROW(x.Get(krat), ExStream);
}

TEST_F(tSProjektem, VisibilityAndLockNeverMoveTheElement) {
    auto *o = new tTestObjekt(&projekt);
    prvky.Add(o);
    o->Vrstva = 7;  // beyond the five layers: answered as layer 0
    projekt.Vrstvy[0]->Vis = false;
    projekt.Vrstvy[0]->Zamcena = true;
    // Keeps the working layer away from layer 0; otherwise the hidden flag set above would not
    // count for this element.
    projekt.PracovniVrstva = 2;
    EXPECT_FALSE(o->JeViditelny(&projekt, nullptr));
    EXPECT_TRUE(o->JeZamceny(&projekt));
    EXPECT_EQ(o->Vrstva, 7);

    // The working layer is visible even when hidden; its lock follows the layer.
    o->Vrstva = 2;
    projekt.Vrstvy[2]->Vis = false;
    projekt.Vrstvy[2]->Zamcena = true;
    EXPECT_TRUE(o->JeViditelny(&projekt, nullptr));
    EXPECT_TRUE(o->JeZamceny(&projekt));
    // With no project there are no layers to ask, and the answers are visible and not locked.
    EXPECT_TRUE(o->JeViditelny(nullptr, nullptr));
    EXPECT_FALSE(o->JeZamceny(nullptr));

    // A separate visibility set can be passed in. Only layer 2 is switched on in it, so the
    // element disappears once it moves to layer 1, which is not the working layer either.
    tViditelnostVrstev vid;
    vid.NastavViditelnost(2, true);
    EXPECT_TRUE(o->JeViditelny(&projekt, &vid));
    o->Vrstva = 1;
    EXPECT_FALSE(o->JeViditelny(&projekt, &vid));

    // Inserting keeps a layer the project has; only one it lacks gives way to the working layer.
    o->Changed(chVlozil, 0, 0);
    EXPECT_EQ(o->Vrstva, 1);
    // Count() is 5, one past the last index, which is the smallest layer number the project lacks.
    o->Vrstva = int16_t(projekt.Vrstvy.Count());
    o->Changed(chVlozil, 0, 0);
    EXPECT_EQ(o->Vrstva, 2);
    // Replaces the layer only where the element is on the first number given: it is on 2, so it
    // goes to 4.
    o->NahradVrstvu(2, 4);
    EXPECT_EQ(o->Vrstva, 4);
    prvky.FreeObjectsAndClear();
}

TEST_F(tSProjektem, ActivePointAcceptsOnlyExistingVertices) {
    auto *a = new tTestLomenice(&projekt);
    auto *b = new tTestLomenice(&projekt);
    const auto sq = Ctverec(1, true);
    // Each element gets a single line, number 0, with vertices 0 to 3. The calls below probe just
    // past both limits.
    a->VytvorCaru(4, sq.data(), 0xF00B);
    b->VytvorCaru(4, sq.data(), 0xF00B);
    prvky.Add(a);
    prvky.Add(b);
    a->AktivujBod(0, 4, nullptr, true);  // equal to the vertex count: no such vertex
    EXPECT_EQ(projekt.BodPrvek, nullptr);
    a->AktivujBod(1, 0, nullptr, true);
    EXPECT_EQ(projekt.BodPrvek, nullptr);
    a->AktivujBod(0, 3, nullptr, true);
    EXPECT_EQ(projekt.BodPrvek, a);
    EXPECT_EQ(projekt.BodBod, 3);
    // The project holds one active point, so activating a vertex of b takes it away from a without
    // a being told.
    b->AktivujBod(0, 1, nullptr, true);
    EXPECT_EQ(projekt.BodPrvek, b);
    EXPECT_EQ(projekt.BodBod, 1);
    // The last argument false switches the point off and leaves no active element.
    b->AktivujBod(0, 1, nullptr, false);
    EXPECT_EQ(projekt.BodPrvek, nullptr);
    prvky.FreeObjectsAndClear();
}

TEST_F(tSProjektem, IdChangesReachTheOwningList) {
    tPrvkyOptimalizovane l(&projekt);
    auto *o = new tTestBod(&projekt);
    o->SetIdPrvku(5);
    l.Add(o);
    // The list finds elements by id, so a change made on the element itself has to move its entry:
    // 9 must find it and 5 must not.
    o->SetIdPrvku(9);
    EXPECT_EQ(l.NajdiPrvek(9), o);
    EXPECT_EQ(l.NajdiPrvek(5), nullptr);
    // Renumbering takes an old and a new id and acts only if the old one matches. 9 to 11 goes
    // through; 3 to 12 is ignored because the id is 11 by then.
    o->Precisluj(9, 11);
    EXPECT_EQ(l.NajdiPrvek(11), o);
    o->Precisluj(3, 12);
    EXPECT_EQ(o->IdPrvku(), 11);
    EXPECT_EQ(o->DejProjekt(), &projekt);
    l.FreeObjectsAndClear();
}

TEST(PrvekPudorysu, FlipsRotationAndAngle) {
    tTestBod p(nullptr);
    p.X = 1;
    // Mirroring about x = 3 moves the point from 1 to 2 * 3 - 1 = 5.
    p.PreklopPrvekVodorovne(3, 0);
    EXPECT_EQ(p.X, 5);
    EXPECT_EQ(p.Uhel, 0);  // 2 pi - 0 reduced to 0
    p.Uhel = M_PI / 2;
    // Mirroring about y = 1 takes Y from 0 to 2, and the angle becomes 2 pi - pi / 2 = 3 pi / 2.
    p.PreklopPrvekSvisle(0, 1);
    EXPECT_DOUBLE_EQ(p.Uhel, 3 * M_PI / 2);
    EXPECT_EQ(p.Y, 2);

    // Start angle, rotation and expected result, which must lie in the range from 0 up to but not
    // including 2 pi. The second row needs two full turns: -7 + 4 pi = 5.5664. The third shows
    // that a whole turn changes nothing.
    struct {
        double od, o, ocekavano;
    } otoceni[] = {{6.0, 0.5, 6.5 - 2 * M_PI}, {0, -7.0, 5.5664}, {1, 2 * M_PI, 1}};
    for (const auto &t : otoceni) {
        tTestBod e(nullptr);
        e.Uhel = t.od;
        e.XXRotate(0, 0, t.o, false);
        // The tolerance is this wide because 5.5664 in the table is rounded to four decimals.
        EXPECT_NEAR(e.Uhel, t.ocekavano, 1e-4) << t.od << " " << t.o;
        EXPECT_GE(e.Uhel, 0);
        EXPECT_LT(e.Uhel, 2 * M_PI);
    }

    tTestBod bezUhlu(nullptr);
    // With parBezUhlu a rotation still carries the insertion point from (1, 0) to (0, 1), but the
    // element's own angle stays at 0.3, and SetU can't change it either.
    bezUhlu.param = parBezUhlu | parBodVlozeni;
    bezUhlu.X = 1;
    bezUhlu.Uhel = 0.3;
    bezUhlu.XXRotate(0, 0, M_PI / 2, true);
    EXPECT_NEAR(bezUhlu.X, 0, 1e-12);
    EXPECT_NEAR(bezUhlu.Y, 1, 1e-12);
    EXPECT_EQ(bezUhlu.Uhel, 0.3);
    bezUhlu.SetU(1.0);
    EXPECT_EQ(bezUhlu.Uhel, 0.3);
    EXPECT_FALSE(bezUhlu.JeVlozeniPovoleno(toTeren));
    EXPECT_TRUE(bezUhlu.JeVlozeniPovoleno(toRozvrzeniTisku));
}

TEST(PrvekPudorysu, AlignmentInALayout) {
    tTestBod p(nullptr);
    p.X = 5;
    p.Y = 5;
    // A deliberately stale envelope: if the call below refreshed it, the 100 would give way to the
    // position 5.
    p.Obalka = {100, 100, 100, 100};
    p.ZarovnejPrvekVRozvrzeni(false, false, false, false, false, false, 1, 1, 0, 0, 10, 10);
    EXPECT_EQ(p.Obalka.x1, 100);  // no flag: the envelope is not even refreshed
    p.ZarovnejPrvekVRozvrzeni(true, false, true, true, false, false, 1, 2, 10, 10, 0, 0);
    EXPECT_EQ(p.X, 1);  // left wins over right
    EXPECT_EQ(p.Y, 8);
    // The second and fifth flags centre the point: half of 10 and half of 20 give (5, 10).
    p.ZarovnejPrvekVRozvrzeni(false, true, false, false, true, false, 0, 0, 0, 0, 10, 20);
    EXPECT_EQ(p.X, 5);
    EXPECT_EQ(p.Y, 10);
}

TEST(PrvekPudorysu, RecordAtTheVersionGates) {
    tTestBod p(nullptr);
    p.SetIdPrvku(3);
    p.X = 1.5;
    p.Y = -2;
    p.Uhel = 0.25;
    p.Base = 7;
    p.NadTerenem = 0.5;
    p.Kryti = 0.75f;
    TMemoryStream s;
    p.Put(s);
    // 6 bytes of base record, 24 for X, Y and the angle, 13 for the line style, 16 for the two
    // heights and 4 for the opacity. A new field in the record changes this sum and needs a
    // version gate of its own.
    ASSERT_EQ(s.Size(), 6 + 24 + 13 + 16 + 4);
    // Writing leaves the position at the end, so the stream must be rewound before it is read.
    s.SetPosition(0);
    tTestBod r(nullptr);
    r.Get(s);
    EXPECT_EQ(r.X, 1.5);
    EXPECT_EQ(r.Kryti, 0.75f);
    EXPECT_EQ(r.CaraBgra, CaraBgraDlePrvku());

    // Hand-built records of older versions: 268 has neither heights nor opacity, 3611 has
    // the height above the terrain but no opacity.
    struct {
        uint16_t verze;
        uint8_t podverze;
        int vysky;
        double base, nad;
    } pripady[] = {{268, 0, 0, 0, 0}, {361, 1, 2, 7, 0.5}};
    // vysky is the number of height values the record holds: none for 268, both for 3611. Heights
    // that are missing must read as 0 and a missing opacity as 1.
    for (const auto &t : pripady) {
        tVerzeCteni v(t.verze, t.podverze);
        TMemoryStream o;
        WriteValue<int32_t>(o, 3);
        WriteValue<int16_t>(o, 0);
        WriteValue<uint8_t>(o, 0);  // the byte of records up to 6003
        for (double d : {1.5, -2.0, 0.25}) WriteValue<double>(o, d);
        // These old records keep the style in two single bytes in place of the 13 above; the
        // second is an index into the palette, which Get turns into a full colour.
        WriteValue<uint8_t>(o, 4);
        WriteValue<uint8_t>(o, 12);  // palette colour
        if (t.vysky > 0) WriteValue<double>(o, 7);
        if (t.vysky > 1) WriteValue<double>(o, 0.5);
        o.SetPosition(0);
        tTestBod x(nullptr);
        x.Get(o);
        EXPECT_EQ(x.Base, t.base);
        EXPECT_EQ(x.NadTerenem, t.nad);
        EXPECT_EQ(x.Kryti, 1.0f);
        EXPECT_EQ(x.CaraBgra.BarvaBgra, Barva::PaletaBgra[12]);
        // Nothing may be left over: a gate placed at the wrong version would read too many or too
        // few bytes even where the values happen to agree.
        EXPECT_EQ(o.Remaining(), 0);
    }
}

TEST(KodyPrvku, TableNamesAndFactories) {
    tRegistraceTestu registrace;
    EXPECT_EQ(ElementTypeName(1), QStringLiteral("Rostlina"));
    // The answer "?" doesn't mean that a code is unknown: 897 and 898 are rows of the table, while
    // 63 falls into the gap between 62 and 893.
    EXPECT_EQ(ElementTypeName(897), QStringLiteral("?"));
    EXPECT_EQ(ElementTypeName(898), QStringLiteral("?"));
    EXPECT_EQ(ElementTypeName(63), QStringLiteral("?"));
    EXPECT_EQ(ElementTypeName(906), QStringLiteral("Trojúhelník terénu"));
    EXPECT_EQ(PlantCategoryName(26), QStringLiteral("Vodovod"));
    EXPECT_EQ(PlantCategoryName(83), QStringLiteral("Šrafování svahu"));
    EXPECT_EQ(PlantCategoryName(84), QStringLiteral("?"));
    // A negative category gives an empty text, unlike one that is too high, which gives "?".
    EXPECT_EQ(PlantCategoryName(-1), QString());
    int n = 0;
    KodyPrvku::Tabulka(n);
    // 62 codes from 1 to 62 and 14 from 893 to 906, less the gaps 895, 896, 901 and 903, make 72.
    // The checks below on range, order and gaps pin down the same set.
    EXPECT_EQ(n, 72);
    // A fatal assertion, because the next line dereferences the pointer found for this code.
    ASSERT_TRUE(KodyPrvku::NajdiDruh(51));
    EXPECT_TRUE(KodyPrvku::NajdiDruh(51)->Formular);
    EXPECT_TRUE(KodyPrvku::NajdiDruh(52)->Formular);
    EXPECT_FALSE(KodyPrvku::NajdiDruh(53)->Formular);
    EXPECT_EQ(VytvorFormularPrvku(53), nullptr);
    EXPECT_EQ(VytvorFormularPrvku(700), nullptr);

    // Every code of the table but 53, 897, 898, 902 and 906 has a dialog; codes outside the
    // table name nothing.
    const tDruhPrvku *radky = KodyPrvku::Tabulka(n);
    for (int i = 0; i < n; ++i) {
        const int16_t k = radky[i].Kod;
        const bool bezDialogu = k == 53 || k == 897 || k == 898 || k == 902 || k == 906;
        EXPECT_EQ(radky[i].Formular == nullptr, bezDialogu) << k;
        EXPECT_EQ(radky[i].TitulekDialogu == nullptr, bezDialogu) << k;
        EXPECT_TRUE((k >= 1 && k <= 62) || (k >= 893 && k <= 906)) << k;
        // Strictly rising codes also rule out duplicates.
        if (i > 0) EXPECT_LT(radky[i - 1].Kod, k);
    }
    for (int16_t k : {63, 892, 895, 896, 901, 903}) EXPECT_EQ(KodyPrvku::NajdiDruh(k), nullptr) << k;

    // The default styles of the categories; none for 0 and 84 to 100.
    EXPECT_EQ(KodyPrvku::VychoziCaraKategorie(12), tCaraBgra({Barva::PaletaBgra[91], 0, 0.0f, 5}));
    EXPECT_EQ(KodyPrvku::VychoziCaraKategorie(64), tCaraBgra({Barva::PaletaBgra[39], 0, 0.0f, 5}));
    for (int k : {0, 84, 100}) EXPECT_EQ(KodyPrvku::VychoziCaraKategorie(k), tCaraBgra({0, 0, 0.0f, 0})) << k;

    // The dialog registry: a registered maker is used only for a code whose kind has a
    // dialog, and registering hands back the maker it replaces.
    int vytvoreno = 0;
    // Lives on the stack, so the pointers handed out by the maker are only compared here and must
    // not be deleted.
    QDialog dialog;
    const auto tvorba = [&]() -> QDialog * {
        ++vytvoreno;
        return &dialog;
    };
    // False means that no maker was there to be replaced. Further down, registering an empty one
    // for 51 returns true, as it hands this maker back.
    EXPECT_FALSE(KodyPrvku::RegistrujFormular(51, tvorba));
    KodyPrvku::RegistrujFormular(53, tvorba);
    KodyPrvku::RegistrujFormular(700, tvorba);
    EXPECT_EQ(VytvorFormularPrvku(51), &dialog);
    EXPECT_EQ(VytvorFormularPrvku(53), nullptr);
    EXPECT_EQ(VytvorFormularPrvku(700), nullptr);
    EXPECT_EQ(vytvoreno, 1);
    EXPECT_TRUE(KodyPrvku::RegistrujFormular(51, {}));
    EXPECT_EQ(VytvorFormularPrvku(51), nullptr);
    // The registry outlives this test, while the maker refers to local variables, so it has to be
    // taken out under each code it was registered for.
    KodyPrvku::RegistrujFormular(53, {});
    KodyPrvku::RegistrujFormular(700, {});
    EXPECT_EQ(vytvoreno, 1);

    // A constructor registered under a code outside the table is never used.
    KodyPrvku::RegistrujKonstruktor(700, [](tProjekt *p) { return new tTestBod(p); });
    // The exception leaves before delete gets a pointer; the delete only frees the element should
    // one be returned after all.
    EXPECT_THROW(delete VytvorPrvekPodleKodu(700, nullptr), ExHortana);
    KodyPrvku::RegistrujKonstruktor(700, {});

    // The caller owns what the factory returns.
    std::unique_ptr<tObjektHT> o(VytvorPrvekPodleKodu(kpKresleniKrivka, nullptr));
    EXPECT_EQ(o->WhoAmI(nullptr, nullptr), kpKresleniKrivka);
    // The message shows the code as an unsigned 16-bit number, which is why -1 appears as 65535.
    for (auto [kod, text] : {std::pair<int16_t, const char *>{63, "Neznámý prvek (kód: 63)"},
                             {-1, "Neznámý prvek (kód: 65535)"},
                             {0, "Neznámý prvek (kód: 0)"}}) {
        try {
            delete VytvorPrvekPodleKodu(kod, nullptr);
            // Reached only if nothing was thrown. The exception is caught by hand because its text
            // is compared as well.
            ADD_FAILURE() << kod;
        } catch (const ExHortana &e) {
            EXPECT_EQ(e.Zprava(), QString::fromUtf8(text));
        }
    }
}

TEST_F(tSProjektem, EffectiveLineStyleResolvesByLayerAndCategory) {
    auto *o = new tTestBod(&projekt);
    prvky.Add(o);
    // Four distinctive values, so that the "by layer" row shows each of them being taken from the
    // layer.
    projekt.Vrstvy[1]->CaraBgra = {0xFF00FF00u, 4711, 2.0f, 7};
    projekt.CaryObj.Cary[18] = {0xFF0000FFu, 0, 0, 5};

    // The element's own style may hold markers that point to the layer or the category. A missing
    // layer or a category out of range falls back to opaque black with thickness 0. With category
    // -1 the markers come back unresolved, so a caller that needs a real style must pass a
    // category. In the "by category" row the stored 0 in the third field comes out as 1.0.
    struct {
        const char *popis;
        int16_t vrstva;
        tCaraBgra vlastni;
        int kategorie;
        tCaraBgra ocekavana;
    } pripady[] = {
        {"by layer", 1, {1, 1, 1.0f, 254}, -1, {0xFF00FF00u, 4711, 2.0f, 7}},
        {"layer missing", 9, {1, 1, 1.0f, 254}, -1, {0xFF000000u, 0, 1.0f, 0}},
        {"by category", 0, CaraBgraDlePrvku(), 18, {0xFF0000FFu, 0, 1.0f, 5}},
        {"category beyond 100", 0, CaraBgraDlePrvku(), 120, {0xFF000000u, 0, 1.0f, 0}},
        {"no category given", 0, CaraBgraDlePrvku(), -1, CaraBgraDlePrvku()},
        {"own style", 0, {0xFF123456u, 0, 1.0f, 3}, 18, {0xFF123456u, 0, 1.0f, 3}},
    };
    for (const auto &p : pripady) {
        o->Vrstva = p.vrstva;
        o->CaraBgra = p.vlastni;
        EXPECT_EQ(o->EfektivniCara(&projekt, p.kategorie, nullptr), p.ocekavana) << p.popis;
    }
    // A forced style replaces real colours and kinds and thicknesses below 252 only.
    o->Vrstva = 0;
    o->CaraBgra = {0xFF123456u, 0, 1.0f, 3};
    tCaraBgra vynucena;
    // Only the colour is set, so the element keeps its own kind 0 and thickness 3.
    vynucena.Init_BarvaBgra(0xFFABCDEFu);
    EXPECT_EQ(o->EfektivniCara(&projekt, 18, &vynucena), tCaraBgra({0xFFABCDEFu, 0, 1.0f, 3}));
    // The reverse case: 2 is not a real colour, so the element's own stays, while 5000 and 9 are
    // taken over.
    vynucena = {2, 5000, 1.0f, 9};
    EXPECT_EQ(o->EfektivniCara(&projekt, 18, &vynucena), tCaraBgra({0xFF123456u, 5000, 1.0f, 9}));
    prvky.FreeObjectsAndClear();
}

TEST_F(tSProjektem, PenForDrawingAndTheStandardOutline) {
    tPlatno kde;
    kde.fKX = 100;
    kde.fKY = -100;
    kde.Projekt = &projekt;
    kde.Pozadi = 0;  // black background
    kde.Vybrane = 0x0000FF;
    // The raw pointer is kept for reading the recorded calls; ownership passes to kde on the next
    // line, so it is valid only while kde keeps this canvas.
    auto *canvas = new tZaznamovyCanvas(&kde);
    kde.NastavUniCanvas(std::unique_ptr<tUniCanvas>(canvas));
    auto *l = new tTestLomenice(&projekt);
    prvky.Add(l);
    l->Vrstva = 0;

    // The two colour types order their bytes differently: red is 0xFFFF0000 in barva but 0x0000FF
    // in pero, with red in the lowest byte.
    struct {
        const char *popis;
        TAlphaColor barva;
        bool vybran;
        TColor pero;
        bool prevod = false;  // converted between black and white by brightness
    } pripady[] = {{"white on black draws black", 0xFFFFFFFFu, false, 0},
                   {"black on black draws white", 0xFF000000u, false, 0xFFFFFF},
                   {"red", 0xFFFF0000u, false, 0x0000FF},
                   {"selected draws in the selection colour", 0xFF00FF00u, true, 0x0000FF},
                   // Red has the brightness 30 % (7650 of 25500): 255 x 0.3 = 76.5, rounded up
                   // as an underlay's entity of the same colour is.
                   {"red converted by brightness", 0xFFFF0000u, false, 0x4D4D4D, true},
                   {"white converted is white, then the background", 0xFFFFFFFFu, false, 0, true}};
    for (const auto &p : pripady) {
        l->CaraBgra = {p.barva, 0, 1.0f, 5};
        l->Sel = p.vybran;
        // Set for each row, so that the conversion of one case doesn't carry over into the next.
        kde.NastavPrevod(p.prevod, 0x000000, 0xFFFFFF);
        l->UniBarvaBgra(&kde, 29, nullptr, 0);
        EXPECT_EQ(canvas->XXPen.Color(), p.pero) << p.popis;
        EXPECT_EQ(canvas->Brush.Color(), p.pero) << p.popis;
        EXPECT_EQ(canvas->XXPen.Style(), psSolid) << p.popis;
    }
    l->Sel = 0;
    const tVrchol v[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    // Three vertices without a repeated first one; the drawn outline has four points because
    // closing it adds the start again.
    l->VytvorCaru(3, v, 0xF00B);
    l->NakresliStdCaru(&kde, 0, 10, 0, 0);
    const auto cary = canvas->Druhu("PolyLine");
    ASSERT_EQ(cary.size(), 1u);
    ASSERT_EQ(cary[0].Body.size(), 4u);
    EXPECT_EQ(cary[0].Body.front(), cary[0].Body.back());  // the outline closes
    l->NakresliStdCaru(&kde, 1, 0, 0, 0);                  // no such line: nothing
    EXPECT_EQ(canvas->Druhu("PolyLine").size(), 1u);
    prvky.FreeObjectsAndClear();
}

namespace {
// A window whose output form doubles plan coordinates and gives the height 7.
class tTestVystup : public IVystupSouradnic {
public:
    // The project is not owned and may be null, which the test below uses for a window without a
    // project.
    explicit tTestVystup(tProjekt *p) : fProjekt(p) {}
    tProjekt *DejProjekt() const override { return fProjekt; }
    void PrevedNaVystup(double x, double y, double &a, double &b, double &c) const override {
        a = 2 * x;
        b = 2 * y;
        c = 7;
    }
    tProjekt *fProjekt;
};

// A point element with mulch.
class tMulcovany : public tTestBod {
public:
    using tTestBod::tTestBod;
    // The area is fixed, while the test sets material and volume; the initial volume of 0 stands
    // for an element without mulch.
    void DejVlastnostiMulce(QString &material, double &plocha, double &objem) const override {
        material = fMaterial;
        plocha = 12.5;
        objem = fObjem;
    }
    QString fMaterial;
    double fObjem = 0;
};
} // namespace

TEST_F(tSProjektem, CoordinateListsSnappingCopyingAndMulch) {
    auto *l = new tTestLomenice(&projekt);
    prvky.Add(l);
    l->X = 10;
    l->Y = 20;
    const tVrchol a[] = {{0, 0, 0}, {1, 0, 0}};
    const tVrchol b[] = {{0, 1, 0}, {0, 2, 0}, {3, 2, 0}};
    // Of these two lines only the second counts as editable, which the search for the nearest
    // vertex below depends on.
    l->VytvorCaru(2, a, 0x0003);
    l->VytvorCaru(3, b, 0xF003);
    tTestVystup okno(&projekt);
    QStringList radky;
    l->DejSouradniceHranicPrvku(&okno, &radky);
    // Vertices are stored relative to the element's position. The last one, (3, 2), becomes (13,
    // 22) in the plan and 26 and 44 after doubling. The lines follow one another with no
    // separator.
    EXPECT_EQ(radky, (QStringList{"20\t40\t7", "22\t40\t7", "20\t42\t7", "20\t44\t7", "26\t44\t7"}));
    radky.clear();
    l->DejSouradniceHranicPrvku(nullptr, &radky);
    tTestVystup bezProjektu(nullptr);
    l->DejSouradniceHranicPrvku(&bezProjektu, &radky);
    EXPECT_TRUE(radky.isEmpty());

    // An element without lines gives its insertion point.
    auto *bod = new tMulcovany(&projekt);
    prvky.Add(bod);
    bod->X = 1;
    bod->Y = -3;
    bod->DejSouradniceHranicPrvku(&okno, &radky);
    EXPECT_EQ(radky, (QStringList{"2\t-6\t7"}));

    // The nearest vertex only among editable lines when asked so.
    int16_t cara = -1;
    int32_t vrchol = -1;
    EXPECT_NEAR(l->HOWFARSUB(11, 20, cara, vrchol, false), 0, 1e-12);
    EXPECT_EQ(cara, 0);
    EXPECT_EQ(vrchol, 1);
    // The result is a squared distance: from (11, 20) to (10, 21) it is 1 + 1 = 2, against 5 and 8
    // for the other two vertices of that line.
    EXPECT_NEAR(l->HOWFARSUB(11, 20, cara, vrchol, true), 2, 1e-12);  // (10,21) of the second line
    EXPECT_EQ(cara, 1);
    EXPECT_EQ(vrchol, 0);

    // Snapping to the insertion point: only when nearer than the minimum so far, and nothing
    // at all without options.
    tBod prichyceny{0, 0};
    // Also a squared distance. From (1.5, -3) to the insertion point (1, -3) it is 0.5 * 0.5 =
    // 0.25, which beats 1.0; from (3, -3) it would be 4, so the earlier result stays.
    double minimum = 1.0;
    int32_t druh = 0;
    bod->PrichytKPrvku(nullptr, {1.5, -3}, prichyceny, minimum, druh);
    EXPECT_EQ(minimum, 1.0);
    const tPrichytavani volby;
    bod->PrichytKPrvku(&volby, {1.5, -3}, prichyceny, minimum, druh);
    EXPECT_EQ(prichyceny, (tBod{1, -3}));
    EXPECT_EQ(minimum, 0.25);
    EXPECT_EQ(druh, 1);
    bod->PrichytKPrvku(&volby, {3, -3}, prichyceny, minimum, druh);
    EXPECT_EQ(minimum, 0.25);

    // Assign copies id, layer and selection, and the owning list's id index follows.
    tPrvkyOptimalizovane l2(&projekt);
    // The copy lives in a list of its own, so it can take over the id 8 without clashing with the
    // source, which is in prvky.
    auto *kopie = new tTestBod(&projekt);
    kopie->SetIdPrvku(3);
    l2.Add(kopie);
    bod->SetIdPrvku(8);
    bod->Vrstva = 4;
    bod->Sel = 1;
    kopie->Assign(bod);
    EXPECT_EQ(kopie->IdPrvku(), 8);
    EXPECT_EQ(kopie->Vrstva, 4);
    EXPECT_EQ(kopie->Sel, 1);
    EXPECT_EQ(l2.NajdiPrvek(8), kopie);
    // Assigning from nothing leaves the element as it was.
    kopie->Assign(nullptr);
    EXPECT_EQ(kopie->IdPrvku(), 8);
    l2.FreeObjectsAndClear();

    // A negative layer becomes layer 0 after loading.
    bod->Vrstva = -2;
    bod->Inicializace(&projekt);
    EXPECT_EQ(bod->Vrstva, 0);

    // The mulch line: nothing without a volume, the material in brackets when there is one.
    EXPECT_EQ(bod->InformaceOMulci(), QString());
    bod->fObjem = 0.625;
    const QString bezMaterialu = bod->InformaceOMulci();
    // The match ends at 12 and so leaves open how the fraction of 12.5 is written.
    EXPECT_TRUE(bezMaterialu.startsWith(QStringLiteral("mulčování: plocha 12"))) << bezMaterialu.toStdString();
    EXPECT_TRUE(bezMaterialu.endsWith(QStringLiteral(" m3"))) << bezMaterialu.toStdString();
    bod->fMaterial = QStringLiteral("Kůra");
    EXPECT_TRUE(bod->InformaceOMulci().startsWith(QStringLiteral("mulčování (Kůra): plocha ")));
    prvky.FreeObjectsAndClear();
}
