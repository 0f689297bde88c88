// The welcome screen with its samples from a ZIP archive, the archive reader on hand-built
// and damaged bytes, and the start switch panel.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include "shell/ArchivZip.h"
#include "shell/Ukazky.h"
#include "shell/ui/HlavniOkno.h"
#include "shell/ui/PrepinaciPanelForm.h"
#include "shell/ui/UvodniObrazovkaForm.h"
#include "common/Cekani.h"

using namespace Qt::StringLiterals;

namespace {

// A ZIP archive of stored or deflated entries, written the way the format says.
QByteArray Zip(const std::vector<std::pair<QByteArray, QByteArray>> &polozky, bool deflate = false) {
    // The entries go to out as they come while their directory records gather in adresar, because
    // the directory can be written only after the last entry, followed by the end record that
    // gives its size and start.
    QByteArray out, adresar;
    auto u16 = [](QByteArray &b, quint16 v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
    // Both helpers write the low byte first whatever the machine's byte order, so 0x04034b50 lands
    // as 50 4B 03 04.
    auto u32 = [&u16](QByteArray &b, quint32 v) { u16(b, quint16(v & 0xFFFF)), u16(b, quint16(v >> 16)); };
    for (const auto &[jmeno, data] : polozky) {
        // The checksum covers the unpacked data even for a deflated entry, so a reader has to
        // inflate before it can compare.
        const quint32 crc = crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()));
        QByteArray telo = data;
        if (deflate) {
            // zlib's stream without its 2-byte header and 4-byte check is the raw deflate data.
            const QByteArray z = qCompress(data).mid(4);
            telo = z.mid(2, z.size() - 6);
        }
        // Taken before anything of this entry is appended, so it is the position of the entry's
        // local header, which the directory record must point back to.
        const quint32 offset = quint32(out.size());
        // The local header and the directory record share most fields in the same order, so one
        // pass writes both. The record adds a version field in front and, after the lengths, the
        // comment length, disk, attributes and offset.
        for (QByteArray *b : {&out, &adresar}) {
            const bool centralni = b == &adresar;
            u32(*b, centralni ? 0x02014b50u : 0x04034b50u);
            if (centralni) u16(*b, 20);
            u16(*b, 20);
            u16(*b, 0x800);
            u16(*b, deflate ? 8 : 0);
            u32(*b, 0);
            u32(*b, crc);
            u32(*b, quint32(telo.size()));
            u32(*b, quint32(data.size()));
            u16(*b, quint16(jmeno.size()));
            u16(*b, 0);
            if (centralni) {
                u16(*b, 0), u16(*b, 0), u16(*b, 0), u32(*b, 0), u32(*b, offset);
            }
            b->append(jmeno);
        }
        out.append(telo);
    }
    const quint32 zacatek = quint32(out.size());
    out.append(adresar);
    u32(out, 0x06054b50u);
    u16(out, 0), u16(out, 0);
    u16(out, quint16(polozky.size())), u16(out, quint16(polozky.size()));
    u32(out, quint32(adresar.size()));
    u32(out, zacatek);
    u16(out, 0);
    return out;
}

// The order matters: tests use positions in this list as archive positions. It mixes extension
// case, a description with a UTF-8 mark, a project without a description and a description without
// a project. A hex escape swallows any hex digits after it, so take care when editing a text right
// behind one.
const std::vector<std::pair<QByteArray, QByteArray>> kUkazky = {
    {"b.PRJ", "projekt B"},
    {"b.txt", "\xEF\xBB\xBFPředzahrádka s jezírkem"},
    {"a.prj", "projekt A"},
    {"c.txt", "popis bez projektu"},
    {"d.prj", "projekt D"},
    {"d.txt", "Zahrada ve st\xEDnu (\x9A\xEDpky)"},  // Windows-1250 without a mark
};

TEST(ArchivZip, ReadsStoredAndDeflatedEntries) {
    for (bool deflate : {false, true}) {
        SCOPED_TRACE(deflate);
        tArchivZip z;
        ASSERT_TRUE(z.Otevri(Zip(kUkazky, deflate)));
        ASSERT_EQ(z.Pocet(), int(kUkazky.size()));
        for (int i = 0; i < z.Pocet(); ++i) {
            QByteArray data;
            EXPECT_EQ(z.Jmeno(i), QString::fromUtf8(kUkazky[size_t(i)].first));
            ASSERT_TRUE(z.Data(i, data));
            EXPECT_EQ(data, kUkazky[size_t(i)].second);
        }
        // Valid positions run from 0 to Pocet() - 1; one step outside on either side has to be
        // refused.
        QByteArray nic;
        EXPECT_FALSE(z.Data(-1, nic));
        EXPECT_FALSE(z.Data(z.Pocet(), nic));
    }
}

