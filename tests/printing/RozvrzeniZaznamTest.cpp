// The stored records of the print layout and its items, read from hand-written bytes.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNISoubory.h"
#include "core/Verze.h"
#include "elements/landscape/ObrazekVProjektu.h"
#include "PomocneTisku.h"
#include "common/BajtyPrvku.h"
#include "common/ZaznamDialogu.h"
#include "printing/OblastTisku.h"
#include "printing/RozvrzeniSerazene.h"
#include "printing/RozvrzeniTisku.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "common/Registrovano.h"

namespace {

// The fixture keeps the print registrations alive for as long as a test runs, so that the factory
// can make layout items from their kind codes.
class RozvrzeniZaznam : public ::testing::Test {
protected:
    const tRegistrovano<tKrokRegistrace::Tisk> registrace;
    // SetReadVersion outlives the test that calls it. The reset puts the program's own version
    // back even when an ASSERT has ended the test early; without it the next test would read its
    // current-form bytes by the rules of an old version.
    void TearDown() override { SetReadVersion(kVerzeProgramu, kPodverzeProgramu); }
};

// The plan area record in the current form.
tBajtyTisku ZaznamOblasti(int32_t id) {
    tBajtyTisku b;
    b.Zaklad(id, 2, -40, 30, 0.5);
    // The scale type byte 1 is read back as tmAutomatickyZaokrouhlene. After it come the scale
    // 250, the size 120 x 80 mm, the frame number 7 and the frame colour.
    b.U8(1).F64(250).F64(120).F64(80).I32(7).U32(0xFF0000FFu);
    b.U8(0).U8(1).U8(0).U8(0);       // grid, web maps, DXF, content
    // A layer list is a switch byte, an Int32 count and then that many Int32 layer numbers, here 2
    // followed by 1 and 4.
    b.U8(1).I32(2).I32(1).I32(4);    // own visibility: layers 1 and 4
    b.U8(0).U32(0x80FFFFFFu);        // plant numbers, background
    b.U8(1).I32(2);                  // own hatching setting 2
    return b;
}

// Builds a layout record in the current form around items that are already encoded. The item count
// is written as given and is not checked against the bytes, so a test can state a count that the
// data does not hold.
tBajtyTisku ZaznamRozvrzeni(const QByteArray &polozky, int32_t pocetPolozek) {
    tBajtyTisku b;
    b.Zaklad(12, 0, 0, 0, 0);
    b.Text(QStringLiteral("Plán zahrady"));
    // Lengths are stored as Int64 in ten-thousandths of a millimetre: 420 mm is written as
    // 4200000.
    b.Mm(420).Mm(297);
    b.U8(0).U32(0xFF00FF00u);        // frame off, green
    b.U8(1).U32(0xFF0000FFu);        // A4 marks on, blue
    b.U8(0);                         // A4 lines not shown
    b.Mm(7).Mm(8).Mm(9).Mm(10.5);    // top, bottom, left, right
    b.U8(1).U8(2);                   // centred, bottom
    b.Mm(4).Mm(6);
    b.U8(0).U32(0xFFFF00FFu);        // overlap marks off, magenta
    b.U8(1).U8(0);                   // to the paper edges, plan not shown in the window
    b.U8(1).I32(1).I32(3);           // own visibility: layer 3
    b.I32(0);                        // no guide lines
    // Each item has to start with its Int16 kind code, followed by its own record. The caller puts
    // the code in, because this builder appends the bytes unchanged.
    b.I32(pocetPolozek).Bajty(polozky);
    // The record ends with the order number 5, the mark and the colour tag 214.
    b.I32(5).U8(1).U8(214);
    return b;
}

// Reads a layout with one area, compares the fields with the values the builders wrote, then
// writes the layout again. The field checks catch two values that are swapped, which a round trip
// alone would miss if reading and writing swapped them alike.
TEST_F(RozvrzeniZaznam, ReadsHandWrittenBytesAndWritesThemBackUnchanged) {
    tBajtyTisku polozky;
    polozky.I16(kpOblastTiskuVTisku).Bajty(ZaznamOblasti(31).Data());
    const QByteArray data = ZaznamRozvrzeni(polozky.Data(), 1).Data();
    tProjekt pr;
    tRozvrzeniTisku rt(&pr);
    TMemoryStream m(data);
    rt.Get(m);
    // Reading has to stop exactly at the end. A field of the wrong width would leave bytes over or
    // run past the data, even if the values checked below happened to match.
    EXPECT_EQ(m.Position(), m.Size());
    EXPECT_EQ(rt.Nazev, QStringLiteral("Plán zahrady"));
    EXPECT_EQ(rt.Sirka, Currency::ZCelych(420));
    EXPECT_EQ(rt.MinPravy, Currency::ZDouble(10.5));
    EXPECT_FALSE(rt.TisknoutRamecek);
    EXPECT_EQ(rt.RamecekBarvaBgra, 0xFF00FF00u);
    EXPECT_EQ(rt.HraniceA4BarvaBgra, 0xFF0000FFu);
    EXPECT_FALSE(rt.ZobrazithraniceA4);
    EXPECT_EQ(rt.ZarovnaniX, 1);
    EXPECT_EQ(rt.ZarovnaniY, 2);
    EXPECT_EQ(rt.PresahY, Currency::ZCelych(6));
    EXPECT_TRUE(rt.AzKeKrajum);
    EXPECT_FALSE(rt.ZobrazitPrvkyVykresu);
    // The pointer is not null only because the own visibility is switched on and also names a
    // layer. With an empty list it is null, as the 6100 case further down shows.
    ASSERT_NE(rt.DejViditelneVrstvy(), nullptr);
    EXPECT_TRUE(rt.DejViditelneVrstvy()->JeViditelna(3));
    EXPECT_EQ(rt.Poradi, 5);
    EXPECT_TRUE(rt.Oznaceno);
    EXPECT_EQ(rt.BarevneOdliseni, 214);
    EXPECT_EQ(rt.MinimalniSirka(), Currency::ZCelych(420));  // to the edges: no margins added
    ASSERT_EQ(rt.Prvky.Count(), 1);
    // The cast succeeds only if the factory turned the stored kind code into a real plan area.
    auto *o = dynamic_cast<tOblastTiskuVTisku *>(rt.Prvky[0]);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->TypMeritka, tmAutomatickyZaokrouhlene);
    EXPECT_EQ(o->Meritko, 250);
    EXPECT_EQ(o->SirkaMm, 120);
    EXPECT_EQ(o->CisloRamce, 7);
    EXPECT_FALSE(o->TisknoutRastr);
    EXPECT_TRUE(o->TisknoutWms);
    EXPECT_FALSE(o->TisknoutDxf);
    EXPECT_TRUE(o->ViditelneVrstvyPouzit);
    EXPECT_TRUE(o->ViditelneVrstvy.JeViditelna(4));
    EXPECT_FALSE(o->TisknoutCislovaniRostlin);
    EXPECT_EQ(o->PozadiBarvaBgra, 0x80FFFFFFu);
    EXPECT_TRUE(o->TisknoutSrafovaniVlastni);
    EXPECT_EQ(o->TisknoutSrafovani, 2);
    // The parent of an item that was read is the layout's item list, not the layout itself.
    EXPECT_EQ(o->Rodic(), &rt.Prvky);

