/*
 * Checks how plant label styles, their overrides on single elements and the complete numbering
 * settings are stored, merged and turned into label text. Small builders put records together byte
 * by byte; Precti loads them, with a version number where an older layout is meant, and Zapis
 * writes them back for comparison with the same bytes. The remaining tests work on objects in
 * memory: merging, pattern expansion, the choice of style for an element and the clipboard. Each
 * test builds its own objects, so the tests don't depend on their order.
 */
#include <gtest/gtest.h>

#include <QMimeData>

#include "ZapisBajtu.h"
#include "common/Fixtures.h"
#include "core/Barva.h"
#include "plantdb/CislovaniRostlin.h"

namespace {

// The bytes of a label style in the current layout.
tBajty Styl(tBajty b, bool zap, const QString &vzor, uint32_t pismo, uint32_t cara, double vel, const QString &font) {
    // The four flags are bold, italic, underline and strikeout, fixed at 1, 0, 1, 0, so two
    // neighbours read in the wrong order show up. The buffer comes in by value, so the caller's
    // copy isn't changed.
    return b.u8(zap).str(vzor).u32(pismo).u8(1).u8(0).u8(1).u8(0).u32(cara).f64(vel).str(font);
}

// The colour, the size and the font differ from the defaults, so a field that was never copied or
// read is noticed. The line colour and the other flags keep their defaults.
tCislovaniRostlinUpresneni0 StylVzor(const QString &vzor, bool zap = true) {
    tCislovaniRostlinUpresneni0 s;
    s.fZapnuto = zap;
    s.fOznaceni = vzor;
    s.fBarvaPismaBgra = 0xFF112233;
    s.fTucne = true;
    s.fVelikostPisma = 0.8;
    s.fPismo = QStringLiteral("DejaVu Sans");
    return s;
}

} // namespace

// Null is stored as 255 and converts to false just like a real false, so code that has to tell
// "not set" from "off" must ask IsNull or IsSet.
TEST(NullableBoolean, ThreeStatesAndConversions) {
    tNullableBoolean n;
    EXPECT_TRUE(n.IsNull());
    EXPECT_FALSE(n.IsSet());
    EXPECT_FALSE(bool(n));
    n.SetBoolean(true);
    EXPECT_TRUE(n.IsTrue() && n.IsSet() && bool(n));
    n.SetBoolean(false);
    EXPECT_TRUE(n.IsFalse() && n.IsSet());
    // ZCisla accepts 0 and 1 as they are, while another number such as 7 becomes 255, that is
    // null. ZBajtu below makes no such correction.
    EXPECT_EQ(tNullableBoolean::ZCisla(0).fValue, 0);
    EXPECT_EQ(tNullableBoolean::ZCisla(1).fValue, 1);
    EXPECT_EQ(tNullableBoolean::ZCisla(7).fValue, 255);
    // A raw byte passes unchanged: 2 is neither set nor null, and not true.
    const auto d = tNullableBoolean::ZBajtu(2);
    EXPECT_FALSE(d.IsSet());
    EXPECT_FALSE(d.IsNull());
    EXPECT_FALSE(bool(d));
}

TEST(LabelStyle, ResetsAndStreamRecord) {
    tCislovaniRostlinUpresneni0 s;
    EXPECT_EQ(s.fOznaceni, QStringLiteral("*"));
    EXPECT_EQ(s.fPismo, QStringLiteral("Arial"));
    EXPECT_EQ(s.fBarvaPismaBgra, 0xFF000000u);
    // Two flags are switched on first, so that the reset has something to clear.
    s.fZapnuto = true;
    s.fKurziva = true;
    s.Vynuluj(true, false);
    EXPECT_EQ(s.fOznaceni, QStringLiteral("*'s"));
    EXPECT_FALSE(s.fZapnuto);
    EXPECT_FALSE(s.fKurziva);
    // With the second argument set, the style is emptied rather than given defaults: no pattern,
    // no font, zero colour and zero height. In an element's override these same values mean "not
    // set".
    s.Vynuluj(false, true);
    EXPECT_TRUE(s.fOznaceni.isEmpty() && s.fPismo.isEmpty());
    EXPECT_EQ(s.fBarvaCaryBgra, 0u);
    EXPECT_EQ(s.fVelikostPisma, 0.0);

    // Current layout, written and read back byte for byte.
    const auto b = Styl({}, true, QStringLiteral("č*"), 0xFF0000FF, 0xFF00FF00, 1.25, QStringLiteral("Arial"));
    tCislovaniRostlinUpresneni0 r;
    Precti(r, b.b);
    EXPECT_TRUE(r.fZapnuto);
    EXPECT_EQ(r.fOznaceni, QStringLiteral("č*"));
    EXPECT_EQ(r.fBarvaPismaBgra, 0xFF0000FFu);
    EXPECT_TRUE(r.fTucne);
    EXPECT_FALSE(r.fKurziva);
    EXPECT_TRUE(r.fPodtrzene);
    EXPECT_EQ(r.fBarvaCaryBgra, 0xFF00FF00u);
    EXPECT_EQ(r.fVelikostPisma, 1.25);
    EXPECT_EQ(Zapis(r), b.b);
}