TEST(ArchivZip, SamplesAreProjectsWithTheirDescriptionsSortedByName) {
    tArchivZip z;
    ASSERT_TRUE(z.Otevri(Zip(kUkazky)));
    const auto s = Ukazky::Seznam(z);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].Soubor, u"a.prj"_s);
    EXPECT_EQ(s[0].Popis, QString());
    // Sorting must not lose the way back to the data: a.prj comes first in the list but is still
    // entry 2 in the archive.
    EXPECT_EQ(s[0].PoradiVZipu, 2);
    EXPECT_EQ(s[1].Soubor, u"b.PRJ"_s);
    EXPECT_EQ(s[1].Popis, u"Předzahrádka s jezírkem"_s);
    // The bytes are not valid UTF-8, so the description has to be read as Windows-1250, where ED
    // is í and 9A is š.
    EXPECT_EQ(s[2].Popis, u"Zahrada ve stínu (šípky)"_s);
}

TEST(ArchivZip, DamagedArchivesOpenAsNoneOrRefuseTheEntry) {
    const QByteArray dobry = Zip(kUkazky);
    // An end record without a comment is 22 bytes long and closes the archive, so this is where it
    // starts. The cases below patch fields relative to it.
    const qsizetype konec = dobry.size() - 22;
    struct {
        const char *co;
        QByteArray data;
        bool otevre;
    } pripady[] = {
        {"empty", {}, false},
        {"garbage", QByteArray(300, 'x'), false},
        {"cut in the middle", dobry.left(dobry.size() / 2), false},
        {"end record only", dobry.mid(konec), false},
        {"entry count larger than the directory",
         [&] {
             QByteArray d = dobry;
             // The total entry count sits 10 bytes into the end record, after the signature, two
             // disk numbers and the count for this disk. The directory still holds six records.
             qToLittleEndian<quint16>(60000, d.data() + konec + 10);
             return d;
         }(),
         false},
        {"directory beyond the end record",
         [&] {
             QByteArray d = dobry;
             // The directory's start sits 16 bytes into the end record. The archive ends at konec
             // + 22, so konec + 100 points past its last byte.
             qToLittleEndian<quint32>(quint32(konec + 100), d.data() + konec + 16);
             return d;
         }(),
         false},
        {"a data byte changed", [&] {
             QByteArray d = dobry;
             // A local header takes 30 bytes and the name "b.PRJ" 5, so index 35 is the "p" of
             // "projekt B". The directory stays intact, hence the archive still opens.
             d[30 + 5] = 'X';  // inside the first entry's data, after its name
             return d;
         }(), true},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.co);
        tArchivZip z;
        EXPECT_EQ(z.Otevri(p.data), p.otevre);
        if (!p.otevre) {
            EXPECT_EQ(z.Pocet(), 0);
            continue;
        }
        // The changed entry fails its check; the others still read.
        QByteArray data;
        EXPECT_FALSE(z.Data(0, data));
        EXPECT_TRUE(data.isEmpty());
        EXPECT_TRUE(z.Data(1, data));
    }
}

// Gives each test empty recent-file and welcome-screen settings. SetUp redirects the path before
// it creates a QSettings, since setPath does not affect objects that already exist.
class UvodniObrazovka : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings of this process only: whether the start shows a window depends on
        // them, and test processes run side by side.
        for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope, nastaveni.path());
        QSettings s;
        for (const QString &k : {u"SOFTWARE/HTW/RecentFiles"_s, u"SOFTWARE/HTW/WelcomeScreen"_s}) {
            s.beginGroup(k);
            // Values are kept under their full key, so TearDown can write them back without
            // opening groups. This matters where the native format ignores setPath, as in the
            // Windows registry.
            for (const QString &v : s.childKeys()) puvodni[k + u'/' + v] = s.value(v);
            s.endGroup();
            s.remove(k);
        }
    }
    void TearDown() override {
        QSettings s;
        s.remove(u"SOFTWARE/HTW/RecentFiles"_s);
        s.remove(u"SOFTWARE/HTW/WelcomeScreen"_s);
        // Runs after the removals, so values a test wrote do not survive beside the restored ones.
        for (auto it = puvodni.cbegin(); it != puvodni.cend(); ++it) s.setValue(it.key(), it.value());
        for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope,
                               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    QTemporaryDir nastaveni;
    QMap<QString, QVariant> puvodni;
};

