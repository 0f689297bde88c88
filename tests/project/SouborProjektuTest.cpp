// The project file: Put, Get and Put again give the same bytes; the header gates, the
// newer-version refusal, the autosave copy; a file cut at any point, and an unknown window
// code, are offered through the section question and never read out of step.
#include <gtest/gtest.h>

#include <QSet>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <deque>

#include "core/Verze.h"
#include "core/Slozky.h"
#include "core/UNI.h"

#include "CestyBuildu.h"
#include "TestovaciPrvky.h"
#include "ZaznamyPomocne.h"
#include "common/PlnyDisk.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "canvas/textury/Material.h"
#include "core/Barva.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "plantdb/Dreviny.h"
#include "plantdb/PrevodDrevin.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"
#include "project/SouborProjektu.h"

namespace {
// Small records of the later subsystems: a value they store and read back.
struct tCislovaniTest : tCislovaniRostlinZaklad {
    void Put(TStream &s) const override { WriteValue<int32_t>(s, hodnota); }
    void Get(TStream &s) override { hodnota = ReadValueStrict<int32_t>(s); }
    bool NejprveViditelne() const override { return false; }
    bool PoSkupinach() const override { return false; }
    int32_t hodnota = 7;
};
struct tZaznamTest : tZaznamProjektu {
    void Put(TStream &s) const override { UNI::ZapisString(s, text); }
    void Get(TStream &s) override { text = UNI::NactiString(s, ReadsAnsiStrings()); }
    QString text = QStringLiteral("výchozí");
};

class tFormular : public IFormularOkna {
public:
    tFormular(tProjekt *p, int16_t k) : kod(k) {
        fOkno.Projekt = p;
        p->PridejOkno(this);
    }
    tOkno &Okno() override { return fOkno; }
    void VyvolejPrekresleni(tCastiObrazu) override {}
    void PrepocitejPlatno(bool) override {}
    void Prekresli() override {}
    void Uvolni() override { fOkno.Projekt->OdeberOkno(this); }
    int16_t kod;
    int32_t zaznam = 0;

private:
    tOkno fOkno;
};

class SouborProjektuTest : public ::testing::Test {
protected:
    SouborProjektuTest() {
        using D = tDruhZaznamuProjektu;
        fStare[0] = SluzbyProjektu::RegistrujZaznam(D::Cislovani, [](tProjekt *) { return std::make_unique<tCislovaniTest>(); });
        fStare[1] = SluzbyProjektu::RegistrujZaznam(D::Legenda, [](tProjekt *) { return std::make_unique<tZaznamTest>(); });
        fStare[2] = SluzbyProjektu::RegistrujZaznam(D::VodiciCary, [](tProjekt *) { return std::make_unique<tZaznamTest>(); });
        fStareOkna = SouborProjektu::RegistrujTvurceOken(
            {[](IFormularOkna *o) { return static_cast<tFormular *>(o)->kod; },
             [](IFormularOkna *o, TStream &s) { WriteValue<int32_t>(s, static_cast<tFormular *>(o)->zaznam); },
             [this](tProjekt *p, int16_t kod, TStream &s) {
                 fFormulare.push_back(std::make_unique<tFormular>(p, kod));
                 fFormulare.back()->zaznam = ReadValueStrict<int32_t>(s);
                 return fFormulare.back().get();
             }});
    }
    ~SouborProjektuTest() override {
        using D = tDruhZaznamuProjektu;
        SluzbyProjektu::RegistrujZaznam(D::Cislovani, fStare[0]);
        SluzbyProjektu::RegistrujZaznam(D::Legenda, fStare[1]);
        SluzbyProjektu::RegistrujZaznam(D::VodiciCary, fStare[2]);
        SouborProjektu::RegistrujTvurceOken(fStareOkna);
    }
    // A project with something in most sections.
    std::unique_ptr<tProjekt> Vzor() {
        auto p = std::make_unique<tProjekt>();
        p->NazevSouboru = QStringLiteral("/zahrady/U lípy.prj");
        for (int i = 0; i < 3; ++i) {
            auto *b = new tTestBod(p.get());
            b->X = i * 1.5;
            b->Y = -i;
            p->VsechnyPrvky.Add(b);
            b->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
        }
        p->MinuleOkno = 3;
        p->Stiny.AnimaceKrok = 45;
        p->MinulyMulcovaciMaterial = QStringLiteral("kůra");
        p->LastTerenMinUhel = 12.5;
        p->MinuleSrafovaniPodleBarvyKvetuKryti = 0.25f;
        static_cast<tZaznamTest *>(p->Legenda.get())->text = QStringLiteral("legenda");
        static_cast<tCislovaniTest *>(p->Cislovani.get())->hodnota = 99;
        for (int16_t k : {kKodOknaPudorys, kKodOknaPerspektiva}) {
            fFormulare.push_back(std::make_unique<tFormular>(p.get(), k));
            fFormulare.back()->zaznam = k * 2;
        }
        return p;
    }
    static QByteArray Zapis(tProjekt &p) {
        TMemoryStream m;
        p.Put(m);
        return m.Data();
    }
    static void Cti(tProjekt &p, const QByteArray &data, bool autosave = false) {
        TMemoryStream m(data);
        p.Get(m, autosave);
    }
    tRegistraceTestu fRegistrace;
    std::vector<std::unique_ptr<tFormular>> fFormulare;
    tTvurceZaznamu fStare[3];
    tTvurceOken fStareOkna;
};
} // namespace

TEST_F(SouborProjektuTest, PutGetPutGivesTheSameBytes) {
    auto vzor = Vzor();
    vzor->AktVerze = 500;
    const QByteArray prvni = Zapis(*vzor);
    EXPECT_EQ(vzor->AktVerze, 627);
    // 627.0: the project holds nothing only 627.1 keeps (no seesaw of a colour of its own).
    EXPECT_EQ(prvni.left(10), QByteArray("PRJ\x1A\x73\x02\x00\x00\x00\x00", 10));
    EXPECT_EQ(vzor->AktVerzeSub, 0);

    tProjekt p;
    tZaznamDialogu dialogy;
    Cti(p, prvni);
    EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join('|').toStdString();
    EXPECT_EQ(p.NazevSouboruPuvodni, vzor->NazevSouboru);
    ASSERT_EQ(p.VsechnyPrvky.Count(), 3);
    EXPECT_EQ(p.VsechnyPrvky[2]->GetX(), 3.0);
    EXPECT_EQ(p.Stiny.AnimaceKrok, 45);
    EXPECT_EQ(p.MinulyMulcovaciMaterial, QStringLiteral("kůra"));
    EXPECT_EQ(static_cast<tZaznamTest *>(p.Legenda.get())->text, QStringLiteral("legenda"));
    EXPECT_EQ(static_cast<tCislovaniTest *>(p.Cislovani.get())->hodnota, 99);
    ASSERT_EQ(p.Okna().size(), 2u);
    EXPECT_EQ(static_cast<tFormular *>(p.Okna()[1])->kod, kKodOknaPerspektiva);
    EXPECT_EQ(static_cast<tFormular *>(p.Okna()[1])->zaznam, kKodOknaPerspektiva * 2);
    EXPECT_FALSE(p.Zmeneno());
    EXPECT_EQ(ReadVersion(), kAktualniVerze);

    p.NazevSouboru = vzor->NazevSouboru;
    const QByteArray druhy = Zapis(p);
    qsizetype rozdil = 0;
    while (rozdil < std::min(druhy.size(), prvni.size()) && druhy[rozdil] == prvni[rozdil]) ++rozdil;
    EXPECT_EQ(druhy.size(), prvni.size());
    EXPECT_EQ(rozdil, prvni.size()) << "the bytes differ from offset " << rozdil;
}

// The sub-version is settled before the write: a record that needs 627.1 and says so
// beforehand (as a seesaw of its own colour does) is written once, in a file that says 627.1,
// not at the program's newest sub-version; one that needs 627.2 in a file that says 627.2.
// One that asks only while it is written still keeps what it holds, by a second write.
TEST_F(SouborProjektuTest, TheFileIsWrittenOnceAtTheSubVersionItsRecordsNeed) {
    struct tBodSVerzi : tTestBod {
        using tTestBod::tTestBod;
        int32_t VerzeKZapisu() const override { return predem; }
        void Put(TStream &s) const override {
            ++zapisu;
            tTestBod::Put(s);
            WriteValue<uint8_t>(s, uint8_t(WriteVersion() >= potreba));
            if (WriteVersion() < potreba && pozada) tVerzeZapisu::Vyzaduj(potreba);
        }
        int32_t predem = 0, potreba = 6271;
        bool pozada = false;
        mutable int zapisu = 0;
    };
    const struct {
        const char *proc;
        int32_t predem;
        bool pozada;
        uint8_t podverze;
        int zapisu;
        int32_t potreba = 6271;
    } pripady[] = {
        {"nothing of 627.1", 0, false, 0, 1},
        {"said beforehand", 6271, true, 1, 1},
        {"asked only while written", 0, true, 1, 2},
        // The lowest sub-version that keeps it, not the program's newest.
        {"627.2 said beforehand", 6272, true, 2, 1, 6272},
        {"627.2 asked only while written", 0, true, 2, 2, 6272},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.proc);
        auto p = Vzor();
        auto *b = new tBodSVerzi(p.get());
        b->predem = c.predem;
        b->pozada = c.pozada;
        b->potreba = c.potreba;
        p->VsechnyPrvky.Add(b);
        b->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
        const QByteArray bajty = Zapis(*p);
        EXPECT_EQ(b->zapisu, c.zapisu);
        EXPECT_EQ(p->AktVerzeSub, c.podverze);
        ASSERT_GE(bajty.size(), 10);
        EXPECT_EQ(uint8_t(bajty[6]), c.podverze);
        // Written once more into a fresh stream: the same bytes, whichever way they came.
        b->zapisu = 0;
        EXPECT_EQ(Zapis(*p), bajty);
    }
}