    TMemoryStream zpet;
    rt.Put(zpet);
    // Comparing as hex text makes a failure show the differing bytes in readable form.
    EXPECT_EQ(zpet.Data().toHex(), data.toHex());
}

// Reads and writes both kinds of frame without a project, then checks what the irregular one
// reports through IRamecProTisk.
TEST_F(RozvrzeniZaznam, FramesRoundTripByteForByte) {
    tBajtyTisku obdelnik;
    obdelnik.Zaklad(4, 1, 2.5, 30, 0).Text(QStringLiteral("Jih")).F64(12.5).F64(8);
    tBajtyTisku polygon;
    polygon.Zaklad(5, 0, 1, 2, 0).I16(1);
    polygon.I32(3).I32(0xF009).F64(0).F64(0);
    // The corners are relative to the element's position (1, 2). The byte after each pair marks
    // the kind of point, 0 being a plain corner.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {6.0, 0.0}, {0.0, 4.0}}) polygon.F64(x).F64(y).U8(0);
    polygon.Text(QStringLiteral("Trojúhelník"));
    // The same frame as an earlier version wrote it, its corners marked as curve points that its
    // line does not allow: read, it writes the plain corners back.
    tBajtyTisku polygonKrivky;
    polygonKrivky.Zaklad(5, 0, 1, 2, 0).I16(1);
    polygonKrivky.I32(3).I32(0xF009).F64(0).F64(0);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {6.0, 0.0}, {0.0, 4.0}}) polygonKrivky.F64(x).F64(y).U8(1);
    polygonKrivky.Text(QStringLiteral("Trojúhelník"));
    {
        // The factory returns a bare pointer that the caller has to delete, so the unique_ptr
        // takes it over at once.
        std::unique_ptr<tObjektHT> prvek(VytvorPrvekPodleKodu(kpRamecNepravidelny, nullptr));
        TMemoryStream m(polygonKrivky.Data());
        prvek->Get(m);
        EXPECT_EQ(m.Position(), m.Size());
        TMemoryStream zpet;
        prvek->Put(zpet);
        // The comparison is with the plain polygon and not with the bytes that were read: the
        // point marks 1 have to come back as 0 while the rest stays the same.
        EXPECT_EQ(zpet.Data().toHex(), polygon.Data().toHex());
    }
    struct tPripad {
        int16_t kod;
        QByteArray data;
    } pripady[] = {{kpRamec, obdelnik.Data()}, {kpRamecNepravidelny, polygon.Data()}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.kod);
        std::unique_ptr<tObjektHT> prvek(VytvorPrvekPodleKodu(p.kod, nullptr));
        TMemoryStream m(p.data);
        prvek->Get(m);
        EXPECT_EQ(m.Position(), m.Size());
        // The element has to report the same code it was created from, since that code is what a
        // list stores in front of the record.
        EXPECT_EQ(prvek->WhoAmI(nullptr, nullptr), uint16_t(p.kod));
        TMemoryStream zpet;
        prvek->Put(zpet);
        EXPECT_EQ(zpet.Data().toHex(), p.data.toHex());
        ASSERT_NE(prvek->JakoRamecProTisk(), nullptr);
    }
    // What the area asks of them.
    std::unique_ptr<tObjektHT> r(VytvorPrvekPodleKodu(kpRamecNepravidelny, nullptr));
    TMemoryStream m(polygon.Data());
    r->Get(m);
    // The interface pointer belongs to the element held in r and is valid only as long as that
    // element lives.
    IRamecProTisk *f = r->JakoRamecProTisk();
    EXPECT_EQ(f->DejNazevRamce(), QStringLiteral("Trojúhelník"));
    EXPECT_EQ(f->DejDruhRamce(), QStringLiteral("nepravidelná oblast"));
    // The size comes from the extent of the corners: x runs from 0 to 6 and y from 0 to 4.
    EXPECT_DOUBLE_EQ(f->DejSirkuRamce(), 6);
    EXPECT_DOUBLE_EQ(f->DejVyskuRamce(), 4);
    EXPECT_DOUBLE_EQ(f->DejLevyHorniRohRamceX(), 1);
    // Y grows upwards, so the top edge is the position plus the highest corner, 2 + 4 = 6. The
    // left edge is 1 + 0 = 1.
    EXPECT_DOUBLE_EQ(f->DejLevyHorniRohRamceY(), 6);
}