TEST_F(UvodniObrazovka, OffersNewRecentAndSamplesAndReturnsTheChoice) {
    QSettings s;
    s.setValue(u"SOFTWARE/HTW/RecentFiles/Count"_s, 2);
    // The "&" would mark a shortcut in a Qt button text, so this path shows whether the file name
    // comes back unchanged. Numbering starts at 1, while the button list starts at 0.
    s.setValue(u"SOFTWARE/HTW/RecentFiles/File1"_s, u"/zahrady/Tom & Jerry.prj"_s);
    s.setValue(u"SOFTWARE/HTW/RecentFiles/File2"_s, u"/zahrady/b.prj"_s);
    enum { kNovy, kNedavny, kUkazka, kStorno };
    for (int volba : {kNovy, kNedavny, kUkazka, kStorno}) {
        SCOPED_TRACE(volba);
        TUvodniObrazovkaForm f;
        f.NastavArchiv(Zip(kUkazky));
        f.Nastav(true, true, true);
        // The timer fires only once exec() runs its event loop, so the checks and the click meet
        // an open dialog. With f as context, a pending timer dies with the form.
        QTimer::singleShot(0, &f, [&] {
            ASSERT_EQ(f.TlacitkaNedavnych.size(), 2u);
            ASSERT_EQ(f.TlacitkaUkazek.size(), 3u);
            EXPECT_EQ(f.TlacitkaNedavnych[0]->text(), u"Otevřít projekt"_s);
            EXPECT_EQ(f.TlacitkaUkazek[1]->text(), u"Otevřít ukázku"_s);
            EXPECT_TRUE(f.bNovy->isVisible());
            // Without an active window no widget has the focus, which is accepted too.
            EXPECT_TRUE(f.bZavrit->hasFocus() || !QApplication::focusWidget());
            switch (volba) {
            case kNovy: QTest::mouseClick(f.bNovy, Qt::LeftButton); break;
            case kNedavny: QTest::mouseClick(f.TlacitkaNedavnych[0], Qt::LeftButton); break;
            case kUkazka: QTest::mouseClick(f.TlacitkaUkazek[1], Qt::LeftButton); break;
            default: QTest::mouseClick(f.bZavrit, Qt::LeftButton);
            }
        });
        // A check that fails above returns before the click: end the dialog then, so the
        // failure is reported instead of the test waiting for ever.
        QTimer::singleShot(Cekani::kMez, &f, [&] {
            ADD_FAILURE() << "the welcome screen was still open after " << Cekani::kMez / 1000 << " s";
            f.reject();
        });
        const int r = f.exec();
        EXPECT_EQ(r, volba == kStorno ? int(QDialog::Rejected) : int(QDialog::Accepted));
        // Indexed by volba: new gives 0, recent 1, sample 2, and closing without a choice -1.
        const int cekany[] = {0, 1, 2, -1};
        EXPECT_EQ(f.Vysledek, cekany[volba]);
        if (volba == kNedavny) EXPECT_EQ(f.VysledekSoubor, u"/zahrady/Tom & Jerry.prj"_s);
        // Button 1 is the second sample by name, b.PRJ, which is entry 0 in the archive. Mixing up
        // the two orders would return other data here.
        if (volba == kUkazka) EXPECT_EQ(f.VysledekData, QByteArray("projekt B"));
    }
}

TEST_F(UvodniObrazovka, SamplesOnlyAndDamagedArchiveShowsNoSamples) {
    QByteArray vadny = Zip(kUkazky);
    // Leaves 19 of the end record's 22 bytes, so the archive cannot be opened and must count as
    // having no samples, like the empty one.
    vadny.chop(3);
    struct {
        QByteArray zip;
        size_t ukazek;
    } pripady[] = {{Zip(kUkazky), 3}, {vadny, 0}, {QByteArray(), 0}};
    for (const auto &p : pripady) {
        TUvodniObrazovkaForm f;
        f.NastavArchiv(p.zip);
        f.Nastav(false, false, true);
        f.show();
        EXPECT_FALSE(f.bNovy->isVisible());
        EXPECT_TRUE(f.TlacitkaNedavnych.empty());
        EXPECT_EQ(f.TlacitkaUkazek.size(), p.ukazek);
        bool nadpis = false;
        // The search also finds hidden labels, so with no samples a label with this text must not
        // exist at all.
        for (QLabel *l : f.findChildren<QLabel *>()) nadpis = nadpis || l->text() == u"Ukázky projektů"_s;
        EXPECT_EQ(nadpis, p.ukazek > 0);
        f.reject();
    }
}