// Opening reads the file through a small moving window rather than holding the whole file:
// records that straddle the window's edge, however narrow it is, read as they do from memory,
// and a file cut short ends with the same question and error as the same bytes in memory.
TEST_F(SouborProjektuTest, AFileReadThroughAWindowReadsAsTheSameBytesInMemory) {
    auto vzor = Vzor();
    uint32_t x = 12345;
    for (int i = 0; i < 60; ++i) {
        std::vector<tVrchol> vrcholy;
        const int n = 1 + (i * 7) % 23;  // 1 to 23 vertices, so records of many lengths
        for (int j = 0; j < n; ++j) {
            x = x * 1103515245u + 12345u;
            vrcholy.push_back({double(x % 1000) / 7, double(j) - i, 0});
        }
        auto *l = new tTestLomenice(vzor.get());
        l->VytvorCaru(n, vrcholy.data(), i % 3 == 0 ? tcUzavrena : 0);
        vzor->VsechnyPrvky.Add(l);
        l->SetIdPrvku(vzor->VsechnyPrvky.DejVolneIdPrvku());
    }
    const QByteArray data = Zapis(*vzor);
    ASSERT_GT(data.size(), 5000);

    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("okno.prj"));
    const auto zapisSoubor = [&](const QByteArray &b) {
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(b), b.size());
    };

    // What a read leaves: the project written again, or the error and the questions asked.
    struct tVysledek {
        QByteArray projekt;
        QString chyba;
        QStringList dialogy;
    };
    const auto precti = [&](TStream &s) {
        tVysledek v;
        tProjekt p;
        tZaznamDialogu dialogy;
        dialogy.odpovedi = {0};
        try {
            p.Get(s, false);
            p.NazevSouboru = vzor->NazevSouboru;
            v.projekt = Zapis(p);
        } catch (const ExHortana &e) {
            v.chyba = e.Zprava();
        }
        v.dialogy = dialogy.Texty();
        return v;
    };

    zapisSoubor(data);
    for (int64_t okno : {16, 37, 4096}) {
        TOknoSouboru s(cesta, okno);
        const tVysledek v = precti(s);
        EXPECT_EQ(v.chyba, QString()) << okno;
        EXPECT_TRUE(v.dialogy.isEmpty()) << okno;
        EXPECT_EQ(v.projekt, data) << "window " << okno;
    }

    // Cuts in the header, inside the element list and in the sections after it.
    for (const qsizetype delka : {qsizetype(7), data.size() / 3, data.size() / 2 + 5, data.size() - 40, data.size() - 1}) {
        const QByteArray cast = data.left(delka);
        TMemoryStream m(cast);
        const tVysledek zPameti = precti(m);
        EXPECT_FALSE(zPameti.chyba.isEmpty()) << delka;
        zapisSoubor(cast);
        for (int64_t okno : {16, 4096}) {
            TOknoSouboru s(cesta, okno);
            const tVysledek v = precti(s);
            EXPECT_EQ(v.chyba, zPameti.chyba) << delka << " window " << okno;
            EXPECT_EQ(v.dialogy, zPameti.dialogy) << delka << " window " << okno;
        }
    }
}

TEST_F(SouborProjektuTest, HeadersOfOtherFilesAndNewerVersionsEndWithTheirWarning) {
    const QString novejsi = QStringLiteral(
        "Projekt, který se pokoušíte otevřít, byl vytvořen novější verzí programu (6.27.%1), než jakou používáte Vy "
        "(6.27.%2).\r\n\r\nProjekt bohužel není možné otevřít.")
                                .arg(kPodverzeProgramu + 1)
                                .arg(kPodverzeProgramu);
    const QString cizi = QStringLiteral("Soubor neobsahuje výkres Hortany.");
    struct {
        QByteArray data;
        QString zprava;
    } pripady[] = {
        {B().add("PRJ\x1A").i16(kVerzeProgramu).u8(kPodverzeProgramu + 1).n(3).n(40), novejsi},
        {B().add("PRJ\x1A").i16(700).u8(0).n(3).n(40), QString()},
        {B().add("PRX\x1A").i16(627).u8(0).n(3).n(40), cizi},
        {QByteArray("PRJ"), cizi},
        {QByteArray(), cizi},
        {B().add("%PDF-1.4").n(30), cizi},
    };
    for (const auto &c : pripady) {
        tProjekt p;
        tZaznamDialogu dialogy;
        EXPECT_THROW(Cti(p, c.data), ExAbort);
        ASSERT_EQ(dialogy.zaznamy.size(), 1u);
        if (!c.zprava.isEmpty()) EXPECT_EQ(dialogy.zaznamy[0].text, c.zprava);
        else EXPECT_TRUE(dialogy.zaznamy[0].text.contains("(7.00.0)"));
        EXPECT_EQ(ReadVersion(), kAktualniVerze);
    }
}

TEST_F(SouborProjektuTest, AutosaveCopyTakesItsStoredNameAndCountsAsModified) {
    auto vzor = Vzor();
    const QByteArray data = Zapis(*vzor);
    tProjekt p;
    p.NazevSouboru = QStringLiteral("/tmp/autosave/ABCDEFGH - U lípy.!prj");
    p.ZadalNazevSouboru = true;
    Cti(p, data, true);
    EXPECT_EQ(p.NazevSouboru, vzor->NazevSouboru);
    EXPECT_FALSE(p.ZadalNazevSouboru);
    EXPECT_TRUE(p.Zmeneno());
}

TEST_F(SouborProjektuTest, ShadowAnimationGetsUsableValues) {
    struct tPripad {
        int16_t krok, cekani;
        int16_t cekanyKrok, cekaneCekani;
    };
    // A step too small to see becomes 30 minutes its way; a step back in time is kept like
    // one forward; one beyond two hours either way stops at two hours.
    for (const tPripad &c : {tPripad{4, 0, 30, 2}, tPripad{0, -3, 30, 2}, tPripad{5, 7, 5, 7},
                             tPripad{-4, 2, -30, 2}, tPripad{-15, 2, -15, 2}, tPripad{-120, 2, -120, 2},
                             tPripad{-500, 2, -120, 2}, tPripad{500, 2, 120, 2}}) {
        SCOPED_TRACE(c.krok);
        auto vzor = Vzor();
        vzor->Stiny.AnimaceKrok = c.krok;
        vzor->Stiny.AnimaceCekani = c.cekani;
        tProjekt p;
        Cti(p, Zapis(*vzor));
        EXPECT_EQ(p.Stiny.AnimaceKrok, c.cekanyKrok);
        EXPECT_EQ(p.Stiny.AnimaceCekani, c.cekaneCekani);
    }
}

TEST_F(SouborProjektuTest, AFileCutAnywhereAfterTheElementsIsOfferedAsAQuestion) {
    auto vzor = Vzor();
    const QByteArray plny = Zapis(*vzor);
    // Where the element list ends: a project written without its windows and later sections
    // is not at hand, so find it as the first cut at which all three elements are read.
    int pocetPokusu = 0;
    for (int delka = 10; delka < plny.size(); delka += 7) {
        tProjekt p;
        tZaznamDialogu dialogy;
        dialogy.odpovedi = {1};
        try {
            Cti(p, plny.left(delka));
        } catch (const ExHortana &) {
            // cut inside the sections before the elements: the error passes on as it stands
            EXPECT_TRUE(dialogy.zaznamy.empty());
            continue;
        }
        ++pocetPokusu;
        ASSERT_EQ(dialogy.zaznamy.size(), 1u) << delka;
        EXPECT_EQ(dialogy.zaznamy[0].druh, "AnoNeStorno");
        EXPECT_TRUE(dialogy.zaznamy[0].text.startsWith("Při načítání")) << delka;
        // Declining passes the same error on.
        tProjekt q;
        tZaznamDialogu ne;
        ne.odpovedi = {0};
        EXPECT_THROW(Cti(q, plny.left(delka)), ExHortana);
        EXPECT_EQ(ReadVersion(), kAktualniVerze);
    }
    EXPECT_GT(pocetPokusu, 10);
}

// A project file cut short anywhere: whatever the user is told, as a question or as the
// error, is Czech, names the file and the part of it that is damaged.
TEST_F(SouborProjektuTest, ACutFileNamesItselfAndItsDamagedPartInCzech) {
    auto vzor = Vzor();
    const QByteArray plny = Zapis(*vzor);
    const QString soubor = QStringLiteral("/zahrady/Zahrada u domu.prj");
    QSet<QString> casti;
    int pocet = 0;
    for (int delka = 8; delka < plny.size(); delka += 3) {
        SCOPED_TRACE(delka);
        tProjekt p;
        p.NazevSouboru = soubor;
        tZaznamDialogu dialogy;
        dialogy.odpovedi = {0};
        QStringList zpravy;
        try {
            Cti(p, plny.left(delka));
            continue;  // a cut the reader took for the end of an older file
        } catch (const ExAbort &) {
            continue;  // the header itself is gone: the user was told so already
        } catch (const ExHortana &e) {
            zpravy << e.Zprava();
        }
        zpravy << dialogy.Texty();
        ++pocet;
        for (const QString &z : zpravy) {
            EXPECT_FALSE(z.contains(QStringLiteral("stream"), Qt::CaseInsensitive)) << qPrintable(z);
            EXPECT_TRUE(z.contains(QStringLiteral("Soubor projektu \"%1\" je poškozený").arg(soubor))) << qPrintable(z);
            const qsizetype i = z.indexOf(QStringLiteral("chyba je v části \""));
            ASSERT_GE(i, 0) << qPrintable(z);
            casti << z.mid(i + 18).section(u'"', 0, 0);
        }
    }
    EXPECT_GT(pocet, 20);
    // The cuts fall into many parts of the file, each named.
    for (const char *cast : {"hlavička projektu", "nastavení výkresu", "prvky"})
        EXPECT_TRUE(casti.contains(QString::fromUtf8(cast))) << cast << " " << qPrintable(QStringList(casti.values()).join(", "));
}