// Version gates: older files lack fields, which keep their defaults.
TEST_F(RozvrzeniZaznam, OlderVersionsReadOnlyTheFieldsTheyHold) {
    // 5078: the three colours as palette bytes; no order, mark or colour tag.
    auto stary = [](bool paleta) {
        // Builds the same layout in two forms that differ only in the width of its three colours:
        // one palette byte each, or four bytes each.
        tBajtyTisku b;
        b.ZakladStary(3, 0, 0).Text(QStringLiteral("Starý")).Mm(200).Mm(250);
        if (paleta)
            b.U8(1).U8(0).U8(1).U8(255).U8(1);  // frame, palette 0; A4, none; shown
        else
            b.U8(1).U32(0xFF123456u).U8(1).U32(0).U8(1);
        b.Mm(5).Mm(5).Mm(5).Mm(5).U8(0).U8(0).Mm(5).Mm(5);
        if (paleta)
            b.U8(1).U8(253);
        else
            b.U8(1).U32(0xFFABCDEFu);
        // Not to the edges, plan shown, own visibility off with no layers, no guide lines and no
        // items. The record stops here, without order, mark or colour tag.
        b.U8(0).U8(1).U8(0).I32(0).I32(0).I32(0);
        return b.Data();
    };
    {
        // The two arguments join into one version number: 507 and 8 stand for 5078.
        SetReadVersion(507, 8);
        tRozvrzeniTisku rt(nullptr);
        TMemoryStream m(stary(true));
        rt.Get(m);
        EXPECT_EQ(m.Position(), m.Size());
        EXPECT_EQ(rt.RamecekBarvaBgra, Barva::PaletaBgra[0]);
        // The palette byte 255 means no colour and becomes 0 instead of being looked up in the
        // table.
        EXPECT_EQ(rt.HraniceA4BarvaBgra, 0u);
        // The palette byte 253 comes back as the plain value 2.
        EXPECT_EQ(rt.PresahZnackyBarvaBgra, 2u);
        EXPECT_EQ(rt.Poradi, 0);
        // The record holds no colour tag, so the layout keeps its initial 255, just as the order
        // above stays 0.
        EXPECT_EQ(rt.BarevneOdliseni, 255);
    }
    {
        // One version later the same three colours take four bytes each and are read as they
        // stand, without the palette.
        SetReadVersion(507, 9);
        tRozvrzeniTisku rt(nullptr);
        TMemoryStream m(stary(false));
        rt.Get(m);
        EXPECT_EQ(m.Position(), m.Size());
        EXPECT_EQ(rt.RamecekBarvaBgra, 0xFF123456u);
        EXPECT_EQ(rt.PresahZnackyBarvaBgra, 0xFFABCDEFu);
    }
    {
        // 4601: no layer visibility and no guide lines.
        SetReadVersion(460, 1);
        tBajtyTisku b;
        b.ZakladStary(3, 0, 0);
        // Colours are one byte before 5089 in the base too, so the base form is the same.
        b.Ansi("A").Mm(200).Mm(250).U8(1).U8(0).U8(1).U8(0).U8(1);
        // After the margins, alignment and overlap fields only one Int32 follows, the item count.
        // The counts of layers and guide lines that later forms put before it do not exist yet.
        b.Mm(5).Mm(5).Mm(5).Mm(5).U8(0).U8(0).Mm(5).Mm(5).U8(1).U8(0).U8(0).U8(1).I32(0);
        tRozvrzeniTisku rt(nullptr);
        // The switch is turned on before reading, so the old record goes into a layout that
        // already claims layers of its own. Afterwards the layout must still offer none.
        rt.ViditelneVrstvyPouzit = true;
        TMemoryStream m(b.Data());
        rt.Get(m);
        EXPECT_EQ(m.Position(), m.Size());
        EXPECT_EQ(rt.DejViditelneVrstvy(), nullptr);
    }
    {
        // 6100: the colour tag right after the items, no order number or mark.
        SetReadVersion(610, 0);
        tBajtyTisku b;
        b.Zaklad(3, 0, 0, 0, 0).Text(QStringLiteral("B")).Mm(200).Mm(250).U8(1).U32(0).U8(1).U32(0).U8(1);
        b.Mm(5).Mm(5).Mm(5).Mm(5).U8(0).U8(0).Mm(5).Mm(5).U8(1).U32(0).U8(0).U8(1);
        // Own visibility on with zero layers, no guide lines, no items, then the colour tag 157
        // directly. A reader expecting the order number here would run past the end.
        b.U8(1).I32(0).I32(0).I32(0).U8(157);
        tRozvrzeniTisku rt(nullptr);
        TMemoryStream m(b.Data());
        rt.Get(m);
        EXPECT_EQ(m.Position(), m.Size());
        EXPECT_EQ(rt.BarevneOdliseni, 157);
        EXPECT_EQ(rt.Poradi, 0);
        EXPECT_FALSE(rt.Oznaceno);
        // Own visibility switched on but empty: the project's applies.
        EXPECT_TRUE(rt.ViditelneVrstvyPouzit);
        EXPECT_EQ(rt.DejViditelneVrstvy(), nullptr);
    }
    {
        // 5000: the area has its scale, frame number, colour byte, grid, web maps and content.
        SetReadVersion(500, 0);
        tBajtyTisku b;
        // After the base come the scale 500, frame 4, colour byte 2, grid and web maps off, and
        // content 1. Scale type and size are not in this form.
        b.ZakladStary(9, 1, 2).F64(500).I32(4).U8(2).U8(0).U8(0).U8(1);
        tOblastTiskuVTisku o(nullptr);
        TMemoryStream m(b.Data());
        o.Get(m);
        EXPECT_EQ(m.Position(), m.Size());
        EXPECT_EQ(o.Meritko, 500);
        EXPECT_EQ(o.CisloRamce, 4);
        EXPECT_EQ(o.BarvaRameckuBgra, Barva::PaletaBgra[2]);
        EXPECT_EQ(o.Obsah, 1);
        EXPECT_TRUE(o.TisknoutDxf);  // not stored yet: default
        EXPECT_EQ(o.TypMeritka, tmZadane);
        // The width is not stored in this version, so the area keeps the 150 mm it was constructed
        // with.
        EXPECT_EQ(o.SirkaMm, 150);
    }
}