// Two separate version limits apply: the text colour is one byte before 5084, the line colour one
// byte before 5086. A reader that picks the wrong width shifts everything after it, so the cases
// stand directly on both sides of each limit.
TEST(LabelStyle, OldColourBytesBeforeTheirVersions) {
    struct tPripad {
        int verze;
        bool pismoBajt, caraBajt;
    };
    for (const auto &p : {tPripad{5083, true, true}, tPripad{5084, false, true}, tPripad{5085, false, true},
                          tPripad{5086, false, false}}) {
        SCOPED_TRACE(p.verze);
        tBajty b;
        b.u8(0).str(QStringLiteral("*"));
        if (p.pismoBajt) b.u8(254); else b.u32(0xFF123456);
        b.u8(0).u8(0).u8(0).u8(0);
        if (p.caraBajt) b.u8(255); else b.u32(0xFF654321);
        b.f64(0.5).str(QStringLiteral("Arial"));
        tCislovaniRostlinUpresneni0 r;
        Precti(r, b.b, p.verze);
        // The old bytes are converted to colours: 254 gives 1 and 255 gives 0. From the limit on,
        // the four stored bytes are taken unchanged.
        EXPECT_EQ(r.fBarvaPismaBgra, p.pismoBajt ? 1u : 0xFF123456u);
        EXPECT_EQ(r.fBarvaCaryBgra, p.caraBajt ? 0u : 0xFF654321u);
    }
}

TEST(LabelStyle, ShortStreamRaisesAndKeepsWhatWasRead) {
    const auto b = Styl({}, true, QStringLiteral("AB*"), 1, 2, 3, QStringLiteral("Arial"));
    tCislovaniRostlinUpresneni0 r;
    // Cut inside the height, after the font name's count is gone.
    TMemoryStream m(b.b.left(b.b.size() - (4 + 10) - 3));
    // The font name takes 14 bytes, a four-byte count and five two-byte characters. Cutting those
    // and three more leaves five of the eight bytes of the height. A try block is used instead of
    // EXPECT_THROW because the message is checked as well.
    try {
        r.Get(m);
        FAIL() << "no error";
    } catch (const ExStream &e) {
        EXPECT_EQ(e.Zprava(), QStringLiteral("Poškozená data: soubor končí dříve, než by měl."));
    }
    // Fields read before the cut keep their new values; the failed read doesn't roll the record
    // back.
    EXPECT_EQ(r.fOznaceni, QStringLiteral("AB*"));
    EXPECT_EQ(r.fBarvaCaryBgra, 2u);
}