TEST_F(SouborProjektuTest, AnUnknownWindowCodeStopsTheReadingWithAClearError) {
    auto vzor = Vzor();
    fFormulare[1]->kod = 777;
    const QByteArray data = Zapis(*vzor);
    tProjekt p;
    tZaznamDialogu dialogy;
    dialogy.odpovedi = {1};
    Cti(p, data);
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_TRUE(dialogy.zaznamy[0].text.contains("Neznámý druh okna (kód: 777).")) << dialogy.zaznamy[0].text.toStdString();
    // The elements and the window before the bad one stay; later sections keep their defaults.
    EXPECT_EQ(p.VsechnyPrvky.Count(), 3);
    EXPECT_EQ(p.Okna().size(), 1u);
    EXPECT_EQ(p.MinulyMulcovaciMaterial, QString());
}

TEST_F(SouborProjektuTest, AnUnknownElementKindIsOfferedAndYesKeepsTheElementsBeforeIt) {
    auto vzor = Vzor();
    // A fourth element, third in the list, of a kind that no class will own when reading.
    auto *cizi = new tTestBod(vzor.get());
    cizi->kod = kpPripojenaMapa;
    vzor->VsechnyPrvky.Insert(2, cizi);
    cizi->SetIdPrvku(vzor->VsechnyPrvky.DejVolneIdPrvku());
    const QByteArray data = Zapis(*vzor);
    const KodyPrvku::tKonstruktor stary = KodyPrvku::RegistrujKonstruktor(kpPripojenaMapa, {});
    const QString soubor = QStringLiteral("/zahrady/Novákovi.prj");
    const QString chyba = QStringLiteral("Soubor projektu \"%1\" je poškozený, chyba je v části \"prvky\": "
                                         "Neznámý prvek (kód: 902)").arg(QDir::toNativeSeparators(soubor));
    const QString otazka = QStringLiteral(
        "Při načítání prvků došlo k chybě (%1). Chcete výkres otevřít, přestože některé "
        "další údaje (rozvržení tisku, modelace terénu apod.) nebudou načteny?").arg(chyba);

    for (const int odpoved : {1, 0, -1}) {
        SCOPED_TRACE(odpoved);
        tProjekt p;
        p.NazevSouboru = soubor;
        p.ZadalNazevSouboru = true;  // as the opener of a file sets it
        tZaznamDialogu dialogy;
        dialogy.odpovedi = {odpoved};
        if (odpoved == 1) {
            Cti(p, data);
            // Part of the drawing only: a save must not replace the damaged file unasked.
            EXPECT_FALSE(p.ZadalNazevSouboru);
            EXPECT_TRUE(p.Zmeneno());
            EXPECT_EQ(p.NazevSouboru, soubor);
            ASSERT_EQ(p.VsechnyPrvky.Count(), 2);
            EXPECT_EQ(p.VsechnyPrvky[0]->GetX(), 0.0);
            EXPECT_EQ(p.VsechnyPrvky[1]->GetX(), 1.5);
            // Nothing after the element list is read: windows and later settings keep their defaults.
            EXPECT_TRUE(p.Okna().empty());
            EXPECT_EQ(p.MinulyMulcovaciMaterial, QString());
            EXPECT_EQ(static_cast<tZaznamTest *>(p.Legenda.get())->text, QStringLiteral("výchozí"));
        } else {
            try {
                Cti(p, data);
                ADD_FAILURE() << "declining opens nothing";
            } catch (const ExAbort &) {
                ADD_FAILURE() << "the error is passed on, not turned into the silent abort";
            } catch (const ExHortana &e) {
                EXPECT_EQ(e.Zprava(), chyba);
            }
        }
        ASSERT_EQ(dialogy.zaznamy.size(), 1u);
        EXPECT_EQ(dialogy.zaznamy[0].druh, "AnoNeStorno");
        EXPECT_EQ(dialogy.zaznamy[0].text, otazka);
        EXPECT_EQ(ReadVersion(), kAktualniVerze);
    }
    KodyPrvku::RegistrujKonstruktor(kpPripojenaMapa, stary);
}

namespace {
// A main window whose save dialog answers from a queue (empty: Cancel).
class tHlavniOknoUkladani : public IHlavniOkno {
public:
    tHlavniOknoUkladani() { fPredchozi = SluzbyProjektu::NastavHlavniOkno(this); }
    ~tHlavniOknoUkladani() override { SluzbyProjektu::NastavHlavniOkno(fPredchozi); }
    void UkazZmeneno(bool) override {}
    void UpravMenu() override {}
    void UkazStari(tProjekt *) override {}
    void UkazMesic(tProjekt *) override {}
    void UkazCas(tProjekt *) override {}
    tProjekt *AktivniProjekt() const override { return nullptr; }
    void ZrusAktivniProjekt(tProjekt *) override {}
    void PridejNedavnySoubor(const QString &) override {}
    bool DialogUlozit(QString &soubor) override {
        nabidnuto << soubor;
        if (odpovedi.isEmpty()) return false;
        soubor = odpovedi.takeFirst();
        return true;
    }
    QStringList odpovedi, nabidnuto;

private:
    IHlavniOkno *fPredchozi = nullptr;
};

QByteArray Obsah(const QString &soubor) {
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(chybí)");
}
} // namespace

TEST_F(SouborProjektuTest, SaveAsksForANameKeepsABackupAndRefusesReadOnlyFiles) {
    QTemporaryDir dir;
    tHlavniOknoUkladani hlavni;
    tZaznamDialogu dialogy;
    auto p = Vzor();
    p->NazevSouboru = QStringLiteral("Zahrada.prj");
    p->SetZmeneno(true);
    const QString cil = dir.filePath("Zahrada.prj");

    // A new project asks even without Save As; cancelling leaves it modified and unsaved.
    p->Uloz(false);
    EXPECT_TRUE(p->Zmeneno());
    EXPECT_EQ(hlavni.nabidnuto.size(), 1);

    hlavni.odpovedi = {cil};
    p->Uloz(false);
    EXPECT_FALSE(p->Zmeneno());
    EXPECT_TRUE(p->ZadalNazevSouboru);
    EXPECT_EQ(p->NazevSouboru, cil);
    const QByteArray prvni = Obsah(cil);
    EXPECT_TRUE(prvni.startsWith("PRJ\x1A"));
    EXPECT_FALSE(QFile::exists(dir.filePath("Zahrada.bak")));

    // A second save keeps the first in the backup and leaves no temporary files.
    p->MinulyMulcovaciMaterial = QStringLiteral("štěrk");
    p->SetZmeneno(true);
    p->Uloz(false);
    EXPECT_EQ(hlavni.nabidnuto.size(), 2);  // the name is known now
    EXPECT_EQ(Obsah(dir.filePath("Zahrada.bak")), prvni);
    EXPECT_NE(Obsah(cil), prvni);
    EXPECT_FALSE(QFile::exists(cil + ".~tmp"));
    EXPECT_FALSE(QFile::exists(cil + ".~tmp-orig"));
    tProjekt zpet;
    TMemoryStream m(Obsah(cil));
    zpet.Get(m, false);
    EXPECT_EQ(zpet.MinulyMulcovaciMaterial, QStringLiteral("štěrk"));

    // A file without write permission bits: the warning, then the dialog; its bytes stay.
    ASSERT_TRUE(QFile::setPermissions(cil, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QByteArray ulozeny = Obsah(cil);
    dialogy.zaznamy.clear();
    p->SetZmeneno(true);
    const QString jiny = dir.filePath("Jiná.prj");
    hlavni.odpovedi = {cil, jiny};
    p->Uloz(false);
    ASSERT_EQ(dialogy.zaznamy.size(), 2u);
    EXPECT_EQ(dialogy.zaznamy[0].text,
              QStringLiteral("Soubor \"%1\" je určen pouze ke čtení, není možné jej přepsat.\r\n\r\nProjekt prosím uložte do "
                             "jiného souboru.")
                  .arg(cil));
    EXPECT_EQ(Obsah(cil), ulozeny);
    EXPECT_EQ(p->NazevSouboru, jiny);
    EXPECT_TRUE(Obsah(jiny).startsWith("PRJ\x1A"));
    EXPECT_FALSE(p->Zmeneno());
}

// A save whose backup copy the disk refuses half way: the project is saved, the older
// backup stays whole, and the warning says both.
TEST_F(SouborProjektuTest, ABackupTheDiskRefusesLeavesTheOlderBackupAndTheSaveGoesOn) {
    QTemporaryDir dir;
    tHlavniOknoUkladani hlavni;
    tZaznamDialogu dialogy;
    auto p = Vzor();
    const QString cil = dir.filePath("Zahrada.prj"), bak = dir.filePath("Zahrada.bak");
    p->NazevSouboru = cil;
    p->ZadalNazevSouboru = true;
    TMemoryStream m;
    p->Put(m);
    const int64_t novy = m.Size();
    // The file saved before is much bigger than what is saved now (a picture since removed),
    // so the disk takes the new project but not the copy of the old one.
    QFile f(cil);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(int(novy) * 4 + 65536, 'x'));
    f.close();
    QFile b(bak);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write("starsi zaloha");
    b.close();
    p->SetZmeneno(true);
    {
        tPlnyDisk disk(rlim_t(novy) + 4096);
        p->Uloz(false);
    }
    EXPECT_FALSE(p->Zmeneno());
    const QByteArray ulozeny = Obsah(cil);
    EXPECT_TRUE(ulozeny.startsWith("PRJ\x1A"));
    EXPECT_LE(ulozeny.size(), novy + 4096);
    tProjekt zpet;
    TMemoryStream cteni(ulozeny);
    EXPECT_NO_THROW(zpet.Get(cteni, false));
    EXPECT_EQ(Obsah(bak), "starsi zaloha");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"Zahrada.bak", "Zahrada.prj"}));
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_TRUE(dialogy.zaznamy[0].text.startsWith(
        QStringLiteral("Nepodařilo se vytvořit zálohu souboru \"%1\" (na disku není dost místa).").arg(cil)));
    EXPECT_TRUE(dialogy.zaznamy[0].text.endsWith(QStringLiteral("Předchozí záloha \"%1\" zůstala beze změny.").arg(bak)));
    EXPECT_TRUE(hlavni.nabidnuto.isEmpty());

    // Then the disk refuses the project itself: the save fails with the file's name and the
    // reason, both files stay as they were, and the project is still to be saved.
    dialogy.zaznamy.clear();
    p->SetZmeneno(true);
    QString zprava;
    {
        tPlnyDisk disk(1024);
        try {
            p->Uloz(false);
        } catch (const ExHortana &e) {
            zprava = e.Zprava();
        }
    }
    EXPECT_EQ(zprava, QStringLiteral("Chyba při zápisu souboru \"%1\" (na disku není dost místa). Dříve uložený soubor "
                                     "zůstal beze změny.")
                          .arg(cil));
    EXPECT_EQ(Obsah(cil), ulozeny);
    EXPECT_EQ(Obsah(bak), "starsi zaloha");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"Zahrada.bak", "Zahrada.prj"}));
    EXPECT_TRUE(p->Zmeneno());
}