TEST_F(RozvrzeniZaznam, DamagedRecordsRaiseTheStreamAndFactoryMessages) {
    tBajtyTisku polozky;
    polozky.I16(kpOblastTiskuVTisku).Bajty(ZaznamOblasti(31).Data());
    const QByteArray cely = ZaznamRozvrzeni(polozky.Data(), 1).Data();
    // Cut anywhere: the stream's message.
    for (int delka : {10, 60, 150, int(cely.size()) - 1}) {
        SCOPED_TRACE(delka);
        // A read that fails midway may leave the layout partly filled, so each length starts with
        // a new one.
        tRozvrzeniTisku rt(nullptr);
        // The lengths cut the record at different depths. The last one drops a single byte, the
        // colour tag, so even a record missing only its final field must be refused.
        TMemoryStream m(cely.left(delka));
        try {
            rt.Get(m);
            // FAIL returns from the test and does not throw, so the catch below sees only the
            // error raised by reading.
            FAIL() << "no error";
        } catch (const ExHortana &e) {
            EXPECT_EQ(e.Zprava(), QStringLiteral("Poškozená data: soubor končí dříve, než by měl."));
        }
    }
    // An item kind the factory does not know.
    tBajtyTisku nezname;
    // No element is registered under the code 777, and the message has to name that code.
    nezname.I16(777).I32(1);
    tRozvrzeniTisku rt(nullptr);
    TMemoryStream m(ZaznamRozvrzeni(nezname.Data(), 1).Data());
    try {
        rt.Get(m);
        FAIL() << "no error";
    } catch (const ExHortana &e) {
        EXPECT_EQ(e.Zprava(), QStringLiteral("Neznámý prvek (kód: 777)"));
    }
    // A huge item count is refused before anything is allocated.
    tRozvrzeniTisku rt2(nullptr);
    // The record claims 2147483647 items but holds no bytes for them.
    TMemoryStream m2(ZaznamRozvrzeni({}, 0x7FFFFFFF).Data());
    EXPECT_THROW(rt2.Get(m2), ExHortana);
}