TEST(LabelOverrides, StreamMergeAndApply) {
    tCislovaniRostlinUPrvku u;
    EXPECT_TRUE(u.fTucne.IsNull());
    EXPECT_FALSE(u.fZapnuto);
    // The flags mix all three states: bold on, italic not set, underline off, strikeout not set.
    // The zero line colour and the empty font also stand for "not set".
    const auto b = tBajty{}.u8(1).str(QStringLiteral("[*]")).u32(0xFFAA0000).u8(1).u8(255).u8(0).u8(255)
                       .u32(0).f64(0.75).str(QString());
    // No version gates: read the same at any version.
    for (int verze : {5000, 6270}) {
        tCislovaniRostlinUPrvku r;
        Precti(r, b.b, verze);
        EXPECT_TRUE(r.fZapnuto);
        EXPECT_EQ(r.fOznaceni, QStringLiteral("[*]"));
        EXPECT_TRUE(r.fTucne.IsTrue());
        EXPECT_TRUE(r.fKurziva.IsNull());
        EXPECT_TRUE(r.fPodtrzene.IsFalse());
        EXPECT_EQ(r.fVelikostPisma, 0.75);
        EXPECT_EQ(Zapis(r), b.b);
    }

    // An override with nothing set changes nothing, even when switched on.
    tCislovaniRostlinUpresneni0 styl = StylVzor(QStringLiteral("*!"));
    // This copy is the reference for the calls that must change nothing: an override with no field
    // set, a null pointer and an override that is switched off.
    const auto puvodni = styl;
    tCislovaniRostlinUPrvku prazdne;
    prazdne.fZapnuto = true;
    styl.UpravPodleCislovaniUPrvku(&prazdne);
    EXPECT_TRUE(styl == puvodni);
    styl.UpravPodleCislovaniUPrvku(nullptr);
    EXPECT_TRUE(styl == puvodni);

    tCislovaniRostlinUPrvku r;
    Precti(r, b.b);
    r.fZapnuto = false;
    styl.UpravPodleCislovaniUPrvku(&r);
    EXPECT_TRUE(styl == puvodni);  // switched off
    r.fZapnuto = true;
    styl.UpravPodleCislovaniUPrvku(&r);
    EXPECT_EQ(styl.fOznaceni, QStringLiteral("[*]"));
    EXPECT_EQ(styl.fBarvaPismaBgra, 0xFFAA0000u);
    EXPECT_EQ(styl.fBarvaCaryBgra, puvodni.fBarvaCaryBgra);  // 0 keeps it
    EXPECT_TRUE(styl.fTucne);
    // Underline is stored as 0, an explicit "off", which is a value to apply. Italic and strikeout
    // are null and leave the style alone.
    EXPECT_FALSE(styl.fPodtrzene);
    EXPECT_EQ(styl.fVelikostPisma, 0.75);
    EXPECT_EQ(styl.fPismo, puvodni.fPismo);  // empty keeps it

    // Merging for several elements takes every field in which the further one differs.
    tCislovaniRostlinUPrvku prvni, dalsi;
    // Both records have the same pattern, so it doesn't count as a difference. Italic differs,
    // because null and false are distinct states, and so does the height, 0 against 2.
    prvni.fOznaceni = QStringLiteral("a");
    dalsi.fOznaceni = QStringLiteral("a");
    dalsi.fKurziva.SetBoolean(false);
    dalsi.fVelikostPisma = 2;
    tCislovaniRostlinUPrvku sber;
    // The merged record has to start as a copy of the first element; Kombinuj then changes only
    // the fields in which the further one differs from it.
    sber.Assign(&prvni);
    sber.Kombinuj(prvni, dalsi);
    EXPECT_EQ(sber.fOznaceni, QStringLiteral("a"));
    EXPECT_TRUE(sber.fKurziva.IsFalse());
    EXPECT_EQ(sber.fVelikostPisma, 2.0);
    EXPECT_TRUE(sber.fTucne.IsNull());
}

// Merging for several elements, field by field, for the label style and for an element's
// overrides: the further element's field is taken where it differs from the first one's, and
// every other field keeps what the merged record held (here a third value, so that a field
// copied by mistake or left out shows).
template <class T> using tZmenaPole = void (*)(T &, int varianta);

// The setter with variant 1 must give a value other than the default, since the first element is a
// default record; otherwise there is no difference to merge and the check fails. Variant 2 fills
// the merged record beforehand.
template <class T> void OverSlucovaniPoPolich(const std::vector<std::pair<const char *, tZmenaPole<T>>> &pole) {
    T vse;
    for (const auto &[nazev, zmen] : pole) zmen(vse, 2);
    for (const auto &[nazev, zmen] : pole) {
        SCOPED_TRACE(nazev);
        const T prvni;
        T dalsi;
        zmen(dalsi, 1);
        T sber;
        sber.Assign(&vse);
        sber.Kombinuj(prvni, dalsi);
        T ocekavano;
        // The expected record is the filled one with just this field changed. Had Kombinuj copied
        // the whole further element, the other fields would have fallen back to defaults and the
        // comparison would fail.
        ocekavano.Assign(&vse);
        zmen(ocekavano, 1);
        EXPECT_TRUE(sber == ocekavano);
        // The same further element as the first one changes nothing.
        T beze;
        beze.Assign(&vse);
        // The field in dalsi differs from the one in beze, but not from the first element, which
        // here is the same record. Nothing may change, so the comparison is made against the first
        // element and not against the merged record.
        beze.Kombinuj(dalsi, dalsi);
        EXPECT_TRUE(beze == vse);
    }
}