TEST_F(SouborProjektuTest, AutosaveWritesItsOwnCopyThroughTheSafeReplace) {
    QTemporaryDir dir;
    const QString stara = SlozkaAutoSave;
    SlozkaAutoSave = dir.filePath("autosave/");
    QDir().mkpath(SlozkaAutoSave);
    auto p = Vzor();
    p->NazevSouboru = dir.filePath("Zahrada.prj");
    const auto PredMinutami = [&](int m) { p->fAutoSave.NaposledyUlozeno = QDateTime::currentDateTime().addSecs(-60 * m); };

    // Switched off, or not yet more than the interval: nothing is written.
    for (auto [interval, minut] : {std::pair{0, 60}, std::pair{-5, 60}, std::pair{10, 9}}) {
        PredMinutami(minut);
        p->AutoUloz(interval);
        EXPECT_TRUE(p->fAutoSave.Soubor.isEmpty());
    }
    PredMinutami(11);
    p->AutoUloz(10);
    const QString soubor = p->fAutoSave.Soubor;
    EXPECT_TRUE(QRegularExpression("^[A-Z]{8} - Zahrada\\.!prj$").match(QFileInfo(soubor).fileName()).hasMatch())
        << soubor.toStdString();
    EXPECT_EQ(QFileInfo(soubor).absolutePath(), QFileInfo(SlozkaAutoSave).absolutePath());
    const QByteArray prvni = Obsah(soubor);
    EXPECT_TRUE(prvni.startsWith("PRJ\x1A"));
    EXPECT_FALSE(p->Zmeneno());
    EXPECT_LT(p->fAutoSave.NaposledyUlozeno.secsTo(QDateTime::currentDateTime()), 5);
    EXPECT_FALSE(QFile::exists(p->NazevSouboru));

    // Right after, a timer tick writes nothing; later the same file takes the new state.
    p->MinulyMulcovaciMaterial = QStringLiteral("kačírek");
    p->AutoUloz(10);
    EXPECT_EQ(Obsah(soubor), prvni);
    p->SetZmeneno(true);
    PredMinutami(20);
    p->AutoUloz(10);
    EXPECT_EQ(p->fAutoSave.Soubor, soubor);
    EXPECT_NE(Obsah(soubor), prvni);
    EXPECT_TRUE(p->Zmeneno());
    EXPECT_EQ(QDir(SlozkaAutoSave).entryList(QDir::Files).size(), 1);

    // The copy opens as the project it was taken of, modified and without a chosen name.
    tProjekt zpet;
    TMemoryStream m(Obsah(soubor));
    zpet.Get(m, true);
    EXPECT_EQ(zpet.NazevSouboru, p->NazevSouboru);
    EXPECT_TRUE(zpet.Zmeneno());
    EXPECT_EQ(zpet.MinulyMulcovaciMaterial, QStringLiteral("kačírek"));
    SlozkaAutoSave = stara;
}

TEST(JmenoAutoUlozeni, NamesWithAndWithoutExtension) {
    const QRegularExpression vzor("^/a/[A-Z]{8} - (.*)$");
    for (auto [nazev, konec] : {std::pair{"/p/Zahrada.prj", "Zahrada.!prj"}, std::pair{"Bez", "Bez.!prj"},
                                std::pair{"/p.d/park.v2.prj", "park.v2.!prj"}}) {
        const auto m = vzor.match(tProjekt::JmenoAutoUlozeni("/a/", nazev));
        ASSERT_TRUE(m.hasMatch()) << nazev;
        EXPECT_EQ(m.captured(1), konec);
    }
}

// A file of a version from 250 on as its gates leave it, up to the category styles (255):
// no stored name, no working layer, no materials, no category styles and no view records;
// colours as one palette byte, the layer in its fixed-width form. From 252 on it holds the
// shadow settings, from 254 on the thick-line limit of the drawing settings.
static QByteArray SouborVerze25x(int verze) {
    B b;
    b.add("PRJ\x1A").i16(verze).u8(0).n(3);
    // 4: grid: display, snap, size, two colours, two skipped bytes, every 3rd line, origin.
    b.u8(2).u8(0).f64(1.25).u8(12).u8(254).n(2, 0x77).u8(3).f64(10).f64(-5);
    // 5: drawing settings, rows 1 to 3, 5 to 13, 16, 18, 20, 22 and 24 to 27.
    b.i16(80).u8(1).u8(0);           // size, real, faulty
    b.i16(15).u8(0).u8(1);           // age, plan and moving quality
    b.f64(33.5);                     // north
    b.i16(12).i16(3);                // day, month
    b.u8(2).u8(0).u8(0).u8(1);       // felled, reserved, flowers, fruits
    b.u8(3).u8(0);                   // solitary plants, groups: b becomes (b and 1) + 1
    b.u8(0).u8(1);                   // lengths, terrain triangles
    b.u8(1);                         // outlines in 3D
    b.u8(1).u8(0);                   // fast 3D, plot colours
    b.u8(71).u8(100);                // ground in summer and winter
    b.u8(116);                       // sky
    b.u8(0).u8(0);                   // thick lines on screen (set afterwards), in print
    b.u8(1).u8(0);                   // textures by colour (cleared afterwards), reserved
    b.u8(0);                         // 3D quality
    if (verze >= 254) b.f64(62.5);   // no thick lines below
    // 6: ornamental values: the switch, ten styles of thickness and palette colour, 40 bytes.
    b.u8(1);
    for (int i = 0; i < 10; ++i) b.u8(i).u8(20 + i);
    b.n(40, 0x55);
    b.i32(4);                        // 7: last window
    // 8: one layer: length byte and 30 bytes of name, visible, locked, thickness, colour.
    b.i32(1).u8(5).add("Cesty").n(25).u8(0).u8(1).u8(3).u8(254);
    // 11: one point: kind, id, layer, the old byte, x, y, angle, thickness and palette colour.
    b.i32(1).i16(kpKresleniUsecka).i32(7).i16(0).u8(0).f64(1.5).f64(-2.5).f64(0.25).u8(4).u8(9);
    b.i32(0);                        // 12: no print layouts
    b.i32(0);                        // 13: no terrains
    b.i32(1).i16(kKodOknaPudorys).i32(31);  // 14: one plan window with its record
    // 15: no hand-given plant numbers, one number in force: plant, number, counts (no abbreviation).
    b.i32(0).i32(1).i16(17).i32(5).i32(2).i32(3);
    b.i32(1234);                     // 16: plant numbering
    // 18: shadows, 29 bytes: time system, summer time, 9:15, 49°10', 16°35', on, 12, 4.
    if (verze >= 252) b.u8(0).u8(1).i16(9).i16(15).i16(49).i16(10).i16(16).i16(35).u8(1).i16(12).i16(4).n(10);
    b.a("popis");                    // 21: legend, an 8-bit string
    if (verze >= 237) b.i16(903).i32(0);  // 31: an empty plant table
    return b;
}