// Assign has to give the copy its own items. The check on the pointer shows that the area is a new
// object, and the scale 333 shows that its values came along.
TEST_F(RozvrzeniZaznam, AssignCopiesItemsThroughTheirRecords) {
    tProjektSOblasti p;
    p.rt->Nazev = QStringLiteral("Zdroj");
    p.rt->PresahX = Currency::ZCelych(12);
    p.oblast->Meritko = 333;
    // The copy is declared after the project it refers to, so it is destroyed first.
    tRozvrzeniTisku kopie(&p.pr);
    kopie.Assign(p.rt);
    EXPECT_EQ(kopie.Nazev, QStringLiteral("Zdroj"));
    EXPECT_EQ(kopie.PresahX, Currency::ZCelych(12));
    ASSERT_EQ(kopie.Prvky.Count(), 1);
    EXPECT_NE(kopie.Prvky[0], p.oblast);
    EXPECT_EQ(dynamic_cast<tOblastTiskuVTisku *>(kopie.Prvky[0])->Meritko, 333);
    // Another kind of source changes nothing.
    tRamec r(nullptr);
    // A frame is not a layout, so Assign leaves the target as it was, name included.
    kopie.Assign(&r);
    EXPECT_EQ(kopie.Nazev, QStringLiteral("Zdroj"));
}

TEST_F(RozvrzeniZaznam, UniqueNamesAndClipboardPaste) {
    tProjekt pr;
    // Adds a named layout with a free number to the project and returns it. The project owns the
    // layout from then on.
    auto pridej = [&pr](const QString &nazev) {
        auto *r = new tRozvrzeniTisku(&pr);
        r->Nazev = nazev;
        r->SetIdPrvku(pr.Rozvrzeni.DejVolneIdPrvku());
        pr.Rozvrzeni.Add(r);
        return r;
    };
    tRozvrzeniTisku *plan = pridej(QStringLiteral("PLÁN"));
    plan->PresahX = Currency::ZCelych(9);
    const QString kopie = QStringLiteral(" - ") + RozvrzeniTisku::TextKopie();
    // Pasting the same layout three times.
    plan->Nazev = QStringLiteral("Plán");
    plan->KopirujDoSchranky();
    QStringList nazvy;
    for (int i = 0; i < 3; ++i) {
        auto *n = new tRozvrzeniTisku(&pr);
        ASSERT_TRUE(n->VlozZeSchranky());
        n->SetIdPrvku(pr.Rozvrzeni.DejVolneIdPrvku());
        // The name is made unique before the layout joins the list, so it is compared only with
        // the layouts already there.
        n->VytvorJedinecnyNazev(&pr.Rozvrzeni, kopie);
        pr.Rozvrzeni.Add(n);
        EXPECT_EQ(n->PresahX, Currency::ZCelych(9));
        nazvy << n->Nazev;
    }
    // The first paste finds "Plán" taken and gets the suffix. The second finds "Plán - kopie"
    // taken and gets the number 2, the third finds that taken too and gets 3.
    EXPECT_EQ(nazvy, (QStringList{QStringLiteral("Plán - kopie"), QStringLiteral("Plán - kopie 2"),
                                  QStringLiteral("Plán - kopie 3")}));
    // A differently cased name clashes too; trailing digits are replaced.
    tProjekt pr2;
    auto *a = new tRozvrzeniTisku(&pr2);
    a->Nazev = QStringLiteral("List 7");
    pr2.Rozvrzeni.Add(a);
    auto *b = new tRozvrzeniTisku(&pr2);
    b->Nazev = QStringLiteral("List 2");
    pr2.Rozvrzeni.Add(b);
    tRozvrzeniTisku c(&pr2);
    c.Nazev = QStringLiteral("list 7");
    // With an empty suffix only the number changes. "list 7" clashes with "List 7", so the 7 is
    // dropped and counting starts at 2; "list 2" clashes with "List 2", which leaves "list 3". The
    // lower case of the original name is kept.
    c.VytvorJedinecnyNazev(&pr2.Rozvrzeni, QString());
    EXPECT_EQ(c.Nazev, QStringLiteral("list 3"));
    // Nothing on the clipboard of that format.
    UNI::ZapisDoSchranky(QStringLiteral("application/x-hortana-jiny"), "x", 1);
    tRozvrzeniTisku d(&pr2);
    EXPECT_FALSE(d.VlozZeSchranky());
}