TEST(LabelStyleMerge, EveryFieldOfStyleAndOverrides) {
    using S = tCislovaniRostlinUpresneni0;
    // Each row sets exactly one field. A field added to the style needs a row here too, or its
    // merging goes unchecked.
    OverSlucovaniPoPolich<S>({
        {"zapnuto", [](S &s, int v) { s.fZapnuto = v == 1; }},
        {"oznaceni", [](S &s, int v) { s.fOznaceni = QString::number(v) + u'*'; }},
        {"barva pisma", [](S &s, int v) { s.fBarvaPismaBgra = 0xFF000010u + uint32_t(v); }},
        {"barva cary", [](S &s, int v) { s.fBarvaCaryBgra = 0xFF001000u + uint32_t(v); }},
        {"tucne", [](S &s, int v) { s.fTucne = v == 1; }},
        {"kurziva", [](S &s, int v) { s.fKurziva = v == 1; }},
        {"podtrzene", [](S &s, int v) { s.fPodtrzene = v == 1; }},
        {"skrtnute", [](S &s, int v) { s.fSkrtnute = v == 1; }},
        {"velikost", [](S &s, int v) { s.fVelikostPisma = 1.0 + v; }},
        {"pismo", [](S &s, int v) { s.fPismo = QStringLiteral("Font %1").arg(v); }},
    });
    using P = tCislovaniRostlinUPrvku;
    // The three-state flags have three different values here: null by default, true for variant 1
    // and false for variant 2. The plain fZapnuto has only two.
    OverSlucovaniPoPolich<P>({
        {"zapnuto", [](P &p, int v) { p.fZapnuto = v == 1; }},
        {"oznaceni", [](P &p, int v) { p.fOznaceni = QString::number(v) + u'*'; }},
        {"barva pisma", [](P &p, int v) { p.fBarvaPismaBgra = 0xFF000010u + uint32_t(v); }},
        {"barva cary", [](P &p, int v) { p.fBarvaCaryBgra = 0xFF001000u + uint32_t(v); }},
        {"tucne", [](P &p, int v) { p.fTucne.SetBoolean(v == 1); }},
        {"kurziva", [](P &p, int v) { p.fKurziva.SetBoolean(v == 1); }},
        {"podtrzene", [](P &p, int v) { p.fPodtrzene.SetBoolean(v == 1); }},
        {"skrtnute", [](P &p, int v) { p.fSkrtnute.SetBoolean(v == 1); }},
        {"velikost", [](P &p, int v) { p.fVelikostPisma = 1.0 + v; }},
        {"pismo", [](P &p, int v) { p.fPismo = QStringLiteral("Font %1").arg(v); }},
    });
}

TEST(LabelText, PatternsKindsAndCodes) {
    struct tPripad {
        uint8_t druh;
        const char *cislo, *kod, *vzor, *ocekavano;
    };
    // Kind 1 shows the number and kind 2 the code, with no fallback when the code is empty. Kinds
    // 3 and 4 show both, the second one in brackets, and the brackets stay when the first one is
    // empty: kind 4 with number 7 and no code gives "(7)". An empty second part loses its
    // brackets.
    const tPripad pripady[] = {
        {1, "7", "", "*", "7"},
        {1, "7", "", "*'s", "7's"},
        {1, "7", "", "**", "*"},            // a pair alone: one asterisk, no number
        {1, "7", "", "**x*", "*x7"},        // the pair first, then the placeholder
        {1, "7", "", "a*b*c", "a7b*c"},     // only the first single asterisk
        {1, "7", "", "bez", "bez"},          // no placeholder
        {1, "?", "", "*", "?"},
        {2, "7", "K12", "*", "K12"},
        {2, "7", "", "(*)", "()"},
        {3, "7", "", "*", "7"},
        {3, "7", "K12", "*", "7 (K12)"},
        {3, "", "K12", "*", "(K12)"},
        {4, "7", "K12", "*", "K12 (7)"},
        {4, "", "K12", "*", "K12"},
        {4, "7", "", "*", "(7)"},
        {1, "Ac p/12", "", "[*]", "[Ac p/12]"},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.vzor);
        EXPECT_EQ(CislovaniRostlin::SestavText(p.druh, QString::fromUtf8(p.cislo), QString::fromUtf8(p.kod),
                                                QString::fromUtf8(p.vzor)),
                  QString::fromUtf8(p.ocekavano));
    }
}