TEST_F(SouborProjektuTest, AHandBuiltFileOfVersion250ReadsFieldByField) {
    const QByteArray data = SouborVerze25x(250);

    tProjekt p;
    p.Stiny.AnimaceKrok = 0;
    p.Stiny.AnimaceCekani = 0;
    tZaznamDialogu dialogy;
    Cti(p, data);
    EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join('|').toStdString();
    EXPECT_EQ(p.AktVerze, 250);
    EXPECT_EQ(ReadVersion(), kAktualniVerze);
    EXPECT_EQ(p.NazevSouboruPuvodni, QString());

    EXPECT_EQ(p.Rastr.Zobr, 2);
    EXPECT_FALSE(p.Rastr.Prichyt);
    EXPECT_EQ(p.Rastr.Velikost, 1.25);
    EXPECT_EQ(p.Rastr.BarvaBgra, Barva::PaletaBgra[12]);
    EXPECT_EQ(p.Rastr.Barva2Bgra, 1u);
    EXPECT_EQ(p.Rastr.Odlisit, 3);
    EXPECT_EQ(p.Rastr.PlusX, 10.0);
    EXPECT_EQ(p.Rastr.PlusY, -5.0);

    const tVykres &v = p.Vykres;
    EXPECT_EQ(v.PomVelikost, 80);
    EXPECT_TRUE(v.Realna);
    EXPECT_FALSE(v.OdlisitChybne);
    EXPECT_EQ(v.Stari, 15);
    EXPECT_FALSE(v.NLQ_Pudorys);
    EXPECT_TRUE(v.NLQ_Tahne);
    EXPECT_EQ(v.Sever, 33.5);
    EXPECT_EQ(v.AktDen, 12);
    EXPECT_EQ(v.AktMesic, 3);
    EXPECT_EQ(v.Vykacene, 2);
    EXPECT_FALSE(v.ZobrazitKvety);
    EXPECT_TRUE(v.ZobrazitPlody);
    EXPECT_EQ(v.KreslitSolitery, tKresleniRostlin(2));
    EXPECT_EQ(v.KreslitSkupiny, tKresleniRostlin(1));
    EXPECT_FALSE(v.DelkyPriNavrhu);
    EXPECT_TRUE(v.PrubehTerenuTroj);
    EXPECT_TRUE(v.Dratene3D);
    EXPECT_TRUE(v.Bleskove3D);
    EXPECT_EQ(v.PodkladLetoBarvaBgra, Barva::PaletaBgra[71]);
    EXPECT_EQ(v.PodkladZimaBarvaBgra, Barva::PaletaBgra[100]);
    EXPECT_EQ(v.OblohaBarvaBgra, Barva::PaletaBgra[116]);
    EXPECT_TRUE(v.SilneCaryObr);
    EXPECT_FALSE(v.SilneCaryPrn);
    EXPECT_FALSE(v.TexturyBarvou);
    EXPECT_FALSE(v.NLQ_D3);
    EXPECT_EQ(v.SilneCaryNepouzivatPod, 50.0);  // from 254 on

    EXPECT_TRUE(p.SadHodnotyObj.Zobrazit);
    EXPECT_TRUE(p.SadHodnotyObj.ZobrazitIProNezadanyStupen);
    EXPECT_EQ(p.SadHodnotyObj.BarvyCary[9].Tloustka, 9);
    EXPECT_EQ(p.SadHodnotyObj.BarvyCary[9].BarvaBgra, Barva::PaletaBgra[29]);
    EXPECT_EQ(p.MinuleOkno, 4);

    ASSERT_EQ(p.Vrstvy.Count(), 1);
    EXPECT_EQ(p.Vrstvy[0]->Nazev, QStringLiteral("Cesty"));
    EXPECT_FALSE(p.Vrstvy[0]->Vis);
    EXPECT_TRUE(p.Vrstvy[0]->Zamcena);
    EXPECT_EQ(p.Vrstvy[0]->CaraBgra.Tloustka, 3);
    EXPECT_EQ(p.Vrstvy[0]->CaraBgra.BarvaBgra, 1u);

    ASSERT_EQ(p.VsechnyPrvky.Count(), 1);
    const auto *bod = dynamic_cast<const tTestBod *>(p.VsechnyPrvky[0]);
    ASSERT_NE(bod, nullptr);
    EXPECT_EQ(bod->IdPrvku(), 7);
    EXPECT_EQ(bod->X, 1.5);
    EXPECT_EQ(bod->Y, -2.5);
    EXPECT_EQ(bod->Uhel, 0.25);
    EXPECT_EQ(bod->CaraBgra.Tloustka, 4);
    EXPECT_EQ(bod->CaraBgra.BarvaBgra, Barva::PaletaBgra[9]);
    EXPECT_EQ(bod->Base, 0.0);

    ASSERT_EQ(p.Okna().size(), 1u);
    EXPECT_EQ(static_cast<tFormular *>(p.Okna()[0])->zaznam, 31);
    EXPECT_EQ(p.CislaVlastni.Count(), 0);
    ASSERT_EQ(p.Cisla.Count(), 1);
    EXPECT_EQ(p.Cisla[0]->Rost, 17);
    EXPECT_EQ(p.Cisla[0]->Cislo, 5);
    EXPECT_EQ(p.Cisla[0]->PocetViditelnych, 2);
    EXPECT_EQ(p.Cisla[0]->PocetCelkem, 3);
    EXPECT_EQ(static_cast<tCislovaniTest *>(p.Cislovani.get())->hodnota, 1234);
    EXPECT_EQ(static_cast<tZaznamTest *>(p.Legenda.get())->text, QStringLiteral("popis"));
    // No shadow settings before 252, yet the animation can run.
    EXPECT_EQ(p.Stiny.AnimaceKrok, 30);
    EXPECT_EQ(p.Stiny.AnimaceCekani, 2);

    // The same file cut inside its last section is offered as a question, not read past.
    tProjekt q;
    tZaznamDialogu ne;
    ne.odpovedi = {0};
    EXPECT_THROW(Cti(q, data.left(data.size() - 2)), ExHortana);
    ASSERT_EQ(ne.zaznamy.size(), 1u);
    EXPECT_TRUE(ne.zaznamy[0].text.startsWith(QStringLiteral("Při načítání projektu")));
}

TEST_F(SouborProjektuTest, HandBuiltFilesEitherSideOfTheShadowAndThickLineGates) {
    // One version below a gate leaves the field at its default and reads on in step; from
    // the gate on the field is read. The legend and plant table after them must still fit.
    struct tPripad {
        int verze;
        bool stiny;
        double nepouzivatPod;
    };
    for (const tPripad c : {tPripad{251, false, 50.0}, tPripad{252, true, 50.0}, tPripad{253, true, 50.0},
                            tPripad{254, true, 62.5}}) {
        SCOPED_TRACE(c.verze);
        tProjekt p;
        p.Stiny.AnimaceKrok = 0;
        p.Stiny.AnimaceCekani = 0;
        const tStiny pred = p.Stiny;
        tZaznamDialogu dialogy;
        Cti(p, SouborVerze25x(c.verze));
        EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join('|').toStdString();
        EXPECT_EQ(p.AktVerze, c.verze);
        EXPECT_EQ(p.Vykres.SilneCaryNepouzivatPod, c.nepouzivatPod);
        EXPECT_EQ(p.Vykres.NLQ_D3, false);
        EXPECT_EQ(p.Stiny.Akt, c.stiny ? true : pred.Akt);
        EXPECT_EQ(p.Stiny.Cas.Hodiny, c.stiny ? 9 : pred.Cas.Hodiny);
        EXPECT_EQ(p.Stiny.ZSirka.Stupne, c.stiny ? 49 : pred.ZSirka.Stupne);
        EXPECT_EQ(p.Stiny.ZDelka.Minuty, c.stiny ? 35 : pred.ZDelka.Minuty);
        EXPECT_EQ(p.Stiny.AnimaceKrok, c.stiny ? 12 : 30);
        EXPECT_EQ(p.Stiny.AnimaceCekani, c.stiny ? 4 : 2);
        EXPECT_EQ(static_cast<tCislovaniTest *>(p.Cislovani.get())->hodnota, 1234);
        EXPECT_EQ(static_cast<tZaznamTest *>(p.Legenda.get())->text, QStringLiteral("popis"));
    }
}

// A file of version 330.0 with something in most sections; section 13 holds the given
// terrain list (none when empty).
static QByteArray SouborVerze330(const QByteArray &tereny = {}) {
    B b;
    b.add("PRJ\x1A").i16(330).u8(0).n(3);
    b.a("C:\\zahrady\\stara.prj");                       // 1: name, 8-bit
    // 4: grid: the fields up to the print dot diameters.
    b.u8(1).u8(1).f64(0.5).u8(12).u8(13).n(2).u8(5).f64(1).f64(2);
    b.u8(1).u8(20).u8(253).i16(250).i16(450);           // by size, print colours, dots
    // 5: drawing settings as in 250, with the thick-line limit and the 3D terrain switch.
    b.i16(67).u8(0).u8(1).i16(20).u8(1).u8(0).f64(0).i16(1).i16(6);
    b.u8(1).u8(0).u8(1).u8(1).u8(0).u8(1).u8(1).u8(0).u8(0).u8(0).u8(0);
    b.u8(71).u8(245).u8(116).u8(1).u8(1).u8(0).u8(0).u8(1);
    b.f64(75.5).u8(1);
    // 6: ornamental values.
    b.u8(0);
    for (int i = 0; i < 10; ++i) b.u8(1).u8(1);
    b.n(40);
    b.i32(2);                                            // 7: last window
    // 8: one layer in its named form: name, visible, locked, thickness and palette colour.
    b.i32(1).a("Stromy").u8(1).u8(0).u8(6).u8(30);
    b.i16(0);                                            // 9: working layer
    // 10: seven materials: a hatched colour, a built-in texture, a user texture, four unset.
    b.u8(1).u8(4).u8(40).u8(255);
    b.u8(2).u8(0).i16(67);
    b.u8(3).u8(0).i32(20).n(20, 0xAB);
    for (int i = 0; i < 4; ++i) b.u8(0).u8(0);
    // 11: one point, now with its base height.
    b.i32(1).i16(kpKresleniUsecka).i32(3).i16(0).u8(0).f64(4).f64(5).f64(0).u8(2).u8(7).f64(-0.75);
    b.i32(0);                                            // 12: no layouts
    if (tereny.isEmpty())
        b.i32(0);                                        // 13: no terrains
    else
        b.add(tereny);
    b.i32(0);                                            // 14: no windows
    b.i32(0).i32(0).i32(55);                             // 15, 16: no plant numbers, numbering
    // 18: shadows, 29 bytes: time system, summer time, 14:30, 50°05', 14°25', on, 10, 3.
    b.u8(1).u8(1).i16(14).i16(30).i16(50).i16(5).i16(14).i16(25).u8(1).i16(10).i16(3).n(10);
    b.a("legenda 330");                                  // 21: legend
    b.i16(903).i32(0);                                   // 31: an empty plant table
    b.i32(4).u8(5).u8(9).u8(6).u8(254);                  // 33: category styles by byte size
    // 34: last axonometric view: centre, turn, elevation, scale, the section and its depth.
    b.f64(12).f64(-8).f64(45).f64(35).f64(200).u8(1).f64(-1).f64(-2).f64(3).f64(4).f64(6.5);
    return b;
}