TEST_F(RozvrzeniZaznam, FittingAndTheLargestArea) {
    // The recorder has to exist before the first call that reports something, because the test
    // reads the message from it.
    tZaznamDialogu dialogy;
    tProjekt pr;
    tRozvrzeniTisku rt(&pr);
    rt.PrizpusobVelikost(Currency::ZCelych(5), true, true);
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(dialogy.zaznamy[0].text, QStringLiteral("Rozvržení tisku je prázdné."));
    // Without a plan area there is nothing to measure, so the scale falls back to 100 and the
    // north arrow angle to 0.
    EXPECT_EQ(rt.DejMeritkoNejvetsiOblasti(), 100);
    EXPECT_EQ(rt.DejUhelOtoceniProSeverkuRad(), 0);

    auto *box = new tTestovaciBox(&pr, 0, 0, 120, 60.2, 0xFF);
    box->X = 10;
    box->Y = 20;
    rt.Prvky.Add(box);
    rt.PrizpusobVelikost(Currency::ZCelych(5), true, true);
    EXPECT_EQ(rt.Sirka, Currency::ZCelych(130));  // 120 + 2 x 5
    EXPECT_EQ(rt.Vyska, Currency::ZCelych(71));   // 60.2 + 10 rounds up
    // Fitting also moves the items so that their common extent is centred on the layout's origin:
    // a box 120 wide starts at -60, wherever it stood before.
    EXPECT_DOUBLE_EQ(box->X, -60);
    // The height 60.2 has no exact binary form, so the half, 30.1, is compared with a tolerance.
    EXPECT_NEAR(box->Y, -30.1, 1e-9);

    // Two areas of 100 x 100 and 150 x 50 mm: the first is the larger.
    auto *a = new tOblastTiskuVTisku(&pr);
    a->TypMeritka = tmAutomatickyMaximalni;
    a->SirkaMm = 100;
    a->VyskaMm = 100;
    a->Uhel = 0.25;
    auto *b = new tOblastTiskuVTisku(&pr);
    b->TypMeritka = tmAutomatickyMaximalni;
    b->SirkaMm = 150;
    b->VyskaMm = 50;
    rt.Prvky.Add(a);
    rt.Prvky.Add(b);
    // The area decides, not the longer side: 100 x 100 is 10000 mm² against 150 x 50 = 7500 mm².
    // The box is no plan area and does not count.
    EXPECT_EQ(rt.DejNejvetsiOblastTisku(), a);
    // The north arrow takes its angle from the largest area, here the first one with 0.25.
    EXPECT_EQ(rt.DejUhelOtoceniProSeverkuRad(), 0.25);
}

// A picture in a layout whose bytes were never kept in the project is removed when the project
// is opened; the layout with its other items and the other layouts stay.
TEST(RozvrzeniOprava, OpeningRemovesAPictureWithoutBytesAndKeepsItsLayout) {
    // A whole project is saved and opened here, so more than the print registrations is needed.
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Tisk, tKrokRegistrace::RostlinyProjektu,
                        tKrokRegistrace::Sestavy>
        registrace;
    // The bytes are kept outside the block, so the first project is already gone when the second
    // one opens them.
    QByteArray soubor;
    {
        tProjektSOblasti p;
        p.rt->Nazev = QStringLiteral("Plán zahrady");
        auto *obrazek = new tObrazekVProjektu(&p.pr);
        {
            // A metafile whose bytes an older version did not keep in the project.
            TMemoryStream z;
            UNI::ZapisString(z, QString());
            WriteValues(z, uint8_t(0), uint8_t(0), uint8_t(1), uint8_t(tvoMetafile), int32_t(0), int32_t(0));
            // Writing left the position at the end, and Get reads from the current position.
            z.Seek(0, tSeekOrigin::soBeginning);
            obrazek->VlozenyObrazek.Get(z);
            // These two checks confirm the set-up: a picture that is marked as a metafile yet
            // holds no data. Without them the test could pass on a picture of another kind.
            ASSERT_EQ(obrazek->VlozenyObrazek.TypVlozenehoObrazku(), tvoMetafile);
            ASSERT_FALSE(obrazek->VlozenyObrazek.MaData());
        }
        p.rt->Prvky.Add(obrazek);
        auto *dobry = new tObrazekVProjektu(&p.pr);
        // The layout now holds the plan area from the constructor, the picture without bytes and
        // this second picture, in that order.
        p.rt->Prvky.Add(dobry);
        auto *druhe = new tRozvrzeniTisku(&p.pr);
        druhe->Nazev = QStringLiteral("Detail");
        druhe->SetIdPrvku(p.pr.Rozvrzeni.DejVolneIdPrvku());
        p.pr.Rozvrzeni.Add(druhe);
        TMemoryStream m;
        p.pr.Put(m);
        soubor = m.Data();
    }
    tZaznamDialogu dialogy;
    tProjekt otevreny;
    TMemoryStream m(soubor);
    otevreny.Get(m, false);
    ASSERT_EQ(otevreny.Rozvrzeni.Count(), 2);
    auto *rt = dynamic_cast<tRozvrzeniTisku *>(otevreny.Rozvrzeni[0]);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->Nazev, QStringLiteral("Plán zahrady"));
    // The plan area and the other picture stay, in their order.
    ASSERT_EQ(rt->Prvky.Count(), 2);
    EXPECT_NE(dynamic_cast<tOblastTiskuVTisku *>(rt->Prvky[0]), nullptr);
    auto *zbyly = dynamic_cast<tObrazekVProjektu *>(rt->Prvky[1]);
    ASSERT_NE(zbyly, nullptr);
    // The kind tells the two pictures apart: the one that stayed is not the metafile.
    EXPECT_NE(zbyly->VlozenyObrazek.TypVlozenehoObrazku(), tvoMetafile);
    EXPECT_EQ(dynamic_cast<tRozvrzeniTisku *>(otevreny.Rozvrzeni[1])->Nazev, QStringLiteral("Detail"));
}