// The style is chosen in steps: a switched-on refinement of the category wins, otherwise the base
// style for new or existing plants is used, and the element's own override is applied last.
TEST(LabelStyleOfElement, CategoryRefinementBaseStylesAndHeight) {
    tCislovaniRostlin c;
    c.CislovaniNove.fOznaceni = QStringLiteral("N*");
    c.CislovaniStavajici.fOznaceni = QStringLiteral("S*");
    // Category 6 gets a refinement that is stored but switched off, category 5 one that is on, and
    // category 11 none, so each way to the base style is covered.
    auto vypnuty = std::make_unique<tCislovaniRostlinUpresneni0>(StylVzor(QStringLiteral("K6*"), false));
    c.CislovaniUpresneni.ZapisPolozku(6, std::move(vypnuty));
    c.CislovaniUpresneni.ZapisPolozku(5, std::make_unique<tCislovaniRostlinUpresneni0>(StylVzor(QStringLiteral("K5*"))));

    // A stored but switched-off refinement is ignored.
    EXPECT_EQ(CislovaniRostlin::DejStylPopisu(c, 6, true, nullptr).fOznaceni, QStringLiteral("N*"));
    EXPECT_EQ(CislovaniRostlin::DejStylPopisu(c, 6, false, nullptr).fOznaceni, QStringLiteral("S*"));
    EXPECT_EQ(CislovaniRostlin::DejStylPopisu(c, 5, true, nullptr).fOznaceni, QStringLiteral("K5*"));
    EXPECT_EQ(CislovaniRostlin::DejStylPopisu(c, 11, false, nullptr).fOznaceni, QStringLiteral("S*"));
    tCislovaniRostlinUPrvku u;
    u.fZapnuto = true;
    u.fOznaceni = QStringLiteral("E*");
    EXPECT_EQ(CislovaniRostlin::DejStylPopisu(c, 5, true, &u).fOznaceni, QStringLiteral("E*"));

    // A 0.5 m text at 2 pixels per metre is 1 pixel: not drawn.
    EXPECT_EQ(CislovaniRostlin::VyskaPismaVBodech(0.5, 2), 1);
    // Halves go to the even neighbour: 0.5 x 5 = 2.5 gives 2, while 0.7 x 5 = 3.5 gives 4 on the
    // next line. A negative scale keeps its sign, and a height that is not a number gives 0.
    EXPECT_EQ(CislovaniRostlin::VyskaPismaVBodech(0.5, 5), 2);  // 2.5 rounds to even
    EXPECT_EQ(CislovaniRostlin::VyskaPismaVBodech(0.7, 5), 4);
    EXPECT_EQ(CislovaniRostlin::VyskaPismaVBodech(0.5, -8), -4);
    EXPECT_EQ(CislovaniRostlin::VyskaPismaVBodech(std::nan(""), 8), 0);
}

TEST(LabelStyleClipboard, OneRecordUnderOurMimeType) {
    const auto styl = StylVzor(QStringLiteral("č**"));
    // The caller owns the returned data object, so it is put in a unique_ptr.
    std::unique_ptr<QMimeData> d(CislovaniRostlin::StylDoSchranky(styl));
    EXPECT_EQ(d->data(QString::fromLatin1(CislovaniRostlin::kMimeTyp)), Zapis(styl));
    tCislovaniRostlinUpresneni0 zpet;
    ASSERT_TRUE(CislovaniRostlin::StylZeSchranky(d.get(), zpet));
    EXPECT_TRUE(zpet == styl);
    QMimeData jina;
    // The plain text "*" would make a valid pattern, but only data under our own type is accepted.
    // A null pointer is refused as well, without an error.
    jina.setText(QStringLiteral("*"));
    EXPECT_FALSE(CislovaniRostlin::StylZeSchranky(&jina, zpet));
    EXPECT_FALSE(CislovaniRostlin::StylZeSchranky(nullptr, zpet));
}