// The record of a terrain as a file of version 330.0 holds it, with no elements: its name,
// wanted range, the zero-level altitude of those days, ranges, steps, colour bands, element
// colours, the 2D and 3D display switches and the four old colours.
static QByteArray TerenVerze330(int32_t id, const char *nazev, double nulovyBod) {
    B b;
    b.i32(id).i16(0).u8(0).i32(int(qstrlen(nazev))).add(QByteArray(nazev));
    b.f64(-2).f64(3).f64(nulovyBod).f64(-2.5).f64(3.5).f64(1.25).f64(0.25).f64(2);
    b.n(40);
    b.u8(0).u8(254).u8(5);
    for (int i = 0; i < 2; ++i) b.u8(1).u8(1).u8(0).u8(1).u8(0).u8(1).u8(0);
    b.u8(253).u8(255).u8(10).u8(12);
    b.i32(0);
    return b;
}

TEST_F(SouborProjektuTest, AnOldFileKeepsTheZeroLevelAltitudeItKeptOnItsFirstTerrain) {
    // Files up to 614.1 kept the altitude of the zero height on the terrain (777.5 on the
    // first, 5 on the second); the drawing takes the first one's, and a save and a new opening
    // keep it, while nothing on a terrain touches a newer file's own.
    const tRegistrovano<tKrokRegistrace::Teren> registrace;
    const QByteArray tereny =
        B().i32(2).i16(kpTeren).add(TerenVerze330(5, "Stavajici", 777.5)).i16(kpTeren).add(TerenVerze330(6, "Navrh", 5));

    tProjekt p;
    tZaznamDialogu dialogy;
    Cti(p, SouborVerze330(tereny));
    EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join('|').toStdString();
    ASSERT_EQ(p.Teren.Count(), 2);
    EXPECT_EQ(p.Vykres.NadmorskaVyskaNuly, 777.5);

    tProjekt znovu;
    Cti(znovu, Zapis(p));
    EXPECT_EQ(znovu.Vykres.NadmorskaVyskaNuly, 777.5);
    ASSERT_EQ(znovu.Teren.Count(), 2);

    znovu.Vykres.NadmorskaVyskaNuly = 312.25;
    tProjekt novy;
    Cti(novy, Zapis(znovu));
    EXPECT_EQ(novy.Vykres.NadmorskaVyskaNuly, 312.25);
}

TEST_F(SouborProjektuTest, AHandBuiltFileOfVersion330ReadsAs330) {
    // 330.0 is read as 330, not 3300: every gate above 330 stays closed (the grid's print
    // widths, the perspective record, the budget and later sections), and each gate up to 330
    // is open. A wrong read version would take the bytes out of step long before the end.
    const QByteArray data = SouborVerze330();

    tProjekt p;
    tZaznamDialogu dialogy;
    Cti(p, data);
    EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join('|').toStdString();
    EXPECT_EQ(p.AktVerze, 330);
    EXPECT_EQ(p.AktVerzeSub, 0);
    EXPECT_EQ(p.NazevSouboruPuvodni, QStringLiteral("C:\\zahrady\\stara.prj"));

    EXPECT_TRUE(p.Rastr.OdlisitVelikosti);
    EXPECT_EQ(p.Rastr.TiskBarvaBgra, Barva::PaletaBgra[20]);
    EXPECT_EQ(p.Rastr.TiskBarva2Bgra, 2u);
    EXPECT_EQ(p.Rastr.TiskPrumerTecek, 250);
    EXPECT_EQ(p.Rastr.TiskPrumerTecek2, 450);
    EXPECT_EQ(p.Rastr.TiskTloustkaCaryMikron, 100);  // from 6088 on
    EXPECT_EQ(p.Vykres.SilneCaryNepouzivatPod, 75.5);
    EXPECT_TRUE(p.Vykres.Teren3D);
    EXPECT_FALSE(p.Vykres.PrubehTerenuVrst);  // from 3303 on
    EXPECT_EQ(p.MinuleOkno, 2);

    ASSERT_EQ(p.Vrstvy.Count(), 1);
    EXPECT_EQ(p.Vrstvy[0]->Nazev, QStringLiteral("Stromy"));
    EXPECT_TRUE(p.Vrstvy[0]->Vis);
    EXPECT_EQ(p.Vrstvy[0]->CaraBgra.Tloustka, 6);
    EXPECT_EQ(p.Vrstvy[0]->CaraBgra.BarvaBgra, Barva::PaletaBgra[30]);

    EXPECT_EQ(p.Cesta_Material->Typ, tmBarva);
    EXPECT_EQ(p.Cesta_Material->Srafy, 4);
    EXPECT_EQ(p.Cesta_Material->Barva1Bgra, Barva::PaletaBgra[40]);
    EXPECT_EQ(p.Cesta_Material->Barva2Bgra, 0u);
    EXPECT_EQ(p.Zidka_MaterialZidky->Typ, tmTextInt);
    EXPECT_EQ(p.Zidka_MaterialZidky->TextInt, 67);
    EXPECT_EQ(p.Zidka_MaterialVrsku->Typ, tmTextExt);
    EXPECT_EQ(p.Zidka_MaterialVrsku->TextExt, QByteArray(20, char(0xAB)));
    EXPECT_EQ(p.Podezdeny_VrsekSloupku->Typ, tmNezadany);

    ASSERT_EQ(p.VsechnyPrvky.Count(), 1);
    const auto *bod = dynamic_cast<const tTestBod *>(p.VsechnyPrvky[0]);
    ASSERT_NE(bod, nullptr);
    EXPECT_EQ(bod->X, 4.0);
    EXPECT_EQ(bod->CaraBgra.BarvaBgra, Barva::PaletaBgra[7]);
    EXPECT_EQ(bod->Base, -0.75);
    EXPECT_EQ(static_cast<tCislovaniTest *>(p.Cislovani.get())->hodnota, 55);

    EXPECT_EQ(p.Stiny.CasovySystem, 1);
    EXPECT_EQ(p.Stiny.Cas.Hodiny, 14);
    EXPECT_EQ(p.Stiny.Cas.Minuty, 30);
    EXPECT_EQ(p.Stiny.ZSirka.Stupne, 50);
    EXPECT_EQ(p.Stiny.ZDelka.Minuty, 25);
    EXPECT_TRUE(p.Stiny.Akt);
    EXPECT_EQ(p.Stiny.AnimaceKrok, 10);
    EXPECT_EQ(p.Stiny.AnimaceCekani, 3);
    EXPECT_EQ(static_cast<tZaznamTest *>(p.Legenda.get())->text, QStringLiteral("legenda 330"));

    // The category styles: two records from category 0, the rest at their defaults.
    EXPECT_EQ(p.CaryObj.Cary[0].Tloustka, 5);
    EXPECT_EQ(p.CaryObj.Cary[0].BarvaBgra, Barva::PaletaBgra[9]);
    EXPECT_EQ(p.CaryObj.Cary[1].Tloustka, 6);
    EXPECT_EQ(p.CaryObj.Cary[1].BarvaBgra, 1u);
    EXPECT_EQ(p.CaryObj.Cary[2].BarvaBgra, KodyPrvku::VychoziCaraKategorie(2).BarvaBgra);

    const tParAxonometrie0Obj &a = *p.LastAxonDataObj;
    EXPECT_EQ(a.StredX, 12.0);
    EXPECT_EQ(a.StredY, -8.0);
    EXPECT_EQ(a.Otoceni, 45.0);
    EXPECT_EQ(a.Nadhled(), 35.0);
    EXPECT_EQ(a.Meritko(), 200.0);
    EXPECT_TRUE(a.RezZapnout);
    EXPECT_EQ(a.RezDelka, 6.5);
    // The later sections keep their defaults.
    EXPECT_EQ(p.LastTerenMinUhel, tProjekt().LastTerenMinUhel);
    EXPECT_EQ(p.MinulyMulcovaciMaterial, QString());
}

namespace {
// What opening did to each element, in order: 'P' its plants converted, 'I' initialised,
// 'O' asked to repair itself.
struct tDenikOtevreni {
    std::vector<std::pair<char, int32_t>> kroky;
    std::vector<const tPrevodDrevin *> tabulky;
    int32_t opravit = 0;  // the element whose first repair changes it
    int32_t smazat = 0;   // the element whose repair asks for its removal
};
tDenikOtevreni *gDenik = nullptr;

class tSledovanyPrvek : public tTestBod {
public:
    using tTestBod::tTestBod;
    void PrevedRostliny(tPrevodDrevin *tabulka) override {
        gDenik->kroky.emplace_back('P', IdPrvku());
        gDenik->tabulky.push_back(tabulka);
    }
    void Inicializace(tProjekt *p) override {
        tTestBod::Inicializace(p);
        gDenik->kroky.emplace_back('I', IdPrvku());
    }
    void Oprav(bool &opraveno, bool &odstranit) override {
        gDenik->kroky.emplace_back('O', IdPrvku());
        if (IdPrvku() == gDenik->opravit && !fOpraven) fOpraven = opraveno = true;
        if (IdPrvku() == gDenik->smazat) odstranit = true;
    }

private:
    bool fOpraven = false;
};

// The plant table of the file, with nothing in it: what matters is that the elements get it.
struct tTabulkaRostlinTest : tZaznamProjektu {
    void Put(TStream &s) const override { WriteValue<int32_t>(s, 0); }
    void Get(TStream &s) override { ReadValueStrict<int32_t>(s); }
    tPrevodDrevin *DejPrevodDrevin() override { return &prevod; }
    tPrevodDrevin prevod{nullptr, nullptr};
};
} // namespace