// Checks both sort orders and the writing back of positions. Two layouts share the order 1, so the
// name has to decide between them.
TEST(RozvrzeniPoradi, SortsByOrderAndByName) {
    tProjekt pr;
    auto pridej = [&pr](const QString &nazev, int32_t poradi) {
        auto *r = new tRozvrzeniTisku(&pr);
        r->Nazev = nazev;
        r->Poradi = poradi;
        pr.Rozvrzeni.Add(r);
    };
    pridej(QStringLiteral("Cesty"), 2);
    pridej(QStringLiteral("bazén"), 0);
    pridej(QStringLiteral("Altán"), 1);
    pridej(QStringLiteral("Brána"), 1);
    tRozvrzeniTiskuSeznamSerazeny s;
    // The sorted list holds pointers to the project's layouts, so what it changes in them is
    // changed in the project.
    s.NaplnZ(pr.Rozvrzeni);
    auto nazvy = [&s] {
        QStringList l;
        for (auto *r : s) l << r->Nazev;
        return l;
    };
    s.Serad(false);
    EXPECT_EQ(nazvy(), (QStringList{"bazén", "Altán", "Brána", "Cesty"}));
    // Descending order reverses the names within an equal order as well: "Brána" now comes before
    // "Altán".
    s.Serad(true);
    EXPECT_EQ(nazvy(), (QStringList{"Cesty", "Brána", "Altán", "bazén"}));
    EXPECT_EQ(s.NejvyssiPoradi(), 2);
    s.SeradAbecedne(false);
    // Only a to z fold: "bazén" sorts with "B".
    EXPECT_EQ(nazvy(), (QStringList{"Altán", "bazén", "Brána", "Cesty"}));
    // The current positions become the order numbers. After the alphabetical sort "Altán" gets 0,
    // "bazén" 1, "Brána" 2 and "Cesty" 3.
    s.PoznamenejPoradi();
    for (size_t i = 0; i < s.size(); ++i) EXPECT_EQ(s[i]->Poradi, int32_t(i));
    s.SeradAbecedne(true);
    EXPECT_EQ(nazvy(), (QStringList{"Cesty", "Brána", "bazén", "Altán"}));
    // Accented letters are not folded to their base letter, so "á" sorts after "Z".
    EXPECT_LT(RozvrzeniTisku::PorovnejNazvy(QStringLiteral("Z"), QStringLiteral("á")), 0);
    tRozvrzeniTiskuSeznamSerazeny prazdny;
    EXPECT_EQ(prazdny.NejvyssiPoradi(), 0);
}

}  // namespace