namespace {

tBajty Zacatek6196(int druh, bool povolit, bool verze6196) {
    tBajty b;
    b.u8(1).u8(0).i32(5).u8(1);
    // The display switch is a byte of its own only from version 6196; before that the kind follows
    // the preceding flag directly.
    if (verze6196) b.u8(povolit);
    b.u8(druh);
    return b;
}

// Fields 9 to 21 of a settings record of version 6144 or later.
tBajty Zkratky(tBajty b) {
    // Thirteen one-byte fields, with different small numbers for the lengths so that a shift is
    // noticed. The third byte, 3, comes back as ZkratkyDelka1.
    return b.u8(1).u8(1).u8(3).u8(2).u8(4).u8(5).u8(1).u8(1).u8(0).u8(1).u8(0).u8(1).u8(1);
}

} // namespace

TEST(NumberingSettings, WritesAndReadsEveryField) {
    tCislovaniRostlin c;
    c.NejprveViditelne = true;
    c.PoSkupinach = false;
    c.CislovatOd = 17;
    c.VlastniCislovani = true;
    c.PovolitZobrazeni = true;
    c.DruhCislovani = 4;
    c.NeuvadetMnozstvi = true;
    c.PouzivatZkratky = true;
    // The four numbers differ from one another, so two fields swapped between writing and reading
    // can't cancel out unnoticed in the checks below.
    c.ZkratkyDelka1 = 3;
    c.ZkratkyDelka2 = 4;
    c.ZkratkyDelkaDalsi = 5;
    c.ZkratkyPridatZnaku = 6;
    c.ZkratkyPotlacitApostrofy = c.ZkratkyPotlacitMezery = c.ZkratkyNezkracovat = c.ZkratkyNarodniNazvy = true;
    c.ZkratkyNarodniDoplnitOKultivary = false;
    c.PotlacitNazvyKultivaru = c.PotlacitDruhoveNazvy = true;
    c.CislovaniNove = StylVzor(QStringLiteral("n*"));
    c.CislovaniUpresneni.ZapisPolozku(81, std::make_unique<tCislovaniRostlinUpresneni0>(StylVzor(QStringLiteral("k*"))));
    // This refinement is switched off and has a lower category than the one before it. It must
    // still be stored, as being off only stops its use.
    c.CislovaniUpresneni.ZapisPolozku(2, std::make_unique<tCislovaniRostlinUpresneni0>(StylVzor(QStringLiteral("j*"), false)));
    const QByteArray b = Zapis(c);

    tCislovaniRostlin r;
    Precti(r, b);
    // Writing the loaded settings again covers the fields that have no check of their own below.
    EXPECT_EQ(Zapis(r), b);
    EXPECT_TRUE(r.NejprveViditelne);
    EXPECT_FALSE(r.PoSkupinach);
    EXPECT_EQ(r.CislovatOd, 17);
    EXPECT_EQ(r.DruhCislovani, 4);
    EXPECT_EQ(r.ZkratkyDelkaDalsi, 5);
    EXPECT_FALSE(r.ZkratkyNarodniDoplnitOKultivary);
    EXPECT_TRUE(r.PotlacitDruhoveNazvy);
    EXPECT_TRUE(r.CislovaniNove == c.CislovaniNove);
    // The style for existing plants wasn't touched, so it shows the default inside the settings,
    // "*'s", and not the "*" of a style created alone.
    EXPECT_EQ(r.CislovaniStavajici.fOznaceni, QStringLiteral("*'s"));
    EXPECT_TRUE(r.CislovaniUpresneni == c.CislovaniUpresneni);
    EXPECT_EQ(r.CislovaniUpresneni.Pocet(), 2);

    // The exact layout of the record's head.
    EXPECT_EQ(b.left(10), Hex("01 00 11000000 01 01 04 01"));
}