// Opening converts, initialises and repairs every plan element: each takes the file's plant
// table once and before it initialises, is initialised once and is asked to repair itself
// only after that; a repair that changes something is followed by further rounds until one
// finds nothing, and an element that asks to go is removed.
TEST_F(SouborProjektuTest, OpeningConvertsInitialisesAndRepairsEveryElement) {
    const auto staraTabulka = SluzbyProjektu::RegistrujZaznam(
        tDruhZaznamuProjektu::PrevodDrevin, [](tProjekt *) { return std::make_unique<tTabulkaRostlinTest>(); });
    const auto staryPrvek =
        KodyPrvku::RegistrujKonstruktor(kpKresleniUsecka, [](tProjekt *p) { return new tSledovanyPrvek(p); });
    const QByteArray plny = Zapis(*Vzor());
    struct tPripad {
        const char *nazev;
        int32_t opravit, smazat;
        bool oriznout;  // the file lacks its last byte: the later sections are offered as a question
        std::vector<int32_t> zbyva;
        int opravNejvys;  // how many repairs at most all elements get together
    } const pripady[] = {
        {"nothing to repair", 0, 0, false, {1, 2, 3}, 3},
        {"one repair", 2, 0, false, {1, 2, 3}, 6},
        {"one removal", 0, 2, false, {1, 3}, 6},
        {"cut after the plant table", 0, 0, true, {1, 2, 3}, 3},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tDenikOtevreni denik;
        denik.opravit = c.opravit;
        denik.smazat = c.smazat;
        gDenik = &denik;
        tProjekt p;
        tZaznamDialogu dialogy;
        dialogy.odpovedi = {1};
        Cti(p, c.oriznout ? plny.left(plny.size() - 1) : plny);
        EXPECT_EQ(dialogy.zaznamy.size(), c.oriznout ? 1u : 0u);
        std::vector<int32_t> ids;
        for (int i = 0; i < p.VsechnyPrvky.Count(); ++i) ids.push_back(p.VsechnyPrvky[i]->IdPrvku());
        EXPECT_EQ(ids, c.zbyva);

        int opravy = 0;
        for (int32_t id = 1; id <= 3; ++id) {
            std::vector<char> jeho;
            for (const auto &k : denik.kroky)
                if (k.second == id) jeho.push_back(k.first);
            ASSERT_GE(jeho.size(), 3u) << id;
            EXPECT_EQ(jeho[0], 'P') << id;
            EXPECT_EQ(jeho[1], 'I') << id;
            EXPECT_EQ(std::count(jeho.begin(), jeho.end(), 'P'), 1) << id;
            EXPECT_EQ(std::count(jeho.begin(), jeho.end(), 'I'), 1) << id;
            EXPECT_TRUE(std::all_of(jeho.begin() + 2, jeho.end(), [](char k) { return k == 'O'; })) << id;
            opravy += int(jeho.size()) - 2;
        }
        EXPECT_LE(opravy, c.opravNejvys);
        // After a change, the last round asks every element that stayed and hears nothing.
        if (c.opravit || c.smazat) {
            std::vector<int32_t> posledni;
            for (auto it = denik.kroky.end() - std::ptrdiff_t(c.zbyva.size()); it != denik.kroky.end(); ++it)
                posledni.push_back(it->first == 'O' ? it->second : -1);
            EXPECT_EQ(posledni, c.zbyva);
        }
        ASSERT_EQ(denik.tabulky.size(), 3u);
        for (const tPrevodDrevin *t : denik.tabulky) EXPECT_NE(t, nullptr);
    }
    gDenik = nullptr;
    KodyPrvku::RegistrujKonstruktor(kpKresleniUsecka, staryPrvek);
    SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::PrevodDrevin, staraTabulka);
}

namespace {
// An element with one plant, known by its databank index until the file's plant table
// converts it: the odd ids carry a plant that the table does not hold.
class tPrvekSRostlinou : public tTestBod {
public:
    using tTestBod::tTestBod;
    // The element as it was read: a file without the plant table leaves the table to be made
    // from what the elements hold.
    void DejRostlinyKPrevodu(tPrevodDrevin *tabulka) override {
        if (tabulka && IdPrvku() % 2) tabulka->PridejRostlinu(7);
    }
    void PrevedRostliny(tPrevodDrevin *tabulka) override {
        fRostlina = IdPrvku() % 2 ? 7 : kBezRostliny;
        if (tabulka) fRostlina = tabulka->DejNoveCislo(fRostlina);
    }
    int32_t DejRostlinu(tRostlinaObj *&rostlina, int32_t &pocet) override {
        rostlina = nullptr;
        pocet = fRostlina == kBezRostliny ? 0 : 1;
        return fRostlina;
    }

private:
    int32_t fRostlina = kBezRostliny;
};
} // namespace

// A file whose plants the databank no longer knows offers to remove them once it is read:
// Yes takes them out and leaves the project to be saved, No keeps everything as the file
// has it, and a file without such plants asks nothing.
TEST_F(SouborProjektuTest, PlantsMissingFromTheDatabankAreOfferedForRemoval) {
    const auto staraTabulka = SluzbyProjektu::RegistrujZaznam(
        tDruhZaznamuProjektu::PrevodDrevin, [](tProjekt *) { return std::make_unique<tTabulkaRostlinTest>(); });
    const auto staryPrvek =
        KodyPrvku::RegistrujKonstruktor(kpKresleniUsecka, [](tProjekt *p) { return new tPrvekSRostlinou(p); });
    auto vzor = Vzor();
    const QByteArray triPrvky = Zapis(*vzor);
    for (tObjektHT *e : {vzor->VsechnyPrvky.FirstItem(), vzor->VsechnyPrvky.LastItem()}) {
        vzor->VsechnyPrvky.Remove(e);
        delete e;
    }
    const QByteArray jenBezRostliny = Zapis(*vzor);  // element 2 alone, which has no plant

    const QString otazka = QStringLiteral(
        "Otevíraný výkres obsahuje rostliny, které nejsou ve Vaší databance. Doporučujeme tyto rostliny (celkem 2) z "
        "projektu odstranit, aby nezpůsobovaly chyby při další práci.\r\rSouhlasíte s odstraněním těchto rostlin z "
        "projektu?");
    struct tPripad {
        const char *nazev;
        const QByteArray &soubor;
        std::deque<int> odpovedi;
        QStringList otazky;
        std::vector<int32_t> zbyva;
        bool zmeneno;
    } const pripady[] = {
        {"yes removes both", triPrvky, {1}, {otazka}, {2}, true},
        {"no keeps them", triPrvky, {0}, {otazka}, {1, 2, 3}, false},
        {"cancel keeps them", triPrvky, {-1}, {otazka}, {1, 2, 3}, false},
        {"nothing missing", jenBezRostliny, {1}, {}, {2}, false},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tProjekt p;
        tZaznamDialogu dialogy;
        dialogy.odpovedi = c.odpovedi;
        Cti(p, c.soubor);
        EXPECT_EQ(dialogy.Texty(), c.otazky);
        std::vector<int32_t> ids;
        for (int i = 0; i < p.VsechnyPrvky.Count(); ++i) ids.push_back(p.VsechnyPrvky[i]->IdPrvku());
        EXPECT_EQ(ids, c.zbyva);
        EXPECT_EQ(p.VsechnyPrvky.NajdiPrvek(1) != nullptr, c.zbyva.size() == 3);
        EXPECT_EQ(p.Zmeneno(), c.zmeneno);
    }
    KodyPrvku::RegistrujKonstruktor(kpKresleniUsecka, staryPrvek);
    SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::PrevodDrevin, staraTabulka);
}

namespace {
// Counts how a polyline is finished after reading: at once while read, or in the walk.
struct tPocitadlaDokonceni {
    int priCteni = 0;   // finished itself while read
    int vPruchodu = 0;  // initialised in the walk after reading
};
tPocitadlaDokonceni *gPocitadla = nullptr;

// A polyline kind that adds nothing to finishing and says so.
class tPocitanaLomenice : public tLomenice {
public:
    using tLomenice::tLomenice;
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kpKresleniKrivka; }
    bool DokonciPriCteni(tProjekt *p) override {
        const bool hotovo = tLomenice::DokonciPriCteni(p);
        if (hotovo && gPocitadla) ++gPocitadla->priCteni;
        return hotovo;
    }
    void Inicializace(tProjekt *p) override {
        tLomenice::Inicializace(p);
        if (gPocitadla) ++gPocitadla->vPruchodu;
    }

protected:
    const std::type_info &TridaSBeznymDokoncenim() const override { return typeid(tPocitanaLomenice); }
};

// A derived polyline kind with plants of its own that does not name itself: it must take the
// plant table before it initialises, in the walk.
class tLomeniceSRostlinami : public tLomenice {
public:
    using tLomenice::tLomenice;
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kpKresleniUsecka; }
    void PrevedRostliny(tPrevodDrevin *) override { gDenik->kroky.emplace_back('P', IdPrvku()); }
    void Inicializace(tProjekt *p) override {
        tLomenice::Inicializace(p);
        gDenik->kroky.emplace_back('I', IdPrvku());
    }
};
} // namespace