TEST_F(UvodniObrazovka, CheckBoxIsRememberedAndTurnsStornoIntoZavrit) {
    // SetUp removed the stored value, so this checks the default.
    EXPECT_FALSE(TUvodniObrazovkaForm::ZobrazovatPoSpusteni());
    {
        TUvodniObrazovkaForm f;
        f.NastavArchiv({});
        f.show();
        EXPECT_FALSE(f.cbZobrazovat->isChecked());
        EXPECT_EQ(f.bZavrit->text(), u"Storno"_s);
        QTest::mouseClick(f.cbZobrazovat, Qt::LeftButton);
        // The shortcut mark is dropped before comparing, as the text may carry one.
        EXPECT_EQ(QString(f.bZavrit->text()).remove(u'&'), u"Zavřít"_s);
        QTest::mouseClick(f.bZavrit, Qt::LeftButton);
    }
    EXPECT_TRUE(TUvodniObrazovkaForm::ZobrazovatPoSpusteni());
    TUvodniObrazovkaForm f;
    f.NastavArchiv({});
    f.show();
    // Set from the settings by the program: the button stays "Storno".
    EXPECT_TRUE(f.cbZobrazovat->isChecked());
    EXPECT_EQ(f.bZavrit->text(), u"Storno"_s);
    f.cbZobrazovat->setChecked(false);
    // Closing through reject() must store the box as well, not just a click on the button as in
    // the first half.
    f.reject();
    EXPECT_FALSE(TUvodniObrazovkaForm::ZobrazovatPoSpusteni());
}

// The first half relies on no quiz being registered, which is why both learning buttons are
// disabled. The registration is static and outlives a window.
TEST(PrepinaciPanel, ChoicesAndTheQuizLoop) {
    {
        TPrepinaciPanelForm f;
        EXPECT_FALSE(f.bUcitSe->isEnabled());
        EXPECT_FALSE(f.bZkouset->isEnabled());
        QTimer::singleShot(0, &f, [&] { QTest::mouseClick(f.bProjektovat, Qt::LeftButton); });
        EXPECT_EQ(f.exec(), int(QDialog::Accepted));
        EXPECT_EQ(f.vyb_Vysledek, 1);
    }
    // With a quiz: "Učit se", then "Nechat se zkoušet", each opening it in its mode and
    // showing the panel again; "Projektovat" ends the loop.
    std::vector<int> rezimy;
    THlavniOkno::NastavKvizRostlin([&](QWidget *, int r) { rezimy.push_back(r); });
    int kolo = 0;
    auto *t = new QTimer;
    // UkazPrepinaciPanel blocks until the loop ends, so the clicks come from this timer, which
    // looks for the open panel on each tick.
    QObject::connect(t, &QTimer::timeout, [&] {
        auto *p = qobject_cast<TPrepinaciPanelForm *>(QApplication::activeModalWidget());
        if (!p || p->property("videno").toBool()) return;
        // Marks this panel object before the click, so later ticks leave it alone and the next
        // panel gets its own click.
        p->setProperty("videno", true);
        QPushButton *b[] = {p->bUcitSe, p->bZkouset, p->bProjektovat};
        // Rounds 0, 1 and 2 press the three buttons in order; any further round presses
        // "Projektovat" again, so the loop can still end.
        QTest::mouseClick(b[std::min(kolo++, 2)], Qt::LeftButton);
    });
    t->start(10);
    {
        THlavniOkno w;
        w.UkazPrepinaciPanel();
    }
    // The timer's lambda refers to the local kolo and the quiz callback to rezimy, so both must be
    // gone before the test returns. An ASSERT added above would skip this cleanup.
    delete t;
    THlavniOkno::NastavKvizRostlin({});
    // Three panels were clicked but only two opened the quiz, since "Projektovat" ends the loop
    // without calling it.
    EXPECT_EQ(rezimy, (std::vector<int>{2, 3}));
    EXPECT_EQ(kolo, 3);
}

} // namespace