// Before 6196 there was no switch and kind 0 meant "not shown", so the switch is derived from the
// kind: 0 gives off and 3 gives on. From 6196 the stored switch decides. In both cases kind 0 is
// turned into 1, so a loaded record has a usable kind.
TEST(NumberingSettings, DisplaySwitchAndKindAcrossVersion6196) {
    struct tPripad {
        int verze;
        int druh;
        bool ulozenePovolit;
        bool povolit;
        int druhPo;
    };
    const tPripad pripady[] = {
        {6195, 0, false, false, 1},
        {6195, 3, false, true, 3},
        {6196, 0, true, true, 1},
        {6270, 0, true, true, 1},
        {6270, 2, false, false, 2},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.verze * 10 + p.druh);
        auto b = Zkratky(Zacatek6196(p.druh, p.ulozenePovolit, p.verze >= 6196));
        const tCislovaniRostlinUpresneni0 s1 = StylVzor(QStringLiteral("a*")), s2 = StylVzor(QStringLiteral("b*"));
        // The style for existing plants comes first and the one for new plants second, followed by
        // a 32-bit count and, for each refinement, a 16-bit category and its style. Zapis can
        // build the styles for version 6195 too, because their layout hasn't changed since 5086.
        b.raw(Zapis(s1)).raw(Zapis(s2)).i32(1).i16(7).raw(Zapis(s1));
        tCislovaniRostlin r;
        Precti(r, b.b, p.verze);
        EXPECT_EQ(r.PovolitZobrazeni, p.povolit);
        EXPECT_EQ(r.DruhCislovani, p.druhPo);
        EXPECT_EQ(r.JeCislovaniAktivni(), p.povolit);
        EXPECT_EQ(r.CislovatOd, 5);
        EXPECT_EQ(r.ZkratkyDelka1, 3);
        EXPECT_EQ(r.ZkratkyPotlacitMezery, true);
        EXPECT_EQ(r.CislovaniNove.fOznaceni, QStringLiteral("b*"));
        ASSERT_NE(r.CislovaniUpresneni.DejCislovaniProKategorii(7), nullptr);
    }
}