// Plain polylines finish themselves while they are read, and the walk after reading passes
// them by; what they end as is what the walk alone makes of them: layers put right, outlines
// turned clockwise (those are left to the walk), among map underlays that the list puts first
// and a derived kind that still takes its plants before it initialises.
TEST_F(SouborProjektuTest, PolylinesFinishedWhileReadEndAsTheWalkLeavesThem) {
    const auto staraTabulka = SluzbyProjektu::RegistrujZaznam(
        tDruhZaznamuProjektu::PrevodDrevin, [](tProjekt *) { return std::make_unique<tTabulkaRostlinTest>(); });
    const int32_t uzavrena = tcUzavrena | tcObrys | tcOtacetSmer;
    struct tCara {
        std::vector<tVrchol> vrcholy;
        int32_t tCary;
        int16_t vrstva;
        bool otocit;  // an anticlockwise outline: turned round in the walk
    } const cary[] = {
        {{{0, 0, 0}, {2, 1, 1}, {3, -1, 0}}, 0, 1, false},
        {Ctverec(2, true), uzavrena, 0, false},
        {Ctverec(3, false), uzavrena, 2, true},
        {{{1, 1, 0}, {4, 4, 0}}, 0, -3, false},
        {Ctverec(1, false), tcUzavrena, 0, false},  // anticlockwise but not to be turned
    };
    const auto vzor = [&](bool sRostlinami) {
        auto p = std::make_unique<tProjekt>();
        int32_t id = 1;
        for (const auto &c : cary) {
            auto *l = new tTestLomenice(p.get());
            l->VytvorCaru(int32_t(c.vrcholy.size()), c.vrcholy.data(), c.tCary);
            l->Vrstva = c.vrstva;
            l->SetIdPrvku(id++);
            // Put at the end as they are, map underlays among them.
            p->VsechnyPrvky.Insert(p->VsechnyPrvky.Count(), l);
            auto *mapa = new tTestBod(p.get());
            mapa->kod = kpPripojenaMapa;
            mapa->SetIdPrvku(id++);
            p->VsechnyPrvky.Insert(p->VsechnyPrvky.Count(), mapa);
        }
        if (sRostlinami) {
            auto *r = new tLomeniceSRostlinami(p.get());
            r->VytvorCaru(int32_t(cary[0].vrcholy.size()), cary[0].vrcholy.data(), 0);
            r->SetIdPrvku(id++);
            p->VsechnyPrvky.Insert(p->VsechnyPrvky.Count(), r);
        }
        return Zapis(*p);
    };
    // The elements after opening, with the layers their records leave out.
    const auto otevri = [](const QByteArray &data, std::vector<int16_t> &vrstvy) {
        tProjekt p;
        Cti(p, data);
        vrstvy.clear();
        for (int i = 0; i < p.VsechnyPrvky.Count(); ++i) vrstvy.push_back(p.VsechnyPrvky[i]->Vrstva);
        TMemoryStream m;
        p.VsechnyPrvky.Put(m);
        return m.Data();
    };
    const auto registruj = [](KodyPrvku::tKonstruktor k) { return KodyPrvku::RegistrujKonstruktor(kpKresleniKrivka, std::move(k)); };

    // The walk alone: the polylines' own class does not name itself.
    std::vector<int16_t> vrstvyPruchodem;
    const QByteArray pruchodem = otevri(vzor(false), vrstvyPruchodem);

    const auto stara = registruj([](tProjekt *p) { return new tPocitanaLomenice(p); });
    tPocitadlaDokonceni pocitadla;
    gPocitadla = &pocitadla;
    std::vector<int16_t> vrstvyPriCteni;
    const QByteArray priCteni = otevri(vzor(false), vrstvyPriCteni);
    EXPECT_EQ(priCteni, pruchodem);
    EXPECT_EQ(vrstvyPriCteni, vrstvyPruchodem);
    // Layers are put right either way, and the outline to be turned is left to the walk.
    EXPECT_EQ(std::count(vrstvyPriCteni.begin(), vrstvyPriCteni.end(), int16_t(-3)), 0);
    // The two anticlockwise closed lines are left to the walk, which turns one of them.
    EXPECT_EQ(pocitadla.priCteni, 3);
    EXPECT_EQ(pocitadla.vPruchodu, 2);
    {
        tProjekt p;
        Cti(p, vzor(false));
        const auto *l = dynamic_cast<const tLomenice *>(p.VsechnyPrvky.NajdiPrvek(5));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->Cara(0).Vrcholy, Ctverec(3, true));
        // Map underlays go first, the polylines follow in their order.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(p.VsechnyPrvky[i]->WhoAmI(nullptr, &p), kpPripojenaMapa) << i;
    }

    // A derived kind that does not name itself is finished in the walk, plants first.
    const auto staryBod = KodyPrvku::RegistrujKonstruktor(kpKresleniUsecka, [](tProjekt *p) { return new tLomeniceSRostlinami(p); });
    tDenikOtevreni denik;
    gDenik = &denik;
    std::vector<int16_t> vrstvy;
    otevri(vzor(true), vrstvy);
    const std::vector<std::pair<char, int32_t>> ocekavane = {{'P', 11}, {'I', 11}};
    EXPECT_EQ(denik.kroky, ocekavane);

    gDenik = nullptr;
    gPocitadla = nullptr;
    KodyPrvku::RegistrujKonstruktor(kpKresleniUsecka, staryBod);
    registruj(stara);
    SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::PrevodDrevin, staraTabulka);
}

// The photos' folder lies beside the project file: a name a damaged or foreign file brings that
// would lead elsewhere on the disk (a parent, an absolute path, a drive) is read as a plain name.
TEST_F(SouborProjektuTest, ThePhotoFolderAFileNamesStaysBesideTheProject) {
    const struct {
        const char *ulozeno, *nacteno;
    } pripady[] = {
        {"Fotky", "Fotky"},
        {"../venku", ".._venku"},
        {"/tmp/fotky", "_tmp_fotky"},
        {"C:\\Fotky", "C__Fotky"},
        {"..", "Fotografie"},
        {" . ", "Fotografie"},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.ulozeno);
        auto vzor = Vzor();
        vzor->SlozkaFotografieKPrvku = QString::fromUtf8(c.ulozeno);
        const QByteArray soubor = Zapis(*vzor);
        tProjekt p;
        Cti(p, soubor);
        EXPECT_EQ(p.SlozkaFotografieKPrvku, QString::fromUtf8(c.nacteno));
    }
}

// A file stored before projects kept their plant table names its plants by index alone, and an
// index names another plant in another databank: every plant is marked missing and offered for
// removal, also one whose index names a record of today's databank (the sample's, which has a
// plant 7); from the table's version on, the table decides.
TEST_F(SouborProjektuTest, PlantsOfAFileWithoutItsPlantTableAreOfferedForRemoval) {
    QTemporaryDir slozka;
    ASSERT_TRUE(QFile::copy(QStringLiteral(HORTANA_BINARY_DIR "/sample-data/Dreviny.dat"), slozka.filePath(QStringLiteral("Dreviny.dat"))));
    tDreviny databanka(slozka.path() + QLatin1Char('/'), slozka.path() + QLatin1Char('/'));
    databanka.OtevriDatabanku();
    ASSERT_TRUE(databanka.ExistujeDrevina(7));
    // The table as the program's finds its entries in the databank.
    struct tTabulkaDatabanky : tTabulkaRostlinTest {
        explicit tTabulkaDatabanky(const tDreviny *db) { prevod = tPrevodDrevin(db, nullptr); }
        void NajdiNoveIndexy() override { prevod.NajdiNoveIndexy(); }
    };
    const auto staraTabulka = SluzbyProjektu::RegistrujZaznam(
        tDruhZaznamuProjektu::PrevodDrevin, [&databanka](tProjekt *) { return std::make_unique<tTabulkaDatabanky>(&databanka); });
    const auto staryPrvek =
        KodyPrvku::RegistrujKonstruktor(kpKresleniUsecka, [](tProjekt *p) { return new tPrvekSRostlinou(p); });
    const struct {
        int verze;
        std::deque<int> odpovedi;
        int otazek, prvku, rostlina;
    } pripady[] = {
        {236, {0}, 1, 1, kRostlinaChybi},  // No: the plant stays, marked missing
        {236, {1}, 1, 0, 0},               // Yes: it is removed
        {250, {0}, 1, 1, kRostlinaChybi},  // the empty table of the file knows no plant 7 either
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(testing::Message() << "version " << c.verze << ", answer " << c.odpovedi.front());
        tProjekt p;
        tZaznamDialogu dialogy;
        dialogy.odpovedi = c.odpovedi;
        Cti(p, SouborVerze25x(c.verze));
        ASSERT_EQ(int(dialogy.zaznamy.size()), c.otazek) << dialogy.Texty().join('|').toStdString();
        EXPECT_TRUE(dialogy.zaznamy[0].text.contains(QStringLiteral("nejsou ve Vaší databance")));
        ASSERT_EQ(p.VsechnyPrvky.Count(), c.prvku);
        tRostlinaObj *r = nullptr;
        int32_t pocet = 0;
        if (c.prvku) EXPECT_EQ(p.VsechnyPrvky[0]->DejRostlinu(r, pocet), c.rostlina);
    }
    databanka.ZavriDatabanku();
    KodyPrvku::RegistrujKonstruktor(kpKresleniUsecka, staryPrvek);
    SluzbyProjektu::RegistrujZaznam(tDruhZaznamuProjektu::PrevodDrevin, staraTabulka);
}