// A print layout of an earlier version holding one plan area, read through the project's
// layout list as a project file is read: on both sides of each version that changes the
// layout's or the area's record every value is there and the record is read to its end.
TEST_F(RozvrzeniZaznam, LayoutsOfEveryEarlierVersionOpenWithTheirAreaAndValues) {
    // Builds the layout record as version v stored it. Each condition adds a field from the
    // version that introduced it, and the order of the lines is the order of the bytes.
    const auto zaznam = [](int v) {
        tBajtyPrvku z{v, {}};
        // The plan area: scale 250, frame 7, its colour, what it prints, its own layers.
        z.Pudorys(62, -40, 30);
        if (v >= 5221) z.b.u8(1);
        z.b.f64(250);
        if (v >= 5221) z.b.f64(120).f64(80);
        z.b.i32(7);
        z.barva(6, 5078);
        if (v >= 306) z.b.u8(0);
        if (v >= 4610) z.b.u8(0);
        if (v >= 6151) z.b.u8(0);
        if (v >= 3502) z.b.u8(2);
        if (v >= 5221) z.b.u8(1).i32(2).i32(1).i32(4);
        if (v >= 5237) z.b.u8(0);
        if (v >= 6015) z.b.u32(0x80FFFFFFu);
        if (v >= 6251) z.b.u8(1).i32(2);
        tBajtyPrvku rt{v, {}};
        // The area becomes the single item of the layout, with its kind code in front as in any
        // item list.
        rt.Rozvrzeni(61, 1, tBajty{}.i16(kpOblastTiskuVTisku).raw(z.b.b).b);
        return rt.b.b;
    };
    // The versions at which one of the two records changes. Each is tested together with the
    // version just before it, so a gate that is off by one fails on one of the two sides.
    const std::vector<int> zmeny{256, 269, 270, 306, 3502, 3611, 4602, 4610, 4611, 4900, 5078, 5079, 5089,
                                 5221, 5237, 6004, 6015, 6054, 6089, 6090, 6151, 6171, 6172, 6251};
    // Freshly built objects supply the defaults expected for fields that a version does not store,
    // so the checks follow the defaults if those change.
    const tRozvrzeniTisku nove(nullptr);
    const tOblastTiskuVTisku nova(nullptr);
    int radku = 0;
    for (int zmena : zmeny)
        for (int v : {zmena - 1, zmena}) {
            SCOPED_TRACE(testing::Message() << "layout of version " << v);
            ++radku;
            tProjekt p;
            tZaznamDialogu dialogy;
            // The form of a list in the project file: an Int32 count, then the kind code and
            // record of each element.
            const QByteArray data = tBajty{}.i32(1).i16(kpRozvrzeniTisku).raw(zaznam(v)).b;
            TMemoryStream m(data);
            {
                // The old version applies only inside this block, so the read version is no longer
                // v when the checks run.
                tCtiVerzi cti(v);
                p.Rozvrzeni.Get(m);
            }
            EXPECT_EQ(m.Position(), m.Size());
            // Opening an old layout must not bring up a message for the user.
            EXPECT_EQ(dialogy.Texty(), QStringList());
            ASSERT_EQ(p.Rozvrzeni.Count(), 1);
            auto *rt = dynamic_cast<tRozvrzeniTisku *>(p.Rozvrzeni[0]);
            ASSERT_NE(rt, nullptr);
            EXPECT_EQ(rt->Nazev, QStringLiteral("Výkres A3"));
            EXPECT_EQ(rt->Sirka, Currency::ZCelych(420));
            EXPECT_FALSE(rt->TisknoutRamecek);
            EXPECT_EQ(rt->RamecekBarvaBgra, Barva::PaletaBgra[3]);
            EXPECT_EQ(rt->HraniceA4BarvaBgra, Barva::PaletaBgra[4]);
            // The stored value is false where the field exists. Below 270 nothing is stored and
            // the default has to remain.
            EXPECT_EQ(rt->ZobrazithraniceA4, v >= 270 ? false : nove.ZobrazithraniceA4);
            EXPECT_EQ(rt->MinPravy, Currency::ZCelych(10));
            EXPECT_EQ(rt->ZarovnaniY, 2);
            EXPECT_EQ(rt->PresahY, Currency::ZCelych(6));
            EXPECT_EQ(rt->PresahZnackyBarvaBgra, Barva::PaletaBgra[5]);
            EXPECT_TRUE(rt->AzKeKrajum);
            EXPECT_EQ(rt->ZobrazitPrvkyVykresu, v >= 256 ? false : nove.ZobrazitPrvkyVykresu);
            EXPECT_EQ(rt->ViditelneVrstvyPouzit, v >= 4602);
            // The layers the layout shows: their numbers as stored.
            ASSERT_EQ(rt->ViditelneVrstvy.Count(), v >= 4602 ? 2 : 0);
            if (v >= 4602) {
                EXPECT_EQ(rt->ViditelneVrstvy.Items(0), 1);
                EXPECT_EQ(rt->ViditelneVrstvy.Items(1), 3);
            }
            // The three last fields came in separate steps: the colour tag with 6089, the order
            // with 6171 and the mark with 6172.
            EXPECT_EQ(rt->Poradi, v >= 6171 ? 5 : nove.Poradi);
            EXPECT_EQ(rt->Oznaceno, v >= 6172);
            EXPECT_EQ(rt->BarevneOdliseni, v >= 6089 ? 214 : nove.BarevneOdliseni);
            ASSERT_EQ(rt->Prvky.Count(), 1);
            auto *o = dynamic_cast<tOblastTiskuVTisku *>(rt->Prvky[0]);
            ASSERT_NE(o, nullptr);
            EXPECT_DOUBLE_EQ(o->X, -40);
            EXPECT_DOUBLE_EQ(o->Meritko, 250);
            // Older areas have no stored scale type or size and keep those of a new area, while
            // the scale 250 itself is present in each version tested.
            EXPECT_EQ(o->TypMeritka, v >= 5221 ? tTypMeritka(1) : nova.TypMeritka);
            EXPECT_DOUBLE_EQ(o->SirkaMm, v >= 5221 ? 120 : nova.SirkaMm);
            EXPECT_EQ(o->CisloRamce, 7);
            EXPECT_EQ(o->BarvaRameckuBgra, Barva::PaletaBgra[6]);
            EXPECT_EQ(o->TisknoutRastr, v >= 306 ? false : nova.TisknoutRastr);
            EXPECT_EQ(o->TisknoutWms, v >= 4610 ? false : nova.TisknoutWms);
            EXPECT_EQ(o->TisknoutDxf, v >= 6151 ? false : nova.TisknoutDxf);
            EXPECT_EQ(o->Obsah, v >= 3502 ? 2 : nova.Obsah);
            EXPECT_EQ(o->ViditelneVrstvyPouzit, v >= 5221);
            ASSERT_EQ(o->ViditelneVrstvy.Count(), v >= 5221 ? 2 : 0);
            if (v >= 5221) {
                EXPECT_EQ(o->ViditelneVrstvy.Items(0), 1);
                EXPECT_EQ(o->ViditelneVrstvy.Items(1), 4);
            }
            EXPECT_EQ(o->TisknoutCislovaniRostlin, v >= 5237 ? false : nova.TisknoutCislovaniRostlin);
            EXPECT_EQ(o->PozadiBarvaBgra, v >= 6015 ? 0x80FFFFFFu : nova.PozadiBarvaBgra);
            EXPECT_EQ(o->TisknoutSrafovaniVlastni, v >= 6251);
            EXPECT_EQ(o->TisknoutSrafovani, v >= 6251 ? 2 : nova.TisknoutSrafovani);
        }
    // 24 versions with two sides each give 48 runs. Neighbouring entries such as 269 and 270 run a
    // shared version twice, and both runs count.
    EXPECT_EQ(radku, 48);
}