TEST(NumberingSettings, OldStyleBlockAndRefinementGates) {
    // V 4693: old patterns as legacy strings, the old style block, no refinements.
    {
        tBajty b;
        b.u8(0).u8(1).i32(1).ansi(QStringLiteral("*'s")).ansi(QStringLiteral("(*)")).u8(0).u8(2);
        // The colour bytes go in pairs: text for existing and new plants (254 and 255 give 1 and
        // 0), then line for existing and new (253 and 254 give 2 and 1). The height and the font
        // are stored once and apply to both styles.
        b.u8(254).u8(255).u8(253).u8(254).f64(0.9).ansi(QStringLiteral("Tahoma"));
        b.u8(0).u8(1).u8(3).u8(2).u8(4).u8(1).u8(0).u8(1).u8(1);  // fields 9-12, 14, 15, 17, 19
        tCislovaniRostlin r;
        // A refinement is put in beforehand to show that reading a version without refinements
        // leaves the list alone instead of clearing it.
        r.CislovaniUpresneni.ZapisPolozku(3, std::make_unique<tCislovaniRostlinUpresneni0>());
        Precti(r, b.b, 4693);
        EXPECT_EQ(r.CislovaniStavajici.fOznaceni, QStringLiteral("*'s"));
        EXPECT_EQ(r.CislovaniNove.fOznaceni, QStringLiteral("(*)"));
        EXPECT_EQ(r.CislovaniStavajici.fBarvaPismaBgra, 1u);
        EXPECT_EQ(r.CislovaniNove.fBarvaPismaBgra, 0u);
        EXPECT_EQ(r.CislovaniStavajici.fBarvaCaryBgra, 2u);
        EXPECT_EQ(r.CislovaniNove.fBarvaCaryBgra, 1u);
        EXPECT_EQ(r.CislovaniNove.fVelikostPisma, 0.9);
        EXPECT_EQ(r.CislovaniStavajici.fPismo, QStringLiteral("Tahoma"));
        EXPECT_EQ(r.DruhCislovani, 2);
        // This version has no switch either; it comes out on because the stored kind is 2.
        EXPECT_TRUE(r.PovolitZobrazeni);
        EXPECT_EQ(r.ZkratkyDelka1, 3);
        EXPECT_EQ(r.ZkratkyDelkaDalsi, 1);  // not stored before 5033: kept
        EXPECT_EQ(r.ZkratkyPridatZnaku, 4);
        EXPECT_TRUE(r.ZkratkyNarodniDoplnitOKultivary);
        EXPECT_EQ(r.CislovaniUpresneni.Pocet(), 1);  // untouched
    }
    // V 4694 and 4695: both styles in their old form, each after two ignored bytes; no
    // refinements. V 4696 reads them.
    for (int verze : {4694, 4695, 4696}) {
        SCOPED_TRACE(verze);
        tBajty b;
        // From 4694 the head no longer has the two patterns between the starting number and the
        // next flag; they have moved into the style records.
        b.u8(0).u8(1).i32(1).u8(0).u8(1);
        b.u8(0).u8(1).u8(3).u8(2).u8(4).u8(1).u8(0).u8(1).u8(1);
        for (const char *vzor : {"S*", "N*"}) {
            b.u16(0xBEEF).u8(1).ansi(QString::fromLatin1(vzor)).u8(254).u8(0).u8(0).u8(0).u8(0).u8(255).f64(0.4)
                .ansi(QStringLiteral("Arial"));
        }
        if (verze == 4696) {
            b.i32(1).i16(34).u16(0xBEEF).u8(1).ansi(QStringLiteral("K*")).u8(254).u8(0).u8(0).u8(0).u8(0).u8(255)
                .f64(0.4).ansi(QStringLiteral("Arial"));
        }
        tCislovaniRostlin r;
        // The refinement record has no ignored bytes of its own; a 4696 entry is a plain style.
        if (verze == 4696) {
            b = tBajty{};
            b.u8(0).u8(1).i32(1).u8(0).u8(1);
            b.u8(0).u8(1).u8(3).u8(2).u8(4).u8(1).u8(0).u8(1).u8(1);
            for (const char *vzor : {"S*", "N*"})
                b.u16(0xBEEF).u8(1).ansi(QString::fromLatin1(vzor)).u8(254).u8(0).u8(0).u8(0).u8(0).u8(255)
                    .f64(0.4).ansi(QStringLiteral("Arial"));
            // One refinement: a 32-bit count, category 34, then the style with one-byte colours
            // and legacy strings, starting directly with its on flag.
            b.i32(1).i16(34).u8(1).ansi(QStringLiteral("K*")).u8(254).u8(0).u8(0).u8(0).u8(0).u8(255).f64(0.4)
                .ansi(QStringLiteral("Arial"));
        }
        Precti(r, b.b, verze);
        EXPECT_EQ(r.CislovaniStavajici.fOznaceni, QStringLiteral("S*"));
        EXPECT_EQ(r.CislovaniNove.fOznaceni, QStringLiteral("N*"));
        EXPECT_EQ(r.CislovaniNove.fBarvaPismaBgra, 1u);
        // Versions 4694 and 4695 end after the two styles, so a reader that looked for a
        // refinement count there would run past the end of the data.
        EXPECT_EQ(r.CislovaniUpresneni.Pocet(), verze == 4696 ? 1 : 0);
    }
}

TEST(NumberingSettings, RefinementsCountCheckedAndBadEntryFreed) {
    tCislovaniRostlinUpresneni u;
    // A count far beyond the bytes left is refused before anything is allocated.
    TMemoryStream m(tBajty{}.i32(0x7FFFFFFF).b);
    EXPECT_THROW(u.Get(m), ExStream);
    EXPECT_EQ(u.Pocet(), 0);
    // A second entry that ends early: the first stays, the error passes on.
    auto b = tBajty{}.i32(2).i16(1).raw(Zapis(StylVzor(QStringLiteral("a*")))).i16(2);
    b.raw(Zapis(StylVzor(QStringLiteral("b*"))).left(10)).raw(QByteArray(40, '\0'));
    TMemoryStream m2(b.b.left(b.b.size() - 40));
    // Category 9 is there before the read and must be gone afterwards, although the read fails:
    // the old list is cleared first, and only entries read completely are added.
    u.ZapisPolozku(9, std::make_unique<tCislovaniRostlinUpresneni0>());
    EXPECT_THROW(u.Get(m2), ExStream);
    EXPECT_EQ(u.Pocet(), 1);
    ASSERT_NE(u.DejCislovaniProKategorii(1), nullptr);
    EXPECT_EQ(u.DejCislovaniProKategorii(9), nullptr);
}
